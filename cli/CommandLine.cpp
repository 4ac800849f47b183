#include "CommandLine.h"
#include "BatchStreams.h"
#include "JsonText.h"
#include "Options.h"
#include "TextBuffer.h"

#include "core/errors/Error.h"
#include "core/files/AppPaths.h"
#include "core/files/FileAccess.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/Decimal.h"
#include "core/numbers/ValueText.h"
#include "core/reading/CombinationQuery.h"
#include "core/reading/PhotoReading.h"
#include "core/rules/BandReadings.h"
#include "core/rules/ColourTable.h"
#include "core/rules/CombinationSolver.h"
#include "core/rules/MarkingCodes.h"
#include "core/rules/PartValues.h"
#include "core/rules/Resistor.h"
#include "core/rules/StandardValues.h"
#include "core/sheets/LabelSheet.h"
#include "core/sheets/Labels.h"
#include "formats/TextLines.h"
#include "photo/Photo.h"

#include <QDir>
#include <QFileDevice>
#include <QSet>
#include <QStringConverter>
#include <QTextStream>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <span>

// the version the build is given, as text
#define VERSION_WORD(v) #v
#define VERSION_TEXT(v) VERSION_WORD(v)

namespace vintoral::CommandLine {

namespace {

using StandardValues::Series;

struct Refused
{
    QString message;
};

// The words of a call or of a batch line, as views of text that outlives the query.
using Words = QVarLengthArray<QStringView, 16>;

// Where an argument's "=" is; -1 where it has none.
qsizetype equalsIn(QStringView argument)
{
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] == u'=')
            return i;
    }
    return -1;
}

// An argument up to its "=", if it has one.
QStringView beforeEquals(QStringView argument)
{
    const qsizetype equals = equalsIn(argument);
    return equals < 0 ? argument : argument.first(equals);
}

// Whether a text is these ASCII characters, exactly.
bool isExactly(QStringView text, const char *ascii, qsizetype length)
{
    if (text.size() != length)
        return false;
    for (qsizetype i = 0; i < length; ++i) {
        if (text[i] != QLatin1Char(ascii[i]))
            return false;
    }
    return true;
}

// The options' names' lengths.
constexpr auto kNameLengths = [] {
    std::array<qsizetype, std::size(kOptions)> found{};
    for (std::size_t i = 0; i < std::size(kOptions); ++i)
        found[i] = qsizetype(std::char_traits<char>::length(kOptions[i].name));
    return found;
}();

// The options by the length of their names: each length's places in the table, ended by -1.
constexpr qsizetype kLongestName = 16;
constexpr auto kOptionsOfLength = [] {
    std::array<std::array<int, std::size(kOptions) + 1>, kLongestName + 1> found{};
    for (auto &places : found)
        places.fill(-1);
    std::array<std::size_t, kLongestName + 1> counts{};
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        const auto length = std::size_t(kNameLengths[i]);
        found[length][counts[length]++] = int(i);
    }
    return found;
}();
static_assert(std::all_of(kNameLengths.begin(), kNameLengths.end(),
                          [](qsizetype n) { return n <= kLongestName; }));

// The options by the first letter of their names after the dashes: each letter's places
// in the table, ended by -1.
constexpr auto kOptionsOfInitial = [] {
    std::array<std::array<int, std::size(kOptions) + 1>, 26> found{};
    for (auto &places : found)
        places.fill(-1);
    std::array<std::size_t, 26> counts{};
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        const auto initial = std::size_t(kOptions[i].name[2] - 'a');
        found[initial][counts[initial]++] = int(i);
    }
    return found;
}();

// The option an argument names, if it is one of ours (as the header's, without a copy).
const Option *optionNamed(QStringView argument)
{
    const QStringView name = beforeEquals(argument);
    if (name.size() <= kLongestName) {
        for (const int place : kOptionsOfLength[std::size_t(name.size())]) {
            if (place < 0)
                break;
            const Option &o = kOptions[place];
            if (isExactly(name, o.name, name.size()))
                return &o;
        }
    }
    for (const Option &o : kOptions) {
        if (o.shortName && argument.size() == 2 && isExactly(argument, o.shortName, 2))
            return &o;
    }
    return nullptr;
}

// Anything that begins with "-" is an option, ours or not, but a value that does: "-"
// alone (standard input or output) and a number ("--from -1", refused as a value later).
bool looksLikeOption(QStringView argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
        return false;
    const QChar next = argument.size() > 1 ? argument[1] : QChar();
    return !(next.isDigit() || next == QLatin1Char('.'));
}

// The settings each query takes; any other is refused, so that none is silently ignored.
std::span<const char *const> settingsOf(Action action)
{
    static constexpr const char *kValue[] = {"--tolerance", "--bands-count", "--ppm"};
    static constexpr const char *kNearest[] = {"--tolerance", "--series"};
    static constexpr const char *kLabels[] = {"--series",    "--from", "--to",    "--bands-count",
                                              "--tolerance", "--ppm",  "--sheet", "--copies",
                                              "--skip",      "--pdf"};
    static constexpr const char *kChart[] = {"--pdf", "--language"};
    static constexpr const char *kPhoto[] = {"--top"};
    static constexpr const char *kCombine[] = {"--series", "--stock",   "--parts",     "--from",
                                               "--to",     "--exclude", "--tolerance", "--top"};
    static constexpr const char *kDivider[] = {"--series",   "--stock",     "--parts",
                                               "--from",     "--to",        "--total-from",
                                               "--total-to", "--tolerance", "--top"};
    switch (action) {
    case Action::Value:
        return kValue;
    case Action::Nearest:
        return kNearest;
    case Action::Labels:
        return kLabels;
    case Action::Chart:
        return kChart;
    case Action::Combine:
        return kCombine;
    case Action::Divider:
        return kDivider;
    case Action::Photo:
        return kPhoto;
    default:
        return {};
    }
}

