/*
 * Compares the standard resistor series with published tables and then checks what is built on
 * them: the smallest series of a value, the series for a tolerance, neighbours across decades,
 * readings of colour bands, the hint for a resistor held backwards, and steps up and down through
 * the entry. The rows are written in readable form, as colour names, series names or "unit:text",
 * and small helpers turn them into the codes the functions take. "-", -1 or 0 in an expected
 * column stands for no result, as noted at the column.
 */
#include "core/reading/EntryStep.h"
#include "core/rules/ColourTable.h"
#include "core/rules/SeriesCheck.h"
#include "core/rules/StandardValues.h"

#include <QTest>

using namespace vintoral;
using namespace vintoral::StandardValues;

namespace {

// Empty pieces are dropped, so extra blanks in the joined string literals do no harm.
QList<int> numbers(const char *text)
{
    QList<int> out;
    for (const QByteArray &n : QByteArray(text).split(' '))
        if (!n.isEmpty())
            out << n.toInt();
    return out;
}

// The EIA-96 marking code table: code 01 to 96 and its three digits, as printed on parts.
const QList<int> kEia96 =
    numbers("100 102 105 107 110 113 115 118 121 124 127 130 133 137 140 143 147 150 154 158 "
            "162 165 169 174 178 182 187 191 196 200 205 210 215 221 226 232 237 243 249 255 "
            "261 267 274 280 287 294 301 309 316 324 332 340 348 357 365 374 383 392 402 412 "
            "422 432 442 453 464 475 487 499 511 523 536 549 562 576 590 604 619 634 649 665 "
            "681 698 715 732 750 768 787 806 825 845 866 887 909 931 953 976");

int colour(const QString &name)
{
    // The place in the list is the digit: black is 0, green 5, white 9. Gold, silver and pink
    // stand for no digit and have codes of their own. A misspelt name gives -1.
    static const QStringList names = {"black", "brown", "red",    "orange", "yellow",
                                      "green", "blue",  "violet", "grey",   "white"};
    if (name == "gold")
        return kGold;
    if (name == "silver")
        return kSilver;
    if (name == "pink")
        return kPink;
    return int(names.indexOf(name));
}

QList<int> colours(const QString &names)
{
    QList<int> codes;
    // The order is kept, so the first name is the band the reading starts from.
    for (const QString &n : names.split(' ', Qt::SkipEmptyParts))
        codes << colour(n);
    return codes;
}

} // namespace

// The standard series, and what they say of a value read or typed.
class TestStandardValues : public QObject
{
    Q_OBJECT
private slots:
    void publishedSeries_data();
    void publishedSeries();
    void e96IsTheEia96Table();
    void e24IsNoPartOfE192();
    void smallestSeries_data();
    void smallestSeries();
    void seriesOfTolerance_data();
    void seriesOfTolerance();
    void nearestAcrossDecades_data();
    void nearestAcrossDecades();
    void readingsOfBands_data();
    void readingsOfBands();
    void reversedReadingHint_data();
    void reversedReadingHint();
    void steppingThroughTheEntry_data();
    void steppingThroughTheEntry();
};

void TestStandardValues::publishedSeries_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QList<int>>("published");
    // Series are held as three-digit numbers even where two digits would do, so 2,2 appears as
    // 220.
    QTest::newRow("E3") << "E3" << numbers("100 220 470");
    QTest::newRow("E6") << "E6" << numbers("100 150 220 330 470 680");
    QTest::newRow("E12") << "E12" << numbers("100 120 150 180 220 270 330 390 470 560 680 820");
    QTest::newRow("E24") << "E24"
                         << numbers("100 110 120 130 150 160 180 200 220 240 270 300 330 360 390 "
                                    "430 470 510 560 620 680 750 820 910");
    QTest::newRow("E48") << "E48"
                         << numbers("100 105 110 115 121 127 133 140 147 154 162 169 178 187 196 "
                                    "205 215 226 237 249 261 274 287 301 316 332 348 365 383 402 "
                                    "422 442 464 487 511 536 562 590 619 649 681 715 750 787 825 "
                                    "866 909 953");
}

void TestStandardValues::publishedSeries()
{
    QFETCH(QString, series);
    QFETCH(QList<int>, published);
    // The result of seriesNamed is used without a check, so a row may only name a series it knows.
    QCOMPARE(values(*seriesNamed(series)), published);
}

