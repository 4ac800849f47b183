#include "cli/CommandLine.h"
#include "core/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (vintoral::CommandLine::isCommandLineCall(arguments)) {
        // the command line: no window, no display, no settings file
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        // colour names from every language file the chooser would list, the user's last
        auto names =
            vintoral::CommandLine::colourNamesOfLanguageFiles(vintoral::AppPaths::folder());
        names.insert(vintoral::CommandLine::colourNamesOfLanguageFiles(
            vintoral::AppPaths::userDataFolder()));
        return vintoral::CommandLine::run(QCoreApplication::arguments().mid(1), out, err, names);
    }
    // any other argument is Qt's own (-style, -platform, -reverse, -qwindowgeometry)
    QApplication app(argc, argv);
    vintoral::prepareApplication();
    if (!vintoral::AppPaths::known()) // then nothing is read or written
        vintoral::showErrorBox(QStringLiteral(
            "Cannot find the folder of the program: its files cannot be read or written"));
    createForms();
    Form1->show();
    const int rc = QApplication::exec();
    destroyForms();
    return rc;
}
