#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace vintoral {

namespace {

bool isHidden(const QObject *o)
{
    return o->property("accessibleHidden").toBool();
}

QList<QWidget *> shownChildren(const QWidget *widget)
{
    QList<QWidget *> children;
    for (QObject *o : widget->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && !isHidden(w))
            children << w;
    }
    return children;
}

// A container whose never-shown helpers are left out of its children.
class FilteredContainer : public QAccessibleWidget
{
public:
    explicit FilteredContainer(QWidget *w) : QAccessibleWidget(w, roleOf(w)) {}
    // what Qt gives it without the filter: a dialog window (the language chooser) is a
    // dialog, a group box a group; and the band panel is a group
    static QAccessible::Role roleOf(const QWidget *w)
    {
        if (w->isWindow())
            return qobject_cast<const QDialog *>(w) ? QAccessible::Dialog : QAccessible::Window;
        if (qobject_cast<const QGroupBox *>(w) || w->property("accessibleGroup").toBool())
            return QAccessible::Grouping;
        return QAccessible::Client;
    }
    int childCount() const override { return int(shownChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = shownChildren(widget());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(shownChildren(widget()).indexOf(child->object())) : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *box = qobject_cast<QGroupBox *>(widget()))
                return box->title();
        }
        return QAccessibleWidget::text(t);
    }
};

// The result line: its caption as the name, what it shows as the value and as its text,
// read-only, for the screen readers that read a label through the text interface.
class ResultLine : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ResultLine(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // the text interface: all of it text, none of it selected, no cursor
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset =
            endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel *>(widget())->text(); }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (qobject_cast<QLabel *>(w) && w->property("resultLine").toBool())
        return new ResultLine(w);
    if (w->property("accessibleGroup").toBool())
        return new FilteredContainer(w);
    if (w->property("accessibleNotification").toBool())
        return new QAccessibleWidget(w, QAccessible::Notification);
    for (QObject *o : w->children()) {
        if (o->isWidgetType() && isHidden(o))
            return new FilteredContainer(w);
    }
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(factory);
    }
}

void announceResult(QWidget *resultLine, const QString &cleared)
{
    const QString shown = static_cast<QLabel *>(resultLine)->text();
    QAccessibleValueChangeEvent changed(resultLine, shown);
    QAccessible::updateAccessibility(&changed);
    // the text replaced, for the readers that follow text changes
    const QString before = resultLine->property("announcedText").toString();
    const bool another = before != shown;
    if (another) {
        resultLine->setProperty("announcedText", shown);
        QAccessibleTextUpdateEvent replaced(resultLine, 0, before, shown);
        QAccessible::updateAccessibility(&replaced);
    }
    QAccessibleEvent text(resultLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&text);
    // Screen readers speak what has the focus, and a notification as it shows: the result
    // shown as one, an empty widget no one sees.
    const QString said = shown.isEmpty() ? cleared : shown;
    if (!another || said.isEmpty())
        return;
    QWidget *window = resultLine->window();
    auto *note = window->findChild<QWidget *>(QStringLiteral("ResultAnnouncement"));
    if (!note) {
        note = new QWidget(window);
        note->setObjectName(QStringLiteral("ResultAnnouncement"));
        note->setProperty("accessibleNotification", true);
        note->setGeometry(0, 0, 0, 0);
        note->setFocusPolicy(Qt::NoFocus);
    }
    note->hide();
    if (note->accessibleName() != said)
        note->setAccessibleName(said);
    note->show();
}

} // namespace vintoral
