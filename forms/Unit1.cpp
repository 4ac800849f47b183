#include "Unit1.h"
#include "ui_Unit1.h"

#include "BandLayout.h"
#include "FormCombinations.h"
#include "FormLabels.h"
#include "FormPhoto.h"
#include "Forms.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "core/files/AppPaths.h"
#include "core/language/LanguageFile.h"
#include "core/reading/ResultLines.h"
#include "core/reading/ResultTexts.h"
#include "core/reading/ToleranceChoices.h"
#include "core/rules/ColourTable.h"
#include "settings/IniFile.h"
#include "settings/Settings.h"
#include "toolkit/AboutBox.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Design.h"
#include "toolkit/FocusMarks.h"
#include "toolkit/HandlerGuard.h"
#include "toolkit/LineStore.h"
#include "toolkit/TextColours.h"
#include "toolkit/WindowStyle.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

using namespace vintoral;

TForm1 *Form1 = nullptr;

namespace {

// A window placed near the ends of the int range can come back from the window system
// wrapped around it (2147483647 as -2147483647). No user drags a window that far: such
// a coordinate is the one asked for.
QPoint unwrapped(QPoint actual, QPoint requested)
{
    const auto fix = [](int got, int asked) {
        constexpr qint64 kRange = qint64(1) << 32;
        const qint64 d = qint64(got) - asked;
        return std::llabs(d + kRange) < 65536 || std::llabs(d - kRange) < 65536 ? asked : got;
    };
    return {fix(actual.x(), requested.x()), fix(actual.y(), requested.y())};
}

// The unit of each unit radio button, R1 to R3.
constexpr ValueUnit kUnitOfButton[] = {ValueUnit::Ohms, ValueUnit::Kilo, ValueUnit::Mega};

// How far left of its designed place the series mark's right edge lies, so that its last
// letter keeps clear of the result frame's line.
constexpr int kMarkInset = 2;

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    applyPixelSizes(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(337, 261);
    setFixedSize(337, 261 + menuBar()->sizeHint().height());
    move(263, 152);
    // the entry's caption is black by design; on a dark face it takes the text colour
    setDesignedTextColour(ui->Label1, ui->Label1->palette().color(QPalette::WindowText));
    // The band panel is a group for screen readers, its bands named once, by their
    // buttons (the swatches under them would say each band again).
    ui->Panel1->setProperty("accessibleGroup", true);
    for (int n = 1; n <= 6; ++n)
        band(n)->setProperty("accessibleHidden", true);
    // The unit buttons are heard as a group of their own; the tolerance buttons have one,
    // their frame.
    m_unitGroup = new AccessibleSet(QAccessible::Grouping, {ui->R1, ui->R2, ui->R3});
    m_announcer = std::make_unique<ResultAnnouncer>(ui->Label2);
    markRadioFocusInTextColour(this);
    for (int n = 1; n <= 4; ++n) {
        m_designedBands << band(n)->geometry();
        m_designedButtons << bandButton(n)->geometry();
    }
    m_designedPlaces = {centralWidget()->size(),
                        ui->Panel1->geometry(),
                        ui->GroupBox1->geometry(),
                        ui->GroupBox2->geometry(),
                        ui->Label2->geometry(),
                        ui->SeriesMark->geometry(),
                        ui->Edit1->geometry(),
                        {ui->R1->geometry(), ui->R2->geometry(), ui->R3->geometry()},
                        ui->GroupBox3->geometry(),
                        {ui->cap1->geometry(), ui->cap2->geometry(), ui->cap3->geometry(),
                         ui->cap4->geometry(), ui->cap5->geometry(), ui->cap6->geometry()},
                        ui->Button2->geometry()};
    m_places = m_designedPlaces;
    m_designedCaption = ui->Label1->geometry();
    placeSeriesMark();
    ui->SeriesMark->hide(); // until a result has a mark
    auto *modes = new QActionGroup(this);
    for (QAction *mode : {ui->Bandas4, ui->Bandas5, ui->Bandas6})
        modes->addAction(mode);
    nameForScreenReaders();
    connect(&m_language, &Language::changed, this, [this] { applyCaptions(m_language); });
    ui->Edit1->setFocus();
    // The menu's Ctrl shortcuts come before the entry's own copy and paste.
    ui->Edit1->installEventFilter(this);

    // The band buttons, each by its number: a click opens the palette beside the band,
    // and the pointer over one is a hand. (No button group: it would take the arrow keys
    // from the bands.)
    for (int n = 1; n <= 6; ++n) {
        SpeedButton *b = bandButton(n);
        connect(b, &QAbstractButton::clicked, this, [this, n] { guarded([&] { openPicker(n); }); });
        connect(b, &SpeedButton::mouseMoved, b, [b] { b->setCursor(Qt::PointingHandCursor); });
    }
    connect(ui->Shape1, &Shape::contextPopup, this, guard(this, &TForm1::Shape1ContextPopup));
    // The radio buttons tell the reading what the user checked; the reading says which
    // one shows checked. A unit clears everything; a tolerance waits for a compute.
    for (int i = 0; i < 3; ++i) {
        const ValueUnit unit = kUnitOfButton[i];
        connect(unitButtons()[i], &QAbstractButton::toggled, this, [this, unit](bool on) {
            if (on)
                guarded([&] {
                    m_reading.setUnit(unit);
                    showReading();
                });
        });
    }
    for (int i = 0; i < ToleranceChoices::kCount; ++i) {
        connect(toleranceButtons()[i], &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on)
                guarded([&] {
                    m_reading.setTolerance(i + 1);
                    showReading();
                });
        });
    }
    connect(ui->Edit1, &QLineEdit::textChanged, this,
            [this](const QString &text) { guarded([&] { Edit1Change(text); }); });
    connect(ui->Button1, &QPushButton::clicked, this, guard(this, &TForm1::Button1Click));
    connect(ui->Calcular1, &QAction::triggered, this, guard(this, &TForm1::Calcular1Click));
    connect(ui->Button2, &QPushButton::clicked, this, guard(this, &TForm1::Button2Click));
    connect(ui->BorrarValores1, &QAction::triggered, this,
            guard(this, &TForm1::BorrarValores1Click));
    connect(ui->Salir1, &QAction::triggered, this, guard(this, &TForm1::Salir1Click));
    connect(ui->Idioma1, &QAction::triggered, this, guard(this, &TForm1::Idioma1Click));
    connect(ui->Leeme1, &QAction::triggered, this, guard(this, &TForm1::Leeme1Click));
    connect(ui->Info1, &QAction::triggered, this, guard(this, &TForm1::Info1Click));
    connect(ui->Acercade1, &QAction::triggered, this, guard(this, &TForm1::Acercade1Click));
    connect(ui->Bandas4, &QAction::triggered, this, guard(this, &TForm1::Bandas4Click));
    connect(ui->Bandas5, &QAction::triggered, this, guard(this, &TForm1::Bandas5Click));
    connect(ui->Bandas6, &QAction::triggered, this, guard(this, &TForm1::Bandas6Click));
    // File > Labels, before the line above Salir
    m_labelsAction = new QAction(LanguageFile::builtInCaption(LanguageFile::kLabelsMenu), this);
    m_labelsAction->setObjectName(QStringLiteral("Etiquetas1"));
    ui->Archivo1->insertAction(ui->N1, m_labelsAction);
    connect(m_labelsAction, &QAction::triggered, this, guard(this, &TForm1::Etiquetas1Click));
    m_combinationsAction =
        new QAction(LanguageFile::builtInCaption(LanguageFile::kCombinationsMenu), this);
    m_combinationsAction->setObjectName(QStringLiteral("Combinaciones1"));
    ui->Archivo1->insertAction(ui->N1, m_combinationsAction);
    connect(m_combinationsAction, &QAction::triggered, this,
            guard(this, &TForm1::Combinaciones1Click));
    m_photoAction = new QAction(LanguageFile::builtInCaption(LanguageFile::kPhotoMenu), this);
    m_photoAction->setObjectName(QStringLiteral("Foto1"));
    ui->Archivo1->insertAction(ui->N1, m_photoAction);
    connect(m_photoAction, &QAction::triggered, this, guard(this, &TForm1::Foto1Click));
    // The bands are reached with Tab, between the entry and "Ver Colores"; a click still
    // leaves the focus where it was.
    // (the design's tab order is set again: a control that took no focus when it was
    // read from the design kept no place in it)
    QWidget *previous = ui->Edit1;
    for (int n = 1; n <= 6; ++n) {
        bandButton(n)->setFocusPolicy(Qt::TabFocus);
        bandButton(n)->setFocusFrameFollowsKeys(true);
        setTabOrder(previous, bandButton(n));
        previous = bandButton(n);
    }
    // then the series mark, while it shows, for what its tooltip says
    setTabOrder(previous, ui->SeriesMark);
    setTabOrder(ui->SeriesMark, ui->Button1);
    pressButtonsOnReturn(this);
    showReading();
}

