/*
 * Reads and paints five- and six-band resistors. In one direction PrecisionPicks stores a colour
 * code per band and rebuilds the value and the whole result line from the stored codes at each
 * pick. In the other, typedCodes turns the typed text into a Decimal, lets Resistor::mark choose
 * digits and multiplier, and adds the tolerance and coefficient its caller chose; echoLine words
 * that same input. accepts asks which colours have a meaning in a band's role, and
 * extremeResultLines relies on it to skip the rest.
 */
#include "core/reading/PreciseBands.h"

#include "core/errors/Error.h"
#include "core/numbers/Decimal.h"
#include "core/rules/Resistor.h"

namespace vintoral::precise {

namespace {

// Orange, violet, blue, green, brown, red.
const std::array<ToleranceChoice, kToleranceChoices> kChoices = {{
    {u"\u00B10,05%", 3},
    {u"\u00B10,1%", 7},
    {u"\u00B10,25%", 6},
    {u"\u00B10,5%", 5},
    {u"\u00B11%", 1},
    {u"\u00B12%", 2},
}};

bool isDigitCode(int code)
{
    return code >= 0 && code <= 9;
}

} // namespace

Role roleOfBand(int band)
{
    switch (band) {
    case 4:
        return Role::Multiplier;
    case 5:
        return Role::Tolerance;
    case 6:
        return Role::Coefficient;
    default:
        return Role::Digit;
    }
}

// Outside the digits, a colour fits a role when the lookup for that role has an answer for it, so
// the colour tables decide and no list of colours is kept here.
bool accepts(Role role, int code)
{
    switch (role) {
    case Role::Digit:
        return isDigitCode(code);
    case Role::Multiplier:
        return exponentOfCode(code).has_value();
    case Role::Tolerance:
        return !toleranceOfCode(code).isEmpty();
    case Role::Coefficient:
        return coefficientOfCode(code).has_value();
    }
    return false;
}

QString toleranceCaption(int choice)
{
    if (choice < 1 || choice > kToleranceChoices)
        return {};
    return QString::fromUtf16(kChoices[size_t(choice - 1)].caption);
}

int toleranceCodeOfChoice(int choice)
{
    Q_ASSERT(choice >= 1 && choice <= kToleranceChoices);
    return kChoices[size_t(choice - 1)].code;
}

void PrecisionPicks::clear()
{
    m_codes.fill(std::nullopt);
}

QString PrecisionPicks::pick(int bands, int band, int code)
{
    Q_ASSERT(band >= 1 && band <= bands && bands <= 6);
    // Picking a band again replaces its colour, and bands not yet picked still count in the line
    // with their defaults.
    m_codes[size_t(band)] = code;
    return resultLine(bands);
}

QStringList extremeResultLines(int bands, NumberText numbers)
{
    Q_ASSERT(bands == 5 || bands == 6);
    QStringList lines;
    PrecisionPicks picks(numbers);
    // every digit is as wide as any other in the fonts the window uses; 8s make the
    // most digits at every multiplier (no trailing zero is dropped)
    for (int band = 1; band <= 3; ++band)
        picks.pick(bands, band, 8);
    QList<int> codes; // every colour of the picker
    for (int row = 1; row <= kPinkRow; ++row)
        codes << pickerRow(row).code;
    for (int multiplier : std::as_const(codes)) {
        if (!accepts(Role::Multiplier, multiplier))
            continue;
        // One PrecisionPicks serves the whole search: each pick overwrites its band, so the bands
        // set further out stay as they are while the inner loops run.
        picks.pick(bands, 4, multiplier);
        for (int tolerance : std::as_const(codes)) {
            if (!accepts(Role::Tolerance, tolerance))
                continue;
            picks.pick(bands, 5, tolerance);
            if (bands == 5) {
                lines << picks.resultLine(bands);
                continue;
            }
            for (int coefficient : std::as_const(codes)) {
                if (accepts(Role::Coefficient, coefficient))
                    lines << picks.pick(bands, 6, coefficient);
            }
        }
    }
    return lines;
}

QString scaled(double &value)
{
    // a thousand mega-ohms and more: in giga-ohms, so that the line never holds the
    // six-digit numbers that the result label cuts off
    if (value >= 1e9) {
        value /= 1e9;
        return QStringLiteral(" Gohms");
    }
    const ValueUnit unit = unitOf(value);
    // 4700 is divided by 10^3 and goes back to the caller as 4.7, to be joined with " Kohms".
    value /= Decimal{1, exponentOfUnit(unit)}.value();
    switch (unit) {
    case ValueUnit::Kilo:
        return QStringLiteral(" Kohms");
    case ValueUnit::Mega:
        return QStringLiteral(" Mohms");
    default:
        return QStringLiteral(" ohms");
    }
}

double PrecisionPicks::ohms() const
{
    const auto digit = [this](int band) {
        const auto code = m_codes[size_t(band)];
        return code && isDigitCode(*code) ? *code : 0;
    };
    const auto exponent = m_codes[4] ? exponentOfCode(*m_codes[4]) : std::nullopt;
    // Codes 4, 9, 9 with brown in band 4 give 499 × 10 = 4990; a lone 4 in band 1 gives 400.
    return (100 * digit(1) + 10 * digit(2) + digit(3)) *
           (exponent ? Decimal{1, *exponent}.value() : 1.0);
}

std::optional<double> PrecisionPicks::tolerancePercent() const
{
    return m_codes[5] ? tolerancePercentOfCode(*m_codes[5]) : std::nullopt;
}

QList<int> PrecisionPicks::codes(int bands) const
{
    QList<int> all;
    for (int band = 1; band <= bands; ++band) {
        // A single gap empties the list, so a list that is not empty covers each of the bands
        // asked for.
        if (!m_codes[size_t(band)])
            return {};
        all << *m_codes[size_t(band)];
    }
    return all;
}

QString PrecisionPicks::resultLine(int bands) const
{
    double value = ohms();
    const QString unit = scaled(value);
    QString line = m_numbers.format(value) + unit;
    if (m_codes[5]) {
        // one line, one decimal mark: the tolerance's is the value's
        QString tolerance = toleranceOfCode(*m_codes[5]);
        tolerance.replace(QLatin1Char(','), m_numbers.decimalSeparator());
        if (!tolerance.isEmpty())
            line += QLatin1Char(' ') + tolerance;
    }
    // Band 6 may still hold a pick while five bands are asked for; it then stays out of the line.
    if (bands == 6 && m_codes[6]) {
        if (const auto ppm = coefficientOfCode(*m_codes[6]))
            line += QStringLiteral(" %1 ppm/K").arg(*ppm);
    }
    return line;
}

// Keeps the same characters as vintoral::filtrarprecision, which is the one filteredEntry calls,
// so a change to the rule concerns both. A fourth digit is dropped, but a comma after it still
// counts: "1234," gives "123,".
QString filtrarprecision(const QString &text)
{
    QString result;
    int digits = 0;
    bool comma = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (digits < 3) {
                result += c;
                ++digits;
            }
        } else if (c == QLatin1Char(',') && !comma && !result.isEmpty()) {
            result += c;
            comma = true;
        }
    }
    return result;
}

Codes typedCodes(const QString &text, ValueUnit unit, int toleranceChoice, int coefficient)
{
    Codes codes{};
    codes.fill(kNoBandTyped);
    codes[5] = toleranceChoice >= 1 && toleranceChoice <= kToleranceChoices
                   ? toleranceCodeOfChoice(toleranceChoice)
                   : kNoBandTyped;
    codes[6] = coefficient;
    if (text.isEmpty())
        return codes; // as in four-band mode, an empty entry paints no digits
    // the typed number: digits and at most one comma, "4,99"
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // indexOf gives the first comma, so a second one is refused like a letter; with no comma
        // it gives -1, which no position equals.
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && i != comma)
            throw Error(QStringLiteral("'%1' is not a valid integer value").arg(c));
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

QString echoLine(const QString &text, ValueUnit unit, int toleranceChoice, int bands,
                 int coefficient)
{
    QString line = text + QLatin1Char(' ') + TypedValue::unitWord(unit) + QLatin1Char(' ') +
                   toleranceCaption(toleranceChoice);
    if (bands == 6) {
        if (const auto ppm = coefficientOfCode(coefficient))
            line += QStringLiteral(" %1 ppm/K").arg(*ppm);
    }
    return line;
}

} // namespace vintoral::precise
