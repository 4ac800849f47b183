// File > Photo: a resistor read from a photo of the test data, corrected by the user, and
// handed to the main window as picks would be.

#include "ProgramFixture.h"

#include "cli/Options.h"
#include "core/language/LanguageFile.h"
#include "core/rules/ColourTable.h"
#include "forms/FormPhoto.h"
#include "forms/PhotoView.h"
#include "photo/Photo.h"

#include <QClipboard>
#include <QListWidget>
#include <QSignalSpy>

using namespace vintoral;

// Drives the photo window inside the test process with keys, clicks and menu actions, and checks
// what it shows and what the main window receives. A test normally opens the window through the
// File menu, has it read a photo from the test data, and then corrects, turns, copies or hands
// over the reading. Reading ends with a signal, so nothing may be checked before that signal has
// come. The captions and colour names expected here are the Spanish ones. The last test looks at
// how command-line arguments choose between the window and the command line.
class TestPhotoWindow : public ProgramTest
{
    Q_OBJECT
private slots:
    void opensFromTheFileMenuAfterCombinations();
    void readsAPhotoAndHandsItToTheMainWindow();
    void aCorrectedColourIsReadAndUndone();
    void turningRoundReadsFromTheOtherEnd();
    void theKeyboardReachesTheEndsAndBands();
    void ctrlCCopiesTheReading();
    void whatIsNoPhotoIsSaid();
    void onePhotoArgumentOpensTheWindow();

protected:
    // The library is looked for in the build folder, but the model and the calibration in the
    // test's own folder, so these two are copied there. QFile::copy refuses to overwrite, so the
    // folder must not hold them yet.
    void setUp() override
    {
        // the reader and its model, where the program finds them
        const QString built = QFileInfo(QStringLiteral(VINTORAL_PROGRAM)).absolutePath();
        Photo::setLibraryFolderForTests(built);
        for (const char *file : {Photo::kModelFile, Photo::kCalibrationFile})
            QVERIFY(QFile::copy(QDir(built).filePath(QLatin1String(file)),
                                folder().path(QLatin1String(file))));
    }

private:
    FormPhoto *openWindow();
    bool read(FormPhoto *window, const QString &photo);
    static QString photo(const char *name)
    {
        return QStringLiteral(VINTORAL_TEST_DATA "/photos/") + QLatin1String(name);
    }
};

