/*
 * Checks how error messages are worded: the closing full stop, the sentence about a file that
 * failed, and the quoting of outside text. Most cases are tables of input and expected text, run
 * row by row. The last test joins the pieces, as an error about a file quotes the path through the
 * same escaping and keeps a whole and a brief form.
 */
#include "core/errors/Error.h"

#include <QTest>

using namespace vintoral;

class TestError : public QObject
{
    Q_OBJECT
private slots:
    void fullStopRule_data();
    void fullStopRule();
    void fileErrorText_data();
    void fileErrorText();
    void quotedText_data();
    void quotedText();
    void fileErrorWholeAndBrief();
};

void TestError::fullStopRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The rule looks at the last character only: one that sorts after the full stop (0x2E) gets a
    // full stop added, any other is left alone. "5" is 0x35, so "Error 5" becomes "Error 5."; ")"
    // is 0x29, so "failed (2)" stays.
    QTest::newRow("letter gets one") << "Disk full"
                                     << "Disk full.";
    QTest::newRow("full stop stays single") << "Done."
                                            << "Done.";
    QTest::newRow("digit sorts after the full stop") << "Error 5"
                                                     << "Error 5.";
    QTest::newRow("quote sorts before it") << "'x' is \"bad\""
                                           << "'x' is \"bad\"";
    QTest::newRow("closing bracket sorts before it") << "failed (2)"
                                                     << "failed (2)";
    QTest::newRow("exclamation mark sorts before it") << "Stop!"
                                                      << "Stop!";
    // Slash is 0x2F, the next code after the full stop, and hyphen below is 0x2D, the one before.
    // These two rows pin the exact edge of the comparison.
    QTest::newRow("slash sorts after it") << "in /tmp/"
                                          << "in /tmp/.";
    QTest::newRow("comma sorts before it") << "a,"
                                           << "a,";
    QTest::newRow("hyphen sorts before it") << "a-"
                                            << "a-";
    QTest::newRow("colon sorts after it") << "Reason:"
                                          << "Reason:.";
    QTest::newRow("non-ASCII letter sorts after it") << u"año"_qs << u"año."_qs;
    // There is no last character to compare here, so the empty case has to be handled first.
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TestError::fullStopRule()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(text), shown);
}

void TestError::fileErrorText_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Permission denied"
                           << "Cannot open file \"/a/b\". Permission denied";
    // Full stop, blank, CR and LF all go, in whatever order they end the reason. errorBoxText can
    // then add a single full stop to the result.
    QTest::newRow("trailing full stop, blank and line break cut")
        << "No such file or directory. \r\n"
        << "Cannot open file \"/a/b\". No such file or directory";
}

void TestError::fileErrorText()
{
    QFETCH(QString, reason);
    QFETCH(QString, text);
    // The namespace is spelled out because inside this class the bare name would find the test
    // slot, not the function under test.
    QCOMPARE(vintoral::fileErrorText("Cannot open", "/a/b", reason), text);
}

void TestError::quotedText_data()
{
    QTest::addColumn<QString>("input");
    // The type must be exactly that of the limits put in the rows, since Qt Test checks each value
    // against its column's type.
    QTest::addColumn<qsizetype>("most");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain, whole") << "4k7" << kQuotedMost << "4k7";
    QTest::newRow("a terminal's escape sequence")
        << "\x1b]0;PWNED\a" << kQuotedMost << "\\x1b]0;PWNED\\x07";
    QTest::newRow("C1 controls and DEL") << u"a\u009bb\x7f"_qs << kQuotedMost << "a\\x9bb\\x7f";
    // The limit counts the characters kept, and the ellipsis comes on top: 41 go in, 40 and the
    // ellipsis come out.
    QTest::newRow("cut after forty")
        << QString(41, 'x') << kQuotedMost << QString(40, 'x') + QChar(0x2026);
    QTest::newRow("forty stay whole") << QString(40, 'x') << kQuotedMost << QString(40, 'x');
    // kWhole lifts the length limit but not the escaping: 501 characters become 504.
    QTest::newRow("whole, but escaped") << QString(500, 'x') + '\n'
                                        << kWhole << QString(500, 'x') + "\\x0a";
}

void TestError::quotedText()
{
    QFETCH(QString, input);
    QFETCH(qsizetype, most);
    QFETCH(QString, shown);
    QCOMPARE(quoted(input, most), shown);
}

// A window shows a file's name whole, a terminal a readable part of it; both escaped.
void TestError::fileErrorWholeAndBrief()
{
    const QString path = "/a/" + QString(300, 'b') + "\r";
    const Error e = fileError("Cannot open", path, "Permission denied");
    QCOMPARE(e.text(), "Cannot open file \"/a/" + QString(300, 'b') + "\\x0d\". Permission denied");
    // "/a/" uses three of the characters allowed, so three fewer "b" remain. The cut also drops
    // the final CR, so no escape is expected; this holds while kQuotedFileNameMost is at most 303.
    QCOMPARE(e.brief(), "Cannot open file \"/a/" + QString(kQuotedFileNameMost - 3, 'b') +
                            QChar(0x2026) + "\". Permission denied");
    const Error plain("no file here");
    // An error made from plain text has no path to shorten, so both forms are equal.
    QCOMPARE(plain.brief(), plain.text());
}

QTEST_APPLESS_MAIN(TestError)
#include "tst_error.moc"
