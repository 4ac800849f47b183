#include "ProgramFixture.h"

#include "core/language/LanguageFile.h"
#include "core/rules/ColourTable.h"
#include "forms/FormCombinations.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace vintoral;

// File > Combinations: networks and dividers of standard parts, found as one types.
class TestCombinationsWindow : public ProgramTest
{
    Q_OBJECT
private slots:
    void aSearchByKeyboard();
    void answersAreHeard();
    void aDividerOfAStockList();
    void aNewerSearchReplacesALongOne();
    void badInputIsShownNotSearched();
    void problemsInTheWindowsLanguage_data();
    void problemsInTheWindowsLanguage();
    void eachPartIsDrawnInItsNetwork();
    void aDividerIsDrawnUpright();
    void numbersTakeTheMainWindowsDecimalMark();
    void theCountAndProblemsAreToldOncePaused();
    void theListReportsNoFocusItHasNot();
    void focusedAndUnfocusedSelectionsDiffer();
    void everyControlIsNamed();
    void aFieldLeftByTabKeepsItsSelection();
    void anEmptyFieldReachedByTabIsToldByItsFocus();
    void returnPressesTheFocusedButtonOnly();
    void shiftF1ShowsAnAnswersColours();
    void aHiddenWindowTellsNothing();
    void theFileMenusAccessKeysAreUnique();

private:
    FormCombinations *openWindow();
    // The answer's item as the list draws it, scrolled to.
    static QImage drawn(FormCombinations *window, int row);
    static QStringList answerTexts(FormCombinations *window);
};

FormCombinations *TestCombinationsWindow::openWindow()
{
    if (!startProgram())
        return nullptr;
    control<QAction>(Form1, "Combinaciones1")->trigger();
    auto *window = control<FormCombinations>(Form1, "FormCombinations");
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QStringList TestCombinationsWindow::answerTexts(FormCombinations *window)
{
    QStringList texts;
    auto *list = control<QListWidget>(window, "Answers");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The entry sits after the labels' one; the target takes the focus, and a value typed
// there is searched as it is typed: E24 from 10 Ω to 1 MΩ, up to three parts, the
// three best of each count.
void TestCombinationsWindow::aSearchByKeyboard()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    const QList<QAction *> actions = control<QMenu>(Form1, "Archivo1")->actions();
    QCOMPARE(actions.indexOf(control<QAction>(Form1, "Combinaciones1")),
             actions.indexOf(control<QAction>(Form1, "Etiquetas1")) + 1);
    auto *target = control<QLineEdit>(window, "Target");
    QTRY_VERIFY(target->hasFocus());
    QSignalSpy searched(window, &FormCombinations::searched);
    QTest::keyClicks(target, "4k321");
    QTest::keyClick(target, Qt::Key_Return);
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
    const QStringList texts = answerTexts(window);
    // one part: its value once (it once read "4.3 kΩ = 4.3 kΩ")
    QCOMPARE(texts[0], u"Piezas: 1. 4.3 kΩ, error -0.486%, de 4.085 kΩ a 4.515 kΩ"_qs);
    QVERIFY2(texts[3].startsWith(u"Piezas: 2. 20 Ω + 4.3 kΩ = 4.32 kΩ, error -0.0231%"_qs),
             qPrintable(texts[3]));
    QVERIFY(texts[6].startsWith(u"Piezas: 3. "_qs));
    // Tab reaches the other choices, and four parts by keyboard search again
    auto *parts = control<QSpinBox>(window, "PartsBox");
    parts->setFocus();
    QTest::keyClick(parts, Qt::Key_Up);
    QTRY_COMPARE(answerTexts(window).size(), 4 * FormCombinations::kAnswersPerCount);
    QVERIFY(answerTexts(window)[9].startsWith(u"Piezas: 4. "_qs));
}

// What a screen reader reads of an answer: its line, then each part's value and bands by
// their colour names.
void TestCombinationsWindow::answersAreHeard()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "4k7");
    auto *list = control<QListWidget>(window, "Answers");
    QTRY_VERIFY(list->count() > 0);
    QAccessibleInterface *listSaid = QAccessible::queryAccessibleInterface(list);
    QVERIFY(listSaid);
    QCOMPARE(listSaid->text(QAccessible::Name), u"Respuestas"_qs);
    QAccessibleInterface *first = listSaid->child(0);
    QVERIFY(first);
    const QString said = first->text(QAccessible::Name);
    QVERIFY2(said.startsWith(u"Piezas: 1. 4.7 kΩ, error 0%"_qs), qPrintable(said));
    QVERIFY2(said.contains(u"4.7 kΩ: Amarillo Violeta Rojo Dorado"_qs, Qt::CaseInsensitive),
             qPrintable(said));
    // and the bands are drawn: yellow's band on the answer's second line
    const QRect r = list->visualItemRect(list->item(0));
    const QImage shot = list->viewport()->grab(r).toImage();
    bool yellow = false;
    for (int y = shot.height() / 2; y < shot.height() && !yellow; ++y)
        for (int x = 0; x < shot.width() / 3 && !yellow; ++x)
            yellow = shot.pixelColor(x, y) == QColor::fromRgb(lookOfCode(4).rgb);
    QVERIFY(yellow);
}

