// Labels and the chart on paper, as the real program writes them without a display: the
// PDF's pages rendered to pixels (pdftoppm) and read as text (pdftotext).

#include "ProgramProcess.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/sheets/LabelSheet.h"
#include "core/sheets/Labels.h"
#include "labels/Paper.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vintoral;

// Each test runs the program as a separate process, then reads the PDF back with the poppler
// tools. What to expect is worked out in this process from the core label, sheet and colour
// classes, so their geometry and texts are checked against what really reached the page.
class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyValueOfTheRangeOnce();
    void bandsWhereTheGridSays_data();
    void bandsWhereTheGridSays();
    void sheetSizes_data();
    void sheetSizes();
    void chartInTwoLanguages_data();
    void chartInTwoLanguages();
    void listFromStandardInput();
    void copiesAfterUsedCells();
    void badInputWritesNoPdf_data();
    void badInputWritesNoPdf();
    void sheetsFitTheirPages();

private:
    using Run = ProgramRun;
    Run run(const QStringList &arguments, const QByteArray &input = {});
    QString tool(const char *name);
    QString pdfText(const QString &pdf);
    QImage pdfPage(const QString &pdf, int dpi);

    // One folder for the whole class: it holds the program, the language files and the PDFs. Files
    // stay until the end of the run, so a test that checks for a missing PDF has to remove an old
    // one first.
    QTemporaryDir m_folder;
    QString m_program;
};

// Runs once before the tests. A QSKIP here skips all of them, not just this function, because
// without the poppler tools no PDF can be read back.
void TestLabels::initTestCase()
{
    for (const char *name : {"pdftoppm", "pdftotext", "pdfinfo"}) {
        if (tool(name).isEmpty())
            QSKIP("poppler-utils is not installed (the test command installs it)");
    }
    QVERIFY(m_folder.isValid());
    const QDir folder(m_folder.path());
    m_program = copyProgram(m_folder.path());
    QVERIFY(!m_program.isEmpty());
    // Laid beside the copied program, since the chart tests name a language by its file name
    // without a folder.
    for (const QString &language : {u"espa\u00F1ol.vtl"_qs, u"ingles.vtl"_qs})
        QVERIFY(QFile::copy(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + language,
                            folder.filePath(language)));
}

// Gives the full path, or an empty string if the tool is not on the PATH; initTestCase() uses the
// empty string as its sign to skip.
QString TestLabels::tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Passes m_folder along with the command, so a relative name such as "e12.pdf" is later found
// there. The input is what the program reads on standard input, empty by default.
TestLabels::Run TestLabels::run(const QStringList &arguments, const QByteArray &input)
{
    return runProgram(m_program, arguments, m_folder.path(), input);
}

