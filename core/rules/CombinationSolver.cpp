#include "core/rules/CombinationSolver.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/PartValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vintoral {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Errors this close are a tie.
constexpr double kTie = 1e-12;
// How far the search's own arithmetic may differ from the parts' (in the last bits).
constexpr double kRounding = 1e-14;
// The total a divider's ties are decided towards.
constexpr double kDividerTotal = 10e3;

// How far past the worst answer kept a search still looks.
constexpr double kReachBeyond = kTie + kRounding;

// What the search knows of a candidate before it is built: its parts' values and the total
// a tie is decided by (of the parts for a network, top plus bottom for a divider).
struct Sketch
{
    double parts[5];
    int count;
    double total;

    // Whether its parts have more than this many distinct values; told as soon as they do.
    bool moreDistinctThan(int limit) const
    {
        int distinct = 0;
        for (int i = 0; i < count; ++i) {
            int j = 0;
            while (j < i && parts[j] != parts[i])
                ++j;
            if (j == i && ++distinct > limit)
                return true;
        }
        return false;
    }
};

// A network's sketch: the total is of its parts.
template <typename... Parts>
[[gnu::always_inline]] inline Sketch networkSketch(Parts... parts)
{
    return Sketch{{double(parts)...}, int(sizeof...(parts)), (double(parts) + ...)};
}

template <typename... Parts>
[[gnu::always_inline]] inline Sketch dividerSketch(double total, Parts... parts)
{
    return Sketch{{double(parts)...}, int(sizeof...(parts)), total};
}

// The answers kept for one count of parts: at most `best`, best first.
template <typename Answer>
class Ranking
{
public:
    explicit Ranking(int best) : m_best(best) {}

    // How large an error the search still has to look at.
    double reach() const { return m_reach; }

    // A candidate whose error the search puts at `error`: sketch() gives its parts, make()
    // builds it, each only when it may rank. Inlined: a target that many networks make
    // exactly brings hundreds of thousands of ties here, most of them turned away.
    template <typename SketchOf, typename Make>
    [[gnu::always_inline]] inline void offer(double error, const SketchOf &sketch, const Make &make)
    {
        if (error > m_reach)
            return;
        if (m_full && std::abs(error - m_worstError) < kTie - kRounding) {
            // as good as the worst kept: it must rank before it on the ties' rules, fewer
            // distinct values, or as many and less resistance (a candidate that ties on
            // all of them, most often the same network found another way, is not
            // looked at)
            const Sketch s = sketch();
            if (totalKey(s.total) >= m_worstKey - kRounding * std::max(1.0, m_worstKey)
                    ? s.moreDistinctThan(m_worstDistinct - 1)
                    : s.moreDistinctThan(m_worstDistinct))
                return;
        }
        keep(make());
    }

    // Whether the worst answer kept is exact (within a tie of no error): only ties can
    // rank then, by fewer distinct values or less resistance.
    bool onlyTiesRank() const { return m_full && m_worstError < kTie - 2 * kRounding; }
    int worstDistinct() const { return m_worstDistinct; }

    QList<Answer> answers() const
    {
        QList<Answer> out;
        for (const Kept &k : m_kept)
            out << k.answer;
        return out;
    }

private:
    void keep(Answer answer)
    {
        Kept k{std::move(answer), 0, 0, 0, 0};
        k.absError = std::abs(k.answer.error);
        k.distinct = distinctValues(k.answer);
        k.total = totalOhms(k.answer);
        k.totalKey = totalKey(k.total);
        for (const Kept &other : m_kept) {
            if (sameAnswer(other.answer, k.answer))
                return;
        }
        auto at = std::find_if(m_kept.begin(), m_kept.end(),
                               [&](const Kept &other) { return ranksBefore(k, other); });
        if (at == m_kept.end() && m_kept.size() >= std::size_t(m_best))
            return;
        m_kept.insert(at, std::move(k));
        if (m_kept.size() > std::size_t(m_best))
            m_kept.pop_back();
        m_full = m_kept.size() == std::size_t(m_best);
        if (m_full) {
            const Kept &worst = m_kept.back();
            m_reach = worst.absError + kReachBeyond;
            m_worstError = worst.absError;
            m_worstDistinct = worst.distinct;
            m_worstKey = worst.totalKey;
        }
    }

