/*
 * Pins down the conversion between bytes and text in both directions with a table of pairs, then
 * covers the edges with a sweep over all 256 byte values and a character the code page lacks.
 */
#include "formats/Cp1252.h"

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
};

void TestCp1252::characters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Ohms") << "Ohms";
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the 5
    // would join B1.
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
    // The counter is an int because an 8-bit char could never reach 256 and end the loop.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QCOMPARE(cp1252::encode(cp1252::decode(all)), all);
}

void TestCp1252::unmappableBecomesQuestionMark()
{
    QCOMPARE(cp1252::encode(u"a\u4E2Db"), QByteArray("a?b"));
}

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
