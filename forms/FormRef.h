#pragma once

#include <cstddef>

// Makes the picker, chooser, information and readme windows now, if they are not made
// yet (Forms.h).
void createOtherForms();

// The global reference to one of the windows made after the main window's first paint.
// It reads as the window's pointer; using it to reach the window (->, *, or as a
// pointer) makes the four windows there and then if they are not made yet, so nothing
// ever finds one missing. Asking whether it is there (if (Form2), Form2 == nullptr)
// makes nothing. Null again once the windows are destroyed, or before the main window
// is made.
template <class T>
class FormRef
{
public:
    constexpr FormRef() = default;
    FormRef(const FormRef &) = delete;
    FormRef &operator=(const FormRef &) = delete;

    FormRef &operator=(T *window)
    {
        m_window = window;
        return *this;
    }

    T *get() const
    {
        if (!m_window)
            createOtherForms();
        return m_window;
    }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    operator T *() const { return get(); }

    bool made() const { return m_window != nullptr; }
    explicit operator bool() const { return made(); }
    friend bool operator==(const FormRef &ref, std::nullptr_t) { return !ref.made(); }

private:
    T *m_window = nullptr;
};
