#pragma once

#include <QProxyStyle>
#include <QStringList>

class QWidget;

namespace vintoral {

// A window's own style over the application's, for the few of its controls that need
// more than the platform gives: radio buttons whose focus mark can be seen
// (drawFocusMark), and captions wider than the screen, which it elides where they are
// drawn and holds to the screen's width. One a window, made when first needed.
class WindowStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static WindowStyle *of(QWidget *window);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;

private:
    using QProxyStyle::QProxyStyle;
};

// The widest a window, a control or a tooltip may be: its screen's available width.
int screenWidthOf(const QWidget *widget);

// Keeps a window within its screen however long a caption is: each label, button or menu
// entry of it whose text is wider than the screen is given the window's style, which
// elides it where it is drawn, and held to the screen's width; its text(), accessible
// name and tooltip stay whole. Called once the window's captions are set from these
// lines (none too long to fit: nothing to do).
void fitCaptionsToScreen(QWidget *window, const QStringList &captions);

} // namespace vintoral
