#pragma once

#include "core/numbers/NumberText.h"
#include "core/numbers/Units.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vintoral {

// The result line as the main window writes it, on each road, from the reading's state.
// The four-band lines keep the design's own arithmetic, which reads more than the
// colour code does (a partial pick, gold on a digit band); every other value is
// Resistor's.
namespace ResultLines {

// The colour picked for each band since the last clearing, index 1..6 (0 unused).
using Picks = std::array<std::optional<int>, 7>;
// The colour each band shows, index 1..6 (0 unused).
using Codes = std::array<int, 7>;

struct Line
{
    QString text;
    double ohms = 0;
    std::optional<double> tolerancePercent;
};

// Four bands picked so far, by the design's arithmetic: "27 Kohms ±5%". A band not picked
// counts as its cleared entry (0 for a digit, ×1, no tolerance); gold, silver or no band
// on a digit band count as their factor there (0.1, 0.01, 0); the tolerance is the
// design's palette's. Units by the design's thresholds: below 999 " ohms", above 999 and
// below 999000 " Kohms", above 999999 " Mohms", the exact thresholds bare.
Line pickedFourBands(const Picks &picks, NumberText numbers);

// Five and six bands picked so far: the value of the digits and the multiplier (0 and ×1
// where not picked), in ohms up to giga-ohms, then the tolerance in the value's decimal
// mark and on six bands the coefficient, where picked: "220 ohms ±1% 50 ppm/K".
Line pickedPrecision(int bandCount, const Picks &picks, NumberText numbers);

// The design's table from a typed value to four bands: the text as the filters leave it
// (no trailing comma), read character by character into bands 1 to 3 by its shape ("d",
// "dd", "d,d", "dd0"), band 4 the tolerance choice's colour. An empty text leaves bands 1
// to 3 without a colour. Throws Error for a character of a digit place that is no digit.
Codes typedFourBands(const QString &text, ValueUnit unit, int toleranceChoice);

// Five and six bands: the digits and the multiplier that mark text × unit with three
// digits (Resistor), band 5 the tolerance choice's colour, band 6 the coefficient's.
Codes typedPrecision(const QString &text, ValueUnit unit, int toleranceChoice, int coefficient);

// The echo of a typed value: text, unit word and tolerance caption joined by blanks
// ("4,7 Khms ±10%"), and on six bands the coefficient (" 100 ppm/K").
QString echo(const QString &text, ValueUnit unit, const QString &toleranceCaption,
             std::optional<int> ppmPerKelvin = std::nullopt);

// The longest lines five or six bands can show: for every multiplier, the most digits
// with every tolerance and, on six bands, every coefficient. What a window measures to
// hold every result it can show.
QStringList longestPrecisionLines(int bandCount, NumberText numbers);

} // namespace ResultLines

} // namespace vintoral
