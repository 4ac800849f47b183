/*
 * Looks units up in one table: unitOf() picks the unit for a value in ohms, and factsOf() then
 * gives the power of ten to divide by and the words to print.
 */
#include "core/numbers/Units.h"

#include "core/numbers/Decimal.h"

#include <array>
#include <cmath>

namespace vintoral {

namespace {

// In rising order of exponent, which unitOf() relies on, with ohms first as the row factsOf()
// falls back to.
const std::array<UnitFacts, 4> kUnits = {{
    {ValueUnit::Ohms, 0, " ohms", "Ohms", u" \u03A9"},
    {ValueUnit::Kilo, 3, " Kohms", "Khms", u" k\u03A9"},
    {ValueUnit::Mega, 6, " Mohms", "Mhms", u" M\u03A9"},
    {ValueUnit::Giga, 9, " Gohms", "", u" G\u03A9"},
}};

} // namespace

const UnitFacts &factsOf(ValueUnit unit)
{
    for (const UnitFacts &u : kUnits) {
        if (u.unit == unit)
            return u;
    }
    return kUnits.front();
}

int exponentOfUnit(ValueUnit unit)
{
    return unit == ValueUnit::None ? 0 : factsOf(unit).exponent;
}

ValueUnit unitOf(double ohms, ValueUnit highest)
{
    ValueUnit unit = ValueUnit::Ohms;
    for (const UnitFacts &u : kUnits) {
        // The last row reached wins: 4700 passes 1 and 1000 but not 10^6, so Kilo; below 1 it
        // stays Ohms.
        if (std::abs(ohms) >= Decimal::powerOfTen(u.exponent))
            unit = u.unit;
        if (u.unit == highest)
            break;
    }
    return unit;
}

std::optional<int> exponentOfValueLetter(QChar letter)
{
    const QChar capital = letter == u'k' || letter == u'r' ? letter.toUpper() : letter;
    for (const ValueLetter &l : kValueLetters) {
        if (capital == QLatin1Char(l.letter))
            return l.exponent;
    }
    return std::nullopt;
}

} // namespace vintoral
