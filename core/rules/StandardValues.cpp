#include "core/rules/StandardValues.h"

#include "core/errors/Error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace vintoral::StandardValues {

namespace {

// As IEC 60063 publishes them: some are rounded irregularly (E24's 27 to 47 and 82, E192's
// 920), so these are tables, not a formula.
const QList<int> kE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                         330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};

const QList<int> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

QList<int> everyNth(const QList<int> &from, int n)
{
    QList<int> out;
    for (qsizetype i = 0; i < from.size(); i += n)
        out << from[i];
    return out;
}

// The value as three digits and a decade, ohms = digits × 10^(decade - 2), when it has
// at most three significant digits.
std::optional<std::pair<int, int>> threeDigits(double ohms)
{
    if (!(ohms > 0) || !std::isfinite(ohms))
        return std::nullopt;
    const int decade = int(std::floor(std::log10(ohms)));
    for (int d : {decade - 1, decade, decade + 1}) { // log10 may miss by one near a power
        const double scaled = ohms / std::pow(10.0, d - 2);
        const double digits = std::round(scaled);
        if (digits >= 100 && digits <= 999 && std::abs(scaled - digits) <= 1e-9 * digits)
            return std::make_pair(int(digits), d);
    }
    return std::nullopt;
}

double valueOf(int digits, int decade)
{
    // exact powers of ten as written, so that 4.7 reads back as 4.7
    return decade >= 2 ? digits * std::pow(10.0, decade - 2) : digits / std::pow(10.0, 2 - decade);
}

} // namespace

QLatin1StringView nameOf(Series series)
{
    static const char *const names[] = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    return QLatin1StringView(names[int(series)]);
}

std::optional<Series> seriesNamed(QStringView name)
{
    const QStringView given = name.trimmed();
    for (Series s : kAll) {
        if (given.compare(nameOf(s), Qt::CaseInsensitive) == 0)
            return s;
    }
    return std::nullopt;
}

Series seriesCalled(QStringView name)
{
    if (const auto series = seriesNamed(name))
        return *series;
    QStringList names;
    for (Series s : kAll)
        names << nameOf(s);
    throw Error(QStringLiteral("unknown series '%1' (%2)")
                    .arg(quoted(name), names.join(QStringLiteral(", "))));
}

const QList<int> &values(Series series)
{
    static const QList<int> e3 = everyNth(kE24, 8), e6 = everyNth(kE24, 4), e12 = everyNth(kE24, 2),
                            e48 = everyNth(kE192, 4), e96 = everyNth(kE192, 2);
    switch (series) {
    case Series::E3:
        return e3;
    case Series::E6:
        return e6;
    case Series::E12:
        return e12;
    case Series::E24:
        return kE24;
    case Series::E48:
        return e48;
    case Series::E96:
        return e96;
    case Series::E192:
        break;
    }
    return kE192;
}

std::optional<Series> seriesForTolerance(double percent)
{
    const auto is = [percent](double p) { return std::abs(percent - p) < 1e-9; };
    if (is(20))
        return Series::E6;
    if (is(10))
        return Series::E12;
    if (is(5))
        return Series::E24;
    if (is(2))
        return Series::E48;
    if (is(1))
        return Series::E96;
    if (percent > 0 && percent <= 0.5 + 1e-9)
        return Series::E192;
    return std::nullopt;
}

bool contains(Series series, double ohms)
{
    const auto d = threeDigits(ohms);
    return d && values(series).contains(d->first);
}

std::optional<Series> smallestSeriesOf(double ohms)
{
    for (Series s : kAll) {
        if (contains(s, ohms))
            return s;
    }
    return std::nullopt;
}

