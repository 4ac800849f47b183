// The command line, run as a process from a scratch copy of the program's folder, with
// no display and no settings file.

#include "ProgramProcess.h"
#include "Sanitizers.h"
#include "cli/CommandLine.h"
#include "cli/JsonText.h"
#include "cli/Options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextStream>

#include <charconv>
#include <cmath>

#include <sys/resource.h>

// Starts the built program as a child process with arguments and standard input, then compares its
// output, error text and exit status with what is expected. Qt Test pairs a slot ending in _data
// with the slot of the same name: the first fills a table, the second runs once a row and fetches
// the columns by name. initTestCase runs before them and sets up the copy of the program that
// run() starts, so slots using it depend on that set-up. jsonNumbers, bandsReadBack and
// commandLineOrWindow call vintoral::CommandLine inside this process instead.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void json_data();
    void json();
    void jsonNumbers_data();
    void jsonNumbers();
    void badInput_data();
    void badInput();
    void noDisplayAndNoSettings();
    void helpFitsATerminal();
    void manualPageAgreesWithHelp();
    void batchAnswersAsSeparateCalls();
    void batchGoesOnAfterABadLine();
    void batchAnswersAroundLinesThatOnceCrashed();
    void batchAnswersEachLineAsItComes();
    void batchErrorsKeepTheirPlace();
    void batchOptionWordsAreAscii();
    void batchReadsLinesAsTextIsRead_data();
    void batchReadsLinesAsTextIsRead();
    void overlongLinesAreRefusedUnread_data();
    void overlongLinesAreRefusedUnread();
    void unreadableInputIsAnError();
    void everyCodePrintedReadsBack();
    void failedWriteIsAnError_data();
    void failedWriteIsAnError();
    void answersWithoutWindowLibraries();
    void bandsReadBack_data();
    void bandsReadBack();
    void commandLineOrWindow_data();
    void commandLineOrWindow();
    void qtOptionsOpenTheWindow();
    void combinationNetworksGiveTheirValues_data();
    void combinationNetworksGiveTheirValues();
    void badStockLists_data();
    void badStockLists();
    void goldenAnswersStayAsTheyWere_data();
    void goldenAnswersStayAsTheyWere();
    void crowdedStockCostsAsASpreadOne_data();
    void crowdedStockCostsAsASpreadOne();

private:
    using Run = ProgramRun;
    // Standard input is empty unless given. Of the callers here, answersWithoutWindowLibraries
    // alone passes libraryPath.
    Run run(const QStringList &arguments, const QByteArray &input = {},
            const QString &libraryPath = {});

    // Holds the copied program and its language file, serves as HOME in qtOptionsOpenTheWindow,
    // and is where Vintoral.ini is looked for. QTemporaryDir deletes the folder with this object,
    // so the copy lasts as long as the tests do.
    QTemporaryDir m_folder;
    // Path of the copy; empty until initTestCase has run.
    QString m_program;
};

// Qt Test finds this slot by its name and runs it first. If a check here fails, Qt Test runs none
// of the test slots, so they may take a working m_program for granted.
void TestCommandLine::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_program = copyProgram(m_folder.path());
    QVERIFY(!m_program.isEmpty());
    // setPermissions replaces the whole set rather than adding to it: the owner may read and run
    // the copy, and write permission is gone.
    QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::ExeOwner));
    // a language file beside it lends its colour names
    QVERIFY(QFile::copy(QStringLiteral(VINTORAL_SOURCE_DIR "/lang/espa\u00F1ol.vtl"),
                        QDir(m_folder.path()).filePath(u"espa\u00F1ol.vtl"_qs)));
}

// Wraps runProgram for the common case. Tests that need another standard input or output, merged
// channels, an environment or a resource limit start the program themselves.
TestCommandLine::Run TestCommandLine::run(const QStringList &arguments, const QByteArray &input,
                                          const QString &libraryPath)
{
    // The folder handed over is the system's temporary one, not m_folder. A relative output name
    // such as never.pdf in overlongLinesAreRefusedUnread_data is looked for there afterwards.
    return runProgram(m_program, arguments, QDir::tempPath(), input, libraryPath);
}