void TestCombinationsWindow::aDividerOfAStockList()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    folder().write("drawer.txt", "# my drawer\r\n1k\r\n3k3\r\n2k2\r\n");
    window->useStockList(folder().path("drawer.txt"));
    QVERIFY(control<QRadioButton>(window, "StockChoice")->isChecked());
    auto *divider = control<QRadioButton>(window, "DividerChoice");
    divider->setFocus();
    QTest::keyClick(divider, Qt::Key_Space);
    QVERIFY(divider->isChecked());
    QCOMPARE(control<QSpinBox>(window, "PartsBox")->value(), 2);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "5:1.25");
    QTRY_COMPARE(answerTexts(window).size(), FormCombinations::kAnswersPerCount);
    // 3.3 kΩ over 1 kΩ: 0.232558, 7 % below a quarter
    QVERIFY2(answerTexts(window)[0].startsWith(u"Piezas: 2. Arriba 3.3 kΩ, abajo 1 kΩ"_qs),
             qPrintable(answerTexts(window)[0]));
}

// A search of E192 parts in fours takes a while: the window keeps answering, and what the
// user typed last is what is shown, never an older search's answers.
void TestCombinationsWindow::aNewerSearchReplacesALongOne()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    auto *series = control<QComboBox>(window, "SeriesBox");
    series->setCurrentIndex(series->findText("E192"));
    control<QSpinBox>(window, "PartsBox")->setValue(4);
    QSignalSpy searched(window, &FormCombinations::searched);
    bool turned = false;
    auto *target = control<QLineEdit>(window, "Target");
    QTest::keyClicks(target, "4k32");
    QTimer::singleShot(0, window, [&] { turned = searched.isEmpty(); });
    QTest::keyClicks(target, "17");
    QTRY_VERIFY_WITH_TIMEOUT(!searched.isEmpty(), 60000);
    QVERIFY(turned);              // the event loop ran while the search did
    QCOMPARE(searched.size(), 1); // the older searches never showed
    const QStringList texts = answerTexts(window);
    QCOMPARE(texts.size(), 4 * FormCombinations::kAnswersPerCount);
    QVERIFY2(texts[0].startsWith(u"Piezas: 1. 4.32 kΩ, error -0.0393%"_qs), qPrintable(texts[0]));
}

