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

// The entry, the tolerance frame and its six radio buttons.
struct ToleranceColumn
{
    QRect entry;
    QRect frame;
    std::array<QRect, 6> caps;
};
// On five and six bands "±0,05%" and "±0,25%" need a wider first column: the frame grows
// to the left into room the entry, which holds four characters at most, does not need.
ToleranceColumn precisionColumn(const ToleranceColumn &designed);

} // namespace BandLayout