TForm1::~TForm1()
{
    // the dialogs go with this window
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}

Shape *TForm1::band(int n) const
{
    Q_ASSERT(n >= 1 && n <= 6);
    Shape *const bands[] = {ui->Shape1, ui->Shape2, ui->Shape3, ui->Shape4, ui->Shape5, ui->Shape6};
    return bands[n - 1];
}

SpeedButton *TForm1::bandButton(int n) const
{
    Q_ASSERT(n >= 1 && n <= 6);
    SpeedButton *const buttons[] = {ui->SpeedButton1, ui->SpeedButton2, ui->SpeedButton3,
                                    ui->SpeedButton4, ui->SpeedButton5, ui->SpeedButton6};
    return buttons[n - 1];
}

QList<QAbstractButton *> TForm1::unitButtons() const
{
    return {ui->R1, ui->R2, ui->R3};
}

QList<QAbstractButton *> TForm1::toleranceButtons() const
{
    return {ui->cap1, ui->cap2, ui->cap3, ui->cap4, ui->cap5, ui->cap6};
}

// Everything the window shows, painted from the reading: run after every road.
void TForm1::showReading()
{
    if (m_reading.bandCount() != m_laidOutBands)
        layOutBands();
    showBands();
    showEntry();
    showResult();
    if (m_labels && m_labels->isVisible())
        m_labels->setShownReading(m_reading.shownResistor());
}

