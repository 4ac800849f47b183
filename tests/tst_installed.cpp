/*
 * Runs the program in temporary folders and checks which settings, language and readme files it
 * reads and where it saves. InstalledCopy sets the scene: it redirects the home and XDG variables,
 * states whether the program's folder counts as writable, and puts the environment back when it
 * goes out of scope. It has to exist before startProgram(), and files meant to be found at the
 * start are written between the two. The tests then move and close the main window or use its
 * dialogs, and compare the bytes on disk. The last test builds a whole prefix instead, to check
 * how the folder layout alone decides between installed and portable.
 */
#include "ProgramFixture.h"

#include "core/files/AppPaths.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>

using namespace vintoral;

namespace {

// What a save leaves after Form1->move(120, 90) when the file holds only a position: top is the y
// value 90 and left the x value 120.
const QByteArray kDesignedAfterMove("[configuracion]\r\ntop=90\r\nleft=120\r\n\r\n");

// A home, XDG folders and a program folder that the program may or may not write, for
// one test; the environment is put back afterwards.
class InstalledCopy
{
public:
    // The old values are taken in the initializer list, before the body overwrites the variables;
    // the destructor needs them.
    InstalledCopy(bool writable, bool xdgSet)
        : m_oldHome(qgetenv("HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME")),
          m_oldData(qgetenv("XDG_DATA_HOME"))
    {
        AppPaths::setFolderWritableForTests(writable ? 1 : 0);
        qputenv("HOME", m_home.path().toLocal8Bit());
        if (xdgSet) {
            qputenv("XDG_CONFIG_HOME", (m_home.path() + "/xdg-config").toLocal8Bit());
            qputenv("XDG_DATA_HOME", (m_home.path() + "/xdg-data").toLocal8Bit());
        } else {
            // Unset rather than left alone: a value from the environment of whoever runs the tests
            // would lead the program away from the temporary home, where .config is expected.
            qunsetenv("XDG_CONFIG_HOME");
            qunsetenv("XDG_DATA_HOME");
        }
    }
    // Runs also when a failed check returns early from a test, so the next test does not inherit
    // this one's folders.
    ~InstalledCopy()
    {
        AppPaths::setFolderWritableForTests(-1);
        restore("HOME", m_oldHome);
        restore("XDG_CONFIG_HOME", m_oldConfig);
        restore("XDG_DATA_HOME", m_oldData);
    }
    // A second object would restore the same variables again, so copying is ruled out.
    InstalledCopy(const InstalledCopy &) = delete;
    InstalledCopy &operator=(const InstalledCopy &) = delete;

    QString home(const QString &below) const { return m_home.path() + QLatin1Char('/') + below; }

    // The folder that plays the program's own. As the first member it is made before the
    // constructor's body runs and outlives the temporary home.
    ProgramFolder program;

private:
    static void restore(const char *name, const QByteArray &value)
    {
        // A null value means the variable was not set, an empty one that it was set to nothing.
        // Testing isEmpty() here would unset the second kind.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome, m_oldConfig, m_oldData;
};

// A file that is missing or cannot be opened reads as empty, so comparing with empty bytes also
// accepts a file that was never made.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first. A failed check returns only from this helper, hence the CHECKED
// around its calls.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lists one level only, with subfolders and hidden entries among the names. QDir sorts by name
// unless told otherwise, so two listings can be compared directly.
QStringList filesBelow(const QString &dir)
{
    QStringList names;
    const QDir d(dir);
    for (const QFileInfo &i :
         d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        names << i.fileName();
    return names;
}

// A language file whose window title (line 2) says where it came from.
QByteArray languageTitled(const QString &title)
{
    QFile shipped(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/ingles.vtl"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    // Splitting at the line feed leaves the carriage return on the lines, so the new title brings
    // its own. Index 2 counts from zero and needs a file of at least three lines.
    QList<QByteArray> lines = shipped.readAll().split('\n');
    lines[2] = title.toLatin1() + '\r';
    return lines.join('\n');
}

} // namespace

// Where the settings, languages and readmes are found when the program's folder can be
// written (a portable copy) and when it cannot (an installed one).
class TestInstalled : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void settingsFile_data();
    void settingsFile();
    void userConfigFolderIsTheUsersAlone();
    void installedCopyIsReadUntilTheUserHasOne();
    void userLanguagesAreListedAndWin_data();
    void userLanguagesAreListedAndWin();
    void userReadmeWins();
    void prefixLayoutIsInstalled_data();
    void prefixLayoutIsInstalled();
};

// Called by Qt Test after each test function and each data row, failed ones included, so the next
// start reads its files afresh.
void TestInstalled::cleanup()
{
    stopProgram();
}

void TestInstalled::settingsFile_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("xdgSet");
    QTest::addColumn<QByteArray>("installed"); // beside the executable; empty: none
    QTest::addColumn<QByteArray>("userCopy");  // in the configuration folder; empty: none
    QTest::addColumn<QPoint>("startsAt");
    QTest::addColumn<QString>("writtenTo"); // "beside" or a path below the home
    QTest::addColumn<QByteArray>("written");

