#include "ProgramFixture.h"

#include "FileSizeLimit.h"
#include "ReadingSteps.h"
#include "core/files/FileAccess.h"
#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "settings/IniFile.h"
#include "toolkit/Shape.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QToolButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtGui/qpa/qwindowsysteminterface.h>

using namespace vintoral;

namespace {

// The band's interior as drawn over the resistor picture.
QImage bandImage(int band)
{
    // The panel is grabbed, not the swatch alone, because the hatch lets the resistor picture show
    // through and only the panel paints both. The swatch's geometry serves as the grab rectangle
    // since it is already in the panel's coordinates.
    Shape *shape = Form1->band(band);
    return control<QFrame>(Form1, "Panel1")->grab(shape->geometry()).toImage();
}

// Tells the "no colour" look from a solid white band by counting pixels. A solid white band has no
// other pixels and fails the second condition; a band of any other solid colour has no white ones
// and fails the first.
bool isHatchedWhite(int band)
{
    // The loops leave out the outermost pixel on every side, because a black outline is drawn
    // there that would count as "other" even on a solid white band.
    const QImage img = bandImage(band);
    int white = 0, other = 0;
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x)
            (img.pixelColor(x, y) == Qt::white ? white : other)++;
    return white > 0 && other > white; // lines of white, picture between them
}

// A right click as the window system delivers it: found by position, so whatever lies
// on top at that point gets it.
void rightClick(QWidget *w, QPoint at)
{
    // The click goes to the native window and not to the widget w, since a click sent to a widget
    // reaches it even where another widget covers it. Here w only supplies the coordinates, which
    // mapTo turns from its own into the form's.
    QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, w->mapTo(Form1, at));
}

// Adds keys to what the entry already holds; nothing is cleared first. A test that needs a fresh
// entry has to empty it, for instance by switching the unit. The keys pass through the entry's
// filter one at a time, so the resulting text can be shorter than what was sent.
void typeValue(const QString &keys)
{
    control<QLineEdit>(Form1, "Edit1")->setFocus();
    QTest::keyClicks(control<QLineEdit>(Form1, "Edit1"), keys);
}

// A step of ReadingSteps.h done as a user does it: clicks, keys and menu entries.
[[nodiscard]] bool performOnWindow(const QString &step)
{
    // Words are parted by single spaces and then read by position, so a step must carry all its
    // arguments: "pick 3 orange" gives w[1] = "3" and w[2] = "orange". The trim takes off the
    // blank that is left after the ";" between steps.
    const QStringList w = step.trimmed().split(QLatin1Char(' '));
    const QString &verb = w.front();
    auto *edit = control<QLineEdit>(Form1, "Edit1");
    if (verb == QLatin1String("pick"))
        return pickColour(w[1].toInt(), pickerRowOfCode(codeNamed(w[2])));
    // Reopens the picker for the band chosen last by a right click on the first swatch, then takes
    // the row of the named colour. A step "again" therefore needs no band number, and where the
    // colour lands depends on the steps before it.
    if (verb == QLatin1String("again")) {
        const int row = pickerRowOfCode(codeNamed(w[1]));
        // The watcher is armed before the right click because the click opens the modal picker. A
        // modal window other than Form2 gets no click, so the step then paints nothing.
        auto seen = onNextModal([row](QWidget *modal) {
            if (modal == Form2)
                QTest::mouseClick(pickerRowButton(row), Qt::LeftButton);
        });
        rightClick(control<Shape>(Form1, "Shape1"), QPoint(8, 0)); // above the band button
        // False when no modal window came up at all, which makes the calling test fail at this
        // very step and print it.
        return *seen;
    }
    if (verb == QLatin1String("type")) {
        // The remaining words are joined again with the blanks that the split took out, so the
        // text to type could itself contain a blank.
        typeValue(w.mid(1).join(QLatin1Char(' ')));
    } else if (verb == QLatin1String("erase")) {
        edit->setFocus();
        // Moves the cursor behind the last character without selecting anything, so that Backspace
        // takes off exactly one character: "47" becomes "4".
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (verb == QLatin1String("unit")) {
        const char *names[] = {"R1", "R2", "R3"};
        const ValueUnit unit = unitNamed(w[1]);
        // The unit's numeric value starts at 1 while the array starts at 0, hence the subtraction:
        // value 2 clicks "R2". The click is placed near the left top corner, where the round mark
        // is, and not in the middle of the control, which may lie beyond a short caption.
        QTest::mouseClick(control<QRadioButton>(Form1, names[int(unit) - 1]), Qt::LeftButton, {},
                          QPoint(6, 6));
    } else if (verb == QLatin1String("tol")) {
        QTest::mouseClick(control<QRadioButton>(Form1, "cap" + w[1]), Qt::LeftButton, {},
                          QPoint(6, 6));
    } else if (verb == QLatin1String("compute")) {
        QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    } else if (verb == QLatin1String("clear")) {
        QTest::mouseClick(control<QPushButton>(Form1, "Button2"), Qt::LeftButton);
    } else if (verb == QLatin1String("bands")) {
        // The menu entry is triggered directly and no menu is opened; the number in the step is
        // the end of the action's name, so "bands 5" triggers "Bandas5".
        control<QAction>(Form1, "Bandas" + w[1])->trigger();
    } else if (verb == QLatin1String("up") || verb == QLatin1String("down")) {
        edit->setFocus();
        QTest::keyClick(edit, verb == QLatin1String("up") ? Qt::Key_PageUp : Qt::Key_PageDown);
    } else {
        // An unknown verb is reported and fails the test. Without this a misspelt step would do
        // nothing and the comparison might still pass.
        qWarning("no such step: %s", qPrintable(step));
        return false;
    }
    return true;
}

} // namespace

// Tests of the designed four-band window with no settings file. Each one begins with a freshly
// started program, so none may rely on what an earlier one typed, picked or moved.
class TestMainWindow : public ProgramTest
{
    Q_OBJECT
protected:
    // Starting here suits only tests that need nothing in the program's folder beforehand. A test
    // that must write a settings or language file first belongs in one of the other suites, where
    // the start is part of the test body.
    void setUp() override;

private slots:
    void startState();
    void fixedWindow();
    void tabOrder();
    void roadOfAPick();
    void pickerPlacedBesideEachBand_data();
    void pickerPlacedBesideEachBand();
    void roadOfATypedValue();
    void typedValues_data();
    void typedValues();
    void typingKeepsTheEntryWellFormed_data();
    void typingKeepsTheEntryWellFormed();
    void ctrlCComputesFromTheEntry();
    void ctrlVOpensTheChooserFromTheEntry();
    void ctrlIClearsAndCtrlSCloses();
    void unitSwitchClearsEverything();
    void checkedUnitClickedAgainDoesNothing();
    void unitAndToleranceGroupsAreSeparate();
    void clearAllKeepsTheEntry();
    void everyChangeClearsResultSwatchesAndPicks();
    void computeRepaintsOverAPick();
    void rightClickOnFirstSwatchReopensLastPicker();
    void handCursorOverBands();
    void solidSwatchColours_data();
    void solidSwatchColours();
    void hatchRisesWithPictureBetween();
    void whiteIsSolidNotNoBand();
    void hiddenBandFieldOnlyShows();
    void showsWhatTheReadingSays_data();
    void showsWhatTheReadingSays();
};

void TestMainWindow::setUp()
{
    QVERIFY(startProgram());
}

void TestMainWindow::startState()
{
    QVERIFY(control<QRadioButton>(Form1, "R1")->isChecked());
    QVERIFY(control<QRadioButton>(Form1, "cap4")->isChecked());
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), QString());
    // Three characters are enough for two digits with a comma between them, such as "4,7", and for
    // a value with a closing zero such as "910".
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->maxLength(), 3);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
    QCOMPARE(control<QLineEdit>(Form1, "Edit2")->text(), "1");
    QVERIFY(!control<QLineEdit>(Form1, "Edit2")->isVisible());
    QVERIFY(!control<LineStore>(Form1, "Memo1")->isVisible());
    QCOMPARE(Form1->focusWidget(), control<QLineEdit>(Form1, "Edit1"));
    QCOMPARE(Form1->pos(), QPoint(263, 152)); // no settings file: the designed place
    for (int band = 1; band <= 4; ++band) {
        // Both layers are checked for each band: the reading must hold the code for "nothing yet",
        // and the pixels on the screen must show the hatch. A window that forgot its first repaint
        // would pass the first check alone.
        QCOMPARE(Form1->reading().shownCode(band), kNoBandTyped);
        QVERIFY(isHatchedWhite(band));
    }
    QCOMPARE(Form1->windowTitle(), "Vintoral");
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), "&Archivo");
    // Ctrl+C, Ctrl+V and the like are editing keys in a line edit, so the shortcuts compete with
    // the focused entry. Here only their assignment is checked; the tests further down press them
    // with the entry in focus.
    QCOMPARE(control<QAction>(Form1, "Calcular1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(control<QAction>(Form1, "Idioma1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(control<QAction>(Form1, "BorrarValores1")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_I));
    QCOMPARE(control<QAction>(Form1, "Salir1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QVERIFY(control<QAction>(Form1, "N1")->isSeparator());
    // the other four exist, hidden
    QVERIFY(Form2 && Form3 && Form4 && Form5);
    QVERIFY(!Form2->isVisible());
}

void TestMainWindow::fixedWindow()
{
    QCOMPARE(Form1->centralWidget()->size(), QSize(337, 261));
    // Equal smallest and largest sizes are what keeps the user from resizing the window, in
    // addition to the missing maximize button checked next.
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(control<QLabel>(Form1, "Image1")->pixmap().size(), QSize(284, 74));
}

// Tab visits the entry, the compute button, the checked unit, the checked tolerance
// and the clear-all button, and comes back to the entry.
void TestMainWindow::tabOrder()
{
    // The application has a focus widget only while one of its windows is active, and the loop
    // below calls it without a null check, so the activation has to succeed first.
    QVERIFY(activate(Form1));
    control<QLineEdit>(Form1, "Edit1")->setFocus();
    QStringList visited;
    for (int i = 0; i < 10; ++i) {
        // The name is noted before Tab is pressed, so ten rounds give ten names but only nine
        // moves that matter. The tenth name is the entry again, which proves that the ring closes.
        // Of each radio group only the checked button appears, R1 and cap4.
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // the bands between the entry and "Ver Colores"; the designed order otherwise
    QCOMPARE(visited, (QStringList{"Edit1", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                                   "SpeedButton4", "Button1", "R1", "cap4", "Button2", "Edit1"}));
}

// red, violet, orange, gold: the picker path end to end.
void TestMainWindow::roadOfAPick()
{
    // A digit band without a colour counts as zero, so red alone reads 20 ohms. Violet in band 2
    // makes it 27, orange multiplies by 1000 to 27 Kohms, and gold adds ±5%. The result line is
    // checked after each pick since every pick makes a new reading.
    QVERIFY(pickColour(1, 3));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "20 ohms");
    QVERIFY(pickColour(2, 8));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "27 ohms");
    QVERIFY(pickColour(3, 4));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "27 Kohms");
    QCOMPARE(control<Shape>(Form1, "Shape3")->brushColor(), QColor(255, 128, 0));
    QCOMPARE(control<Shape>(Form1, "Shape3")->brushStyle(), Fill::Solid);
    QVERIFY(pickColour(4, 11));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"27 Kohms ±5%"_qs);
    QCOMPARE(control<QLineEdit>(Form1, "Edit2")->text(), "4");
    // the picker is hidden, not destroyed, and reused
    QPointer<TForm2> picker(Form2);
    // A second pick on band 4 replaces the tolerance and leaves the other three bands alone, so
    // the line goes from ±5% to ±1% with the value still at 27 Kohms.
    QVERIFY(pickColour(4, 2));
    QVERIFY(picker);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"27 Kohms ±1%"_qs);
}

void TestMainWindow::pickerPlacedBesideEachBand_data()
{
    QTest::addColumn<int>("band");
    // Distance in pixels from the window's left edge to the picker's. The steps follow the bands:
    // 20 pixels from one to the next for the first three, then 40 to the tolerance band, which
    // stands apart.
    QTest::addColumn<int>("offset");
    QTest::newRow("band 1") << 1 << 150;
    QTest::newRow("band 2") << 2 << 170;
    QTest::newRow("band 3") << 3 << 190;
    QTest::newRow("band 4") << 4 << 230;
}

void TestMainWindow::pickerPlacedBesideEachBand()
{
    QFETCH(int, band);
    QFETCH(int, offset);
    Form1->move(100, 80);
    QPoint where;
    QString field;
    // The buttons are looked up before the picker opens because Form2 has controls with the same
    // names. The first argument of control decides which window is searched.
    SpeedButton *buttons[] = {
        control<SpeedButton>(Form1, "SpeedButton1"), control<SpeedButton>(Form1, "SpeedButton2"),
        control<SpeedButton>(Form1, "SpeedButton3"), control<SpeedButton>(Form1, "SpeedButton4")};
    // Position and band field are copied while the picker is open, since it is hidden again once a
    // row is taken. The click on the first row is there to close it; which colour it paints does
    // not matter here.
    auto seen = onNextModal([&](QWidget *) {
        where = Form2->pos();
        field = control<QLineEdit>(Form1, "Edit2")->text();
        QTest::mouseClick(control<SpeedButton>(Form2, "SpeedButton1"), Qt::LeftButton);
    });
    QTest::mouseClick(buttons[band - 1], Qt::LeftButton);
    QVERIFY(*seen);
    // With the window at (100, 80), band 3 expects the picker at (290, 80): 100 + 190 across, and
    // the same height as the window. The window's own pos() is used so that the check holds even
    // where the platform adjusts the move.
    QCOMPARE(where, QPoint(Form1->pos().x() + offset, Form1->pos().y()));
    QCOMPARE(field, QString::number(band));
}

