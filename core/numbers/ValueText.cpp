#include "core/numbers/ValueText.h"

#include "core/errors/Error.h"
#include "core/numbers/Units.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace vintoral::ValueText {

namespace {

// The smallest and largest values bands mark: 0.001 Ω (five bands, pink) and 999 GΩ.
const Decimal kSmallestMarked{1, -3};
const Decimal kLargestMarked{999, 9};

} // namespace

Decimal parse(const QString &given)
{
    QString t = given.trimmed();
    for (const QString &suffix : {QStringLiteral("ohms"), QStringLiteral("ohm"),
                                  QStringLiteral("\u03A9"), QStringLiteral("\u2126")}) {
        if (t.endsWith(suffix, Qt::CaseInsensitive)) {
            t.chop(suffix.size());
            break;
        }
    }
    t.remove(QLatin1Char(' '));
    // SPICE's mega-ohms, "1meg", as M
    if (t.endsWith(QLatin1String("meg"), Qt::CaseInsensitive))
        t = t.chopped(3) + QLatin1Char('M');
    const auto exponentOf = [](QChar letter) -> std::optional<int> {
        switch (letter.unicode()) {
        case 'L': // milli-ohms, as IEC 60062 writes them: 4L7
            return -3;
        case 'R':
        case 'r':
            return 0;
        case 'k':
        case 'K':
            return 3;
        case 'M':
            return 6;
        case 'G':
            return 9;
        case 'T':
            return 12;
        default:
            return std::nullopt;
        }
    };
    const auto megaNotMilli = [&] {
        return Error{QStringLiteral("'%1': write M for mega-ohms (m would be milli-ohms)")
                         .arg(quoted(given))};
    };
    static const QRegularExpression letterInside(QStringLiteral("^(\\d*)([A-Za-z])(\\d*)$"));
    static const QRegularExpression plain(QStringLiteral("^(\\d+)(?:([.,])(\\d+))?([A-Za-z]?)$"));
    static const QRegularExpression scientific(
        QStringLiteral("^(\\d+)(?:[.](\\d+))?[eE]([+-]?\\d{1,3})$"));
    std::optional<Decimal> d;
    if (const auto x = scientific.match(t); x.hasMatch()) { // 4.7e3
        d = Decimal::fromParts(x.captured(1), x.captured(2), x.captured(3).toInt());
    } else if (const auto m = letterInside.match(t); m.hasMatch()) {
        if (m.captured(2) == QLatin1String("m"))
            throw megaNotMilli();
        if (const auto e = exponentOf(m.captured(2).front()))
            d = Decimal::fromParts(m.captured(1), m.captured(3), *e);
    } else if (const auto p = plain.match(t); p.hasMatch()) {
        const QString whole = p.captured(1), mark = p.captured(2), fraction = p.captured(3);
        const QString letter = p.captured(4);
        // "1,000" or "4.700k": a thousands separator to one reader, a decimal mark to
        // another; either reading is offered, written with no mark at all ("4k7" for the
        // decimal one where a letter can take the mark's place)
        if (fraction.size() == 3 && whole.size() <= 3 && whole != QLatin1String("0")) {
            QString digits = fraction;
            while (digits.endsWith(QLatin1Char('0')))
                digits.chop(1);
            // three digits after a mark would be ambiguous again: R takes its place
            QString decimalReading = Decimal::fromParts(whole, fraction)->text();
            if (!letter.isEmpty())
                decimalReading = whole + letter + digits;
            else if (digits.size() == 3)
                decimalReading = whole + QLatin1Char('R') + digits;
            throw Error{QStringLiteral("'%1' is ambiguous: the '%2' may be a decimal mark or a "
                                       "thousands separator (write %3 or %4)")
                            .arg(quoted(given), mark, whole + fraction + letter, decimalReading)};
        }
        const auto e = letter.isEmpty() ? std::optional<int>(0) : exponentOf(letter.front());
        if (letter == QLatin1String("m"))
            throw megaNotMilli();
        if (e)
            d = Decimal::fromParts(whole, fraction, *e);
    }
    if (!d)
        throw Error{QStringLiteral("'%1' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, "
                                   "2M2, 1G, 470)")
                        .arg(quoted(given))};
    return *d;
}

bool isMarked(Decimal value)
{
    return value.isZero() || (Decimal::compare(value, kSmallestMarked) >= 0 &&
                              Decimal::compare(value, kLargestMarked) <= 0);
}

Decimal withinMarkings(Decimal value, const QString &given)
{
    if (!isMarked(value))
        throw Error{QStringLiteral("%1 is beyond what resistors are marked with "
                                   "(0.001 \u03A9 to 999 G\u03A9)")
                        .arg(quoted(given))};
    return value;
}

QString numberText(double x)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 12).ptr;
    return QString::fromLatin1(text, end - text);
}

QString ohmsText(double ohms)
{
    const ValueUnit unit = unitOf(ohms, ValueUnit::Giga);
    return numberText(ohms / Decimal{1, exponentOfUnit(unit)}.value()) +
           QString::fromUtf16(factsOf(unit).symbolWords);
}

QString percentText(double percent)
{
    return QStringLiteral("\u00B1") + numberText(percent) + QLatin1Char('%');
}

double rounded(double x)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 12).ptr;
    double read = x;
    std::from_chars(text, end, read);
    return read;
}

Decimal markedValue(const QString &given)
{
    return withinMarkings(parse(given), given);
}

} // namespace vintoral::ValueText
