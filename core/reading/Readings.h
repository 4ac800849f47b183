#pragma once

#include "core/reading/TypedValue.h"
#include "core/rules/Resistor.h"
#include "core/rules/StandardValues.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintoral {

// A resistor read from a whole set of bands, and what the standard series say of it.
namespace Readings {

// What the mark beside the result line says of a value.
struct Check
{
    std::optional<StandardValues::Series> smallest;               // the smallest series holding it
    StandardValues::Series fitting = StandardValues::Series::E24; // that fits the tolerance
    std::optional<StandardValues::Neighbours> neighbours;         // in it, when not standard
    std::optional<Resistor> reversed; // standard when read from the other end, if this is not
};
// tolerance none: the series of ±5%, E24. bands: the colours read, when all were picked.
Check check(double ohms, std::optional<double> tolerancePercent, const QList<int> &bands = {});

// Page Up and Page Down in the entry: the next standard value above (direction +1) or
// below (-1) the typed one, in the series, written as the entry can hold it in the unit
// shown or, when that cannot hold it, in the unit a user would choose. Nothing at the
// ends of what the entry can hold.
struct Entry
{
    ValueUnit unit;
    QString text;
};
std::optional<Entry> step(int direction, const QString &text, ValueUnit unit, int bands,
                          StandardValues::Series series);
// The series Page Up and Page Down step through for a tolerance in percent: the one that
// fits it; on four bands, which hold two digits, ±1% steps through E24.
StandardValues::Series steppingSeries(double tolerancePercent, int bands);

} // namespace Readings

} // namespace vintoral
