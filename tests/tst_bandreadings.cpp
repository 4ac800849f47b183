// The readings of bands as a photo shows them, ranked: the colours seen, which end is
// which, and what a person knows of real parts. Qt Core only: the photo reader's
// network is not needed to test how its evidence is weighed.

#include "core/rules/BandReadings.h"
#include "core/rules/ColourTable.h"

#include <QTest>

using namespace vintoral;
using namespace vintoral::BandReadings;

// Apart from the check of the feature names, the tests here build an Evidence from colour names,
// have ranked() weigh it with plainWeights(), and look at the readings from the front, where the
// most probable one stands. A slot ending in _data fills the table its namesake runs over, one run
// per row.
class TestBandReadings : public QObject
{
    Q_OBJECT
private slots:
    void clearBandsReadAsWritten_data();
    void clearBandsReadAsWritten();
    void probabilitiesAreRankedAndSumToAtMostOne();
    void whatAPersonKnowsDecidesADoubt_data();
    void whatAPersonKnowsDecidesADoubt();
    void aChosenColourIsCertain();
    void aStrayBandAtAnEndIsLeftOut();
    void tooFewBandsGiveNoReading();
    void featuresHaveNamesBothWays();
};

namespace {

// Every name must be one codeOfEnglishName() knows, since its result is dereferenced unchecked.
// Order and repeats are kept, so "red red gold" gives three codes.
QList<int> codes(const QString &names)
{
    QList<int> out;
    for (const QString &n : names.split(u' ', Qt::SkipEmptyParts))
        out << *codeOfEnglishName(n);
    return out;
}

// The way back from codes(), joined by single blanks so that a reading can be compared with the
// very string a test was painted from.
QString names(const QList<int> &codes)
{
    QStringList out;
    for (const int c : codes)
        out << englishName(c);
    return out.join(u' ');
}

// A band seen surely as one colour, or split between two.
Band band(double position, const QString &colour, double p = 0.97, const QString &other = QString())
{
    Band b;
    b.position = position;
    b.width = 0.06;
    // The listed chances need not fill the whole: one colour at 0.97 leaves 0.03 unassigned. With
    // a second colour they sum to 1, so 0.55 for black gives brown 0.45.
    b.colours = {{*codeOfEnglishName(colour), p}};
    if (!other.isEmpty())
        b.colours.append({*codeOfEnglishName(other), 1 - p});
    return b;
}

// Bands at evenly spread places but the last, after a wider gap (as parts are painted).
Evidence painted(const QString &colours, double blueness = -0.4)
{
    // Needs at least three colours, since the spacing divides by n - 2.
    const QList<int> c = codes(colours);
    Evidence e;
    e.blueness = blueness;
    const qsizetype n = c.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The last band is put at 1 and the others share 0 to 0.75: four colours land at 0, 0.375,
        // 0.75 and 1.
        const double at = i == n - 1 ? 1.0 : 0.75 * double(i) / double(n - 2);
        e.bands << band(at, englishName(c[i]));
    }
    return e;
}

Evidence reversed(Evidence e)
{
    // Turning the list alone would leave the positions falling; mirroring each as well keeps them
    // rising. Bands at 0, 0.375, 0.75 and 1 become 0, 0.25, 0.625 and 1, with the colours in the
    // opposite order.
    std::reverse(e.bands.begin(), e.bands.end());
    for (Band &b : e.bands)
        b.position = 1 - b.position;
    return e;
}

} // namespace

// Lets a whole Evidence be a column of a test table. The macro specialises a Qt template, so it
// stands at global scope and ahead of its use there.
Q_DECLARE_METATYPE(Evidence)

