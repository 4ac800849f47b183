#pragma once

#include "ui_Unit5.h"

#include <QDialog>

// The readme window: the readme file of the chosen language, read-only.
class TForm5 : public QDialog, public Ui::TForm5
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TForm5 *Form5;