    struct Kept
    {
        Answer answer;
        double absError;
        int distinct;
        double total;
        double totalKey; // the smaller, the better a tie
    };

    // A tie of networks goes to the less resistance; a tie of dividers to the total
    // nearest 10 kΩ on a log scale (a divider's current neither wastes the supply nor
    // drowns in the load), then to the smaller.
    static double totalKey(double total)
    {
        if constexpr (std::is_same_v<Answer, Division>)
            return std::abs(std::log(total / kDividerTotal));
        else
            return total;
    }

    static int distinctValues(const Combination &c) { return c.network.distinctValues(); }
    static int distinctValues(const Division &d)
    {
        QList<double> all = d.top.parts() + d.bottom.parts();
        std::sort(all.begin(), all.end());
        return int(std::unique(all.begin(), all.end()) - all.begin());
    }
    static double totalOhms(const Combination &c) { return c.network.totalOfParts(); }
    static double totalOhms(const Division &d) { return d.totalOhms; }
    static bool sameAnswer(const Combination &a, const Combination &b)
    {
        return a.network == b.network;
    }
    static bool sameAnswer(const Division &a, const Division &b)
    {
        return a.top == b.top && a.bottom == b.bottom;
    }
    // the last word, so that the order never depends on the search's
    static bool ordered(const Combination &a, const Combination &b)
    {
        return Network::precedes(a.network, b.network);
    }
    static bool ordered(const Division &a, const Division &b)
    {
        if (!(a.top == b.top))
            return Network::precedes(a.top, b.top);
        return Network::precedes(a.bottom, b.bottom);
    }

    static bool ranksBefore(const Kept &a, const Kept &b)
    {
        if (std::abs(a.absError - b.absError) > kTie)
            return a.absError < b.absError;
        if (a.distinct != b.distinct)
            return a.distinct < b.distinct;
        if (a.totalKey != b.totalKey)
            return a.totalKey < b.totalKey;
        if (a.total != b.total)
            return a.total < b.total;
        return ordered(a.answer, b.answer);
    }

    int m_best;
    double m_reach = kInfinity; // until `best` answers are kept
    bool m_full = false;
    // the worst answer kept, once `best` are
    double m_worstError = kInfinity;
    int m_worstDistinct = 0;
    double m_worstKey = 0;
    std::vector<Kept> m_kept;
};

// Offers the entries of a table sorted by value around `at` (the first entry at or above
// the value sought), within [low, high): upwards, then downwards, each way while the
// error stays within reach. The network's value grows (or, for a divider, falls) with
// the entry's, so the error only grows further away.
template <typename Answer, typename ErrorOf, typename Offer>
inline void scanAround(std::size_t low, std::size_t high, std::size_t at,
                       const Ranking<Answer> &ranking, const ErrorOf &errorOf, const Offer &offer)
{
    at = std::clamp(at, low, high);
    for (std::size_t i = at; i < high; ++i) {
        const double e = errorOf(i);
        if (e > ranking.reach())
            break;
        offer(i, e);
    }
    for (std::size_t i = at; i > low; --i) {
        const double e = errorOf(i - 1);
        if (e > ranking.reach())
            break;
        offer(i - 1, e);
    }
}

// A range worked out backwards from the error allowed, widened past the rounding of the
// arithmetic that worked it out.
constexpr double kWiden = 1e-12;

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

std::size_t lowerBound(const double *values, std::size_t count, double x)
{
    return std::size_t(std::lower_bound(values, values + count, x) - values);
}

} // namespace

