#include "ProgramFixture.h"

#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "formats/Cp1252.h"
#include "forms/Unit4.h"
#include "forms/Unit5.h"
#include "settings/IniFile.h"
#include "toolkit/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>

#include <climits>
#include <ctime>
#include <sys/resource.h>

#include "Sanitizers.h"

using namespace vintoral;

// The readme window: the readme of the chosen language, read-only.
namespace {

// Whether a long readme shown before is still being laid in, a slice at a time, into
// the view or its document.
bool noFillerLeft()
{
    auto *view = control<QTextEdit>(Form5, "RichEdit1");
    const QString name = QStringLiteral("documentFiller");
    return view->findChildren<QObject *>(name).isEmpty() &&
           view->document()->findChildren<QObject *>(name).isEmpty();
}

} // namespace

class TestReadmeWindow : public ProgramTest
{
    Q_OBJECT
private slots:
    // first, while the process is small: it measures the peak of the whole process
    void largestReadmeStaysUnder300MiB_data();
    void largestReadmeStaysUnder300MiB();
    void readmeDesignerTextWithoutFile();
    void readmeNamedButMissingKeepsDesignerText();
    void readmePlainTextInTheWindowFont();
    void readmeRtfIsFormatted();
    void readmeInSubfolderFound();
    void readmeKeepsContentWhenFileDisappears();
    void readmeAbsolutePathNamesNothing();
    void readmeIsReadOnlyWithVerticalBar();
    void readmeIsReadByAKeyboardCursor();
    void unchangedReadmeIsNotReadAgain();
    void rtfReadmesOneAfterAnother();
    void longRtfReadmeArrivesWhole();
    void layingInGrowsLinearly_data();
    void layingInGrowsLinearly();
    void shippedReadmesDescribeEveryFeature_data();
    void shippedReadmesDescribeEveryFeature();
};

void TestReadmeWindow::readmeDesignerTextWithoutFile()
{
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), kDesignerText);
}

void TestReadmeWindow::readmeNamedButMissingKeepsDesignerText()
{
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=readme.txt\r\n");
    folder().write("leeme.txt", "no es este");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), kDesignerText);
}

void TestReadmeWindow::readmePlainTextInTheWindowFont()
{
    folder().write("leeme.txt", "Vintoral\r\n\r\nBandas: caf\xE9, negro, rojo \xB1"
                                "5%\r\n");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), u"Vintoral\n\nBandas: café, negro, rojo ±5%\n"_qs);
    const QTextCharFormat f =
        control<QTextEdit>(Form5, "RichEdit1")->document()->begin().charFormat();
    QVERIFY(f.fontWeight() != QFont::Bold);
    QCOMPARE(control<QTextEdit>(Form5, "RichEdit1")->font().pixelSize(), 11);
}

void TestReadmeWindow::readmeRtfIsFormatted()
{
    QFile rtf(VINTORAL_TEST_DATA "/wordpad.rtf");
    QVERIFY(rtf.open(QIODevice::ReadOnly));
    folder().write("leeme.txt", rtf.readAll());
    QVERIFY(startProgram());
    const QString shown = showReadme();
    QVERIFY2(shown.startsWith("Vintoral\nLea las bandas"), qPrintable(shown));
    const QTextBlock title = control<QTextEdit>(Form5, "RichEdit1")->document()->begin();
    QCOMPARE(title.blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!shown.contains("rtf1"));
}

void TestReadmeWindow::readmeInSubfolderFound()
{
    QVERIFY(QDir(folder().path()).mkdir("docs"));
    folder().write("docs/guia.txt", "desde la carpeta docs");
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=docs/guia.txt\r\n");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), "desde la carpeta docs");
}

void TestReadmeWindow::readmeKeepsContentWhenFileDisappears()
{
    folder().write("leeme.txt", "primera");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), "primera");
    QVERIFY(QFile::remove(folder().path("leeme.txt")));
    QCOMPARE(showReadme(), "primera");
    folder().write("leeme.txt", "cambiada");
    QCOMPARE(showReadme(), "cambiada"); // read afresh at every showing
}