// A row holds a call and its whole standard output, so a change of wording, rounding or line order
// shows up here. Calls that start from colours print the value first; calls that start from a
// value print the colours first.
void TestCommandLine::answers_data()
{
    // Column names and types must match the QFETCH lines in answers(), and the columns have to be
    // added before the first row.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    // Red 2, violet 7 and orange ×1000 give 27 kΩ; gold is ±5%, so the range is 27 × 0.95 = 25.65
    // to 27 × 1.05 = 28.35. The SMD codes end in a power of ten: 273 is 27 × 10^3 and 2702 is 270
    // × 10^2.
    QTest::newRow("four bands") << QStringList{"--bands", "red", "violet", "orange", "gold"}
                                << u"27 kΩ ±5%\nstandard: E12\nrange: 25.65 kΩ to 28.35 kΩ\n"
                                   "code: 27KJ\nSMD: 273, 2702\n"_qs;
    // The 70 blanks between number and unit must change nothing: the answer is that of a plain
    // 4.7k with the default ±5%.
    QTest::newRow("a value with more blanks than a short text holds")
        << QStringList{"--value", "4.7" + QString(70, ' ') + "k"}
        << u"yellow violet red gold\nrange: 4.465 kΩ to 4.935 kΩ\ncode: 4K7J\nSMD: 472, 4701\n"_qs;
    // These names come from the language file that initTestCase copies beside the program; without
    // that copy this row fails. The three spellings of case must read alike.
    QTest::newRow("colour names of the language file, any case")
        << QStringList{"--bands", "Rojo", "VIOLETA", "naranjo", "dorado"}
        << u"27 kΩ ±5%\nstandard: E12\nrange: 25.65 kΩ to 28.35 kΩ\ncode: 27KJ\nSMD: 273, 2702\n"_qs;
    // With no fourth band the tolerance is ±20%, hence 800 Ω to 1.2 kΩ. The third SMD code is
    // EIA-96, where 01 stands for 100 and B for ×10. It appears here because 100 is an E96 value;
    // 27 kΩ above has no such code, as 270 is not one.
    QTest::newRow("three bands, ±20%, EIA-96 too")
        << QStringList{"--bands", "brown", "black", "red"}
        << u"1 kΩ ±20%\nstandard: E3\nrange: 800 Ω to 1.2 kΩ\ncode: 1K0M\nSMD: 102, 1001, 01B\n"_qs;
    // Three digit bands, 2 2 0, then black ×1, brown ±1% and red 50 ppm/K: 220 Ω, from 220 × 0.99
    // = 217.8 to 220 × 1.01 = 222.2.
    QTest::newRow("six bands") << QStringList{"--bands", "red",   "red", "black",
                                              "black",   "brown", "red"}
                               << u"220 Ω ±1% 50 ppm/K\nstandard: E3\nrange: 217.8 Ω to 222.2 Ω\n"
                                  "code: 220RF\nSMD: 221, 2200\n"_qs;
    // 999 × 10 is 9.99 kΩ. A three-digit SMD code has room for two significant digits, so only the
    // four-digit 9991, which is 999 × 10^1, is printed.
    QTest::newRow("not standard") << QStringList{"--bands", "white", "white",
                                                 "white",   "brown", "brown"}
                                  << u"9.99 kΩ ±1%\nstandard: none\nrange: 9.8901 kΩ to "
                                     "10.0899 kΩ\ncode: 9K99F\nSMD: 9991\n"_qs;
    // A single black band carries no tolerance, so there is no range line. Compare the row with
    // three black bands further down, which has one.
    QTest::newRow("zero-ohm link: black alone")
        << QStringList{"--bands", "black"} << u"0 Ω\nstandard: none\ncode: 0R\nSMD: 000, 0000\n"_qs;
    // White as multiplier is 10^9: 99 × 10^9 is 99 GΩ. Its codes are 999, or 99 × 10^9, and 9908,
    // or 990 × 10^8.
    QTest::newRow("giga-ohms from bands")
        << QStringList{"--bands", "white", "white", "white", "gold"}
        << u"99 GΩ ±5%\nstandard: none\nrange: 94.05 GΩ to 103.95 GΩ\ncode: 99GJ\n"
           "SMD: 999, 9908\n"_qs;
    QTest::newRow("4k7") << QStringList{"--value", "4k7", "--tolerance", "5"}
                         << u"yellow violet red gold\nrange: 4.465 kΩ to 4.935 kΩ\ncode: 4K7J\n"
                            "SMD: 472, 4701\n"_qs;
    // One digit after the comma makes it a decimal mark. With exactly three digits after it, as in
    // "1,000" in badInput_data, the text is refused as ambiguous.
    QTest::newRow("4,7k ohm, ±10%") << QStringList{"--value", "4,7k ohm", "--tolerance", "10"}
                                    << u"yellow violet red silver\nrange: 4.23 kΩ to 5.17 kΩ\n"
                                       "code: 4K7K\nSMD: 472, 4701\n"_qs;
    // Gold as multiplier is ×0.1, so 47 × 0.1 gives 4.7 Ω. In the SMD codes the R then stands
    // where the decimal point would.
    QTest::newRow("4R7 ±1%") << QStringList{"--value", "4R7", "--tolerance", "1"}
                             << u"yellow violet gold brown\nrange: 4.653 Ω to 4.747 Ω\n"
                                "code: 4R7F\nSMD: 4R7, 4R70\n"_qs;
    // Silver as multiplier is ×0.01: 47 × 0.01 = 0.47 Ω, and ±2% gives 0.4606 to 0.4794.
    QTest::newRow("R47 ±2%") << QStringList{"--value", "R47", "--tolerance", "2"}
                             << u"yellow violet silver red\nrange: 0.4606 Ω to 0.4794 Ω\n"
                                "code: R47G\nSMD: R47, R470\n"_qs;
    QTest::newRow("2M2Ω ±0.5%") << QStringList{"--value", u"2M2Ω"_qs, "--tolerance", "0.5"}
                                << u"red red green green\nrange: 2.189 MΩ to 2.211 MΩ\n"
                                   "code: 2M2D\nSMD: 225, 2204\n"_qs;
    // No band shows ±20%; its absence does. The answer therefore has three colours where other
    // tolerances give four.
    QTest::newRow("470, ±20%: three bands")
        << QStringList{"--value", "470", "--tolerance", "20"}
        << u"yellow violet brown\nrange: 376 Ω to 564 Ω\ncode: 470RM\nSMD: 471, 4700\n"_qs;
    // Five bands without --tolerance assume ±1%, where four bands assume ±5%. 499 × 10 is 4.99 kΩ;
    // in EIA-96 that is 68B, 68 standing for 499 and B for ×10.
    QTest::newRow("five bands, E96") << QStringList{"--value", "4.99k", "--bands-count", "5"}
                                     << u"yellow white white brown brown\nrange: 4.9401 kΩ to "
                                        "5.0399 kΩ\ncode: 4K99F\nSMD: 4991, 68B\n"_qs;
    QTest::newRow("six bands") << QStringList{"--value",       "220", "--tolerance", "1",
                                              "--bands-count", "6",   "--ppm",       "50"}
                               << u"red red black black brown red\nrange: 217.8 Ω to 222.2 Ω\n"
                                  "code: 220RF\nSMD: 221, 2200\n"_qs;
    // Five bands have three digits, so 1.5 GΩ is 150 × 10^7, and 7 is violet. The three-digit SMD
    // code keeps two of them: 158 is 15 × 10^8.
    QTest::newRow("giga-ohms to bands") << QStringList{"--value", "1.5G", "--bands-count", "5"}
                                        << u"brown green black violet brown\nrange: 1.485 GΩ "
                                           "to 1.515 GΩ\ncode: 1G5F\nSMD: 158, 1507\n"_qs;
    QTest::newRow("zero: one black band")
        << QStringList{"--value", "0"} << u"black\ncode: 0R\nSMD: 000, 0000\n"_qs;
    QTest::newRow("4.7 kΩ as one word, --option=value")
        << QStringList{u"--value=4.7 kΩ"_qs, "--tolerance=1", "--bands-count=5"}
        << u"yellow violet black brown brown\nrange: 4.653 kΩ to 4.747 kΩ\ncode: 4K7F\n"
           "SMD: 472, 4701\n"_qs;
    // A shell splits "4.7 k" into two arguments. The second is taken into the value because it is
    // a unit; another word there is refused, as the "stray word" rows of badInput_data show.
    QTest::newRow("4.7 k as two words") << QStringList{"--value", "4.7", "k"}
                                        << u"yellow violet red gold\nrange: 4.465 kΩ to "
                                           "4.935 kΩ\ncode: 4K7J\nSMD: 472, 4701\n"_qs;
    // the unit's own word: a letter and ohms, omega in either case or sign, ohm alone
    for (const QString &unit : {u"KOhms"_qs, u"kω"_qs, u"k\u2126"_qs, u"kohm"_qs})
        QTest::newRow(qPrintable(u"4.7 "_qs + unit))
            << QStringList{"--value", "4.7", unit}
            << u"yellow violet red gold\nrange: 4.465 kΩ to 4.935 kΩ\ncode: 4K7J\nSMD: 472, 4701\n"_qs;
    QTest::newRow("470 ohms") << QStringList{"--value", "470", "Ohms"}
                              << u"yellow violet brown gold\nrange: 446.5 Ω to 493.5 Ω\ncode: "
                                 "470RJ\nSMD: 471, 4700\n"_qs;
    // The K marks both thousands and the decimal point, 4.7 k, and the closing J is ±5%. The
    // tolerance is known from the code, so the value line shows it.
    QTest::newRow("letter code with its tolerance")
        << QStringList{"--code", "4K7J"}
        << u"4.7 kΩ ±5%\nbands: yellow violet red gold\nstandard: E3\nrange: 4.465 kΩ to "
           "4.935 kΩ\ncode: 4K7J\nSMD: 472, 4701\n"_qs;
    // The same letter does two jobs: the first G is giga and the decimal point, the last one is
    // ±2%. 10 × 10^8 is 1 GΩ, hence grey as the multiplier.
    QTest::newRow("letter code in giga-ohms")
        << QStringList{"--code", "1G0G"}
        << u"1 GΩ ±2%\nbands: brown black grey red\nstandard: E3\nrange: 980 MΩ to 1.02 GΩ\n"
           "code: 1G0G\nSMD: 108, 1007\n"_qs;
    // Three significant digits do not fit on four bands, so five are given. The lower-case input
    // is printed back in capitals.
    QTest::newRow("letter code of three digits: five bands")
        << QStringList{"--code", "4k99f"}
        << u"4.99 kΩ ±1%\nbands: yellow white white brown brown\nstandard: E96\nrange: "
           "4.9401 kΩ to 5.0399 kΩ\ncode: 4K99F\nSMD: 4991, 68B\n"_qs;
    // without a tolerance letter: the tolerance its bands assume, as --smd says it
    QTest::newRow("letter code without tolerance")
        << QStringList{"--code", "R47"}
        << u"0.47 Ω\nbands: yellow violet silver gold\nstandard: E3\nrange: 0.4465 Ω to 0.4935 Ω\n"
           "code: R47J\nSMD: R47, R470\n"_qs;
    // --smd prints one line for each way the code can be read, with the notation named, in place
    // of the lines the other calls print.
    QTest::newRow("smd three digits")
        << QStringList{"--smd", "472"} << u"4.7 kΩ (three digits), code 4K7\n"_qs;
    // The last digit is the power of ten in both lengths: 472 is 47 × 10^2, while 4702 is 470 ×
    // 10^2.
    QTest::newRow("smd four digits")
        << QStringList{"--smd", "4702"} << u"47 kΩ (four digits), code 47K\n"_qs;
    QTest::newRow("smd R notation")
        << QStringList{"--smd", "4R7"} << u"4.7 Ω (R notation), code 4R7\n"_qs;
    // Two digits and R are valid in both systems: 68 Ω with R as the decimal point, or EIA-96 with
    // 68 for 499 and R for ×0.01, which is 4.99 Ω. Both are printed, the R notation first.
    QTest::newRow("smd NNR reads both ways")
        << QStringList{"--smd", "68R"}
        << u"68 Ω (R notation), code 68R\n4.99 Ω (EIA-96), code 4R99\n"_qs;
    QTest::newRow("smd EIA-96") << QStringList{"--smd", "01C"} << u"10 kΩ (EIA-96), code 10K\n"_qs;
    // 68 stands for 499 and Z for ×0.001, giving 0.499 Ω. The letter may be lower case.
    QTest::newRow("smd EIA-96 Z") << QStringList{"--smd", "68z"}
                                  << u"0.499 Ω (EIA-96), code R499\n"_qs;
    QTest::newRow("smd zero-ohm link")
        << QStringList{"--smd", "000"} << u"0 Ω (zero-ohm link), code 0R\n"_qs;
    // 9.1 is the last E24 value of its decade, so the one above has to come from the next decade.
    QTest::newRow("nearest across a decade")
        << QStringList{"--nearest", "9.5", "--series", "E24"}
        << u"below: 9.1 Ω, code 9R1\nabove: 10 Ω, code 10R\n"_qs;
    // A value that is itself standard is not offered as its own neighbour. With neither --series
    // nor --tolerance, the neighbours are those of E24.
    QTest::newRow("nearest of a standard value: its neighbours")
        << QStringList{"--nearest", "4k7"}
        << u"below: 4.3 kΩ, code 4K3\nabove: 5.1 kΩ, code 5K1\n"_qs;
    // ±1% selects E96, where 4.75 and 4.87 lie either side of 4.8. The codes then carry the F of
    // ±1%; the rows that name a series print codes without a tolerance letter.
    QTest::newRow("nearest in the series of a tolerance")
        << QStringList{"--nearest", "4k8", "--tolerance", "1"}
        << u"below: 4.75 kΩ, code 4K75F\nabove: 4.87 kΩ, code 4K87F\n"_qs;
    // 9.9999999999 must not be rounded to 10: otherwise it would count as standard, and 10 Ω would
    // not be the value above it. The series is given here as a bare word, without --series.
    QTest::newRow("nearest: many digits are not standard")
        << QStringList{"--nearest", "9.9999999999", "E24"}
        << u"below: 9.1 Ω, code 9R1\nabove: 10 Ω, code 10R\n"_qs;
    // One text for both spellings of the option, so that the two rows below cannot drift apart.
    const QString version = QStringLiteral(
        "Vintoral 1.0\n"
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
    QTest::newRow("version, with the licence") << QStringList{"--version"} << version;
    QTest::newRow("-V") << QStringList{"-V"} << version;
    // IEC 60062:2016's L (milli-ohms), SPICE's meg, exponents, purple
    QTest::newRow("L, the milli-ohms letter")
        << QStringList{"--code", "4L7"}
        << u"0.0047 Ω\nbands: none (0.0047 Ω is too small for a 5-band resistor)\n"
           "standard: E3\ncode: 4L7\n"_qs;
    // The L stands for milli-ohms and the decimal point: 47L is 0.047 Ω, and E12 has 39 and 56
    // around 47.
    QTest::newRow("47L, as its Table 2a writes 47 milli-ohms")
        << QStringList{"--nearest", "47L", "--series", "E12"}
        << u"below: 0.039 Ω, code 39L\nabove: 0.056 Ω, code 56L\n"_qs;
    // After an R the closing L is a tolerance letter, ±0.01%, not milli-ohms: 47 × 0.0001 =
    // 0.0047, hence 46.9953 to 47.0047. In 4L7 above, the L is the decimal point.
    QTest::newRow("47RL: ±0.01%") << QStringList{"--code", "47RL"}
                                  << u"47 Ω ±0.01%\nbands: yellow violet black grey\n"
                                     "standard: E3\nrange: 46.9953 Ω to 47.0047 Ω\ncode: 47RL\n"
                                     "SMD: 470, 47R0\n"_qs;
    QTest::newRow("a tenth of an ohm is R10")
        << QStringList{"--nearest", "R12", "--series", "E12"}
        << u"below: 0.1 Ω, code R10\nabove: 0.15 Ω, code R15\n"_qs;
    // The next E24 value after 910 GΩ would be 1000 GΩ, past the upper limit of 999 GΩ, so the
    // answer says there is none instead of printing it.
    QTest::newRow("nothing beyond 999 GΩ")
        << QStringList{"--nearest", "950G"}
        << u"below: 910 GΩ, code 910G\nabove: none within 0.001 Ω to 999 GΩ\n"_qs;
    QTest::newRow("exponent notation") << QStringList{"--value", "4.7e3"}
                                       << u"yellow violet red gold\nrange: 4.465 kΩ to 4.935 kΩ\n"
                                          "code: 4K7J\nSMD: 472, 4701\n"_qs;
    // "meg" is 10^6 although a lone lower-case m is refused in badInput_data. 01E is EIA-96 for
    // 100 × 10^4.
    QTest::newRow("SPICE's meg") << QStringList{"--value", "1meg"}
                                 << u"brown black green gold\nrange: 950 kΩ to 1.05 MΩ\n"
                                    "code: 1M0J\nSMD: 105, 1004, 01E\n"_qs;
    QTest::newRow("purple") << QStringList{"--bands", "yellow", "purple", "red", "gold"}
                            << u"4.7 kΩ ±5%\nstandard: E3\nrange: 4.465 kΩ to 4.935 kΩ\n"
                               "code: 4K7J\nSMD: 472, 4701\n"_qs;
    // Three black bands are a zero with the ±20% that three bands mean, so there is a range, 0 to
    // 0, and the code ends in M. Black alone has neither.
    QTest::newRow("a zero with its tolerance reads back")
        << QStringList{"--bands", "black", "black", "black"}
        << u"0 Ω ±20%\nstandard: none\nrange: 0 Ω to 0 Ω\ncode: 0RM\nSMD: 000, 0000\n"_qs;
    // Without --top there is one answer, the closest, for each count of parts. 4.3 kΩ misses 4.321
    // kΩ by -21/4321 = -0.486%; adding 20 Ω leaves -1/4321 = -0.0231%.
    QTest::newRow("combine, a count a line")
        << QStringList{"--combine", "4k321", "--parts", "2"}
        << u"1 part: 4.3 kΩ, error -0.486%, 4.085 kΩ to 4.515 kΩ at ±5%\n"
           "2 parts: 20 Ω + 4.3 kΩ = 4.32 kΩ, error -0.0231%, 4.104 kΩ to "
           "4.536 kΩ at ±5%\n"_qs;
    // --exclude may be repeated, in either spelling. With 4.7 kΩ itself out, 4.3 and 5.1 kΩ are
    // both 0.4 kΩ away, an error of 8.51% either way, and the lower one is printed first.
    QTest::newRow("combine without the target's own value, a unit apart")
        << QStringList{"--combine",     "4.7",     "k", "--exclude", "4k7",
                       "--exclude=2k2", "--parts", "1", "--top",     "2"}
        << u"1 part: 4.3 kΩ, error -8.51%, 4.085 kΩ to 4.515 kΩ at ±5%\n"
           "1 part: 5.1 kΩ, error +8.51%, 4.845 kΩ to 5.355 kΩ at ±5%\n"_qs;
    // The words "k" each follow a different option, so a unit has to be joined to the value of the
    // option just before it, not only to the target's.
    QTest::newRow("every resistance may be a value and its unit, two words")
        << QStringList{"--combine", "4.7",       "k",   "--from",  "4.3",     "k", "--to",  "5.1",
                       "k",         "--exclude", "4.7", "k\u03A9", "--parts", "1", "--top", "2"}
        << u"1 part: 4.3 kΩ, error -8.51%, 4.085 kΩ to 4.515 kΩ at ±5%\n"
           "1 part: 5.1 kΩ, error +8.51%, 4.845 kΩ to 5.355 kΩ at ±5%\n"_qs;
    // of the equal ratios, the total nearest 10 kΩ (the smallest would be 180 Ω over 68 Ω)
    QTest::newRow("divider of input and output voltages")
        << QStringList{"--divider", "12:3.3", "--series", "E12"}
        << u"2 parts: top 18 kΩ, bottom 6.8 kΩ, ratio 0.274194, error -0.293%, total "
           "24.8 kΩ, 0.236111 to 0.315878 at ±10%\n"_qs;
}

// Checks one row of answers_data. The error text is compared first: when a call fails, the report
// then shows the program's own message instead of an empty output.
void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    const Run r = run(arguments);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, 0);
}

