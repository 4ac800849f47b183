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
};

extern TForm3 *Form3;
