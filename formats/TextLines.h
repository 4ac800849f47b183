#pragma once

#include <QString>
#include <QStringList>

namespace vintoral {

// The lines of a text: lines end at CR LF, a lone LF or a lone CR; a break at the very end
// opens no line.
QStringList splitLines(const QString &text);

} // namespace vintoral
