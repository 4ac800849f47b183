/*
 * Checks the matching of file names against a wildcard mask, and the folder listing built for such
 * masks. Each mask row is tried on the program's own matcher and on Qt's wildcard expression, and
 * both must give the answer written in the row. The listing is then compared with a fixed list and
 * with QDir's own result, in a temporary folder holding names and file types that should be left
 * out.
 */
#include "core/files/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vintoral;

// The language list matches file names against the chooser's mask itself; it must agree
// with the folder listing's own wildcard filter, which it replaces.
class TestFileNames : public QObject
{
    Q_OBJECT
private slots:
    void maskMatching_data();
    void maskMatching();
    void folderListing();
};

void TestFileNames::maskMatching_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("matches");
    QTest::newRow("plain") << "ingles.vtl"
                           << "*.vtl" << true;
    QTest::newRow("accented") << u"español.vtl"_qs << "*.vtl" << true;
    QTest::newRow("upper case") << "INGLES.VTL"
                                << "*.vtl" << true;
    // Case is ignored beyond ASCII as well: Ñ must equal ñ.
    QTest::newRow("upper case, accented") << u"ESPAÑOL.VTL"_qs << u"español.vtl"_qs << true;
    QTest::newRow("nothing before") << ".vtl"
                                    << "*.vtl" << true;
    // The mask has to cover the whole name. "a.vtl" fits, but the "x" left over makes it fail.
    QTest::newRow("longer extension") << "a.vtlx"
                                      << "*.vtl" << false;
    QTest::newRow("other extension") << "a.txt"
                                     << "*.vtl" << false;
    QTest::newRow("extension in the middle") << "a.vtl.bak"
                                             << "*.vtl" << false;
    // A star that settles for the shortest run takes "a" and leaves ".vtl" over at the end. The
    // matcher has to go on and let it take "a.vtl".
    QTest::newRow("extension twice") << "a.vtl.vtl"
                                     << "*.vtl" << true;
    QTest::newRow("no dot") << "avtl"
                            << "*.vtl" << false;
    QTest::newRow("empty name") << ""
                                << "*.vtl" << false;
    QTest::newRow("star alone") << "anything"
                                << "*" << true;
    QTest::newRow("star, empty name") << ""
                                      << "*" << true;
    QTest::newRow("empty mask") << "a"
                                << "" << false;
    QTest::newRow("question mark") << "a1.vtl"
                                   << "a?.vtl" << true;
    QTest::newRow("question mark, none there") << "a.vtl"
                                               << "a?.vtl" << false;
    // This letter is two UTF-16 units, so a question mark that steps one QChar would leave half of
    // it behind.
    QTest::newRow("question mark, a letter outside the BMP")
        << u"a\U0001F600.vtl"_qs << "a?.vtl" << true;
    QTest::newRow("two stars") << "leeme.txt"
                               << "*e*.txt" << true;
    // The first star takes "a" and the second "bX", leaving "c" for the end. In the next row no
    // split helps, as the name ends in "d".
    QTest::newRow("stars backtrack") << "aXbXc"
                                     << "*X*c" << true;
    QTest::newRow("stars backtrack, fail") << "aXbXd"
                                           << "*X*c" << false;
    QTest::newRow("regex characters are plain") << "a+b.vtl"
                                                << "a+b.vtl" << true;
    // As a regular expression the dot would accept the "X".
    QTest::newRow("regex dot is plain") << "aXvtl"
                                        << "a.vtl" << false;
}

void TestFileNames::maskMatching()
{
    QFETCH(QString, name);
    QFETCH(QString, mask);
    QFETCH(bool, matches);
    QCOMPARE(FileAccess::matchesMask(name, mask), matches);
    // the same as the system's wildcard filter
    const QRegularExpression wildcard = QRegularExpression::fromWildcard(mask, Qt::CaseInsensitive);
    // fromWildcard anchors its pattern at both ends by default, so hasMatch means the whole name
    // fits, not a part of it.
    QCOMPARE(wildcard.match(name).hasMatch(), matches);
}

void TestFileNames::folderListing()
{
    QTemporaryDir dir;
    // "c.vtl.bak" and "notes.txt" fail the mask. ".hidden.vtl" fits it but is left out as a hidden
    // file.
    const QStringList files = {"b.vtl",     "A.VTL",       u"español.vtl"_qs,
                               "c.vtl.bak", ".hidden.vtl", "notes.txt"};
    for (const QString &name : files) {
        QFile f(QDir(dir.path()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The folder's name fits the mask, so only a check of the type keeps it out.
    QVERIFY(QDir(dir.path()).mkdir("folder.vtl"));
    // a link to a file is listed; a broken link and a FIFO are not
    QVERIFY(QFile::link(QDir(dir.path()).filePath("b.vtl"), QDir(dir.path()).filePath("link.vtl")));
    // Making a symbolic link does not need its target to exist, so this succeeds with nothing
    // called "gone".
    QVERIFY(
        QFile::link(QDir(dir.path()).filePath("gone"), QDir(dir.path()).filePath("broken.vtl")));
    QCOMPARE(::mkfifo(QFile::encodeName(QDir(dir.path()).filePath("pipe.vtl")).constData(), 0644),
             0);
    const QStringList listed = FileAccess::filesMatching(dir.path(), "*.vtl");
    // Of the ten entries made, four remain, sorted without regard to case. The link appears under
    // its own name, not its target's.
    QCOMPARE(listed, QStringList({"A.VTL", "b.vtl", u"español.vtl"_qs, "link.vtl"}));
    // QDir ignores case in name filters unless told otherwise, which is why "A.VTL" fits "*.vtl"
    // here too.
    QCOMPARE(listed, QDir(dir.path())
                         .entryList({"*.vtl"}, QDir::Files | QDir::NoDotAndDotDot,
                                    QDir::Name | QDir::IgnoreCase));
    // A missing folder gives an empty list, the same answer as a folder where nothing fits.
    QVERIFY(FileAccess::filesMatching(QDir(dir.path()).filePath("missing"), "*.vtl").isEmpty());
}

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
