/*
 * Checks the resistor search against answers worked out the slow way. A test builds a list of part
 * values, from a standard series, a stock text or by hand, gives it to a CombinationSolver, and
 * compares the networks or dividers that come back with a brute-force search over the same values.
 * Results come grouped by part count, so index 0 of a network search is one part and index 0 of a
 * divider search is two. The brute-force code shares no search logic with the solver, and that
 * independence is what gives the comparison its worth. The remaining tests pin down tie order,
 * tolerance limits, written form, stock list parsing, error messages and the stop flag.
 */
#include "core/errors/Error.h"
#include "core/rules/CombinationSolver.h"
#include "core/rules/PartValues.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace vintoral;
using StandardValues::Series;

// Lets a Network travel through QVariant, which the test data table needs: one test has a Network
// column and reads it back with QFETCH.
Q_DECLARE_METATYPE(vintoral::Network)

namespace {

// Every series-parallel network, by brute force: the values of all networks of two and
// three parts, and of four made on the fly (a part with a network of three, or a network
// of two with another), each count's smallest relative error.
struct BruteForce
{
    // Fills the lists in order of size, since three is built from two and two from one. All values
    // must be above zero, or the parallel formula could divide by zero.
    explicit BruteForce(const QList<double> &parts) : one(parts)
    {
        // Starting j at i pairs a value with itself as well, because the same value may be used
        // twice, and skips mirrored pairs. Values 10 and 20 give 20, 5, 30, 6.67, 40 and 10.
        for (qsizetype i = 0; i < one.size(); ++i)
            for (qsizetype j = i; j < one.size(); ++j) {
                two << one[i] + one[j] << one[i] * one[j] / (one[i] + one[j]);
            }
        // Any series-parallel network of three is one part joined with a network of two, so this
        // reaches them all. Some values appear more than once, which does no harm where just the
        // smallest error is wanted.
        for (double a : one)
            for (double x : two)
                three << a + x << a * x / (a + x);
    }

    // Returns one relative error per part count, with the entry for n parts at index n - 1. The
    // target must be above zero, as it is the divisor. mostParts may be 1 to 4.
    QList<double> bestErrors(double target, int mostParts) const
    {
        const auto best = [&](const QList<double> &values) {
            double e = INFINITY;
            for (double v : values)
                e = std::min(e, std::abs(v - target) / target);
            return e;
        };
        QList<double> out = {best(one), best(two), best(three)};
        // Cuts the list when fewer than three parts are asked for. For four it adds a slot, which
        // the branch below must fill.
        out.resize(mostParts);
        // Networks of four are measured one at a time and not stored. The 31 values of E6 from 10
        // Ω to 1 MΩ already give 992 entries for two parts and 61504 for three, so one part with
        // three alone means about 1.9 million pairs.
        if (mostParts == 4) {
            double e = INFINITY;
            const auto take = [&](double v) { e = std::min(e, std::abs(v - target) / target); };
            for (double a : one)
                for (double x : three) {
                    take(a + x);
                    take(a * x / (a + x));
                }
            // The split into two and two is needed as well: two parallel pairs in series have no
            // single part at the outer level, so the loop above can't reach them.
            for (double x : two)
                for (double y : two) {
                    take(x + y);
                    take(x * y / (x + y));
                }
            out[3] = e;
        }
        return out;
    }

    // Ohms of the networks of one, two and three parts. For n values they hold n, n(n + 1) and
    // 2n²(n + 1) entries, repeats included.
    QList<double> one, two, three;
};

double parallel(double a, double b)
{
    return a * b / (a + b);
}

// The best divider's error for each count, and whether a total bound leaves one.
QList<double> bruteDividers(const QList<double> &parts, double ratio, double from, double to)
{
    // Holds the networks of two parts that can stand as one leg of a three-part divider.
    QList<double> two;
    for (qsizetype i = 0; i < parts.size(); ++i)
        for (qsizetype j = i; j < parts.size(); ++j)
            two << parts[i] + parts[j] << parallel(parts[i], parts[j]);
    // Tries each top leg over each bottom leg, with the ratio taken as bottom / (top + bottom).
    // Both ends of the total bound count as inside. If no pair fits, the result stays INFINITY.
    const auto best = [&](const QList<double> &tops, const QList<double> &bottoms) {
        double e = INFINITY;
        for (double a : tops)
            for (double b : bottoms)
                if (a + b >= from && a + b <= to)
                    e = std::min(e, std::abs(b / (a + b) - ratio) / ratio);
        return e;
    };
    // First the error for two parts, then for three. With three parts the pair may be the top leg
    // or the bottom one, and the two cases give different ratios, so both are tried.
    return {best(parts, parts), std::min(best(two, parts), best(parts, two))};
}

PartValues seriesParts(Series s, double from = 10, double to = 1e6)
{
    return PartValues::ofSeries(s, from, to);
}

} // namespace

