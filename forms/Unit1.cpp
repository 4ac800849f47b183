#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "core/AppPaths.h"
#include "core/ColourTable.h"
#include "core/LanguageFile.h"
#include "core/editbox.h"
#include "settings/IniFile.h"
#include "toolkit/AboutBox.h"
#include "toolkit/Design.h"
#include "toolkit/HandlerGuard.h"

#include <QCloseEvent>
#include <QKeyEvent>

using namespace vintoral;

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    applyPixelSizes(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(337, 261);
    setFixedSize(337, 261 + menuBar()->sizeHint().height());
    move(263, 152);
    for (int n = 1; n <= 4; ++n) {
        band(n)->setBrushColor(Qt::white); // the caption-text colour, hatched
        band(n)->setBrushStyle(Fill::BackwardDiagonal);
    }
    // Of each group of radio buttons only the checked one is a tab stop.
    for (QButtonGroup *group : {Units, Tolerances}) {
        const auto tabStopOnChecked = [group] {
            for (QAbstractButton *b : group->buttons())
                b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        };
        tabStopOnChecked();
        connect(group, &QButtonGroup::buttonToggled, this, tabStopOnChecked);
    }
    nameForScreenReaders();
    Edit1->setFocus();
    // The menu's Ctrl shortcuts come before the entry's own copy and paste.
    Edit1->installEventFilter(this);

    connect(SpeedButton1, &QAbstractButton::clicked, this, guard(this, &TForm1::SpeedButton1Click));
    connect(SpeedButton2, &QAbstractButton::clicked, this, guard(this, &TForm1::SpeedButton2Click));
    connect(SpeedButton3, &QAbstractButton::clicked, this, guard(this, &TForm1::SpeedButton3Click));
    connect(SpeedButton4, &QAbstractButton::clicked, this, guard(this, &TForm1::SpeedButton4Click));
    connect(SpeedButton1, &SpeedButton::mouseMoved, this,
            guard(this, &TForm1::SpeedButton1MouseMove));
    connect(SpeedButton2, &SpeedButton::mouseMoved, this,
            guard(this, &TForm1::SpeedButton2MouseMove));
    connect(SpeedButton3, &SpeedButton::mouseMoved, this,
            guard(this, &TForm1::SpeedButton3MouseMove));
    connect(SpeedButton4, &SpeedButton::mouseMoved, this,
            guard(this, &TForm1::SpeedButton4MouseMove));
    connect(Shape1, &Shape::contextPopup, this, guard(this, &TForm1::Shape1ContextPopup));
    // A unit handler runs only when its button becomes checked.
    const auto onChecked = [this](void (TForm1::*handler)()) {
        return [this, handler](bool checked) {
            if (checked)
                guarded([&] { (this->*handler)(); });
        };
    };
    connect(R1, &QRadioButton::toggled, this, onChecked(&TForm1::R1Click));
    connect(R2, &QRadioButton::toggled, this, onChecked(&TForm1::R2Click));
    connect(R3, &QRadioButton::toggled, this, onChecked(&TForm1::R3Click));
    connect(Edit1, &QLineEdit::textChanged, this, guard(this, &TForm1::Edit1Change));
    connect(Button1, &QPushButton::clicked, this, guard(this, &TForm1::Button1Click));
    connect(Calcular1, &QAction::triggered, this, guard(this, &TForm1::Calcular1Click));
    connect(Button2, &QPushButton::clicked, this, guard(this, &TForm1::Button2Click));
    connect(BorrarValores1, &QAction::triggered, this, guard(this, &TForm1::BorrarValores1Click));
    connect(Salir1, &QAction::triggered, this, guard(this, &TForm1::Salir1Click));
    connect(Idioma1, &QAction::triggered, this, guard(this, &TForm1::Idioma1Click));
    connect(Leeme1, &QAction::triggered, this, guard(this, &TForm1::Leeme1Click));
    connect(Info1, &QAction::triggered, this, guard(this, &TForm1::Info1Click));
    connect(Acercade1, &QAction::triggered, this, guard(this, &TForm1::Acercade1Click));
}

Shape *TForm1::band(int n) const
{
    switch (n) {
    case 1:
        return Shape1;
    case 2:
        return Shape2;
    case 3:
        return Shape3;
    default:
        return Shape4;
    }
}

