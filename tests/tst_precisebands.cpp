/*
 * Checks the arithmetic of five- and six-band resistors without a window, in both directions.
 * Colour names in the tables become codes through colours, are fed to PrecisionPicks band by band,
 * and the result line is compared; typed text goes the other way, through the filter and
 * typedCodes, to a code for each band. The last test joins the two directions: it generates the
 * texts the filter accepts, paints them, reads the codes back and compares the ohms. The decimal
 * mark is handed in with NumberText, so the tests do not depend on the machine's locale.
 */
#include "core/reading/PreciseBands.h"
#include "core/reading/editbox.h"

#include <QTest>

#include <cmath>

using namespace vintoral;

namespace {

// Colour names for the tables: the codes of the colour table.
int colour(const QString &name)
{
    // Built once, at the first call. The explicit -1 for an unknown name matters: QHash's own
    // default would be 0, which is black, and a misspelt colour in a table would pass for a digit.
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
    // The empty text is both the first result and the seed from which the longer ones grow, so
    // callers get it too and must skip it if it has no meaning for them.
    QStringList all{QString()};
    QStringList frontier{QString()};
    const QString alphabet = QStringLiteral("0123456789,");
    // Grows the texts one character per round: frontier holds those of the previous length, and
    // each is tried with the eleven characters. Only texts the filter leaves unchanged are
    // extended, so "4" leads to "4," and on to "4,9", while "," is dropped at once and nothing
    // that starts with a comma is built. This finds them all as long as the beginning of an
    // accepted text is accepted too.
    for (int length = 1; length <= precise::kMaxLength; ++length) {
        QStringList next;
        for (const QString &t : frontier)
            for (QChar c : alphabet) {
                const QString candidate = t + c;
                if (precise::filtrarprecision(candidate) == candidate)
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
    // Units other than Kohms and Mohms count as plain ohms, so lines in Gohms must not be passed.
    // The largest typed value, 999 in mega-ohms, stays below that.
    return value * (unit == "Kohms" ? 1e3 : unit == "Mohms" ? 1e6 : 1);
}

} // namespace

// Five- and six-band resistors: reading the bands, the entry's filter, painting a value.
class TestPreciseBands : public QObject
{
    Q_OBJECT
private slots:
    void readingExamples_data();
    void readingExamples();
    void unitThresholds_data();
    void unitThresholds();
    void bandsNotPickedCountAsInFourBands();
    void rowsMeaningfulForEachBand_data();
    void rowsMeaningfulForEachBand();
    void filter_data();
    void filter();
    void typedValueBands_data();
    void typedValueBands();
    void echoLines_data();
    void echoLines();
    void bothDirectionsAgree_data();
    void bothDirectionsAgree();
};

void TestPreciseBands::readingExamples_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("line");
    // The whole table is entered twice, once per decimal mark. The separator is part of the row's
    // name so that the two copies can be told apart in the output.
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        // one decimal mark on a line: the tolerance's is the value's
        const auto row = [&](const char *name, const char *bands, QString line) {
            // The # stands for the decimal mark in the expected lines. The line comes in by value,
            // so the replacement works on a copy.
            line.replace(QLatin1Char('#'), sep);
            QTest::addRow("%s, separator %c", name, sep.toLatin1()) << bands << sep << line;
        };
        // Three digits and a multiplier: 100 x 10 = 1000, shown as 1 Kohms.
        row("1 K", "brown black black brown brown", u"1 Kohms ±1%"_qs);
        row("4,7 K", "yellow violet black brown brown", u"4#7 Kohms ±1%"_qs);
        row("4,99 K", "yellow white white brown brown", u"4#99 Kohms ±1%"_qs);
        row("999 ohms", "white white white black violet", u"999 ohms ±0#1%"_qs);
        // Pink multiplies by 0.001, so 100 gives 0.1 ohms.
        row("0,1 ohms", "brown black black pink gold", u"0#1 ohms ±5%"_qs);
        row("six bands", "red red black black brown red", u"220 ohms ±1% 50 ppm/K"_qs);
        row("largest, in giga-ohms", "white white white white silver", u"999 Gohms ±10%"_qs);
        row("giga-ohms on six bands", "yellow white white white orange black",
            u"499 Gohms ±0#05% 250 ppm/K"_qs);
        // 499 x 100 000 000 is 49.9 giga-ohms: the unit follows the value, not the colour of the
        // multiplier.
        row("grey multiplier: giga-ohms with a decimal", "yellow white white grey brown",
            u"49#9 Gohms ±1%"_qs);
        row("just below a giga-ohm", "white white white blue brown", u"999 Mohms ±1%"_qs);
        // Leading zeros count as digits: 001 x 0.001 = 0.001, the smallest value other than zero
        // these bands can show.
        row("smallest", "black black brown pink grey", u"0#001 ohms ±0#01%"_qs);
        row("all tolerances", "brown black black black yellow", u"100 ohms ±0#02%"_qs);
        row("orange tolerance", "brown black black red orange", u"10 Kohms ±0#05%"_qs);
        row("blue tolerance", "brown black black green blue", u"10 Mohms ±0#25%"_qs);
        // Silver multiplies by 0.01, so 100 gives 1 ohm.
        row("green tolerance", "brown black black silver green", u"1 ohms ±0#5%"_qs);
        row("coefficient black", "brown black black black brown black",
            u"100 ohms ±1% 250 ppm/K"_qs);
        row("coefficient grey", "brown black black black brown grey", u"100 ohms ±1% 1 ppm/K"_qs);
    }
}

