/*
 * Checks the wording of error boxes in two steps: fileErrorText builds the sentence from action,
 * path and reason, and errorBoxText decides whether a text gets a closing full stop. That decision
 * rests on how the last character sorts against the full stop, not on whether it is punctuation,
 * so the table places characters on both sides of it.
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
};

void TestError::fullStopRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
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
    // The slash is code 47, directly after the full stop at 46, so it gets one. The hyphen at 45
    // is the nearest neighbour below and does not; together these rows fix the boundary.
    QTest::newRow("slash sorts after it") << "in /tmp/"
                                          << "in /tmp/.";
    QTest::newRow("comma sorts before it") << "a,"
                                           << "a,";
    QTest::newRow("hyphen sorts before it") << "a-"
                                            << "a-";
    QTest::newRow("colon sorts after it") << "Reason:"
                                          << "Reason:.";
    QTest::newRow("non-ASCII letter sorts after it") << u"año"_qs << u"año."_qs;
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
    // The reason's own ending is cut completely, full stop included. The text then ends in a
    // letter, to which errorBoxText would add exactly one full stop.
    QTest::newRow("trailing full stop, blank and line break cut")
        << "No such file or directory. \r\n"
        << "Cannot open file \"/a/b\". No such file or directory";
}

void TestError::fileErrorText()
{
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(vintoral::fileErrorText("Cannot open", "/a/b", reason), text);
}

QTEST_APPLESS_MAIN(TestError)
#include "tst_error.moc"
