/*
 * Checks the way from typed text, unit and tolerance to the four band codes, and back again. Fixed
 * rows pin the codes and the echoed line, and three small tests pin empty text, unreadable text
 * and how far the tolerance reaches. The round trip takes each text of standingTexts with each
 * tolerance: codesFor gives the bands, PickedBands reads them one by one, and the line it returns
 * is parsed and compared with the typed number.
 */
#include "core/numbers/NumberText.h"
#include "core/reading/PickedBands.h"
#include "core/reading/TypedValue.h"
#include "core/reading/editbox.h"
#include "core/rules/ColourTable.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace vintoral;

Q_DECLARE_METATYPE(vintoral::ValueUnit)

namespace {

QString unitName(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::Ohms:
        return "ohms";
    case ValueUnit::Kilo:
        return "kilo";
    case ValueUnit::Mega:
        return "mega";
    case ValueUnit::None:
        break;
    }
    return "none";
}

// Every non-empty text that the entry's filters let stand in a unit.
QStringList standingTexts(ValueUnit unit)
{
    // Ohms gives 210 texts (10 of one digit, 100 of two, 100 of two and a zero); the other units
    // add 110 with a comma, such as "4," and "4,7". Zeros such as "0" and "00" are among them.
    QStringList texts;
    for (char a = '0'; a <= '9'; ++a) {
        texts << QString(QChar(a));
        if (unit != ValueUnit::Ohms)
            texts << QString(QChar(a)) + ',';
        for (char b = '0'; b <= '9'; ++b) {
            texts << QString(QChar(a)) + QChar(b);
            // Two digit bands hold two significant digits, so a third digit can only be 0: 470 is
            // 47 x 10.
            texts << QString(QChar(a)) + QChar(b) + '0';
            if (unit != ValueUnit::Ohms)
                texts << QString(QChar(a)) + ',' + QChar(b);
        }
    }
    return texts;
}

BandCodes codesFor(const QString &text, ValueUnit unit, int tolerance)
{
    BandCodes colores;
    // assignCodes leaves bands 1 to 3 as they were when the text is empty, so they need a known
    // start: reset puts 27 in them.
    TypedValue::reset(colores);
    TypedValue::assignCodes(colores, text, unit, tolerance);
    return colores;
}

} // namespace

class TestTypedValue : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void emptyTextKeepsBands();
    void nonDigitIsAConversionError();
    void toleranceOnlyChangesBand4();
    void bothDirectionsAgree_data();
    void bothDirectionsAgree();
};

void TestTypedValue::workedExamples_data()
{
    QTest::addColumn<ValueUnit>("unit");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("line");
    const auto O = ValueUnit::Ohms, K = ValueUnit::Kilo, M = ValueUnit::Mega;
    QTest::newRow("47 ohms 5%") << O << "47" << 4 << QList<int>{4, 7, 0, 21} << u"47 Ohms ±5%"_qs;
    QTest::newRow("470 ohms 1%") << O << "470" << 2 << QList<int>{4, 7, 1, 1} << u"470 Ohms ±1%"_qs;
    // one digit in ohms: digit, black, gold (40 x 0.1), the usual marking
    QTest::newRow("4 ohms 20%") << O << "4" << 6 << QList<int>{4, 0, 21, 27} << u"4 Ohms ±20%"_qs;
    // 47 x 10^2 is 4700: the third code is the power of ten once the unit's factor is counted in.
    QTest::newRow("4,7 K 10%") << K << "4,7" << 5 << QList<int>{4, 7, 2, 22} << u"4,7 Khms ±10%"_qs;
    QTest::newRow("4 K 5%") << K << "4" << 4 << QList<int>{4, 0, 2, 21} << u"4 Khms ±5%"_qs;
    QTest::newRow("470 K 2%") << K << "470" << 3 << QList<int>{4, 7, 4, 2} << u"470 Khms ±2%"_qs;
    QTest::newRow("1 M 0,5%") << M << "1" << 1 << QList<int>{1, 0, 5, 5} << u"1 Mhms ±0,5%"_qs;
    QTest::newRow("22 M 5%") << M << "22" << 4 << QList<int>{2, 2, 6, 21} << u"22 Mhms ±5%"_qs;
    QTest::newRow("2,2 M 5%") << M << "2,2" << 4 << QList<int>{2, 2, 5, 21} << u"2,2 Mhms ±5%"_qs;
    QTest::newRow("990 M 5%") << M << "990" << 4 << QList<int>{9, 9, 7, 21} << u"990 Mhms ±5%"_qs;
    // Bands 1 to 3 keep the 27 from reset while the tolerance still sets band 4; the line keeps
    // its space before the unit.
    QTest::newRow("empty ohms 5%") << O << "" << 4 << QList<int>{27, 27, 27, 21} << u" Ohms ±5%"_qs;
    // With no unit even a readable 47 sets no digit band, and the line ends in the two separating
    // spaces.
    QTest::newRow("no unit, no tolerance")
        << ValueUnit::None << "47" << 0 << QList<int>{27, 27, 27, 27} << u"47  "_qs;
}

