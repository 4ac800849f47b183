#include "core/rules/CombinationSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vintoral {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Errors this close are a tie.
constexpr double kTie = 1e-12;
// How far past the worst answer kept a search still looks: a tie, and the rounding of
// the search's own arithmetic, which differs from the parts' in the last bits.
constexpr double kReachBeyond = kTie + 1e-11;

// The answers kept for one count of parts: at most `best`, best first.
template <typename Answer>
class Ranking
{
public:
    explicit Ranking(int best) : m_best(best) {}

    // How large an error the search still has to look at.
    double reach() const { return m_kept.size() < std::size_t(m_best) ? kInfinity : m_reach; }

    // A candidate whose error the search puts at `error`; make() builds it when it may
    // rank.
    template <typename Make>
    void offer(double error, const Make &make)
    {
        if (error > reach())
            return;
        Kept k{make(), 0, 0, 0};
        k.absError = std::abs(k.answer.error);
        k.distinct = distinctValues(k.answer);
        k.total = totalOhms(k.answer);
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
        m_reach = m_kept.back().absError + kReachBeyond;
    }

    QList<Answer> answers() const
    {
        QList<Answer> out;
        for (const Kept &k : m_kept)
            out << k.answer;
        return out;
    }

private:
    struct Kept
    {
        Answer answer;
        double absError;
        int distinct;
        double total;
    };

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
        if (a.total != b.total)
            return a.total < b.total;
        return ordered(a.answer, b.answer);
    }

    int m_best;
    double m_reach = kInfinity;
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

bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

std::size_t lowerBound(const std::vector<double> &values, double x)
{
    return std::size_t(std::lower_bound(values.begin(), values.end(), x) - values.begin());
}

} // namespace

// Every network of two parts, series and parallel, sorted by value, with an index of
// buckets for finding a value in one step: a bucket holds the values whose leading bits
// (the exponent and the first mantissa bits of the double) are the same, so the buckets
// are in the values' order.
class CombinationSolver::PairTable
{
public:
    explicit PairTable(const std::vector<double> &parts)
    {
        const std::size_t n = parts.size();
        const std::size_t count = n * (n + 1);
        std::vector<double> values;
        std::vector<std::uint32_t> codes;
        values.reserve(count);
        codes.reserve(count);
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i; j < n; ++j) {
                const double a = parts[i];
                const double b = parts[j];
                values.push_back(a + b);
                codes.push_back(std::uint32_t(i | j << kIndexBits));
                values.push_back(a * b / (a + b));
                codes.push_back(std::uint32_t(i | j << kIndexBits | kParallel));
            }
        }
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        m_base = keyOf(*least);
        const std::size_t buckets = std::size_t(keyOf(*most) - m_base) + 1;
        m_start.assign(buckets + 1, 0);
        for (double v : values)
            ++m_start[bucketOf(v) + 1];
        for (std::size_t b = 0; b < buckets; ++b)
            m_start[b + 1] += m_start[b];
        std::vector<std::uint32_t> next(m_start.begin(), m_start.end() - 1);
        m_value.resize(count);
        m_code.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t to = next[bucketOf(values[i])]++;
            m_value[to] = values[i];
            m_code[to] = codes[i];
        }
        // each bucket holds a few: sorted in place
        for (std::size_t b = 0; b < buckets; ++b) {
            for (std::uint32_t i = m_start[b] + 1; i < m_start[b + 1]; ++i) {
                const double v = m_value[i];
                const std::uint32_t c = m_code[i];
                std::uint32_t k = i;
                for (; k > m_start[b] && m_value[k - 1] > v; --k) {
                    m_value[k] = m_value[k - 1];
                    m_code[k] = m_code[k - 1];
                }
                m_value[k] = v;
                m_code[k] = c;
            }
        }
    }

    std::size_t size() const { return m_value.size(); }
    double operator[](std::size_t i) const { return m_value[i]; }

    // The first entry at or above x.
    std::size_t lowerBound(double x) const
    {
        if (!(x > m_value.front()))
            return 0;
        if (x > m_value.back())
            return m_value.size();
        std::size_t i = m_start[bucketOf(x)];
        while (m_value[i] < x)
            ++i;
        return i;
    }
    // The first entry above x.
    std::size_t upperBound(double x) const
    {
        std::size_t i = lowerBound(x);
        while (i < m_value.size() && m_value[i] == x)
            ++i;
        return i;
    }

    Network network(std::size_t i, const std::vector<double> &parts) const
    {
        const std::uint32_t c = m_code[i];
        const std::uint32_t mask = (1u << kIndexBits) - 1;
        return Network::joined((c & kParallel) ? Network::Kind::Parallel : Network::Kind::Series,
                               Network::part(parts[c & mask]),
                               Network::part(parts[(c >> kIndexBits) & mask]));
    }