std::optional<Neighbours> nearest(Series series, double ohms)
{
    if (!(ohms > 0) || !std::isfinite(ohms))
        return std::nullopt;
    if (contains(series, ohms))
        return Neighbours{ohms, ohms};
    const int decade = int(std::floor(std::log10(ohms)));
    Neighbours n;
    bool below = false, above = false;
    for (double v : valuesBetween(series, decade - 1, decade + 1)) {
        if (v < ohms) {
            n.below = v;
            below = true;
        } else if (v > ohms && !above) {
            n.above = v;
            above = true;
        }
    }
    if (!below || !above)
        return std::nullopt;
    return n;
}

namespace {

// The value's significant digits as the three of a series value (470 for 4.7 kΩ), if it
// has at most three.
std::optional<int> mantissaOf(Decimal value)
{
    const Decimal d = value.normalized();
    if (d.isZero() || d.digits >= 1000)
        return std::nullopt;
    const qint64 mantissa = d.digits < 10    ? d.digits * 100
                            : d.digits < 100 ? d.digits * 10
                                             : d.digits;
    return int(mantissa);
}

// For each three-digit value, 100 to 999, the series that hold it, a bit each: asked for
// every value the command line describes.
quint8 seriesOfMantissa(int mantissa)
{
    static const auto bits = [] {
        std::array<quint8, 900> found{};
        for (Series s : kAll) {
            for (int m : values(s))
                found[m - 100] |= quint8(1u << int(s));
        }
        return found;
    }();
    return mantissa >= 100 && mantissa <= 999 ? bits[mantissa - 100] : 0;
}

bool holdsMantissa(Series series, int mantissa)
{
    return (seriesOfMantissa(mantissa) & (1u << int(series))) != 0;
}

} // namespace

bool holds(Series series, Decimal value)
{
    const auto mantissa = mantissaOf(value);
    return mantissa && holdsMantissa(series, *mantissa);
}

std::optional<Series> smallestSeriesHolding(Decimal value)
{
    const auto mantissa = mantissaOf(value);
    const quint8 holding = mantissa ? seriesOfMantissa(*mantissa) : 0;
    if (holding == 0)
        return std::nullopt;
    return Series(std::countr_zero(unsigned(holding))); // the series in kAll's order
}
static_assert([] {
    for (std::size_t i = 0; i < std::size(kAll); ++i) {
        if (int(kAll[i]) != int(i))
            return false;
    }
    return true;
}());

std::optional<ExactNeighbours> neighboursOf(Series series, Decimal value)
{
    if (value.isZero())
        return std::nullopt;
    // the value in its own decade as a three-digit whole part (100 to 999) and whether
    // digits follow it: 4.75 kΩ is 475 in the decade of 10^3, 4.7512 kΩ is 475 and more
    const Decimal d = value.normalized();
    const int magnitude = d.magnitude();
    const int shift = d.exponent - (magnitude - 2); // the power of ten of the last digit
    qint64 whole = d.digits;
    bool more = false;
    for (int i = shift; i > 0; --i)
        whole *= 10;
    for (int i = shift; i < 0; ++i) {
        more = more || whole % 10 != 0;
        whole /= 10;
    }
    const QList<int> &all = values(series);
    // the first value above the whole part (or at it, with nothing after it: the value
    // itself), and the last one below
    const auto upper = std::upper_bound(all.cbegin(), all.cend(), int(whole));
    const auto lower = more ? upper : std::lower_bound(all.cbegin(), all.cend(), int(whole));
    const int decade = magnitude - 2;
    const Decimal above =
        upper == all.cend() ? Decimal{all.front(), decade + 1} : Decimal{*upper, decade};
    const Decimal below =
        lower == all.cbegin() ? Decimal{all.back(), decade - 1} : Decimal{*(lower - 1), decade};
    return ExactNeighbours{below, above};
}

QList<double> valuesBetween(Series series, int firstDecade, int lastDecade)
{
    QList<double> out;
    for (int d = firstDecade; d <= lastDecade; ++d)
        for (int m : values(series))
            out << valueOf(m, d);
    return out;
}

} // namespace vintoral::StandardValues