void TestPreciseBands::readingExamples()
{
    QFETCH(QString, bands);
    QFETCH(QChar, separator);
    QFETCH(QString, line);
    const QList<int> codes = colours(bands);
    precise::PrecisionPicks picked{NumberText(separator)};
    picked.clear();
    QString shown;
    // Five names select five-band reading, six names six-band reading. Each pick returns the line
    // so far, and the one after the last band is compared. Bands count from 1, the list from 0.
    for (int band = 1; band <= codes.size(); ++band)
        shown = picked.pick(int(codes.size()), band, codes[band - 1]);
    QCOMPARE(shown, line);
}

void TestPreciseBands::unitThresholds_data()
{
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("line");
    QTest::newRow("999") << 999.0 << "999 ohms";
    QTest::newRow("1000") << 1000.0 << "1 Kohms";
    QTest::newRow("999 000") << 999000.0 << "999 Kohms";
    // 999.9 must keep its decimal and its unit: rounding it up would show 1000 Kohms.
    QTest::newRow("999 900") << 999900.0 << "999,9 Kohms";
    QTest::newRow("1 000 000") << 1e6 << "1 Mohms";
    QTest::newRow("0,5") << 0.5 << "0,5 ohms";
}

void TestPreciseBands::unitThresholds()
{
    QFETCH(double, ohms);
    QFETCH(QString, line);
    double v = ohms;
    // scaled divides v in place and returns the unit with its leading blank: 999900 becomes 999.9
    // with " Kohms". It has to be a statement of its own, since the order in which the two sides
    // of the + below are evaluated is not fixed.
    const QString unit = precise::scaled(v);
    QCOMPARE(NumberText(QLatin1Char(',')).format(v) + unit, line);
}

