#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace vintoral {

// The lines of a text: lines end at CR LF, a lone LF or a lone CR; a break at the very end
// opens no line.
QStringList splitLines(const QString &text);

// A list people keep in a file of their own (a stock list, a list of values to label):
// UTF-8 where the bytes are valid UTF-8 (a leading byte-order mark dropped), otherwise
// Windows-1252, as older editors save it.
QString decodeList(QByteArrayView bytes);

// A list's entries, one a line: "#" starts a comment anywhere on a line; what is left is
// trimmed, and a line left empty gives none. Lines are counted from 1.
struct ListEntry
{
    qsizetype line;
    QString text;
};
QList<ListEntry> listEntries(const QString &text);

} // namespace vintoral
