// The yardstick of the combinations benchmark: the method of the desktop calculator
// engineers use today, written out plainly. For every query it builds one list of every
// pair of parts (in series and in parallel), sorts it, then binary-searches it: for two
// parts the target; for three a part with a pair; for four a pair with a pair, and a part
// with a part and a pair. Each search looks at both neighbours of the value it needs, so
// it finds each count's best error as an exhaustive search does.
//
//     combinations_yardstick SERIES PARTS TARGET...
//
// prints each target's best relative error for each count of parts, one line a target.
#include "core/rules/PartValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

using namespace vintoral;

namespace {

struct Pair
{
    double value;
    int a;
    int b;
    bool parallel;
};

double parallel(double a, double b)
{
    return a * b / (a + b);
}

class Yardstick
{
public:
    Yardstick(std::vector<double> parts, double target)
        : m_parts(std::move(parts)), m_target(target)
    {
        // rebuilt for each query, as the calculator does on every click
        for (std::size_t i = 0; i < m_parts.size(); ++i)
            for (std::size_t j = i; j < m_parts.size(); ++j) {
                m_pairs.push_back({m_parts[i] + m_parts[j], int(i), int(j), false});
                m_pairs.push_back({parallel(m_parts[i], m_parts[j]), int(i), int(j), true});
            }
        std::sort(m_pairs.begin(), m_pairs.end(),
                  [](const Pair &x, const Pair &y) { return x.value < y.value; });
    }

    std::vector<double> bestErrors(int mostParts)
    {
        std::vector<double> best(mostParts, std::numeric_limits<double>::infinity());
        const double t = m_target;
        const auto take = [&](int count, double v) {
            best[count - 1] = std::min(best[count - 1], std::abs(v - t) / t);
        };
        // one part
        {
            const auto it = std::lower_bound(m_parts.begin(), m_parts.end(), t);
            if (it != m_parts.end())
                take(1, *it);
            if (it != m_parts.begin())
                take(1, *(it - 1));
        }
        if (mostParts >= 2)
            neighbours(t, [&](double p) { take(2, p); });
        if (mostParts >= 3) {
            for (double a : m_parts) {
                neighbours(t - a, [&](double p) { take(3, a + p); });
                neighbours(needed(a), [&](double p) { take(3, parallel(a, p)); });
            }
        }
        if (mostParts >= 4) {
            for (const Pair &x : m_pairs) {
                neighbours(t - x.value, [&](double p) { take(4, x.value + p); });
                neighbours(needed(x.value), [&](double p) { take(4, parallel(x.value, p)); });
            }
            for (double a : m_parts)
                for (double b : m_parts) {
                    // a in series with (b in parallel with a pair)
                    const double left = t - a;
                    const double inParallel = left <= 0  ? 0
                                              : b > left ? b * left / (b - left)
                                                         : HUGE_VAL;
                    neighbours(inParallel, [&](double p) { take(4, a + parallel(b, p)); });
                    // a in parallel with (b in series with a pair)
                    neighbours(needed(a) - b, [&](double p) { take(4, parallel(a, b + p)); });
                }
        }
        return best;
    }

private:
    // what must be in parallel with x to give the target (infinite when x is not above it)
    double needed(double x) const
    {
        return x > m_target ? x * m_target / (x - m_target) : HUGE_VAL;
    }

    template <typename F>
    void neighbours(double x, const F &f) const
    {
        const auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), x,
                                         [](const Pair &p, double v) { return p.value < v; });
        if (it != m_pairs.end())
            f(it->value);
        if (it != m_pairs.begin())
            f((it - 1)->value);
    }

    std::vector<double> m_parts;
    double m_target;
    std::vector<Pair> m_pairs;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: combinations_yardstick SERIES PARTS TARGET...\n");
        return 2;
    }
    const auto series = StandardValues::seriesNamed(QString::fromLatin1(argv[1]));
    const int mostParts = std::atoi(argv[2]);
    if (!series || mostParts < 1 || mostParts > 4)
        return 2;
    const PartValues parts = PartValues::ofSeries(*series, 10, 1e6);
    const std::vector<double> values(parts.ohms.begin(), parts.ohms.end());
    for (int i = 3; i < argc; ++i) {
        const double target = std::strtod(argv[i], nullptr);
        Yardstick y(values, target);
        std::string line;
        for (double e : y.bestErrors(mostParts)) {
            char number[32];
            std::snprintf(number, sizeof number, "%.17g ", e);
            line += number;
        }
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
