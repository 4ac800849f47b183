/*
 * Builds the sorted list of resistor values a search may use, from a standard series or from stock
 * text, and turns typed resistances into ohms. Both builders check the range first, collect what
 * lies within it and end in checkCount(), which refuses an empty or too long list. Failures with a
 * kind of their own are thrown as PartsProblem, others as plain Error. exclude() can shorten a
 * finished list afterwards.
 */
#include "core/rules/PartValues.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "formats/TextLines.h"

#include <algorithm>
#include <cmath>

namespace vintoral {

namespace {

// Values read from text and those of a table may differ in the last bit.
bool sameValue(double a, double b)
{
    // The margin is relative: at 4700 Ω it is 4.7e-6 Ω. It is scaled by the larger value as it
    // stands, without abs(), so the arguments must not be negative.
    return std::abs(a - b) <= 1e-9 * std::max(a, b);
}

bool within(double v, double from, double to)
{
    // An end of the range counts as inside even when v misses it by a rounding error.
    return (v >= from || sameValue(v, from)) && (v <= to || sameValue(v, to));
}

void checkRange(double from, double to)
{
    // Written as a negation so that NaN, for which the comparison is false, is refused too.
    if (!(from > 0))
        throw Error(QStringLiteral("the range must start above zero"));
    if (!(from >= ValueText::kLeastOhms * (1 - 1e-9) && to <= ValueText::kMostOhms * (1 + 1e-9)))
        throw Error(QStringLiteral("the range must lie within 0.001 \u03A9 to 999 G\u03A9"));
    if (from > to)
        throw PartsProblem(PartsProblem::RangeBackwards,
                           {ValueText::ohmsText(from), ValueText::ohmsText(to)},
                           QStringLiteral("the range runs backwards: %1 is above %2")
                               .arg(ValueText::ohmsText(from), ValueText::ohmsText(to)));
}

// source: the series' name, empty for a stock list
void checkCount(const PartValues &p, const QString &source, double from, double to)
{
    const QString low = ValueText::ohmsText(from), high = ValueText::ohmsText(to);
    if (p.ohms.isEmpty())
        throw PartsProblem(
            PartsProblem::NoValueInRange, {source, low, high},
            source.isEmpty()
                ? QStringLiteral("the stock list has no value from %1 to %2").arg(low, high)
                : QStringLiteral("%1 has no value from %2 to %3").arg(source, low, high));
    if (p.ohms.size() > PartValues::kMostValues)
        throw PartsProblem(
            PartsProblem::TooManyValues,
            {QString::number(p.ohms.size()), QString::number(PartValues::kMostValues)},
            QStringLiteral("%1 values are more than the %2 a search takes: narrow the range")
                .arg(p.ohms.size())
                .arg(PartValues::kMostValues));
}

} // namespace

PartValues PartValues::ofSeries(StandardValues::Series series, double from, double to)
{
    checkRange(from, to);
    PartValues p;
    p.tolerancePercent = toleranceOf(series);
    // a decade each side, for a bound that log10 rounds across a power of ten
    const int first = int(std::floor(std::log10(from))) - 1;
    const int last = int(std::floor(std::log10(to))) + 1;
    for (double v : StandardValues::valuesBetween(series, first, last)) {
        if (within(v, from, to))
            p.ohms << v;
        // One value past the limit is enough for checkCount() to refuse the list, so the rest need
        // not be gathered. E192 over the full fifteen decades would come to 2880.
        if (p.ohms.size() > kMostValues)
            break;
    }
    checkCount(p, StandardValues::nameOf(series), from, to);
    return p;
}

PartValues PartValues::ofStock(const QString &text, double from, double to)
{
    checkRange(from, to);
    PartValues p;
    p.tolerancePercent = kStockTolerance;
    const QList<ListEntry> entries = listEntries(text);
    for (const ListEntry &entry : entries) {
        // Parsing comes before the range test, so a bad line is reported wherever the range lies.
        // A PartsProblem is caught here as its base class and goes out as a plain Error, with the
        // line number before its text and without its kind and arguments.
        try {
            const double v = ohmsOf(entry.text, QStringLiteral("a part's value is"));
            if (within(v, from, to))
                p.ohms << v;
        } catch (const Error &e) {
            throw Error(QStringLiteral("line %1: %2").arg(entry.line).arg(e.text()));
        }
    }
    // Tells a list with no entries from one whose values all fall outside the range, which
    // checkCount() reports.
    if (entries.isEmpty())
        throw Error(QStringLiteral("the stock list holds no value"));
    std::sort(p.ohms.begin(), p.ohms.end());
    // Relies on the sort above, since unique() compares a value with the last one kept: two lines
    // that both read as 4700 Ω leave one entry.
    p.ohms.erase(std::unique(p.ohms.begin(), p.ohms.end(), sameValue), p.ohms.end());
    checkCount(p, QString(), from, to);
    return p;
}

double PartValues::ohmsOf(QStringView given, const QString &what)
{
    Decimal value;
    try {
        value = ValueText::parse(given);
    } catch (const Error &e) {
        throw PartsProblem(PartsProblem::NotAValue, {given.toString()}, e.text());
    }
    // Tested before the limits of the markings, so that zero or a negative number gets its own
    // kind instead of OutOfRange.
    if (!(value.value() > 0))
        throw PartsProblem(PartsProblem::NotAboveZero, {given.toString()},
                           QStringLiteral("%1 above zero, not '%2'").arg(what, quoted(given)));
    try {
        return ValueText::withinMarkings(value, given).value();
    } catch (const Error &e) {
        throw PartsProblem(PartsProblem::OutOfRange, {given.toString()}, e.text());
    }
}

double PartValues::toleranceOf(StandardValues::Series series)
{
    using StandardValues::Series;
    switch (series) {
    case Series::E3:
    case Series::E6:
        return 20;
    case Series::E12:
        return 10;
    case Series::E24:
        return 5;
    case Series::E48:
        return 2;
    case Series::E96:
        return 1;
    case Series::E192:
        return 0.5;
    }
    return 5;
}

void PartValues::exclude(const QList<double> &values)
{
    // Matching by sameValue() lets an excluded value read from text hit its table counterpart
    // despite a last-bit difference. Removal keeps the ascending order.
    ohms.removeIf([&](double v) {
        return std::any_of(values.begin(), values.end(), [v](double x) { return sameValue(v, x); });
    });
    if (ohms.isEmpty())
        throw PartsProblem(PartsProblem::NothingLeft, {},
                           QStringLiteral("no value is left once the excluded ones are taken out"));
}

} // namespace vintoral
