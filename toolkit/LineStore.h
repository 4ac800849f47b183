#pragma once

#include "core/LanguageFile.h"

#include <QStringList>
#include <QWidget>

namespace vintoral {

// A never-shown multi-line field that only stores lines: the loaded language file.
// Lighter than a text editor, which would lay its text out for nobody.
class LineStore : public QWidget
{
    Q_OBJECT

public:
    explicit LineStore(QWidget *parent = nullptr) : QWidget(parent) { setVisible(false); }

    void setLines(QStringList lines) { m_lines = std::move(lines); }
    const QStringList &lines() const { return m_lines; }
    // Line n from 0, empty past the end.
    QString line(qsizetype n) const { return m_lines.value(n); }
    // An added line (after the designed ones): its text, or the built-in one when the
    // file lacks it or leaves it empty.
    QString caption(int n) const
    {
        const QString text = line(n);
        return text.isEmpty() ? LanguageFile::builtInCaption(n) : text;
    }

private:
    QStringList m_lines;
};

} // namespace vintoral