void TestTypedValue::workedExamples()
{
    QFETCH(ValueUnit, unit);
    QFETCH(QString, entry);
    QFETCH(int, tolerance);
    QFETCH(QList<int>, codes);
    QFETCH(QString, line);
    const BandCodes colores = codesFor(entry, unit, tolerance);
    // Bands count from 1, so element 0 is left out; the extra parentheses keep the macro from
    // splitting the list at its commas.
    QCOMPARE((QList<int>{colores[1], colores[2], colores[3], colores[4]}), codes);
    QCOMPARE(TypedValue::echoLine(entry, unit, tolerance), line);
}

void TestTypedValue::emptyTextKeepsBands()
{
    // Each band starts with a different value, none of them 27, so a write or a reset would show.
    BandCodes colores{0, 1, 2, 3, 4};
    TypedValue::assignCodes(colores, QString(), ValueUnit::Kilo, 5);
    QCOMPARE(colores[1], 1);
    QCOMPARE(colores[2], 2);
    QCOMPARE(colores[3], 3);
    QCOMPARE(colores[4], kSilver);
}

void TestTypedValue::nonDigitIsAConversionError()
{
    // the filters never let this through; the compute still fails cleanly, not silently
    BandCodes colores;
    TypedValue::reset(colores);
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             TypedValue::assignCodes(colores, "4,", ValueUnit::Kilo, 4));
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             TypedValue::assignCodes(colores, "4,7", ValueUnit::Ohms, 4));
}

void TestTypedValue::toleranceOnlyChangesBand4()
{
    const BandCodes a = codesFor("4,7", ValueUnit::Kilo, 4);
    const BandCodes b = codesFor("4,7", ValueUnit::Kilo, 1);
    QCOMPARE(a[1], b[1]);
    QCOMPARE(a[2], b[2]);
    QCOMPARE(a[3], b[3]);
    QCOMPARE(b[4], 5);
}

void TestTypedValue::bothDirectionsAgree_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<ValueUnit>("unit");
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')})
        for (const ValueUnit unit : {ValueUnit::Ohms, ValueUnit::Kilo, ValueUnit::Mega})
            QTest::addRow("%s, decimal %c", qPrintable(unitName(unit)), sep.toLatin1())
                << sep << unit;
}

// The bands painted for a typed value, read back through the picker's computation,
// give the typed value and tolerance.
void TestTypedValue::bothDirectionsAgree()
{
    QFETCH(QChar, separator);
    QFETCH(ValueUnit, unit);
    // The separator concerns only the picker's line; the typed text has its comma in both cases.
    const NumberText numbers(separator);
    const double factor = unit == ValueUnit::Ohms ? 1 : unit == ValueUnit::Kilo ? 1e3 : 1e6;
    // The picker's line spells the units Kohms and Mohms, unlike echoLine's Khms and Mhms. The
    // tolerance is optional, and captured(3) is empty without it.
    static const QRegularExpression lineShape(
        QStringLiteral("^(\\S+) (ohms|Kohms|Mohms)(?: (\\S+))?$"));

    for (const QString &standing : standingTexts(unit)) {
        QCOMPARE(filtrarohms(standing) == standing || unit != ValueUnit::Ohms, true);
        // assignCodes throws on "4,", so the text goes through quitarcoma first.
        const QString text = quitarcoma(standing);
        for (int tolerance = 1; tolerance <= kToleranceChoices; ++tolerance) {
            const BandCodes colores = codesFor(text, unit, tolerance);
            PickedBands picked{numbers};
            picked.borrardatos();
            QString line;
            for (int band = 1; band <= 4; ++band) {
                const int row = pickerRowOfCode(colores[band]);
                line = picked.mostrarvalor(band, pickerRow(row).code, pickerMultiplier(row, band));
            }
            const auto m = lineShape.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(text + " -> " + line));
            const double scale = m.captured(2) == "ohms" ? 1 : m.captured(2) == "Kohms" ? 1e3 : 1e6;
            const double read = numbers.parse(m.captured(1)) * scale;
            const double typed = QString(text).replace(',', '.').toDouble() * factor;
            // The margin is relative, to allow for rounding in the two scalings; for a typed 0 it
            // is 0, so the reading must be exactly 0.
            QVERIFY2(std::abs(read - typed) <= typed * 1e-12,
                     qPrintable(
                         QStringLiteral("%1 %2 reads back as %3").arg(text, unitName(unit), line)));
            QCOMPARE(m.captured(3), toleranceCaption(tolerance));
        }
    }
}

QTEST_APPLESS_MAIN(TestTypedValue)
#include "tst_typedvalue.moc"