    // The two copies differ in both coordinates, so the starting position tells which was read:
    // (100, 80) for this one, (50, 40) for the user's, and (263, 152) when neither was.
    const QByteArray installed("[configuracion]\r\ntop=80\r\nleft=100\r\n\r\n");
    const QByteArray user("[configuracion]\r\ntop=40\r\nleft=50\r\n\r\n");
    QTest::newRow("writable folder: as designed")
        << true << true << QByteArray() << QByteArray() << QPoint(263, 152) << "beside"
        << kDesignedAfterMove;
    // The user's file would start the window at (50, 40); (100, 80) shows that the one beside the
    // executable was used.
    QTest::newRow("writable folder: a user copy is not read")
        << true << true << installed << user << QPoint(100, 80) << "beside" << kDesignedAfterMove;
    QTest::newRow("read-only folder, nothing installed")
        << false << true << QByteArray() << QByteArray() << QPoint(263, 152)
        << "xdg-config/Vintoral/Vintoral.ini" << kDesignedAfterMove;
    QTest::newRow("read-only folder, an installed copy")
        << false << true << installed << QByteArray() << QPoint(100, 80)
        << "xdg-config/Vintoral/Vintoral.ini" << kDesignedAfterMove;
    QTest::newRow("read-only folder, the user's copy wins")
        << false << true << installed << user << QPoint(50, 40)
        << "xdg-config/Vintoral/Vintoral.ini" << kDesignedAfterMove;
    // Without the variable the XDG rule applies: the configuration folder is .config below HOME.
    QTest::newRow("read-only folder, XDG_CONFIG_HOME unset")
        << false << false << QByteArray() << QByteArray() << QPoint(263, 152)
        << ".config/Vintoral/Vintoral.ini" << kDesignedAfterMove;
    QTest::newRow("read-only folder, XDG_CONFIG_HOME unset, user copy")
        << false << false << installed << user << QPoint(50, 40) << ".config/Vintoral/Vintoral.ini"
        << kDesignedAfterMove;
}

void TestInstalled::settingsFile()
{
    QFETCH(bool, writable);
    QFETCH(bool, xdgSet);
    QFETCH(QByteArray, installed);
    QFETCH(QByteArray, userCopy);
    QFETCH(QPoint, startsAt);
    QFETCH(QString, writtenTo);
    QFETCH(QByteArray, written);

    InstalledCopy copy(writable, xdgSet);
    const QString userPath =
        copy.home(xdgSet ? "xdg-config/Vintoral/Vintoral.ini" : ".config/Vintoral/Vintoral.ini");
    // An empty column means no file at all, not a file of no bytes.
    if (!installed.isEmpty())
        copy.program.write("Vintoral.ini", installed);
    if (!userCopy.isEmpty())
        CHECKED(writeBytes(userPath, userCopy));
    // Taken after the installed file is laid down, so that a later difference can only come from
    // the program's run.
    const QStringList besideBefore = filesBelow(copy.program.path());

    QVERIFY(startProgram());
    QCOMPARE(Form1->pos(), startsAt);
    // Differs from the starting position of every row in both coordinates, so both lines of the
    // saved file have to change.
    Form1->move(120, 90);
    Form1->close();

    if (writtenTo == "beside") {
        QCOMPARE(copy.program.read("Vintoral.ini"), written);
        QCOMPARE(readBytes(userPath), userCopy); // untouched, or still missing
        // The rows that save beside the executable all set XDG_CONFIG_HOME, so userPath does not
        // cover the default folder; it is checked here.
        QVERIFY(!QFileInfo::exists(copy.home(".config")));
    } else {
        QCOMPARE(readBytes(copy.home(writtenTo)), written);
        // nothing is written beside the executable: the installed copy stays as it was
        QCOMPARE(filesBelow(copy.program.path()), besideBefore);
        QCOMPARE(copy.program.read("Vintoral.ini"), installed);
    }
}

void TestInstalled::userConfigFolderIsTheUsersAlone()
{
    InstalledCopy copy(false, true);
    QVERIFY(startProgram());
    QVERIFY(!QFileInfo::exists(copy.home("xdg-config"))); // nothing made by reading
    Form1->move(120, 90);
    Form1->close();
    // Built only after the close has made the folder, since QFileInfo may cache what it finds.
    const QFileInfo folder(copy.home("xdg-config/Vintoral"));
    QVERIFY(folder.isDir());
    // Keeps just the group and other bits and expects none of them: mode 0700 passes, 0750 fails
    // on read and execute for the group. The owner's bits are not examined.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                     QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
             QFile::Permissions());
}