void TForm1::showBands()
{
    for (int n = 1; n <= 6; ++n)
        band(n)->setLook(lookOfCode(m_reading.shownCode(n)));
    // the band the palette works on, in the hidden field as designed
    ui->Edit2->setText(QString::number(m_reading.activeBand()));
    describeBands();
}

// The entry, its unit and its tolerance. Setting them raises no road of the user's.
void TForm1::showEntry()
{
    {
        const QSignalBlocker blocked(ui->Edit1);
        ui->Edit1->setMaxLength(m_reading.entryLimit());
        // the text is set only when the reading keeps another than the user typed, so
        // that the cursor and the undo history stay where the user left them
        if (m_entryShown != m_reading.entry()) {
            m_entryShown = m_reading.entry();
            ui->Edit1->setText(m_entryShown);
        }
    }
    const QList<QAbstractButton *> units = unitButtons();
    const QList<QAbstractButton *> tolerances = toleranceButtons();
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocked(units[i]);
        units[i]->setChecked(m_reading.unit() == kUnitOfButton[i]);
    }
    for (int i = 0; i < ToleranceChoices::kCount; ++i) {
        const QSignalBlocker blocked(tolerances[i]);
        tolerances[i]->setText(m_reading.toleranceCaption(i + 1));
        tolerances[i]->setChecked(m_reading.toleranceChoice() == i + 1);
    }
    // of each group of radio buttons only the checked one is a tab stop
    for (int i = 0; i < 3; ++i)
        units[i]->setFocusPolicy(m_reading.unit() == kUnitOfButton[i] ? Qt::StrongFocus
                                                                      : Qt::ClickFocus);
    for (int i = 0; i < ToleranceChoices::kCount; ++i)
        tolerances[i]->setFocusPolicy(m_reading.toleranceChoice() == i + 1 ? Qt::StrongFocus
                                                                           : Qt::ClickFocus);
}

void TForm1::showResult()
{
    const QString &text = m_reading.resultLine();
    if (ui->Label2->text() != text)
        ui->Label2->setText(text);
    // its value for Qt's interface, its description for AT-SPI, which reads values as
    // numbers only (set only when it changes: each setting is an event)
    if (ui->Label2->accessibleDescription() != text)
        ui->Label2->setAccessibleDescription(text);
    const ResultTexts::Text mark = m_reading.seriesMark();
    if (ui->SeriesMark->text() != mark.text) {
        ui->SeriesMark->setText(mark.text);
        placeSeriesMark();
    }
    ui->SeriesMark->setVisible(!mark.text.isEmpty()); // nothing for a screen reader to find
    ui->SeriesMark->setToolTip(mark.toolTip);
    ui->SeriesMark->setWhatsThis(mark.toolTip);
    // The name is what a screen reader reads of a label (Orca reads no description of
    // one): the word the screen shows, then its explanation. Set only when it changes:
    // each setting is an event a screen reader hears.
    const QString heard =
        mark.toolTip.isEmpty() ? mark.text : mark.text + QStringLiteral(". ") + mark.toolTip;
    if (ui->SeriesMark->accessibleName() != heard)
        ui->SeriesMark->setAccessibleName(heard);
    const Reading::Announcement told = m_reading.takeAnnouncement();
    m_announcer->tell(told.lineChanged, told.before, text, told.words);
}

