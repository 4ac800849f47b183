/*
 * Checks the Windows-1252 codec in both directions, and the list reader that chooses between UTF-8
 * and Windows-1252. A slot ending in _data fills a table, and Qt Test runs the slot of the same
 * name once per row. The codec rows must convert both ways, while the list rows are only decoded.
 */
#include "formats/Cp1252.h"
#include "formats/TextLines.h"

#include <QTest>

using namespace vintoral;

class TestCp1252 : public QObject
{
    Q_OBJECT
private slots:
    void characters_data();
    void characters();
    void everyByteRoundTrips();
    void unmappableBecomesQuestionMark();
    void listsAreReadAsTheirBytesAre_data();
    void listsAreReadAsTheirBytesAre();
};

void TestCp1252::characters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Ohms") << "Ohms";
    // The literal is split because a hex escape takes every hex digit that follows: "\xB15" would
    // be a single escape. In "espa\xF1ol" the "o" ends it by itself.
    QTest::newRow("plus-minus is 177") << QByteArray("\xB1"
                                                     "5%")
                                       << u"±5%"_qs;
    QTest::newRow("n with tilde") << QByteArray("espa\xF1ol.vtl") << u"español.vtl"_qs;
    QTest::newRow("euro") << QByteArray("\x80") << u"\u20AC"_qs;
    QTest::newRow("curly quotes and dash")
        << QByteArray("\x93x\x94\x96") << u"\u201Cx\u201D\u2013"_qs;
    QTest::newRow("bullet") << QByteArray("\x95") << u"\u2022"_qs;
}

void TestCp1252::characters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(cp1252::decode(bytes), text);
    QCOMPARE(cp1252::encode(text), bytes);
}

void TestCp1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Windows-1252 leaves a few bytes, such as 0x81, without a character. Decoding must still give
    // each its own, or encoding could not bring the byte back.
    QCOMPARE(cp1252::encode(cp1252::decode(all)), all);
}

void TestCp1252::unmappableBecomesQuestionMark()
{
    QCOMPARE(cp1252::encode(u"a\u4E2Db"), QByteArray("a?b"));
}

// A list of one's own (a stock list, values to label): UTF-8 where the bytes are UTF-8,
// with or without its mark, else Windows-1252.
void TestCp1252::listsAreReadAsTheirBytesAre_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("4.7 k\xCE\xA9\n") << u"4.7 kΩ\n"_qs;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                       "4.7 k\xCE\xA9")
                                         << u"4.7 kΩ"_qs;
    QTest::newRow("Windows-1252") << QByteArray("4k7 \xB1"
                                                "5%")
                                  << u"4k7 ±5%"_qs;
    // CE A9 alone would be an omega in UTF-8, but B5 cannot start a character there. That one byte
    // turns the whole input to Windows-1252, so the first two bytes come out as two characters.
    QTest::newRow("one byte that is no UTF-8 makes it Windows-1252")
        << QByteArray("\xCE\xA9 \xB5") << u"Î© µ"_qs;
    QTest::newRow("ASCII either way") << QByteArray("10k\r\n") << "10k\r\n";
}

void TestCp1252::listsAreReadAsTheirBytesAre()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeList(bytes), text);
    // and its entries: "#" starts a comment anywhere, blank lines give none
    const QList<ListEntry> entries = listEntries(u"# top\n4k7 # a\n\n  10k  \n#\n"_qs);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].line, 2);
    QCOMPARE(entries[0].text, "4k7");
    QCOMPARE(entries[1].line, 4);
    QCOMPARE(entries[1].text, "10k");
}

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