// Which networks and dividers of standard parts come nearest a value, checked against
// every network there is.
class TestCombinations : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the function with the _data suffix first, then runs the test of the same name
    // once for each row it added. The two names must stay matched.
    void sameBestAsEveryNetwork_data();
    void sameBestAsEveryNetwork();
    void answersAreDistinctAndRanked();
    void targetIsItsOwnAnswer_data();
    void targetIsItsOwnAnswer();
    void excludedValuesAreNotUsed();
    void tiesGoToFewerValuesThenLessResistance();
    void rankedAsEveryNetworkIs_data();
    void rankedAsEveryNetworkIs();
    void targetsOutOfReach_data();
    void targetsOutOfReach();
    void worstCaseIsEveryPartAtItsEnd();
    void networksAreWrittenAsUsersWriteThem_data();
    void networksAreWrittenAsUsersWriteThem();
    void stockLists_data();
    void stockLists();
    void badStockLists_data();
    void badStockLists();
    void seriesRangesAndTolerances();
    void dividersAgainstEveryPair_data();
    void dividersAgainstEveryPair();
    void dividerWorstCase();
    void dividerTiesGoToTheTotalNearestTenKiloohms_data();
    void dividerTiesGoToTheTotalNearestTenKiloohms();
    void aStoppedSearchGivesNothing();
    void crowdedValuesAsEveryNetwork_data();
    void crowdedValuesAsEveryNetwork();
};

void TestCombinations::sameBestAsEveryNetwork_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("mostParts");
    QTest::addColumn<double>("target");
    // fixed targets at the edges, then random ones over and past the range
    const QList<std::pair<Series, int>> cases = {
        {Series::E3, 4}, {Series::E6, 4}, {Series::E12, 3}};
    // The fixed seed makes each run produce the same targets, so a failing row can be run again by
    // its name.
    QRandomGenerator random(20261217);
    for (const auto &[series, parts] : cases) {
        QList<double> targets = {1, 7, 10, 10.5, 4321, 999999, 1e6, 1.3e6, 5e6};
        // The exponent runs from 0.5 up to 6.5, so targets fall between about 3.2 Ω and 3.2 MΩ,
        // which passes both ends of the 10 Ω to 1 MΩ parts.
        for (int i = 0; i < 9; ++i)
            targets << std::pow(10.0, 0.5 + random.bounded(6.0));
        for (double target : targets)
            QTest::addRow("%s, %d parts, %g ohms", qPrintable(StandardValues::nameOf(series)),
                          parts, target)
                << int(series) << parts << target;
    }
}

void TestCombinations::sameBestAsEveryNetwork()
{
    QFETCH(int, series);
    QFETCH(int, mostParts);
    QFETCH(double, target);
    const PartValues parts = seriesParts(Series(series));
    const CombinationSolver solver(parts.ohms);
    const auto answers = solver.combine(target, mostParts, 1, parts.tolerancePercent);
    const QList<double> expected = BruteForce(parts.ohms).bestErrors(target, mostParts);
    QCOMPARE(answers.size(), mostParts);
    for (int count = 1; count <= mostParts; ++count) {
        QCOMPARE(answers[count - 1].size(), 1);
        const Combination &c = answers[count - 1].front();
        QCOMPARE(c.network.partCount(), count);
        QCOMPARE(c.ohms, c.network.ohms());
        // Errors are compared, not networks, because different networks can be equally near and
        // either would be right. The solver's error carries a sign and the brute-force one does
        // not, hence the inner abs.
        if (std::abs(std::abs(c.error) - expected[count - 1]) > 1e-9)
            QFAIL(qPrintable(QStringLiteral("%1 parts: %2 is %3 off, the best is %4 off")
                                 .arg(count)
                                 .arg(c.network.text())
                                 .arg(c.error)
                                 .arg(expected[count - 1])));
    }
}

