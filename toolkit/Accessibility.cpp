#include "Accessibility.h"
#include "OwnProperty.h"

#include "core/language/LanguageFile.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace vintoral {

namespace {

bool isHidden(const QObject *o)
{
    return ownProperty(o, "accessibleHidden").toBool();
}

// A widget's children as the tree has them: never-shown helpers left out, and the
// members of a set in one place, the set's.
QList<QObject *> shownChildren(const QWidget *widget)
{
    QList<QObject *> children;
    for (QObject *o : widget->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || isHidden(w))
            continue;
        if (AccessibleSet *set = AccessibleSet::of(w)) {
            if (!children.contains(set))
                children << set;
        } else {
            children << w;
        }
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
        if (qobject_cast<const QGroupBox *>(w) || ownProperty(w, "accessibleGroup").toBool())
            return QAccessible::Grouping;
        return QAccessible::Client;
    }
    int childCount() const override { return int(shownChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> children = shownChildren(widget());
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

// A set of buttons: a list or a group with no widget of its own, where its members are.
class SetInterface : public QAccessibleObject
{
public:
    explicit SetInterface(AccessibleSet *set) : QAccessibleObject(set) {}
    AccessibleSet *set() const { return static_cast<AccessibleSet *>(object()); }
    QAccessible::Role role() const override { return set()->role(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? set()->name() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const auto *owner = qobject_cast<const QWidget *>(set()->parent());
        s.invisible = !owner || !owner->isVisible();
        return s;
    }
    QRect rect() const override
    {
        QRect all;
        for (const QAbstractButton *b : set()->shownMembers())
            all |= QRect(b->mapToGlobal(QPoint()), b->size());
        return all;
    }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(set()->parent());
    }
    QWindow *window() const override
    {
        const QAccessibleInterface *owner = parent();
        return owner ? owner->window() : nullptr;
    }
    int childCount() const override { return int(set()->shownMembers().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAbstractButton *> members = set()->shownMembers();
        return index >= 0 && index < members.size()
                   ? QAccessible::queryAccessibleInterface(members[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(set()->shownMembers().indexOf(child->object())) : -1;
    }
};

// A button heard as a member of its set: a list's row is a list item, selected when it
// is the set's selected one; a radio button is checked or not; each one is pressed by
// the reader's action as by a click.
class SetMember : public QAccessibleWidget
{
public:
    SetMember(QAbstractButton *button, AccessibleSet *set)
        : QAccessibleWidget(button, roleOf(button, set))
    {}
    static QAccessible::Role roleOf(const QAbstractButton *button, const AccessibleSet *set)
    {
        if (set->role() == QAccessible::List)
            return QAccessible::ListItem;
        return qobject_cast<const QRadioButton *>(button) ? QAccessible::RadioButton
                                                          : QAccessible::Button;
    }
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
    AccessibleSet *set() const { return AccessibleSet::of(button()); }

    QAccessibleInterface *parent() const override
    {
        AccessibleSet *s = set();
        return s ? QAccessible::queryAccessibleInterface(s) : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return withoutAccessKeyMarks(button()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::ListItem) {
            // the rows take the focus from the list's own keys, not from Tab
            s.focusable = button()->isEnabled();
            s.selectable = true;
            s.selected = set() && set()->selected() == button();
        } else if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return {};
        return {button()->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (button()->isEnabled() && actionNames().contains(name))
            button()->click();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *set = qobject_cast<AccessibleSet *>(object))
        return new SetInterface(set);
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (AccessibleSet *set = AccessibleSet::of(w))
        return new SetMember(static_cast<QAbstractButton *>(w), set);
    if (qobject_cast<QLabel *>(w) && ownProperty(w, "resultLine").toBool())
        return new ResultLine(w);
    if (ownProperty(w, "accessibleGroup").toBool())
        return new FilteredContainer(w);
    if (ownProperty(w, "accessibleNotification").toBool())
        return new QAccessibleWidget(w, QAccessible::Notification);
    for (QObject *o : w->children()) {
        if ((o->isWidgetType() && isHidden(o)) || qobject_cast<AccessibleSet *>(o))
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

void ResultAnnouncer::tell(bool lineChanged, const QString &before, const QString &shown,
                           const QString &words)
{
    if (lineChanged) {
        QAccessibleValueChangeEvent changed(m_line, shown);
        QAccessible::updateAccessibility(&changed);
        // the text replaced, for the readers that follow text changes
        QAccessibleTextUpdateEvent replaced(m_line, 0, before, shown);
        QAccessible::updateAccessibility(&replaced);
        QAccessibleEvent text(m_line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&text);
    }
    say(words);
}

// Screen readers speak what has the focus, and a notification as it shows: what is said
// shown as one, an empty widget no one sees. It shows once the events of the change have
// gone out, from the event loop: Orca drops the notifications it finds in a flood of
// events (a change of band mode renames every band and moves the focus).
void ResultAnnouncer::say(const QString &words)
{
    if (words.isEmpty())
        return;
    if (!m_note) {
        m_note = new QWidget(m_line->window());
        m_note->setObjectName(QStringLiteral("ResultAnnouncement"));
        m_note->setProperty("accessibleNotification", true);
        m_note->setGeometry(0, 0, 0, 0);
        m_note->setFocusPolicy(Qt::NoFocus);
    }
    const bool posted = !m_pending.isEmpty();
    m_pending = words; // the last of a change's words
    if (posted)
        return;
    QMetaObject::invokeMethod(
        m_note,
        [this] {
            const QString words = std::exchange(m_pending, QString());
            m_note->hide();
            if (std::exchange(m_said, words) != words) // each setting is an event of its own
                m_note->setAccessibleName(words);
            m_note->show();
        },
        Qt::QueuedConnection);
}

AccessibleSet::AccessibleSet(QAccessible::Role role, const QList<QAbstractButton *> &members)
    : QObject(members.isEmpty() ? nullptr : members.front()->parentWidget()), m_role(role)
{
    for (QAbstractButton *b : members) {
        Q_ASSERT(b->parentWidget() == parent());
        m_members << b;
        b->setProperty("accessibleSet", QVariant::fromValue<QObject *>(this));
    }
    // With a screen reader on, the buttons and their parent were told of as they were
    // made, as what they were then: made again, as members and as the set's place.
    QList<QObject *> changed{parent()};
    for (QAbstractButton *b : members)
        changed << b;
    for (QObject *o : changed) {
        if (QAccessibleInterface *before = QAccessible::queryAccessibleInterface(o))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    }
}

AccessibleSet::~AccessibleSet()
{
    for (QAbstractButton *b : members())
        b->setProperty("accessibleSet", QVariant());
}

QList<QAbstractButton *> AccessibleSet::members() const
{
    QList<QAbstractButton *> all;
    for (const QPointer<QAbstractButton> &b : m_members) {
        if (b)
            all << b;
    }
    return all;
}

QList<QAbstractButton *> AccessibleSet::shownMembers() const
{
    QList<QAbstractButton *> shown = members();
    shown.removeIf([](const QAbstractButton *b) { return b->isHidden(); });
    return shown;
}

void AccessibleSet::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void AccessibleSet::setSelected(QAbstractButton *member)
{
    if (member == m_selected)
        return;
    QAbstractButton *before = m_selected;
    m_selected = member;
    QAccessible::State selected;
    selected.selected = true;
    for (QAbstractButton *b : {before, member}) {
        if (b) {
            QAccessibleStateChangeEvent changed(b, selected);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

AccessibleSet *AccessibleSet::of(const QObject *button)
{
    return qobject_cast<AccessibleSet *>(ownProperty(button, "accessibleSet").value<QObject *>());
}

} // namespace vintoral
