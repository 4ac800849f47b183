// The markings written in characters, both ways: letter codes with their tolerance
// letters, and every SMD code of every standard value read back to that value.

#include "core/numbers/Decimal.h"
#include "core/numbers/ValueText.h"
#include "core/rules/MarkingCodes.h"
#include "core/rules/StandardValues.h"

#include <QTest>

#include <charconv>

using namespace vintoral;

// Checks that resistance values and their printed markings turn into each other without loss, and
// that the number text, ordering and series lookups are exact. Qt Test runs the private slots in
// order; a slot that has a partner of the same name plus _data runs once for each row the partner
// adds, and fetches its cells by column name and type. Two sweeps have no table and loop over
// whole ranges themselves. The tests share no state, so a row can be added or dropped without
// touching another.
Q_DECLARE_METATYPE(vintoral::Decimal)
Q_DECLARE_METATYPE(std::optional<double>)

class TestMarkingCodes : public QObject
{
    Q_OBJECT
private slots:
    void letterCodesBothWays_data();
    void letterCodesBothWays();
    void notLetterCodes_data();
    void notLetterCodes();
    void smdReadings_data();
    void smdReadings();
    void everySmdCodeReadsBack();
    void numbersWrittenAsTwelveDigits_data();
    void numbersWrittenAsTwelveDigits();
    void everyRangeEndWrittenAsTwelveDigits();
    void decimalsWrittenAtAnyLength_data();
    void decimalsWrittenAtAnyLength();
    void decimalsCompareExactly_data();
    void decimalsCompareExactly();
    void neighboursAreStrict_data();
    void neighboursAreStrict();
};

void TestMarkingCodes::letterCodesBothWays_data()
{
    // A Decimal is written as digits and a power of ten: {47, 2} is 47 × 10², or 4700, and {47,
    // -2} is 0.47. QFETCH must ask for each column by this name and this type.
    QTest::addColumn<Decimal>("value");
    QTest::addColumn<std::optional<double>>("tolerance");
    QTest::addColumn<QString>("code");
    // An empty optional stands for a marking with no tolerance letter, which is not the same as
    // ±20%: zero alone is "0R", zero at ±20% is "0RM".
    const std::optional<double> none;
    QTest::newRow("4.7 kΩ ±5%") << Decimal{47, 2} << std::optional(5.0) << "4K7J";
    QTest::newRow("47 kΩ, no tolerance") << Decimal{47, 3} << none << "47K";
    QTest::newRow("one whole digit keeps its zero")
        << Decimal{1, 6} << std::optional(1.0) << "1M0F";
    QTest::newRow("below one ohm") << Decimal{47, -2} << none << "R47";
    QTest::newRow("hundreds of ohms") << Decimal{100, 0} << std::optional(20.0) << "100RM";
    QTest::newRow("giga-ohms") << Decimal{22, 8} << std::optional(10.0) << "2G2K";
    QTest::newRow("three digits") << Decimal{499, 1} << std::optional(2.0) << "4K99G";
    QTest::newRow("zero") << Decimal{0, 0} << none << "0R";
    QTest::newRow("zero, three bands: ±20%") << Decimal{0, 0} << std::optional(20.0) << "0RM";
    // as IEC 60062:2016's Table 2a writes them
    QTest::newRow("a tenth of an ohm: R10") << Decimal{1, -1} << none << "R10";
    QTest::newRow("R10 with its tolerance") << Decimal{1, -1} << std::optional(1.0) << "R10F";
    QTest::newRow("47 milli-ohms: 47L") << Decimal{47, -3} << none << "47L";
    QTest::newRow("4.7 milli-ohms: 4L7") << Decimal{47, -4} << std::optional(1.0) << "4L7F";
    QTest::newRow("a milli-ohm: 1L0") << Decimal{1, -3} << none << "1L0";
    // L has two meanings told apart by place: in "47L" it marks the milli-ohms, here it follows
    // the R that already marks the ohms, so it can only be the tolerance.
    QTest::newRow("47 ohms ±0.01%: the tolerance's L after R")
        << Decimal{47, 0} << std::optional(0.01) << "47RL";
    QTest::newRow("a tera-ohm: 1T0") << Decimal{1, 12} << none << "1T0";
    // The first pair names its type so that the bare braces after it can take the same one. In the
    // row name %% prints one percent sign.
    for (const auto &[percent, letter] :
         {std::pair{0.01, 'L'}, {0.02, 'P'}, {0.05, 'W'}, {0.1, 'B'}, {0.25, 'C'}, {0.5, 'D'}})
        QTest::addRow("finer ±%g%%: %c", percent, letter)
            << Decimal{10, 0} << std::optional(percent) << QStringLiteral("10R") + letter;
}

