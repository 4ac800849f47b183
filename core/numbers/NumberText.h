#pragma once

#include <QChar>
#include <QString>

namespace vintoral {

// Numbers as the program writes and reads them: general format with at most 15
// significant digits, no trailing zeros, no separator for whole numbers, no digit
// grouping, and the locale's decimal separator for fractions. Text written by
// format() reads back through parse() to the same number.
class NumberText
{
public:
    explicit NumberText(QChar decimalSeparator) : m_separator(decimalSeparator) {}

    // The separator of the user's locale (LC_ALL, LC_NUMERIC, LANG).
    static NumberText system();

    QChar decimalSeparator() const { return m_separator; }

    QString format(double value) const;
    // Throws Error for a text that is not a number in this format.
    double parse(const QString &text) const;

private:
    QChar m_separator;
};

} // namespace vintoral