private:
    static constexpr int kIndexBits = 11; // PartValues::kMostValues fits
    static constexpr std::uint32_t kParallel = 1u << (2 * kIndexBits);
    // The exponent and the first 14 bits of the mantissa: a bucket spans 1/16384 of a
    // power of two.
    static constexpr int kKeyShift = 52 - 14;

    static std::uint64_t keyOf(double x)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits >> kKeyShift;
    }
    std::size_t bucketOf(double x) const { return std::size_t(keyOf(x) - m_base); }

    std::vector<double> m_value;
    std::vector<std::uint32_t> m_code;
    std::vector<std::uint32_t> m_start; // the first entry of each bucket
    std::uint64_t m_base = 0;
};

CombinationSolver::CombinationSolver(const QList<double> &partOhms)
    : m_parts(partOhms.begin(), partOhms.end())
{
    if (!m_parts.empty())
        m_pairs = std::make_unique<PairTable>(m_parts);
}

CombinationSolver::~CombinationSolver() = default;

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
    const std::vector<double> &v = m_parts;
    const PairTable &pairs = *m_pairs;
    const std::size_t n = v.size();
    const std::size_t m = pairs.size();
    const auto part = [&](std::size_t i) { return Network::part(v[i]); };
    const auto pair = [&](std::size_t i) { return pairs.network(i, v); };

    // one part
    {
        Ranking<Combination> &r = rankings[0];
        scanAround(
            0, n, lowerBound(v, T), r, [&](std::size_t i) { return error(v[i]); },
            [&](std::size_t i, double e) { r.offer(e, [&] { return made(part(i)); }); });
    }
    // two: a pair
    if (mostParts >= 2) {
        Ranking<Combination> &r = rankings[1];
        scanAround(
            0, m, pairs.lowerBound(T), r, [&](std::size_t i) { return error(pairs[i]); },
            [&](std::size_t i, double e) { r.offer(e, [&] { return made(pair(i)); }); });
    }
    // three: a part in series or in parallel with a pair
    if (mostParts >= 3) {
        Ranking<Combination> &r = rankings[2];
        for (std::size_t ia = 0; ia < n && !stopped(stop); ++ia) {
            const double a = v[ia];
            if (a <= T * (1 + r.reach())) {
                scanAround(
                    0, m, pairs.lowerBound(T - a), r,
                    [&](std::size_t q) { return error(a + pairs[q]); },
                    [&](std::size_t q, double e) {
                        r.offer(e, [&] {
                            return made(Network::joined(Kind::Series, part(ia), pair(q)));
                        });
                    });
            }
            if (a >= T * (1 - r.reach())) {
                const double needed = a > T ? a * T / (a - T) : kInfinity;
                scanAround(
                    0, m, pairs.lowerBound(needed), r,
                    [&](std::size_t q) { return error(a * pairs[q] / (a + pairs[q])); },
                    [&](std::size_t q, double e) {
                        r.offer(e, [&] {
                            return made(Network::joined(Kind::Parallel, part(ia), pair(q)));
                        });
                    });
            }
        }
    }
    if (mostParts >= 4) {
        Ranking<Combination> &r = rankings[3];
        // a pair in series with a pair, the smaller first: the smaller is at most half
        for (std::size_t i = 0; i < m && 2 * pairs[i] <= T * (1 + r.reach()); ++i) {
            if (stopped(stop))
                break;
            const double p = pairs[i];
            scanAround(
                i, m, pairs.lowerBound(T - p), r,
                [&](std::size_t q) { return error(p + pairs[q]); },
                [&](std::size_t q, double e) {
                    r.offer(e,
                            [&] { return made(Network::joined(Kind::Series, pair(i), pair(q))); });
                });
        }
        // a pair in parallel with a pair: the smaller is above the value, below twice it
        for (std::size_t i = pairs.lowerBound(T * (1 - r.reach()));
             i < m && pairs[i] <= 2 * T * (1 + r.reach()); ++i) {
            if (stopped(stop))
                break;
            const double p = pairs[i];
            const double needed = p > T ? p * T / (p - T) : kInfinity;
            scanAround(
                i, m, pairs.lowerBound(needed), r,
                [&](std::size_t q) { return error(p * pairs[q] / (p + pairs[q])); },
                [&](std::size_t q, double e) {
                    r.offer(
                        e, [&] { return made(Network::joined(Kind::Parallel, pair(i), pair(q))); });
                });
        }
        // a part in series with (a part in parallel with a pair): every part in series is
        // below the value, and the parallel part b above what is left of it
        for (std::size_t ia = 0; ia < n && v[ia] <= T * (1 + r.reach()); ++ia) {
            if (stopped(stop))
                break;
            const double a = v[ia];
            const double left = T - a;
            for (std::size_t ib = lowerBound(v, T * (1 - r.reach()) - a); ib < n; ++ib) {
                const double b = v[ib];
                const double needed = left <= 0 ? 0 : b > left ? b * left / (b - left) : kInfinity;
                scanAround(
                    0, m, pairs.lowerBound(needed), r,
                    [&](std::size_t q) { return error(a + b * pairs[q] / (b + pairs[q])); },
                    [&](std::size_t q, double e) {
                        r.offer(e, [&] {
                            return made(Network::joined(
                                Kind::Series, part(ia),
                                Network::joined(Kind::Parallel, part(ib), pair(q))));
                        });
                    });
            }
        }
        // a part in parallel with (a part in series with a pair): the parallel part is
        // above the value, and the series part b below what the other branch must be
        for (std::size_t ia = lowerBound(v, T * (1 - r.reach())); ia < n; ++ia) {
            if (stopped(stop))
                break;
            const double a = v[ia];
            const double branch = a > T ? a * T / (a - T) : kInfinity;
            for (std::size_t ib = 0; ib < n; ++ib) {
                const double b = v[ib];
                // the branch is above b: past the largest branch the reach allows, no b
                const double most = T * (1 + r.reach());
                if (a > most && b > a * most / (a - most))
                    break;
                const double needed = std::max(branch - b, 0.0);
                scanAround(
                    0, m, pairs.lowerBound(needed), r,
                    [&](std::size_t q) {
                        const double s = b + pairs[q];
                        return error(a * s / (a + s));
                    },
                    [&](std::size_t q, double e) {
                        r.offer(e, [&] {
                            return made(
                                Network::joined(Kind::Parallel, part(ia),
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
    const std::vector<double> &v = m_parts;
    const PairTable &pairs = *m_pairs;
    const std::size_t n = v.size();
    const auto part = [&](std::size_t i) { return Network::part(v[i]); };
    const auto pair = [&](std::size_t i) { return pairs.network(i, v); };
    const auto partsFrom = [&](double x) { return lowerBound(v, x); };
    const auto partsTo = [&](double x) {
        return std::size_t(std::upper_bound(v.begin(), v.end(), x) - v.begin());
    };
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
                    r.offer(e, [&] { return made(part(ia), part(ib)); });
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
                [&](std::size_t q) { return error(pairs[q], x); },
                [&](std::size_t q, double e) {
                    r.offer(e, [&] { return made(pair(q), part(i)); });
                });
            // a part on top of a pair
            scanAround(
                pairs.lowerBound(total.from - x), pairs.upperBound(total.to - x),
                pairs.lowerBound(x / topPerBottom), r,
                [&](std::size_t q) { return error(x, pairs[q]); },
                [&](std::size_t q, double e) {
                    r.offer(e, [&] { return made(part(i), pair(q)); });
                });
        }
    }
    if (stopped(stop))
        return {};
    return answers();
}

} // namespace vintoral
