#pragma once

#include "core/numbers/Units.h"
#include "core/rules/StandardValues.h"

#include <QString>

#include <optional>

namespace vintoral {

// Page Up and Page Down in the entry: the next standard value above (direction +1) or
// below (-1) the typed one, in the series, written as the entry can hold it in the unit
// shown or, when that cannot hold it, in the unit a user would choose. Nothing at the
// ends of what the entry can hold.
namespace EntryStep {

struct Entry
{
    ValueUnit unit;
    QString text;
};
std::optional<Entry> next(int direction, const QString &text, ValueUnit unit, int bandCount,
                          StandardValues::Series series);
// The series Page Up and Page Down step through for a tolerance in percent: the one that
// fits it; on four bands, which hold two digits, ±1% steps through E24.
StandardValues::Series seriesFor(double tolerancePercent, int bandCount);

} // namespace EntryStep

} // namespace vintoral
