/*
 * Translates between resistor values and colour bands, holding the value as decimal digits and an
 * exponent. read() takes digits, multiplier, tolerance and coefficient from the band list by
 * position. mark() goes the other way: it fits the value to the digit count, chooses the colours
 * and passes them back through read() to get its result. usualMarking() chooses the band count and
 * leaves the rest to mark(). A failed reading is an empty optional, while a failed marking throws
 * Error.
 */
#include "core/rules/Resistor.h"

#include "core/errors/Error.h"
#include "core/rules/ColourTable.h"

namespace vintoral {

namespace {

QString ohmsWords(Decimal value)
{
    return value.text() + QStringLiteral(" \u03A9");
}

// The value of count digit bands and a multiplier band after them.
std::optional<Decimal> valueOfCodes(const int *codes, qsizetype count)
{
    qint64 number = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const auto digit = digitOfCode(codes[i]);
        if (!digit)
            return std::nullopt;
        number = number * 10 + *digit;
    }
    const auto exponent = exponentOfCode(codes[count]);
    if (!exponent)
        return std::nullopt;
    // Digits 4, 7, 2 and an exponent of 1 give 472 × 10^1, held as integers so that no rounding
    // enters.
    return Decimal{number, *exponent};
}

} // namespace

std::optional<Resistor> Resistor::read(const QList<int> &bands)
{
    const qsizetype n = bands.size();
    Resistor r;
    r.m_bands = bands;
    if (n == 1) {
        if (bands[0] != 0)
            return std::nullopt;
        r.m_value = {0, 0};
        return r;
    }
    if (n < 3 || n > 6)
        return std::nullopt;
    // The multiplier sits at index digitCount and the tolerance right after it. Three bands count
    // as two digits and end at the multiplier.
    const int digitCount = n >= 5 ? 3 : 2;
    const auto value = valueOfCodes(bands.constData(), digitCount);
    // valueOfCodes() is not told the band count, so the pink rule for three and four bands needs
    // its own check.
    if (!value || !whyUnread(bands).isEmpty())
        return std::nullopt;
    r.m_value = *value;
    if (n == 3) {
        r.m_tolerancePercent = 20;
        return r;
    }
    r.m_tolerancePercent = tolerancePercentOfCode(bands[digitCount + 1]);
    if (!r.m_tolerancePercent)
        return std::nullopt;
    if (n == 6) {
        r.m_ppmPerKelvin = coefficientOfCode(bands[5]);
        if (!r.m_ppmPerKelvin)
            return std::nullopt;
    }
    return r;
}

QString Resistor::whyUnread(const QList<int> &bands)
{
    // pink, ×0.001, marks three digits only: the four-band palette has no pink row
    if ((bands.size() == 3 || bands.size() == 4) && bands[2] == kPink)
        return QStringLiteral("pink (\u00D70.001) is a multiplier of five and six bands only");
    return {};
}

std::optional<Decimal> Resistor::valueOf(const QList<int> &digitsAndMultiplier)
{
    // The last code is read as the multiplier and the others as digits, so fewer than two cannot
    // form a value.
    if (digitsAndMultiplier.size() < 2)
        return std::nullopt;
    return valueOfCodes(digitsAndMultiplier.constData(), digitsAndMultiplier.size() - 1);
}

Resistor Resistor::mark(Decimal value, int bandCount, std::optional<double> tolerancePercent,
                        int coefficientCode)
{
    Q_ASSERT(bandCount >= 3 && bandCount <= 6);
    const int digitCount = bandCount == 4 ? 2 : 3;
    const int lowest = bandCount == 4 ? -2 : -3;
    const Decimal d = value.normalized();
    const int significant = d.significantDigits();
    if (significant > digitCount)
        throw Error(QStringLiteral("%1 needs more than %2 digits: no %3-band resistor shows it")
                        .arg(ohmsWords(value))
                        .arg(digitCount)
                        .arg(bandCount));
    // the digits padded to the band's count, then the multiplier lowered as far as it goes
    qint64 shown = d.digits;
    // 4.7 kΩ is 47 × 10^2; on five bands it is padded to 470 with exponent 1. Zero has no digits
    // to pad and keeps exponent 0.
    int exponent = d.isZero() ? 0 : d.exponent - (digitCount - significant);
    for (int i = significant; i < digitCount && !d.isZero(); ++i)
        shown *= 10;
    // Padding can push the exponent under the smallest multiplier, and then zeros are given back:
    // 0.01 Ω on five bands goes from 100 × 10^-4 to 10 × 10^-3, shown as 0, 1, 0. On four bands
    // 0.001 Ω ends at 1 × 10^-3, still under the limit of -2, and is refused below.
    while (exponent < lowest && shown % 10 == 0 && shown != 0) {
        shown /= 10;
        ++exponent;
    }
    if (exponent < lowest)
        throw Error(QStringLiteral("%1 is too small for a %2-band resistor")
                        .arg(ohmsWords(value))
                        .arg(bandCount));
    if (exponent > 9)
        throw Error(QStringLiteral("%1 is too large for a %2-band resistor")
                        .arg(ohmsWords(value))
                        .arg(bandCount));
    QList<int> bands;
    bands.reserve(bandCount);
    // Walking by decimal place gives leading zeros their band too, which the digit count read()
    // expects depends on.
    for (qint64 place = digitCount == 2 ? 10 : 100; place > 0; place /= 10)
        bands << int(shown / place % 10);
    bands << *codeOfExponent(exponent);
    // twenty per cent on four bands is the three-band resistor: no tolerance band
    const bool threeBands =
        bandCount == 4 && (!tolerancePercent || qFuzzyCompare(*tolerancePercent, 20.0));
    if (!threeBands) {
        // On five or six bands a missing tolerance finds no colour and ends in the error below,
        // with "?" in its text.
        const auto colour = tolerancePercent ? codeOfTolerance(*tolerancePercent) : std::nullopt;
        if (!colour)
            throw Error(QStringLiteral("no tolerance band shows \u00B1%1%")
                            .arg(tolerancePercent ? QString::number(*tolerancePercent, 'g', 15)
                                                  : QStringLiteral("?")));
        bands << *colour;
    }
    if (bandCount == 6)
        bands << coefficientCode;
    // On six bands the coefficient code must be one that coefficientOfCode() knows: read() returns
    // nothing otherwise, and its result is dereferenced here.
    const auto r = read(bands);
    Q_ASSERT(r && r->m_value == value);
    return *r;
}

Resistor Resistor::usualMarking(Decimal value)
{
    return usualMarking(value, std::nullopt);
}

Resistor Resistor::usualMarking(Decimal value, std::optional<double> tolerancePercent)
{
    // Zero becomes the single-band link, and a given tolerance is dropped because that marking has
    // no band for it.
    if (value.isZero())
        return *read({0});
    if (value.significantDigits() <= 2) {
        try {
            return mark(value, 4, tolerancePercent.value_or(usualTolerancePercent(4)), 0);
        } catch (const Error &) {
            // too small for two digits and ×0.01: three digits and ×0.001 may hold it
        }
    }
    // Values of three or more digits come here directly, shorter ones after failing on four bands.
    // That happens at both ends: 0.012 Ω needs 12 × 10^-3, and 100 GΩ needs 100 × 10^9. With no
    // tolerance given, the result is then ±1% instead of ±5%. An Error thrown here reaches the
    // caller.
    return mark(value, 5, tolerancePercent.value_or(usualTolerancePercent(5)), 0);
}

} // namespace vintoral