void TestBandReadings::clearBandsReadAsWritten_data()
{
    QTest::addColumn<QString>("colours");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<double>("blueness");
    QTest::addColumn<double>("ohms");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("four bands, tolerance last")
        << "brown black red gold" << false << -0.4 << 1000.0 << 5.0;
    QTest::newRow("four bands seen the other way round")
        << "brown black red gold" << true << -0.4 << 1000.0 << 5.0;
    // Three digits and a multiplier: 470 × 10 = 4700 ohms, the last brown being ±1%. The four-band
    // rows have two digits, 10 × 100 = 1000.
    QTest::newRow("five bands on a blue body")
        << "yellow violet black brown brown" << false << 0.5 << 4700.0 << 1.0;
    QTest::newRow("five bands turned")
        << "yellow violet black brown brown" << true << 0.5 << 4700.0 << 1.0;
    // Gold as multiplier is 0.1, so 22 × 0.1 = 2.2 ohms; the second gold is the tolerance.
    QTest::newRow("a gold multiplier") << "red red gold gold" << true << -0.4 << 2.2 << 5.0;
}

void TestBandReadings::clearBandsReadAsWritten()
{
    QFETCH(QString, colours);
    QFETCH(bool, turned);
    QFETCH(double, blueness);
    QFETCH(double, ohms);
    QFETCH(double, tolerance);
    const Evidence seen =
        turned ? reversed(painted(colours, blueness)) : painted(colours, blueness);
    // The body's blueness goes in with the bands. Turning the evidence must change fromFirstEnd
    // and nothing else in the best reading.
    const QList<Reading> r = ranked(seen, plainWeights(), 3);
    QVERIFY(!r.isEmpty());
    QCOMPARE(names(r.front().resistor.bands()), colours);
    QCOMPARE(r.front().fromFirstEnd, !turned);
    // QCOMPARE allows doubles a small relative difference, which a product such as 22 × 0.1 needs.
    QCOMPARE(r.front().resistor.ohms(), ohms);
    QCOMPARE(*r.front().resistor.tolerancePercent(), tolerance);
    QVERIFY2(r.front().probability > 0.5, qPrintable(QString::number(r.front().probability)));
}

void TestBandReadings::probabilitiesAreRankedAndSumToAtMostOne()
{
    Evidence e = painted("brown black red gold");
    // Two doubtful bands of two colours each give 2 × 2 = 4 sequences from one end alone, hence
    // the more than 3 readings wanted below. The limit of 1000 is there so that the sum is taken
    // over the full list.
    e.bands[1] = band(e.bands[1].position, "black", 0.55, "brown");
    e.bands[2] = band(e.bands[2].position, "red", 0.6, "orange");
    const QList<Reading> all = ranked(e, plainWeights(), 1000);
    QVERIFY(all.size() > 3);
    double sum = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        sum += all[i].probability;
        QVERIFY(all[i].probability >= 0 && all[i].probability <= 1);
        if (i > 0)
            QVERIFY(all[i].probability <= all[i - 1].probability);
    }
    QVERIFY2(sum <= 1 + 1e-9, qPrintable(QString::number(sum)));
    // each band sequence once
    QSet<QList<int>> seen;
    for (const Reading &r : all) {
        QVERIFY(!seen.contains(r.resistor.bands()));
        seen.insert(r.resistor.bands());
    }
    // The limit cuts the list: more than 3 readings exist, 2 come back.
    QCOMPARE(ranked(e, plainWeights(), 2).size(), 2);
}

