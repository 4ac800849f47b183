#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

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
    InlineText(const InlineText &other) { append(other.view()); }
    InlineText &operator=(const InlineText &other)
    {
        if (this != &other) {
            m_size = 0;
            append(other.view());
        }
        return *this;
    }

    InlineText &append(QStringView s)
    {
        std::copy_n(s.utf16(), s.size(), room(s.size()));
        return *this;
    }
    Q_ALWAYS_INLINE InlineText &append(QLatin1StringView s)
    {
        char16_t *to = room(s.size());
        for (const char c : s)
            *to++ = char16_t(uchar(c));
        return *this;
    }
    Q_ALWAYS_INLINE InlineText &append(QChar c)
    {
        *room(1) = c.unicode();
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

    bool isEmpty() const { return m_size == 0; }
    qsizetype size() const { return m_size; }
    void clear() { m_size = 0; }
    QStringView view() const { return QStringView(data(), m_size); }
    QString toString() const { return view().toString(); }

    // Room for count more characters at the end, to be written there at once.
    Q_ALWAYS_INLINE char16_t *room(qsizetype count)
    {
        const qsizetype size = m_size + count;
        if (m_longer.empty() && size <= Room) {
            m_size = size;
            return m_inline + (size - count);
        }
        return roomBeyond(count);
    }

private:
    // room past the inline characters: all of them on the heap from then on
    char16_t *roomBeyond(qsizetype count)
    {
        const qsizetype size = m_size + count;
        m_size = size;
        if (m_longer.empty())
            m_longer.assign(m_inline, m_inline + (size - count));
        m_longer.resize(std::size_t(size));
        return m_longer.data() + (size - count);
    }

    const char16_t *data() const { return m_longer.empty() ? m_inline : m_longer.data(); }

    char16_t m_inline[Room];
    qsizetype m_size = 0;
    std::vector<char16_t> m_longer; // once the text is longer than Room, all of it
};

// Where a character first stands in a short text, -1 where nowhere: found in place, where
// Qt's search is a call for each.
inline qsizetype placeOf(QStringView text, char16_t c)
{
    const char16_t *begin = text.utf16();
    const char16_t *found = std::find(begin, begin + text.size(), c);
    return found == begin + text.size() ? -1 : found - begin;
}
inline qsizetype placeOf(QLatin1StringView text, char16_t c)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (char16_t(uchar(text[i].toLatin1())) == c)
            return i;
    }
    return -1;
}

// Whether a text is a name of ASCII letters in any case: ASCII compared in place, any
// other character as Qt folds it.
inline bool isNameInAnyCase(QStringView text, QLatin1StringView name)
{
    if (text.size() != name.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= 0x80)
            return text.compare(name, Qt::CaseInsensitive) == 0;
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        char16_t n = name[i].unicode();
        if (n >= u'A' && n <= u'Z')
            n = char16_t(n - u'A' + u'a');
        if (c != n)
            return false;
    }
    return true;
}

// A text in capitals or in small letters: ASCII changed in place, any other letter as Qt
// changes it (which may change the length).
enum class LetterCase { Capitals, Small };
template <qsizetype Room>
InlineText<Room> inLetterCase(QStringView text, LetterCase wanted)
{
    const bool capitals = wanted == LetterCase::Capitals;
    const char16_t from = capitals ? u'a' : u'A', to = capitals ? u'A' : u'a';
    InlineText<Room> changed;
    char16_t *out = changed.room(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return InlineText<Room>(capitals ? text.toString().toUpper()
                                             : text.toString().toLower());
        *out++ = u >= from && u <= from + 25 ? char16_t(u - from + to) : u;
    }
    return changed;
}

} // namespace vintoral
