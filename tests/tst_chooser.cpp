/*
 * Runs the program in a prepared folder and checks how language files turn into captions and how a
 * pick in the chooser reaches the settings file. A test writes language files and Vintoral.ini to
 * folder(), starts the program, acts on the chooser, then compares the captions and the bytes on
 * disk. The first suite starts through startProgram(); the second calls createForms() itself, to
 * watch when the other windows come into being. Both work on the global pointers Form1 to Form5,
 * so captions can be read only once the forms exist. Handlers for modal windows must be registered
 * before the action that opens one.
 */
#include "FileSizeLimit.h"
#include "ProgramFixture.h"

#include "core/language/LanguageFile.h"
#include "formats/Cp1252.h"
#include "formats/TextLines.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "settings/Settings.h"
#include "toolkit/FileListBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

using namespace vintoral;

namespace {

// The file the program turns to when the settings name no language. The escape keeps the ñ
// independent of how this source is encoded.
const QString kSpanish = QStringLiteral("espa\u00F1ol.vtl");

struct Target
{
    // Counted from 0, so it indexes the list of lines directly.
    int line;
    bool label; // labels show "&" as an access-key mark, not as text
    // A function, not a text: the caption is read when asked for, so one list serves before and
    // after a change of language.
    std::function<QString()> caption;
};

// The 41 captions a language file sets, with the line that feeds each.
QList<Target> targets()
{
    QList<Target> t = {
        {2, false, [] { return Form1->windowTitle(); }},
        {2, true, [] { return control<QLabel>(Form4, "Label1")->text(); }},
        {3, false, [] { return Form2->windowTitle(); }},
        {4, false, [] { return Form3->windowTitle(); }},
        {5, false, [] { return control<QMenu>(Form1, "Archivo1")->title(); }},
        {6, false, [] { return control<QAction>(Form1, "BorrarValores1")->text(); }},
        {7, false, [] { return control<QAction>(Form1, "Calcular1")->text(); }},
        {8, false, [] { return control<QAction>(Form1, "Salir1")->text(); }},
        {9, false, [] { return control<QMenu>(Form1, "Ver1")->title(); }},
        {10, false, [] { return control<QAction>(Form1, "Idioma1")->text(); }},
        {11, false, [] { return control<QMenu>(Form1, "Ayuda1")->title(); }},
        {12, false, [] { return control<QAction>(Form1, "Acercade1")->text(); }},
        {13, false, [] { return control<QGroupBox>(Form1, "GroupBox2")->title(); }},
        {14, false, [] { return control<QGroupBox>(Form1, "GroupBox3")->title(); }},
        {15, true, [] { return control<QLabel>(Form1, "Label1")->text(); }},
        {16, false, [] { return control<QPushButton>(Form1, "Button1")->text(); }},
        {17, false, [] { return control<QRadioButton>(Form1, "R1")->text(); }},
        {18, false, [] { return control<QRadioButton>(Form1, "R2")->text(); }},
        {19, false, [] { return control<QRadioButton>(Form1, "R3")->text(); }},
        {33, false, [] { return control<QPushButton>(Form3, "Button1")->text(); }},
        {33, false, [] { return control<QPushButton>(Form4, "Button1")->text(); }},
        {33, false, [] { return control<QPushButton>(Form5, "Button1")->text(); }},
        {34, false, [] { return control<QPushButton>(Form1, "Button2")->text(); }},
        {35, false, [] { return Form4->windowTitle(); }},
        {35, false, [] { return control<QAction>(Form1, "Info1")->text(); }},
        {36, false, [] { return control<QAction>(Form1, "Leeme1")->text(); }},
        {36, false, [] { return Form5->windowTitle(); }},
        {37, true, [] { return control<QLabel>(Form4, "Label2")->text(); }},
    };
    for (int row = 1; row <= 13; ++row)
        t.append({19 + row, true, [row] { return pickerRowLabel(row)->text(); }});
    return t;
}

// A file that can't be opened gives an empty list, for which expectCaptions() would want every
// caption empty.
QStringList shippedLines(const QString &name)
{
    QFile f(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + name);
    return f.open(QIODevice::ReadOnly) ? splitLines(cp1252::decode(f.readAll())) : QStringList();
}

// Every target shows line n of these lines (empty past their end).
void expectCaptions(const QStringList &lines)
{
    const QList<Target> all = targets();
    // Guards the list itself, so that a target lost from it can't go unnoticed.
    QCOMPARE(all.size(), 41);
    for (const Target &t : all) {
        // value() gives an empty string past the end, which is what a short file must show.
        const QString want = lines.value(t.line);
        QCOMPARE(t.caption(), t.label ? withoutAccessKeyMarks(want) : want);
    }
}

// The line end follows every line, the last one included; a test that wants none there cuts it off
// again.
QByteArray languageFile(const QStringList &lines, const char *eol = "\r\n")
{
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += cp1252::encode(l) + eol;
    return bytes;
}

// n lines, line k reading "L<k>".
QStringList numbered(int n)
{
    QStringList lines;
    for (int k = 0; k < n; ++k)
        lines << QStringLiteral("L%1").arg(k);
    return lines;
}

// Starts the program and returns the text of the error box it shows, or a text that
// says what happened instead.
QString startExpectingErrorBox()
{
    // Shared with the handler, so the text lives as long as either holds it. The first value is
    // what comes back when no message box appears.
    auto text = std::make_shared<QString>(QStringLiteral("(no error box)"));
    onNextModal([text](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            *text = box->text();
    });
    // The handler is already registered here, because the box opens while the program is starting.
    if (!startProgram())
        return QStringLiteral("(the program did not start)");
    return *text;
}

} // namespace

