/*
 * Explains the code printed on a chip resistor, which may read in more than one notation. Text
 * gets a line for each reading and returns early; JSON gets the list of readings and then the
 * first one described in full. An unreadable code is refused at the start, so the calls to front()
 * on the readings have an element to return.
 */
#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

void answerSmd(const Query &q, Answer &a)
{
    const QList<MarkingCodes::SmdReading> readings = MarkingCodes::readSmd(q.words.front());
    if (readings.isEmpty())
        throw Refused{QStringLiteral("'%1' reads as no SMD code (472, 4702, 4R7, 01C)")
                          .arg(quoted(q.words.front()))};
    a.reset(q);
    if (!a.wantJson) { // "4.7 Ω (R notation), code 4R7", each reading
        for (const MarkingCodes::SmdReading &r : readings) {
            ValueText::appendOhms(a.line(), r.value.value());
            a.text += QLatin1StringView(" (");
            a.text += r.notation;
            a.text += QLatin1StringView("), code ");
            a.text += MarkingCodes::letterCode(r.value);
        }
        return;
    }
    // Each entry holds its own value and notation: 472 read as three digits is 47 × 10², so its
    // ohms are 4700.
    QList<JsonObject> all;
    for (const MarkingCodes::SmdReading &r : readings)
        all.append(JsonObject()
                       .add("ohms", r.value.value())
                       .add("notation", r.notation)
                       .add("code", QString(MarkingCodes::letterCode(r.value))));
    // the first reading is described in full, with the bands of the usual part
    const auto [r, missingBecause] = markingOf(readings.front().value, std::nullopt);
    // When no resistor can be marked for the value, r is empty: the reason goes to the bands, and
    // the value is described without a tolerance.
    describeBands(a, r, missingBecause);
    describeValue(a, readings.front().value, r ? r->tolerancePercent() : std::nullopt);
    a.set("readings", all);
    a.set("notation", readings.front().notation);
    return;
}

} // namespace vintoral::CommandLine