// Rows give a part of the answer: json() looks up the fields named here and ignores others the
// program prints.
void TestCommandLine::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // the fields that must be there, as JSON
    QTest::newRow("bands") << QStringList{"--bands", "red", "red", "black", "black", "brown", "red"}
                           << R"({"ohms":220,"tolerance_percent":1,"ppm_per_kelvin":50,
                                 "bands":["red","red","black","black","brown","red"],"series":"E3",
                                 "min_ohms":217.8,"max_ohms":222.2,"code":"220RF",
                                 "smd":{"three_digits":"221","four_digits":"2200","eia96":null}})";
    QTest::newRow("value") << QStringList{"--value", "4k7", "--tolerance", "5"}
                           << R"({"ohms":4700,"tolerance_percent":5,"ppm_per_kelvin":null,
                                 "bands":["yellow","violet","red","gold"],"series":"E3",
                                 "min_ohms":4465,"max_ohms":4935,"code":"4K7J"})";
    // 10.2 kΩ has three significant digits, so the three-digit code is null, not rounded. 1022 is
    // 102 × 10^2, and in EIA-96 02C is 102 × 100.
    QTest::newRow("value of E96") << QStringList{"--value", "10.2k", "--bands-count", "5"}
                                  << R"({"smd":{"three_digits":null,"four_digits":"1022",
                                        "eia96":"02C"},"code":"10K2F"})";
    // A zero-ohm link has no tolerance and no range, and the fields are there with null. A field
    // left out would not pass, as json() tells the two apart.
    QTest::newRow("zero-ohm link") << QStringList{"--bands", "black"}
                                   << R"({"ohms":0,"bands":["black"],"tolerance_percent":null,
                                         "min_ohms":null,"max_ohms":null,"code":"0R"})";
    // K at the end is ±10%: 2.2 GΩ × 0.9 and × 1.1. The numbers are written in full, in plain
    // ohms.
    QTest::newRow("letter code") << QStringList{"--code", "2G2K"}
                                 << R"({"ohms":2200000000,"tolerance_percent":10,
                                       "bands":["red","red","grey","silver"],
                                       "min_ohms":1980000000,"max_ohms":2420000000})";
    // a code says no tolerance: the bands are those of the usual part, with theirs
    QTest::newRow("smd") << QStringList{"--smd", "4702"} << R"({"ohms":47000,"tolerance_percent":5,
                                             "ppm_per_kelvin":null,"series":"E3",
                                             "bands":["yellow","violet","orange","gold"]})";
    // 68 stands for 499 and X for ×0.1, which makes 49.9 Ω. Three digits need five bands, and
    // those assume ±1%, unlike the ±5% of the row above.
    QTest::newRow("smd of three digits")
        << QStringList{"--smd", "68X"} << R"({"ohms":49.9,"tolerance_percent":1,
                               "bands":["yellow","white","white","gold","brown"]})";
    // Where a code reads two ways, the fields at the top are those of the first reading, and
    // "readings" lists both in order.
    QTest::newRow("smd: every reading")
        << QStringList{"--smd", "68R"} << R"({"ohms":68,"notation":"R notation",
                               "readings":[{"ohms":68,"notation":"R notation","code":"68R"},
                                           {"ohms":4.99,"notation":"EIA-96","code":"4R99"}]})";
    // A value can be within the program's range and still have no bands: "bands" is then null
    // while the neighbours are given.
    QTest::newRow("a value no bands mark")
        << QStringList{"--nearest", "0.0083", "--series", "E12"}
        << R"({"ohms":0.0083,"bands":null,"below":0.0082,"above":0.01})";
    // "series" is the series the value itself belongs to, null as 40M is in none; "nearest_series"
    // is the one its neighbours were taken from.
    QTest::newRow("nearest") << QStringList{"--nearest", "40M", "--series", "E96"}
                             << R"({"ohms":40000000,"below":39200000,"above":40200000,
                                   "series":null,"nearest_series":"E96",
                                   "below_code":"39M2","above_code":"40M2"})";
    QTest::newRow("nearest: exactly standard only at its digits")
        << QStringList{"--nearest", "9.9999999999", "--series", "E24"}
        << R"({"series":null,"below":9.1,"above":10})";
}

// Runs a row of json_data with --json added and compares the fields that the row names.
void TestCommandLine::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // The operator << appends to this function's own fetched list, so the table's row is
    // unchanged.
    const Run r = run(arguments << "--json");
    QCOMPARE(r.status, 0);
    QJsonParseError error;
    const QJsonObject got = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject want = QJsonDocument::fromJson(expected.toUtf8()).object();
    // A slip in a row's own JSON would leave this object empty, and the loop below would then pass
    // without comparing anything.
    QVERIFY(!want.isEmpty());
    // QJsonObject::value gives Undefined for a key that is absent, and Undefined is not equal to
    // Null. A row that expects null therefore also proves that the field was printed.
    for (auto it = want.begin(); it != want.end(); ++it)
        QVERIFY2(got.value(it.key()) == it.value(), qPrintable(it.key() + ": " + r.out));
}

// Rows sit on the borders between the forms a number can take: whole, with decimals, or with an
// exponent.
void TestCommandLine::jsonNumbers_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 4700.0 << "4700";
    // %g keeps six significant digits and would turn to an exponent here, 2.2e+09; a whole number
    // below 10^15 is written out.
    QTest::newRow("whole, beyond what %g writes plainly") << 2.2e9 << "2200000000";
    QTest::newRow("a few digits") << 4.37 << "4.37";
    // 4.7 × 1.05 in binary floating point is not exactly 4.935. The text must keep the digits that
    // bring back the same double, not a prettier value.
    QTest::newRow("a product not quite its value") << 4.7 * 1.05 << "4.9350000000000005";
    QTest::newRow("a hundredth") << 0.05 << "0.05";
    // "0.005" and "5e-03" are equally long, and std::to_chars prefers the plain form on a tie. The
    // next row's 0.00005 takes seven characters plainly against five with an exponent, so there
    // the exponent wins.
    QTest::newRow("a thousandth, shorter with an exponent") << 0.005 << "0.005";
    QTest::newRow("smaller still") << 0.00005 << "5e-05";
    QTest::newRow("a third") << 1.0 / 3 << "0.3333333333333333";
    // Whole, but past the 10^15 limit of the integer path, so it is written by the shortest-form
    // rule.
    QTest::newRow("beyond whole numbers") << 1.5e15 << "1.5e+15";
    QTest::newRow("huge") << 2.5e20 << "2.5e+20";
    QTest::newRow("negative") << -0.25 << "-0.25";
}

// A number as short as it reads back, whichever way it is written: the long way's text.
void TestCommandLine::jsonNumbers()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    // Enough for both paths: the shortest form of a double takes at most 24 characters, and a
    // whole number here has at most 15 digits and a sign.
    char longWay[32];
    // Below 10^15 a whole double converts to long long exactly. Without this branch std::to_chars
    // would write 2.2e9 as 2.2e+09, which is shorter than its ten digits.
    const bool whole = x == std::trunc(x) && std::abs(x) < 1e15;
    const auto end = whole ? std::to_chars(longWay, longWay + sizeof longWay, (long long)x).ptr
                           : std::to_chars(longWay, longWay + sizeof longWay, x).ptr;
    // The row's text is first held against the standard library's, then JsonText against the row.
    // A failure on this line means the row is wrong; on the next, JsonText.
    QCOMPARE(QString::fromLatin1(longWay, end - longWay), text);
    QCOMPARE(vintoral::CommandLine::JsonText(x).text(), text);
}