void TestMainWindow::roadOfATypedValue()
{
    // The unit is chosen before typing because a change of unit empties the entry. In the other
    // order the "4,7" would be gone, and in ohms the comma would have been refused anyway.
    QTest::mouseClick(control<QRadioButton>(Form1, "R2"), Qt::LeftButton);
    typeValue("4,7");
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), "4,7");
    QTest::mouseClick(control<QRadioButton>(Form1, "cap2"), Qt::LeftButton);
    // Two tolerances are clicked in a row so that the result can show that the last one counts:
    // cap2 would give ±1%, cap5 gives ±10%.
    QTest::mouseClick(control<QRadioButton>(Form1, "cap5"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    // The typed road words its line in its own way, "Khms" and "Ohms" with the comma as typed,
    // where the picked road writes "Kohms" and "ohms". The expected strings of the two roads are
    // therefore not interchangeable.
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"4,7 Khms ±10%"_qs);
    // 4,7 kilo-ohms is 4700, that is 47 × 100: yellow, violet, and red for the multiplier. The
    // light grey last is silver, ±10%.
    const QList<QColor> expected = {QColor(255, 255, 0), QColor(255, 128, 255), QColor(255, 0, 0),
                                    QColor(224, 224, 224)};
    for (int band = 1; band <= 4; ++band) {
        QCOMPARE(Form1->band(band)->brushColor(), expected[band - 1]);
        QCOMPARE(Form1->band(band)->brushStyle(), Fill::Solid);
    }
}

void TestMainWindow::typedValues_data()
{
    QTest::addColumn<QString>("unit"); // the unit radio button's name
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("tolerance");
    // The colour codes expected on the four bands, in order: two digits, the multiplier, the
    // tolerance. Codes 0 to 9 are the digit colours, 21 is gold and 27 stands for no band.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("entry");
    QTest::newRow("47 ohms 5%") << "R1"
                                << "47" << 4 << QList<int>{4, 7, 0, 21} << u"47 Ohms ±5%"_qs
                                << "47";
    // A single digit is filled up with a zero and scaled down again: 4 ohms becomes 40 × 0.1, so
    // band 2 is black and band 3 gold. ±20% is written with no fourth band, hence the 27.
    QTest::newRow("4 ohms 20%: digit, black, gold")
        << "R1"
        << "4" << 6 << QList<int>{4, 0, 21, 27} << u"4 Ohms ±20%"_qs << "4";
    // 4 kilo-ohms is 40 × 100, so the codes are 4, 0, 2. The comma with nothing behind it
    // disappears from the entry itself at the compute, not only from the result line.
    QTest::newRow("4, kilo: comma taken off")
        << "R2"
        << "4," << 4 << QList<int>{4, 0, 2, 21} << u"4 Khms ±5%"_qs << "4";
    QTest::newRow("2,2 mega") << "R3"
                              << "2,2" << 4 << QList<int>{2, 2, 5, 21} << u"2,2 Mhms ±5%"_qs
                              << "2,2";
    // Computing from an empty entry is allowed. The three value bands show no colour, the
    // tolerance band still shows its gold, and the line starts with a blank because the number in
    // front of the unit is empty.
    QTest::newRow("empty ohms") << "R1"
                                << "" << 4 << QList<int>{27, 27, 27, 21} << u" Ohms ±5%"_qs << "";
}

void TestMainWindow::typedValues()
{
    QFETCH(QString, unit);
    QFETCH(QString, keys);
    QFETCH(int, tolerance);
    QFETCH(QList<int>, codes);
    QFETCH(QString, line);
    QFETCH(QString, entry);
    auto *unitButton = control<QRadioButton>(Form1, unit);
    // The row for ohms finds R1 already checked, so it is not clicked. The check after it makes
    // sure that the unit is right in either case.
    if (!unitButton->isChecked())
        QTest::mouseClick(unitButton, Qt::LeftButton);
    QVERIFY(unitButton->isChecked());
    QRadioButton *caps[] = {
        control<QRadioButton>(Form1, "cap1"), control<QRadioButton>(Form1, "cap2"),
        control<QRadioButton>(Form1, "cap3"), control<QRadioButton>(Form1, "cap4"),
        control<QRadioButton>(Form1, "cap5"), control<QRadioButton>(Form1, "cap6")};
    // The data gives the tolerance as the number in the button's name, 1 to 6, while the array
    // counts from 0: 4 clicks cap4, ±5%.
    QTest::mouseClick(caps[tolerance - 1], Qt::LeftButton);
    typeValue(keys);
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), entry);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), line);
    for (int band = 1; band <= 4; ++band) {
        // The look is taken from the same colour table as the program uses, so this compares which
        // code was painted. The exact colour values are pinned by tests that write them out.
        const BandLook look = lookOfCode(codes[band - 1]);
        QCOMPARE(Form1->band(band)->brushColor(), QColor::fromRgb(look.rgb));
        QCOMPARE(Form1->band(band)->brushStyle(), look.fill);
    }
    // computing again without touching the entry changes nothing
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), line);
}

void TestMainWindow::typingKeepsTheEntryWellFormed_data()
{
    QTest::addColumn<bool>("kilo");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entry");
    // The filter works key by key: a refused character is dropped and the next one is still taken,
    // so "a4b" ends as "4". A third digit is refused when it is a 1, as here, but a closing zero
    // is accepted, which is how "910" can be typed elsewhere.
    QTest::newRow("ohms 4 7 1") << false << "471"
                                << "47";
    QTest::newRow("ohms 4 comma") << false << "4,"
                                  << "4";
    QTest::newRow("ohms letters") << false << "a4b"
                                  << "4";
    QTest::newRow("kilo 4 comma 7") << true << "4,7"
                                    << "4,7";
    // After two digits the comma has no place, since a digit behind it would be a third. The comma
    // is good only after the first digit, as in "4,7".
    QTest::newRow("kilo 4 7 comma") << true << "47,"
                                    << "47";
    QTest::newRow("kilo second comma") << true << "4,,"
                                       << "4,";
    // Only the comma separates decimals in the entry. The full stop is dropped and the 7 still
    // arrives, so the text becomes "47", ten times what "4,7" would mean.
    QTest::newRow("kilo full stop") << true << "4.7"
                                    << "47";
}

void TestMainWindow::typingKeepsTheEntryWellFormed()
{
    QFETCH(bool, kilo);
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    if (kilo)
        QTest::mouseClick(control<QRadioButton>(Form1, "R2"), Qt::LeftButton);
    typeValue(keys);
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), entry);
}

void TestMainWindow::ctrlCComputesFromTheEntry()
{
    // Shortcuts fire only in the active window, so without this the key would go to the entry
    // alone and the result line would stay empty.
    QVERIFY(activate(Form1));
    typeValue("47");
    // In a line edit Ctrl+C normally copies. The test sends it to the focused entry on purpose, as
    // that is where the editing key and the menu shortcut meet and the shortcut has to win.
    QTest::keyClick(control<QLineEdit>(Form1, "Edit1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"47 Ohms ±5%"_qs);
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), "47"); // nothing was pasted or changed
}

void TestMainWindow::ctrlVOpensTheChooserFromTheEntry()
{
    QVERIFY(activate(Form1));
    // The clipboard is filled so that a paste would have something to insert. With an empty
    // clipboard the entry would stay "4" even if the key had been taken as paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    typeValue("4");
    QWidget *opened = nullptr;
    auto seen = onNextModal([&](QWidget *modal) { opened = modal; });
    QTest::keyClick(control<QLineEdit>(Form1, "Edit1"), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(*seen);
    // Comparing the window itself, and not just that some modal one appeared, tells the language
    // chooser from an error box.
    QCOMPARE(opened, static_cast<QWidget *>(Form3));
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), "4");
}

void TestMainWindow::ctrlIClearsAndCtrlSCloses()
{
    QVERIFY(activate(Form1));
    typeValue("47");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QVERIFY(!control<QLabel>(Form1, "Label2")->text().isEmpty());
    // The click on the button took the focus away, so it is given back to the entry in order to
    // test the shortcut from where the user types.
    control<QLineEdit>(Form1, "Edit1")->setFocus();
    QTest::keyClick(control<QLineEdit>(Form1, "Edit1"), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), "47");
    QTest::keyClick(control<QLineEdit>(Form1, "Edit1"), Qt::Key_S, Qt::ControlModifier);
    // This comes last because the window is gone after Ctrl+S. The clearing before it leaves "47"
    // in the entry, so closing is tested with text still present.
    QVERIFY(!Form1->isVisible());
}

void TestMainWindow::unitSwitchClearsEverything()
{
    typeValue("47");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(Form1, "R2"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(Form1, "R2")->isChecked());
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), QString());
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->maxLength(), 3);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
    for (int band = 1; band <= 4; ++band) {
        QCOMPARE(Form1->reading().shownCode(band), kNoBandTyped);
        QVERIFY(isHatchedWhite(band));
    }
}

void TestMainWindow::checkedUnitClickedAgainDoesNothing()
{
    typeValue("47");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    // The click does reach the button, but the unit stays the same. Were the clearing tied to
    // every click and not to a change of unit, the user would lose the entry and the result here.
    QTest::mouseClick(control<QRadioButton>(Form1, "R1"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), "47");
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"47 Ohms ±5%"_qs);
}

// Units and tolerances are two groups: choosing a unit leaves the tolerance alone.
void TestMainWindow::unitAndToleranceGroupsAreSeparate()
{
    QTest::mouseClick(control<QRadioButton>(Form1, "R3"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(Form1, "R3")->isChecked());
    QVERIFY(!control<QRadioButton>(Form1, "R1")->isChecked());
    QVERIFY(control<QRadioButton>(Form1, "cap4")->isChecked());
    QTest::mouseClick(control<QRadioButton>(Form1, "cap6"), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(Form1, "R3")->isChecked());
    QVERIFY(!control<QRadioButton>(Form1, "cap4")->isChecked());
}

void TestMainWindow::clearAllKeepsTheEntry()
{
    typeValue("47");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(Form1, "Button2"), Qt::LeftButton);
    // The entry is spared on purpose of the feature: the second compute further down brings back
    // the same line and the yellow first band without any new typing.
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), "47");
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
    QVERIFY(isHatchedWhite(1));
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"47 Ohms ±5%"_qs);
    QCOMPARE(control<Shape>(Form1, "Shape1")->brushColor(), QColor(255, 255, 0));
}

void TestMainWindow::everyChangeClearsResultSwatchesAndPicks()
{
    QVERIFY(pickColour(1, 3)); // red: 20 ohms
    QVERIFY(pickColour(3, 3)); // x100
    // Red in band 1 gives 20 and red in band 3 multiplies by 100, so 2000 ohms are shown as "2
    // Kohms".
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "2 Kohms");
    typeValue("a"); // refused by the filter, and still a change
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), QString());
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
    QVERIFY(isHatchedWhite(1));
    QVERIFY(isHatchedWhite(3));
    // the picker's bands were cleared too: brown in band 2 alone reads 1 ohm
    QVERIFY(pickColour(2, 2));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "1 ohms");
}

void TestMainWindow::computeRepaintsOverAPick()
{
    typeValue("47");
    // Picking does not touch the typed text, so window and entry disagree for a moment: band 1 is
    // black while the entry says 47. The compute below settles it from the entry, and band 1 turns
    // yellow, 4.
    QVERIFY(pickColour(1, 1)); // black on band 1, typed text stays
    QCOMPARE(control<Shape>(Form1, "Shape1")->brushColor(), QColor(0, 0, 0));
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QCOMPARE(control<Shape>(Form1, "Shape1")->brushColor(), QColor(255, 255, 0));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"47 Ohms ±5%"_qs);
}

void TestMainWindow::rightClickOnFirstSwatchReopensLastPicker()
{
    // before any band button: band 1, at the picker's designed place
    QPoint where;
    auto seen = onNextModal([&](QWidget *) {
        where = Form2->pos();
        QTest::mouseClick(control<SpeedButton>(Form2, "SpeedButton3"), Qt::LeftButton);
    });
    // Row 0 of the swatch lies above the band button that covers most of it, so the click found by
    // position falls on the swatch itself.
    rightClick(control<Shape>(Form1, "Shape1"), QPoint(8, 0));
    QVERIFY(*seen);
    QCOMPARE(where, QPoint(603, 155));
    QCOMPARE(control<Shape>(Form1, "Shape1")->brushColor(), QColor(255, 0, 0));

    Form1->move(100, 80);
    // Makes band 3 the band chosen last. The right click is again on the first swatch, so the blue
    // picked next must land on band 3, and the picker must open at band 3's offset of 190 and not
    // at its designed place.
    QVERIFY(pickColour(3, 2));
    seen = onNextModal([&](QWidget *) {
        where = Form2->pos();
        QTest::mouseClick(control<SpeedButton>(Form2, "SpeedButton7"), Qt::LeftButton);
    });
    // the bottom pixel row, which the band button does not cover
    rightClick(control<Shape>(Form1, "Shape1"), QPoint(8, 48));
    QVERIFY(*seen);
    QCOMPARE(where, QPoint(Form1->pos().x() + 190, Form1->pos().y()));
    QCOMPARE(control<Shape>(Form1, "Shape3")->brushColor(), QColor(0, 0, 255)); // band 3 again
    QCOMPARE(control<Shape>(Form1, "Shape1")->brushColor(), QColor(255, 0, 0));

    // a right click on the band button itself opens nothing
    seen = onNextModal([](QWidget *) {});
    // the click is delivered at once, and a palette opened by it would be modal and
    // open still, or already picked by the watcher
    rightClick(control<SpeedButton>(Form1, "SpeedButton1"), QPoint(8, 20));
    QVERIFY(!*seen);
    QVERIFY(!QApplication::activeModalWidget());
    // The last watcher was never used, as nothing opened. It has to be taken off, or it would
    // answer the next modal window that comes up.
    cancelModalHandlers();
}

