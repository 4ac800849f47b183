#include "ProgramFixture.h"

#include "core/language/LanguageFile.h"
#include "core/rules/ColourTable.h"
#include "forms/FormLabels.h"
#include "labels/Paper.h"
#include "toolkit/Printing.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

using namespace vintoral;

namespace {

// Types lines into a text box as a user would, Return after each but the last.
void typeLines(QWidget *box, const QStringList &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

// Clicks a radio button on its circle, as a user does (its box may be much wider than
// its caption).
void clickRadio(QRadioButton *radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

} // namespace

// File > Labels: the window a user makes a sheet of labels in.
class TestLabelsWindow : public ProgramTest
{
    Q_OBJECT
private slots:
    void menuOpensThePreview();
    void aBadListNamesItsLine();
    void printAsksThePrinter_data();
    void printAsksThePrinter();
    void theReadingShown();
    void captionsFollowTheLanguage();
    void everyControlIsReachedAndNamed();
    void theCountIsToldOncePaused();
    void problemsInTheWindowsLanguage_data();
    void problemsInTheWindowsLanguage();
    void aLongSaveKeepsTheWindowsAnswering();

private:
    FormLabels *openLabels();
};

FormLabels *TestLabelsWindow::openLabels()
{
    QAction *entry = control<QAction>(Form1, "Etiquetas1");
    entry->trigger();
    auto *window = control<FormLabels>(Form1, "FormLabels");
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// The entry sits in Archivo after Calcular, before the line above Salir; the window
// opens on E12 from 10 Ω to 1 MΩ and previews its first page: each band of the first
// label in its colour.
void TestLabelsWindow::menuOpensThePreview()
{
    QVERIFY(startProgram());
    const QList<QAction *> actions = control<QMenu>(Form1, "Archivo1")->actions();
    const qsizetype at = actions.indexOf(control<QAction>(Form1, "Etiquetas1"));
    QCOMPARE(actions.value(at - 1), control<QAction>(Form1, "Calcular1"));
    QCOMPARE(actions.value(at + 1), control<QAction>(Form1, "Combinaciones1"));
    QCOMPARE(actions.value(at + 2), control<QAction>(Form1, "Foto1"));
    QVERIFY(actions.value(at + 3)->isSeparator());
    FormLabels *window = openLabels();
    QVERIFY(window);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), u"61 etiquetas en 1 páginas"_qs);
    const QPixmap preview = control<QLabel>(window, "PreviewLabel")->pixmap();
    QVERIFY(!preview.isNull());
    const QImage image = preview.toImage();
    const LabelSheet sheet = window->sheet();
    const double pixelsPerMm = image.width() / sheet.pageMm.width();
    // the preview is the first page: a label drawn in each cell the labels fill, the
    // cells after the last one empty
    const auto drawnIn = [&](int cell) {
        const QRect r = QRectF(sheet.labelRect(cell).topLeft() * pixelsPerMm,
                               sheet.labelRect(cell).bottomRight() * pixelsPerMm)
                            .toRect()
                            .adjusted(2, 2, -2, -2);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    for (int cell : {0, 1, 5, 60})
        QVERIFY2(drawnIn(cell), qPrintable(QString::number(cell)));
    for (int cell : {61, 64})
        QVERIFY2(!drawnIn(cell), qPrintable(QString::number(cell)));
    // a grid of one's own: rows and columns count
    auto *sheets = control<QComboBox>(window, "SheetBox");
    sheets->setCurrentIndex(sheets->count() - 1);
    control<QSpinBox>(window, "RowsBox")->setValue(5);
    control<QSpinBox>(window, "ColumnsBox")->setValue(4);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), u"61 etiquetas en 4 páginas"_qs);
    control<QSpinBox>(window, "PageBox")->setValue(4);
    QVERIFY(!control<QLabel>(window, "PreviewLabel")->pixmap().isNull());
    // copies of each, after cells already used on a started sheet
    control<QSpinBox>(window, "CopiesBox")->setValue(2);
    control<QSpinBox>(window, "SkipBox")->setValue(19);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), u"122 etiquetas en 8 páginas"_qs);
}

void TestLabelsWindow::printAsksThePrinter_data()
{
    QTest::addColumn<bool>("moduleThere");
    QTest::newRow("the printing module beside the program") << true;
    QTest::newRow("no printing module") << false;
}

