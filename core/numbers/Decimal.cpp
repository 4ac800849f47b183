#include "core/numbers/Decimal.h"

#include <algorithm>
#include <cmath>

namespace vintoral {

std::optional<Decimal> Decimal::fromParts(QStringView whole, QStringView fraction, int exponent)
{
    const qsizetype count = whole.size() + fraction.size();
    if (count == 0 || count > kMaxDigits)
        return std::nullopt;
    Decimal d{0, exponent - int(fraction.size())};
    for (const QStringView part : {whole, fraction}) {
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            d.digits = d.digits * 10 + (c.unicode() - '0');
        }
    }
    return d;
}

double Decimal::value() const
{
    // divided by an exact power of ten, so that 47 × 10^-1 is the double nearest 4.7
    return exponent >= 0 ? double(digits) * powerOfTen(exponent)
                         : double(digits) / powerOfTen(-exponent);
}

Decimal Decimal::normalized() const
{
    Decimal d = *this;
    // Zero must leave here, since 0 % 10 is 0 and the loop below would never end. Every zero
    // becomes {0, 0}, whatever its exponent was.
    if (d.digits == 0)
        return {0, 0};
    while (d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    return d;
}

namespace {

// How many figures a whole number has, its trailing zeros too (0 for zero).
int figuresOf(qint64 m)
{
    int n = 0;
    for (; m > 0; m /= 10)
        ++n;
    return n;
}

} // namespace

int Decimal::significantDigits() const
{
    return figuresOf(normalized().digits);
}

int Decimal::magnitude() const
{
    // the trailing zeros' place is the same whether they are in the digits or the exponent
    return digits == 0 ? 0 : exponent + figuresOf(digits) - 1;
}

int Decimal::compare(const Decimal &a, const Decimal &b)
{
    Q_ASSERT(a.digits >= 0 && b.digits >= 0);
    const Decimal x = a.normalized(), y = b.normalized();
    // Zero has no leading digit, and its magnitude of 0 would rank it level with 1 to 9, so it is
    // settled first.
    if (x.isZero() || y.isZero())
        return x.isZero() == y.isZero() ? 0 : x.isZero() ? -1 : 1;
    if (x.magnitude() != y.magnitude())
        return x.magnitude() < y.magnitude() ? -1 : 1;
    // the same leading power: the one with the larger exponent, scaled to the other's,
    // has as many digits as the other, so neither overflows
    qint64 xs = x.digits, ys = y.digits;
    // At most one of the two loops runs, for the number with the larger exponent.
    for (int e = x.exponent; e > y.exponent; --e)
        xs *= 10;
    for (int e = y.exponent; e > x.exponent; --e)
        ys *= 10;
    return xs < ys ? -1 : xs > ys ? 1 : 0;
}

qsizetype Decimal::writeText(char16_t *to, QChar decimalMark) const
{
    Q_ASSERT(digits >= 0);
    const Decimal d = digits % 10 == 0 ? normalized() : *this;
    // the figures, written from the last one back
    char16_t figures[20];
    char16_t *const end = figures + std::size(figures);
    char16_t *first = end;
    qint64 m = d.digits;
    do {
        *--first = char16_t(u'0' + m % 10);
        m /= 10;
    } while (m > 0);
    const qsizetype count = end - first;
    const qsizetype point = count + d.exponent; // the figures before the mark
    char16_t *out = to;
    if (point <= 0) { // "0.047"
        *out++ = u'0';
        *out++ = decimalMark.unicode();
        for (qsizetype i = point; i < 0; ++i)
            *out++ = u'0';
        out = std::copy(first, end, out);
    } else if (point < count) { // "4.7"
        out = std::copy(first, first + point, out);
        *out++ = decimalMark.unicode();
        out = std::copy(first + point, end, out);
    } else { // "4700"
        out = std::copy(first, end, out);
        for (qsizetype i = count; i < point && d.digits != 0; ++i)
            *out++ = u'0';
    }
    return out - to;
}

qsizetype Decimal::textLength() const
{
    const Decimal d = normalized();
    qsizetype count = 0;
    for (qint64 m = d.digits; m > 0 || count == 0; m /= 10)
        ++count;
    const qsizetype point = count + d.exponent;
    return d.exponent >= 0 ? (d.digits == 0 ? 1 : point)
           : point <= 0    ? 2 - point + count
                           : count + 1;
}

QString Decimal::text(QChar decimalMark) const
{
    QString text;
    appendText(text, decimalMark);
    return text;
}

std::optional<Decimal> Decimal::nearestShort(double x)
{
    if (!(x >= 0) || x >= 1e12)
        return std::nullopt;
    if (x == 0)
        return Decimal{0, 0};
    for (int k = 0; k <= 9; ++k) {
        const double scaled = x * powerOfTen(k);
        if (scaled >= 1e12)
            break;
        // the nearest whole number, or one next to it at a half, which fails the test
        // below as the nearest would (scaled is below 10^12)
        const double m = double(qint64(scaled + 0.5));
        // within a ten-millionth of the twelfth digit: the twelve-digit rounding of x
        if (std::abs(scaled - m) <= 1e-13 * scaled)
            return Decimal{qint64(m), -k}.normalized();
    }
    return std::nullopt;
}

bool operator==(const Decimal &a, const Decimal &b)
{
    const Decimal x = a.normalized(), y = b.normalized();
    return x.digits == y.digits && x.exponent == y.exponent;
}

} // namespace vintoral
