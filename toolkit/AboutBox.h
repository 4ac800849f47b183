#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace vintoral {

// The standard about box: application text (shown as the name, in the title), other
// text after the program's own version lines, and the icon; modal to owner. On Windows
// it is the shell's own, in the system's language; elsewhere a small box of ours shows
// the same four things under the title given, closed by a plain button captioned ok
// like the other windows' buttons.
void showAboutBox(QWidget *owner, const QString &application, const QString &other,
                  const QIcon &icon, const QString &title, const QString &ok);

} // namespace vintoral
