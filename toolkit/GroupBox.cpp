#include "GroupBox.h"

#include <QPainter>
#include <QStyle>

namespace vintoral {

namespace {
constexpr int kTitleIndent = 8;
}

int GroupBox::frameTop() const
{
    return fontMetrics().height() / 2;
}

QRect GroupBox::titleRect() const
{
    const QString text = title();
    if (text.isEmpty())
        return {};
    const int flags = Qt::TextShowMnemonic;
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, width(), height()), flags, text);
    // one pixel of face on either side of the text, so the line stops short of it
    return QRect(kTitleIndent, 0, bounds.width() + 2, fontMetrics().height());
}

void GroupBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    // the etched frame: a shadow line, and a light one a pixel inside and below it
    const QRect frame(0, frameTop(), width() - 1, height() - frameTop() - 1);
    p.setPen(pal.color(QPalette::Light));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    p.setPen(pal.color(QPalette::Dark));
    p.drawRect(frame.adjusted(0, 0, -1, -1));

    const QRect title = titleRect();
    if (title.isEmpty())
        return;
    p.fillRect(title, pal.color(backgroundRole()));
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, title.adjusted(1, 0, 0, 0), flags, pal, isEnabled(), this->title(),
                          QPalette::WindowText);
}

} // namespace vintoral
