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

ToleranceColumn precisionColumn(const ToleranceColumn &designed)
{
    constexpr int kWider = 12;
    ToleranceColumn c = designed;
    c.entry.setWidth(designed.entry.width() - kWider);
    c.frame.adjust(-kWider, 0, 0, 0);
    c.clear.adjust(-kWider, 0, 0, 0);
    // "M Ohms" ends where the entry does; "K Ohms" keeps the same room from it
    c.units[2] = QRect(c.entry.right() - 57, designed.units[2].y(), 58, designed.units[2].height());
    c.units[1] = QRect(designed.units[1].x() - 4, designed.units[1].y(), 60,
                       designed.units[1].height());
    for (int i = 0; i < 3; ++i)
        c.caps[size_t(i)].setWidth(63);
    for (int i = 3; i < 6; ++i)
        c.caps[size_t(i)] =
            QRect(67, designed.caps[size_t(i)].y(), 57, designed.caps[size_t(i)].height());
    return c;
}

} // namespace BandLayout
