#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace vintoral {

// A text appended to in place, its first Room characters kept inline: a code or an
// answer of the usual length makes no string of its own. It takes the appends QString
// takes, so that the writers of numbers and codes write into either.
template <qsizetype Room>
class InlineText
{
public:
    InlineText() = default;
    explicit InlineText(QStringView s) { append(s); }

    InlineText &append(QStringView s)
    {
        m_text.append(reinterpret_cast<const char16_t *>(s.data()), s.size());
        return *this;
    }
    InlineText &append(QLatin1StringView s)
    {
        for (const char c : s)
            m_text.append(char16_t(uchar(c)));
        return *this;
    }
    InlineText &append(QChar c)
    {
        m_text.append(c.unicode());
        return *this;
    }
    InlineText &append(const QString &s) { return append(QStringView(s)); }
    template <qsizetype Other>
    InlineText &append(const InlineText<Other> &s)
    {
        return append(s.view());
    }
    template <typename T>
    InlineText &operator+=(const T &text)
    {
        return append(text);
    }
    InlineText &operator+=(char16_t c) { return append(QChar(c)); }

    bool isEmpty() const { return m_text.isEmpty(); }
    qsizetype size() const { return m_text.size(); }
    void clear() { m_text.clear(); }
    QStringView view() const { return QStringView(m_text.data(), m_text.size()); }
    QString toString() const { return view().toString(); }

    friend bool operator==(const InlineText &a, QStringView b) { return a.view() == b; }

private:
    QVarLengthArray<char16_t, Room> m_text;
};

// A text in capitals or in small letters: ASCII changed in place, any other letter as Qt
// changes it (which may change the length).
template <qsizetype Room>
InlineText<Room> inCapitals(QStringView text)
{
    InlineText<Room> changed;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return InlineText<Room>(text.toString().toUpper());
        changed += c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
    }
    return changed;
}
template <qsizetype Room>
InlineText<Room> inSmallLetters(QStringView text)
{
    InlineText<Room> changed;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return InlineText<Room>(text.toString().toLower());
        changed += c >= u'A' && c <= u'Z' ? QChar(c.unicode() - u'A' + u'a') : c;
    }
    return changed;
}

} // namespace vintoral
