#pragma once

// An answer as the command line writes it, and what writes each kind: its text parts
// and its JSON fields. One file of queries/ a kind of query.

#include "CommandLine.h"
#include "JsonText.h"
#include "Query.h"
#include "TextBuffer.h"

#include "core/numbers/Decimal.h"
#include "core/rules/CombinationSolver.h"
#include "core/rules/MarkingCodes.h"
#include "core/rules/Resistor.h"

#include <QTextStream>

#include <memory>

namespace vintoral::CommandLine {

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

// What is said of a value, a reading and its bands, as every kind of query says it.
std::optional<QStringView> unlessEmpty(const MarkingCodes::Code &code);
void describeValue(Answer &a, Decimal value, std::optional<double> tolerance,
                   SeriesLine seriesLine = SeriesLine::Shown);
void describeBands(Answer &a, const std::optional<Resistor> &r, const QString &missingBecause);
void appendReading(TextBuffer &to, Decimal value, std::optional<double> tolerance,
                   std::optional<int> ppm);
void appendBandsWords(TextBuffer &to, const Resistor &r);
std::pair<std::optional<Resistor>, QString> markingOf(Decimal value,
                                                      std::optional<double> tolerance);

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

// The kinds of query, one file each in queries/.
void answerBands(const Query &q, const ColourNames &colourNames, Answer &a);
void answerValue(const Query &q, Answer &a);
void answerCode(const Query &q, Answer &a);
void answerSmd(const Query &q, Answer &a);
void answerNearest(const Query &q, Answer &a);
void answerCombinations(const Query &q, Solvers &solvers, Answer &a);
void answerPhoto(const Query &q, Answer &a);
// --labels and --chart: the PDF written by the caller's paper; the text to print.
bool pdfOnStandardOutput(const QStringList &arguments);
QString makeLabels(const Query &q, QTextStream &in, const PaperOutput &paper);
QString makeChart(const Query &q, const PaperOutput &paper);
QString pdfPathOf(const Query &q);
// --batch.
int runBatch(QTextStream &in, QTextStream &out, QTextStream &err, bool json,
             const ColourNames &colourNames);

// The answer of a query of any kind; whatever goes wrong inside it is that query's error.
void answerGuarded(const Query &q, const ColourNames &colourNames, Solvers &solvers, Answer &a);
// Output: written and flushed; an error as text or JSON; a failed write told.
bool written(QTextStream &out, const QString &text);
QString jsonLine(const JsonObject &o);
QString errorText(const QString &message, bool json);
int writeFailed(QTextStream &out, QTextStream &err);
QString unreadableInput(const QString &reason);

} // namespace vintoral::CommandLine
