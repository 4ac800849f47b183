/*
 * Finds the standard values just below and just above a given value, and writes each with its
 * letter code. The series comes from --series, else from the tolerance, else it is E24: 5 kΩ with
 * no options lies between 4.7 kΩ and 5.1 kΩ. All refusals come before the answer is reset. JSON
 * also describes the value itself and names the series used, so a reader can see which default
 * applied.
 */
#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

using StandardValues::Series;

void answerNearest(const Query &q, Answer &a)
{
    const Decimal value = refusedIfBad([&] { return ValueText::markedValue(q.words.front()); });
    const auto tolerance = toleranceSetting(q);
    Series series = Series::E24;
    if (tolerance && q.settings.contains(QLatin1StringView("--series")))
        throw Refused{QStringLiteral("--nearest takes --series or --tolerance, not both")};
    if (const QStringView name = q.settings.value(QLatin1StringView("--series")); !name.isEmpty()) {
        series = refusedIfBad([&] { return StandardValues::seriesCalled(name); });
    } else if (tolerance) {
        // Not every tolerance has a series. Falling back to E24 here would answer for parts the
        // user did not ask about, so the query is refused.
        const auto sold = StandardValues::seriesForTolerance(*tolerance);
        if (!sold)
            throw Refused{QStringLiteral("no series is sold in %1: give --series")
                              .arg(ValueText::percentText(*tolerance))};
        series = *sold;
    }
    const auto n = StandardValues::neighboursOf(series, value);
    if (!n)
        throw Refused{QStringLiteral("%1 has no standard neighbours").arg(quoted(q.words.front()))};
    a.reset(q);
    if (a.wantJson) { // the value itself, as its own query describes it
        const auto [r, missingBecause] = markingOf(value, tolerance);
        describeBands(a, r, missingBecause);
        // The tolerance asked for goes first, then that of the marked resistor if there is one,
        // else none.
        describeValue(a, value, tolerance ? tolerance : r ? r->tolerancePercent() : std::nullopt);
        a.set("nearest_series", StandardValues::nameOf(series));
    }
    // a neighbour beyond what bands mark is none
    struct Side
    {
        const char *word;
        const char *codeKey;
        Decimal neighbour;
    };
    for (const Side &side :
         {Side{"below", "below_code", n->below}, {"above", "above_code", n->above}}) {
        // In E24 the step above 950 GΩ is 1000 GΩ, past the 999 GΩ that can be marked, so that
        // side counts as none and no code is asked for it.
        const bool marked = ValueText::isMarked(side.neighbour);
        const MarkingCodes::Code code =
            marked ? MarkingCodes::letterCode(side.neighbour, tolerance) : MarkingCodes::Code();
        if (a.wantJson) {
            // Both keys are set in either case, with an empty optional when there is no neighbour
            // to give.
            a.set(side.word, marked ? std::optional(side.neighbour.value()) : std::nullopt);
            a.set(side.codeKey, marked ? std::optional(QStringView(code)) : std::nullopt);
            continue;
        }
        a.line() += QLatin1StringView(side.word);
        if (marked) {
            // line() has begun this side's line; the rest is appended to the text directly to stay
            // on it.
            a.text += QLatin1StringView(": ");
            ValueText::appendOhms(a.text, side.neighbour.value());
            a.text += QLatin1StringView(", code ");
            a.text += code;
        } else {
            a.text += QStringView(u": none within 0.001 \u03A9 to 999 G\u03A9");
        }
    }
    return;
}

} // namespace vintoral::CommandLine
