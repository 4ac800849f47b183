/*
 * Writes JSON directly as text, with no tree of values in between. The append functions add a
 * number or an escaped string to a buffer. JsonText uses them to make one finished value, while
 * JsonObject gathers its fields in m_fields without the outer braces, so that an object can be
 * copied into another without a text of its own. Commas are set as the parts are joined, which
 * makes the order of the calls the order of the output.
 */
#include "JsonText.h"

#include "core/numbers/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vintoral::CommandLine {

namespace {

QString quoted(const QString &s)
{
    QString out;
    appendJsonString(out, s);
    return out;
}

} // namespace

JsonText::JsonText(double number)
{
    appendJsonNumber(m_text, number);
}

template <typename Text>
void appendJsonNumber(Text &to, double number)
{
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so to_chars has room enough and its error code is not examined.
    char text[32];
    char *end = text;
    if (!std::isfinite(number)) {
        to += QLatin1StringView("null"); // JSON has no infinity
        return;
    }
    // whole numbers as integers (2200000000, not 2.2e+09), others as short as they read back
    if (number == std::trunc(number) && std::abs(number) < 1e15) {
        // Below 1e15 the number fits a long long exactly. Negative zero comes out as 0.
        end = std::to_chars(text, text + sizeof text, static_cast<long long>(number)).ptr;
    } else if (const auto d = number >= 0.01 ? Decimal::nearestShort(number) : std::nullopt;
               d && d->value() == number) {
        // the fewest digits that read back, written from them: the same text
        d->appendText(to);
        return;
    } else {
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double. Fractions below 0.01, negative ones such as -0.5 included, come this way.
        end = std::to_chars(text, text + sizeof text, number).ptr;
    }
    to += QLatin1StringView(text, end - text);
}

template <typename Text>
void appendJsonString(Text &to, QLatin1StringView s)
{
    // The cast to uchar matters where char is signed: a Latin-1 letter above 0x7F would be
    // negative there and pass for a control character.
    const bool plain = std::none_of(
        s.cbegin(), s.cend(), [](char c) { return c == '"' || c == '\\' || uchar(c) < 0x20; });
    // Escaping is done in the QStringView overload alone; the temporary QString lives until that
    // call returns.
    if (!plain)
        return appendJsonString(to, QStringView(QString(s)));
    to += QLatin1Char('"');
    to += s;
    to += QLatin1Char('"');
}

template <typename Text>
void appendJsonString(Text &to, QStringView s)
{
    const bool plain = std::none_of(s.cbegin(), s.cend(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20;
    });
    to += QLatin1Char('"');
    if (plain) { // as nearly every string here is
        to += s;
        to += QLatin1Char('"');
        return;
    }
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"':
            to += QLatin1String("\\\"");
            break;
        case '\\':
            to += QLatin1String("\\\\");
            break;
        case '\n':
            to += QLatin1String("\\n");
            break;
        case '\t':
            to += QLatin1String("\\t");
            break;
        case '\r':
            to += QLatin1String("\\r");
            break;
        default:
            if (c.unicode() < 0x20)
                to += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                to += c;
        }
    }
    to += QLatin1Char('"');
}

namespace {

// "[a,b,c]" of the texts of count values.
template <typename TextAt>
QString arrayText(qsizetype count, const TextAt &textAt)
{
    // textAt must give finished JSON, as nothing is escaped here. A count of 0 gives "[]".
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

// The caller must append exactly one value to the buffer returned, or the object is no longer
// valid JSON. The name is not escaped.
TextBuffer &JsonObject::key(QLatin1StringView name)
{
    // ',"name":' written at once (names are plain ASCII)
    if (!m_fields.isEmpty())
        m_fields += QLatin1Char(',');
    m_fields += QLatin1Char('"');
    m_fields += name;
    m_fields += QLatin1StringView("\":");
    return m_fields;
}

void JsonObject::appendObject(const JsonObject &object)
{
    m_fields += QLatin1Char('{');
    m_fields += object.m_fields;
    m_fields += QLatin1Char('}');
}

// Two objects with a field a, added as "list", give "list":[{"a":1},{"a":2}].
JsonObject &JsonObject::add(const char *name, const QList<JsonObject> &objects)
{
    key(QLatin1StringView(name)) += QLatin1Char('[');
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (i > 0)
            m_fields += QLatin1Char(',');
        appendObject(objects[i]);
    }
    m_fields += QLatin1Char(']');
    return *this;
}

// The templates are defined in this file and only declared in the header, so the QString forms are
// instantiated here for other files to link to.
template void appendJsonNumber(QString &, double);
template void appendJsonString(QString &, QStringView);
template void appendJsonString(QString &, QLatin1StringView);

} // namespace vintoral::CommandLine