void TForm1::Etiquetas1Click()
{
    if (!m_labels) {
        m_labels = new FormLabels(this);
        m_labels->setWindowFlag(Qt::Window);
        if (m_language.loaded())
            m_labels->applyCaptions(m_language);
        connect(&m_language, &Language::changed, m_labels,
                [this] { m_labels->applyCaptions(m_language); });
    }
    m_labels->setShownReading(m_reading.shownResistor());
    m_labels->show();
    m_labels->raise();
    m_labels->activateWindow();
}

void TForm1::Combinaciones1Click()
{
    if (!m_combinations) {
        m_combinations = new FormCombinations(this);
        m_combinations->setWindowFlag(Qt::Window);
        if (m_language.loaded())
            m_combinations->applyCaptions(m_language);
        connect(&m_language, &Language::changed, m_combinations,
                [this] { m_combinations->applyCaptions(m_language); });
    }
    m_combinations->show();
    m_combinations->raise();
    m_combinations->activateWindow();
}

void TForm1::Foto1Click()
{
    if (!m_photo) {
        m_photo = new FormPhoto(this);
        m_photo->setWindowFlag(Qt::Window);
        if (m_language.loaded())
            m_photo->applyCaptions(m_language);
        connect(&m_language, &Language::changed, m_photo,
                [this] { m_photo->applyCaptions(m_language); });
        connect(m_photo, &FormPhoto::useReading, this,
                [this](const QList<int> &bands) { guarded([&] { showPhotoReading(bands); }); });
    }
    m_photo->show();
    m_photo->raise();
    m_photo->activateWindow();
}

void TForm1::openPhoto(const QString &file)
{
    Foto1Click();
    m_photo->openFile(file);
}

// As the user would: the band mode chosen (and saved) when it differs, then each band
// picked in turn; the result is told once, as after a pick.
void TForm1::showPhotoReading(const QList<int> &bands)
{
    const int mode = std::max<int>(4, int(bands.size()));
    if (mode != m_reading.bandCount()) {
        IniFile ini = openSettings();
        Settings::writeBands(ini, mode);
        ini.close();
        m_reading.setBandCount(mode);
    }
    for (int n = 1; n <= mode; ++n) {
        m_reading.chooseBand(n);
        m_reading.pick(n <= bands.size() ? bands[n - 1] : kNoBandPicked);
    }
    showReading();
}

// Each band named for screen readers by its place and colour, and its tooltip adding
// what the colour means there, for everyone who cannot tell the colours apart.
void TForm1::describeBands()
{
    for (int n = 1; n <= 6; ++n) {
        const ResultTexts::Text band = m_reading.bandText(n);
        // Set only when it changes: each setting is an event a screen reader hears, and
        // Orca drops what it finds in a flood of them. The name says the place and the
        // colour, the description only what the colour means there, so that nothing is
        // spoken twice; the tooltip keeps both for those who see it. The swatch under the
        // button, left out of the tree, has the tooltip only.
        SpeedButton *button = bandButton(n);
        if (button->accessibleName() != band.text)
            button->setAccessibleName(band.text);
        if (button->accessibleDescription() != band.description)
            button->setAccessibleDescription(band.description);
        if (button->toolTip() != band.toolTip) {
            button->setToolTip(band.toolTip);
            button->setWhatsThis(band.toolTip); // Shift+F1 shows it from the keyboard
            this->band(n)->setToolTip(band.toolTip);
        }
    }
}

// The place where the window was last closed; a failure to read it skips the rest.
void TForm1::FormCreate()
{
    IniFile ini = openSettings();
    m_restored = Settings::readPosition(ini, pos());
    move(m_restored);
    const int bands = Settings::readBands(ini);
    ini.close();
    if (bands == m_reading.bandCount())
        return; // shown already, as the window was made
    m_reading.setBandCount(bands);
    m_reading.takeAnnouncement(); // the mode the program starts in is no change to tell
    showReading();
}

// Runs once, at the first showing: the chooser's entries are read here and only here.
void TForm1::FormShow()
{
    m_languageEntries = TForm3::readEntries();
    if (Form3)
        Form3->setEntries(m_languageEntries);
    cargaridioma();
}