void TestMainWindow::handCursorOverBands()
{
    for (SpeedButton *b :
         {control<SpeedButton>(Form1, "SpeedButton1"), control<SpeedButton>(Form1, "SpeedButton2"),
          control<SpeedButton>(Form1, "SpeedButton3"),
          control<SpeedButton>(Form1, "SpeedButton4")}) {
        QTest::mouseMove(b, QPoint(5, 5));
        // The mouse move is handled by the event loop, so the cursor is polled for a while and not
        // read just once.
        QTRY_COMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    }
}

void TestMainWindow::solidSwatchColours_data()
{
    QTest::addColumn<int>("row");
    // The first twelve rows are the plain colours. Row 13 means no band and is hatched, so a test
    // that wants one colour on every pixel cannot include it.
    for (int row = 1; row <= 12; ++row)
        QTest::newRow(pickerRow(row).name) << row;
}

// What the user sees on the band: every pixel inside the outline in the exact colour.
void TestMainWindow::solidSwatchColours()
{
    QFETCH(int, row);
    QVERIFY(pickColour(2, row));
    const QImage img = bandImage(2);
    // The wanted colour comes from the picker's own table, so the test ties the pixels on the band
    // to the colour of the row the user clicked.
    const QColor want = QColor::fromRgb(pickerRow(row).look.rgb);
    for (int y = 1; y < img.height() - 1; ++y)
        for (int x = 1; x < img.width() - 1; ++x)
            QCOMPARE(img.pixelColor(x, y), want);
    // Two opposite corners are enough to show that the outline is drawn right at the edge of the
    // swatch and is not painted over by the filling.
    QCOMPARE(img.pixelColor(0, 0), QColor(Qt::black)); // the outline
    QCOMPARE(img.pixelColor(img.width() - 1, img.height() - 1), QColor(Qt::black));
}

void TestMainWindow::hatchRisesWithPictureBetween()
{
    QVERIFY(pickColour(3, 13));
    QCOMPARE(control<Shape>(Form1, "Shape3")->brushStyle(), Fill::BackwardDiagonal);
    const QImage img = bandImage(3);
    const QImage picture = control<QLabel>(Form1, "Image1")->pixmap().toImage();
    // Swatch and picture share a parent, so the difference of their positions turns a pixel of the
    // swatch into the matching pixel of the picture. It is needed because the two images start at
    // different corners.
    const QPoint offset =
        control<Shape>(Form1, "Shape3")->pos() - control<QLabel>(Form1, "Image1")->pos();
    int lines = 0;
    // Two pixels are left out at each edge, one for the outline and one more because every white
    // pixel is compared with its diagonal neighbours. Those neighbours then still lie inside the
    // hatched area.
    for (int y = 2; y < img.height() - 2; ++y) {
        for (int x = 2; x < img.width() - 2; ++x) {
            if (img.pixelColor(x, y) != Qt::white)
                continue;
            ++lines;
            // a line pixel continues up to the right and down to the left, not across
            QCOMPARE(img.pixelColor(x + 1, y - 1), QColor(Qt::white));
            QCOMPARE(img.pixelColor(x - 1, y + 1), QColor(Qt::white));
            // Checking the neighbour down to the right rules out lines that fall, and the one
            // straight to the right rules out lines wider than one pixel.
            QVERIFY(img.pixelColor(x + 1, y + 1) != Qt::white);
            QVERIFY(img.pixelColor(x + 1, y) != Qt::white);
            // beside the line, the resistor picture itself
            QCOMPARE(img.pixelColor(x + 1, y), picture.pixelColor(offset + QPoint(x + 1, y)));
        }
    }
    // The checks above run only on white pixels, so a band with no hatch at all would pass them
    // without a single comparison. The count makes sure that there were lines to look at.
    QVERIFY(lines > 20);
}

void TestMainWindow::whiteIsSolidNotNoBand()
{
    QVERIFY(pickColour(1, 10));
    const QImage white = bandImage(1);
    QVERIFY(pickColour(2, 13));
    const QImage none = bandImage(2);
    // Two pixels side by side are both white only in a solid filling. The hatch lines are one
    // pixel wide, so of two neighbours in a row at most one belongs to a line.
    QCOMPARE(white.pixelColor(5, 10), QColor(Qt::white));
    QCOMPARE(white.pixelColor(6, 10), QColor(Qt::white));
    QVERIFY(white != none);
    QCOMPARE(control<Shape>(Form1, "Shape1")->brushStyle(), Fill::Solid);
}

// The hidden band field only shows the band the palette works on: text written into it
// from outside steers nothing.
void TestMainWindow::hiddenBandFieldOnlyShows()
{
    QVERIFY(pickColour(3, 4)); // orange
    control<QLineEdit>(Form1, "Edit2")->setText(QStringLiteral("x"));
    // The collector stays in place while the picker is opened. If the text "x" were read as a
    // number and failed, the resulting error box would be noted here and make the test fail below.
    auto collected = collectErrorBoxes();
    auto seen = onNextModal([](QWidget *modal) {
        if (modal == Form2)
            QTest::mouseClick(control<SpeedButton>(Form2, "SpeedButton2"), Qt::LeftButton);
    });
    // The handler is called directly and not through a mouse click. It has to work out the band
    // from what the program remembers, since the field now holds no number.
    Form1->Shape1ContextPopup();
    QVERIFY(*seen);
    cancelModalHandlers();
    QVERIFY(collected->isEmpty());
    QCOMPARE(Form1->band(3)->brushColor(), QColor(128, 0, 0)); // band 3, chosen last
    // Brown in band 3 multiplies by ten, and both digit bands are still without colour, so the
    // reading is 00 × 10, that is 0 ohms.
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "0 ohms");
}

void TestMainWindow::showsWhatTheReadingSays_data()
{
    // A row is a list of steps parted by ";", each in the small language that performOnWindow
    // reads. The same text is played twice, once on the window and once on a Reading, so a new row
    // needs no expected values of its own.
    QTest::addColumn<QString>("steps");
    QTest::newRow("pick") << "pick 1 red; pick 2 violet; pick 3 orange; pick 4 gold";
    QTest::newRow("a partial pick, gold on a digit band") << "pick 2 gold; pick 3 brown";
    QTest::newRow("again, by the first band's right click") << "pick 2 red; again blue";
    QTest::newRow("type and compute, ohms") << "type 47; compute";
    QTest::newRow("type, a unit, a tolerance, compute") << "unit K; tol 5; type 4,7; compute";
    QTest::newRow("typing clears") << "type 47; compute; type 0";
    QTest::newRow("erase") << "type 47; compute; erase";
    QTest::newRow("a unit clears") << "type 47; compute; unit M";
    QTest::newRow("Limpiar todo") << "pick 1 red; clear";
    // 910 ohms is the last E24 value below 1000, so one step up leaves the ohms: the unit has to
    // change together with the entry.
    QTest::newRow("Page Up into kilo-ohms") << "type 910; up";
    QTest::newRow("Page Down") << "unit M; type 2,2; down";
    QTest::newRow("five bands, picked") << "bands 5; pick 1 yellow; pick 4 pink; pick 5 grey";
    QTest::newRow("six bands, typed") << "bands 6; pick 6 red; unit K; type 4,99; compute";
    QTest::newRow("back to four") << "bands 6; pick 6 red; bands 4";
}

// Whatever road the user takes, the window shows what the reading says: each band's
// colour, the entry, the radio buttons, the result line, the series mark, the band
// names and the hidden band field.
void TestMainWindow::showsWhatTheReadingSays()
{
    QFETCH(QString, steps);
    // A language with nothing loaded into it. It is declared ahead of the reading built on it, so
    // it is destroyed after it.
    const Language notLoaded;
    Reading expected(notLoaded);
    for (const QString &step : steps.split(QLatin1Char(';'))) {
        // The two sides advance step by step in the same order. A step that cannot be done on the
        // window stops the test there and is printed, before the final comparison could report a
        // confusing difference.
        QVERIFY2(performOnWindow(step), qPrintable(step));
        perform(expected, step);
    }
    const Reading &shown = Form1->reading();
    QCOMPARE(shown.bandCount(), expected.bandCount());
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), expected.resultLine());
    for (int n = 1; n <= expected.bandCount(); ++n) {
        // The code comes from the expected reading while the colour is taken from the live swatch,
        // so a band that was read correctly but not repainted is caught.
        const BandLook look = lookOfCode(expected.shownCode(n));
        QCOMPARE(Form1->band(n)->brushColor(), QColor::fromRgb(look.rgb));
        QCOMPARE(Form1->band(n)->brushStyle(), look.fill);
        QCOMPARE(
            control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(n))->accessibleName(),
            expected.bandText(n).text);
    }
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), expected.entry());
    QCOMPARE(control<QLineEdit>(Form1, "Edit2")->text(), QString::number(expected.activeBand()));
    const char *units[] = {"R1", "R2", "R3"};
    // Exactly one unit button may be checked. The loop compares all three, so a second button left
    // checked fails as well as a missing one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control<QRadioButton>(Form1, units[i])->isChecked(),
                 int(expected.unit()) == i + 1);
    for (int i = 1; i <= 6; ++i) {
        auto *cap = control<QRadioButton>(Form1, QStringLiteral("cap%1").arg(i));
        QCOMPARE(cap->isChecked(), expected.toleranceChoice() == i);
        QCOMPARE(cap->text(), expected.toleranceCaption(i));
    }
    auto *mark = control<QLabel>(Form1, "SeriesMark");
    // A hidden mark counts as an empty one, whatever text the label may still hold, since the user
    // sees neither.
    QCOMPARE(mark->isVisible() ? mark->text() : QString(), expected.seriesMark().text);
    QCOMPARE(mark->toolTip(), expected.seriesMark().toolTip);
}

// Covers the window's place and the settings file. These tests start the program themselves
// because most of them first need a certain file, or a folder in its place, where the program will
// look.
class TestMainWindowPosition : public ProgramTest
{
    Q_OBJECT
private slots:
    void firstStartWritesNothingUntilClose();
    void positionRestored_data();
    void positionRestored();
    void closeAtStoredPlaceLeavesFileUntouched();
    void settingsFileThatCannotBeReadShowsTheError();
    void failedSaveAtCloseShowsTheErrorAndEnds();
    void runningFromAnotherFolderUsesTheProgramFolder();
    void whatIsAskedDuringASaveIsDoneAfterIt();
};

// Another copy holds the settings folder's lock while a band mode is saved: meanwhile a
// key is typed and the window is asked to close (as Alt+F4 asks). Neither is lost: the
// key goes into the entry and the window closes, both once the save is done.
void TestMainWindowPosition::whatIsAskedDuringASaveIsDoneAfterIt()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    auto *edit = control<QLineEdit>(Form1, "Edit1");
    edit->setFocus();
    QString reason;
    // Takes the lock as another running copy would. With it held, the save that the menu entry
    // starts has to wait, and that wait is the time in which the key and the close request arrive.
    auto held = FileAccess::FolderLock::take(folder().path("Vintoral.ini"), 0, {}, &reason);
    QVERIFY2(held, qPrintable(reason));
    bool asked = false;
    // The timers have to run inside the trigger call below: after 50 ms the key and the close
    // request are queued, and 200 ms later the lock is let go. This works only because the waiting
    // save keeps an event loop turning.
    QTimer::singleShot(50, [&] {
        // through the window system's queue, as a user's key and close come
        QWindowSystemInterface::handleKeyEvent(Form1->windowHandle(), QEvent::KeyPress, Qt::Key_4,
                                               Qt::NoModifier, "4");
        QWindowSystemInterface::handleKeyEvent(Form1->windowHandle(), QEvent::KeyRelease, Qt::Key_4,
                                               Qt::NoModifier, "4");
        QWindowSystemInterface::handleCloseEvent(Form1->windowHandle());
        asked = true;
        // the other copy's save ends a moment later
        QTimer::singleShot(200, [&] { held.reset(); });
    });
    control<QAction>(Form1, "Bandas5")->trigger(); // saved, after the wait
    QVERIFY(asked);              // during the wait: the trigger returns only once the lock is free
    QVERIFY(Form1->isVisible()); // not closed in the middle of the save
    QVERIFY(folder().read("Vintoral.ini").contains("Bandas=5"));
    // A change of mode empties the entry. Had the key been handled in the middle of the save, its
    // "4" would have been wiped by the change, so finding it here shows that it was held back
    // until afterwards.
    QTRY_COMPARE(edit->text(), QStringLiteral("4"));
    QTRY_VERIFY(!Form1->isVisible());
}

