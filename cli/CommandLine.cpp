/*
 * Runs one command-line call and gives its exit status. run() turns the arguments into a Query and
 * branches on its action: most branches produce one text, while a batch is handed the streams
 * themselves. A single query goes through answerGuarded() to answer(), which fills an Answer as
 * text or JSON. Refused and WriteError thrown on the way end up in run(), as a message on err and
 * a status. The text is written only after the try block, so a refused query leaves no half answer
 * on out.
 */
#include "CommandLine.h"
#include "Answer.h"
#include "BatchStreams.h"

#include "core/errors/Error.h"
#include "core/files/AppPaths.h"
#include "core/files/FileAccess.h"
#include "core/language/LanguageFile.h"
#include "core/rules/ColourTable.h"

#include <QDir>
#include <QFileDevice>
#include <QTextStream>

// the version the build is given, as text
#define VERSION_WORD(v) #v
// The extra step makes the preprocessor expand VINTORAL_VERSION before # makes text of it;
// VERSION_WORD alone would print the macro's name.
#define VERSION_TEXT(v) VERSION_WORD(v)

namespace vintoral::CommandLine {

void answer(const Query &q, const ColourNames &colourNames, Solvers &solvers, Answer &a)
{
    // Help, Version, Batch, Labels and Chart have no case here and must not arrive: the compiler
    // may assume that Q_UNREACHABLE is not reached. run() takes those five out before its default
    // branch.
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
        // The message of a Refused is already meant for the user, so it goes on unchanged.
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
    // As JSON, the message "bad" becomes {"error":"bad"} on a line of its own.
    return json ? jsonLine(JsonObject().add("error", message))
                : QStringLiteral("error: ") + message + '\n';
}

int writeFailed(QTextStream &out, QTextStream &err)
{
    // Only a file device can tell the system's reason. For any other device, or none, the cast
    // gives null and the message ends without one.
    auto *file = qobject_cast<QFileDevice *>(out.device());
    err << "vintoral: cannot write the output"
        << (file ? QStringLiteral(": ") + file->errorString() : QString()) << '\n';
    err.flush();
    return WriteFailed;
}

namespace {

// The arguments as the C library hands them, for the rules of Options.h.
struct ArgumentBytes
{
    explicit ArgumentBytes(const QStringList &arguments)
    {
        for (const QString &a : arguments)
            bytes << a.toLocal8Bit();
        // The pointers lead into the byte arrays, so they hold only as long as bytes is neither
        // changed nor destroyed.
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
    // Looked for before parsing, since q.json does not exist yet when the parser refuses the call,
    // and that error must be JSON too.
    for (const QString &a : arguments)
        json = json || a == QLatin1String("--json");
    QString text;
    try {
        // an option of no one's is named before anything else is said of the call
        const ArgumentBytes given(arguments);
        if (const char *unknown =
                unknownOption(int(given.pointers.size()), given.pointers.constData()))
            throw Refused{
                // Only the part before "=" is named: --foo=3 is reported as --foo.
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
            // The batch's own status is the result; the writing after the try block is skipped.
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
            text = q.json ? jsonLine(a.json) : a.text + '\n';
            break;
        }
        }
    } catch (const Refused &e) {
        err << "vintoral: " << e.message << '\n';
        err.flush();
        // With --json the refusal goes to both streams. If out fails as well, WriteFailed takes
        // the place of BadInput.
        if (json && !written(out, errorText(e.message, true)))
            return writeFailed(out, err);
        return BadInput;
    } catch (const WriteError &e) {
        err << "vintoral: " << e.brief() << '\n';
        err.flush();
        // The status is WriteFailed already, so it makes no difference whether this second write
        // succeeds.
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
    // QDir takes an empty path for the current directory, which is not a folder of language files.
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    for (const QString &file : FileAccess::filesMatching(folder, LanguageFile::kFileMask)) {
        try {
            const QStringList lines = LanguageFile::read(dir.filePath(file));
            for (int code : allColourCodes()) {
                if (code == kNoBandPicked)
                    continue; // no band is no colour to name
                // value() gives an empty string past the end of the list, so a file with too few
                // lines merely names fewer colours.
                const QString name =
                    lines.value(LanguageFile::captionLineOfCode(code)).trimmed().toLower();
                // Where two files share a name, the one read last decides its code, as insert()
                // replaces the earlier entry.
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
