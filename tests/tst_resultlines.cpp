// The result line's texts and the bands of a typed value, as the reading writes them:
// the design's four-band arithmetic and table, and five and six bands.

#include "core/numbers/Decimal.h"
#include "core/numbers/NumberText.h"
#include "core/reading/EntryFilters.h"
#include "core/reading/ResultLines.h"
#include "core/reading/ToleranceChoices.h"
#include "core/rules/ColourTable.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

using namespace vintoral;

// Lets ValueUnit be a test data column: addColumn<ValueUnit> and QFETCH carry it through the
// meta-type system. The macro must stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(vintoral::ValueUnit)

namespace {

QString pm(const char *s)
{
    return QString::fromUtf8(s);
}

QString unitName(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::Ohms:
        return "ohms";
    case ValueUnit::Kilo:
        return "kilo";
    case ValueUnit::Mega:
        return "mega";
    default:
        break;
    }
    return "none";
}

// Every non-empty text that the entry's filters let stand in a unit.
QStringList standingTexts(ValueUnit unit)
{
    // Two digit bands and a multiplier limit the texts: a 4 and a 7 give "4", "47" and "470", and
    // outside ohms also "4," and "4,7". A third digit can be only 0, since the multiplier band
    // supplies it: 470 is 47 × 10. Ohms take no comma, so they have 210 texts and the other units
    // 320.
    QStringList texts;
    for (char a = '0'; a <= '9'; ++a) {
        texts << QString(QChar(a));
        if (unit != ValueUnit::Ohms)
            texts << QString(QChar(a)) + ',';
        for (char b = '0'; b <= '9'; ++b) {
            texts << QString(QChar(a)) + QChar(b);
            texts << QString(QChar(a)) + QChar(b) + '0';
            if (unit != ValueUnit::Ohms)
                texts << QString(QChar(a)) + ',' + QChar(b);
        }
    }
    return texts;
}

// Colour names for the tables: the codes of the colour table.
int colour(const QString &name)
{
    // The codes are spelled out here and not asked of the colour table, so the expected values do
    // not follow a code changed there; only pink borrows its constant. A name missing here gives
    // -1.
    static const QHash<QString, int> codes = {
        {"black", 0}, {"brown", 1},   {"red", 2},     {"orange", 3}, {"yellow", 4},
        {"green", 5}, {"blue", 6},    {"violet", 7},  {"grey", 8},   {"white", 9},
        {"gold", 21}, {"silver", 22}, {"pink", kPink}};
    return codes.value(name, -1);
}

QList<int> colours(const QString &names)
{
    QList<int> codes;
    for (const QString &n : names.split(' ', Qt::SkipEmptyParts))
        codes << colour(n);
    return codes;
}

// Every text of up to four characters over digits and the comma that the filter lets
// stand.
QStringList textsThatStand()
{
    // Grows the texts one character at a time: each round extends just the texts of the round
    // before that the filter left unchanged. This finds them all as long as every prefix of a
    // standing text stands too, as "4" and "4," do for "4,9". The empty text is in the list from
    // the start, so the caller must skip it.
    QStringList all{QString()};
    QStringList frontier{QString()};
    const QString alphabet = QStringLiteral("0123456789,");
    for (int length = 1; length <= entryLimit(5); ++length) {
        QStringList next;
        for (const QString &t : frontier)
            for (QChar c : alphabet) {
                const QString candidate = t + c;
                if (filtrarprecision(candidate) == candidate)
                    next << candidate;
            }
        all += next;
        frontier = next;
    }
    return all;
}

// The value in ohms of a result line "4,7 Kohms ±1%".
double ohmsOfLine(const QString &line, QChar separator)
{
    const QStringList words = line.split(' ');
    QString number = words.value(0);
    number.replace(separator, QLatin1Char('.'));
    const double value = number.toDouble();
    const QString unit = words.value(1);
    return value * (unit == "Kohms" ? 1e3 : unit == "Mohms" ? 1e6 : 1);
}

// Four bands picked one by one, as the palette's rows give them.
struct FourBands
{
    NumberText numbers;
    // Indexed by band number from 1. An entry left at its default counts as cleared, which is not
    // the same as picking "none": in band 4 the first gives no suffix and the second ±20%.
    ResultLines::Picks picks{};

