/*
 * Answers --bands: turns the colour words into codes, has Resistor::read make a resistor of them,
 * and writes its value, tolerance and coefficient. Words are tried as English names first, then in
 * the caller's language. Both the text and the JSON answer go through the same describe calls.
 */
#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

void answerBands(const Query &q, const ColourNames &colourNames, Answer &a)
{
    const auto &names = q.words;
    if (names.size() != 1 && (names.size() < 3 || names.size() > 6))
        throw Refused{QStringLiteral("--bands takes 3 to 6 colours (or black alone), not %1")
                          .arg(names.size())};
    // Fetched at most once, and only when a word is not an English colour; without a colourNames
    // function the table stays empty and the word is refused.
    std::optional<QHash<QString, int>> languageNames;
    QList<int> codes;
    for (const QStringView name : names) {
        auto code = codeOfEnglishName(name);
        if (!code) {
            if (!languageNames)
                languageNames = colourNames ? colourNames() : QHash<QString, int>();
            // The word is lowercased before the lookup, so the table's keys must be lowercase to
            // match.
            const auto it = languageNames->constFind(name.toString().toLower());
            if (it == languageNames->cend())
                throw Refused{QStringLiteral("unknown colour '%1'").arg(quoted(name))};
            code = *it;
        }
        codes << *code;
    }
    const auto r = Resistor::read(codes);
    if (!r) {
        const QString why = Resistor::whyUnread(codes);
        QString given;
        for (const QStringView name : names)
            (given.isEmpty() ? given : given.append(QLatin1Char(' '))).append(name);
        throw Refused{
            why.isEmpty()
                ? QStringLiteral("these colours read as no resistor: %1").arg(quoted(given))
                : why};
    }
    // The refusals above come before the reset, so they leave the answer untouched.
    a.reset(q);
    if (!a.wantJson)
        appendReading(a.line(), r->value(), r->tolerancePercent(), r->ppmPerKelvin());
    describeBands(a, r, {});
    describeValue(a, r->value(), r->tolerancePercent());
    return;
}

} // namespace vintoral::CommandLine
