#include "JsonText.h"

#include "core/numbers/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vintoral::CommandLine {

namespace {

QString quoted(const QString &s)
{
    const bool plain = std::none_of(s.cbegin(), s.cend(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20;
    });
    if (plain) { // as nearly every string here is
        QString out;
        out.reserve(s.size() + 2);
        return out.append(QLatin1Char('"')).append(s).append(QLatin1Char('"'));
    }
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

} // namespace

JsonText::JsonText(double number)
{
    char text[32];
    char *end = text;
    if (!std::isfinite(number)) {
        m_text = QStringLiteral("null"); // JSON has no infinity
        return;
    }
    // whole numbers as integers (2200000000, not 2.2e+09), others as short as they read back
    if (number == std::trunc(number) && std::abs(number) < 1e15) {
        end = std::to_chars(text, text + sizeof text, static_cast<long long>(number)).ptr;
    } else if (const auto d = number >= 0.01 ? Decimal::nearestShort(number) : std::nullopt;
               d && d->value() == number) {
        // the fewest digits that read back, written from them: the same text
        d->appendText(m_text);
        return;
    } else {
        end = std::to_chars(text, text + sizeof text, number).ptr;
    }
    m_text = QString::fromLatin1(text, end - text);
}

namespace {

// "[a,b,c]" of the texts of count values.
template <typename TextAt>
QString arrayText(qsizetype count, const TextAt &textAt)
{
    QString text = QStringLiteral("[");
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += textAt(i);
    }
    return text + QLatin1Char(']');
}

} // namespace

JsonText::JsonText(const QString &string) : m_text(quoted(string)) {}

JsonText::JsonText(const JsonObject &object) : m_text(object.text()) {}

JsonText::JsonText(const QStringList &strings)
    : m_text(arrayText(strings.size(), [&](qsizetype i) { return quoted(strings[i]); }))
{}

JsonText::JsonText(const QList<JsonObject> &objects)
    : m_text(arrayText(objects.size(), [&](qsizetype i) { return objects[i].text(); }))
{}

JsonText::JsonText(const QList<JsonText> &values)
    : m_text(arrayText(values.size(), [&](qsizetype i) { return values[i].text(); }))
{}

JsonObject &JsonObject::add(const char *key, const JsonText &value)
{
    if (m_fields.isEmpty())
        m_fields.reserve(400); // the size of an answer's object, grown at most once or twice
    else
        m_fields += QLatin1Char(',');
    m_fields.append(QLatin1Char('"')).append(QLatin1String(key)).append(QLatin1String("\":"));
    m_fields += value.text();
    return *this;
}

} // namespace vintoral::CommandLine