// Each test lays out its files before startProgram(), since the start reads the settings and the
// language. A settings file is written beforehand only where the test is about a stored choice;
// elsewhere its absence is part of the case.
class TestChooser : public ProgramTest
{
    Q_OBJECT
private slots:
    void firstStartIsSpanishAndWritesNothing();
    void choosingEnglishChangesEverythingAtOnce();
    void newCaptionsArePaintedBeforeTheSave();
    void failedSaveShowsTheLanguageApplied();
    void fullRunLeavesTheSixLineSettings();
    void thirdFileKeepsTheReadme();
    void knownNamesComparedOnAToZOnly_data();
    void knownNamesComparedOnAToZOnly();
    void idiomaEmptyLoadsSpanishWithEmptyField();
    void idiomaNamingAMissingFile();
    void noSpanishFileAndNoChoice();
    void noLanguageFiles();
    void filesOfOtherLengths_data();
    void filesOfOtherLengths();
    void lineEnds_data();
    void lineEnds();
    void blanksAndAmpersandsKept();
    void arrowKeysStepThroughTheFiles();
    void typingIsNoPick();
    void returnOnAnEntryNameIsAPick();
    void pickingTheSameEntryChangesNothing();
    void fileListTakesOnlyPlainVtlFilesSorted();
    void captionsFitInEveryLanguage_data();
    void captionsFitInEveryLanguage();
    void shippedLanguageFiles_data();
    void shippedLanguageFiles();
    void qtTextsFollowTheLanguage();
    void screenReaderNames_data();
    void screenReaderNames();
};

// With no settings, the chooser lists both files, has the Spanish one selected and its captions
// applied. Merely starting must not create Vintoral.ini: only a pick or closing the program writes
// there.
void TestChooser::firstStartIsSpanishAndWritesNothing()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    QVERIFY(startProgram());
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->count(), 2);
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->itemText(0), kSpanish);
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->itemText(1), "ingles.vtl");
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->currentText(), kSpanish);
    CHECKED(expectCaptions(shippedLines(kSpanish)));
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(),
             "&Archivo"); // the Spanish file is the designed text
    QVERIFY(!folder().exists("Vintoral.ini"));
    // a screen reader finds it as a dialog, its never-shown file list left out
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(Form3);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
    for (int i = 0; i < dialog->childCount(); ++i)
        QVERIFY(dialog->child(i)->object()->objectName() != "FileListBox1");
}

// Follows one pick through everything it touches: the chooser's own texts while it is still open,
// all 41 captions, the two settings keys, and the readme window.
void TestChooser::choosingEnglishChangesEverythingAtOnce()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    folder().copyShipped("lang/leeme.txt", "leeme.txt");
    folder().copyShipped("lang/readme.txt", "readme.txt");
    QVERIFY(startProgram());
    // Taken down inside the chooser and compared after it closes: a failing QCOMPARE in the lambda
    // would leave only the lambda, not the test.
    QString titleInside, buttonInside;
    inChooser([&] {
        CHECKED(clickEntry("ingles.vtl"));
        titleInside = Form3->windowTitle();
        buttonInside = control<QPushButton>(Form3, "Button1")->text();
        QVERIFY(Form3->isVisible()); // a pick leaves the chooser open
    });
    QCOMPARE(titleInside, "Language");
    QCOMPARE(buttonInside, "OK");
    CHECKED(expectCaptions(shippedLines("ingles.vtl")));
    // the tolerance captions never change
    QCOMPARE(control<QRadioButton>(Form1, "cap1")->text(), u"±0,5%"_qs);
    // Changing the language puts nothing in the value field.
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), QString());
    const QByteArray ini = folder().read("Vintoral.ini");
    QVERIFY(ini.contains("Idioma=ingles.vtl\r\n"));
    // The readme goes with the language: picking ingles.vtl also stores readme.txt, which the
    // readme window then opens.
    QVERIFY(ini.contains("Idiomatxt=readme.txt\r\n"));

    QString readme;
    // Registered before the trigger, because the readme window is modal. *seen tells whether the
    // handler ran at all; without that check an unopened window would show only as an empty text.
    auto seen = onNextModal(
        [&](QWidget *) { readme = control<QTextEdit>(Form5, "RichEdit1")->toPlainText(); });
    control<QAction>(Form1, "Leeme1")->trigger();
    QVERIFY(*seen);
    QVERIFY2(readme.startsWith("VINTORAL 1.0 - Quick guide"), qPrintable(readme.left(40)));
}

