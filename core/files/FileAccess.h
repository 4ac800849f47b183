#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vintoral {

// Reading and replacing the program's files so that no file can hang, flood or lose
// them: only regular files (or links to them) are read, opened without blocking, and
// never past a bound; a save replaces the file whole or leaves it exactly as it was.
namespace FileAccess {

// No language or settings file comes near this; a larger one is refused whole.
constexpr qint64 kSmallFileLimit = 1024 * 1024;

struct ReadResult
{
    enum Status {
        Ok,         // bytes hold the file (up to the bound when truncated)
        Missing,    // nothing of that name
        NotRegular, // a folder, a FIFO, a device or a socket
        TooLarge,   // over the bound, and the caller asked for all or nothing
        Failed,     // there, but the system refused or failed to read it
    };
    Status status = Failed;
    QByteArray bytes;
    bool truncated = false; // more than the bound was there; bytes hold the bound
    QString reason;         // for the error box, when not Ok
};

// Reads the whole file when it holds at most limit bytes. A larger file is TooLarge,
// or with truncate its first limit bytes and truncated set.
ReadResult readFile(const QString &path, qint64 limit, bool truncate = false);

// A list file (a stock list of values, one a line): read whole when it holds at most
// kSmallFileLimit bytes and decoded as UTF-8 where its bytes are UTF-8, else as
// Windows-1252 (formats/TextLines' decodeList). Throws Error "Cannot open file ..." with
// the reason when it cannot be read.
QString readList(const QString &path);

// Writes the file whole or not at all: the bytes go into a new file beside it
// (".NAME.vintoral-" and six letters or digits), which is synced, given the old file's
// permissions and renamed over it only when every byte was written. Any failure removes
// the new file (and nothing else), leaves the old one exactly as it was and gives the
// system's reason; the user's own such files left for over ten minutes (by a write that
// was killed) are removed. A link is followed to the file it names (a dangling one's
// target is made) only when it belongs to the user, to root or to the owner of the folder
// that holds it, in every folder the path passes through; any other link is refused,
// named. A device, FIFO, socket or folder of that name is refused before anything is
// opened. A file the user may not write is not written (the folder's write right would
// allow the rename): its reason is the system's for writing it.
//
// A file of another user's, or one with other hard links, is truncated and written where
// it is, as a shell's ">" writes it, so that it keeps its owner and its other names: that
// write is the one that a failure part of the way leaves cut short.
//
// Fallback::WriteInPlace: where the folder takes no new file but the file itself may be
// written (a user's file in a folder of someone else's), it is written in place too.
enum class Fallback { None, WriteInPlace };
bool replaceFile(const QString &path, const QByteArray &bytes, QString *reason,
                 Fallback fallback = Fallback::None);

// Why a file of this name cannot be replaced by replaceFile(), known before anything is
// written (a device, a FIFO, a socket or a folder there; a loop of links); empty when
// nothing stands in the way so far.
QString refusedTarget(const QString &path);

// An advisory lock on a file's folder (flock on a descriptor of the folder, never on the
// file, which a save replaces): one program at a time holds it, and the system drops it
// when the holder ends, however it ends. Released when the object goes.
class FolderLock
{
public:
    // Takes the lock on the folder of path, trying until waitMs have passed and calling
    // whileWaiting between tries (so that a window keeps answering). Null with the
    // reason when it cannot be had. Where the file system keeps no locks (ENOLCK,
    // EOPNOTSUPP), an object that holds none: the caller saves as it would with one.
    static std::unique_ptr<FolderLock> take(const QString &path, int waitMs,
                                            const std::function<void()> &whileWaiting,
                                            QString *reason);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd;
};

// Makes a folder and any missing folders above it; the folder itself with this mode.
// False with the system's reason for the step that failed.
bool makeFolders(const QString &path, int mode, QString *reason);

// Whether a file name matches a mask of "*" (any run of characters, or none) and "?"
// (any one character), every other character standing for itself, letters compared
// without regard to case.
bool matchesMask(const QString &name, const QString &mask);

// The plain files of a folder (no folders, no hidden files) whose names match the mask,
// sorted without regard to case.
QStringList filesMatching(const QString &folder, const QString &mask);

} // namespace FileAccess

} // namespace vintoral
