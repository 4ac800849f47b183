#pragma once

#include <QString>
#include <QVarLengthArray>
#include <QtGlobal>

#include <cmath>
#include <iterator>
#include <optional>

namespace vintoral {

// A decimal number held exactly: digits × 10^exponent. Values of resistors are written
// with a few digits and a power of ten, so they are kept so and never rounded through
// a binary fraction on the way.
struct Decimal
{
    qint64 digits = 0;
    int exponent = 0;

    // The most digits a value may carry: far more than any marking, and no overflow.
    static constexpr int kMaxDigits = 15;

    // Whole digits, the digits after the decimal mark and a power of ten: ("4", "7", 3)
    // is 4.7 × 10^3. Only ASCII digits; none at all, or more than kMaxDigits, is no number.
    static std::optional<Decimal> fromParts(QStringView whole, QStringView fraction,
                                            int exponent = 0);

    double value() const;
    // 10^n as a double: exact up to 10^22, from a table there (the command line writes
    // many values a second).
    static double powerOfTen(int n)
    {
        return n >= 0 && n < int(std::size(kExactPowers)) ? kExactPowers[n] : std::pow(10.0, n);
    }
    // The same number with the trailing zeros of its digits moved into the exponent.
    Decimal normalized() const;
    // How many significant digits it has (0 for zero).
    int significantDigits() const;
    bool isZero() const { return digits == 0; }
    // The power of ten of the leading digit: 2 for 470, -1 for 0.47 (0 for zero).
    int magnitude() const;

    // Plain decimal text, without exponent: "4.7", "4700", "0.047", with this mark.
    QString text(QChar decimalMark = QLatin1Char('.')) const;
    // The same appended to a text the caller keeps (a QString, or any text with the same
    // append()), with no string of its own made. Digits must not be negative.
    template <typename Text>
    void appendText(Text &to, QChar decimalMark = QLatin1Char('.')) const
    {
        char16_t text[kShortText];
        const qsizetype length = textLength();
        if (length <= kShortText) {
            to.append(QStringView(text, writeText(text, decimalMark)));
        } else { // a power of ten far beyond any marking's
            QVarLengthArray<char16_t> longer(length);
            to.append(QStringView(longer.data(), writeText(longer.data(), decimalMark)));
        }
    }
    // How long text() is, and the text written into to, which holds that many characters;
    // its length. Values of resistors take at most kShortText.
    static constexpr qsizetype kShortText = 40;
    qsizetype textLength() const;
    qsizetype writeText(char16_t *to, QChar decimalMark = QLatin1Char('.')) const;

    // The decimal of at most twelve significant digits and at most nine after the
    // point that x is the double of, give or take its last binary digits (a product
    // such as 4600 × 1.05); none when there is none.
    static std::optional<Decimal> nearestShort(double x);

    // -1, 0 or 1 as a is below, equal to or above b; exact for values of any exponent.
    // Both must not be negative.
    static int compare(const Decimal &a, const Decimal &b);

    friend bool operator==(const Decimal &a, const Decimal &b);

private:
    static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};

} // namespace vintoral
