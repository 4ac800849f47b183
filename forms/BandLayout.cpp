/*
 * Gives pixel rectangles for five and six bands: tables hold the bands' left edges, and the other
 * controls get a copy of their designed places, moved or widened.
 */
#include "BandLayout.h"

#include <QtGlobal>

namespace BandLayout {

namespace {

constexpr int kFive[] = {73, 93, 113, 133, 183};
constexpr int kSix[] = {71, 90, 109, 128, 168, 193};

} // namespace

QRect swatch(int bands, int n)
{
    Q_ASSERT((bands == 5 || bands == 6) && n >= 1 && n <= bands);
    const int x = bands == 5 ? kFive[n - 1] : kSix[n - 1];
    return {x, 20, bands == 5 ? 15 : 14, 49};
}

QRect button(int bands, int n)
{
    const QRect s = swatch(bands, n);
    return {s.x(), 21, s.width() + 1, 47};
}

Places precisionPlaces(const Places &designed, int widerBy)
{
    Q_ASSERT(widerBy >= kPrecisionWidening);
    Places p = designed;
    p.client.rwidth() += widerBy;
    // Half the widening keeps the panel centred; an odd one rounds down, 13 giving 6.
    p.panel.translate(widerBy / 2, 0);
    p.outerGroup.setWidth(designed.outerGroup.width() + widerBy);
    p.resultGroup.setWidth(designed.resultGroup.width() + widerBy);
    p.result.setWidth(designed.result.width() + widerBy);
    p.mark.translate(widerBy, 0);
    // the frame and the button widen by kPrecisionWidening; beyond that they move right
    const int shift = widerBy - kPrecisionWidening;
    // With widerBy 20 the shift is 8: the left edge moves 8, the right edge 20, and the width
    // grows by 12.
    p.frame = designed.frame.adjusted(shift, 0, widerBy, 0);
    p.clear = designed.clear.adjusted(shift, 0, widerBy, 0);
    for (size_t i = 0; i < 3; ++i)
        p.caps[i].setWidth(63);
    for (size_t i = 3; i < 6; ++i)
        p.caps[i] = QRect(67, designed.caps[i].y(), 57, designed.caps[i].height());
    return p;
}

} // namespace BandLayout