void TestStandardValues::e96IsTheEia96Table()
{
    QCOMPARE(values(Series::E96), kEia96);
    const QList<int> &e192 = values(Series::E192);
    // Checked before the indexing below: a failure leaves the function, so e192[190], the last one
    // read, exists.
    QCOMPARE(e192.size(), 192);
    QVERIFY(std::is_sorted(e192.begin(), e192.end()));
    QCOMPARE(e192[185], 920); // rounded irregularly: the formula gives 919
    // E96 is every second member of E192: for i = 1, e192[2] has to be 102. Index 185 is odd and
    // so not reached here, which is why 920 has its own check above.
    for (qsizetype i = 0; i < kEia96.size(); ++i)
        QCOMPARE(e192[2 * i], kEia96[i]);
}

void TestStandardValues::e24IsNoPartOfE192()
{
    // Belonging to E24 says nothing about the finer series: 270 falls between the neighbours 267
    // and 274 of E96.
    QVERIFY(contains(Series::E24, 270));
    QVERIFY(!contains(Series::E192, 270));
    // The decade doesn't matter: 3.0 is looked up as 300 and 2.21 as 221.
    QVERIFY(!contains(Series::E192, 3.0)); // E24's 30
    QVERIFY(!contains(Series::E192, 2.2)); // E192 has 2,21
    QVERIFY(contains(Series::E192, 2.21));
}

void TestStandardValues::smallestSeries_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("series"); // "-" for none
    // 470 is also in E6, E12 and E24, and the coarsest series that holds the value is the answer.
    QTest::newRow("4,7 K: E3") << 4700.0 << "E3";
    QTest::newRow("1,5: E6") << 1.5 << "E6";
    QTest::newRow("27 K: E12") << 27000.0 << "E12";
    QTest::newRow("910 M: E24") << 9.1e8 << "E24";
    QTest::newRow("1,05 K: E48") << 1050.0 << "E48";
    QTest::newRow("4,99 K: E96") << 4990.0 << "E96";
    QTest::newRow("0,101: E192") << 0.101 << "E192";
    // The digits are 400, which fall between 392 and 402.
    QTest::newRow("40 M: none") << 4e7 << "-";
    // 988 is the last member before the next decade, so 999 belongs to nothing.
    QTest::newRow("999: none") << 999.0 << "-";
    QTest::newRow("zero: none") << 0.0 << "-";
    // The value isn't rounded to three digits first, or 4701 would count as 4700 and give E3.
    QTest::newRow("four digits: none") << 4701.0 << "-";
}

void TestStandardValues::smallestSeries()
{
    QFETCH(double, ohms);
    QFETCH(QString, series);
    const auto s = smallestSeriesOf(ohms);
    QCOMPARE(s ? nameOf(*s) : QStringLiteral("-"), series);
}

void TestStandardValues::seriesOfTolerance_data()
{
    QTest::addColumn<double>("percent");
    // A list of at most one name, so that "none" is simply the empty list.
    QTest::addColumn<QStringList>("series");
    QTest::newRow("20") << 20.0 << QStringList{"E6"};
    QTest::newRow("10") << 10.0 << QStringList{"E12"};
    QTest::newRow("5") << 5.0 << QStringList{"E24"};
    QTest::newRow("2") << 2.0 << QStringList{"E48"};
    QTest::newRow("1") << 1.0 << QStringList{"E96"};
    QTest::newRow("0,5") << 0.5 << QStringList{"E192"};
    // Tolerances finer than 0,5 stay with E192, the finest series.
    QTest::newRow("0,05") << 0.05 << QStringList{"E192"};
    QTest::newRow("3: none") << 3.0 << QStringList{};
}

void TestStandardValues::seriesOfTolerance()
{
    QFETCH(double, percent);
    QFETCH(QStringList, series);
    QStringList got;
    if (const auto s = seriesForTolerance(percent))
        got << nameOf(*s);
    QCOMPARE(got, series);
}

