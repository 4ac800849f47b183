/*
 * Draws a dotted rectangle around a focused control in the colour the caller passes. A
 * FocusableLabel paints it over its own content, while radio buttons are only given the style that
 * WindowStyle::of returns for their window.
 */
#include "FocusMarks.h"

#include "WindowStyle.h"

#include <QPainter>
#include <QRadioButton>
#include <QStyleOption>

namespace vintoral {

void drawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // one pixel on, one off, along each edge
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(x, rect.top(), 1, 1, colour);
        painter.fillRect(x, rect.bottom(), 1, 1, colour);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(rect.left(), y, 1, 1, colour);
        painter.fillRect(rect.right(), y, 1, 1, colour);
    }
    painter.restore();
}

void markRadioFocusInTextColour(QWidget *window)
{
    WindowStyle *style = WindowStyle::of(window);
    const auto radios = window->findChildren<QRadioButton *>();
    // Radio buttons added to the window later are not reached. setStyle takes no ownership, so the
    // style has to outlive these buttons.
    for (QRadioButton *radio : radios)
        radio->setStyle(style);
}

FocusableLabel::FocusableLabel(QWidget *parent) : QLabel(parent)
{
    // Tab reaches the label, a mouse click does not.
    setFocusPolicy(Qt::TabFocus);
}

void FocusableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusMark(painter, rect().adjusted(0, 0, -1, -1), palette().color(foregroundRole()));
    }
}

} // namespace vintoral
