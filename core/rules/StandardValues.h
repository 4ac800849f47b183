#pragma once

#include "core/numbers/Decimal.h"

#include <QList>
#include <QString>

#include <optional>

namespace vintoral {

// The preferred number series of IEC 60063: E3 to E192. Each value is held as three
// digits, 100 to 988, one decade; a resistance is a value times a power of ten.
namespace StandardValues {

enum class Series { E3, E6, E12, E24, E48, E96, E192 };

// Smallest first: E3 lies in E6, E6 in E12, E12 in E24, and E48 in E96 in E192; E24 is
// not a part of E192.
constexpr Series kAll[] = {Series::E3,  Series::E6,  Series::E12, Series::E24,
                           Series::E48, Series::E96, Series::E192};

QLatin1StringView nameOf(Series series);
std::optional<Series> seriesNamed(QStringView name); // "E24", case ignored
// The same, or Error "unknown series 'E7' (E3, E6, E12, E24, E48, E96, E192)".
Series seriesCalled(QStringView name);

// The three-digit values of one decade, ascending.
const QList<int> &values(Series series);

// The series sold in a tolerance (in percent): ±20% E6, ±10% E12, ±5% E24, ±2% E48,
// ±1% E96, ±0,5% and finer E192. None for another tolerance.
std::optional<Series> seriesForTolerance(double percent);

// Whether a resistance (ohms) is a value of the series in some decade. Zero is in none.
bool contains(Series series, double ohms);
// The smallest series that holds it, if any.
std::optional<Series> smallestSeriesOf(double ohms);

// The nearest values of the series below and above (by ratio), across decades; both
// are the value itself when the series holds it.
struct Neighbours
{
    double below = 0;
    double above = 0;
};
std::optional<Neighbours> nearest(Series series, double ohms);

// Exact, for a value held as written: it is in a series only when its significant digits
// (three at most) are a series value, so 9.9999999999 is in none.
bool holds(Series series, Decimal value);
std::optional<Series> smallestSeriesHolding(Decimal value);
// The values of the series strictly below and strictly above a value, across decades:
// a standard value's neighbours, not itself. None for zero.
struct ExactNeighbours
{
    Decimal below;
    Decimal above;
};
std::optional<ExactNeighbours> neighboursOf(Series series, Decimal value);

// All values of the series from one decade to another, ascending: m × 10^(d-2) for d in
// [firstDecade, lastDecade].
QList<double> valuesBetween(Series series, int firstDecade, int lastDecade);

} // namespace StandardValues

} // namespace vintoral
