/*
 * Draws a resistor network as a circuit, and two networks stacked as a divider with an output tap
 * and a ground sign. sizeOf measures by recursion over the members and drawAt repeats the same
 * walk to paint, so a spacing changed in one has to change in the other. A network, however
 * nested, meets its neighbours kWire from its top, or from its left when upright, so wires join
 * without knowing what is inside. Nothing here sets a font: the painter has to carry the one the
 * metrics describe.
 */
#include "NetworkPicture.h"

#include "core/rules/ColourTable.h"

#include <QPainter>

namespace vintoral {

namespace {

constexpr int kBody = 10;        // a resistor's thickness
constexpr int kWire = kBody / 2; // where a network's wire runs, from its top (or left)
constexpr int kGap = 12;         // the wire between two parts in series
constexpr int kLead = 8;         // from a parallel group's bus to its members
constexpr int kStack = 6;        // between the members of a parallel group

} // namespace

// partOf is asked again at each measuring and each drawing of a part, so it has to give the same
// bands and text for the same ohms, or wires and bodies no longer meet.
NetworkPicture::NetworkPicture(const QFontMetrics &metrics, PartOf partOf)
    : m_metrics(metrics), m_partOf(std::move(partOf))
{}

int NetworkPicture::bodyLength(int bands) const
{
    // Bands start 6 pixels in and repeat every 7, so four give 14 + 28 = 42, the last one covering
    // 27 to 31. A part without bands is still 21 long.
    return 14 + 7 * std::max(bands, 1);
}

QSize NetworkPicture::sizeOf(const Network &n, bool upright) const
{
    const int line = m_metrics.height();
    if (n.kind() == Network::Kind::Part) {
        const Part part = m_partOf(n.partOhms());
        const int body = bodyLength(int(part.bands.size()));
        const int text = m_metrics.horizontalAdvance(part.value);
        // across: the value under the body; upright: beside it
        return upright ? QSize(kBody + 4 + text, std::max(body, line))
                       : QSize(std::max(body, text), kBody + 2 + line);
    }
    // Series members lie side by side when the network runs across and stack when it is upright; a
    // parallel group does the opposite. Sizes add up in the direction of the row, and the largest
    // member decides the other.
    const bool along = (n.kind() == Network::Kind::Series) != upright; // members side by side
    int w = 0, h = 0;
    const QList<Network> &members = n.members();
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QSize s = sizeOf(members[i], upright);
        const int spacing = i == 0 ? 0 : (n.kind() == Network::Kind::Series ? kGap : kStack);
        if (along) {
            w += spacing + s.width();
            h = std::max(h, s.height());
        } else {
            h += spacing + s.height();
            w = std::max(w, s.width());
        }
    }
    // The leads lengthen a group only along the wire. Two members of 42 by 25 in a group lying
    // across stack to 25 + 6 + 25 = 56 high and come to 42 + 16 = 58 wide.
    if (n.kind() == Network::Kind::Parallel) // the buses either side
        (upright ? h : w) += 2 * kLead;
    return {w, h};
}

QSize NetworkPicture::size(const Network &network) const
{
    return sizeOf(network, false);
}

