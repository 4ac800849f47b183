#include "ProgramFixture.h"

#include "core/language/LanguageFile.h"
#include "forms/FormCombinations.h"

#include <QAccessible>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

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

private:
    FormCombinations *openWindow();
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
    QCOMPARE(texts[0], u"Piezas: 1. 4.3 kΩ = 4.3 kΩ, error -0.486%, de 4.085 kΩ a 4.515 kΩ"_qs);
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
    QVERIFY2(said.startsWith(u"Piezas: 1. 4.7 kΩ = 4.7 kΩ, error 0%"_qs), qPrintable(said));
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
    QVERIFY2(texts[0].startsWith(u"Piezas: 1. 4.32 kΩ = 4.32 kΩ, error -0.0393%"_qs),
             qPrintable(texts[0]));
}

void TestCombinationsWindow::badInputIsShownNotSearched()
{
    FormCombinations *window = openWindow();
    QVERIFY(window);
    auto *target = control<QLineEdit>(window, "Target");
    QTest::keyClicks(target, "4x7");
    auto *status = control<QLabel>(window, "SearchStatus");
    QTRY_VERIFY(status->text().contains("'4x7' is not a resistance"));
    QCOMPARE(answerTexts(window), QStringList());
    target->clear();
    QTest::keyClicks(target, "1k");
    control<QLineEdit>(window, "ToEdit")->setText("5");
    QTRY_VERIFY(status->text().contains("the range runs backwards"));
    QCOMPARE(answerTexts(window), QStringList());
    // a range no resistor has once aborted the whole program from the search's worker
    control<QLineEdit>(window, "FromEdit")->setText("1e200");
    control<QLineEdit>(window, "ToEdit")->setText("1e201");
    QTRY_VERIFY2(status->text().contains("1e200 is beyond what resistors are marked with"),
                 qPrintable(status->text()));
    QCOMPARE(answerTexts(window), QStringList());
    control<QLineEdit>(window, "FromEdit")->setText("10");
    control<QLineEdit>(window, "ToEdit")->setText("1M");
    QTRY_COMPARE(answerTexts(window).size(), 3 * FormCombinations::kAnswersPerCount);
}

QTEST_MAIN(TestCombinationsWindow)
#include "tst_combinationswindow.moc"
