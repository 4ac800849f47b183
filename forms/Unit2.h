#pragma once

#include "ui_Unit2.h"

#include <QDialog>

// The band colour picker: thirteen rows of colour; a click on a row paints the band
// named by the main window's Edit2, shows the value read from the bands and closes.
class TForm2 : public QDialog, public Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();

    void borrardatos();
    void mostrarvalor(int band, int code, double multiplier);
    // Each row's click area is announced by its colour's name.
    void nameForScreenReaders();

    // Row 1..13 of the picker.
    vintoral::Shape *swatch(int row) const;
    QLabel *rowLabel(int row) const;
    vintoral::SpeedButton *rowButton(int row) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(int row, double multiplier);
};

extern TForm2 *Form2;
