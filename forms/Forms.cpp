#include "Forms.h"

#include "Unit1.h"
#include "toolkit/HandlerGuard.h"

using namespace vintoral;

void createForms()
{
    Form1 = new TForm1;
    guarded([] { Form1->FormCreate(); });
}

void destroyForms()
{
    delete Form1; // and with it the four others
    Form1 = nullptr;
}
