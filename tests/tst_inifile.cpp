#include "FileSizeLimit.h"
#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vintoral;

namespace {

// One step on the settings object:
//   "ws S K V" write string, "wi S K N" write integer,
//   "rs S K D = X" read string with default D gives X ("-" stands for empty),
//   "ri S K D = X" read integer.
void run(IniFile &ini, const QString &step)
{
    // Splitting at single blanks puts the parts at fixed places: in "ri configuracion top 152 =
    // 152" the default is word 3, the equals sign word 4 and the expected value word 5. Names and
    // values in a step therefore cannot hold blanks.
    QStringList w = step.split(QLatin1Char(' '));
    // A word past the end also reads as empty, because value() never goes out of range.
    auto arg = [&w](int i) { return w.value(i) == QLatin1String("-") ? QString() : w.value(i); };
    if (w[0] == "ws") {
        ini.writeString(arg(1), arg(2), arg(3));
    } else if (w[0] == "wi") {
        ini.writeInteger(arg(1), arg(2), arg(3).toInt());
    } else if (w[0] == "rs") {
        // A mismatch returns from run() only, so the caller has to ask currentTestFailed() before
        // it takes the next step.
        QCOMPARE(ini.readString(arg(1), arg(2), arg(3)), arg(5));
    } else if (w[0] == "ri") {
        QCOMPARE(ini.readInteger(arg(1), arg(2), arg(3).toInt()), arg(5).toInt());
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Stands for an absent file in the data rows, which an empty byte array could not do: that would
// be a file of no bytes.
const QByteArray kMissing("<missing>");

// Runs a step as an ordinary user and returns what it says: as itself when the test is
// no root, else in a child process as the user nobody (root may write any file).
QString asOrdinaryUser(const std::function<QString()> &step)
{
    if (geteuid() != 0)
        return step();
    // The child cannot hand a QString back through memory, since fork() gives it its own copy, so
    // the text travels through a pipe as UTF-8.
    int fds[2];
    if (pipe(fds) != 0)
        return QStringLiteral("(no pipe)");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The groups go first and the user last: once the process is no longer root it may not
        // change its groups. If one call fails the child leaves with 3 and does not run the step
        // with too many rights.
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        const QByteArray said = step().toUtf8();
        // A short or failed write ends in exit code 4, so the parent does not take a cut text for
        // the answer.
        const bool whole = write(fds[1], said.constData(), size_t(said.size())) == said.size();
        // _exit() skips the exit handlers and static destructors that the child inherited from the
        // test program; they belong to the parent.
        _exit(whole ? 0 : 4);
    }
    // The parent has to close its own writing end, or the read loop below would never see the end
    // of the pipe.
    close(fds[1]);
    QByteArray said;
    char buffer[512];
    // Reads until the child closes its end, so answers longer than the buffer arrive in several
    // pieces.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    close(fds[0]);
    int status = 0;
    // Collects the child after the pipe is drained; waiting first could block both sides if the
    // answer filled the pipe.
    waitpid(pid, &status, 0);
    // The number in the message is the raw wait status, not the exit code: on Linux an exit code
    // of 3 shows as 768.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0
               ? QString::fromUtf8(said)
               : QStringLiteral("(the step as nobody failed: %1)").arg(status);
}

// A save that should fail: what it says.
QString saveFails(IniFile &ini)
{
    // A save that succeeds gives a text too, so the caller's comparison fails and shows what
    // happened.
    try {
        ini.close();
        return QStringLiteral("(saved)");
    } catch (const Error &e) {
        return e.text();
    }
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT
private slots:
    void savedWhereTheFileSystemKeepsNoLocks();
    void init();
    void bytesInBytesOut_data();
    void bytesInBytesOut();
    void readOnlyOpenNeverCreatesTheFile();
    void folderAsSettingsFileFailsTheOpen();
    void failedSaveLeavesTheOldFile();
    void linkedFileStaysALink();
    void plantedLinkIsRefused();
    void anotherUsersFileIsWrittenInPlace();
    void unwritableFolderFailsTheClose();
    void readOnlyFileIsKept();
    void folderThatCannotBeMadeSaysWhy();
    void pathLongerThan255IsUsedWhole();
    void twoCopiesKeepEachOthersKeys();
    void killedSaveLeavesNoTemporary();
    void aSaveWaitsForAnotherThenGivesUp();

private:
    QString path() const { return QDir(m_dir->path()).filePath("Vintoral.ini"); }
    // A copy of the program saving key=value in [Configuracion], its syncs slowed by
    // this many milliseconds.
    void startCopy(QProcess &copy, const QString &key, const QString &value, int slowSyncMs);
    QStringList temporaries() const;
    // Owns the folder of the current test; replacing or destroying it removes the folder with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init()
{
    // Qt Test calls this before each test function and each data row, and the assignment deletes
    // the folder of the one before.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestIniFile::startCopy(QProcess &copy, const QString &key, const QString &value,
                            int slowSyncMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With a delay of 0 the copy runs in the unchanged environment, without the preloaded library.
    if (slowSyncMs > 0) {
        env.insert("LD_PRELOAD", VINTORAL_SLOW_FSYNC);
        env.insert("VINTORAL_FSYNC_DELAY_MS", QString::number(slowSyncMs));
        // a sanitizer build checks that its runtime comes first; the shim needs none
        env.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    }
    copy.setProcessEnvironment(env);
    copy.start(VINTORAL_INI_WRITER, {path(), "Configuracion", key, value});
    // A failure here leaves startCopy() only, which is why the callers check currentTestFailed()
    // after it.
    QVERIFY(copy.waitForStarted());
}

// A file system that refuses locks (ENOLCK, as some network file systems do): the save
// goes on without the lock, whole as ever.
void TestIniFile::savedWhereTheFileSystemKeepsNoLocks()
{
    QFile old(path());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[Configuracion]\r\ntop=10\r\n\r\n");
    old.close();
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LD_PRELOAD", VINTORAL_REFUSED_LOCKS);
    env.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    copy.setProcessEnvironment(env);
    copy.start(VINTORAL_INI_WRITER, {path(), "Configuracion", "left", "20"});
    QVERIFY(copy.waitForFinished(30000));
    // The writer has to stay silent as well as succeed: a refused lock is not reported as an
    // error.
    QCOMPARE(copy.readAllStandardError(), QByteArray());
    QCOMPARE(copy.exitCode(), 0);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The new key goes to the end of its section, after top and before the closing blank line.
    QCOMPARE(old.readAll(), QByteArray("[Configuracion]\r\ntop=10\r\nleft=20\r\n\r\n"));
    QVERIFY(temporaries().isEmpty());
}

QStringList TestIniFile::temporaries() const
{
    return QDir(m_dir->path())
        .entryList({".Vintoral.ini.vintoral-??????"}, QDir::Files | QDir::Hidden);
}

void TestIniFile::bytesInBytesOut_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("after"); // kMissing: no file; "=" : untouched

    // The steps name the section with a capital and without, and all four keys still land in one
    // section. Section names are matched without regard to case, and the spelling written first
    // stays.
    QTest::newRow("the six-line example, written by a first run")
        << kMissing
        << QStringList{"ws Configuracion Idioma ingles.vtl",
                       "ws Configuracion Idiomatxt readme.txt", "wi configuracion top 80",
                       "wi configuracion left 100"}
        << QByteArray("[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=readme.txt\r\n"
                      "top=80\r\nleft=100\r\n\r\n");
    QTest::newRow("position first: the section keeps the lower-case name")
        << kMissing << QStringList{"wi configuracion top 80", "wi configuracion left 100"}
        << QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    QTest::newRow("a later choice appends to that section")
        << QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n")
        << QStringList{"ws Configuracion Idioma ingles.vtl",
                       "ws Configuracion Idiomatxt readme.txt"}
        << QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\nIdioma=ingles.vtl\r\n"
                      "Idiomatxt=readme.txt\r\n\r\n");
    QTest::newRow("capitals in the section name serve every key and stay")
        << QByteArray("[CONFIGURACION]\r\ntop=5\r\nIdioma=ingles.vtl\r\n")
        << QStringList{"ri configuracion top 0 = 5", "rs Configuracion Idioma x = ingles.vtl",
                       "wi configuracion left 7"}
        << QByteArray("[CONFIGURACION]\r\ntop=5\r\nIdioma=ingles.vtl\r\nleft=7\r\n\r\n");
    // The bare LF ends and the missing last line end would change in a rewrite, so unchanged bytes
    // prove that equal values cause no save.
    QTest::newRow("same position as stored: not rewritten")
        << QByteArray("[configuracion]\ntop=80\nleft=100") // not as the writer would lay it out
        << QStringList{"wi configuracion top 80", "wi configuracion left 100"} << QByteArray("=");
    QTest::newRow("a changed value replaces its line in place")
        << QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n")
        << QStringList{"wi configuracion top -20"}
        << QByteArray("[configuracion]\r\ntop=-20\r\nleft=100\r\n\r\n");
    // The value is equal here, yet the different spelling of the key counts as a change, unlike
    // the row with the same position.
    QTest::newRow("key case differs: the line is rewritten as written")
        << QByteArray("[configuracion]\r\nTOP=80\r\n\r\n") << QStringList{"wi configuracion top 80"}
        << QByteArray("[configuracion]\r\ntop=80\r\n\r\n");
    // An empty value gives the default for an integer: left= yields 263. For a string it is a
    // value of its own, as a later row shows.
    QTest::newRow("top=abc, empty top and missing top give the default")
        << QByteArray("[configuracion]\r\ntop=abc\r\nleft=\r\n")
        << QStringList{"ri configuracion top 152 = 152", "ri configuracion left 263 = 263",
                       "ri configuracion right 9 = 9", "ri other top 4 = 4"}
        << QByteArray("=");
    // 2147483648 is one more than a 32-bit int can hold and gives the default 1, while -2147483648
    // just fits. A blank before the digits and the 0x form give the default as well.
    QTest::newRow("integers: signs, out of range, blanks")
        << QByteArray("[s]\r\na=-20\r\nb=+7\r\nc=2147483648\r\nd= 5\r\ne=-2147483648\r\nf=0x10\r\n")
        << QStringList{"ri s a 0 = -20", "ri s b 0 = 7",           "ri s c 1 = 1",
                       "ri s d 1 = 1",   "ri s e 0 = -2147483648", "ri s f 1 = 1"}
        << QByteArray("=");
    // run() splits steps at blanks only, so the expected a=b arrives as one word.
    QTest::newRow("value is all after the first =, empty value reads empty")
        << QByteArray("[Configuracion]\r\nIdioma=a=b\r\nIdiomatxt=\r\n")
        << QStringList{"rs configuracion idioma x = a=b",
                       "rs Configuracion Idiomatxt leeme.txt = -",
                       "rs Configuracion Missing leeme.txt = leeme.txt"}
        << QByteArray("=");
    // The file holds the single byte F1 where the steps hold the Unicode letter; the read must
    // turn it one way and the save back the other way.
    QTest::newRow("Windows-1252 both ways")
        << QByteArray("[Configuracion]\r\nIdioma=espa\xF1ol.vtl\r\n")
        << QStringList{QString::fromUtf8("rs Configuracion Idioma x = español.vtl"),
                       QString::fromUtf8("ws Configuracion Idioma Español.vtl")}
        << QByteArray("[Configuracion]\r\nIdioma=Espa\xF1ol.vtl\r\n\r\n");
    QTest::newRow("other sections, comments and lines before any section are kept")
        << QByteArray(
               "; made by hand\r\n[Otro]\r\nx=1\r\n\r\n[configuracion]\r\n;note\r\ntop=1\r\n")
        << QStringList{"wi configuracion top 2"}
        << QByteArray(
               "; made by hand\r\n[Otro]\r\nx=1\r\n\r\n[configuracion]\r\n;note\r\ntop=2\r\n\r\n");
    // The save also ends the remaining section with a blank line that the input did not have.
    QTest::newRow("empty sections are dropped on a save")
        << QByteArray("[vacia]\r\n[configuracion]\r\ntop=1\r\n")
        << QStringList{"wi configuracion top 3"} << QByteArray("[configuracion]\r\ntop=3\r\n\r\n");
    // The stored value is 300 characters long and the read returns the first 255; the file itself
    // keeps them all.
    QTest::newRow("reads cut at 255 characters")
        << QByteArray("[s]\r\nk=" + QByteArray(300, 'x') + "\r\n")
        << QStringList{"rs s k - = " + QString(255, 'x')} << QByteArray("=");
    QTest::newRow("lone LF and CR line ends read too")
        << QByteArray("[s]\na=1\rb=2\r\n") << QStringList{"ri s a 0 = 1", "ri s b 0 = 2"}
        << QByteArray("=");
}

void TestIniFile::bytesInBytesOut()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, after);
    // The block closes f, and so flushes the bytes, before IniFile opens the same path.
    if (before != kMissing) {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    IniFile ini(path());
    for (const QString &step : steps) {
        run(ini, step);
        if (QTest::currentTestFailed())
            return;
    }
    // Called for the rows that only read as well: with nothing changed it has to leave the file
    // alone.
    ini.close();
    QFile f(path());
    if (after == kMissing) {
        QVERIFY(!f.exists());
        return;
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The equals sign stands for the bytes from before, which saves repeating them in the row.
    QCOMPARE(f.readAll(), after == "=" ? before : after);
}

void TestIniFile::readOnlyOpenNeverCreatesTheFile()
{
    // A missing file is no error on opening: reads give their defaults, and a close without writes
    // has nothing to save.
    IniFile ini(path());
    QCOMPARE(ini.readString("Configuracion", "Idioma", "x"), "x");
    QCOMPARE(ini.readInteger("configuracion", "top", 152), 152);
    ini.close();
    QVERIFY(!QFile::exists(path()));
}

void TestIniFile::folderAsSettingsFileFailsTheOpen()
{
    QVERIFY(QDir(m_dir->path()).mkdir("Vintoral.ini"));
    try {
        // The constructor itself has to throw, before any read or write is tried.
        IniFile ini(path());
        QFAIL("opened a folder");
    } catch (const Error &e) {
        QVERIFY2(e.text().startsWith("Cannot open file \"" + path() + "\". "),
                 qPrintable(e.text()));
        // The system's reason stands at the end of the message without a full stop of its own.
        QVERIFY(!e.text().endsWith('.'));
    }
}

void TestIniFile::failedSaveLeavesTheOldFile()
{
    const QByteArray old("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    IniFile ini(path());
    ini.writeInteger("configuracion", "top", 81);
    try {
        // the disk takes 10 bytes of the new file, then no more
        FileSizeLimit full(10);
        QVERIFY(full.isSet());
        ini.close();
        QFAIL("the save did not fail");
    } catch (const Error &e) {
        QCOMPARE(e.text(), "Cannot create file \"" + path() + "\". File too large");
    }
    // A failed save must not mark the values as stored, or a later close() would skip them.
    QVERIFY(ini.changed()); // still to be saved
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             QStringList{"Vintoral.ini"}); // no leftovers
}

// A settings file that is a link stays one: the file it names takes the new text.
void TestIniFile::linkedFileStaysALink()
{
    const QString real = QDir(m_dir->path()).filePath("real.ini");
    {
        QFile f(real);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[configuracion]\r\ntop=1\r\n");
    }
    // The settings path is the link and real.ini its target. Renaming a new file over the link
    // would turn it into a plain file and leave real.ini with the old text.
    QVERIFY(QFile::link(real, path()));
    IniFile ini(path());
    ini.writeInteger("configuracion", "top", 2);
    ini.close();
    QVERIFY(QFileInfo(path()).isSymLink());
    QFile f(real);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[configuracion]\r\ntop=2\r\n\r\n"));
}

// A link another user planted where the settings file goes, to a file of ours elsewhere:
// the save is refused with the link's name, and that file is left as it was.
void TestIniFile::plantedLinkIsRefused()
{
    if (geteuid() != 0)
        QSKIP("a link of another user's is planted by root alone (chown)");
    const QString victim = QDir(m_dir->path()).filePath("passwd-copy");
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("root:x:0:0::/root:/bin/sh\n");
    }
    QVERIFY(QFile::link(victim, path()));
    QCOMPARE(::lchown(QFile::encodeName(path()).constData(), 65534, 65534), 0);
    IniFile ini(path());
    ini.writeInteger("configuracion", "top", 2);
    QCOMPARE(saveFails(ini), QStringLiteral("Cannot create file \"%1\". The link \"%1\" belongs "
                                            "to another user (uid 65534), neither to you nor to "
                                            "the owner of its folder: it is not followed")
                                 .arg(path()));
    QFile f(victim);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("root:x:0:0::/root:/bin/sh\n"));
}

