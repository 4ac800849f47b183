// The combinations' query, as the window and the command line ask it: the user's texts
// read with the command line's words, the parts found, the solver run. Qt Core only.

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/reading/CombinationQuery.h"

#include <QTest>

using namespace vintoral;

// Builds CombinationQuery objects from typed texts and checks the numbers and part list they
// yield, or the exact message of the Error thrown for a bad text. The constructor does the
// reading, so a test needs only a filled Texts; one test goes on to build a CombinationSolver from
// the query's parts and passes it back for the answers. Qt Test pairs a slot with the one of the
// same name plus _data and runs it once per row, so the two names must stay in step.
// ValueText::valueWords is tested apart, without a query.
class TestCombinationQuery : public QObject
{
    Q_OBJECT
private slots:
    void textsAsGiven_data();
    void textsAsGiven();
    void badTextsSayWhich_data();
    void badTextsSayWhich();
    void theStockListIsReadOnlyWhenNeeded();
    void answersAreTheSolvers();
    void valueWordsJoinTheirUnits_data();
    void valueWordsJoinTheirUnits();
};

using Texts = CombinationQuery::Texts;

namespace {

// Fields not set here keep their defaults, which the tests rely on.
Texts network(const QString &target)
{
    Texts t;
    t.target = target;
    return t;
}

Texts divider(const QString &ratio)
{
    Texts t;
    t.target = ratio;
    t.divider = true;
    return t;
}

} // namespace

// Lets QTest carry Texts in a column; it must stand at global scope, ahead of the first use as a
// column type.
Q_DECLARE_METATYPE(Texts)

void TestCombinationQuery::textsAsGiven_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("mostParts");
    QTest::addColumn<int>("values");
    QTest::addColumn<double>("tolerance");
    // 10 to 1M spans five decades: 5 x 24 = 120 values, plus the closing 1M itself, gives 121.
    QTest::newRow("a value alone: E24 from 10 to 1M, three parts")
        << network("4k7") << 4700.0 << 3 << 121 << 5.0;
    Texts two = network("4.7 k");
    two.from = "1 k";
    two.to = "10 k";
    // One decade with both ends has 25 values, and the exclusion leaves 24. It touches only the
    // parts: the target stays 4700 though it is the same value.
    two.excluded = {"4.7 k"};
    two.parts = "2";
    QTest::newRow("values and units as two words, one left out") << two << 4700.0 << 2 << 24 << 5.0;
    Texts e96 = network("4k321");
    e96.series = "e96";
    e96.tolerance = "0,5";
    // Five decades of 96 values and the end value make 481.
    QTest::newRow("a series in any case, a tolerance with a comma")
        << e96 << 4321.0 << 3 << 481 << 0.5;
    QTest::newRow("a divider: two parts by default")
        << divider("12:3.3") << 3.3 / 12 << 2 << 121 << 5.0;
}

void TestCombinationQuery::textsAsGiven()
{
    QFETCH(Texts, texts);
    QFETCH(double, target);
    QFETCH(int, mostParts);
    QFETCH(int, values);
    QFETCH(double, tolerance);
    const CombinationQuery q(texts);
    // QCOMPARE allows doubles a tiny relative difference, so 3.3 / 12 need not match to the last
    // bit.
    QCOMPARE(q.target(), target);
    QCOMPARE(q.mostParts(), mostParts);
    QCOMPARE(q.parts().ohms.size(), values);
    QCOMPARE(q.parts().tolerancePercent, tolerance);
    QCOMPARE(q.isDivider(), texts.divider);
}

