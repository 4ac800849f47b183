// The command line, run as a process from a scratch copy of the program's folder, with
// no display and no settings file.

#include "cli/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void json_data();
    void json();
    void badInput_data();
    void badInput();
    void noDisplayAndNoSettings();
    void bandsReadBack_data();
    void bandsReadBack();
    void commandLineOrWindow_data();
    void commandLineOrWindow();
    void qtOptionsOpenTheWindow();

private:
    struct Run
    {
        int status;
        QString out;
        QString err;
    };
    Run run(const QStringList &arguments);

    QTemporaryDir m_folder;
    QString m_program;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_program = QDir(m_folder.path()).filePath("vintoral");
    QVERIFY(QFile::copy(QStringLiteral(VINTORAL_PROGRAM), m_program));
    QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner));
    // a language file beside it lends its colour names
    QVERIFY(QFile::copy(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/espa\u00F1ol.vtl"),
                        QDir(m_folder.path()).filePath(u"espa\u00F1ol.vtl"_qs)));
}

TestCommandLine::Run TestCommandLine::run(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QDir::tempPath());
    p.start(m_program, arguments);
    if (!p.waitForFinished(20000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::newRow("four bands") << QStringList{"--bands", "red", "violet", "orange", "gold"}
                                << u"27 kΩ ±5%\nstandard: E12\n"_qs;
    QTest::newRow("colour names of the language file, any case")
        << QStringList{"--bands", "Rojo", "VIOLETA", "naranjo", "dorado"}
        << u"27 kΩ ±5%\nstandard: E12\n"_qs;
    QTest::newRow("three bands") << QStringList{"--bands", "brown", "black", "red"}
                                 << u"1 kΩ ±20%\nstandard: E3\n"_qs;
    QTest::newRow("six bands") << QStringList{"--bands", "red",   "red", "black",
                                              "black",   "brown", "red"}
                               << u"220 Ω ±1% 50 ppm/K\nstandard: E3\n"_qs;
    QTest::newRow("not standard") << QStringList{"--bands", "white", "white",
                                                 "white",   "brown", "brown"}
                                  << u"9.99 kΩ ±1%\nstandard: none\n"_qs;
    QTest::newRow("4k7") << QStringList{"--value", "4k7", "--tolerance", "5"}
                         << "yellow violet red gold\n";
    QTest::newRow("4.7k") << QStringList{"--value", "4.7k", "--tolerance", "5"}
                          << "yellow violet red gold\n";
    QTest::newRow("4,7k ohm") << QStringList{"--value", "4,7k ohm", "--tolerance", "10"}
                              << "yellow violet red silver\n";
    QTest::newRow("4R7") << QStringList{"--value", "4R7", "--tolerance", "1"}
                         << "yellow violet gold brown\n";
    QTest::newRow("R47") << QStringList{"--value", "R47", "--tolerance", "2"}
                         << "yellow violet silver red\n";
    QTest::newRow("2M2 Ω") << QStringList{"--value", u"2M2Ω"_qs, "--tolerance", "0.5"}
                           << "red red green green\n";
    QTest::newRow("470, ±20%: three bands")
        << QStringList{"--value", "470", "--tolerance", "20"} << "yellow violet brown\n";
    QTest::newRow("five bands") << QStringList{"--value", "4.99k",         "--tolerance",
                                               "1",       "--bands-count", "5"}
                                << "yellow white white brown brown\n";
    QTest::newRow("six bands") << QStringList{"--value",       "220", "--tolerance", "1",
                                              "--bands-count", "6",   "--ppm",       "50"}
                               << "red red black black brown red\n";
    QTest::newRow("smd three digits")
        << QStringList{"--smd", "472"} << u"4.7 kΩ (three digits)\n"_qs;
    QTest::newRow("smd four digits") << QStringList{"--smd", "4702"} << u"47 kΩ (four digits)\n"_qs;
    QTest::newRow("smd R notation") << QStringList{"--smd", "4R7"} << u"4.7 Ω (R notation)\n"_qs;
    QTest::newRow("smd 47R is R notation, never EIA-96")
        << QStringList{"--smd", "47R"} << u"47 Ω (R notation)\n"_qs;
    QTest::newRow("smd EIA-96") << QStringList{"--smd", "01C"} << u"10 kΩ (EIA-96)\n"_qs;
    QTest::newRow("smd EIA-96 Z") << QStringList{"--smd", "68z"} << u"0.499 Ω (EIA-96)\n"_qs;
    QTest::newRow("smd zero-ohm link")
        << QStringList{"--smd", "000"} << u"0 Ω (zero-ohm link)\n"_qs;
    QTest::newRow("nearest across a decade")
        << QStringList{"--nearest", "9.5", "--series", "E24"} << u"below: 9.1 Ω\nabove: 10 Ω\n"_qs;
    QTest::newRow("version") << QStringList{"--version"} << "Vintoral 1.0\n";
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const Run r = run(arguments);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, 0);
}

