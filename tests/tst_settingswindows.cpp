/*
 * Starts the real program in a temporary folder of its own and works its windows as a user would,
 * looking at what they show and at what is left in Vintoral.ini. init() makes a fresh folder, the
 * test puts its files there, and only then does startProgram() run, because the settings are read
 * during the start. A modal window holds up the call that opens it, so its handler is registered
 * with onNextModal before the menu action is triggered, and the returned flag is checked
 * afterwards. cleanup() stops the program before the folder goes.
 */
#include "ProgramFixture.h"

#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "settings/IniFile.h"

#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>

using namespace vintoral;

namespace {

// What the readme window shows as long as no file has been loaded. Comparisons are exact, so the
// blanks and line feeds count.
const QString kDesignerText =
    QStringLiteral("    \n\n\n\n\n\n              File leeme.txt Not Found");

// Opens the readme window from the menu and returns what it shows.
QString showReadme()
{
    QString shown;
    // Registered first, since trigger() doesn't return until the window is closed, which the click
    // on Button1 does. Capturing "shown" by reference works because the handler runs during that
    // call.
    auto seen = onNextModal([&](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form5));
        shown = Form5->RichEdit1->toPlainText();
        QTest::mouseClick(Form5->Button1, Qt::LeftButton);
    });
    Form1->Leeme1->trigger();
    // QVERIFY contains a plain return, which a function returning QString can't have, so it sits
    // in a lambda. A failure is recorded, but showReadme() still goes on and returns its text.
    [&] { QVERIFY(*seen); }();
    return shown;
}

} // namespace

class TestSettingsWindows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstStartWritesNothingUntilClose();
    void positionRestored_data();
    void positionRestored();
    void closeAtStoredPlaceLeavesFileUntouched();
    void settingsFileThatCannotBeReadShowsTheError();
    void failedSaveAtCloseShowsTheErrorAndEnds();
    void runningFromAnotherFolderUsesTheProgramFolder();

    void readmeDesignerTextWithoutFile();
    void readmeNamedButMissingKeepsDesignerText();
    void readmePlainTextInTheWindowFont();
    void readmeRtfIsFormatted();
    void readmeInSubfolderFound();
    void readmeKeepsContentWhenFileDisappears();
    void readmeAbsolutePathNamesNothing();
    void readmeIsReadOnlyWithVerticalBar();

    void infoWindow();
    void aboutBox();

private:
    std::unique_ptr<ProgramFolder> m_folder;
};

void TestSettingsWindows::init()
{
    m_folder = std::make_unique<ProgramFolder>();
}

void TestSettingsWindows::cleanup()
{
    // The program goes first, while the folder it works in still exists.
    stopProgram();
    m_folder.reset();
}

void TestSettingsWindows::firstStartWritesNothingUntilClose()
{
    startProgram();
    QCOMPARE(Form1->pos(), QPoint(263, 152));
    QCOMPARE(showReadme(), kDesignerText);
    // Neither starting nor opening the readme window may create the file. Only the close below
    // does.
    QVERIFY(!m_folder->exists("Vintoral.ini"));
    Form1->move(120, 90);
    Form1->close();
    // The y of the move to (120, 90) is stored as top and the x as left.
    QCOMPARE(m_folder->read("Vintoral.ini"),
             QByteArray("[configuracion]\r\ntop=90\r\nleft=120\r\n\r\n"));
}

void TestSettingsWindows::positionRestored_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("stored place") << QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\n")
                                  << QPoint(100, 80);
    QTest::newRow("capitals") << QByteArray("[CONFIGURACION]\r\nTOP=81\r\nLEFT=101\r\n")
                              << QPoint(101, 81);
    // A place outside the screen is used as stored and not pulled back into view.
    QTest::newRow("negative, off the screen")
        << QByteArray("[configuracion]\r\ntop=-30\r\nleft=-500\r\n") << QPoint(-500, -30);
    // Only the bad coordinate falls back to the designed 152, and left=5 is still used.
    QTest::newRow("top=abc: designed top")
        << QByteArray("[configuracion]\r\ntop=abc\r\nleft=5\r\n") << QPoint(5, 152);
    QTest::newRow("empty top, missing left")
        << QByteArray("[configuracion]\r\ntop=\r\n") << QPoint(263, 152);
}

void TestSettingsWindows::positionRestored()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, where);
    m_folder->write("Vintoral.ini", ini);
    startProgram();
    QCOMPARE(Form1->pos(), where);
}

void TestSettingsWindows::closeAtStoredPlaceLeavesFileUntouched()
{
    // The comment, the bare line feeds and the missing blank line at the end are there so that a
    // rewrite would show, even one with the same numbers.
    const QByteArray stored("; by hand\n[configuracion]\ntop=80\nleft=100\n");
    m_folder->write("Vintoral.ini", stored);
    startProgram();
    Form1->close();
    QCOMPARE(m_folder->read("Vintoral.ini"), stored);
}