void TestBandReadings::whatAPersonKnowsDecidesADoubt_data()
{
    QTest::addColumn<Evidence>("evidence");
    QTest::addColumn<QString>("best");
    // a band as likely green as yellow: E24 holds 1.5 kΩ, not 1.4 kΩ
    Evidence series = painted("brown green red gold");
    series.bands[1] = band(series.bands[1].position, "green", 0.5, "yellow");
    QTest::newRow("of two values, the standard one") << series << "brown green red gold";
    // both ends could be the tolerance band: brown at each end, the wider gap decides
    Evidence gap;
    gap.blueness = 0.5;
    // The gaps are 0.2, 0.2, 0.2 and 0.4. From the left the bands spell 100 × 100 = 10 kΩ, from
    // the right 120 × 1 = 120 Ω, both ±1%, so colours alone can't settle the direction.
    for (const auto &[at, c] : QList<std::pair<double, QString>>{
             {0.0, "brown"}, {0.2, "black"}, {0.4, "black"}, {0.6, "red"}, {1.0, "brown"}})
        gap.bands << band(at, c);
    QTest::newRow("the tolerance band after the widest gap")
        << gap << "brown black black red brown";
    QTest::newRow("... whichever way round it lies")
        << Evidence(reversed(gap)) << "brown black black red brown";
    // the last band as likely gold as brown: the body's colour decides
    Evidence beige = painted("red red orange gold", -0.5);
    beige.bands[3] = band(1.0, "gold", 0.5, "brown");
    QTest::newRow("a beige body carries ±5%") << beige << "red red orange gold";
    // A copy in which only the blueness differs, so the other result can come from nothing else.
    Evidence blue = beige;
    blue.blueness = 0.6;
    QTest::newRow("a blue one ±1%") << blue << "red red orange brown";
}

void TestBandReadings::whatAPersonKnowsDecidesADoubt()
{
    QFETCH(Evidence, evidence);
    QFETCH(QString, best);
    const QList<Reading> r = ranked(evidence, plainWeights(), 3);
    QVERIFY(!r.isEmpty());
    QCOMPARE(names(r.front().resistor.bands()), best);
}

void TestBandReadings::aChosenColourIsCertain()
{
    Evidence e = painted("brown black red gold");
    // Orange is not even among this band's colours, which hold red at 0.97; the user's choice
    // overrides what was seen.
    e.bands[2].chosen = *codeOfEnglishName(u"orange");
    const QList<Reading> r = ranked(e, plainWeights(), 50);
    QVERIFY(!r.isEmpty());
    QCOMPARE(names(r.front().resistor.bands()), QStringLiteral("brown black orange gold"));
    for (const Reading &each : r) {
        const QList<int> b = each.resistor.bands();
        // read either way, the chosen band is orange wherever it falls
        QVERIFY(b.contains(*codeOfEnglishName(u"orange")));
    }
    // the direction the user gave
    e.fromFirstEnd = false;
    for (const Reading &each : ranked(e, plainWeights(), 50))
        QVERIFY(!each.fromFirstEnd);
}

void TestBandReadings::aStrayBandAtAnEndIsLeftOut()
{
    // a shine on the lead seen as a silver band beyond the tolerance band
    Evidence e = painted("yellow violet red gold");
    // Shrinks the part to end at 0.85, which leaves room for the stray band at 1. If that silver
    // counted, the five bands could also spell 472 × 0.1 = 47.2 Ω ±10%.
    for (Band &b : e.bands)
        b.position *= 0.85;
    e.bands << band(1.0, "silver", 0.6, "grey");
    const QList<Reading> r = ranked(e, plainWeights(), 3);
    QVERIFY(!r.isEmpty());
    QCOMPARE(names(r.front().resistor.bands()), QStringLiteral("yellow violet red gold"));
    QCOMPARE(r.front().features[BandLeftOut], 1.0);
}

void TestBandReadings::tooFewBandsGiveNoReading()
{
    QVERIFY(ranked({}, plainWeights(), 3).isEmpty());
    Evidence two;
    two.bands << band(0, "brown") << band(1, "gold");
    // Brown and gold are both clear, so it is the number of bands that rules a reading out.
    QVERIFY(ranked(two, plainWeights(), 3).isEmpty());
}

void TestBandReadings::featuresHaveNamesBothWays()
{
    for (int i = 0; i < kFeatureCount; ++i) {
        const QString name = nameOf(Feature(i));
        QVERIFY(!name.isEmpty());
        // The round trip also shows the names to be distinct: of two features sharing one,
        // featureNamed() could give back only one.
        QCOMPARE(featureNamed(name), std::optional(Feature(i)));
    }
    QCOMPARE(featureNamed(u"none"), std::nullopt);
}

// Runs without an application object. The moc file is included because the Q_OBJECT class is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestBandReadings)
#include "tst_bandreadings.moc"
