#pragma once

#include <QString>

#include <array>

namespace vintoral {

// Which unit radio button is checked; None only if no button were checked.
enum class ValueUnit { None, Ohms, Kilo, Mega };

// The power of ten of a unit: 0, 3, 6 (0 for None).
constexpr int exponentOfUnit(ValueUnit unit)
{
    return unit == ValueUnit::Kilo ? 3 : unit == ValueUnit::Mega ? 6 : 0;
}

// The unit a value in ohms is written in: ohms below 1000, kilo-ohms below a million,
// mega-ohms from there.
constexpr ValueUnit unitOf(double ohms)
{
    return ohms < 1000 ? ValueUnit::Ohms : ohms < 1000000 ? ValueUnit::Kilo : ValueUnit::Mega;
}

// colores: the typed path's band codes, index 1..4 (index 0 unused).
using BandCodes = std::array<int, 5>;

namespace TypedValue {

// All four bands back to "no band" (27).
void reset(BandCodes &colores);

// Sets bands 1 to 3 from the text and unit and band 4 from the tolerance choice
// (1..6 for cap1..cap6, 0 for none). What the text does not determine keeps its code:
// an empty text leaves bands 1 to 3 alone. Throws Error for a character of a digit
// position that is not a digit.
void assignCodes(BandCodes &colores, const QString &text, ValueUnit unit, int tolerance);

// The unit word of the echo line: "Ohms", "Khms", "Mhms" (empty for None).
QString unitWord(ValueUnit unit);

// The echo line: text, unit word and tolerance caption, joined by blanks.
QString echoLine(const QString &text, ValueUnit unit, int tolerance);

} // namespace TypedValue

} // namespace vintoral