// The user sees the new language before the disk has the choice: at the first paint of
// the main window after the pick, its captions are English and the settings file does
// not yet hold the choice; once the pick is handled, it does.
void TestChooser::newCaptionsArePaintedBeforeTheSave()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    QVERIFY(startProgram());
    // An event filter that looks at the caption and the settings file in the same moment, the
    // first paint it sees.
    struct PaintWatch : QObject
    {
        const ProgramFolder *folder = nullptr;
        bool seen = false;
        QString caption;
        QByteArray onDisk;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Only the first paint counts; by a later one the save may be done.
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                caption = control<QPushButton>(Form1, "Button1")->text();
                onDisk = folder->read("Vintoral.ini");
            }
            // Returning false lets the paint go on to the window as usual.
            return false;
        }
    } watch;
    watch.folder = &folder();
    QByteArray afterPick;
    inChooser([&] {
        // Installed right before the click, so that paints from starting the program or opening
        // the chooser are not taken for the one after the pick.
        Form1->installEventFilter(&watch);
        CHECKED(clickEntry("ingles.vtl"));
        Form1->removeEventFilter(&watch);
        // Read while the chooser is still open, which shows that the pick itself saves, not the
        // closing of the window.
        afterPick = folder().read("Vintoral.ini");
    });
    QVERIFY(watch.seen);
    QCOMPARE(watch.caption, "See Colours");
    QVERIFY2(!watch.onDisk.contains("ingles.vtl"), watch.onDisk.constData());
    QVERIFY(afterPick.contains("Idioma=ingles.vtl\r\n"));
}

// A pick whose save fails leaves every caption and the chooser on the language applied.
void TestChooser::failedSaveShowsTheLanguageApplied()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    // Holds a window place but no language, so the program starts in Spanish, and the failed save
    // must leave these very bytes.
    const QByteArray stored("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    auto boxes = collectErrorBoxes();
    QString shownInside;
    inChooser([&] {
        // The limit lives only inside the lambda: it is in force for the pick and lifted before
        // the checks that follow.
        FileSizeLimit full(5); // the disk takes 5 bytes of the new file, then no more
        QVERIFY(full.isSet());
        CHECKED(clickEntry("ingles.vtl"));
        shownInside = control<QComboBox>(Form3, "ComboBox1")->currentText();
    });
    cancelModalHandlers();
    // One failure, one message, and its end gives the system's reason.
    QCOMPARE(boxes->size(), 1);
    QVERIFY2(boxes->front().endsWith("File too large."), qPrintable(boxes->front()));
    // The field goes back to the Spanish name although English was clicked, so the chooser never
    // shows a language that isn't applied.
    QCOMPARE(shownInside, kSpanish);
    QCOMPARE(Form3->windowTitle(), "Idioma");
    QCOMPARE(control<QPushButton>(Form1, "Button1")->text(), "Ver Colores");
    QCOMPARE(folder().read("Vintoral.ini"), stored);
}

void TestChooser::fullRunLeavesTheSixLineSettings()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    QVERIFY(startProgram());
    CHECKED(inChooser([] { clickEntry("ingles.vtl"); }));
    // move() takes x first, so 100 is stored as left and 80 as top.
    Form1->move(100, 80);
    control<QAction>(Form1, "Salir1")->trigger();
    // The whole file is compared: the section, two language keys, two place keys and the blank
    // line, in this order and with CR LF.
    QCOMPARE(folder().read("Vintoral.ini"),
             QByteArray("[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=readme.txt\r\n"
                        "top=80\r\nleft=100\r\n\r\n"));
}

// A language with no readme known for it leaves the stored one alone. The settings start with
// leeme.txt, the pick of ingles.vtl turns that into readme.txt, and the pick of frances.vtl keeps
// it.
void TestChooser::thirdFileKeepsTheReadme()
{
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    QStringList french = shippedLines("ingles.vtl");
    french[5] = "&Fichier";
    folder().write("frances.vtl", languageFile(french));
    folder().write("Vintoral.ini",
                   "[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=leeme.txt\r\n");
    QVERIFY(startProgram());
    inChooser([] {
        CHECKED(clickEntry("ingles.vtl"));
        CHECKED(clickEntry("frances.vtl"));
    });
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&Fichier");
    const QByteArray ini = folder().read("Vintoral.ini");
    QVERIFY(ini.contains("Idioma=frances.vtl\r\n"));
    QVERIFY(ini.contains("Idiomatxt=readme.txt\r\n"));
}

// otro.txt stands in the settings beforehand. Where the file name is recognised its readme
// replaces it; where it isn't, otro.txt stays.
void TestChooser::knownNamesComparedOnAToZOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("readme");
    QTest::newRow("capitals a to z match") << u"ESPAñOL.VTL"_qs << QByteArray("leeme.txt");
    QTest::newRow("mixed case matches") << u"EspañoL.vtl"_qs << QByteArray("leeme.txt");
    // Case is ignored for the letters A to Z only, so Ñ and ñ remain different letters and this
    // name counts as unknown.
    QTest::newRow("capital Ñ does not") << u"ESPAÑOL.VTL"_qs << QByteArray("otro.txt");
    QTest::newRow("english in capitals") << "INGLES.vtl" << QByteArray("readme.txt");
}