// Print opens the print dialog, from the module that brings Qt's printing with it, and a
// cancelled dialog prints nothing; without the module, the error box says so.
void TestLabelsWindow::printAsksThePrinter()
{
    QFETCH(bool, moduleThere);
    QTemporaryDir empty;
    Printing::setModuleFolderForTests(moduleThere ? QStringLiteral(VINTORAL_PRINTING_FOLDER)
                                                  : empty.path());
    const auto restore = qScopeGuard([] { Printing::setModuleFolderForTests({}); });
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    QString dialogClass, title;
    const auto errors = collectErrorBoxes();
    const auto seen = onNextModal([&](QWidget *modal) {
        if (modal->objectName() == QLatin1String("PrintDialog")) {
            dialogClass = QLatin1String(modal->metaObject()->className());
            title = modal->windowTitle();
            QVERIFY(modal->inherits("QPrintDialog"));
        }
    });
    QTest::mouseClick(control<QPushButton>(window, "PrintButton"), Qt::LeftButton);
    if (moduleThere) {
        QTRY_VERIFY(*seen);
        QVERIFY2(!dialogClass.isEmpty(), "the print dialog did not open");
        QVERIFY(errors->isEmpty());
    } else {
        QTRY_COMPARE(errors->size(), 1);
        QVERIFY2(errors->front().startsWith(
                     QStringLiteral("Cannot print: %1/vintoral-printing.so").arg(empty.path())),
                 qPrintable(errors->front()));
    }
    cancelModalHandlers();
}

void TestLabelsWindow::aBadListNamesItsLine()
{
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    clickRadio(control<QRadioButton>(window, "ListSource"));
    auto *list = control<QPlainTextEdit>(window, "ListEdit");
    list->setFocus();
    typeLines(list, {"4k7", "47", "mauve"});
    // in the language of the window, from its lines
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(),
             u"Línea 3 de la lista: no es un valor que las bandas muestren"_qs);
    QVERIFY(!control<QPushButton>(window, "PdfButton")->isEnabled());
    QVERIFY(!control<QPushButton>(window, "PrintButton")->isEnabled());
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(),
             u"Línea 3 de la lista: no es un valor que las bandas muestren"_qs);
    list->selectAll();
    typeLines(list, {"4k7", "47"});
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), u"2 etiquetas en 1 páginas"_qs);
    QVERIFY(control<QPushButton>(window, "PdfButton")->isEnabled());
}

// The reading the main window shows is one label: offered only once every band shows a
// colour, and written in the PDF the button saves.
void TestLabelsWindow::theReadingShown()
{
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    auto *shown = control<QRadioButton>(window, "ShownSource");
    QVERIFY(!shown->isEnabled());
    window->hide();
    QVERIFY(activate(Form1));
    QTest::keyClicks(control<QLineEdit>(Form1, "Edit1"), "47");
    QTest::mouseClick(control<QPushButton>(Form1, "Button1"), Qt::LeftButton);
    window = openLabels();
    QVERIFY(shown->isEnabled());
    clickRadio(shown);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), u"1 etiquetas en 1 páginas"_qs);
    const QString pdf = folder().path("shown.pdf");
    window->savePdf(pdf);
    QVERIFY(QFile::exists(pdf));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils is not installed (the test command installs it)");
    QProcess p;
    // the slow sync is this suite's own: not pdftotext's
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LD_PRELOAD"));
    p.setProcessEnvironment(environment);
    p.start(pdftotext, {"-enc", "UTF-8", pdf, "-"});
    QVERIFY(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(window->labels().front().valueText), qPrintable(text));
    // a clearing takes the reading away
    QTest::mouseClick(control<QPushButton>(Form1, "Button2"), Qt::LeftButton);
    QVERIFY(!shown->isEnabled());
    QVERIFY(control<QRadioButton>(window, "SeriesSource")->isChecked());
}

void TestLabelsWindow::captionsFollowTheLanguage()
{
    folder().copyShipped(u"lang/espa\u00F1ol.vtl"_qs, u"espa\u00F1ol.vtl"_qs);
    folder().copyShipped("lang/ingles.vtl", "ingles.vtl");
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    Form1->showLanguage(LanguageFile::read(folder().path("ingles.vtl")));
    QCOMPARE(control<QAction>(Form1, "Etiquetas1")->text(), u"La&bels…"_qs);
    QCOMPARE(window->windowTitle(), "Labels");
    QCOMPARE(control<QPushButton>(window, "PdfButton")->text(), u"&Save PDF…"_qs);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), "61 labels on 1 pages");
}