void TestCombinations::answersAreDistinctAndRanked()
{
    const PartValues parts = seriesParts(Series::E24);
    const CombinationSolver solver(parts.ohms);
    const auto answers = solver.combine(4321, 4, 12, parts.tolerancePercent);
    for (const QList<Combination> &count : answers) {
        QCOMPARE(count.size(), 12);
        for (qsizetype i = 0; i < count.size(); ++i) {
            // Compares each answer with all those before it, so the same network can't fill two
            // places of one list.
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!(count[i].network == count[j].network),
                         qPrintable(count[i].network.text()));
            // The small slack allows for ties: two networks of equal error may differ in the last
            // bits and are then ordered by other rules.
            if (i > 0)
                QVERIFY(std::abs(count[i].error) >= std::abs(count[i - 1].error) - 1e-12);
        }
    }
    // the best of each count is the same whether one answer or twelve are asked for
    const auto one = solver.combine(4321, 4, 1, parts.tolerancePercent);
    for (int count = 0; count < 4; ++count)
        QCOMPARE(std::abs(one[count].front().error), std::abs(answers[count].front().error));
}

void TestCombinations::targetIsItsOwnAnswer_data()
{
    QTest::addColumn<double>("target");
    // The signed error expected of the one-part answer, negative when the part is below the
    // target.
    QTest::addColumn<double>("oneOff");
    QTest::newRow("a value of the series") << 4700.0 << 0.0;
    QTest::newRow("the lowest value of the range") << 10.0 << 0.0;
    QTest::newRow("the highest value of the range") << 1e6 << 0.0;
    // 4700 is 100 Ω below and the next E12 value, 5600, is 800 Ω above, so the error is -100 /
    // 4800, about -2.1 %.
    QTest::newRow("not of the series: its nearest") << 4800.0 << (4700.0 - 4800) / 4800;
    QTest::newRow("of the series, past the range") << 1.2e6 << (1e6 - 1.2e6) / 1.2e6;
}

void TestCombinations::targetIsItsOwnAnswer()
{
    QFETCH(double, target);
    QFETCH(double, oneOff);
    const PartValues parts = seriesParts(Series::E12);
    const auto answers = CombinationSolver(parts.ohms).combine(target, 2, 1, 10);
    QCOMPARE(answers[0].front().error, oneOff);
    // the target is not taken out of the parts: where it is one, it is the answer
    QCOMPARE(answers[0].front().network.partCount(), 1);
}

void TestCombinations::excludedValuesAreNotUsed()
{
    PartValues parts = seriesParts(Series::E24);
    parts.exclude({4700, 2200});
    // The target is itself one of the excluded values, so the one-part answer has to fall back on
    // a neighbour, 400 Ω away on either side.
    const auto answers = CombinationSolver(parts.ohms).combine(4700, 4, 20, 5);
    for (const QList<Combination> &count : answers)
        for (const Combination &c : count)
            QVERIFY2(!c.network.parts().contains(4700) && !c.network.parts().contains(2200),
                     qPrintable(c.network.text()));
    // 4.3 kΩ and 5.1 kΩ are as far from 4.7 kΩ: the smaller total comes first
    QCOMPARE(answers[0].front().network.text(), QStringLiteral("4.3 k\u03A9"));
    QCOMPARE(answers[0][1].network.text(), QStringLiteral("5.1 k\u03A9"));
    // Excluding all the values that remain must raise an Error, so a caller is not left with an
    // empty list to search.
    QVERIFY_THROWS_EXCEPTION(Error, parts.exclude(parts.ohms));
}

void TestCombinations::tiesGoToFewerValuesThenLessResistance()
{
    const PartValues parts =
        PartValues::ofStock(QStringLiteral("800\n1k\n1k2\n3k\n6k\n4k"), 1, 1e9);
    // Asks for as many answers as there are exact ones, so the order comes from the tie rules
    // alone. The count of distinct values weighs more than the total: 4k ∥ 4k adds up to 8000 Ω
    // yet goes before 800 + 1k2, which adds up to 2000 Ω.
    const auto answers = CombinationSolver(parts.ohms).combine(2000, 2, 4, 5);
    const QList<Combination> &two = answers[1];
    QStringList texts;
    for (const Combination &c : two)
        texts << c.network.text();
    // four make 2 kΩ exactly: 1k + 1k and 4k ∥ 4k (one value each), 800 + 1k2 and
    // 3k ∥ 6k (two values): one value first, then the smaller total of the parts
    QCOMPARE(texts, QStringList({QStringLiteral("1 k\u03A9 + 1 k\u03A9"),
                                 QStringLiteral("4 k\u03A9 \u2225 4 k\u03A9"),
                                 QStringLiteral("800 \u03A9 + 1.2 k\u03A9"),
                                 QStringLiteral("3 k\u03A9 \u2225 6 k\u03A9")}));
    for (const Combination &c : two)
        QVERIFY(std::abs(c.error) < 1e-12);
}