void TestChooser::knownNamesComparedOnAToZOnly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, readme);
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=" + cp1252::encode(name) +
                                       "\r\nIdiomatxt=otro.txt\r\n");
    // The file carries the name in the row's own spelling, and that spelling, not the known one,
    // must end up in the settings.
    folder().write(name, languageFile(numbered(38)));
    QVERIFY(startProgram());
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->count(), 1);
    CHECKED(inChooser([&] { clickEntry(name); }));
    const QByteArray ini = folder().read("Vintoral.ini");
    QVERIFY2(ini.contains("Idioma=" + cp1252::encode(name) + "\r\n"), ini.constData());
    QVERIFY2(ini.contains("Idiomatxt=" + readme + "\r\n"), ini.constData());
    // The captions load for a recognised and an unrecognised name alike; only the readme depends
    // on the match.
    QCOMPARE(control<QRadioButton>(Form1, "R1")->text(), "L17");
}

// An empty Idioma differs from a missing one: Spanish is loaded in both cases, but here the
// chooser's field stays empty instead of showing the file's name.
void TestChooser::idiomaEmptyLoadsSpanishWithEmptyField()
{
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=\r\n");
    QStringList lines = numbered(38);
    folder().write(kSpanish, languageFile(lines));
    QVERIFY(startProgram());
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->currentText(), QString());
    CHECKED(expectCaptions(lines));
}

// The missing name stays in the chooser's field, while the captions remain as designed. The
// program still starts once the error box is answered.
void TestChooser::idiomaNamingAMissingFile()
{
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=nofile.vtl\r\n");
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    const QString text = startExpectingErrorBox();
    QCOMPARE(text, "Cannot open file \"" + folder().path("nofile.vtl") +
                       "\". No such file or directory.");
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->currentText(), "nofile.vtl");
    QCOMPARE(Form1->windowTitle(), "Vintoral"); // designed texts stay
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&Archivo");
    QCOMPARE(pickerRowLabel(1)->text(), "Negro");
}

// Without a stored choice the Spanish file is wanted by name, so a folder holding only another
// language gives an error. A pick afterwards must still work, so the failed start leaves the
// chooser usable.
void TestChooser::noSpanishFileAndNoChoice()
{
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    const QString text = startExpectingErrorBox();
    QVERIFY2(text.startsWith("Cannot open file \"" + folder().path(kSpanish) + "\"."),
             qPrintable(text));
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&Archivo");
    CHECKED(inChooser([] { clickEntry("ingles.vtl"); }));
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&File");
}

// With no .vtl file at all the program starts on its designed captions, expecting no language
// file, whereas a folder holding only ingles.vtl brings an error box.
void TestChooser::noLanguageFiles()
{
    folder().write("notes.txt", "x");
    QVERIFY(startProgram());
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->count(), 0);
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->currentText(), QString());
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&Archivo");
    QCOMPARE(control<QLabel>(Form4, "Label2")->text(), "Hecho en Chile");
    QVERIFY(!folder().exists("Vintoral.ini"));
}

void TestChooser::filesOfOtherLengths_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("20 lines: 20 to 37 blank") << 20;
    QTest::newRow("38 lines: every target") << 38;
    QTest::newRow("45 lines: the extra ones change nothing") << 45;
    QTest::newRow("empty file blanks everything") << 0;
}

void TestChooser::filesOfOtherLengths()
{
    QFETCH(int, count);
    folder().write(kSpanish, languageFile(numbered(count)));
    QVERIFY(startProgram());
    CHECKED(expectCaptions(numbered(std::min(count, 38))));
}

void TestChooser::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QStringList lines = numbered(38);
    QTest::newRow("CR LF") << languageFile(lines, "\r\n");
    QTest::newRow("LF") << languageFile(lines, "\n");
    QTest::newRow("CR") << languageFile(lines, "\r");
    QByteArray mixed;
    const char *ends[] = {"\r\n", "\n", "\r"};
    for (int k = 0; k < lines.size(); ++k)
        mixed += lines[k].toLatin1() + ends[k % 3];
    QTest::newRow("mixed") << mixed;
    // Cuts the final CR LF; the last line, L37, must still be read.
    QTest::newRow("no break after the last line") << languageFile(lines).chopped(2);
}

void TestChooser::lineEnds()
{
    QFETCH(QByteArray, bytes);
    folder().write(kSpanish, bytes);
    QVERIFY(startProgram());
    CHECKED(expectCaptions(numbered(38)));
}

// Blanks at either end of a line are part of the caption. What "&" does depends on the control: a
// label takes "&Valor" as "Valor" and "&&" as one "&", while a window title shows "A&B" unchanged.
void TestChooser::blanksAndAmpersandsKept()
{
    QStringList lines = numbered(38);
    lines[16] = "  Ver  ";
    lines[13] = " Valor ";
    lines[20] = "R&&B";
    lines[15] = "&Valor";
    lines[2] = "A&B";
    lines[0] = "";
    lines[1] = "cualquier cosa \xB1";
    folder().write(kSpanish, languageFile(lines));
    QVERIFY(startProgram());
    QCOMPARE(control<QPushButton>(Form1, "Button1")->text(), "  Ver  ");
    QCOMPARE(control<QGroupBox>(Form1, "GroupBox2")->title(), " Valor ");
    QCOMPARE(pickerRowLabel(1)->text(), "R&B");
    QCOMPARE(control<QLabel>(Form1, "Label1")->text(), "Valor");
    QCOMPARE(Form1->windowTitle(), "A&B"); // window titles show "&" as it is
}

