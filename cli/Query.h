#pragma once

// A query as the command line reads it, from its arguments or a batch line: the option
// words, the query and its settings, and its bad input. What every kind of query shares.

#include "Options.h"

#include "core/errors/Error.h"
#include "core/sheets/Labels.h"

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>
#include <span>

namespace vintoral::CommandLine {

struct Refused
{
    QString message;
};

// The words of a call or of a batch line, as views of text that outlives the query.
using Words = QVarLengthArray<QStringView, 16>;

// Where "=" stands in an option given as "--name=value", -1 where none does.
qsizetype equalsIn(QStringView argument);
// The option's name without "=value".
QStringView beforeEquals(QStringView argument);
// The option an argument names ("--value", "--value=4k7", "-h"), if it is one of ours.
const Option *optionNamed(QStringView argument);
// Whether an argument is written as an option (see Options.h).
bool looksLikeOption(QStringView argument);
// The dashes a word processor writes for "-": a word that begins with one was meant as an
// option.
bool isTypographicDash(QChar c);
// Whether two words are the same ASCII letters, case aside: no other character matches.
bool sameAsciiWord(QStringView a, QLatin1StringView b);
// The option a word names without its dashes ("value"), if any.
const Option *optionWithoutDashes(QStringView word);
// The error for a word that is no option, with a hint at the option meant.
QString notAnOption(QStringView word);
// Whether any argument names a query of ours.
bool asksForSomething(std::span<const QStringView> arguments);

// The settings of a query by their options' names, in the order given: a query has a
// few at most.
class QuerySettings
{
public:
    void insert(QLatin1StringView name, QStringView value) { m_given.append({name, value}); }
    const QStringView *find(QLatin1StringView name) const
    {
        for (const auto &[given, value] : m_given) {
            if (given == name)
                return &value;
        }
        return nullptr;
    }
    bool contains(QLatin1StringView name) const { return find(name) != nullptr; }
    QStringView value(QLatin1StringView name, QStringView otherwise = {}) const
    {
        const QStringView *given = find(name);
        return given ? *given : otherwise;
    }
    auto begin() const { return m_given.cbegin(); }
    auto end() const { return m_given.cend(); }

private:
    QVarLengthArray<std::pair<QLatin1StringView, QStringView>, 8> m_given;
};

// One query as given: what to do, its words (the colours, or a value and its unit) and
// the settings that go with it, as views of the words it was read from.
struct Query
{
    Query() = default;
    Query(Query &&) = default;
    Query(const Query &) = delete; // the words may be views of its own joined value

    const Option *action = nullptr;
    QVarLengthArray<QStringView, 6> words;
    QString joinedValue;           // a value and its unit given as two words: "4.7 k"
    QList<QString> joinedSettings; // the same for settings: "--from 9.57 k"
    QuerySettings settings;
    QVarLengthArray<QStringView, 4> excluded; // --exclude, which may be given more than once
    bool json = false;
    // between the parts of a text answer: a line each, or "; " on a batch's one line
    QLatin1StringView partSeparator{"\n"};
};

// The core's reasons are the command line's bad input.
template <typename F>
auto refusedIfBad(F f)
{
    try {
        return f();
    } catch (const WriteError &) {
        throw; // not the input's fault: told as a failed write
    } catch (const Error &e) {
        throw Refused{e.brief()};
    }
}

// Whether a query takes this setting.
bool takes(Action action, QLatin1StringView setting);
// The settings that take a resistance, which may be given with its unit as a second word.
bool takesResistance(QLatin1StringView setting);
// One query from its arguments; the options of arguments already known may be given
// beside them (none where not). Refused when they ask for nothing or are bad.
Query parseQuery(std::span<const QStringView> arguments,
                 std::span<const Option *const> knownOptions = {});
// A query's --tolerance, and a whole-number setting within bounds (otherwise when not
// given); Refused when bad.
std::optional<double> toleranceSetting(const Query &q);
int wholeSetting(const Query &q, const char *option, int least, int most, int otherwise);
// What --bands-count, --tolerance and --ppm ask of a marking: four bands at their usual
// tolerance and the usual coefficient when not given; Refused when bad.
Labels::Marking markingSettings(const Query &q);

} // namespace vintoral::CommandLine
