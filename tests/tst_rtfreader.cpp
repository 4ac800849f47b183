/*
 * Runs RTF byte strings through rtf::read, flattens the resulting document into one text line per
 * paragraph and compares that with the expected text. Rows mostly give only a body, which doc()
 * wraps in a fixed header, so font and colour numbers in them refer to the tables written there.
 * Other tests cover telling RTF from other bytes, a sample file from the test data folder, and
 * damaged or oversized input, which must keep some of its text and end within a time limit. The
 * rows live in _data functions, and the test bodies fetch them by column name.
 */
#include "formats/RtfReader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace vintoral;

namespace {

// A paragraph per line: an alignment mark (">" right, "^" centre, "=" justify), then
// each run as {attributes}text or bare text when it has none.
QString describe(const rtf::Document &doc)
{
    QStringList lines;
    for (const rtf::Paragraph &p : doc.paragraphs) {
        QString line;
        if (p.align == rtf::Align::Right)
            line += '>';
        else if (p.align == rtf::Align::Center)
            line += '^';
        else if (p.align == rtf::Align::Justify)
            line += '=';
        // The attributes always come in this order, so an expected string has to list them the
        // same way, as in {b,i,15pt}.
        for (const rtf::Run &r : p.runs) {
            QStringList a;
            if (r.bold)
                a << "b";
            if (r.italic)
                a << "i";
            if (r.underline)
                a << "u";
            if (r.strike)
                a << "s";
            // 12 points counts as the unmarked size: \fs24 would show nothing, \fs28 shows 14pt.
            if (r.pointSize != 12)
                a << QString::number(r.pointSize) + "pt";
            if (!r.family.isEmpty())
                a << r.family;
            // An explicit black would show as #000000, while a run without a colour shows nothing.
            // Blue, 0x0000ff, is padded to #0000ff.
            if (r.colour)
                a << QString::asprintf("#%06x", *r.colour);
            if (r.highlight)
                a << QString::asprintf("bg#%06x", *r.highlight);
            QString text = r.text;
            // Breaks inside a paragraph become visible marks, so they can't be mistaken for the
            // line feed that joins two paragraphs.
            text.replace(QChar::LineSeparator, "<br>").replace('\t', "<tab>");
            // A run without attributes gets no mark at all, so two plain runs in a row look like
            // one and the tests don't fix where the reader splits them.
            line += (a.isEmpty() ? QString() : "{" + a.join(',') + "}") + text;
        }
        lines << line;
    }
    return lines.join('\n');
}

QByteArray doc(const QByteArray &body)
{
    // The empty entry before the first semicolon is colour 0, which makes red 1, blue 2 and yellow
    // 3. Font 1 has a nested group before its name, whose digits must not end up in the family.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman "
           "{\\*\\panose 02020603050405020304}Times New Roman;}}"
           "{\\colortbl "
           ";\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}" +
           body + "}";
}

} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT
private slots:
    void features_data();
    void features();
    void detection_data();
    void detection();
    void wordPadDocument();
    void malformedInputEndsQuickly_data();
    void malformedInputEndsQuickly();
};

void TestRtfReader::features_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain text") << doc("Hola") << "Hola";
    // The last \par ends "dos" without opening an empty third paragraph.
    QTest::newRow("paragraphs") << doc("uno\\par dos\\par") << "uno\ndos";
    QTest::newRow("line break and tab") << doc("a\\line b\\tab c") << "a<br>b<tab>c";
    // Of the two blanks after \b0 the first only ends the control word, and the second is text.
    QTest::newRow("bold on and off") << doc("a\\b b\\b0  c") << "a{b}b c";
    QTest::newRow("italic, underline, strike")
        << doc("{\\i i}{\\ul u}{\\strike s}\\ul x\\ulnone y") << "{i}i{u}u{s}s{u}xy";
    QTest::newRow("group restores the format") << doc("{\\b bold}plain") << "{b}boldplain";
    QTest::newRow("font size in half points")
        << doc("\\fs28 big\\fs16 small") << "{14pt}big{8pt}small";
    QTest::newRow("font table, panose skipped")
        << doc("\\f1 serif\\f0 sans") << "{Times New Roman}serif{Arial}sans";
    // \cf0 takes the text colour away but leaves the highlight, so the last run still shows
    // bg#ffff00.
    QTest::newRow("text and highlight colours")
        << doc("\\cf1 red\\cf2\\highlight3 blue\\cf0 x")
        << "{#ff0000}red{#0000ff,bg#ffff00}blue{bg#ffff00}x";
    QTest::newRow("plain resets") << doc("\\b\\i\\fs30 a\\plain b") << "{b,i,15pt}ab";
    QTest::newRow("alignment per paragraph")
        << doc("\\qc centro\\par\\qr derecha\\par\\qj just\\par\\pard izq\\par")
        << "^centro\n>derecha\n=just\nizq";
    // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
    // tells the two apart.
    QTest::newRow("hex characters in Windows-1252")
        << doc("espa\\'f1ol \\'b15% \\'80") << u"español ±5% €"_qs;
    QTest::newRow("unicode with one fallback") << doc("\\u241?o") << u"ño"_qs;
    QTest::newRow("unicode negative and uc2") << doc("\\uc2\\u-3913\\'3f\\'3fx") << u"\uF0B7x"_qs;
    QTest::newRow("uc0 keeps what follows") << doc("\\uc0\\u8364 x") << u"€x"_qs;
    // 65536 here and -32769 below are the first values outside the accepted range on either side.
    // The fallback "?" is still dropped when U+FFFD takes the character's place.
    QTest::newRow("past 16 bits: replacement") << doc("\\u65536?x") << u"\uFFFDx"_qs;
    QTest::newRow("-1 is no character") << doc("\\u-1?x") << u"\uFFFDx"_qs;
    QTest::newRow("0 is no character") << doc("\\u0?x") << u"\uFFFDx"_qs;
    QTest::newRow("below -32768: replacement") << doc("\\u-32769?x") << u"\uFFFDx"_qs;
    QTest::newRow("escaped braces and backslash") << doc("\\{a\\}\\\\") << "{a}\\";
    QTest::newRow("named characters")
        << doc("\\bullet\\endash\\emdash\\lquote\\rquote\\ldblquote\\rdblquote a\\~b")
        << u"•–—‘’“”a\u00A0b"_qs;
    // \foo is unknown too, but without \* only the word is ignored and the text of its group
    // stays.
    QTest::newRow("unknown and starred destinations skipped")
        << doc("{\\*\\generator Riched20;}{\\*\\unknown hidden}shown{\\foo kept}") << "shownkept";
    QTest::newRow("stylesheet, info and picture skipped")
        << doc("{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\pict\\pngblip 89504e47}x") << "x";
    QTest::newRow("field shows its result")
        << doc("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt sitio}}") << "sitio";
    QTest::newRow("raw line breaks are not text") << doc("a\r\nb") << "ab";
    QTest::newRow("empty document") << QByteArray("{\\rtf1}") << "";
    // \binN: exactly N raw bytes follow, braces and backslashes among them, never text
    QTest::newRow("bin bytes with braces skipped") << doc("a{\\*\\blipuid \\bin4 }x{y}b") << "ab";
    // If the three raw bytes were taken as closing braces, "shown later" would come out as text.
    QTest::newRow("bin in a skipped group does not end it early")
        << doc("{\\pict\\bin3 }}}shown later}x") << "x";
    QTest::newRow("bin in text skips only its bytes") << doc("a\\bin2 XYb") << "ab";
    QTest::newRow("bin past the end stops there") << doc("a\\bin99 xyz") << "a";
    QTest::newRow("bin without a count skips nothing") << doc("a\\bin b") << "ab";
}

