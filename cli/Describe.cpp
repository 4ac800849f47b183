/*
 * Turns a value and its marking into the parts of an Answer. describeValue() works out the series,
 * range and codes once, then writes them as JSON fields or as text lines, depending on wantJson.
 * markingOf() gives a marking or the reason there is none, the two things describeBands() needs
 * for its fields. The append functions write wording into a buffer of the caller's.
 */
#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

// The view points into code, so code must outlive it. An empty code becomes null in the JSON, not
// an empty string.
std::optional<QStringView> unlessEmpty(const MarkingCodes::Code &code)
{
    return code.isEmpty() ? std::nullopt : std::optional(QStringView(code));
}

// The JSON has the same fields for every value, with null for what is not known, while the text
// leaves such lines out. seriesLine matters to the text alone.
void describeValue(Answer &a, Decimal value, std::optional<double> tolerance, SeriesLine seriesLine)
{
    const double ohms = value.value();
    const auto series = StandardValues::smallestSeriesHolding(value);
    // the range, where the tolerance is known
    const double low = tolerance ? ValueText::rounded(ohms * (1 - *tolerance / 100)) : 0;
    // For 4700 ohms at 5 percent the limits are 4465 and 4935 before rounding. The 0 that stands
    // for no tolerance is not printed: both forms test tolerance first.
    const double high = tolerance ? ValueText::rounded(ohms * (1 + *tolerance / 100)) : 0;
    const MarkingCodes::Code code = MarkingCodes::letterCode(value, tolerance);
    const MarkingCodes::SmdCodes smd = MarkingCodes::smdCodesOf(value);
    if (a.wantJson) {
        a.json.add("ohms", ohms);
        a.json.add("tolerance_percent", tolerance);
        a.json.add("series",
                   series ? std::optional(StandardValues::nameOf(*series)) : std::nullopt);
        a.json.add("min_ohms", tolerance ? std::optional(low) : std::nullopt);
        a.json.add("max_ohms", tolerance ? std::optional(high) : std::nullopt);
        a.json.add("code", QStringView(code));
        a.json.add("smd", JsonObject()
                              .add("three_digits", unlessEmpty(smd.threeDigits))
                              .add("four_digits", unlessEmpty(smd.fourDigits))
                              .add("eia96", unlessEmpty(smd.eia96)));
        return;
    }
    if (seriesLine == SeriesLine::Shown) {
        a.line() += QLatin1StringView("standard: ");
        if (series)
            a.text += StandardValues::nameOf(*series);
        else
            a.text += QLatin1StringView("none");
    }
    if (tolerance) {
        a.line() += QLatin1StringView("range: ");
        ValueText::appendOhms(a.text, low);
        a.text += QLatin1StringView(" to ");
        ValueText::appendOhms(a.text, high);
    }
    a.line() += QLatin1StringView("code: ");
    a.text += code;
    // The line is begun by the first code that exists, so a value without SMD codes gets no empty
    // "SMD:" line. With 472 and 4701 but no EIA-96 code it reads "SMD: 472, 4701".
    bool first = true;
    for (const MarkingCodes::Code *c : {&smd.threeDigits, &smd.fourDigits, &smd.eia96}) {
        if (c->isEmpty())
            continue;
        (first ? a.line() += QLatin1StringView("SMD: ") : a.text += QLatin1StringView(", ")) += *c;
        first = false;
    }
}

void describeBands(Answer &a, const std::optional<Resistor> &r, const QString &missingBecause)
{
    if (!a.wantJson)
        return;
    if (r) {
        a.json.addStrings("bands", r->bands().size(), [&](qsizetype i) {
            // A band whose code has no colour facts gives an empty string, which keeps the later
            // bands at their own positions in the array.
            const ColourFacts *colour = factsOf(r->bands()[i]);
            return colour ? colour->englishName : QLatin1StringView();
        });
    } else {
        a.json.add("bands", std::nullopt);
    }
    a.set("ppm_per_kelvin", r ? r->ppmPerKelvin() : std::nullopt);
    if (!r)
        a.set("bands_missing_because", missingBecause);
}

// "4.7 kΩ ±5%", with the coefficient where it is marked: " 50 ppm/K".
void appendReading(TextBuffer &to, Decimal value, std::optional<double> tolerance,
                   std::optional<int> ppm)
{
    ValueText::appendOhms(to, value.value());
    // Each optional part brings its own leading space, so one left out leaves no gap.
    if (tolerance) {
        to += QLatin1Char(' ');
        ValueText::appendPercent(to, *tolerance);
    }
    if (ppm)
        to += QLatin1Char(' ') + QString::number(*ppm) + QLatin1StringView(" ppm/K");
}

// "yellow violet red gold".
void appendBandsWords(TextBuffer &to, const Resistor &r)
{
    bool first = true;
    for (int code : r.bands()) {
        if (!first)
            to += QLatin1Char(' ');
        if (const ColourFacts *colour = factsOf(code))
            to += colour->englishName;
        first = false;
    }
}

// The usual marking of a value in a tolerance (none: not known, as of an SMD code), or
// none with the reason.
std::pair<std::optional<Resistor>, QString> markingOf(Decimal value,
                                                      std::optional<double> tolerance)
{
    // An Error here is a result, not a failure: its text becomes the reason beside an empty
    // marking. Exceptions of other types go on to the caller.
    try {
        return {Resistor::usualMarking(value, tolerance), {}};
    } catch (const Error &e) {
        return {std::nullopt, e.text()};
    }
}

} // namespace vintoral::CommandLine
