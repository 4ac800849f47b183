#include "cli/Answer.h"

#include "BatchStreams.h"
#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

namespace {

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
            for (const Option &o : kOptions) {
                if (sameAsciiWord(word, QLatin1StringView(o.name + 2))) {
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

} // namespace

QString unreadableInput(const QString &reason)
{
    return QStringLiteral("cannot read the standard input: %1").arg(reason);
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
            output.write({QStringView(a.text), u"\n"});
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

} // namespace vintoral::CommandLine