void TestCombinationsWindow::badInputIsShownNotSearched()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    auto *target = control<QLineEdit>(window, "Target");
    QTest::keyClicks(target, "4x7");
    auto *status = control<QLabel>(window, "SearchStatus");
    QTRY_COMPARE(status->text(), u"Valor buscado: '4x7' no es un valor de resistencia"_qs);
    QCOMPARE(answerTexts(window), QStringList());
    target->clear();
    QTest::keyClicks(target, "1k");
    control<QLineEdit>(window, "ToEdit")->setText("5");
    QTRY_COMPARE(status->text(), u"El rango está al revés: 10 Ω es mayor que 5 Ω"_qs);
    QCOMPARE(answerTexts(window), QStringList());
    // a range no resistor has once aborted the whole program from the search's worker
    control<QLineEdit>(window, "FromEdit")->setText("1e200");
    control<QLineEdit>(window, "ToEdit")->setText("1e201");
    QTRY_COMPARE(status->text(), u"desde: '1e200' está fuera de 0.001 Ω a 999 GΩ"_qs);
    QCOMPARE(answerTexts(window), QStringList());
    control<QLineEdit>(window, "FromEdit")->setText("10");
    control<QLineEdit>(window, "ToEdit")->setText("1M");
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
}

// Every kind of problem in the window's language, with what it names; the command line
// keeps its English words for the same ones.
void TestCombinationsWindow::problemsInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language"); // a shipped file, or none: Spanish built in
    QTest::addColumn<bool>("divider");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("exclude");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a target of zero")
        << "" << false << "0"
        << ""
        << "10"
        << "1M"
        << "E24" << u"Valor buscado: el valor debe ser mayor que cero, no '0'"_qs;
    QTest::newRow("an exclusion past the range")
        << "" << false << "1k"
        << "2000G"
        << "10"
        << "1M"
        << "E24" << u"Excluir: '2000G' está fuera de 0.001 Ω a 999 GΩ"_qs;
    QTest::newRow("nothing left") << "" << false << "1k"
                                  << "1k"
                                  << "1k"
                                  << "1k"
                                  << "E24" << u"No queda ningún valor tras quitar los excluidos"_qs;
    QTest::newRow("too many values")
        << "" << false << "1k"
        << ""
        << "0.001"
        << "999G"
        << "E192" << u"2001 valores son más de los 2000 que admite una búsqueda: acote el rango"_qs;
    QTest::newRow("a ratio of one, in English")
        << "ingles.vtl" << true << "1"
        << ""
        << "10"
        << "1M"
        << "E24"
        << u"A divider's ratio is above 0 and below 1 (0.275, or Vin:Vout as 12:3.3), not '1'"_qs;
    QTest::newRow("voltages past the range, in German")
        << "aleman.vtl" << true << "1e13:1"
        << ""
        << "10"
        << "1M"
        << "E24" << u"Vein und Vaus liegen zwischen 0,001 und 999e9, nicht '1e13:1'"_qs;
    QTest::newRow("a value that does not read, in French")
        << "frances.vtl" << false << "4x7"
        << ""
        << "10"
        << "1M"
        << "E24" << u"Valeur cherchée : '4x7' n'est pas une valeur de résistance"_qs;
}

void TestCombinationsWindow::problemsInTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, divider);
    QFETCH(QString, target);
    QFETCH(QString, exclude);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, series);
    QFETCH(QString, shown);
    FormCombinations *window = openWindow();
    QVERIFY(window);
    if (!language.isEmpty()) {
        folder().copyShipped("lang/" + language, language);
        Form1->showLanguage(LanguageFile::read(folder().path(language)));
    }
    control<QRadioButton>(window, divider ? "DividerChoice" : "ResistanceChoice")->setChecked(true);
    auto *box = control<QComboBox>(window, "SeriesBox");
    box->setCurrentIndex(box->findText(series));
    control<QLineEdit>(window, "FromEdit")->setText(from);
    control<QLineEdit>(window, "ToEdit")->setText(to);
    control<QLineEdit>(window, "ExcludeEdit")->setText(exclude);
    control<QLineEdit>(window, "Target")->setText(target);
    QTRY_COMPARE(control<QLabel>(window, "SearchStatus")->text(), shown);
}

QImage TestCombinationsWindow::drawn(FormCombinations *window, int row)
{
    auto *list = control<QListWidget>(window, "Answers");
    list->clearSelection();
    list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
    return list->viewport()->grab(list->visualItemRect(list->item(row))).toImage();
}

