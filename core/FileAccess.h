#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Replaces the file with these bytes at once: they go into a new file beside it, which
// is synced and renamed over it only when every byte was written. Any failure removes
// the new file, leaves the old one exactly as it was and gives the system's reason. A
// file the user may not write is not replaced (the folder's write right would allow the
// rename): its reason is the system's for writing it.
bool replaceFile(const QString &path, const QByteArray &bytes, QString *reason);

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