// Root saving a settings file of nobody's: written where it is, so it stays nobody's.
void TestIniFile::anotherUsersFileIsWrittenInPlace()
{
    if (geteuid() != 0)
        QSKIP("a file of another user's is made by root alone (chown)");
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[configuracion]\r\ntop=1\r\n");
    }
    const QByteArray name = QFile::encodeName(path());
    QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    struct stat before
    {
    };
    QCOMPARE(::stat(name.constData(), &before), 0);
    IniFile ini(path());
    ini.writeInteger("configuracion", "top", 2);
    ini.close();
    struct stat after
    {
    };
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(after.st_uid, uid_t(65534));
    QCOMPARE(after.st_ino, before.st_ino);
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[configuracion]\r\ntop=2\r\n\r\n"));
    QVERIFY(temporaries().isEmpty());
}

void TestIniFile::unwritableFolderFailsTheClose()
{
    // Root passes the permission checks, so the save would succeed and the expected exception
    // would not come.
    if (geteuid() == 0)
        QSKIP("running as root: a read-only folder is still writable");
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner);
    IniFile ini(path());
    ini.writeInteger("configuracion", "top", 1);
    QVERIFY_THROWS_EXCEPTION(Error, ini.close());
    // Write permission comes back before the last check, since the temporary folder cannot be
    // emptied without it.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!QFile::exists(path()));
}

