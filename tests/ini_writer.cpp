// One copy of the program saving one setting, as a process of its own: opens the
// settings file, sets a key and saves. Run by the settings suite beside other copies.
//   ini_writer FILE SECTION KEY VALUE

#include "core/errors/Error.h"
#include "settings/IniFile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    try {
        vintoral::IniFile ini(args[1]);
        ini.writeString(args[2], args[3], args[4]);
        ini.close();
    } catch (const vintoral::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
