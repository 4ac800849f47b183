#include "Forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "toolkit/HandlerGuard.h"

using namespace vintoral;

namespace {

template <class T, class Reference>
void createForm(Reference &reference, QWidget *owner)
{
    reference = new T(owner);
    if constexpr (requires { reference->FormCreate(); })
        guarded([&] { reference->FormCreate(); });
}

} // namespace

void createForms()
{
    TForm3::forgetEntries();
    createForm<TForm1>(Form1, nullptr);
}

void createOtherForms()
{
    static bool making = false; // a window reached while they are being made stays null
    if (!Form1 || Form2.made() || making)
        return;
    making = true;
    // They belong to the main window: modal over it, gone with it.
    createForm<TForm2>(Form2, Form1);
    createForm<TForm3>(Form3, Form1);
    createForm<TForm4>(Form4, Form1);
    createForm<TForm5>(Form5, Form1);
    making = false;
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