    // Stores one pick and recomputes the line from all picks so far, so the answer depends on the
    // earlier calls on the same object. "none" is handled here because colour() would turn it into
    // -1.
    QString pick(int band, const QString &name)
    {
        picks[size_t(band)] = name == QLatin1String("none") ? kNoBandPicked : colour(name);
        return ResultLines::pickedFourBands(picks, numbers).text;
    }
};

} // namespace

// Three paths are covered: picked codes to a line, typed text to codes and an echo, and both
// joined, where typed text is painted, read back and compared with what was typed. A slot with a
// _data partner runs once per row of it.
class TestResultLines : public QObject
{
    Q_OBJECT
private slots:
    // four bands picked
    void workedExamples_data();
    void workedExamples();
    void singlePicks_data();
    void singlePicks();
    void cleared();
    void sameBandTwiceKeepsTheSecond();
    void clearedPicksCountAgain();
    // a typed value on four bands
    void typedWorkedExamples_data();
    void typedWorkedExamples();
    void emptyTextPaintsNoDigits();
    void nonDigitIsAConversionError();
    void toleranceOnlyChangesBand4();
    void fourBandsBothWays_data();
    void fourBandsBothWays();
    // five and six bands
    void precisionExamples_data();
    void precisionExamples();
    void unitThresholds_data();
    void unitThresholds();
    void bandsNotPickedCountAsInFourBands();
    void rowsMeaningfulForEachBand_data();
    void rowsMeaningfulForEachBand();
    void precisionFilter_data();
    void precisionFilter();
    void typedValueBands_data();
    void typedValueBands();
    void echoLines_data();
    void echoLines();
    void precisionBothWays_data();
    void precisionBothWays();
};

// The lines column holds the line after each of the four picks, not only the last. Red, violet,
// orange, gold: 2 × 10 = 20, plus 7 = 27, × 10^3 = 27 K, then the suffix.
void TestResultLines::workedExamples_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("lines");
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        const QByteArray tag = sep == QLatin1Char(',') ? "comma: " : "point: ";
        auto d = [sep](QString s) { return s.replace(QLatin1Char('#'), sep); };
        QTest::newRow(tag + "red violet orange gold")
            << sep << QStringList{"red", "violet", "orange", "gold"}
            << QStringList{"20 ohms", "27 ohms", "27 Kohms", pm("27 Kohms ±5%")};
        QTest::newRow(tag + "yellow violet gold silver")
            << sep << QStringList{"yellow", "violet", "gold", "silver"}
            << QStringList{"40 ohms", "47 ohms", d("4#7 ohms"), d(pm("4#7 ohms ±10%"))};
        QTest::newRow(tag + "brown black red red")
            << sep << QStringList{"brown", "black", "red", "red"}
            << QStringList{"10 ohms", "10 ohms", "1 Kohms", pm("1 Kohms ±2%")};
        QTest::newRow(tag + "brown black green gold")
            << sep << QStringList{"brown", "black", "green", "gold"}
            << QStringList{"10 ohms", "10 ohms", "1 Mohms", pm("1 Mohms ±5%")};
        // the 0,5 suffix keeps its comma whatever the locale
        QTest::newRow(tag + "white white yellow green")
            << sep << QStringList{"white", "white", "yellow", "green"}
            << QStringList{"90 ohms", "99 ohms", "990 Kohms", pm("990 Kohms ±0,5%")};
        // 99 × 10^9 ohms is written as 99000 Mohms because the four-band line goes no higher than
        // mega-ohms, unlike the five- and six-band lines, which reach Gohms. Violet adds no
        // tolerance suffix on four bands.
        QTest::newRow(tag + "white white white violet: largest value")
            << sep << QStringList{"white", "white", "white", "violet"}
            << QStringList{"90 ohms", "99 ohms", "99000 Mohms", "99000 Mohms"};
        QTest::newRow(tag + "green blue none none")
            << sep << QStringList{"green", "blue", "none", "none"}
            << QStringList{"50 ohms", "56 ohms", "56 ohms", pm("56 ohms ±20%")};
        // Four-band picks accept gold and silver as digits and count them by their factor: (0.1 ×
        // 10 + 0) × 10 = 10 here, (20 + 0.1) × 10 = 201 in the next row, and 0.01 × 0.01 = 0.0001
        // in the one after.
        QTest::newRow(tag + "gold in band 1 adds 0.1 x 10")
            << sep << QStringList{"gold", "black", "brown", "brown"}
            << QStringList{"1 ohms", "1 ohms", "10 ohms", pm("10 ohms ±1%")};
        QTest::newRow(tag + "gold in band 2 adds 0.1")
            << sep << QStringList{"red", "gold", "brown", "brown"}
            << QStringList{"20 ohms", d("20#1 ohms"), "201 ohms", pm("201 ohms ±1%")};
        QTest::newRow(tag + "black silver silver black: smallest value")
            << sep << QStringList{"black", "silver", "silver", "black"}
            << QStringList{"0 ohms", d("0#01 ohms"), d("0#0001 ohms"), d("0#0001 ohms")};
        QTest::newRow(tag + "990 ohms stays in ohms")
            << sep << QStringList{"white", "white", "brown", "black"}
            << QStringList{"90 ohms", "99 ohms", "990 ohms", "990 ohms"};
        // The no-band entry means something else in each place: 0 as a digit, ×1 as the multiplier
        // and ±20% as the tolerance, so (0 + 2) × 1 = 2.
        QTest::newRow(tag + "none in band 1 counts 0")
            << sep << QStringList{"none", "red", "none", "none"}
            << QStringList{"0 ohms", "2 ohms", "2 ohms", pm("2 ohms ±20%")};
    }
}

