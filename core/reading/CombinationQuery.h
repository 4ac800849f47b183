#pragma once

#include "core/rules/CombinationSolver.h"
#include "core/rules/PartValues.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace vintoral {

// What a user asks of the combinations, in the combinations window and on the command
// line alike: the networks of parts nearest a resistance, or the dividers nearest a ratio;
// the parts of a standard series in a range, or of a stock list, each in unlimited supply,
// less the values excluded. It reads the user's texts with the command line's words
// (an option's name stands for the field), finds the parts and runs the solver; the
// window and the command line show what it answers, each in its own way.
class CombinationQuery
{
public:
    // The texts as given; an empty one is not given (its default holds).
    struct Texts
    {
        QString target; // a resistance ("4k7", "4.7 k"), or a ratio ("0.275", "12:3.3")
        bool divider = false;
        QString series; // "E24" when neither it nor a stock list is given
        // a stock list's text (as decodeList() reads its file), asked for when the parts
        // are found; none: a series
        std::function<QString()> stock;
        QString from;               // 10 Ω
        QString to;                 // 1 MΩ
        QStringList excluded;       // values left out
        QString tolerance;          // in percent: the parts' own
        QString parts;              // the most parts: 3 of a network, 2 of a divider
        QString top;                // the answers of each count: 1
        QString totalFrom, totalTo; // a divider's top plus bottom
    };

    // What is wrong with a text, and in which field: a PartsProblem named by the field it
    // was found in (none: the parts as a whole).
    enum class Field { None, Target, From, To, Excluded };
    class Problem : public PartsProblem
    {
    public:
        Problem(const PartsProblem &problem, Field field) : PartsProblem(problem), m_field(field) {}
        Field field() const { return m_field; }

    private:
        Field m_field;
    };

    // Throws Error with the command line's words for the first text that does not read
    // (a Problem for the kinds a window tells in its own language).
    explicit CombinationQuery(const Texts &texts);

    bool isDivider() const { return m_divider; }
    // In ohms, or the divider's ratio.
    double target() const { return m_target; }
    const PartValues &parts() const { return m_parts; }
    int mostParts() const { return m_mostParts; }
    int best() const { return m_best; }
    CombinationSolver::TotalRange total() const { return m_total; }

    // The answers, by count of parts from the least; a solver of these parts is given
    // (its tables may be kept for the next query of the same parts). Nothing at all
    // when stop is set meanwhile.
    struct Answers
    {
        QList<QList<Combination>> networks; // a count of parts from 1
        QList<QList<Division>> dividers;    // a count of parts from 2
    };
    Answers answersOf(const CombinationSolver &solver,
                      const std::atomic<bool> *stop = nullptr) const;

    // Six significant digits: what a reader compares of a value or a ratio.
    static double shortened(double x);
    // An error as a reader compares it: "0%", "+0.135%", "-8.51%" (three digits).
    static QString errorPercentText(double error);

private:
    bool m_divider = false;
    double m_target = 0;
    PartValues m_parts;
    int m_mostParts = 3;
    int m_best = 1;
    CombinationSolver::TotalRange m_total;
};

} // namespace vintoral