bool takes(Action action, QLatin1StringView setting)
{
    const auto allowed = settingsOf(action);
    return std::any_of(allowed.begin(), allowed.end(),
                       [&](const char *name) { return setting == QLatin1StringView(name); });
}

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

// The settings that take a resistance, which may be given with its unit as a second word.
bool takesResistance(QLatin1StringView setting)
{
    for (const char *name : {"--from", "--to", "--exclude", "--total-from", "--total-to"}) {
        if (setting == QLatin1StringView(name))
            return true;
    }
    return false;
}

// The dashes a word processor writes for "-" (U+2010 to U+2015, the minus sign, the
// full-width hyphen-minus): a word that begins with one was meant as an option.
bool isTypographicDash(QChar c)
{
    return (c.unicode() >= 0x2010 && c.unicode() <= 0x2015) || c.unicode() == 0x2212 ||
           c.unicode() == 0xFF0D;
}

// Whether two words are the same ASCII letters, case aside: no other character matches.
bool sameAsciiWord(QStringView a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t c = a[i].unicode();
        if (c >= 0x80)
            return false;
        const auto lower = [](char16_t x) { return x >= 'A' && x <= 'Z' ? char16_t(x + 32) : x; };
        if (lower(c) != lower(char16_t(b[i].unicode())))
            return false;
    }
    return true;
}

// The option a word names without its dashes ("value"), if any.
const Option *optionWithoutDashes(QStringView word)
{
    for (const Option &o : kOptions) {
        if (sameAsciiWord(word, QLatin1StringView(o.name + 2)))
            return &o;
    }
    return nullptr;
}

// What is said of a word given where an option was expected, with a hint where one helps.
QString notAnOption(QStringView word)
{
    if (!word.isEmpty() && isTypographicDash(word.front())) {
        QStringView rest = word;
        while (!rest.isEmpty() && (isTypographicDash(rest.front()) || rest.front() == u'-'))
            rest = rest.sliced(1);
        const Option *meant = optionWithoutDashes(rest.first(std::max<qsizetype>(
            0, rest.indexOf(QLatin1Char('=')) < 0 ? rest.size() : rest.indexOf(QLatin1Char('=')))));
        return meant ? QStringLiteral("'%1' begins with a typographic dash; did you mean %2?")
                           .arg(quoted(word), QLatin1String(meant->name))
                     : QStringLiteral("'%1' begins with a typographic dash; options begin "
                                      "with - or -- (see --help)")
                           .arg(quoted(word));
    }
    if (const Option *meant = optionWithoutDashes(word))
        return QStringLiteral("'%1' is not an option; did you mean %2?")
            .arg(quoted(word), QLatin1String(meant->name));
    try {
        ValueText::parse(word);
        return QStringLiteral("'%1' is not an option; did you mean --value %1?").arg(quoted(word));
    } catch (const Error &) {
    }
    return QStringLiteral("'%1' is not an option (see --help)").arg(quoted(word));
}

// Whether any argument names a query of ours.
bool asksForSomething(std::span<const QStringView> arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](QStringView a) {
        const Option *o = looksLikeOption(a) ? optionNamed(a) : nullptr;
        return o && o->kind == Kind::Action;
    });
}