void TestChooser::arrowKeysStepThroughTheFiles()
{
    QStringList a = numbered(38), b = numbered(38), c = numbered(38);
    a[17] = "A";
    b[17] = "B";
    c[17] = "C";
    folder().write("a.vtl", languageFile(a));
    folder().write("b.vtl", languageFile(b));
    folder().write("c.vtl", languageFile(c));
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=a.vtl\r\n");
    QVERIFY(startProgram());
    QCOMPARE(control<QRadioButton>(Form1, "R1")->text(), "A");
    QStringList seen;
    inChooser([&] {
        control<QComboBox>(Form3, "ComboBox1")->setFocus();
        // Each arrow key is a pick of its own: captions and settings change at once, with no
        // Return and no opened list.
        QTest::keyClick(control<QComboBox>(Form3, "ComboBox1"), Qt::Key_Down);
        seen << control<QRadioButton>(Form1, "R1")->text()
             << QString::fromLatin1(folder().read("Vintoral.ini"));
        QTest::keyClick(control<QComboBox>(Form3, "ComboBox1"), Qt::Key_Down);
        seen << control<QRadioButton>(Form1, "R1")->text();
        QTest::keyClick(control<QComboBox>(Form3, "ComboBox1"), Qt::Key_Up);
        seen << control<QRadioButton>(Form1, "R1")->text();
    });
    // value() again, so that a lambda that stopped early gives a failed comparison and not an
    // access past the end.
    QCOMPARE(seen.value(0), "B");
    QVERIFY(seen.value(1).contains("Idioma=b.vtl"));
    QCOMPARE(seen.value(2), "C");
    QCOMPARE(seen.value(3), "B");
}

// The completed name is the same as an entry's, yet it counts as text until the user confirms it:
// captions stay Spanish and no settings file appears.
void TestChooser::typingIsNoPick()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    QVERIFY(startProgram());
    QString completed;
    inChooser([&] {
        QLineEdit *edit = control<QComboBox>(Form3, "ComboBox1")->lineEdit();
        // The chooser must be the active window, or the combo box would not get the keyboard focus
        // that typing needs.
        QVERIFY(activate(Form3));
        control<QComboBox>(Form3, "ComboBox1")->setFocus();
        // With the whole text selected, "in" replaces the Spanish name instead of being added to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, "in");
        // typing completes from the entries (at once; a loaded machine may take longer)
        QTRY_COMPARE(edit->text(), "ingles.vtl");
        completed = edit->text();
    });
    QCOMPARE(completed, "ingles.vtl");
    QCOMPARE(control<QComboBox>(Form3, "ComboBox1")->currentText(),
             "ingles.vtl"); // stays in the field
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&Archivo");
    QVERIFY(!folder().exists("Vintoral.ini"));
}

// The same typing as in the test before, with Return added: "in" completes to ingles.vtl, and
// Return makes it a pick that is applied and saved.
void TestChooser::returnOnAnEntryNameIsAPick()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    QVERIFY(startProgram());
    QString title;
    inChooser([&] {
        QVERIFY(activate(Form3));
        control<QComboBox>(Form3, "ComboBox1")->setFocus();
        control<QComboBox>(Form3, "ComboBox1")->lineEdit()->selectAll();
        QTest::keyClicks(control<QComboBox>(Form3, "ComboBox1")->lineEdit(), "in");
        QTest::keyClick(control<QComboBox>(Form3, "ComboBox1")->lineEdit(), Qt::Key_Return);
        title = Form3->windowTitle();
    });
    QCOMPARE(title, "Language");
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&File");
    QVERIFY(folder().read("Vintoral.ini").contains("Idioma=ingles.vtl\r\n"));
}

void TestChooser::pickingTheSameEntryChangesNothing()
{
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    // Written with bare LF, while the settings the program writes in the tests above have CR LF,
    // which helps a needless rewrite show in the byte comparison below.
    const QByteArray stored("[Configuracion]\nIdioma=ingles.vtl\nIdiomatxt=readme.txt\n");
    folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&File");
    CHECKED(inChooser([] { clickEntry("ingles.vtl"); }));
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&File");
    QCOMPARE(folder().read("Vintoral.ini"), stored); // same values: not rewritten
}

void TestChooser::fileListTakesOnlyPlainVtlFilesSorted()
{
    // The extension matches in either case, while a hidden file, another ending after .vtl and
    // another extension are left out.
    for (const char *name : {"b.vtl", "A.VTL", "c.Vtl", ".hidden.vtl", "x.vtl.bak", "d.txt"})
        folder().write(name, languageFile(numbered(38)));
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=b.vtl\r\n");
    // A folder whose name ends in .vtl must not be listed either.
    QVERIFY(QDir(folder().path()).mkdir("folder.vtl"));
    QVERIFY(startProgram());
    QStringList entries;
    for (int i = 0; i < control<QComboBox>(Form3, "ComboBox1")->count(); ++i)
        entries << control<QComboBox>(Form3, "ComboBox1")->itemText(i);
    QCOMPARE(entries, (QStringList{"A.VTL", "b.vtl", "c.Vtl"}));
}

namespace {

// Read from the source folder when the tests run, so a newly added language file gets its rows in
// both tables below without a change here.
QStringList shippedLanguages()
{
    return QDir(QStringLiteral(VINTORAL_SOURCE_DIR "/lang"))
        .entryList({QStringLiteral("*.vtl")}, QDir::Files, QDir::Name);
}

} // namespace

