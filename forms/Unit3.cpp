#include "Unit3.h"
#include "ui_Unit3.h"

#include "Unit1.h"
#include "core/AppPaths.h"
#include "core/LanguageFile.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "toolkit/Design.h"
#include "toolkit/FileListBox.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/LineStore.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include <exception>
#include <optional>

using namespace vintoral;

FormRef<TForm3> Form3;

namespace {

// What the chooser shows, read at the main window's first showing; the chooser itself
// may be made later.
struct Entries
{
    bool read = false;
    QStringList names;
    std::optional<QString> shown; // put into the edit part before the chooser was made
};

Entries &entries()
{
    static Entries e;
    return e;
}

} // namespace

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
    showEntries();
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

void TForm3::fillEntries()
{
    Entries &e = entries();
    if (e.read)
        return;
    // the chooser's list box, on its own: the chooser may not be made yet
    FileListBox files;
    files.setMask(LanguageFile::kFileMask);
    // Only names the settings file can store and give back: a name with a line break
    // would write a line of its own, one outside Windows-1252 would come back as "?".
    e.names = files.items();
    e.names.removeIf([](const QString &name) { return !Settings::canStore(name); });
    e.read = true;
    if (Form3)
        Form3->showEntries();
}

void TForm3::showEntries()
{
    const Entries &e = entries();
    if (!e.read)
        return;
    ui->ComboBox1->addItems(e.names);
    ui->ComboBox1->setCurrentIndex(-1); // the edit part stays empty until the load
    if (e.shown)
        insertText(*e.shown);
}

int TForm3::entryCount()
{
    return int(entries().names.size());
}

void TForm3::forgetEntries()
{
    entries() = {};
}

void TForm3::applyCaptions(const LineStore &lines)
{
    setWindowTitle(lines.line(4));
    ui->Button1->setText(lines.line(33));
    ui->ComboBox1->setAccessibleName(windowTitle());
    ui->ComboBox1->setAccessibleDescription(windowTitle());
    ui->ComboBox1->lineEdit()->setAccessibleName(windowTitle());
}

void TForm3::replaceSelectedText(const QString &text)
{
    if (Form3)
        Form3->insertText(text);
    else
        entries().shown = entries().shown.value_or(QString()) + text; // at the cursor, the end
}

void TForm3::insertText(const QString &text)
{
    ui->ComboBox1->lineEdit()->insert(text);
    const int entry = ui->ComboBox1->findText(ui->ComboBox1->currentText(), Qt::MatchExactly);
    if (entry >= 0 && entry != ui->ComboBox1->currentIndex())
        ui->ComboBox1->setCurrentIndex(entry); // the arrow keys step on from the shown entry
}

// Writes the picked name, and for the two known languages their readme, then loads it.
// The user sees the new captions first: they are set from the choice in memory and
// painted, and the save follows. What the user is left with is as if the save had come
// first: a save that fails puts the old captions back and shows only its own error, and
// a language file that cannot be read is reported after the choice is saved.
void TForm3::ComboBox1Select(int index)
{
    QLineEdit *edit = ui->ComboBox1->lineEdit();
    edit->setText(ui->ComboBox1->itemText(index));
    edit->selectAll();
    const QString chosen = edit->selectedText().left(IniFile::kMaxValue);
    IniFile ini = openSettings();
    Settings::writeLanguageChoice(ini, chosen, [](const QString &readme) {
        return QFileInfo(AppPaths::dataFile(readme)).isFile();
    });
    const QStringList before = Form1->languageLines();
    std::exception_ptr loadFailure;
    try {
        Form1->cargaridioma(ini);
    } catch (...) {
        loadFailure = std::current_exception();
    }
    if (!loadFailure) {
        Form1->repaint();
        repaint();
    }
    try {
        ini.close();
    } catch (...) {
        if (!loadFailure)
            Form1->showLanguage(before);
        throw;
    }
    if (loadFailure)
        std::rethrow_exception(loadFailure);
}

void TForm3::Button1Click()
{
    close();
}