QString TestLabels::pdfText(const QString &pdf)
{
    QProcess p;
    // The closing "-" sends the text to standard output instead of a file beside the PDF. UTF-8 is
    // asked for because the tests look for Ω and ±. A time-out after 60 seconds gives an empty
    // string.
    p.start(tool("pdftotext"), {"-enc", "UTF-8", pdf, "-"});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Renders the first page alone. With -singlefile the tool adds no page number, so the result is
// page.png, and each call overwrites the one before. The QImage is loaded into memory at once, so
// an earlier image stays valid. A failure or time-out gives a null image.
QImage TestLabels::pdfPage(const QString &pdf, int dpi)
{
    const QString stem = QDir(m_folder.path()).filePath("page");
    QProcess p;
    p.start(tool("pdftoppm"),
            {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile", pdf, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(stem + ".png");
}

// The PDF's text holds every value of the range once, as the labels write them.
void TestLabels::everyValueOfTheRangeOnce()
{
    const Run r =
        run({"--labels", "--series", "E12", "--from", "10", "--to", "1M", "--pdf", "e12.pdf"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // 10 Ω to 1 MΩ spans five decades of 12 values, which is 60, and the closing 1 MΩ makes 61.
    QCOMPARE(r.out, "e12.pdf: 61 labels on 1 page\n");
    const QStringList lines =
        pdfText(QDir(m_folder.path()).filePath("e12.pdf")).split('\n', Qt::SkipEmptyParts);
    // Decimal takes a number and a power of ten: {10, 0} is 10 and {1, 6} is 1,000,000, the same
    // ends as "10" and "1M" on the command line.
    const QList<Label> expected = Labels::ofSeries(StandardValues::Series::E12, Decimal{10, 0},
                                                   Decimal{1, 6}, Labels::Marking{});
    QCOMPARE(expected.size(), 61);
    for (const Label &l : expected) {
        // Whole lines are compared, so "10 Ω" is not also found inside "110 Ω", and a count of 1
        // rules out both a missing label and a doubled one.
        QVERIFY2(lines.count(l.valueText) == 1, qPrintable(l.valueText));
        // pdftotext may write the gap between the two codes as one space or two, so either form is
        // accepted.
        QVERIFY2(lines.contains(l.letterCode + "  " + l.smdCodes) ||
                     lines.contains(l.letterCode + " " + l.smdCodes),
                 qPrintable(l.letterCode));
    }
    QCOMPARE(lines.count(u"±5%"_qs), 61);
}

// The rows cover three band counts on four grids. Three ranges leave part of the page empty, such
// as E6 from 1 to 100k with 5 × 6 + 1 = 31 labels for 65 cells, while E96 from 100 to 300 gives 46
// values and overflows the 24 cells.
void TestLabels::bandsWhereTheGridSays_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QStringList>("range"); // series, from, to
    QTest::newRow("A4 65, four bands") << "A4 65" << 4 << QStringList{"E6", "1", "100k"};
    QTest::newRow("A4 24, five bands") << "A4 24" << 5 << QStringList{"E96", "100", "300"};
    QTest::newRow("Letter 30, six bands") << "Letter 30" << 6 << QStringList{"E24", "1k", "10k"};
    QTest::newRow("Letter 80, four bands") << "Letter 80" << 4 << QStringList{"E12", "1", "1M"};
}

// Rendered at 150 dpi, the middle of every band of the first, second, a second-row and
// the last label of the first page has the band's designed colour.
void TestLabels::bandsWhereTheGridSays()
{
    QFETCH(QString, sheet);
    QFETCH(int, bandCount);
    QFETCH(QStringList, range);
    const Run r =
        run({"--labels", "--series", range[0], "--from", range[1], "--to", range[2],
             "--bands-count", QString::number(bandCount), "--sheet", sheet, "--pdf", "bands.pdf"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    const QImage page = pdfPage(QDir(m_folder.path()).filePath("bands.pdf"), 150);
    QVERIFY(!page.isNull());
    const LabelSheet s = *LabelSheet::named(sheet);
    Labels::Marking marking;
    marking.bandCount = bandCount;
    // The command line names no tolerance, so these values have to match what the program picks by
    // itself: 5% with four bands and 1% with five or six. A mismatch would show as a wrong colour
    // in the tolerance band.
    marking.tolerancePercent = bandCount == 4 ? 5 : 1;
    const QList<Label> labels =
        Labels::ofSeries(*StandardValues::seriesNamed(range[0]), ValueText::parse(range[1]),
                         ValueText::parse(range[2]), marking);
    // Index of the last label on the first page, the only page rendered. With 31 labels on a
    // 65-cell sheet it is 30; with 46 labels on a 24-cell sheet it is 23.
    const int last = int(std::min<qsizetype>(labels.size(), s.labelsPerPage())) - 1;
    // The sheet's geometry is in millimetres and an inch has 25.4 of them, so 150 dpi gives about
    // 5.9 pixels per millimetre. This must stay in step with the 150 passed to pdfPage().
    const double dotsPerMm = 150 / 25.4;
    // Cells are counted along the rows, so index s.columns is the first label of the second row.
    // Together the four indices catch an error in the margin, the column step or the row step.
    for (int n : {0, 1, s.columns, last}) {
        const QList<QRectF> bands = Paper::bandRects(s.labelRect(n), labels[n].reading);
        QCOMPARE(bands.size(), bandCount);
        for (qsizetype b = 0; b < bands.size(); ++b) {
            const QPointF centre = bands[b].center() * dotsPerMm;
            const QColor got = page.pixelColor(centre.toPoint());
            const QColor want = QColor::fromRgb(lookOfCode(labels[n].reading.bands()[b]).rgb);
            // Adds up the differences in red, green and blue, because rendering may shift a colour
            // a little. Being off by 10 in all three gives 30 and passes; a total of 40 fails.
            const int distance = std::abs(got.red() - want.red()) +
                                 std::abs(got.green() - want.green()) +
                                 std::abs(got.blue() - want.blue());
            QVERIFY2(distance < 40, qPrintable(QStringLiteral("label %1 band %2: %3 for %4")
                                                   .arg(n)
                                                   .arg(b + 1)
                                                   .arg(got.name(), want.name())));
        }
    }
}

void TestLabels::sheetSizes_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("pageSize"); // as pdfinfo says it, in points
    // The sizes are in points of 1/72 inch: A4's 210 × 297 mm round to 595 × 842, and Letter's 8.5
    // × 11 in are 612 × 792. The second row also checks that a sheet is found by the start of its
    // name in lower case.
    QTest::newRow("A4") << "A4 65 per sheet, 38.1 × 21.2 mm"
                        << "595 x 842 pts (A4)";
    QTest::newRow("Letter, by the start of its name") << "letter 30"
                                                      << "612 x 792 pts (letter)";
}

void TestLabels::sheetSizes()
{
    QFETCH(QString, sheet);
    QFETCH(QString, pageSize);
    QCOMPARE(run({"--labels", "--series", "E3", "--from", "1k", "--to", "10k", "--sheet", sheet,
                  "--pdf", "size.pdf"})
                 .status,
             0);
    QProcess p;
    p.start(tool("pdfinfo"), {QDir(m_folder.path()).filePath("size.pdf")});
    QVERIFY(p.waitForFinished(60000));
    QString info = QString::fromUtf8(p.readAllStandardOutput());
    // pdfinfo pads its columns with a varying number of spaces. Squeezing the run after "Page
    // size:" to one space lets the text be compared without depending on that padding.
    static const QRegularExpression blanks(QStringLiteral("Page size: +"));
    QVERIFY2(info.replace(blanks, "Page size: ").contains("Page size: " + pageSize),
             qPrintable(info));
}

void TestLabels::chartInTwoLanguages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("Spanish, the default") << QStringList{} << u"espa\u00F1ol.vtl"_qs;
    QTest::newRow("English") << QStringList{"--language", "ingles.vtl"} << "ingles.vtl";
}

// Every colour's row is there, named as the language file names it, with the language's
// title and column heads.
void TestLabels::chartInTwoLanguages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    // The row's arguments are added at the end. The Spanish row adds none, which tests the default
    // language.
    const Run r = run(QStringList{"--chart", "--pdf", "chart.pdf"} + arguments);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    // the words as the PDF's text has them, cells of one row run together
    const QString text = pdfText(QDir(m_folder.path()).filePath("chart.pdf")).simplified();
    const QStringList lines =
        LanguageFile::read(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + language);
    // The casts give the list one type, int, so the loop can deduce it. Each constant is the index
    // of a line in the language file.
    for (int line : {int(LanguageFile::kChartTitle), int(LanguageFile::kChartDigit),
                     int(LanguageFile::kChartMultiplier), int(LanguageFile::kChartCoefficient)})
        QVERIFY2(text.contains(lines[line]), qPrintable(lines[line]));
    for (int code : allColourCodes()) {
        // Trimmed because simplified() has already reduced the blanks in the PDF's text, and
        // padding round a name would keep it from being found.
        const QString name = lines[LanguageFile::captionLineOfCode(code)].trimmed();
        QVERIFY2(text.contains(name), qPrintable(name));
    }
    QVERIFY(text.contains(u"4.7 kΩ ±5%"_qs));
}

// A list on standard input, blank lines and comments skipped, in the forms the entry and
// the command line take.
void TestLabels::listFromStandardInput()
{
    // The "-" in place of a series asks for the list on standard input. The five lines mix CRLF
    // and LF ends, and the blank one and the one starting with "#" make no label, which leaves
    // three.
    const Run r = run({"--labels", "-", "--pdf", "list.pdf"},
                      "4k7\r\n\n# the drawer of small ones\n47 R\n2.2M\n");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, "list.pdf: 3 labels on 1 page\n");
    const QStringList text =
        pdfText(QDir(m_folder.path()).filePath("list.pdf")).split('\n', Qt::SkipEmptyParts);
    for (const QString &value : {u"4.7 kΩ"_qs, u"47 Ω"_qs, u"2.2 MΩ"_qs})
        QVERIFY2(text.contains(value), qPrintable(value));
}

// Two copies of each value, the first three cells of the sheet left as used: the first
// label's bands sit in the fourth cell, and each value is in the text twice.
void TestLabels::copiesAfterUsedCells()
{
    // E3 from 10 to 100 is 10, 22, 47 and 100, so two copies of each make 8 labels. With cells 0
    // to 2 left free they fill cells 3 to 10.
    const Run r = run({"--labels", "--series", "E3", "--from", "10", "--to", "100", "--copies", "2",
                       "--skip", "3", "--pdf", "copies.pdf"});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, "copies.pdf: 8 labels on 1 page\n");
    const QString pdf = QDir(m_folder.path()).filePath("copies.pdf");
    const QStringList text = pdfText(pdf).split('\n', Qt::SkipEmptyParts);
    for (const QString &value : {u"10 Ω"_qs, u"22 Ω"_qs, u"47 Ω"_qs, u"100 Ω"_qs})
        QVERIFY2(text.count(value) == 2, qPrintable(value));
    const QImage page = pdfPage(pdf, 150);
    // No --sheet is given, so the program's default must be this first common sheet for the
    // positions below to match.
    LabelSheet sheet = LabelSheet::common().front();
    // Codes 1, 0 and 0 with gold read as 10 Ω ±5%, the first value of the range. It is needed for
    // the place of its first band, which has the colour of code 1.
    const Label first = Label::of(*Resistor::read({1, 0, 0, kGold}));
    for (int cell : {0, 3}) {
        const QRectF band = Paper::bandRects(sheet.labelRect(cell), first.reading).front();
        const QColor got = page.pixelColor((band.center() * (150 / 25.4)).toPoint());
        // One comparison covers both cells: the band's colour must be there in cell 3 and must not
        // be in cell 0. The colour has to match exactly here, with no margin as in
        // bandsWhereTheGridSays().
        QCOMPARE(got == QColor::fromRgb(lookOfCode(1).rgb), cell == 3);
    }
    // The sheet has 65 cells, so skipping 65 would leave no room for a label; 64 is the most that
    // still leaves one.
    QCOMPARE(run({"--labels", "--skip", "65", "--pdf", "x.pdf"}, "4k7\n").err,
             "vintoral: --skip is a whole number from 0 to 64, not '65'\n");
}

// The message column holds the start of the expected error, after "vintoral: ". A row may
// therefore stop early, as the one for "A4" does.
void TestLabels::badInputWritesNoPdf_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("a bad line, by its number")
        << QStringList{"--labels"} << QByteArray("4k7\n\n1,000\n")
        << "line 3: '1,000' is ambiguous: the ',' may be a decimal mark or a thousands "
           "separator (write 1000 or 1)";
    // 4990 has the digits 4, 9 and 9, one more than the two digit bands of a four-band resistor
    // can show.
    QTest::newRow("a value four bands cannot mark")
        << QStringList{"--labels"} << QByteArray("4k7\n4.99k\n")
        << u"line 2: 4990 Ω needs more than 2 digits: no 4-band resistor shows it"_qs;
    // 100 passes, as it can be written as 10 × 10; 105 is the next E48 value and the first to need
    // three digits. No line number is expected, since the value comes from a series and not from a
    // list.
    QTest::newRow("E48 on four bands")
        << QStringList{"--labels", "--series", "E48", "--from", "100", "--to", "200"}
        << QByteArray() << u"105 Ω needs more than 2 digits: no 4-band resistor shows it"_qs;
    QTest::newRow("an empty list")
        << QStringList{"--labels"} << QByteArray("# none\n") << "no values to label";
    QTest::newRow("a range backwards")
        << QStringList{"--labels", "--series", "E12", "--from", "1M", "--to", "10"} << QByteArray()
        << u"the range runs backwards: 1 MΩ is above 10 Ω"_qs;
    QTest::newRow("a range without its end")
        << QStringList{"--labels", "--series", "E12", "--from", "10"} << QByteArray()
        << "--labels --series needs --from and --to";
    QTest::newRow("an unknown sheet")
        << QStringList{"--labels", "--sheet", "A5"} << QByteArray("4k7\n")
        << u"no sheet is named 'A5' (\"A4 65 per sheet, 38.1 × 21.2 mm\", \"A4 24 per sheet, "
           "63.5 × 33.9 mm\", \"A4 40 per sheet, 48.5 × 25.4 mm\", \"Letter 30 per sheet, "
           "2.625 × 1 in\", \"Letter 80 per sheet, 1.75 × 0.5 in\")"_qs;
    // "A4" begins three of the sheet names quoted in the row above, so it picks none and is
    // refused like an unknown name.
    QTest::newRow("a sheet's name that starts two")
        << QStringList{"--labels", "--sheet", "A4"} << QByteArray("4k7\n") << "no sheet is named";
    QTest::newRow("a chart in a missing language")
        << QStringList{"--chart", "--language", "klingon.vtl"} << QByteArray()
        << "Cannot open file";
}

