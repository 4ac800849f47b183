// How the program finds its libraries: never in the current folder, and only a regular
// file built for this machine is handed to the loader.

#include "ProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestLoader : public QObject
{
    Q_OBJECT
private slots:
    void noRunPathNamesTheCurrentFolder_data();
    void noRunPathNamesTheCurrentFolder();
    void nothingIsLookedForInTheCurrentFolder();
    void librariesPlantedInTheCurrentFolderAreNotLoaded();
    void aLibraryThatIsNoRegularFile_data();
    void aLibraryThatIsNoRegularFile();
    void aLibraryOfAnotherProcessor();
};

void TestLoader::noRunPathNamesTheCurrentFolder_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file :
         {VINTORAL_PROGRAM, VINTORAL_COMMANDLINE_PROGRAM, VINTORAL_WINDOW_PROGRAM})
        QTest::newRow(QFileInfo(file).fileName().toUtf8().constData()) << QString(file);
}

// The loader reads an empty run path entry, or a relative one, as the current folder.
void TestLoader::noRunPathNamesTheCurrentFolder()
{
    QFETCH(QString, file);
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {"-d", file});
    QVERIFY2(readelf.waitForFinished(30000) && readelf.exitCode() == 0,
             "readelf (binutils) is needed");
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    static const QRegularExpression runPath(QStringLiteral("\\((?:RUNPATH|RPATH)\\).*\\[(.*)\\]"));
    for (auto it = runPath.globalMatch(dynamic); it.hasNext();) {
        const QString entries = it.next().captured(1);
        for (const QString &entry : entries.split(QLatin1Char(':')))
            QVERIFY2(entry.startsWith(QLatin1Char('/')) || entry.startsWith("$ORIGIN"),
                     qPrintable(QStringLiteral("run path '%1'").arg(entries)));
    }
}

// What the loader itself says it tries: only full names.
void TestLoader::nothingIsLookedForInTheCurrentFolder()
{
    QTemporaryDir elsewhere;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    env.remove("LD_LIBRARY_PATH");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(elsewhere.path());
    p.start(QStringLiteral(VINTORAL_PROGRAM), {"--value", "4k7"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QString trace = QString::fromUtf8(p.readAllStandardError());
    static const QRegularExpression tried(QStringLiteral("trying file=(\\S+)"));
    int tries = 0;
    for (auto it = tried.globalMatch(trace); it.hasNext(); ++tries) {
        const QString name = it.next().captured(1);
        QVERIFY2(name.startsWith(QLatin1Char('/')), qPrintable(name));
    }
    QVERIFY(tries > 0); // the trace is there to read
}

// Files named as the libraries the program needs, in the folder it is started from: not
// one is opened, and the answer is right.
void TestLoader::librariesPlantedInTheCurrentFolderAreNotLoaded()
{
    QTemporaryDir planted;
    for (const char *name :
         {"libc.so.6", "libQt6Core.so.6", "libstdc++.so.6", "vintoral-commandline", "libdl.so.2"}) {
        QFile f(QDir(planted.path()).filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("planted: a loader that opens this fails on it");
    }
    const ProgramRun r =
        runProgram(QStringLiteral(VINTORAL_PROGRAM), {"--value", "4k7"}, planted.path());
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.startsWith("yellow violet red gold\n"));
}

void TestLoader::aLibraryThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("cannot");
    const QStringList answer{"--value", "4k7"};
    // the chart is drawn by the window's program, without a window
    const QStringList chart{"--chart", "--pdf", "never.pdf"};
    QTest::newRow("a FIFO, which would hang the loader")
        << "fifo"
        << "vintoral-commandline" << answer << "answer";
    QTest::newRow("a folder") << "folder"
                              << "vintoral-commandline" << answer << "answer";
    QTest::newRow("the window's program a FIFO") << "fifo"
                                                 << "vintoral-window" << chart << "open the window";
    QTest::newRow("the window's program a folder")
        << "folder"
        << "vintoral-window" << chart << "open the window";
}

// Told plainly, at once.
void TestLoader::aLibraryThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, cannot);
    QTemporaryDir folder;
    const QString program = copyProgram(folder.path());
    QVERIFY(!program.isEmpty());
    const QString library = QDir(folder.path()).filePath(file);
    QVERIFY(QFile::remove(library));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(library).constData(), 0644), 0);
    else
        QVERIFY(QDir().mkdir(library));
    const ProgramRun r = runProgram(program, arguments, folder.path());
    QCOMPARE(r.status, 1);
    QCOMPARE(
        r.err,
        QStringLiteral("vintoral: cannot %1: %2 is not a regular file\n").arg(cannot, library));
}

// A library of another kind of machine (copied from another architecture's package, say)
// is named as such, not as a missing file.
void TestLoader::aLibraryOfAnotherProcessor()
{
    QTemporaryDir folder;
    const QString program = copyProgram(folder.path());
    QVERIFY(!program.isEmpty());
    const QString library = QDir(folder.path()).filePath(QStringLiteral("vintoral-commandline"));
    QFile f(library);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // e_machine, two bytes at offset 18 in either class: 183 is AArch64, 62 x86-64
    QVERIFY(f.seek(18));
    const QByteArray machine = f.read(2);
    const quint16 other = machine == QByteArray("\x3e\x00", 2) ? 183 : 62;
    QVERIFY(f.seek(18));
    f.write(QByteArray(1, char(other & 0xff)) + QByteArray(1, char(other >> 8)));
    f.close();
    const ProgramRun r = runProgram(program, {"--value", "4k7"}, folder.path());
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("vintoral: cannot answer: %1 is built for another "
                                             "kind of processor (ELF machine %2")
                                  .arg(library)
                                  .arg(other)),
             qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestLoader)
#include "tst_loader.moc"
