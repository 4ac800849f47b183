#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace vintoral {

// The contrast ratio of two colours as readers of text perceive it: 1 (the same) to 21
// (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// Whether the application's palette has a dark face (a dark theme).
bool darkFace();

// A text colour the design fixes (navy, black, white on a swatch). On a light face it
// is always the designed one. On a dark face it is kept where it still reads (a
// contrast of 4.5 or more with what lies behind it); otherwise the text takes the
// palette's text colour when it lies on the face, or black or white, whichever reads
// better, when it lies on a colour of its own (behind). The choice is made again
// whenever the application's palette changes.
void setDesignedTextColour(QWidget *widget, const QColor &designed, const QColor &behind = {},
                           QPalette::ColorRole role = QPalette::WindowText);

// A dark palette such as dark desktop themes give, for the screenshots and the tests.
QPalette darkPalette();

// Text in the system's window text colour: the application palette's, whatever the
// window's own palette says, followed when the palette changes.
void useSystemTextColour(QWidget *widget);

} // namespace vintoral
