#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "TextBuffer.h"

#include <optional>

namespace vintoral::CommandLine {

class JsonObject;

// The JSON text of a number (whole ones as integers, others as short as they read back)
// and of a string, appended.
// Into a QString or the command line's TextBuffer.
template <typename Text>
void appendJsonNumber(Text &to, double number);
template <typename Text>
void appendJsonString(Text &to, QStringView string);
template <typename Text>
void appendJsonString(Text &to, QLatin1StringView string);

// One JSON value, written as text at once: the command line prints many small objects,
// and builds them field by field in the order it prints them.
class JsonText
{
public:
    JsonText(double number);
    JsonText(int number) : JsonText(double(number)) {}
    JsonText(const QString &string);
    JsonText(const QStringList &strings);
    JsonText(const JsonObject &object);
    JsonText(const QList<JsonObject> &objects);
    JsonText(const QList<JsonText> &values);
    JsonText(std::nullopt_t) : m_text(QStringLiteral("null")) {}
    template <typename T>
    JsonText(const std::optional<T> &value)
        : JsonText(value ? JsonText(*value) : JsonText(std::nullopt))
    {}

    static JsonText boolean(bool value)
    {
        JsonText t(std::nullopt);
        t.m_text = value ? QStringLiteral("true") : QStringLiteral("false");
        return t;
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// A JSON object with its fields in the order they are added.
class JsonObject
{
public:
    // The fields are written straight into the object; the key names, literals, are
    // measured where they are written (so inline here).
    JsonObject &add(const char *name, const JsonText &value)
    {
        key(QLatin1StringView(name)) += value.text();
        return *this;
    }
    JsonObject &add(const char *name, double number)
    {
        appendJsonNumber(key(QLatin1StringView(name)), number);
        return *this;
    }
    JsonObject &add(const char *name, int number) { return add(name, double(number)); }
    JsonObject &add(const char *name, QStringView string)
    {
        appendJsonString(key(QLatin1StringView(name)), string);
        return *this;
    }
    JsonObject &add(const char *name, const QString &string)
    {
        return add(name, QStringView(string));
    }
    JsonObject &add(const char *name, QLatin1StringView string)
    {
        appendJsonString(key(QLatin1StringView(name)), string);
        return *this;
    }
    JsonObject &add(const char *name, std::nullopt_t)
    {
        key(QLatin1StringView(name)) += QLatin1StringView("null");
        return *this;
    }
    // objects, without a text of their own
    JsonObject &add(const char *name, const JsonObject &object)
    {
        key(QLatin1StringView(name));
        appendObject(object);
        return *this;
    }
    JsonObject &add(const char *name, const QList<JsonObject> &objects);
    template <typename T>
    JsonObject &add(const char *name, const std::optional<T> &value)
    {
        return value ? add(name, *value) : add(name, std::nullopt);
    }
    // An array of count strings of Latin-1, stringAt(i) the i-th.
    template <typename StringAt>
    JsonObject &addStrings(const char *name, qsizetype count, const StringAt &stringAt)
    {
        TextBuffer &to = key(QLatin1StringView(name));
        to += QLatin1Char('[');
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                to += QLatin1Char(',');
            appendJsonString(to, stringAt(i));
        }
        to += QLatin1Char(']');
        return *this;
    }
    QString text() const
    {
        QString text;
        text.reserve(m_fields.size() + 2);
        return text.append(QLatin1Char('{')).append(m_fields).append(QLatin1Char('}'));
    }
    void clear() { m_fields.clear(); }
    // The fields, without the braces.
    QStringView fields() const { return m_fields; }

private:
    TextBuffer &key(QLatin1StringView name);
    void appendObject(const JsonObject &object);

    TextBuffer m_fields;
};

} // namespace vintoral::CommandLine