// A settings file the user may not write is not replaced, though the folder would let a
// new file be renamed over it: the save fails with the system's reason.
void TestIniFile::readOnlyFileIsKept()
{
    const QByteArray old("[configuracion]\r\ntop=80\r\n\r\n");
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The folder is opened to everybody, because a temporary folder normally lets in its owner
    // only. The file's own permissions are then the one thing left to stop the save.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::Permissions(0x7777)));
    // The IniFile is made inside the step, so that opening, writing and saving all happen with the
    // ordinary user's rights.
    const QString said = asOrdinaryUser([this] {
        IniFile ini(path());
        ini.writeInteger("configuracion", "top", 81);
        return saveFails(ini);
    });
    QCOMPARE(said, "Cannot create file \"" + path() + "\". Permission denied");
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Vintoral.ini"});
}

// The user's configuration folder cannot be made where its parent may not be written:
// the box gives that reason, not that the file's folder is missing.
void TestIniFile::folderThatCannotBeMadeSaysWhy()
{
    // Everybody may enter and list the folder but nobody except root may add to it, so making
    // config below it has to fail.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::ExeOther));
    const QString file = QDir(m_dir->path()).filePath("config/Vintoral/Vintoral.ini");
    const QString said = asOrdinaryUser([&file] {
        IniFile ini(file, QStringLiteral("/nonexistent/Vintoral.ini"));
        ini.writeInteger("configuracion", "top", 1);
        return saveFails(ini);
    });
    // Restored before the comparisons, so that a failing one still leaves a folder that can be
    // removed.
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(said, "Cannot create file \"" + file + "\". Permission denied");
    // No half-made folder may remain from the failed attempt.
    QVERIFY(!QFileInfo::exists(QDir(m_dir->path()).filePath("config")));
}

