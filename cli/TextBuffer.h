#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace vintoral::CommandLine {

// The text of one answer as it is written: appended to in place, the room of a long
// answer kept inline, so that a batch makes no string of its own for each answer. It
// takes the appends QString takes, so that the core's writers write into either.
class TextBuffer
{
public:
    TextBuffer &append(QStringView s)
    {
        m_text.append(reinterpret_cast<const char16_t *>(s.data()), s.size());
        return *this;
    }
    TextBuffer &append(QLatin1StringView s)
    {
        for (const char c : s)
            m_text.append(char16_t(uchar(c)));
        return *this;
    }
    TextBuffer &append(QChar c)
    {
        m_text.append(c.unicode());
        return *this;
    }
    TextBuffer &append(const QString &s) { return append(QStringView(s)); }
    template <typename T>
    TextBuffer &operator+=(const T &text)
    {
        return append(text);
    }
    TextBuffer &operator+=(char16_t c) { return append(QChar(c)); }

    bool isEmpty() const { return m_text.isEmpty(); }
    qsizetype size() const { return m_text.size(); }
    void clear() { m_text.clear(); }
    QStringView view() const { return QStringView(m_text.data(), m_text.size()); }
    QString toString() const { return view().toString(); }

private:
    QVarLengthArray<char16_t, 1024> m_text;
};

} // namespace vintoral::CommandLine
