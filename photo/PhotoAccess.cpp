/*
 * Finds, checks and loads the photo library, then passes calls on through its table of function
 * pointers. lookAt asks loadedEntries for that table at each call; it is kept from the first
 * success until the path changes. The folder set for tests is part of that path, so a new one
 * takes effect at the next call.
 */
#include "photo/Photo.h"

#include "core/errors/Error.h"
#include "core/files/AppPaths.h"
#include "core/files/ProgramFile.h"

#include <QFile>

#include <dlfcn.h>

namespace vintoral::Photo {

namespace {

QString &folderForTests()
{
    static QString folder;
    return folder;
}

} // namespace

// The library's entries, loaded once from the executable's own folder, and only when it
// is a regular file built for this kind of machine (as the programs it executes are).
const Entries &loadedEntries()
{
    // Only the test folder gets a slash added: AppPaths::folder() has to end in one.
    const QString path =
        (folderForTests().isEmpty() ? AppPaths::folder() : folderForTests() + u'/') +
        QStringLiteral("vintoral-photo.so");
    static const Entries *loaded = nullptr;
    static QString loadedFrom;
    if (loaded && loadedFrom == path)
        return *loaded;
    // Cleared before anything can throw, so that after a failure the next call tries again, even
    // with the same path.
    loaded = nullptr;
    loadedFrom = path;
    const QByteArray name = QFile::encodeName(path);
    char why[4096 + 256];
    switch (ProgramFile::examine(name.constData(), why, sizeof why)) {
    case ProgramFile::Candidate::Missing:
        throw Error(QStringLiteral("Cannot read photos: %1 is missing").arg(path));
    case ProgramFile::Candidate::Refused:
        throw Error(QStringLiteral("Cannot read photos: %1").arg(QString::fromLocal8Bit(why)));
    case ProgramFile::Candidate::Usable:
        break;
    }
    // The handle is never closed: the table kept in loaded lies inside the library.
    void *library = ::dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        throw Error(
            QStringLiteral("Cannot read photos: %1").arg(QString::fromLocal8Bit(::dlerror())));
    const auto entry = reinterpret_cast<Entry>(::dlsym(library, kEntryName));
    if (!entry)
        throw Error(
            QStringLiteral("Cannot read photos: %1").arg(QString::fromLocal8Bit(::dlerror())));
    loaded = entry();
    return *loaded;
}

Sight lookAt(const QString &file)
{
    return loadedEntries().lookAtFile(file, AppPaths::dataFolder());
}

void setLibraryFolderForTests(const QString &folder)
{
    folderForTests() = folder;
}

} // namespace vintoral::Photo
