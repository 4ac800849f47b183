#include "Shape.h"

#include "TextColours.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>

namespace vintoral {

namespace {
constexpr int kHatchPitch = 8; // the window system's 8 x 8 hatch
}

Shape::Shape(QWidget *parent) : QWidget(parent) {}

void Shape::setBrushColor(const QColor &colour)
{
    if (colour != m_colour) {
        m_colour = colour;
        update();
    }
}

void Shape::setBrushStyle(Fill fill)
{
    if (fill != m_fill) {
        m_fill = fill;
        update();
    }
}

void Shape::setLook(const BandLook &look)
{
    setBrushColor(QColor::fromRgb(look.rgb));
    setBrushStyle(look.fill);
}

// The device pixels Qt paints a widget on at a scale: from its left edge rounded to its
// right edge rounded, and the same down. Neighbours that share an edge share no pixel
// and leave none between them.
QRect Shape::devicePixels(const QTransform &toDevice) const
{
    const QRectF d = toDevice.mapRect(QRectF(rect()));
    return QRect(QPoint(qRound(d.left()), qRound(d.top())),
                 QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Painted in device pixels, so that the outline is one whole pixel wide on every
    // side whatever the scale (at 150 % a logical pixel is a pixel and a half).
    const QTransform toDevice = p.deviceTransform();
    const QRect outline = devicePixels(toDevice);
    const QRect inside = outline.adjusted(1, 1, -1, -1);
    p.setWorldTransform(toDevice.inverted());
    p.fillRect(QRect(outline.topLeft(), QSize(outline.width(), 1)), Qt::black);
    p.fillRect(QRect(outline.left(), outline.bottom(), outline.width(), 1), Qt::black);
    p.fillRect(QRect(outline.left(), outline.top(), 1, outline.height()), Qt::black);
    p.fillRect(QRect(outline.right(), outline.top(), 1, outline.height()), Qt::black);
    if (m_fill == Fill::Solid) {
        p.fillRect(inside, m_colour);
        return;
    }
    // The hatch draws only lines where x + y is on the pitch, running up to the right,
    // in logical pixels (thicker when scaled); what lies beneath shows between them.
    QRegion hatched(inside);
    if (!m_keptClear.isEmpty() && darkFace())
        hatched -= toDevice.mapRect(QRectF(m_keptClear)).toAlignedRect();
    p.setClipRegion(hatched);
    p.setWorldTransform(QTransform());
    const int w = width(), h = height();
    p.setPen(QPen(m_colour, 1));
    for (int s = 0; s < w + h; s += kHatchPitch)
        p.drawLine(s, 0, s - h, h);
}

void Shape::setKeptClearOnDark(const QRect &area)
{
    if (area != m_keptClear) {
        m_keptClear = area;
        update();
    }
}

void Shape::contextMenuEvent(QContextMenuEvent *event)
{
    emit contextPopup();
    event->ignore(); // not marked handled: the parent may still offer its own popup
}

} // namespace vintoral
