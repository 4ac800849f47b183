#pragma once

#include "formats/RtfReader.h"

class QTextDocument;
class QTextEdit;

namespace vintoral {

// A readme is shown up to this size; no real one comes near it.
constexpr qint64 kReadmeLimit = 8 * 1024 * 1024;
// And this many paragraphs (lines of plain text): each costs the view memory, and no
// real readme comes near it.
constexpr qsizetype kReadmeParagraphs = 100000;
// And this many runs of one look (an RTF readme that changes its look at every letter).
constexpr qsizetype kReadmeRuns = 200000;

// Loads a file into the view as the platform's rich edit control does: formatted when
// it is RTF, otherwise plain Windows-1252 text in the view's own font. A file over the
// bound shows its first kReadmeLimit bytes and then a last line, restNotShown. False,
// with the view as it was, when there is no regular file to read or it cannot be read.
// A long RTF document shows its beginning at once; the rest is laid in from the event
// loop, a slice at a time, each well within a frame.
bool loadRichText(QTextEdit *view, const QString &path, const QString &restNotShown);

} // namespace vintoral
