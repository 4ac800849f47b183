#pragma once

#include "core/rules/Network.h"

#include <QList>
#include <QString>

#include <atomic>
#include <limits>
#include <memory>
#include <vector>

namespace vintoral {

// A network that comes near a target resistance.
struct Combination
{
    Network network;
    double ohms = 0;    // worked out from its parts
    double error = 0;   // (ohms - target) / target
    double minOhms = 0; // every part at the low end of its tolerance
    double maxOhms = 0; // ... and at the high end
};

// A voltage divider: the top leg from the input to the output, the bottom leg from the
// output to ground.
struct Division
{
    Network top;
    Network bottom;
    double ratio = 0; // bottom / (top + bottom), the output over the input
    double error = 0; // (ratio - asked) / asked
    double totalOhms = 0;
    double ratioMin = 0; // the top at the high end of its tolerance, the bottom at the low
    double ratioMax = 0; // ... and the other way round

    int partCount() const { return top.partCount() + bottom.partCount(); }
};

// Finds the series-parallel networks of a set of part values (each in unlimited supply)
// that come nearest a resistance, and the dividers nearest a ratio. The answers are those
// of an exhaustive search over every network; the tables it searches are built once, for
// as many searches as are asked of it. Answers are ranked by their absolute error; on a
// tie (within 1e-12), fewer distinct values first, then the smaller total resistance.
// Safe to search from several threads at once.
class CombinationSolver
{
public:
    static constexpr int kMostParts = 4;
    static constexpr int kMostDividerParts = 3;

    // A divider's ratio as a user writes it: Vout/Vin ("0.275", "0,275") or VIN:VOUT
    // ("12:3.3"). Throws Error unless it is above 0 and below 1.
    static double ratioOf(const QString &given);

    // The part values, ascending, each once, within the value range (PartValues gives them
    // so). Its tables are built here; when stop is set meanwhile, the solver finds nothing.
    explicit CombinationSolver(const QList<double> &partOhms,
                               const std::atomic<bool> *stop = nullptr);
    ~CombinationSolver();
    CombinationSolver(const CombinationSolver &) = delete;
    CombinationSolver &operator=(const CombinationSolver &) = delete;

    // For each count of parts from 1 to mostParts, the best networks of exactly that
    // many, best first, at most `best` of them; an empty list for a count that has none.
    // Each part's tolerance is tolerancePercent. Nothing at all when stop is set during
    // the search (a newer one replaces it).
    QList<QList<Combination>> combine(double target, int mostParts, int best,
                                      double tolerancePercent,
                                      const std::atomic<bool> *stop = nullptr) const;

    // The bound on top + bottom: the divider's current at a given input.
    struct TotalRange
    {
        double from = 0;
        double to = std::numeric_limits<double>::infinity();
    };
    // For each count of parts from 2 to mostParts (3 at most: one leg a part, the other
    // a network of two), the best dividers.
    QList<QList<Division>> divide(double ratio, int mostParts, int best, TotalRange total,
                                  double tolerancePercent,
                                  const std::atomic<bool> *stop = nullptr) const;

private:
    class PairTable;
    std::vector<double> m_parts;
    std::unique_ptr<PairTable> m_pairs;
};

} // namespace vintoral