void TestStandardValues::nearestAcrossDecades_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<double>("ohms");
    QTest::addColumn<double>("below");
    QTest::addColumn<double>("above");
    // 910 is the last member of E24, so the upper neighbour is the first of the next decade, 10.
    QTest::newRow("9,5 in E24: 9,1 and 10") << "E24" << 9.5 << 9.1 << 10.0;
    QTest::newRow("9,9 K in E12: 8,2 K and 10 K") << "E12" << 9900.0 << 8200.0 << 10000.0;
    QTest::newRow("1,02 in E6: 1 and 1,5") << "E6" << 1.02 << 1.0 << 1.5;
    // The other way round: 0,99 lies above 470, the last member of E3 in its decade, and the next
    // one is 1.
    QTest::newRow("0,99 in E3: 0,47 and 1") << "E3" << 0.99 << 0.47 << 1.0;
    QTest::newRow("40 M in E96") << "E96" << 4e7 << 3.92e7 << 4.02e7;
    // For a member both sides are the value itself, so a caller can't take "above" as strictly
    // greater.
    QTest::newRow("a member is its own neighbour") << "E24" << 4700.0 << 4700.0 << 4700.0;
    QTest::newRow("just above 988 in E192") << "E192" << 990.0 << 988.0 << 1000.0;
}

void TestStandardValues::nearestAcrossDecades()
{
    QFETCH(QString, series);
    QFETCH(double, ohms);
    QFETCH(double, below);
    QFETCH(double, above);
    const auto n = nearest(*seriesNamed(series), ohms);
    QVERIFY(n);
    // QCOMPARE allows doubles a tiny relative difference, so a computed 0.47 need not match to the
    // last bit.
    QCOMPARE(n->below, below);
    QCOMPARE(n->above, above);
    // Zero has no decade and so no neighbours, whatever the series.
    QVERIFY(!nearest(*seriesNamed(series), 0));
}

void TestStandardValues::readingsOfBands_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<double>("ohms"); // -1: no reading
    QTest::addColumn<double>("tolerance");
    // 2 and 7 times 10^3 is 27000. With no fourth band the tolerance is 20.
    QTest::newRow("three bands: ±20%") << "red violet orange" << 27000.0 << 20.0;
    QTest::newRow("four") << "red violet orange gold" << 27000.0 << 5.0;
    // From five bands on there are three digits: 499 times 10 is 4990, and the last brown is 1%.
    QTest::newRow("five") << "yellow white white brown brown" << 4990.0 << 1.0;
    // The sixth band, red, leaves value and tolerance alone: 220 times 1, with brown for 1%.
    QTest::newRow("six") << "red red black black brown red" << 220.0 << 1.0;
    // Pink multiplies by 0,001, so 100 becomes 0,1.
    QTest::newRow("pink") << "brown black black pink gold" << 0.1 << 5.0;
    QTest::newRow("gold is no digit") << "gold red brown brown" << -1.0 << 0.0;
    QTest::newRow("white is no tolerance") << "red red brown white" << -1.0 << 0.0;
    QTest::newRow("white is no coefficient") << "red red black black brown white" << -1.0 << 0.0;
    QTest::newRow("two bands") << "red red" << -1.0 << 0.0;
}

void TestStandardValues::readingsOfBands()
{
    QFETCH(QString, bands);
    QFETCH(double, ohms);
    QFETCH(double, tolerance);
    const auto r = Resistor::read(colours(bands));
    // -1 marks the rows without a reading, and for those nothing further is compared.
    QCOMPARE(r.has_value(), ohms >= 0);
    if (r) {
        QCOMPARE(r->ohms(), ohms);
        QCOMPARE(*r->tolerancePercent(), tolerance);
    }
}

// A value read from colours that is no standard value, but is one read from the other
// end with a tolerance colour at the right: the resistor was held the wrong way round.
void TestStandardValues::reversedReadingHint_data()
{
    QTest::addColumn<QString>("bands");
    // Given in the row and not worked out from the bands, since a reading such as the first one
    // starts with gold, which Resistor::read refuses as a digit.
    QTest::addColumn<double>("readOhms");
    QTest::addColumn<double>("hintOhms"); // 0: no hint
    // 47 kΩ ±5% read from the gold end: gold as a digit gives 0,1 × 10
    QTest::newRow("47 K held backwards") << "gold orange violet yellow" << 4e7 << 47000.0;
    // 10 kΩ ±1% on five bands, from the brown end: 120 Ω is standard: no hint wanted
    QTest::newRow("both ways standard") << "brown red black black brown" << 120.0 << 0.0;
    QTest::newRow("neither way standard") << "violet violet violet violet" << 7.7e8 << 0.0;
    // Turned round the digits are 47, a standard value, but the last band would be white, which is
    // no tolerance.
    QTest::newRow("other end has no tolerance colour")
        << "white yellow violet yellow" << 9.4e5 << 0.0;
    // 4,99 K ±1% read backwards: brown brown white white yellow
    QTest::newRow("five bands backwards")
        << "brown brown white white yellow" << 1190000.0 << 4990.0;
}

