#pragma once

// How the program flows, in short.
//
// A pick: a band button on the main window writes the band number "1".."4" into the
// hidden field Edit2 and opens the picker beside the band. A row of the picker copies
// its swatch's colour and fill onto that band and hands (band, code, multiplier) to
// PickedBands::mostrarvalor, which records the pick as text in datos, recomputes the
// value from all four entries and returns the result line the main window shows
// ("27 Kohms ±5%").
//
// A typed value: every change of the entry clears the result, the band codes, the
// swatches and the picker's datos, and rewrites the text through the unit's filter
// (editbox). The compute takes a trailing comma off, turns text, unit and tolerance
// into four band codes (TypedValue), paints the swatches from this table and writes
// the echo line ("4,7 Khms ±10%"). The two paths share only the swatches and the
// result line; the line shows whichever path wrote last.

#include <QString>
#include <QtGlobal>

namespace vintoral {

enum class Fill { Solid, BackwardDiagonal };

// Colour codes. The no-band colour has two codes: 23 when it comes from the picker
// and 27 on the typed-value path (and in the cleared state). Both look the same.
constexpr int kGold = 21;
constexpr int kSilver = 22;
constexpr int kNoBandPicked = 23;
constexpr int kNoBandTyped = 27;
// Pink, ×0.001: a multiplier of five- and six-band resistors only.
constexpr int kPink = 24;

// The designed palette has thirteen rows; five- and six-band mode adds pink below them.
constexpr int kPickerRows = 13;
constexpr int kPinkRow = 14;
constexpr int kToleranceChoices = 6;

struct BandLook
{
    quint32 rgb; // 0xRRGGBB
    Fill fill;
};

struct ColourRow
{
    int code;          // the picker's code for this row
    double multiplier; // factor passed on a pick; the no-band row depends on the band
    BandLook look;
    const char *name; // the row label's designed caption
    bool whiteText;   // label drawn white for contrast, else black
};

// A tolerance radio button: its caption and the tolerance band's code it gives.
struct ToleranceChoice
{
    const char16_t *caption;
    int code;
};

// Row 1 (black) to 13 (no band), in the picker's order from the top, and 14 (pink).
const ColourRow &pickerRow(int row);

// The factor a pick of this row hands on: 10^code for the digit colours, 0.1 and 0.01
// for gold and silver; the no-band row passes 1 for band 3 and 0 for any other band.
double pickerMultiplier(int row, int band);

// How a band of this code is drawn: codes 0..9, 21, 22, 23, 24 and 27.
BandLook lookOfCode(int code);

// The code of a solid band drawn this way (0..9, 21, 22, 24); -1 for the no-band look
// or a look of no colour of the table.
int codeOfLook(const BandLook &look);

// The tolerance a band-4 code stands for ("±1%"), or empty when it carries none.
QString toleranceOfCode(int code);

// The tolerance radio buttons cap1..cap6: their caption and the band-4 code they give.
QString toleranceCaption(int choice);
int band4CodeOfTolerance(int choice);

} // namespace vintoral
