/*
 * Two constant tables hold what is known of resistor colours: one gives the look, caption and
 * factor of each picker row, the other what a colour means on a band. Picker functions find a row
 * by its number or by a search on its code. Lookups from a code to a meaning go through factsOf,
 * which folds the two no-band codes into one entry. Reverse lookups scan the second table and
 * return an empty optional when nothing matches. Nothing here changes after initialisation, so the
 * order of calls does not matter.
 */
#include "core/rules/ColourTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace vintoral {

namespace {

constexpr BandLook solid(quint32 rgb)
{
    return {rgb, Fill::Solid};
}

// The position is the row number less one, so entries can't be reordered freely. No band stands at
// row 13 and pink at 14, the reverse of their order in kFacts.
const std::array<ColourRow, kPinkRow> kRows = {{
    {0, 1.0, solid(0x000000), "Negro", true},
    {1, 10.0, solid(0x800000), "Cafe", true},
    {2, 100.0, solid(0xFF0000), "Rojo", true},
    {3, 1000.0, solid(0xFF8000), "Naranjo", true},
    {4, 10000.0, solid(0xFFFF00), "Amarillo", false},
    {5, 100000.0, solid(0x00FF00), "Verde", false},
    {6, 1000000.0, solid(0x0000FF), "Azul", true},
    {7, 10000000.0, solid(0xFF80FF), "Violeta", true},
    {8, 100000000.0, solid(0x808080), "Gris", true},
    {9, 1000000000.0, solid(0xFFFFFF), "Blanco", false},
    {kGold, 0.1, solid(0x808000), "Dorado", true},
    {kSilver, 0.01, solid(0xE0E0E0), "Plata", false},
    {kNoBandPicked, 1.0, {0xFFFFFF, Fill::BackwardDiagonal}, "Ninguno", false},
    {kPink, 0.001, solid(0xFFC0CB), "Rosado", false},
}};

// What each colour means, by IEC 60062, and where the design's four-band palette
// agrees.
constexpr auto none = std::nullopt;
// The digits must come first and in order, because factsOf indexes them directly. The no-band
// entry has a tolerance text but a percent of 0, which hides its ±20% from the standard lookups
// and leaves it to the designed ones.
constexpr std::array<ColourFacts, 14> kFacts = {{
    {0, QLatin1StringView("black"), 0, 0, nullptr, 0, false, 250},
    {1, QLatin1StringView("brown"), 1, 1, u"\u00B11%", 1, true, 100},
    {2, QLatin1StringView("red"), 2, 2, u"\u00B12%", 2, true, 50},
    {3, QLatin1StringView("orange"), 3, 3, u"\u00B10,05%", 0.05, false, 15},
    {4, QLatin1StringView("yellow"), 4, 4, u"\u00B10,02%", 0.02, false, 25},
    {5, QLatin1StringView("green"), 5, 5, u"\u00B10,5%", 0.5, true, 20},
    {6, QLatin1StringView("blue"), 6, 6, u"\u00B10,25%", 0.25, false, 10},
    {7, QLatin1StringView("violet"), 7, 7, u"\u00B10,1%", 0.1, false, 5},
    {8, QLatin1StringView("grey"), 8, 8, u"\u00B10,01%", 0.01, false, 1},
    {9, QLatin1StringView("white"), 9, 9, nullptr, 0, false, none},
    {kGold, QLatin1StringView("gold"), none, -1, u"\u00B15%", 5, true, none},
    {kSilver, QLatin1StringView("silver"), none, -2, u"\u00B110%", 10, true, none},
    {kPink, QLatin1StringView("pink"), none, -3, nullptr, 0, false, none},
    // no band: a tolerance of ±20% in the four-band palette only
    {kNoBandPicked, QLatin1StringView("none"), none, none, u"\u00B120%", 0, true, none},
}};

} // namespace

const ColourRow &pickerRow(int row)
{
    // Rows count from 1; the assertion is absent from release builds, so callers must keep to the
    // range.
    Q_ASSERT(row >= 1 && row <= kPinkRow);
    return kRows[static_cast<size_t>(row - 1)];
}

int pickerRowOfCode(int code)
{
    if (code == kNoBandTyped)
        code = kNoBandPicked;
    for (int row = 1; row <= kPinkRow; ++row) {
        if (pickerRow(row).code == code)
            return row;
    }
    Q_ASSERT(false);
    return kPickerRows;
}

double pickerMultiplier(int row, int band)
{
    // The factor 1.0 stored in the no-band row is not used here, since the result depends on the
    // band.
    if (row == kPickerRows)
        return band == 3 ? 1.0 : 0.0;
    return pickerRow(row).multiplier;
}

BandLook lookOfCode(int code)
{
    // Digit colours sit one row below their code: 7 (violet) is in row 8.
    if (code >= 0 && code <= 9)
        return pickerRow(code + 1).look;
    switch (code) {
    case kGold:
        return pickerRow(11).look;
    case kSilver:
        return pickerRow(12).look;
    case kPink:
        return pickerRow(kPinkRow).look;
    default: // 23 and 27: no band
        return pickerRow(13).look;
    }
}

const ColourFacts *factsOf(int code)
{
    // Checked at compile time: moving a digit's entry in kFacts stops the build instead of giving
    // wrong meanings.
    static_assert([] {
        for (int digit = 0; digit <= 9; ++digit) {
            if (kFacts[std::size_t(digit)].code != digit)
                return false;
        }
        return true;
    }());
    if (code >= 0 && code <= 9) // the digits stand in their own places
        return &kFacts[std::size_t(code)];
    if (code == kNoBandTyped)
        code = kNoBandPicked;
    for (const ColourFacts &f : kFacts) {
        if (f.code == code)
            return &f;
    }
    return nullptr;
}

