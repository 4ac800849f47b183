// What the reader sees in each photo named on standard input (a line each), as JSON
// lines for the calibration script: the bands and colours seen, and every reading they
// allow with its features. A developer's tool: the program never runs it.

#include "core/rules/BandReadings.h"
#include "core/rules/ColourTable.h"
#include "photo/Photo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace vintoral;

// Each input line yields exactly one output line, in input order, whether the photo was read or
// not: a failure is caught per photo and reported in that photo's own object, so the loop goes on
// with the next name.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    for (QString file; in.readLineInto(&file);) {
        QJsonObject o{{"file", file}};
        // Members are set as the work proceeds. When lookAt() throws, the object holds only "file"
        // and "error"; when a later call throws, what was already set stays beside the error.
        try {
            const Photo::Sight sight = Photo::lookAt(file);
            o["found"] = sight.found;
            o["others"] = sight.others;
            o["blueness"] = sight.evidence.blueness;
            o["room"] = QJsonArray{sight.evidence.roomBefore, sight.evidence.roomAfter};
            QJsonArray bands;
            for (const BandReadings::Band &b : sight.evidence.bands) {
                QJsonObject colours;
                for (const auto &[code, p] : b.colours)
                    colours[englishName(code)] = p;
                bands.append(QJsonObject{
                    {"position", b.position}, {"width", b.width}, {"colours", colours}});
            }
            o["bands"] = bands;
            QJsonArray readings;
            for (const BandReadings::Reading &r :
                 BandReadings::ranked(sight.evidence, BandReadings::plainWeights(), 1 << 20)) {
                // Arrays keep order: colours follow the resistor's bands and features follow
                // r.features, so the script can match a feature by its position.
                QJsonArray colours, features;
                for (const int code : r.resistor.bands())
                    colours.append(englishName(code));
                for (const double f : r.features)
                    features.append(f);
                // A resistor without a tolerance is written as 20, the same as one that states 20.
                readings.append(
                    QJsonObject{{"colours", colours},
                                {"ohms", r.resistor.ohms()},
                                {"tolerance", r.resistor.tolerancePercent().value_or(20)},
                                {"features", features}});
            }
            o["readings"] = readings;
        } catch (const std::exception &e) {
            o["error"] = QString::fromUtf8(e.what());
        }
        // Compact output holds no line break, so one line is one whole object. Flushing after each
        // lets a reader on a pipe have a result before the next photo is started.
        out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
    }
    return 0;
}
