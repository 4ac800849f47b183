#pragma once

#include <QStringList>
#include <QWidget>

namespace vintoral {

// A never-shown list of the plain files of the program's folder (and, installed, the
// user's data folder) whose names match a wildcard mask (no folders, hidden or system files),
// sorted without regard to case. The folder is read once, when the names are first asked for.
class FileListBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString mask READ mask WRITE setMask)

public:
    explicit FileListBox(QWidget *parent = nullptr);

    QString mask() const { return m_mask; }
    void setMask(const QString &mask) { m_mask = mask; }

    const QStringList &items();

private:
    QString m_mask = QStringLiteral("*.*");
    QStringList m_items;
    bool m_read = false;
};

} // namespace vintoral
