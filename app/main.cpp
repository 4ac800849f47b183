// vintoral: the command line answers here on Qt Core alone; the window lives in a
// library of its own beside the program (vintoral-window.so), loaded only to open it,
// so that a command-line call loads no window-system library at all.

#include "cli/CommandLine.h"
#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <dlfcn.h>

namespace {

int answerOnTheCommandLine(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // colour names from every language file the chooser would list, the user's last;
    // read only when a colour is not named in English
    const auto colourNames = [] {
        using vintoral::CommandLine::colourNamesOfLanguageFiles;
        auto names = colourNamesOfLanguageFiles(vintoral::AppPaths::folder());
        names.insert(colourNamesOfLanguageFiles(vintoral::AppPaths::userDataFolder()));
        return names;
    };
    return vintoral::CommandLine::run(QCoreApplication::arguments().mid(1), in, out, err,
                                      colourNames);
}

int openTheWindow(int &argc, char *argv[])
{
    // by its full name only: never a library of that name found on a search path
    const QString folder = vintoral::AppPaths::folder();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "vintoral: cannot find the folder of the program\n");
        return 1;
    }
    const QByteArray library = QFile::encodeName(folder + QStringLiteral("vintoral-window.so"));
    void *window = dlopen(library.constData(), RTLD_NOW | RTLD_LOCAL);
    const auto start =
        window ? reinterpret_cast<int (*)(int &, char **)>(dlsym(window, "vintoralWindowMain"))
               : nullptr;
    if (!start) {
        std::fprintf(stderr, "vintoral: cannot open the window: %s\n", dlerror());
        return 1;
    }
    return start(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (vintoral::CommandLine::isCommandLineCall(arguments))
        return answerOnTheCommandLine(argc, argv); // no window, no display, no settings file
    // any other argument is Qt's own (-style, -platform, -reverse, -qwindowgeometry)
    return openTheWindow(argc, argv);
}