void TestReadmeWindow::readmeAbsolutePathNamesNothing()
{
    QTemporaryDir other;
    const QString outside = QDir(other.path()).filePath("x.txt");
    QFile f(outside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("fuera");
    f.close();
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=" + outside.toUtf8() + "\r\n");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), kDesignerText);
}

void TestReadmeWindow::readmeIsReadOnlyWithVerticalBar()
{
    QVERIFY(startProgram());
    auto seen = onNextModal([](QWidget *) {
        QVERIFY(control<QTextEdit>(Form5, "RichEdit1")->isReadOnly());
        QVERIFY(control<QTextEdit>(Form5, "RichEdit1")
                    ->verticalScrollBar()
                    ->isVisible()); // even for a short text
        QVERIFY(!control<QTextEdit>(Form5, "RichEdit1")->horizontalScrollBar()->isVisible());
        QTest::keyClicks(control<QTextEdit>(Form5, "RichEdit1"), "xyz");
        QVERIFY(!control<QTextEdit>(Form5, "RichEdit1")->toPlainText().contains("xyz"));
        QCOMPARE(Form5->pos(), QPoint(318, 191));
        Form5->close(); // the close box does what the button does
    });
    control<QAction>(Form1, "Leeme1")->trigger();
    QVERIFY(*seen);
    QVERIFY(!Form5->isVisible());
}

// The arrows move a text cursor through the readme, which a screen reader follows line by
// line and word by word; typing still changes nothing.
void TestReadmeWindow::readmeIsReadByAKeyboardCursor()
{
    folder().write("readme.txt", "First line of the readme\r\nSecond line\r\nThird line\r\n");
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=readme.txt\r\n");
    QVERIFY(startProgram());
    int line = -1, word = -1, caret = -1;
    QString said, saidWord, saidBefore;
    auto seen = onNextModal([&](QWidget *) {
        auto *text = control<QTextEdit>(Form5, "RichEdit1");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Down);
        line = text->textCursor().blockNumber();
        QTest::keyClick(text, Qt::Key_Right, Qt::ControlModifier);
        word = text->textCursor().positionInBlock();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(text);
        QAccessibleTextInterface *t = a ? a->textInterface() : nullptr;
        if (t) {
            caret = t->cursorPosition();
            int start = 0, end = 0;
            said = t->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
            saidWord = t->textAtOffset(caret, QAccessible::WordBoundary, &start, &end);
            saidBefore = t->textBeforeOffset(caret, QAccessible::WordBoundary, &start, &end);
        }
        QTest::keyClicks(text, "xyz");
        QVERIFY(!text->toPlainText().contains("xyz"));
        Form5->close();
    });
    control<QAction>(Form1, "Leeme1")->trigger();
    QVERIFY(*seen);
    QCOMPARE(line, 1);
    QCOMPARE(word, 7); // after "Second "
    QVERIFY(caret > 0);
    QCOMPARE(said.trimmed(), "Second line");
    // and the word there, and the one the cursor passed over
    QCOMPARE(saidWord, "line");
    QCOMPARE(saidBefore, "Second");
}

// A second showing of an unchanged file reads nothing: the document stays as it was.
// A change of the file's size or time reads it afresh.
void TestReadmeWindow::unchangedReadmeIsNotReadAgain()
{
    folder().write("leeme.txt", "primera");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), "primera");
    auto *view = control<QTextEdit>(Form5, "RichEdit1");
    QTextDocument *doc = view->document();
    const int revision = doc->revision();
    QCOMPARE(showReadme(), "primera");
    QCOMPARE(view->document(), doc);
    QCOMPARE(doc->revision(), revision);
    folder().write("leeme.txt", "segunda, otra");
    QCOMPARE(showReadme(), "segunda, otra");
    // read afresh: a new document (the old one is gone), never the same one unchanged
    QVERIFY(view->document() != doc);
}

// Each RTF readme comes as a new document, filled apart from the view: one after the
// other, and with plain text between them, the view shows the last one read.
void TestReadmeWindow::rtfReadmesOneAfterAnother()
{
    folder().write("leeme.txt", "{\\rtf1\\ansi uno}");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), "uno");
    folder().write("leeme.txt", "{\\rtf1\\ansi \\b dos, en negrita}");
    QCOMPARE(showReadme(), "dos, en negrita");
    folder().write("leeme.txt", "tres, texto simple");
    QCOMPARE(showReadme(), "tres, texto simple");
    folder().write("leeme.txt", "{\\rtf1\\ansi cuatro}");
    QCOMPARE(showReadme(), "cuatro");
    auto *view = control<QTextEdit>(Form5, "RichEdit1");
    QCOMPARE(view->document()->defaultFont(), view->font()); // the window's font, still
}

