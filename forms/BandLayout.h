#pragma once

#include <QRect>

#include <array>

// Where the main window's band-mode dependent controls lie. Four bands are the design's
// places, read from the window as built; five and six bands follow these tables.
namespace BandLayout {

// The swatch and the button of band n (1 to bands) of a five- or six-band resistor: three
// digits and the multiplier close together, the tolerance set apart by a wider gap, and
// the coefficient after it.
QRect swatch(int bands, int n);
QRect button(int bands, int n);

// The entry and the unit radio buttons under it, the tolerance frame and its six radio
// buttons, and the button under the frame.
struct ToleranceColumn
{
    QRect entry;
    std::array<QRect, 3> units;
    QRect frame;
    std::array<QRect, 6> caps;
    QRect clear;
};
// On five and six bands "±0,05%" and "±0,25%" need a wider first column: the frame and
// the button under it grow to the left, their edges still in line, into room the entry
// (which holds four characters at most) does not need; the entry keeps the designed
// gap to the frame, and the unit radio buttons close up to end with it.
ToleranceColumn precisionColumn(const ToleranceColumn &designed);

} // namespace BandLayout
