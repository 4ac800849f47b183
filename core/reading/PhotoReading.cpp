/*
 * Keeps the body's axis and its bands as points in the photo, and derives the readings from them
 * afresh at each call. Whatever a correction can change lives in State; each correction first
 * saves a whole copy through changing(), and undo() puts the last copy back. The measurements and
 * weights outside State come from look() and are not touched by corrections.
 */
#include "core/reading/PhotoReading.h"

#include <QtMath>

#include <algorithm>

namespace vintoral {

namespace {

// a band placed by hand is this wide, in the body's lengths
constexpr double kPlacedWidth = 0.05;

} // namespace

void PhotoReading::look(bool found, int others, QPointF firstEnd, QPointF secondEnd,
                        double halfWidth, const BandReadings::Evidence &evidence,
                        const BandReadings::Weights &weights)
{
    clear();
    m_state.found = found;
    m_others = others;
    m_state.firstEnd = firstEnd;
    m_state.secondEnd = secondEnd;
    m_state.halfWidth = halfWidth;
    m_blueness = evidence.blueness;
    m_roomBefore = evidence.roomBefore;
    m_roomAfter = evidence.roomAfter;
    m_weights = weights;
    m_state.fromFirstEnd = evidence.fromFirstEnd;
    // The evidence gives places as fractions of the axis. With ends at (100,50) and (300,50),
    // position 0.25 becomes the point (150,50).
    for (const BandReadings::Band &b : evidence.bands)
        m_state.bands.append({firstEnd + (secondEnd - firstEnd) * b.position, b});
}

void PhotoReading::clear()
{
    m_state = State();
    m_undo.clear();
    m_others = 0;
    m_blueness = m_roomBefore = m_roomAfter = 0;
}

QLineF PhotoReading::bandLine(int band) const
{
    const QPointF along = m_state.secondEnd - m_state.firstEnd;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return {};
    // The axis turned a quarter and scaled to the half width: for an axis 200 long on x and a half
    // width of 20, this is (0,20).
    const QPointF across(-along.y() / length * m_state.halfWidth,
                         along.x() / length * m_state.halfWidth);
    const QPointF at = m_state.bands[band].at;
    return {at - across, at + across};
}

// Projects the point onto the axis: 0 at the first end, 1 at the second. Points beyond the ends
// give values below 0 or above 1, unclamped; an axis without length gives 0.
double PhotoReading::positionOf(QPointF at) const
{
    const QPointF along = m_state.secondEnd - m_state.firstEnd;
    const double squared = QPointF::dotProduct(along, along);
    return squared <= 0 ? 0 : QPointF::dotProduct(at - m_state.firstEnd, along) / squared;
}

BandReadings::Evidence PhotoReading::evidence() const
{
    BandReadings::Evidence e;
    e.blueness = m_blueness;
    e.roomBefore = m_roomBefore;
    e.roomAfter = m_roomAfter;
    e.fromFirstEnd = m_state.fromFirstEnd;
    for (const Band &b : m_state.bands) {
        BandReadings::Band seen = b.seen;
        // moveEnd() shifts the axis but not the bands, so the stored position may be stale.
        // Swapping the ends turns 0.25 into 0.75, which is why the copy is also sorted below; the
        // order of m_state.bands, and so the callers' indices, stays.
        seen.position = positionOf(b.at);
        e.bands.append(seen);
    }
    std::sort(e.bands.begin(), e.bands.end(),
              [](const auto &a, const auto &b) { return a.position < b.position; });
    return e;
}

QList<BandReadings::Reading> PhotoReading::readings(qsizetype most) const
{
    if (!m_state.found)
        return {};
    return BandReadings::ranked(evidence(), m_weights, most);
}

void PhotoReading::changing()
{
    // Must run before the change, or undo() would restore the changed state.
    m_undo.append(m_state);
}

void PhotoReading::chooseColour(int band, int code)
{
    Q_ASSERT(band >= 0 && band < m_state.bands.size());
    changing();
    m_state.bands[band].seen.chosen = code;
}

void PhotoReading::addBand(QPointF at)
{
    changing();
    const QPointF along = m_state.secondEnd - m_state.firstEnd;
    const QPointF onAxis = m_state.firstEnd + along * positionOf(at);
    Band b;
    b.at = onAxis;
    b.seen.width = kPlacedWidth;
    const double position = positionOf(onAxis);
    // The new band goes before the first one further along, so after one at the same position.
    const auto place = std::find_if(m_state.bands.begin(), m_state.bands.end(),
                                    [&](const Band &o) { return positionOf(o.at) > position; });
    m_state.bands.insert(place, b);
}

void PhotoReading::removeBand(int band)
{
    Q_ASSERT(band >= 0 && band < m_state.bands.size());
    changing();
    m_state.bands.removeAt(band);
}

void PhotoReading::moveEnd(int which, QPointF to)
{
    changing();
    (which == 0 ? m_state.firstEnd : m_state.secondEnd) = to;
    if (!m_state.found && m_state.firstEnd != m_state.secondEnd) {
        m_state.found = true; // the user marked the body where none was found
        // A body marked by hand is given a half width of at least an eighth of its length: 25 for
        // a length of 200.
        m_state.halfWidth =
            std::max(m_state.halfWidth, QLineF(m_state.firstEnd, m_state.secondEnd).length() / 8);
    }
}

void PhotoReading::turnRound()
{
    const QList<BandReadings::Reading> best = readings(1);
    // The user's earlier choice wins over the best reading's direction; with neither, the first
    // end is assumed. From then on each call just flips the choice.
    const bool nowFromFirst =
        m_state.fromFirstEnd.value_or(best.isEmpty() ? true : best.front().fromFirstEnd);
    changing();
    m_state.fromFirstEnd = !nowFromFirst;
}

bool PhotoReading::undo()
{
    if (m_undo.isEmpty())
        return false;
    m_state = m_undo.takeLast();
    return true;
}

} // namespace vintoral
