// Start-up of the program beside a bare window of the same toolkit.
//
//   startup vintoral   the real start-up: application, the five windows, the first
//                      showing with the language loaded; ends at the first paint
//   startup baseline   a bare window of the same size with a menu bar, shown once
//   startup ops N      after the real start-up, times N language switches and N
//                      computes of a typed value, then the readme window with the
//                      shipped readme and with a 2 MB RTF it writes, at the first
//                      showing and at the next
//
// Each prints its peak memory as "maxrss_kb=N"; bench/run.py runs them side by side.

#include "core/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit5.h"
#include "toolkit/Design.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>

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

// Milliseconds from asking for the readme window to the first paint of its text: what
// the user waits for. (The rest of a long document is laid out afterwards, a piece at a
// time, while the window already answers.)
double showReadme()
{
    struct PaintSeen : QObject
    {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    QWidget *text = Form5->findChild<QTextEdit *>(QStringLiteral("RichEdit1"))->viewport();
    text->installEventFilter(&watch);
    QElapsedTimer t;
    t.start();
    Form5->show();
    while (!watch.seen && t.elapsed() < 10000)
        QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    text->removeEventFilter(&watch);
    Form5->hide();
    QApplication::processEvents();
    return ms;
}

int readmes()
{
    startProgram();
    Form1->show();
    QApplication::processEvents();
    const double shipped = showReadme();
    // a 2 MB RTF of short runs, beside a copy of the program's folder
    QTemporaryDir dir;
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; rtf.size() < 2 * 1024 * 1024; ++i)
        rtf += (i % 2 ? "\\b " : "\\b0 ") + QByteArray("palabra ") + (i % 40 ? "" : "\\par ");
    rtf += "}";
    QFile big(QDir(dir.path()).filePath(QStringLiteral("grande.rtf")));
    if (!big.open(QIODevice::WriteOnly) || big.write(rtf) != rtf.size())
        return 1;
    big.close();
    QFile ini(QDir(dir.path()).filePath(QStringLiteral("Vintoral.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write("[Configuracion]\r\nIdiomatxt=grande.rtf\r\n");
    ini.close();
    vintoral::AppPaths::setFolderForTests(dir.path());
    const double first = showReadme();
    const double again = showReadme();
    vintoral::AppPaths::setFolderForTests(QString());
    std::printf("readme_shipped_ms=%.2f\nreadme_2mb_first_ms=%.1f\nreadme_2mb_again_ms=%.2f\n",
                shipped, first, again);
    destroyForms();
    return 0;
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
    return readmes();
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
