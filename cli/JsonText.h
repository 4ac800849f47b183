#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace vintoral::CommandLine {

class JsonObject;

// The JSON text of a number (whole ones as integers, others as short as they read back)
// and of a string, appended.
void appendJsonNumber(QString &to, double number);
void appendJsonString(QString &to, const QString &string);
void appendJsonString(QString &to, QLatin1StringView string);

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

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// A JSON object with its fields in the order they are added.
class JsonObject
{
public:
    JsonObject &add(const char *key, const JsonText &value);
    // numbers, strings and nulls written straight into the object
    JsonObject &add(const char *key, double number);
    JsonObject &add(const char *key, int number) { return add(key, double(number)); }
    JsonObject &add(const char *key, const QString &string);
    JsonObject &add(const char *key, std::nullopt_t);
    template <typename T>
    JsonObject &add(const char *key, const std::optional<T> &value)
    {
        return value ? add(key, *value) : add(key, std::nullopt);
    }
    // An array of count strings of Latin-1, stringAt(i) the i-th.
    template <typename StringAt>
    JsonObject &addStrings(const char *name, qsizetype count, const StringAt &stringAt)
    {
        QString &to = key(name);
        to += QLatin1Char('[');
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                to += QLatin1Char(',');
            appendJsonString(to, stringAt(i));
        }
        to += QLatin1Char(']');
        return *this;
    }
    QString text() const { return QLatin1Char('{') + m_fields + QLatin1Char('}'); }
    // The object and a line break, written out without a copy.
    void writeLine(QTextStream &out) const { out << '{' << m_fields << "}\n"; }

private:
    QString &key(const char *name);

    QString m_fields;
};

} // namespace vintoral::CommandLine
