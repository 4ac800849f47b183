/*
 * Reads a resistor's colour bands from a photo file and lists the likeliest readings.
 * Photo::lookAt turns the picture into measurements, PhotoReading::look takes these in, and only
 * then can it be asked for readings, for whether a resistor was found and for the others. Each
 * reading gives a text line and, when asked, a JSON object.
 */
#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/reading/PhotoReading.h"
#include "core/rules/BandReadings.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"
#include "photo/Photo.h"

namespace vintoral::CommandLine {

// The readings of a photo, best first, a line each: "100 kΩ ±5%: brown black yellow gold,
// 93%", or what was not found.
void answerPhoto(const Query &q, Answer &a)
{
    const QString file = q.words.front().toString();
    // Between 1 and 10 readings, 3 if not told. This is checked before the photo is opened, so a
    // bad number costs no image work.
    const int top = wholeSetting(q, "--top", 1, 10, 3);
    const Photo::Sight sight = refusedIfBad([&] { return Photo::lookAt(file); });
    PhotoReading photo;
    photo.look(sight.found, sight.others, sight.firstEnd, sight.secondEnd, sight.halfWidth,
               sight.evidence, sight.weights);
    const QList<BandReadings::Reading> readings = photo.readings(top);
    a.reset(q);
    // Finding no resistor and finding one whose bands stay unread are told apart, since both leave
    // the list of readings empty.
    if (!photo.found())
        a.line() += QStringLiteral("no resistor found");
    else if (readings.isEmpty())
        a.line() += QStringLiteral("a resistor, its bands not read");
    QList<JsonObject> all;
    for (const BandReadings::Reading &r : readings) {
        QStringList colours;
        for (const int code : r.resistor.bands())
            colours << englishName(code);
        // A resistor without a tolerance band is a ±20% part by convention, so text and JSON both
        // give 20 then.
        const double tolerance = r.resistor.tolerancePercent().value_or(20);
        QString marking = ValueText::ohmsText(r.resistor.ohms()) + QLatin1Char(' ') +
                          ValueText::percentText(tolerance);
        if (const auto ppm = r.resistor.ppmPerKelvin())
            marking += QStringLiteral(" %1 ppm/K").arg(*ppm);
        // The probability is a fraction: 0.9347 shows as 93%. The last percent sign of the pattern
        // is a literal one.
        a.line() += QStringLiteral("%1: %2, %3%")
                        .arg(marking, colours.join(QLatin1Char(' ')))
                        .arg(std::lround(r.probability * 100));
        if (a.wantJson) {
            JsonObject o;
            o.add("colours", colours).add("ohms", r.resistor.ohms());
            o.add("tolerance_percent", tolerance);
            if (const auto ppm = r.resistor.ppmPerKelvin())
                o.add("ppm_per_kelvin", *ppm);
            // Rounded to three decimals, so 0.9347 becomes 0.935, one digit finer than the text.
            o.add("probability", std::round(r.probability * 1000) / 1000);
            all << o;
        }
    }
    a.set("file", file);
    a.set("found", JsonText::boolean(photo.found()));
    a.set("others", photo.others());
    a.set("readings", all);
}

} // namespace vintoral::CommandLine
