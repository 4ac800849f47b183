/*
 * Checks the entry filters in two ways. Tables feed whole strings through a single pass of each
 * filter, which shows how a character is judged by its place in the input. The typing table then
 * builds the text key by key through type() and settle(), as an entry would, so each key meets
 * text that is already filtered. The two ways can differ for the same characters, and both results
 * are part of the expected behaviour.
 */
#include "core/reading/EntryFilters.h"

#include <QTest>

using namespace vintoral;

namespace {

using Filter = QString (*)(const QString &);

// What the entry does with one change: the filter runs again on its own output until
// the text stands, as the change rule re-enters itself through the text setter.
QString settle(Filter filter, QString text)
{
    // Ends only when a pass changes nothing, so a filter used here must reach a fixed point. With
    // filtrarohms, "471" gives "47", which differs and is filtered again; "47" gives "47" and the
    // loop stops.
    for (QString next = filter(text); next != text; next = filter(text))
        text = next;
    return text;
}

// Typing key by key into an entry of at most three characters.
QString type(Filter filter, const QString &keys)
{
    QString text;
    for (const QChar key : keys) {
        // The limit is tested against the settled text, not the number of keys pressed. A refused
        // key therefore uses up no room: after "471" the text is "47" and one more key would still
        // be tried.
        if (text.size() < 3)
            text = settle(filter, text + key);
    }
    return text;
}

} // namespace

// Qt Test runs the slot with the _data suffix first and then calls its partner once per row, so
// the two names must stay paired and the column names must match the QFETCH variables.
class TestEntryFilters : public QObject
{
    Q_OBJECT
private slots:
    void filtrarohms_data();
    void filtrarohms();
    void filtrardecimales_data();
    void filtrardecimales();
    void quitarcoma_data();
    void quitarcoma();
    void typing_data();
    void typing();
};

void TestEntryFilters::filtrarohms_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one digit") << "4"
                               << "4";
    QTest::newRow("two digits") << "47"
                                << "47";
    QTest::newRow("third is 0") << "470"
                                << "470";
    QTest::newRow("third not 0") << "471"
                                 << "47";
    QTest::newRow("comma dropped") << "4,"
                                   << "4";
    // Places are counted in the input, not in the result. The 7 is third here, where only 0 is
    // accepted, so it goes even though dropping the comma would have made it the second character.
    QTest::newRow("decimal refused") << "4,7"
                                     << "4";
    QTest::newRow("0 in place 3 after a dropped comma") << "4,0"
                                                        << "40";
    QTest::newRow("letter dropped, positions kept") << "4a0"
                                                    << "40";
    QTest::newRow("only the 0 at place 3 stays") << ",,0"
                                                 << "0";
    QTest::newRow("full stop refused") << "4.7"
                                       << "4";
    QTest::newRow("blank and sign refused") << " -5"
                                            << "";
    // The second 0 is at place 4, so being a 0 does not save it.
    QTest::newRow("nothing past place 3") << "4700"
                                          << "470";
    QTest::newRow("leading zero allowed") << "05"
                                          << "05";
    QTest::newRow("non-ASCII digit refused") << u"4\u0663"_qs << "4";
}

void TestEntryFilters::filtrarohms()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    // The qualifier is needed: inside the class the plain name finds this slot, which hides the
    // free function.
    QCOMPARE(vintoral::filtrarohms(input), result);
}