namespace {

// Every network of exactly `count` parts of these values, each once, built the way a user
// would: a network of k parts joined in series or in parallel with one of count - k.
QList<Network> everyNetwork(const QList<double> &values, int count)
{
    QList<Network> out;
    if (count == 1) {
        for (double v : values)
            out << Network::part(v);
        return out;
    }
    // Joining a with b equals joining b with a, so k need go no further than half: four parts
    // split as 1 + 3 and 2 + 2.
    for (int k = 1; k <= count / 2; ++k)
        for (const Network &a : everyNetwork(values, k))
            for (const Network &b : everyNetwork(values, count - k))
                for (auto kind : {Network::Kind::Series, Network::Kind::Parallel}) {
                    const Network n = Network::joined(kind, a, b);
                    // The same network is reached along several routes, for instance a + b + c
                    // from any of its three parts. This relies on Network treating those as equal.
                    // The lookup walks the whole list, so the set of values must stay small.
                    if (!out.contains(n))
                        out << n;
                }
    return out;
}

} // namespace

// With many exact answers, the order is the ties' rules all the way down: the answers
// are those of every network sorted by error, then fewer distinct values, then the
// smaller total of the parts.
void TestCombinations::rankedAsEveryNetworkIs_data()
{
    QTest::addColumn<double>("target");
    QTest::newRow("2 kΩ, many exact") << 2000.0;
    QTest::newRow("1.5 kΩ") << 1500.0;
    QTest::newRow("1234 Ω, none exact") << 1234.0;
}

void TestCombinations::rankedAsEveryNetworkIs()
{
    QFETCH(double, target);
    const QList<double> values = {1000, 2000, 3000, 6000};
    const auto answers = CombinationSolver(values).combine(target, 4, 6, 5);
    for (int count = 1; count <= 4; ++count) {
        // The three ranking criteria of a network, in the order in which they decide.
        struct Key
        {
            double error;
            int distinct;
            double total;
        };
        QList<Key> all;
        for (const Network &n : everyNetwork(values, count))
            all << Key{std::abs(n.ohms() - target) / target, n.distinctValues(), n.totalOfParts()};
        // Errors within 1e-12 count as equal, since rounding can make two exact networks differ in
        // the last bits. For one part and a target of 2000 the order is 2000, 1000, 3000, 6000:
        // 1000 and 3000 are both half off, and the smaller total wins.
        std::sort(all.begin(), all.end(), [](const Key &a, const Key &b) {
            if (std::abs(a.error - b.error) > 1e-12)
                return a.error < b.error;
            if (a.distinct != b.distinct)
                return a.distinct < b.distinct;
            return a.total < b.total;
        });
        const QList<Combination> &got = answers[count - 1];
        // Fewer than six networks may exist: four values give just four answers of one part.
        QCOMPARE(got.size(), std::min<qsizetype>(6, all.size()));
        for (qsizetype i = 0; i < got.size(); ++i) {
            const QString at = QStringLiteral("%1 parts, answer %2: %3")
                                   .arg(count)
                                   .arg(i + 1)
                                   .arg(got[i].network.text());
            QVERIFY2(std::abs(std::abs(got[i].error) - all[i].error) < 1e-12, qPrintable(at));
            // Ranking keys are compared, not the networks themselves, as two different networks
            // may agree in all three and then either order is right.
            QVERIFY2(got[i].network.distinctValues() == all[i].distinct, qPrintable(at));
            QVERIFY2(qFuzzyCompare(got[i].network.totalOfParts(), all[i].total), qPrintable(at));
        }
    }
}

void TestCombinations::targetsOutOfReach_data()
{
    QTest::addColumn<double>("target");
    // The ohms expected of the best answer for one, two, three and four parts, in that order.
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("far above: every part the largest in series")
        << 1e9 << QList<double>({1e6, 2e6, 3e6, 4e6});
    // The smallest part is 10 Ω, and n of them in parallel make 10 / n.
    QTest::newRow("far below: every part the smallest in parallel")
        << 0.01 << QList<double>({10, 5, 10.0 / 3, 2.5});
}

