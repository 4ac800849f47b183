#include "Printing.h"

#include "core/errors/Error.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>
#include <sys/stat.h>

namespace vintoral::Printing {

namespace {

QString &folderForTests()
{
    static QString folder;
    return folder;
}

// The module's entry, loaded once, from the executable's own folder only; a file of its
// name that is no regular file (a FIFO would hang the loader) is refused.
Entry entry()
{
    const QString folder =
        folderForTests().isEmpty() ? QCoreApplication::applicationDirPath() : folderForTests();
    const QString path = folder + QStringLiteral("/vintoral-printing.so");
    static Entry loaded = nullptr;
    static QString loadedFrom;
    if (loaded && loadedFrom == path)
        return loaded;
    loaded = nullptr;
    loadedFrom = path;
    const QByteArray name = QFile::encodeName(path);
    struct stat info
    {
    };
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        throw Error(QStringLiteral("Cannot print: %1 is missing or not a regular file").arg(path));
    void *module = ::dlopen(name.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!module)
        throw Error(QStringLiteral("Cannot print: %1").arg(QString::fromLocal8Bit(::dlerror())));
    loaded = reinterpret_cast<Entry>(::dlsym(module, kEntryName));
    if (!loaded)
        throw Error(QStringLiteral("Cannot print: %1").arg(QString::fromLocal8Bit(::dlerror())));
    return loaded;
}

} // namespace

Outcome print(QWidget *parent, const Job &job, QString *file)
{
    return entry()(parent, job, file);
}

void setModuleFolderForTests(const QString &folder)
{
    folderForTests() = folder;
}

} // namespace vintoral::Printing