void TestEntryFilters::filtrardecimales_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one digit") << "4"
                               << "4";
    QTest::newRow("comma still to be followed") << "4,"
                                                << "4,";
    QTest::newRow("one decimal") << "4,7"
                                 << "4,7";
    QTest::newRow("leading zero") << "0,5"
                                  << "0,5";
    QTest::newRow("two digits") << "47"
                                << "47";
    QTest::newRow("dd0") << "470"
                         << "470";
    QTest::newRow("third not 0") << "471"
                                 << "47";
    QTest::newRow("comma at place 3") << "47,"
                                      << "47";
    QTest::newRow("second comma") << "4,,"
                                  << "4,";
    QTest::newRow("leading comma empties") << ",47"
                                           << "";
    QTest::newRow("lone comma") << ","
                                << "";
    // At place 3 a digit other than 0 stays only when a comma is before it. Compare "4,7", kept
    // whole, with "4a7", where the dropped letter does not count as a comma.
    QTest::newRow("letter, then 7 at place 3") << "4a7"
                                               << "4";
    QTest::newRow("letter, then 0 at place 3") << "4a0"
                                               << "40";
    // One pass can leave text that the same filter would treat differently as input: the comma is
    // second here and stays, yet in the result it leads, and a leading comma empties the text in
    // the ",47" row. This is why settle() repeats the filter.
    QTest::newRow("letter first, comma kept") << "a,4"
                                              << ",4";
    QTest::newRow("full stop refused") << "4.7"
                                       << "4";
    // The filter itself sets no length limit after a comma. The three-character limit belongs to
    // the entry and is modelled in type().
    QTest::newRow("no cut by length") << "4,75"
                                      << "4,75";
    QTest::newRow("after a second comma nothing") << "4,7,1"
                                                  << "4,7";
    // Only the sign is lost, since the 4 stands at place 2. In the ohms row " -5" the digit is at
    // place 3 and goes too.
    QTest::newRow("sign refused") << "-4"
                                  << "4";
}

void TestEntryFilters::filtrardecimales()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    QCOMPARE(vintoral::filtrardecimales(input), result);
}

void TestEntryFilters::quitarcoma_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::newRow("trailing comma") << "4,"
                                    << "4";
    QTest::newRow("lone comma") << ","
                                << "";
    QTest::newRow("inner comma stays") << "4,7"
                                       << "4,7";
    QTest::newRow("empty") << ""
                           << "";
    // Unlike the filters, this function is checked for one application only; repeating it until
    // the text stands would strip both commas.
    QTest::newRow("only one comma taken") << "4,,"
                                          << "4,";
    QTest::newRow("no comma") << "47"
                              << "47";
}

void TestEntryFilters::quitarcoma()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    QCOMPARE(vintoral::quitarcoma(input), result);
}

void TestEntryFilters::typing_data()
{
    QTest::addColumn<bool>("ohms");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entry");
    QTest::newRow("ohms: 4 7 1") << true << "471"
                                 << "47";
    QTest::newRow("ohms: 4 comma") << true << "4,"
                                   << "4";
    QTest::newRow("ohms: 4 comma 0") << true << "4,0"
                                     << "40";
    QTest::newRow("ohms: 4 7 0") << true << "470"
                                 << "470";
    QTest::newRow("ohms: letters and full stop") << true << "a.b"
                                                 << "";
    QTest::newRow("kilo: 4 comma 7") << false << "4,7"
                                     << "4,7";
    QTest::newRow("kilo: 4 7 comma") << false << "47,"
                                     << "47";
    QTest::newRow("kilo: 4 7 1") << false << "471"
                                 << "47";
    QTest::newRow("kilo: 4 7 0") << false << "470"
                                 << "470";
    // Typed and whole input part ways here. The lone comma settles to nothing, so 4 and 7 then
    // arrive as the first two characters and stay, while ",47" in a single pass gives an empty
    // text.
    QTest::newRow("kilo: comma first") << false << ",47"
                                       << "47";
    QTest::newRow("kilo: second comma refused") << false << "4,,"
                                                << "4,";
    QTest::newRow("kilo: 0 comma 5") << false << "0,5"
                                     << "0,5";
    // The full stop is gone before the 7 arrives, so the 7 lands at place 2 and is kept. The whole
    // string "4.7" has it at place 3 and loses it.
    QTest::newRow("kilo: full stop refused") << false << "4.7"
                                             << "47";
}

void TestEntryFilters::typing()
{
    QFETCH(bool, ohms);
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    // Both filters share one signature, so the row's flag can select either through a plain
    // function pointer.
    QCOMPARE(type(ohms ? &vintoral::filtrarohms : &vintoral::filtrardecimales, keys), entry);
}

QTEST_APPLESS_MAIN(TestEntryFilters)
#include "tst_entryfilters.moc"
