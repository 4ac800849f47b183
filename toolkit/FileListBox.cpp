#include "FileListBox.h"

#include "core/files/AppPaths.h"
#include "core/files/FileAccess.h"

#include <algorithm>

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
        const QString folder = AppPaths::dataFolder();
        if (folder.isEmpty())
            return m_items; // no folder known: no files, never the current directory
        const auto list = [this](const QString &path) {
            return FileAccess::filesMatching(path, m_mask);
        };
        m_items = list(folder);
        // an installed program also lists what the user added in the data folder; a
        // name found in both is listed once, and the user's file is the one loaded
        const QString user = AppPaths::userDataFolder();
        if (!user.isEmpty()) {
            for (const QString &name : list(user)) {
                if (!m_items.contains(name))
                    m_items.append(name);
            }
            std::sort(m_items.begin(), m_items.end(), [](const QString &a, const QString &b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
        }
    }
    return m_items;
}

} // namespace vintoral