// A row holds a call that must be refused and the full message. badInput() adds the program's
// prefix and the line end, and repeats the call in JSON where that makes sense.
void TestCommandLine::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // the whole message, after "vintoral: "
    QTest::newRow("unknown colour")
        << QStringList{"--bands", "red", "mauve", "red", "gold"} << "unknown colour 'mauve'";
    QTest::newRow("too few bands") << QStringList{"--bands", "red", "red"}
                                   << "--bands takes 3 to 6 colours (or black alone), not 2";
    QTest::newRow("too many bands")
        << QStringList{"--bands", "red", "red", "red", "red", "red", "red", "red"}
        << "--bands takes 3 to 6 colours (or black alone), not 7";
    // Gold cannot be a digit, so it cannot come first. Read from the other end the colours would
    // be 2.2 kΩ ±5%, but the program refuses them instead of turning them round.
    QTest::newRow("colours that read no way")
        << QStringList{"--bands", "gold", "red", "red", "red"}
        << "these colours read as no resistor: gold red red red";
    QTest::newRow("pink on four bands")
        << QStringList{"--bands", "red", "violet", "pink", "gold"}
        << u"pink (×0.001) is a multiplier of five and six bands only"_qs;
    QTest::newRow("pink on three bands")
        << QStringList{"--bands", "red", "violet", "pink"}
        << u"pink (×0.001) is a multiplier of five and six bands only"_qs;
    QTest::newRow("code that reads no way")
        << QStringList{"--smd", "99Q"} << "'99Q' reads as no SMD code (472, 4702, 4R7, 01C)";
    // EIA-96 numbers run from 01 to 96; 97 has the right shape, so the number has to be checked as
    // well as the form.
    QTest::newRow("EIA-96 index past 96")
        << QStringList{"--smd", "97A"} << "'97A' reads as no SMD code (472, 4702, 4R7, 01C)";
    QTest::newRow("not a letter code")
        << QStringList{"--code", "4K7Q"} << "'4K7Q' is no letter code (4K7J, R47, 1M0F, 2G2)";
    QTest::newRow("not a value") << QStringList{"--value", "4x7"}
                                 << "'4x7' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, "
                                    "2M2, 1G, 470)";
    // Case matters for this one letter: 2M2 is accepted, while 2m2 would differ from it by a
    // factor of 10^9, so it is refused with a hint.
    QTest::newRow("milli is no unit here")
        << QStringList{"--value", "2m2"} << "'2m2': write M for mega-ohms (m would be milli-ohms)";
    // With exactly three digits after the mark, "1,000" can be 1000 or 1. The message writes out
    // both readings in forms that are not ambiguous.
    QTest::newRow("a thousands separator")
        << QStringList{"--value", "1,000"}
        << "'1,000' is ambiguous: the ',' may be a decimal mark or a thousands separator "
           "(write 1000 or 1)";
    QTest::newRow("a thousands point")
        << QStringList{"--value", "4.700k"}
        << "'4.700k' is ambiguous: the '.' may be a decimal mark or a thousands separator "
           "(write 4700k or 4k7)";
    // With no unit, the second suggestion uses R as the decimal point: 777R777 can be read in one
    // way only.
    QTest::newRow("a thousands point and no unit")
        << QStringList{"--value", "777.777"}
        << "'777.777' is ambiguous: the '.' may be a decimal mark or a thousands separator "
           "(write 777777 or 777R777)";
    QTest::newRow("a thousands point, three digits after it")
        << QStringList{"--value", "4.321k"}
        << "'4.321k' is ambiguous: the '.' may be a decimal mark or a thousands separator "
           "(write 4321k or 4k321)";
    // 499 needs three digits and four bands have two. The row "five bands, E96" in answers_data
    // accepts the same value. The message gives the value in plain ohms.
    QTest::newRow("too many digits for four bands")
        << QStringList{"--value", "4.99k"}
        << u"4990 Ω needs more than 2 digits: no 4-band resistor shows it"_qs;
    QTest::newRow("too small for four bands")
        << QStringList{"--value", "R001"} << u"0.001 Ω is too small for a 4-band resistor"_qs;
    // The largest multiplier is white, 10^9, so two digits reach 99 GΩ, and 100 GΩ would need 10 ×
    // 10^10.
    QTest::newRow("too large for four bands")
        << QStringList{"--value", "100G"}
        << u"100000000000 Ω is too large for a 4-band resistor"_qs;
    QTest::newRow("beyond every marking")
        << QStringList{"--nearest", "9223372037M", "--series", "E24"}
        << u"9223372037M is beyond what resistors are marked with (0.001 Ω to 999 GΩ)"_qs;
    QTest::newRow("below every marking")
        << QStringList{"--value", "0.0001"}
        << u"0.0001 is beyond what resistors are marked with (0.001 Ω to 999 GΩ)"_qs;
    QTest::newRow("series and tolerance at once")
        << QStringList{"--nearest", "4k8", "--series", "E12", "--tolerance", "1"}
        << "--nearest takes --series or --tolerance, not both";
    QTest::newRow("a typo of an option, not Qt's")
        << QStringList{"--vaule", "4k7"} << "unknown option --vaule (see --help)";
    // An option with dashes must match in case. A batch line's first word may be in capitals, as
    // batchOptionWordsAreAscii checks.
    QTest::newRow("options are written as they are")
        << QStringList{"--Value", "4k7"} << "unknown option --Value (see --help)";
    QTest::newRow("no option is guessed from its start")
        << QStringList{"--hel"} << "unknown option --hel (see --help)";
    QTest::newRow("a short one of no one") << QStringList{"-v"} << "unknown option -v (see --help)";
    // "fusion" is the value of Qt's -style and must be passed over; the word after it is judged as
    // an option of its own.
    QTest::newRow("a typo after Qt's option")
        << QStringList{"-style", "fusion", "--batchh"} << "unknown option --batchh (see --help)";
    // The escape character would act on the terminal if it were echoed. The message spells it as
    // \x1b, so the quoted text stays readable and harmless to the screen.
    QTest::newRow("control characters quoted")
        << QStringList{"--value", "4\x1b[2Jk7"}
        << "'4\\x1b[2Jk7' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, 1G, 470)";
    // A long word is cut and ends in an ellipsis. The 32-character code in the row below is still
    // quoted whole.
    QTest::newRow("a long input quoted short")
        << QStringList{"--bands", QString(100, 'x'), "red", "red"}
        << u"unknown colour 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…'"_qs;
    QTest::newRow("a letter code longer than a short text")
        << QStringList{"--code", "1234567890123456789012345678901K"}
        << "'1234567890123456789012345678901K' is no letter code (4K7J, R47, 1M0F, 2G2)";
    QTest::newRow("an SMD code longer than a short text")
        << QStringList{"--smd", QString(30, '0') + "7"}
        << "'0000000000000000000000000000007' reads as no SMD code (472, 4702, 4R7, 01C)";
    QTest::newRow("no tolerance band")
        << QStringList{"--value", "4k7", "--tolerance", "3"} << u"no tolerance band shows ±3%"_qs;
    QTest::newRow("not a tolerance") << QStringList{"--value", "4k7", "--tolerance", "five"}
                                     << "'five' is not a tolerance in percent (5, 1, 0.5 ...)";
    QTest::newRow("bands count") << QStringList{"--value", "4k7", "--bands-count", "7"}
                                 << "--bands-count is 4, 5 or 6, not '7'";
    // The temperature coefficient is the sixth band, so five bands have nowhere to show it; the
    // setting is refused, not dropped.
    QTest::newRow("ppm on five bands")
        << QStringList{"--value", "4k7", "--bands-count", "5", "--ppm", "50"}
        << "--ppm goes with --bands-count 6";
    QTest::newRow("unknown coefficient")
        << QStringList{"--value", "4k7", "--bands-count", "6", "--ppm", "33"}
        << "no coefficient band shows 33 ppm/K";
    QTest::newRow("unknown series") << QStringList{"--nearest", "4k7", "--series", "E7"}
                                    << "unknown series 'E7' (E3, E6, E12, E24, E48, E96, E192)";
    QTest::newRow("no series sold in a tolerance")
        << QStringList{"--nearest", "4k7", "--tolerance", "0.7"}
        << u"no series is sold in ±0.7%: give --series"_qs;
    QTest::newRow("unknown option beside one of ours")
        << QStringList{"--value", "4k7", "--frob"} << "unknown option --frob (see --help)";
    QTest::newRow("option without its value") << QStringList{"--value"} << "--value needs a value";
    QTest::newRow("setting without its value")
        << QStringList{"--value", "4k7", "--tolerance"} << "--tolerance needs a value";
    // This row already has --json, so badInput() checks its JSON answer at once and does not add
    // the option a second time.
    QTest::newRow("nothing to do") << QStringList{"--json"}
                                   << "nothing to do: give --bands, --value, --code, --smd, "
                                      "--nearest, --combine, --divider, --photo or --batch "
                                      "(see --help)";
    QTest::newRow("conflicting actions")
        << QStringList{"--bands", "red", "red", "red", "--value", "4k7"}
        << "--bands and --value ask for two things: give one";
    // A repeated setting is refused even when nothing else is wrong; neither the first nor the
    // last wins. --exclude is the exception, being a list.
    QTest::newRow("a repeated option")
        << QStringList{"--value", "4k7", "--tolerance", "1", "--tolerance", "2"}
        << "--tolerance is given twice";
    // The bare word E24 counts as --series, so it collides with the option written in full.
    QTest::newRow("a repeated series, once bare")
        << QStringList{"--nearest", "4k8", "E24", "--series", "E12"} << "--series is given twice";
    QTest::newRow("a stray word") << QStringList{"--value", "4k7", "please"}
                                  << "stray word 'please' (see --help)";
    QTest::newRow("a batch line's words as a call")
        << QStringList{"value", "4k7"} << "'value' is not an option; did you mean --value?";
    QTest::newRow("an option's name in capitals, without dashes")
        << QStringList{"BANDS", "red", "red", "red"}
        << "'BANDS' is not an option; did you mean --bands?";
    // The word reads as a resistance, so the hint can complete the call. "notes.txt" below reads
    // as nothing and gets the general message.
    QTest::newRow("a value alone")
        << QStringList{"4k7"} << "'4k7' is not an option; did you mean --value 4k7?";
    QTest::newRow("a dash alone") << QStringList{"-"} << "'-' is not an option (see --help)";
    QTest::newRow("a word that is nothing")
        << QStringList{"notes.txt"} << "'notes.txt' is not an option (see --help)";
    // The word after the typographic dash is a known option, so the message names it. The en dash
    // row further down has no such option to name and explains how options begin.
    QTest::newRow("an em dash, as a word processor writes --")
        << QStringList{u"\u2014value"_qs, "4k7"}
        << u"'\u2014value' begins with a typographic dash; did you mean --value?"_qs;
    QTest::newRow("two minus signs and a value after =")
        << QStringList{u"\u2212\u2212value=4k7"_qs}
        << u"'\u2212\u2212value=4k7' begins with a typographic dash; did you mean --value?"_qs;
    // The dash is recognised anywhere in the call, also after a valid option and its value, rather
    // than being told as a stray word.
    QTest::newRow("a full-width hyphen beside a real option")
        << QStringList{"--value", "4k7", u"\uFF0Dtolerance"_qs, "1"}
        << u"'\uFF0Dtolerance' begins with a typographic dash; did you mean --tolerance?"_qs;
    QTest::newRow("an en dash before no option")
        << QStringList{u"\u2013x"_qs}
        << u"'\u2013x' begins with a typographic dash; options begin with - or -- (see --help)"_qs;
    // U+212A looks like K and becomes k under Unicode lower-casing. The unit must be compared in a
    // way that does not fold it, or 4.7 would silently become 4.7 kΩ.
    QTest::newRow("a unit with the Kelvin sign: the value it is not")
        << QStringList{"--value", "4.7", u"\u212Aohm"_qs}
        << u"'4.7 \u212Aohm' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, 1G, 470)"_qs;
    // U+017F, the long s, folds to an ordinary s. With Unicode folding this would be taken for
    // "bands".
    QTest::newRow("only ASCII letters name an option")
        << QStringList{u"band\u017F"_qs, "red"} << u"'band\u017F' is not an option (see --help)"_qs;
    QTest::newRow("a stray word first")
        << QStringList{"4k7", "--value", "4k7"} << "stray word '4k7' (see --help)";
    QTest::newRow("a setting that does not go")
        << QStringList{"--smd", "472", "--tolerance", "1"} << "--tolerance does not go with --smd";
    QTest::newRow("a flag with a value")
        << QStringList{"--value", "4k7", "--json=yes"} << "--json takes no value";
    QTest::newRow("a target of zero")
        << QStringList{"--combine", "0"} << "the target is a value above zero, not '0'";
    // every resistance a combination takes lies in the program's value range; these once
    // crashed (a length error, SIGSEGV) or answered with an underflowed product
    QTest::newRow("a target no resistor has, crashing the pair table once")
        << QStringList{"--combine", "2.2e154",  "--from", "2.2e154", "--to",
                       "2.2e154",   "--series", "E3",     "--parts", "1"}
        << u"2.2e154 is beyond what resistors are marked with (0.001 \u03A9 to 999 G\u03A9)"_qs;
    // The range's ends are out of bounds as well, but a single message comes out, naming the
    // target.
    QTest::newRow("a range past the value range, once SIGSEGV")
        << QStringList{"--combine", "1e155", "--from", "1e154", "--to", "1e155", "--parts", "2"}
        << u"1e155 is beyond what resistors are marked with (0.001 \u03A9 to 999 G\u03A9)"_qs;
    QTest::newRow("values so small their product underflows")
        << QStringList{"--combine", "1e-300", "--from", "1e-300", "--to", "1e-299", "--parts", "2"}
        << u"1e-300 is beyond what resistors are marked with (0.001 \u03A9 to 999 G\u03A9)"_qs;
    // The T is understood as a unit, 1T being 1000 GΩ, which is just over the limit. The message
    // is therefore about the range and not about an unreadable value.
    QTest::newRow("a range's end past 999 G")
        << QStringList{"--combine", "4k7", "--to", "1T"}
        << u"1T is beyond what resistors are marked with (0.001 \u03A9 to 999 G\u03A9)"_qs;
    QTest::newRow("a range's start below a milliohm")
        << QStringList{"--combine", "4k7", "--from", "0.0001"}
        << u"0.0001 is beyond what resistors are marked with (0.001 \u03A9 to 999 G\u03A9)"_qs;
    QTest::newRow("an exclusion of zero") << QStringList{"--combine", "4k7", "--exclude", "0"}
                                          << "--exclude is a value above zero, not '0'";
    QTest::newRow("an exclusion past the range")
        << QStringList{"--combine", "4k7", "--exclude", "2000G"}
        << u"2000G is beyond what resistors are marked with (0.001 \u03A9 to 999 G\u03A9)"_qs;
    QTest::newRow("a divider's total past the range")
        << QStringList{"--divider", "0.5", "--total-to", "1e13"}
        << u"1e13 is beyond what resistors are marked with (0.001 \u03A9 to 999 G\u03A9)"_qs;
    // A divider's voltages have limits of their own and a message of their own, given without a
    // unit since they are not resistances.
    QTest::newRow("a divider's VIN past the range")
        << QStringList{"--divider", "1e13:1"}
        << "a divider's VIN and VOUT are from 0.001 to 999e9, not '1e13:1'";
    QTest::newRow("a divider's VOUT above VIN")
        << QStringList{"--divider", "3.3:5"}
        << "a divider's ratio is above 0 and below 1 (0.275, or VIN:VOUT as 12:3.3), not '3.3:5'";
    // Right after --combine the word is its value, even with a leading minus sign; it is refused
    // as a resistance, not as an unknown option.
    QTest::newRow("a target below zero")
        << QStringList{"--combine", "-5"}
        << "'-5' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, 1G, 470)";
    QTest::newRow("a target that is no value")
        << QStringList{"--combine", "abc"}
        << "'abc' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, 1G, 470)";
    // Both ends are excluded: 0 and 1 are refused as well as 1.5. "3:5" is a ratio of 5/3, above
    // 1, and "12:" lacks its second voltage.
    for (const char *ratio : {"1.5", "0", "1", "3:5", "12:", "x"})
        QTest::addRow("a ratio of %s", ratio)
            << QStringList{"--divider", ratio}
            << QStringLiteral("a divider's ratio is above 0 and below 1 (0.275, or VIN:VOUT as "
                              "12:3.3), not '%1'")
                   .arg(ratio);
    QTest::newRow("an unknown series") << QStringList{"--combine", "1k", "--series", "E7"}
                                       << "unknown series 'E7' (E3, E6, E12, E24, E48, E96, E192)";
    QTest::newRow("five parts") << QStringList{"--combine", "1k", "--parts", "5"}
                                << "--parts is a whole number from 1 to 4, not '5'";
    QTest::newRow("no parts") << QStringList{"--combine", "1k", "--parts", "0"}
                              << "--parts is a whole number from 1 to 4, not '0'";
    // The limits depend on the query: a divider needs a part on either side of its middle point,
    // so it starts at two, and it stops at three where --combine goes to four.
    QTest::newRow("a divider of four parts") << QStringList{"--divider", "0.5", "--parts", "4"}
                                             << "--parts is a whole number from 2 to 3, not '4'";
    QTest::newRow("no answer asked for") << QStringList{"--combine", "1k", "--top", "0"}
                                         << "--top is a whole number from 1 to 100, not '0'";
    QTest::newRow("a range backwards")
        << QStringList{"--combine", "1k", "--from", "1M", "--to", "1k"}
        << u"the range runs backwards: 1 MΩ is above 1 kΩ"_qs;
    QTest::newRow("a total backwards")
        << QStringList{"--divider", "0.5", "--total-from", "10k", "--total-to", "1k"}
        << u"the total runs backwards: 10 kΩ is above 1 kΩ"_qs;
    // The conflict is reported before the list is opened, or the message would be about the file
    // x.
    QTest::newRow("series and stock")
        << QStringList{"--combine", "1k", "--series", "E24", "--stock", "x"}
        << "give --series or --stock, not both";
    // The range holds the single value 1 kΩ and the exclusion removes it. An empty set of values
    // is an error, not an empty answer.
    QTest::newRow("every value excluded")
        << QStringList{"--combine", "1k", "--from", "1k", "--to", "1k", "--exclude", "1k"}
        << "no value is left once the excluded ones are taken out";
    QTest::newRow("exclusions elsewhere")
        << QStringList{"--value", "1k", "--exclude", "1k"} << "--exclude does not go with --value";
    QTest::newRow("a missing stock list")
        << QStringList{"--combine", "1k", "--stock", "/nonexistent/stock.txt"}
        << "Cannot open file \"/nonexistent/stock.txt\". No such file or directory";
    // A file name is quoted with the same care as a value: the escape and the bell are spelled
    // out, so they do not reach the terminal as controls.
    QTest::newRow("a file's name that would set the terminal's title")
        << QStringList{"--combine", "4k7", "--stock", "\x1b]0;PWNED\a"}
        << "Cannot open file \"\\x1b]0;PWNED\\x07\". No such file or directory";
    // The name is cut at 160 characters in all: "/nonexistent/" takes 13 of them, which leaves 147
    // for the n's before the ellipsis.
    QTest::newRow("a file's name cut at a readable length")
        << QStringList{"--combine", "4k7", "--stock", "/nonexistent/" + QString(300, 'n')}
        << "Cannot open file \"/nonexistent/" + QString(160 - 13, 'n') +
               u"\u2026\". No such file or directory"_qs;
    QTest::newRow("a PDF's name with a line break")
        << QStringList{"--chart", "--pdf", "/nonexistent/a\nb.pdf"}
        << "Cannot create file \"/nonexistent/a\\x0ab.pdf\". No such file or directory";
}

