#include "core/numbers/ValueText.h"

#include "core/errors/Error.h"
#include "core/numbers/Units.h"

#include <charconv>
#include <cmath>

namespace vintoral::ValueText {

namespace {

// The value range as decimals, for comparing values exactly.
const Decimal kSmallestMarked = *Decimal::nearestShort(kLeastOhms);
const Decimal kLargestMarked = *Decimal::nearestShort(kMostOhms);

// A run of ASCII digits from pos on, which pos moves past.
QStringView digitsAt(QStringView t, qsizetype &pos)
{
    const qsizetype start = pos;
    while (pos < t.size() && t[pos] >= QLatin1Char('0') && t[pos] <= QLatin1Char('9'))
        ++pos;
    return t.sliced(start, pos - start);
}

// Whole digits from pos on, perhaps followed by one of marks and the digits after it;
// false where there are no whole digits, or a mark with no digit after it.
bool numberAt(QStringView t, qsizetype &pos, QLatin1StringView marks, QStringView *whole,
              QChar *mark, QStringView *fraction)
{
    *whole = digitsAt(t, pos);
    if (whole->isEmpty())
        return false;
    if (pos < t.size() && marks.contains(t[pos])) {
        *mark = t[pos];
        *fraction = digitsAt(t, ++pos);
        return !fraction->isEmpty();
    }
    return true;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The three ways a value is written, each read from the whole text or not at all.

// 4.7e3: digits, perhaps a point and digits, e or E, a sign perhaps and 1 to 3 digits.
struct Scientific
{
    QStringView whole, fraction;
    int exponent = 0;
};
std::optional<Scientific> scientificForm(QStringView t)
{
    Scientific x;
    qsizetype i = 0;
    QChar mark;
    if (!numberAt(t, i, QLatin1StringView("."), &x.whole, &mark, &x.fraction))
        return std::nullopt;
    if (i == t.size() || (t[i] != QLatin1Char('e') && t[i] != QLatin1Char('E')))
        return std::nullopt;
    ++i;
    const bool negative = i < t.size() && t[i] == QLatin1Char('-');
    if (i < t.size() && (negative || t[i] == QLatin1Char('+')))
        ++i;
    const QStringView power = digitsAt(t, i);
    if (power.isEmpty() || power.size() > 3 || i != t.size())
        return std::nullopt;
    for (const QChar c : power)
        x.exponent = x.exponent * 10 + (c.unicode() - '0');
    if (negative)
        x.exponent = -x.exponent;
    return x;
}

// 4k7, k47, 47k: digits or none, a letter, digits or none.
struct LetterInside
{
    QStringView before;
    QChar letter;
    QStringView after;
};
std::optional<LetterInside> letterInsideForm(QStringView t)
{
    LetterInside x;
    qsizetype i = 0;
    x.before = digitsAt(t, i);
    if (i == t.size() || !isAsciiLetter(t[i]))
        return std::nullopt;
    x.letter = t[i];
    x.after = digitsAt(t, ++i);
    if (i != t.size())
        return std::nullopt;
    return x;
}

// 470, 4.7, 4,7k: digits, perhaps a point or comma and digits, perhaps a letter.
struct Plain
{
    QStringView whole;
    QChar mark;
    QStringView fraction, letter;
};
std::optional<Plain> plainForm(QStringView t)
{
    Plain x;
    qsizetype i = 0;
    if (!numberAt(t, i, QLatin1StringView(".,"), &x.whole, &x.mark, &x.fraction))
        return std::nullopt;
    if (i < t.size() && isAsciiLetter(t[i]))
        x.letter = t.sliced(i++, 1);
    if (i != t.size())
        return std::nullopt;
    return x;
}

} // namespace

Decimal parse(QStringView given)
{
    QStringView trimmed = given.trimmed();
    // whether the text may end with one of these letters, in any case: an ASCII letter
    // is compared in place, anything else is left to Qt's folding
    const auto mayEndWith = [](QStringView text, QLatin1StringView letters) {
        if (text.isEmpty())
            return false;
        const char16_t last = text.back().unicode();
        if (last >= 0x80)
            return true;
        const char lower = char(last >= u'A' && last <= u'Z' ? last - u'A' + u'a' : last);
        return letters.contains(QChar(lower));
    };
    if (mayEndWith(trimmed, QLatin1StringView("sm"))) {
        for (const QStringView suffix : {QStringView(u"ohms"), QStringView(u"ohm"),
                                         QStringView(u"\u03A9"), QStringView(u"\u2126")}) {
            if (trimmed.endsWith(suffix, Qt::CaseInsensitive)) {
                trimmed.chop(suffix.size());
                break;
            }
        }
    }
    // the spaces go ("4.7 k"), and SPICE's mega-ohms, "1meg", are M
    QString compact;
    if (trimmed.contains(u' ')) {
        for (const QChar c : trimmed) {
            if (c != QLatin1Char(' '))
                compact += c;
        }
        trimmed = compact;
    }
    QString mega;
    if (mayEndWith(trimmed, QLatin1StringView("g")) &&
        trimmed.endsWith(QLatin1StringView("meg"), Qt::CaseInsensitive)) {
        mega += trimmed.chopped(3);
        mega += QLatin1Char('M');
        trimmed = mega;
    }
    const QStringView t = trimmed;
    const auto exponentOf = exponentOfValueLetter;
    const auto megaNotMilli = [&] {
        return Error{QStringLiteral("'%1': write M for mega-ohms (m would be milli-ohms)")
                         .arg(quoted(given))};
    };
    std::optional<Decimal> d;
    if (const auto x = scientificForm(t)) {
        d = Decimal::fromParts(x->whole, x->fraction, x->exponent);
    } else if (const auto m = letterInsideForm(t)) {
        if (m->letter == QLatin1Char('m'))
            throw megaNotMilli();
        if (const auto e = exponentOf(m->letter))
            d = Decimal::fromParts(m->before, m->after, *e);
    } else if (const auto p = plainForm(t)) {
        const QStringView whole = p->whole, fraction = p->fraction, letter = p->letter;
        // "1,000" or "4.700k": a thousands separator to one reader, a decimal mark to
        // another; either reading is offered, written with no mark at all ("4k7" for the
        // decimal one where a letter can take the mark's place)
        if (fraction.size() == 3 && whole.size() <= 3 && whole != QLatin1String("0")) {
            QStringView digits = fraction;
            while (digits.endsWith(QLatin1Char('0')))
                digits.chop(1);
            // three digits after a mark would be ambiguous again: R takes its place
            QString decimalReading = Decimal::fromParts(whole, fraction)->text();
            if (!letter.isEmpty())
                decimalReading = whole.toString().append(letter).append(digits);
            else if (digits.size() == 3)
                decimalReading = whole.toString().append(QLatin1Char('R')).append(digits);
            throw Error{QStringLiteral("'%1' is ambiguous: the '%2' may be a decimal mark or a "
                                       "thousands separator (write %3 or %4)")
                            .arg(quoted(given), QString(p->mark),
                                 whole.toString().append(fraction).append(letter), decimalReading)};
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
    if (value.isZero())
        return true;
    // by the leading digit's power first: only 100 GΩ to 999 GΩ takes a comparison
    const int magnitude = value.magnitude();
    if (magnitude < kSmallestMarked.magnitude() || magnitude > kLargestMarked.magnitude())
        return false;
    return magnitude < kLargestMarked.magnitude() || Decimal::compare(value, kLargestMarked) <= 0;
}

Decimal withinMarkings(Decimal value, QStringView given)
{
    if (!isMarked(value))
        throw Error{QStringLiteral("%1 is beyond what resistors are marked with "
                                   "(0.001 \u03A9 to 999 G\u03A9)")
                        .arg(quoted(given))};
    return value;
}

namespace {

// The decimal "%.12g" writes x as, where that is a plain decimal of a few digits (as
// nearly every value is): from a ten-thousandth up; below, it takes an exponent.
std::optional<Decimal> plainTwelveDigits(double x)
{
    return x == 0 || x >= 1e-4 ? Decimal::nearestShort(x) : std::nullopt;
}

} // namespace

qsizetype writeNumber(char16_t *to, double x)
{
    // written from its digits: the same text
    if (const auto d = plainTwelveDigits(x))
        return d->writeText(to);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 12).ptr;
    std::copy(text, end, to);
    return end - text;
}

QString numberText(double x)
{
    QString text;
    appendNumber(text, x);
    return text;
}

QString ohmsText(double ohms)
{
    QString text;
    appendOhms(text, ohms);
    return text;
}

QString percentText(double percent)
{
    QString text;
    appendPercent(text, percent);
    return text;
}

double rounded(double x)
{
    if (const auto d = plainTwelveDigits(x))
        return d->value(); // the double nearest the twelve-digit text, as reading it gives
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 12).ptr;
    double read = x;
    std::from_chars(text, end, read);
    return read;
}

int wholeNumberOf(QStringView given, const QString &what, int least, int most)
{
    bool ok = false;
    const int n = given.trimmed().toInt(&ok);
    if (!ok || n < least || n > most)
        throw Error(QStringLiteral("%1 is a whole number from %2 to %3, not '%4'")
                        .arg(what)
                        .arg(least)
                        .arg(most)
                        .arg(quoted(given)));
    return n;
}

double tolerancePercentOf(QStringView text)
{
    QStringView t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    if (t.startsWith(u'\u00B1'))
        t = t.sliced(1);
    // digits with a point or a comma, as nearly every tolerance is, read from the digits
    // (the same double); anything else as Qt reads a number
    const qsizetype mark = t.contains(u',') ? t.indexOf(u',') : t.indexOf(u'.');
    const auto plain = mark < 0 ? Decimal::fromParts(t, {})
                                : Decimal::fromParts(t.first(mark), t.sliced(mark + 1));
    bool ok = plain.has_value();
    double v = plain ? plain->value() : 0;
    if (!plain) {
        QString point; // a comma read as the point
        for (const QChar c : t)
            point += c == QLatin1Char(',') ? QLatin1Char('.') : c;
        v = point.toDouble(&ok);
    }
    if (!ok || !(v > 0) || v >= 100)
        throw Error{
            QStringLiteral("'%1' is not a tolerance in percent (5, 1, 0.5 ...)").arg(quoted(text))};
    return v;
}

// A unit given as a word of its own: "4.7 k", "4k7 Ω": a multiplier letter, "ohm",
// "ohms" or omega (either sign, either case), or a letter and one of those.
bool isUnitWord(QStringView word)
{
    QStringView rest = word;
    if (rest.isEmpty())
        return false;
    // a prefix in any case, a look-alike's too (the Kelvin sign), so that "4.7 \u212Aohm" is
    // one value, told as the value it is not
    if (QStringView(u"RrkKMmGg").contains(rest.front().toCaseFolded()))
        rest = rest.sliced(1);
    return rest.isEmpty() || rest.compare(QLatin1StringView("ohm"), Qt::CaseInsensitive) == 0 ||
           rest.compare(QLatin1StringView("ohms"), Qt::CaseInsensitive) == 0 ||
           rest == QStringView(u"\u03A9") || rest == QStringView(u"\u03C9") ||
           rest == QStringView(u"\u2126");
}

QStringList valueWords(QStringView text)
{
    QStringList words;
    for (const QStringView word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!words.isEmpty() && isUnitWord(word))
            words.back().append(QLatin1Char(' ')).append(word);
        else
            words << word.toString();
    }
    return words;
}

Decimal markedValue(QStringView given)
{
    return withinMarkings(parse(given), given);
}

} // namespace vintoral::ValueText
