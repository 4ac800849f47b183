#pragma once

#include "core/numbers/NumberText.h"
#include "core/reading/TypedValue.h"
#include "core/rules/ColourTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vintoral {

// Five- and six-band resistors: three digits, a multiplier, a tolerance and, on six
// bands, a temperature coefficient. Colour codes are those of the four-band table, with
// pink (×0.001) added; none of these bands is ever "no band".
//
//   band 1..3  digits: black 0 ... white 9
//   band 4     multiplier: black ×1 ... white ×10^9, gold ×0.1, silver ×0.01, pink ×0.001
//   band 5     tolerance: brown ±1%, red ±2%, orange ±0,05%, yellow ±0,02%, green ±0,5%,
//              blue ±0,25%, violet ±0,1%, grey ±0,01%, gold ±5%, silver ±10%
//   band 6     ppm/K: black 250, brown 100, red 50, orange 15, yellow 25, green 20,
//              blue 10, violet 5, grey 1
namespace precise {

// What a band of this place (1 to 6) means, for the picker's rows.
enum class Role { Digit, Multiplier, Tolerance, Coefficient };
Role roleOfBand(int band);
// Whether a colour means anything in a band of this role.
bool accepts(Role role, int code);

// The tolerance radio buttons cap1..cap6 in five- and six-band mode: ±0,05%, ±0,1%,
// ±0,25%, ±0,5%, ±1%, ±2%; cap5 (±1%) is the one checked when the mode is chosen.
constexpr int kDefaultToleranceChoice = 5;
QString toleranceCaption(int choice);
int toleranceCodeOfChoice(int choice);

// The coefficient the typed path paints until one is picked: brown, 100 ppm/K.
constexpr int kDefaultCoefficient = 1;

// The bands picked so far and the value they give.
class PrecisionPicks
{
public:
    explicit PrecisionPicks(NumberText numbers = NumberText::system()) : m_numbers(numbers) {}

    // Every band back to "not picked": digit 0, multiplier 1, no tolerance or coefficient.
    void clear();
    // Records one pick and returns the result line of a resistor with this many bands
    // (5 or 6): "4,7 Kohms ±1%", "220 ohms ±1% 50 ppm/K".
    QString pick(int bands, int band, int code);
    QString resultLine(int bands) const;
    // The value in ohms, the tolerance in percent if picked, and every band's colour
    // when all of this many are picked (else none).
    double ohms() const;
    std::optional<double> tolerancePercent() const;
    QList<int> codes(int bands) const;

private:
    NumberText m_numbers;
    std::array<std::optional<int>, 7> m_codes{}; // index 1..6
};

// The longest result lines of a resistor with this many bands (5 or 6): for every
// multiplier, the most digits with every tolerance and, on six bands, every coefficient.
// What a window measures to hold every result it can show.
QStringList extremeResultLines(int bands, NumberText numbers = NumberText::system());

// The unit word of a value in ohms, with whole thresholds: below 1000 " ohms", below
// 1000000 " Kohms", below 10^9 " Mohms", from there " Gohms"; the value comes back
// scaled.
QString scaled(double &value);

// The entry's filter in five- and six-band mode, in every unit: up to three digits and
// at most one comma, which may not come first. Other characters are dropped.
QString filtrarprecision(const QString &text);
// The entry's length limit in this mode.
constexpr int kMaxLength = 4;

// The bands of a typed value: digits 1..3 and the multiplier of value = text × unit,
// three significant digits, the multiplier not below pink (×0.001). Bands 5 and 6 are
// the tolerance choice and the coefficient. Throws Error for text that is no number.
// Index 0 unused.
using Codes = std::array<int, 7>;
Codes typedCodes(const QString &text, ValueUnit unit, int toleranceChoice, int coefficient);

// The echo line: "4,99 Khms ±1%", with " 100 ppm/K" after it on six bands.
QString echoLine(const QString &text, ValueUnit unit, int toleranceChoice, int bands,
                 int coefficient);

} // namespace precise

} // namespace vintoral