const QList<int> &allColourCodes()
{
    // Built on the first call and kept, so the reference returned stays valid for later callers.
    static const QList<int> codes = [] {
        QList<int> all;
        for (const ColourFacts &f : kFacts)
            all << f.code;
        return all;
    }();
    return codes;
}

std::optional<int> digitOfCode(int code)
{
    const ColourFacts *f = factsOf(code);
    return f ? f->digit : std::nullopt;
}

std::optional<int> exponentOfCode(int code)
{
    const ColourFacts *f = factsOf(code);
    return f ? f->exponent : std::nullopt;
}

std::optional<int> codeOfExponent(int exponent)
{
    for (const ColourFacts &f : kFacts) {
        // An empty exponent never equals an int, so the no-band entry can't match. For example, -1
        // gives 21 (gold) and 10 gives nothing.
        if (f.exponent == exponent)
            return f.code;
    }
    return std::nullopt;
}

QString toleranceOfCode(int code)
{
    const ColourFacts *f = factsOf(code);
    // The percent decides, not the text, so no band gives an empty string here although its entry
    // holds "±20%".
    return f && f->tolerancePercent > 0 ? QString::fromUtf16(f->tolerance) : QString();
}

std::optional<double> tolerancePercentOfCode(int code)
{
    const ColourFacts *f = factsOf(code);
    if (!f || f->tolerancePercent <= 0)
        return std::nullopt;
    return f->tolerancePercent;
}

std::optional<int> codeOfTolerance(double percent)
{
    for (const ColourFacts &f : kFacts) {
        // The margin absorbs rounding in the percent and is far below the smallest gap between two
        // entries, 0.01. A percent of 20 finds nothing, as the no-band entry stores 0.
        if (f.tolerancePercent > 0 && std::abs(f.tolerancePercent - percent) < 1e-9)
            return f.code;
    }
    return std::nullopt;
}

std::optional<int> coefficientOfCode(int code)
{
    const ColourFacts *f = factsOf(code);
    return f ? f->ppmPerKelvin : std::nullopt;
}

std::optional<int> codeOfCoefficient(int ppmPerKelvin)
{
    for (const ColourFacts &f : kFacts) {
        if (f.ppmPerKelvin == ppmPerKelvin)
            return f.code;
    }
    return std::nullopt;
}

QString englishName(int code)
{
    const ColourFacts *f = factsOf(code);
    return f ? QString(f->englishName) : QString();
}

std::optional<int> codeOfEnglishName(QStringView name)
{
    // The view below doesn't own its characters, so this string must live until the function
    // returns.
    const QString lowered = name.toString().toLower();
    const QStringView key = lowered;
    // American English too: gray, purple
    if (key == QLatin1StringView("gray"))
        return 8;
    if (key == QLatin1StringView("purple"))
        return 7;
    for (const ColourFacts &f : kFacts) {
        // "none" is therefore not accepted as a name, though englishName returns it for the
        // no-band codes.
        if (f.code == kNoBandPicked)
            continue; // no band is no colour to name
        // the first letter first: most names differ there
        if (!key.isEmpty() && key.front() == f.englishName.front() && key == f.englishName)
            return f.code;
    }
    return std::nullopt;
}

QString designedToleranceOfCode(int code)
{
    const ColourFacts *f = factsOf(code);
    // The flag alone decides: orange gives an empty string despite its ±0,05% in the table, while
    // 23 and 27 both give "±20%".
    return f && f->inDesignedToleranceColumn ? QString::fromUtf16(f->tolerance) : QString();
}

std::optional<double> designedTolerancePercentOfCode(int code)
{
    const ColourFacts *f = factsOf(code);
    if (!f || !f->inDesignedToleranceColumn)
        return std::nullopt;
    // The 20 is supplied here because the table stores 0 for no band. Testing the entry's code
    // rather than the argument covers 27 as well, which factsOf has already folded into 23.
    return f->code == kNoBandPicked ? 20.0 : f->tolerancePercent;
}

BandRole roleOfBand(int bandCount, int band)
{
    // With four bands, bands 1 and 2 are digits, 3 the multiplier and 4 the tolerance. With six, 1
    // to 3 are digits, then come multiplier, tolerance and coefficient.
    const int digits = bandCount >= 5 ? 3 : 2;
    if (band <= digits)
        return BandRole::Digit;
    if (band == digits + 1)
        return BandRole::Multiplier;
    return band == digits + 2 ? BandRole::Tolerance : BandRole::Coefficient;
}

bool meansSomething(BandRole role, int code)
{
    // The no-band codes are false for every role, even tolerance, because their percent is 0.
    switch (role) {
    case BandRole::Digit:
        return digitOfCode(code).has_value();
    case BandRole::Multiplier:
        return exponentOfCode(code).has_value();
    case BandRole::Tolerance:
        return tolerancePercentOfCode(code).has_value();
    case BandRole::Coefficient:
        return coefficientOfCode(code).has_value();
    }
    return false;
}

QList<double> markedTolerances()
{
    // Added by hand, since the loop skips the no-band entry; 20 therefore appears once.
    QList<double> all{20}; // three bands, no tolerance band
    for (const ColourFacts &f : kFacts) {
        if (f.tolerancePercent > 0)
            all << f.tolerancePercent;
    }
    // The table runs by colour code, which leaves the percents unordered (1, 2, 0.05, ...);
    // sorted, they run from 20 down to 0.01.
    std::sort(all.begin(), all.end(), std::greater<>());
    return all;
}

} // namespace vintoral