void TestMarkingCodes::letterCodesBothWays()
{
    QFETCH(Decimal, value);
    QFETCH(std::optional<double>, tolerance);
    QFETCH(QString, code);
    QCOMPARE(MarkingCodes::letterCode(value, tolerance), code);
    // Codes are written in capitals but must be read in either case, so "4K7J" goes back in as
    // "4k7j".
    const auto read = MarkingCodes::readLetterCode(code.toLower());
    // QVERIFY leaves the function when it fails, so the empty optional is never dereferenced
    // below.
    QVERIFY(read);
    QVERIFY(read->value == value);
    // Compares the optionals themselves: a code without a tolerance letter must read back as
    // empty, not as some default percentage.
    QCOMPARE(read->tolerancePercent, tolerance);
}

void TestMarkingCodes::notLetterCodes_data()
{
    QTest::addColumn<QString>("code");
    // Each string breaks one rule or more: no digits, no multiplier letter, an unknown letter, a
    // decimal point, a second multiplier, something after the tolerance letter, or sixteen digits.
    // The last has a superscript two, which is a number to Unicode but no ASCII digit.
    for (const char *code : {"", "K", "RJ", "4K7Q", "4K7JJ", "4.7K", "4K7.5", "47", "4X7",
                             "1234567890123456K", "4K7K7", "K47J1", "4\u00B2K7"})
        QTest::newRow(code) << code;
}

void TestMarkingCodes::notLetterCodes()
{
    QFETCH(QString, code);
    QVERIFY(!MarkingCodes::readLetterCode(code));
}

void TestMarkingCodes::smdReadings_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("readings"); // "value notation"
    QTest::newRow("three digits") << "472" << QStringList{"4700 three digits"};
    // The last digit is the power of ten: 470 × 10¹ is 4700, as 47 × 10² is for "472".
    QTest::newRow("four digits") << "4701" << QStringList{"4700 four digits"};
    QTest::newRow("the largest") << "9999" << QStringList{"999000000000 four digits"};
    QTest::newRow("R notation") << "4R7" << QStringList{"4.7 R notation"};
    // Both readings are valid: R as the point after 68, or EIA-96 position 68 (499) with R as ×
    // 0.01, which gives 4.99.
    QTest::newRow("NNR: R notation and EIA-96")
        << "68r" << QStringList{"68 R notation", "4.99 EIA-96"};
    QTest::newRow("EIA-96") << "01C" << QStringList{"10000 EIA-96"};
    QTest::newRow("EIA-96, older letter") << "01H" << QStringList{"1000 EIA-96"};
    QTest::newRow("zero-ohm link") << "0" << QStringList{"0 zero-ohm link"};
    // EIA-96 positions run from 01 to 96, so 97 has no value.
    QTest::newRow("no code") << "97A" << QStringList{};
    QTest::newRow("no letter") << "68Q" << QStringList{};
    QTest::newRow("lower case, spaces round it") << " 4r7 " << QStringList{"4.7 R notation"};
    QTest::newRow("R alone") << "R" << QStringList{};
    QTest::newRow("two Rs") << "4R7R" << QStringList{};
    QTest::newRow("five digits") << "47000" << QStringList{};
    QTest::newRow("four zeros: a link") << "0000" << QStringList{"0 zero-ohm link"};
    QTest::newRow("five zeros") << "00000" << QStringList{};
    // These are the Arabic-Indic digits 4, 7 and 2; a reader that took any Unicode digit would
    // answer 4700.
    QTest::newRow("not ASCII digits") << u"\u0664\u0667\u0662"_qs << QStringList{};
}

void TestMarkingCodes::smdReadings()
{
    QFETCH(QString, code);
    QFETCH(QStringList, readings);
    QStringList got;
    for (const MarkingCodes::SmdReading &r : MarkingCodes::readSmd(code))
        got << r.value.text() + ' ' + r.notation;
    // Compares whole lists, so a surplus reading or another order fails as surely as a missing
    // one.
    QCOMPARE(got, readings);
}

