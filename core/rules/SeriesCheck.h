#pragma once

#include "core/rules/Resistor.h"
#include "core/rules/StandardValues.h"

#include <QList>

#include <optional>

namespace vintoral {

// What the standard series say of a value read or typed: the mark beside a result.
struct SeriesCheck
{
    std::optional<StandardValues::Series> smallest;               // the smallest series holding it
    StandardValues::Series fitting = StandardValues::Series::E24; // that fits the tolerance
    std::optional<StandardValues::Neighbours> neighbours;         // in it, when not standard
    std::optional<Resistor> reversed; // standard when read from the other end, if this is not

    // tolerance none: the series of ±5%, E24. bands: the colours read, when all were
    // picked (three bands have no tolerance colour to turn round).
    static SeriesCheck of(double ohms, std::optional<double> tolerancePercent,
                          const QList<int> &bands = {});
};

} // namespace vintoral
