/*
 * Paints a button that is invisible at rest, gets a raised or sunken edge while hovered or
 * pressed, and can carry a dotted focus frame. The press and key handlers note where the input
 * came from before a click can be emitted, so a slot on the click can ask. Focus changes set the
 * flag that painting reads.
 */
#include "SpeedButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vintoral {

SpeedButton::SpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    // Without tracking, Qt sends moves only while a mouse button is held, and mouseMoved would
    // miss plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::setFocusFrameShown(bool shown)
{
    if (shown != m_focusFrame) {
        m_focusFrame = shown;
        update();
    }
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    const bool framed = hasFocus() && m_focusFrame;
    if (!isDown() && !underMouse() && !framed)
        return;
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (isDown() || underMouse()) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        // Light on the top and left looks raised; a press swaps the two colours, which looks
        // sunken.
        const QColor topLeft = isDown() ? dark : light;
        const QColor bottomRight = isDown() ? light : dark;
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (framed) {
        // black and white dots, seen on any colour beneath
        p.setPen(QPen(Qt::white, 1));
        // At 23 x 22 this outline covers x 2 to 20 and y 2 to 19, two pixels clear of each edge.
        p.drawRect(rect().adjusted(2, 2, -3, -3));
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void SpeedButton::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QAbstractButton::mouseMoveEvent(event);
}

void SpeedButton::mousePressEvent(QMouseEvent *event)
{
    m_byKeyboard = false;
    QAbstractButton::mousePressEvent(event);
}

void SpeedButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key clicks once; its repeats are accepted without effect.
        if (!event->isAutoRepeat()) {
            m_byKeyboard = true;
            click();
        }
        event->accept();
        return;
    case Qt::Key_Space:
        // The base class clicks when Space is released, so the flag is already set by then.
        m_byKeyboard = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        event->ignore(); // the owner moves between its buttons
        return;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(event);
}

void SpeedButton::focusInEvent(QFocusEvent *event)
{
    // Other reasons, such as the window becoming active again, leave the frame as it was.
    if (m_followsKeys &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        m_focusFrame = true;
    else if (m_followsKeys && event->reason() == Qt::MouseFocusReason)
        m_focusFrame = false;
    QAbstractButton::focusInEvent(event);
}

void SpeedButton::enterEvent(QEnterEvent *event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent *event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace vintoral
