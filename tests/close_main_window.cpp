// Loaded into the packaged program with LD_PRELOAD: once the program runs, it prints
// the main window's caption and the style in use, and closes that window as the user would, which
// saves its place and ends the program. The program itself is not changed.

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void closeMainWindowSoon()
{
    QTimer::singleShot(200, [] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->objectName() == QLatin1String("Form1") && w->isVisible()) {
                std::printf("caption: %s\n", w->windowTitle().toUtf8().constData());
                std::printf("style: %s\n", qPrintable(QApplication::style()->name()));
                std::fflush(stdout);
                w->close();
                return;
            }
        }
        std::printf("no main window\n");
        std::fflush(stdout);
        QCoreApplication::exit(3);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeMainWindowSoon)