void TestResultLines::workedExamples()
{
    QFETCH(QChar, separator);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, lines);
    FourBands bands{NumberText(separator)};
    for (int band = 1; band <= 4; ++band)
        QCOMPARE(bands.pick(band, picks[band - 1]), lines[band - 1]);
}

void TestResultLines::singlePicks_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("line");
    // With no digits picked the value is 0 and a multiplier cannot change it: 0 × 100 = 0. Black,
    // orange and white have no tolerance on four bands, so in band 4 they leave the line without a
    // suffix.
    QTest::newRow("only band 3") << 3 << "red"
                                 << "0 ohms";
    QTest::newRow("gold alone in band 4") << 4 << "gold" << pm("0 ohms ±5%");
    QTest::newRow("black in band 4: no suffix") << 4 << "black"
                                                << "0 ohms";
    QTest::newRow("orange in band 4: no suffix") << 4 << "orange"
                                                 << "0 ohms";
    QTest::newRow("white in band 4: no suffix") << 4 << "white"
                                                << "0 ohms";
    QTest::newRow("no band in band 4") << 4 << "none" << pm("0 ohms ±20%");
    QTest::newRow("band 1 alone") << 1 << "yellow"
                                  << "40 ohms";
}

void TestResultLines::singlePicks()
{
    QFETCH(int, band);
    QFETCH(QString, colour);
    QFETCH(QString, line);
    FourBands bands{NumberText(QLatin1Char(','))};
    QCOMPARE(bands.pick(band, colour), line);
}

// A band not picked counts as cleared (0, 0, ×1, no tolerance); gold, silver and no band
// count as their factor where they are picked, in the locale's number text.
void TestResultLines::cleared()
{
    FourBands bands{NumberText(QLatin1Char(','))};
    QCOMPARE(bands.pick(1, "gold"), "1 ohms"); // 0,1 × 10
    QCOMPARE(bands.pick(3, "silver"), "0,01 ohms");
    QCOMPARE(bands.pick(4, "none"), u"0,01 ohms ±20%"_qs);
}

void TestResultLines::sameBandTwiceKeepsTheSecond()
{
    FourBands bands{NumberText(QLatin1Char('.'))};
    bands.pick(1, "red");
    bands.pick(2, "red");
    bands.pick(3, "brown");
    // Blue takes the place of the first red: 22 × 10 was 220, 62 × 10 is 620. Yellow in band 4
    // below replaces gold in the same way and, having no tolerance, removes the suffix.
    QCOMPARE(bands.pick(1, "blue"), "620 ohms");
    QCOMPARE(bands.pick(4, "gold"), pm("620 ohms ±5%"));
    QCOMPARE(bands.pick(4, "yellow"), "620 ohms");
}

