/*
 * Ranks the resistors that a row of seen colour bands could be and gives each a probability.
 * ranked tries the row in both directions and with up to two end bands left out; choicesOf narrows
 * each band to its likeliest colours, and readAll walks their combinations. Each one that
 * Resistor::read accepts is turned into numbers by featuresOf, which scoreOf weighs into one sum.
 * ranked then keeps the best reading of each colour sequence and shares the probability out among
 * them and the case that none is right.
 */
#include "core/rules/BandReadings.h"

#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace vintoral::BandReadings {

namespace {

// the log-likelihood of a colour seen as very unlikely: one wrong band is costly, not fatal
constexpr double kFloor = 1e-4;
// a band tries its likeliest few colours only
constexpr qsizetype kColoursTried = 6;
// bands at the ends that may be something else
constexpr qsizetype kMostLeftOut = 2;

struct Choice
{
    int code;
    double logLikelihood;
};

QList<Choice> choicesOf(const Band &band)
{
    // A chosen colour is certain: its log-likelihood of 0 costs nothing, and no other colour is
    // tried.
    if (band.chosen)
        return {{*band.chosen, 0.0}};
    QList<std::pair<int, double>> sorted = band.colours;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.second > b.second; });
    QList<Choice> choices;
    for (const auto &[code, p] : sorted) {
        // The list is sorted, so the first unlikely colour ends it. The likeliest is kept however
        // unlikely it is, since a band without choices would leave readAll nothing to read.
        if (choices.size() == kColoursTried || (p < kUnlikely && !choices.isEmpty()))
            break;
        // The floor keeps log(0), minus infinity, out of the sums; the worst a band can cost is
        // ln(0.0001), about -9.2.
        choices.append({code, std::log(std::max(p, kFloor))});
    }
    return choices;
}

// The features of one reading of bands lying at these positions, as written.
std::array<double, kFeatureCount> featuresOf(const Resistor &r, const QList<double> &positions,
                                             double colourEvidence, double blueness, int leftOut,
                                             double leftOutStrength, double endRoom)
{
    // Zeroed first, so ToleranceGap stays neutral for three bands or when the spacing is not
    // positive.
    std::array<double, kFeatureCount> f{};
    const QList<int> &codes = r.bands();
    const qsizetype n = codes.size();
    f[ColourEvidence] = colourEvidence;
    f[InE24] = StandardValues::holds(StandardValues::Series::E24, r.value()) ? 1 : 0;
    // A reading without a tolerance counts as ±20%.
    const double tolerance = r.tolerancePercent().value_or(20);
    f[InE96Only] = tolerance <= 1 && f[InE24] == 0 &&
                           StandardValues::holds(StandardValues::Series::E96, r.value())
                       ? 1
                       : 0;
    if (n >= 4) {
        const double spacing = (positions.back() - positions.front()) / double(n - 1);
        // On six bands the coefficient comes last, so the tolerance is the band before it.
        const qsizetype tol = n == 6 ? n - 2 : n - 1;
        // How much wider the gap before the tolerance is than the first gap, in mean gaps. Bands
        // at 0.1, 0.2, 0.3 and 0.6 have a mean gap of 0.167 and give (0.3 - 0.1) / 0.167 = 1.2.
        if (spacing > 0)
            f[ToleranceGap] =
                ((positions[tol] - positions[tol - 1]) - (positions[1] - positions[0])) / spacing;
    }
    // Blueness speaks for ±1% or tighter and against ±5%: 0.8 gives +0.8 for the one and -0.8 for
    // the other.
    f[BodyAgrees] = tolerance <= 1 ? blueness : tolerance == 5 ? -blueness : 0;
    f[UsualTolerance] = tolerance == 5 || tolerance == 1 ? 1 : 0;
    f[FirstDigitBlack] = codes.front() == 0 ? 1 : 0;
    const int multiplier = codes[n >= 5 ? 3 : 2];
    const auto exponent = exponentOfCode(multiplier);
    f[UsualMultiplier] = exponent && *exponent >= -1 && *exponent <= 6 ? 1 : 0;
    f[BandLeftOut] = leftOut;
    f[BodyCount] = n == 5 ? blueness : n == 4 ? -blueness : 0;
    f[LeftOutStrength] = leftOutStrength;
    f[EndRoom] = endRoom;
    f[UsualValue] = r.ohms() >= 1 && r.ohms() <= 1e7 ? 1 : 0;
    return f;
}

double scoreOf(const std::array<double, kFeatureCount> &f, const Weights &w)
{
    double s = 0;
    for (int i = 0; i < kFeatureCount; ++i)
        s += f[i] * w.of[i];
    return s;
}

// Every reading of these bands in this order, the colours tried band by band; a colour
// that means nothing in its place ends the branch.
void readAll(const QList<QList<Choice>> &choices, const QList<double> &positions,
             const Evidence &evidence, bool fromFirstEnd, int leftOut, double leftOutStrength,
             QList<Reading> &into)
{
    const qsizetype n = choices.size();
    // One buffer serves all branches: each depth overwrites its own place, so at the end it holds
    // exactly the current combination.
    QList<int> codes(n);
    const auto step = [&](auto &&self, qsizetype at, double evidenceSoFar) -> void {
        if (at == n) {
            const auto r = Resistor::read(codes);
            if (!r)
                return;
            // The probability stays 0 until ranked has all readings to compare. The room
            // difference changes sign with the direction, so it is always the room after the last
            // band read less that before the first.
            Reading reading{*r, fromFirstEnd, 0,
                            featuresOf(*r, positions, evidenceSoFar, evidence.blueness, leftOut,
                                       leftOutStrength,
                                       fromFirstEnd ? evidence.roomAfter - evidence.roomBefore
                                                    : evidence.roomBefore - evidence.roomAfter)};
            into.append(reading);
            return;
        }
        const BandRole role = roleOfBand(int(n), int(at) + 1);
        for (const Choice &c : choices[at]) {
            if (!meansSomething(role, c.code))
                continue;
            codes[at] = c.code;
            self(self, at + 1, evidenceSoFar + c.logLikelihood);
        }
    };
    step(step, 0, 0.0);
}

