#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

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
    explicit FilteredContainer(QWidget *w)
        : QAccessibleWidget(w, qobject_cast<QGroupBox *>(w) ? QAccessible::Grouping
                                                            : QAccessible::Client)
    {}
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

// The result line: its caption as the name, what it shows as the value.
class ResultLine : public QAccessibleWidget
{
public:
    explicit ResultLine(QWidget *w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (qobject_cast<QLabel *>(w) && w->property("resultLine").toBool())
        return new ResultLine(w);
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

void announceResult(QWidget *resultLine)
{
    QAccessibleValueChangeEvent changed(resultLine, static_cast<QLabel *>(resultLine)->text());
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent text(resultLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&text);
}

} // namespace vintoral
