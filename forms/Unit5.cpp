#include "Unit5.h"

#include "core/AppPaths.h"
#include "settings/IniFile.h"
#include "toolkit/Design.h"
#include "toolkit/RichText.h"

#include "toolkit/HandlerGuard.h"
#include <QFileInfo>

using namespace vintoral;

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent) : QDialog(parent, kDialogBorder)
{
    setupUi(this);
    RichEdit1->setAccessibleName(windowTitle());
    layOutAsDesigned(this, {346, 240}, {318, 191});
    connect(Button1, &QPushButton::clicked, this, guard(this, &TForm5::Button1Click));
}

void TForm5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

// Loads the readme of the chosen language when it is there; otherwise the view keeps
// what it showed before.
void TForm5::FormShow()
{
    IniFile ini(settingsPath());
    const QString name = ini.readString(QStringLiteral("Configuracion"),
                                        QStringLiteral("Idiomatxt"), QStringLiteral("leeme.txt"));
    const QString path = AppPaths::file(name);
    if (QFileInfo(path).isFile())
        loadRichText(RichEdit1, path);
    ini.close();
}

void TForm5::Button1Click()
{
    close();
}