// The message on standard error, exit status 2, nothing on standard output; with --json
// the same message as a JSON object on standard output.
void TestCommandLine::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // This first run uses the arguments as the row has them; the run with --json added comes
    // below.
    const Run r = run(arguments);
    QCOMPARE(r.err, "vintoral: " + message + '\n');
    QCOMPARE(r.status, 2);
    const QJsonObject error{{"error", message}};
    // QStringList::contains compares whole words, so this matches --json and not --json=yes. The
    // output is already JSON here, and a second run would add nothing.
    if (arguments.contains("--json")) {
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object(), error);
        return;
    }
    QCOMPARE(r.out, QString());
    // This row is about the --json option itself being written wrongly; adding a correct one would
    // make it a different call.
    if (arguments.contains("--json=yes"))
        return;
    const Run j = run(arguments << "--json");
    QCOMPARE(j.status, 2);
    // JSON on standard output does not replace the message on standard error: both are there, with
    // the same words.
    QCOMPARE(j.err, "vintoral: " + message + '\n');
    QCOMPARE(QJsonDocument::fromJson(j.out.toUtf8()).object(), error);
}

// No display (none is set, and no GUI platform is loaded), no settings file read or
// written, whatever the arguments; --help lists every option.
void TestCommandLine::noDisplayAndNoSettings()
{
    // Beside the copied program. qtOptionsOpenTheWindow expects the window to write its settings
    // to this same path.
    const QString ini = QDir(m_folder.path()).filePath("Vintoral.ini");
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    for (const char *option : {"--bands", "--value", "--tolerance", "--bands-count", "--smd",
                               "--nearest", "--series", "--json", "--version"})
        QVERIFY2(help.out.contains(option), option);
    QVERIFY(!QFile::exists(ini));
    // a settings file there is not read: its band mode changes nothing
    QFile f(ini);
    // Opened without the Text flag, so the bytes go to disk as written, CR LF included, and can be
    // compared exactly at the end.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Configuracion]\r\nBandas=5\r\n");
    f.close();
    const QByteArray before = "[Configuracion]\r\nBandas=5\r\n";
    // The settings ask for five bands, yet four colours come back. A program that had read the
    // file would give a first line of five.
    QCOMPARE(run({"--value", "47"}).out.section('\n', 0, 0), "yellow violet black gold");
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Reading it back shows that the call did not rewrite the file either.
    QCOMPARE(f.readAll(), before);
    // Removed so that a later slot finds the folder without settings. qtOptionsOpenTheWindow takes
    // the file's presence as the sign that the window saved it.
    QVERIFY(QFile::remove(ini));
}

// Checks the width of each help line, at most 80 characters, and that the listed options are
// mentioned; here the short -h is used, where noDisplayAndNoSettings uses --help.
void TestCommandLine::helpFitsATerminal()
{
    const Run help = run({"-h"});
    QCOMPARE(help.status, 0);
    for (const QString &line : help.out.split('\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    for (const char *option : {"--bands", "--value", "--tolerance", "--bands-count", "--ppm",
                               "--code", "--smd", "--nearest", "--series", "--batch", "--json",
                               "--help", "--version", "-h", "-V", "--value=4k7"})
        QVERIFY2(help.out.contains(option), option);
}