// Every network of two parts, series and parallel, sorted by value, with an index of
// buckets for finding a value in a few steps: a bucket holds the values whose leading
// bits (the exponent and the first mantissa bits of the double) are the same, so the
// buckets are in the values' order. However the values crowd (a stock list of values a
// thousandth of an ohm apart fills one bucket), building costs O(m log m) and a lookup
// O(log m) for m pairs: a bucket is sorted, and searched, by halves.
class CombinationSolver::PairTable
{
public:
    PairTable(const std::vector<double> &parts, const std::atomic<bool> *stop)
        : m_size(parts.size() * (parts.size() + 1)), m_value(new double[m_size]),
          m_code(new std::uint32_t[m_size])
    {
        // the smallest and largest entries: the smallest part with itself in parallel,
        // the largest with itself in series (worked out as below, to the bit)
        const double least = parts.front();
        const double most = parts.back();
        m_base = keyOf(least * least / (least + least));
        m_buckets = std::size_t(keyOf(most + most) - m_base) + 1;
        m_start.assign(m_buckets + 1, 0);
        std::uint32_t *start = m_start.data();
        // counted, then each entry put in its bucket: the pairs are worked out twice,
        // which costs less than holding them in between
        if (!forEachPair(parts, stop, [&](double v, std::uint32_t) { ++start[bucketOf(v) + 1]; }))
            return;
        for (std::size_t b = 0; b < m_buckets; ++b)
            start[b + 1] += start[b];
        std::vector<std::uint32_t> next(m_start.begin(), m_start.end() - 1);
        std::uint32_t *to = next.data();
        double *value = m_value.get();
        std::uint32_t *code = m_code.get();
        if (!forEachPair(parts, stop, [&](double v, std::uint32_t c) {
                const std::uint32_t at = to[bucketOf(v)]++;
                value[at] = v;
                code[at] = c;
            }))
            return;
        // Each bucket sorted where it is, equal values in the order they were made (the
        // order of their parts' indices, series first). A crowded bucket is sorted as one
        // number an entry: the bits of its value below the bucket's, then that order.
        std::vector<std::uint64_t> crowd;
        for (std::size_t b = 0; b < m_buckets; ++b) {
            const std::uint32_t first = start[b], end = start[b + 1];
            if ((b & 0xfff) == 0 && stopped(stop))
                return;
            if (end - first <= kFewInABucket) {
                sortFew(value, code, first, end);
                continue;
            }
            crowd.clear();
            for (std::uint32_t i = first; i < end; ++i)
                crowd.push_back((bitsOf(value[i]) & kBelowKey) << kOrderBits | madeOrder(code[i]));
            std::sort(crowd.begin(), crowd.end());
            const std::uint64_t key = std::uint64_t(b + m_base) << kKeyShift;
            for (std::uint32_t i = first; i < end; ++i) {
                const std::uint64_t x = crowd[i - first];
                value[i] = valueOf(key | x >> kOrderBits);
                code[i] = codeOf(std::uint32_t(x & ((1u << kOrderBits) - 1)));
            }
        }
        // which fine cells hold an entry
        m_fineBase = fineKeyOf(value[0]);
        m_cells = std::size_t(fineKeyOf(value[m_size - 1]) - m_fineBase) + 1;
        m_occupied.assign((m_cells + 63) / 64, 0);
        std::uint64_t *occupied = m_occupied.data();
        for (std::size_t i = 0; i < m_size; ++i) {
            const std::uint64_t cell = fineKeyOf(value[i]) - m_fineBase;
            occupied[cell >> 6] |= std::uint64_t(1) << (cell & 63);
        }
        m_complete = true;
    }

    // False when the building was stopped: the table holds nothing to search.
    bool isComplete() const { return m_complete; }
    std::size_t size() const { return m_size; }
    double operator[](std::size_t i) const { return m_value[i]; }
    // the values, ascending
    const double *values() const { return m_value.get(); }

    // The first entry at or above x.
    std::size_t lowerBound(double x) const
    {
        const double *value = m_value.get();
        if (!(x > value[0]))
            return 0;
        if (x > value[m_size - 1])
            return m_size;
        const std::size_t b = bucketOf(x);
        return std::size_t(std::lower_bound(value + m_start[b], value + m_start[b + 1], x) - value);
    }
    // Whether an entry may lie from low to high: false only where none does (the range
    // lies past either end, or within one fine cell that holds none). Most searches ask
    // this of a narrow range, and most narrow ranges hold nothing.
    bool mayHold(double low, double high) const
    {
        const std::uint64_t cell = fineKeyOf(low);
        if (cell != fineKeyOf(high))
            return true;
        // a cell past either end (a negative number's is too) holds none
        const std::uint64_t at = cell - m_fineBase;
        if (at >= m_cells)
            return false;
        return (m_occupied[at >> 6] >> (at & 63)) & 1;
    }

    // The first entry above x.
    std::size_t upperBound(double x) const
    {
        const double *value = m_value.get();
        if (!(x >= value[0]))
            return 0;
        if (!(x < value[m_size - 1]))
            return m_size;
        const std::size_t b = bucketOf(x);
        return std::size_t(std::upper_bound(value + m_start[b], value + m_start[b + 1], x) - value);
    }

