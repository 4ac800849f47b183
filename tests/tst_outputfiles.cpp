// The files the program writes for the user (the labels' and the chart's PDFs), as the
// real program writes them: never anything but a regular file, whole or not at all, the
// old file kept on any failure, links followed only where the system's rule for shared
// folders would follow them.

#include "ProgramProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a child process is started with, beyond the folder and the arguments.
struct Child
{
    rlim_t fileSizeLimit = RLIM_INFINITY; // no file grows past it (a full disk)
    bool asNobody = false;                // runs as the user nobody (when we are root)
};

ProgramRun runAs(const QString &program, const QStringList &arguments, const QString &folder,
                 const Child &child = {})
{
    return runProgram(program, arguments, folder, {}, {}, [child] {
        if (child.fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{child.fileSizeLimit, child.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit); // SIGXFSZ as the shell leaves it: the default
            std::signal(SIGXFSZ, SIG_DFL);
        }
        if (child.asNobody && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(125);
    });
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isWholePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

mode_t typeOf(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

} // namespace

class TestOutputFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void noRegularFileIsRefusedUntouched_data();
    void noRegularFileIsRefusedUntouched();
    void linksAreFollowed_data();
    void linksAreFollowed();
    void aFailedWriteKeepsTheOldFile();
    void aFullDiskKeepsTheOldFile();
    void theOldPermissionsStay();
    void pdfOnStandardOutput();
    void writtenInPlaceWhereTheFolderTakesNoNewFile();
    void plantedLinksAreRefused_data();
    void plantedLinksAreRefused();
    void linksOfTheUserRootOrTheFolderOwnerAreFollowed_data();
    void linksOfTheUserRootOrTheFolderOwnerAreFollowed();
    void anotherUsersFileKeepsItsOwnerAndLinks();
    void aStaleTemporaryOfOursGoes();

private:
    QStringList leftovers() const;
    QTemporaryDir m_programFolder;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_program;
};

void TestOutputFiles::initTestCase()
{
    QVERIFY(m_programFolder.isValid());
    m_program = copyProgram(m_programFolder.path());
    QVERIFY(!m_program.isEmpty());
    // the copy must be runnable by nobody too
    QVERIFY(QFile::setPermissions(m_programFolder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ReadOther |
                                                              QFile::ExeOther));
}

void TestOutputFiles::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
}

// Files in the work folder other than the ones a test made: a temporary file left over.
QStringList TestOutputFiles::leftovers() const
{
    return QDir(m_work->path())
        .entryList(QDir::Files | QDir::Hidden | QDir::System)
        .filter(".pdf.");
}

void TestOutputFiles::noRegularFileIsRefusedUntouched_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("query");
    for (const char *kind : {"device", "fifo", "socket", "folder"}) {
        QTest::addRow("%s, chart", kind) << kind << "--chart";
        QTest::addRow("%s, labels", kind) << kind << "--labels";
    }
}

// A device, a FIFO, a socket or a folder where the PDF would go is refused before
// anything is opened (a FIFO would hang the program), and is still there afterwards.
void TestOutputFiles::noRegularFileIsRefusedUntouched()
{
    QFETCH(QString, kind);
    QFETCH(QString, query);
    const QString path = QDir(m_work->path()).filePath(QStringLiteral("out.pdf"));
    const QByteArray name = QFile::encodeName(path);
    QString reason;
    if (kind == QLatin1String("device")) {
        // a node of our own, with the numbers of the null device: never the system's
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this machine refuses mknod here (a container?)");
        reason = QStringLiteral("It is a device, not a regular file");
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        reason = QStringLiteral("It is a FIFO, not a regular file");
    } else if (kind == QLatin1String("socket")) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::strcpy(address.sun_path, name.constData());
        QCOMPARE(::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(s);
        reason = QStringLiteral("It is a socket, not a regular file");
    } else {
        QVERIFY(QDir().mkdir(path));
        reason = QStringLiteral("It is a folder, not a regular file");
    }
    const mode_t before = typeOf(path);
    QStringList arguments{query, QStringLiteral("--pdf"), QStringLiteral("out.pdf")};
    if (query == QLatin1String("--labels"))
        arguments << "--series"
                  << "E12"
                  << "--from"
                  << "10"
                  << "--to"
                  << "100";
    const ProgramRun r = runAs(m_program, arguments, m_work->path());
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err, QStringLiteral("vintoral: Cannot write file \"out.pdf\". %1\n").arg(reason));
    QCOMPARE(r.out, QString());
    QCOMPARE(typeOf(path), before);
    QVERIFY(leftovers().isEmpty());
}