namespace {

// Each long option of a synopsis, with the placeholders that follow it ("" for none).
QMap<QString, QSet<QString>> optionsWithPlaceholders(const QStringList &lines)
{
    // The first capture is the option, the second an upper-case placeholder or the literal 4|5|6.
    // When no placeholder follows, the second capture is empty, and that empty text is stored as
    // the mark of an option without one.
    static const QRegularExpression option(
        uR"((--[a-z][a-z-]*)(?:\s+([A-Z][A-Z0-9]*|4\|5\|6)\b)?)"_qs);
    // A sorted map of sets: neither the order of the options nor how often one is repeated affects
    // the comparison of two texts.
    QMap<QString, QSet<QString>> found;
    for (const QString &line : lines) {
        for (const auto &m : option.globalMatch(line))
            found[m.captured(1)].insert(m.captured(2));
    }
    return found;
}

// The manual page's SYNOPSIS as it reads: the macros' words joined as troff joins them.
QStringList manualSynopsis(const QString &page)
{
    // Starts with one empty line so that lines.last() is valid before the first .br.
    QStringList lines{QString()};
    bool inSynopsis = false;
    // A macro's argument is either a quoted text, in the first capture, or a run of characters
    // without blanks, in the second.
    static const QRegularExpression word(uR"re("([^"]*)"|(\S+))re"_qs);
    for (QString line : page.split('\n')) {
        // The page writes its hyphens as \-, which has to become a plain hyphen before option
        // names can be matched.
        line.replace(u"\\-"_qs, u"-"_qs);
        if (line.startsWith(u".SH"_qs)) {
            // Each section heading is compared, so the next .SH ends the synopsis.
            inSynopsis = line == u".SH SYNOPSIS"_qs;
            continue;
        }
        // .nh and .hy switch hyphenation off and on and carry no words.
        if (!inSynopsis || line == u".nh"_qs || line == u".hy"_qs)
            continue;
        if (line == u".br"_qs) {
            lines.append(QString());
            continue;
        }
        const QString macro = line.section(' ', 0, 0);
        // Macros with two font letters set their arguments without a space between them: .RB [
        // --json ] reads as "[--json]". A one-letter macro such as .B has two characters and keeps
        // the spaces.
        const bool alternating = macro.size() == 3; // .RB, .IR, .BR, .RI: words joined
        QString text;
        // isNull, not isEmpty, tells a quoted argument that is empty from one that was not quoted;
        // only the latter is in the second capture.
        for (const auto &m : word.globalMatch(line.section(' ', 1)))
            text += (alternating || text.isEmpty() ? QString() : u" "_qs) +
                    (m.captured(1).isNull() ? m.captured(2) : m.captured(1));
        lines.last() += u' ' + text;
    }
    return lines;
}

} // namespace

// The manual page's SYNOPSIS names the options --help names, each with the same
// placeholder, and the page describes every one of them.
void TestCommandLine::manualPageAgreesWithHelp()
{
    QFile file(QStringLiteral(VINTORAL_SOURCE_DIR "/packaging/vintoral.1"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    // Explanations may mention an option without its placeholder, which would add a spurious
    // entry. Lines that begin with a dash or a bracket are kept.
    QStringList usage; // the lines that give options, not the explanations under them
    for (const QString &line : help.out.split('\n')) {
        if (line.trimmed().startsWith('-') || line.trimmed().startsWith('['))
            usage << line;
    }
    const auto inHelp = optionsWithPlaceholders(usage);
    const auto inSynopsis = optionsWithPlaceholders(manualSynopsis(page));
    // If the pattern stopped matching, two empty maps would compare as equal. This makes sure that
    // there is something to compare.
    QVERIFY(inHelp.size() > 15);
    QCOMPARE(inSynopsis, inHelp);
    // Cuts out the text between the two headings. It is raw page source, so the hyphens are still
    // to be replaced, and only the names of the options are compared below, not their
    // placeholders.
    QString described = page.section(u".SH OPTIONS"_qs, 1).section(u".SH EXIT"_qs, 0, 0);
    described.replace(u"\\-"_qs, u"-"_qs);
    QCOMPARE(optionsWithPlaceholders({described}).keys(), inHelp.keys());
}

// The batch line and the separate call it stands for give the same answer, in JSON and
// in text (one line, the call's lines joined by "; "), errors too.
void TestCommandLine::batchAnswersAsSeparateCalls()
{
    // Each pair is a batch line and the argument list that must give the same answer. The last
    // pairs are errors on purpose, so the error text is held to the same rule.
    const QList<std::pair<QString, QStringList>> queries = {
        {"bands red violet orange gold", {"--bands", "red", "violet", "orange", "gold"}},
        {"bands black", {"--bands", "black"}},
        {"bands rojo violeta naranjo dorado", {"--bands", "rojo", "violeta", "naranjo", "dorado"}},
        {"bands red red black black brown red",
         {"--bands", "red", "red", "black", "black", "brown", "red"}},
        {"value 4k7 tolerance 1", {"--value", "4k7", "--tolerance", "1"}},
        {"value 4.7 k", {"--value", "4.7", "k"}},
        {"value 220 bands-count 6 ppm 50 tolerance 1",
         {"--value", "220", "--bands-count", "6", "--ppm", "50", "--tolerance", "1"}},
        {"VALUE 99G", {"--value", "99G"}},
        {"--value 10.2k --bands-count 5", {"--value", "10.2k", "--bands-count", "5"}},
        {"smd 01C", {"--smd", "01C"}},
        {"smd 68R", {"--smd", "68R"}},
        {"nearest 4k8 E24", {"--nearest", "4k8", "--series", "E24"}},
        {"nearest 4k8 tolerance 1", {"--nearest", "4k8", "--tolerance", "1"}},
        {"code 4K7J", {"--code", "4K7J"}},
        {"code 1G0", {"--code", "1G0"}},
        {"combine 4k321 series E96 parts 4 top 2",
         {"--combine", "4k321", "--series", "E96", "--parts", "4", "--top", "2"}},
        {"combine 1k exclude 1k exclude 2k",
         {"--combine", "1k", "--exclude", "1k", "--exclude", "2k"}},
        {"divider 12:3.3 parts 3 total-to 10k",
         {"--divider", "12:3.3", "--parts", "3", "--total-to", "10k"}},
        {"divider 2", {"--divider", "2"}},
        {"value 4x7", {"--value", "4x7"}},
        {"bands red violet pink gold", {"--bands", "red", "violet", "pink", "gold"}},
        {"value 1,000", {"--value", "1,000"}},
        {"value 4k7 tolerance 1 tolerance 2",
         {"--value", "4k7", "--tolerance", "1", "--tolerance", "2"}},
    };
    QByteArray input;
    for (const auto &q : queries)
        input += q.first.toUtf8() + '\n';
    const Run jsonBatch = run({"--batch", "--json"}, input);
    const Run textBatch = run({"--batch"}, input);
    QCOMPARE(jsonBatch.status, 2); // some lines are bad
    QCOMPARE(textBatch.status, 2);
    const QStringList jsonLines = jsonBatch.out.split('\n');
    const QStringList textLines = textBatch.out.split('\n');
    // The output ends in a line end, and split() then yields one empty part after the last answer,
    // hence the extra one. Checking the sizes here also keeps the indexing below in bounds.
    QCOMPARE(jsonLines.size(), queries.size() + 1);
    QCOMPARE(textLines.size(), queries.size() + 1);
    for (qsizetype i = 0; i < queries.size(); ++i) {
        const QString &line = queries[i].first;
        const Run json = run(queries[i].second + QStringList{"--json"});
        // Compared as parsed documents, so spacing and the order of the fields do not matter.
        QVERIFY2(QJsonDocument::fromJson(jsonLines[i].toUtf8()) ==
                     QJsonDocument::fromJson(json.out.toUtf8()),
                 qPrintable(line + "\n" + jsonLines[i] + "\n" + json.out));
        const Run text = run(queries[i].second);
        // A successful answer of several lines is joined with "; ". For a failed call the prefix
        // "vintoral: " is cut off and "error: " put in its place, since that is how a batch writes
        // an error on its answer line.
        const QString expected =
            text.status == 0 ? text.out.trimmed().replace('\n', "; ")
                             : "error: " + text.err.trimmed().mid(QString("vintoral: ").size());
        QCOMPARE(textLines[i], expected);
    }
}

// A bad line's error is its answer and goes to standard error with its line number;
// blank lines and comments are skipped, CRLF is read as a line end, and the exit status
// says whether any line failed.
void TestCommandLine::overlongLinesAreRefusedUnread_data()
{
    // The long line itself is not in the table: the test builds it and puts it between "before"
    // and "after".
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("a batch line: its answer an error, the run goes on")
        << QStringList{"--batch"} << QByteArray("value 4k7\n") << QByteArray("\nsmd 472\n")
        << u"yellow violet red gold; range: 4.465 kΩ to 4.935 kΩ; code: 4K7J; SMD: 472, 4701\n"
           "error: the line is longer than 65536 characters\n"
           "4.7 kΩ (three digits), code 4K7\n"_qs
        << "vintoral: line 2: the line is longer than 65536 characters\n";
    // The label list is limited as a whole, not by the line, so nothing is answered for the good
    // entries and no PDF may appear.
    QTest::newRow("a list of labels: nothing drawn")
        << QStringList{"--labels", "-", "--pdf", "never.pdf"} << QByteArray("4k7\n")
        << QByteArray("\n47R\n") << QString() << "vintoral: the list is longer than 1 MiB\n";
}

// A line of 30 MB (of "red ", which would make millions of words) is refused by its
// number, neither echoed nor held: the program stays small.
void TestCommandLine::overlongLinesAreRefusedUnread()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // 30 × 1024 × 256 repeats of four bytes are 31,457,280 bytes, 30 MiB, all on one line.
    const QByteArray line = QByteArray("bands ") + QByteArray("red ").repeated(30 * 1024 * 256);
    // the program's data may not grow past 100 MiB: it would fail, not answer
    const auto bounded = [] {
#ifndef VINTORAL_SANITIZED // the sanitizer's shadow memory is data too
        // Soft and hard limit are both 100 MiB. The line alone would take 60 MiB as UTF-16 text,
        // before a list of its words, so a program that held and split it would run out of memory
        // instead of printing the expected error.
        const rlimit limit{100 << 20, 100 << 20};
        setrlimit(RLIMIT_DATA, &limit);
#endif
    };
    const Run r =
        runProgram(m_program, arguments, QDir::tempPath(), before + line + after, {}, bounded);
    QCOMPARE(r.err, err);
    QCOMPARE(r.out, out);
    QCOMPARE(r.status, 2);
    // A relative name ends up in the working folder, so this is where a PDF drawn in spite of the
    // error would be.
    QVERIFY(!QFile::exists(QDir::temp().filePath("never.pdf")));
}

// A folder in place of standard input is told, not taken for an empty batch.
void TestCommandLine::unreadableInputIsAnError()
{
    // Started directly, as run() passes bytes and here standard input has to be a folder. On Linux
    // opening a folder for reading succeeds and the read fails, so the error appears only when the
    // batch starts to read.
    QProcess p;
    p.setStandardInputFile(QDir::tempPath());
    p.start(m_program, {"--batch"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(p.readAllStandardError(),
             QByteArray("vintoral: cannot read the standard input: Is a directory\n"));
}

// Every code the program prints (the answers' codes, --nearest's neighbours) reads back
// through --code to the same value and tolerance, across the whole range.
void TestCommandLine::everyCodePrintedReadsBack()
{
    QByteArray batch;
    QStringList values;
    // Eight numbers with five units make 40 values, from milli-ohms to hundreds of giga-ohms, so
    // the codes cover one, two and three digits with each letter.
    for (const char *digits : {"1", "12", "47", "499", "1.5", "9.1", "100", "976"})
        for (const char *unit : {"L", "R", "K", "M", "G"})
            values << QString::fromLatin1(digits) + QLatin1String(unit);
    for (const QString &v : values)
        batch += "nearest " + v.toLatin1() + " E96\n";
    const Run nearest = run({"--batch", "--json"}, batch);
    QByteArray codes;
    QList<double> expected;
    for (const QString &answer : nearest.out.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = QJsonDocument::fromJson(answer.toUtf8()).object();
        for (const char *side : {"below", "above"}) {
            // A neighbour past the ends of the range is null. An error answer has no such field at
            // all, which reads as Undefined and not as Null, so it needs the second condition.
            if (o.value(side).isNull() || o.contains("error"))
                continue;
            // The code and its value are added together, so the nth answer of the second batch
            // belongs to the nth expected value.
            codes += "code " + o.value(QLatin1String(side) + "_code").toString().toLatin1() + '\n';
            expected << o.value(side).toDouble();
        }
    }
    // Up to 80 neighbours are possible; this keeps a batch that answered mostly errors from
    // passing on a handful of codes.
    QVERIFY(expected.size() > 50);
    const Run read = run({"--batch", "--json"}, codes);
    const QStringList answers = read.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(answers.size(), expected.size());
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(answers[i].toUtf8()).object();
        QVERIFY2(!o.contains("error"), qPrintable(answers[i]));
        // QCOMPARE on doubles allows a small relative difference, so rounding in the last digits
        // does not fail the test.
        QCOMPARE(o.value("ohms").toDouble(), expected[i]);
    }
}

// Feeds a mixed batch in one go and checks the answers, the error lines and the status, then three
// short batches: all good, empty, and combined with another action.
void TestCommandLine::batchGoesOnAfterABadLine()
{
    // The lines are a query in CR LF, a blank one, a comment, a bad value, a query with blanks
    // around it, a word that is no query and a query with an option that has no place in a batch.
    const Run r = run({"--batch"}, "value 4k7\r\n\n# a comment\r\nvalue 4x7\r\n  smd 472  \n"
                                   "help\nvalue 47 json\n");
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out,
             u"yellow violet red gold; range: 4.465 kΩ to 4.935 kΩ; code: 4K7J; "
             "SMD: 472, 4701\n"
             "error: '4x7' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, 1G, 470)\n"
             "4.7 kΩ (three digits), code 4K7\n"
             "error: a batch line holds a query: bands, value, code, smd, nearest, combine, "
             "divider or photo\n"
             "error: stray word 'json' (see --help)\n"_qs);
    QCOMPARE(r.err, "vintoral: line 4: '4x7' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, "
                    "2M2, 1G, 470)\n"
                    "vintoral: line 6: a batch line holds a query: bands, value, code, smd, "
                    "nearest, combine, divider or photo\n"
                    "vintoral: line 7: stray word 'json' (see --help)\n");
    const Run good = run({"--batch", "--json"}, "bands brown black red\nsmd 01C\n");
    QCOMPARE(good.status, 0);
    QCOMPARE(good.err, QString());
    QCOMPARE(good.out.count('\n'), 2);
    // No input is no error: status 0 and no output.
    const Run empty = run({"--batch"}, "");
    QCOMPARE(empty.status, 0);
    QCOMPARE(empty.out, QString());
    // --batch is an action like the others, so it conflicts with --value before a line is read.
    const Run alone = run({"--batch", "--value", "4k7"});
    QCOMPARE(alone.status, 2);
    QCOMPARE(alone.err, "vintoral: --batch and --value ask for two things: give one\n");
}

// Lines that once aborted the whole batch (no answer of any line out) are each their own
// error, and the lines around them are answered.
void TestCommandLine::batchAnswersAroundLinesThatOnceCrashed()
{
    // The last line also has "4.3 k" and "5.1 k" as two words each, so units are joined to their
    // values in a batch as they are in a call.
    const Run r = run({"--batch"}, "value 4k7\n"
                                   "combine 2.2e154 from 2.2e154 to 2.2e154 series E3 parts 1\n"
                                   "combine 1e155 from 1e154 to 1e155 parts 2\n"
                                   "combine 4k7 from 4.3 k to 5.1 k parts 1\n");
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out,
             u"yellow violet red gold; range: 4.465 kΩ to 4.935 kΩ; code: 4K7J; SMD: 472, 4701\n"
             "error: 2.2e154 is beyond what resistors are marked with (0.001 Ω to 999 GΩ)\n"
             "error: 1e155 is beyond what resistors are marked with (0.001 Ω to 999 GΩ)\n"
             "1 part: 4.7 kΩ, error 0%, 4.465 kΩ to 4.935 kΩ at ±5%\n"_qs);
}

// Each answer is written out before the next line is read: a script can talk to it.
void TestCommandLine::batchAnswersEachLineAsItComes()
{
    // Needs a live process: a helper that sends the whole input and closes it could not show when
    // an answer arrives.
    QProcess p;
    p.start(m_program, {"--batch"});
    QVERIFY(p.waitForStarted());
    for (const char *query : {"value 4k7\n", "smd 01C\n"}) {
        p.write(query);
        // An answer may already be in the buffer, so canReadLine is asked first; otherwise it
        // waits 100 ms at a time until Qt Test's own time limit. The input is still open, so an
        // answer held back until its end would fail here.
        QTRY_VERIFY(p.canReadLine() || (p.waitForReadyRead(100) && p.canReadLine()));
        QVERIFY(!p.readLine().isEmpty());
    }
    // The end of the input is what ends the batch; without this the program would go on waiting.
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
}

// A file of queries is answered in blocks, and each error line keeps its place: what was
// answered before it is out before it, on a terminal that shows both outputs as one.
void TestCommandLine::batchErrorsKeepTheirPlace()
{
    QTemporaryFile queries;
    QVERIFY(queries.open());
    QByteArray expected;
    for (int n = 1; n <= 3000; ++n) {
        if (n % 1000 == 500) {
            queries.write("value 4x7\n");
            // For one bad line the message on standard error comes first and its answer on
            // standard output directly after it.
            expected += "vintoral: line " + QByteArray::number(n) +
                        ": '4x7' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, 1G, "
                        "470)\nerror: '4x7' is not a resistance (examples: 4k7, 4.7k, 4R7, "
                        "R47, 2M2, 1G, 470)\n";
        } else {
            queries.write("smd 472\n");
            expected += "4.7 k\xCE\xA9 (three digits), code 4K7\n";
        }
    }
    // Closing writes out what is buffered; the file stays on disk until the QTemporaryFile object
    // goes.
    queries.close();
    QProcess p;
    // Both outputs share one pipe, so the order of the bytes read is the order in which the
    // program wrote them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(queries.fileName());
    p.start(m_program, {"--batch"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 2);
    const QByteArray merged = p.readAll();
    // The counts are compared first: a missing or extra line is then reported as two numbers
    // instead of two long texts.
    QCOMPARE(merged.count('\n'), expected.count('\n'));
    QCOMPARE(merged, expected);
}

// The lines of a batch are read as a text stream reads them, whatever the blocks they
// arrive in: a byte-order mark, UTF-16, line ends, a character split between blocks, a
// last line with no line end and a line at the bound.
void TestCommandLine::batchReadsLinesAsTextIsRead_data()
{
    // A row pairs an awkward input with a plain one that must give the same answers, messages and
    // status. No expected output is written here.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("plain"); // the same queries, as plainly as they go
    const QByteArray queries = "smd 472\nvalue 4,7 k\xCE\xA9\nbands red red red\n";
    QTest::newRow("a UTF-8 byte-order mark") << "\xEF\xBB\xBF" + queries << queries;
    // FF FE is the mark of little-endian UTF-16, so the loop below writes the low byte of each
    // character before the high one.
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : QString::fromUtf8(queries))
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16 with its mark") << utf16 << queries;
    QTest::newRow("CR LF, two CRs, no last line end")
        << QByteArray("smd 472\r\nvalue 4,7 k\xCE\xA9\r\r\nbands red red red") << queries;
    // the omega's two bytes either side of the first block's end (16384 bytes)
    const QByteArray padding = "# " + QByteArray(16384 - 2 - 1 - 12, 'x') + "\n";
    // The padding line is 16384 - 12 = 16372 bytes long, and "value 4,7 k" takes 11 more. The
    // omega's first byte is then the last of the first 16384 and its second byte opens the next
    // block.
    QTest::newRow("a character split between blocks") << padding + "value 4,7 k\xCE\xA9\n"
                                                      << QByteArray("value 4,7 k\xCE\xA9\n");
    // bytes that are no UTF-8, the first block's end falling anywhere among them: decoded
    // as the same line alone is
    const QByteArray broken = "value 4\xF0\x9F\x98\xE2\x82\xC0\xE2\x82"
                              "A\xED\xA0\x80k\n";
    // The broken line is 21 bytes long. From 7 the cut falls just before its first bad byte, up to
    // 20 just before the line end, so each position between those bytes is tried.
    for (int cut = 7; cut <= 20; ++cut) {
        const QByteArray before = "# " + QByteArray(16384 - 2 - 1 - cut, 'x') + "\n";
        QTest::addRow("bytes that are no UTF-8, the block's end %d bytes in", cut)
            << before + broken << "# x\n" + broken;
    }
    // "smd 472" is 7 bytes, and blanks fill it up to exactly 65536, the longest line that is still
    // accepted.
    const QByteArray atBound = "smd 472" + QByteArray(65536 - 7, ' ');
    // The second line has one blank more and is refused. The message does not echo the line, so
    // 65537 x's on the plain side give the same text.
    QTest::newRow("a line at the bound, then one over it")
        << atBound + "\n" + atBound + " \nsmd 472\n"
        << QByteArray("smd 472\n" + QByteArray(65537, 'x') + "\nsmd 472\n");
    // a line at the bound ending in CRLF, its "\r" the last byte of a block: the line end
    // is whole once the "\n" comes
    const QByteArray first = "#" + QByteArray(16384 - 2, 'x') + "\n";
    QTest::newRow("a line at the bound in CRLF, its \\r ending a block")
        << first + atBound + "\r\nsmd 472\r\n"
        << QByteArray("# x\nsmd 472\nsmd 472\n");
}

// A batch line's words name options as the options are written: ASCII letters only, in
// either case ("ſ" folds to "s" but names nothing), and a unit in look-alike letters is
// the value it is not.
void TestCommandLine::batchOptionWordsAreAscii()
{
    const Run r = run({"--batch"}, u"BANDS red violet orange gold\nband\u017F red violet orange "
                                   u"gold\nvalue 4.7 \u212Aohm\n"_qs.toUtf8());
    QCOMPARE(r.status, 2);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(u"27 k\u03A9 \u00B15%"_qs));
    QCOMPARE(lines[1], u"error: stray word 'band\u017F' (see --help)"_qs);
    QCOMPARE(lines[2], u"error: '4.7 \u212Aohm' is not a resistance (examples: 4k7, 4.7k, 4R7, "
                       u"R47, 2M2, 1G, 470)"_qs);
}

// Runs both columns of a row and compares the two results with each other.
void TestCommandLine::batchReadsLinesAsTextIsRead()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, plain);
    const Run read = run({"--batch"}, input);
    const Run expected = run({"--batch"}, plain);
    // Without this, a program that printed nothing for either input would pass.
    QVERIFY(!expected.out.isEmpty());
    QCOMPARE(read.out, expected.out);
    QCOMPARE(read.err, expected.err);
    QCOMPARE(read.status, expected.status);
}