void TestCombinations::targetsOutOfReach()
{
    QFETCH(double, target);
    QFETCH(QList<double>, values);
    const PartValues parts = seriesParts(Series::E24);
    const auto answers = CombinationSolver(parts.ohms).combine(target, 4, 3, 5);
    QCOMPARE(answers.size(), 4);
    for (int count = 0; count < 4; ++count) {
        QVERIFY(!answers[count].isEmpty());
        QVERIFY(qFuzzyCompare(answers[count].front().ohms, values[count]));
    }
    // a stock of one value: every count exists, and nothing is invented beside it
    const auto single = CombinationSolver({1000}).combine(target, 4, 10, 5);
    QCOMPARE(single[0].size(), 1);
    QCOMPARE(single[1].size(), 2);  // 1k + 1k, 1k ∥ 1k
    // With 1k parts these are 3k, 333 Ω, 1k + (1k ∥ 1k) = 1.5k and 1k ∥ (1k + 1k) = 667 Ω.
    QCOMPARE(single[2].size(), 4);  // in series, in parallel, and the two mixed
    QCOMPARE(single[3].size(), 10); // every shape of four
    for (const auto &count : single)
        for (const Combination &c : count)
            QCOMPARE(c.network.distinctValues(), 1);
}

void TestCombinations::worstCaseIsEveryPartAtItsEnd()
{
    const PartValues parts = seriesParts(Series::E96);
    const auto answers = CombinationSolver(parts.ohms).combine(4321, 4, 3, 1);
    for (const auto &count : answers)
        for (const Combination &c : count) {
            // rebuilt from its parts, each at the end of ±1%
            double low = INFINITY, high = 0;
            for (double factor : {0.99, 1.01}) {
                low = std::min(low, c.network.ohms(factor));
                high = std::max(high, c.network.ohms(factor));
            }
            QCOMPARE(c.minOhms, low);
            QCOMPARE(c.maxOhms, high);
            // Scaling all parts by one factor scales the whole network by it, in series and in
            // parallel alike, so the limits are also the nominal value times 0.99 and 1.01.
            QVERIFY(qFuzzyCompare(c.minOhms, c.ohms * 0.99));
            QVERIFY(qFuzzyCompare(c.maxOhms, c.ohms * 1.01));
        }
}

void TestCombinations::networksAreWrittenAsUsersWriteThem_data()
{
    QTest::addColumn<Network>("network");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("ohms");
    using K = Network::Kind;
    const Network p101 = Network::part(101), p4k22 = Network::part(4220);
    const Network p1k = Network::part(1000), p2k2 = Network::part(2200), p47 = Network::part(47);
    QTest::newRow("series, smaller first") << Network::joined(K::Series, p4k22, p101)
                                           << QStringLiteral("101 \u03A9 + 4.22 k\u03A9") << 4321.0;
    // 1k ∥ 2.2k is 687.5 Ω, so the whole makes 734.5 Ω. The bracketed network is written first
    // although it was joined second.
    QTest::newRow("a network before a part")
        << Network::joined(K::Series, p47, Network::joined(K::Parallel, p2k2, p1k))
        << QStringLiteral("(1 k\u03A9 \u2225 2.2 k\u03A9) + 47 \u03A9") << 47 + 2200000.0 / 3200;
    QTest::newRow("a series in a series is one level")
        << Network::joined(K::Series, Network::joined(K::Series, p1k, p47),
                           Network::joined(K::Series, p2k2, p101))
        << QStringLiteral("47 \u03A9 + 101 \u03A9 + 1 k\u03A9 + 2.2 k\u03A9") << 3348.0;
    // The inner pair makes 500 Ω, with 47 Ω it is 547 Ω, and 1k in parallel brings it to about
    // 353.6 Ω.
    QTest::newRow("nested three deep")
        << Network::joined(K::Parallel, p1k,
                           Network::joined(K::Series, p47, Network::joined(K::Parallel, p1k, p1k)))
        << QStringLiteral("((1 k\u03A9 \u2225 1 k\u03A9) + 47 \u03A9) \u2225 1 k\u03A9")
        << 1 / (1 / 1000.0 + 1 / 547.0);
}

