#include "core/reading/ResultLines.h"

#include "core/errors/Error.h"
#include "core/numbers/Decimal.h"
#include "core/reading/ToleranceChoices.h"
#include "core/rules/ColourTable.h"
#include "core/rules/Resistor.h"

namespace vintoral::ResultLines {

namespace {

// A digit place of a typed text.
int digit(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return c.unicode() - '0';
}

// The design's multiplier codes for a typed text, by its shape: one digit, two digits,
// "d,d", "dd0". A single digit in ohms is digit, black, gold (d0 × 0.1), as resistors are
// marked; "d,d" never stands in ohms.
struct TypedShapes
{
    int one, two, withComma, tens;
};

TypedShapes shapesOf(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::Ohms:
        return {kGold, 0, -1, 1};
    case ValueUnit::Kilo:
        return {2, 3, 2, 4};
    case ValueUnit::Mega:
        return {5, 6, 5, 7};
    default:
        return {-1, -1, -1, -1};
    }
}

} // namespace

Line pickedFourBands(const Picks &picks, NumberText numbers)
{
    // each band's entry as the design keeps it: a digit, or a picked row's factor
    const auto entry = [&](int band, double cleared) {
        if (!picks[size_t(band)])
            return cleared;
        const int code = *picks[size_t(band)];
        if (band != 3 && code >= 0 && code <= 9)
            return double(code);
        return pickerMultiplier(pickerRowOfCode(code), band);
    };
    const int toleranceCode = picks[4].value_or(0); // the cleared entry, black: none
    Line line;
    double v = entry(3, 1) * (entry(1, 0) * 10 + entry(2, 0));
    line.ohms = v;
    line.tolerancePercent = designedTolerancePercentOfCode(toleranceCode);
    QString unit;
    if (v < 999)
        unit = QStringLiteral(" ohms");
    if (v > 999 && v < 999000) {
        v /= 1000;
        unit = QStringLiteral(" Kohms");
    }
    if (v > 999999) {
        v /= 1000000;
        unit = QStringLiteral(" Mohms");
    }
    const QString tolerance = designedToleranceOfCode(toleranceCode);
    line.text =
        numbers.format(v) + unit + (tolerance.isEmpty() ? QString() : QLatin1Char(' ') + tolerance);
    return line;
}

Line pickedPrecision(int bandCount, const Picks &picks, NumberText numbers)
{
    Q_ASSERT(bandCount == 5 || bandCount == 6);
    QList<int> valueBands;
    for (int band = 1; band <= 4; ++band)
        valueBands << picks[size_t(band)].value_or(0); // black: 0, or ×1
    const auto value = Resistor::valueOf(valueBands);
    Q_ASSERT(value); // the palette offers a band only the colours that mean something there
    Line line;
    line.ohms = value ? value->value() : 0;
    const ValueUnit unit = unitOf(line.ohms, ValueUnit::Giga);
    line.text = numbers.format(line.ohms / Decimal{1, exponentOfUnit(unit)}.value()) +
                QLatin1String(factsOf(unit).resultWord);
    if (picks[5]) {
        line.tolerancePercent = tolerancePercentOfCode(*picks[5]);
        // one line, one decimal mark: the tolerance's is the value's
        QString tolerance = toleranceOfCode(*picks[5]);
        tolerance.replace(QLatin1Char(','), numbers.decimalSeparator());
        if (!tolerance.isEmpty())
            line.text += QLatin1Char(' ') + tolerance;
    }
    if (bandCount == 6 && picks[6]) {
        if (const auto ppm = coefficientOfCode(*picks[6]))
            line.text += QStringLiteral(" %1 ppm/K").arg(*ppm);
    }
    return line;
}

