/*
 * Finds the folder the program's files are joined to and builds full paths in it. A folder set for
 * tests wins over the real one; otherwise Linux asks the kernel for the executable's path once,
 * and other systems ask Qt. A folder that cannot be found is an empty string, passed on unchanged
 * to the callers.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vintoral::AppPaths {

namespace {

QString &overrideFolder()
{
    static QString folder;
    return folder;
}

// An empty folder stays empty: a slash added to it would turn "unknown" into the root folder.
QString withSlash(QString dir)
{
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// Decided once: the executable does not move while it runs.
QString programFolder()
{
#ifdef Q_OS_LINUX
    static const QString folder = [] {
        QByteArray link(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink("/proc/self/exe", link.data(), size_t(link.size()));
        // readlink cuts a long path without saying so, so a result that fills the buffer counts as
        // a failure.
        if (n <= 0 || n >= link.size())
            return QString();
        link.truncate(n);
        return folderOfExecutable(link);
    }();
    return folder;
#else
    return withSlash(QCoreApplication::applicationDirPath());
#endif
}

} // namespace

QString folderOfExecutable(const QByteArray &executable)
{
    const qsizetype slash = executable.lastIndexOf('/');
    if (slash < 0)
        return {};
    // For "/app" the slash is at 0 and the part before it is empty, so the root is named outright.
    const QByteArray dir = slash == 0 ? QByteArray("/") : executable.left(slash);
    const QString decoded = QFile::decodeName(dir);
    if (QFile::encodeName(decoded) == dir)
        return withSlash(decoded);
#ifdef Q_OS_LINUX
    // The name does not survive decoding; the folder itself is reached through a handle
    // kept open for the whole run.
    const int fd = ::open(dir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // The descriptor is not closed because the returned path works only while it is open.
    if (fd >= 0)
        return QStringLiteral("/proc/self/fd/%1/").arg(fd);
#endif
    return {};
}

QString folder()
{
    return overrideFolder().isEmpty() ? programFolder() : withSlash(overrideFolder());
}

bool known()
{
    return !folder().isEmpty();
}

QString file(const QString &name)
{
    const QString dir = folder();
    return dir.isEmpty() ? QString() : dir + name;
}

void setFolderForTests(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace vintoral::AppPaths
