#include "core/errors/Error.h"

namespace vintoral {

QString errorBoxText(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

QString fileErrorText(const char *verb, const QString &path, const QString &reason)
{
    QString why = reason;
    while (!why.isEmpty() && (why.back().isSpace() || why.back() == QLatin1Char('.')))
        why.chop(1);
    return QStringLiteral("%1 file \"%2\". %3").arg(QLatin1String(verb), path, why);
}

} // namespace vintoral
