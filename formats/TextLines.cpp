/*
 * Turns the bytes of a user's list into numbered entries: decodeList() makes the text, which
 * listEntries() breaks up with splitLines() and strips of comments and blanks.
 */
#include "TextLines.h"

#include "Cp1252.h"

#include <QStringDecoder>

namespace vintoral {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // The LF of a CR LF pair is stepped over; otherwise it would add an empty line and shift
        // the numbers of the lines after it.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QString decodeList(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8); // drops a leading byte-order mark
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Starts again from the raw bytes, so the result never mixes the two encodings.
    return cp1252::decode(bytes);
}

QList<ListEntry> listEntries(const QString &text)
{
    QList<ListEntry> entries;
    const QStringList lines = splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        // Cut before trimming, so the spaces ahead of a comment go too: "4K7 # spare" gives "4K7".
        if (const qsizetype comment = line.indexOf(QLatin1Char('#')); comment >= 0)
            line = line.first(comment);
        line = line.trimmed();
        if (!line.isEmpty())
            entries.append({i + 1, line.toString()});
    }
    return entries;
}

} // namespace vintoral
