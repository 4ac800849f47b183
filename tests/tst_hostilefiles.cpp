// Files as a hostile user or a full disk leaves them: special files, oversized files,
// odd names, a program folder whose name is not UTF-8, positions at the integer limits.
// Each case runs the real windows or the real file code and says what must happen.

#include "FileSizeLimit.h"

#include "Sanitizers.h"

#include "ProgramFixture.h"
#include "core/files/FileAccess.h"
#include "core/language/LanguageFile.h"
#include "formats/Cp1252.h"
#include "formats/RtfReader.h"
#include "toolkit/RichText.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>
#include <unistd.h>

using namespace vintoral;

namespace {

const QString kSpanish = QStringLiteral("espa\u00F1ol.vtl");

// A language file whose caption line (2) says which file it is.
QByteArray languageNamed(const QString &title)
{
    QByteArray bytes = "# test\r\n# test\r\n" + cp1252::encode(title) + "\r\n";
    for (int line = 3; line <= 37; ++line)
        bytes += "L" + QByteArray::number(line) + "\r\n";
    return bytes;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A file of this size that takes no room: a hole, read back as zero bytes.
bool makeSparse(const QString &path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

QString relativeFromFolder(const ProgramFolder &folder, const QString &target)
{
    return QDir(folder.path()).relativeFilePath(target);
}

} // namespace

class TestHostileFiles : public ProgramTest
{
    Q_OBJECT
protected:
    void setUp() override;

private slots:
    void languageFileThatIsNoRegularFile_data();
    void languageFileThatIsNoRegularFile();
    void settingsFileThatIsAFifo();
    void readmeThatIsNoRegularFileOrUnreadable_data();
    void readmeThatIsNoRegularFileOrUnreadable();
    void oversizedReadmeIsCutWithALastLine_data();
    void oversizedReadmeIsCutWithALastLine();
    void readingStopsAtTheBound();
    void manyRtfRunsOpenAsFastAsPlainText();
    void fullDiskAtALanguagePick();
    void chooserOffersOnlyStorableNames();
    void positionsAtTheIntegerLimits();
    void programFolderNotInUtf8();
};

void TestHostileFiles::setUp()
{
    folder().write(kSpanish, languageNamed("espanol"));
}

// A FIFO would block the open for ever, /dev/zero never ends, a 2 MB file is no
// language file: each gets the open error box at start-up, and the designed captions stay.
void TestHostileFiles::languageFileThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo"
                          << "It is not a regular file.";
    QTest::newRow("/dev/zero") << "zero"
                               << "It is not a regular file.";
    QTest::newRow("a folder") << "folder"
                              << "It is not a regular file.";
    QTest::newRow("2 MB") << "large"
                          << "The file is too large: over 1 MiB.";
    QTest::newRow("2 MB behind a link") << "link"
                                        << "The file is too large: over 1 MiB.";
}

void TestHostileFiles::languageFileThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QString name = QStringLiteral("odd.vtl");
    if (kind == "fifo") {
        QVERIFY(makeFifo(folder().path(name)));
    } else if (kind == "zero") {
        name = relativeFromFolder(folder(), "/dev/zero");
    } else if (kind == "folder") {
        QVERIFY(QDir(folder().path()).mkdir(name));
    } else {
        QByteArray big = languageNamed("big");
        big += QByteArray(2 * 1024 * 1024, 'x');
        folder().write("big.vtl", big);
        if (kind == "large")
            name = "big.vtl";
        else
            QVERIFY(QFile::link(folder().path("big.vtl"), folder().path(name)));
    }
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdioma=" + cp1252::encode(name) + "\r\n");
    auto text = std::make_shared<QString>();
    onNextModal([text](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            *text = box->text();
    });
    QVERIFY(startProgram());
    QCOMPARE(*text, "Cannot open file \"" + folder().path(name) + "\". " + reason);
    QCOMPARE(Form1->windowTitle(), "Vintoral"); // designed; nothing was loaded
}

// A settings file that is not read is never written either.
void TestHostileFiles::settingsFileThatIsAFifo()
{
    QVERIFY(makeFifo(folder().path("Vintoral.ini")));
    auto boxes = collectErrorBoxes();
    QVERIFY(startProgram());
    Form1->move(40, 50);
    Form1->close();
    cancelModalHandlers();
    // told once, at creation; the first load and the closing skip their steps silently
    QCOMPARE(boxes->size(), 1);
    for (const QString &text : *boxes)
        QVERIFY2(text.endsWith("It is not a regular file."), qPrintable(text));
    QFileInfo info(folder().path("Vintoral.ini"));
    QVERIFY(!info.isFile()); // still the FIFO
}

void TestHostileFiles::readmeThatIsNoRegularFileOrUnreadable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("/dev/zero") << "zero";
    QTest::newRow("there but unreadable: /proc/self/mem") << "mem";
}

