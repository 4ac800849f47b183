#pragma once

#include <QMainWindow>
#include <QMenuBar>

// The start-up yardstick's window: the main window's size, a menu bar of three menus.
inline void makeBareWindow(QMainWindow &window)
{
    for (const char *menu : {"&Archivo", "&Ver", "A&yuda"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("x"));
    auto *central = new QWidget;
    central->setFixedSize(337, 261);
    window.setCentralWidget(central);
}
