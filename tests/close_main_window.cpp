// Loaded into the packaged program with LD_PRELOAD: once the program runs, it prints
// the main window's caption and the style it is drawn in, and closes that window as the user
// would, which saves its place and ends the program. The program itself is not changed.

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProxyStyle>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// Waits for the main window to show (however busy the machine), then closes it; says so
// and ends the program when none shows within half a minute.
void closeMainWindowSoon()
{
    auto *poll = new QTimer(qApp);
    auto *waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, waited] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->objectName() == QLatin1String("Form1") && w->isVisible()) {
                poll->stop();
                delete waited;
                std::printf("caption: %s\n", w->windowTitle().toUtf8().constData());
                // the style beneath the program's own proxies
                const QStyle *style = w->style();
                while (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
                    style = proxy->baseStyle();
                std::printf("style: %s\n", qPrintable(style->name()));
                std::fflush(stdout);
                w->close();
                return;
            }
        }
        if (waited->elapsed() > 30000) {
            poll->stop();
            delete waited;
            std::printf("no main window\n");
            std::fflush(stdout);
            QCoreApplication::exit(3);
        }
    });
    poll->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeMainWindowSoon)