// Loads the chosen language file and sets every caption from it. A file that cannot
// be read changes nothing.
void TForm1::cargaridioma()
{
    IniFile ini = openSettings();
    cargaridioma(ini);
    ini.close();
}

// The same from settings already in memory: a pick hands over what it is about to save,
// so nothing is read back from the disk.
void TForm1::cargaridioma(const IniFile &ini)
{
    if (!m_languageEntries.isEmpty()) {
        // the chooser's edit part shows the choice; kept until the chooser is made
        const QString shown = Settings::languageShown(ini);
        if (Form3)
            Form3->replaceSelectedText(shown);
        else
            m_languageShownText += shown; // at the cursor, the end
        const QString name = Settings::languageToLoad(ini);
        showLanguage(LanguageFile::read(AppPaths::dataFile(name)));
    }
}

// Every caption of every window, and Qt's own texts, from these lines. The hidden field
// Memo1 holds them too, as designed.
void TForm1::showLanguage(const QStringList &lines)
{
    ui->Memo1->setLines(lines);
    useQtTranslation(lines.value(LanguageFile::kLanguageCode));
    m_language.show(lines);
}

// Writes the picked name, and for the two known languages their readme, then loads it.
// The user sees the new captions first: they are set from the choice in memory and
// painted, and the save follows. What the user is left with is as if the save had come
// first: a save that fails puts the old captions back and shows only its own error, and
// a language file that cannot be read is reported after the choice is saved.
void TForm1::pickLanguage(const QString &name)
{
    IniFile ini = openSettings();
    const QString shownBefore = Settings::languageShown(ini);
    Settings::writeLanguageChoice(ini, name, [](const QString &readme) {
        return QFileInfo(AppPaths::dataFile(readme)).isFile();
    });
    const QStringList before = m_language.lines();
    std::exception_ptr loadFailure;
    try {
        cargaridioma(ini);
    } catch (...) {
        loadFailure = std::current_exception();
    }
    if (!loadFailure)
        repaint();
    try {
        ini.close();
    } catch (...) {
        // the choice was not saved: the captions and the chooser show what is applied
        if (!loadFailure)
            showLanguage(before);
        if (Form3)
            Form3->showChoice(shownBefore);
        throw;
    }
    if (loadFailure)
        std::rethrow_exception(loadFailure);
}

void TForm1::makeDialogs()
{
    if (Form2)
        return;
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
    Form4 = new TForm4(this);
    Form5 = new TForm5(this);
    Form3->setEntries(m_languageEntries);
    if (!m_languageShownText.isEmpty())
        Form3->replaceSelectedText(std::exchange(m_languageShownText, QString()));
    // each takes the loaded language's captions now and at every change
    const auto follow = [this](auto *dialog) {
        if (m_language.loaded())
            dialog->applyCaptions(m_language);
        connect(&m_language, &Language::changed, dialog,
                [this, dialog] { dialog->applyCaptions(m_language); });
    };
    follow(Form2);
    follow(Form3);
    follow(Form4);
    follow(Form5);
    connect(Form3, &TForm3::languagePicked, this,
            [this](const QString &name) { guarded([&] { pickLanguage(name); }); });
}

// Each line of the loaded file feeds fixed captions; a missing line gives an empty one.
void TForm1::applyCaptions(const Language &lines)
{
    setWindowTitle(lines.line(LanguageFile::kProgramName));
    ui->Archivo1->setTitle(lines.line(LanguageFile::kFileMenu));
    ui->BorrarValores1->setText(lines.line(LanguageFile::kClearAllItem));
    ui->Calcular1->setText(lines.line(LanguageFile::kCalculateItem));
    ui->Salir1->setText(lines.line(LanguageFile::kExitItem));
    ui->Ver1->setTitle(lines.line(LanguageFile::kViewMenu));
    ui->Idioma1->setText(lines.line(LanguageFile::kLanguageItem));
    ui->Ayuda1->setTitle(lines.line(LanguageFile::kHelpMenu));
    ui->Acercade1->setText(lines.line(LanguageFile::kAboutItem));
    ui->GroupBox2->setTitle(lines.line(LanguageFile::kValueGroup));
    ui->GroupBox3->setTitle(lines.line(LanguageFile::kToleranceGroup));
    ui->Label1->setText(withoutAccessKeyMarks(lines.line(LanguageFile::kValueLabel)));
    placeEntryCaption();
    ui->Button1->setText(lines.line(LanguageFile::kShowColoursButton));
    ui->R1->setText(lines.line(LanguageFile::kOhmsUnit));
    ui->R2->setText(lines.line(LanguageFile::kKiloOhmsUnit));
    ui->R3->setText(lines.line(LanguageFile::kMegaOhmsUnit));
    ui->Button2->setText(lines.line(LanguageFile::kClearAllButton));
    ui->Info1->setText(lines.line(LanguageFile::kInfoItem));
    ui->Leeme1->setText(lines.line(LanguageFile::kReadmeItem));
    ui->Bandas4->setText(lines.caption(LanguageFile::kFourBands));
    ui->Bandas5->setText(lines.caption(LanguageFile::kFiveBands));
    ui->Bandas6->setText(lines.caption(LanguageFile::kSixBands));
    m_labelsAction->setText(lines.caption(LanguageFile::kLabelsMenu));
    m_combinationsAction->setText(lines.caption(LanguageFile::kCombinationsMenu));
    m_photoAction->setText(lines.caption(LanguageFile::kPhotoMenu));
    ui->Image1->setAccessibleName(lines.caption(LanguageFile::kResistorPicture));
    ui->Panel1->setAccessibleName(ui->Image1->accessibleName());
    // the bands' names, the mark's word and tooltip in the new language, and the result
    // said with it
    m_reading.languageChanged();
    showReading();
    nameForScreenReaders();
    placeForBandMode(); // the series mark's word may be longer
    fitCaptionsToScreen(this, lines.lines());
}

