#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
namespace Ui {
class TForm2;
}
namespace vintoral {
class AccessibleSet;
class Language;
class Shape;
class SpeedButton;
} // namespace vintoral

// The band colour picker: thirteen rows of colour (fourteen with pink on five and six
// bands). A click on a row closes it with that colour chosen; the window that opened it
// asks chosenCode() after exec() and paints the band itself.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // What the next showing is for: the band (1..6) of a resistor of this many bands,
    // the colour the band shows (the focus starts there; none: on the first row), and
    // whether it is used from the keyboard (the rows then show a focus frame).
    void prepare(int band, int bands, std::optional<int> currentCode, bool keyboard);
    // The colour code of the row picked at the last showing; none if it closed without.
    std::optional<int> chosenCode() const { return m_chosen; }

    // The caption (line 3) and the row names (lines 20 to 32).
    void applyCaptions(const vintoral::Language &lines);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pick(int row);
    // Each row's click area is announced by its colour's name.
    // The place in rows after at of the next row whose name starts with the letter
    // typed, or -1 for a key that is no letter or matches none.
    int rowStartingWith(const QList<int> &rows, int at, const QKeyEvent *event) const;
    void nameForScreenReaders();
    // Row 1..14 of the picker.
    vintoral::Shape *swatch(int row) const;
    QLabel *rowLabel(int row) const;
    vintoral::SpeedButton *rowButton(int row) const;

    std::unique_ptr<Ui::TForm2> ui;
    int m_band = 1;
    int m_bands = 4;
    std::optional<int> m_current;
    bool m_keyboard = false;
    std::optional<int> m_chosen;
    // The rows as screen readers hear them: a list, the band's colour selected.
    vintoral::AccessibleSet *m_list = nullptr;
    // The rows that can be picked now, top to bottom.
    QList<int> pickableRows() const;
};

// Made by the main window, which owns it; null before that and after.
extern TForm2 *Form2;
