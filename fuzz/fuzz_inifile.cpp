// Any file read as settings: reads give text of at most 255 characters, a write
// followed by a save and a fresh open reads back what was written, and the rest of
// the file is kept.

#include "core/errors/Error.h"
#include "settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace vintoral;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vintoral.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    IniFile ini(path);
    const QString lang =
        ini.readString(QStringLiteral("Configuracion"), QStringLiteral("Idioma"), {});
    if (lang.size() > IniFile::kMaxValue)
        std::abort();
    ini.readInteger(QStringLiteral("configuracion"), QStringLiteral("top"), 0);
    ini.writeInteger(QStringLiteral("configuracion"), QStringLiteral("left"), -42);
    ini.writeString(QStringLiteral("Configuracion"), QStringLiteral("Idiomatxt"),
                    QStringLiteral("readme.txt"));
    ini.close();
    const IniFile again(path);
    if (again.readInteger(QStringLiteral("configuracion"), QStringLiteral("left"), 0) != -42 ||
        again.readString(QStringLiteral("Configuracion"), QStringLiteral("Idiomatxt"), {}) !=
            QLatin1String("readme.txt"))
        std::abort();
    return 0;
}