// The place where the window was last closed; a failure to read it skips the rest.
void TForm1::FormCreate()
{
    IniFile ini(settingsPath());
    move(pos().x(),
         ini.readInteger(QStringLiteral("configuracion"), QStringLiteral("top"), pos().y()));
    move(ini.readInteger(QStringLiteral("configuracion"), QStringLiteral("left"), pos().x()),
         pos().y());
    ini.close();
    TypedValue::reset(colores);
}

// Runs once, at the first showing: the chooser's entries are read here and only here.
void TForm1::FormShow()
{
    Form3->ComboBox1->addItems(Form3->FileListBox1->items());
    Form3->ComboBox1->setCurrentIndex(-1); // the edit part stays empty until the load
    cargaridioma();
}

// Loads the chosen language file and sets every caption from it. A file that cannot
// be read changes nothing.
void TForm1::cargaridioma()
{
    const QString section = QStringLiteral("Configuracion");
    const QString key = QStringLiteral("Idioma");
    const QString spanish = QStringLiteral("espa\u00F1ol.vtl");
    IniFile ini(settingsPath());
    if (Form3->ComboBox1->count() > 0) {
        Form3->replaceSelectedText(ini.readString(section, key, spanish));
        QString name = ini.readString(section, key, QString());
        name = name.isEmpty() ? spanish : ini.readString(section, key, spanish);
        const QStringList lines = LanguageFile::read(AppPaths::file(name));
        Memo1->setLines(lines);
        applyCaptions();
    }
    ini.close();
}

// Each line of the loaded file feeds fixed captions; a missing line gives an empty one.
void TForm1::applyCaptions()
{
    const auto line = [this](int n) { return Memo1->line(n); };
    const auto label = [&line](QLabel *target, int n) {
        target->setText(withoutAccessKeyMarks(line(n)));
    };
    setWindowTitle(line(2));
    label(Form4->Label1, 2);
    Form2->setWindowTitle(line(3));
    Form3->setWindowTitle(line(4));
    Archivo1->setTitle(line(5));
    BorrarValores1->setText(line(6));
    Calcular1->setText(line(7));
    Salir1->setText(line(8));
    Ver1->setTitle(line(9));
    Idioma1->setText(line(10));
    Ayuda1->setTitle(line(11));
    Acercade1->setText(line(12));
    GroupBox2->setTitle(line(13));
    GroupBox3->setTitle(line(14));
    label(Label1, 15);
    Button1->setText(line(16));
    R1->setText(line(17));
    R2->setText(line(18));
    R3->setText(line(19));
    for (int row = 1; row <= kPickerRows; ++row)
        label(Form2->rowLabel(row), 19 + row);
    Form3->Button1->setText(line(33));
    Form4->Button1->setText(line(33));
    Form5->Button1->setText(line(33));
    Button2->setText(line(34));
    Form4->setWindowTitle(line(35));
    Info1->setText(line(35));
    Leeme1->setText(line(36));
    Form5->setWindowTitle(line(36));
    label(Form4->Label2, 37);
    nameForScreenReaders();
    Form2->nameForScreenReaders();
    Form3->ComboBox1->setAccessibleName(Form3->windowTitle());
    Form5->RichEdit1->setAccessibleName(Form5->windowTitle());
}

// Names a screen reader announces for the controls that show no caption of their own,
// taken from the captions beside them where there are any.
void TForm1::nameForScreenReaders()
{
    SpeedButton *const buttons[] = {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4};
    for (int n = 1; n <= 4; ++n) {
        buttons[n - 1]->setAccessibleName(QStringLiteral("Band %1").arg(n));
        band(n)->setAccessibleName(QStringLiteral("Band %1").arg(n));
    }
    Edit1->setAccessibleName(Label1->text());
    Label2->setAccessibleName(withoutAccessKeyMarks(GroupBox2->title()));
}