void TestChooser::captionsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &name : shippedLanguages())
        QTest::newRow(qPrintable(name)) << name;
}

// Nothing clipped: in every shipped language, every caption fits the control that
// shows it, in the designed font.
void TestChooser::captionsFitInEveryLanguage()
{
    QFETCH(QString, language);
    folder().copyShipped("lang/" + language, language);
    folder().write("Vintoral.ini",
                   "[Configuracion]\r\nIdioma=" + cp1252::encode(language) + "\r\n");
    QVERIFY(startProgram());
    // The widths mean something only in the designed font, so the checks that follow are skipped
    // where it is missing.
    SKIP_WITHOUT_DESIGNED_FONT();
    const auto fits = [](QWidget *w, const QString &text, int room) {
        // Measured in the control's own font and without the "&" marks, which take no room on
        // screen.
        const int need = w->fontMetrics().horizontalAdvance(withoutAccessKeyMarks(text));
        QVERIFY2(need <= room,
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(text).arg(need).arg(room)));
    };
    // Buttons keep 8 pixels of their width free and the radio buttons below 18; what is left is
    // the room for the text. The casts give the list one element type.
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(control<QPushButton>(Form1, "Button1")),
          static_cast<QAbstractButton *>(control<QPushButton>(Form1, "Button2")),
          static_cast<QAbstractButton *>(control<QPushButton>(Form3, "Button1")),
          static_cast<QAbstractButton *>(control<QPushButton>(Form4, "Button1")),
          static_cast<QAbstractButton *>(control<QPushButton>(Form5, "Button1"))})
        CHECKED(fits(b, b->text(), b->width() - 8));
    for (QRadioButton *r : {control<QRadioButton>(Form1, "R1"), control<QRadioButton>(Form1, "R2"),
                            control<QRadioButton>(Form1, "R3")})
        CHECKED(fits(r, r->text(), r->width() - 18));
    fits(control<QLabel>(Form1, "Label1"), control<QLabel>(Form1, "Label1")->text(),
         control<QLabel>(Form1, "Label1")->width());
    for (int row = 1; row <= kPinkRow; ++row)
        CHECKED(
            fits(pickerRowLabel(row), pickerRowLabel(row)->text(), pickerRowLabel(row)->width()));
    // The group titles are held to fixed widths, 300 here and 100 for the next, not to the width
    // of the box.
    CHECKED(fits(control<QGroupBox>(Form1, "GroupBox2"),
                 control<QGroupBox>(Form1, "GroupBox2")->title(), 300));
    CHECKED(fits(control<QGroupBox>(Form1, "GroupBox3"),
                 control<QGroupBox>(Form1, "GroupBox3")->title(), 100));
}

void TestChooser::shippedLanguageFiles_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &name : shippedLanguages())
        QTest::newRow(qPrintable(name)) << name;
}

// Every line of the table, in Windows-1252 with CR LF, no caption empty, and the
// language named by its ISO 639-1 code; each with a readme of its own.
void TestChooser::shippedLanguageFiles()
{
    QFETCH(QString, language);
    QFile f(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + language);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QStringList lines = splitLines(cp1252::decode(bytes));
    // Lines count from 0, so a file reaching kLastAddedLine has one line more than that number.
    QCOMPARE(lines.size(), LanguageFile::kLastAddedLine + 1);
    // one menu's or one window's access keys are all different
    const auto accessKey = [&](int line) {
        // The character after the first "&", in lower case so that "&A" and "&a" clash. A caption
        // without a mark gives a null character, which fails the check below.
        const qsizetype at = lines[line].indexOf('&');
        return at < 0 ? QChar() : lines[line].at(at + 1).toLower();
    };
    // Groups of lines whose access keys are in use at the same time; the same key may come back in
    // another group.
    QList<QList<int>> together = {
        {6, 7, 8, LanguageFile::kLabelsMenu},
        {LanguageFile::kLabelsPrint, LanguageFile::kLabelsSavePdf, LanguageFile::kLabelsChart}};
    // the Help menu: Readme, Info, About (the Spanish and English files keep the
    // designed captions, which give Readme and Info none)
    if (language != u"espa\u00F1ol.vtl"_qs && language != u"ingles.vtl"_qs)
        together.append({36, 35, 12});
    for (const QList<int> &group : together) {
        // Starts empty for each group, since only keys within one menu or window can clash.
        QSet<QChar> keys;
        for (int line : group) {
            const QChar key = accessKey(line);
            QVERIFY2(!key.isNull() && !keys.contains(key), qPrintable(lines[line]));
            keys.insert(key);
        }
    }
    QCOMPARE(bytes.count("\r\n"), lines.size()); // CR LF after every line, no lone LF
    // As many LF as CR LF means that no LF stands alone, and as many as lines means that the last
    // line ends in a break too.
    QCOMPARE(bytes.count('\n'), lines.size());
    // UTF-8 read as Windows-1252 shows as "Ã" or "Â" followed by another high character
    static const QRegularExpression mojibake(
        QStringLiteral("[\u00C2\u00C3][\u0080-\u00BF\u2018-\u203A]"));
    // Stops before the language code, which is checked by its own pattern below.
    for (int n = LanguageFile::kFirstLine; n < LanguageFile::kLanguageCode; ++n) {
        QVERIFY2(!lines[n].trimmed().isEmpty(), qPrintable(QString::number(n)));
        QVERIFY2(!mojibake.match(lines[n]).hasMatch(), qPrintable(lines[n]));
    }
    static const QRegularExpression iso639(QStringLiteral("^[a-z][a-z]$"));
    QVERIFY(iso639.match(lines[LanguageFile::kLanguageCode]).hasMatch());
    const auto readme = Settings::readmeForLanguage(language);
    // A language with a known readme uses that one; another swaps its extension, so frances.vtl
    // needs frances.txt.
    const QString readmeName =
        readme ? *readme
               : QString(language).replace(QStringLiteral(".vtl"), QStringLiteral(".txt"));
    QVERIFY2(QFile::exists(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + readmeName),
             qPrintable(readmeName));
}

