// The window of the program, loaded by vintoral only when it opens its window.

#include "core/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QApplication>

extern "C" __attribute__((visibility("default"))) int vintoralWindowMain(int &argc, char *argv[])
{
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