namespace {

// The stripes of one colour in a picture, each a run of its pixels down a column that
// no run beside it touches: a band of a drawn resistor is one.
QList<QRect> stripesOf(const QImage &image, int code)
{
    const QRgb colour = 0xFF000000 | lookOfCode(code).rgb;
    QList<QRect> stripes;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != colour)
                continue;
            int end = y;
            while (end + 1 < image.height() && image.pixel(x, end + 1) == colour)
                ++end;
            const QRect run(x, y, 1, end - y + 1);
            auto touching = std::find_if(stripes.begin(), stripes.end(), [&](const QRect &s) {
                return s.adjusted(0, 0, 1, 0).intersects(run);
            });
            if (touching != stripes.end())
                *touching = touching->united(run);
            else
                stripes << run;
            y = end;
        }
    return stripes;
}

} // namespace

// An answer of four parts, three of one value: the drawing shows all four resistors (it
// once showed one picture a value), the parallel pair stacked, each with its bands.
void TestCombinationsWindow::eachPartIsDrawnInItsNetwork()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    control<QSpinBox>(window, "PartsBox")->setValue(4);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "1k234");
    QTRY_COMPARE(answerTexts(window).size(), 4 * FormCombinations::kAnswersPerCount);
    const int row = 9;
    QVERIFY2(answerTexts(window)[row].startsWith(u"Piezas: 4. ((51 Ω + 51 Ω) ∥ 51 Ω) + 1.2 kΩ"_qs),
             qPrintable(answerTexts(window)[row]));
    const QImage image = drawn(window, row);
    // 51 Ω is green brown black gold, 1.2 kΩ brown red red gold: a green first band a 51 Ω
    // a digit's colour has the digit's code
    QList<QRect> green = stripesOf(image, 5);
    QCOMPARE(green.size(), 3);
    QCOMPARE(stripesOf(image, 2).size(), 2);
    QCOMPARE(stripesOf(image, kGold).size(), 4);
    // the two in series side by side, the one in parallel with them below
    std::sort(green.begin(), green.end(), [](const QRect &a, const QRect &b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QCOMPARE(green[0].top(), green[1].top());
    QVERIFY(green[1].left() > green[0].left());
    QVERIFY(green[2].top() > green[0].bottom());
    QVERIFY(image.width() >= control<QListWidget>(window, "Answers")->viewport()->width() - 1);
}

// A divider stands as it is wired: the top leg (3.3 kΩ: orange orange red gold) above
// the bottom leg (1 kΩ: brown black red gold), its bands running down.
void TestCombinationsWindow::aDividerIsDrawnUpright()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    folder().write("drawer.txt", "1k\n3k3\n");
    window->useStockList(folder().path("drawer.txt"));
    control<QRadioButton>(window, "DividerChoice")->setChecked(true);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "5:1.25");
    QTRY_VERIFY(!answerTexts(window).isEmpty() &&
                answerTexts(window)[0].startsWith(u"Piezas: 2. Arriba 3.3 kΩ, abajo 1 kΩ"_qs));
    const QImage image = drawn(window, 0);
    const QList<QRect> orange = stripesOf(image, 3);
    const QList<QRect> brown = stripesOf(image, 1);
    QCOMPARE(orange.size(), 2);
    QCOMPARE(brown.size(), 1);
    // across the body, one under the other
    QVERIFY(orange[0].width() > orange[0].height());
    QVERIFY(brown[0].top() > std::max(orange[0].bottom(), orange[1].bottom()));
}

