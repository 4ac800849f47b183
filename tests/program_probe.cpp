// The real program with a scripted user: starts it as main() does (no folder set by a
// test), prints the main window's caption once the language is loaded, and closes the
// main window as the user would, which saves its place. Run by the hostile-file suite
// from a copy placed in an odd folder.

#include "core/files/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "toolkit/Design.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vintoral::prepareApplication();
    std::printf("folder known: %d\n", vintoral::AppPaths::known() ? 1 : 0);
    createForms();
    Form1->show();
    QTimer::singleShot(0, [] {
        std::printf("caption: %s\n", Form1->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        Form1->close();
    });
    const int rc = QApplication::exec();
    destroyForms();
    return rc;
}
