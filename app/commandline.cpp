// The command line of the program, which vintoral hands a call with one of the program's
// options to: Qt Core only, no window, no display, no settings file. A program of its own,
// so that Qt Core and its libraries are loaded as any program's are, in one scope.

#include "cli/CommandLine.h"
#include "core/files/AppPaths.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>

int main(int argc, char *argv[])
{
    std::signal(SIGXFSZ, SIG_IGN); // a write past a file-size limit fails as a write
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // colour names from every language file the chooser would list, the user's last;
    // read only when a colour is not named in English
    const auto colourNames = [] {
        using vintoral::CommandLine::colourNamesOfLanguageFiles;
        auto names = colourNamesOfLanguageFiles(vintoral::AppPaths::dataFolder());
        names.insert(colourNamesOfLanguageFiles(vintoral::AppPaths::userDataFolder()));
        return names;
    };
    return vintoral::CommandLine::run(QCoreApplication::arguments().mid(1), in, out, err,
                                      colourNames);
}
