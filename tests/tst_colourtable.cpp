/*
 * Holds the colour tables to fixed expectations: what a picker row contains, how a colour code is
 * drawn, and which multiplier, tolerance or radio-button choice belongs to it. A table-driven
 * check takes its rows from the function of the same name ending in _data and runs once per row,
 * fetching the columns by name and type. One colour can be reached by picker row, by code or by
 * tolerance choice, and the checks make these routes agree. No state passes between the tests, so
 * they can run alone or in any order.
 */
#include "core/reading/ToleranceChoices.h"
#include "core/rules/ColourTable.h"

#include <QTest>

using namespace vintoral;

class TestColourTable : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void noBandLooksTheSameOnBothPaths();
    void whiteIsSolidAndDistinctFromNoBand();
    void noBandMultiplierDependsOnBand_data();
    void noBandMultiplierDependsOnBand();
    void band4Tolerances_data();
    void band4Tolerances();
    void toleranceChoices_data();
    void toleranceChoices();
    void tolerancesMarked();
};

void TestColourTable::rows_data()
{
    // Rows count from 1 and the code is not always row minus 1: it is for rows 1 to 10 (codes 0 to
    // 9), then gold, silver and no band jump to 21, 22 and 23.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whiteText");
    QTest::newRow("black") << 1 << 0 << 1.0 << 0x000000u << "Negro" << true;
    QTest::newRow("brown is dark red") << 2 << 1 << 10.0 << 0x800000u << "Cafe" << true;
    QTest::newRow("red") << 3 << 2 << 100.0 << 0xFF0000u << "Rojo" << true;
    QTest::newRow("orange") << 4 << 3 << 1e3 << 0xFF8000u << "Naranjo" << true;
    QTest::newRow("yellow, black text") << 5 << 4 << 1e4 << 0xFFFF00u << "Amarillo" << false;
    QTest::newRow("green, black text") << 6 << 5 << 1e5 << 0x00FF00u << "Verde" << false;
    QTest::newRow("blue") << 7 << 6 << 1e6 << 0x0000FFu << "Azul" << true;
    QTest::newRow("violet is light magenta") << 8 << 7 << 1e7 << 0xFF80FFu << "Violeta" << true;
    QTest::newRow("grey") << 9 << 8 << 1e8 << 0x808080u << "Gris" << true;
    QTest::newRow("white, black text") << 10 << 9 << 1e9 << 0xFFFFFFu << "Blanco" << false;
    QTest::newRow("gold is olive") << 11 << 21 << 0.1 << 0x808000u << "Dorado" << true;
    QTest::newRow("silver is light grey") << 12 << 22 << 0.01 << 0xE0E0E0u << "Plata" << false;
    // The rgb here equals that of white in row 10, so the fill pattern is what tells the two apart
    // on screen.
    QTest::newRow("no band") << 13 << 23 << 1.0 << 0xFFFFFFu << "Ninguno" << false;
}

void TestColourTable::rows()
{
    QFETCH(int, row);
    QFETCH(int, code);
    QFETCH(double, multiplier);
    QFETCH(uint, rgb);
    QFETCH(QString, name);
    QFETCH(bool, whiteText);
    const ColourRow &r = pickerRow(row);
    QCOMPARE(r.code, code);
    // Band 3 is asked for because row 13 gives 1 there and 0 on the other bands.
    QCOMPARE(pickerMultiplier(row, 3), multiplier);
    QCOMPARE(r.look.rgb, rgb);
    QCOMPARE(QString::fromLatin1(r.name), name);
    QCOMPARE(r.whiteText, whiteText);
    QCOMPARE(r.look.fill, row == 13 ? Fill::BackwardDiagonal : Fill::Solid);
    // the main window's swatch for this code looks like the picker's row
    QCOMPARE(lookOfCode(code).rgb, rgb);
    QCOMPARE(lookOfCode(code).fill, r.look.fill);
}

void TestColourTable::noBandLooksTheSameOnBothPaths()
{
    // Two different codes mean no band, one from picking and one from typing, and both must draw
    // and read alike.
    QCOMPARE(lookOfCode(kNoBandPicked).rgb, lookOfCode(kNoBandTyped).rgb);
    QCOMPARE(lookOfCode(kNoBandTyped).fill, Fill::BackwardDiagonal);
    QCOMPARE(designedToleranceOfCode(kNoBandPicked), designedToleranceOfCode(kNoBandTyped));
}

void TestColourTable::whiteIsSolidAndDistinctFromNoBand()
{
    QCOMPARE(lookOfCode(9).fill, Fill::Solid);
    QVERIFY(lookOfCode(9).fill != lookOfCode(kNoBandTyped).fill);
}

void TestColourTable::noBandMultiplierDependsOnBand_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("multiplier");
    // QCOMPARE compares doubles with a relative margin, so an expected 0.0 is met by zero alone.
    QTest::newRow("band 1 puts 0 in the digit") << 1 << 0.0;
    QTest::newRow("band 2 puts 0 in the digit") << 2 << 0.0;
    QTest::newRow("band 3 multiplies by 1") << 3 << 1.0;
    QTest::newRow("band 4 passes 0") << 4 << 0.0;
}