void TestCommandLine::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // the fields that must be there, as JSON
    QTest::newRow("bands") << QStringList{"--bands", "red", "red", "black", "black", "brown", "red"}
                           << R"({"ohms":220,"tolerance_percent":1,"ppm_per_kelvin":50,
                                 "bands":["red","red","black","black","brown","red"],"series":"E3"})";
    QTest::newRow("value") << QStringList{"--value", "4k7", "--tolerance", "5"}
                           << R"({"ohms":4700,"tolerance_percent":5,"ppm_per_kelvin":null,
                                 "bands":["yellow","violet","red","gold"],"series":"E3"})";
    // a code says no tolerance: the bands are those of the usual part, with theirs
    QTest::newRow("smd") << QStringList{"--smd", "4702"} << R"({"ohms":47000,"tolerance_percent":5,
                                             "ppm_per_kelvin":null,"series":"E3",
                                             "bands":["yellow","violet","orange","gold"]})";
    QTest::newRow("smd of three digits")
        << QStringList{"--smd", "68X"} << R"({"ohms":49.9,"tolerance_percent":1,
                               "bands":["yellow","white","white","gold","brown"]})";
    QTest::newRow("a value no bands mark")
        << QStringList{"--nearest", "0.0083", "--series", "E12"}
        << R"({"ohms":0.0083,"bands":null,"below":0.0082,"above":0.01})";
    QTest::newRow("nearest") << QStringList{"--nearest", "40M", "--series", "E96"}
                             << R"({"ohms":40000000,"below":39200000,"above":40200000,
                                   "series":null})";
}

void TestCommandLine::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    const Run r = run(arguments << "--json");
    QCOMPARE(r.status, 0);
    QJsonParseError error;
    const QJsonObject got = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
    QVERIFY(!want.isEmpty());
    for (auto it = want.begin(); it != want.end(); ++it)
        QCOMPARE(got.value(it.key()), it.value());
}

void TestCommandLine::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("names"); // what the message must name
    QTest::newRow("unknown colour")
        << QStringList{"--bands", "red", "mauve", "red", "gold"} << "mauve";
    QTest::newRow("too few bands") << QStringList{"--bands", "red", "red"} << "3 to 6";
    QTest::newRow("too many bands")
        << QStringList{"--bands", "red", "red", "red", "red", "red", "red", "red"} << "3 to 6";
    QTest::newRow("colours that read no way")
        << QStringList{"--bands", "gold", "red", "red", "red"} << "gold red red red";
    QTest::newRow("code that reads no way") << QStringList{"--smd", "99Q"} << "99Q";
    QTest::newRow("EIA-96 index past 96") << QStringList{"--smd", "97A"} << "97A";
    QTest::newRow("not a value") << QStringList{"--value", "4x7"} << "4x7";
    QTest::newRow("milli is no unit here") << QStringList{"--value", "2m2"} << "2m2";
    QTest::newRow("too many digits for four bands") << QStringList{"--value", "4.99k"} << "4-band";
    QTest::newRow("too small") << QStringList{"--value", "R001"} << "too small";
    QTest::newRow("too large") << QStringList{"--value", "100000M"} << "too large";
    QTest::newRow("no tolerance band") << QStringList{"--value", "4k7", "--tolerance", "3"} << "3%";
    QTest::newRow("unknown series") << QStringList{"--nearest", "4k7", "--series", "E7"} << "E7";
    QTest::newRow("unknown option beside one of ours")
        << QStringList{"--value", "4k7", "--frob"} << "--frob";
    QTest::newRow("option without its value") << QStringList{"--value"} << "--value";
    QTest::newRow("nothing to do") << QStringList{"--json"} << "nothing to do";
}

void TestCommandLine::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    const Run r = run(arguments);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QVERIFY2(r.err.startsWith("vintoral: ") && r.err.contains(names), qPrintable(r.err));
}

// No display (none is set, and no GUI platform is loaded), no settings file read or
// written, whatever the arguments; --help lists every option.
void TestCommandLine::noDisplayAndNoSettings()
{
    const QString ini = QDir(m_folder.path()).filePath("Vintoral.ini");
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    for (const char *option : {"--bands", "--value", "--tolerance", "--bands-count", "--smd",
                               "--nearest", "--series", "--json", "--version"})
        QVERIFY2(help.out.contains(option), option);
    QVERIFY(!QFile::exists(ini));
    // a settings file there is not read: its band mode changes nothing
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Configuracion]\r\nBandas=5\r\n");
    f.close();
    const QByteArray before = "[Configuracion]\r\nBandas=5\r\n";
    QCOMPARE(run({"--value", "47"}).out, "yellow violet black gold\n");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QVERIFY(QFile::remove(ini));
}

