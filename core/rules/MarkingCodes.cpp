#include "core/rules/MarkingCodes.h"

#include "core/numbers/Units.h"

#include "core/rules/StandardValues.h"

#include <algorithm>

namespace vintoral::MarkingCodes {

namespace {

struct Letter
{
    char letter;
    int exponent;
};

struct ToleranceLetter
{
    char letter;
    double percent;
};

// IEC 60062's tolerance letters for the tolerances a band can show.
constexpr ToleranceLetter kToleranceLetters[] = {{'L', 0.01}, {'P', 0.02}, {'W', 0.05}, {'B', 0.1},
                                                 {'C', 0.25}, {'D', 0.5},  {'F', 1},    {'G', 2},
                                                 {'J', 5},    {'K', 10},   {'M', 20}};

// EIA-96: a power of ten for each letter after the index into E96. The first letter of
// a power is the one printed; R, S and H are older second names.
constexpr Letter kEia96Letters[] = {{'Z', -3}, {'Y', -2}, {'X', -1}, {'A', 0},
                                    {'B', 1},  {'C', 2},  {'D', 3},  {'E', 4},
                                    {'F', 5},  {'R', -2}, {'S', -1}, {'H', 1}};

std::optional<int> exponentOfLetter(QChar c, const auto &table)
{
    for (const Letter &l : table) {
        if (c == QLatin1Char(l.letter))
            return l.exponent;
    }
    return std::nullopt;
}

std::optional<double> toleranceOfLetter(QChar c)
{
    for (const ToleranceLetter &t : kToleranceLetters) {
        if (c == QLatin1Char(t.letter))
            return t.percent;
    }
    return std::nullopt;
}

// How many ASCII digits a text begins with.
qsizetype leadingDigits(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] >= u'0' && text[n] <= u'9')
        ++n;
    return n;
}

// R notation: the value's text with R (or another letter) for the decimal mark, no
// leading zero, padded with zeros after the letter to this length ("4R7", "47R0",
// "R470"); empty when longer. Length 0 takes the text as it is.
Code rNotation(Decimal value, int length, QChar letter = QLatin1Char('R'))
{
    const Decimal d = value.normalized();
    char16_t figures[20];
    int count = 0;
    for (qint64 m = d.digits; m > 0 || count == 0; m /= 10)
        figures[count++] = char16_t(u'0' + m % 10);
    std::reverse(figures, figures + count);
    const QStringView all(figures, count);
    const qsizetype point = qsizetype(count) + d.exponent; // the figures before the mark
    Code code;
    if (point <= 0) { // "R47", "R047"
        code += letter;
        for (qsizetype i = point; i < 0; ++i)
            code += u'0';
        code += all;
    } else if (point < count) { // "4R7"
        code += all.first(point);
        code += letter;
        code += all.sliced(point);
    } else { // "47R", "470R"
        code += all;
        for (qsizetype i = count; i < point; ++i)
            code += u'0';
        code += letter;
    }
    while (code.size() < length)
        code += u'0';
    return length == 0 || code.size() == length ? code : Code();
}

// Digits and a power of ten as the code of that many digits and one for the power:
// "472" for 4.7 kΩ in three characters. Empty when it cannot.
Code digitsAndPower(Decimal value, int digitCount)
{
    const Decimal d = value.normalized();
    const int significant = d.significantDigits();
    if (significant > digitCount)
        return {};
    qint64 digits = d.digits;
    for (int i = significant; i < digitCount; ++i)
        digits *= 10;
    const int power = d.exponent - (digitCount - significant);
    if (power < 0 || power > 9)
        return {};
    char16_t code[8];
    code[digitCount] = char16_t(u'0' + power);
    for (int i = digitCount - 1; i >= 0; --i, digits /= 10)
        code[i] = char16_t(u'0' + digits % 10);
    return QStringView(code, digitCount + 1).toString();
}

} // namespace

std::optional<LetterCode> readLetterCode(QStringView code)
{
    // digits, a value letter, digits and perhaps a tolerance letter: "4K7J", "R47", "1M0"
    const Code c = code.trimmed().toString().toUpper();
    const QStringView text = c;
    const qsizetype letter = leadingDigits(text);
    if (letter == text.size() || !exponentOfValueLetter(text[letter]))
        return std::nullopt;
    const QStringView whole = text.first(letter);
    const QStringView rest = text.sliced(letter + 1);
    const QStringView fraction = rest.first(leadingDigits(rest));
    const QStringView tolerance = rest.sliced(fraction.size());
    if ((whole.isEmpty() && fraction.isEmpty()) || tolerance.size() > 1 ||
        (tolerance.size() == 1 && !(tolerance[0] >= u'A' && tolerance[0] <= u'Z')))
        return std::nullopt;
    LetterCode read;
    const auto exponent = exponentOfValueLetter(text[letter]);
    const auto value = Decimal::fromParts(whole, fraction, *exponent);
    if (!value)
        return std::nullopt;
    read.value = *value;
    if (!tolerance.isEmpty()) {
        read.tolerancePercent = toleranceOfLetter(tolerance[0]);
        if (!read.tolerancePercent)
            return std::nullopt;
    }
    return read;
}

