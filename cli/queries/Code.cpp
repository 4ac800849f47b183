/*
 * Answers --code: reads a letter code into a value and perhaps a tolerance, then looks for colour
 * bands that show it. A value without bands is still answered, with the reason they are missing.
 * Relies on parseQuery having put exactly one word in the query.
 */
#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

void answerCode(const Query &q, Answer &a)
{
    const auto code = MarkingCodes::readLetterCode(q.words.front());
    if (!code)
        throw Refused{QStringLiteral("'%1' is no letter code (4K7J, R47, 1M0F, 2G2)")
                          .arg(quoted(q.words.front()))};
    const Decimal value =
        refusedIfBad([&] { return ValueText::withinMarkings(code->value, q.words.front()); });
    // Either r holds the marking or missingBecause says why there is none; both are passed on
    // below.
    const auto [r, missingBecause] = markingOf(value, code->tolerancePercent);
    a.reset(q);
    if (!a.wantJson) {
        // Shows the code's own tolerance only, not one assumed by the bands; a letter code gives
        // no temperature coefficient.
        appendReading(a.line(), value, code->tolerancePercent, std::nullopt);
        a.line() += QLatin1StringView("bands: ");
        if (r)
            appendBandsWords(a.text, *r);
        else
            a.text += QLatin1StringView("none (") + missingBecause + QLatin1Char(')');
    }
    describeBands(a, r, missingBecause);
    // without a tolerance letter, the tolerance the bands assume
    describeValue(a, value,
                  code->tolerancePercent ? code->tolerancePercent
                  : r                    ? r->tolerancePercent()
                                         : std::nullopt);
    return;
}

} // namespace vintoral::CommandLine