// Qt's own texts (the entry's context menu, the error box's button) follow the
// language picked, back and forth.
void TestChooser::qtTextsFollowTheLanguage()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    folder().copyShipped("lang/aleman.vtl", "aleman.vtl");
    QVERIFY(startProgram());
    const auto menuTexts = [] {
        // The menu is built anew on every call, so it takes the language of the moment, and the
        // caller owns it, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(
            control<QLineEdit>(Form1, "Edit1")->createStandardContextMenu());
        QStringList texts;
        // Separators have no text, and whatever follows a tab is the shortcut, which is not part
        // of the caption.
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(QLatin1Char('\t'), 0, 0);
        return texts;
    };
    const auto okText = [] {
        // The box is never shown; making it is enough to have Qt put the text on its button.
        QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
        return box.button(QMessageBox::Ok)->text();
    };
    const QStringList spanish = menuTexts();
    const QString spanishOk = okText();
    QCOMPARE(spanish.size(), 7);
    auto *box = control<QComboBox>(Form3, "ComboBox1");
    // Sends the signal of a user's pick directly, so the chooser need not be opened.
    emit box->activated(box->findText("ingles.vtl"));
    QCOMPARE(menuTexts(),
             (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    QCOMPARE(okText(), "OK");
    // Rules out a start in which Qt's Spanish texts were not loaded: the first menu must differ
    // from the English one and hold a known Spanish entry.
    QVERIFY2(spanish != menuTexts() && spanish.contains("&Deshacer"),
             qPrintable(spanish.join('|')));
    QVERIFY2(spanishOk != okText(), qPrintable(spanishOk));
    emit box->activated(box->findText("aleman.vtl"));
    QVERIFY2(menuTexts().contains(QStringLiteral("&R\u00FCckg\u00E4ngig")),
             qPrintable(menuTexts().join('|')));
    emit box->activated(box->findText(kSpanish));
    // Back to Spanish, the texts must equal those taken at the start, so nothing of English or
    // German may stay behind.
    QCOMPARE(menuTexts(), spanish);
    QCOMPARE(okText(), spanishOk);
}

void TestChooser::screenReaderNames_data()
{
    QTest::addColumn<QString>("language");
    // The names stand in the order of the widgets array in the test, and a new widget needs its
    // name at the same place in both rows.
    QTest::addColumn<QStringList>("names");
    QTest::newRow("designed Spanish, no file") << QString()
                                               << QStringList{"Banda 3 (multiplicador): sin color",
                                                              "Naranjo",
                                                              "Ninguno",
                                                              "Valor Resistencia",
                                                              "K Ohms",
                                                              u"±10%"_qs,
                                                              "Leeme"};
    QTest::newRow("English") << "ingles.vtl"
                             << QStringList{"Band 3 (multiplier): no colour",
                                            "Orange",
                                            "None",
                                            "Resistor Value",
                                            "K Ohms",
                                            u"±10%"_qs,
                                            "Readme"};
}

// What a screen reader announces for the band buttons, the palette rows, the entry,
// a unit, a tolerance and the readme text. (On Linux an editable drop-down announces
// its text, so the chooser's field is left out.)
void TestChooser::screenReaderNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    // Without a language no file is written at all, so the designed captions are what gets
    // announced.
    if (!language.isEmpty()) {
        folder().copyShipped("lang/" + language, language);
        folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=" + language.toLatin1() + "\r\n");
    }
    QVERIFY(startProgram());
    QWidget *widgets[] = {control<SpeedButton>(Form1, "SpeedButton3"),
                          pickerRowButton(4),
                          pickerRowButton(13),
                          control<QLineEdit>(Form1, "Edit1"),
                          control<QRadioButton>(Form1, "R2"),
                          control<QRadioButton>(Form1, "cap5"),
                          control<QTextEdit>(Form5, "RichEdit1")};
    QStringList announced;
    for (QWidget *w : widgets) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        // A widget without an accessible interface gives an empty name, which fails the comparison
        // instead of ending the run.
        announced << (a ? withoutAccessKeyMarks(a->text(QAccessible::Name)) : QString());
    }
    QCOMPARE(announced, names);
}

// The picker, chooser, information and readme windows are made once the main window has
// been painted, or earlier when something asks for one; nothing else tells.
class TestWindowsMadeLater : public ProgramTest
{
    Q_OBJECT
protected:
    // Prepares the folder and the application but makes no form, so that each test can follow the
    // start step by step.
    void setUp() override;

private slots:
    void madeAfterTheFirstPaintWithTheLanguage();
    void chooserListsWhatWasThereAtTheFirstShowing();
    void askedForBeforeTheFirstPaint();
    void ownedByTheMainWindow();
};

