#pragma once

#include "core/language/LanguageFile.h"

#include <QObject>
#include <QStringList>

namespace vintoral {

// The loaded language: the lines of the language file shown last. Every window sets
// its captions from it when it changes (and when it is made, if one was loaded by then);
// until a file is loaded every window keeps its designed captions.
class Language : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool loaded() const { return m_loaded; }
    const QStringList &lines() const { return m_lines; }
    // A line as the file gives it, empty when it lacks it.
    QString line(LanguageFile::Line n) const { return m_lines.value(n); }
    // A line added after the designed ones: its text, or the built-in one when the file
    // lacks it or leaves it empty.
    QString caption(LanguageFile::Line n) const;
    // What a control captioned by line n shows: the loaded file's line (a designed line it
    // lacks is empty, an added one gets its built-in text), or before any file is loaded,
    // the designed caption.
    QString shown(LanguageFile::Line n) const;
    // A colour's name in the palette ("Naranjo").
    QString colourName(int code) const;

    // Shows these lines in every window.
    void show(QStringList lines);

signals:
    void changed();

private:
    QStringList m_lines;
    bool m_loaded = false;
};

} // namespace vintoral
