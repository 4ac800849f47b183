// The start-up yardstick: a bare Qt window of the main window's size with a menu bar of
// three menus, shown once. bench/startup_probe.py ends it with the preloaded probe.

#include "BareWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    makeBareWindow(window);
    window.show();
    return QApplication::exec();
}