void TestResultLines::clearedPicksCountAgain()
{
    FourBands bands{NumberText(QLatin1Char(','))};
    for (int band = 1; band <= 4; ++band)
        bands.pick(band, "red");
    // Without this reset, brown in band 2 would join the reds left in the other bands and give 21
    // × 100 with ±2% instead of 1 ohm.
    bands.picks = {};
    QCOMPARE(bands.pick(2, "brown"), "1 ohms"); // the others count as cleared again
}

void TestResultLines::typedWorkedExamples_data()
{
    // The tolerance column is a choice's number, not a percentage: 1 to 6 stand for 0.5, 1, 2, 5,
    // 10 and 20%, and 0 for none. In codes, 27 is a band without colour, 21 gold and 22 silver.
    // The echo writes Ohms, Khms and Mhms where the picked line has ohms, Kohms and Mohms, so the
    // two kinds of expected text are not interchangeable.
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
    // Two digits, then the power of ten that is left: 4.7 K = 47 × 10^2, so red. A single digit is
    // padded with black: 4 K = 40 × 10^2, and 1 M = 10 × 10^5, so green.
    QTest::newRow("4,7 K 10%") << K << "4,7" << 5 << QList<int>{4, 7, 2, 22} << u"4,7 Khms ±10%"_qs;
    QTest::newRow("4 K 5%") << K << "4" << 4 << QList<int>{4, 0, 2, 21} << u"4 Khms ±5%"_qs;
    QTest::newRow("470 K 2%") << K << "470" << 3 << QList<int>{4, 7, 4, 2} << u"470 Khms ±2%"_qs;
    QTest::newRow("1 M 0,5%") << M << "1" << 1 << QList<int>{1, 0, 5, 5} << u"1 Mhms ±0,5%"_qs;
    QTest::newRow("22 M 5%") << M << "22" << 4 << QList<int>{2, 2, 6, 21} << u"22 Mhms ±5%"_qs;
    QTest::newRow("2,2 M 5%") << M << "2,2" << 4 << QList<int>{2, 2, 5, 21} << u"2,2 Mhms ±5%"_qs;
    QTest::newRow("990 M 5%") << M << "990" << 4 << QList<int>{9, 9, 7, 21} << u"990 Mhms ±5%"_qs;
    QTest::newRow("empty ohms 5%") << O << "" << 4 << QList<int>{27, 27, 27, 21} << u" Ohms ±5%"_qs;
    // Without a unit the size of the value is open, so no digit is painted although the text has
    // two. The echo still ends in the two blanks that otherwise stand around the unit.
    QTest::newRow("no unit, no tolerance")
        << ValueUnit::None << "47" << 0 << QList<int>{27, 27, 27, 27} << u"47  "_qs;
}

void TestResultLines::typedWorkedExamples()
{
    QFETCH(ValueUnit, unit);
    QFETCH(QString, entry);
    QFETCH(int, tolerance);
    QFETCH(QList<int>, codes);
    QFETCH(QString, line);
    const ResultLines::Codes colores = ResultLines::typedFourBands(entry, unit, tolerance);
    // Element 0 is no band, so the four codes are copied out from 1. The extra parentheses keep
    // the commas of the braces from splitting the macro's arguments.
    QCOMPARE((QList<int>{colores[1], colores[2], colores[3], colores[4]}), codes);
    QCOMPARE(ResultLines::echo(entry, unit, ToleranceChoices::captionOf(4, tolerance)), line);
}

// An empty entry paints no digits: only the tolerance band shows a colour.
void TestResultLines::emptyTextPaintsNoDigits()
{
    const ResultLines::Codes colores = ResultLines::typedFourBands(QString(), ValueUnit::Kilo, 5);
    QCOMPARE(colores[1], kNoBandTyped);
    QCOMPARE(colores[2], kNoBandTyped);
    QCOMPARE(colores[3], kNoBandTyped);
    QCOMPARE(colores[4], kSilver);
}

