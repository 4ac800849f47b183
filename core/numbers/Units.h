#pragma once

#include <QString>

namespace vintoral {

// The units a resistance is written in, and each one's factor and words: one table for
// the entry, the result lines and the command line.
enum class ValueUnit { None, Ohms, Kilo, Mega, Giga };

struct UnitFacts
{
    ValueUnit unit;
    int exponent;                // the power of ten it stands for
    const char *resultWord;      // in the result line of picked bands: " Kohms"
    const char *entryWord;       // in the echo of a typed value: "Khms" (the entry has no giga)
    const char16_t *symbolWords; // as the command line and the labels print it: " kΩ"
};

// The facts of a unit; None has those of ohms.
const UnitFacts &factsOf(ValueUnit unit);

// The power of ten of a unit: 0, 3, 6, 9 (0 for None).
int exponentOfUnit(ValueUnit unit);

// The unit a value in ohms is written in, up to the highest given: ohms below 1000,
// kilo-ohms below a million, and so on.
ValueUnit unitOf(double ohms, ValueUnit highest);

} // namespace vintoral
