#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "toolkit/Design.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vintoral::prepareApplication();
    createForms();
    Form1->show();
    const int rc = QApplication::exec();
    destroyForms();
    return rc;
}