void TestOutputFiles::linksAreFollowed_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("to a file") << false;
    QTest::newRow("dangling: its target is made") << true;
}

// A link keeps being a link: the file it names is replaced, or made.
void TestOutputFiles::linksAreFollowed()
{
    QFETCH(bool, dangling);
    const QDir dir(m_work->path());
    QVERIFY(dir.mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/chart.pdf"));
    if (!dangling) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // relative, as links usually are
    QCOMPARE(::symlink("real/chart.pdf", QFile::encodeName(dir.filePath("link.pdf")).constData()),
             0);
    const ProgramRun r = runAs(m_program, {"--chart", "--pdf", "link.pdf"}, m_work->path());
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(typeOf(dir.filePath("link.pdf")), mode_t(S_IFLNK));
    QVERIFY(isWholePdf(contents(target)));
    QVERIFY(leftovers().isEmpty());
}

// A disk that fills part of the way: the old PDF is kept whole, the program's own
// temporary file goes, and the reason is told.
void TestOutputFiles::aFailedWriteKeepsTheOldFile()
{
    const QString path = QDir(m_work->path()).filePath(QStringLiteral("labels.pdf"));
    const ProgramRun first = runAs(m_program, {"--chart", "--pdf", "labels.pdf"}, m_work->path());
    QCOMPARE(first.status, 0);
    const QByteArray old = contents(path);
    QVERIFY(isWholePdf(old));
    Child child;
    child.fileSizeLimit = 2000; // a PDF of labels is far larger
    const ProgramRun r =
        runAs(m_program,
              {"--labels", "--series", "E24", "--from", "1", "--to", "1M", "--pdf", "labels.pdf"},
              m_work->path(), child);
    QCOMPARE(r.status, 1); // a failed write, not bad input
    QCOMPARE(r.err, QStringLiteral("vintoral: Cannot write file \"labels.pdf\". File too large\n"));
    QCOMPARE(contents(path), old);
    QVERIFY(leftovers().isEmpty());
}

// The same on a real disk that fills: a small tmpfs, where the machine lets us mount one.
void TestOutputFiles::aFullDiskKeepsTheOldFile()
{
    const QString disk = QDir(m_work->path()).filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=96k", "tmpfs", disk});
    if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit ||
        mount.exitCode() != 0)
        QSKIP("this machine lets no tmpfs be mounted here (not root, or a container)");
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    const QString path = disk + QStringLiteral("/labels.pdf");
    QCOMPARE(runAs(m_program, {"--chart", "--pdf", "disk/labels.pdf"}, m_work->path()).status, 0);
    const QByteArray old = contents(path);
    QVERIFY(isWholePdf(old));
    const ProgramRun r = runAs(m_program,
                               {"--labels", "--series", "E192", "--from", "10", "--to", "1M",
                                "--bands-count", "5", "--pdf", "disk/labels.pdf"},
                               m_work->path());
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err,
             QStringLiteral(
                 "vintoral: Cannot write file \"disk/labels.pdf\". No space left on device\n"));
    QCOMPARE(contents(path), old);
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{"labels.pdf"});
}

void TestOutputFiles::theOldPermissionsStay()
{
    const QString path = QDir(m_work->path()).filePath(QStringLiteral("chart.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(runAs(m_program, {"--chart", "--pdf", "chart.pdf"}, m_work->path()).status, 0);
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QVERIFY(isWholePdf(contents(path)));
}

// "--pdf -": the PDF alone on standard output, what was written said on standard error.
void TestOutputFiles::pdfOnStandardOutput()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(m_work->path());
    p.start(m_program, {"--labels", "-", "--pdf", "-"});
    p.write("4k7\n47R\n");
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(isWholePdf(p.readAllStandardOutput()));
    QCOMPARE(p.readAllStandardError(), QByteArray("-: 2 labels on 1 page\n"));
    QVERIFY(QDir(m_work->path()).entryList(QDir::Files).isEmpty());
}

// A file the user may write in a folder the user may not (another's folder): no
// temporary file can be made beside it, so it is written in place, as it always was.
void TestOutputFiles::writtenInPlaceWhereTheFolderTakesNoNewFile()
{
    const QDir dir(m_work->path());
    QVERIFY(dir.mkdir(QStringLiteral("theirs")));
    const QString folder = dir.filePath(QStringLiteral("theirs"));
    const QString path = folder + QStringLiteral("/chart.pdf");
    QFile mine(path);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("old");
    mine.close();
    Child child;
    if (::geteuid() == 0) {
        // root may write any folder: the program runs as nobody, the file is nobody's
        child.asNobody = true;
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(m_work->path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    } else {
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }
    const ProgramRun r =
        runAs(m_program, {"--chart", "--pdf", "theirs/chart.pdf"}, m_work->path(), child);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QVERIFY(isWholePdf(contents(path)));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"chart.pdf"});
}

