#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vintoral {

// A failure of a file or conversion call. Handlers never catch it themselves: the one
// handler guard of the windows skips the rest of the handler and shows the text in the
// error box, and the program goes on.
class Error : public std::exception
{
public:
    explicit Error(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}

    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// The text the error box shows: a full stop is added when the last character sorts
// after "." (so "...", "!" and ")" endings are left alone, letters get one).
QString errorBoxText(const QString &text);

// A user's input as a message quotes it: at most 40 characters, then "…", with each
// control character written \xNN, so that no message echoes a flood or a terminal's
// escape sequence.
QString quoted(QStringView input);

// "Cannot open file "path". reason" and "Cannot create file ..." with the system's
// reason cut of trailing blanks, line breaks and full stops.
QString fileErrorText(const char *verb, const QString &path, const QString &reason);

} // namespace vintoral
