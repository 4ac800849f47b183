#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QWidget;

namespace vintoral {

// What the platform's accessibility layer does not do by itself for this program:
// - a result line (a label with the dynamic property "resultLine") exposes its text as
//   its value and through the text interface, and its caption as its name;
// - a plain frame with the dynamic property "accessibleGroup" (the band panel) is a
//   group, not a frame a screen reader takes for a window;
// - a widget with the dynamic property "accessibleHidden" (a never-shown helper: the
//   band number field, the language line store) is left out of the tree;
// - the buttons of an AccessibleSet are heard as its members.
// Installed once, at start-up.
void installAccessibility();

// Tells screen readers of each change of a result line, as the reading says: the line's
// value and its text change on the line itself, and, where there are words to say, a
// notification (an empty widget of the window, "ResultAnnouncement") shows with them,
// which Orca speaks whatever has the focus. The notification shows from the event loop,
// once, with the last words of a change.
class ResultAnnouncer
{
public:
    explicit ResultAnnouncer(QWidget *resultLine) : m_line(resultLine) {}

    // The line changed from before to shown (lineChanged), and these words are said (none:
    // silent).
    void tell(bool lineChanged, const QString &before, const QString &shown, const QString &words);

private:
    void say(const QString &words);

    QWidget *m_line;
    QPointer<QWidget> m_note;
    QString m_said;    // what was said last
    QString m_pending; // what is to be said once the event loop runs
};

// Buttons a screen reader hears as one named whole where the window has no widget that
// holds just them: the picker's rows as a list (each row a list item: its place in the
// list, and the band's colour selected), the unit radio buttons as a group. In the tree
// the set takes its members' place among their parent's children, and is their parent;
// a hidden member is left out, a disabled one is there, as disabled.
class AccessibleSet : public QObject
{
    Q_OBJECT

public:
    // role: QAccessible::List or QAccessible::Grouping; members share one parent widget.
    AccessibleSet(QAccessible::Role role, const QList<QAbstractButton *> &members);
    ~AccessibleSet() override;

    QAccessible::Role role() const { return m_role; }
    QList<QAbstractButton *> members() const;
    // The members that are not hidden, in order: the set's children.
    QList<QAbstractButton *> shownMembers() const;

    QString name() const { return m_name; }
    // Told to screen readers when it changes.
    void setName(const QString &name);

    // The member a list shows as selected; null for none.
    QAbstractButton *selected() const { return m_selected; }
    void setSelected(QAbstractButton *member);

    // The set a button belongs to, or null.
    static AccessibleSet *of(const QObject *button);

private:
    QAccessible::Role m_role;
    QList<QPointer<QAbstractButton>> m_members;
    QString m_name;
    QPointer<QAbstractButton> m_selected;
};

} // namespace vintoral