// Covers the separate ways out: a text answer, a JSON answer, a batch and the help.
void TestCommandLine::failedWriteIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("one call") << QStringList{"--value", "4k7"};
    QTest::newRow("one call in JSON") << QStringList{"--value", "4k7", "--json"};
    QTest::newRow("a batch") << QStringList{"--batch"};
    QTest::newRow("help") << QStringList{"--help"};
}

// /dev/full accepts being opened and fails on writing with "no space left", so the program meets
// the error only when its output is written out.
void TestCommandLine::failedWriteIsAnError()
{
    QFETCH(QStringList, arguments);
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("this system has no /dev/full");
    QProcess p;
    p.setStandardOutputFile("/dev/full");
    p.start(m_program, arguments);
    // Only the batch row needs this query; the other calls take theirs from the arguments.
    p.write("value 4k7\n");
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(20000));
    // Status 1 is for output that could not be written, apart from the 2 that bad input gives.
    QCOMPARE(p.exitCode(), 1);
    QVERIFY2(p.readAllStandardError().startsWith("vintoral: cannot write the output"),
             "no word of the failed write");
}

// With Qt Gui and Qt Widgets hidden from the loader (files of their names that are no
// library), the command line still answers, and the window cannot open (the loader
// names the library it could not load): the command line loads neither.
void TestCommandLine::answersWithoutWindowLibraries()
{
    QTemporaryDir hidden;
    QVERIFY(hidden.isValid());
    for (const char *library : {"libQt6Gui.so.6", "libQt6Widgets.so.6", "libX11.so.6",
                                "libEGL.so.1", "libxcb.so.1", "libGLX.so.0"}) {
        // Opening for writing creates an empty file, and the object closes it at the end of each
        // turn. The loader finds it by name and cannot load it.
        QFile f(QDir(hidden.path()).filePath(library));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const Run answer = run({"--value", "4k7"}, {}, hidden.path());
    QCOMPARE(answer.err, QString());
    QCOMPARE(answer.status, 0);
    QVERIFY(answer.out.startsWith("yellow violet red gold\n"));
    const Run batch = run({"--batch"}, "code 4K7J\n", hidden.path());
    QCOMPARE(batch.status, 0);
    // The -platform option is Qt's, so this call asks for the window and has to load the hidden
    // libraries. It proves that the two calls above really ran with them hidden.
    const Run window = run({"-platform", "offscreen"}, {}, hidden.path());
    // 127 is the status the dynamic loader ends with when a library cannot be loaded: the
    // program's own code has not run.
    QCOMPARE(window.status, 127);
    QVERIFY2(window.err.contains("error while loading shared libraries: ") &&
                 window.err.contains(hidden.path() + "/libQt6"),
             qPrintable(window.err));
}

namespace {

// One call of the command line in this process: its status and what it printed.
std::pair<int, QString> callInProcess(const QStringList &arguments)
{
    // Strings stand in for the three standard streams, so a call costs no process. Output and
    // error text are returned joined, for use in failure messages.
    QString in, out, err;
    QTextStream i(&in), o(&out), e(&err);
    const int status = vintoral::CommandLine::run(arguments, i, o, e);
    o.flush();
    return {status, out + err};
}

} // namespace

// Every set of bands the command line prints, read back with --bands, gives the value
// and the tolerance printed beside it.
void TestCommandLine::bandsReadBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    // 96 numbers with 11 letters make 1056 codes, a row each.
    for (int index = 1; index <= 96; ++index)
        for (const char letter : QByteArrayLiteral("ZYXSABHCDEF"))
            QTest::addRow("--smd %02d%c", index, letter)
                << QStringList{"--smd", QStringLiteral("%1%2")
                                            .arg(index, 2, 10, QLatin1Char('0'))
                                            .arg(QLatin1Char(letter))};
    for (const char *code : {"472", "4702", "4R7", "R47", "000", "100", "1000", "68R"})
        QTest::addRow("--smd %s", code) << QStringList{"--smd", code};
    // Nine values with six tolerances, from a zero to giga-ohms. The doubled percent sign prints a
    // single one, as addRow takes a printf format.
    for (const char *value : {"4k7", "R47", "R01", "0", "1", "10", "2M2", "990M", "9G9"})
        for (const char *tolerance : {"20", "10", "5", "2", "1", "0.5"})
            QTest::addRow("--value %s ±%s%%", value, tolerance)
                << QStringList{"--value", value, "--tolerance", tolerance};
    // Values that need three digits or the smallest multipliers, with a tolerance given because
    // five and six bands would otherwise assume ±1%.
    for (const char *value : {"4.99k", "R001", "0.1", "976M", "1.05"})
        for (const char *count : {"5", "6"})
            QTest::addRow("--value %s on %s bands", value, count)
                << QStringList{"--value", value, "--tolerance", "0.05", "--bands-count", count};
    for (const char *value : {"0.0083", "0.083", "4k8", "9.5", "40M", "123"})
        for (const char *series : {"E3", "E12", "E24", "E96", "E192"})
            QTest::addRow("--nearest %s %s", value, series)
                << QStringList{"--nearest", value, "--series", series};
}

// Takes the printed colours through a second call. The comparison is between the two answers, so a
// marking that loses a digit or changes the tolerance is caught without expected values in the
// table.
void TestCommandLine::bandsReadBack()
{
    QFETCH(QStringList, arguments);
    const auto [status, text] = callInProcess(arguments << "--json");
    if (status != 0)
        return; // bad input: nothing printed to read back (its rows are in badInput)
    const QJsonObject printed = QJsonDocument::fromJson(text.toUtf8()).object();
    QVERIFY2(printed.contains("bands"), qPrintable(text));
    if (printed["bands"].isNull()) {
        // A value without bands is accepted here only when the answer also says why.
        QVERIFY2(!printed["bands_missing_because"].toString().isEmpty(), qPrintable(text));
        return;
    }
    QStringList bands{"--bands"};
    for (const QJsonValue &b : printed["bands"].toArray())
        bands << b.toString();
    const auto [readStatus, readText] = callInProcess(bands << "--json");
    QVERIFY2(readStatus == 0, qPrintable(bands.join(' ') + ": " + readText));
    const QJsonObject read = QJsonDocument::fromJson(readText.toUtf8()).object();
    // Values are compared as doubles with QCOMPARE's small allowance, tolerance and coefficient as
    // JSON values, so a null in one must be a null in the other.
    QCOMPARE(read["ohms"].toDouble(), printed["ohms"].toDouble());
    QCOMPARE(read["tolerance_percent"], printed["tolerance_percent"]);
    QCOMPARE(read["ppm_per_kelvin"], printed["ppm_per_kelvin"]);
}

// Only the program's own options make a command-line call; every other argument is
// Qt's, and the window opens with it.
void TestCommandLine::commandLineOrWindow_data()
{
    // The second column is true when the arguments must not open the window, whether the command
    // line then answers or reports an error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("no arguments") << QStringList{} << false;
    QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << false;
    QTest::newRow("--style=fusion") << QStringList{"--style=fusion"} << false;
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << false;
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false;
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "100x100+0+0"} << false;
    QTest::newRow("an option of no one is refused, not Qt's") << QStringList{"--frob"} << true;
    // a word that is no option never opens the window: the command line says what is wrong
    QTest::newRow("a plain word") << QStringList{"notes.txt"} << true;
    QTest::newRow("a batch line's words") << QStringList{"value", "4k7"} << true;
    QTest::newRow("a value alone") << QStringList{"4k7"} << true;
    QTest::newRow("a dash alone") << QStringList{"-"} << true;
    QTest::newRow("a typographic dash") << QStringList{u"\u2014value"_qs, "4k7"} << true;
    // -style uses up "fusion", and the word after it belongs to nobody, which makes this a
    // command-line call.
    QTest::newRow("a word after Qt's option and its value")
        << QStringList{"-style", "fusion", "value"} << true;
    // The value of -name looks like an option, --x, and must still be passed over as a value;
    // judged by itself it would be refused like --frob.
    QTest::newRow("Qt's options with their values, one and two dashes")
        << QStringList{"--platform", "offscreen", "-reverse", "-name", "--x", "-title=v"} << false;
    QTest::newRow("a typo beside Qt's option") << QStringList{"-style", "fusion", "-v"} << true;
    QTest::newRow("--bands") << QStringList{"--bands", "red", "red", "red"} << true;
    QTest::newRow("--value=4k7") << QStringList{"--value=4k7"} << true;
    // One option of the program's own is enough, even after Qt's.
    QTest::newRow("Qt's option beside ours") << QStringList{"-style", "fusion", "--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("-V") << QStringList{"-V"} << true;
}

// Asks routeOf directly, without starting a program, and tests whether the answer is the window or
// something else.
void TestCommandLine::commandLineOrWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, commandLine);
    // as the launcher reads them: the C library's bytes
    QList<QByteArray> bytes;
    // These pointers refer to the data held in "bytes", which has to stay alive and unchanged
    // until routeOf returns. The program's own name is not among them.
    QList<const char *> pointers;
    for (const QString &a : arguments)
        bytes << a.toLocal8Bit();
    for (const QByteArray &b : bytes)
        pointers << b.constData();
    using vintoral::CommandLine::Route;
    const Route route = vintoral::CommandLine::routeOf(int(pointers.size()), pointers.constData());
    QCOMPARE(route != Route::Window, commandLine);
}

