#include "core/language/Language.h"

#include "core/language/LanguageFile.h"

namespace vintoral {

QString Language::caption(int n) const
{
    const QString text = line(n);
    return text.isEmpty() ? LanguageFile::builtInCaption(n) : text;
}

void Language::show(QStringList lines)
{
    m_lines = std::move(lines);
    m_loaded = true;
    emit changed();
}

} // namespace vintoral