void TestInstalled::installedCopyIsReadUntilTheUserHasOne()
{
    // the installed copy chooses English; the user's first pick is kept in their copy
    InstalledCopy copy(false, true);
    copy.program.copyShipped("lang/espa\u00F1ol.vtl", "espa\u00F1ol.vtl");
    copy.program.copyShipped("lang/ingles.vtl", "ingles.vtl");
    const QByteArray installed("[Configuracion]\r\nIdioma=ingles.vtl\r\n\r\n");
    copy.program.write("Vintoral.ini", installed);
    QVERIFY(startProgram());
    QCOMPARE(control<QAction>(Form1, "Salir1")->text(), "&Quit");
    CHECKED(inChooser([] { clickEntry("espa\u00F1ol.vtl"); }));
    QCOMPARE(control<QAction>(Form1, "Salir1")->text(), "&Salir");
    QCOMPARE(copy.program.read("Vintoral.ini"), installed);
    // The name is stored in Windows-1252, with the ñ as the single byte F1. The pick also stores
    // the readme's name. Since this is read before the window closes, no position is expected yet.
    QCOMPARE(readBytes(copy.home("xdg-config/Vintoral/Vintoral.ini")),
             QByteArray("[Configuracion]\r\nIdioma=espa\xF1ol.vtl\r\nIdiomatxt=leeme.txt\r\n\r\n"));
    Form1->close();
}

void TestInstalled::userLanguagesAreListedAndWin_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("englishTitle");
    // ingles.vtl lies in both folders but is listed once, and the title shows whose was loaded.
    // klingon.vtl lies only in the user's folder, so it tells whether that folder is searched at
    // all.
    QTest::newRow("installed: the user's files are listed, theirs loaded")
        << false << QStringList{"espa\u00F1ol.vtl", "ingles.vtl", "klingon.vtl"}
        << "Mine, not shipped";
    QTest::newRow("portable: only the program folder")
        << true << QStringList{"espa\u00F1ol.vtl", "ingles.vtl"} << "Vintoral";
}

void TestInstalled::userLanguagesAreListedAndWin()
{
    QFETCH(bool, writable);
    QFETCH(QStringList, entries);
    QFETCH(QString, englishTitle);
    InstalledCopy copy(writable, true);
    copy.program.copyShipped("lang/espa\u00F1ol.vtl", "espa\u00F1ol.vtl");
    copy.program.copyShipped("lang/ingles.vtl", "ingles.vtl");
    // Same name as the shipped file but another window title, the only way to tell from outside
    // which of the two was loaded.
    CHECKED(
        writeBytes(copy.home("xdg-data/Vintoral/ingles.vtl"), languageTitled("Mine, not shipped")));
    CHECKED(writeBytes(copy.home("xdg-data/Vintoral/klingon.vtl"), languageTitled("Klingon")));

    QVERIFY(startProgram());
    QStringList shown;
    CHECKED(inChooser([&] {
        auto *box = control<QComboBox>(Form3, "ComboBox1");
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        clickEntry("ingles.vtl");
    }));
    // Compares the order as well as the names.
    QCOMPARE(shown, entries);
    QCOMPARE(Form1->windowTitle(), englishTitle);
    Form1->close();
}

void TestInstalled::userReadmeWins()
{
    InstalledCopy copy(false, true);
    copy.program.write("leeme.txt", "shipped readme");
    QVERIFY(startProgram());
    QCOMPARE(showReadme(), "shipped readme");
    // Written while the program is running: the second showing must find it, so the search cannot
    // be done once at the start and remembered.
    CHECKED(writeBytes(copy.home("xdg-data/Vintoral/leeme.txt"), "the user's readme"));
    QCOMPARE(showReadme(), "the user's readme");
    Form1->close();
}

