/*
 * Decides where the program's own files, its settings and its data lie. Everything starts from the
 * executable's folder, which is found once and kept, and from two questions about it: whether it
 * belongs to an installed copy and whether it can be written. A portable copy keeps all beside the
 * executable; otherwise settings and user data go to the XDG folders below the user's home. An
 * unknown folder is an empty string, and the path functions pass that on as an empty path.
 */
#include "core/files/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

const QString kSettingsName = QStringLiteral("Vintoral.ini");

// -1 means no override; 1 makes the folder count as writable and 0 as not.
int &overrideWritable()
{
    static int writable = -1;
    return writable;
}

bool canWrite(const QString &dir)
{
#ifdef Q_OS_LINUX
    return !dir.isEmpty() && ::access(QFile::encodeName(dir).constData(), W_OK) == 0;
#else
    return !dir.isEmpty() && QFileInfo(dir).isWritable();
#endif
}

// An XDG base folder: the variable when it holds an absolute path, else the default
// below the home folder.
QString baseFolder(const char *variable, const QString &belowHome)
{
    // A relative path in the variable is ignored, as the XDG rules demand; it would depend on the
    // current directory.
    const QString set = qEnvironmentVariable(variable);
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + belowHome);
}

QString withSlash(QString dir)
{
    // An empty folder must stay empty: a slash added here would turn "unknown" into the root
    // folder.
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
        // readlink cuts a long name silently, so a result that fills the buffer may be incomplete
        // and counts as unknown.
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

bool folderWritable()
{
    // The overrides are asked before the static below, so tests can change them between calls
    // while a normal run checks the disk once.
    if (overrideWritable() >= 0)
        return overrideWritable() == 1;
    if (!overrideFolder().isEmpty())
        return canWrite(overrideFolder());
    static const bool writable = canWrite(programFolder());
    return writable;
}

namespace {

// <prefix>/ of an installed copy ("/usr/" for "/usr/bin/"), else empty. The installed
// command line runs from the program's own folder below the prefix (lib/…/vintoral/).
QString installPrefix(const QString &exeFolder)
{
    for (const QString &below :
         {QStringLiteral("/bin/"), QStringLiteral("/" VINTORAL_PRIVATE_DIR)}) {
        if (!exeFolder.endsWith(below))
            continue;
        // One character less than the suffix is cut, which keeps the slash: "/usr/bin/" loses 4
        // characters and leaves "/usr/".
        const QString prefix = exeFolder.chopped(below.size() - 1);
        return QFileInfo(prefix + QStringLiteral("share/vintoral")).isDir() ? prefix : QString();
    }
    return {};
}

// Everything beside the executable: a portable copy or the build folder.
bool keepsAllBeside()
{
    // An installed copy does not keep its files beside it even when its folder is writable, as it
    // is for root.
    return !installed() && folderWritable();
}

} // namespace

bool installed()
{
    if (!overrideFolder().isEmpty())
        return !installPrefix(folder()).isEmpty();
    static const bool isInstalled = !installPrefix(programFolder()).isEmpty();
    return isInstalled;
}

QString dataFolder()
{
    if (!known())
        return {};
    return installed() ? installPrefix(folder()) + QStringLiteral("share/vintoral/") : folder();
}

QString settingsFile()
{
    if (!known())
        return {};
    if (keepsAllBeside())
        return file(kSettingsName);
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/Vintoral/") +
           kSettingsName;
}

QString settingsStartingPoint()
{
    // Only when the settings live in the user's folder is there a separate file to start from.
    return known() && !keepsAllBeside() ? dataFolder() + kSettingsName : QString();
}

QString userDataFolder()
{
    if (!known() || keepsAllBeside())
        return {};
    return baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) +
           QStringLiteral("/Vintoral/");
}

QString dataFile(const QString &name)
{
    const QString user = userDataFolder();
    // A file of the user's own goes before the one that came with the program. An empty name must
    // not match, or the folder itself would be returned.
    if (!user.isEmpty() && !name.isEmpty() && QFileInfo::exists(user + name))
        return user + name;
    const QString dir = dataFolder();
    return dir.isEmpty() || name.isEmpty() ? QString() : dir + name;
}

QString folderOfExecutable(const QByteArray &executable)
{
    const qsizetype slash = executable.lastIndexOf('/');
    if (slash < 0)
        return {};
    const QByteArray dir = slash == 0 ? QByteArray("/") : executable.left(slash);
    const QString decoded = QFile::decodeName(dir);
    // Encoding the decoded name again must give the same bytes; otherwise the decoded path would
    // name another folder or none.
    if (QFile::encodeName(decoded) == dir)
        return withSlash(decoded);
#ifdef Q_OS_LINUX
    // The name does not survive decoding; the folder itself is reached through a handle
    // kept open for the whole run.
    const int fd = ::open(dir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // The descriptor is not closed, because the returned path is valid only while it stays open.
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

void setFolderWritableForTests(int writable)
{
    overrideWritable() = writable;
}

} // namespace vintoral::AppPaths
