#pragma once

// Runs the real program's windows in a temporary copy of its folder, under the
// offscreen platform, and operates modal windows from a timer armed before the click
// that opens them.

#include "core/files/AppPaths.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "toolkit/Design.h"
#include "toolkit/FileListBox.h"
#include "toolkit/LineStore.h"
#include "toolkit/Shape.h"
#include "toolkit/SpeedButton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

// Runs a helper that checks with QVERIFY or QCOMPARE and ends the calling test at the
// helper's first failure, as a check written in the test itself would.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// A control of a window, found by its object name as a user's view of the window finds
// it. A name that is not there is a fault of the window, not of one test: stop at once.
template <class T = QWidget>
T *control(const QObject *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qFatal("%s has no %s named %s", window ? qPrintable(window->objectName()) : "(none)",
               T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// Whether the designed font, or a face with its metrics, is installed: text-width checks
// mean nothing in another face. Tests that measure text skip with this reason otherwise.
inline bool designedFontInstalled()
{
    const QString family = QFontInfo(QApplication::font()).family();
    return family == QLatin1String("MS Sans Serif") || family == QLatin1String("Liberation Sans") ||
           family == QLatin1String("Arial");
}
#define SKIP_WITHOUT_DESIGNED_FONT()                                                               \
    do {                                                                                           \
        if (!designedFontInstalled())                                                              \
            QSKIP("neither MS Sans Serif nor Liberation Sans nor Arial is installed "              \
                  "(fonts-liberation): caption widths cannot be checked");                         \
    } while (false)

// The picker's row 1..13: click area, name and swatch.
inline vintoral::SpeedButton *pickerRowButton(int row)
{
    return control<vintoral::SpeedButton>(Form2, QStringLiteral("SpeedButton%1").arg(row));
}
// The shown top-level window of a Qt class ("QTipLabel", "QWhatsThat"), or none.
inline QWidget *shownWindowOfClass(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            return w;
    return nullptr;
}

inline QLabel *pickerRowLabel(int row)
{
    return control<QLabel>(Form2, QStringLiteral("Label%1").arg(row));
}
inline vintoral::Shape *pickerSwatch(int row)
{
    return control<vintoral::Shape>(Form2, QStringLiteral("Shape%1").arg(row));
}

class ProgramFolder
{
public:
    ProgramFolder() { vintoral::AppPaths::setFolderForTests(m_dir.path()); }
    ~ProgramFolder() { vintoral::AppPaths::setFolderForTests(QString()); }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QString path(const QString &name = QString()) const
    {
        return QDir(m_dir.path()).filePath(name);
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString &name) const { return QFile::exists(path(name)); }
    // Copies a shipped file (lang/...) beside the "executable".
    void copyShipped(const QString &source, const QString &name) const
    {
        QFile::remove(path(name));
        QVERIFY(QFile::copy(QStringLiteral(VINTORAL_SOURCE_DIR "/") + source, path(name)));
    }

private:
    QTemporaryDir m_dir;
};

// Handlers armed before the last cancelModalHandlers() stop watching.
inline int &modalGeneration()
{
    static int generation = 0;
    return generation;
}

inline void cancelModalHandlers()
{
    ++modalGeneration();
}

// The program as it starts: the main window shown and painted, then the four others
// made hidden, all before a user could click.
[[nodiscard]] inline bool startProgram()
{
    vintoral::prepareApplication();
    createForms();
    Form1->show();
    return QTest::qWaitForWindowExposed(Form1) && QTest::qWaitFor([] { return Form5 != nullptr; });
}

// Makes a window the active one and waits until it is itself: the toolkit's own wait
// counts a window as active while a window it owns (the palette, the chooser) has the
// focus, and the other way round, so typing could still go to the other one.
[[nodiscard]] inline bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Ends the program as the test left it. A window that a test left open (an error box, a
// dialog) is a leak of that test: it fails, and the window is closed for the next one.
inline void stopProgram()
{
    cancelModalHandlers();
    destroyForms();
    QStringList open;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isVisible()) {
            open << (w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                               : w->objectName());
            w->close();
        }
    }
    QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("left open: ") + open.join(u", ")));
}

// Runs action on the next modal window that opens (the picker, a dialog or an error
// box), from inside its event loop; arm it just before the click that opens one. The
// window is closed afterwards if the action left it open. The result tells whether one
// opened.
using ModalAction = std::function<void(QWidget *)>;

