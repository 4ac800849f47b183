#pragma once

#include "core/rules/Network.h"

#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QPoint>
#include <QSize>

#include <functional>

class QPainter;

namespace vintoral {

// A network of resistors drawn as a small schematic: parts in series left to right, a
// parallel group stacked between its two buses, each part a resistor with its bands and
// its value beside it. A divider stands upright: the input at the top, the top leg, the
// output's tap, the bottom leg and ground, each leg's series top to bottom.
class NetworkPicture
{
public:
    struct Part
    {
        QList<int> bands; // colour codes, first band first; none: its value alone
        QString value;    // as the window writes it
    };
    using PartOf = std::function<Part(double ohms)>;

    NetworkPicture(const QFontMetrics &metrics, PartOf partOf);

    QSize size(const Network &network) const;
    void draw(QPainter &painter, QPoint at, const Network &network, const QColor &ink) const;

    // A divider: input and output are the captions of its two ends ("Vin", "Vout").
    QSize dividerSize(const Network &top, const Network &bottom, const QString &input,
                      const QString &output) const;
    void drawDivider(QPainter &painter, QPoint at, const Network &top, const Network &bottom,
                     const QString &input, const QString &output, const QColor &ink) const;

private:
    QSize sizeOf(const Network &n, bool upright) const;
    void drawAt(QPainter &p, QPoint at, const Network &n, bool upright, const QColor &ink) const;
    int bodyLength(int bands) const;

    QFontMetrics m_metrics;
    PartOf m_partOf;
};

} // namespace vintoral
