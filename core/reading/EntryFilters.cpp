/*
 * Cuts typed text down to what the value entry may hold, in one pass over the characters and with
 * no state between calls. filteredEntry chooses the rule: four bands go by unit, every other band
 * count goes to filtrarprecision. A filtered text may still end in a comma, because "4," is a step
 * on the way to "4,7"; quitarcoma takes it off before the text is computed.
 */
#include "core/reading/EntryFilters.h"

namespace vintoral {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

const QChar kComma = QLatin1Char(',');

} // namespace

QString filtrarohms(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size() && i < 3; ++i) {
        const QChar c = text.at(i);
        if (i < 2 ? isDigit(c) : c == QLatin1Char('0'))
            result.append(c);
    }
    return result;
}

QString filtrardecimales(const QString &text)
{
    QString result;
    if (text.isEmpty() || text.front() == kComma)
        return result; // a leading comma drops everything after it too
    int commas = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool comma = c == kComma;
        if (!comma && !isDigit(c))
            continue;
        if (comma)
            ++commas;
        // From a second comma on nothing is kept, digits included: "4,7,5" gives "4,7".
        if (commas >= 2)
            continue;
        // The third place holds a decimal only after a comma: "4,7" stays whole and "470" passes,
        // while "475" becomes "47".
        if (i == 2 && (comma || (c != QLatin1Char('0') && commas == 0)))
            continue;
        result.append(c);
    }
    return result;
}

QString quitarcoma(const QString &text)
{
    if (!text.isEmpty() && text.back() == kComma)
        return text.chopped(1);
    return text;
}

QString filtrarprecision(const QString &text)
{
    QString result;
    int digits = 0;
    bool comma = false;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (digits < 3) {
                result += c;
                ++digits;
            }
        } else if (c == QLatin1Char(',') && !comma && !result.isEmpty()) {
            // An empty result refuses the comma, so ",5" becomes "5".
            result += c;
            comma = true;
        }
    }
    return result;
}

QString filteredEntry(const QString &text, int bandCount, ValueUnit unit)
{
    if (bandCount != 4)
        return filtrarprecision(text);
    return unit == ValueUnit::Ohms ? filtrarohms(text) : filtrardecimales(text);
}

int entryLimit(int bandCount)
{
    return bandCount == 4 ? 3 : 4;
}

} // namespace vintoral