// Every code printed for a standard value, from 0.01 Ω to 990 GΩ, reads back (among
// its readings) as that value, and EIA-96 is printed exactly for the E96 values.
void TestMarkingCodes::everySmdCodeReadsBack()
{
    using namespace StandardValues;
    int checked = 0;
    // E192 contains the E96 values but not all of E24 (270 is missing from it), so both series are
    // needed.
    for (Series series : {Series::E24, Series::E192}) {
        for (int exponent = -4; exponent <= 9; ++exponent) {
            for (int digits : values(series)) {
                const Decimal value{digits, exponent};
                const MarkingCodes::SmdCodes codes = MarkingCodes::smdCodesOf(value);
                // EIA-96 has multipliers from 10⁻³ to 10⁵ only: for the digits 100 that is 0.1 Ω
                // to 10 MΩ. Outside that span even an E96 value must get no code.
                QCOMPARE(codes.eia96.isEmpty(),
                         !holds(Series::E96, value) || exponent < -3 || exponent > 5);
                for (const QString &code : {codes.threeDigits, codes.fourDigits, codes.eia96}) {
                    if (code.isEmpty())
                        continue;
                    bool found = false;
                    // One match is enough, because a code such as "68R" is ambiguous and its other
                    // reading is a different value.
                    for (const MarkingCodes::SmdReading &r : MarkingCodes::readSmd(code))
                        found = found || r.value == value;
                    QVERIFY2(found, qPrintable(code + " for " + value.text()));
                    ++checked;
                }
            }
        }
    }
    // Guards against a sweep that passes by skipping empty codes: 24 + 192 values at 14 exponents
    // make 3024, so nearly one code per value is the least accepted.
    QVERIFY(checked > 3000);
}

namespace {

// "%.12g" and the double it reads back as, the long way: what the command line's
// numbers must come to, however they are written.
std::pair<QString, double> twelveDigits(double x)
{
    // Room enough for the longest result: a sign, twelve digits, a point and an exponent such as
    // e-308 take 19 characters.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 12).ptr;
    double read = 0;
    // to_chars writes no terminating zero, so the end pointer bounds the text here and in the
    // QString below.
    std::from_chars(text, end, read);
    return {QString::fromLatin1(text, end - text), read};
}

} // namespace

void TestMarkingCodes::numbersWrittenAsTwelveDigits_data()
{
    QTest::addColumn<double>("x");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("a product a bit over its value") << 4600 * 1.05;
    QTest::newRow("a product a bit under its value") << 4600 * 0.95;
    QTest::newRow("a twelfth digit") << 123456.789012;
    QTest::newRow("a thirteenth digit, rounded away") << 1234.567890123;
    // Thirteen nines: rounding to twelve digits carries all the way up, and the text is 1000.
    QTest::newRow("just below a power of ten") << 999.9999999999;
    QTest::newRow("just above one") << 1.0000000000001;
    QTest::newRow("a ten-thousandth: still plain") << 1e-4;
    QTest::newRow("below it: written with an exponent") << 5e-5;
    // The general format turns to an exponent once the power of ten reaches the precision, 12; the
    // next row, with twelve whole digits, still stays plain.
    QTest::newRow("a trillion: written with an exponent") << 1e12;
    QTest::newRow("just below a trillion") << 999999999999.0;
    QTest::newRow("many digits after the point") << 0.123456789012;
    QTest::newRow("negative") << -4.7;
    QTest::newRow("a third") << 1.0 / 3;
}

// Written from their digits where they are few, and the same text as the long way
// every time; rounded() the double that text reads back as.
void TestMarkingCodes::numbersWrittenAsTwelveDigits()
{
    QFETCH(double, x);
    const auto [text, read] = twelveDigits(x);
    QCOMPARE(ValueText::numberText(x), text);
    QCOMPARE(ValueText::rounded(x), read);
}

// Every range end the command line prints: each value of three digits at every power
// of ten it marks, times one less and one more its tolerance.
void TestMarkingCodes::everyRangeEndWrittenAsTwelveDigits()
{
    int differ = 0;
    for (int digits = 1; digits <= 999; ++digits) {
        for (int exponent = -3; exponent <= 9; ++exponent) {
            const double ohms = Decimal{digits, exponent}.value();
            for (double tolerance : {0.05, 0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0}) {
                // For 4700 at 5% these are 4465 and 4935, give or take the last bits of the
                // double, which the twelve digits must hide.
                for (double x : {ohms * (1 - tolerance / 100), ohms * (1 + tolerance / 100)}) {
                    const auto [text, read] = twelveDigits(x);
                    // != wants the very same double, where QCOMPARE would let two doubles differ
                    // slightly.
                    if (ValueText::numberText(x) != text || ValueText::rounded(x) != read) {
                        // Counts every mismatch but prints only the first four, since the loops
                        // try 233,766 numbers.
                        if (++differ < 5)
                            qWarning() << x << text << ValueText::numberText(x);
                    }
                }
            }
        }
    }
    QCOMPARE(differ, 0);
}

