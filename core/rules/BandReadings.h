#pragma once

#include "core/rules/Resistor.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace vintoral::BandReadings {

// What a look at a resistor saw, and the readings it allows, ranked by how likely each
// is. The bands come from a photo (or from a person correcting what it saw): each with
// how likely each colour is. What a person knows weighs in beside the colours: the
// tolerance band sits at one end after the widest gap, a blue body usually carries five
// bands at ±1% and a beige one four at ±5%, values are mostly of a standard series.

// One band as seen, in the order the bands lie along the body from its first end.
struct Band
{
    double position = 0; // along the body, from its first end, in the body's lengths
    double width = 0;    // in the body's lengths
    // how likely each colour is, by colour code; the codes not in it are unlikely
    QList<std::pair<int, double>> colours;
    std::optional<int> chosen; // a colour the user gave: certain
    double strength = 1;       // how much band it shows against the bands' middle one
};

struct Evidence
{
    QList<Band> bands;
    // how blue the unpainted body is, -1 (beige, brown) to 1 (blue); 0 when not known
    double blueness = 0;
    // how far the body reaches beyond its first band and beyond its last, in lengths of
    // the stretch between them
    double roomBefore = 0;
    double roomAfter = 0;
    // the end the value is read from, when the user said: true for the first end
    std::optional<bool> fromFirstEnd;
};

// What weighs how much: the ranking's score is the sum of each feature times its weight.
enum Feature {
    ColourEvidence,  // the log of the colours' likelihoods
    InE24,           // the value is of E24
    InE96Only,       // of E96 but not E24, on a ±1% or finer part
    ToleranceGap,    // the gap before the tolerance band against the one at the other end
    BodyAgrees,      // a blue body and ±1%, or a beige one and ±5%
    UsualTolerance,  // ±5% or ±1%
    FirstDigitBlack, // rare on a real part
    UsualMultiplier, // ×0.1 to ×1M
    BandLeftOut,     // bands seen at the ends read as none (something else on the body)
    BodyCount,       // a blue body and five bands, or a beige one and four
    LeftOutStrength, // how much band the bands left out showed
    EndRoom,         // the body reaches further beyond the tolerance band than the first
    UsualValue,      // 1 Ω to 10 MΩ
    kFeatureCount
};

// A feature's name, as the calibration file writes it ("ColourEvidence"), and back.
QLatin1StringView nameOf(Feature feature);
std::optional<Feature> featureNamed(QStringView name);

struct Weights
{
    std::array<double, kFeatureCount> of{};
    double noneOfThese = 0; // the score of "the right reading is not among them"
};

// Weights that rank sensibly without calibration.
Weights plainWeights();

struct Reading
{
    Resistor resistor;        // its bands as the value is written
    bool fromFirstEnd = true; // read from the first end of the evidence's bands
    double probability = 0;
    std::array<double, kFeatureCount> features{};
};

// Every reading the evidence allows (each band's likeliest few colours), best first,
// their probabilities summing to at most 1; at most `most` of them.
QList<Reading> ranked(const Evidence &evidence, const Weights &weights, qsizetype most);

// The colour probabilities below which a colour is not tried on a band.
inline constexpr double kUnlikely = 0.005;

} // namespace vintoral::BandReadings
