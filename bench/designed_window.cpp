// The main window's design alone: its .ui built by uic, with its pictures, and none of
// the program's own code; what any program showing this window pays.
// bench/startup_probe.py ends it with the preloaded probe.

#include "ui_Unit1.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::TForm1 design;
    design.setupUi(&window);
    window.show();
    return QApplication::exec();
}