// The answers' numbers take the decimal mark of the main window's result line: a comma
// in a Spanish locale (the test "combinationswindow_comma" runs this one so).
void TestCombinationsWindow::numbersTakeTheMainWindowsDecimalMark()
{
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
        QSKIP("run in a locale whose decimal mark is a comma (combinationswindow_comma)");
    FormCombinations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "4k321");
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
    QCOMPARE(answerTexts(window)[0],
             u"Piezas: 1. 4,3 kΩ, error -0,486%, de 4,085 kΩ a 4,515 kΩ"_qs);
    QVERIFY2(answerTexts(window)[3].startsWith(u"Piezas: 2. 20 Ω + 4,3 kΩ = 4,32 kΩ"_qs),
             qPrintable(answerTexts(window)[3]));
    // as the main window writes its result
    control<QRadioButton>(Form1, "R2")->click(); // K ohms: the entry takes a decimal
    auto *entry = control<QLineEdit>(Form1, "Edit1");
    QTest::keyClicks(entry, "4,7");
    Form1->Button1Click();
    QVERIFY2(control<QLabel>(Form1, "Label2")->text().startsWith("4,7"),
             qPrintable(control<QLabel>(Form1, "Label2")->text()));
}

// What a search found is told as the labels window tells its count, once the user pauses:
// the count of answers, or what is wrong, on the window's own notification.
void TestCombinationsWindow::theCountAndProblemsAreToldOncePaused()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    auto *target = control<QLineEdit>(window, "Target");
    QTest::keyClicks(target, "4k321");
    QWidget *note = nullptr;
    QTRY_VERIFY((note = window->findChild<QWidget *>("ResultAnnouncement")));
    QTRY_COMPARE(note->accessibleName(), u"9 respuestas"_qs);
    QCOMPARE(control<QLabel>(window, "SearchStatus")->text(), u"9 respuestas"_qs);
    // keys one after the other: nothing is told until they stop
    QTest::keyClicks(target, "x");
    QCOMPARE(note->accessibleName(), u"9 respuestas"_qs);
    QTRY_COMPARE(note->accessibleName(),
                 u"Valor buscado: '4k321x' no es un valor de resistencia"_qs);
    control<QRadioButton>(window, "DividerChoice")->setChecked(true);
    target->setText("3:4");
    QTRY_VERIFY2(note->accessibleName().startsWith(u"La relación de un divisor"_qs),
                 qPrintable(note->accessibleName()));
}

namespace {

// The items of a list that tell screen readers they have the focus.
int focusedItems(QListWidget *list)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(list);
    int focused = 0;
    for (int i = 0; a && i < a->childCount(); ++i)
        focused += a->child(i) && a->child(i)->state().focused;
    return focused;
}

} // namespace

// While the user types in a field, no answer says it has the focus (two objects would
// report it at once); once the list takes it, the first answer is its current one.
void TestCombinationsWindow::theListReportsNoFocusItHasNot()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    auto *target = control<QLineEdit>(window, "Target");
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClicks(target, "4k7");
    auto *list = control<QListWidget>(window, "Answers");
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(focusedItems(list), 0);
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Down); // a whole answer a key
    QCOMPARE(list->currentRow(), 1);
}

namespace {

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The selected answer of a focused list and of one without the focus look different, by
// 3:1 at least (WCAG 2.4.7), and the focused one carries a dotted focus frame.
void TestCombinationsWindow::focusedAndUnfocusedSelectionsDiffer()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "4k7");
    auto *list = control<QListWidget>(window, "Answers");
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    const QRect item = list->visualItemRect(list->item(0));
    const QImage focused = list->viewport()->grab(item).toImage();
    control<QLineEdit>(window, "ExcludeEdit")->setFocus();
    QTRY_VERIFY(!list->hasFocus());
    QCOMPARE(list->currentRow(), 0); // still selected
    const QImage unfocused = list->viewport()->grab(item).toImage();
    // the middle of the answer's right end, where no text or part is drawn
    const QPoint inside(item.width() - 12, item.height() / 2);
    QVERIFY2(contrast(focused.pixel(inside), unfocused.pixel(inside)) >= 3,
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(focused.pixel(inside), 0, 16)
                            .arg(unfocused.pixel(inside), 0, 16)));
    // the unfocused selection is framed: its edge in the highlight
    const QRgb highlight = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    QCOMPARE(unfocused.pixel(1, item.height() / 2) | 0xFF000000, highlight | 0xFF000000);
}

