#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vintoral {

// Long work (drawing and saving a PDF of thousands of labels) done on a thread of its own
// while the window's event loop goes on: every window repaints, and what the user types
// or clicks meanwhile takes effect once the work is done. When the work takes longer than half a
// second a progress dialog says how far it is. Returns when the work is done; an error it
// threw is thrown again here, for the handler's guard.
//
// work gets a function to call with the steps done so far, of `steps` (from any thread).
void runInBackground(QWidget *window, const QString &title, int steps,
                     const std::function<void(const std::function<void(int)> &stepDone)> &work);

} // namespace vintoral
