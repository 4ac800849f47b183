/*
 * Checks the functions of Settings on ini files whose exact bytes are given in the rows.
 * IniFixture writes the starting bytes into a temporary folder, an IniFile is opened on that path
 * and handed to Settings, and the test compares either the values returned or the bytes left on
 * disk. The fixture has to be built before the IniFile and outlive it, and a test that looks at
 * the written bytes closes the IniFile first.
 */
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vintoral;

namespace {

// A settings object read from these bytes (no file for a null array).
struct IniFixture
{
    explicit IniFixture(const QByteArray &bytes)
    {
        // QByteArray() is null and leaves the folder without a file, while QByteArray("") would
        // create an empty one.
        if (!bytes.isNull()) {
            QFile f(path());
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
    }
    QString path() const { return QDir(dir.path()).filePath(QStringLiteral("Vintoral.ini")); }
    // Gives an empty array when the file can't be opened, so a missing file and an empty one
    // compare alike.
    QByteArray bytes() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Removes the folder and the ini file in it when the fixture goes out of scope.
    QTemporaryDir dir;
};

} // namespace

// What the program keeps in its settings file, without a window.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void readmeOfALanguage_data();
    void readmeOfALanguage();
    void languageChoiceWritesTheKnownReadme_data();
    void languageChoiceWritesTheKnownReadme();
    void languageToLoadAndShown_data();
    void languageToLoadAndShown();
    void position_data();
    void position();
};

void TestSettings::readmeOfALanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("readme"); // "-" for none
    QTest::newRow("español") << u"espa\u00F1ol.vtl"_qs << "leeme.txt";
    QTest::newRow("ingles") << "ingles.vtl"
                            << "readme.txt";
    QTest::newRow("case of a to z ignored") << u"ESPA\u00F1OL.VTL"_qs << "leeme.txt";
    QTest::newRow("INGLES.vtl") << "INGLES.vtl"
                                << "readme.txt";
    // Only the 26 plain letters are folded: U+00D1 and U+00F1 stay different, so the name isn't
    // recognised.
    QTest::newRow("capital Ñ is another name") << u"ESPA\u00D1OL.VTL"_qs << "-";
    QTest::newRow("any other file") << "frances.vtl"
                                    << "-";
    QTest::newRow("folder before the name") << "lang/ingles.vtl"
                                            << "-";
    QTest::newRow("empty") << ""
                           << "-";
}

void TestSettings::readmeOfALanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, readme);
    const auto found = Settings::readmeForLanguage(language);
    // "-" stands for no value, which keeps that result apart from a readme with an empty name.
    QCOMPARE(found.value_or(QStringLiteral("-")), readme);
}

void TestSettings::languageChoiceWritesTheKnownReadme_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("readmes"); // the readme files beside the program
    // The null array means no file yet, so the choice has to create the section, both keys and the
    // blank line at the end.
    QTest::newRow("first choice, English")
        << QByteArray() << "ingles.vtl"
        << QByteArray("[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=readme.txt\r\n\r\n")
        << QStringList{"readme.txt"};
    // frances.vtl has no designed readme and no frances.txt is there, so only Idioma changes.
    QTest::newRow("a third file keeps the readme")
        << QByteArray("[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=readme.txt\r\n")
        << "frances.vtl"
        << QByteArray("[Configuracion]\r\nIdioma=frances.vtl\r\nIdiomatxt=readme.txt\r\n\r\n")
        << QStringList{};
    // The starting bytes lack the blank line that a save adds, as in the row above, so equal bytes
    // prove that nothing was written.
    QTest::newRow("the same choice again writes nothing")
        << QByteArray("[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=readme.txt\r\n")
        << "ingles.vtl"
        << QByteArray("[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=readme.txt\r\n")
        << QStringList{"readme.txt"};
    QTest::newRow("a language with a readme of its name")
        << QByteArray("[Configuracion]\r\nIdioma=ingles.vtl\r\nIdiomatxt=readme.txt\r\n")
        << "aleman.vtl"
        << QByteArray("[Configuracion]\r\nIdioma=aleman.vtl\r\nIdiomatxt=aleman.txt\r\n\r\n")
        << QStringList{"aleman.txt", "readme.txt"};
    // Both files exist here, and leeme.txt is still the one written. The file holds ñ as the
    // single byte F1.
    QTest::newRow("the designed pairs win over a readme of the same name")
        << QByteArray() << u"espa\u00F1ol.vtl"_qs
        << QByteArray("[Configuracion]\r\nIdioma=espa\xF1ol.vtl\r\nIdiomatxt=leeme.txt\r\n\r\n")
        << QStringList{u"espa\u00F1ol.txt"_qs, "leeme.txt"};
    // A key that is already there keeps its place, and the new one goes to the end of the section,
    // so Idioma comes second here.
    QTest::newRow("no readme of that name: left as it was")
        << QByteArray("[Configuracion]\r\nIdiomatxt=leeme.txt\r\n") << "frances.vtl"
        << QByteArray("[Configuracion]\r\nIdiomatxt=leeme.txt\r\nIdioma=frances.vtl\r\n\r\n")
        << QStringList{"aleman.txt"};
}