void TestMainWindowPosition::firstStartWritesNothingUntilClose()
{
    QVERIFY(startProgram());
    QCOMPARE(Form1->pos(), QPoint(263, 152));
    QCOMPARE(showReadme(), kDesignerText);
    // The check stands between the start and the close, so a settings file created at startup is
    // told from the one written at the end.
    QVERIFY(!folder().exists("Vintoral.ini"));
    Form1->move(120, 90);
    Form1->close();
    // The whole file is compared byte by byte: the section in lower case, top before left, CR LF
    // line ends and an empty line at the end. Point (120, 90) is stored as left=120 and top=90.
    QCOMPARE(folder().read("Vintoral.ini"),
             QByteArray("[configuracion]\r\ntop=90\r\nleft=120\r\n\r\n"));
}

void TestMainWindowPosition::positionRestored_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("where");
    // The file names top first, while a QPoint takes the left coordinate first, so the numbers
    // appear swapped between the two columns.
    QTest::newRow("stored place") << QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\n")
                                  << QPoint(100, 80);
    QTest::newRow("capitals") << QByteArray("[CONFIGURACION]\r\nTOP=81\r\nLEFT=101\r\n")
                              << QPoint(101, 81);
    // A place outside the screen is taken as it stands; it is neither refused nor moved into view.
    QTest::newRow("negative, off the screen")
        << QByteArray("[configuracion]\r\ntop=-30\r\nleft=-500\r\n") << QPoint(-500, -30);
    // The two coordinates fall back one by one: a top that is no number becomes the designed 152,
    // while the left of 5 beside it is still used.
    QTest::newRow("top=abc: designed top")
        << QByteArray("[configuracion]\r\ntop=abc\r\nleft=5\r\n") << QPoint(5, 152);
    QTest::newRow("empty top, missing left")
        << QByteArray("[configuracion]\r\ntop=\r\n") << QPoint(263, 152);
}

void TestMainWindowPosition::positionRestored()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, where);
    folder().write("Vintoral.ini", ini);
    QVERIFY(startProgram());
    QCOMPARE(Form1->pos(), where);
}

void TestMainWindowPosition::closeAtStoredPlaceLeavesFileUntouched()
{
    // Plain LF line ends, a comment and no empty last line are unlike what the program writes
    // itself. If the file were written again with the same values, the comparison of bytes would
    // still notice it.
    const QByteArray stored("; by hand\n[configuracion]\ntop=80\nleft=100\n");
    folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    Form1->close();
    QCOMPARE(folder().read("Vintoral.ini"), stored);
}

void TestMainWindowPosition::settingsFileThatCannotBeReadShowsTheError()
{
    QVERIFY(QDir(folder().path()).mkdir("Vintoral.ini"));
    auto boxes = collectErrorBoxes();
    QVERIFY(startProgram());
    cancelModalHandlers();
    // told once, when the position is read; the language load at the first showing
    // meets the same failure and skips its step without a second box
    QCOMPARE(boxes->size(), 1);
    const QString expected = "Cannot open file \"" + folder().path("Vintoral.ini") + "\". ";
    for (const QString &text : *boxes) {
        QVERIFY2(text.startsWith(expected), qPrintable(text));
        QVERIFY(text.endsWith('.'));
    }
    // the rest of the creation handler was skipped; the program runs on
    QCOMPARE(Form1->pos(), QPoint(263, 152));
    QVERIFY(Form1->isVisible());
}

void TestMainWindowPosition::failedSaveAtCloseShowsTheErrorAndEnds()
{
    const QByteArray stored("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    // The window must be away from its stored place, since closing at that place writes nothing
    // and the save could not fail.
    Form1->move(10, 20);
    // The limit lasts as long as this object, that is to the end of the test. It is set only after
    // the stored file is written and the program is running, so that neither of those is cut
    // short.
    FileSizeLimit full(5); // the disk takes 5 bytes of the new file, then no more
    QVERIFY(full.isSet());
    QString text;
    auto seen = onNextModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text = box->text();
    });
    control<QAction>(Form1, "Salir1")->trigger();
    QVERIFY(*seen);
    QCOMPARE(text, "Cannot create file \"" + folder().path("Vintoral.ini") + "\". File too large.");
    QVERIFY(!Form1->isVisible()); // the program ends all the same
    // The old file is still whole although the save broke off after five bytes, which means that
    // the new content is not written straight over the old.
    QCOMPARE(folder().read("Vintoral.ini"), stored);
}

void TestMainWindowPosition::runningFromAnotherFolderUsesTheProgramFolder()
{
    QTemporaryDir elsewhere;
    // The current folder belongs to the whole process, so it is remembered here and set back
    // before the files are looked for. The checks then run from the usual folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    QVERIFY(startProgram());
    Form1->move(1, 2);
    Form1->close();
    QDir::setCurrent(before);
    QVERIFY(folder().exists("Vintoral.ini"));
    QVERIFY(!QFile::exists(QDir(elsewhere.path()).filePath("Vintoral.ini")));
}

// Five- and six-band mode, chosen in the "Ver" menu and kept in the settings file.
class TestBandModes : public ProgramTest
{
    Q_OBJECT
private slots:
    void switchingLaysTheWindowOut_data();
    void switchingLaysTheWindowOut();
    void keptInTheSettingsOnlyWhenChanged();
    void restoredAtStart_data();
    void restoredAtStart();
    void fiveBandsReadByClicks();
    void pickerOffersOnlyMeaningfulRows();
    void sixBandsTypedKeepTheCoefficientPicked();
    void shortcutFromTheEntry();
    void pickAfterAModeChange_data();
    void pickAfterAModeChange();
    void bandNamesSayWhatTheBandsShow_data();
    void bandNamesSayWhatTheBandsShow();
    void failedSaveKeepsTheModeShown();
    void captionsWiderThanTheScreenAreElided();
    void menuTitlesWiderThanTheWindowShowTheExtensionArrow();
};

namespace {

// The captions change with the band mode while the six buttons stay the same, so the list of texts
// shows which set of tolerances is on display.
QStringList toleranceCaptions()
{
    QStringList captions;
    for (int i = 1; i <= 6; ++i)
        captions << control<QRadioButton>(Form1, QStringLiteral("cap%1").arg(i))->text();
    return captions;
}

// Returns the name of the first checked tolerance button, or an empty string when none is checked.
// A comparison with "cap4" thus fails visibly and does not crash.
QString checkedTolerance()
{
    for (int i = 1; i <= 6; ++i) {
        if (control<QRadioButton>(Form1, QStringLiteral("cap%1").arg(i))->isChecked())
            return QStringLiteral("cap%1").arg(i);
    }
    return {};
}

// The same button means another tolerance in each mode: cap4 is ±5% here and ±0,5% in the list for
// five and six bands.
const QStringList kDesignedTolerances = {u"±0,5%"_qs, u"±1%"_qs,  u"±2%"_qs,
                                         u"±5%"_qs,   u"±10%"_qs, u"±20%"_qs};
const QStringList kPreciseTolerances = {u"±0,05%"_qs, u"±0,1%"_qs, u"±0,25%"_qs,
                                        u"±0,5%"_qs,  u"±1%"_qs,   u"±2%"_qs};

} // namespace

void TestBandModes::switchingLaysTheWindowOut_data()
{
    QTest::addColumn<int>("bands");
    QTest::newRow("five") << 5;
    QTest::newRow("six") << 6;
}

// A change of mode clears entry, result and bands as a change of unit does, and four
// bands bring the designed window back.
void TestBandModes::switchingLaysTheWindowOut()
{
    QFETCH(int, bands);
    QVERIFY(startProgram());
    typeValue("47");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QVERIFY(!control<QLabel>(Form1, "Label2")->text().isEmpty());
    // Kept before the change, so that the return to four bands can be compared with the real
    // designed place and needs no numbers written into the test.
    const QRect designedBand4 = Form1->band(4)->geometry();
    control<QAction>(Form1, QStringLiteral("Bandas%1").arg(bands))->trigger();
    QVERIFY(control<QAction>(Form1, QStringLiteral("Bandas%1").arg(bands))->isChecked());
    QVERIFY(!control<QAction>(Form1, "Bandas4")->isChecked());
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), QString());
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
    // Three digits and a comma, as in "4,99", need four characters, one more than the designed
    // entry takes.
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->maxLength(), 4);
    QCOMPARE(toleranceCaptions(), kPreciseTolerances);
    // The choice moves from cap4, ±5%, to cap5, which is ±1% in the new list. On the way back it
    // is cap4 again, so each mode brings its own usual tolerance.
    QCOMPARE(checkedTolerance(), "cap5");
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(control<Shape>(Form1, QStringLiteral("Shape%1").arg(n))->isVisible(), n <= bands);
        QCOMPARE(control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(n))->isVisible(),
                 n <= bands);
    }
    // the tolerance band stands apart: a wider gap before it than between the digits
    const int gapDigits = Form1->band(2)->x() - Form1->band(1)->geometry().right();
    const int gapTolerance = Form1->band(5)->x() - Form1->band(4)->geometry().right();
    QVERIFY(gapTolerance > 2 * gapDigits);

    control<QAction>(Form1, "Bandas4")->trigger();
    QCOMPARE(toleranceCaptions(), kDesignedTolerances);
    QCOMPARE(checkedTolerance(), "cap4");
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->maxLength(), 3);
    QCOMPARE(Form1->band(4)->geometry(), designedBand4);
    QVERIFY(!control<Shape>(Form1, "Shape5")->isVisible());
    QVERIFY(!control<Shape>(Form1, "Shape6")->isVisible());
}

void TestBandModes::keptInTheSettingsOnlyWhenChanged()
{
    const QByteArray stored("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    control<QAction>(Form1, "Bandas4")->trigger(); // the mode already shown: no change
    QCOMPARE(folder().read("Vintoral.ini"), stored);
    QVERIFY(control<QAction>(Form1, "Bandas4")->isChecked());
    control<QAction>(Form1, "Bandas5")->trigger();
    // The new key goes at the end of the section, before the empty line, and the position lines
    // stay as they were. Going back to four bands stores "Bandas=4" and does not remove the key.
    QCOMPARE(folder().read("Vintoral.ini"),
             QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\nBandas=5\r\n\r\n"));
    control<QAction>(Form1, "Bandas4")->trigger();
    QVERIFY(folder().read("Vintoral.ini").contains("Bandas=4\r\n"));
}

void TestBandModes::restoredAtStart_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("bands");
    QTest::newRow("six") << QByteArray("[Configuracion]\r\nBandas=6\r\n") << 6;
    QTest::newRow("five") << QByteArray("[configuracion]\r\nbandas=5\r\n") << 5;
    // A number outside 4 to 6 falls back to four bands in silence, just as text that is no number
    // does.
    QTest::newRow("seven is four") << QByteArray("[Configuracion]\r\nBandas=7\r\n") << 4;
    QTest::newRow("not a number is four") << QByteArray("[Configuracion]\r\nBandas=x\r\n") << 4;
    QTest::newRow("none is four") << QByteArray() << 4;
}

void TestBandModes::restoredAtStart()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, bands);
    if (!stored.isEmpty())
        folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    QCOMPARE(Form1->bandCount(), bands);
    QVERIFY(control<QAction>(Form1, QStringLiteral("Bandas%1").arg(bands))->isChecked());
    QCOMPARE(toleranceCaptions(), bands == 4 ? kDesignedTolerances : kPreciseTolerances);
    QCOMPARE(control<Shape>(Form1, "Shape6")->isVisible(), bands == 6);
    Form1->close();
    // The first letter is left out because the key may stand in the file as "Bandas" or "bandas".
    // Closing keeps the key where it was stored and does not add it where it was missing.
    QCOMPARE(folder().read("Vintoral.ini").contains("andas="), !stored.isEmpty());
}

