// Start-up of the program beside a bare window of the same toolkit.
//
//   startup vintoral   the real start-up: application, the five windows, the first
//                      showing with the language loaded; ends at the first paint
//   startup baseline   a bare window of the same size with a menu bar, shown once
//   startup ops N      after the real start-up, times N language switches and N
//                      computes of a typed value
//
// Each prints its peak memory as "maxrss_kb=N"; bench/run.py runs them side by side.

#include "core/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "toolkit/Design.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Time since main() began.
QElapsedTimer &sinceMain()
{
    static QElapsedTimer timer;
    return timer;
}

// Ends the event loop at the first paint of the given window and says when it came.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window) : m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_window && !m_seen) {
            m_seen = true;
            std::printf("first_paint_ms=%.3f\n", sinceMain().nsecsElapsed() / 1e6);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};

long maxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int baseline()
{
    QMainWindow window;
    for (const char *menu : {"&Archivo", "&Ver", "A&yuda"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("x"));
    auto *central = new QWidget;
    central->setFixedSize(337, 261);
    window.setCentralWidget(central);
    FirstPaint quitter(&window);
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}

void startProgram()
{
    vintoral::prepareApplication();
    createForms();
}

int program()
{
    startProgram();
    FirstPaint quitter(Form1);
    Form1->installEventFilter(&quitter);
    Form1->show();
    return QApplication::exec();
}

int operations(int n)
{
    startProgram();
    Form1->show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        Form1->cargaridioma();
    const double switchUs = t.nsecsElapsed() / 1000.0 / n;
    Form1->findChild<QRadioButton *>(QStringLiteral("R2"))->setChecked(true);
    Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("4,7"));
    t.restart();
    for (int i = 0; i < n; ++i)
        Form1->Button1Click();
    const double computeUs = t.nsecsElapsed() / 1000.0 / n;
    std::printf("language_switch_us=%.1f\ncompute_us=%.1f\n", switchUs, computeUs);
    destroyForms();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain().start();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("vintoral");
    QApplication app(argc, argv);
    int rc = 0;
    if (mode == "baseline")
        rc = baseline();
    else if (mode == "ops")
        rc = operations(argc > 2 ? std::atoi(argv[2]) : 200);
    else
        rc = program();
    std::printf("maxrss_kb=%ld\n", maxRssKb());
    return rc;
}
