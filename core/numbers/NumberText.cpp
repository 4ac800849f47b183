/*
 * Numbers pass through the C form with a point, which format() swaps for the held separator and
 * parse() swaps back before reading.
 */
#include "core/numbers/NumberText.h"

#include "core/errors/Error.h"

#include <QLocale>

namespace vintoral {

NumberText NumberText::system()
{
    const QString point = QLocale::system().decimalPoint();
    // m_separator holds one QChar, so a longer or empty one gives way to the point.
    return NumberText(point.size() == 1 ? point.front() : QLatin1Char('.'));
}

QString NumberText::format(double value) const
{
    QString text = QString::number(value, 'g', 15);
    if (m_separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), m_separator);
    return text;
}

double NumberText::parse(const QString &text) const
{
    QString c = text.trimmed();
    bool ok = !c.isEmpty();
    if (ok && m_separator != QLatin1Char('.')) {
        // Refused before the swap, or "1.5" would read as 1.5 where the separator is a comma.
        ok = !c.contains(QLatin1Char('.'));
        c.replace(m_separator, QLatin1Char('.'));
    }
    double value = 0;
    if (ok)
        value = QLocale::c().toDouble(c, &ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

} // namespace vintoral