void TestMarkingCodes::decimalsWrittenAtAnyLength_data()
{
    QTest::addColumn<Decimal>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << Decimal{0, 5} << "0";
    QTest::newRow("whole") << Decimal{4700, 0} << "4700";
    QTest::newRow("zeros from the exponent") << Decimal{47, 2} << "4700";
    QTest::newRow("a point") << Decimal{47, -1} << "4.7";
    QTest::newRow("zeros after the point") << Decimal{47, -4} << "0.0047";
    QTest::newRow("trailing zeros dropped") << Decimal{4700, -3} << "4.7";
    QTest::newRow("far beyond any marking") << Decimal{1, 50} << "1" + QString(50, '0');
    // Fifty places after the point: 48 zeros, then 15.
    QTest::newRow("far below any marking") << Decimal{15, -50} << "0." + QString(48, '0') + "15";
}

void TestMarkingCodes::decimalsWrittenAtAnyLength()
{
    QFETCH(Decimal, value);
    QFETCH(QString, text);
    QCOMPARE(value.text(), text);
    QCOMPARE(value.textLength(), text.size());
    // The separator passed in replaces the point and changes nothing else.
    QCOMPARE(value.text(QLatin1Char(',')), QString(text).replace('.', ','));
}

void TestMarkingCodes::decimalsCompareExactly_data()
{
    QTest::addColumn<Decimal>("a");
    QTest::addColumn<Decimal>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal, written apart") << Decimal{47, 2} << Decimal{4700, 0} << 0;
    QTest::newRow("zero and zero") << Decimal{0, 5} << Decimal{0, -3} << 0;
    QTest::newRow("zero below all") << Decimal{0, 0} << Decimal{1, -15} << -1;
    // The digits alone would order these wrongly: 999 is more than 1, yet 999 is less than 1 ×
    // 10³.
    QTest::newRow("other magnitudes") << Decimal{999, 0} << Decimal{1, 3} << -1;
    // 9.9999999999 against 10: any rounding to fewer digits would make them equal.
    QTest::newRow("the last of many digits") << Decimal{99999999999, -10} << Decimal{10, 0} << -1;
    QTest::newRow("beyond a double's digits")
        << Decimal{100000000000001, -14} << Decimal{1, 0} << 1;
    QTest::newRow("most digits against few") << Decimal{922337203685477, 0} << Decimal{9, 14} << 1;
}

void TestMarkingCodes::decimalsCompareExactly()
{
    QFETCH(Decimal, a);
    QFETCH(Decimal, b);
    QFETCH(int, order);
    QCOMPARE(Decimal::compare(a, b), order);
    // Swapping the operands must flip the sign exactly, so the result has to be -1, 0 or 1 and not
    // just any negative or positive number.
    QCOMPARE(Decimal::compare(b, a), -order);
}

void TestMarkingCodes::neighboursAreStrict_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<Decimal>("value");
    QTest::addColumn<Decimal>("below");
    QTest::addColumn<Decimal>("above");
    QTest::newRow("a standard value's own neighbours")
        << "E24" << Decimal{47, 2} << Decimal{43, 2} << Decimal{51, 2};
    QTest::newRow("across a decade, down")
        << "E12" << Decimal{10, 0} << Decimal{82, -1} << Decimal{12, 0};
    QTest::newRow("across a decade, up")
        << "E6" << Decimal{70, 0} << Decimal{68, 0} << Decimal{100, 0};
    // 9.9999999999 must not be rounded to 10 first: the neighbour above would then be 11 instead
    // of 10.
    QTest::newRow("many digits are not standard")
        << "E24" << Decimal{99999999999, -10} << Decimal{91, -1} << Decimal{10, 0};
    // The neighbour above may lie past the largest value: after 910 × 10⁹ the next decade starts
    // at 10¹².
    QTest::newRow("the largest marked")
        << "E24" << Decimal{999, 9} << Decimal{910, 9} << Decimal{1, 12};
}

void TestMarkingCodes::neighboursAreStrict()
{
    QFETCH(QString, series);
    QFETCH(Decimal, value);
    QFETCH(Decimal, below);
    QFETCH(Decimal, above);
    // The series is dereferenced at once, so a row must name one that seriesNamed knows.
    const auto n = StandardValues::neighboursOf(*StandardValues::seriesNamed(series), value);
    QVERIFY(n);
    // Compares the written text, so the same number held with other digits and exponent, such as
    // {10, 1} for {100, 0}, still matches.
    QCOMPARE(n->below.text(), below.text());
    QCOMPARE(n->above.text(), above.text());
}

// Runs the tests without an application object. The .moc include after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestMarkingCodes)
#include "tst_markingcodes.moc"