void TestCombinations::networksAreWrittenAsUsersWriteThem()
{
    QFETCH(Network, network);
    QFETCH(QString, text);
    QFETCH(double, ohms);
    QCOMPARE(network.text(), text);
    // Compared with a tolerance, because the order in which parts are added up can change the last
    // bits.
    QVERIFY(qFuzzyCompare(network.ohms(), ohms));
}

void TestCombinations::stockLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<double>>("values");
    // 4k7 and 4700 are the same value and must come out once. The result is in ascending order,
    // whatever the order of the lines, and a Windows line ending is accepted.
    QTest::newRow("notations, comments, blank lines, a value twice")
        << QStringLiteral("# drawer 3\n4k7\n\n1.5k\r\n 4700 \n2M2\n470R\n# end") << 1.0 << 1e9
        << QList<double>({470, 1500, 4700, 2.2e6});
    QTest::newRow("a comment after a value") << QStringLiteral("4k7  # dup\n10k# ten\n#\n") << 1.0
                                             << 1e9 << QList<double>({4700, 10000});
    QTest::newRow("the range filters it")
        << QStringLiteral("10\n100\n1k\n10k") << 100.0 << 1000.0 << QList<double>({100, 1000});
}

void TestCombinations::stockLists()
{
    QFETCH(QString, text);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<double>, values);
    const PartValues parts = PartValues::ofStock(text, from, to);
    QCOMPARE(parts.ohms, values);
    // A stock list states no tolerance, so 5 % is what it gets.
    QCOMPARE(parts.tolerancePercent, 5.0);
}

void TestCombinations::badStockLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no value") << QStringLiteral("abc") << QStringLiteral("line 1: ");
    // Comment lines count too, so the number in the message matches the line the user sees in an
    // editor.
    QTest::newRow("zero, line 3") << QStringLiteral("1k\n# zero\n0") << QStringLiteral("line 3: ");
    QTest::newRow("empty") << QString() << QStringLiteral("holds no value");
    QTest::newRow("comments only")
        << QStringLiteral("# a\n\n# b") << QStringLiteral("holds no value");
    QTest::newRow("nothing in the range") << QStringLiteral("1") << QStringLiteral("no value from");
    QTest::newRow("past the value range, line 2")
        << QStringLiteral("1k\n1e400") << QStringLiteral("line 2: 1e400 is beyond");
    QTest::newRow("below a milliohm")
        << QStringLiteral("0.0001") << QStringLiteral("line 1: 0.0001 is beyond");
}

void TestCombinations::badStockLists()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // A plain try block is used so that the message can be examined as well as the exception's
    // type. QFAIL returns from the test if nothing was thrown.
    try {
        PartValues::ofStock(text, 10, 1e6);
        QFAIL("no error");
    } catch (const Error &e) {
        QVERIFY2(e.text().contains(reason), qPrintable(e.text()));
    }
}

void TestCombinations::seriesRangesAndTolerances()
{
    const PartValues e192 = seriesParts(Series::E192);
    // Five decades of 192 values, plus the closing 1 MΩ.
    QCOMPARE(e192.ohms.size(), 961);
    QCOMPARE(e192.ohms.front(), 10.0);
    QCOMPARE(e192.ohms.back(), 1e6);
    QCOMPARE(e192.tolerancePercent, 0.5);
    QCOMPARE(seriesParts(Series::E3).tolerancePercent, 20.0);
    QCOMPARE(seriesParts(Series::E12).tolerancePercent, 10.0);
    QCOMPARE(seriesParts(Series::E48).tolerancePercent, 2.0);
    // Both ends of the range belong to it, and a range may lie below 10 Ω.
    QCOMPARE(seriesParts(Series::E24, 4.7, 5.1).ohms, QList<double>({4.7, 5.1}));
    QVERIFY_THROWS_EXCEPTION(Error, seriesParts(Series::E24, 5, 4));
    // E24 has nothing between 4.7 and 5.1, so this range is empty, and that is an error too.
    QVERIFY_THROWS_EXCEPTION(Error, seriesParts(Series::E24, 4.8, 5));
    QVERIFY_THROWS_EXCEPTION(Error, seriesParts(Series::E192, 0.001, 1e12));
}