// The real program given Qt's -style opens its window in that style (a preloaded closer
// reports the window and closes it as a user would).
void TestCommandLine::qtOptionsOpenTheWindow()
{
#ifndef VINTORAL_CLOSER
    QSKIP("the closer is not built in a sanitizer build");
#else
    // Started by hand, as it needs an environment of its own.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform makes real windows without a display, so the test runs on a machine
    // that has none.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LD_PRELOAD", VINTORAL_CLOSER);
    // What the program keeps under the home folder goes to the scratch folder and not to the
    // user's.
    env.insert("HOME", m_folder.path());
    p.setProcessEnvironment(env);
    p.start(m_program, {"-style", "windows"});
    QVERIFY(p.waitForFinished(20000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(out.contains("caption: Vintoral\n") && out.contains("style: windows\n"),
             qPrintable(out + p.readAllStandardError()));
    QCOMPARE(p.exitCode(), 0);
    // remove() succeeds only on a file that exists, so this checks that closing saved the settings
    // and clears them away too.
    QVERIFY(QFile::remove(QDir(m_folder.path()).filePath("Vintoral.ini"))); // closing saved it
#endif
}

namespace {

// A network as the JSON gives it, worked out: a part's ohms, or a series or parallel.
double networkOhms(const QJsonValue &network)
{
    // A plain number is a single part and ends the recursion.
    // {"series":[1000,{"parallel":[2000,2000]}]} gives 1000 + 1/(1/2000 + 1/2000) = 2000.
    if (network.isDouble())
        return network.toDouble();
    const QJsonObject o = network.toObject();
    const bool series = o.contains("series");
    double sum = 0;
    // Resistances add up in series and their reciprocals in parallel, so the parallel sum is
    // inverted at the end.
    for (const QJsonValue &member : o.value(series ? "series" : "parallel").toArray())
        sum += series ? networkOhms(member) : 1 / networkOhms(member);
    return series ? sum : 1 / sum;
}

} // namespace

// The last column is the number of answers expected, which is the number of part counts tried
// times --top.
void TestCommandLine::combinationNetworksGiveTheirValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("stock"); // a stock list's file, if given
    QTest::addColumn<int>("answers");
    // One to four parts with three answers each make 12.
    QTest::newRow("E192, four parts, three of each")
        << QStringList{"--combine", "4k321", "--series", "E192", "--parts", "4", "--top", "3"}
        << QByteArray() << 12;
    // 1k is listed twice and the file mixes CR LF, blank lines and a comment; still two answers
    // are expected for each of four part counts, 8 in all.
    QTest::newRow("a stock list with comments and a value twice")
        << QStringList{"--combine", "333", "--parts", "4", "--top", "2"}
        << QByteArray("# drawer\r\n1k\n1k\n\n470\n2M2\n") << 8;
    // A divider starts at two parts, so --parts 3 means two counts, and with two answers each that
    // makes 4.
    QTest::newRow("divider, three parts, within a total")
        << QStringList{"--divider",    "0.275", "--parts",    "3",   "--top",    "2",
                       "--total-from", "10k",   "--total-to", "20k", "--series", "E96"}
        << QByteArray() << 4;
    QTest::newRow("divider of a stock list")
        << QStringList{"--divider", "5:1.25", "--parts", "3"} << QByteArray("1k\n2k2\n3k3\n") << 2;
    // The literal is split after the byte-order mark because a hex escape takes as many hex digits
    // as follow, and the 4 of "4.7" would be drawn into it.
    QTest::newRow("a stock list in UTF-8 with its mark, comments after values")
        << QStringList{"--combine", "4k7", "--parts", "1", "--top", "2"}
        << QByteArray("\xEF\xBB\xBF"
                      "4.7 k\xCE\xA9  # dup\n10 k\xCE\xA9 # ten\n")
        << 2;
    // The byte BA alone is not valid UTF-8. The list must be read all the same, with its decimal
    // comma, and not refused for a byte in a comment.
    QTest::newRow("a stock list in Windows-1252")
        << QStringList{"--combine", "4k7", "--parts", "1", "--top", "2"}
        << QByteArray("4,7k # n\xBA 3\n10k\n") << 2;
}

// Works each printed network out again from its parts and compares the result with the numbers
// printed beside it. It checks that an answer is consistent, not that it is the best one possible.
void TestCommandLine::combinationNetworksGiveTheirValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, stock);
    QFETCH(int, answers);
    QTemporaryDir folder;
    // Rows without a stock list leave the option out, so the program uses a series.
    if (!stock.isEmpty()) {
        QFile file(folder.filePath("stock.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(stock) == stock.size());
        file.close();
        arguments << "--stock" << file.fileName();
    }
    const Run r = run(arguments << "--json");
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray all = o.value("answers").toArray();
    QCOMPARE(all.size(), answers);
    const bool divider = arguments.contains("--divider");
    // What was asked is taken from the answer itself, so it is already in ohms or a ratio whether
    // the call said 4k321 or 5:1.25.
    const double asked = divider ? o.value("ratio").toDouble() : o.value("target_ohms").toDouble();
    QVERIFY(asked > 0);
    for (const QJsonValue &each : all) {
        const QJsonObject a = each.toObject();
        double value = 0;
        if (divider) {
            const double top = networkOhms(a.value("top"));
            const double bottom = networkOhms(a.value("bottom"));
            // The output is taken across the bottom part: 18 kΩ over 6.8 kΩ gives 6.8 / 24.8 =
            // 0.274194.
            value = bottom / (top + bottom);
            // Adding the parts in another order can change the last bits of a double, so a
            // relative comparison is used instead of equality.
            QVERIFY(qFuzzyCompare(a.value("ratio").toDouble(), value));
            QVERIFY(qFuzzyCompare(a.value("total_ohms").toDouble(), top + bottom));
            QVERIFY(a.value("ratio_min").toDouble() < value &&
                    value < a.value("ratio_max").toDouble());
        } else {
            value = networkOhms(a.value("network"));
            QVERIFY2(qFuzzyCompare(a.value("ohms").toDouble(), value), qPrintable(r.out));
            QVERIFY(a.value("min_ohms").toDouble() < value &&
                    value < a.value("max_ohms").toDouble());
            QVERIFY(!a.value("text").toString().isEmpty());
        }
        // An absolute limit, because the error can be exactly 0, as for 4k7 from a list that holds
        // it, and qFuzzyCompare does not work against zero.
        QVERIFY(std::abs(a.value("error_percent").toDouble() - (value - asked) / asked * 100) <
                1e-9);
    }
}

void TestCommandLine::badStockLists_data()
{
    QTest::addColumn<QByteArray>("stock");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray() << "the stock list holds no value";
    QTest::newRow("comments only") << QByteArray("# none\n\n") << "the stock list holds no value";
    QTest::newRow("a line that is no value")
        << QByteArray("1k\n# next\nten\n")
        << "line 3: 'ten' is not a resistance (examples: 4k7, 4.7k, 4R7, R47, 2M2, 1G, 470)";
    QTest::newRow("a value of zero")
        << QByteArray("1k\n0R\n") << "line 2: a part's value is above zero, not '0R'";
    // Both values are valid but lie below the default range of 10 Ω to 1 MΩ, so nothing is left to
    // combine.
    QTest::newRow("nothing in the range")
        << QByteArray("1\n2\n") << u"the stock list has no value from 10 Ω to 1 MΩ"_qs;
    // 1e400 does not fit in a double. It has to be reported as out of range, with its text as
    // written, and not passed over as infinite or unreadable.
    QTest::newRow("a value past the value range is told, not dropped")
        << QByteArray("1k\n1e400\n")
        << u"line 2: 1e400 is beyond what resistors are marked with (0.001 Ω to 999 GΩ)"_qs;
    QTest::newRow("a part of 2000 G")
        << QByteArray("1k # fine\n2000G\n")
        << u"line 2: 2000G is beyond what resistors are marked with (0.001 Ω to 999 GΩ)"_qs;
}

// Gives a bad list to both queries that take one; the message must be the same whichever asks.
void TestCommandLine::badStockLists()
{
    QFETCH(QByteArray, stock);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QFile file(folder.filePath("stock.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(stock) == stock.size());
    file.close();
    for (const QString query : {"--combine", "--divider"}) {
        const Run r = run({query, query == "--combine" ? "1k" : "0.5", "--stock", file.fileName()});
        QCOMPARE(r.err, "vintoral: " + message + '\n');
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
    }
    // a folder in its place
    const Run r = run({"--combine", "1k", "--stock", folder.path(), "--json"});
    // A folder can be named where a list is expected; it is refused with status 2, and with --json
    // the output still holds an error object.
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains("It is not a regular file"), qPrintable(r.err));
    QVERIFY(QJsonDocument::fromJson(r.out.toUtf8()).object().contains("error"));
}

void TestCommandLine::goldenAnswersStayAsTheyWere_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answers");
    QTest::newRow("text") << QStringList{"--batch"} << "answers.txt";
    QTest::newRow("JSON") << QStringList{"--batch", "--json"} << "answers.json";
}

// 2,000 batch lines of every kind, good and bad (tools/golden-queries.py), answered byte
// for byte as the answers kept in tests/data/golden were, whatever is changed inside.
void TestCommandLine::goldenAnswersStayAsTheyWere()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answers);
    const QDir golden(QStringLiteral(VINTORAL_TEST_DATA "/golden"));
    QFile queries(golden.filePath("queries.txt"));
    QFile kept(golden.filePath(answers));
    QVERIFY(queries.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
    // The whole file of queries goes in at once, so one run of the program answers them all.
    const Run r = run(arguments, queries.readAll());
    QCOMPARE(r.status, 2); // some lines are bad input
    const QStringList got = r.out.split('\n');
    const QStringList want = QString::fromUtf8(kept.readAll()).split('\n');
    // The sizes have to agree before the loop, which indexes both lists with one counter.
    QCOMPARE(got.size(), want.size());
    // Compared line by line so that a failure shows the one line that changed beside the kept one,
    // not two whole files.
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(
            got[i] == want[i],
            qPrintable(QStringLiteral("line %1: %2\nkept: %3").arg(i + 1).arg(got[i], want[i])));
}

// Both ends of --parts are measured, since a search over one part and one over four need not cost
// the same.
void TestCommandLine::crowdedStockCostsAsASpreadOne_data()
{
    QTest::addColumn<QString>("parts");
    QTest::newRow("one part") << "1";
    QTest::newRow("four parts") << "4";
}

// 2,000 stock values a two-thousandth of an ohm apart cost at most twice the instructions
// (callgrind's count, the same on every run) of 2,000 values spread over five decades:
// the pair table is sorted and searched by halves however the values crowd.
void TestCommandLine::crowdedStockCostsAsASpreadOne()
{
#ifdef VINTORAL_SANITIZED
    QSKIP("instructions are counted in the plain build (valgrind and ASan do not mix)");
#endif
    QFETCH(QString, parts);
    // Looked up on the PATH; without valgrind the test is skipped, not failed.
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        QSKIP("valgrind is not installed (the test command installs it)");
    QTemporaryDir folder;
    // Writes 2000 values, one a line, and returns the file's path, or an empty text when the file
    // cannot be opened. Four decimals are needed to keep steps of 0.0005 apart.
    const auto stock = [&](const QString &name, auto valueOf) {
        QFile f(folder.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        for (int i = 0; i < 2000; ++i)
            f.write(QByteArray::number(valueOf(i), 'f', 4) + '\n');
        return f.fileName();
    };
    // From 1000 to 1000.9995 Ω: all the values within one ohm, right beside the target of 1000.
    const QString crowded = stock("crowded.txt", [](int i) { return 1000 + i * 0.0005; });
    // Evenly spaced on a logarithmic scale from 10 Ω to just under 1 MΩ: step 0 is 10, step 400 is
    // 100. The spread list therefore stays within the default range that badStockLists_data shows.
    const QString spread =
        stock("spread.txt", [](int i) { return 10 * std::pow(10.0, 5.0 * i / 2000); });
    const auto instructions = [&](const QString &list) -> qint64 {
        QProcess p;
        // Runs the program named by its build path and not the scratch copy. The profile itself is
        // thrown away; the total is read from what valgrind prints.
        p.start(valgrind, {"--tool=callgrind", "--callgrind-out-file=/dev/null",
                           QStringLiteral(VINTORAL_COMMANDLINE_PROGRAM), "--combine", "1000",
                           "--stock", list, "--parts", parts});
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return -1;
        // Callgrind prints its total on standard error as "Collected : " and a number. When the
        // line is not found, the result is -1, as for a failed run.
        const auto found = QRegularExpression(QStringLiteral("Collected : (\\d+)"))
                               .match(QString::fromLocal8Bit(p.readAllStandardError()));
        return found.hasMatch() ? found.captured(1).toLongLong() : -1;
    };
    const qint64 crowdedCost = instructions(crowded);
    const qint64 spreadCost = instructions(spread);
    // A failed measurement is -1 and would satisfy the comparison below if it were the crowded
    // one, so both must be positive first.
    QVERIFY(crowdedCost > 0 && spreadCost > 0);
    QVERIFY2(crowdedCost <= 2 * spreadCost,
             qPrintable(QStringLiteral("%1 against %2").arg(crowdedCost).arg(spreadCost)));
}

// Makes a main() with a QCoreApplication and no GUI, so the tests run without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