void TestBandModes::fiveBandsReadByClicks()
{
    folder().write("Vintoral.ini", "[Configuracion]\r\nBandas=5\r\n");
    QVERIFY(startProgram());
    QVERIFY(pickColour(1, 5)); // yellow
    QVERIFY(pickColour(2, 8)); // violet
    QVERIFY(pickColour(3, 1)); // black
    QVERIFY(pickColour(4, 2)); // brown: ×10
    // The three digits 4, 7, 0 times ten make 4700 ohms. The point in "4.7" comes from the locale
    // the suites run in; typed values keep their comma instead.
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "4.7 Kohms");
    QVERIFY(pickColour(5, 2)); // brown: ±1%
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"4.7 Kohms ±1%"_qs);
    // Pink multiplies by 0.001, so 470 becomes 0.47 ohms. The tolerance picked before stays in the
    // line.
    QVERIFY(pickColour(4, kPinkRow));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"0.47 ohms ±1%"_qs);
    QCOMPARE(Form1->band(4)->brushColor(), QColor(255, 192, 203));
    // the picker opens beside the band clicked
    QPoint where;
    auto seen = onNextModal([&](QWidget *) {
        where = Form2->pos();
        QTest::mouseClick(pickerRowButton(3), Qt::LeftButton);
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton5"), Qt::LeftButton);
    QVERIFY(*seen);
    // The button's left edge is taken in the form's coordinates, since its own x() counts from the
    // panel. The picker then has to open to the right of that edge but less than 60 pixels away,
    // so no exact offset is fixed for these modes.
    const int bandLeft =
        control<SpeedButton>(Form1, "SpeedButton5")->mapTo(Form1, QPoint(0, 0)).x();
    QVERIFY2(where.x() > Form1->pos().x() + bandLeft, qPrintable(QString::number(where.x())));
    QVERIFY(where.x() < Form1->pos().x() + bandLeft + 60);
}

void TestBandModes::pickerOffersOnlyMeaningfulRows()
{
    folder().write("Vintoral.ini", "[Configuracion]\r\nBandas=6\r\n");
    QVERIFY(startProgram());
    // Opens the picker on one band and returns the rows that can be used, joined into one string,
    // so that a wrong row shows up in the comparison itself. If no picker opens, the returned text
    // matches no expected list.
    const auto enabledRows = [](int band) {
        QStringList enabled;
        auto seen = onNextModal([&enabled](QWidget *) {
            for (int row = 1; row <= kPinkRow; ++row) {
                if (pickerRowButton(row)->isEnabled() && pickerRowButton(row)->isVisible())
                    enabled << QString::number(row);
            }
            QCOMPARE(Form2->height(), 286);
            // The picker has to be closed from inside the handler. Brown can be picked on each of
            // the bands asked about, so the same click works every time.
            QTest::mouseClick(pickerRowButton(2), Qt::LeftButton); // brown: good everywhere
        });
        QTest::mouseClick(control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(band)),
                          Qt::LeftButton);
        return *seen ? enabled.join(' ') : QStringLiteral("(no picker)");
    };
    // What a row offers depends on the band's role. Digits take black to white; the multiplier
    // adds gold, silver and pink. The tolerance leaves out black and white, and the temperature
    // coefficient ends at grey. Row 13, no band, is offered on none of them.
    QCOMPARE(enabledRows(1), "1 2 3 4 5 6 7 8 9 10");
    QCOMPARE(enabledRows(4), "1 2 3 4 5 6 7 8 9 10 11 12 14");
    QCOMPARE(enabledRows(5), "2 3 4 5 6 7 8 9 11 12");
    QCOMPARE(enabledRows(6), "1 2 3 4 5 6 7 8 9");
    // back in four-band mode: the designed thirteen rows, all of them
    control<QAction>(Form1, "Bandas4")->trigger();
    auto seen = onNextModal([](QWidget *) {
        QCOMPARE(Form2->height(), 266);
        // The row for pink still exists with four bands but is hidden, and the picker is 20 pixels
        // lower than the 286 it needs with that row.
        QVERIFY(!pickerRowButton(kPinkRow)->isVisible());
        for (int row = 1; row <= kPickerRows; ++row)
            QVERIFY(pickerRowButton(row)->isEnabled());
        QTest::mouseClick(pickerRowButton(13), Qt::LeftButton);
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton4"), Qt::LeftButton);
    QVERIFY(*seen);
    // Row 13 on the tolerance band means ±20%. The digits are zero because the change of mode
    // cleared every band picked before.
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"0 ohms ±20%"_qs);
}

// Brown (row 2) means something on every band of every mode.
constexpr int kBrownRow = 2;

void TestBandModes::pickAfterAModeChange_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("road");
    // Every band of every mode is combined with both other modes and four ways to open the picker:
    // (4 + 5 + 6) × 2 × 4 makes 120 rows. Staying in the same mode is left out, as it changes
    // nothing.
    for (int before : {4, 5, 6})
        for (int band = 1; band <= before; ++band)
            for (int after : {4, 5, 6}) {
                if (after == before)
                    continue;
                for (const char *road :
                     {"click", "keyboard", "right click top", "right click bottom"})
                    QTest::addRow("%d bands, band %d, then %d bands, %s", before, band, after, road)
                        << before << band << after << QString::fromLatin1(road);
            }
}

// The band chosen last may be gone after a change of mode: whichever way the palette
// is opened then, a pick paints one band of those shown, and none that is hidden.
void TestBandModes::pickAfterAModeChange()
{
    QFETCH(int, before);
    QFETCH(int, band);
    QFETCH(int, after);
    QFETCH(QString, road);
    folder().write("Vintoral.ini",
                   QStringLiteral("[Configuracion]\r\nBandas=%1\r\n").arg(before).toLatin1());
    QVERIFY(startProgram());
    QVERIFY(pickColour(band, kBrownRow));
    control<QAction>(Form1, QStringLiteral("Bandas%1").arg(after))->trigger();

    auto seen = onNextModal([](QWidget *modal) {
        QCOMPARE(modal, static_cast<QWidget *>(Form2));
        QTest::mouseClick(pickerRowButton(kBrownRow), Qt::LeftButton);
    });
    // Applies to the right clicks, which name no band themselves. From six bands with band 5
    // chosen last to four bands, band 5 is gone and the first is used; with band 3 chosen last it
    // stays 3.
    int expected = band <= after ? band : 1; // the band chosen last, or the first
    if (road == "click") {
        // The last band shown is clicked, the one nearest to those that may have been hidden. A
        // button names its band itself, so the band chosen before the change no longer counts.
        expected = after;
        QTest::mouseClick(control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(after)),
                          Qt::LeftButton);
    } else if (road == "keyboard") {
        expected = after;
        auto *button = control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(after));
        QVERIFY(activate(Form1));
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        auto *first = control<Shape>(Form1, "Shape1");
        // The top and the bottom pixel row are the two places where the swatch is not covered by
        // its button. The click goes through the window, so it really finds what lies on top
        // there.
        QTest::mouseClick(
            Form1->windowHandle(), Qt::RightButton, {},
            first->mapTo(
                Form1, QPoint(first->width() / 2, road.endsWith("top") ? 0 : first->height() - 1)));
    }
    QVERIFY(*seen);
    QCOMPARE(control<QLineEdit>(Form1, "Edit2")->text(), QString::number(expected));
    const QColor brown = QColor::fromRgb(lookOfCode(1).rgb);
    // The loop runs over all six bands, hidden ones too: a pick painted on a hidden band would not
    // be seen now but would come to light at the next change of mode.
    for (int n = 1; n <= 6; ++n) {
        const bool shown = n <= after;
        QCOMPARE(Form1->band(n)->isVisible(), shown);
        if (n == expected) {
            QCOMPARE(Form1->band(n)->brushColor(), brown);
            QCOMPARE(Form1->band(n)->brushStyle(), Fill::Solid);
        } else {
            QCOMPARE(Form1->band(n)->brushStyle(), Fill::BackwardDiagonal); // cleared by the change
        }
    }
    QVERIFY(!control<QLabel>(Form1, "Label2")->text().isEmpty());
}

void TestBandModes::bandNamesSayWhatTheBandsShow_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("change");
    // Each of the three modes is cleared in four ways, by the button, by a new unit and by the two
    // other modes, which makes twelve rows. The third kind carries the action's name, which the
    // test triggers as it is.
    for (int start : {4, 5, 6}) {
        QTest::addRow("%d bands, Limpiar todo", start) << start << "clear";
        QTest::addRow("%d bands, a unit change", start) << start << "unit";
        for (int after : {4, 5, 6}) {
            if (after != start)
                QTest::addRow("%d bands, then %d", start, after)
                    << start << QStringLiteral("Bandas%1").arg(after);
        }
    }
}

// After a clearing of any kind every band is named as having no colour, and the palette
// then starts on the first row, not on the colour the band had before.
void TestBandModes::bandNamesSayWhatTheBandsShow()
{
    QFETCH(int, start);
    QFETCH(QString, change);
    folder().write("Vintoral.ini",
                   QStringLiteral("[Configuracion]\r\nBandas=%1\r\n").arg(start).toLatin1());
    QVERIFY(startProgram());
    // Brown is put on every band first, so that each one has a name and a colour to lose. Bands
    // that were empty from the start would pass without any clearing.
    for (int band = 1; band <= start; ++band)
        QVERIFY(pickColour(band, kBrownRow));
    const auto name = [](int n) {
        return control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(n))
            ->accessibleName();
    };
    QCOMPARE(name(1), "Banda 1 (primer d\u00edgito): Cafe");
    if (change == "clear")
        QTest::mouseClick(control<QPushButton>(Form1, "Button2"), Qt::LeftButton);
    else if (change == "unit")
        QTest::mouseClick(control<QRadioButton>(Form1, "R2"), Qt::LeftButton);
    else
        control<QAction>(Form1, change)->trigger();
    // Asked after the change, since the number of bands may have become larger or smaller; the
    // names of bands no longer shown are not checked.
    const int shown = Form1->bandCount();
    for (int n = 1; n <= shown; ++n) {
        QCOMPARE(Form1->band(n)->brushStyle(), Fill::BackwardDiagonal);
        QVERIFY2(name(n).endsWith(": sin color"), qPrintable(name(n)));
        // the swatch under the button is left out of the tree: not named, and its tooltip
        // says the same
        QCOMPARE(Form1->band(n)->accessibleName(), QString());
        QCOMPARE(Form1->band(n)->toolTip(),
                 control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(n))->toolTip());
    }
    QString firstFocus;
    auto seen = onNextModal([&firstFocus](QWidget *) {
        firstFocus = Form2->focusWidget() ? Form2->focusWidget()->objectName() : QString();
        QTest::keyClick(Form2->focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton1"), Qt::LeftButton);
    QVERIFY(*seen);
    // Brown is row 2, so a picker that still remembered the old colour would start on
    // "SpeedButton2" instead.
    QCOMPARE(firstFocus, "SpeedButton1"); // black, the first row: band 1 has no colour
}

// A mode whose save fails is not shown, and the menu says so.
void TestBandModes::failedSaveKeepsTheModeShown()
{
    const QByteArray stored("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    auto boxes = collectErrorBoxes();
    {
        // The inner block ends the limit right after the failing save, so the later reading and
        // the program's own end happen with a disk that takes data again.
        FileSizeLimit full(5); // the disk takes 5 bytes of the new file, then no more
        QVERIFY(full.isSet());
        control<QAction>(Form1, "Bandas5")->trigger();
    }
    cancelModalHandlers();
    // Comparing the entire list also proves that there was just one box, where a second message
    // would otherwise go unnoticed.
    QCOMPARE(*boxes, QStringList{"Cannot create file \"" + folder().path("Vintoral.ini") +
                                 "\". File too large."});
    QCOMPARE(Form1->bandCount(), 4);
    QVERIFY(control<QAction>(Form1, "Bandas4")->isChecked());
    QVERIFY(!control<QAction>(Form1, "Bandas5")->isChecked());
    QVERIFY(!control<Shape>(Form1, "Shape5")->isVisible());
    QCOMPARE(folder().read("Vintoral.ini"), stored);
}

void TestBandModes::sixBandsTypedKeepTheCoefficientPicked()
{
    folder().write("Vintoral.ini", "[Configuracion]\r\nBandas=6\r\n");
    QVERIFY(startProgram());
    QTest::mouseClick(control<QRadioButton>(Form1, "R2"), Qt::LeftButton);
    // The "x" is sent to show that a key beyond a complete three-digit value changes nothing, so
    // the entry stays at "4,99".
    typeValue("4,99x");
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), "4,99");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"4,99 Khms ±1% 100 ppm/K"_qs);
    // 4,99 kilo-ohms is 499 × 10: yellow, white, white and brown. The two other browns are ±1% and
    // 100 ppm/K, the coefficient used while none has been picked.
    const QList<QColor> expected = {QColor(255, 255, 0),   QColor(255, 255, 255),
                                    QColor(255, 255, 255), QColor(128, 0, 0),
                                    QColor(128, 0, 0),     QColor(128, 0, 0)};
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(Form1->band(n)->brushColor(), expected[n - 1]);
    QVERIFY(pickColour(6, 3)); // red: 50 ppm/K
    // The second compute repaints all bands from the entry, which says nothing about the
    // temperature coefficient. It has to take that one from the band, or the 50 ppm/K just picked
    // would fall back to 100.
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"4,99 Khms ±1% 50 ppm/K"_qs);
    QCOMPARE(Form1->band(6)->brushColor(), QColor(255, 0, 0));
}

void TestBandModes::shortcutFromTheEntry()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    control<QLineEdit>(Form1, "Edit1")->setFocus();
    QTest::keyClick(control<QLineEdit>(Form1, "Edit1"), Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(Form1->bandCount(), 5);
    QTest::keyClick(control<QLineEdit>(Form1, "Edit1"), Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(Form1->bandCount(), 4);
    // The digit of the shortcut must not be typed as well. An empty entry shows that neither the 5
    // nor the 4 went into it.
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->text(), QString());
}

// The mark beside the result line, and Page Up and Page Down through a series.
class TestStandardValuesInTheWindow : public ProgramTest
{
    Q_OBJECT
private slots:
    void markFollowsEveryResult();
    void resistorHeldTheWrongWayRound();
    void pageKeysStepThroughADecade_data();
    void pageKeysStepThroughADecade();
    void pageKeysStopAtTheEnds();
};

void TestStandardValuesInTheWindow::markFollowsEveryResult()
{
    QVERIFY(startProgram());
    auto *mark = control<QLabel>(Form1, "SeriesMark");
    QCOMPARE(mark->text(), QString());
    QVERIFY(pickColour(1, 3)); // red: 20 ohms
    QCOMPARE(mark->text(), "E24");
    QVERIFY(pickColour(2, 8)); // violet: 27 ohms
    QVERIFY(pickColour(3, 4)); // orange: 27 Kohms
    QVERIFY(pickColour(4, 11));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"27 Kohms ±5%"_qs);
    QCOMPARE(mark->text(), "E12");
    QCOMPARE(mark->toolTip(), "Valor normalizado de la serie E12.");
    // a screen reader reads the word with its explanation, once
    QCOMPARE(mark->accessibleName(), "E12. Valor normalizado de la serie E12.");
    QCOMPARE(mark->accessibleDescription(), QString());
    QTest::mouseClick(control<QPushButton>(Form1, "Button2"), Qt::LeftButton);
    QCOMPARE(mark->text(), QString()); // empty with the result line
    QCOMPARE(mark->toolTip(), QString());
    typeValue("48");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QCOMPARE(mark->text(), "no E");
    QCOMPARE(
        mark->toolTip(),
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 47 ohms y 51 ohms."_qs);
    QTest::mouseClick(control<QRadioButton>(Form1, "cap6"), Qt::LeftButton); // ±20%: E6
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    QVERIFY2(mark->toolTip().contains("E6 son 47 ohms y 68 ohms"), qPrintable(mark->toolTip()));
    typeValue("0"); // "480" typed: not standard either; the entry changes, the mark goes
    QCOMPARE(mark->text(), QString());
}

