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
    return exponent >= 0 ? double(digits) * std::pow(10.0, exponent)
                         : double(digits) / std::pow(10.0, -exponent);
}

Decimal Decimal::normalized() const
{
    Decimal d = *this;
    if (d.digits == 0)
        return {0, 0};
    while (d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    return d;
}

int Decimal::significantDigits() const
{
    int n = 0;
    for (qint64 m = normalized().digits; m > 0; m /= 10)
        ++n;
    return n;
}

int Decimal::magnitude() const
{
    const Decimal d = normalized();
    return d.isZero() ? 0 : d.exponent + d.significantDigits() - 1;
}

int Decimal::compare(const Decimal &a, const Decimal &b)
{
    Q_ASSERT(a.digits >= 0 && b.digits >= 0);
    const Decimal x = a.normalized(), y = b.normalized();
    if (x.isZero() || y.isZero())
        return x.isZero() == y.isZero() ? 0 : x.isZero() ? -1 : 1;
    if (x.magnitude() != y.magnitude())
        return x.magnitude() < y.magnitude() ? -1 : 1;
    // the same leading power: the one with the larger exponent, scaled to the other's,
    // has as many digits as the other, so neither overflows
    qint64 xs = x.digits, ys = y.digits;
    for (int e = x.exponent; e > y.exponent; --e)
        xs *= 10;
    for (int e = y.exponent; e > x.exponent; --e)
        ys *= 10;
    return xs < ys ? -1 : xs > ys ? 1 : 0;
}

QString Decimal::text(QChar decimalMark) const
{
    const Decimal d = normalized();
    QString whole = QString::number(d.digits);
    if (d.exponent >= 0)
        return d.digits == 0 ? QStringLiteral("0") : whole + QString(d.exponent, QLatin1Char('0'));
    while (whole.size() <= -d.exponent)
        whole.prepend(QLatin1Char('0'));
    return whole.left(whole.size() + d.exponent) + decimalMark + whole.right(-d.exponent);
}

bool operator==(const Decimal &a, const Decimal &b)
{
    const Decimal x = a.normalized(), y = b.normalized();
    return x.digits == y.digits && x.exponent == y.exponent;
}

} // namespace vintoral
