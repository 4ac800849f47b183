#pragma once

#include "core/numbers/Decimal.h"
#include <QString>

#include <QList>
#include <QString>

#include <optional>

namespace vintoral {

// The markings written in characters rather than colours, both ways: the letter code of
// IEC 60062 ("4K7J": 4.7 kΩ ±5%) and the codes printed on surface-mount resistors
// ("472", "4701", "4R7", EIA-96 "68C").
namespace MarkingCodes {

// A code as it is written: a few characters, kept inline.
using Code = QString;

// A letter code: the value with R, K, M or G in place of the decimal mark ("4K7", "R47",
// "1M0", "10K") and, after it, a tolerance letter if one is known ("4K7J").
struct LetterCode
{
    Decimal value;
    std::optional<double> tolerancePercent;
};
// Any case; nothing when the text is no letter code.
std::optional<LetterCode> readLetterCode(QStringView code);
// The code of a value, with the tolerance's letter where the standard has one.
Code letterCode(Decimal value, std::optional<double> tolerancePercent = std::nullopt);
// The tolerance letter of a tolerance in percent: J for ±5%, F for ±1%, B for ±0.1%...
std::optional<QChar> toleranceLetter(double percent);

// One way an SMD code reads; a code may read more than one way ("68R": 68 Ω in R
// notation, 4.99 Ω in EIA-96).
struct SmdReading
{
    Decimal value;
    QString notation; // "three digits", "four digits", "R notation", "EIA-96", "zero-ohm link"
};
// Every reading of a code, any case; none when it reads no way.
QList<SmdReading> readSmd(QStringView code);

// The SMD codes of a value; empty where that kind of code cannot show it.
struct SmdCodes
{
    Code threeDigits; // "472", "4R7"
    Code fourDigits;  // "4701", "47R0"
    Code eia96;       // "68C", for E96 values only
};
SmdCodes smdCodesOf(Decimal value);

} // namespace MarkingCodes

} // namespace vintoral
