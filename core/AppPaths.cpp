#include "AppPaths.h"

#include <QCoreApplication>

namespace vintoral::AppPaths {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString folder()
{
    QString dir =
        overrideFolder().isEmpty() ? QCoreApplication::applicationDirPath() : overrideFolder();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString file(const QString &name)
{
    return folder() + name;
}

void setFolderForTests(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace vintoral::AppPaths
