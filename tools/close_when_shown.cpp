// Preloaded into the program by tools/clean-root-check.sh: once the main window has been
// shown, prints its caption and closes it as the user would, which ends the program.
// Built inside the clean root with nothing but what the run command installed.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void closeWhenShown()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Form1") && w->isVisible()) {
                poll->stop();
                std::printf("caption: %s\n", qPrintable(w->windowTitle()));
                std::fflush(stdout);
                w->close();
                return;
            }
        }
    });
    poll->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeWhenShown)
