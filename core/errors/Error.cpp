/*
 * Shapes message texts: control characters and overlong input are made harmless to a terminal, and
 * reasons lose their trailing stops.
 */
#include "core/errors/Error.h"

namespace vintoral {

QString errorBoxText(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

QString quoted(QStringView input, qsizetype most)
{
    const qsizetype shown = most < 0 ? input.size() : most;
    QString text;
    for (qsizetype i = 0; i < input.size() && i < shown; ++i) {
        const QChar c = input[i];
        if (c.unicode() < 0x20 || c.unicode() == 0x7F ||
            (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    // Characters of the input are counted, not of the escaped text: with a limit of 40, the mark
    // appears from 41 on.
    if (input.size() > shown)
        text += QChar(0x2026);
    return text;
}

QString fileErrorText(const char *verb, const QString &path, const QString &reason, qsizetype most)
{
    QString why = reason;
    while (!why.isEmpty() && (why.back().isSpace() || why.back() == QLatin1Char('.')))
        why.chop(1);
    // Filled in one pass, so a "%3" in a path stays as it is.
    return QStringLiteral("%1 file \"%2\". %3").arg(QLatin1String(verb), quoted(path, most), why);
}

} // namespace vintoral