    // The values of the two parts of entry i.
    double first(std::size_t i, const double *parts) const { return parts[m_code[i] & kIndexMask]; }
    double second(std::size_t i, const double *parts) const
    {
        return parts[(m_code[i] >> kIndexBits) & kIndexMask];
    }

    Network network(std::size_t i, const double *parts) const
    {
        const std::uint32_t c = m_code[i];
        return Network::joined((c & kParallel) ? Network::Kind::Parallel : Network::Kind::Series,
                               Network::part(first(i, parts)), Network::part(second(i, parts)));
    }

private:
    // False when stopped on the way.
    template <typename F>
    static bool forEachPair(const std::vector<double> &parts, const std::atomic<bool> *stop,
                            const F &f)
    {
        const std::size_t n = parts.size();
        const double *v = parts.data();
        for (std::size_t i = 0; i < n; ++i) {
            if ((i & 0x3f) == 0 && stopped(stop))
                return false;
            const double a = v[i];
            for (std::size_t j = i; j < n; ++j) {
                const double b = v[j];
                const std::uint32_t c = std::uint32_t(i | j << kIndexBits);
                f(a + b, c);
                f(a * b / (a + b), c | kParallel);
            }
        }
        return true;
    }

    static constexpr int kIndexBits = 11; // PartValues::kMostValues fits
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kParallel = 1u << (2 * kIndexBits);
    // The exponent and the first 14 bits of the mantissa: a bucket spans 1/16384 of a
    // power of two.
    static constexpr int kKeyShift = 52 - 14;

    static std::uint64_t bitsOf(double x)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits;
    }
    static double valueOf(std::uint64_t bits)
    {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
    static std::uint64_t keyOf(double x) { return bitsOf(x) >> kKeyShift; }
    // A few entries are sorted in place, by insertion: they keep the order they were made.
    static constexpr std::uint32_t kFewInABucket = 32;
    static void sortFew(double *value, std::uint32_t *code, std::uint32_t first, std::uint32_t end)
    {
        for (std::uint32_t i = first + 1; i < end; ++i) {
            const double v = value[i];
            const std::uint32_t c = code[i];
            std::uint32_t k = i;
            for (; k > first && value[k - 1] > v; --k) {
                value[k] = value[k - 1];
                code[k] = code[k - 1];
            }
            value[k] = v;
            code[k] = c;
        }
    }
    // An entry's place in the order the pairs are made, and back.
    static constexpr int kOrderBits = 2 * kIndexBits + 1;
    static std::uint32_t madeOrder(std::uint32_t c)
    {
        return (c & kIndexMask) << (kIndexBits + 1) | ((c >> kIndexBits) & kIndexMask) << 1 |
               (c & kParallel ? 1 : 0);
    }
    static std::uint32_t codeOf(std::uint32_t order)
    {
        return (order >> (kIndexBits + 1)) | ((order >> 1) & kIndexMask) << kIndexBits |
               (order & 1 ? kParallel : 0);
    }

    static constexpr std::uint64_t kBelowKey = (std::uint64_t(1) << kKeyShift) - 1;
    static_assert(kKeyShift + kOrderBits <= 64);
    std::size_t bucketOf(double x) const { return std::size_t(keyOf(x) - m_base); }
    // A cell of the occupancy map spans 1/2^20 of a power of two.
    static constexpr int kFineShift = 52 - 20;
    static std::uint64_t fineKeyOf(double x)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits >> kFineShift;
    }

    std::size_t m_size;
    std::unique_ptr<double[]> m_value;
    std::unique_ptr<std::uint32_t[]> m_code;
    std::vector<std::uint32_t> m_start; // the first entry of each bucket, and the end
    std::size_t m_buckets = 0;
    std::uint64_t m_base = 0;
    std::vector<std::uint64_t> m_occupied; // a bit a fine cell
    std::uint64_t m_fineBase = 0;
    std::uint64_t m_cells = 0;
    bool m_complete = false;
};

