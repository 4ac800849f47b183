// The table of caption lines: every line by name, in order, and each designed line's text
// the one its designed controls carry in the .ui files. Qt Core only.

#include "core/language/LanguageFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace vintoral;
using namespace vintoral::LanguageFile;

class TestCaptions : public QObject
{
    Q_OBJECT
private slots:
    void designedTextsAreTheUiFiles_data();
    void designedTextsAreTheUiFiles();
    void addedLinesHaveBuiltInTexts();
    void noCodeNamesALineByNumber();
};

namespace {

// The text of a property of a widget or action of a .ui file ("" when it has none).
QString uiText(const QString &file, const QString &object, const QString &property)
{
    QFile f(QStringLiteral(VINTORAL_SOURCE_DIR "/forms/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(no file %1)").arg(file);
    QXmlStreamReader xml(&f);
    QStringList owners; // the widget or action each open element belongs to
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"widget" || name == u"action")
                owners << xml.attributes().value(QLatin1StringView("name")).toString();
            else if (name == u"property" && !owners.isEmpty() && owners.back() == object &&
                     xml.attributes().value(QLatin1StringView("name")) == property) {
                xml.readNextStartElement();
                return xml.readElementText();
            }
        } else if (xml.isEndElement() && (xml.name() == u"widget" || xml.name() == u"action")) {
            owners.removeLast();
        }
    }
    return QStringLiteral("(no %1 of %2 in %3)").arg(property, object, file);
}

} // namespace

void TestCaptions::designedTextsAreTheUiFiles_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    for (int line = kFirstLine; line <= kLastAddedLine; ++line) {
        const Caption &row = captionRow(line);
        QCOMPARE(int(row.line), line);
        for (const QString &control :
             QString::fromLatin1(row.feeds).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            const QStringList parts = control.split(u' ');
            if (parts.size() != 3 || !parts[0].endsWith(QLatin1String(".ui"))) {
                // an added line's description of what it captions
                QVERIFY2(row.origin == Origin::Added, row.feeds);
                continue;
            }
            QTest::addRow("%d %s", line, qPrintable(control))
                << line << parts[0] << parts[1] << parts[2];
        }
    }
}

void TestCaptions::designedTextsAreTheUiFiles()
{
    QFETCH(int, line);
    QFETCH(QString, file);
    QFETCH(QString, object);
    QFETCH(QString, property);
    const QString designed =
        captionRow(line).origin == Origin::Designed ? designedCaption(line) : builtInCaption(line);
    QCOMPARE(uiText(file, object, property), designed);
}

void TestCaptions::addedLinesHaveBuiltInTexts()
{
    for (int line = kLastLine + 1; line <= kLastAddedLine; ++line) {
        const Caption &row = captionRow(line);
        QCOMPARE(row.origin, Origin::Added);
        QVERIFY(QByteArray(row.feeds).size() > 3);
        // the language's code is the one line with no text of its own
        QCOMPARE(builtInCaption(line).isEmpty(), line == kLanguageCode);
    }
    for (int line = kFirstLine; line <= kLastLine; ++line) {
        QCOMPARE(captionRow(line).origin, Origin::Designed);
        QVERIFY2(!designedCaption(line).isEmpty(), qPrintable(QString::number(line)));
        QVERIFY(builtInCaption(line).isEmpty()); // a file that lacks it shows it empty
    }
}

void TestCaptions::noCodeNamesALineByNumber()
{
    // the windows, the command line and the core name lines; only tests and the README
    // may give their numbers
    const QRegularExpression byNumber(QStringLiteral("(line|caption)\\( *[0-9]+ *[,)]"));
    const QStringList folders = {"forms",   "cli",          "labels",      "app",
                                 "toolkit", "core/reading", "core/sheets", "core/rules"};
    int files = 0;
    for (const QString &folder : folders) {
        const QDir dir(QStringLiteral(VINTORAL_SOURCE_DIR "/") + folder);
        for (const QString &name : dir.entryList({"*.cpp", "*.h"}, QDir::Files)) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            const auto match = byNumber.match(text);
            QVERIFY2(!match.hasMatch(),
                     qPrintable(folder + u'/' + name + QStringLiteral(": ") + match.captured()));
            ++files;
        }
    }
    QVERIFY(files > 50);
}

QTEST_APPLESS_MAIN(TestCaptions)
#include "tst_captions.moc"