void TestResultLines::nonDigitIsAConversionError()
{
    // the filters never let this through; the compute still fails cleanly, not silently
    QVERIFY_THROWS_EXCEPTION(std::exception, ResultLines::typedFourBands("4,", ValueUnit::Kilo, 4));
    // The same "4,7" is good in kilo-ohms. In ohms no comma is allowed, so it counts as a stray
    // character; "4," fails above because quitarcoma has to take the trailing comma off first.
    QVERIFY_THROWS_EXCEPTION(std::exception,
                             ResultLines::typedFourBands("4,7", ValueUnit::Ohms, 4));
}

void TestResultLines::toleranceOnlyChangesBand4()
{
    const ResultLines::Codes a = ResultLines::typedFourBands("4,7", ValueUnit::Kilo, 4);
    const ResultLines::Codes b = ResultLines::typedFourBands("4,7", ValueUnit::Kilo, 1);
    QCOMPARE(a[1], b[1]);
    QCOMPARE(a[2], b[2]);
    QCOMPARE(a[3], b[3]);
    QCOMPARE(b[4], 5);
}

void TestResultLines::fourBandsBothWays_data()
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
void TestResultLines::fourBandsBothWays()
{
    QFETCH(QChar, separator);
    QFETCH(ValueUnit, unit);
    const NumberText numbers(separator);
    const double factor = unit == ValueUnit::Ohms ? 1 : unit == ValueUnit::Kilo ? 1e3 : 1e6;
    static const QRegularExpression lineShape(
        QStringLiteral("^(\\S+) (ohms|Kohms|Mohms)(?: (\\S+))?$"));

    for (const QString &standing : standingTexts(unit)) {
        // For ohms this proves that the listed text passes its filter unchanged; for kilo and mega
        // the condition is true whatever the text.
        QCOMPARE(filtrarohms(standing) == standing || unit != ValueUnit::Ohms, true);
        // Takes the trailing comma off texts such as "4,", which typedFourBands would answer with
        // an exception.
        const QString text = quitarcoma(standing);
        for (int tolerance = 1; tolerance <= ToleranceChoices::kCount; ++tolerance) {
            const ResultLines::Codes colores = ResultLines::typedFourBands(text, unit, tolerance);
            ResultLines::Picks picks{};
            // The typed side has its own mark for an uncoloured band, so each code goes through
            // the picker's row to become the code a pick would store. Choice 6 needs this: its
            // band 4 has no colour and must read back as ±20%.
            for (int band = 1; band <= 4; ++band) // as the palette's rows give them
                picks[size_t(band)] = pickerRow(pickerRowOfCode(colores[size_t(band)])).code;
            const QString line = ResultLines::pickedFourBands(picks, numbers).text;
            const auto m = lineShape.match(line);
            QVERIFY2(m.hasMatch(), qPrintable(text + " -> " + line));
            const double scale = m.captured(2) == "ohms" ? 1 : m.captured(2) == "Kohms" ? 1e3 : 1e6;
            const double read = numbers.parse(m.captured(1)) * scale;
            const double typed = QString(text).replace(',', '.').toDouble() * factor;
            // A relative margin absorbs the rounding of products such as 47 × 0.1. For a typed 0
            // it shrinks to 0, so the line must read exactly 0.
            QVERIFY2(std::abs(read - typed) <= typed * 1e-12,
                     qPrintable(
                         QStringLiteral("%1 %2 reads back as %3").arg(text, unitName(unit), line)));
            // Compared as it stands, even when the separator is a point: four-band lines keep the
            // comma of ±0,5%. precisionBothWays has to swap the mark first.
            QCOMPARE(m.captured(3), ToleranceChoices::captionOf(4, tolerance));
        }
    }
}