CombinationSolver::CombinationSolver(const QList<double> &partOhms, const std::atomic<bool> *stop)
    : m_parts(partOhms.begin(), partOhms.end())
{
    // the value range keeps every sum and product of two parts finite and above zero
    Q_ASSERT(std::all_of(m_parts.begin(), m_parts.end(), [](double v) {
        return v >= ValueText::kLeastOhms * (1 - 1e-9) && v <= ValueText::kMostOhms * (1 + 1e-9);
    }));
    Q_ASSERT(std::is_sorted(m_parts.begin(), m_parts.end()));
    if (!m_parts.empty())
        m_pairs = std::make_unique<PairTable>(m_parts, stop);
    if (m_pairs && !m_pairs->isComplete())
        m_parts.clear(); // stopped: nothing to search
}

CombinationSolver::~CombinationSolver() = default;

double CombinationSolver::ratioOf(const QString &given)
{
    const auto number = [](QString t, bool *ok) {
        t = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        return t.toDouble(ok);
    };
    bool ok = false;
    double ratio = 0;
    if (given.contains(QLatin1Char(':'))) {
        bool inOk = false, outOk = false;
        const double in = number(given.section(QLatin1Char(':'), 0, 0), &inOk);
        const double out = number(given.section(QLatin1Char(':'), 1), &outOk);
        // the voltages are numbers of the value range, as resistances are
        const auto inRange = [](double x) {
            return x >= ValueText::kLeastOhms && x <= ValueText::kMostOhms;
        };
        ok = inOk && outOk && in > 0 && out > 0;
        if (ok && !(inRange(in) && inRange(out)))
            throw PartsProblem(PartsProblem::BadVoltages, {given},
                               QStringLiteral("a divider's VIN and VOUT are from 0.001 to "
                                              "999e9, not '%1'")
                                   .arg(quoted(given)));
        ratio = ok ? out / in : 0;
    } else {
        ratio = number(given, &ok);
    }
    if (!ok || !(ratio > 0 && ratio < 1))
        throw PartsProblem(PartsProblem::BadRatio, {given},
                           QStringLiteral("a divider's ratio is above 0 and below 1 (0.275, or "
                                          "VIN:VOUT as 12:3.3), not '%1'")
                               .arg(quoted(given)));
    return ratio;
}