// A long RTF readme shows its beginning at once and the rest is laid in from the event
// loop: in the end the whole text is there, in its formats; a readme read meanwhile
// takes the view, and nothing of the earlier one is laid into it.
void TestReadmeWindow::longRtfReadmeArrivesWhole()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    QString expected;
    for (int p = 0; p < 3000; ++p) {
        for (int w = 0; w < 10; ++w) {
            rtf += (w % 2 ? "\\b " : "\\b0 ") + QByteArray("p") + QByteArray::number(p) + "w" +
                   QByteArray::number(w) + " ";
            expected += QStringLiteral("p%1w%2 ").arg(p).arg(w);
        }
        rtf += "\\par ";
        expected += QLatin1Char('\n');
    }
    rtf += "}";
    expected.chop(1); // the last \par ends the text
    folder().write("leeme.txt", rtf);
    QVERIFY(startProgram());
    QVERIFY(showReadme().startsWith("p0w0 p0w1 "));
    QTextDocument *doc = control<QTextEdit>(Form5, "RichEdit1")->document();
    QTRY_VERIFY_WITH_TIMEOUT(doc->lastBlock().text().startsWith("p2999w0"), 60000);
    QCOMPARE(doc->toPlainText(), expected);
    QTextCursor last(doc->lastBlock());
    last.movePosition(QTextCursor::EndOfBlock);
    QCOMPARE(last.charFormat().fontWeight(), int(QFont::Bold)); // "p2999w9" is bold

    // read again (it changed), and another readme while it may still be being laid in
    folder().write("leeme.txt", rtf + " ");
    QVERIFY(showReadme().startsWith("p0w0 p0w1 "));
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=corto.txt\r\n");
    folder().write("corto.txt", "{\\rtf1\\ansi corto}");
    QCOMPARE(showReadme(), "corto");
    QTRY_VERIFY(noFillerLeft());
    QCOMPARE(control<QTextEdit>(Form5, "RichEdit1")->toPlainText(), "corto");
    // and a plain one, written into the view's present document
    folder().write("corto.txt", rtf + "  ");
    QVERIFY(showReadme().startsWith("p0w0 p0w1 "));
    folder().write("corto.txt", "simple");
    QCOMPARE(showReadme(), "simple");
    QTRY_VERIFY(noFillerLeft());
    QCOMPARE(control<QTextEdit>(Form5, "RichEdit1")->toPlainText(), "simple");
}

namespace {

struct Laying
{
    qint64 totalMs = 0;   // from the start of the reading to the last block laid in
    qint64 cpuMs = 0;     // the processor time this thread spent on it meanwhile
    qint64 firstMs = 0;   // to the beginning shown
    qint64 longestMs = 0; // the longest turn of the event loop in between
};

// Reads a readme into a shown view and lays it all in, turning the event loop as the
// window does.
Laying layIn(QTextEdit &view, const QString &path)
{
    Laying l;
    const auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    const qint64 cpuStart = cpu();
    QElapsedTimer total;
    total.start();
    loadRichText(&view, path, QStringLiteral("(cut)"));
    l.firstMs = total.elapsed();
    const auto filling = [&view] {
        return view.document()->findChild<QObject *>(QStringLiteral("documentFiller")) != nullptr;
    };
    while (filling()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        l.longestMs = std::max(l.longestMs, turn.elapsed());
    }
    // the layout of what is shown, as a paint would ask for it
    view.document()->documentLayout()->documentSize();
    l.totalMs = total.elapsed();
    l.cpuMs = cpu() - cpuStart;
    return l;
}

} // namespace

void TestReadmeWindow::largestReadmeStaysUnder300MiB_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece");
    QTest::newRow("paragraph marks") << QByteArray("{\\rtf1 ") << QByteArray("\\par ");
    QTest::newRow("short lines") << QByteArray() << QByteArray("a\n");
    QTest::newRow("alternating styles") << QByteArray("{\\rtf1 ") << QByteArray("\\b a\\b0 b");
}

// A readme at the bound, laid in whole: the process's peak stays under 300 MiB.
void TestReadmeWindow::largestReadmeStaysUnder300MiB()
{
#ifdef VINTORAL_SANITIZED
    QSKIP("the sanitizer's shadow memory counts in the peak");
#else
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    folder().write("leeme.txt", head + piece.repeated(kReadmeLimit / piece.size()));
    QTextEdit view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const Laying l = layIn(view, folder().path("leeme.txt"));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const qint64 peakMiB = usage.ru_maxrss / 1024;
    qInfo("8 MiB: first screen %lld ms, all %lld ms, longest turn %lld ms, peak %lld MiB",
          l.firstMs, l.totalMs, l.longestMs, peakMiB);
    QVERIFY2(peakMiB < 300, qPrintable(QString::number(peakMiB)));
    // what was not shown is said to be cut
    QCOMPARE(view.document()->lastBlock().text(), "(cut)");
#endif
}

