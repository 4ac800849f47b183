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

// The main window's controls that move or grow when it widens: the client area, the
// resistor picture's panel, the outer group, the result group with its line and series
// mark, and the column under the result group (the entry, its unit radio buttons, the
// tolerance frame with its six radio buttons, the button under the frame).
struct Places
{
    QSize client;
    QRect panel;
    QRect outerGroup, resultGroup, result, mark;
    QRect entry;
    std::array<QRect, 3> units;
    QRect frame;
    std::array<QRect, 6> caps;
    QRect clear;
};

// How much wider than designed the window is at least on five and six bands: the room
// "±0,05%" and "±0,25%" need in the tolerance frame's first column.
constexpr int kPrecisionWidening = 12;

// The places on five and six bands, the window widerBy (kPrecisionWidening or more)
// wider than designed: the tolerance frame and the button under it grow to their left
// edge's designed place and keep their right margin, their edges in line; the entry and
// its unit radio buttons keep theirs; the result line grows, and the picture's panel
// stays in the middle.
Places precisionPlaces(const Places &designed, int widerBy);

} // namespace BandLayout