void TestPreciseBands::bandsNotPickedCountAsInFourBands()
{
    precise::PrecisionPicks picked{NumberText(QLatin1Char(','))};
    picked.clear();
    // Picks are kept from call to call, and the band count is given with each call, so the same
    // picks can be read as five or as six bands. With nothing picked the value is 0 and no
    // tolerance is written.
    QCOMPARE(picked.resultLine(5), "0 ohms");
    QCOMPARE(picked.pick(5, 2, 4), "40 ohms"); // digit 0, 4, 0, multiplier 1
    QCOMPARE(picked.pick(5, 5, kGold), u"40 ohms ±5%"_qs);
    // Red on band 4 turns the multiplier from 1 into 100: 040 x 100 = 4000. The gold picked under
    // five bands still counts under six.
    QCOMPARE(picked.pick(6, 4, 2), u"4 Kohms ±5%"_qs); // no coefficient picked yet
    QCOMPARE(picked.pick(6, 6, 3), u"4 Kohms ±5% 15 ppm/K"_qs);
    QCOMPARE(picked.resultLine(5), u"4 Kohms ±5%"_qs); // five bands show no coefficient
    picked.clear();
    QCOMPARE(picked.resultLine(6), "0 ohms");
}

void TestPreciseBands::rowsMeaningfulForEachBand_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("accepted");
    const QString digits = "black brown red orange yellow green blue violet grey white";
    QTest::newRow("digit 1") << 1 << digits;
    QTest::newRow("digit 3") << 3 << digits;
    QTest::newRow("multiplier") << 4 << digits + " gold silver pink";
    QTest::newRow("tolerance") << 5 << "brown red orange yellow green blue violet grey gold silver";
    QTest::newRow("coefficient") << 6 << "black brown red orange yellow green blue violet grey";
}

void TestPreciseBands::rowsMeaningfulForEachBand()
{
    QFETCH(int, band);
    QFETCH(QString, accepted);
    QStringList got;
    // The names are tried in the order the tables list them, so comparing the joined text catches
    // a row too many as well as one too few.
    for (const QString name : {"black", "brown", "red", "orange", "yellow", "green", "blue",
                               "violet", "grey", "white", "gold", "silver", "pink"}) {
        if (precise::accepts(precise::roleOfBand(band), colour(name)))
            got << name;
    }
    QVERIFY(!precise::accepts(precise::roleOfBand(band), kNoBandPicked));
    QCOMPARE(got.join(' '), accepted);
}

void TestPreciseBands::filter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Texts that must come through unchanged, half-typed ones such as "4," among them: filtering
    // while someone types must not take away a comma before its decimals arrive.
    for (const char *stands :
         {"4", "4,", "4,9", "4,99", "49", "49,", "49,9", "499", "0,05", "499,"})
        QTest::newRow(stands) << stands << stands;
    QTest::newRow("fourth digit dropped") << "4999"
                                          << "499";
    QTest::newRow("comma first dropped") << ",47"
                                         << "47";
    QTest::newRow("second comma dropped") << "4,,7"
                                          << "4,7";
    // The point is not taken for a decimal mark: it is dropped like a letter, and 4.7 turns into
    // 47.
    QTest::newRow("point and letters dropped") << "4.7k"
                                               << "47";
    QTest::newRow("blank and sign dropped") << "-4 7"
                                            << "47";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPreciseBands::filter()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(precise::filtrarprecision(typed), kept);
    QCOMPARE(precise::filtrarprecision(kept), kept); // it settles at once
}

void TestPreciseBands::typedValueBands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("bands");
    // 4990 ohms is 499 x 10, so the multiplier is brown.
    QTest::newRow("4,99 K") << "4,99" << int(ValueUnit::Kilo) << "yellow white white brown";
    // The leading zero is kept as a digit: 050 x 0.001 = 0.05. Starting with the 5 would need a
    // multiplier below pink's.
    QTest::newRow("0,05 ohms") << "0,05" << int(ValueUnit::Ohms) << "black green black pink";
    QTest::newRow("0") << "0" << int(ValueUnit::Ohms) << "black black black black";
    QTest::newRow("4,7 K") << "4,7" << int(ValueUnit::Kilo) << "yellow violet black brown";
    // The value is stretched to three digits, and the multiplier makes up for it: 100 x 0.01 = 1.
    QTest::newRow("1 ohm") << "1" << int(ValueUnit::Ohms) << "brown black black silver";
    QTest::newRow("0,1 ohm") << "0,1" << int(ValueUnit::Ohms) << "brown black black pink";
    QTest::newRow("999 M") << "999" << int(ValueUnit::Mega) << "white white white blue";
    QTest::newRow("220") << "220" << int(ValueUnit::Ohms) << "red red black black";
    QTest::newRow("2,2 M") << "2,2" << int(ValueUnit::Mega) << "red red black yellow";
    QTest::newRow("0,50 ohms") << "0,50" << int(ValueUnit::Ohms) << "green black black pink";
}

