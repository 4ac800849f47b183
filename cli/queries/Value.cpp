#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

void answerValue(const Query &q, Answer &a)
{
    const Decimal value = refusedIfBad([&] { return ValueText::markedValue(q.words.front()); });
    const Labels::Marking m = markingSettings(q);
    // a zero-ohm link has its one black band whatever is asked
    const Resistor r = value.isZero() ? *Resistor::read({0}) : refusedIfBad([&] {
        return Resistor::mark(value, m.bandCount, m.tolerancePercent, m.coefficientCode);
    });
    a.reset(q);
    if (!a.wantJson)
        appendBandsWords(a.line(), r);
    describeBands(a, r, {});
    // the value is the user's own: whether it is standard is no news
    describeValue(a, r.value(), r.tolerancePercent(), SeriesLine::LeftOut);
    return;
}

} // namespace vintoral::CommandLine
