#include "Unit5.h"

#include "toolkit/DesignFonts.h"
#include "toolkit/HandlerGuard.h"

using namespace vintoral;

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    applyPixelSizes(this);
    setFixedSize(346, 240);
    move(318, 191);
    connect(Button1, &QPushButton::clicked, this, guard(this, &TForm5::Button1Click));
}

void TForm5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

void TForm5::FormShow() {}

void TForm5::Button1Click()
{
    close();
}