// Indexed by Feature, so the names must stand in the order of its values; nameOf and featureNamed
// both rely on it.
constexpr std::array<const char *, kFeatureCount> kFeatureNames = {
    "ColourEvidence",  "InE24",           "InE96Only",       "ToleranceGap", "BodyAgrees",
    "UsualTolerance",  "FirstDigitBlack", "UsualMultiplier", "BandLeftOut",  "BodyCount",
    "LeftOutStrength", "EndRoom",         "UsualValue"};

} // namespace

QLatin1StringView nameOf(Feature feature)
{
    return QLatin1StringView(kFeatureNames[feature]);
}

std::optional<Feature> featureNamed(QStringView name)
{
    for (int i = 0; i < kFeatureCount; ++i) {
        if (name == QLatin1StringView(kFeatureNames[i]))
            return Feature(i);
    }
    return std::nullopt;
}

// With certain colours, 330 ohms ±5% on four bands earns 2 + 1.5 + 1 + 1 = 5.5 for series,
// tolerance, multiplier and value, before spacing, body and end room count. Leaving a band out
// costs 3, which alone divides the odds by e^3, about 20.
Weights plainWeights()
{
    Weights w;
    w.of[ColourEvidence] = 1.0;
    w.of[InE24] = 2.0;
    w.of[InE96Only] = 1.0;
    w.of[ToleranceGap] = 0.5;
    w.of[BodyAgrees] = 2.0;
    w.of[UsualTolerance] = 1.5;
    w.of[FirstDigitBlack] = -2.0;
    w.of[UsualMultiplier] = 1.0;
    w.of[BandLeftOut] = -3.0;
    w.of[BodyCount] = 3.0;
    w.of[LeftOutStrength] = -1.0;
    w.of[EndRoom] = 2.0;
    w.of[UsualValue] = 1.0;
    w.noneOfThese = -2.0;
    return w;
}

QList<Reading> ranked(const Evidence &evidence, const Weights &weights, qsizetype most)
{
    QList<Reading> all;
    const qsizetype n = evidence.bands.size();
    // the bands seen, and the same with one or two at the ends left out (a lead's mark,
    // a reflection or the body's end taken for a band)
    for (qsizetype dropFirst = 0; dropFirst <= kMostLeftOut; ++dropFirst) {
        // Both ends share the limit of two, which makes six cuts at most; those that do not leave
        // three to six bands are passed over.
        for (qsizetype dropLast = 0; dropFirst + dropLast <= kMostLeftOut; ++dropLast) {
            const qsizetype count = n - dropFirst - dropLast;
            if (count < 3 || count > 6)
                continue;
            const QList<Band> bands = evidence.bands.mid(dropFirst, count);
            for (const bool fromFirst : {true, false}) {
                if (evidence.fromFirstEnd && *evidence.fromFirstEnd != fromFirst)
                    continue;
                QList<Band> written = bands;
                if (!fromFirst)
                    std::reverse(written.begin(), written.end());
                QList<QList<Choice>> choices;
                QList<double> positions;
                for (const Band &b : written) {
                    choices.append(choicesOf(b));
                    // Mirrored for the other direction, 0.2 becoming 0.8, so that positions still
                    // grow in reading order, as the gaps in featuresOf need.
                    positions.append(fromFirst ? b.position : 1.0 - b.position);
                }
                double leftOutStrength = 0;
                for (qsizetype i = 0; i < n; ++i) {
                    if (i < dropFirst || i >= n - dropLast)
                        leftOutStrength += evidence.bands[i].strength;
                }
                readAll(choices, positions, evidence, fromFirst, int(dropFirst + dropLast),
                        leftOutStrength, all);
            }
        }
    }
    if (all.isEmpty())
        return {};
    // the same bands read two ways (a band left out, or not) are one reading: its best
    std::sort(all.begin(), all.end(), [&](const Reading &a, const Reading &b) {
        return scoreOf(a.features, weights) > scoreOf(b.features, weights);
    });
    QList<Reading> distinct;
    QSet<QList<int>> seen;
    // The list runs from best to worst, so the first reading met of a colour sequence is its best
    // and the order carries over.
    for (const Reading &r : all) {
        if (!seen.contains(r.resistor.bands())) {
            seen.insert(r.resistor.bands());
            distinct.append(r);
        }
    }
    // Taking the largest score off every exponent keeps exp from overflowing and cancels out in
    // the division. A single reading at 1 against noneOfThese at -2 gives 1 / (1 + e^-3), about
    // 0.95.
    const double best = std::max(scoreOf(distinct.front().features, weights), weights.noneOfThese);
    double total = std::exp(weights.noneOfThese - best);
    for (const Reading &r : distinct)
        total += std::exp(scoreOf(r.features, weights) - best);
    for (Reading &r : distinct)
        r.probability = std::exp(scoreOf(r.features, weights) - best) / total;
    // Cut only after the division, so the readings kept still have their share of the whole and
    // need not add up to 1.
    if (distinct.size() > most)
        distinct.resize(most);
    return distinct;
}

} // namespace vintoral::BandReadings
