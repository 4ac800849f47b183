#pragma once

#include "FormRef.h"

#include "core/PickedBands.h"
#include "core/PreciseBands.h"

#include <QDialog>

#include <memory>

class QLabel;
namespace Ui {
class TForm2;
}
namespace vintoral {
class LineStore;
class Shape;
class SpeedButton;
} // namespace vintoral

// The band colour picker: thirteen rows of colour; a click on a row paints the band
// the main window names as active, shows the value read from the bands and closes.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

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
    // Pink, ×0.001: shown in five- and six-band mode only.
    void SpeedButton14Click();

    void borrardatos();
    void mostrarvalor(int band, int code, double multiplier);

    // Whether the palette is opened from the keyboard: the rows then show a focus frame.
    void setKeyboardUse(bool keyboard) { m_keyboard = keyboard; }

    // The caption (line 3) and the row names (lines 20 to 32).
    void applyCaptions(const vintoral::LineStore &lines);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pick(int row);
    // Each row's click area is announced by its colour's name.
    void nameForScreenReaders();
    // Row 1..14 of the picker.
    vintoral::Shape *swatch(int row) const;
    QLabel *rowLabel(int row) const;
    vintoral::SpeedButton *rowButton(int row) const;

    std::unique_ptr<Ui::TForm2> ui;
    // The bands picked so far; cleared by FormCreate and by every clearing of the
    // main window.
    vintoral::PickedBands datos;
    // The colour codes picked for bands 1..4 since the last clearing (-1: none yet).
    std::array<int, 5> m_picked{-1, -1, -1, -1, -1};
    bool m_keyboard = false;
    // The rows that can be picked now, top to bottom.
    QList<int> pickableRows() const;
    // The same on five and six bands.
    vintoral::precise::PickedBands preciseBands;
};

extern FormRef<TForm2> Form2;
