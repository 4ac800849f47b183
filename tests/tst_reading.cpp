// The main window's reading, driven through every road a user has, without any window:
// the colours the bands show, the result line, the series mark and what screen readers
// are told.

#include "ReadingSteps.h"
#include "core/language/Language.h"

#include <QTest>

using namespace vintoral;

// Runs scripted user steps against a Reading and compares seven results with the values recorded
// for each row. Qt Test fills the table from everyRoad_data, then calls everyRoad once per row.
// Each call builds its own Reading, so no row depends on an earlier one; the rows share just the
// Language, whose built-in texts are the Spanish words expected here. The steps run in the order
// written, and the announcement left by the earlier ones is taken away before the last, so a row
// checks what that last step tells.
class TestReading : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with everyRoad by the _data suffix, so the two must be renamed
    // together.
    void everyRoad_data();
    void everyRoad();

private:
    Language m_language; // none loaded: the designed captions and the built-in texts
};

void TestReading::everyRoad_data()
{
    // QFETCH takes "steps" by its name and QTEST looks the other seven up in the same way, so a
    // column renamed here must be renamed in everyRoad too. The order of the columns must match
    // the order in which golden streams its values.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("activeBand");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("markTip");
    // Takes every column as an argument, so a row cannot leave one out. All eight are QString, so
    // two swapped arguments still compile and show up just as a failed comparison.
    const auto golden = [](const QString &name, const QString &steps, const QString &line,
                           const QString &bands, const QString &entry, const QString &active,
                           const QString &told, const QString &mark, const QString &tip) {
        QTest::newRow(name.toUtf8().constData())
            << steps << line << bands << entry << active << told << mark << tip;
    };
    // Each row from a fresh start, on a locale with a decimal point; "told" is what the
    // last step tells screen readers.
    golden(u"red then violet orange gold: 1"_qs, u"pick 1 red"_qs, u"20 ohms"_qs,
           u"red none none none"_qs, u""_qs, u"1"_qs, u"20 ohms, E24"_qs, u"E24"_qs,
           u"Valor normalizado de la serie E24."_qs);
    // The second digit completes 27. A multiplier not yet picked counts as 1, and a tolerance not
    // yet picked is left out of the line.
    golden(u"red then violet orange gold: 2"_qs, u"pick 1 red; pick 2 violet"_qs, u"27 ohms"_qs,
           u"red violet none none"_qs, u""_qs, u"2"_qs, u"27 ohms, E12"_qs, u"E12"_qs,
           u"Valor normalizado de la serie E12."_qs);
    golden(u"red then violet orange gold: 3"_qs, u"pick 1 red; pick 2 violet; pick 3 orange"_qs,
           u"27 Kohms"_qs, u"red violet orange none"_qs, u""_qs, u"3"_qs, u"27 Kohms, E12"_qs,
           u"E12"_qs, u"Valor normalizado de la serie E12."_qs);
    golden(u"red then violet orange gold: 4"_qs,
           u"pick 1 red; pick 2 violet; pick 3 orange; pick 4 gold"_qs, u"27 Kohms ±5%"_qs,
           u"red violet orange gold"_qs, u""_qs, u"4"_qs, u"27 Kohms ±5%, E12"_qs, u"E12"_qs,
           u"Valor normalizado de la serie E12."_qs);
    // Gold as the third band multiplies by 0.1: 47 × 0.1 = 4.7 ohms.
    golden(u"yellow violet gold silver: 3"_qs, u"pick 1 yellow; pick 2 violet; pick 3 gold"_qs,
           u"4.7 ohms"_qs, u"yellow violet gold none"_qs, u""_qs, u"3"_qs, u"4.7 ohms, E3"_qs,
           u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    golden(u"yellow violet gold silver: 4"_qs,
           u"pick 1 yellow; pick 2 violet; pick 3 gold; pick 4 silver"_qs, u"4.7 ohms ±10%"_qs,
           u"yellow violet gold silver"_qs, u""_qs, u"4"_qs, u"4.7 ohms ±10%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // 10 × 100 = 1000, which moves up to the next unit and is written without decimals, as 1
    // Kohms.
    golden(u"brown black red red"_qs, u"pick 1 brown; pick 2 black; pick 3 red; pick 4 red"_qs,
           u"1 Kohms ±2%"_qs, u"brown black red red"_qs, u""_qs, u"4"_qs, u"1 Kohms ±2%, E3"_qs,
           u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    golden(u"brown black green gold"_qs,
           u"pick 1 brown; pick 2 black; pick 3 green; pick 4 gold"_qs, u"1 Mohms ±5%"_qs,
           u"brown black green gold"_qs, u""_qs, u"4"_qs, u"1 Mohms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // 99 × 10^4 = 990 Kohms. The four-band tolerance is written with a comma even though the
    // number format uses a point. At ±0,5% the neighbours come from E192, the finest series named
    // in these rows.
    golden(
        u"white white yellow green"_qs,
        u"pick 1 white; pick 2 white; pick 3 yellow; pick 4 green"_qs, u"990 Kohms ±0,5%"_qs,
        u"white white yellow green"_qs, u""_qs, u"4"_qs, u"990 Kohms ±0,5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E192 son 988 Kohms y 1 Mohms."_qs);
    // With no tolerance picked the neighbours are looked for in E24, so the same digits as in the
    // row above get much wider ones: 910 and 1000 around 990.
    golden(
        u"white white brown"_qs, u"pick 1 white; pick 2 white; pick 3 brown"_qs, u"990 ohms"_qs,
        u"white white brown none"_qs, u""_qs, u"3"_qs, u"990 ohms, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 910 ohms y 1 Kohms."_qs);
    // 99 × 10^9. The four-band line stays in Mohms while the tip goes on to Gohms. Violet in band
    // 4 adds no tolerance, so the line is the same as after the third pick and nothing is told.
    golden(
        u"white white white violet"_qs,
        u"pick 1 white; pick 2 white; pick 3 white; pick 4 violet"_qs, u"99000 Mohms"_qs,
        u"white white white violet"_qs, u""_qs, u"4"_qs, u""_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 91 Gohms y 100 Gohms."_qs);
    // "none" picked for band 4 is a choice and gives ±20%, unlike a band 4 never touched, which
    // gives no tolerance. Both show the same colour, so the line is what tells them apart. "none"
    // in band 3 leaves the factor at 1.
    golden(u"green blue, no band twice"_qs,
           u"pick 1 green; pick 2 blue; pick 3 none; pick 4 none"_qs, u"56 ohms ±20%"_qs,
           u"green blue none none"_qs, u""_qs, u"4"_qs, u"56 ohms ±20%, E12"_qs, u"E12"_qs,
           u"Valor normalizado de la serie E12."_qs);
    // Gold stands for 0.1 in the place of the tens: 0.1 × 10 + 0 = 1, and brown multiplies it by
    // 10 to give 10 ohms.
    golden(u"gold in band 1 counts as its factor"_qs,
           u"pick 1 gold; pick 2 black; pick 3 brown; pick 4 brown"_qs, u"10 ohms ±1%"_qs,
           u"gold black brown brown"_qs, u""_qs, u"4"_qs, u"10 ohms ±1%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // 2 × 10 + 0.1 = 20.1, times 10 is 201 ohms. The tip also reads the bands backwards: brown
    // brown gold red is 11 × 0.1 = 1.1 ohms ±2%, which is standard, so the other end is offered.
    golden(
        u"gold in band 2 adds 0.1"_qs, u"pick 1 red; pick 2 gold; pick 3 brown; pick 4 brown"_qs,
        u"201 ohms ±1%"_qs, u"red gold brown brown"_qs, u""_qs, u"4"_qs, u"201 ohms ±1%, no E"_qs,
        u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E96 son 200 ohms y 205 ohms. Leído desde el otro extremo (Cafe, Cafe, Dorado, Rojo) da 1.1 ohms ±2%, que sí es normalizado."_qs);
    // 0 × 10 + 0.01 = 0.01, times 0.01 is 0.0001 ohms, written out in full without a smaller unit.
    // Black in band 4 leaves the line as it was, so nothing is told.
    golden(u"silver in band 2"_qs, u"pick 1 black; pick 2 silver; pick 3 silver; pick 4 black"_qs,
           u"0.0001 ohms"_qs, u"black silver silver black"_qs, u""_qs, u"4"_qs, u""_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"no band in band 1 puts 0"_qs, u"pick 1 none; pick 2 red"_qs, u"2 ohms"_qs,
           u"none red none none"_qs, u""_qs, u"2"_qs, u"2 ohms, E24"_qs, u"E24"_qs,
           u"Valor normalizado de la serie E24."_qs);
    // Zero belongs to no series and has no neighbours, so the mark and its tip are empty, and the
    // words told end without a series.
    golden(u"band 4 alone, gold"_qs, u"pick 4 gold"_qs, u"0 ohms ±5%"_qs, u"none none none gold"_qs,
           u""_qs, u"4"_qs, u"0 ohms ±5%"_qs, u""_qs, u""_qs);
    // Black gives no tolerance, yet this pick is told: the line goes from empty to "0 ohms". In
    // the row with orange in band 4 the line was already there and stays the same, so that one is
    // silent.
    golden(u"band 4 alone, black"_qs, u"pick 4 black"_qs, u"0 ohms"_qs, u"none none none black"_qs,
           u""_qs, u"4"_qs, u"0 ohms"_qs, u""_qs, u""_qs);
    golden(u"band 3 alone"_qs, u"pick 3 red"_qs, u"0 ohms"_qs, u"none none red none"_qs, u""_qs,
           u"3"_qs, u"0 ohms"_qs, u""_qs, u""_qs);
    golden(u"band 4 orange gives no tolerance"_qs,
           u"pick 1 red; pick 2 red; pick 3 red; pick 4 orange"_qs, u"2.2 Kohms"_qs,
           u"red red red orange"_qs, u""_qs, u"4"_qs, u""_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // A second pick on a band replaces the first: 6 × 10 = 60, with nothing left of the red.
    golden(
        u"the same band twice keeps the second"_qs, u"pick 1 red; pick 1 blue"_qs, u"60 ohms"_qs,
        u"blue none none none"_qs, u""_qs, u"1"_qs, u"60 ohms, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 56 ohms y 62 ohms."_qs);
    // The active band is the one picked last, here 2, and not the highest one filled. The order of
    // the picks does not change the value: 47 × 1000.
    golden(u"bands out of order"_qs, u"pick 3 orange; pick 1 yellow; pick 2 violet"_qs,
           u"47 Kohms"_qs, u"yellow violet orange none"_qs, u""_qs, u"2"_qs, u"47 Kohms, E3"_qs,
           u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    // "again" recolours the band chosen last, so violet in band 2 gives way to blue: 27 becomes
    // 26.
    golden(
        u"right click picks the band chosen last again"_qs,
        u"pick 1 red; pick 2 violet; again blue"_qs, u"26 ohms"_qs, u"red blue none none"_qs,
        u""_qs, u"2"_qs, u"26 ohms, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 24 ohms y 27 ohms."_qs);
    // With no band chosen yet, "again" falls on band 1: 5 × 10 = 50.
    golden(
        u"right click before any band"_qs, u"again green"_qs, u"50 ohms"_qs,
        u"green none none none"_qs, u""_qs, u"1"_qs, u"50 ohms, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 47 ohms y 51 ohms."_qs);
    // Gold first gives 0.1 × 10 + 3 = 4, times 10^7 is 40 Mohms. Backwards the same bands read 47
    // × 1000 with ±5%, which is standard.
    golden(
        u"a reading standard from the other end"_qs,
        u"pick 1 gold; pick 2 orange; pick 3 violet; pick 4 yellow"_qs, u"40 Mohms"_qs,
        u"gold orange violet yellow"_qs, u""_qs, u"4"_qs, u""_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 39 Mohms y 43 Mohms. Leído desde el otro extremo (Amarillo, Violeta, Naranjo, Dorado) da 47 Kohms ±5%, que sí es normalizado."_qs);
    // ±5% looks for neighbours in E24. No reading from the other end is expected in the tip here,
    // where the reversed bands would begin with gold.
    golden(
        u"not standard, neighbours"_qs, u"pick 1 yellow; pick 2 yellow; pick 3 red; pick 4 gold"_qs,
        u"4.4 Kohms ±5%"_qs, u"yellow yellow red gold"_qs, u""_qs, u"4"_qs,
        u"4.4 Kohms ±5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 4.3 Kohms y 4.7 Kohms."_qs);
    // The same 4.4 Kohms as in the row above, but ±1% takes its neighbours from E96, which lie
    // closer: 4.32 and 4.42. Backwards, 12 × 10^4 = 120 Kohms is standard and is offered.
    golden(
        u"not standard, ±1%"_qs, u"pick 1 yellow; pick 2 yellow; pick 3 red; pick 4 brown"_qs,
        u"4.4 Kohms ±1%"_qs, u"yellow yellow red brown"_qs, u""_qs, u"4"_qs,
        u"4.4 Kohms ±1%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E96 son 4.32 Kohms y 4.42 Kohms. Leído desde el otro extremo (Cafe, Rojo, Amarillo, Amarillo) da 120 Kohms ±0,02%, que sí es normalizado."_qs);
    // The computed colours stay on bands 2 to 4, but they do not count as picks: the value comes
    // from red alone, 2 × 10 = 20, and the line has no tolerance. The typed entry is kept as well.
    golden(u"a pick after a compute"_qs, u"type 47; compute; pick 1 red"_qs, u"20 ohms"_qs,
           u"red violet black gold"_qs, u"47"_qs, u"1"_qs, u"20 ohms, E24"_qs, u"E24"_qs,
           u"Valor normalizado de la serie E24."_qs);
    // A computed line repeats the entry as typed and writes the unit with a capital, where picked
    // bands give "ohms". Computing picks no band, so the active one stays 1.
    golden(u"ohms, two digits"_qs, u"type 47; compute"_qs, u"47 Ohms ±5%"_qs,
           u"yellow violet black gold"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // One digit needs a zero after it and a multiplier that takes it back: 40 × 0.1 = 4.
    golden(
        u"ohms, one digit"_qs, u"type 4; compute"_qs, u"4 Ohms ±5%"_qs,
        u"yellow black gold gold"_qs, u"4"_qs, u"1"_qs, u"4 Ohms ±5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 3.9 ohms y 4.3 ohms."_qs);
    golden(u"ohms, trailing zero"_qs, u"type 470; compute"_qs, u"470 Ohms ±5%"_qs,
           u"yellow violet brown gold"_qs, u"470"_qs, u"1"_qs, u"470 Ohms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // Four bands have room for two digits, so a third one is accepted just when it is 0, as in
    // 470. The 9 is gone from the entry itself, not merely from the bands.
    golden(u"ohms, a third digit not 0 is dropped"_qs, u"type 479; compute"_qs, u"47 Ohms ±5%"_qs,
           u"yellow violet black gold"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // In ohms on four bands the comma is not accepted, so "4,7" becomes 47, ten times what the
    // same keys mean in kilo-ohms.
    golden(u"ohms, a comma is dropped"_qs, u"type 4,7; compute"_qs, u"47 Ohms ±5%"_qs,
           u"yellow violet black gold"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // The leading zero stays in the entry and the line and takes the black first band. The tip
    // works from the value, 5 ohms.
    golden(
        u"ohms, leading zero"_qs, u"type 05; compute"_qs, u"05 Ohms ±5%"_qs,
        u"black green black gold"_qs, u"05"_qs, u"1"_qs, u"05 Ohms ±5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 4.7 ohms y 5.1 ohms."_qs);
    golden(u"ohms, zero"_qs, u"type 0; compute"_qs, u"0 Ohms ±5%"_qs, u"black black gold gold"_qs,
           u"0"_qs, u"1"_qs, u"0 Ohms ±5%"_qs, u""_qs, u""_qs);
    // The number after "tol" is a position in the tolerance list of the present band mode: on four
    // bands 1 is ±0,5%, 2 is ±1%, 3 is ±2%, 5 is ±10% and 6 is ±20%. Rows without a "tol" step get
    // ±5%.
    golden(u"ohms, ±0,5%"_qs, u"tol 1; type 47; compute"_qs, u"47 Ohms ±0,5%"_qs,
           u"yellow violet black green"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±0,5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"ohms, ±1%"_qs, u"tol 2; type 47; compute"_qs, u"47 Ohms ±1%"_qs,
           u"yellow violet black brown"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±1%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"ohms, ±2%"_qs, u"tol 3; type 47; compute"_qs, u"47 Ohms ±2%"_qs,
           u"yellow violet black red"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±2%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"ohms, ±10%"_qs, u"tol 5; type 47; compute"_qs, u"47 Ohms ±10%"_qs,
           u"yellow violet black silver"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±10%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // ±20% is shown by the absence of a fourth band, so "none" here is a computed colour and not
    // an unset one.
    golden(u"ohms, ±20%"_qs, u"tol 6; type 47; compute"_qs, u"47 Ohms ±20%"_qs,
           u"yellow violet black none"_qs, u"47"_qs, u"1"_qs, u"47 Ohms ±20%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // 4,7 kilo-ohms are 4700 ohms: 47 × 100, so the multiplier is red.
    golden(u"kilo-ohms, d,d"_qs, u"unit K; type 4,7; compute"_qs, u"4,7 Khms ±5%"_qs,
           u"yellow violet red gold"_qs, u"4,7"_qs, u"1"_qs, u"4,7 Khms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // 05 × 100 = 500 ohms. The line keeps the unit chosen, while the tip gives the neighbours in
    // the unit that suits their size.
    golden(
        u"kilo-ohms, 0,5"_qs, u"unit K; type 0,5; compute"_qs, u"0,5 Khms ±5%"_qs,
        u"black green red gold"_qs, u"0,5"_qs, u"1"_qs, u"0,5 Khms ±5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 470 ohms y 510 ohms."_qs);
    golden(u"kilo-ohms, dd0"_qs, u"unit K; type 470; compute"_qs, u"470 Khms ±5%"_qs,
           u"yellow violet yellow gold"_qs, u"470"_qs, u"1"_qs, u"470 Khms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"kilo-ohms, one digit"_qs, u"unit K; type 1; compute"_qs, u"1 Khms ±5%"_qs,
           u"brown black red gold"_qs, u"1"_qs, u"1"_qs, u"1 Khms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // The comma with nothing after it is gone from both the entry and the line once computed.
    golden(
        u"kilo-ohms, trailing comma"_qs, u"unit K; type 4,; compute"_qs, u"4 Khms ±5%"_qs,
        u"yellow black red gold"_qs, u"4"_qs, u"1"_qs, u"4 Khms ±5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 3.9 Kohms y 4.3 Kohms."_qs);
    golden(
        u"kilo-ohms, comma first dropped"_qs, u"unit K; type ,4; compute"_qs, u"4 Khms ±5%"_qs,
        u"yellow black red gold"_qs, u"4"_qs, u"1"_qs, u"4 Khms ±5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 3.9 Kohms y 4.3 Kohms."_qs);
    // Just one comma is kept, so the second is dropped and the 7 still arrives as the decimal.
    golden(u"kilo-ohms, two commas"_qs, u"unit K; type 4,,7; compute"_qs, u"4,7 Khms ±5%"_qs,
           u"yellow violet red gold"_qs, u"4,7"_qs, u"1"_qs, u"4,7 Khms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"kilo-ohms, third digit not 0"_qs, u"unit K; type 475; compute"_qs, u"47 Khms ±5%"_qs,
           u"yellow violet orange gold"_qs, u"47"_qs, u"1"_qs, u"47 Khms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"mega-ohms, d,d"_qs, u"unit M; type 2,2; compute"_qs, u"2,2 Mhms ±5%"_qs,
           u"red red green gold"_qs, u"2,2"_qs, u"1"_qs, u"2,2 Mhms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"mega-ohms, two digits"_qs, u"unit M; type 10; compute"_qs, u"10 Mhms ±5%"_qs,
           u"brown black blue gold"_qs, u"10"_qs, u"1"_qs, u"10 Mhms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // 99 × 10^7. The upper neighbour passes into the next unit and is written as 1 Gohms.
    golden(
        u"mega-ohms, dd0"_qs, u"unit M; type 990; compute"_qs, u"990 Mhms ±5%"_qs,
        u"white white violet gold"_qs, u"990"_qs, u"1"_qs, u"990 Mhms ±5%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 910 Mohms y 1 Gohms."_qs);
    // With nothing typed the number part is empty, so the line begins with the space before the
    // unit. The tolerance band is coloured all the same, and there is no value to give a series
    // mark.
    golden(u"compute of an empty entry"_qs, u"compute"_qs, u" Ohms ±5%"_qs,
           u"none none none gold"_qs, u""_qs, u"1"_qs, u" Ohms ±5%"_qs, u""_qs, u""_qs);
    golden(u"compute of an empty entry, kilo-ohms"_qs, u"unit K; compute"_qs, u" Khms ±5%"_qs,
           u"none none none gold"_qs, u""_qs, u"1"_qs, u" Khms ±5%"_qs, u""_qs, u""_qs);
    // The 1 would be a third digit other than 0, so the entry stays 47, yet the result is cleared:
    // the keystroke is enough, even when it leaves the entry unchanged.
    golden(u"typing clears the result"_qs, u"type 47; compute; type 1"_qs, u""_qs,
           u"none none none none"_qs, u"47"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs);
    golden(u"erasing clears the result, silently"_qs, u"type 47; compute; erase"_qs, u""_qs,
           u"none none none none"_qs, u"4"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs);
    // Clearing empties the bands and the line but leaves the entry, and the command's caption is
    // told because something shown went away.
    golden(u"clear all after a compute"_qs, u"type 47; compute; clear"_qs, u""_qs,
           u"none none none none"_qs, u"47"_qs, u"1"_qs, u"Limpiar todo"_qs, u""_qs, u""_qs);
    golden(u"clear all keeps the entry"_qs, u"type 47; compute; clear; compute"_qs,
           u"47 Ohms ±5%"_qs, u"yellow violet black gold"_qs, u"47"_qs, u"1"_qs,
           u"47 Ohms ±5%, E3"_qs, u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    golden(u"clear all with nothing shown"_qs, u"clear"_qs, u""_qs, u"none none none none"_qs,
           u""_qs, u"1"_qs, u""_qs, u""_qs, u""_qs);
    // The active band survives the clearing: 2 is still the one chosen last.
    golden(u"clear all after picks"_qs, u"pick 1 red; pick 2 red; clear"_qs, u""_qs,
           u"none none none none"_qs, u""_qs, u"2"_qs, u"Limpiar todo"_qs, u""_qs, u""_qs);
    // Changing the unit empties the entry too, which "clear" does not, and its own caption is what
    // is told.
    golden(u"a unit clears everything"_qs, u"type 47; compute; unit K"_qs, u""_qs,
           u"none none none none"_qs, u""_qs, u"1"_qs, u"K Ohms"_qs, u""_qs, u""_qs);
    golden(u"a unit after picks"_qs, u"pick 1 red; unit M"_qs, u""_qs, u"none none none none"_qs,
           u""_qs, u"1"_qs, u"M Ohms"_qs, u""_qs, u""_qs);
    // Choosing the unit already in use changes nothing and tells nothing.
    golden(u"the same unit again"_qs, u"type 47; compute; unit R"_qs, u"47 Ohms ±5%"_qs,
           u"yellow violet black gold"_qs, u"47"_qs, u"1"_qs, u""_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // A new tolerance waits for the next compute; the line and bands go on showing ±5%.
    golden(u"a tolerance alone changes nothing shown"_qs, u"type 47; compute; tol 2"_qs,
           u"47 Ohms ±5%"_qs, u"yellow violet black gold"_qs, u"47"_qs, u"1"_qs, u""_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // Stepping replaces the entry with the next standard value and computes it, with no separate
    // compute step: 47 goes to 51 in E24.
    golden(u"page up in ohms"_qs, u"type 47; up"_qs, u"51 Ohms ±5%"_qs,
           u"green brown black gold"_qs, u"51"_qs, u"1"_qs, u"51 Ohms ±5%, E24"_qs, u"E24"_qs,
           u"Valor normalizado de la serie E24."_qs);
    golden(u"page up twice"_qs, u"type 47; up; up"_qs, u"56 Ohms ±5%"_qs,
           u"green blue black gold"_qs, u"56"_qs, u"1"_qs, u"56 Ohms ±5%, E12"_qs, u"E12"_qs,
           u"Valor normalizado de la serie E12."_qs);
    golden(u"page down"_qs, u"type 47; down"_qs, u"43 Ohms ±5%"_qs, u"yellow orange black gold"_qs,
           u"43"_qs, u"1"_qs, u"43 Ohms ±5%, E24"_qs, u"E24"_qs,
           u"Valor normalizado de la serie E24."_qs);
    // An empty entry steps to the lowest value, 1 ohm, coloured as 10 × 0.1.
    golden(u"page up from an empty entry"_qs, u"up"_qs, u"1 Ohms ±5%"_qs,
           u"brown black gold gold"_qs, u"1"_qs, u"1"_qs, u"1 Ohms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // There is nothing below 1 ohm, so the entry stays and no result is computed.
    golden(u"page down at the lowest"_qs, u"type 1; down"_qs, u""_qs, u"none none none none"_qs,
           u"1"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs);
    // The value after 910 ohms is 1000, so the step also changes the unit and the entry becomes 1.
    // The next row crosses back the other way.
    golden(u"page up into kilo-ohms"_qs, u"type 910; up"_qs, u"1 Khms ±5%"_qs,
           u"brown black red gold"_qs, u"1"_qs, u"1"_qs, u"1 Khms ±5%, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"page down out of kilo-ohms"_qs, u"unit K; type 1; down"_qs, u"910 Ohms ±5%"_qs,
           u"white brown brown gold"_qs, u"910"_qs, u"1"_qs, u"910 Ohms ±5%, E24"_qs, u"E24"_qs,
           u"Valor normalizado de la serie E24."_qs);
    golden(u"page up in mega-ohms"_qs, u"unit M; type 8,2; up"_qs, u"9,1 Mhms ±5%"_qs,
           u"white brown green gold"_qs, u"9,1"_qs, u"1"_qs, u"9,1 Mhms ±5%, E24"_qs, u"E24"_qs,
           u"Valor normalizado de la serie E24."_qs);
    // ±1% would suggest E96, but its next value, 47.5, needs three digits and four bands carry
    // two, so the step goes to 51.
    golden(u"page up at ±1% steps E24 on four bands"_qs, u"tol 2; type 47; up"_qs,
           u"51 Ohms ±1%"_qs, u"green brown black brown"_qs, u"51"_qs, u"1"_qs,
           u"51 Ohms ±1%, E24"_qs, u"E24"_qs, u"Valor normalizado de la serie E24."_qs);
    golden(u"page up at ±20% steps E6"_qs, u"tol 6; type 47; up"_qs, u"68 Ohms ±20%"_qs,
           u"blue grey black none"_qs, u"68"_qs, u"1"_qs, u"68 Ohms ±20%, E6"_qs, u"E6"_qs,
           u"Valor normalizado de la serie E6."_qs);
    golden(u"page up at ±10%"_qs, u"tol 5; type 47; up"_qs, u"56 Ohms ±10%"_qs,
           u"green blue black silver"_qs, u"56"_qs, u"1"_qs, u"56 Ohms ±10%, E12"_qs, u"E12"_qs,
           u"Valor normalizado de la serie E12."_qs);
    // No value above 990 Mohms can be reached, so the entry is kept and no result appears.
    golden(u"page up at the top"_qs, u"unit M; type 990; up"_qs, u""_qs, u"none none none none"_qs,
           u"990"_qs, u"1"_qs, u""_qs, u""_qs, u""_qs);
    // a new band mode is told with no result shown too: every band changed
    golden(u"five bands from nothing"_qs, u"bands 5"_qs, u""_qs, u"none none none none none"_qs,
           u""_qs, u"1"_qs, u"5 bandas"_qs, u""_qs, u""_qs);
    // and a unit that empties an entry, as a result cleared is told
    golden(u"a unit empties a typed entry"_qs, u"type 47; unit K"_qs, u""_qs,
           u"none none none none"_qs, u""_qs, u"1"_qs, u"K Ohms"_qs, u""_qs, u""_qs);
    // With no result shown and nothing typed the change empties nothing, so it is silent, unlike
    // the row before.
    golden(u"a unit with nothing typed"_qs, u"unit K"_qs, u""_qs, u"none none none none"_qs, u""_qs,
           u"1"_qs, u""_qs, u""_qs, u""_qs);
    // With five bands the first digit counts hundreds: 4 × 100 = 400.
    golden(
        u"five bands: 1"_qs, u"bands 5; pick 1 yellow"_qs, u"400 ohms"_qs,
        u"yellow none none none none"_qs, u""_qs, u"1"_qs, u"400 ohms, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 390 ohms y 430 ohms."_qs);
    golden(u"five bands: 2"_qs, u"bands 5; pick 1 yellow; pick 2 violet"_qs, u"470 ohms"_qs,
           u"yellow violet none none none"_qs, u""_qs, u"2"_qs, u"470 ohms, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // Black puts a 0 where the unset third digit already counted as 0. The line stays at 470 ohms,
    // so nothing is told.
    golden(u"five bands: 3"_qs, u"bands 5; pick 1 yellow; pick 2 violet; pick 3 black"_qs,
           u"470 ohms"_qs, u"yellow violet black none none"_qs, u""_qs, u"3"_qs, u""_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"five bands: 4"_qs,
           u"bands 5; pick 1 yellow; pick 2 violet; pick 3 black; pick 4 brown"_qs, u"4.7 Kohms"_qs,
           u"yellow violet black brown none"_qs, u""_qs, u"4"_qs, u"4.7 Kohms, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    golden(u"five bands: 5"_qs,
           u"bands 5; pick 1 yellow; pick 2 violet; pick 3 black; pick 4 brown; pick 5 brown"_qs,
           u"4.7 Kohms ±1%"_qs, u"yellow violet black brown brown"_qs, u""_qs, u"5"_qs,
           u"4.7 Kohms ±1%, E3"_qs, u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    // Pink multiplies by 0.001: 100 × 0.001 = 0.1 ohms. The tolerance of picked five-band readings
    // is written with a point, where four bands use a comma.
    golden(u"five bands, pink"_qs,
           u"bands 5; pick 1 brown; pick 2 black; pick 3 black; pick 4 pink; pick 5 violet"_qs,
           u"0.1 ohms ±0.1%"_qs, u"brown black black pink violet"_qs, u""_qs, u"5"_qs,
           u"0.1 ohms ±0.1%, E3"_qs, u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    golden(u"five bands, tolerance alone"_qs, u"bands 5; pick 5 grey"_qs, u"0 ohms ±0.01%"_qs,
           u"none none none none grey"_qs, u""_qs, u"5"_qs, u"0 ohms ±0.01%"_qs, u""_qs, u""_qs);
    golden(
        u"six bands"_qs,
        u"bands 6; pick 1 red; pick 2 red; pick 3 black; pick 4 black; pick 5 brown; pick 6 red"_qs,
        u"220 ohms ±1% 50 ppm/K"_qs, u"red red black black brown red"_qs, u""_qs, u"6"_qs,
        u"220 ohms ±1% 50 ppm/K, E3"_qs, u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    // 499 × 10^9. Six bands write the value in Gohms, while the four-band line stops at Mohms.
    golden(
        u"six bands, giga-ohms"_qs,
        u"bands 6; pick 1 yellow; pick 2 white; pick 3 white; pick 4 white; pick 5 orange; pick 6 black"_qs,
        u"499 Gohms ±0.05% 250 ppm/K"_qs, u"yellow white white white orange black"_qs, u""_qs,
        u"6"_qs, u"499 Gohms ±0.05% 250 ppm/K, E96"_qs, u"E96"_qs,
        u"Valor normalizado de la serie E96."_qs);
    golden(u"six bands, coefficient alone"_qs, u"bands 6; pick 6 yellow"_qs, u"0 ohms 25 ppm/K"_qs,
           u"none none none none none yellow"_qs, u""_qs, u"6"_qs, u"0 ohms 25 ppm/K"_qs, u""_qs,
           u""_qs);
    golden(u"five bands typed, ohms"_qs, u"bands 5; type 499; compute"_qs, u"499 Ohms ±1%"_qs,
           u"yellow white white black brown"_qs, u"499"_qs, u"1"_qs, u"499 Ohms ±1%, E96"_qs,
           u"E96"_qs, u"Valor normalizado de la serie E96."_qs);
    // 4,99 kilo-ohms are 4990 ohms, 499 × 10: three digits are kept here where four bands would
    // keep two.
    golden(u"five bands typed, kilo-ohms"_qs, u"bands 5; unit K; type 4,99; compute"_qs,
           u"4,99 Khms ±1%"_qs, u"yellow white white brown brown"_qs, u"4,99"_qs, u"1"_qs,
           u"4,99 Khms ±1%, E96"_qs, u"E96"_qs, u"Valor normalizado de la serie E96."_qs);
    // The same position 1 that means ±0,5% on four bands means ±0,05% here, because each mode has
    // its own list.
    golden(u"five bands typed, ±0,05%"_qs, u"bands 5; tol 1; unit K; type 4,7; compute"_qs,
           u"4,7 Khms ±0,05%"_qs, u"yellow violet black brown orange"_qs, u"4,7"_qs, u"1"_qs,
           u"4,7 Khms ±0,05%, E3"_qs, u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    golden(u"five bands typed, ±2%"_qs, u"bands 5; tol 6; unit M; type 1,5; compute"_qs,
           u"1,5 Mhms ±2%"_qs, u"brown green black yellow red"_qs, u"1,5"_qs, u"1"_qs,
           u"1,5 Mhms ±2%, E6"_qs, u"E6"_qs, u"Valor normalizado de la serie E6."_qs);
    // A comma typed first is dropped, leaving 5, which three digit bands write as 500 × 0.01, with
    // silver as the multiplier.
    golden(
        u"five bands typed, a comma first"_qs, u"bands 5; type ,5; compute"_qs, u"5 Ohms ±1%"_qs,
        u"green black black silver brown"_qs, u"5"_qs, u"1"_qs, u"5 Ohms ±1%, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E96 son 4.99 ohms y 5.11 ohms."_qs);
    golden(u"five bands typed, four digits"_qs, u"bands 5; type 1234; compute"_qs,
           u"123 Ohms ±1%"_qs, u"brown red orange black brown"_qs, u"123"_qs, u"1"_qs,
           u"123 Ohms ±1%, E192"_qs, u"E192"_qs, u"Valor normalizado de la serie E192."_qs);
    golden(u"five bands typed, trailing comma"_qs, u"bands 5; unit K; type 12,; compute"_qs,
           u"12 Khms ±1%"_qs, u"brown red black red brown"_qs, u"12"_qs, u"1"_qs,
           u"12 Khms ±1%, E12"_qs, u"E12"_qs, u"Valor normalizado de la serie E12."_qs);
    // With five bands the comma is accepted in ohms as well: 0,47 is 470 × 0.001, so the
    // multiplier is pink and the leading zero takes no band.
    golden(u"five bands typed, below an ohm"_qs, u"bands 5; type 0,47; compute"_qs,
           u"0,47 Ohms ±1%"_qs, u"yellow violet black pink brown"_qs, u"0,47"_qs, u"1"_qs,
           u"0,47 Ohms ±1%, E3"_qs, u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    // The coefficient picked before typing outlives both the typing and the compute, and band 6
    // stays the active one. Without a pick, as in the next row, it is brown, 100 ppm/K.
    golden(u"six bands typed, the coefficient picked last"_qs,
           u"bands 6; pick 6 red; type 220; compute"_qs, u"220 Ohms ±1% 50 ppm/K"_qs,
           u"red red black black brown red"_qs, u"220"_qs, u"6"_qs, u"220 Ohms ±1% 50 ppm/K, E3"_qs,
           u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    golden(u"six bands typed, the default coefficient"_qs, u"bands 6; unit K; type 4,7; compute"_qs,
           u"4,7 Khms ±1% 100 ppm/K"_qs, u"yellow violet black brown brown brown"_qs, u"4,7"_qs,
           u"1"_qs, u"4,7 Khms ±1% 100 ppm/K, E3"_qs, u"E3"_qs,
           u"Valor normalizado de la serie E3."_qs);
    // With three digit bands the ±1% step can follow E96, so 4,7 goes to 4,75 rather than to a
    // value of E24.
    golden(u"five bands, page up"_qs, u"bands 5; unit K; type 4,7; up"_qs, u"4,75 Khms ±1%"_qs,
           u"yellow violet green brown brown"_qs, u"4,75"_qs, u"1"_qs, u"4,75 Khms ±1%, E96"_qs,
           u"E96"_qs, u"Valor normalizado de la serie E96."_qs);
    golden(u"five bands, page up ±0,1%"_qs, u"bands 5; tol 2; type 100; up"_qs,
           u"101 Ohms ±0,1%"_qs, u"brown black brown black violet"_qs, u"101"_qs, u"1"_qs,
           u"101 Ohms ±0,1%, E192"_qs, u"E192"_qs, u"Valor normalizado de la serie E192."_qs);
    golden(u"five bands back to four after picks"_qs, u"bands 5; pick 1 red; bands 4"_qs, u""_qs,
           u"none none none none"_qs, u""_qs, u"1"_qs, u"4 bandas"_qs, u""_qs, u""_qs);
    golden(u"five to six after a result"_qs, u"bands 5; pick 1 red; bands 6"_qs, u""_qs,
           u"none none none none none none"_qs, u""_qs, u"1"_qs, u"6 bandas"_qs, u""_qs, u""_qs);
    golden(u"five bands, clear all"_qs, u"bands 5; pick 1 red; pick 2 red; clear"_qs, u""_qs,
           u"none none none none none"_qs, u""_qs, u"2"_qs, u"Limpiar todo"_qs, u""_qs, u""_qs);
    golden(u"five bands, unit change"_qs, u"bands 5; type 47; compute; unit K"_qs, u""_qs,
           u"none none none none none"_qs, u""_qs, u"1"_qs, u"K Ohms"_qs, u""_qs, u""_qs);
    // Five bands start at ±1% where four start at ±5%. Three digits write 47 as 470 × 0.1, so the
    // multiplier is gold.
    golden(u"a mode's tolerance is its default"_qs, u"bands 5; type 47; compute"_qs,
           u"47 Ohms ±1%"_qs, u"yellow violet black gold brown"_qs, u"47"_qs, u"1"_qs,
           u"47 Ohms ±1%, E3"_qs, u"E3"_qs, u"Valor normalizado de la serie E3."_qs);
    // The change of mode forgets band 6, which four bands do not have, so "again" falls on band 1
    // as it does at a fresh start.
    golden(
        u"the band chosen last goes with the mode"_qs,
        u"bands 6; pick 6 red; bands 4; again blue"_qs, u"60 ohms"_qs, u"blue none none none"_qs,
        u""_qs, u"1"_qs, u"60 ohms, no E"_qs, u"no E"_qs,
        u"No es un valor normalizado. Los más cercanos de la serie E24 son 56 ohms y 62 ohms."_qs);
}

// What the window shows after each road, as it showed it before the reading was one
// object (recorded from the window itself).
void TestReading::everyRoad()
{
    QFETCH(QString, steps);
    // The decimal point is fixed here so that the expected texts do not depend on the machine's
    // locale. Typed entries still use the comma, so a row can hold "4,7 Khms" in its line and "4.3
    // Kohms" in its tip.
    Reading r(m_language, NumberText(QLatin1Char('.')));
    // Splitting at the semicolon leaves commas free for typed numbers such as "4,7". The rows
    // separate steps with "; ", so each piece after the first reaches perform with a leading
    // space.
    const QStringList all = steps.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < all.size(); ++i) {
        // In "type 47; compute; tol 2" the words told by the compute would otherwise be taken for
        // those of the last step, which must tell nothing. With a single step this runs before
        // anything was done.
        if (i == all.size() - 1)
            r.takeAnnouncement(); // what the last step tells, alone
        perform(r, all[i]);
        // A failed Qt Test check returns just from the function it stands in, so a failure inside
        // perform has to be looked for here. Going on would compare the results of a half-done
        // road.
        if (QTest::currentTestFailed())
            return;
    }
    QTEST(r.resultLine(), "line");
    QTEST(shownBands(r), "bands");
    QTEST(r.entry(), "entry");
    // QTEST needs the same type as the column, which is a QString, so the band number is turned
    // into text first.
    QTEST(QString::number(r.activeBand()), "activeBand");
    QTEST(r.takeAnnouncement().words, "told");
    QTEST(r.seriesMark().text, "mark");
    QTEST(r.seriesMark().toolTip, "markTip");
}

// Runs on a core application without a display. The moc include below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