void TestStandardValues::reversedReadingHint()
{
    QFETCH(QString, bands);
    QFETCH(double, readOhms);
    QFETCH(double, hintOhms);
    const QList<int> codes = colours(bands);
    const SeriesCheck c = SeriesCheck::of(readOhms, 5, codes);
    QCOMPARE(c.reversed.has_value(), hintOhms > 0);
    if (c.reversed)
        QCOMPARE(c.reversed->ohms(), hintOhms);
}

void TestStandardValues::steppingThroughTheEntry_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QString>("series");
    // The text after the unit letter has a decimal comma, as in K:4,7.
    QTest::addColumn<QString>("from"); // "unit:text"
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("to"); // "unit:text", "-" nothing
    QTest::newRow("up within ohms") << 4 << "E12"
                                    << "O:47" << 1 << "O:56";
    QTest::newRow("up across a decade") << 4 << "E24"
                                        << "O:91" << 1 << "O:100";
    // 910 is followed by 1000, which is written as 1 in the next unit.
    QTest::newRow("up into kilo") << 4 << "E24"
                                  << "O:910" << 1 << "K:1";
    QTest::newRow("down into ohms") << 4 << "E24"
                                    << "K:1" << -1 << "O:910";
    // 4 K is no member of E6, so a step up goes to the next member above it and not one place
    // further.
    QTest::newRow("from a value off the series") << 4 << "E6"
                                                 << "K:4" << 1 << "K:4,7";
    QTest::newRow("empty entry starts at the bottom") << 4 << "E3"
                                                      << "O:" << 1 << "O:1";
    QTest::newRow("nothing below the bottom") << 4 << "E3"
                                              << "O:1" << -1 << "-";
    // With two digits the highest entry is 910 M. Five bands reach 988 M, as a row below shows.
    QTest::newRow("nothing above the top") << 4 << "E24"
                                           << "M:910" << 1 << "-";
    QTest::newRow("five bands hold three digits") << 5 << "E96"
                                                  << "K:4,87" << 1 << "K:4,99";
    QTest::newRow("five bands, into mega") << 5 << "E96"
                                           << "K:976" << 1 << "M:1";
    QTest::newRow("five bands, top") << 5 << "E192"
                                     << "M:976" << 1 << "M:988";
    // The member just below 1 would be 0,988, which takes three decimals. 0,92 needs only two and
    // is the one offered.
    QTest::newRow("five bands, below one ohm") << 5 << "E192"
                                               << "O:1" << -1 << "O:0,92";
    QTest::newRow("five bands, bottom") << 5 << "E192"
                                        << "O:0,01" << -1 << "-";
}

void TestStandardValues::steppingThroughTheEntry()
{
    QFETCH(int, bands);
    QFETCH(QString, series);
    QFETCH(QString, from);
    QFETCH(int, direction);
    QFETCH(QString, to);
    // Any letter but O and K counts as mega, so a row has to use exactly O, K or M.
    const auto unitOf = [](QChar c) {
        return c == 'O' ? ValueUnit::Ohms : c == 'K' ? ValueUnit::Kilo : ValueUnit::Mega;
    };
    // The first character is the unit, and the text starts after the colon. For "O:" it is empty.
    const auto next =
        EntryStep::next(direction, from.mid(2), unitOf(from[0]), bands, *seriesNamed(series));
    QString got = QStringLiteral("-");
    // The result is put back into the "unit:text" form of the rows, and "-" stays when there is no
    // further step.
    if (next)
        got = QString(next->unit == ValueUnit::Ohms   ? 'O'
                      : next->unit == ValueUnit::Kilo ? 'K'
                                                      : 'M') +
              ':' + next->text;
    QCOMPARE(got, to);
}

QTEST_GUILESS_MAIN(TestStandardValues)
#include "tst_standardvalues.moc"
