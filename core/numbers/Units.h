#pragma once

#include <QString>

#include <optional>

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

// The letters that stand for the decimal mark and a power of ten in a value and its
// letter code ("4k7", "4K7J", "2M2"; IEC 60062:2016, L for milli-ohms): one table for the
// value's reader and the letter codes.
struct ValueLetter
{
    char letter;
    int exponent;
};
inline constexpr ValueLetter kValueLetters[] = {{'L', -3}, {'R', 0}, {'K', 3},
                                                {'M', 6},  {'G', 9}, {'T', 12}};
// The power of ten a letter stands for, its capital or (for k and r) its small letter; m
// never, which would be milli-ohms.
std::optional<int> exponentOfValueLetter(QChar letter);

} // namespace vintoral
