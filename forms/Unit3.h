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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Set while the edit part loses the focus: the drop-down then takes a typed name
    // that matches an entry as chosen, but typing is no pick.
    bool m_leavingEdit = false;
};

extern TForm3 *Form3;