void TestStandardValuesInTheWindow::resistorHeldTheWrongWayRound()
{
    QVERIFY(startProgram());
    // 47 Kohms ±5% read from the gold end
    QVERIFY(pickColour(1, 11)); // gold
    QVERIFY(pickColour(2, 4));  // orange
    QVERIFY(pickColour(3, 8));  // violet
    QVERIFY(pickColour(4, 5));  // yellow
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "40 Mohms");
    auto *mark = control<QLabel>(Form1, "SeriesMark");
    QCOMPARE(mark->text(), "no E");
    QVERIFY2(mark->toolTip().endsWith(u"Leído desde el otro extremo (Amarillo, Violeta, Naranjo, "
                                      u"Dorado) da 47 Kohms ±5%, que sí es normalizado."_qs),
             qPrintable(mark->toolTip()));
    QVERIFY(mark->toolTip().startsWith("No es un valor normalizado. Los más cercanos de la serie "
                                       "E24 son 39 Mohms y 43 Mohms."));
    // another language: the mark says it at once as a new reading would
    Form1->showLanguage(LanguageFile::read(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/aleman.vtl")));
    const QString switched = mark->toolTip();
    QCOMPARE(mark->text(), "kein E");
    QCOMPARE(mark->accessibleName(), "kein E. " + switched);
    QVERIFY(pickColour(4, 5)); // yellow again: the same reading, made in German
    QCOMPARE(mark->toolTip(), switched);
    QVERIFY(!switched.contains("normalizado"));
}

void TestStandardValuesInTheWindow::pageKeysStepThroughADecade_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QString>("tolerance"); // the radio button
    QTest::addColumn<QString>("series");
    // Only the first pair is spelled out, as the element type of the list is deduced from it; the
    // bare braces after it could not supply one.
    for (const auto &[cap, series] : {std::pair{"cap1", "E192"},
                                      {"cap2", "E24"},
                                      {"cap3", "E48"},
                                      {"cap4", "E24"},
                                      {"cap5", "E12"},
                                      {"cap6", "E6"}})
        QTest::addRow("four bands, %s", cap) << 4 << cap << series;
    // The buttons are the same as above but their tolerances are not: cap4 is ±0,5% on five bands
    // and steps through E192, where on four bands it is ±5% and steps through E24.
    for (const auto &[cap, series] :
         {std::pair{"cap1", "E192"}, {"cap4", "E192"}, {"cap5", "E96"}, {"cap6", "E48"}})
        QTest::addRow("five bands, %s", cap) << 5 << cap << series;
}

// From the bottom of a decade to the next, by real key presses: every value of the
// series the entry can hold (two digits on four bands, three on five), each computed.
void TestStandardValuesInTheWindow::pageKeysStepThroughADecade()
{
    QFETCH(int, bands);
    QFETCH(QString, tolerance);
    QFETCH(QString, series);
    if (bands == 5)
        folder().write("Vintoral.ini", "[Configuracion]\r\nBandas=5\r\n");
    QVERIFY(startProgram());
    QTest::mouseClick(control<QRadioButton>(Form1, tolerance), Qt::LeftButton);
    auto *edit = control<QLineEdit>(Form1, "Edit1");
    const QString start = bands == 4 ? "10" : "100";
    typeValue(start);
    QStringList expected;
    // The series are given as three-digit numbers. On four bands only those ending in zero fit
    // into two digits, so 150 becomes "15" and 154 is skipped. The start value itself is left out,
    // because the first key press already moves on from it.
    for (int digits : StandardValues::values(*StandardValues::seriesNamed(series))) {
        if (bands == 4 && digits % 10 != 0)
            continue; // the designed entry holds two digits
        if (digits > 100)
            expected << QString::number(bands == 4 ? digits / 10 : digits);
    }
    // The last step enters the next decade. On four bands 100 still fits as ohms, while on five
    // bands 1000 ohms is written as "1" with the unit changed to kilo-ohms.
    expected << (bands == 4 ? "100" : "1");
    QStringList visited;
    // The loop normally ends at the last expected value. The limit of two extra steps keeps it
    // from running on for ever when that value is never reached, and the comparison below then
    // shows where the steps went astray.
    while (visited.size() < expected.size() + 2) {
        QTest::keyClick(edit, Qt::Key_PageUp);
        visited << edit->text();
        QVERIFY2(control<QLabel>(Form1, "Label2")->text().startsWith(edit->text() + ' '),
                 qPrintable(control<QLabel>(Form1, "Label2")->text()));
        if (visited.back() == expected.back())
            break;
    }
    QCOMPARE(visited, expected);
    QCOMPARE(control<QRadioButton>(Form1, "R2")->isChecked(), bands == 5); // 1 K on five bands
    // One step back must give the value before the last, across the change of unit as well: on
    // five bands the window returns from "1" in kilo-ohms to the highest three-digit value in
    // ohms.
    QTest::keyClick(edit, Qt::Key_PageDown);
    QCOMPARE(edit->text(), expected[expected.size() - 2]);
    QVERIFY(control<QRadioButton>(Form1, "R1")->isChecked());
}

void TestStandardValuesInTheWindow::pageKeysStopAtTheEnds()
{
    QVERIFY(startProgram());
    auto *edit = control<QLineEdit>(Form1, "Edit1");
    typeValue("1");
    QTest::keyClick(edit, Qt::Key_PageDown);
    QCOMPARE(edit->text(), "1"); // nothing below one ohm on four bands
    // At the end of the range the key does nothing at all. The entry was only typed and never
    // computed, so the result line stays empty.
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
    // Changing the unit also empties the entry, so the "910" below does not join on to the "1"
    // still standing there.
    QTest::mouseClick(control<QRadioButton>(Form1, "R3"), Qt::LeftButton);
    typeValue("910");
    QTest::keyClick(edit, Qt::Key_PageUp);
    QCOMPARE(edit->text(), "910"); // nor above 910 Mohms
    QTest::keyClick(edit, Qt::Key_PageDown);
    QCOMPARE(edit->text(), "820");
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"820 Mhms ±5%"_qs);
}

// The colours-to-value road with the keyboard alone, and what screen readers are told.
class TestKeyboardAndScreenReaders : public ProgramTest
{
    Q_OBJECT
private slots:
    void bandsByKeyboardAlone();
    void escapeReturnsToTheBand();
    void paletteJumpsByFirstLetter();
    void pickerStartsOnTheBandsColour();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void resultLineIsAnnounced();
    void bandsAreNamedByPlaceAndColour();
    void resultsAreAnnouncedAsNotifications();
    void pickerIsAListOfColours();
    void unitButtonsAreANamedGroup();
    void seriesMarkReachedByKeyboard();
    void typingTellsOnlyWhatChanged();
    void aPickTellsEachChangeOnce();
    void oldLanguageFileGetsTheBuiltInTexts();
};

namespace {

// The control that has the focus: in the open palette, else in the main window (the
// offscreen platform does not make a window active again when a modal one closes).
QWidget *focusHolder()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal->focusWidget();
    return Form1->focusWidget();
}

// Presses keys on whatever has the focus, as a user at the keyboard does.
void press(Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(focusHolder(), key);
}

QString focused()
{
    QWidget *w = focusHolder();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Accessibility events raised, by object and kind.
QList<std::pair<QObject *, QAccessible::Event>> &accessibleEvents()
{
    static QList<std::pair<QObject *, QAccessible::Event>> events;
    return events;
}

void recordAccessibleEvent(QAccessibleEvent *event)
{
    // Only the object and the kind are kept, as the event itself is valid just for the duration of
    // the call.
    accessibleEvents().append({event->object(), event->type()});
}

} // namespace

// Tab to band 3, Return, Down to orange, Return: band 3 is orange and the result line
// is what a click gives; the focus is back on the band.
void TestKeyboardAndScreenReaders::bandsByKeyboardAlone()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    QCOMPARE(focused(), "Edit1");
    // Three tabs from the entry lead over bands 1 and 2 to band 3.
    press(Qt::Key_Tab, 3);
    QCOMPARE(focused(), "SpeedButton3");
    QVERIFY(control<SpeedButton>(Form1, "SpeedButton3")->focusFrameShown());
    QStringList seenInPicker;
    auto seen = onNextModal([&](QWidget *modal) {
        if (modal != Form2)
            return;
        // The places are noted inside the handler and compared afterwards. Band 3 has no colour
        // yet, so the picker starts on row 1, and three steps down lead to row 4, orange.
        seenInPicker << focused();
        press(Qt::Key_Down, 3);
        seenInPicker << focused();
        seenInPicker << (pickerRowButton(4)->focusFrameShown() ? "frame" : "no frame");
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return);
    QVERIFY(*seen);
    QCOMPARE(seenInPicker, (QStringList{"SpeedButton1", "SpeedButton4", "frame"}));
    QCOMPARE(Form1->band(3)->brushColor(), QColor(255, 128, 0));
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), "0 ohms"); // ×1000 of 00
    QCOMPARE(focused(), "SpeedButton3");
    // Space opens it too, and Home and End reach the ends
    seen = onNextModal([](QWidget *) {
        // End and then Home must lead to the first row wherever the focus was before, so one step
        // down is row 2, brown. On the tolerance band that means ±1%.
        press(Qt::Key_End);
        press(Qt::Key_Home);
        press(Qt::Key_Down);
        press(Qt::Key_Space);
    });
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    QVERIFY(*seen);
    QCOMPARE(Form1->band(4)->brushColor(), QColor(128, 0, 0)); // brown
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), u"0 ohms ±1%"_qs);
}

// A letter moves to the next colour named with it, round and round, as in a list; a
// letter no colour starts with moves nothing. Spanish: Amarillo, Azul; Verde, Violeta.
void TestKeyboardAndScreenReaders::paletteJumpsByFirstLetter()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    press(Qt::Key_Tab, 1);
    QStringList seenInPicker;
    auto seen = onNextModal([&](QWidget *modal) {
        if (modal != Form2)
            return;
        for (const Qt::Key key :
             {Qt::Key_A, Qt::Key_A, Qt::Key_A, Qt::Key_V, Qt::Key_V, Qt::Key_Q}) {
            QTest::keyClick(focusHolder(), key);
            seenInPicker << focused();
        }
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return);
    QVERIFY(*seen);
    // rows 5 Amarillo, 7 Azul, 6 Verde, 8 Violeta
    QCOMPARE(seenInPicker, (QStringList{"SpeedButton5", "SpeedButton7", "SpeedButton5",
                                        "SpeedButton6", "SpeedButton8", "SpeedButton8"}));
    QCOMPARE(Form1->band(1)->brushColor(), QColor::fromRgb(pickerRow(8).look.rgb));
}

void TestKeyboardAndScreenReaders::escapeReturnsToTheBand()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    press(Qt::Key_Tab, 2);
    auto seen = onNextModal([](QWidget *) {
        // The focus is moved before Escape so that closing could be mistaken for a choice: if
        // leaving took the focused row, band 2 would be red and not hatched.
        press(Qt::Key_Down, 2);
        press(Qt::Key_Escape);
    });
    press(Qt::Key_Return);
    QVERIFY(*seen);
    QVERIFY(!Form2->isVisible());
    QCOMPARE(focused(), "SpeedButton2");
    QCOMPARE(Form1->band(2)->brushStyle(), Fill::BackwardDiagonal);
    QCOMPARE(control<QLabel>(Form1, "Label2")->text(), QString());
}

void TestKeyboardAndScreenReaders::pickerStartsOnTheBandsColour()
{
    QVERIFY(startProgram());
    QVERIFY(pickColour(3, 8)); // violet
    QString start;
    // Starts as true so that the final check can succeed only if the handler really read the state
    // of the row.
    bool frame = true;
    auto seen = onNextModal([&](QWidget *) {
        start = focused();
        frame = pickerRowButton(8)->focusFrameShown();
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton3"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(start, "SpeedButton8");
    QVERIFY(!frame); // opened with the mouse: no focus frames
}

void TestKeyboardAndScreenReaders::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opener"); // the menu entry that opens a dialog
    QTest::newRow("Ver Colores") << "Form1"
                                 << "Button1"
                                 << "";
    QTest::newRow("Limpiar todo") << "Form1"
                                  << "Button2"
                                  << "";
    QTest::newRow("chooser's Aceptar") << "Form3"
                                       << "Button1"
                                       << "Idioma1";
    QTest::newRow("information's Aceptar") << "Form4"
                                           << "Button1"
                                           << "Info1";
    QTest::newRow("readme's Aceptar") << "Form5"
                                      << "Button1"
                                      << "Leeme1";
}

void TestKeyboardAndScreenReaders::returnPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, opener);
    QVERIFY(startProgram());
    QWidget *const windows[] = {Form1, Form2, Form3, Form4, Form5};
    // The last character of the name is the number of the form, so "Form3" becomes index 2. The
    // array is filled after the start because the global pointers have to point at the running
    // program's windows.
    QWidget *owner = windows[window.right(1).toInt() - 1];
    auto *target = control<QPushButton>(owner, button);
    bool clicked = false;
    connect(target, &QPushButton::clicked, this, [&] { clicked = true; });
    if (opener.isEmpty()) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    } else {
        // Return on the dialog's focused button closes it, as a click does
        auto seen = onNextModal([target](QWidget *) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
        });
        control<QAction>(Form1, opener)->trigger();
        QVERIFY(*seen);
        QVERIFY(!owner->isVisible());
    }
    QVERIFY(clicked);
    // None of the buttons may be the default one: Return has to press the button that has the
    // focus, and not a fixed one from anywhere in the window.
    QVERIFY(!target->isDefault());
}