QList<QList<Combination>> CombinationSolver::combine(double target, int mostParts, int best,
                                                     double tolerancePercent,
                                                     const std::atomic<bool> *stop) const
{
    using Kind = Network::Kind;
    mostParts = std::clamp(mostParts, 1, kMostParts);
    std::vector<Ranking<Combination>> rankings(std::size_t(mostParts),
                                               Ranking<Combination>(std::max(best, 1)));
    const auto answers = [&] {
        QList<QList<Combination>> out;
        for (const auto &r : rankings)
            out << r.answers();
        return out;
    };
    if (m_parts.empty() || !(target > 0))
        return answers();
    const double t = tolerancePercent / 100;
    const double T = target;
    const double perOhm = 1 / T;
    const auto error = [=](double v) { return std::abs(v - T) * perOhm; };
    const auto made = [=](const Network &n) {
        Combination c;
        c.network = n;
        c.ohms = n.ohms();
        c.error = (c.ohms - T) / T;
        c.minOhms = n.ohms(1 - t);
        c.maxOhms = n.ohms(1 + t);
        return c;
    };
    const double *v = m_parts.data();
    const PairTable &pairs = *m_pairs;
    const double *P = pairs.values();
    const std::size_t n = m_parts.size();
    const std::size_t m = pairs.size();
    const auto part = [&](std::size_t i) { return Network::part(v[i]); };
    const auto pair = [&](std::size_t i) { return pairs.network(i, v); };
    const auto p1 = [&](std::size_t i) { return pairs.first(i, v); };
    const auto p2 = [&](std::size_t i) { return pairs.second(i, v); };

    // one part
    {
        Ranking<Combination> &r = rankings[0];
        scanAround(
            0, n, lowerBound(v, n, T), r, [&](std::size_t i) { return error(v[i]); },
            [&](std::size_t i, double e) {
                r.offer(
                    e, [&] { return networkSketch(v[i]); }, [&] { return made(part(i)); });
            });
    }
    // two: a pair
    if (mostParts >= 2) {
        Ranking<Combination> &r = rankings[1];
        scanAround(
            0, m, pairs.lowerBound(T), r, [&](std::size_t i) { return error(P[i]); },
            [&](std::size_t i, double e) {
                r.offer(
                    e, [&] { return networkSketch(p1(i), p2(i)); }, [&] { return made(pair(i)); });
            });
    }
    // three: a part in series or in parallel with a pair
    if (mostParts >= 3) {
        Ranking<Combination> &r = rankings[2];
        for (std::size_t ia = 0; ia < n && !stopped(stop); ++ia) {
            const double a = v[ia];
            if (a <= T * (1 + r.reach())) {
                scanAround(
                    0, m, pairs.lowerBound(T - a), r,
                    [&](std::size_t q) { return error(a + P[q]); },
                    [&](std::size_t q, double e) {
                        r.offer(
                            e, [&] { return networkSketch(a, p1(q), p2(q)); },
                            [&] { return made(Network::joined(Kind::Series, part(ia), pair(q))); });
                    });
            }
            if (a >= T * (1 - r.reach())) {
                const double needed = a > T ? a * T / (a - T) : kInfinity;
                scanAround(
                    0, m, pairs.lowerBound(needed), r,
                    [&](std::size_t q) { return error(a * P[q] / (a + P[q])); },
                    [&](std::size_t q, double e) {
                        r.offer(
                            e, [&] { return networkSketch(a, p1(q), p2(q)); },
                            [&] {
                                return made(Network::joined(Kind::Parallel, part(ia), pair(q)));
                            });
                    });
            }
        }
    }
    if (mostParts >= 4) {
        Ranking<Combination> &r = rankings[3];
        // a pair p in series with a pair q, p no larger: q is from half the value to the
        // value less the smallest pair, a range that holds far fewer pairs than the one
        // below half the value. From its top down, p's place rises as q falls.
        const auto seriesOfPairs = [&](std::size_t j, std::size_t at) {
            const double q = P[j];
            // p from low - q to high - q (widened by a margin of the value, above either)
            if (const double reach = r.reach();
                reach < kInfinity &&
                !pairs.mayHold(T * (1 - reach - kWiden) - q, T * (1 + reach + kWiden) - q))
                return;
            // Once the worst answer kept is exact and of two values at most, a pair of two
            // values ranks only beside a pair of those same values: six to weigh, not the
            // many exact sums a target of the series has (and none beside a worst of one).
            if (r.onlyTiesRank() && r.worstDistinct() <= 2 && p1(j) != p2(j)) {
                if (r.worstDistinct() == 1)
                    return;
                const double x = p1(j), y = p2(j);
                for (const std::pair<double, double> &parts : {std::pair{x, x}, {x, y}, {y, y}}) {
                    const double u = parts.first, w = parts.second;
                    for (const Kind kind : {Kind::Series, Kind::Parallel}) {
                        const double other = kind == Kind::Series ? u + w : u * w / (u + w);
                        r.offer(
                            error(other + q), [&] { return networkSketch(u, w, x, y); },
                            [&] {
                                return made(Network::joined(
                                    Kind::Series,
                                    Network::joined(kind, Network::part(u), Network::part(w)),
                                    pair(j)));
                            });
                    }
                }
                return;
            }
            scanAround(
                0, j + 1, at, r, [&](std::size_t i) { return error(P[i] + q); },
                [&](std::size_t i, double e) {
                    r.offer(
                        e, [&] { return networkSketch(p1(i), p2(i), p1(j), p2(j)); },
                        [&] { return made(Network::joined(Kind::Series, pair(i), pair(j))); });
                });
        };
        const std::size_t split = std::min(m, pairs.lowerBound(T - P[0]) + 1);
        std::size_t other = 0;
        for (std::size_t j = split; j-- > 0 && 2 * P[j] >= T * (1 - r.reach());) {
            if ((j & 0xfff) == 0 && stopped(stop))
                break;
            while (other < j && P[other] < T - P[j])
                ++other;
            seriesOfPairs(j, other);
        }
        // above it every sum is above the value: only while the reach allows
        for (std::size_t j = split; j < m && P[j] + P[0] <= T * (1 + r.reach()); ++j)
            seriesOfPairs(j, 0);
        // a pair in parallel with a pair: the smaller is above the value, below twice it
        other = m;
        for (std::size_t i = pairs.lowerBound(T * (1 - r.reach()));
             i < m && P[i] <= 2 * T * (1 + r.reach()); ++i) {
            if ((i & 0xfff) == 0 && stopped(stop))
                break;
            const double p = P[i];
            const double needed = p > T ? p * T / (p - T) : kInfinity;
            while (other > 0 && P[other - 1] >= needed)
                --other;
            if (const double reach = r.reach(); reach < kInfinity) {
                // p ∥ q from low to high: q from inParallel(low) to inParallel(high)
                const double low = T * (1 - reach), high = T * (1 + reach);
                if (low >= p)
                    continue;
                const double qLow = low <= 0 ? 0 : p * low / (p - low);
                const double qHigh = high >= p ? kInfinity : p * high / (p - high);
                if (!pairs.mayHold(qLow * (1 - kWiden), qHigh * (1 + kWiden)))
                    continue;
            }
            scanAround(
                i, m, other, r, [&](std::size_t q) { return error(p * P[q] / (p + P[q])); },
                [&](std::size_t q, double e) {
                    r.offer(
                        e, [&] { return networkSketch(p1(i), p2(i), p1(q), p2(q)); },
                        [&] { return made(Network::joined(Kind::Parallel, pair(i), pair(q))); });
                });
        }
        // a part in series with (a part in parallel with a pair): every part in series is
        // below the value, and the parallel part b above what is left of it
        for (std::size_t ia = 0; ia < n && v[ia] <= T * (1 + r.reach()); ++ia) {
            if (stopped(stop))
                break;
            const double a = v[ia];
            const double left = T - a;
            // b ∥ q must come from low to high, below b (the reach only narrows meanwhile)
            const double reach = r.reach();
            const double low = T * (1 - reach) - a, high = T * (1 + reach) - a;
            for (std::size_t ib = lowerBound(v, n, low); ib < n; ++ib) {
                const double b = v[ib];
                if (reach < kInfinity) {
                    const double qLow = low <= 0 ? 0 : b * low / (b - low);
                    const double qHigh = high >= b ? kInfinity : b * high / (b - high);
                    if (!pairs.mayHold(qLow * (1 - kWiden), qHigh * (1 + kWiden)))
                        continue;
                }
                const double needed = left <= 0 ? 0 : b > left ? b * left / (b - left) : kInfinity;
                scanAround(
                    0, m, pairs.lowerBound(needed), r,
                    [&](std::size_t q) { return error(a + b * P[q] / (b + P[q])); },
                    [&](std::size_t q, double e) {
                        r.offer(
                            e, [&] { return networkSketch(a, b, p1(q), p2(q)); },
                            [&] {
                                return made(Network::joined(
                                    Kind::Series, part(ia),
                                    Network::joined(Kind::Parallel, part(ib), pair(q))));
                            });
                    });
            }
        }
        // a part in parallel with (a part in series with a pair): the parallel part is
        // above the value, and the series part b below what the other branch must be
        for (std::size_t ia = lowerBound(v, n, T * (1 - r.reach())); ia < n; ++ia) {
            if (stopped(stop))
                break;
            const double a = v[ia];
            const double branch = a > T ? a * T / (a - T) : kInfinity;
            // a ∥ (b + q) must come from low to high, below a: b + q from sLow to sHigh,
            // and b below sHigh (the reach only narrows meanwhile)
            const double reach = r.reach();
            const double low = T * (1 - reach), high = T * (1 + reach);
            // (widened by a margin of the largest b + q, past the rounding of either end)
            const double sHigh = high >= a ? kInfinity : a * high / (a - high);
            const double margin = sHigh * kWiden;
            const double sLow = (low <= 0 ? 0 : a * low / (a - low)) - margin;
            const double sHighWide = sHigh + margin;
            const bool narrow = reach < kInfinity;
            // b + q reaches sLow only where b is at least sLow less the largest pair
            for (std::size_t ib = narrow ? lowerBound(v, n, sLow - P[m - 1]) : 0;
                 ib < n && v[ib] < sHighWide; ++ib) {
                const double b = v[ib];
                if (narrow && !pairs.mayHold(sLow - b, sHighWide - b))
                    continue;
                const double needed = std::max(branch - b, 0.0);
                scanAround(
                    0, m, pairs.lowerBound(needed), r,
                    [&](std::size_t q) {
                        const double s = b + P[q];
                        return error(a * s / (a + s));
                    },
                    [&](std::size_t q, double e) {
                        r.offer(
                            e, [&] { return networkSketch(a, b, p1(q), p2(q)); },
                            [&] {
                                return made(Network::joined(
                                    Kind::Parallel, part(ia),
                                    Network::joined(Kind::Series, part(ib), pair(q))));
                            });
                    });
            }
        }
    }
    if (stopped(stop))
        return {};
    return answers();
}