void TestPreciseBands::typedValueBands()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QString, bands);
    // Choice 5 is ±1% here and the final 1 is the coefficient's code. The result is indexed by
    // band number, so the first band is codes[1].
    const precise::Codes codes = precise::typedCodes(text, ValueUnit(unit), 5, 1);
    QCOMPARE((QList<int>{codes[1], codes[2], codes[3], codes[4]}), colours(bands));
    QCOMPARE(codes[5], 1); // ±1%: brown
    QCOMPARE(codes[6], 1); // the coefficient given
}

void TestPreciseBands::echoLines_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QString>("line");
    QTest::newRow("five") << 5 << u"4,99 Khms ±1%"_qs;
    QTest::newRow("six, red coefficient") << 6 << u"4,99 Khms ±1% 50 ppm/K"_qs;
}

void TestPreciseBands::echoLines()
{
    QFETCH(int, bands);
    QFETCH(QString, line);
    // Coefficient 2, red, is given in both rows, but it appears, as 50 ppm/K, only with six bands.
    QCOMPARE(precise::echoLine("4,99", ValueUnit::Kilo, 5, bands, 2), line);
}

void TestPreciseBands::bothDirectionsAgree_data()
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
void TestPreciseBands::bothDirectionsAgree()
{
    QFETCH(int, unit);
    QFETCH(QChar, separator);
    const double scale = unit == int(ValueUnit::Kilo)   ? 1e3
                         : unit == int(ValueUnit::Mega) ? 1e6
                                                        : 1;
    const QStringList texts = textsThatStand();
    // Guards against a filter that rejects nearly everything, which would leave the loops below
    // with little to check and still pass.
    QVERIFY(texts.size() > 1000);
    int checked = 0;
    for (const QString &typed : texts) {
        const QString text = quitarcoma(typed);
        if (text.isEmpty())
            continue;
        // Works on a copy because replace changes the string in place, and text is needed with its
        // comma for typedCodes.
        const double typedOhms = QString(text).replace(',', '.').toDouble() * scale;
        for (int choice = 1; choice <= kToleranceChoices; ++choice) {
            const precise::Codes codes = precise::typedCodes(text, ValueUnit(unit), choice, 1);
            precise::PrecisionPicks picked{NumberText(separator)};
            picked.clear();
            QString line;
            for (int band = 1; band <= 5; ++band)
                line = picked.pick(5, band, codes[size_t(band)]);
            const double read = ohmsOfLine(line, separator);
            // The allowed difference is relative above one ohm and a fixed 1e-9 below it, so that
            // zero and small fractions do not ask for an exact match of doubles. For 4700 ohms it
            // is 0.0000047.
            QVERIFY2(std::abs(read - typedOhms) <= 1e-9 * std::max(1.0, typedOhms),
                     qPrintable(QStringLiteral("%1: %2").arg(typed, line)));
            // the radio button's caption, with the line's decimal mark
            QVERIFY2(line.endsWith(' ' + precise::toleranceCaption(choice).replace(',', separator)),
                     qPrintable(line));
            ++checked;
        }
    }
    // Counts the pairs of text and tolerance really compared, so a run that skipped most of them
    // fails.
    QVERIFY(checked > 6000);
}

QTEST_GUILESS_MAIN(TestPreciseBands)
#include "tst_precisebands.moc"
