// Start-up of the program beside a bare window of the same toolkit.
//
//   startup vintoral   the real start-up: application, the main window, its first
//                      showing with the language loaded; ends at the end of its first
//                      full paint
//   startup others     the same, on until the other four windows are made, hidden,
//                      after that paint
//   startup design     the main window's design alone: its .ui built by uic, with the
//                      designed font and none of the program's own code; what any
//                      program showing this window pays
//   startup baseline   a bare window of the same size with a menu bar, shown once
//   startup interactions N
//                      after the real start-up, times each action of the user N
//                      times, from the action to the paint it causes, beside the same
//                      action on bare Qt widgets: opening the picker, a pick, a
//                      keystroke, a compute, a language pick with its save, the readme
//                      window with the shipped readme and with a 2 MB RTF
//
// Each prints its peak memory as "maxrss_kb=N"; bench/run.py runs them side by side.

#include "BareWindow.h"
#include "core/files/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit5.h"
#include "toolkit/Design.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

// Time since main() began.
QElapsedTimer &sinceMain()
{
    static QElapsedTimer timer;
    return timer;
}

long maxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Ends the process once the first paint pass of the given window, its children included,
// is over, or once done() is true after it, and says when that was and the peak memory
// until then. The process ends there, for the program and the bare window alike: what
// would run after it is no part of what is measured.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window, std::function<bool()> done = {})
        : m_window(window), m_done(std::move(done))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_window && !m_seen) {
            m_seen = true;
            // queued: runs after the children have painted in the same pass
            QMetaObject::invokeMethod(this, &FirstPaint::finish, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void finish()
    {
        if (m_done && !m_done()) {
            QMetaObject::invokeMethod(this, &FirstPaint::finish, Qt::QueuedConnection);
            return;
        }
        std::printf("first_paint_ms=%.3f\nmaxrss_kb=%ld\n", sinceMain().nsecsElapsed() / 1e6,
                    maxRssKb());
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget *m_window;
    std::function<bool()> m_done;
    bool m_seen = false;
};

int baseline()
{
    QMainWindow window;
    makeBareWindow(window);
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

// With othersMade, it goes on until the other four windows are made after the first
// paint, while the user already sees the main window.
int program(bool othersMade)
{
    startProgram();
    FirstPaint quitter(Form1, othersMade ? std::function<bool()>([] { return Form5 != nullptr; })
                                         : std::function<bool()>());
    Form1->installEventFilter(&quitter);
    Form1->show();
    return QApplication::exec();
}

int designAlone()
{
    vintoral::prepareApplication();
    QMainWindow window;
    Ui::TForm1 design;
    design.setupUi(&window);
    FirstPaint quitter(&window);
    window.installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}

// Milliseconds from an action to the first paint of a widget it changes. An action
// that opens a modal window returns only when it closes: close it from onPaint.
double timeToPaint(QWidget *target, const std::function<void()> &action,
                   const std::function<void()> &onPaint = {})
{
    struct Clock : QObject
    {
        QElapsedTimer t;
        QWidget *watched = nullptr;
        std::function<void()> onPaint;
        double ms = -1;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == watched && e->type() == QEvent::Paint && ms < 0) {
                ms = t.nsecsElapsed() / 1e6;
                if (onPaint)
                    QMetaObject::invokeMethod(qApp, onPaint, Qt::QueuedConnection);
            }
            return false;
        }
    } clock;
    clock.watched = target;
    clock.onPaint = onPaint;
    target->installEventFilter(&clock);
    clock.t.start();
    action();
    while (clock.ms < 0 && clock.t.elapsed() < 10000)
        QApplication::processEvents();
    target->removeEventFilter(&clock);
    QApplication::processEvents();
    return clock.ms;
}

// The median and the 90th percentile of n timings of an action, printed as name_p50
// and name_p90.
void report(const char *name, int n, const std::function<double()> &once)
{
    std::vector<double> ms;
    for (int i = 0; i < n; ++i)
        ms.push_back(once());
    std::sort(ms.begin(), ms.end());
    std::printf("%s_p50=%.3f\n%s_p90=%.3f\n", name, ms[ms.size() / 2], name,
                ms[std::min(ms.size() - 1, ms.size() * 9 / 10)]);
}

QByteArray bigRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; rtf.size() < 2 * 1024 * 1024; ++i)
        rtf += (i % 2 ? "\\b " : "\\b0 ") + QByteArray("palabra ") + (i % 40 ? "" : "\\par ");
    return rtf + "}";
}

