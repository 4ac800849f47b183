/*
 * Turns the arguments of a command line or batch line into one Query, and reads from it the
 * settings that need more than a lookup. parseQuery walks the arguments option by option: each
 * turn takes an option with the words up to the next one, decides how many of them it uses and
 * refuses the rest. Whether the settings fit the action is checked after the walk, so the two may
 * come in either order. toleranceSetting, markingSettings and wholeSetting then work on the
 * finished query. Bad input leaves by throwing Refused.
 */
#include "Query.h"

#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/Resistor.h"
#include "core/rules/StandardValues.h"

#include <algorithm>
#include <bitset>

namespace vintoral::CommandLine {

// Whether a query takes a setting; any other is refused, so that none is silently ignored.
bool takes(Action action, QLatin1StringView setting)
{
    // takenBy is a set of bits, tested against the bit of this one action. A name that is not in
    // the table, or stands there as an action or a flag, gives false.
    return std::any_of(std::begin(kOptions), std::end(kOptions), [&](const Option &o) {
        return o.kind == Kind::Setting && setting == QLatin1StringView(o.name) &&
               (o.takenBy & queries({action}));
    });
}

// The settings that take a resistance, which may be given with its unit as a second word.
bool takesResistance(QLatin1StringView setting)
{
    return std::any_of(std::begin(kOptions), std::end(kOptions), [&](const Option &o) {
        return o.takesResistance && setting == QLatin1StringView(o.name);
    });
}

// The options of arguments already known may be given beside them (none where not).
Query parseQuery(std::span<const QStringView> arguments,
                 std::span<const Option *const> knownOptions)
{
    Query q;
    // The place is the option's pointer minus kOptions, so an entry of knownOptions that is not
    // null has to point into that table.
    std::bitset<std::size(kOptions)> seen; // by their place in the table
    const qsizetype argumentCount = qsizetype(arguments.size());
    for (qsizetype i = 0; i < argumentCount; ++i) {
        const QStringView argument = arguments[i];
        // Each turn ends just before an option or at the end of the arguments, so this can hold
        // for the first argument alone.
        if (!looksLikeOption(argument)) {
            // a call of words alone ("value 4k7"), or a word with a word processor's dash:
            // meant as options, not stray words
            if ((i == 0 && knownOptions.empty() && !asksForSomething(arguments)) ||
                (!argument.isEmpty() && isTypographicDash(argument.front())))
                throw Refused{notAnOption(argument)};
            throw Refused{QStringLiteral("stray word '%1' (see --help)").arg(quoted(argument))};
        }
        // knownOptions runs parallel to arguments and may be shorter; a null entry, like a missing
        // one, is looked up by name.
        const Option *option = std::size_t(i) < knownOptions.size() && knownOptions[i]
                                   ? knownOptions[i]
                                   : optionNamed(argument);
        if (!option && qtOptionNamed(argument.toLocal8Bit().constData()))
            throw Refused{QStringLiteral("%1 is an option of the window's (Qt's), not of a query")
                              .arg(quoted(beforeEquals(argument)))};
        if (!option)
            throw Refused{QStringLiteral("unknown option %1 (see --help)")
                              .arg(quoted(beforeEquals(argument)))};
        const QLatin1StringView name(option->name);
        // Repeated exclusions gather in a list, while a second value for another setting would go
        // unread, as QuerySettings::find returns the first match.
        const bool repeats = name == QLatin1StringView("--exclude");
        if (seen.test(option - kOptions) && !repeats)
            throw Refused{QStringLiteral("%1 is given twice").arg(name)};
        seen.set(option - kOptions);
        const bool inlineValue = argument.size() > 1 && argument[0] == u'-' &&
                                 argument[1] == u'-' && equalsIn(argument) >= 0;
        // the words up to the next option
        const qsizetype firstWord = i + 1;
        qsizetype next = firstWord;
        while (next < argumentCount && !looksLikeOption(arguments[next]))
            ++next;
        // An inline value goes in first, so the cases below read --value=4k7 and --value 4k7
        // alike.
        QVarLengthArray<QStringView, 8> following;
        if (inlineValue)
            following.append(argument.sliced(equalsIn(argument) + 1));
        for (qsizetype w = firstWord; w < next; ++w)
            following.append(arguments[w]);
        qsizetype used = 0; // of the words after the option (not the inline one)
        // count includes the inline value, which is not among the words after the option:
        // --bands=red violet yellow takes 3, so used becomes 2, the two separate words.
        const auto take = [&](qsizetype count) {
            used = std::max<qsizetype>(0, count - (inlineValue ? 1 : 0));
        };
        switch (option->kind) {
        case Kind::Flag:
            if (inlineValue)
                throw Refused{QStringLiteral("%1 takes no value").arg(name)};
            q.json = true;
            break;
        case Kind::Setting: {
            // An empty inline value is refused even when words follow it: --series= E24 stops here
            // instead of taking E24.
            if (following.isEmpty() || following.front().isEmpty())
                throw Refused{QStringLiteral("%1 needs a value").arg(name)};
            QStringView value = following.front();
            qsizetype count = 1;
            // a resistance and its unit as two words, as the main value may be given
            if (takesResistance(name) && following.size() > 1 &&
                ValueText::isUnitWord(following[1])) {
                // Settings hold views, so the joined text needs an owner that lives as long as the
                // query. Growing the list moves the QString objects but not their characters,
                // which keeps views of earlier entries valid; editing an entry later could break
                // them.
                q.joinedSettings.append(value.toString() + QLatin1Char(' ') +
                                        following[1].toString());
                value = q.joinedSettings.back();
                count = 2;
            }
            if (repeats)
                q.excluded.append(value);
            else
                q.settings.insert(name, value);
            take(count);
            break;
        }
        case Kind::Action:
            if (q.action)
                throw Refused{QStringLiteral("%1 and %2 ask for two things: give one")
                                  .arg(QLatin1String(q.action->name), name)};
            q.action = option;
            switch (option->action) {
            case Action::Bands:
                q.words.clear();
                // Takes all the words, even none; answerBands checks how many there are.
                q.words.append(following.constData(), following.size());
                take(following.size());
                break;
            case Action::Value:
            case Action::Nearest:
            case Action::Smd:
            case Action::Code:
            case Action::Combine:
            case Action::Divider:
            case Action::Photo: {
                if (following.isEmpty() || following.front().isEmpty())
                    throw Refused{QStringLiteral("%1 needs a value").arg(name)};
                QStringView value = following.front();
                qsizetype count = 1;
                // The other actions of this case join no second word, so in --code 4K7 k the k is
                // refused as stray.
                const bool takesUnit = option->action == Action::Value ||
                                       option->action == Action::Nearest ||
                                       option->action == Action::Combine;
                if (takesUnit && count < following.size() &&
                    ValueText::isUnitWord(following[count])) {
                    q.joinedValue = value.toString();
                    q.joinedValue.append(QLatin1Char(' ')).append(following[count++]);
                    // Viewed only once the text is complete, since appending may move its
                    // characters.
                    value = q.joinedValue;
                }
                // "nearest 4k8 E24", as a batch line reads
                if (option->action == Action::Nearest && count < following.size() &&
                    StandardValues::seriesNamed(following[count])) {
                    // Recorded as if --series had been written, so the later checks treat both
                    // forms alike. In 4k8 E24 the series raises count from 1 to 2; in 4.8 k E24
                    // the unit has already made it 2, and the series makes it 3. Marking it as
                    // seen also refuses a --series that comes afterwards.
                    const Option *seriesOption = optionNamed(u"--series");
                    if (seen.test(seriesOption - kOptions))
                        throw Refused{QStringLiteral("--series is given twice")};
                    seen.set(seriesOption - kOptions);
                    q.settings.insert(QLatin1StringView(seriesOption->name), following[count++]);
                }
                q.words = {value};
                take(count);
                break;
            }
            case Action::Labels: // "-": the values from standard input, as without --series
                if (!following.isEmpty() && following.front() == QLatin1String("-")) {
                    q.words = {following.front()};
                    take(1);
                } else if (inlineValue) {
                    throw Refused{QStringLiteral("%1 takes no value but -").arg(name)};
                }
                break;
            default:
                if (inlineValue)
                    throw Refused{QStringLiteral("%1 takes no value").arg(name)};
                break;
            }
            break;
        }
        // The first word the option did not use, if any: --code 4K7J red uses 1 of 2 words, so red
        // is refused.
        if (firstWord + used < next) {
            const QStringView stray = arguments[firstWord + used];
            if (!stray.isEmpty() && isTypographicDash(stray.front()))
                throw Refused{notAnOption(stray)};
            throw Refused{QStringLiteral("stray word '%1' (see --help)").arg(quoted(stray))};
        }
        // The loop's own increment then lands on the next option.
        i = next - 1;
    }
    if (!q.action)
        throw Refused{QStringLiteral("nothing to do: give --bands, --value, --code, --smd, "
                                     "--nearest, --combine, --divider, --photo or --batch "
                                     "(see --help)")};
    for (const auto &[name, value] : q.settings) {
        if (!takes(q.action->action, name))
            throw Refused{
                QStringLiteral("%1 does not go with %2").arg(name, QLatin1String(q.action->name))};
    }
    // Exclusions are kept apart from the other settings, so the loop above does not cover them.
    if (!q.excluded.isEmpty() && !takes(q.action->action, QLatin1StringView("--exclude")))
        throw Refused{
            QStringLiteral("--exclude does not go with %1").arg(QLatin1String(q.action->name))};
    return q;
}

std::optional<double> toleranceSetting(const Query &q)
{
    const QStringView *given = q.settings.find(QLatin1StringView("--tolerance"));
    return given
               ? std::optional(refusedIfBad([&] { return ValueText::tolerancePercentOf(*given); }))
               : std::nullopt;
}

Labels::Marking markingSettings(const Query &q)
{
    Labels::Marking m;
    const QStringView countText = q.settings.value(QLatin1StringView("--bands-count"));
    if (!countText.isEmpty()) {
        bool ok = false;
        m.bandCount = countText.toInt(&ok);
        // toInt reports failure through ok, so text such as "five" is refused along with 3 or 7.
        if (!ok || m.bandCount < 4 || m.bandCount > 6)
            throw Refused{
                QStringLiteral("--bands-count is 4, 5 or 6, not '%1'").arg(quoted(countText))};
    }
    // The usual tolerance depends on the number of bands, so bandCount has to be settled first.
    m.tolerancePercent = toleranceSetting(q).value_or(Resistor::usualTolerancePercent(m.bandCount));
    m.coefficientCode = kDefaultCoefficient;
    if (const QStringView ppm = q.settings.value(QLatin1StringView("--ppm")); !ppm.isEmpty()) {
        // Only a six-band marking accepts a coefficient: --bands-count 5 with --ppm is refused
        // even if the number itself has a band.
        if (m.bandCount != 6)
            throw Refused{QStringLiteral("--ppm goes with --bands-count 6")};
        bool ok = false;
        const int perKelvin = ppm.trimmed().toInt(&ok);
        // Text that is not a whole number and a number without a band both end as no code, and
        // share one message.
        const auto code = ok ? codeOfCoefficient(perKelvin) : std::nullopt;
        if (!code)
            throw Refused{QStringLiteral("no coefficient band shows %1 ppm/K").arg(quoted(ppm))};
        m.coefficientCode = *code;
    }
    return m;
}

// The bounds apply to a value that was given; otherwise is returned unchecked, so a caller may
// pass one outside them. The option's name serves both to find the setting and to name it to
// wholeNumberOf.
int wholeSetting(const Query &q, const char *option, int least, int most, int otherwise)
{
    const QStringView given = q.settings.value(QLatin1StringView(option));
    if (given.isEmpty())
        return otherwise;
    return refusedIfBad(
        [&] { return ValueText::wholeNumberOf(given, QLatin1String(option), least, most); });
}

} // namespace vintoral::CommandLine