void TestCombinations::dividersAgainstEveryPair_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QRandomGenerator random(17122026);
    // No bound at all, a decade in the middle, and a narrow band near the top of the parts, where
    // few pairs fit.
    const QList<std::pair<double, double>> totals = {{0, INFINITY}, {10e3, 100e3}, {1e6, 1.1e6}};
    QList<double> ratios = {0.275, 0.5, 0.001, 0.999};
    for (int i = 0; i < 4; ++i)
        ratios << random.bounded(1.0);
    for (double ratio : ratios)
        for (const auto &[from, to] : totals)
            QTest::addRow("%g, total %g to %g", ratio, from, to) << ratio << from << to;
}

void TestCombinations::dividersAgainstEveryPair()
{
    QFETCH(double, ratio);
    QFETCH(double, from);
    QFETCH(double, to);
    const PartValues parts = seriesParts(Series::E24);
    const auto answers =
        CombinationSolver(parts.ohms).divide(ratio, 3, 3, {from, to}, parts.tolerancePercent);
    const QList<double> expected = bruteDividers(parts.ohms, ratio, from, to);
    QCOMPARE(answers.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!answers[i].isEmpty());
        const Division &d = answers[i].front();
        // A divider needs at least two parts, so index 0 holds two and index 1 holds three.
        QCOMPARE(d.partCount(), i + 2);
        QVERIFY2(std::abs(std::abs(d.error) - expected[i]) <= 1e-9,
                 qPrintable(QStringLiteral("%1 over %2: %3, the best %4")
                                .arg(d.top.text(), d.bottom.text())
                                .arg(d.error)
                                .arg(expected[i])));
        // The bound has to hold for all the answers given, not just for the best one compared
        // above.
        for (const Division &each : answers[i]) {
            QVERIFY(each.totalOhms >= from && each.totalOhms <= to);
            QCOMPARE(each.totalOhms, each.top.ohms() + each.bottom.ohms());
        }
    }
}

void TestCombinations::dividerTiesGoToTheTotalNearestTenKiloohms_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // The total of 1.37 k and 2.67 k is 4.04 k, which is 0.91 from 10 k in natural logarithms. Ten
    // times as large it is 40.4 k, which is 1.40 away, so the smaller pair wins.
    QTest::newRow("5:3.3 in E96, no bound: 1.37 k over 2.67 k, not 13.7 over 26.7")
        << int(Series::E96) << 3.3 / 5 << 0.0 << double(INFINITY);
    // The totals are 10.2 k, 9.4 k and 11.2 k, at log distances of 0.02, 0.06 and 0.11.
    QTest::newRow("a half in E24: 5.1 k and 5.1 k, then 4.7 k, 5.6 k")
        << int(Series::E24) << 0.5 << 0.0 << double(INFINITY);
    QTest::newRow("12:3.3 in E12") << int(Series::E12) << 3.3 / 12 << 0.0 << double(INFINITY);
    // 15 k and 15 k total 30 k, on the lower bound itself, which still counts as inside and is the
    // nearest to 10 k there.
    QTest::newRow("within a total: the same rule inside it")
        << int(Series::E24) << 0.5 << 30e3 << 200e3;
}

// Two-part dividers of equal ratio and as few values: the total nearest 10 kΩ on a log
// scale first, then the smaller; against every pair of the series, ranked by that rule.
void TestCombinations::dividerTiesGoToTheTotalNearestTenKiloohms()
{
    QFETCH(int, series);
    QFETCH(double, ratio);
    QFETCH(double, from);
    QFETCH(double, to);
    const PartValues parts = seriesParts(Series(series));
    const auto answers =
        CombinationSolver(parts.ohms).divide(ratio, 2, 3, {from, to}, parts.tolerancePercent);
    // One divider with its ranking criteria; key is the log distance of its total from 10 kΩ.
    struct Pair
    {
        double top, bottom, error, key;
        int distinct;
    };
    QList<Pair> all;
    // Runs over ordered pairs, since swapping top and bottom gives another ratio.
    for (double top : parts.ohms)
        for (double bottom : parts.ohms) {
            const double total = top + bottom;
            if (total < from || total > to)
                continue;
            all << Pair{top, bottom, std::abs(bottom / total - ratio) / ratio,
                        std::abs(std::log(total / 10e3)), top == bottom ? 1 : 2};
        }
    std::sort(all.begin(), all.end(), [](const Pair &a, const Pair &b) {
        if (std::abs(a.error - b.error) > 1e-12)
            return a.error < b.error;
        if (a.distinct != b.distinct)
            return a.distinct < b.distinct;
        if (a.key != b.key)
            return a.key < b.key;
        // Decides between totals equally far from 10 kΩ on either side, such as 5 k and 20 k.
        return a.top + a.bottom < b.top + b.bottom;
    });
    QCOMPARE(answers[0].size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Division &d = answers[0][i];
        QCOMPARE(d.top.ohms(), all[i].top);
        QCOMPARE(d.bottom.ohms(), all[i].bottom);
    }
}

