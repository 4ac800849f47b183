#pragma once

#include <QString>

class QWidget;

namespace vintoral {

// What the platform's accessibility layer does not do by itself for this program:
// - a result line (a label with the dynamic property "resultLine") exposes its text as
//   its value and through the text interface, and its caption as its name;
// - a plain frame with the dynamic property "accessibleGroup" (the band panel) is a
//   group, not a frame a screen reader takes for a window;
// - a widget with the dynamic property "accessibleHidden" (a never-shown helper: the
//   band number field, the language line store) is left out of the tree.
// Installed once, at start-up.
void installAccessibility();

// Tells screen readers that a result line changed: its value, its text, and, when its
// text is another, a notification (an empty widget of the window, "ResultAnnouncement")
// shown with the new text, which Orca speaks whatever has the focus. A line emptied is
// told as cleared, when cleared names it ("Limpiar todo"), else not at all.
void announceResult(QWidget *resultLine, const QString &cleared = {});

} // namespace vintoral
