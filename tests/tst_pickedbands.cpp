/*
 * Plays the picks of resistor bands into PickedBands and checks the line of text returned after
 * each one. The helper pick() turns a colour word into a picker row, and the row into the code and
 * multiplier that mostrarvalor() takes. The object remembers earlier picks in datos, so each line
 * reflects all bands picked so far. Every test therefore builds its own object and calls
 * borrardatos() before the first pick.
 */
#include "core/reading/PickedBands.h"
#include "core/rules/ColourTable.h"

#include <QTest>

using namespace vintoral;

namespace {

// The picker's row for each colour word used in the tables below.
int rowOf(const QString &colour)
{
    // The order is the picker's own and must match pickerRow(), whose rows count from 1: black is
    // row 1, gold 11 and none 13.
    static const QStringList rows = {"black", "brown",  "red",    "orange", "yellow",
                                     "green", "blue",   "violet", "grey",   "white",
                                     "gold",  "silver", "none"};
    const int i = rows.indexOf(colour);
    // A word outside the list is a typing mistake in a table, not a case to test.
    Q_ASSERT(i >= 0);
    return i + 1;
}

// One pick, as a picker row hands it on.
QString pick(PickedBands &bands, int band, const QString &colour)
{
    const int row = rowOf(colour);
    // The code depends on the row alone, while the multiplier also depends on the band.
    return bands.mostrarvalor(band, pickerRow(row).code, pickerMultiplier(row, band));
}

// The ± sign takes two bytes in UTF-8, so expected texts that contain it are decoded explicitly.
QString pm(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

class TestPickedBands : public QObject
{
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void singlePicks_data();
    void singlePicks();
    void cleared();
    void sameBandTwiceKeepsTheSecond();
    void borrardatosResets();
};

void TestPickedBands::workedExamples_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("lines");
    for (const QChar sep : {QLatin1Char(','), QLatin1Char('.')}) {
        const QByteArray tag = sep == QLatin1Char(',') ? "comma: " : "point: ";
        // In the expected texts # marks the place of the decimal separator, so one row serves both
        // locales.
        auto d = [sep](QString s) { return s.replace(QLatin1Char('#'), sep); };
        // Bands not yet picked count as 0, or as 1 for the multiplier. Red gives 2 x 10 = 20,
        // violet adds 7, orange multiplies by 1000 for 27 Kohms, and gold only appends its
        // tolerance.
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
        // 99 x 10^9 ohms is still written in Mohms, the largest unit expected here. Violet in band
        // 4 adds no suffix.
        QTest::newRow(tag + "white white white violet: largest value")
            << sep << QStringList{"white", "white", "white", "violet"}
            << QStringList{"90 ohms", "99 ohms", "99000 Mohms", "99000 Mohms"};
        // None in band 3 multiplies by 1, so the line stays at 56 ohms, but in band 4 it means
        // ±20%.
        QTest::newRow(tag + "green blue none none")
            << sep << QStringList{"green", "blue", "none", "none"}
            << QStringList{"50 ohms", "56 ohms", "56 ohms", pm("56 ohms ±20%")};
        // Gold counts as 0.1 even in a digit band: 0.1 x 10 + 0 = 1 ohm, then brown multiplies by
        // 10.
        QTest::newRow(tag + "gold in band 1 adds 0.1 x 10")
            << sep << QStringList{"gold", "black", "brown", "brown"}
            << QStringList{"1 ohms", "1 ohms", "10 ohms", pm("10 ohms ±1%")};
        QTest::newRow(tag + "gold in band 2 adds 0.1")
            << sep << QStringList{"red", "gold", "brown", "brown"}
            << QStringList{"20 ohms", d("20#1 ohms"), "201 ohms", pm("201 ohms ±1%")};
        // Silver is 0.01 both as a digit and as a multiplier: (0 x 10 + 0.01) x 0.01 = 0.0001 ohm.
        QTest::newRow(tag + "black silver silver black: smallest value")
            << sep << QStringList{"black", "silver", "silver", "black"}
            << QStringList{"0 ohms", d("0#01 ohms"), d("0#0001 ohms"), d("0#0001 ohms")};
        // Kohms start at 1000, so 99 x 10 = 990 keeps the plain unit.
        QTest::newRow(tag + "990 ohms stays in ohms")
            << sep << QStringList{"white", "white", "brown", "black"}
            << QStringList{"90 ohms", "99 ohms", "990 ohms", "990 ohms"};
        QTest::newRow(tag + "none in band 1 counts 0")
            << sep << QStringList{"none", "red", "none", "none"}
            << QStringList{"0 ohms", "2 ohms", "2 ohms", pm("2 ohms ±20%")};
    }
}

void TestPickedBands::workedExamples()
{
    QFETCH(QChar, separator);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, lines);
    PickedBands bands{NumberText(separator)};
    bands.borrardatos();
    // Bands count from 1 and the lists from 0. The line is compared after every pick, so the
    // unfinished values are tested as well as the last.
    for (int band = 1; band <= 4; ++band)
        QCOMPARE(pick(bands, band, picks[band - 1]), lines[band - 1]);
}

