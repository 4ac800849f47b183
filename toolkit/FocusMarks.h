#pragma once

#include <QLabel>

class QPainter;

namespace vintoral {

// Focus marks that can be seen: dotted, one dot a pixel apart, in the text colour of the
// control, so they stand out from its face as its text does.
void drawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour);

// The radio buttons of a window draw that mark around their caption when the keyboard
// brings them the focus (the platform style's own is too faint to see on the face).
void markRadioFocusInTextColour(QWidget *window);

// A label the keyboard can reach (Tab stops on it while it shows), for a word whose
// explanation is in its tooltip: with the focus a screen reader reads it with its
// description, and Shift+F1 shows its What's This. The focus is marked around it.
class FocusableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FocusableLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vintoral