void TestLabels::badInputWritesNoPdf()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const QString pdf = QDir(m_folder.path()).filePath("bad.pdf");
    // A bad.pdf left in the shared folder would make the final check fail for the wrong reason.
    QFile::remove(pdf);
    const Run r = run(arguments + QStringList{"--pdf", "bad.pdf"}, input);
    // Bad input has to end with status 2 and its message on the error stream, with nothing on
    // standard output that a script could take for a result.
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.startsWith("vintoral: " + message), qPrintable(r.err));
    QCOMPARE(r.out, QString());
    QVERIFY(!QFile::exists(pdf));
    // and a PDF that cannot be written says so
    const Run unwritable = run({"--labels", "--pdf", "no/such/folder/x.pdf"}, "4k7\n");
    QCOMPARE(unwritable.status, 2);
    QVERIFY2(unwritable.err.contains("Cannot create file"), qPrintable(unwritable.err));
}

// Checks the geometry without running the program: each common sheet must fit its page, and its
// name is printed if it does not. The two custom grids show that fits() can answer both ways.
void TestLabels::sheetsFitTheirPages()
{
    for (const LabelSheet &s : LabelSheet::common())
        QVERIFY2(s.fits(), qPrintable(s.name));
    QVERIFY(LabelSheet::custom(false, 10, 3, 10, 2).fits());
    QVERIFY(!LabelSheet::custom(true, 400, 3, 10, 2).fits());
}

// Needs no display: the program runs in its own process, and QImage and QColor work here without a
// GUI application object.
QTEST_GUILESS_MAIN(TestLabels)
#include "tst_labels.moc"
