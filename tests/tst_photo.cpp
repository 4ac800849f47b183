// Reading a resistor from a photo, as a user meets it: the command line's answers for
// real photos (tests/data/photos, from the project's photo set), for pictures of no
// resistor and of two, and for files that are no photo; the memory a huge picture may
// take; and that only a photo query loads the reader's library.

#include "ProgramProcess.h"

#include "core/files/AppPaths.h"
#include "photo/Photo.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace vintoral;

// Runs the built program as a child process on real, drawn and damaged pictures, and checks its
// exit status, its output and its one-line errors. The pictures a test makes go into one shared
// temporary folder, which is also passed to each run, so that bare file names are found there. The
// orientation test differs: it calls the reader inside this process, which is why the start-up
// step points the library's folders at the program's own. The two memory tests read a peak taken
// over the children so far, so the runs before them count too.
class TestPhoto : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readsRealPhotos_data();
    void readsRealPhotos();
    void jsonIsAsDocumented();
    void topAsksForSoManyReadings_data();
    void topAsksForSoManyReadings();
    void noResistorGivesNoLikelyReading_data();
    void noResistorGivesNoLikelyReading();
    void ofTwoResistorsTheLargestIsRead();
    void whatIsNoPhotoIsBadInput_data();
    void whatIsNoPhotoIsBadInput();
    void batchLinesNameAPhotoWithTheRestOfTheLine();
    void exifOrientationIsHonoured();
    void aHugePictureIsRefusedWithinBoundedMemory();
    void aTwelveMegapixelPhotoIsReadWithinBoundedMemory();
    void onlyAPhotoQueryLoadsTheReader();

private:
    QString photo(const QString &name) const
    {
        return QStringLiteral(VINTORAL_TEST_DATA "/photos/") + name;
    }
    // The temporary folder goes along with each run, so a test may give a bare name such as
    // "notes.jpg" for a file it has made there. Input is for batch queries and may be left out.
    ProgramRun run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        return runProgram(QStringLiteral(VINTORAL_PROGRAM), arguments, m_dir.path(), input);
    }
    // The file format follows from the suffix of the name: the tests use PNG where the pixels must
    // survive exactly and JPEG where a photo is imitated. A failed save gives an empty string.
    QString saved(const QImage &image, const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path))
            return {};
        return path;
    }

    QTemporaryDir m_dir;
};

namespace {

// the largest resident size of any child so far, in MB
double childrenPeakMb()
{
    // RUSAGE_CHILDREN covers children that have ended and been waited for, so a run must be over
    // before its memory shows here. The figure is a maximum, not a sum, and never falls again.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Linux gives ru_maxrss in kilobytes, so 512000 comes out as 500 MB.
    return double(usage.ru_maxrss) / 1024;
}

// Text that is not one JSON object gives an empty object, so a broken answer shows up as missing
// keys in the checks of the caller, not as a failure here.
QJsonObject jsonOf(const ProgramRun &r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

} // namespace

// A failed check here makes Qt Test skip the other tests. Both folder settings change this process
// alone and serve the direct calls of Photo::lookAt; a child process does not see them.
void TestPhoto::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // the reader, its model and calibration, as the program finds them
    AppPaths::setFolderForTests(QFileInfo(QStringLiteral(VINTORAL_PROGRAM)).absolutePath());
    Photo::setLibraryFolderForTests(QFileInfo(QStringLiteral(VINTORAL_PROGRAM)).absolutePath());
}