// Names a screen reader announces for the controls that show no caption of their own,
// taken from the captions beside them where there are any.
void TForm1::nameForScreenReaders()
{
    ui->Edit1->setAccessibleName(ui->Label1->text());
    ui->Label2->setAccessibleName(withoutAccessKeyMarks(ui->GroupBox2->title()));
    m_unitGroup->setName(m_language.caption(LanguageFile::kUnitGroup));
}

void TForm1::FormClose()
{
    IniFile ini = openSettings();
    Settings::writePosition(ini, unwrapped(pos(), m_restored));
    ini.close();
}

// The resistor drawn for the screen the window is on: the design's picture is for one
// device pixel to a pixel, and screens of two or three get the drawing made for them.
// Decoded again only when the mode or the screen's scale changes.
void TForm1::showResistorPicture(bool modeChanged)
{
    const qreal ratio = devicePixelRatioF();
    const int scale = ratio > 2 ? 3 : ratio > 1 ? 2 : 1;
    if (!modeChanged && scale == m_pictureScale)
        return;
    m_pictureScale = scale;
    const QPixmap drawn =
        picture(this, m_reading.bandCount() == 4 ? QStringLiteral(":/assets/resistor")
                                                 : QStringLiteral(":/assets/resistor-long"));
    // on a dark face the picture's white surround takes the face's colour
    ui->Image1->setPixmap(darkFace() ? onFace(drawn, palette().color(QPalette::Window)) : drawn);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        showResistorPicture(false); // moved to a screen of another scale, perhaps
    if (event->type() == QEvent::ApplicationPaletteChange)
        showResistorPicture(true); // light or dark
    if (event->type() == QEvent::Paint && !m_painted) {
        // The other windows are made once this one is on the screen, after this paint
        // and its children's, and the program's icon is set then.
        m_painted = true;
        QMetaObject::invokeMethod(this, &TForm1::makeDialogs, Qt::QueuedConnection);
        QMetaObject::invokeMethod(qApp, &setApplicationIcon, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    showResistorPicture(false);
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
    if (watched == ui->Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            guarded([&] { stepStandardValue(key == Qt::Key_PageUp ? 1 : -1); });
            return true;
        }
    }
    if (watched == ui->Edit1 && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *action : {ui->BorrarValores1, ui->Calcular1, ui->Salir1, ui->Idioma1,
                                      ui->Bandas4, ui->Bandas5, ui->Bandas6}) {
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
    m_reading.chooseBand(band);
    // the band the palette works on, in the hidden field as designed; the rest is shown
    // once the palette closes
    ui->Edit2->setText(QString::number(m_reading.activeBand()));
    // in 64 bits: a saved left near the largest int must not overflow
    const qint64 left = qint64(pos().x()) + offset;
    makeDialogs();
    Form2->move(int(std::clamp<qint64>(left, INT_MIN, INT_MAX)), pos().y());
    // opened from the keyboard, the palette is used with the keys and the focus comes
    // back to the band afterwards
    const bool keyboard = bandButton(band)->clickedByKeyboard();
    runPicker(keyboard);
    if (keyboard)
        bandButton(band)->setFocus(Qt::OtherFocusReason);
}

void TForm1::runPicker(bool keyboard)
{
    makeDialogs();
    const int shown = m_reading.shownCode(m_reading.activeBand());
    Form2->prepare(m_reading.activeBand(), m_reading.bandCount(),
                   isNoBand(shown) ? std::nullopt : std::optional(shown), keyboard);
    Form2->exec();
    if (const auto code = Form2->chosenCode())
        m_reading.pick(*code);
    showReading(); // once for each opening of the palette, picked or not
}

// Beside the band: the designed places in four-band mode, the same distance from the
// band's button in the others.
void TForm1::openPicker(int band)
{
    static constexpr int kDesignedOffsets[] = {150, 170, 190, 230};
    const int offset = m_reading.bandCount() == 4 ? kDesignedOffsets[band - 1]
                                                  : ui->Panel1->x() + bandButton(band)->x() + 33;
    openPicker(band, offset);
}

void TForm1::Bandas4Click()
{
    chooseBands(4);
}

void TForm1::Bandas5Click()
{
    chooseBands(5);
}

void TForm1::Bandas6Click()
{
    chooseBands(6);
}

// The user's choice of a band mode: remembered, then shown from a clean start as a
// change of unit is.
void TForm1::chooseBands(int bands)
{
    if (bands == m_reading.bandCount()) {
        ui->Bandas4->setChecked(bands == 4); // the group keeps the entry checked
        return;
    }
    IniFile ini = openSettings();
    Settings::writeBands(ini, bands);
    try {
        ini.close();
    } catch (...) {
        // not saved, not shown: the menu goes back to the mode shown
        for (QAction *mode : {ui->Bandas4, ui->Bandas5, ui->Bandas6})
            mode->setChecked(mode == (m_reading.bandCount() == 4   ? ui->Bandas4
                                      : m_reading.bandCount() == 5 ? ui->Bandas5
                                                                   : ui->Bandas6));
        throw;
    }
    m_reading.setBandCount(bands);
    showReading();
}

void TForm1::layOutBands()
{
    const int bands = m_reading.bandCount();
    m_laidOutBands = bands;
    ui->Bandas4->setChecked(bands == 4);
    ui->Bandas5->setChecked(bands == 5);
    ui->Bandas6->setChecked(bands == 6);
    for (int n = 1; n <= 6; ++n) {
        Shape *swatch = band(n);
        SpeedButton *button = bandButton(n);
        const bool shown = n <= bands;
        if (bands == 4 && shown) {
            swatch->setGeometry(m_designedBands[n - 1]);
            button->setGeometry(m_designedButtons[n - 1]);
        } else if (shown) {
            swatch->setGeometry(BandLayout::swatch(bands, n));
            button->setGeometry(BandLayout::button(bands, n));
        }
        swatch->setVisible(shown);
        button->setVisible(shown);
    }
    showResistorPicture(true);
    placeForBandMode();
}

// How much wider than designed the window is on five and six bands: enough for the
// tolerance frame's wider captions, and for the longest result line the mode can show,
// centred as designed, to keep clear of the series mark's longest word in the loaded
// language. Neither font ever shrinks: the window grows.
int TForm1::precisionWidening() const
{
    const QFontMetricsF lineMetrics(ui->Label2->font());
    qreal line = 0;
    for (const QString &text :
         ResultLines::longestPrecisionLines(m_reading.bandCount(), NumberText::system()))
        line = std::max(line, lineMetrics.horizontalAdvance(text));
    const QFontMetricsF markMetrics(ui->SeriesMark->font());
    qreal mark = m_designedPlaces.mark.width();
    for (const QString &word : ResultTexts(m_language, m_reading.bandCount()).seriesMarkWords())
        mark = std::max(mark, markMetrics.horizontalAdvance(word) + 2);
    // Widened by w, the line's middle moves w/2 to the right and the mark w; the line's
    // right end must stay kClearance short of the mark's left edge.
    constexpr int kClearance = 4;
    const QRect &result = m_designedPlaces.result;
    const qreal middle = result.x() + result.width() / 2.0;
    const qreal markLeft = m_designedPlaces.mark.right() + 1 - kMarkInset - mark;
    const qreal needed = 2 * (middle + line / 2 + kClearance - markLeft);
    // never wider than the screen: a longer word is elided where it is drawn
    const int most = screenWidthOf(this) - m_designedPlaces.client.width();
    return std::max(BandLayout::kPrecisionWidening, std::min(qCeil(needed), most));
}

// The entry's caption starts at its designed place, as the designed captions ("Valor
// Resistencia", "Resistor Value") do. One narrower than both ("Valeur", "Valor") would
// sit far left of the entry there: it is centred over the entry instead.
void TForm1::placeEntryCaption()
{
    const QFontMetricsF metrics(ui->Label1->font());
    const qreal narrowestDesigned = metrics.horizontalAdvance(QStringLiteral("Resistor Value"));
    const qreal width = metrics.horizontalAdvance(ui->Label1->text());
    QRect place = m_designedCaption;
    if (width < narrowestDesigned) {
        const QRect entry = m_designedPlaces.entry;
        place.moveLeft(qRound(entry.x() + entry.width() / 2.0 - width / 2));
    }
    ui->Label1->setGeometry(place);
}

void TForm1::placeForBandMode()
{
    placeControls(m_reading.bandCount() == 4
                      ? m_designedPlaces
                      : BandLayout::precisionPlaces(m_designedPlaces, precisionWidening()));
}

// The series mark ends a little inside the result frame's right line and grows to the
// left to hold a longer word ("kein E"); its font stays.
void TForm1::placeSeriesMark()
{
    const QRect box = m_places.mark.translated(-kMarkInset, 0);
    int width =
        qCeil(QFontMetricsF(ui->SeriesMark->font()).horizontalAdvance(ui->SeriesMark->text())) + 2;
    if (width > box.right()) { // a word wider than the window: elided where it is drawn
        width = box.right();
        ui->SeriesMark->setStyle(WindowStyle::of(this));
    }
    ui->SeriesMark->setGeometry(box.adjusted(std::min(0, box.width() - width), 0, 0, 0));
}

void TForm1::placeControls(const BandLayout::Places &places)
{
    m_places = places;
    centralWidget()->setFixedSize(places.client);
    setFixedSize(places.client.width(), places.client.height() + menuBar()->sizeHint().height());
    ui->Panel1->setGeometry(places.panel);
    ui->GroupBox1->setGeometry(places.outerGroup);
    ui->GroupBox2->setGeometry(places.resultGroup);
    ui->Label2->setGeometry(places.result);
    placeSeriesMark();
    ui->Edit1->setGeometry(places.entry);
    QRadioButton *const units[] = {ui->R1, ui->R2, ui->R3};
    for (size_t i = 0; i < places.units.size(); ++i)
        units[i]->setGeometry(places.units[i]);
    ui->GroupBox3->setGeometry(places.frame);
    QRadioButton *const caps[] = {ui->cap1, ui->cap2, ui->cap3, ui->cap4, ui->cap5, ui->cap6};
    for (size_t i = 0; i < places.caps.size(); ++i)
        caps[i]->setGeometry(places.caps[i]);
    ui->Button2->setGeometry(places.clear);
}

// The band and the picker's place stay as the last band button left them.
void TForm1::Shape1ContextPopup()
{
    runPicker(false);
}

// Every change of the entry: the reading clears the result and keeps the text as the
// unit's filter leaves it, which the entry then shows.
void TForm1::Edit1Change(const QString &text)
{
    m_entryShown = text;
    m_reading.type(text);
    showReading();
}

void TForm1::Button1Click()
{
    m_reading.compute();
    showReading();
}

void TForm1::Calcular1Click()
{
    Button1Click();
}

// Limpiar todo: told to screen readers as such.
void TForm1::Button2Click()
{
    m_reading.clearAll();
    showReading();
}

void TForm1::BorrarValores1Click()
{
    Button2Click();
}

void TForm1::Salir1Click()
{
    close();
}

void TForm1::Idioma1Click()
{
    makeDialogs();
    Form3->exec();
}

void TForm1::Leeme1Click()
{
    makeDialogs();
    Form5->exec();
}

void TForm1::Info1Click()
{
    makeDialogs();
    Form4->exec();
}

void TForm1::Acercade1Click()
{
    makeDialogs(); // the about box shares the information window's texts
    // titled like the menu entry that opens it, with the same button as the other windows
    showAboutBox(this, QStringLiteral("Vintoral V1.0 "), Form4->rightsNotice(), windowIcon(),
                 withoutAccessKeyMarks(ui->Acercade1->text()), Form4->okCaption());
}

// Page Up and Page Down in the entry: the next standard value of the series of the
// checked tolerance, written as the entry holds it (in another unit when the value
// leaves this one's range), and computed.
void TForm1::stepStandardValue(int direction)
{
    m_reading.step(direction);
    showReading();
}
