#include "FocusMarks.h"

#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>

namespace vintoral {

namespace {

// The application's style with the radio buttons' focus mark drawn as drawFocusMark does.
class RadioFocusStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameFocusRect && qobject_cast<const QRadioButton *>(widget)) {
            // as the platform does: marked once the keyboard is in use
            if (option->state & State_KeyboardFocusChange)
                drawFocusMark(*painter, option->rect,
                              option->palette.color(QPalette::Active, QPalette::WindowText));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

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
    // the application's style beneath, whichever it is; one for each window, gone after
    // the buttons that use it (children go in the order they came)
    auto *style = new RadioFocusStyle;
    style->setParent(window);
    const auto radios = window->findChildren<QRadioButton *>();
    for (QRadioButton *radio : radios)
        radio->setStyle(style);
}

FocusableLabel::FocusableLabel(QWidget *parent) : QLabel(parent)
{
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