// Each row pairs a photo with the start of its best line, value and colours together. The values
// follow from the colours: orange white gold gold is 39 × 0.1 = 3.9 Ω, and green blue yellow gold
// is 56 × 10,000 = 560 kΩ.
void TestPhoto::readsRealPhotos_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("best");
    QTest::newRow("4 bands on wood") << "4B-100K-T5-1.jpg"
                                     << "100 kΩ ±5%: brown black yellow gold";
    QTest::newRow("4 bands, the same digit thrice") << "4B-2K2-T5-2.jpg"
                                                    << "2.2 kΩ ±5%: red red red gold";
    QTest::newRow("4 bands, gold multiplier") << "4B-3R9-T5-2.jpg"
                                              << "3.9 Ω ±5%: orange white gold gold";
    QTest::newRow("4 bands, blue band") << "4B-560K-T5-5.jpg"
                                        << "560 kΩ ±5%: green blue yellow gold";
    // Brown can be the first digit or the ±1% band, so both directions make a legal resistor. Read
    // from the wrong end, brown orange black black brown would be 130 Ω.
    QTest::newRow("5 bands, brown at both ends") << "5B-100K-T1-1.jpg"
                                                 << "100 kΩ ±1%: brown black black orange brown";
    QTest::newRow("5 bands, gold multiplier") << "5B-22R-T1-6.jpg"
                                              << "22 Ω ±1%: red red black gold brown";
    QTest::newRow("5 bands, violet") << "5B-270R-T1-3.jpg"
                                     << "270 Ω ±1%: red violet black black brown";
    // Three digits and a silver multiplier: red red black is 220, times 0.01 gives 2.2 Ω.
    QTest::newRow("5 bands, silver multiplier") << "5B-2R2-T1-2.jpg"
                                                << "2.2 Ω ±1%: red red black silver brown";
}

void TestPhoto::readsRealPhotos()
{
    QFETCH(QString, file);
    QFETCH(QString, best);
    const ProgramRun r = run({"--photo", photo(file)});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Without --top the program may give up to three readings, the best one first. An empty answer
    // fails here, before front() is called on the list.
    QVERIFY2(!lines.isEmpty() && lines.size() <= 3, qPrintable(r.out));
    // "18 kΩ ±5%: brown grey orange gold, 93%"
    QVERIFY2(lines.front().startsWith(best + QStringLiteral(", ")), qPrintable(r.out));
    for (const QString &line : lines)
        QVERIFY2(
            QRegularExpression(QStringLiteral("^.+: [a-z ]+, \\d{1,3}%$")).match(line).hasMatch(),
            qPrintable(line));
}

// Parses the answer for its values, but goes back to the raw text for what parsing loses: the line
// ending and the order in which the keys were written.
void TestPhoto::jsonIsAsDocumented()
{
    const QString file = photo(QStringLiteral("4B-100K-T5-1.jpg"));
    const ProgramRun r = run({"--photo", file, "--json"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.endsWith(u'\n'));
    // One newline in all, and that at the end, so the whole object stands on a single line and a
    // script can read the output line by line.
    QCOMPARE(r.out.count(u'\n'), 1);
    const QJsonObject o = jsonOf(r);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever order was
    // written. Comparing the whole list also catches a key that was added or dropped.
    QCOMPARE(o.keys(), (QStringList{"file", "found", "others", "readings"}));
    QVERIFY(r.out.startsWith(QStringLiteral("{\"file\": ")) ||
            r.out.startsWith(QStringLiteral("{\"file\":")));
    QCOMPARE(o["file"].toString(), file);
    QCOMPARE(o["found"].toBool(), true);
    QCOMPARE(o["others"].toInt(), 0);
    const QJsonArray readings = o["readings"].toArray();
    QVERIFY(!readings.isEmpty() && readings.size() <= 3);
    // Starting previous at 1 makes the first pass check that a probability is at most 1; later
    // passes check that the readings do not rise. Equal neighbours are allowed.
    double sum = 0, previous = 1;
    for (const QJsonValue &v : readings) {
        const QJsonObject reading = v.toObject();
        QCOMPARE(reading.keys(),
                 (QStringList{"colours", "ohms", "probability", "tolerance_percent"}));
        const double p = reading["probability"].toDouble();
        QVERIFY(p >= 0 && p <= previous);
        previous = p;
        sum += p;
    }
    // The readings shown may leave out less likely ones, so their sum may fall short of 1 but not
    // exceed it. The small margin allows for rounding when doubles are added.
    QVERIFY(sum <= 1.0 + 1e-9);
    const QJsonObject best = readings.first().toObject();
    QCOMPARE(best["colours"].toArray().toVariantList(),
             (QVariantList{"brown", "black", "yellow", "gold"}));
    QCOMPARE(best["ohms"].toDouble(), 100000.0);
    QCOMPARE(best["tolerance_percent"].toDouble(), 5.0);
    // the key order as written
    QVERIFY2(r.out.indexOf(QStringLiteral("\"colours\"")) <
                     r.out.indexOf(QStringLiteral("\"ohms\"")) &&
                 r.out.indexOf(QStringLiteral("\"ohms\"")) <
                     r.out.indexOf(QStringLiteral("\"tolerance_percent\"")) &&
                 r.out.indexOf(QStringLiteral("\"tolerance_percent\"")) <
                     r.out.indexOf(QStringLiteral("\"probability\"")),
             qPrintable(r.out));
}

// Covers both ends of the accepted range, 1 and 10, the nearest numbers outside it, 0 and 11, and
// a word. In the refused rows "most" is not looked at, as the test returns before using it.
void TestPhoto::topAsksForSoManyReadings_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("most");
    QTest::newRow("one") << "1" << 0 << 1;
    QTest::newRow("ten") << "10" << 0 << 10;
    QTest::newRow("none") << "0" << 2 << 0;
    QTest::newRow("eleven") << "11" << 2 << 0;
    QTest::newRow("a word") << "many" << 2 << 0;
}

