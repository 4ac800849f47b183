#pragma once

#include "core/rules/BandReadings.h"

#include <QLineF>
#include <QList>
#include <QPointF>

#include <optional>

namespace vintoral {

// A resistor read from a photo, and what the user corrects of it: the readings follow
// every correction, and each correction can be taken back, the last first. The photo's
// window shows it and the command line answers with it; neither keeps state of its own.
//
// Places are in the photo's pixels. The body runs from its first end to its second; each
// band lies across it at a point of that axis.
class PhotoReading
{
public:
    struct Band
    {
        QPointF at; // where it crosses the axis
        BandReadings::Band seen;
    };

    // What was seen: found (a body), the axis, its half width, the bands in order from
    // the first end, and the ranking's weights.
    void look(bool found, int others, QPointF firstEnd, QPointF secondEnd, double halfWidth,
              const BandReadings::Evidence &evidence, const BandReadings::Weights &weights);
    // A photo read afresh: nothing seen, nothing to take back.
    void clear();

    bool found() const { return m_state.found; }
    int others() const { return m_others; }
    QPointF end(int which) const { return which == 0 ? m_state.firstEnd : m_state.secondEnd; }
    double halfWidth() const { return m_state.halfWidth; }
    const QList<Band> &bands() const { return m_state.bands; }
    // The line band n (from 0) is drawn as, across the body.
    QLineF bandLine(int band) const;
    // Whether the readings start at the first end, as the user said; none: either.
    std::optional<bool> fromFirstEnd() const { return m_state.fromFirstEnd; }

    // The readings, best first, at most `most`.
    QList<BandReadings::Reading> readings(qsizetype most) const;

    // Corrections. A band's colour, as the user knows it.
    void chooseColour(int band, int code);
    // A band where none was seen, at the point of the axis nearest `at`.
    void addBand(QPointF at);
    void removeBand(int band);
    // An end of the body put where it is (0 the first, 1 the second): the bands keep
    // their places in the photo. Where nothing was found, the two ends make a body.
    void moveEnd(int which, QPointF to);
    // The readings from the other end than the best one's now.
    void turnRound();
    // Takes back the last correction; false when there is none.
    bool undo();
    bool canUndo() const { return !m_undo.isEmpty(); }

private:
    struct State
    {
        bool found = false;
        QPointF firstEnd, secondEnd;
        double halfWidth = 0;
        QList<Band> bands;
        std::optional<bool> fromFirstEnd;
    };
    void changing();
    BandReadings::Evidence evidence() const;
    double positionOf(QPointF at) const;

    State m_state;
    QList<State> m_undo;
    int m_others = 0;
    double m_blueness = 0;
    double m_roomBefore = 0, m_roomAfter = 0;
    BandReadings::Weights m_weights = BandReadings::plainWeights();
};

} // namespace vintoral