namespace {

constexpr uid_t kNobody = 65534;

// A folder anyone may write in, as /tmp is: sticky, so that each keeps to their own files.
QString stickyFolder(const QString &in)
{
    const QString folder = QDir(in).filePath(QStringLiteral("shared"));
    if (!QDir().mkdir(folder) || ::chmod(QFile::encodeName(folder).constData(), 01777) != 0)
        return {};
    return folder;
}

bool plantLink(const QString &target, const QString &link, uid_t owner)
{
    const QByteArray name = QFile::encodeName(link);
    return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0 &&
           ::lchown(name.constData(), owner, owner) == 0;
}

struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

} // namespace

void TestOutputFiles::plantedLinksAreRefused_data()
{
    QTest::addColumn<QString>("planted");  // the link nobody plants in the shared folder
    QTest::addColumn<QString>("pdf");      // what the program is asked to write
    QTest::addColumn<bool>("victimThere"); // the link names a file that exists
    QTest::newRow("a link to a file of ours elsewhere") << "x.pdf"
                                                        << "shared/x.pdf" << true;
    QTest::newRow("a dangling link: nothing is made") << "x.pdf"
                                                      << "shared/x.pdf" << false;
    QTest::newRow("a link to a folder on the way") << "sub"
                                                   << "shared/sub/victim.conf" << true;
}

// In a shared sticky folder another user plants a link to a file of ours elsewhere; we
// write to that name. The link is refused before anything is drawn, by its name, and the
// file it names is untouched (or, dangling, never made).
void TestOutputFiles::plantedLinksAreRefused()
{
    QFETCH(QString, planted);
    QFETCH(QString, pdf);
    QFETCH(bool, victimThere);
    if (::geteuid() != 0)
        QSKIP("a link of another user's is planted by root alone (chown)");
    const QDir dir(m_work->path());
    const QString shared = stickyFolder(m_work->path());
    QVERIFY(!shared.isEmpty());
    QVERIFY(dir.mkdir(QStringLiteral("mine")));
    const QString victim = dir.filePath(QStringLiteral("mine/victim.conf"));
    if (victimThere) {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("secret=1\n");
    }
    const QString target = planted == QLatin1String("sub") ? dir.filePath("mine") : victim;
    QVERIFY(plantLink(target, shared + '/' + planted, kNobody));
    const ProgramRun r = runAs(m_program, {"--chart", "--pdf", pdf}, m_work->path());
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.startsWith(QStringLiteral("vintoral: Cannot ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("The link \"%1/%2\" belongs to another user (uid "
                                           "65534)")
                                .arg(QStringLiteral("shared"), planted)),
             qPrintable(r.err));
    if (victimThere)
        QCOMPARE(contents(victim), QByteArray("secret=1\n"));
    else
        QVERIFY(!QFileInfo::exists(victim));
    QCOMPARE(QDir(dir.filePath("mine")).entryList(QDir::Files | QDir::Hidden),
             victimThere ? QStringList{"victim.conf"} : QStringList());
}

void TestOutputFiles::linksOfTheUserRootOrTheFolderOwnerAreFollowed_data()
{
    QTest::addColumn<bool>("asNobody");        // the program runs as nobody
    QTest::addColumn<bool>("folderIsNobodys"); // the folder holding the link is nobody's
    QTest::addColumn<uid_t>("linkOwner");
    QTest::newRow("root's link, the program root's") << false << false << uid_t(0);
    QTest::newRow("root's link, the program nobody's") << true << true << uid_t(0);
    QTest::newRow("the user's own link") << true << true << kNobody;
    QTest::newRow("the folder owner's link") << false << true << kNobody;
}

