#include "Unit3.h"

#include "toolkit/DesignFonts.h"
#include "toolkit/HandlerGuard.h"

using namespace vintoral;

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    applyPixelSizes(this);
    setFixedSize(187, 85);
    move(366, 183);
    connect(Button1, &QPushButton::clicked, this, guard(this, &TForm3::Button1Click));
}

void TForm3::Button1Click()
{
    close();
}