// Gives null when the program does not start or the window does not appear in time. QVERIFY cannot
// be used in a function that returns a value, so each caller checks the pointer itself.
FormPhoto *TestPhotoWindow::openWindow()
{
    if (!startProgram())
        return nullptr;
    control<QAction>(Form1, "Foto1")->trigger();
    auto *window = control<FormPhoto>(Form1, "FormPhoto");
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// True means that the reading has ended, not that it succeeded: a file that is no photo ends with
// the same signal.
bool TestPhotoWindow::read(FormPhoto *window, const QString &file)
{
    // wait() counts signals that arrive while it is waiting. The test therefore relies on
    // photoRead coming through the event loop after openFile has returned, and allows 30 seconds
    // for it.
    QSignalSpy done(window, &FormPhoto::photoRead);
    window->openFile(file);
    return done.wait(30000);
}

void TestPhotoWindow::opensFromTheFileMenuAfterCombinations()
{
    FormPhoto *window = openWindow();
    QVERIFY(window);
    const QList<QAction *> actions = control<QMenu>(Form1, "Archivo1")->actions();
    const qsizetype at = actions.indexOf(control<QAction>(Form1, "Foto1"));
    // Shows that the action is in the menu and also that it has one before it, so that at - 1 is a
    // valid index.
    QVERIFY(at > 0);
    QCOMPARE(actions[at - 1], control<QAction>(Form1, "Combinaciones1"));
    QCOMPARE(control<QAction>(Form1, "Foto1")->text(), QStringLiteral("&Foto\u2026"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Foto"));
    for (const char *name :
         {"PhotoView", "OpenPhoto", "Readings", "TurnRound", "UseReading", "PhotoStatus"})
        QVERIFY2(window->findChild<QWidget *>(QLatin1String(name)), name);
    QCOMPARE(control<QLabel>(window, "PhotoStatus")->text(),
             LanguageFile::builtInCaption(LanguageFile::kPhotoHint));
    // The main window has to stay usable beside this one, since readings are handed over to it.
    QVERIFY(!window->isModal());
}

// Follows one reading all the way: the list, the status line, then the main window's mode, bands,
// text and settings file.
void TestPhotoWindow::readsAPhotoAndHandsItToTheMainWindow()
{
    FormPhoto *window = openWindow();
    QVERIFY(window);
    QVERIFY(read(window, photo("5B-270R-T1-3.jpg")));
    auto *list = control<QListWidget>(window, "Readings");
    QVERIFY(list->count() >= 1 && list->count() <= FormPhoto::kReadingsShown);
    // "270 Ω ±1%: Rojo Violeta Negro Negro Cafe, 97%", in the window's words
    QVERIFY2(list->item(0)->text().startsWith(
                 QStringLiteral("270 \u03A9 \u00B11%: Rojo Violeta Negro Negro Cafe, ")),
             qPrintable(list->item(0)->text()));
    QVERIFY(control<QLabel>(window, "PhotoStatus")->text().contains(list->item(0)->text()));
    // the main window in four-band mode takes the five bands: its mode, then the picks
    QCOMPARE(Form1->bandCount(), 4);
    // The main window still has four bands at this point. The mode has to change before the
    // colours are set, or there would be no fifth band to take the brown.
    QTest::mouseClick(control<QPushButton>(window, "UseReading"), Qt::LeftButton);
    QCOMPARE(Form1->bandCount(), 5);
    QVERIFY(control<QAction>(Form1, "Bandas5")->isChecked());
    // Colour codes for red, violet, black, black and brown: 270 × 1 Ω, ±1%. The list counts from 0
    // and the bands from 1, hence n - 1 below.
    const QList<int> bands = {2, 7, 0, 0, 1};
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(Form1->band(n)->brushColor(), QColor::fromRgb(lookOfCode(bands[n - 1]).rgb));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QStringLiteral("270 ohms \u00B11%"));
    QCOMPARE(control<QLineEdit>(Form1, "Edit2")->text(), QStringLiteral("5"));
    // The new mode must already be in the settings file while the program is still running.
    QFile ini(folder().path(QStringLiteral("Vintoral.ini")));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("Bandas=5"));
}

// Changes the multiplier from yellow to orange by keyboard alone, so 10 × 10,000 = 100 kΩ becomes
// 10 × 1,000 = 10 kΩ, and then takes the change back.
void TestPhotoWindow::aCorrectedColourIsReadAndUndone()
{
    FormPhoto *window = openWindow();
    QVERIFY(window);
    QVERIFY(read(window, photo("4B-100K-T5-1.jpg")));
    auto *list = control<QListWidget>(window, "Readings");
    const QString before = list->item(0)->text();
    QVERIFY2(before.startsWith(QStringLiteral("100 k\u03A9 \u00B15%: Cafe Negro Amarillo Dorado")),
             qPrintable(before));
    // the multiplier band, chosen with the keyboard, given orange from the window's palette
    auto *view = control<PhotoView>(window, "PhotoView");
    view->setFocus(Qt::TabFocusReason);
    QCOMPARE(view->chosen().kind, PhotoView::Kind::End);
    // the band that reads yellow, whichever end is first
    int yellow = -1;
    // This goes from the first end to the second. Six steps are then enough for that end and the
    // four bands, with one to spare, and the loop stops as soon as yellow is found.
    QTest::keyClick(view, Qt::Key_Tab);
    for (int step = 0; step < 6 && yellow < 0; ++step) {
        if (view->chosen().kind == PhotoView::Kind::Band) {
            // the palette opens on Return, the likeliest colour first
            QTimer::singleShot(0, [&] {
                auto *palette = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(palette);
                // The first entry tells which colour the band was read as. For any other colour
                // the palette is closed without a choice, and the search moves on to the next
                // band.
                if (palette->actions().front()->text() == QStringLiteral("Amarillo")) {
                    yellow = view->chosen().index;
                    for (QAction *a : palette->actions())
                        if (a->text() == QStringLiteral("Naranjo"))
                            palette->setActiveAction(a);
                    QTest::keyClick(palette, Qt::Key_Return);
                } else {
                    palette->close();
                }
            });
            // The timer above is set before this key press, because the palette takes over while
            // the key is being handled. The timer fires in the meantime and works the palette; set
            // afterwards, it would come too late.
            QTest::keyClick(view, Qt::Key_Return);
        }
        if (yellow < 0)
            QTest::keyClick(view, Qt::Key_Tab);
    }
    QVERIFY(yellow >= 0);
    QVERIFY2(list->item(0)->text().startsWith(
                 QStringLiteral("10 k\u03A9 \u00B15%: Cafe Negro Naranjo Dorado")),
             qPrintable(list->item(0)->text()));
    // Ctrl+Z takes it back
    QVERIFY(activate(window));
    // One undo must bring back the whole line, including its percentage, not just the colours.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list->item(0)->text(), before);
}

void TestPhotoWindow::turningRoundReadsFromTheOtherEnd()
{
    FormPhoto *window = openWindow();
    QVERIFY(window);
    QVERIFY(read(window, photo("5B-100K-T1-1.jpg")));
    // Kept as a copy, because turning round replaces the window's readings.
    const QList<int> best = window->readings().front().resistor.bands();
    QTest::mouseClick(control<QPushButton>(window, "TurnRound"), Qt::LeftButton);
    QVERIFY(!window->readings().isEmpty());
    QList<int> reversed = best;
    // Brown black black orange brown becomes brown orange black black brown, which is 130 × 1 Ω.
    // The test needs a resistor that is legal from both ends, and brown is both a digit and a
    // tolerance.
    std::reverse(reversed.begin(), reversed.end());
    // brown at both ends: read from the other one, the same bands give 130 Ω
    QCOMPARE(window->readings().front().resistor.bands(), reversed);
    QVERIFY(activate(window));
    // Turning round can be undone like a corrected colour, in one step.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window->readings().front().resistor.bands(), best);
}

// Walks the Tab order from the open button through both ends and the bands to the next button.
// Indexes count from 0 while the spoken descriptions count from 1, so "Extremo 1" has index 0.
void TestPhotoWindow::theKeyboardReachesTheEndsAndBands()
{
    FormPhoto *window = openWindow();
    QVERIFY(window);
    QVERIFY(read(window, photo("4B-2K2-T5-2.jpg")));
    QVERIFY(activate(window));
    auto *open = control<QPushButton>(window, "OpenPhoto");
    open->setFocus(Qt::OtherFocusReason);
    auto *view = control<PhotoView>(window, "PhotoView");
    // The key goes to whatever has the focus, as a real key press would, so the step into the
    // picture is tested as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(view->chosen().kind, PhotoView::Kind::End);
    QCOMPARE(view->accessibleDescription(), QStringLiteral("Extremo 1"));
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(view->chosen().index, 1);
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(view->chosen().kind, PhotoView::Kind::Band);
    QVERIFY2(view->accessibleDescription().startsWith(QStringLiteral("Banda 1: ")),
             qPrintable(view->accessibleDescription()));
    // Shift+Tab back to the second end, and an arrow moves it (ten pixels with Shift)
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(view->chosen().kind, PhotoView::Kind::End);
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    // zoom in and out
    QTest::keyClick(view, Qt::Key_Plus);
    QVERIFY(view->zoom() > 1);
    // One step out must undo one step in exactly, back to the full view at 1.
    QTest::keyClick(view, Qt::Key_Minus);
    QCOMPARE(view->zoom(), 1.0);
    // past the last band, Tab leaves the picture for the next control
    for (int i = 0; i < 10 && QApplication::focusWidget() == view; ++i)
        QTest::keyClick(view, Qt::Key_Tab);
    // From the second end it takes four presses to reach the last band and a fifth to leave. The
    // limit of ten keeps a picture that traps the focus from hanging the test.
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window, "TurnRound"));
}

