#include "core/files/FileAccess.h"

#include "core/errors/Error.h"
#include "formats/TextLines.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <functional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vintoral::FileAccess {

namespace {

QString tooLarge(qint64 limit)
{
    return limit % (1024 * 1024) == 0
               ? QStringLiteral("The file is too large: over %1 MiB").arg(limit / (1024 * 1024))
               : QStringLiteral("The file is too large: over %1 bytes").arg(limit);
}

#ifdef Q_OS_UNIX
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    // Closes now and tells whether the close itself succeeded (NFS reports late).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};
#endif

} // namespace

QString readList(const QString &path)
{
    const ReadResult file = readFile(path, kSmallFileLimit);
    if (file.status != ReadResult::Ok)
        throw fileError("Cannot open", path, file.reason);
    return decodeList(file.bytes);
}

ReadResult readFile(const QString &path, qint64 limit, bool truncate)
{
    ReadResult result;
#ifdef Q_OS_UNIX
    // Without blocking: opening a FIFO for reading would otherwise wait for a writer.
    Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        result.status =
            error == ENOENT || error == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
        result.reason = systemReason(error);
        return result;
    }
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0) {
        result.reason = systemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadResult::NotRegular;
        result.reason = QStringLiteral("It is not a regular file");
        return result;
    }
    if (info.st_size > limit && !truncate) {
        result.status = ReadResult::TooLarge;
        result.reason = tooLarge(limit);
        return result;
    }
    // The size may change while it is read: read up to one byte past the bound to know.
    QByteArray &data = result.bytes;
    data.reserve(std::min<qint64>({info.st_size, limit, qint64(16) << 20}) + 1);
    char chunk[64 * 1024];
    while (data.size() <= limit) {
        const qint64 room = std::min<qint64>(qint64(sizeof chunk), limit + 1 - data.size());
        const ssize_t n = ::read(fd.get(), chunk, size_t(room));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            data.clear();
            result.reason = systemReason(errno);
            return result;
        }
        if (n == 0)
            break;
        data.append(chunk, n);
    }
    if (data.size() > limit) {
        if (!truncate) {
            data.clear();
            result.status = ReadResult::TooLarge;
            result.reason = tooLarge(limit);
            return result;
        }
        result.truncated = true;
        data.truncate(limit);
    }
    result.status = ReadResult::Ok;
    return result;
#else
    QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadResult::Missing;
        result.reason = QStringLiteral("No such file or directory");
        return result;
    }
    if (!info.isFile()) {
        result.status = ReadResult::NotRegular;
        result.reason = QStringLiteral("It is not a regular file");
        return result;
    }
    if (info.size() > limit && !truncate) {
        result.status = ReadResult::TooLarge;
        result.reason = tooLarge(limit);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    result.bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        result.bytes.clear();
        result.reason = file.errorString();
        return result;
    }
    if (result.bytes.size() > limit) {
        if (!truncate) {
            result.bytes.clear();
            result.status = ReadResult::TooLarge;
            result.reason = tooLarge(limit);
            return result;
        }
        result.truncated = true;
        result.bytes.truncate(limit);
    }
    result.status = ReadResult::Ok;
    return result;
#endif
}

