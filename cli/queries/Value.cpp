#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

void answerValue(const Query &q, Answer &a)
{
    const Decimal value = refusedIfBad([&] { return ValueText::markedValue(q.words.front()); });
    const QStringView countText = q.settings.value(QLatin1StringView("--bands-count"));
    int count = 4;
    if (!countText.isEmpty()) {
        bool ok = false;
        count = countText.toInt(&ok);
        if (!ok || count < 4 || count > 6)
            throw Refused{
                QStringLiteral("--bands-count is 4, 5 or 6, not '%1'").arg(quoted(countText))};
    }
    const double tolerance = toleranceSetting(q).value_or(count == 4 ? 5 : 1);
    int ppmCode = kDefaultCoefficient;
    if (const QStringView ppm = q.settings.value(QLatin1StringView("--ppm")); !ppm.isEmpty()) {
        if (count != 6)
            throw Refused{QStringLiteral("--ppm goes with --bands-count 6")};
        bool ok = false;
        const int perKelvin = ppm.trimmed().toInt(&ok);
        const auto code = ok ? codeOfCoefficient(perKelvin) : std::nullopt;
        if (!code)
            throw Refused{QStringLiteral("no coefficient band shows %1 ppm/K").arg(quoted(ppm))};
        ppmCode = *code;
    }
    // a zero-ohm link has its one black band whatever is asked
    const Resistor r = value.isZero() ? *Resistor::read({0}) : refusedIfBad([&] {
        return Resistor::mark(value, count, tolerance, ppmCode);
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