// 6,100 labels (E12 from 10 Ω to 1 MΩ, a hundred copies each) and a slow disk (its sync
// takes a second and a half) make a long save: the event loop goes on meanwhile, a
// progress dialog shows how far the save is, and the PDF is whole at the end.
void TestLabelsWindow::aLongSaveKeepsTheWindowsAnswering()
{
    QVERIFY2(qgetenv("LD_PRELOAD").contains("slow_fsync"),
             "run by ctest, which preloads the slow sync");
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    control<QSpinBox>(window, "CopiesBox")->setValue(100);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), u"6100 etiquetas en 94 páginas"_qs);
    int turns = 0;
    int mostShown = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        ++turns;
        const auto *progress = window->findChild<QProgressDialog *>("SaveProgress");
        if (progress && progress->isVisible())
            mostShown = std::max(mostShown, progress->value());
    });
    watch.start(20);
    const QString pdf = folder().path("many.pdf");
    qputenv("VINTORAL_FSYNC_DELAY_MS", "1500");
    const auto fastAgain = qScopeGuard([] { qunsetenv("VINTORAL_FSYNC_DELAY_MS"); });
    window->savePdf(pdf);
    watch.stop();
    QVERIFY2(turns >= 10, qPrintable(QString::number(turns)));
    QVERIFY(mostShown >= 0);
    QVERIFY(!window->findChild<QProgressDialog *>("SaveProgress"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
}

// Tab, Shift+Tab and Ctrl+Tab leave the list of values as they leave any field, and a
// screen reader hears what each control is: the list, the series, the page, the preview.
void TestLabelsWindow::everyControlIsReachedAndNamed()
{
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *list = control<QPlainTextEdit>(window, "ListEdit");
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
          {Qt::Key_Tab, Qt::ControlModifier},
          {Qt::Key_Backtab, Qt::ShiftModifier},
          {Qt::Key_Tab, Qt::ShiftModifier},
          {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}}) {
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, key, modifiers);
        QVERIFY2(!list->hasFocus(), qPrintable(QString::number(int(modifiers))));
        QVERIFY(!list->toPlainText().contains('\t'));
    }
    const auto heard = [](QWidget *w) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    };
    QCOMPARE(heard(list), u"Lista de valores, uno por línea"_qs);
    QAccessibleInterface *series =
        QAccessible::queryAccessibleInterface(control<QComboBox>(window, "SeriesBox"));
    QCOMPARE(series->text(QAccessible::Description), u"Valores de la serie"_qs);
    QCOMPARE(heard(control<QSpinBox>(window, "PageBox")), u"Página"_qs);
    QCOMPARE(heard(control<QLabel>(window, "PreviewLabel")),
             u"Vista previa de la página 1 de 1"_qs);
    // the others are labelled by the captions beside them
    const auto labelledBy = [](QWidget *w) {
        QStringList labels;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        for (const auto &relation : a->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        return labels;
    };
    QCOMPARE(labelledBy(control<QComboBox>(window, "BandsBox")), QStringList{u"Bandas"_qs});
    QCOMPARE(labelledBy(control<QSpinBox>(window, "CopiesBox")),
             QStringList{u"Copias de cada una"_qs});
}

// The count is told to screen readers as the main window tells a result, once the user
// pauses: not at each keystroke, and not as the window opens.
void TestLabelsWindow::theCountIsToldOncePaused()
{
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    QVERIFY(!window->findChild<QWidget *>("ResultAnnouncement"));
    clickRadio(control<QRadioButton>(window, "ListSource"));
    auto *list = control<QPlainTextEdit>(window, "ListEdit");
    list->setFocus();
    typeLines(list, {"4k7", "47"});
    auto *count = control<QLabel>(window, "CountLabel");
    QWidget *note = nullptr;
    QTRY_VERIFY((note = window->findChild<QWidget *>("ResultAnnouncement")));
    QTRY_COMPARE(note->accessibleName(), u"2 etiquetas en 1 páginas"_qs);
    QCOMPARE(count->text(), note->accessibleName());
    // keys typed one after the other: nothing is told until they stop
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClicks(list, "100");
    QCOMPARE(note->accessibleName(), u"2 etiquetas en 1 páginas"_qs);
    QTRY_COMPARE(note->accessibleName(), u"3 etiquetas en 1 páginas"_qs);
    // and a problem in its place, the same way
    QTest::keyClicks(list, "x");
    QTRY_COMPARE(note->accessibleName(),
                 u"Línea 3 de la lista: no es un valor que las bandas muestren"_qs);
}

void TestLabelsWindow::problemsInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("shown");
    QTest::newRow("backwards") << "E24"
                               << "1M"
                               << "10" << 1 << u"El rango no da ningún valor"_qs;
    QTest::newRow("no value") << "E24"
                              << "x"
                              << "1M" << 1 << u"El rango no da ningún valor"_qs;
    QTest::newRow("too many") << "E24"
                              << "10"
                              << "1M" << 100 << u"Son más de 8000 etiquetas"_qs;
    QTest::newRow("E192 on four bands") << "E192"
                                        << "100"
                                        << "110" << 1 << u"Estas bandas no pueden mostrar 101 Ω"_qs;
}

void TestLabelsWindow::problemsInTheWindowsLanguage()
{
    QFETCH(QString, series);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, copies);
    QFETCH(QString, shown);
    QVERIFY(startProgram());
    FormLabels *window = openLabels();
    QVERIFY(window);
    auto *seriesBox = control<QComboBox>(window, "SeriesBox");
    seriesBox->setCurrentIndex(seriesBox->findText(series));
    control<QLineEdit>(window, "FromEdit")->setText(from);
    control<QLineEdit>(window, "ToEdit")->setText(to);
    control<QSpinBox>(window, "CopiesBox")->setValue(copies);
    QCOMPARE(control<QLabel>(window, "CountLabel")->text(), shown);
    QVERIFY(!control<QPushButton>(window, "PdfButton")->isEnabled());
}

QTEST_MAIN(TestLabelsWindow)
#include "tst_labelswindow.moc"