namespace {

// One call of the command line in this process: its status and what it printed.
std::pair<int, QString> callInProcess(const QStringList &arguments)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = vintoral::CommandLine::run(arguments, o, e);
    o.flush();
    return {status, out + err};
}

} // namespace

// Every set of bands the command line prints, read back with --bands, gives the value
// and the tolerance printed beside it.
void TestCommandLine::bandsReadBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    for (int index = 1; index <= 96; ++index)
        for (const char letter : QByteArrayLiteral("ZYXSABHCDEF"))
            QTest::addRow("--smd %02d%c", index, letter)
                << QStringList{"--smd", QStringLiteral("%1%2")
                                            .arg(index, 2, 10, QLatin1Char('0'))
                                            .arg(QLatin1Char(letter))};
    for (const char *code : {"472", "4702", "4R7", "R47", "000", "100", "1000", "68R"})
        QTest::addRow("--smd %s", code) << QStringList{"--smd", code};
    for (const char *value : {"4k7", "R47", "R01", "0", "1", "10", "2M2", "990M", "9G9"})
        for (const char *tolerance : {"20", "10", "5", "2", "1", "0.5"})
            QTest::addRow("--value %s ±%s%%", value, tolerance)
                << QStringList{"--value", value, "--tolerance", tolerance};
    for (const char *value : {"4.99k", "R001", "0.1", "976M", "1.05"})
        for (const char *count : {"5", "6"})
            QTest::addRow("--value %s on %s bands", value, count)
                << QStringList{"--value", value, "--tolerance", "0.05", "--bands-count", count};
    for (const char *value : {"0.0083", "0.083", "4k8", "9.5", "40M", "123"})
        for (const char *series : {"E3", "E12", "E24", "E96", "E192"})
            QTest::addRow("--nearest %s %s", value, series)
                << QStringList{"--nearest", value, "--series", series};
}

void TestCommandLine::bandsReadBack()
{
    QFETCH(QStringList, arguments);
    const auto [status, text] = callInProcess(arguments << "--json");
    if (status != 0)
        return; // bad input: nothing printed to read back (its rows are in badInput)
    const QJsonObject printed = QJsonDocument::fromJson(text.toUtf8()).object();
    QVERIFY2(printed.contains("bands"), qPrintable(text));
    if (printed["bands"].isNull()) {
        QVERIFY2(!printed["bands_missing_because"].toString().isEmpty(), qPrintable(text));
        return;
    }
    QStringList bands{"--bands"};
    for (const QJsonValue &b : printed["bands"].toArray())
        bands << b.toString();
    const auto [readStatus, readText] = callInProcess(bands << "--json");
    QVERIFY2(readStatus == 0, qPrintable(bands.join(' ') + ": " + readText));
    const QJsonObject read = QJsonDocument::fromJson(readText.toUtf8()).object();
    QCOMPARE(read["ohms"].toDouble(), printed["ohms"].toDouble());
    QCOMPARE(read["tolerance_percent"], printed["tolerance_percent"]);
    QCOMPARE(read["ppm_per_kelvin"], printed["ppm_per_kelvin"]);
}

// Only the program's own options make a command-line call; every other argument is
// Qt's, and the window opens with it.
void TestCommandLine::commandLineOrWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("no arguments") << QStringList{} << false;
    QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << false;
    QTest::newRow("--style=fusion") << QStringList{"--style=fusion"} << false;
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << false;
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false;
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "100x100+0+0"} << false;
    QTest::newRow("an option of no one") << QStringList{"--frob"} << false;
    QTest::newRow("--bands") << QStringList{"--bands", "red", "red", "red"} << true;
    QTest::newRow("--value=4k7") << QStringList{"--value=4k7"} << true;
    QTest::newRow("Qt's option beside ours") << QStringList{"-style", "fusion", "--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("-V") << QStringList{"-V"} << true;
}

void TestCommandLine::commandLineOrWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    QCOMPARE(vintoral::CommandLine::isCommandLineCall(arguments), commandLine);
}

// The real program given Qt's -style opens its window in that style (a preloaded closer
// reports the window and closes it as a user would).
void TestCommandLine::qtOptionsOpenTheWindow()
{
#ifndef VINTORAL_CLOSER
    QSKIP("the closer is not built in a sanitizer build");
#else
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LD_PRELOAD", VINTORAL_CLOSER);
    env.insert("HOME", m_folder.path());
    p.setProcessEnvironment(env);
    p.start(m_program, {"-style", "fusion"});
    QVERIFY(p.waitForFinished(20000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(out.contains("caption: Vintoral\n") && out.contains("style: fusion\n"),
             qPrintable(out + p.readAllStandardError()));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(QFile::remove(QDir(m_folder.path()).filePath("Vintoral.ini"))); // closing saved it
#endif
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