void TestResultLines::precisionExamples_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("line");
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        // one decimal mark on a line: the tolerance's is the value's
        const auto row = [&](const char *name, const char *bands, QString line) {
            line.replace(QLatin1Char('#'), sep);
            QTest::addRow("%s, separator %c", name, sep.toLatin1()) << bands << sep << line;
        };
        row("1 K", "brown black black brown brown", u"1 Kohms ±1%"_qs);
        row("4,7 K", "yellow violet black brown brown", u"4#7 Kohms ±1%"_qs);
        row("4,99 K", "yellow white white brown brown", u"4#99 Kohms ±1%"_qs);
        row("999 ohms", "white white white black violet", u"999 ohms ±0#1%"_qs);
        // Three digits, then the multiplier: 100 × 10^-3 = 0.1, as pink stands for 10^-3. Further
        // down, 499 × 10^8 gives 49.9 Gohms, and 100 × 10^-2, with silver, gives 1 ohm.
        row("0,1 ohms", "brown black black pink gold", u"0#1 ohms ±5%"_qs);
        row("six bands", "red red black black brown red", u"220 ohms ±1% 50 ppm/K"_qs);
        row("largest, in giga-ohms", "white white white white silver", u"999 Gohms ±10%"_qs);
        row("giga-ohms on six bands", "yellow white white white orange black",
            u"499 Gohms ±0#05% 250 ppm/K"_qs);
        row("grey multiplier: giga-ohms with a decimal", "yellow white white grey brown",
            u"49#9 Gohms ±1%"_qs);
        row("just below a giga-ohm", "white white white blue brown", u"999 Mohms ±1%"_qs);
        row("smallest", "black black brown pink grey", u"0#001 ohms ±0#01%"_qs);
        row("all tolerances", "brown black black black yellow", u"100 ohms ±0#02%"_qs);
        row("orange tolerance", "brown black black red orange", u"10 Kohms ±0#05%"_qs);
        row("blue tolerance", "brown black black green blue", u"10 Mohms ±0#25%"_qs);
        row("green tolerance", "brown black black silver green", u"1 ohms ±0#5%"_qs);
        row("coefficient black", "brown black black black brown black",
            u"100 ohms ±1% 250 ppm/K"_qs);
        row("coefficient grey", "brown black black black brown grey", u"100 ohms ±1% 1 ppm/K"_qs);
    }
}

void TestResultLines::precisionExamples()
{
    QFETCH(QString, bands);
    QFETCH(QChar, separator);
    QFETCH(QString, line);
    const QList<int> codes = colours(bands);
    ResultLines::Picks picks{};
    for (int band = 1; band <= codes.size(); ++band)
        picks[size_t(band)] = codes[band - 1];
    QCOMPARE(ResultLines::pickedPrecision(int(codes.size()), picks, NumberText(separator)).text,
             line);
}

void TestResultLines::unitThresholds_data()
{
    // A unit begins exactly at its threshold: 1000 is already 1 Kohms. Just under it nothing is
    // rounded up: 999 999 999 stays 999,999999 Mohms, so the number text must keep nine digits.
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("line");
    QTest::newRow("999") << 999.0 << "999 ohms";
    QTest::newRow("1000") << 1000.0 << "1 Kohms";
    QTest::newRow("999 000") << 999000.0 << "999 Kohms";
    QTest::newRow("999 900") << 999900.0 << "999,9 Kohms";
    QTest::newRow("1 000 000") << 1e6 << "1 Mohms";
    QTest::newRow("0,5") << 0.5 << "0,5 ohms";
    QTest::newRow("999 999 999") << 999999999.0 << "999,999999 Mohms";
    QTest::newRow("a giga-ohm") << 1e9 << "1 Gohms";
}

void TestResultLines::unitThresholds()
{
    QFETCH(double, ohms);
    QFETCH(QString, line);
    // the five- and six-band lines' units, whole thresholds up to giga-ohms
    const ValueUnit unit = unitOf(ohms, ValueUnit::Giga);
    // 999 900 picks kilo, exponent 3, and 999 900 / 10^3 = 999.9. No blank is added here, so
    // resultWord must bring its own before the unit.
    QCOMPARE(NumberText(QLatin1Char(',')).format(ohms / Decimal{1, exponentOfUnit(unit)}.value()) +
                 QLatin1String(factsOf(unit).resultWord),
             line);
}

