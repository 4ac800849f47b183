#pragma once

#include "BandLayout.h"
#include "core/language/Language.h"
#include "core/reading/PickedBands.h"
#include "core/reading/PreciseBands.h"
#include "core/reading/TypedValue.h"
#include "core/rules/Resistor.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TForm1;
} // namespace Ui
class FormLabels;
class QAction;
namespace vintoral {
class AccessibleSet;
class IniFile;
class ResultAnnouncer;
class Shape;
class SpeedButton;
} // namespace vintoral

// How the classes fit together.
//
// TForm1, the main window, owns the state of what it shows: the bands' colours, the band
// the palette works on (shown in the hidden Edit2), the bands picked so far and the
// loaded language (vintoral::Language, whose lines the hidden Memo1 shows too). It owns
// the four other windows, made right after its first paint: the palette TForm2, the
// language chooser TForm3, the information window TForm4 and the readme window TForm5.
// They write only their own controls and answer through return values and signals.
// The rules live in core/, on Qt Core only: the colour table (ColourTable), one reading
// both ways (Resistor), the designed result lines (PickedBands, PreciseBands,
// TypedValue) and what is said of a result (ResultTexts); the command line uses the same.
//
// A pick: a band button makes its band the active one and opens the palette prepared
// with the band, the band count and the band's colour. A row closes it with its colour
// chosen; the main window shows that colour on the band, records the pick
// (PickedBands::mostrarvalor: "27 Kohms ±5%"), and setResultLine repaints the result,
// the series mark and the bands' names from it.
//
// A typed value: every change of the entry clears the result, the bands and the picks
// (borrarvalores) and rewrites the text through the unit's filter (editbox). The compute
// takes a trailing comma off, turns text, unit and tolerance into band codes
// (TypedValue, PreciseBands), shows them on the bands and writes the echo line
// ("4,7 Khms ±10%"). The result line shows whichever road wrote last.
//
// A language: the chooser emits the file picked; the main window saves the choice,
// loads the file into the Language, and every window's applyCaptions follows.

// The main window: the resistor with its bands, the value entry with unit and
// tolerance, the result line and the menu.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void FormCreate();
    void FormShow();
    void FormClose();

    void Shape1ContextPopup();
    void Edit1Change();
    void Button1Click();
    void Calcular1Click();
    void Button2Click();
    void BorrarValores1Click();
    void Salir1Click();
    void Idioma1Click();
    void Leeme1Click();
    void Info1Click();
    void Acercade1Click();
    // Five- and six-band mode: the menu entries.
    void Bandas4Click();
    void Bandas5Click();
    void Bandas6Click();
    // File > Labels: the labels window, made at the first asking.
    void Etiquetas1Click();

    void vercolores();
    void mostrardatos();
    void borrarvalores();
    void revisarohms();
    void cargaridioma();
    void cargaridioma(const vintoral::IniFile &ini);
    // Every caption of every window, and Qt's own texts, from these lines.
    void showLanguage(const QStringList &lines);

    // Makes the picker, the chooser, the information and the readme windows, hidden and
    // owned by this window, if they are not made yet: right after the first paint, or
    // earlier when a handler needs one.
    void makeDialogs();

    // The swatch of band 1..6 (Shape1..Shape6).
    vintoral::Shape *band(int n) const;
    // What a result says, for the mark beside it: the value in ohms, the tolerance in
    // percent, and the colours read when every band was picked.
    struct ResultFacts
    {
        double ohms = 0;
        std::optional<double> tolerancePercent;
        QList<int> bands;
    };
    void setResultLine(const QString &text, const std::optional<ResultFacts> &facts = {});
    int bandCount() const { return m_bands; }

    const vintoral::BandCodes &bandCodes() const { return colores; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void compute();
    void changeUnit();
    void applyCaptions(const vintoral::Language &lines);
    // A language picked in the chooser: saved, then shown.
    void pickLanguage(const QString &name);
    void nameForScreenReaders();
    void openPicker(int band, int offset);
    void openPicker(int band);
    // Shows the picker for the active band and takes the colour chosen there, if any.
    void runPicker(bool keyboard);
    void pickColour(int code);
    // What band n shows (a colour code; 23 and 27 are no band), painted there and named
    // for screen readers from that.
    void showBandColour(int n, int code);
    vintoral::SpeedButton *bandButton(int n) const;
    void chooseBands(int bands);
    void setBandMode(int bands);
    int precisionWidening() const;
    void placeControls(const BandLayout::Places &places);
    void placeSeriesMark();
    void placeForBandMode();
    void placeEntryCaption();
    void clearAll();
    void clearingFor(const QString &caption, const std::function<void()> &clear);
    void showResistorPicture(bool modeChanged);
    vintoral::ValueUnit unit() const;
    int tolerance() const;
    double tolerancePercent() const;
    // Shows the mark for this result (none for none) and returns its word.
    QString showSeriesMark(const std::optional<ResultFacts> &facts);
    void stepStandardValue(int direction);
    // Screen-reader names and tooltips of the bands: place and colour, and what the
    // colour means there.
    void describeBands();

    std::unique_ptr<Ui::TForm1> ui;
    // The typed value's band codes, index 1..4; 27 is no band.
    vintoral::BandCodes colores{};
    // The band the picker works on, 1..6, and shown in the hidden field Edit2.
    int m_activeBand = 1;
    // The colour each band 1..6 shows (index 0 unused).
    std::array<int, 7> m_shownCodes{};
    // The bands picked since the last clearing: as the four-band result line keeps them,
    // each band's colour (for the mark's reading), and on five and six bands.
    vintoral::PickedBands datos;
    std::array<std::optional<int>, 7> m_picked{};
    vintoral::precise::PrecisionPicks m_precisePicked;
    bool m_shown = false;
    bool m_painted = false;
    vintoral::Language m_language;
    QAction *m_labelsAction = nullptr; // File > Labels ("Etiquetas1")
    FormLabels *m_labels = nullptr;
    // The reading the bands show, when each of them is picked.
    std::optional<vintoral::Resistor> shownReading() const;
    // 4 as designed, or 5 or 6.
    int m_bands = 4;
    int m_pictureScale = 0; // the device pixels to a pixel the resistor picture is drawn for
    // The six-band coefficient the typed path paints: the one last picked.
    int m_coefficient = 1;
    // The designed places of the four bands, for the return to four-band mode.
    QList<QRect> m_designedBands;
    QList<QRect> m_designedButtons;
    // and of the controls that move or grow when five and six bands widen the window
    BandLayout::Places m_designedPlaces;
    BandLayout::Places m_places;            // where they are now
    QRect m_designedCaption;                // Label1's
    std::optional<ResultFacts> m_markFacts; // what the series mark speaks of
    // While a clearing the user asked for runs: the caption of what asked for it (Limpiar
    // todo, a unit, a band mode), which screen readers are told when the result goes.
    QString m_clearedFor;
    std::unique_ptr<vintoral::ResultAnnouncer> m_announcer; // of the result line
    vintoral::AccessibleSet *m_unitGroup = nullptr;         // R1 to R3, for screen readers
    // The place asked for at creation, to tell a place the window system wrapped
    // around the integer range from one the user chose.
    QPoint m_restored;
};

extern TForm1 *Form1;