void TestPickedBands::singlePicks_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("line");
    // With both digits still 0, a multiplier of 100 leaves 0 ohms.
    QTest::newRow("only band 3") << 3 << "red"
                                 << "0 ohms";
    QTest::newRow("gold alone in band 4") << 4 << "gold" << pm("0 ohms ±5%");
    // Black, orange and white have no tolerance here, so the line must end after the unit.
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

void TestPickedBands::singlePicks()
{
    QFETCH(int, band);
    QFETCH(QString, colour);
    QFETCH(QString, line);
    PickedBands bands{NumberText(QLatin1Char(','))};
    bands.borrardatos();
    QCOMPARE(pick(bands, band, colour), line);
}

void TestPickedBands::cleared()
{
    PickedBands bands{NumberText(QLatin1Char(','))};
    bands.borrardatos();
    // datos is indexed by band number. Band 3 is cleared to 1 and not 0, since a zero multiplier
    // would make every value 0 until that band was picked.
    QCOMPARE(bands.datos[1], "0");
    QCOMPARE(bands.datos[2], "0");
    QCOMPARE(bands.datos[3], "1");
    QCOMPARE(bands.datos[4], "0");
    pick(bands, 1, "gold");
    QCOMPARE(bands.datos[1], "0,1"); // the factor, in the locale's number text
    pick(bands, 3, "silver");
    QCOMPARE(bands.datos[3], "0,01");
    pick(bands, 4, "none");
    // Band 4 stores a code rather than the percentage: none is kept as 23, though the line shows
    // ±20%.
    QCOMPARE(bands.datos[4], "23");
}

void TestPickedBands::sameBandTwiceKeepsTheSecond()
{
    PickedBands bands{NumberText(QLatin1Char('.'))};
    bands.borrardatos();
    pick(bands, 1, "red");
    pick(bands, 2, "red");
    pick(bands, 3, "brown");
    // Blue replaces red in band 1 while bands 2 and 3 stay: (6 x 10 + 2) x 10 = 620. Had it been
    // added to the old pick, the value would differ.
    QCOMPARE(pick(bands, 1, "blue"), "620 ohms");
    QCOMPARE(pick(bands, 4, "gold"), pm("620 ohms ±5%"));
    // A colour without a tolerance must also remove the suffix left by the gold picked before it.
    QCOMPARE(pick(bands, 4, "yellow"), "620 ohms");
}

void TestPickedBands::borrardatosResets()
{
    PickedBands bands{NumberText(QLatin1Char(','))};
    bands.borrardatos();
    pick(bands, 1, "red");
    pick(bands, 2, "red");
    pick(bands, 3, "red");
    pick(bands, 4, "red");
    bands.borrardatos();
    // Only brown in band 2 counts: (0 + 1) x 1 = 1 ohm. Had the red picks survived, it would be 21
    // x 100 ohms with a ±2% suffix.
    QCOMPARE(pick(bands, 2, "brown"), "1 ohms"); // the others count as cleared again
}

QTEST_APPLESS_MAIN(TestPickedBands)
#include "tst_pickedbands.moc"