void TForm1::FormClose()
{
    IniFile ini(settingsPath());
    ini.writeInteger(QStringLiteral("configuracion"), QStringLiteral("top"), pos().y());
    ini.writeInteger(QStringLiteral("configuracion"), QStringLiteral("left"), pos().x());
    ini.close();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        guarded([this] { FormShow(); });
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    guarded([this] { FormClose(); });
    event->accept();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *action : {BorrarValores1, Calcular1, Salir1, Idioma1}) {
            if (action->shortcut() == keys) {
                event->ignore(); // not the entry's: let the menu have it
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::openPicker(int band, int offset)
{
    Edit2->setText(QString::number(band));
    Form2->move(pos().x() + offset, pos().y());
    Form2->exec();
}

void TForm1::SpeedButton1Click()
{
    openPicker(1, 150);
}

void TForm1::SpeedButton2Click()
{
    openPicker(2, 170);
}

void TForm1::SpeedButton3Click()
{
    openPicker(3, 190);
}

void TForm1::SpeedButton4Click()
{
    openPicker(4, 230);
}

void TForm1::SpeedButton1MouseMove()
{
    SpeedButton1->setCursor(Qt::PointingHandCursor);
}

void TForm1::SpeedButton2MouseMove()
{
    SpeedButton2->setCursor(Qt::PointingHandCursor);
}

void TForm1::SpeedButton3MouseMove()
{
    SpeedButton3->setCursor(Qt::PointingHandCursor);
}

void TForm1::SpeedButton4MouseMove()
{
    SpeedButton4->setCursor(Qt::PointingHandCursor);
}

// The band and the picker's place stay as the last band button left them.
void TForm1::Shape1ContextPopup()
{
    Form2->exec();
}

void TForm1::R1Click()
{
    changeUnit();
}

void TForm1::R2Click()
{
    changeUnit();
}

void TForm1::R3Click()
{
    changeUnit();
}

// A new unit starts from an empty entry, white bands and no result.
void TForm1::changeUnit()
{
    Edit1->setText(QString());
    revisarohms();
    borrarvalores();
}

// Runs on every change of the entry, and again on the text it writes, until the
// filter leaves the text as it is.
void TForm1::Edit1Change()
{
    borrarvalores();
    const QString text = Edit1->text();
    const QString filtered = R1->isChecked() ? filtrarohms(text) : filtrardecimales(text);
    if (filtered != text)
        Edit1->setText(filtered);
}

void TForm1::compute()
{
    const QString text = quitarcoma(Edit1->text());
    if (text != Edit1->text())
        Edit1->setText(text);
    vercolores();
    mostrardatos();
}

void TForm1::Button1Click()
{
    compute();
}

void TForm1::Calcular1Click()
{
    compute();
}

void TForm1::Button2Click()
{
    borrarvalores();
}

void TForm1::BorrarValores1Click()
{
    borrarvalores();
}

void TForm1::Salir1Click()
{
    close();
}

void TForm1::Idioma1Click()
{
    Form3->exec();
}

void TForm1::Leeme1Click()
{
    Form5->exec();
}

void TForm1::Info1Click()
{
    Form4->exec();
}

void TForm1::Acercade1Click()
{
    showAboutBox(this, QStringLiteral("Vintoral V1.0 "), Form4->rightsNotice(), windowIcon());
}

ValueUnit TForm1::unit() const
{
    if (R1->isChecked())
        return ValueUnit::Ohms;
    if (R2->isChecked())
        return ValueUnit::Kilo;
    if (R3->isChecked())
        return ValueUnit::Mega;
    return ValueUnit::None;
}

int TForm1::tolerance() const
{
    const QRadioButton *caps[] = {cap1, cap2, cap3, cap4, cap5, cap6};
    for (int i = 0; i < 6; ++i) {
        if (caps[i]->isChecked())
            return i + 1;
    }
    return 0;
}

void TForm1::vercolores()
{
    TypedValue::assignCodes(colores, Edit1->text(), unit(), tolerance());
    for (int n = 1; n <= 4; ++n)
        band(n)->setLook(lookOfCode(colores[n]));
}

void TForm1::mostrardatos()
{
    Label2->setText(TypedValue::echoLine(Edit1->text(), unit(), tolerance()));
}

void TForm1::borrarvalores()
{
    TypedValue::reset(colores);
    Label2->clear();
    for (int n = 1; n <= 4; ++n)
        band(n)->setBrushColor(Qt::white);
    for (int n = 1; n <= 4; ++n)
        band(n)->setBrushStyle(Fill::BackwardDiagonal);
    if (Form2)
        Form2->borrardatos();
}

void TForm1::revisarohms()
{
    Edit1->setText(QString());
    Edit1->setMaxLength(3); // the same limit for every unit
    for (int n = 1; n <= 4; ++n)
        band(n)->setBrushColor(Qt::white);
}
