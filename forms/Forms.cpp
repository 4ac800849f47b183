#include "Forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "toolkit/HandlerGuard.h"

using namespace vintoral;

namespace {

template <class T>
void createForm(T *&reference, QWidget *owner)
{
    reference = new T(owner);
    if constexpr (requires { reference->FormCreate(); })
        guarded([&] { reference->FormCreate(); });
}

} // namespace

void createForms()
{
    TForm3::forgetEntries();
    createForm(Form1, nullptr);
}

void createOtherForms()
{
    if (!Form1 || Form2)
        return;
    // They belong to the main window: modal over it, gone with it.
    createForm(Form2, Form1);
    createForm(Form3, Form1);
    createForm(Form4, Form1);
    createForm(Form5, Form1);
    Form1->captionOtherForms();
}

void destroyForms()
{
    delete Form1; // and with it the four others
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}
