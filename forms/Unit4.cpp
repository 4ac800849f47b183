#include "Unit4.h"
#include "ui_Unit4.h"

#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/TextColours.h"
#include "toolkit/WindowStyle.h"

using namespace vintoral;

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *parent) : QDialog(parent, kDialogBorder), ui(std::make_unique<Ui::TForm4>())
{
    ui->setupUi(this);
    layOutAsDesigned(this, {289, 265}, {309, 164});
    // The window's navy and the black of the version and web address are the design's
    // own colours; the heading, the origin and the rights notice are in the system's
    // window text colour.
    setDesignedTextColour(this, palette().color(QPalette::WindowText));
    for (QLabel *label : {ui->Label4, ui->Label7})
        setDesignedTextColour(label, label->palette().color(QPalette::WindowText));
    setDesignedTextColour(ui->Button1, ui->Button1->palette().color(QPalette::ButtonText), {},
                          QPalette::ButtonText);
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label5})
        useSystemTextColour(label);
    connect(ui->Button1, &QPushButton::clicked, this, guard(this, &TForm4::Button1Click));
}

TForm4::~TForm4() = default;

void TForm4::applyCaptions(const Language &lines)
{
    ui->Label1->setText(withoutAccessKeyMarks(lines.line(LanguageFile::kProgramName)));
    ui->Button1->setText(lines.line(LanguageFile::kOkButton));
    setWindowTitle(lines.line(LanguageFile::kInfoItem));
    ui->Label2->setText(withoutAccessKeyMarks(lines.line(LanguageFile::kMadeIn)));
    // the icon and the logo are the program's own pictures: named by its name
    ui->Image1->setAccessibleName(ui->Label1->text());
    ui->Image2->setAccessibleName(ui->Label1->text());
    fitCaptionsToScreen(this, lines.lines());
}

// Pictures and label sizes wait for the first showing: nothing of this window is needed
// to start the program.
void TForm4::showEvent(QShowEvent *event)
{
    loadPictures(this);
    // labels size themselves to their text, as designed
    for (QLabel *label :
         {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7})
        label->adjustSize();
    // Screen readers say a window's description as it opens, and only the button of this
    // one otherwise: its texts, in the order they are read on screen.
    QStringList texts;
    for (const QLabel *label :
         {ui->Label1, ui->Label4, ui->Label3, ui->Label6, ui->Label7, ui->Label2, ui->Label5}) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    const QString description = texts.join(QStringLiteral(". "));
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    QDialog::showEvent(event);
}

void TForm4::Button1Click()
{
    close();
}

QString TForm4::okCaption() const
{
    return ui->Button1->text();
}

QString TForm4::rightsNotice() const
{
    return QStringLiteral("\u00A9 2026 Vintoral. Free software: GNU GPL, version 3 or later.");
}