void TestRtfReader::features()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, shown);
    QCOMPARE(describe(rtf::read(rtf)), shown);
}

void TestRtfReader::detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isRtf");
    QTest::newRow("rtf") << QByteArray("{\\rtf1 x}") << true;
    QTest::newRow("plain") << QByteArray("Vintoral\r\n") << false;
    QTest::newRow("brace but no rtf") << QByteArray("{x}") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestRtfReader::detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isRtf);
    QCOMPARE(rtf::looksLikeRtf(bytes), isRtf);
}

void TestRtfReader::wordPadDocument()
{
    QFile f(VINTORAL_TEST_DATA "/wordpad.rtf");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString shown = describe(rtf::read(f.readAll()));
    // describe() repeats the full set of attributes for each run, so 10pt,Arial returns after the
    // bold word although only the weight changed.
    QCOMPARE(shown, QString::fromUtf8("^{b,14pt,Arial}Vintoral\n"
                                      "{10pt,Arial}Lea las bandas de izquierda a derecha: "
                                      "{b,10pt,Arial}caf\u00e9{10pt,Arial}, negro, "
                                      "{10pt,Arial,#ff0000}rojo{10pt,Arial} = 1 k\u03a9  "
                                      "\u00b15%.\n"
                                      "{10pt,Arial}\u2022<tab>{i,10pt,Arial}Dorado{10pt,Arial} "
                                      "en la banda 4 es \u00b15%."));
}

void TestRtfReader::malformedInputEndsQuickly_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("contains");
    QTest::newRow("unbalanced open braces") << doc("a{{{{{b") << "ab";
    QTest::newRow("unbalanced close braces") << QByteArray("{\\rtf1 a}}}}b") << "ab";
    // A reader that called itself once for each brace could run out of stack at 200000 levels.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "deep" +
                                         QByteArray(200000, '}')
                                  << "deep";
    QTest::newRow("truncated control word") << QByteArray("{\\rtf1 abc\\") << "abc";
    QTest::newRow("truncated hex") << QByteArray("{\\rtf1 abc\\'f") << "abc";
    // Only "x" is asked for: which size or colour such numbers lead to is left open.
    QTest::newRow("huge numbers")
        << doc("\\fs99999999999999999999 x\\u99999999999999 y\\cf-99999999999 z") << "x";
    QTest::newRow("long control word")
        << QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a') + " ok}"
        << "ok";
    // The 200000 semicolons are replaced four at a time, which gives 50000 colour entries.
    QTest::newRow("many colours") << QByteArray("{\\rtf1{\\colortbl") +
                                         QByteArray(50000 * 4, ';').replace(";;;;", "\\red1;") +
                                         "}ok}"
                                  << "ok";
}

void TestRtfReader::malformedInputEndsQuickly()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, contains);
    QElapsedTimer t;
    t.start();
    const QString shown = describe(rtf::read(rtf));
    // A failure prints only the first 200 characters, since the shown text may be very long.
    QVERIFY2(shown.contains(contains), qPrintable(shown.left(200)));
    // Far more than a linear read needs, yet short enough to catch time that grows with the square
    // of the input.
    QVERIFY(t.elapsed() < 5000);
}

QTEST_APPLESS_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