void TestReadmeWindow::layingInGrowsLinearly_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece"); // repeated to the size
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("size"); // the smaller size; the larger is twice that
    QTest::newRow("an ignored group") << QByteArray("{\\rtf1{\\*\\generator ") << QByteArray("G")
                                      << QByteArray(";}x}") << 1000000;
    QTest::newRow("a long font name") << QByteArray("{\\rtf1{\\fonttbl{\\f0 ") << QByteArray("F")
                                      << QByteArray(";}}x}") << 1000000;
    QTest::newRow("one long paragraph")
        << QByteArray("{\\rtf1 ") << QByteArray("palabra ") << QByteArray("}") << 1000000;
    QTest::newRow("no spaces") << QByteArray("{\\rtf1 ") << QByteArray("x") << QByteArray("}")
                               << 500000;
    QTest::newRow("alternating styles")
        << QByteArray("{\\rtf1 ") << QByteArray("\\b a\\b0 b") << QByteArray("}") << 50000;
    QTest::newRow("plain text, one line")
        << QByteArray() << QByteArray("x") << QByteArray() << 500000;
    QTest::newRow("many paragraphs")
        << QByteArray("{\\rtf1 ") << QByteArray("a\\par ") << QByteArray("}") << 200000;
}

// Twice the readme takes about twice as long to lay in (never four times, as a reading
// or a layout that scans again would), and the event loop keeps turning meanwhile.
void TestReadmeWindow::layingInGrowsLinearly()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QFETCH(QByteArray, tail);
    QFETCH(int, size);
    QTextEdit view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    qint64 times[2] = {};
    for (int i = 0; i < 2; ++i) {
        const qsizetype bytes = qsizetype(i + 1) * size;
        folder().write("leeme.txt", head + piece.repeated(bytes / piece.size()) + tail);
        // the shortest of three in processor time: the machine's other work only ever
        // adds, and on a busy machine (two builds at once) wall time doubles and halves
        qint64 best = LLONG_MAX;
        for (int run = 0; run < 3; ++run) {
            const Laying l = layIn(view, folder().path("leeme.txt"));
            best = std::min(best, l.cpuMs);
            QVERIFY2(l.longestMs < 500,
                     qPrintable(QStringLiteral("a turn of %1 ms").arg(l.longestMs)));
            if (run == 0)
                qInfo("%lld bytes: first screen %lld ms, all %lld ms (%lld ms of processor), "
                      "longest turn %lld ms",
                      qint64(bytes), l.firstMs, l.totalMs, l.cpuMs, l.longestMs);
        }
        times[i] = std::max<qint64>(best, 1);
    }
    QVERIFY2(
        times[1] <= 3 * times[0] + 20,
        qPrintable(
            QStringLiteral("%1 ms, then %2 ms of processor time").arg(times[0]).arg(times[1])));
}

void TestReadmeWindow::shippedReadmesDescribeEveryFeature_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("readme");
    QTest::newRow("Spanish") << u"espa\u00F1ol.vtl"_qs << "leeme.txt";
    QTest::newRow("English") << "ingles.vtl"
                             << "readme.txt";
    QTest::newRow("German") << "aleman.vtl"
                            << "aleman.txt";
    QTest::newRow("French") << "frances.vtl"
                            << "frances.txt";
    QTest::newRow("Italian") << "italiano.vtl"
                             << "italiano.txt";
    QTest::newRow("Portuguese") << "portugues.vtl"
                                << "portugues.txt";
    QTest::newRow("Catalan") << "catalan.vtl"
                             << "catalan.txt";
}

// Each shipped readme names, in its language file's own words, the menu entries a user
// reaches (five and six bands, labels, the chart) and the series mark's word, and tells
// of the command line and the other features by their fixed names.
void TestReadmeWindow::shippedReadmesDescribeEveryFeature()
{
    QFETCH(QString, language);
    QFETCH(QString, readme);
    Language lines;
    lines.show(LanguageFile::read(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + language));
    QFile file(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + readme);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = cp1252::decode(file.readAll());
    using namespace LanguageFile;
    for (const Line line : {kFiveBands, kSixBands, kLabelsMenu, kLabelsChart, kNotStandardMark,
                            kPhotoMenu, kPhotoTurnRound, kPhotoUse}) {
        const QString words = withoutAccessKeyMarks(lines.caption(line)).remove(u'\u2026');
        QVERIFY2(text.contains(words, Qt::CaseInsensitive), qPrintable(words));
    }
    for (const char *words : {"E192", "--help", "--batch", "+5", "ppm/K", "Gohms"})
        QVERIFY2(text.contains(QLatin1String(words)), words);
}

int main(int argc, char *argv[])
{
    return runSuites<TestReadmeWindow>(argc, argv);
}
#include "tst_readmewindow.moc"