#ifdef Q_OS_UNIX
namespace {

QString notRegularReason(mode_t mode)
{
    const char *what = S_ISDIR(mode)                    ? "a folder"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "no regular file";
    return QStringLiteral("It is %1, not a regular file").arg(QLatin1String(what));
}

// Where a write goes once the path's links are followed: the folder that holds the file,
// open, and the file's name in it. The folders are opened one at a time and never through
// a link that was not checked, so what was checked is what is written.
struct WriteTarget
{
    Descriptor folder{-1};
    QByteArray name;
    bool exists = false;
    struct stat old
    {
    };
};

QString linkRefusal(const QByteArray &link, uid_t owner)
{
    return QStringLiteral("The link \"%1\" belongs to another user (uid %2), neither to you "
                          "nor to the owner of its folder: it is not followed")
        .arg(quoted(QFile::decodeName(link)))
        .arg(owner);
}

// Follows the path as the system does, a name at a time, with the rule the system keeps
// in shared folders (protected_symlinks) kept in every folder: a link is followed only
// when it belongs to the user, to root or to the owner of the folder that holds it. A
// rename would otherwise go round the system's own check. A dangling link's target is
// the file to make, as a shell's ">" makes it.
bool findTarget(const QByteArray &path, WriteTarget *t, QString *reason)
{
    if (path.isEmpty()) {
        *reason = systemReason(ENOENT);
        return false;
    }
    QList<QByteArray> names = path.split('/');
    t->folder =
        Descriptor(::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QByteArray walked = path.startsWith('/') ? QByteArray("/") : QByteArray();
    int links = 0;
    while (!names.isEmpty()) {
        if (t->folder.get() < 0) {
            *reason = systemReason(errno);
            return false;
        }
        const QByteArray name = names.takeFirst();
        if (name.isEmpty() || name == ".") {
            if (names.isEmpty()) { // "folder/": no file's name
                *reason = notRegularReason(S_IFDIR);
                return false;
            }
            continue;
        }
        const QByteArray here = walked + name;
        struct stat info
        {
        };
        if (::fstatat(t->folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            if (error == ENOENT && names.isEmpty()) {
                t->name = name;
                return true;
            }
            *reason = systemReason(error);
            return false;
        }
        if (S_ISLNK(info.st_mode)) {
            struct stat folder
            {
            };
            if (::fstat(t->folder.get(), &folder) != 0) {
                *reason = systemReason(errno);
                return false;
            }
            if (info.st_uid != ::geteuid() && info.st_uid != 0 && info.st_uid != folder.st_uid) {
                *reason = linkRefusal(here, info.st_uid);
                return false;
            }
            if (++links > 40) {
                *reason = systemReason(ELOOP);
                return false;
            }
            char target[PATH_MAX];
            const ssize_t n =
                ::readlinkat(t->folder.get(), name.constData(), target, sizeof target);
            if (n <= 0 || n >= ssize_t(sizeof target)) {
                *reason = systemReason(n < 0 ? errno : ENAMETOOLONG);
                return false;
            }
            const QByteArray to(target, n);
            QList<QByteArray> rest = to.split('/');
            rest += names;
            names = rest;
            if (to.startsWith('/')) {
                t->folder = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                walked = "/";
            }
            continue;
        }
        if (names.isEmpty()) {
            t->name = name;
            t->exists = true;
            t->old = info;
            return true;
        }
        if (!S_ISDIR(info.st_mode)) {
            *reason = systemReason(ENOTDIR);
            return false;
        }
        t->folder = Descriptor(::openat(t->folder.get(), name.constData(),
                                        O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        walked = here + '/';
    }
    *reason = notRegularReason(S_IFDIR);
    return false;
}

bool writeAll(int fd, const QByteArray &bytes, int *error)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = n < 0 ? errno : ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

// Truncated and written where it is, as a shell's ">" writes: the file keeps its owner,
// its inode and its other names. Opened without blocking or following a link, and
// checked once open to be the file that was looked at.
bool writeInPlace(const WriteTarget &t, const QByteArray &bytes, QString *reason)
{
    Descriptor fd(::openat(t.folder.get(), t.name.constData(),
                           O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        *reason = systemReason(errno);
        return false;
    }
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *reason = notRegularReason(info.st_mode);
        return false;
    }
    if (info.st_dev != t.old.st_dev || info.st_ino != t.old.st_ino) {
        *reason = QStringLiteral("The file was replaced while it was being written");
        return false;
    }
    int error = 0;
    if (::ftruncate(fd.get(), 0) != 0 || !writeAll(fd.get(), bytes, &error) ||
        ::fsync(fd.get()) != 0 || !fd.close()) {
        *reason = systemReason(error ? error : errno);
        return false;
    }
    return true;
}

constexpr char kTemporaryMark[] = ".vintoral-";

QByteArray temporaryPrefix(const QByteArray &name)
{
    return '.' + name + kTemporaryMark;
}

// The user's own temporaries of this file that no write of ours can still be making: a
// write takes seconds, and one left for ten minutes was killed.
void removeOwnStaleTemporaries(const WriteTarget &t)
{
    const QByteArray prefix = temporaryPrefix(t.name);
    const int fd = ::openat(t.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    const time_t tooOld = ::time(nullptr) - 10 * 60;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        struct stat info
        {
        };
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_mtime < tooOld)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file of ours beside the target, named as removeOwnStaleTemporaries() knows it.
int makeTemporary(const WriteTarget &t, QByteArray *name)
{
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = temporaryPrefix(t.name);
        for (int i = 0; i < 6; ++i)
            *name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        const int fd = ::openat(t.folder.get(), name->constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace
#endif

QString refusedTarget(const QString &path)
{
#ifdef Q_OS_UNIX
    WriteTarget t;
    QString reason;
    if (!findTarget(QFile::encodeName(path), &t, &reason))
        return reason;
    if (t.exists && !S_ISREG(t.old.st_mode))
        return notRegularReason(t.old.st_mode);
    return {};
#else
    const QFileInfo info(path);
    return info.exists() && !info.isFile() ? QStringLiteral("It is not a regular file") : QString();
#endif
}

bool replaceFile(const QString &path, const QByteArray &bytes, QString *reason, Fallback fallback)
{
#ifdef Q_OS_UNIX
    WriteTarget t;
    if (!findTarget(QFile::encodeName(path), &t, reason))
        return false;
    // Nothing but a regular file is written: a device, a FIFO or a folder of that name is
    // refused before anything is opened or made.
    if (t.exists && !S_ISREG(t.old.st_mode)) {
        *reason = notRegularReason(t.old.st_mode);
        return false;
    }
    if (t.exists && ::faccessat(t.folder.get(), t.name.constData(), W_OK, AT_EACCESS) != 0) {
        *reason = systemReason(errno);
        return false;
    }
    // A file of another user's, or one with other names, is written where it is: a new
    // file renamed over it would be ours, and cut off its other names.
    if (t.exists && (t.old.st_uid != ::geteuid() || t.old.st_nlink > 1))
        return writeInPlace(t, bytes, reason);
    removeOwnStaleTemporaries(t);
    QByteArray temporary;
    Descriptor fd(makeTemporary(t, &temporary));
    if (fd.get() < 0) {
        const int made = errno;
        if (t.exists && fallback == Fallback::WriteInPlace && (made == EACCES || made == EPERM))
            return writeInPlace(t, bytes, reason);
        *reason = systemReason(made);
        return false;
    }
    const auto fail = [&](int failure) {
        *reason = systemReason(failure);
        ::unlinkat(t.folder.get(), temporary.constData(), 0); // ours alone: the old file stays
        return false;
    };
    // The new file takes the old one's permissions, or the usual ones for a new file.
    mode_t mode = 0;
    if (t.exists) {
        mode = t.old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = 0;
    if (::fchmod(fd.get(), mode) != 0)
        return fail(errno);
    if (!writeAll(fd.get(), bytes, &error))
        return fail(error);
    if (::fsync(fd.get()) != 0)
        return fail(errno);
    if (!fd.close())
        return fail(errno);
    if (::renameat(t.folder.get(), temporary.constData(), t.folder.get(), t.name.constData()) != 0)
        return fail(errno);
    return true;
#else
    Q_UNUSED(fallback);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
#endif
}

std::unique_ptr<FolderLock> FolderLock::take(const QString &path, int waitMs,
                                             const std::function<void()> &whileWaiting,
                                             QString *reason)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *reason = systemReason(errno);
        return nullptr;
    }
    const QDeadlineTimer deadline(waitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS) {
            // a file system that keeps no locks (some network ones): the save goes on
            // without one, still whole or not at all, as before there were locks
            ::close(fd);
            return std::unique_ptr<FolderLock>(new FolderLock(-1));
        }
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(fd);
            *reason = systemReason(error);
            return nullptr;
        }
        if (deadline.hasExpired()) {
            ::close(fd);
            *reason = QStringLiteral("Another copy of the program is saving there");
            return nullptr;
        }
        if (whileWaiting)
            whileWaiting();
        QThread::msleep(20);
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
#else
    Q_UNUSED(path);
    Q_UNUSED(waitMs);
    Q_UNUSED(whileWaiting);
    Q_UNUSED(reason);
    return std::unique_ptr<FolderLock>(new FolderLock(-1));
#endif
}

FolderLock::~FolderLock()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd); // and with it the lock
#endif
}

bool makeFolders(const QString &path, int mode, QString *reason)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString p = folder; !QFileInfo::exists(p); p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    for (const QString &p : std::as_const(missing)) {
#ifdef Q_OS_UNIX
        if (::mkdir(QFile::encodeName(p).constData(), p == folder ? mode_t(mode) : 0777) != 0 &&
            errno != EEXIST) {
            *reason = systemReason(errno);
            return false;
        }
#else
        if (!QDir().mkdir(p) && !QFileInfo(p).isDir()) {
            *reason = QStringLiteral("Cannot make the folder");
            return false;
        }
        Q_UNUSED(mode);
#endif
    }
    return true;
}

namespace {

// Whether the mask m matches the characters n, same(a, b) telling equal characters.
template <typename Characters, typename Same>
bool wildcardMatch(const Characters &n, const Characters &m, Same same)
{
    qsizetype i = 0, j = 0;
    qsizetype star = -1, resume = 0; // the last "*" seen, and where its run would end
    while (i < n.size()) {
        if (j < m.size() && (m[j] == '?' || (m[j] != '*' && same(m[j], n[i])))) {
            ++i;
            ++j;
        } else if (j < m.size() && m[j] == '*') {
            star = j++;
            resume = i;
        } else if (star >= 0) {
            j = star + 1; // let the last "*" take one character more
            i = ++resume;
        } else {
            return false;
        }
    }
    while (j < m.size() && m[j] == '*')
        ++j;
    return j == m.size();
}

bool isAscii(const QString &s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

bool matchesMask(const QString &name, const QString &mask)
{
    // by characters, not UTF-16 units; case folded as the system's own matching does
    if (isAscii(name) && isAscii(mask)) // the usual names: compared in place
        return wildcardMatch(QStringView(name), QStringView(mask), [](QChar a, QChar b) {
            const auto folded = [](char16_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
            return folded(a.unicode()) == folded(b.unicode());
        });
    return wildcardMatch(name.toCaseFolded().toUcs4(), mask.toCaseFolded().toUcs4(),
                         std::equal_to<uint>());
}

QStringList filesMatching(const QString &folder, const QString &mask)
{
#ifdef Q_OS_UNIX
    // Listed with the system's own calls, and matched here rather than by the folder
    // listing's own filter (a whole regular-expression engine for one file mask): Qt's
    // listing makes a file information of every entry, and the language chooser lists
    // the program's folder at every start.
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') // hidden, and the folder itself and its parent
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (!matchesMask(name, mask))
            continue;
        // a plain file or a link to one; no folder, device, FIFO or broken link
        struct stat info
        {
        };
        if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names << name;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
#else
    QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.removeIf([&mask](const QString &name) { return !matchesMask(name, mask); });
    return names;
#endif
}

} // namespace vintoral::FileAccess