inline void pollForModal(const ModalAction &action, const std::shared_ptr<bool> &seen,
                         int triesLeft)
{
    const int generation = modalGeneration();
    QTimer::singleShot(5, qApp, [action, seen, triesLeft, generation] {
        if (generation != modalGeneration())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (triesLeft > 0)
                pollForModal(action, seen, triesLeft - 1);
            return;
        }
        *seen = true;
        action(modal);
        if (QApplication::activeModalWidget() == modal && modal->isVisible())
            modal->close();
    });
}

// Closes every error box that opens until cancelModalHandlers(), keeping their texts.
inline void pollForErrorBoxes(const std::shared_ptr<QStringList> &texts, int generation)
{
    QTimer::singleShot(5, qApp, [texts, generation] {
        if (generation != modalGeneration())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts->append(box->text());
            box->close();
        }
        pollForErrorBoxes(texts, generation);
    });
}

inline std::shared_ptr<QStringList> collectErrorBoxes()
{
    auto texts = std::make_shared<QStringList>();
    pollForErrorBoxes(texts, modalGeneration());
    return texts;
}

inline std::shared_ptr<bool> onNextModal(ModalAction action)
{
    auto seen = std::make_shared<bool>(false);
    pollForModal(action, seen, 200);
    return seen;
}

// The fixture of every suite that runs the program's windows: before each test a fresh
// copy of the program's folder (settings and language files of the test's own), after it
// the program ended as the test left it, every window checked closed (stopProgram) and
// the folder gone. A suite adds its own steps in setUp() and tearDown().
class ProgramTest : public QObject
{
    Q_OBJECT

protected:
    // The program's folder of the test that runs.
    ProgramFolder &folder() const { return *m_folder; }
    virtual void setUp() {}
    virtual void tearDown() {}

private slots:
    void init()
    {
        m_folder = std::make_unique<ProgramFolder>();
        setUp();
    }
    void cleanup()
    {
        tearDown();
        stopProgram();
        m_folder.reset();
    }

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

// Runs the suites one after the other under one application, on this locale (a decimal
// mark of its own); what main() of a suite's file does.
template <class... Suites>
int runSuites(int argc, char *argv[], const char *locale = nullptr)
{
    if (locale)
        qputenv("LC_ALL", locale);
    QApplication app(argc, argv);
    int failed = 0;
    const auto run = [&](auto suite) { failed += QTest::qExec(&suite, argc, argv); };
    (run(Suites()), ...);
    return failed;
}

// What the readme window shows when no readme was found.
inline const QString kDesignerText =
    QStringLiteral("    \n\n\n\n\n\n              File leeme.txt Not Found");

// Opens the readme window from the menu and returns what it shows, or a text that says
// what happened instead.
inline QString showReadme()
{
    auto shown = std::make_shared<QString>(QStringLiteral("(the readme window did not open)"));
    onNextModal([shown](QWidget *modal) {
        if (modal != Form5)
            return;
        *shown = control<QTextEdit>(Form5, "RichEdit1")->toPlainText();
        QTest::mouseClick(control<QPushButton>(Form5, "Button1"), Qt::LeftButton);
    });
    control<QAction>(Form1, "Leeme1")->trigger();
    return *shown;
}

// A pick as the user makes it: the band's button, then a row of the palette. False, with
// the reason logged, when the palette did not open or did not close; call it in QVERIFY.
[[nodiscard]] inline bool pickColour(int band, int row)
{
    auto *button = control<vintoral::SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(band));
    auto opened = std::make_shared<QWidget *>(nullptr);
    auto seen = onNextModal([row, opened](QWidget *modal) {
        *opened = modal;
        if (modal == Form2)
            QTest::mouseClick(pickerRowButton(row), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    if (!*seen || *opened != Form2) {
        qWarning("band %d: the palette did not open", band);
        return false;
    }
    if (Form2->isVisible()) {
        qWarning("band %d, row %d: the palette stayed open", band, row);
        return false;
    }
    return !QTest::currentTestFailed();
}

// Opens the chooser and runs action inside it.
inline void inChooser(const std::function<void()> &action)
{
    auto seen = onNextModal([&](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form3));
        action();
        QTest::mouseClick(control<QPushButton>(Form3, "Button1"), Qt::LeftButton);
    });
    control<QAction>(Form1, "Idioma1")->trigger();
    QVERIFY(*seen);
    QVERIFY(!Form3->isVisible());
}

// A pick with the mouse in the opened list.
inline void clickEntry(const QString &name)
{
    QComboBox *box = control<QComboBox>(Form3, "ComboBox1");
    const int index = box->findText(name, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(name));
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTRY_VERIFY(!view->isVisible());
}
