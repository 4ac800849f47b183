#pragma once

#include "ui_Unit4.h"

#include <QDialog>

// The information window: icon, name, version, credits and logo.
class TForm4 : public QDialog, public Ui::TForm4
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);

    void Button1Click();
    QString rightsNotice() const;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TForm4 *Form4;