void TestInstalled::prefixLayoutIsInstalled_data()
{
    QTest::addColumn<QString>("exeFolder");  // below the prefix
    QTest::addColumn<QString>("dataFolder"); // made below the prefix; empty: none
    QTest::addColumn<bool>("installed");
    QTest::newRow("bin and share/vintoral: installed, even where it may write")
        << "bin"
        << "share/vintoral" << true;
    // The same folder name as the row above without the data folder: bin by itself does not make
    // an installation.
    QTest::newRow("bin alone: a portable folder of that name") << "bin" << QString() << false;
    QTest::newRow("share/vintoral beside another folder: portable") << "programs"
                                                                    << "share/vintoral" << false;
    // where the installed command line runs, executed by the program in bin/
    QTest::newRow("the program's own folder below the prefix: installed")
        << QStringLiteral(VINTORAL_PRIVATE_DIR).chopped(1) << "share/vintoral" << true;
    // The macro ends in a slash, which chopped(1) removes in the row above. Here section() takes
    // the last folder name: a value such as a/b/ splits into a, b and an empty part, so -2 is b
    // and the row uses elsewhere/b. Matching the last name alone would wrongly count this as
    // installed.
    QTest::newRow("a folder that only ends as that one: portable")
        << QStringLiteral("elsewhere/") + QStringLiteral(VINTORAL_PRIVATE_DIR).section('/', -2, -2)
        << "share/vintoral" << false;
}

void TestInstalled::prefixLayoutIsInstalled()
{
    QFETCH(QString, exeFolder);
    QFETCH(QString, dataFolder);
    QFETCH(bool, installed);
    // The folder is declared writable in all rows, so an installed result can come only from the
    // layout. This test uses the object for its home and environment; the program's files go below
    // prefix instead.
    InstalledCopy copy(true, true);
    QTemporaryDir prefix;
    const QString exe = prefix.filePath(exeFolder);
    QVERIFY(QDir().mkpath(exe));
    if (!dataFolder.isEmpty())
        QVERIFY(QDir().mkpath(prefix.filePath(dataFolder)));
    // Installed, the data lies in share/vintoral, apart from the executable; portable, both are
    // the same folder.
    const QString data = installed ? prefix.filePath(dataFolder) : exe;
    // Has to come before the AppPaths queries and startProgram(), which are to work from this
    // folder.
    AppPaths::setFolderForTests(exe);
    QCOMPARE(AppPaths::installed(), installed);
    QCOMPARE(AppPaths::dataFolder(), data + QLatin1Char('/'));
    // the languages and readmes are read where the data lies; the shipped settings are
    // read until the user has their own
    for (const QString &name : {QStringLiteral("espa\u00F1ol.vtl"), QStringLiteral("ingles.vtl")})
        QVERIFY(
            QFile::copy(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/") + name, data + '/' + name));
    CHECKED(writeBytes(data + "/leeme.txt", "shipped readme"));
    CHECKED(writeBytes(data + "/Vintoral.ini", "[Configuracion]\r\nIdioma=ingles.vtl\r\n\r\n"));
    // Lists every entry below the prefix with its size, so an added, removed or resized file shows
    // up. The iterator promises no order, hence the sort.
    const auto everything = [&] {
        QStringList names;
        QDirIterator it(prefix.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next() + QLatin1Char(' ') +
                         QString::number(QFileInfo(it.filePath()).size());
        names.sort();
        return names;
    };
    // Taken once all files are in place and before the program starts.
    const QStringList before = everything();

    QVERIFY(startProgram());
    QCOMPARE(control<QAction>(Form1, "Salir1")->text(), "&Quit");
    QCOMPARE(showReadme(), "shipped readme");
    Form1->move(120, 90);
    Form1->close();
    // The shipped language line is carried into the saved file and the position is appended to its
    // section, which keeps its capital letter. An installed copy thus passes its settings on to
    // the user's first own file.
    const QByteArray written("[Configuracion]\r\nIdioma=ingles.vtl\r\ntop=90\r\nleft=120\r\n\r\n");
    if (installed) {
        QCOMPARE(everything(), before); // nothing below the prefix, root or not
        QCOMPARE(readBytes(copy.home("xdg-config/Vintoral/Vintoral.ini")), written);
    } else {
        // Portable, the shipped file itself takes the position and no configuration folder appears
        // in the home.
        QCOMPARE(readBytes(exe + "/Vintoral.ini"), written);
        QVERIFY(!QFileInfo::exists(copy.home("xdg-config")));
    }
}

// The tests drive real windows, so they need the full application object this macro creates, not
// the one without a GUI.
QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