void TestIniFile::pathLongerThan255IsUsedWhole()
{
    QString folder = m_dir->path();
    // Each turn adds 41 characters, so a folder path of 20 grows to 307 in seven turns. The length
    // comes from many short names because a single name has a much lower limit than a path.
    while (folder.size() < 300)
        folder += "/" + QString(40, 'd');
    QVERIFY(QDir().mkpath(folder));
    const QString longPath = folder + "/Vintoral.ini";
    IniFile ini(longPath);
    ini.writeInteger("configuracion", "top", 5);
    ini.close();
    QVERIFY(QFile::exists(longPath));
    // A second object reads the value back from disk, which shows that the save and the open use
    // the same full path.
    QCOMPARE(IniFile(longPath).readInteger("configuracion", "top", 0), 5);
}

// Two copies save different keys at once; the one that read the file first syncs
// slowly, so the other read it before the first's rename. Both keys remain.
void TestIniFile::twoCopiesKeepEachOthersKeys()
{
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Configuracion]\r\nIdioma=ingles.vtl\r\n\r\n");
    f.close();
    QProcess slow, quick;
    // The delay of 1500 ms holds this copy between writing its temporary file and renaming it,
    // long enough for the other one to start and read the old text.
    startCopy(slow, "left", "100", 1500);
    if (QTest::currentTestFailed())
        return;
    // the slow copy is inside its save: its temporary file is there
    QTRY_VERIFY_WITH_TIMEOUT(!temporaries().isEmpty(), 10000);
    startCopy(quick, "Bandas", "5", 0);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(slow.waitForFinished(20000));
    QVERIFY(quick.waitForFinished(20000));
    QCOMPARE(slow.exitCode(), 0);
    QCOMPARE(quick.exitCode(), 0);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The quick copy read a file without left, so saving just what it had read would lose that
    // key. With left before Bandas, its save must have added its own key to the text the slow copy
    // had put there.
    QCOMPARE(f.readAll(), "[Configuracion]\r\nIdioma=ingles.vtl\r\nleft=100\r\nBandas=5\r\n\r\n");
    QCOMPARE(temporaries(), QStringList());
}

