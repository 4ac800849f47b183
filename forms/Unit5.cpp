#include "Unit5.h"
#include "ui_Unit5.h"

#include "core/files/AppPaths.h"
#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/RichText.h"
#include "toolkit/WindowStyle.h"

#include <QFileInfo>

using namespace vintoral;

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *parent) : QDialog(parent, kDialogBorder), ui(std::make_unique<Ui::TForm5>())
{
    ui->setupUi(this);
    m_restNotShown = LanguageFile::builtInCaption(LanguageFile::kReadmeRestNotShown);
    ui->RichEdit1->setAccessibleName(windowTitle());
    // read-only, with a text cursor the keyboard moves: a screen reader reads the text
    // line by line and word by word as the arrows go through it
    ui->RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    layOutAsDesigned(this, {346, 240}, {318, 191});
    connect(ui->Button1, &QPushButton::clicked, this, guard(this, &TForm5::Button1Click));
}

TForm5::~TForm5() = default;

void TForm5::applyCaptions(const Language &lines)
{
    ui->Button1->setText(lines.line(LanguageFile::kOkButton));
    setWindowTitle(lines.line(LanguageFile::kReadmeItem));
    ui->RichEdit1->setAccessibleName(windowTitle());
    m_restNotShown = lines.caption(LanguageFile::kReadmeRestNotShown);
    fitCaptionsToScreen(this, lines.lines());
}

void TForm5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded([this] { FormShow(); });
}

// Loads the readme of the chosen language when it is there; otherwise (no file, no
// regular file, or one the system cannot read) the view keeps what it showed before.
void TForm5::FormShow()
{
    IniFile ini = openSettings();
    const QString path = AppPaths::dataFile(Settings::readme(ini));
    const QFileInfo info(path);
    const Loaded now{path, info.size(), info.lastModified(), m_restNotShown};
    if (!(info.isFile() && now == m_loaded)) { // unchanged: the view already shows it
        if (loadRichText(ui->RichEdit1, path, m_restNotShown))
            m_loaded = now;
    }
    ini.close();
}

void TForm5::Button1Click()
{
    close();
}