// Treated as missing: no box, and the view keeps what it showed.
void TestHostileFiles::readmeThatIsNoRegularFileOrUnreadable()
{
    QFETCH(QString, kind);
    folder().write("leeme.txt", "primera");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), "primera");
    QString name = QStringLiteral("odd.txt");
    if (kind == "fifo")
        QVERIFY(makeFifo(folder().path(name)));
    else if (kind == "folder")
        QVERIFY(QDir(folder().path()).mkdir(name));
    else
        name = relativeFromFolder(folder(), kind == "zero" ? "/dev/zero" : "/proc/self/mem");
    folder().write("Vintoral.ini", "[Configuracion]\r\nIdiomatxt=" + cp1252::encode(name) + "\r\n");
    QCOMPARE(showReadme(), "primera");
}

void TestHostileFiles::oversizedReadmeIsCutWithALastLine_data()
{
    QTest::addColumn<bool>("rtf");
    QTest::newRow("50 MB on one plain line") << false;
    QTest::newRow("20 MB of RTF") << true;
}

void TestHostileFiles::oversizedReadmeIsCutWithALastLine()
{
    QFETCH(bool, rtf);
    const qint64 size = rtf ? 20 * 1024 * 1024 : 50 * 1024 * 1024;
    {
        QFile f(folder().path("leeme.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray chunk = rtf ? QByteArray("{\\rtf1\\ansi ") : QByteArray();
        const QByteArray word = rtf ? QByteArray("palabra \\b negrita\\b0  ") : QByteArray("abcd ");
        while (chunk.size() < 1024 * 1024)
            chunk += word;
        while (f.size() < size)
            QVERIFY(f.write(chunk) == chunk.size());
    }
    QVERIFY(startProgram());
    QVERIFY(!showReadme().isEmpty());
    // a long document is laid in a slice at a time once the window shows its beginning
    QTextDocument *doc = control<QTextEdit>(Form5, "RichEdit1")->document();
    const QString notice = LanguageFile::builtInCaption(LanguageFile::kReadmeRestNotShown);
    // within the suite's watchdog (60 s), so that this says what failed
    QTRY_VERIFY_WITH_TIMEOUT(doc->lastBlock().text().endsWith(notice), 50000);
    const QString shown = doc->toPlainText();
    QVERIFY2(shown.endsWith(notice), qPrintable(shown.right(80)));
    // (a long line is laid as several blocks: their breaks are no text of the file)
    QVERIFY(shown.size() - (doc->blockCount() - 1) <= kReadmeLimit + 200);
    // the plain line to the bound; the RTF, whose look changes every word, to the
    // number of runs a readme shows
    QVERIFY(shown.size() > (rtf ? 1024 * 1024 : kReadmeLimit / 2));
}

// However large the file, no more than one byte past the bound is read.
void TestHostileFiles::readingStopsAtTheBound()
{
    const QString path = folder().path("huge");
    QVERIFY(makeSparse(path, qint64(1) << 40)); // a terabyte of hole
    const auto all = FileAccess::readFile(path, FileAccess::kSmallFileLimit);
    QCOMPARE(all.status, FileAccess::ReadResult::TooLarge);
    QVERIFY(all.bytes.isEmpty());
    const auto cut = FileAccess::readFile(path, 4096, true);
    QCOMPARE(cut.status, FileAccess::ReadResult::Ok);
    QVERIFY(cut.truncated);
    QCOMPARE(cut.bytes.size(), 4096);
}

// 4,000 one-character runs used to be laid out once per run in the visible view. Now
// the document is filled in one edit: it opens within a small multiple of the time the
// same text takes as plain text, measured side by side.
void TestHostileFiles::manyRtfRunsOpenAsFastAsPlainText()
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    QByteArray plain;
    for (int i = 0; i < 4000; ++i) {
        rtf += (i % 2 ? "\\b " : "\\b0 ") + QByteArray(1, char('a' + i % 26));
        plain += char('a' + i % 26);
    }
    rtf += "}";
    folder().write("runs.rtf", rtf);
    folder().write("plain.txt", plain);
    QVERIFY(startProgram());
    QTextEdit *view = control<QTextEdit>(Form5, "RichEdit1");
    Form5->show();
    const auto timeOf = [&](const char *name) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer t;
            t.start();
            loadRichText(view, folder().path(name), QString());
            QApplication::processEvents(); // the view lays out and paints
            best = std::min(best, t.nsecsElapsed());
        }
        return best;
    };
    const qint64 plainTime = timeOf("plain.txt");
    const qint64 rtfTime = timeOf("runs.rtf");
    // the rest of the runs follow from the event loop
    QTRY_VERIFY(!view->document()->findChild<QObject *>(QStringLiteral("documentFiller")));
    Form5->hide();
    QCOMPARE(view->toPlainText(), QString::fromLatin1(plain));
    qInfo("4000 runs of RTF: %lld us; the same text plain: %lld us", rtfTime / 1000,
          plainTime / 1000);
#ifdef VINTORAL_SANITIZED
    QSKIP("the sanitizers' instrumentation weighs on the two loads unevenly: the ratio is "
          "checked in the optimised build");
#endif
    QVERIFY2(
        rtfTime < 40 * plainTime + 20'000'000,
        qPrintable(
            QStringLiteral("rtf %1 us, plain %2 us").arg(rtfTime / 1000).arg(plainTime / 1000)));
}

