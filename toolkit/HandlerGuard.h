#pragma once

#include "core/errors/Error.h"

#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace vintoral {

// The error box: caption the application title, the critical icon, one OK button.
void showErrorBox(const QString &text);

// Every creation and event handler runs inside this one guard: an error skips the
// rest of the handler, shows the error box (not again for one already told), and the
// program goes on. No exception
// crosses the event loop.
template <class F>
void guarded(F &&handler)
{
    QString text;
    try {
        std::forward<F>(handler)();
        return;
    } catch (const AlreadyTold &) {
        return; // its box was shown the first time
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    showErrorBox(text);
}

// A slot that runs a handler of obj inside the guard.
template <class T>
auto guard(T *obj, void (T::*handler)())
{
    return [obj, handler] { guarded([&] { (obj->*handler)(); }); };
}

} // namespace vintoral
