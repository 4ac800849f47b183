#include "Query.h"

#include "core/numbers/ValueText.h"

#include <QString>

namespace vintoral::CommandLine {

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

// The option an argument names, if it is one of ours (as the header's, without a copy).
const Option *optionNamed(QStringView argument)
{
    const QStringView name = beforeEquals(argument);
    for (const Option &o : kOptions) {
        if (name == QLatin1StringView(o.name) ||
            (o.shortName && argument == QLatin1StringView(o.shortName)))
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

} // namespace vintoral::CommandLine
