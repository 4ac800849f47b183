#include "ApplicationStyle.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QToolButton>

namespace vintoral {

namespace {

// Qt makes a menu bar's extension button before anything else of the bar, asking for its
// picture in the button's constructor with the bar as the widget: its only tool button.
QToolButton *extensionButtonOf(const QMenuBar *bar)
{
    const auto buttons = bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

} // namespace

void ApplicationStyle::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // no base style given: Qt's for the platform, or the one asked for with -style
    QApplication::setStyle(new ApplicationStyle);
}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                     const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton && !option) {
        if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            if (QToolButton *button = extensionButtonOf(bar); button && button->icon().isNull()) {
                button->installEventFilter(const_cast<ApplicationStyle *>(this));
                return {};
            }
        }
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

bool ApplicationStyle::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    if (button && event->type() == QEvent::Show) {
        button->removeEventFilter(this);
        if (button->icon().isNull())
            button->setIcon(QProxyStyle::standardIcon(SP_ToolBarHorizontalExtensionButton, nullptr,
                                                      button->parentWidget()));
    }
    return QProxyStyle::eventFilter(watched, event);
}

} // namespace vintoral