void TestResultLines::bandsNotPickedCountAsInFourBands()
{
    const NumberText numbers(QLatin1Char(','));
    // The same picks are carried through the test and grow step by step. With band 2 at 4 the
    // digits are 0, 4, 0, so 40; red in band 4 makes it 40 × 100 = 4 K. A six-band line with band
    // 6 not picked has no coefficient.
    ResultLines::Picks picks{};
    QCOMPARE(ResultLines::pickedPrecision(5, picks, numbers).text, "0 ohms");
    picks[2] = 4;
    QCOMPARE(ResultLines::pickedPrecision(5, picks, numbers).text, "40 ohms"); // 0, 4, 0, ×1
    picks[5] = kGold;
    QCOMPARE(ResultLines::pickedPrecision(5, picks, numbers).text, u"40 ohms ±5%"_qs);
    picks[4] = 2;
    QCOMPARE(ResultLines::pickedPrecision(6, picks, numbers).text, u"4 Kohms ±5%"_qs);
    picks[6] = 3;
    QCOMPARE(ResultLines::pickedPrecision(6, picks, numbers).text, u"4 Kohms ±5% 15 ppm/K"_qs);
    // five bands show no coefficient
    QCOMPARE(ResultLines::pickedPrecision(5, picks, numbers).text, u"4 Kohms ±5%"_qs);
    QCOMPARE(ResultLines::pickedPrecision(6, {}, numbers).text, "0 ohms");
}

void TestResultLines::rowsMeaningfulForEachBand_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("accepted");
    // The names must follow the order of the list in the test, since the accepted ones are joined
    // and compared as one text.
    const QString digits = "black brown red orange yellow green blue violet grey white";
    QTest::newRow("digit 1") << 1 << digits;
    QTest::newRow("digit 3") << 3 << digits;
    QTest::newRow("multiplier") << 4 << digits + " gold silver pink";
    // Black and white are multipliers but show no tolerance; of the two, only black shows a
    // coefficient.
    QTest::newRow("tolerance") << 5 << "brown red orange yellow green blue violet grey gold silver";
    QTest::newRow("coefficient") << 6 << "black brown red orange yellow green blue violet grey";
}

void TestResultLines::rowsMeaningfulForEachBand()
{
    QFETCH(int, band);
    QFETCH(QString, accepted);
    QStringList got;
    for (const QString name : {"black", "brown", "red", "orange", "yellow", "green", "blue",
                               "violet", "grey", "white", "gold", "silver", "pink"}) {
        if (meansSomething(roleOfBand(6, band), colour(name)))
            got << name;
    }
    // On four bands, no band in band 4 reads as ±20%; in the roles asked for here an empty place
    // means nothing.
    QVERIFY(!meansSomething(roleOfBand(6, band), kNoBandPicked));
    QCOMPARE(got.join(' '), accepted);
}

void TestResultLines::precisionFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Each of these must come out as typed. "499," stands although no digit can follow its comma,
    // so a typed text may end in a comma.
    for (const char *stands :
         {"4", "4,", "4,9", "4,99", "49", "49,", "49,9", "499", "0,05", "499,"})
        QTest::newRow(stands) << stands << stands;
    QTest::newRow("fourth digit dropped") << "4999"
                                          << "499";
    QTest::newRow("comma first dropped") << ",47"
                                         << "47";
    QTest::newRow("second comma dropped") << "4,,7"
                                          << "4,7";
    QTest::newRow("point and letters dropped") << "4.7k"
                                               << "47";
    QTest::newRow("blank and sign dropped") << "-4 7"
                                            << "47";
    QTest::newRow("empty") << ""
                           << "";
}

void TestResultLines::precisionFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(filtrarprecision(typed), kept);
    QCOMPARE(filtrarprecision(kept), kept); // it settles at once
}

void TestResultLines::typedValueBands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("bands");
    // Zeros fill the three digits while the multiplier drops: 1 ohm is 100 × 0.01. The multiplier
    // stops at pink, so 0.05 keeps a leading black: 050 × 10^-3. "0,50" is 500 × 10^-3, its last
    // zero changing nothing.
    QTest::newRow("4,99 K") << "4,99" << int(ValueUnit::Kilo) << "yellow white white brown";
    QTest::newRow("0,05 ohms") << "0,05" << int(ValueUnit::Ohms) << "black green black pink";
    QTest::newRow("0") << "0" << int(ValueUnit::Ohms) << "black black black black";
    QTest::newRow("4,7 K") << "4,7" << int(ValueUnit::Kilo) << "yellow violet black brown";
    QTest::newRow("1 ohm") << "1" << int(ValueUnit::Ohms) << "brown black black silver";
    QTest::newRow("0,1 ohm") << "0,1" << int(ValueUnit::Ohms) << "brown black black pink";
    QTest::newRow("999 M") << "999" << int(ValueUnit::Mega) << "white white white blue";
    QTest::newRow("220") << "220" << int(ValueUnit::Ohms) << "red red black black";
    QTest::newRow("2,2 M") << "2,2" << int(ValueUnit::Mega) << "red red black yellow";
    QTest::newRow("0,50 ohms") << "0,50" << int(ValueUnit::Ohms) << "green black black pink";
}