void TestSettingsWindows::settingsFileThatCannotBeReadShowsTheError()
{
    // A folder with the name of the settings file makes opening it fail although the name exists.
    QVERIFY(QDir(m_folder->path()).mkdir("Vintoral.ini"));
    // In place before the start, because the boxes come up while startProgram() is running.
    auto boxes = collectErrorBoxes();
    startProgram();
    cancelModalHandlers();
    // one from reading the position, one from the language load at the first showing
    QCOMPARE(boxes->size(), 2);
    const QString expected = "Cannot open file \"" + m_folder->path("Vintoral.ini") + "\". ";
    // The reason in the middle comes from the system and may differ, so only the start of the text
    // and its full stop are checked.
    for (const QString &text : *boxes) {
        QVERIFY2(text.startsWith(expected), qPrintable(text));
        QVERIFY(text.endsWith('.'));
    }
    // the rest of the creation handler was skipped; the program runs on
    QCOMPARE(Form1->pos(), QPoint(263, 152));
    QVERIFY(Form1->isVisible());
}

void TestSettingsWindows::failedSaveAtCloseShowsTheErrorAndEnds()
{
    const QByteArray stored("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    m_folder->write("Vintoral.ini", stored);
    startProgram();
    Form1->move(10, 20);
    // Set after the start, so that the save at closing is the one that fails.
    IniFile::failNextSaveAfter(5);
    QString text;
    auto seen = onNextModal([&](QWidget *modal) {
        // For a window that is no message box the cast gives null, "text" stays empty and the
        // comparison below fails.
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text = box->text();
    });
    Form1->Salir1->trigger();
    QVERIFY(*seen);
    QCOMPARE(text, "Cannot create file \"" + m_folder->path("Vintoral.ini") +
                       "\". No space left on device.");
    QVERIFY(!Form1->isVisible()); // the program ends all the same
    // A failed save leaves the earlier file whole, without the new position 10, 20 and without
    // being cut short.
    QCOMPARE(m_folder->read("Vintoral.ini"), stored);
}

void TestSettingsWindows::runningFromAnotherFolderUsesTheProgramFolder()
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // Changed before the start, so that a path relative to the current folder would lead to the
    // wrong place.
    QDir::setCurrent(elsewhere.path());
    startProgram();
    Form1->move(1, 2);
    Form1->close();
    // The current folder belongs to the whole process. It is put back before the first check, as a
    // failing check leaves the function and would skip it.
    QDir::setCurrent(before);
    QVERIFY(m_folder->exists("Vintoral.ini"));
    QVERIFY(!QFile::exists(QDir(elsewhere.path()).filePath("Vintoral.ini")));
}

void TestSettingsWindows::readmeDesignerTextWithoutFile()
{
    startProgram();
    QCOMPARE(showReadme(), kDesignerText);
}

void TestSettingsWindows::readmeNamedButMissingKeepsDesignerText()
{
    m_folder->write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=readme.txt\r\n");
    // leeme.txt is there, but the settings name readme.txt, and the window doesn't turn to the
    // other file.
    m_folder->write("leeme.txt", "no es este");
    startProgram();
    QCOMPARE(showReadme(), kDesignerText);
}

void TestSettingsWindows::readmePlainTextInTheWindowFont()
{
    // The literal is split after \xB1 because the hex escape would otherwise take in the 5 as
    // well. E9 and B1 are é and ± as single bytes.
    m_folder->write("leeme.txt", "Vintoral\r\n\r\nBandas: caf\xE9, negro, rojo \xB1"
                                 "5%\r\n");
    startProgram();
    QCOMPARE(showReadme(), u"Vintoral\n\nBandas: café, negro, rojo ±5%\n"_qs);
    // The window keeps its text after closing, so the format can still be read here.
    const QTextCharFormat f = Form5->RichEdit1->document()->begin().charFormat();
    QVERIFY(f.fontWeight() != QFont::Bold);
    QCOMPARE(Form5->RichEdit1->font().pixelSize(), 11);
}

void TestSettingsWindows::readmeRtfIsFormatted()
{
    QFile rtf(VINTORAL_TEST_DATA "/wordpad.rtf");
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    m_folder->write("leeme.txt", rtf.readAll());
    startProgram();
    const QString shown = showReadme();
    QVERIFY2(shown.startsWith("Vintoral\nLea las bandas"), qPrintable(shown));
    const QTextBlock title = Form5->RichEdit1->document()->begin();
    // Centring belongs to the paragraph and bold to the characters, so one is read from the block
    // and the other from its first fragment.
    QCOMPARE(title.blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!shown.contains("rtf1"));
}