// A copy killed in the middle of its save leaves its temporary file. A save while it is
// fresh keeps it (another copy may be writing it); once it is ten minutes old the next
// save removes it, and only the user's own files of that pattern.
void TestIniFile::killedSaveLeavesNoTemporary()
{
    QProcess killed;
    startCopy(killed, "left", "100", 20000);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!temporaries().isEmpty(), 10000);
    killed.kill();
    QVERIFY(killed.waitForFinished(20000));
    const QStringList left = temporaries();
    QCOMPARE(left.size(), 1);
    const QDir dir(m_dir->path());
    QFile other(dir.filePath("Vintoral.ini.notes"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // another user's, as old: never ours to remove
    const QString theirs = dir.filePath(".Vintoral.ini.vintoral-Theirs");
    if (::geteuid() == 0) {
        QFile t(theirs);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.close();
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    }
    const auto save = [&](int top) {
        IniFile ini(path());
        ini.writeInteger("configuracion", "top", top);
        ini.close();
    };
    save(70);
    QCOMPARE(temporaries().size(), ::geteuid() == 0 ? 2 : 1);
    const auto age = [](const QString &file) {
        const timespec eleven[2] = {{::time(nullptr) - 11 * 60, 0}, {::time(nullptr) - 11 * 60, 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), eleven, 0) == 0;
    };
    QVERIFY(age(dir.filePath(left.front())));
    if (::geteuid() == 0)
        QVERIFY(age(theirs));
    save(80);
    QCOMPARE(temporaries(),
             ::geteuid() == 0 ? QStringList{".Vintoral.ini.vintoral-Theirs"} : QStringList());
    QVERIFY(other.exists());
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), "[configuracion]\r\ntop=80\r\n\r\n");
}

// While another copy holds the folder's lock, a save waits; when the wait is over it
// says so and the file stays as it was.
void TestIniFile::aSaveWaitsForAnotherThenGivesUp()
{
    QString reason;
    // The test holds the lock itself, in this process, so no second program has to be timed.
    auto held = FileAccess::FolderLock::take(path(), 0, {}, &reason);
    QVERIFY2(held, qPrintable(reason));
    IniFile ini(path());
    ini.writeInteger("configuracion", "top", 80);
    // Started after the open and the write, so that it measures the save alone.
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(saveFails(ini),
             "Cannot create file \"" + path() + "\". Another copy of the program is saving there");
    // An early refusal would give the same message; the elapsed time shows that the save really
    // waited its full time.
    QVERIFY(waited.elapsed() >= IniFile::kLockWaitMs);
    QVERIFY(!QFile::exists(path()));
    // Once the lock is released, the same object can save: the change was kept through the failed
    // attempt and needs no second write.
    held.reset();
    ini.close();
    QVERIFY(QFile::exists(path()));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
