/*
 * Answers caption lookups from the stored lines through LanguageFile; until show() is first
 * called, shown() gives the designed captions.
 */
#include "core/language/Language.h"

#include "core/language/LanguageFile.h"

namespace vintoral {

QString Language::caption(LanguageFile::Line n) const
{
    return LanguageFile::captionIn(m_lines, n);
}

QString Language::shown(LanguageFile::Line n) const
{
    if (!m_loaded)
        return LanguageFile::designedCaption(n);
    return n <= LanguageFile::kLastLine ? line(n) : caption(n);
}

QString Language::colourName(int code) const
{
    return LanguageFile::colourNameIn(m_lines, code);
}

void Language::show(QStringList lines)
{
    m_lines = std::move(lines);
    m_loaded = true;
    // Emitted last, so a slot that calls shown() gets the new lines.
    emit changed();
}

} // namespace vintoral
