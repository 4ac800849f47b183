// The start-up yardstick: a bare Qt window of the main window's size with a menu bar of
// three menus, shown once. bench/startup_probe.py ends it with the preloaded probe.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char *menu : {"&Archivo", "&Ver", "A&yuda"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("x"));
    auto *central = new QWidget;
    central->setFixedSize(337, 261);
    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
