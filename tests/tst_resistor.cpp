// One reading both ways: a value marked with bands reads back to the same value, and the
// reasons no bands mark a value.

#include "core/errors/Error.h"
#include "core/rules/ColourTable.h"
#include "core/rules/Resistor.h"

#include <QTest>

using namespace vintoral;

namespace {

// Turns names parted by blanks into codes in band order. An unknown name becomes -1 and keeps its
// place, so the number of bands stays what the row wrote. New rows need exact names: a misspelt
// one could make a refusal row pass for the wrong reason.
QList<int> colours(const QString &names)
{
    QList<int> codes;
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
        codes << codeOfEnglishName(name).value_or(-1);
    return codes;
}

QString names(const QList<int> &codes)
{
    QStringList out;
    for (int code : codes)
        out << englishName(code);
    return out.join(' ');
}

} // namespace

class TestResistor : public QObject
{
    Q_OBJECT
private slots:
    void marking_data();
    void marking();
    void noMarking_data();
    void noMarking();
    void readingIsStrict_data();
    void readingIsStrict();
};

// The value is digits × 10^exponent: 47 and 2 make 4700, which four bands show as 4, 7 and ×100.
// Short values are padded with zeros: 1 ohm becomes 10 × 0.1, and 22 × 10^1 on six bands becomes
// 220 × 1. Padding stops at the smallest multiplier, so 0.001 on five bands keeps its leading
// blacks: 0, 0, 1 and pink for 10^-3.
void TestResistor::marking_data()
{
    QTest::addColumn<qint64>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("tolerance"); // 0: none given
    QTest::addColumn<QString>("bands");
    QTest::newRow("4k7 ±5%") << 47ll << 2 << 4 << 5.0 << "yellow violet red gold";
    QTest::newRow("470 ±20%: three bands") << 47ll << 1 << 4 << 20.0 << "yellow violet brown";
    QTest::newRow("no tolerance on four: three bands")
        << 47ll << 1 << 4 << 0.0 << "yellow violet brown";
    QTest::newRow("0,47: silver") << 47ll << -2 << 4 << 10.0 << "yellow violet silver silver";
    QTest::newRow("one digit padded") << 1ll << 0 << 4 << 1.0 << "brown black gold brown";
    QTest::newRow("zero on four bands") << 0ll << 0 << 4 << 5.0 << "black black black gold";
    QTest::newRow("largest on four") << 99ll << 9 << 4 << 2.0 << "white white white red";
    QTest::newRow("4,99 K on five") << 499ll << 1 << 5 << 1.0 << "yellow white white brown brown";
    QTest::newRow("pink on five") << 1ll << -3 << 5 << 0.05 << "black black brown pink orange";
    QTest::newRow("six bands, 50 ppm") << 22ll << 1 << 6 << 1.0 << "red red black black brown red";
}

void TestResistor::marking()
{
    QFETCH(qint64, digits);
    QFETCH(int, exponent);
    QFETCH(int, count);
    QFETCH(double, tolerance);
    QFETCH(QString, bands);
    const Decimal value{digits, exponent};
    // A tolerance of 0 in the row becomes an empty optional. The 50 ppm coefficient goes in
    // whatever the count, yet the expected bands show it (red) on the six-band row alone.
    const Resistor r =
        Resistor::mark(value, count, tolerance > 0 ? std::optional(tolerance) : std::nullopt,
                       *codeOfCoefficient(50));
    QCOMPARE(names(r.bands()), bands);
    QCOMPARE(r.value(), value);
    const auto back = Resistor::read(r.bands());
    QVERIFY(back);
    QCOMPARE(back->value(), value);
    // Compared with the marked resistor and not with the row: the ±20% row and the one without a
    // tolerance give the same three bands, so both must report the same percentage for the reading
    // to match.
    QCOMPARE(back->tolerancePercent(), r.tolerancePercent());
}

void TestResistor::noMarking_data()
{
    QTest::addColumn<qint64>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("reason");
    QTest::newRow("three digits on four") << 499ll << 0 << 4 << 5.0 << "more than 2 digits";
    QTest::newRow("four digits on five") << 4999ll << 0 << 5 << 1.0 << "more than 3 digits";
    // 47 × 10^-3 would need pink as its multiplier, which four bands refuse; the next row needs
    // 10^-4, below pink, even on five.
    QTest::newRow("pink is for three digits") << 47ll << -3 << 4 << 5.0 << "too small";
    QTest::newRow("below pink") << 1ll << -4 << 5 << 1.0 << "too small";
    QTest::newRow("above white") << 1ll << 12 << 4 << 5.0 << "too large";
    QTest::newRow("no band shows 3%") << 47ll << 0 << 4 << 3.0 << "no tolerance band";
}

void TestResistor::noMarking()
{
    QFETCH(qint64, digits);
    QFETCH(int, exponent);
    QFETCH(int, count);
    QFETCH(double, tolerance);
    QFETCH(QString, reason);
    try {
        // This call must throw. Only a fragment of the error's text is compared, the one in the
        // reason column.
        Resistor::mark({digits, exponent}, count, tolerance, 0);
        QFAIL("marked");
    } catch (const Error &e) {
        QVERIFY2(e.text().contains(reason), qPrintable(e.text()));
    }
}

void TestResistor::readingIsStrict_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<bool>("reads");
    QTest::newRow("black alone: a zero-ohm link") << "black" << true;
    QTest::newRow("brown alone") << "brown" << false;
    QTest::newRow("two bands") << "red red" << false;
    // The same pink multiplier is refused on four bands and read on five, the limit that marking
    // keeps too.
    QTest::newRow("pink on four bands") << "red violet pink gold" << false;
    QTest::newRow("pink on five bands") << "red violet black pink gold" << true;
    QTest::newRow("gold as a digit") << "gold red red gold" << false;
    QTest::newRow("white is no tolerance") << "red red red white" << false;
    QTest::newRow("white is no coefficient") << "red red black black brown white" << false;
    QTest::newRow("seven bands") << "red red red red red red red" << false;
}

void TestResistor::readingIsStrict()
{
    QFETCH(QString, bands);
    QFETCH(bool, reads);
    QCOMPARE(Resistor::read(colours(bands)).has_value(), reads);
}

QTEST_GUILESS_MAIN(TestResistor)
#include "tst_resistor.moc"