// Each control is named for a screen reader, the series box by its caption, its value
// the series chosen (here and in the labels window).
void TestCombinationsWindow::everyControlIsNamed()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    // a combo box is named by the label that names it (Orca: "Serie combo box E24")
    const auto labelOf = [](QWidget *w) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        const auto relations = a->relations(QAccessible::Label);
        return relations.isEmpty() ? QString() : relations.front().first->text(QAccessible::Name);
    };
    // (Orca reads a Qt combo box's label, not its item: the label says both)
    auto *box = control<QComboBox>(window, "SeriesBox");
    QCOMPARE(labelOf(box), u"Serie: E24"_qs);
    box->setCurrentIndex(box->findText("E96"));
    QCOMPARE(labelOf(box), u"Serie: E96"_qs);
    for (const char *name : {"Target", "FromEdit", "ToEdit", "PartsBox", "ExcludeEdit", "Answers",
                             "StockButton", "ResistanceChoice", "DividerChoice"}) {
        QAccessibleInterface *a =
            QAccessible::queryAccessibleInterface(control<QWidget>(window, name));
        QString heard = a->text(QAccessible::Name);
        for (const auto &relation : a->relations(QAccessible::Label))
            heard += relation.first->text(QAccessible::Name);
        QVERIFY2(!heard.isEmpty(), name);
    }
    control<QAction>(Form1, "Etiquetas1")->trigger();
    auto *labels = control<QWidget>(Form1, "FormLabels");
    QCOMPARE(labelOf(control<QComboBox>(labels, "SeriesBox")), u"Valores de la serie: E12"_qs);
    labels->close();
}

// A field left by Tab keeps its selection: unselecting it was told, and Orca said "Text
// unselected" in place of the next field's name.
void TestCombinationsWindow::aFieldLeftByTabKeepsItsSelection()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    auto *to = control<QLineEdit>(window, "ToEdit");
    to->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(to->hasFocus());
    QVERIFY(to->hasSelectedText());
    QTest::keyClick(to, Qt::Key_Tab);
    QTRY_VERIFY(!to->hasFocus());
    QVERIFY(to->hasSelectedText());
    // the spin box's own field too
    auto *parts = control<QSpinBox>(window, "PartsBox");
    QTRY_VERIFY(parts->hasFocus());
    auto *field = parts->findChild<QLineEdit *>();
    QVERIFY(field->hasSelectedText());
    QTest::keyClick(parts, Qt::Key_Tab);
    QTRY_VERIFY(!parts->hasFocus());
    QVERIFY(field->hasSelectedText());
}

namespace {

QList<std::pair<QObject *, QAccessible::Event>> &heard()
{
    static QList<std::pair<QObject *, QAccessible::Event>> events;
    return events;
}

void hear(QAccessibleEvent *event)
{
    heard().append({event->object(), event->type()});
}

} // namespace

// Tab into the empty exclusions: the field's focus is told before any caret move of
// its own. A caret move told first made Orca take the field for the one before and
// name neither.
void TestCombinationsWindow::anEmptyFieldReachedByTabIsToldByItsFocus()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    QVERIFY(activate(window));
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    auto *parts = control<QSpinBox>(window, "PartsBox");
    auto *exclude = control<QLineEdit>(window, "ExcludeEdit");
    QVERIFY(exclude->text().isEmpty());
    parts->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(parts->hasFocus());
    heard().clear();
    QAccessible::installUpdateHandler(hear);
    QTest::keyClick(parts, Qt::Key_Tab);
    QTRY_VERIFY(exclude->hasFocus());
    QCoreApplication::sendPostedEvents();
    QAccessible::installUpdateHandler(nullptr);
    qsizetype focus = -1, caret = -1;
    for (qsizetype i = 0; i < heard().size(); ++i) {
        if (heard()[i].first != exclude)
            continue;
        if (heard()[i].second == QAccessible::Focus && focus < 0)
            focus = i;
        if (heard()[i].second == QAccessible::TextCaretMoved && caret < 0)
            caret = i;
    }
    QVERIFY(focus >= 0);
    QVERIFY2(caret < 0 || caret > focus,
             qPrintable(QStringLiteral("caret %1, focus %2").arg(caret).arg(focus)));
}