void TestPhotoWindow::ctrlCCopiesTheReading()
{
    FormPhoto *window = openWindow();
    QVERIFY(window);
    QVERIFY(read(window, photo("4B-3R9-T5-2.jpg")));
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QVERIFY(activate(window));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             control<QListWidget>(window, "Readings")->item(0)->text());
}

// A file that cannot be read still ends with the signal, so read() gives true. The failure shows
// in the status line, which names the file, and in the empty list.
void TestPhotoWindow::whatIsNoPhotoIsSaid()
{
    FormPhoto *window = openWindow();
    QVERIFY(window);
    folder().write(QStringLiteral("notes.jpg"), "brown black red gold\n");
    QVERIFY(read(window, folder().path(QStringLiteral("notes.jpg"))));
    QVERIFY2(control<QLabel>(window, "PhotoStatus")->text().contains(QStringLiteral("notes.jpg")),
             qPrintable(control<QLabel>(window, "PhotoStatus")->text()));
    QCOMPARE(control<QListWidget>(window, "Readings")->count(), 0);
    // Without a reading there is nothing to hand over, so the button must be disabled.
    QVERIFY(!control<QPushButton>(window, "UseReading")->isEnabled());
}

void TestPhotoWindow::onePhotoArgumentOpensTheWindow()
{
    using namespace CommandLine;
    // The byte arrays are named variables because the argument lists below hold bare pointers into
    // them; a temporary would be gone before the calls.
    const QByteArray image = QFile::encodeName(photo("4B-2K2-T5-2.jpg"));
    folder().write(QStringLiteral("notes.jpg"), "brown black red gold\n");
    const QByteArray text = QFile::encodeName(folder().path(QStringLiteral("notes.jpg")));
    const char *photoArgument[] = {image.constData()};
    const char *textArgument[] = {text.constData()};
    const char *two[] = {image.constData(), image.constData()};
    // The argument lists leave out the program's own name. One picture leads to the window; a text
    // file with a picture's suffix does not, so the suffix alone cannot be what decides. Two
    // pictures go to the command line.
    QCOMPARE(routeOf(1, photoArgument), Route::Window);
    QVERIFY(asksForAPhotoWindow(1, photoArgument));
    QCOMPARE(routeOf(1, textArgument), Route::CommandLine); // told what it is not
    QCOMPARE(routeOf(2, two), Route::CommandLine);
    // and the window opens on it
    QVERIFY(startProgram());
    Form1->openPhoto(photo("4B-2K2-T5-2.jpg"));
    auto *window = control<FormPhoto>(Form1, "FormPhoto");
    // Asks for the result again and again instead of waiting for the signal, since the reading
    // began inside openPhoto, before a spy could be attached to the window.
    QVERIFY(QTest::qWaitFor([&] { return !window->readings().isEmpty(); }, 30000));
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestPhotoWindow)
#include "tst_photowindow.moc"