// The disk is full when a pick saves the choice: the box says so, the old file stays
// whole, and the captions do not change.
void TestHostileFiles::fullDiskAtALanguagePick()
{
    const QByteArray stored("[Configuracion]\r\nIdioma=espa\xF1ol.vtl\r\n\r\n");
    folder().write("Vintoral.ini", stored);
    folder().write("otro.vtl", languageNamed("otro"));
    QVERIFY(startProgram());
    QCOMPARE(Form1->windowTitle(), "espanol");
    auto boxes = collectErrorBoxes();
    {
        FileSizeLimit full(4);
        QVERIFY(full.isSet());
        auto *box = control<QComboBox>(Form3, "ComboBox1");
        emit box->activated(box->findText("otro.vtl")); // a pick, as the drop-down makes it
    }
    cancelModalHandlers();
    QCOMPARE(*boxes, QStringList{"Cannot create file \"" + folder().path("Vintoral.ini") +
                                 "\". File too large."});
    QCOMPARE(folder().read("Vintoral.ini"), stored);
    QCOMPARE(Form1->windowTitle(), "espanol");
    QCOMPARE(QDir(folder().path()).entryList({"Vintoral.ini*"}, QDir::Files),
             QStringList{"Vintoral.ini"}); // no temporary file left behind
}

void TestHostileFiles::chooserOffersOnlyStorableNames()
{
    folder().write(QStringLiteral("new\nline.vtl"), languageNamed("x"));
    folder().write(QStringLiteral("new\rline.vtl"), languageNamed("x"));
    folder().write(QStringLiteral("\u65E5\u672C.vtl"), languageNamed("x"));
    folder().write(QStringLiteral("caf\u00E9 \u20AC.vtl"), languageNamed("x")); // in 1252
    QVERIFY(startProgram());
    auto *box = control<QComboBox>(Form3, "ComboBox1");
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    QCOMPARE(entries, (QStringList{u"caf\u00E9 \u20AC.vtl"_qs, kSpanish}));
}

// Placements are computed without overflow (the sanitizer build stops at any), and a
// place the window system wrapped is never saved back.
void TestHostileFiles::positionsAtTheIntegerLimits()
{
    const QByteArray stored("[configuracion]\r\ntop=2147483647\r\nleft=2147483600\r\n\r\n");
    folder().write("Vintoral.ini", stored);
    QVERIFY(startProgram());
    QVERIFY(pickColour(1, 3));
    QVERIFY(pickColour(4, 11));
    Form1->close();
    QCOMPARE(folder().read("Vintoral.ini"), stored);
}

// Run from a folder named in Latin-1, the program still finds its files there and
// saves beside itself, never in "/".
void TestHostileFiles::programFolderNotInUtf8()
{
    const QByteArray odd = QFile::encodeName(folder().path()) + "/caf\xe9";
    QVERIFY(::mkdir(odd.constData(), 0755) == 0);
    const QByteArray probe = odd + "/vintoral";
    // by bytes: the odd name does not survive a QString
    {
        QFile in(QStringLiteral(VINTORAL_PROBE));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray exe = in.readAll();
        FILE *out = std::fopen(probe.constData(), "wb");
        QVERIFY(out);
        QCOMPARE(std::fwrite(exe.constData(), 1, size_t(exe.size()), out), size_t(exe.size()));
        std::fclose(out);
        QVERIFY(::chmod(probe.constData(), 0755) == 0);
        const QByteArray lang = languageNamed("desde caf\u00E9");
        FILE *vtl = std::fopen((odd + "/espa\xc3\xb1ol.vtl").constData(), "wb");
        QVERIFY(vtl);
        std::fwrite(lang.constData(), 1, size_t(lang.size()), vtl);
        std::fclose(vtl);
    }
    const bool rootHadIni = QFile::exists("/Vintoral.ini");
    // started through the shell, which takes the name's bytes from printf
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(QDir::tempPath());
    run.start("/bin/sh", {"-c", "exec \"$0/$(printf 'caf\\351')/vintoral\"", folder().path()});
    QVERIFY(run.waitForFinished(30000));
    const QByteArray out = run.readAllStandardOutput();
    QVERIFY2(out.contains("folder known: 1"), out.constData());
    QVERIFY2(out.contains("caption: desde caf\xc3\xa9"), out.constData());
    struct stat info
    {
    };
    QVERIFY(::stat((odd + "/Vintoral.ini").constData(), &info) == 0);
    QCOMPARE(QFile::exists("/Vintoral.ini"), rootHadIni);
    // the temporary folder cannot remove what it cannot name
    for (const char *name : {"/vintoral", "/espa\xc3\xb1ol.vtl", "/Vintoral.ini"})
        ::unlink((odd + name).constData());
    ::rmdir(odd.constData());
}

int main(int argc, char *argv[])
{
    return runSuites<TestHostileFiles>(argc, argv);
}
#include "tst_hostilefiles.moc"