void TestKeyboardAndScreenReaders::resultLineIsAnnounced()
{
    QVERIFY(startProgram());
    auto *line = control<QLabel>(Form1, "Label2");
    // as with a screen reader on the bus: the platform passes events on only then
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    accessibleEvents().clear();
    QAccessible::installUpdateHandler(recordAccessibleEvent);
    QVERIFY(pickColour(1, 3));
    QAccessible::installUpdateHandler(nullptr);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(line);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Value), "20 ohms");
    QCOMPARE(a->text(QAccessible::Name), "Valor Resistrencia");
    QVERIFY(accessibleEvents().contains(
        std::pair<QObject *, QAccessible::Event>(line, QAccessible::ValueChanged)));
    // a compute, a clearing and a language switch are announced too
    for (const auto &act : std::initializer_list<std::function<void()>>{
             [] { QTest::mouseClick(control<QPushButton>(Form1, "Button2"), Qt::LeftButton); },
             [] { QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton); }}) {
        accessibleEvents().clear();
        QAccessible::installUpdateHandler(recordAccessibleEvent);
        act();
        // Recording is switched off straight after the action, so events raised by the checks
        // themselves do not get into the list.
        QAccessible::installUpdateHandler(nullptr);
        QVERIFY(accessibleEvents().contains(
            std::pair<QObject *, QAccessible::Event>(line, QAccessible::ValueChanged)));
    }
    QCOMPARE(a->text(QAccessible::Value), u" Ohms ±5%"_qs);
    // and its text through the text interface, as readers of labels take it
    QAccessibleTextInterface *text = a->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(line->text().size()));
    QCOMPARE(text->text(0, text->characterCount()), line->text());
    // the band panel is a group named for the picture, each band in it once, by its button
    QAccessibleInterface *panel =
        QAccessible::queryAccessibleInterface(control<QFrame>(Form1, "Panel1"));
    QCOMPARE(panel->role(), QAccessible::Grouping);
    QCOMPARE(panel->text(QAccessible::Name), control<QLabel>(Form1, "Image1")->accessibleName());
    QStringList inPanel;
    for (int i = 0; i < panel->childCount(); ++i)
        inPanel << panel->child(i)->object()->objectName();
    // The swatches lie in the same panel as their buttons. If both were in the tree, a screen
    // reader would come across every band twice.
    QVERIFY2(!inPanel.join(' ').contains("Shape"), qPrintable(inPanel.join(' ')));
    QVERIFY(inPanel.contains("SpeedButton1") && inPanel.contains("Image1"));
    // the helpers that are never shown are not in the tree
    QAccessibleInterface *group =
        QAccessible::queryAccessibleInterface(control<QGroupBox>(Form1, "GroupBox2"));
    QStringList children;
    for (int i = 0; i < group->childCount(); ++i)
        children << group->child(i)->object()->objectName();
    QCOMPARE(children, (QStringList{"Label2", "SeriesMark"}));
    QAccessibleInterface *central = QAccessible::queryAccessibleInterface(Form1->centralWidget());
    for (int i = 0; i < central->childCount(); ++i)
        QVERIFY(central->child(i)->object()->objectName() != "Edit2");
}

void TestKeyboardAndScreenReaders::bandsAreNamedByPlaceAndColour()
{
    // The language files must lie in the program's folder before the start, as the switch further
    // down looks for "ingles.vtl" among the names in the chooser's list.
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    folder().copyShipped(u"lang/español.vtl"_qs, u"español.vtl"_qs);
    QVERIFY(startProgram());
    const auto name = [](int n) {
        return QAccessible::queryAccessibleInterface(
                   control<SpeedButton>(Form1, QStringLiteral("SpeedButton%1").arg(n)))
            ->text(QAccessible::Name);
    };
    QCOMPARE(name(1), u"Banda 1 (primer dígito): sin color"_qs);
    QVERIFY(pickColour(1, 3));
    QVERIFY(pickColour(3, 4));
    QVERIFY(pickColour(4, 11));
    QCOMPARE(name(1), "Banda 1 (primer d\u00EDgito): Rojo");
    QCOMPARE(name(3), "Banda 3 (multiplicador): Naranjo");
    QCOMPARE(name(4), "Banda 4 (tolerancia): Dorado");
    // for colour-blind users the swatch's tooltip says what the colour means there
    QCOMPARE(Form1->band(3)->toolTip(), u"Banda 3 (multiplicador): Naranjo\nNaranjo: ×1000"_qs);
    QCOMPARE(Form1->band(4)->toolTip(), u"Banda 4 (tolerancia): Dorado\nDorado: ±5%"_qs);
    QCOMPARE(control<SpeedButton>(Form1, "SpeedButton4")->toolTip(), Form1->band(4)->toolTip());
    // they follow a language switch
    emit control<QComboBox>(Form3, "ComboBox1")
        ->activated(control<QComboBox>(Form3, "ComboBox1")->findText("ingles.vtl"));
    QCOMPARE(name(3), "Band 3 (multiplier): Orange");
    QCOMPARE(name(2), "Band 2 (second digit): no colour");
    // The second line says what the colour means in its place: red is 2 on a digit band. On a
    // multiplier or a tolerance band the same colour would be explained differently.
    QCOMPARE(Form1->band(1)->toolTip(), "Band 1 (first digit): Red\nRed: 2");
}

void TestKeyboardAndScreenReaders::resultsAreAnnouncedAsNotifications()
{
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    folder().copyShipped(u"lang/español.vtl"_qs, u"español.vtl"_qs);
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    press(Qt::Key_Tab);
    auto seen = onNextModal([](QWidget *) {
        press(Qt::Key_Down, 4); // yellow
        press(Qt::Key_Return);
    });
    press(Qt::Key_Return);
    QVERIFY(*seen);
    QCOMPARE(focused(), "SpeedButton1");
    // the band with the focus is named by its place and colour, and described by what the
    // colour means there alone, so nothing is said twice; the tooltip shows both
    auto *button = control<SpeedButton>(Form1, "SpeedButton1");
    QCOMPARE(button->accessibleName(), u"Banda 1 (primer dígito): Amarillo"_qs);
    QCOMPARE(button->accessibleDescription(), u"4"_qs);
    QVERIFY(button->toolTip().contains(u"Amarillo: 4"_qs));
    // and Shift+F1 shows it, for those who use no mouse
    QTest::keyClick(button, Qt::Key_F1, Qt::ShiftModifier);
    QWidget *shownText = nullptr;
    QTRY_VERIFY((shownText = shownWindowOfClass("QWhatsThat")));
    QTest::keyClick(shownText, Qt::Key_Escape);
    // the result shows as a notification, which screen readers speak as it shows
    auto *note = control<QWidget>(Form1, "ResultAnnouncement");
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(note);
    QCOMPARE(a->role(), QAccessible::Notification);
    QTRY_COMPARE(a->text(QAccessible::Name), "40 ohms, no E"); // with the mark's word
    QVERIFY(note->size().isEmpty());                           // seen by no one
    // each road shows it again, once: a compute with the focus in the entry, Page Up,
    // a clearing that leaves a result line
    auto *edit = control<QLineEdit>(Form1, "Edit1");
    QVERIFY(activate(Form1));
    edit->setFocus();
    QTest::keyClicks(edit, "47");
    const auto shows = [&](const std::function<void()> &act) {
        accessibleEvents().clear();
        QAccessible::installUpdateHandler(recordAccessibleEvent);
        act();
        QCoreApplication::sendPostedEvents(); // the notification shows from the event loop
        QAccessible::installUpdateHandler(nullptr);
        return accessibleEvents().count(
            std::pair<QObject *, QAccessible::Event>(note, QAccessible::ObjectShow));
    };
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier); }), 1);
    QCOMPARE(a->text(QAccessible::Name), u"47 Ohms ±5%, E3"_qs);
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_PageUp); }), 1);
    QCOMPARE(a->text(QAccessible::Name), control<QLabel>(Form1, "Label2")->text() + ", " +
                                             control<QLabel>(Form1, "SeriesMark")->text());
    QCOMPARE(edit->accessibleDescription(), QString()); // the result is not its description
    // Limpiar todo is told as such; a line emptied by typing, or the same line again, not
    QCOMPARE(
        shows([] { QTest::mouseClick(control<QPushButton>(Form1, "Button2"), Qt::LeftButton); }),
        1);
    QCOMPARE(a->text(QAccessible::Name), "Limpiar todo");
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier); }), 1);
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier); }), 0);
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_X); }), 0); // refused by the entry
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_Backspace); }), 0);
    // the same line after a language switch is said again, its mark in the new language
    edit->selectAll();
    QCOMPARE(shows([&] { QTest::keyClicks(edit, "43"); }), 0);
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier); }), 1);
    QCOMPARE(a->text(QAccessible::Name), u"43 Ohms ±5%, E24"_qs);
    QCOMPARE(shows([] {
                 auto *languages = control<QComboBox>(Form3, "ComboBox1");
                 emit languages->activated(languages->findText("ingles.vtl"));
             }),
             1);
    QCOMPARE(a->text(QAccessible::Name), u"43 Ohms ±5%, E24"_qs);
    // a result cleared by a change of unit or of band mode is told by what cleared it
    QCOMPARE(shows([] { control<QRadioButton>(Form1, "R2")->click(); }), 1);
    QCOMPARE(a->text(QAccessible::Name), "K Ohms");
    QTest::keyClicks(edit, "47");
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier); }), 1);
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_5, Qt::ControlModifier); }), 1);
    QCOMPARE(a->text(QAccessible::Name), "5 bands");
    // with no result shown, a new band mode is told all the same
    QCOMPARE(shows([&] { QTest::keyClick(edit, Qt::Key_6, Qt::ControlModifier); }), 1);
    QCOMPARE(a->text(QAccessible::Name), "6 bands");
    // and a unit that empties what was typed, with no result shown
    QTest::keyClicks(edit, "4");
    QCOMPARE(shows([] { control<QRadioButton>(Form1, "R3")->click(); }), 1);
    QCOMPARE(a->text(QAccessible::Name), "M Ohms");
    QCOMPARE(edit->text(), QString());
    // and from a band, after picks
    QVERIFY(pickColour(1, 3));
    QVERIFY(activate(Form1));
    auto *band = control<SpeedButton>(Form1, "SpeedButton1");
    band->setFocus();
    QCOMPARE(shows([&] { QTest::keyClick(band, Qt::Key_4, Qt::ControlModifier); }), 1);
    QCOMPARE(a->text(QAccessible::Name), "4 bands");
    QVERIFY(pickColour(1, 3));
    QVERIFY(pickColour(4, 11));
    QVERIFY(activate(Form1));
    band = control<SpeedButton>(Form1, "SpeedButton4");
    band->setFocus();
    QCOMPARE(shows([&] { QTest::keyClick(band, Qt::Key_5, Qt::ControlModifier); }), 1);
    QCOMPARE(a->text(QAccessible::Name), "5 bands");
}

