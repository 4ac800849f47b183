#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace vintoral {

// The standard about box: application text (shown as the name, in the title), other
// text after the program's own version lines, and the icon; modal to owner. On Windows
// it is the shell's own; elsewhere a small box of ours shows the same four things.
void showAboutBox(QWidget *owner, const QString &application, const QString &other,
                  const QIcon &icon);

} // namespace vintoral
