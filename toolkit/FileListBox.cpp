#include "FileListBox.h"

#include "core/AppPaths.h"

#include <QDir>

namespace vintoral {

FileListBox::FileListBox(QWidget *parent) : QWidget(parent)
{
    setVisible(false);
    setProperty("accessibleHidden", true); // a helper, never shown: no screen reader finds it
}

const QStringList &FileListBox::items()
{
    if (!m_read) {
        m_read = true;
        const QString folder = m_dir.isEmpty() ? AppPaths::folder() : m_dir;
        if (folder.isEmpty())
            return m_items; // no folder known: no files, never the current directory
        const QDir dir(folder);
        m_items = dir.entryList({m_mask}, QDir::Files | QDir::NoDotAndDotDot,
                                QDir::Name | QDir::IgnoreCase);
    }
    return m_items;
}

} // namespace vintoral