// Screen readers hear the picker as a list of colours: one list item a row, its place in
// the list, the band's colour selected, the colours that mean nothing there disabled.
void TestKeyboardAndScreenReaders::pickerIsAListOfColours()
{
    QVERIFY(startProgram());
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    // Five bands are needed because only then does the picker have the row for pink and rows that
    // are disabled on the tolerance band.
    control<QAction>(Form1, "Bandas5")->trigger();
    const int brown = pickerRowOfCode(1);
    const int red = pickerRowOfCode(2);
    QVERIFY(pickColour(5, brown)); // the tolerance band: ±1%
    struct Row
    {
        QString name;
        QObject *object;
        int index;
        QAccessible::State state;
    };
    QList<Row> rows;
    QString listName;
    QAccessible::Role dialogRole = QAccessible::NoRole, listRole = QAccessible::NoRole;
    int dialogChildren = 0;
    auto seen = onNextModal([&](QWidget *) {
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(Form2);
        dialogRole = dialog->role();
        dialogChildren = dialog->childCount();
        QAccessibleInterface *list = dialog->child(0);
        listRole = list->role();
        listName = list->text(QAccessible::Name);
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface *item = list->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent()->object(), list->object());
            // Plain values are copied out while the picker is open, and are checked after it has
            // closed. A check that fails inside the handler would leave only the handler, before
            // the picker is closed.
            rows.append({item->text(QAccessible::Name), item->object(), list->indexOfChild(item),
                         item->state()});
        }
        // the reader's action picks, as a click does
        list->child(red - 1)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton5"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(dialogRole, QAccessible::Dialog);
    QCOMPARE(dialogChildren, 1); // the list alone: no swatch or name beside each row
    QCOMPARE(listRole, QAccessible::List);
    QCOMPARE(listName, Form2->windowTitle());
    QCOMPARE(rows.size(), kPinkRow);
    int disabled = 0;
    for (int row = 1; row <= kPinkRow; ++row) {
        const Row &r = rows[row - 1];
        QCOMPARE(r.object, pickerRowButton(row));
        QCOMPARE(r.index, row - 1);
        QCOMPARE(r.name, pickerRowLabel(row)->text());
        // The picker starts on the band's present colour, so brown is the one row both selected
        // and focused. The red picked through the action comes after the states were copied and
        // does not show in them.
        QCOMPARE(bool(r.state.selected), row == brown);
        QCOMPARE(bool(r.state.focused), row == brown);
        QCOMPARE(bool(r.state.disabled), !pickerRowButton(row)->isEnabled());
        QCOMPARE(bool(r.state.focusable), pickerRowButton(row)->isEnabled());
        // The bit is added up over all rows so that the check after the loop can prove that
        // disabled rows occurred. If every row were enabled, the comparisons above would pass as
        // well.
        disabled += r.state.disabled;
    }
    QVERIFY(disabled > 0); // black and white are no tolerance
    QCOMPARE(Form1->band(5)->brushColor(), QColor::fromRgb(pickerRow(red).look.rgb));
    // on four bands pink is not there, nor in the list; a band with no colour selects none
    control<QAction>(Form1, "Bandas4")->trigger();
    int items = 0, selected = 0;
    seen = onNextModal([&](QWidget *) {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(Form2)->child(0);
        items = list->childCount();
        for (int i = 0; i < items; ++i)
            selected += list->child(i)->state().selected;
        // Escape closes the picker without a choice. The band stays without colour, which is the
        // case being looked at here.
        press(Qt::Key_Escape);
    });
    QTest::mouseClick(control<SpeedButton>(Form1, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(items, kPickerRows);
    QCOMPARE(selected, 0);
}

// The unit buttons are heard as a group named in the loaded language; each is a radio
// button whose parent is the group, checked or not.
void TestKeyboardAndScreenReaders::unitButtonsAreANamedGroup()
{
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    folder().copyShipped(u"lang/español.vtl"_qs, u"español.vtl"_qs);
    QVERIFY(startProgram());
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    // Another unit than the one at the start is chosen, so the checked state reported below has to
    // follow the click and cannot be a fixed value for the first button.
    control<QRadioButton>(Form1, "R2")->click();
    QAccessibleInterface *r2 = QAccessible::queryAccessibleInterface(control<QWidget>(Form1, "R2"));
    QAccessibleInterface *group = r2->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), "Unidad");
    QStringList members;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface *button = group->child(i);
        QCOMPARE(button->role(), QAccessible::RadioButton);
        QCOMPARE(button->parent()->object(), group->object());
        QVERIFY(button->state().checkable);
        // The star marks the checked button, so a single comparison covers the names, their order
        // and which one of them is chosen.
        members << button->text(QAccessible::Name) +
                       (button->state().checked ? QStringLiteral("*") : QString());
    }
    QCOMPARE(members, (QStringList{"Ohms", "K Ohms*", "M Ohms"}));
    // the group stands where its buttons are, among the frame's other controls
    QAccessibleInterface *frame = group->parent();
    QCOMPARE(frame->object(), control<QWidget>(Form1, "GroupBox1"));
    QVERIFY(frame->indexOfChild(group) >= 0);
    QCOMPARE(frame->child(frame->indexOfChild(group))->object(), group->object());
    // The unit buttons may appear only inside their group. Were they listed directly in the frame
    // too, a reader would meet them twice.
    for (int i = 0; i < frame->childCount(); ++i)
        QVERIFY(!frame->child(i)->object()->objectName().startsWith('R'));
    // pressed by the reader's action as by a click
    QAccessibleInterface *r3 = group->child(2);
    // The first action offered is taken by whatever name it has, so the test does not depend on
    // what a radio button calls its action.
    r3->actionInterface()->doAction(r3->actionInterface()->actionNames().value(0));
    QVERIFY(control<QRadioButton>(Form1, "R3")->isChecked());
    QVERIFY(r3->state().checked && !r2->state().checked);
    // and named again in another language
    auto *languages = control<QComboBox>(Form3, "ComboBox1");
    emit languages->activated(languages->findText("ingles.vtl"));
    QCOMPARE(group->text(QAccessible::Name), "Unit");
}

// The series mark is reached with Tab while it shows: a screen reader hears its word and
// the nearest standard values (its description), and Shift+F1 shows them.
void TestKeyboardAndScreenReaders::seriesMarkReachedByKeyboard()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    auto *mark = control<QLabel>(Form1, "SeriesMark");
    const auto stops = [] {
        control<QLineEdit>(Form1, "Edit1")->setFocus();
        QStringList visited;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focused();
        } while (focused() != "Edit1" && visited.size() < 20);
        return visited;
    };
    QVERIFY(!stops().contains("SeriesMark")); // no result, no mark
    auto *edit = control<QLineEdit>(Form1, "Edit1");
    QTest::keyClicks(edit, "48");
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(mark->text(), "no E");
    QCOMPARE(stops(), (QStringList{"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                                   "SeriesMark", "Button1", "R1", "cap4", "Button2", "Edit1"}));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(mark);
    // the name carries the explanation (Orca reads no description of a label), the word
    // first, as the screen shows it
    QCOMPARE(a->text(QAccessible::Name), "no E. " + mark->toolTip());
    QVERIFY2(mark->toolTip().contains("47"), qPrintable(mark->toolTip())); // the nearest
    mark->setFocus(Qt::TabFocusReason);
    QVERIFY(a->state().focusable && a->state().focused);
    QTest::keyClick(mark, Qt::Key_F1, Qt::ShiftModifier);
    QWidget *shownText = nullptr;
    QTRY_VERIFY((shownText = shownWindowOfClass("QWhatsThat")));
    QTest::keyClick(shownText, Qt::Key_Escape);
}

// A character typed tells screen readers of the entry's change and of nothing that kept
// its name: every event is one a reader acts on, and a flood of them makes Orca drop some.
void TestKeyboardAndScreenReaders::typingTellsOnlyWhatChanged()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    auto *edit = control<QLineEdit>(Form1, "Edit1");
    edit->setFocus();
    QTest::keyClicks(edit, "4");
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier); // a result, which typing clears
    // The setup computes a result and clears it by typing, so that the texts that vanish with a
    // result are already gone. What is recorded below is then the cost of a plain key alone.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Delivers what the setup still has waiting, before recording starts. Otherwise its late
    // events would be counted as if the first key had caused them.
    QCoreApplication::sendPostedEvents();
    for (const char *typed : {"4", "7"}) {
        accessibleEvents().clear();
        QAccessible::installUpdateHandler(recordAccessibleEvent);
        QTest::keyClicks(edit, typed);
        QCoreApplication::sendPostedEvents();
        QAccessible::installUpdateHandler(nullptr);
        QStringList told;
        for (const auto &[object, type] : accessibleEvents()) {
            // Name and description changes must not occur at all, because a key in the entry
            // renames nothing here. They are collected with the object's name, so that a failure
            // shows which control spoke.
            if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged)
                told << object->objectName() + QLatin1Char(':') + QString::number(type);
        }
        QVERIFY2(told.isEmpty(), qPrintable(told.join(' ')));
        QVERIFY2(accessibleEvents().size() <= 4, // the entry's text and caret
                 qPrintable(QString::number(accessibleEvents().size())));
    }
}

// A pick is told once: each band's name and the result line change once for a screen
// reader, whether the pick changes a band or not.
void TestKeyboardAndScreenReaders::aPickTellsEachChangeOnce()
{
    QVERIFY(startProgram());
    QVERIFY(activate(Form1));
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(pickColour(1, 2));
    for (const int row : {3, 3}) {
        QCoreApplication::sendPostedEvents();
        accessibleEvents().clear();
        QAccessible::installUpdateHandler(recordAccessibleEvent);
        QVERIFY(pickColour(2, row));
        QCoreApplication::sendPostedEvents();
        QAccessible::installUpdateHandler(nullptr);
        QMap<QString, int> told;
        for (const auto &[object, type] : accessibleEvents()) {
            if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged ||
                type == QAccessible::ValueChanged)
                ++told[object->objectName() + QLatin1Char(':') + QString::number(type)];
        }
        for (auto it = told.cbegin(); it != told.cend(); ++it)
            QVERIFY2(it.value() == 1,
                     qPrintable(it.key() + QStringLiteral(" told %1 times").arg(it.value())));
    }
}

// A language file of 38 lines (older, or made by a user) gets the built-in texts for
// the lines it lacks, never empty ones.
void TestKeyboardAndScreenReaders::oldLanguageFileGetsTheBuiltInTexts()
{
    QStringList lines;
    // Every line holds its own number, so a caption on the screen tells which line it came from:
    // the title "L2" is the third line, counted from 0.
    for (int k = 0; k < 38; ++k)
        lines << QStringLiteral("L%1").arg(k);
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    folder().write("viejo.vtl", bytes);
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=viejo.vtl\r\n");
    QVERIFY(startProgram());
    QCOMPARE(Form1->windowTitle(), "L2");
    // This caption lies beyond the 38 lines of the file, so the built-in Spanish text is used.
    // Lines that the file does have keep its text, as the title shows; the two sources are mixed
    // line by line.
    QCOMPARE(control<QAction>(Form1, "Bandas5")->text(), "&5 bandas");
    QCOMPARE(pickerRowLabel(kPinkRow)->text(), "Rosado");
    QCOMPARE(QAccessible::queryAccessibleInterface(control<SpeedButton>(Form1, "SpeedButton2"))
                 ->text(QAccessible::Name),
             u"Banda 2 (segundo dígito): sin color"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QLabel>(Form1, "Image1"))
                 ->text(QAccessible::Name),
             "Resistencia");
    for (int line = LanguageFile::kReadmeRestNotShown; line < LanguageFile::kLanguageCode; ++line)
        QVERIFY2(!LanguageFile::builtInCaption(line).isEmpty(), qPrintable(QString::number(line)));
}

// a decimal point; the logic's tests cover the comma
// A language file whose captions are far wider than any screen (the entry's caption, the
// File menu's title, the series mark's word): the window stays within the screen on five
// bands, each caption elided where it is drawn, its text and accessible name whole.
void TestBandModes::captionsWiderThanTheScreenAreElided()
{
    QFile shipped(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/espa\u00F1ol.vtl"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = shipped.readAll().split('\n');
    const QByteArray wide(200000, 'W');
    for (int n : {5, 15, 43})
        lines[n] = wide + '\r';
    folder().write(u"espa\u00F1ol.vtl"_qs, lines.join('\n'));
    QVERIFY(startProgram());
    control<QAction>(Form1, "Bandas5")->trigger();
    const int screen = Form1->screen()->availableGeometry().width();
    QVERIFY2(Form1->width() <= screen, qPrintable(QString::number(Form1->width())));
    auto *caption = control<QLabel>(Form1, "Label1");
    QCOMPARE(caption->text(), QString(wide));
    QVERIFY(caption->width() <= screen);
    QCOMPARE(control<QLineEdit>(Form1, "Edit1")->accessibleName(), QString(wide));
    QCOMPARE(control<QMenu>(Form1, "Archivo1")->title(), QString(wide));
    QVERIFY(Form1->menuBar()->sizeHint().width() <= 2 * screen);
    // what is drawn ends in an ellipsis, whose dots sit on the baseline: the upper half of
    // the text's rows is clear at the right end, where a cut "W" would reach the edge
    const QImage drawn = caption->grab().toImage();
    const auto dark = [&](int x, int y) { return qGray(drawn.pixel(x, y)) < 128; };
    int top = -1, bottom = -1, right = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (dark(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
                right = std::max(right, x);
            }
    QVERIFY(top >= 0);
    for (int y = top; y < (top + bottom) / 2; ++y)
        for (int x = right - 3; x <= right; ++x)
            QVERIFY2(!dark(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
}

// Menu titles wider than the window: the menu bar's extension button shows, with the
// style's own arrow on it (given when the button is first shown, not at start-up).
void TestBandModes::menuTitlesWiderThanTheWindowShowTheExtensionArrow()
{
    QFile shipped(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/espa\u00F1ol.vtl"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = shipped.readAll().split('\n');
    for (int n : {LanguageFile::kFileMenu, LanguageFile::kViewMenu, LanguageFile::kHelpMenu})
        lines[n] = "&" + QByteArray(40, 'M') + '\r';
    folder().write(u"espa\u00F1ol.vtl"_qs, lines.join('\n'));
    QVERIFY(startProgram());
    const auto buttons = Form1->menuBar()->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 1);
    QToolButton *extension = buttons.front();
    QTRY_VERIFY(extension->isVisible());
    const QIcon arrow =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!arrow.isNull());
    for (const qreal ratio : {1.0, 2.0})
        QCOMPARE(extension->icon().pixmap(extension->iconSize(), ratio).toImage(),
                 arrow.pixmap(extension->iconSize(), ratio).toImage());
    // and it is drawn: the button's face is not one colour
    const QImage drawn = extension->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            colours.insert(drawn.pixel(x, y));
    QVERIFY2(colours.size() > 2, qPrintable(QString::number(colours.size())));
}

// a decimal point; the logic's tests cover the comma
int main(int argc, char *argv[])
{
    // Only suites named in this list are run; a new test class has to be added here. The locale
    // fixes the decimal point in results of picked colours, such as "4.7 Kohms", whatever the
    // machine is set to.
    return runSuites<TestMainWindow, TestMainWindowPosition, TestBandModes,
                     TestStandardValuesInTheWindow, TestKeyboardAndScreenReaders>(argc, argv,
                                                                                  "C.UTF-8");
}
#include "tst_mainwindow.moc"
