/*
 * Answers a request for resistor networks near a target value, or for dividers near a target
 * ratio, as text lines and, when asked, as JSON too. The words and settings of the command line go
 * as plain texts into a CombinationQuery, which settles the part values; the solver for those
 * values then finds the answers, grouped by number of parts. The answer is reset only after the
 * search, so a refusal before that leaves it untouched.
 */
#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/numbers/ValueText.h"
#include "core/reading/CombinationQuery.h"
#include "core/rules/ColourTable.h"
#include "core/rules/PartValues.h"
#include "core/rules/StandardValues.h"
#include "formats/TextLines.h"

namespace vintoral::CommandLine {

namespace {

// A combination's or a divider's query, as the combinations window asks it too.
CombinationQuery combinationQueryOf(const Query &q)
{
    // The settings go over unparsed, and an option that was not given arrives as an empty string,
    // so telling a missing option from a bad one is left to the query.
    CombinationQuery::Texts t;
    t.divider = q.action->action == Action::Divider;
    t.target = q.words.front().toString();
    const auto setting = [&](const char *option) {
        return q.settings.value(QLatin1StringView(option)).toString();
    };
    t.series = setting("--series");
    // The list is read only when the query calls this function. The path is captured by copy
    // because the variable ends with the if statement, before the query is built.
    if (const QString stock = setting("--stock"); !stock.isEmpty())
        t.stock = [stock] { return FileAccess::readList(stock); };
    t.from = setting("--from");
    t.to = setting("--to");
    for (const QStringView given : q.excluded)
        t.excluded << given.toString();
    t.tolerance = setting("--tolerance");
    t.parts = setting("--parts");
    t.top = setting("--top");
    t.totalFrom = setting("--total-from");
    t.totalTo = setting("--total-to");
    return refusedIfBad([&] { return CombinationQuery(t); });
}

QString partsWord(int count)
{
    return count == 1 ? QStringLiteral("1 part") : QStringLiteral("%1 parts").arg(count);
}

// A network as JSON: a part's ohms, or {"series": [...]} / {"parallel": [...]}.
JsonText networkJson(const Network &n)
{
    // A single part ends the recursion. 20 Ω in series with 4.3 kΩ gives {"series": [20, 4300]},
    // and a nested group becomes a member with a key of its own.
    if (n.kind() == Network::Kind::Part)
        return JsonText(n.partOhms());
    QList<JsonText> members;
    for (const Network &m : n.members())
        members << networkJson(m);
    return JsonObject().add(n.kind() == Network::Kind::Series ? "series" : "parallel", members);
}

} // namespace

// The answers of a combination or a divider, a line each: "2 parts: 20 Ω + 4.3 kΩ =
// 4.32 kΩ, error -0.0231%, ..." or "2 parts: top 18 kΩ, bottom 6.8 kΩ, ratio ...".
void answerCombinations(const Query &q, Solvers &solvers, Answer &a)
{
    const CombinationQuery query = combinationQueryOf(q);
    const CombinationQuery::Answers found = query.answersOf(solvers.of(query.parts().ohms));
    const auto shortened = &CombinationQuery::shortened;
    const auto errorPercentText = &CombinationQuery::errorPercentText;
    const QString tolerance = ValueText::percentText(query.parts().tolerancePercent);
    a.reset(q);
    QList<JsonObject> all;
    // Only the text says that a part count gave nothing; the JSON list just has no entry for it.
    const auto none = [&](int partCount) {
        a.line() += partsWord(partCount) + QStringLiteral(": none");
    };
    // Index i holds the networks of i + 1 parts. An empty outer list writes nothing, whereas an
    // empty inner list writes its "none" line.
    for (qsizetype i = 0; i < found.networks.size(); ++i) {
        const int partCount = int(i + 1);
        if (found.networks[i].isEmpty())
            none(partCount);
        for (const Combination &c : found.networks[i]) {
            // JSON gets the numbers as found, the text line below gets them shortened. The error
            // is a fraction: 4320 Ω for a target of 4321 Ω is -0.000231, written here as -0.0231
            // percent.
            if (a.wantJson)
                all << JsonObject()
                           .add("parts", partCount)
                           .add("ohms", c.ohms)
                           .add("error_percent", c.error * 100)
                           .add("network", networkJson(c.network))
                           .add("text", c.network.text())
                           .add("min_ohms", c.minOhms)
                           .add("max_ohms", c.maxOhms);
            // A single part's text is already its value, so the " = ..." is left out for it.
            const QString value =
                c.network.kind() == Network::Kind::Part
                    ? QString()
                    : QStringLiteral(" = ") + ValueText::ohmsText(shortened(c.ohms));
            // One arg call fills the places in a single pass, so a percent sign inside an inserted
            // text is not taken for a place marker.
            a.line() +=
                QStringLiteral("%1: %2%3, error %4, %5 to %6 at %7")
                    .arg(partsWord(partCount), c.network.text(), value, errorPercentText(c.error),
                         ValueText::ohmsText(shortened(c.minOhms)),
                         ValueText::ohmsText(shortened(c.maxOhms)), tolerance);
        }
    }
    // A divider needs a part on each side, so index 0 stands for 2 parts here, not for 1 as with
    // the networks.
    for (qsizetype i = 0; i < found.dividers.size(); ++i) {
        const int partCount = int(i + 2);
        if (found.dividers[i].isEmpty())
            none(partCount);
        for (const Division &d : found.dividers[i]) {
            if (a.wantJson)
                all << JsonObject()
                           .add("parts", partCount)
                           .add("top", networkJson(d.top))
                           .add("bottom", networkJson(d.bottom))
                           .add("ratio", d.ratio)
                           .add("error_percent", d.error * 100)
                           .add("total_ohms", d.totalOhms)
                           .add("ratio_min", d.ratioMin)
                           .add("ratio_max", d.ratioMax);
            a.line() +=
                QStringLiteral("%1: top %2, bottom %3, ratio %4, error %5, total %6, "
                               "%7 to %8 at %9")
                    .arg(partsWord(partCount), d.top.text(), d.bottom.text(),
                         ValueText::numberText(shortened(d.ratio)), errorPercentText(d.error),
                         ValueText::ohmsText(shortened(d.totalOhms)),
                         ValueText::numberText(shortened(d.ratioMin)),
                         ValueText::numberText(shortened(d.ratioMax)), tolerance);
        }
    }
    // The key tells a reader of the JSON which kind of target was asked for: a plain ratio or a
    // value in ohms.
    if (query.isDivider())
        a.set("ratio", query.target());
    else
        a.set("target_ohms", query.target());
    a.set("answers", all);
}

} // namespace vintoral::CommandLine
