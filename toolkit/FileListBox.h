#pragma once

#include <QStringList>
#include <QWidget>

namespace vintoral {

// A never-shown list of the plain files of one folder whose names match a wildcard
// mask (no folders, hidden or system files), sorted without regard to case. The folder
// is read once, when the names are first asked for.
class FileListBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString mask READ mask WRITE setMask)

public:
    explicit FileListBox(QWidget *parent = nullptr);

    QString mask() const { return m_mask; }
    void setMask(const QString &mask) { m_mask = mask; }
    // The folder to list; the executable's folder unless set.
    void setDirectory(const QString &dir) { m_dir = dir; }

    const QStringList &items();

private:
    QString m_mask = QStringLiteral("*.*");
    QString m_dir;
    QStringList m_items;
    bool m_read = false;
};

} // namespace vintoral
