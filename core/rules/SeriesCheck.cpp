/*
 * Looks a value up in the standard series and, only when none holds it, gathers its neighbours and
 * a possible reading from the other end.
 */
#include "core/rules/SeriesCheck.h"

namespace vintoral {

SeriesCheck SeriesCheck::of(double ohms, std::optional<double> tolerancePercent,
                            const QList<int> &bands)
{
    using namespace StandardValues;
    SeriesCheck c;
    c.smallest = smallestSeriesOf(ohms);
    // A tolerance that seriesForTolerance() matches to no series falls back to E24 too.
    c.fitting = seriesForTolerance(tolerancePercent.value_or(5)).value_or(Series::E24);
    if (c.smallest)
        return c;
    c.neighbours = nearest(c.fitting, ohms);
    const auto other = bands.size() < 4
                           ? std::nullopt
                           : Resistor::read(QList<int>(bands.crbegin(), bands.crend()));
    if (other && smallestSeriesOf(other->ohms()))
        c.reversed = other;
    return c;
}

} // namespace vintoral
