#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "toolkit/Design.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vintoral"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/vintoral-32.png")));
    vintoral::installFontSubstitutes();
    createForms();
    Form1->show();
    const int rc = QApplication::exec();
    destroyForms();
    return rc;
}
