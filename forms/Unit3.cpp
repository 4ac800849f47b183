#include "Unit3.h"

#include "Unit1.h"
#include "core/LanguageFile.h"
#include "settings/IniFile.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QLineEdit>
#include <QTimer>

using namespace vintoral;

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *parent) : QDialog(parent, kDialogBorder)
{
    setupUi(this);
    ComboBox1->setAccessibleName(windowTitle());
    layOutAsDesigned(this, {187, 85}, {366, 183});
    connect(Button1, &QPushButton::clicked, this, guard(this, &TForm3::Button1Click));
    // Every choice of an entry by the user is a pick, the entry already shown too;
    // typing in the edit part is none.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        if (!m_leavingEdit)
            guarded([&] { ComboBox1Select(index); });
    });
    ComboBox1->installEventFilter(this);
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ComboBox1 && event->type() == QEvent::FocusOut) {
        m_leavingEdit = true;
        QTimer::singleShot(0, this, [this] { m_leavingEdit = false; });
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::replaceSelectedText(const QString &text)
{
    ComboBox1->lineEdit()->insert(text);
    const int entry = ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly);
    if (entry >= 0 && entry != ComboBox1->currentIndex())
        ComboBox1->setCurrentIndex(entry); // the arrow keys step on from the shown entry
}

// Writes the picked name, and for the two known languages their readme, then loads it.
void TForm3::ComboBox1Select(int index)
{
    QLineEdit *edit = ComboBox1->lineEdit();
    edit->setText(ComboBox1->itemText(index));
    edit->selectAll();
    const QString chosen = edit->selectedText().left(IniFile::kMaxValue);
    const QString section = QStringLiteral("Configuracion");
    IniFile ini(settingsPath());
    ini.writeString(section, QStringLiteral("Idioma"), chosen);
    if (asciiUpper(chosen) == asciiUpper(QStringLiteral("espa\u00F1ol.vtl")))
        ini.writeString(section, QStringLiteral("Idiomatxt"), QStringLiteral("leeme.txt"));
    if (asciiUpper(chosen) == asciiUpper(QStringLiteral("ingles.vtl")))
        ini.writeString(section, QStringLiteral("Idiomatxt"), QStringLiteral("readme.txt"));
    ini.close(); // on disk now, before the loader reads the name back
    Form1->cargaridioma();
}

void TForm3::Button1Click()
{
    close();
}
