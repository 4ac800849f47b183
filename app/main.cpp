#include "core/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QApplication>

int main(int argc, char *argv[])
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
