#include "WindowStyle.h"

#include "FocusMarks.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QtMath>

#include <numeric>

namespace vintoral {

namespace {

// Whether a single line of text fits a width; most captions are known to without being
// laid out, by their length in the font's widest character.
bool fits(const QFontMetrics &metrics, const QString &text, int width)
{
    return text.size() * qint64(metrics.maxWidth()) <= width ||
           metrics.horizontalAdvance(text) <= width;
}

// The same for a control's caption, known for a short one from its font's size alone
// (no glyph is wider than twice the font's size), without asking the font for metrics.
bool captionFits(const QWidget *control, const QString &text, int width)
{
    const QFont &font = control->font();
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qCeil(font.pointSizeF() * 2);
    return text.size() * qint64(2 * size) <= width || fits(control->fontMetrics(), text, width);
}

QString elided(const QFontMetrics &metrics, const QString &text, int width, int flags)
{
    if (text.contains(QLatin1Char('\n')) || fits(metrics, text, width))
        return text;
    return metrics.elidedText(text, Qt::ElideRight, std::max(width, 0),
                              flags & Qt::TextShowMnemonic);
}

} // namespace

WindowStyle *WindowStyle::of(QWidget *window)
{
    if (auto *style = window->findChild<WindowStyle *>(QString(), Qt::FindDirectChildrenOnly))
        return style;
    // the application's style beneath, whichever it is; gone after the controls that use
    // it (children go in the order they came)
    auto *style = new WindowStyle;
    style->setParent(window);
    return style;
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                QPainter *painter, const QWidget *widget) const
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

void WindowStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    // a menu entry's caption within the entry, whatever the platform style draws it with
    if (element == CE_MenuItem || element == CE_MenuBarItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem shorter = *item;
            const int room = option->rect.width() -
                             (element == CE_MenuItem ? 4 * option->fontMetrics.height() : 8);
            const QString label = item->text.section(QLatin1Char('\t'), 0, 0);
            const QString shortcut = item->text.section(QLatin1Char('\t'), 1);
            shorter.text =
                elided(option->fontMetrics, label, room, Qt::TextShowMnemonic) +
                (item->text.contains(QLatin1Char('\t')) ? QLatin1Char('\t') + shortcut : QString());
            QProxyStyle::drawControl(element, &shorter, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void WindowStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
                               const QPalette &palette, bool enabled, const QString &text,
                               QPalette::ColorRole textRole) const
{
    const QString shown =
        flags & Qt::TextWordWrap ? text : elided(painter->fontMetrics(), text, rect.width(), flags);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
}

QSize WindowStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                    const QSize &size, const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem || type == CT_MenuBarItem || type == CT_PushButton ||
        type == CT_RadioButton || type == CT_CheckBox)
        s.setWidth(std::min(s.width(), screenWidthOf(widget)));
    return s;
}

int screenWidthOf(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

void fitCaptionsToScreen(QWidget *window, const QStringList &captions)
{
    const int width = screenWidthOf(window);
    // the usual language: every caption short enough to fit whatever draws it
    const QFont &font = window->font();
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qCeil(font.pointSizeF() * 2);
    const qsizetype longest = std::accumulate(
        captions.begin(), captions.end(), qsizetype(0),
        [](qsizetype most, const QString &line) { return std::max(most, line.size()); });
    if (longest * qint64(4 * size) <= width)
        return;
    const auto hold = [&](QWidget *control) {
        control->setStyle(WindowStyle::of(window));
        control->setMaximumWidth(std::min(control->maximumWidth(), width));
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap() && !captionFits(label, label->text(), width))
            hold(label);
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!captionFits(button, button->text(), width))
            hold(button);
    }
    QList<QWidget *> menus;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        menus << bar;
    for (QMenu *menu : window->findChildren<QMenu *>())
        menus << menu;
    for (QWidget *menu : menus) {
        const QList<QAction *> actions = menu->actions();
        const bool tooWide = std::any_of(actions.begin(), actions.end(), [&](QAction *a) {
            return !captionFits(menu, a->text(), width);
        });
        if (tooWide)
            menu->setStyle(WindowStyle::of(window));
    }
}

} // namespace vintoral