void TestSettingsWindows::readmeInSubfolderFound()
{
    QVERIFY(QDir(m_folder->path()).mkdir("docs"));
    m_folder->write("docs/guia.txt", "desde la carpeta docs");
    // The name may contain a folder, taken from the program folder.
    m_folder->write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=docs/guia.txt\r\n");
    startProgram();
    QCOMPARE(showReadme(), "desde la carpeta docs");
}

void TestSettingsWindows::readmeKeepsContentWhenFileDisappears()
{
    m_folder->write("leeme.txt", "primera");
    startProgram();
    QCOMPARE(showReadme(), "primera");
    QVERIFY(QFile::remove(m_folder->path("leeme.txt")));
    // With the file gone, the last text read stays and the designer text does not come back.
    QCOMPARE(showReadme(), "primera");
    m_folder->write("leeme.txt", "cambiada");
    QCOMPARE(showReadme(), "cambiada"); // read afresh at every showing
}

void TestSettingsWindows::readmeAbsolutePathNamesNothing()
{
    QTemporaryDir other;
    const QString outside = QDir(other.path()).filePath("x.txt");
    QFile f(outside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("fuera");
    // Closed so that the text is on disk before the program starts. The file exists and can be
    // read, so the designer text at the end means the absolute path itself was refused.
    f.close();
    m_folder->write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=" + outside.toUtf8() + "\r\n");
    startProgram();
    QCOMPARE(showReadme(), kDesignerText);
}

void TestSettingsWindows::readmeIsReadOnlyWithVerticalBar()
{
    startProgram();
    auto seen = onNextModal([](QWidget *) {
        QVERIFY(Form5->RichEdit1->isReadOnly());
        QVERIFY(Form5->RichEdit1->verticalScrollBar()->isVisible()); // even for a short text
        QVERIFY(!Form5->RichEdit1->horizontalScrollBar()->isVisible());
        // Typing is tried as well as the flag, as keys must not change the text.
        QTest::keyClicks(Form5->RichEdit1, "xyz");
        QVERIFY(!Form5->RichEdit1->toPlainText().contains("xyz"));
        QCOMPARE(Form5->pos(), QPoint(318, 191));
        Form5->close(); // the close box does what the button does
    });
    Form1->Leeme1->trigger();
    QVERIFY(*seen);
    QVERIFY(!Form5->isVisible());
}

void TestSettingsWindows::infoWindow()
{
    startProgram();
    // Moved away so that a place worked out from the main window would differ from the one
    // expected below.
    Form1->move(10, 10);
    QStringList texts;
    QPoint where;
    auto seen = onNextModal([&](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form4));
        where = Form4->pos();
        // The order of this list gives the indexes used below: Label1 is text 0 and Label4 is text
        // 1.
        for (QLabel *l : {Form4->Label1, Form4->Label4, Form4->Label3, Form4->Label6, Form4->Label7,
                          Form4->Label2, Form4->Label5})
            texts << l->text();
        QVERIFY(!Form4->Image1->pixmap().isNull());
        QCOMPARE(Form4->Image2->size(), QSize(239, 65));
        QTest::mouseClick(Form4->Button1, Qt::LeftButton);
    });
    Form1->Info1->trigger();
    QVERIFY(*seen);
    QVERIFY(!Form4->isVisible());
    QCOMPARE(where, QPoint(309, 164)); // its own place, wherever the main window is
    // value() gives an empty string for a missing index, so a handler that stopped early leads to
    // a failed comparison and not to an assertion.
    QCOMPARE(texts.value(0), "Vintoral");
    QCOMPARE(texts.value(1), "V1.0");
    for (const QString &t : texts)
        QVERIFY(!t.isEmpty());
    QCOMPARE(Form4->windowTitle(), "Info");
}

void TestSettingsWindows::aboutBox()
{
    startProgram();
    QString text;
    QWidget *owner = nullptr;
    bool hasIcon = false;
    auto seen = onNextModal([&](QWidget *modal) {
        // The box is recognised by its object name, and its labels are found the same way.
        QCOMPARE(modal->objectName(), "AboutBox");
        owner = modal->parentWidget();
        if (auto *l = modal->findChild<QLabel *>("AboutText"))
            text = l->text();
        if (auto *l = modal->findChild<QLabel *>("AboutIcon"))
            hasIcon = !l->pixmap().isNull();
    });
    Form1->Acercade1->trigger();
    QVERIFY(*seen);
    QVERIFY2(text.startsWith("Vintoral V1.0 \n"), qPrintable(text)); // the blank is kept
    QVERIFY(text.contains(Form4->rightsNotice()));
    QCOMPARE(owner, static_cast<QWidget *>(Form1));
    QVERIFY(hasIcon);
}

// Written out so that one QApplication exists before the test object and serves all its tests. The
// result of qExec is the number of failed tests, so 0 means success.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSettingsWindows t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_settingswindows.moc"
