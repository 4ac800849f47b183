#include "Unit4.h"

#include "toolkit/DesignFonts.h"
#include "toolkit/HandlerGuard.h"

using namespace vintoral;

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    applyPixelSizes(this);
    setFixedSize(289, 265);
    move(309, 164);
    // labels size themselves to their text, as designed
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7})
        label->adjustSize();
    connect(Button1, &QPushButton::clicked, this, guard(this, &TForm4::Button1Click));
}

void TForm4::showEvent(QShowEvent *event)
{
    loadPictures(this);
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