// Return presses the focused button (Abrir… opens its file dialog); Return in a field
// searches and opens nothing.
void TestCombinationsWindow::returnPressesTheFocusedButtonOnly()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    auto *target = control<QLineEdit>(window, "Target");
    QTRY_VERIFY(target->hasFocus());
    const int before = modalGeneration();
    QTest::keyClicks(target, "4k7");
    QTest::keyClick(target, Qt::Key_Return);
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
    QCOMPARE(modalGeneration(), before); // no dialog
    auto opened = std::make_shared<QString>();
    auto seen = onNextModal([opened](QWidget *modal) {
        *opened = modal->metaObject()->className();
        modal->close();
    });
    auto *open = control<QPushButton>(window, "StockButton");
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Return);
    QTRY_VERIFY(*seen);
    QCOMPARE(*opened, QStringLiteral("QFileDialog"));
}

// Shift+F1 on an answer shows what the mouse's tooltip does: each part's value and the
// names of its colours.
void TestCombinationsWindow::shiftF1ShowsAnAnswersColours()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "4k7");
    auto *list = control<QListWidget>(window, "Answers");
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_F1, Qt::ShiftModifier);
    QWidget *shown = nullptr;
    QTRY_VERIFY((shown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("QWhatsThat"))
                return w;
        return static_cast<QWidget *>(nullptr);
    }()));
    shown->close();
    QCOMPARE(list->item(0)->toolTip(), u"4.7 kΩ: Amarillo Violeta Rojo Dorado"_qs);
}

// A window that was opened and closed tells nothing, whatever changes beneath it (a new
// language searches again).
void TestCombinationsWindow::aHiddenWindowTellsNothing()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    QTest::keyClicks(control<QLineEdit>(window, "Target"), "4k7");
    QWidget *note = nullptr;
    QTRY_VERIFY((note = window->findChild<QWidget *>("ResultAnnouncement")));
    QTRY_COMPARE(note->accessibleName(), u"9 respuestas"_qs);
    window->close();
    QTRY_VERIFY(!window->isVisible());
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    Form1->showLanguage(LanguageFile::read(folder().path("ingles.vtl")));
    QTRY_COMPARE(control<QLabel>(window, "SearchStatus")->text(), u"9 answers"_qs);
    // nothing is waiting to be told, as it would be in a shown window for a second
    QVERIFY(!control<QTimer>(window, "TellPause")->isActive());
    QCOMPARE(note->accessibleName(), u"9 respuestas"_qs);
    window->show();
    control<QLineEdit>(window, "Target")->setText("4k3");
    QVERIFY(control<QTimer>(window, "TellPause")->isActive());
}

// The File menu's entries take letters of their own in every language: the designed ones
// keep theirs, the added ones (labels, combinations) take others.
void TestCombinationsWindow::theFileMenusAccessKeysAreUnique()
{
    const QDir languages(QStringLiteral(VINTORAL_SOURCE_DIR "/lang"));
    const QStringList files = languages.entryList({"*.vtl"});
    QCOMPARE(files.size(), 7);
    for (const QString &file : files) {
        const QStringList lines = LanguageFile::read(languages.filePath(file));
        QMap<QChar, int> taken;
        for (int line :
             {6, 7, 8, int(LanguageFile::kLabelsMenu), int(LanguageFile::kCombinationsMenu)}) {
            const QString caption = LanguageFile::captionIn(lines, line);
            const qsizetype mark = caption.indexOf(QLatin1Char('&'));
            QVERIFY2(mark >= 0 && mark + 1 < caption.size(), qPrintable(file + ": " + caption));
            const QChar key = caption[mark + 1].toCaseFolded();
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("%1: line %2 and line %3 share %4")
                                    .arg(file)
                                    .arg(taken.value(key))
                                    .arg(line)
                                    .arg(key)));
            taken.insert(key, line);
        }
    }
}

QTEST_MAIN(TestCombinationsWindow)
#include "tst_combinationswindow.moc"