void TestSettings::languageChoiceWritesTheKnownReadme()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, readmes);
    IniFixture file(before);
    IniFile ini(file.path());
    // The lookup of readme files is passed in as a function, so the row's list answers for the
    // folder and no such files have to exist.
    Settings::writeLanguageChoice(ini, chosen,
                                  [&](const QString &name) { return readmes.contains(name); });
    // Closed before the comparison, so that what is written on closing is already in the file.
    ini.close();
    QCOMPARE(file.bytes(), after);
}

void TestSettings::languageToLoadAndShown_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("loaded");
    const QString spanish = u"espa\u00F1ol.vtl"_qs;
    QTest::newRow("no file") << QByteArray() << spanish << spanish;
    QTest::newRow("no key") << QByteArray("[Configuracion]\r\nIdiomatxt=x\r\n") << spanish
                            << spanish;
    // A key with an empty value is not the same as a missing key: the empty text is shown, but
    // there is still a language to load.
    QTest::newRow("empty value: shown empty, Spanish loaded")
        << QByteArray("[Configuracion]\r\nIdioma=\r\n") << QString() << spanish;
    // Section and key are in small letters here and still found.
    QTest::newRow("a name") << QByteArray("[configuracion]\r\nidioma=ingles.vtl\r\n")
                            << "ingles.vtl"
                            << "ingles.vtl";
}

void TestSettings::languageToLoadAndShown()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, shown);
    QFETCH(QString, loaded);
    IniFixture file(ini);
    const IniFile settings(file.path());
    QCOMPARE(Settings::languageShown(settings), shown);
    QCOMPARE(Settings::languageToLoad(settings), loaded);
}

void TestSettings::position_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPoint>("read");
    QTest::newRow("none: the current place") << QByteArray() << QPoint(263, 152);
    // top is y and left is x, so the pair is turned round in the QPoint.
    QTest::newRow("stored") << QByteArray("[configuracion]\r\ntop=80\r\nleft=100\r\n")
                            << QPoint(100, 80);
    // Each coordinate falls back by itself: the missing left gives 263 while top keeps its -5,
    // sign included.
    QTest::newRow("top only") << QByteArray("[Configuracion]\r\ntop=-5\r\n") << QPoint(263, -5);
    QTest::newRow("not a number") << QByteArray("[configuracion]\r\ntop=abc\r\nleft=7\r\n")
                                  << QPoint(7, 152);
}

void TestSettings::position()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPoint, read);
    IniFixture file(ini);
    IniFile settings(file.path());
    QCOMPARE(Settings::readPosition(settings, QPoint(263, 152)), read);
    // Every row ends with the same two lines, whether the keys were missing, unreadable or, as in
    // "stored", had these values already.
    Settings::writePosition(settings, QPoint(100, 80));
    settings.close();
    QVERIFY(file.bytes().contains("top=80\r\nleft=100\r\n"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