// A link that its folder's owner, root or the user made is followed, as the system's own
// rule in shared folders follows it.
void TestOutputFiles::linksOfTheUserRootOrTheFolderOwnerAreFollowed()
{
    QFETCH(bool, asNobody);
    QFETCH(bool, folderIsNobodys);
    QFETCH(uid_t, linkOwner);
    if (::geteuid() != 0)
        QSKIP("links of other users are made by root alone (chown)");
    const QDir dir(m_work->path());
    QCOMPARE(::chmod(QFile::encodeName(m_work->path()).constData(), 0755), 0);
    QVERIFY(dir.mkdir(QStringLiteral("folder")));
    QVERIFY(dir.mkdir(QStringLiteral("real")));
    const QByteArray folder = QFile::encodeName(dir.filePath("folder"));
    const QByteArray real = QFile::encodeName(dir.filePath("real"));
    const uid_t owner = folderIsNobodys ? kNobody : 0;
    QCOMPARE(::chown(folder.constData(), owner, owner), 0);
    QCOMPARE(::chown(real.constData(), asNobody ? kNobody : 0, asNobody ? kNobody : 0), 0);
    QVERIFY(plantLink(dir.filePath("real/chart.pdf"), dir.filePath("folder/link.pdf"), linkOwner));
    Child child;
    child.asNobody = asNobody;
    const ProgramRun r =
        runAs(m_program, {"--chart", "--pdf", "folder/link.pdf"}, m_work->path(), child);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QVERIFY(isWholePdf(contents(dir.filePath("real/chart.pdf"))));
    QCOMPARE(typeOf(dir.filePath("folder/link.pdf")), mode_t(S_IFLNK));
}

// Root writes, through its own link, to a file of nobody's that has a second name: the
// file is written where it is, as ">" writes it: nobody's still, the same inode, both
// names showing the PDF. The same for a file of one's own with two names.
void TestOutputFiles::anotherUsersFileKeepsItsOwnerAndLinks()
{
    const QDir dir(m_work->path());
    const QString file = dir.filePath(QStringLiteral("theirs.pdf"));
    const QString second = dir.filePath(QStringLiteral("second-name.pdf"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(second).constData()), 0);
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(QFile::encodeName(file).constData(), kNobody, kNobody), 0);
    QVERIFY(plantLink(file, dir.filePath("link.pdf"), ::geteuid()));
    const struct stat before = statOf(file);
    const ProgramRun r = runAs(m_program, {"--chart", "--pdf", "link.pdf"}, m_work->path());
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    const struct stat after = statOf(file);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, root ? kNobody : ::geteuid());
    QCOMPARE(after.st_nlink, nlink_t(2));
    QVERIFY(isWholePdf(contents(second)));
    QVERIFY(leftovers().isEmpty());
}

// A temporary file that a killed write of ours left for over ten minutes goes with the
// next write of that name; a fresh one (a write still under way) and other names stay.
void TestOutputFiles::aStaleTemporaryOfOursGoes()
{
    const QDir dir(m_work->path());
    const auto make = [&](const char *name, int minutesOld) {
        QFile f(dir.filePath(QLatin1String(name)));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.close();
        const time_t when = ::time(nullptr) - minutesOld * 60;
        const timespec times[2] = {{when, 0}, {when, 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(f.fileName()).constData(), times, 0) == 0;
    };
    QVERIFY(make(".chart.pdf.vintoral-Stale1", 11));
    QVERIFY(make(".chart.pdf.vintoral-Fresh1", 1));
    QVERIFY(make(".other.pdf.vintoral-Stale2", 11));
    QVERIFY(make("chart.pdf.Stale3", 11));
    const ProgramRun r = runAs(m_program, {"--chart", "--pdf", "chart.pdf"}, m_work->path());
    QCOMPARE(r.status, 0);
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{".chart.pdf.vintoral-Fresh1", ".other.pdf.vintoral-Stale2", "chart.pdf",
                          "chart.pdf.Stale3"}));
}

QTEST_GUILESS_MAIN(TestOutputFiles)
#include "tst_outputfiles.moc"