// The options of arguments already known may be given beside them (none where not).
Query parseQuery(std::span<const QStringView> arguments,
                 std::span<const Option *const> knownOptions = {})
{
    Query q;
    std::bitset<std::size(kOptions)> seen; // by their place in the table
    const qsizetype argumentCount = qsizetype(arguments.size());
    for (qsizetype i = 0; i < argumentCount; ++i) {
        const QStringView argument = arguments[i];
        if (!looksLikeOption(argument)) {
            // a call of words alone ("value 4k7"), or a word with a word processor's dash:
            // meant as options, not stray words
            if ((i == 0 && knownOptions.empty() && !asksForSomething(arguments)) ||
                (!argument.isEmpty() && isTypographicDash(argument.front())))
                throw Refused{notAnOption(argument)};
            throw Refused{QStringLiteral("stray word '%1' (see --help)").arg(quoted(argument))};
        }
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
        QVarLengthArray<QStringView, 8> following;
        if (inlineValue)
            following.append(argument.sliced(equalsIn(argument) + 1));
        for (qsizetype w = firstWord; w < next; ++w)
            following.append(arguments[w]);
        qsizetype used = 0; // of the words after the option (not the inline one)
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
            if (following.isEmpty() || following.front().isEmpty())
                throw Refused{QStringLiteral("%1 needs a value").arg(name)};
            QStringView value = following.front();
            qsizetype count = 1;
            // a resistance and its unit as two words, as the main value may be given
            if (takesResistance(name) && following.size() > 1 &&
                ValueText::isUnitWord(following[1])) {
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
                const bool takesUnit = option->action == Action::Value ||
                                       option->action == Action::Nearest ||
                                       option->action == Action::Combine;
                if (takesUnit && count < following.size() &&
                    ValueText::isUnitWord(following[count])) {
                    q.joinedValue = value.toString();
                    q.joinedValue.append(QLatin1Char(' ')).append(following[count++]);
                    value = q.joinedValue;
                }
                // "nearest 4k8 E24", as a batch line reads
                if (option->action == Action::Nearest && count < following.size() &&
                    StandardValues::seriesNamed(following[count])) {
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
        if (firstWord + used < next) {
            const QStringView stray = arguments[firstWord + used];
            if (!stray.isEmpty() && isTypographicDash(stray.front()))
                throw Refused{notAnOption(stray)};
            throw Refused{QStringLiteral("stray word '%1' (see --help)").arg(quoted(stray))};
        }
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
    if (!q.excluded.isEmpty() && !takes(q.action->action, QLatin1StringView("--exclude")))
        throw Refused{
            QStringLiteral("--exclude does not go with %1").arg(QLatin1String(q.action->name))};
    return q;
}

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

std::optional<QStringView> unlessEmpty(const MarkingCodes::Code &code)
{
    return code.isEmpty() ? std::nullopt : std::optional(code.view());
}

// What the command line says of a value: its series, range and codes, in text lines and
// JSON fields.
struct Answer
{
    // emptied for the next query: a batch answers every line into the same one
    void reset(const Query &q)
    {
        wantJson = q.json;
        separator = q.partSeparator;
        text.clear();
        json.clear();
    }

    bool wantJson = false; // the JSON fields are worked out only when asked for
    QLatin1StringView separator;
    TextBuffer text; // the parts of the text answer, separated
    JsonObject json;

    // a new part of the text answer, to be written
    TextBuffer &line()
    {
        if (!text.isEmpty())
            text += separator;
        return text;
    }

    // the value is written as JSON only when JSON is asked for
    template <typename T>
    void set(const char *key, const T &value)
    {
        if (wantJson)
            json.add(key, value);
    }
};

enum class SeriesLine { Shown, LeftOut };

void describeValue(Answer &a, Decimal value, std::optional<double> tolerance,
                   SeriesLine seriesLine = SeriesLine::Shown)
{
    const double ohms = value.value();
    const auto series = StandardValues::smallestSeriesHolding(value);
    // the range, where the tolerance is known
    const double low = tolerance ? ValueText::rounded(ohms * (1 - *tolerance / 100)) : 0;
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
        a.json.add("code", code.view());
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
    bool first = true;
    for (const MarkingCodes::Code *c : {&smd.threeDigits, &smd.fourDigits, &smd.eia96}) {
        if (c->isEmpty())
            continue;
        (first ? a.line() += QLatin1StringView("SMD: ") : a.text += QLatin1StringView(", ")) +=
            c->view();
        first = false;
    }
}

void describeBands(Answer &a, const std::optional<Resistor> &r, const QString &missingBecause)
{
    if (!a.wantJson)
        return;
    if (r) {
        a.json.addStrings("bands", r->bands().size(), [&](qsizetype i) {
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
    try {
        return {Resistor::usualMarking(value, tolerance), {}};
    } catch (const Error &e) {
        return {std::nullopt, e.text()};
    }
}

std::optional<double> toleranceSetting(const Query &q)
{
    const QStringView *given = q.settings.find(QLatin1StringView("--tolerance"));
    return given
               ? std::optional(refusedIfBad([&] { return ValueText::tolerancePercentOf(*given); }))
               : std::nullopt;
}

void answerBands(const Query &q, const ColourNames &colourNames, Answer &a)
{
    const auto &names = q.words;
    if (names.size() != 1 && (names.size() < 3 || names.size() > 6))
        throw Refused{QStringLiteral("--bands takes 3 to 6 colours (or black alone), not %1")
                          .arg(names.size())};
    std::optional<QHash<QString, int>> languageNames;
    QList<int> codes;
    for (const QStringView name : names) {
        auto code = codeOfEnglishName(name);
        if (!code) {
            if (!languageNames)
                languageNames = colourNames ? colourNames() : QHash<QString, int>();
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
    a.reset(q);
    if (!a.wantJson)
        appendReading(a.line(), r->value(), r->tolerancePercent(), r->ppmPerKelvin());
    describeBands(a, r, {});
    describeValue(a, r->value(), r->tolerancePercent());
    return;
}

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

void answerCode(const Query &q, Answer &a)
{
    const auto code = MarkingCodes::readLetterCode(q.words.front());
    if (!code)
        throw Refused{QStringLiteral("'%1' is no letter code (4K7J, R47, 1M0F, 2G2)")
                          .arg(quoted(q.words.front()))};
    const Decimal value =
        refusedIfBad([&] { return ValueText::withinMarkings(code->value, q.words.front()); });
    const auto [r, missingBecause] = markingOf(value, code->tolerancePercent);
    a.reset(q);
    if (!a.wantJson) {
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
    QList<JsonObject> all;
    for (const MarkingCodes::SmdReading &r : readings)
        all.append(JsonObject()
                       .add("ohms", r.value.value())
                       .add("notation", r.notation)
                       .add("code", MarkingCodes::letterCode(r.value).view()));
    // the first reading is described in full, with the bands of the usual part
    const auto [r, missingBecause] = markingOf(readings.front().value, std::nullopt);
    describeBands(a, r, missingBecause);
    describeValue(a, readings.front().value, r ? r->tolerancePercent() : std::nullopt);
    a.set("readings", all);
    a.set("notation", readings.front().notation);
    return;
}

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
        const bool marked = ValueText::isMarked(side.neighbour);
        const MarkingCodes::Code code =
            marked ? MarkingCodes::letterCode(side.neighbour, tolerance) : MarkingCodes::Code();
        if (a.wantJson) {
            a.set(side.word, marked ? std::optional(side.neighbour.value()) : std::nullopt);
            a.set(side.codeKey, marked ? std::optional(code.view()) : std::nullopt);
            continue;
        }
        a.line() += QLatin1StringView(side.word);
        if (marked) {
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

// The solver of the last combination or divider, kept while the next query asks for the
// same part values: a batch builds its tables once.
class Solvers
{
public:
    const CombinationSolver &of(const QList<double> &parts)
    {
        if (!m_solver || parts != m_parts) {
            m_solver.reset();
            m_solver = std::make_unique<CombinationSolver>(parts);
            m_parts = parts;
        }
        return *m_solver;
    }

private:
    QList<double> m_parts;
    std::unique_ptr<CombinationSolver> m_solver;
};

int wholeSetting(const Query &q, const char *option, int least, int most, int otherwise)
{
    const QStringView given = q.settings.value(QLatin1StringView(option));
    if (given.isEmpty())
        return otherwise;
    return refusedIfBad(
        [&] { return ValueText::wholeNumberOf(given, QLatin1String(option), least, most); });
}

// A combination's or a divider's query, as the combinations window asks it too.
CombinationQuery combinationQueryOf(const Query &q)
{
    CombinationQuery::Texts t;
    t.divider = q.action->action == Action::Divider;
    t.target = q.words.front().toString();
    const auto setting = [&](const char *option) {
        return q.settings.value(QLatin1StringView(option)).toString();
    };
    t.series = setting("--series");
    if (const QString stock = setting("--stock"); !stock.isEmpty())
        t.stock = [stock] {
            const FileAccess::ReadResult file =
                FileAccess::readFile(stock, FileAccess::kSmallFileLimit);
            if (file.status != FileAccess::ReadResult::Ok)
                throw fileError("Cannot open", stock, file.reason);
            return decodeList(file.bytes);
        };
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
    if (n.kind() == Network::Kind::Part)
        return JsonText(n.partOhms());
    QList<JsonText> members;
    for (const Network &m : n.members())
        members << networkJson(m);
    return JsonObject().add(n.kind() == Network::Kind::Series ? "series" : "parallel", members);
}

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
    const auto none = [&](int partCount) {
        a.line() += partsWord(partCount) + QStringLiteral(": none");
    };
    for (qsizetype i = 0; i < found.networks.size(); ++i) {
        const int partCount = int(i + 1);
        if (found.networks[i].isEmpty())
            none(partCount);
        for (const Combination &c : found.networks[i]) {
            if (a.wantJson)
                all << JsonObject()
                           .add("parts", partCount)
                           .add("ohms", c.ohms)
                           .add("error_percent", c.error * 100)
                           .add("network", networkJson(c.network))
                           .add("text", c.network.text())
                           .add("min_ohms", c.minOhms)
                           .add("max_ohms", c.maxOhms);
            const QString value =
                c.network.kind() == Network::Kind::Part
                    ? QString()
                    : QStringLiteral(" = ") + ValueText::ohmsText(shortened(c.ohms));
            a.line() +=
                QStringLiteral("%1: %2%3, error %4, %5 to %6 at %7")
                    .arg(partsWord(partCount), c.network.text(), value, errorPercentText(c.error),
                         ValueText::ohmsText(shortened(c.minOhms)),
                         ValueText::ohmsText(shortened(c.maxOhms)), tolerance);
        }
    }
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
    if (query.isDivider())
        a.set("ratio", query.target());
    else
        a.set("target_ohms", query.target());
    a.set("answers", all);
}

// The readings of a photo, best first, a line each: "100 kΩ ±5%: brown black yellow gold,
// 93%", or what was not found.
void answerPhoto(const Query &q, Answer &a)
{
    const QString file = q.words.front().toString();
    const int top = wholeSetting(q, "--top", 1, 10, 3);
    const Photo::Sight sight = refusedIfBad([&] { return Photo::lookAt(file); });
    PhotoReading photo;
    photo.look(sight.found, sight.others, sight.firstEnd, sight.secondEnd, sight.halfWidth,
               sight.evidence, sight.weights);
    const QList<BandReadings::Reading> readings = photo.readings(top);
    a.reset(q);
    if (!photo.found())
        a.line() += QStringLiteral("no resistor found");
    else if (readings.isEmpty())
        a.line() += QStringLiteral("a resistor, its bands not read");
    QList<JsonObject> all;
    for (const BandReadings::Reading &r : readings) {
        QStringList colours;
        for (const int code : r.resistor.bands())
            colours << englishName(code);
        const double tolerance = r.resistor.tolerancePercent().value_or(20);
        QString marking = ValueText::ohmsText(r.resistor.ohms()) + QLatin1Char(' ') +
                          ValueText::percentText(tolerance);
        if (const auto ppm = r.resistor.ppmPerKelvin())
            marking += QStringLiteral(" %1 ppm/K").arg(*ppm);
        a.line() += QStringLiteral("%1: %2, %3%")
                        .arg(marking, colours.join(QLatin1Char(' ')))
                        .arg(std::lround(r.probability * 100));
        if (a.wantJson) {
            JsonObject o;
            o.add("colours", colours).add("ohms", r.resistor.ohms());
            o.add("tolerance_percent", tolerance);
            if (const auto ppm = r.resistor.ppmPerKelvin())
                o.add("ppm_per_kelvin", *ppm);
            o.add("probability", std::round(r.probability * 1000) / 1000);
            all << o;
        }
    }
    a.set("file", file);
    a.set("found", JsonText::boolean(photo.found()));
    a.set("others", photo.others());
    a.set("readings", all);
}

void answer(const Query &q, const ColourNames &colourNames, Solvers &solvers, Answer &a)
{
    switch (q.action->action) {
    case Action::Bands:
        return answerBands(q, colourNames, a);
    case Action::Value:
        return answerValue(q, a);
    case Action::Code:
        return answerCode(q, a);
    case Action::Smd:
        return answerSmd(q, a);
    case Action::Nearest:
        return answerNearest(q, a);
    case Action::Combine:
    case Action::Divider:
        return answerCombinations(q, solvers, a);
    case Action::Photo:
        return answerPhoto(q, a);
    default:
        break;
    }
    Q_UNREACHABLE();
}

// An answer whatever goes wrong inside it: a failure of the system's (no memory for a
// search's tables) is that query's error, so that a batch answers its other lines.
void answerGuarded(const Query &q, const ColourNames &colourNames, Solvers &solvers, Answer &a)
{
    try {
        answer(q, colourNames, solvers, a);
    } catch (const Refused &) {
        throw;
    } catch (const std::exception &e) {
        solvers = Solvers(); // a solver half made is not kept
        throw Refused{QStringLiteral("the query could not be answered: %1")
                          .arg(QString::fromLocal8Bit(e.what()))};
    }
}

// Writes and flushes.
bool written(QTextStream &out, const QString &text)
{
    out << text;
    return delivered(out);
}

QString jsonLine(const JsonObject &o)
{
    return o.text() + QLatin1Char('\n');
}

QString errorText(const QString &message, bool json)
{
    return json ? jsonLine(JsonObject().add("error", message))
                : QStringLiteral("error: ") + message + '\n';
}

int writeFailed(QTextStream &out, QTextStream &err)
{
    auto *file = qobject_cast<QFileDevice *>(out.device());
    err << "vintoral: cannot write the output"
        << (file ? QStringLiteral(": ") + file->errorString() : QString()) << '\n';
    err.flush();
    return WriteFailed;
}

// A batch line as the options it stands for: "value 4k7 tolerance 1" is
// --value 4k7 --tolerance 1. The words are views of the line's own characters and of
// the options' names: the line must outlive them.
class LineArguments
{
public:
    explicit LineArguments(QStringView text)
    {
        // the words between spaces, any at either end skipped as those between
        for (qsizetype i = 0, end = text.size(); i < end;) {
            while (i < end && text[i].isSpace())
                ++i;
            const qsizetype start = i;
            while (i < end && !text[i].isSpace())
                ++i;
            if (start < i)
                add(text.sliced(start, i - start));
        }
    }

    // The option each word names, where it is one made of a word of the line.
    std::span<const Option *const> options() const
    {
        return {m_options.constData(), std::size_t(m_options.size())};
    }

    std::span<const QStringView> words() const
    {
        return {m_words.constData(), std::size_t(m_words.size())};
    }

private:
    // the options' names as strings, made once
    static QStringView nameOf(const Option &o)
    {
        static const auto names = [] {
            std::array<QString, std::size(kOptions)> made;
            for (std::size_t i = 0; i < std::size(kOptions); ++i)
                made[i] = QLatin1StringView(kOptions[i].name);
            return made;
        }();
        return names[&o - kOptions];
    }

    // an option's name in either case and without its dashes is that option, first on
    // the line or as a setting after it
    void add(QStringView word)
    {
        const bool first = m_words.isEmpty();
        if (!word.startsWith(u'-') && equalsIn(word) < 0) {
            const char16_t c = word.front().unicode();
            const char16_t initial = c >= 0x80                ? word.front().toLower().unicode()
                                     : c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a')
                                                              : c;
            const bool letter = initial >= u'a' && initial <= u'z';
            for (const int place : kOptionsOfInitial[letter ? initial - u'a' : 0]) {
                if (place < 0 || !letter)
                    break;
                const Option &o = kOptions[place];
                const QLatin1StringView name(o.name + 2);
                if (sameAsciiWord(word, name)) {
                    if (first || o.kind == Kind::Setting) {
                        m_words.append(nameOf(o));
                        m_options.append(&o);
                        return;
                    }
                    break;
                }
            }
        } else if (!word.startsWith(u'-')) { // "tolerance=1"
            QString option = QStringLiteral("--") + word.toString().toLower();
            if (const Option *o = optionNamed(option); o && (first || o->kind == Kind::Setting)) {
                m_made.push_back(std::move(option));
                m_words.append(m_made.back());
                m_options.append(o);
                return;
            }
        }
        m_words.append(word);
        m_options.append(nullptr);
    }

    Words m_words;
    QVarLengthArray<const Option *, 16> m_options; // beside each word
    std::list<QString> m_made; // "--tolerance=1" of "tolerance=1": kept where they are
};

QString tooLongLine()
{
    return QStringLiteral("the line is longer than %1 characters").arg(BoundedLines::kLongestLine);
}

QString unreadableInput(const QString &reason)
{
    return QStringLiteral("cannot read the standard input: %1").arg(reason);
}

// "photo NAME": the rest of the line is the photo's name, spaces and all.
std::optional<QStringView> photoOnLine(QStringView line)
{
    const QStringView t = line.trimmed();
    const QLatin1StringView word("photo");
    if (t.size() <= word.size() || !t[word.size()].isSpace() ||
        !sameAsciiWord(t.first(word.size()), word))
        return std::nullopt;
    return t.sliced(word.size()).trimmed();
}

Query photoQuery(QStringView file)
{
    Query q;
    q.action = optionNamed(u"--photo");
    q.words = {file};
    return q;
}

int runBatch(QTextStream &in, QTextStream &out, QTextStream &err, bool json,
             const ColourNames &colourNames)
{
    bool anyFailed = false;
    QStringView line;
    BatchInput lines(in);
    BatchOutput output(out);
    Solvers solvers;
    Answer a; // each line's, in turn
    // The answers go out in blocks while more input is waiting, and all of them before
    // the program waits for more: a script that writes a line and waits gets its answer
    // at once, and a file of queries is not answered a write a line.
    for (int number = 1;; ++number) {
        if (!lines.moreWaiting() && !output.delivered())
            return writeFailed(out, err);
        const BoundedLines::Kind kind = lines.next(&line);
        if (kind == BoundedLines::End)
            break;
        const QStringView trimmed = line.trimmed();
        if (kind == BoundedLines::Line &&
            (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))))
            continue;
        QString text; // an error's; an answer is written as it stands
        bool answered = false;
        try {
            if (kind == BoundedLines::TooLong)
                throw Refused{tooLongLine()};
            const auto photo = photoOnLine(line);
            const LineArguments arguments(photo ? QStringView() : line);
            Query q =
                photo ? photoQuery(*photo) : parseQuery(arguments.words(), arguments.options());
            const Action action = q.action->action;
            if (action == Action::Batch || action == Action::Help || action == Action::Version ||
                action == Action::Labels || action == Action::Chart)
                throw Refused{QStringLiteral("a batch line holds a query: bands, value, code, "
                                             "smd, nearest, combine, divider or photo")};
            if (q.json)
                throw Refused{QStringLiteral("--json goes with --batch, not on a line")};
            q.json = json;
            q.partSeparator = QLatin1StringView("; ");
            answerGuarded(q, colourNames, solvers, a);
            answered = true;
        } catch (const Refused &e) {
            anyFailed = true;
            text = errorText(e.message, json);
            // the answers before it are out first, so that a terminal shows them in order
            if (!output.delivered())
                return writeFailed(out, err);
            err << "vintoral: line " << number << ": " << e.message << '\n';
            err.flush();
        }
        if (answered && json)
            output.write({u"{", a.json.fields(), u"}\n"});
        else if (answered)
            output.write({a.text.view(), u"\n"});
        else
            output.write({text});
        if (output.failed())
            return writeFailed(out, err);
    }
    if (!output.delivered())
        return writeFailed(out, err);
    if (const QString failure = lines.failure(); !failure.isEmpty()) {
        err << "vintoral: " << unreadableInput(failure) << '\n';
        err.flush();
        if (json && !written(out, errorText(unreadableInput(failure), true)))
            return writeFailed(out, err);
        return BadInput;
    }
    return anyFailed ? BadInput : Done;
}

bool pdfOnStandardOutput(const QStringList &arguments)
{
    const qsizetype i = arguments.indexOf(QStringLiteral("--pdf"));
    return arguments.contains(QStringLiteral("--pdf=-")) ||
           (i >= 0 && arguments.value(i + 1) == QLatin1String("-"));
}

QString pdfPathOf(const Query &q)
{
    const QString path = q.settings.value(QLatin1StringView("--pdf")).toString();
    if (path.isEmpty())
        throw Refused{QStringLiteral("%1 needs --pdf FILE").arg(QLatin1String(q.action->name))};
    // told before any input is read or any page drawn
    if (const QString reason =
            path == QLatin1String("-") ? QString() : FileAccess::refusedTarget(path);
        !reason.isEmpty())
        throw Refused{fileErrorText(QFileInfo::exists(path) ? "Cannot write" : "Cannot create",
                                    path, reason, kQuotedFileNameMost)};
    return path;
}

LabelSheet sheetOf(const Query &q)
{
    const QString name = q.settings.value(QLatin1StringView("--sheet")).toString();
    if (name.isEmpty())
        return LabelSheet::common().front();
    if (const auto sheet = LabelSheet::named(name))
        return *sheet;
    QStringList names;
    for (const LabelSheet &s : LabelSheet::common())
        names << QLatin1Char('"') + s.name + QLatin1Char('"');
    throw Refused{
        QStringLiteral("no sheet is named '%1' (%2)").arg(quoted(name), names.join(", "))};
}

// A list of values on standard input, read as a stock list's file is: its bytes (at most
// as many as a file of the program's holds), UTF-8 or Windows-1252. A stream on a string
// (the tests') holds text already.
QString listOnInput(QTextStream &in)
{
    QIODevice *device = in.device();
    if (!device)
        return in.readAll();
    QByteArray bytes;
    while (bytes.size() <= FileAccess::kSmallFileLimit) {
        const QByteArray more = device->read(FileAccess::kSmallFileLimit + 1 - bytes.size());
        if (more.isEmpty())
            break; // the end, or a failure told below
        bytes += more;
    }
    if (const QString failure = readFailure(device); !failure.isEmpty())
        throw Refused{unreadableInput(failure)};
    if (bytes.size() > FileAccess::kSmallFileLimit)
        throw Refused{QStringLiteral("the list is longer than %1 MiB")
                          .arg(FileAccess::kSmallFileLimit / (1024 * 1024))};
    return decodeList(bytes);
}

// --labels: the values of a series from a value to another, or a list on standard input;
// the PDF is written by the caller's paper.
QString makeLabels(const Query &q, QTextStream &in, const PaperOutput &paper)
{
    const QString pdf = pdfPathOf(q);
    Labels::Marking marking;
    const QStringView countText = q.settings.value(QLatin1StringView("--bands-count"));
    if (!countText.isEmpty()) {
        bool ok = false;
        marking.bandCount = countText.toInt(&ok);
        if (!ok || marking.bandCount < 4 || marking.bandCount > 6)
            throw Refused{
                QStringLiteral("--bands-count is 4, 5 or 6, not '%1'").arg(quoted(countText))};
    }
    marking.tolerancePercent = toleranceSetting(q).value_or(marking.bandCount == 4 ? 5 : 1);
    if (const QStringView ppm = q.settings.value(QLatin1StringView("--ppm")); !ppm.isEmpty()) {
        if (marking.bandCount != 6)
            throw Refused{QStringLiteral("--ppm goes with --bands-count 6")};
        bool ok = false;
        const auto code = codeOfCoefficient(ppm.trimmed().toInt(&ok));
        if (!ok || !code)
            throw Refused{QStringLiteral("no coefficient band shows %1 ppm/K").arg(quoted(ppm))};
        marking.coefficientCode = *code;
    }
    LabelSheet sheet = sheetOf(q);
    const int copies = wholeSetting(q, "--copies", 1, 100, 1);
    sheet.usedCells = wholeSetting(q, "--skip", 0, sheet.labelsPerPage() - 1, 0);
    QList<Label> labels;
    const QStringView seriesName = q.settings.value(QLatin1StringView("--series"));
    if (!seriesName.isEmpty()) {
        if (!q.words.isEmpty())
            throw Refused{QStringLiteral("--labels - reads a list: give no --series")};
        const StandardValues::Series series =
            refusedIfBad([&] { return StandardValues::seriesCalled(seriesName); });
        const QStringView from = q.settings.value(QLatin1StringView("--from"));
        const QStringView to = q.settings.value(QLatin1StringView("--to"));
        if (from.isEmpty() || to.isEmpty())
            throw Refused{QStringLiteral("--labels --series needs --from and --to")};
        labels = Labels::ofSeries(series, ValueText::markedValue(from), ValueText::markedValue(to),
                                  marking);
    } else {
        if (q.settings.contains(QLatin1StringView("--from")) ||
            q.settings.contains(QLatin1StringView("--to")))
            throw Refused{QStringLiteral("--from and --to go with --series")};
        labels = Labels::ofList(listOnInput(in), marking);
    }
    labels = Labels::copied(labels, copies);
    if (!paper.labels)
        throw Refused{QStringLiteral("labels need the window's library")};
    paper.labels(pdf, sheet, labels);
    const int pages = sheet.pageCount(labels.size());
    return QStringLiteral("%1: %2 labels on %3 %4\n")
        .arg(pdf)
        .arg(labels.size())
        .arg(pages)
        .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"));
}

// --chart: one page in the language of a language file (Spanish, the designed one, when
// none is given).
QString makeChart(const Query &q, const PaperOutput &paper)
{
    const QString pdf = pdfPathOf(q);
    QString language = q.settings.value(QLatin1StringView("--language")).toString();
    const bool given = !language.isEmpty();
    if (!given)
        language = QStringLiteral("espa\u00F1ol.vtl");
    // a bare name is one of the program's languages, as the chooser lists them
    const QString path =
        language.contains(QLatin1Char('/')) ? language : AppPaths::dataFile(language);
    QStringList lines;
    try {
        lines = LanguageFile::read(path);
    } catch (const Error &) {
        if (given)
            throw;
    }
    if (!paper.chart)
        throw Refused{QStringLiteral("the chart needs the window's library")};
    paper.chart(pdf, lines);
    return QStringLiteral("%1: the colour-code chart\n").arg(pdf);
}

} // namespace

QString usage()
{
    return QStringLiteral(
        "Usage: vintoral [OPTION...]\n"
        "Without options, opens the window (Qt's options, such as -style, go to it).\n"
        "\n"
        "Queries, one a call:\n"
        "  --bands C1 C2 C3 [C4 [C5 [C6]]]\n"
        "                 read 3 to 6 colours, or black alone (a zero-ohm link);\n"
        "                 English names or those of the language files\n"
        "  --value V [--tolerance T] [--bands-count 4|5|6] [--ppm N]\n"
        "                 the bands, range and codes of a value: 4k7, 4.7k, 4,7k,\n"
        "                 4.7 k\u03A9, 4R7, R47, 2M2, 1G, 470; T in percent (5, or 1\n"
        "                 on five and six bands); N in ppm/K, on six bands\n"
        "  --code CODE    read a letter code: 4K7J, R47, 1M0F\n"
        "  --smd CODE     read an SMD code: 472, 4702, 4R7, 01C (EIA-96)\n"
        "  --nearest V [--series S | --tolerance T]\n"
        "                 the standard values just below and above V, in the series S\n"
        "                 (E3 to E192) or the one sold in \u00B1T (E24 when neither)\n"
        "  --combine V [--series S | --stock FILE] [--parts N] [--from V] [--to V]\n"
        "            [--exclude V]... [--tolerance T] [--top K]\n"
        "                 the networks of up to N parts (1 to 4; 3) in series and\n"
        "                 parallel nearest V, the K best (1) of each count: parts of\n"
        "                 the series S (E24) from V to V (10 to 1M), or of a stock\n"
        "                 list (one value a line), each in unlimited supply\n"
        "  --divider RATIO|VIN:VOUT [--series S | --stock FILE] [--parts 2|3]\n"
        "            [--total-from V] [--total-to V] [--from V] [--to V]\n"
        "            [--tolerance T] [--top K]\n"
        "                 the dividers nearest Vout/Vin, of two parts or three (one\n"
        "                 leg two parts), top plus bottom within the total if given;\n"
        "                 of equal ratios, the total nearest 10 k\u03A9 first\n"
        "  --photo FILE [--top K]\n"
        "                 read a resistor from a photo: its K likeliest readings (3),\n"
        "                 each with how likely it is\n"
        "  --batch        read queries from standard input, one a line, and answer\n"
        "                 each on one line: bands red violet orange gold,\n"
        "                 value 4k7 tolerance 1, code 4K7J, smd 01C, nearest 4k8 E24,\n"
        "                 combine 4k321 series E96 parts 4, divider 12:3.3,\n"
        "                 photo FILE (the rest of the line is the file's name)\n"
        "\n"
        "On paper (PDF):\n"
        "  --labels [--series S --from V --to V] [--bands-count 4|5|6] [--tolerance T]\n"
        "           [--ppm N] [--sheet NAME] [--copies N] [--skip N] --pdf FILE\n"
        "                 a sheet of labels: the values of a series in a range, or a\n"
        "                 list read from standard input (one a line; also --labels -);\n"
        "                 N copies of each, after N cells already used on the sheet\n"
        "  --chart [--language FILE] --pdf FILE\n"
        "                 the colour-code chart, in a language file's language\n"
        "                 (--pdf -: the PDF on standard output)\n"
        "\n"
        "  --json         print a JSON object for each answer, and for each error\n"
        "  -h, --help     print this help\n"
        "  -V, --version  print the version\n"
        "An option's value may follow an equals sign: --value=4k7.\n"
        "\n"
        "Exit status: 0 done, 1 the output could not be written, 2 bad input (with\n"
        "--batch: on any line).\n");
}

namespace {

// The arguments as the C library hands them, for the rules of Options.h.
struct ArgumentBytes
{
    explicit ArgumentBytes(const QStringList &arguments)
    {
        for (const QString &a : arguments)
            bytes << a.toLocal8Bit();
        for (const QByteArray &b : bytes)
            pointers << b.constData();
    }
    QList<QByteArray> bytes;
    QList<const char *> pointers;
};

} // namespace

int run(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err,
        const ColourNames &colourNames, const PaperOutput &paper)
{
    bool json = false;
    for (const QString &a : arguments)
        json = json || a == QLatin1String("--json");
    QString text;
    try {
        // an option of no one's is named before anything else is said of the call
        const ArgumentBytes given(arguments);
        if (const char *unknown =
                unknownOption(int(given.pointers.size()), given.pointers.constData()))
            throw Refused{
                QStringLiteral("unknown option %1 (see --help)")
                    .arg(quoted(QString::fromLocal8Bit(unknown).section(QLatin1Char('='), 0, 0)))};
        Words words;
        for (const QString &a : arguments)
            words.append(a);
        const Query q = parseQuery(words);
        switch (q.action->action) {
        case Action::Help:
            text = usage();
            break;
        case Action::Version:
            text = QStringLiteral("Vintoral " VERSION_TEXT(
                VINTORAL_VERSION) "\n"
                                  "License GPLv3+: GNU GPL version 3 or later "
                                  "<https://gnu.org/licenses/gpl.html>\n"
                                  "This is free software: you are free to change and redistribute "
                                  "it.\n"
                                  "There is NO WARRANTY, to the extent permitted by law.\n");
            break;
        case Action::Batch:
            return runBatch(in, out, err, q.json, colourNames);
        case Action::Labels:
            text = refusedIfBad([&] { return makeLabels(q, in, paper); });
            break;
        case Action::Chart:
            text = refusedIfBad([&] { return makeChart(q, paper); });
            break;
        default: {
            Solvers solvers;
            Answer a;
            answerGuarded(q, colourNames, solvers, a);
            text = q.json ? jsonLine(a.json) : a.text.toString() + '\n';
            break;
        }
        }
    } catch (const Refused &e) {
        err << "vintoral: " << e.message << '\n';
        err.flush();
        if (json && !written(out, errorText(e.message, true)))
            return writeFailed(out, err);
        return BadInput;
    } catch (const WriteError &e) {
        err << "vintoral: " << e.brief() << '\n';
        err.flush();
        if (json)
            written(out, errorText(e.brief(), true));
        return WriteFailed;
    }
    // a PDF on standard output keeps it to itself: what was written is said on standard
    // error
    if (!pdfOnStandardOutput(arguments)) {
        if (!written(out, text))
            return writeFailed(out, err);
    } else {
        err << text;
        err.flush();
    }
    return Done;
}

QHash<QString, int> colourNamesOfLanguageFiles(const QString &folder)
{
    QHash<QString, int> names;
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    for (const QString &file : FileAccess::filesMatching(folder, LanguageFile::kFileMask)) {
        try {
            const QStringList lines = LanguageFile::read(dir.filePath(file));
            for (int code : allColourCodes()) {
                if (code == kNoBandPicked)
                    continue; // no band is no colour to name
                const QString name =
                    lines.value(LanguageFile::captionLineOfCode(code)).trimmed().toLower();
                if (!name.isEmpty())
                    names.insert(name, code);
            }
        } catch (...) {
            // a file that cannot be read gives no names
        }
    }
    return names;
}

} // namespace vintoral::CommandLine