void TestResultLines::typedValueBands()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QString, bands);
    // Choice 5 is ±1% on five bands but ±10% on four, so a choice's number has a meaning only
    // together with the band count. The last argument is the coefficient's colour code, which
    // comes back unchanged in codes[6].
    const ResultLines::Codes codes = ResultLines::typedPrecision(text, ValueUnit(unit), 5, 1);
    QCOMPARE((QList<int>{codes[1], codes[2], codes[3], codes[4]}), colours(bands));
    QCOMPARE(codes[5], 1); // ±1%: brown
    QCOMPARE(codes[6], 1); // the coefficient given
}

void TestResultLines::echoLines_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QString>("line");
    QTest::newRow("five") << 5 << u"4,99 Khms ±1%"_qs;
    QTest::newRow("six, red coefficient") << 6 << u"4,99 Khms ±1% 50 ppm/K"_qs;
}

void TestResultLines::echoLines()
{
    QFETCH(int, bands);
    QFETCH(QString, line);
    const auto ppm = bands == 6 ? coefficientOfCode(2) : std::nullopt;
    QCOMPARE(ResultLines::echo("4,99", ValueUnit::Kilo, ToleranceChoices::captionOf(bands, 5), ppm),
             line);
}

void TestResultLines::precisionBothWays_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QChar>("separator");
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        QTest::addRow("ohms, %c", sep.toLatin1()) << int(ValueUnit::Ohms) << sep;
        QTest::addRow("kilo, %c", sep.toLatin1()) << int(ValueUnit::Kilo) << sep;
        QTest::addRow("mega, %c", sep.toLatin1()) << int(ValueUnit::Mega) << sep;
    }
}

// Every text the filter lets stand, painted and read back from its colours, gives the
// typed value and the chosen tolerance.
void TestResultLines::precisionBothWays()
{
    QFETCH(int, unit);
    QFETCH(QChar, separator);
    const double scale = unit == int(ValueUnit::Kilo)   ? 1e3
                         : unit == int(ValueUnit::Mega) ? 1e6
                                                        : 1;
    const QStringList texts = textsThatStand();
    QVERIFY(texts.size() > 1000);
    int checked = 0;
    for (const QString &typed : texts) {
        const QString text = quitarcoma(typed);
        if (text.isEmpty())
            continue;
        const double typedOhms = QString(text).replace(',', '.').toDouble() * scale;
        for (int choice = 1; choice <= ToleranceChoices::kCount; ++choice) {
            const ResultLines::Codes codes =
                ResultLines::typedPrecision(text, ValueUnit(unit), choice, 1);
            ResultLines::Picks picks{};
            // Here the codes are copied as they are, without the picker's rows that
            // fourBandsBothWays goes through. Band 6 stays cleared, as a five-band line shows no
            // coefficient.
            for (int band = 1; band <= 5; ++band)
                picks[size_t(band)] = codes[size_t(band)];
            const QString line = ResultLines::pickedPrecision(5, picks, NumberText(separator)).text;
            const double read = ohmsOfLine(line, separator);
            // The margin is relative from one ohm up and a fixed 1e-9 below, far finer than the
            // 0.01 ohm between neighbouring typed values.
            QVERIFY2(std::abs(read - typedOhms) <= 1e-9 * std::max(1.0, typedOhms),
                     qPrintable(QStringLiteral("%1: %2").arg(typed, line)));
            // the radio button's caption, with the line's decimal mark
            QVERIFY2(
                line.endsWith(' ' + ToleranceChoices::captionOf(5, choice).replace(',', separator)),
                qPrintable(line));
            ++checked;
        }
    }
    // Counts pairs of a text and a tolerance choice, so the test cannot pass by checking next to
    // nothing, even if the list of choices shrinks to none.
    QVERIFY(checked > 6000);
}

QTEST_GUILESS_MAIN(TestResultLines)
#include "tst_resultlines.moc"