void TestCombinations::dividerWorstCase()
{
    const PartValues parts = seriesParts(Series::E96);
    const auto answers = CombinationSolver(parts.ohms).divide(0.275, 3, 2, {}, 1);
    for (const auto &count : answers)
        for (const Division &d : count) {
            const double top = d.top.ohms(), bottom = d.bottom.ohms();
            QVERIFY(qFuzzyCompare(d.ratio, bottom / (top + bottom)));
            // The ratio is lowest with the bottom leg at its low end and the top leg at its high
            // end; moving both the same way would cancel out. Two 1k legs at 1 % give 990 / 2000 =
            // 0.495, and 0.505 the other way round.
            QVERIFY(qFuzzyCompare(d.ratioMin, bottom * 0.99 / (top * 1.01 + bottom * 0.99)));
            QVERIFY(qFuzzyCompare(d.ratioMax, bottom * 1.01 / (top * 0.99 + bottom * 1.01)));
            QVERIFY(d.ratioMin < d.ratio && d.ratio < d.ratioMax);
        }
    // no total that parts can make: no answer, none invented
    const auto none = CombinationSolver(parts.ohms).divide(0.5, 3, 2, {1, 5}, 1);
    // The list for each count is still there, but empty. A stopped search differs: it returns no
    // lists at all.
    QCOMPARE(none.size(), 2);
    QVERIFY(none[0].isEmpty() && none[1].isEmpty());
}

void TestCombinations::aStoppedSearchGivesNothing()
{
    const PartValues parts = seriesParts(Series::E24);
    // Set before the search begins, so the result does not depend on timing.
    std::atomic<bool> stop{true};
    QVERIFY(CombinationSolver(parts.ohms).combine(4321, 4, 1, 5, &stop).isEmpty());
    QVERIFY(CombinationSolver(parts.ohms).divide(0.3, 3, 1, {}, 5, &stop).isEmpty());
}

// Values a hundred-thousandth of an ohm apart crowd one bucket of the pair table, which is
// then sorted and searched by halves: the answers are still every network's best. The
// stop flag is heeded while the table is built.
void TestCombinations::crowdedValuesAsEveryNetwork_data()
{
    QTest::addColumn<double>("target");
    // The crowd is 1000 Ω plus i hundred-thousandths, so this target is the value at i = 17. The
    // next row needs two values whose steps add up to 31, and the one after it a pair such as the
    // value at i = 8 with itself.
    QTest::newRow("inside the crowd") << 1000.00017;
    QTest::newRow("two of the crowd in series") << 2000.00031;
    QTest::newRow("two in parallel") << 500.00004;
    QTest::newRow("beside the crowd") << 1234.5;
}

void TestCombinations::crowdedValuesAsEveryNetwork()
{
    QFETCH(double, target);
    QList<double> values;
    for (int i = 0; i < 60; ++i)
        values << 1000 + i * 1e-5;
    // Two values far from the crowd, so that networks mixing both kinds are searched as well.
    values << 1500 << 2200;
    const CombinationSolver solver(values);
    const auto answers = solver.combine(target, 3, 1, 1);
    const QList<double> expected = BruteForce(values).bestErrors(target, 3);
    for (int count = 1; count <= 3; ++count) {
        QCOMPARE(answers[count - 1].size(), 1);
        // Neighbours in the crowd differ by about 1e-8 of their value, so the tolerance must be
        // far below that to tell the best answer from the one beside it.
        QVERIFY2(std::abs(std::abs(answers[count - 1].front().error) - expected[count - 1]) < 1e-12,
                 qPrintable(answers[count - 1].front().network.text()));
    }
    std::atomic<bool> stop{true};
    // Here the flag goes to the constructor, not to combine, so it is the building of the table
    // that gets interrupted. A solver left in that state must still accept a search and offer no
    // answers.
    const CombinationSolver stopped(values, &stop);
    for (const auto &count : stopped.combine(target, 3, 1, 1))
        QVERIFY(count.isEmpty());
}

// Runs the tests without creating an application object. The moc file included after it is needed
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_APPLESS_MAIN(TestCombinations)
#include "tst_combinations.moc"
