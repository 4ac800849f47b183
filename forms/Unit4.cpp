#include "Unit4.h"

#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

using namespace vintoral;

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent) : QDialog(parent, kDialogBorder)
{
    setupUi(this);
    layOutAsDesigned(this, {289, 265}, {309, 164});
    connect(Button1, &QPushButton::clicked, this, guard(this, &TForm4::Button1Click));
}

// Pictures and label sizes wait for the first showing: nothing of this window is needed
// to start the program.
void TForm4::showEvent(QShowEvent *event)
{
    loadPictures(this);
    // labels size themselves to their text, as designed
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        label->adjustSize();
    QDialog::showEvent(event);
}

void TForm4::Button1Click()
{
    close();
}

QString TForm4::rightsNotice() const
{
    return QStringLiteral("\u00A9 2026 Vintoral. Free to use, copy and share.");
}