void TestColourTable::noBandMultiplierDependsOnBand()
{
    QFETCH(int, band);
    QFETCH(double, multiplier);
    QCOMPARE(pickerMultiplier(13, band), multiplier);
    QCOMPARE(pickerMultiplier(11, band), 0.1); // other rows do not care about the band
}

void TestColourTable::band4Tolerances_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("tolerance");
    // A null QString equals an empty one under QCOMPARE, so a colour without a tolerance may
    // return either.
    const QString none;
    QTest::newRow("black: none") << 0 << none;
    QTest::newRow("brown") << 1 << u"\u00B11%"_qs;
    QTest::newRow("red") << 2 << u"\u00B12%"_qs;
    QTest::newRow("orange: none") << 3 << none;
    QTest::newRow("yellow: none") << 4 << none;
    QTest::newRow("green is 0,5 with a comma") << 5 << u"\u00B10,5%"_qs;
    QTest::newRow("blue: none") << 6 << none;
    QTest::newRow("violet: none") << 7 << none;
    QTest::newRow("grey: none") << 8 << none;
    QTest::newRow("white: none") << 9 << none;
    QTest::newRow("gold") << 21 << u"\u00B15%"_qs;
    QTest::newRow("silver") << 22 << u"\u00B110%"_qs;
    QTest::newRow("no band picked") << 23 << u"\u00B120%"_qs;
}

void TestColourTable::band4Tolerances()
{
    QFETCH(int, code);
    QFETCH(QString, tolerance);
    QCOMPARE(designedToleranceOfCode(code), tolerance);
}

void TestColourTable::toleranceChoices_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("percent");
    QTest::newRow("cap1") << 4 << 1 << u"\u00B10,5%"_qs << 5 << 0.5;
    QTest::newRow("cap2") << 4 << 2 << u"\u00B11%"_qs << 1 << 1.0;
    QTest::newRow("cap3") << 4 << 3 << u"\u00B12%"_qs << 2 << 2.0;
    QTest::newRow("cap4") << 4 << 4 << u"\u00B15%"_qs << 21 << 5.0;
    QTest::newRow("cap5") << 4 << 5 << u"\u00B110%"_qs << 22 << 10.0;
    // Code 27 here and code 23 in band4Tolerances both stand for no band, and both must read ±20%.
    QTest::newRow("cap6, no band") << 4 << 6 << u"\u00B120%"_qs << 27 << 20.0;
    // Five and six bands share one list, and the band count in the row name keeps the names
    // distinct.
    for (int bands : {5, 6}) {
        QTest::addRow("%d bands: cap1, orange", bands)
            << bands << 1 << u"\u00B10,05%"_qs << 3 << 0.05;
        QTest::addRow("%d bands: cap2, violet", bands)
            << bands << 2 << u"\u00B10,1%"_qs << 7 << 0.1;
        QTest::addRow("%d bands: cap3, blue", bands)
            << bands << 3 << u"\u00B10,25%"_qs << 6 << 0.25;
        QTest::addRow("%d bands: cap4, green", bands) << bands << 4 << u"\u00B10,5%"_qs << 5 << 0.5;
        QTest::addRow("%d bands: cap5, brown", bands) << bands << 5 << u"\u00B11%"_qs << 1 << 1.0;
        QTest::addRow("%d bands: cap6, red", bands) << bands << 6 << u"\u00B12%"_qs << 2 << 2.0;
    }
}

// The tolerance radio buttons of each band mode: the colour each gives, and the caption
// and percent that follow from it.
void TestColourTable::toleranceChoices()
{
    QFETCH(int, bands);
    QFETCH(int, choice);
    QFETCH(QString, caption);
    QFETCH(int, code);
    QFETCH(double, percent);
    QCOMPARE(ToleranceChoices::codeOf(bands, choice), code);
    QCOMPARE(ToleranceChoices::captionOf(bands, choice), caption);
    QCOMPARE(ToleranceChoices::percentOf(bands, choice), percent);
    // The check is limited to four bands because the same colour means something else elsewhere:
    // orange (3) is ±0.05% on five bands but has no tolerance in the four-band table.
    if (bands == 4) // the band read back gives the same tolerance
        QCOMPARE(designedToleranceOfCode(code), caption);
    // the mode's default: ±5% on four bands, ±1% on more
    QCOMPARE(ToleranceChoices::defaultChoice(bands), bands == 4 ? 4 : 5);
}

void TestColourTable::tolerancesMarked()
{
    // The order counts, largest first. 0.02 and 0.01 belong here although no radio button offers
    // them.
    const QList<double> expected{20, 10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05, 0.02, 0.01};
    QCOMPARE(markedTolerances(), expected);
}

QTEST_APPLESS_MAIN(TestColourTable)
#include "tst_colourtable.moc"
