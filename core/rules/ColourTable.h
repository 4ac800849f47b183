#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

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

// The coefficient a six-band marking shows when none is chosen: brown, 100 ppm/K.
constexpr int kDefaultCoefficient = 1;

// The designed palette has thirteen rows; five- and six-band mode adds pink below them.
constexpr int kPickerRows = 13;
constexpr int kPinkRow = 14;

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

// Row 1 (black) to 13 (no band), in the picker's order from the top, and 14 (pink).
const ColourRow &pickerRow(int row);
// The row of a colour code (23 and 27 both the no-band row).
int pickerRowOfCode(int code);

// The factor a pick of this row hands on: 10^code for the digit colours, 0.1 and 0.01
// for gold and silver; the no-band row passes 1 for band 3 and 0 for any other band.
double pickerMultiplier(int row, int band);

// How a band of this code is drawn: codes 0..9, 21, 22, 23, 24 and 27.
BandLook lookOfCode(int code);

// What each colour means on a band, after IEC 60062: one table for every mode, the
// window and the command line. The designed four-band palette reads fewer tolerances
// than the standard gives (designedToleranceOfCode).
struct ColourFacts
{
    int code;
    QLatin1StringView englishName; // "red": the command line's and the JSON's name
    std::optional<int> digit;
    std::optional<int> exponent;     // a multiplier of 10^exponent
    const char16_t *tolerance;       // "±0,05%", comma whatever the locale; null: none
    double tolerancePercent;         // 0: none
    bool inDesignedToleranceColumn;  // the four-band palette's tolerance band reads it
    std::optional<int> ppmPerKelvin; // a temperature coefficient band
};
// Every colour a band can carry: 0..9, gold, silver, pink; the no-band codes (23 and 27)
// are the same colour. Null for a code of no colour.
const ColourFacts *factsOf(int code);
// The codes of the colours above, no band last: 0..9, 21, 22, 24, 23.
const QList<int> &allColourCodes();

std::optional<int> digitOfCode(int code);
std::optional<int> exponentOfCode(int code);
// The multiplier colour of a power of ten from -3 (pink) to 9 (white).
std::optional<int> codeOfExponent(int exponent);
// The tolerance as the standard reads it: "±0,05%" and its percent, if the colour has one.
QString toleranceOfCode(int code);
std::optional<double> tolerancePercentOfCode(int code);
// The colour of a tolerance in percent, if one shows it.
std::optional<int> codeOfTolerance(double percent);
std::optional<int> coefficientOfCode(int code);
std::optional<int> codeOfCoefficient(int ppmPerKelvin);
// The English name ("grey"), and the colour of a name (English, any case, "gray" too).
QString englishName(int code);
std::optional<int> codeOfEnglishName(QStringView name);

// The tolerance the designed four-band palette gives a band-4 code ("±1%"), or empty
// when its table shows none there: brown, red, green, gold, silver and no band (±20%).
QString designedToleranceOfCode(int code);
std::optional<double> designedTolerancePercentOfCode(int code);

// What a band does, by its place: digit, multiplier, tolerance, temperature coefficient.
enum class BandRole { Digit, Multiplier, Tolerance, Coefficient };
// The role of band n (from 1) of a resistor with this many bands (3 to 6).
BandRole roleOfBand(int bandCount, int band);
// Whether a colour means anything on a band of this role, after IEC 60062.
bool meansSomething(BandRole role, int code);

// Every tolerance a resistor can be marked with, in percent, widest first: ±20% (three
// bands) and each tolerance colour's.
QList<double> markedTolerances();

// The no-band colour (either of its two codes).
constexpr bool isNoBand(int code)
{
    return code == kNoBandPicked || code == kNoBandTyped;
}

} // namespace vintoral
