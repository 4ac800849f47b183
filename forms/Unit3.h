#pragma once

#include "ui_Unit3.h"

#include <QDialog>

// The language chooser: the language files beside the executable in a drop-down.
class TForm3 : public QDialog, public Ui::TForm3
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    void Button1Click();
    void ComboBox1Select(int index);

    // Puts text into the edit part in place of its selected text.
    void replaceSelectedText(const QString &text);
};

extern TForm3 *Form3;
