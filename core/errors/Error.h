#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vintoral {

// A failure of a file or conversion call. Handlers never catch it themselves: the one
// handler guard of the windows skips the rest of the handler and shows the text in the
// error box, and the program goes on.
//
// text() is what a window shows, whole; brief() what a terminal shows, where a file's name
// from outside is cut to a readable length (the same text when nothing was cut).
class Error : public std::exception
{
public:
    explicit Error(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    Error(QString text, QString brief) : Error(std::move(text)) { m_brief = std::move(brief); }

    const QString &text() const { return m_text; }
    const QString &brief() const { return m_brief.isNull() ? m_text : m_brief; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QString m_brief;
    QByteArray m_utf8;
};

// A write that failed once its content was made (a full disk, a file-size limit, an I/O
// error), as against input or a target refused before anything was made: the command
// line's exit status tells the two apart.
class WriteError : public Error
{
public:
    using Error::Error;
};

// A failure the user was told of already in this run (the settings file that cannot be
// read, met again at each use): it skips the rest of the handler as any error does, but
// shows no second error box.
class AlreadyTold : public Error
{
public:
    using Error::Error;
};

// The text the error box shows: a full stop is added when the last character sorts
// after "." (so "...", "!" and ")" endings are left alone, letters get one).
QString errorBoxText(const QString &text);

// Text from outside (a user's input, a file's name) as a message quotes it: each control
// character written \xNN, so that no message echoes a terminal's escape sequence, and at
// most `most` characters, then "…", so that none echoes a flood (kWhole: all of it, as a
// window's message shows it).
inline constexpr qsizetype kQuotedMost = 40;
inline constexpr qsizetype kQuotedFileNameMost = 160;
inline constexpr qsizetype kWhole = -1;
QString quoted(QStringView input, qsizetype most = kQuotedMost);

// "Cannot open file "path". reason" and "Cannot create file ..." with the system's
// reason cut of trailing blanks, line breaks and full stops, the path quoted.
QString fileErrorText(const char *verb, const QString &path, const QString &reason,
                      qsizetype most = kWhole);
// The same as an error: the path whole in its text, cut in its brief.
template <typename E = Error>
E fileError(const char *verb, const QString &path, const QString &reason)
{
    return E(fileErrorText(verb, path, reason),
             fileErrorText(verb, path, reason, kQuotedFileNameMost));
}

} // namespace vintoral
