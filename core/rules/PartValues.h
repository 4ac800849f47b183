#pragma once

#include "core/errors/Error.h"
#include "core/rules/StandardValues.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vintoral {

// What is wrong with the parts asked for, by kind and what it names, for a window to say
// in its language; text() gives the command line's English words.
class PartsProblem : public Error
{
public:
    enum Kind {
        NotAValue,      // arguments: the text given
        NotAboveZero,   // the text given
        OutOfRange,     // the text given: past 0.001 Ω to 999 GΩ
        RangeBackwards, // the range's ends, as written
        NoValueInRange, // the series' name (empty: a stock list), the range's ends
        TooManyValues,  // the count, the most a search takes
        NothingLeft,    // once the excluded values are taken out
        BadRatio,       // the text given
        BadVoltages,    // the text given
    };
    PartsProblem(Kind kind, QStringList arguments, QString text)
        : Error(std::move(text)), m_kind(kind), m_arguments(std::move(arguments))
    {}
    Kind kind() const { return m_kind; }
    const QStringList &arguments() const { return m_arguments; }

private:
    Kind m_kind;
    QStringList m_arguments;
};

// The values of resistor one has to make a combination from: a standard series in a range,
// or a stock list, each value in unlimited supply, and their tolerance.
struct PartValues
{
    QList<double> ohms; // ascending, each once
    double tolerancePercent = 5;

    // A search builds a table of every pair of values: more values than this are refused.
    static constexpr int kMostValues = 2000;
    // What a stock list's parts are taken to be when no tolerance is given.
    static constexpr double kStockTolerance = 5;

    // The values of a series from one value to another, both included, in the series'
    // own tolerance. Throws Error when the range is empty or backwards.
    static PartValues ofSeries(StandardValues::Series series, double from, double to);
    // A stock list: one value a line as ValueText::parse() reads it, "#" starting a
    // comment anywhere on a line, blank lines skipped, a value given twice taken once; the
    // range filters it. Throws Error naming the first bad line ("line 3: ..."), or when no
    // value is left.
    static PartValues ofStock(const QString &text, double from, double to);
    // A resistance a combination takes (a target, a range's end, a stock line, an
    // exclusion, a divider's total), as a user writes it: above zero and within the
    // program's value range (0.001 Ω to 999 GΩ). Throws Error naming it: "<what> above
    // zero, not '0'" (what: "the target is a value"), or the value range's own.
    static double ohmsOf(QStringView given, const QString &what);
    // The tolerance a series is sold in: E3 and E6 20%, E12 10%, E24 5%, E48 2%, E96 1%,
    // E192 0.5%.
    static double toleranceOf(StandardValues::Series series);

    // Without these values (a value not among them is no error). Throws Error when none is
    // left.
    void exclude(const QList<double> &values);
};

} // namespace vintoral
