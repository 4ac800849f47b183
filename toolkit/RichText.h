#pragma once

#include "core/RtfReader.h"

class QTextDocument;
class QTextEdit;

namespace vintoral {

// Lays a read RTF document into a text document, replacing what it held.
void fillDocument(QTextDocument *target, const rtf::Document &source);

// Loads a file into the view as the platform's rich edit control does: formatted when
// it is RTF, otherwise plain Windows-1252 text in the view's own font. Throws Error
// "Cannot open file ..." when it cannot be read.
void loadRichText(QTextEdit *view, const QString &path);

} // namespace vintoral
