/*
 * Finds the neighbouring standard value by trying the whole series at a fixed range of powers of
 * ten, not by computing a position in it. next parses the entry to a number, keeps the closest
 * candidate beyond it, and lets textIn write candidates in several units. stands then runs the
 * written text through the entry's own filter, so a step offers only what that filter would leave
 * unchanged.
 */
#include "core/reading/EntryStep.h"

#include "core/numbers/Decimal.h"
#include "core/reading/EntryFilters.h"
#include "core/rules/ColourTable.h"

#include <cmath>

namespace vintoral::EntryStep {

namespace {

std::optional<Decimal> parseEntry(const QString &text, ValueUnit unit)
{
    Decimal d;
    bool comma = false;
    for (QChar c : quitarcoma(text)) {
        if (c == QLatin1Char(',') && !comma) {
            comma = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        d.digits = d.digits * 10 + (c.unicode() - '0');
        if (comma)
            --d.exponent;
    }
    // "4,7" in kilo-ohms has gathered digits 47 and exponent -1; the unit's 3 makes it 47 × 10^2,
    // which is 4700.
    d.exponent += exponentOfUnit(unit);
    return d;
}

// The entry text of digits × 10^exponent ohms in a unit: "4,7" for 4700 in kilo-ohms.
QString textIn(int digits, int exponent, ValueUnit unit)
{
    const int shift = exponent - exponentOfUnit(unit);
    QString whole = QString::number(digits);
    if (shift >= 0)
        return whole + QString(shift, QLatin1Char('0'));
    // Zeros in front leave at least one digit before the comma: 47 × 10^1 in kilo-ohms has a shift
    // of -2, so "47" becomes "047" and then "0,47".
    while (whole.size() <= -shift)
        whole.prepend(QLatin1Char('0'));
    QString text = whole.left(whole.size() + shift) + QLatin1Char(',') + whole.right(-shift);
    // The comma stops this loop before the whole part, so "10,0" ends as "10" and not "1".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

bool stands(const QString &text, ValueUnit unit, int bands)
{
    if (text.isEmpty() || text.size() > entryLimit(bands) || text.endsWith(QLatin1Char(',')))
        return false;
    return filteredEntry(text, bands, unit) == text;
}

} // namespace

StandardValues::Series seriesFor(double tolerancePercent, int bands)
{
    using namespace StandardValues;
    if (bands == 4 && std::abs(tolerancePercent - 1) < 1e-9)
        return Series::E24;
    return seriesForTolerance(tolerancePercent).value_or(Series::E24);
}

std::optional<Entry> next(int direction, const QString &text, ValueUnit unit, int bands,
                          StandardValues::Series series)
{
    const auto current = parseEntry(text, unit);
    if (!current || unit == ValueUnit::None)
        return std::nullopt;
    const double now = current->value();
    // the nearest value of the series beyond the typed one that the entry can hold
    const ValueUnit order[] = {unit, ValueUnit::Ohms, ValueUnit::Kilo, ValueUnit::Mega};
    std::optional<Entry> found;
    double foundValue = 0;
    for (int decade = -3; decade <= 11; ++decade) {
        for (int digits : StandardValues::values(series)) {
            const int exponent = decade - 2;
            const double value = Decimal{digits, exponent}.value();
            // The relative margin keeps rounding from making the typed value its own neighbour;
            // the absolute one does that work at zero, where a relative margin vanishes.
            const bool beyond = direction > 0 ? value > now * (1 + 1e-12) + 1e-12
                                              : value < now * (1 - 1e-12) - 1e-12;
            if (!beyond)
                continue;
            if (found && (direction > 0 ? value >= foundValue : value <= foundValue))
                continue;
            // the unit a user would choose: the one whose range the value falls in, else
            // the one shown, else any that holds it
            std::optional<Entry> entry;
            QList<ValueUnit> units(std::begin(order), std::end(order));
            units.prepend(unitOf(value, ValueUnit::Mega));
            for (ValueUnit u : units) {
                const QString t = textIn(digits, exponent, u);
                if (stands(t, u, bands)) {
                    entry = Entry{u, t};
                    break;
                }
            }
            // Only a candidate that some unit can hold replaces the last one, so values the entry
            // cannot write are passed over for the next further out.
            if (entry) {
                found = entry;
                foundValue = value;
            }
        }
    }
    return found;
}

} // namespace vintoral::EntryStep