// The same text as HTML, for a bare text view.
QString bigHtml()
{
    QString html = QStringLiteral("<p>");
    for (int i = 0; html.size() < 2 * 1024 * 1024; ++i)
        html += (i % 2 ? QStringLiteral("<b>palabra </b>") : QStringLiteral("palabra ")) +
                (i % 40 ? QString() : QStringLiteral("</p><p>"));
    return html + QStringLiteral("</p>");
}

// The user's actions on the program, each against the same action on bare Qt widgets.
int interactions(int n)
{
    QTemporaryDir dir;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &name : here.entryList({"*.vtl", "*.txt"}, QDir::Files))
        QFile::copy(here.filePath(name), QDir(dir.path()).filePath(name));
    QFile big(QDir(dir.path()).filePath(QStringLiteral("grande.rtf")));
    if (!big.open(QIODevice::WriteOnly) || big.write(bigRtf()) <= 0)
        return 1;
    big.close();
    vintoral::AppPaths::setFolderForTests(dir.path());
    startProgram();
    Form1->show();
    if (!QTest::qWaitFor([] { return Form5 != nullptr; })) // the others, made after the first paint
        return 1;
    auto *edit = Form1->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *result = Form1->findChild<QLabel *>(QStringLiteral("Label2"));
    auto *band = Form1->findChild<QWidget *>(QStringLiteral("SpeedButton1"));
    Form1->findChild<QRadioButton *>(QStringLiteral("R2"))->setChecked(true);

    // the bare counterparts: a window with a button, a label and an entry, and a dialog
    // of thirteen buttons
    QWidget bare;
    auto *bareButton = new QPushButton(QStringLiteral("band"), &bare);
    auto *bareLabel = new QLabel(&bare);
    bareLabel->setGeometry(0, 40, 300, 25);
    auto *bareEdit = new QLineEdit(&bare);
    bareEdit->setGeometry(0, 80, 100, 20);
    QList<QLabel *> bareCaptions;
    for (int i = 0; i < 41; ++i) {
        auto *l = new QLabel(&bare);
        l->setGeometry(110 + (i % 4) * 50, 100 + (i / 4) * 14, 50, 14);
        bareCaptions << l;
    }
    bare.resize(337, 261);
    QDialog bareDialog(&bare);
    QList<QPushButton *> rows;
    for (int i = 0; i < 13; ++i) {
        rows << new QPushButton(QString::number(i), &bareDialog);
        rows.last()->setGeometry(0, i * 20, 100, 20);
        QObject::connect(rows.last(), &QPushButton::clicked, &bareDialog, [&, i] {
            bareLabel->setText(QStringLiteral("%1 Kohms").arg(i));
            bareDialog.accept();
        });
    }
    QObject::connect(bareButton, &QPushButton::clicked, &bareDialog, &QDialog::exec);
    QDialog bareReadme;
    auto *bareText = new QTextEdit(&bareReadme);
    bareText->setGeometry(0, 0, 346, 200);
    bare.show();
    QApplication::processEvents();

    report("open_picker", n, [&] {
        return timeToPaint(
            Form2, [&] { QTest::mouseClick(band, Qt::LeftButton); }, [] { Form2->close(); });
    });
    report("bare_open_picker", n, [&] {
        return timeToPaint(
            &bareDialog, [&] { QTest::mouseClick(bareButton, Qt::LeftButton); },
            [&] { bareDialog.reject(); });
    });
    int row = 2;
    report("pick", n, [&] {
        // The window takes the pick once the picker has closed, as the modal dialog
        // returns: the clock runs from the click on the row to the result's repaint.
        row = row == 2 ? 3 : 2;
        struct ResultPaint : QObject
        {
            QElapsedTimer sinceClick;
            double ms = -1;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint && sinceClick.isValid() && ms < 0)
                    ms = sinceClick.nsecsElapsed() / 1e6;
                return false;
            }
        } paint;
        result->installEventFilter(&paint);
        timeToPaint(
            Form2, [&] { QTest::mouseClick(band, Qt::LeftButton); },
            [&] {
                paint.sinceClick.start();
                QTest::mouseClick(
                    Form2->findChild<QWidget *>(QStringLiteral("SpeedButton%1").arg(row)),
                    Qt::LeftButton);
            });
        while (paint.ms < 0 && paint.sinceClick.isValid() && paint.sinceClick.elapsed() < 10000)
            QApplication::processEvents();
        result->removeEventFilter(&paint);
        return paint.ms;
    });
    report("bare_pick", n, [&] {
        double ms = -1;
        row = row == 2 ? 3 : 2;
        timeToPaint(
            &bareDialog, [&] { QTest::mouseClick(bareButton, Qt::LeftButton); },
            [&] {
                ms = timeToPaint(bareLabel, [&] { QTest::mouseClick(rows[row], Qt::LeftButton); });
            });
        return ms;
    });
    report("keystroke", n, [&] {
        edit->setText(QString());
        return timeToPaint(edit, [&] { QTest::keyClick(edit, Qt::Key_4); });
    });
    report("bare_keystroke", n, [&] {
        bareEdit->setText(QString());
        return timeToPaint(bareEdit, [&] { QTest::keyClick(bareEdit, Qt::Key_4); });
    });
    int value = 0;
    report("compute", n, [&] {
        edit->setText((++value % 2) ? QStringLiteral("4,7") : QStringLiteral("3,3"));
        return timeToPaint(result, [] { Form1->Button1Click(); });
    });
    report("bare_compute", n, [&] {
        return timeToPaint(bareLabel, [&] {
            bareLabel->setText((++value % 2) ? QStringLiteral("4,7 Kohms")
                                             : QStringLiteral("3,3 Kohms"));
        });
    });
    // a language pick: the captions painted and the settings saved
    int language = 0;
    report("language_switch", n, [&] {
        QElapsedTimer t;
        t.start();
        Form3->ComboBox1Select(++language % 2);
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    });
    report("bare_language_switch", n, [&] {
        QElapsedTimer t;
        t.start();
        const QString text = (++language % 2) ? QStringLiteral("Archivo") : QStringLiteral("File");
        for (QLabel *l : bareCaptions)
            l->setText(text);
        bare.repaint();
        QSaveFile ini(QDir(dir.path()).filePath(QStringLiteral("bare.ini")));
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("[Configuracion]\r\nIdioma=" + text.toLatin1() + "\r\n\r\n");
            ini.commit();
        }
        QApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    });
    // the readme window, with the shipped readme; the same text in a bare view
    QFile shippedFile(QDir(dir.path()).filePath(QStringLiteral("leeme.txt")));
    const QString shipped = shippedFile.open(QIODevice::ReadOnly)
                                ? QString::fromLatin1(shippedFile.readAll())
                                : QString();
    report("readme", n, [&] {
        auto *view = Form5->findChild<QTextEdit *>(QStringLiteral("RichEdit1"))->viewport();
        return timeToPaint(
            view, [] { Form5->show(); }, [] { Form5->hide(); });
    });
    report("bare_readme", n, [&] {
        return timeToPaint(
            bareText->viewport(),
            [&] {
                bareText->setPlainText(shipped);
                bareReadme.show();
            },
            [&] { bareReadme.hide(); });
    });
    // a 2 MB RTF readme, at its first showing (read afresh each time: it changed)
    QFile ini(QDir(dir.path()).filePath(QStringLiteral("Vintoral.ini")));
    const int bigRuns = std::max(3, n / 5);
    report("readme_2mb", bigRuns, [&] {
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("[Configuracion]\r\nIdiomatxt=grande.rtf\r\n");
            ini.close();
        }
        QFile::remove(big.fileName());
        if (big.open(QIODevice::WriteOnly)) {
            big.write(bigRtf() + QByteArray(++value % 7, ' ')); // a new size: read afresh
            big.close();
        }
        auto *view = Form5->findChild<QTextEdit *>(QStringLiteral("RichEdit1"))->viewport();
        const double ms = timeToPaint(
            view, [] { Form5->show(); }, [] { Form5->hide(); });
        QElapsedTimer settle; // the rest laid in before the next round
        settle.start();
        while (settle.elapsed() < 1500)
            QApplication::processEvents();
        return ms;
    });
    const QString html = bigHtml();
    report("bare_readme_2mb", bigRuns, [&] {
        return timeToPaint(
            bareText->viewport(),
            [&] {
                bareText->setHtml(html);
                bareReadme.show();
            },
            [&] { bareReadme.hide(); });
    });
    vintoral::AppPaths::setFolderForTests(QString());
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
    else if (mode == "design")
        rc = designAlone();
    else if (mode == "interactions")
        rc = interactions(argc > 2 ? std::atoi(argv[2]) : 30);
    else
        rc = program(mode == "others");
    std::printf("maxrss_kb=%ld\n", maxRssKb());
    return rc;
}
