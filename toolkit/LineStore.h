#pragma once

#include <QStringList>
#include <QWidget>

namespace vintoral {

// A never-shown multi-line field that only stores lines: the loaded language file, as
// the main window shows it (the windows take their captions from vintoral::Language).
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

private:
    QStringList m_lines;
};

} // namespace vintoral
