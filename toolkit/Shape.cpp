#include "Shape.h"

#include <QContextMenuEvent>
#include <QPainter>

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

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (m_fill == Fill::Solid) {
        p.fillRect(inside, m_colour);
    } else {
        // Pixels with x + y on the pitch form lines running up to the right.
        p.setClipRect(inside);
        p.setPen(QPen(m_colour, 1));
        const int w = width(), h = height();
        for (int s = 0; s < w + h; s += kHatchPitch)
            p.drawLine(s, 0, s - h, h);
        p.setClipping(false);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::contextMenuEvent(QContextMenuEvent *event)
{
    emit contextPopup();
    event->ignore(); // not marked handled: the parent may still offer its own popup
}

} // namespace vintoral