void TestPhoto::topAsksForSoManyReadings()
{
    QFETCH(QString, top);
    QFETCH(int, status);
    QFETCH(int, most);
    const ProgramRun r = run({"--photo", photo(QStringLiteral("5B-270R-T1-3.jpg")), "--top", top});
    QCOMPARE(r.status, status);
    // A refused value must be explained in exactly one line on the error stream, starting with the
    // program's name. There are no readings to count after that.
    if (status != 0) {
        QVERIFY2(r.err.startsWith(QStringLiteral("vintoral: ")) && r.err.count(u'\n') == 1,
                 qPrintable(r.err));
        return;
    }
    // Newlines are counted, not pieces of text, so a last line without its newline would not
    // count. Fewer readings than asked for are accepted, but at least one must come.
    const qsizetype lines = r.out.count(u'\n');
    QVERIFY2(lines >= 1 && lines <= most, qPrintable(r.out));
    if (most == 1)
        QCOMPARE(lines, 1);
}

void TestPhoto::noResistorGivesNoLikelyReading_data()
{
    QTest::addColumn<QImage>("picture");
    // drawn: a grey card, evenly lit, with a camera's noise
    QImage card(960, 540, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    quint32 seed = 47;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            // The unsigned multiplication wraps at 32 bits, which is what keeps the sequence
            // going. The first pixel turns 47 into 1092136898.
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so g lies between 120 and 135. For the first pixel
            // they are 4: g is 124 and the colour (124, 124, 120), slightly warm because blue is 4
            // lower.
            const int g = 128 + int(seed >> 28) - 8;
            card.setPixel(x, y, qRgb(g, g, g - 4));
        }
    QTest::newRow("a grey card") << card;
    // composed: the bare table of a real photo, away from its resistor, made photo-sized
    const QImage table = QImage(QStringLiteral(VINTORAL_TEST_DATA "/photos/4B-100K-T5-1.jpg"))
                             .copy(0, 0, 240, 135)
                             .scaled(960, 540, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The 240 × 135 corner is enlarged four times in both directions, so the wood grain is
    // magnified but not distorted.
    QTest::newRow("a bare table") << table;
    QImage white(960, 540, QImage::Format_RGB32);
    white.fill(Qt::white);
    QTest::newRow("a white page") << white;
}

// A picture without a resistor may be answered in two ways: nothing found, or readings that all
// stay below one half. The exit status is 0 in both cases, as the picture itself was readable.
void TestPhoto::noResistorGivesNoLikelyReading()
{
    QFETCH(QImage, picture);
    const QString file = saved(picture, QStringLiteral("nothing.png"));
    QVERIFY(!file.isEmpty());
    const ProgramRun r = run({"--photo", file, "--json"});
    QCOMPARE(r.status, 0);
    const QJsonObject o = jsonOf(r);
    for (const QJsonValue &v : o["readings"].toArray())
        QVERIFY2(v.toObject()["probability"].toDouble() < 0.5, qPrintable(r.out));
    // When nothing is found, the JSON list must be empty too, and a second run without --json must
    // say so in words on standard output.
    if (!o["found"].toBool()) {
        QCOMPARE(o["readings"].toArray().size(), 0);
        QCOMPARE(run({"--photo", file}).out, QStringLiteral("no resistor found\n"));
    }
}

void TestPhoto::ofTwoResistorsTheLargestIsRead()
{
    // composed: two real photos side by side, the second smaller
    const QImage larger(photo(QStringLiteral("4B-100K-T5-1.jpg")));
    // Keeping the proportions can make the result smaller than 640 × 360 in one direction, so the
    // canvas and the position below use its real size.
    const QImage smaller = QImage(photo(QStringLiteral("5B-270R-T1-3.jpg")))
                               .scaled(640, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage both(larger.width() + smaller.width(), larger.height(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Without the fill, the strips above and below the
    // smaller photo could contain anything and change from run to run.
    both.fill(Qt::black);
    QPainter painter(&both);
    painter.drawImage(0, 0, larger);
    painter.drawImage(larger.width(), (larger.height() - smaller.height()) / 2, smaller);
    // Painting must be finished before the picture is saved.
    painter.end();
    const QString file = saved(both, QStringLiteral("two.jpg"));
    const ProgramRun r = run({"--photo", file, "--json"});
    QCOMPARE(r.status, 0);
    const QJsonObject o = jsonOf(r);
    QCOMPARE(o["found"].toBool(), true);
    // The count leaves out the resistor that was read: two in the picture give 1. The readings
    // must then belong to the larger one, 100 kΩ and not 270 Ω.
    QCOMPARE(o["others"].toInt(), 1);
    const QJsonArray readings = o["readings"].toArray();
    QVERIFY(!readings.isEmpty());
    QCOMPARE(readings.first().toObject()["ohms"].toDouble(), 100000.0);
}

void TestPhoto::whatIsNoPhotoIsBadInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.jpg"
                             << "No such file";
    QTest::newRow("a folder") << "folder"
                              << "not a regular file";
    QTest::newRow("a FIFO") << "fifo"
                            << "not a regular file";
    QTest::newRow("text") << "notes.jpg"
                          << "not an image";
    QTest::newRow("empty") << "empty.png"
                           << "";
    QTest::newRow("a cut-off JPEG") << "cut.jpg"
                                    << "";
}

// Makes all the files afresh for each row, whichever one the row asks about. The folder and the
// FIFO remain from the row before; the text and JPEG files are truncated and written again.
void TestPhoto::whatIsNoPhotoIsBadInput()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QDir dir(m_dir.path());
    dir.mkpath(QStringLiteral("folder"));
    // A FIFO without a writer blocks whoever opens it for reading in the ordinary way, so the
    // program has to find out what kind of file it is before it reads.
    mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600);
    QFile notes(dir.filePath(QStringLiteral("notes.jpg")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("brown black red gold\n");
    notes.close();
    // Opening for writing creates the file with no bytes in it, and the temporary QFile closes it
    // at the end of the statement.
    QFile(dir.filePath(QStringLiteral("empty.png"))).open(QIODevice::WriteOnly);
    QFile whole(photo(QStringLiteral("4B-100K-T5-1.jpg")));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QFile cut(dir.filePath(QStringLiteral("cut.jpg")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // The first 600 bytes still begin as a JPEG does, so the failure has to come from decoding and
    // not from an unknown format.
    cut.write(whole.read(600));
    cut.close();

    const ProgramRun r = run({"--photo", name});
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.startsWith(QStringLiteral("vintoral: ")) && r.err.count(u'\n') == 1,
             qPrintable(r.err));
    QVERIFY2(r.err.contains(name), qPrintable(r.err));
    QVERIFY2(r.err.contains(reason, Qt::CaseInsensitive), qPrintable(r.err));
    // With --json the status is the same, but the error is an object on standard output, where a
    // script is already reading.
    const ProgramRun json = run({"--photo", name, "--json"});
    QCOMPARE(json.status, 2);
    QVERIFY2(jsonOf(json).contains(QStringLiteral("error")), qPrintable(json.out));
}

void TestPhoto::batchLinesNameAPhotoWithTheRestOfTheLine()
{
    const QString spaced = m_dir.filePath(QStringLiteral("my resistor  photo.jpg"));
    // QFile::copy does not overwrite, so a copy left in place would make the next line fail.
    QFile::remove(spaced);
    QVERIFY(QFile::copy(photo(QStringLiteral("5B-270R-T1-3.jpg")), spaced));
    const QByteArray input =
        "photo " + spaced.toUtf8() + "\nPhoto  missing file.jpg\n" + "value 4k7\n";
    const ProgramRun r = run({"--batch"}, input);
    // One bad line sets the status of the whole batch, yet the lines after it are still answered,
    // as the three output lines show.
    QCOMPARE(r.status, 2); // the missing one
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // In a batch all readings of a photo share one line, parted by "; ", so two separators mean
    // three readings. The name has a double space in it, so the rest of the line must be taken as
    // it stands.
    QVERIFY2(lines[0].startsWith(QStringLiteral("270 Ω ±1%: red violet black black brown, ")) &&
                 lines[0].count(QStringLiteral("; ")) <= 2,
             qPrintable(lines[0]));
    QVERIFY2(lines[1].startsWith(QStringLiteral("error: ")) &&
                 lines[1].contains(u"missing file.jpg"),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("yellow violet red gold")), qPrintable(lines[2]));
    const ProgramRun json = run({"--batch", "--json"}, "photo " + spaced.toUtf8() + "\n");
    QCOMPARE(json.status, 0);
    QCOMPARE(jsonOf(json)["file"].toString(), spaced);
}

namespace {

// A JPEG of the image turned a quarter to the left, with the EXIF orientation that says
// to turn it back (6: turned a quarter to the right to be seen).
QByteArray turnedWithExif(const QImage &upright)
{
    // In Qt, whose y axis points down, a negative angle turns to the left. Width and height change
    // places.
    const QImage stored = upright.transformed(QTransform().rotate(-90));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 95);
    // The length is given because the text has zero bytes in it; without it the array would end at
    // the first. MM means big-endian, and the last four bytes say that the directory starts at
    // offset 8, right after this header.
    QByteArray tiff("MM\0*\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2);                              // one entry
    // Twelve bytes for one entry: tag 0x0112, type 3 (a 16-bit number), a count of 1, and the
    // value 6 at the front of its four-byte field.
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12); // orientation 6
    tiff += QByteArray(4, '\0');                                  // no next directory
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes but not the marker. Here the TIFF part has 8 + 2 + 12 +
    // 4 = 26 bytes and "Exif" with its zeros 6, so 32 + 2 = 34.
    const quint16 length = quint16(exif.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    // The segment goes straight after the two-byte start marker, ahead of everything the encoder
    // wrote.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

void TestPhoto::exifOrientationIsHonoured()
{
    const QImage upright(photo(QStringLiteral("4B-100K-T5-1.jpg")));
    QFile f(m_dir.filePath(QStringLiteral("turned.jpg")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(turnedWithExif(upright));
    f.close();
    const Photo::Sight plain = Photo::lookAt(photo(QStringLiteral("4B-100K-T5-1.jpg")));
    const Photo::Sight turned = Photo::lookAt(f.fileName());
    // The stored picture is on its side, so the sizes agree only if the orientation was applied
    // before the size was reported.
    QCOMPARE(turned.imageSize, upright.size());
    QVERIFY(plain.found && turned.found);
    // the body's ends where they lie in the upright photo, either way round
    const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 12; };
    // The turned copy was compressed again, so the ends may differ by a few pixels, up to 12.
    // Which end counts as the first is left open.
    QVERIFY2((near(plain.firstEnd, turned.firstEnd) && near(plain.secondEnd, turned.secondEnd)) ||
                 (near(plain.firstEnd, turned.secondEnd) && near(plain.secondEnd, turned.firstEnd)),
             qPrintable(QStringLiteral("%1,%2 %3,%4 against %5,%6 %7,%8")
                            .arg(plain.firstEnd.x())
                            .arg(plain.firstEnd.y())
                            .arg(plain.secondEnd.x())
                            .arg(plain.secondEnd.y())
                            .arg(turned.firstEnd.x())
                            .arg(turned.firstEnd.y())
                            .arg(turned.secondEnd.x())
                            .arg(turned.secondEnd.y())));
}

void TestPhoto::aHugePictureIsRefusedWithinBoundedMemory()
{
    // a PNG that says it is 30,000 × 30,000: its header and a little of its data
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header("IHDR", 4);
    const auto be32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    // Width, height and five bytes: 8 bits per channel, RGB, and three zeros. That makes the 13
    // bytes given as the chunk's length, which leaves out the name. Decoded in full, the picture
    // would need 30,000 × 30,000 × 3 bytes, or 2.7 GB.
    header += be32(30000) + be32(30000) + QByteArray("\x08\x02\0\0\0", 5);
    png += be32(13) + header + be32(0xC0FFEE00); // the checksum is not what is tested
    QByteArray data("IDAT", 4);
    // qCompress puts a four-byte length of its own before the zlib stream, and PNG wants the bare
    // stream. The 65,536 zeros are less than a single row, which takes 90,001 bytes.
    data += qCompress(QByteArray(1 << 16, '\0')).mid(4);
    png += be32(quint32(data.size() - 4)) + data + be32(0);
    QFile f(m_dir.filePath(QStringLiteral("huge.png")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(png);
    f.close();
    const ProgramRun r = run({"--photo", f.fileName()});
    // Either status will do here; what the test holds the program to is the memory, checked next.
    QVERIFY2(r.status == 2 || r.status == 0, qPrintable(r.err));
    QVERIFY2(childrenPeakMb() < 500, qPrintable(QString::number(childrenPeakMb())));
}

// The counterpart of the huge picture: a size that phones do produce must still be read correctly.
// At four bytes a pixel, 4000 × 3000 takes 48 MB once decoded, well inside the limit.
void TestPhoto::aTwelveMegapixelPhotoIsReadWithinBoundedMemory()
{
    const QImage big = QImage(photo(QStringLiteral("4B-100K-T5-1.jpg")))
                           .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString file = saved(big, QStringLiteral("big.jpg"));
    QVERIFY(!file.isEmpty());
    const ProgramRun r = run({"--photo", file});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("100 kΩ ±5%")), qPrintable(r.out));
    QVERIFY2(childrenPeakMb() < 500, qPrintable(QString::number(childrenPeakMb())));
}

// Lets the dynamic loader report the libraries it opens, once for a plain value and once for a
// photo, and searches the two reports.
void TestPhoto::onlyAPhotoQueryLoadsTheReader()
{
    const auto loaded = [&](const QStringList &arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With LD_DEBUG=files the glibc loader writes the files it handles to standard error,
        // including libraries loaded while the program runs. The rest of the environment is kept.
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VINTORAL_PROGRAM), arguments);
        p.waitForFinished(60000);
        return QString::fromLocal8Bit(p.readAllStandardError());
    };
    const QString value = loaded({"--value", "4k7"});
    // Shows first that the trace works. With an empty report, the checks for absent libraries
    // below would pass without proving anything.
    QVERIFY(value.contains(QStringLiteral("libQt6Core")));
    for (const char *library : {"vintoral-photo.so", "libopencv", "libQt6Gui"})
        QVERIFY2(!value.contains(QLatin1String(library)), library);
    // The same names must now turn up, so a renamed library cannot make the first half pass
    // unnoticed.
    const QString read = loaded({"--photo", photo(QStringLiteral("5B-270R-T1-3.jpg"))});
    for (const char *library : {"vintoral-photo.so", "libopencv_dnn", "libQt6Gui"})
        QVERIFY2(read.contains(QLatin1String(library)), library);
}

QTEST_MAIN(TestPhoto)
#include "tst_photo.moc"