Code letterCode(Decimal value, std::optional<double> tolerancePercent)
{
    const Decimal d = value.normalized();
    Code code = QStringLiteral("0R");
    if (!d.isZero()) {
        // as IEC 60062's Table 2a writes them: R47 below an ohm, 47L and 4L7 below a
        // tenth of one, the letter of the largest power at or below the value above
        const ValueLetter *unit = &kValueLetters[1]; // R
        const int magnitude = d.magnitude();
        if (magnitude < -1)
            unit = &kValueLetters[0]; // L
        for (const ValueLetter &l : kValueLetters) {
            if (l.exponent > 0 && magnitude >= l.exponent)
                unit = &l;
        }
        code =
            rNotation(Decimal{d.digits, d.exponent - unit->exponent}, 0, QLatin1Char(unit->letter));
        // three characters at the least: a zero after the letter (1K0, 2M2, R10)
        while (code.size() < 3)
            code += u'0';
    }
    if (tolerancePercent) {
        if (const auto letter = toleranceLetter(*tolerancePercent))
            code += *letter;
    }
    return code;
}

std::optional<QChar> toleranceLetter(double percent)
{
    for (const ToleranceLetter &t : kToleranceLetters) {
        if (qFuzzyCompare(t.percent, percent))
            return QLatin1Char(t.letter);
    }
    return std::nullopt;
}

QList<SmdReading> readSmd(QStringView given)
{
    const Code upper = given.trimmed().toString().toUpper();
    const QStringView code = upper;
    QList<SmdReading> readings;
    const qsizetype digits = leadingDigits(code);
    if (!code.isEmpty() && code.size() <= 4 && code.count(u'0') == code.size())
        return {{{0, 0}, QStringLiteral("zero-ohm link")}};
    if (digits == code.size() && (digits == 3 || digits == 4)) { // "472", "4702"
        const qsizetype n = code.size() - 1;
        readings.append({Decimal{code.first(n).toLongLong(), code.sliced(n).toInt()},
                         n == 2 ? QStringLiteral("three digits") : QStringLiteral("four digits")});
    }
    if (digits < code.size() && code[digits] == u'R') { // "4R7", "R47"
        const QStringView after = code.sliced(digits + 1);
        if (leadingDigits(after) == after.size()) {
            if (const auto d = Decimal::fromParts(code.first(digits), after, 0))
                readings.append({*d, QStringLiteral("R notation")});
        }
    }
    if (digits == 2 && code.size() == 3 && code[2] >= u'A' && code[2] <= u'Z') { // "01C"
        const int index = code.first(2).toInt();
        const auto power = exponentOfLetter(code[2], kEia96Letters);
        const QList<int> &e96 = StandardValues::values(StandardValues::Series::E96);
        if (index >= 1 && index <= 96 && power)
            readings.append({Decimal{e96[index - 1], *power}, QStringLiteral("EIA-96")});
    }
    return readings;
}

SmdCodes smdCodesOf(Decimal value)
{
    SmdCodes codes;
    if (value.isZero())
        return {QStringLiteral("000"), QStringLiteral("0000"), {}};
    // below ten (three characters) or a hundred (four), R takes the decimal mark's place
    const int magnitude = value.magnitude();
    codes.threeDigits = magnitude < 1 ? rNotation(value, 3) : digitsAndPower(value, 2);
    codes.fourDigits = magnitude < 2 ? rNotation(value, 4) : digitsAndPower(value, 3);
    if (StandardValues::holds(StandardValues::Series::E96, value)) {
        const Decimal d = value.normalized();
        qint64 mantissa = d.digits;
        int power = d.exponent;
        for (int i = d.significantDigits(); i < 3; ++i) {
            mantissa *= 10;
            --power;
        }
        const QList<int> &e96 = StandardValues::values(StandardValues::Series::E96);
        const int index =
            int(std::lower_bound(e96.cbegin(), e96.cend(), int(mantissa)) - e96.cbegin()) + 1;
        for (const Letter &l : kEia96Letters) {
            if (l.exponent == power) {
                const char16_t code[] = {char16_t(u'0' + index / 10), char16_t(u'0' + index % 10),
                                         char16_t(l.letter)};
                codes.eia96 = QStringView(code, 3).toString();
                break;
            }
        }
    }
    return codes;
}

} // namespace vintoral::MarkingCodes