Codes typedFourBands(const QString &text, ValueUnit unit, int toleranceChoice)
{
    Codes codes{};
    codes.fill(kNoBandTyped);
    const TypedShapes shapes = shapesOf(unit);
    if (unit != ValueUnit::None) {
        switch (text.size()) {
        case 1:
            codes[1] = digit(text, 0);
            codes[2] = 0;
            codes[3] = shapes.one;
            break;
        case 2:
            codes[1] = digit(text, 0);
            codes[2] = digit(text, 1);
            codes[3] = shapes.two;
            break;
        case 3:
            if (text.at(1) == QLatin1Char(',') && shapes.withComma >= 0) {
                codes[1] = digit(text, 0);
                codes[2] = digit(text, 2);
                codes[3] = shapes.withComma;
            } else {
                // the third character is the filters' "0" and is not read
                codes[1] = digit(text, 0);
                codes[2] = digit(text, 1);
                codes[3] = shapes.tens;
            }
            break;
        default:
            break;
        }
    }
    if (toleranceChoice >= 1 && toleranceChoice <= ToleranceChoices::kCount)
        codes[4] = ToleranceChoices::codeOf(4, toleranceChoice);
    return codes;
}

Codes typedPrecision(const QString &text, ValueUnit unit, int toleranceChoice, int coefficient)
{
    Codes codes{};
    codes.fill(kNoBandTyped);
    codes[5] = toleranceChoice >= 1 && toleranceChoice <= ToleranceChoices::kCount
                   ? ToleranceChoices::codeOf(5, toleranceChoice)
                   : kNoBandTyped;
    codes[6] = coefficient;
    if (text.isEmpty())
        return codes; // as on four bands, an empty entry paints no digits
    // the typed number: digits and at most one comma, "4,99"
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i != comma)
            digit(text, i);
    }
    const auto value =
        Decimal::fromParts(text.left(comma < 0 ? text.size() : comma),
                           comma < 0 ? QString() : text.mid(comma + 1), exponentOfUnit(unit));
    Q_ASSERT(value); // the entry holds four characters at most
    // the digits and the multiplier of the value's marking; the tolerance and the
    // coefficient bands are the choices above
    const Resistor marking = Resistor::mark(*value, 5, 1.0, coefficient);
    for (int n = 1; n <= 4; ++n)
        codes[size_t(n)] = marking.bands()[n - 1];
    return codes;
}

QString echo(const QString &text, ValueUnit unit, const QString &toleranceCaption,
             std::optional<int> ppmPerKelvin)
{
    QString line =
        text + QLatin1Char(' ') +
        (unit == ValueUnit::None ? QString() : QString::fromLatin1(factsOf(unit).entryWord)) +
        QLatin1Char(' ') + toleranceCaption;
    if (ppmPerKelvin)
        line += QStringLiteral(" %1 ppm/K").arg(*ppmPerKelvin);
    return line;
}

QStringList longestPrecisionLines(int bandCount, NumberText numbers)
{
    Q_ASSERT(bandCount == 5 || bandCount == 6);
    QStringList lines;
    Picks picks{};
    // every digit is as wide as any other in the fonts the window uses; 8s make the
    // most digits at every multiplier (no trailing zero is dropped)
    for (int band = 1; band <= 3; ++band)
        picks[size_t(band)] = 8;
    for (int multiplier : allColourCodes()) {
        if (!meansSomething(BandRole::Multiplier, multiplier))
            continue;
        picks[4] = multiplier;
        for (int tolerance : allColourCodes()) {
            if (!meansSomething(BandRole::Tolerance, tolerance))
                continue;
            picks[5] = tolerance;
            if (bandCount == 5) {
                lines << pickedPrecision(bandCount, picks, numbers).text;
                continue;
            }
            for (int coefficient : allColourCodes()) {
                if (!meansSomething(BandRole::Coefficient, coefficient))
                    continue;
                picks[6] = coefficient;
                lines << pickedPrecision(bandCount, picks, numbers).text;
            }
        }
    }
    return lines;
}

} // namespace vintoral::ResultLines