void TestWindowsMadeLater::setUp()
{
    folder().copyShipped("lang/" + kSpanish, kSpanish);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=ingles.vtl\r\n");
    // Called here because these tests go without startProgram() and create the forms themselves.
    vintoral::prepareApplication();
}

void TestWindowsMadeLater::madeAfterTheFirstPaintWithTheLanguage()
{
    createForms();
    QVERIFY(Form1);
    // Making the forms makes only the main window; the other pointers stay null until it has
    // painted or one of them is needed.
    QVERIFY(!Form2 && !Form3 && !Form4 && !Form5);
    // what exists while the main window paints for the first time
    struct FirstPaint : QObject
    {
        int painted = 0;
        bool othersMade = false;
        bool iconSet = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // Every paint is counted, but only the first is looked at, as later ones may find the
            // other windows already made.
            if (e->type() == QEvent::Paint && painted++ == 0) {
                othersMade = Form2 || Form3 || Form4 || Form5;
                iconSet = !QApplication::windowIcon().isNull();
            }
            return false;
        }
    } watch;
    // Clears any icon set before, so that an icon found later was set during this start.
    QApplication::setWindowIcon(QIcon());
    Form1->installEventFilter(&watch);
    Form1->show();
    // Lets events run until the last of the pointers is set; the loop below then checks the other
    // windows as well.
    QTRY_VERIFY(Form5);
    Form1->removeEventFilter(&watch);
    QVERIFY(watch.painted > 0);
    QVERIFY(!watch.othersMade);
    // the program's icon, read once the window has painted
    QVERIFY(!watch.iconSet);
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
    for (QWidget *w : {static_cast<QWidget *>(Form2), static_cast<QWidget *>(Form3),
                       static_cast<QWidget *>(Form4), static_cast<QWidget *>(Form5)}) {
        // Made but not shown, and each a child of the main window.
        QVERIFY(!w->isVisible());
        QCOMPARE(w->parentWidget(), Form1);
    }
    // Windows made this late must still carry the captions of the language loaded earlier.
    expectCaptions(shippedLines("ingles.vtl"));
    auto *box = control<QComboBox>(Form3, "ComboBox1");
    QCOMPARE(box->currentText(), "ingles.vtl");
    QCOMPARE(box->count(), 2);
    QCOMPARE(control<FileListBox>(Form3, "FileListBox1")->mask(), LanguageFile::kFileMask);
}

void TestWindowsMadeLater::chooserListsWhatWasThereAtTheFirstShowing()
{
    createForms();
    Form1->show(); // the entries are read here, before the chooser is made
    QVERIFY(!Form3);
    // Added between the showing of the main window and the making of the chooser. Had the chooser
    // read the folder itself when made, zz.vtl would be among its entries.
    folder().write("zz.vtl", folder().read("ingles.vtl"));
    QTRY_VERIFY(Form5);
    QStringList entries;
    inChooser([&] {
        auto *box = control<QComboBox>(Form3, "ComboBox1");
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
    });
    QCOMPARE(entries, QStringList({kSpanish, "ingles.vtl"}));
}

void TestWindowsMadeLater::askedForBeforeTheFirstPaint()
{
    createForms(); // never shown, never painted
    QString opened;
    auto seen = onNextModal([&](QWidget *modal) { opened = modal->objectName(); });
    // Form1 has never painted, so it is this command that has to make the windows before it can
    // open Form4.
    control<QAction>(Form1, "Info1")->trigger();
    QVERIFY(*seen);
    QCOMPARE(opened, "Form4");
    // Asking for one window makes all four.
    QVERIFY(Form2 && Form3 && Form4 && Form5);
    // no language was loaded: the designed captions
    QCOMPARE(Form3->windowTitle(), "Idioma");
}

// The main window owns the four: none before it, each once, none after it.
void TestWindowsMadeLater::ownedByTheMainWindow()
{
    QVERIFY(!Form1);
    QVERIFY(!Form2 && !Form3 && !Form4 && !Form5);
    createForms();
    QVERIFY(!Form2 && !Form3 && !Form4 && !Form5); // nothing asked for one yet
    Form1->makeDialogs();
    TForm2 *picker = Form2;
    // A second call must make nothing new: the pointer stays the same, and below exactly one
    // TForm2 is found among the main window's direct children.
    Form1->makeDialogs();
    QCOMPARE(Form2, picker);
    for (QWidget *dialog : std::initializer_list<QWidget *>{Form2, Form3, Form4, Form5}) {
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(Form1));
        QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(Form1->findChildren<TForm2 *>(Qt::FindDirectChildrenOnly).size(), 1);
    // Destroying the forms must also set the four pointers back to null, as a next start relies on
    // finding them empty.
    destroyForms();
    QVERIFY(!Form2 && !Form3 && !Form4 && !Form5);
}

int main(int argc, char *argv[])
{
    // Both suites run in one process, one after the other, and their result becomes the exit code.
    return runSuites<TestChooser, TestWindowsMadeLater>(argc, argv);
}
#include "tst_chooser.moc"