void NetworkPicture::drawAt(QPainter &p, QPoint at, const Network &n, bool upright,
                            const QColor &ink) const
{
    const QSize whole = sizeOf(n, upright);
    if (n.kind() == Network::Kind::Part) {
        const Part part = m_partOf(n.partOhms());
        const int length = bodyLength(int(part.bands.size()));
        const QRectF body =
            upright ? QRectF(at.x(), at.y(), kBody, length) : QRectF(at.x(), at.y(), length, kBody);
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0xE8, 0xD3, 0xA8));
        p.drawRoundedRect(body, 3, 3);
        for (qsizetype b = 0; b < part.bands.size(); ++b) {
            const QColor colour = QColor::fromRgb(lookOfCode(part.bands[b]).rgb);
            const double along = 6 + 7.0 * b;
            // Starting half a pixel in and one pixel shorter than the body is thick, a band leaves
            // the outline showing.
            p.fillRect(upright ? QRectF(body.left() + 0.5, body.top() + along, kBody - 1, 4)
                               : QRectF(body.left() + along, body.top() + 0.5, 4, kBody - 1),
                       colour);
        }
        // leads from the body to the network's ends
        if (upright)
            p.drawLine(QPointF(at.x() + kWire, body.bottom()),
                       QPointF(at.x() + kWire, at.y() + whole.height()));
        else
            p.drawLine(QPointF(body.right(), at.y() + kWire),
                       QPointF(at.x() + whole.width(), at.y() + kWire));
        const QRect text =
            upright ? QRect(at.x() + kBody + 4, at.y(), whole.width() - kBody - 4,
                            std::max(length, m_metrics.height()))
                    : QRect(at.x(), at.y() + kBody + 2, whole.width(), m_metrics.height());
        p.setPen(ink);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, part.value);
        return;
    }
    const QList<Network> &members = n.members();
    // Drawing a part leaves the pen equal to this one, so the wires drawn after each recursive
    // call need no new pen.
    p.setPen(QPen(ink, 1));
    if (n.kind() == Network::Kind::Series) {
        // one after the other along the wire, joined by it
        QPoint next = at;
        for (qsizetype i = 0; i < members.size(); ++i) {
            const QSize s = sizeOf(members[i], upright);
            drawAt(p, next, members[i], upright, ink);
            if (i + 1 < members.size()) {
                if (upright)
                    p.drawLine(next.x() + kWire, next.y() + s.height(), next.x() + kWire,
                               next.y() + s.height() + kGap);
                else
                    p.drawLine(next.x() + s.width(), next.y() + kWire, next.x() + s.width() + kGap,
                               next.y() + kWire);
            }
            next += upright ? QPoint(0, s.height() + kGap) : QPoint(s.width() + kGap, 0);
        }
        return;
    }
    // a parallel group: its members side by side across the wire, between two buses
    QPoint next = upright ? at + QPoint(0, kLead) : at + QPoint(kLead, 0);
    // Each member after the first overwrites lastWire, so the buses run from the first member's
    // wire to the last one's and stop short of the group's far edge.
    QPoint firstWire, lastWire;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QSize s = sizeOf(members[i], upright);
        drawAt(p, next, members[i], upright, ink);
        if (upright) {
            const int x = next.x() + kWire;
            p.drawLine(x, at.y(), x, next.y());                               // from the top bus
            p.drawLine(x, next.y() + s.height(), x, at.y() + whole.height()); // to the bottom one
            (i == 0 ? firstWire : lastWire) = QPoint(x, 0);
            next += QPoint(s.width() + kStack, 0);
        } else {
            const int y = next.y() + kWire;
            p.drawLine(at.x(), y, next.x(), y);
            // The widest member gets a lead of kLead here, a narrower one a longer lead to reach
            // the same bus.
            p.drawLine(next.x() + s.width(), y, at.x() + whole.width(), y);
            (i == 0 ? firstWire : lastWire) = QPoint(0, y);
            next += QPoint(0, s.height() + kStack);
        }
    }
    if (upright) {
        p.drawLine(firstWire.x(), at.y(), lastWire.x(), at.y());
        p.drawLine(firstWire.x(), at.y() + whole.height(), lastWire.x(), at.y() + whole.height());
    } else {
        p.drawLine(at.x(), firstWire.y(), at.x(), lastWire.y());
        p.drawLine(at.x() + whole.width(), firstWire.y(), at.x() + whole.width(), lastWire.y());
    }
}

void NetworkPicture::draw(QPainter &painter, QPoint at, const Network &network,
                          const QColor &ink) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawAt(painter, at, network, false, ink);
    painter.restore();
}

// The closing 8 holds the ground sign, whose last line is 6 below its first. With a text line of
// 13 and both legs 42 high, the height is 13 + 12 + 42 + 24 + 42 + 12 + 8 = 153.
QSize NetworkPicture::dividerSize(const Network &top, const Network &bottom, const QString &input,
                                  const QString &output) const
{
    const int line = m_metrics.height();
    const QSize t = sizeOf(top, true), b = sizeOf(bottom, true);
    const int tap = kWire + kGap + m_metrics.horizontalAdvance(output);
    const int width = std::max({m_metrics.horizontalAdvance(input), t.width(), b.width(), tap});
    // input, a lead, top, the tap's lead, bottom, a lead, ground
    return {width, line + kGap + t.height() + 2 * kGap + b.height() + kGap + 8};
}

void NetworkPicture::drawDivider(QPainter &p, QPoint at, const Network &top, const Network &bottom,
                                 const QString &input, const QString &output,
                                 const QColor &ink) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int line = m_metrics.height();
    // Both legs are drawn upright from at.x, which puts their wires on this x; the leads, the tap
    // and the ground sign use it too.
    const int x = at.x() + kWire;
    p.setPen(ink);
    p.drawText(QRect(at.x(), at.y(), m_metrics.horizontalAdvance(input) + 2, line),
               Qt::AlignLeft | Qt::AlignVCenter, input);
    // y takes the same steps as the height in dividerSize. For the sizes in its example it stands
    // 13, 25, 67, 91, 133 and 145 below at.y, with the tap at 79 and the last ground line at 151.
    int y = at.y() + line;
    p.setPen(QPen(ink, 1));
    p.drawLine(x, y, x, y + kGap);
    y += kGap;
    drawAt(p, QPoint(at.x(), y), top, true, ink);
    y += sizeOf(top, true).height();
    // the output's tap, between the legs
    p.drawLine(x, y, x, y + 2 * kGap);
    const int tap = y + kGap;
    // A part drawn in the top leg leaves the brush in the body colour, so the tap's dot sets its
    // own.
    p.setBrush(ink);
    p.drawEllipse(QPointF(x, tap), 2, 2);
    p.drawLine(x, tap, x + kGap, tap);
    p.drawText(QRect(x + kGap + 2, tap - line / 2, m_metrics.horizontalAdvance(output) + 2, line),
               Qt::AlignLeft | Qt::AlignVCenter, output);
    y += 2 * kGap;
    drawAt(p, QPoint(at.x(), y), bottom, true, ink);
    y += sizeOf(bottom, true).height();
    p.drawLine(x, y, x, y + kGap);
    y += kGap;
    // ground
    for (int i = 0; i < 3; ++i)
        p.drawLine(x - 6 + 2 * i, y + 3 * i, x + 6 - 2 * i, y + 3 * i);
    p.restore();
}

} // namespace vintoral
