#include "Unit3.h"
#include "ui_Unit3.h"

#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "toolkit/Design.h"
#include "toolkit/FileListBox.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/WindowStyle.h"

#include <QLineEdit>
#include <QTimer>

using namespace vintoral;

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : QDialog(parent, kDialogBorder), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    ui->ComboBox1->setAccessibleName(windowTitle());
    layOutAsDesigned(this, {187, 85}, {366, 183});
    connect(ui->Button1, &QPushButton::clicked, this, guard(this, &TForm3::Button1Click));
    // Every choice of an entry by the user is a pick, the entry already shown too;
    // typing in the edit part is none.
    connect(ui->ComboBox1, &QComboBox::activated, this, [this](int index) {
        if (!m_leavingEdit)
            guarded([&] { ComboBox1Select(index); });
    });
    ui->ComboBox1->installEventFilter(this);
}

TForm3::~TForm3() = default;

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->ComboBox1 && event->type() == QEvent::FocusOut) {
        m_leavingEdit = true;
        QTimer::singleShot(0, this, [this] { m_leavingEdit = false; });
    }
    return QDialog::eventFilter(watched, event);
}

QStringList TForm3::readEntries()
{
    // the chooser's list box, on its own: the chooser may not be made yet
    FileListBox files;
    files.setMask(LanguageFile::kFileMask);
    // Only names the settings file can store and give back: a name with a line break
    // would write a line of its own, one outside Windows-1252 would come back as "?".
    QStringList names = files.items();
    names.removeIf([](const QString &name) { return !Settings::canStore(name); });
    return names;
}

void TForm3::setEntries(const QStringList &names)
{
    ui->ComboBox1->clear();
    ui->ComboBox1->addItems(names);
    ui->ComboBox1->setCurrentIndex(-1); // the edit part stays empty until the load
}

void TForm3::applyCaptions(const Language &lines)
{
    setWindowTitle(lines.line(LanguageFile::kLanguageTitle));
    ui->Button1->setText(lines.line(LanguageFile::kOkButton));
    ui->ComboBox1->setAccessibleName(windowTitle());
    ui->ComboBox1->setAccessibleDescription(windowTitle());
    ui->ComboBox1->lineEdit()->setAccessibleName(windowTitle());
    if (isVisible())
        repaint(); // a pick here shows its captions at once, before the choice is saved
    fitCaptionsToScreen(this, lines.lines());
}

void TForm3::replaceSelectedText(const QString &text)
{
    ui->ComboBox1->lineEdit()->insert(text);
    const int entry = ui->ComboBox1->findText(ui->ComboBox1->currentText(), Qt::MatchExactly);
    if (entry >= 0 && entry != ui->ComboBox1->currentIndex())
        ui->ComboBox1->setCurrentIndex(entry); // the arrow keys step on from the shown entry
}

void TForm3::showChoice(const QString &name)
{
    ui->ComboBox1->lineEdit()->selectAll();
    replaceSelectedText(name);
}

// The picked entry's whole name, selected in the edit part, is the choice; the main
// window saves and loads it.
void TForm3::ComboBox1Select(int index)
{
    QLineEdit *edit = ui->ComboBox1->lineEdit();
    edit->setText(ui->ComboBox1->itemText(index));
    edit->selectAll();
    emit languagePicked(edit->selectedText().left(IniFile::kMaxValue));
}

void TForm3::Button1Click()
{
    close();
}