QList<QList<Division>> CombinationSolver::divide(double ratio, int mostParts, int best,
                                                 TotalRange total, double tolerancePercent,
                                                 const std::atomic<bool> *stop) const
{
    mostParts = std::clamp(mostParts, 2, kMostDividerParts);
    std::vector<Ranking<Division>> rankings(std::size_t(mostParts - 1),
                                            Ranking<Division>(std::max(best, 1)));
    const auto answers = [&] {
        QList<QList<Division>> out;
        for (const auto &r : rankings)
            out << r.answers();
        return out;
    };
    if (m_parts.empty() || !(ratio > 0 && ratio < 1))
        return answers();
    const double t = tolerancePercent / 100;
    const double r0 = ratio;
    const auto error = [=](double top, double bottom) {
        return std::abs(bottom / (top + bottom) - r0) / r0;
    };
    const auto made = [=](const Network &top, const Network &bottom) {
        Division d;
        d.top = top;
        d.bottom = bottom;
        const double a = top.ohms();
        const double b = bottom.ohms();
        d.ratio = b / (a + b);
        d.error = (d.ratio - r0) / r0;
        d.totalOhms = a + b;
        d.ratioMin = bottom.ohms(1 - t) / (top.ohms(1 + t) + bottom.ohms(1 - t));
        d.ratioMax = bottom.ohms(1 + t) / (top.ohms(1 - t) + bottom.ohms(1 + t));
        return d;
    };
    const double *v = m_parts.data();
    const PairTable &pairs = *m_pairs;
    const double *P = pairs.values();
    const std::size_t n = m_parts.size();
    const auto part = [&](std::size_t i) { return Network::part(v[i]); };
    const auto pair = [&](std::size_t i) { return pairs.network(i, v); };
    const auto p1 = [&](std::size_t i) { return pairs.first(i, v); };
    const auto p2 = [&](std::size_t i) { return pairs.second(i, v); };
    const auto partsFrom = [&](double x) { return lowerBound(v, n, x); };
    const auto partsTo = [&](double x) { return std::size_t(std::upper_bound(v, v + n, x) - v); };
    const double topPerBottom = (1 - r0) / r0;

    // two parts: for each bottom, the top that gives the ratio
    {
        Ranking<Division> &r = rankings[0];
        for (std::size_t ib = 0; ib < n && v[ib] < total.to; ++ib) {
            const double b = v[ib];
            scanAround(
                partsFrom(total.from - b), partsTo(total.to - b), partsFrom(b * topPerBottom), r,
                [&](std::size_t ia) { return error(v[ia], b); },
                [&](std::size_t ia, double e) {
                    r.offer(
                        e, [&] { return dividerSketch(v[ia] + b, v[ia], b); },
                        [&] { return made(part(ia), part(ib)); });
                });
        }
    }
    if (mostParts >= 3 && !stopped(stop)) {
        Ranking<Division> &r = rankings[1];
        for (std::size_t i = 0; i < n && v[i] < total.to; ++i) {
            if (stopped(stop))
                break;
            const double x = v[i];
            // a pair on top of a part
            scanAround(
                pairs.lowerBound(total.from - x), pairs.upperBound(total.to - x),
                pairs.lowerBound(x * topPerBottom), r,
                [&](std::size_t q) { return error(P[q], x); },
                [&](std::size_t q, double e) {
                    r.offer(
                        e, [&] { return dividerSketch(P[q] + x, p1(q), p2(q), x); },
                        [&] { return made(pair(q), part(i)); });
                });
            // a part on top of a pair
            scanAround(
                pairs.lowerBound(total.from - x), pairs.upperBound(total.to - x),
                pairs.lowerBound(x / topPerBottom), r,
                [&](std::size_t q) { return error(x, P[q]); },
                [&](std::size_t q, double e) {
                    r.offer(
                        e, [&] { return dividerSketch(x + P[q], x, p1(q), p2(q)); },
                        [&] { return made(part(i), pair(q)); });
                });
        }
    }
    if (stopped(stop))
        return {};
    return answers();
}

} // namespace vintoral