void TestCombinationQuery::badTextsSayWhich_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("message");
    QTest::newRow("no value") << network("4x7")
                              << "'4x7' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, "
                                 "1G, 470)";
    // Zero reads as a number, so it gets the range message and not the unreadable one above.
    QTest::newRow("zero") << network("0") << "the target is a value above zero, not '0'";
    QTest::newRow("past the value range")
        << network("1e200")
        << u"1e200 is beyond what resistors are marked with (0.001 Ω to 999 GΩ)"_qs;
    Texts parts = network("1k");
    parts.parts = "5";
    QTest::newRow("five parts") << parts << "--parts is a whole number from 1 to 4, not '5'";
    Texts both = network("1k");
    both.series = "E12";
    // Setting the callback is enough to count as giving a stock list.
    both.stock = [] { return QStringLiteral("1k"); };
    QTest::newRow("a series and a stock list") << both << "give --series or --stock, not both";
    Texts series = network("1k");
    series.series = "E7";
    QTest::newRow("an unknown series")
        << series << "unknown series 'E7' (E3, E6, E12, E24, E48, E96, E192)";
    Texts backwards = network("1k");
    backwards.from = "1M";
    backwards.to = "1k";
    // Range messages show the values respelled, 1M as 1 MΩ, while unreadable texts are quoted as
    // typed.
    QTest::newRow("a range backwards")
        << backwards << u"the range runs backwards: 1 MΩ is above 1 kΩ"_qs;
    Texts excluded = network("1k");
    excluded.excluded = {"0"};
    QTest::newRow("an exclusion of zero") << excluded << "--exclude is a value above zero, not '0'";
    Texts total = divider("0.5");
    total.totalFrom = "10k";
    total.totalTo = "1k";
    QTest::newRow("a total backwards")
        << total << u"the total runs backwards: 10 kΩ is above 1 kΩ"_qs;
    Texts tolerance = network("1k");
    tolerance.tolerance = "100";
    QTest::newRow("a tolerance of 100%")
        << tolerance << "'100' is not a tolerance in percent (5, 1, 0.5 ...)";
    QTest::newRow("a ratio of one")
        << divider("1")
        << "a divider's ratio is above 0 and below 1 (0.275, or VIN:VOUT as "
           "12:3.3), not '1'";
}

void TestCombinationQuery::badTextsSayWhich()
{
    QFETCH(Texts, texts);
    QFETCH(QString, message);
    try {
        CombinationQuery q(texts);
        // QFAIL records the failure and returns; the handler below sees only what the constructor
        // throws.
        QFAIL("no error");
    } catch (const Error &e) {
        QCOMPARE(e.text(), message);
    }
}

// A stock list's file is read only once the fields before it read well: a bad target is
// told before a missing list.
void TestCombinationQuery::theStockListIsReadOnlyWhenNeeded()
{
    int reads = 0;
    Texts t = network("4x7");
    t.stock = [&reads] {
        ++reads;
        return QStringLiteral("4k7 # a comment\n10k\n");
    };
    // Braces are needed: CombinationQuery(t) as a statement would declare a new variable t.
    QVERIFY_THROWS_EXCEPTION(Error, CombinationQuery{t});
    QCOMPARE(reads, 0);
    t.target = "4k7";
    const CombinationQuery q(t);
    QCOMPARE(reads, 1);
    // The extra parentheses keep the comma in the list from splitting the macro's arguments.
    QCOMPARE(q.parts().ohms, (QList<double>{4700, 10000}));
}

void TestCombinationQuery::answersAreTheSolvers()
{
    Texts t = network("4k321");
    t.series = "E96";
    t.parts = "2";
    t.top = "2";
    const CombinationQuery q(t);
    const CombinationSolver solver(q.parts().ohms);
    const CombinationQuery::Answers a = q.answersOf(solver);
    QCOMPARE(a.dividers.size(), 0);
    QCOMPARE(a.networks.size(), 2);
    QCOMPARE(a.networks[1].size(), 2);
    // 301 + 4020 = 4321 exactly, hence the 0% error below. Index 1 holds the two-part networks.
    QCOMPARE(a.networks[1].front().network.text(), u"301 Ω + 4.02 kΩ"_qs);
    QCOMPARE(CombinationQuery::errorPercentText(a.networks[1].front().error), "0%");
    // Errors are fractions, so 0.00135 is shown as 0.135 percent, with its sign.
    QCOMPARE(CombinationQuery::errorPercentText(0.00135), "+0.135%");
    QCOMPARE(CombinationQuery::shortened(4321.0004), 4321.0);
}

void TestCombinationQuery::valueWordsJoinTheirUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("values and units")
        << "4.7 k 10k  2.2 M\u03A9" << QStringList{"4.7 k", "10k", u"2.2 MΩ"_qs};
    // A unit joins only a number before it, and here there is none.
    QTest::newRow("a unit first stands alone") << "k 4k7" << QStringList{"k", "4k7"};
    QTest::newRow("blanks only") << "   " << QStringList{};
}

void TestCombinationQuery::valueWordsJoinTheirUnits()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(ValueText::valueWords(text), words);
}

// No application object is created, so tests added here cannot count on one.
QTEST_APPLESS_MAIN(TestCombinationQuery)
#include "tst_combinationquery.moc"
