#pragma once

#include "BandLayout.h"
#include "core/language/Language.h"
#include "core/reading/Reading.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace Ui {
class TForm1;
} // namespace Ui
class FormCombinations;
class FormPhoto;
class FormLabels;
class QAbstractButton;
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
// TForm1, the main window, is a view of one vintoral::Reading (core/reading), which holds
// everything it shows: the bands' colours, the band the palette works on, the typed
// entry with its unit and tolerance, the result line and what screen readers are told.
// Each handler passes the user's action to the reading, and showReading() paints every
// band, the entry, the radio buttons, the result line, the series mark, the names read
// to screen readers and the hidden Edit2 from it; no code reads a control back. The
// window also owns the loaded language (vintoral::Language, whose lines the hidden Memo1
// shows) and the four other windows, made right after its first paint: the palette
// TForm2, the language chooser TForm3, the information window TForm4 and the readme
// window TForm5. They write only their own controls and answer through return values
// and signals.
//
// A pick: a band button tells the reading the band (chooseBand) and opens the palette
// prepared with the band, the band count and the band's colour; the colour chosen goes
// to the reading (pick), which works out the result line ("27 Kohms ±5%"), and the window
// shows it.
//
// A typed value: every change of the entry goes to the reading (type), which clears the
// result and keeps the text as the unit's filter leaves it; the window shows that text.
// Ver Colores computes (compute): the reading paints the bands from the design's table
// and writes the echo line ("4,7 Khms ±10%"). The result line shows whichever road
// wrote last.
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
    void Edit1Change(const QString &text);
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
    void Combinaciones1Click();
    // File > Photo: the photo window, made at the first asking; and opened on a photo.
    void Foto1Click();
    void openPhoto(const QString &file);
    // A reading of the photo window: the band mode it needs, then its bands as picks.
    void showPhotoReading(const QList<int> &bands);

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
    int bandCount() const { return m_reading.bandCount(); }
    // What the window shows.
    const vintoral::Reading &reading() const { return m_reading; }

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Everything the window shows, from the reading.
    void showReading();
    void showBands();
    void showEntry();
    void showResult();
    void applyCaptions(const vintoral::Language &lines);
    // A language picked in the chooser: saved, then shown.
    void pickLanguage(const QString &name);
    void nameForScreenReaders();
    void openPicker(int band, int offset);
    void openPicker(int band);
    // Shows the picker for the active band and takes the colour chosen there, if any.
    void runPicker(bool keyboard);
    vintoral::SpeedButton *bandButton(int n) const;
    void chooseBands(int bands);
    // Lays the window out for the reading's band count: the picture, the band swatches
    // and buttons and the places of the controls. Four bands are the designed window.
    void layOutBands();
    int precisionWidening() const;
    void placeControls(const BandLayout::Places &places);
    void placeSeriesMark();
    void placeForBandMode();
    void placeEntryCaption();
    void showResistorPicture(bool modeChanged);
    void stepStandardValue(int direction);
    // Screen-reader names and tooltips of the bands: place and colour, and what the
    // colour means there.
    void describeBands();
    QList<QAbstractButton *> unitButtons() const;
    QList<QAbstractButton *> toleranceButtons() const;

    std::unique_ptr<Ui::TForm1> ui;
    vintoral::Language m_language;
    vintoral::Reading m_reading{m_language};
    int m_laidOutBands = 4; // the band count the window is laid out for
    QString m_entryShown;   // the text Edit1 holds, as the user typed it or it was given
    // The language chooser's entries, read at the first showing, and the text for its
    // edit part while the chooser is not made yet.
    QStringList m_languageEntries;
    QString m_languageShownText;
    bool m_shown = false;
    bool m_painted = false;
    QAction *m_labelsAction = nullptr; // File > Labels ("Etiquetas1")
    FormLabels *m_labels = nullptr;
    QAction *m_combinationsAction = nullptr; // File > Combinations ("Combinaciones1")
    FormCombinations *m_combinations = nullptr;
    QAction *m_photoAction = nullptr; // File > Photo ("Foto1")
    FormPhoto *m_photo = nullptr;
    int m_pictureScale = 0; // the device pixels to a pixel the resistor picture is drawn for
    // The designed places of the four bands, for the return to four-band mode.
    QList<QRect> m_designedBands;
    QList<QRect> m_designedButtons;
    // and of the controls that move or grow when five and six bands widen the window
    BandLayout::Places m_designedPlaces;
    BandLayout::Places m_places;                            // where they are now
    QRect m_designedCaption;                                // Label1's
    std::unique_ptr<vintoral::ResultAnnouncer> m_announcer; // of the result line
    vintoral::AccessibleSet *m_unitGroup = nullptr;         // R1 to R3, for screen readers
    // The place asked for at creation, to tell a place the window system wrapped
    // around the integer range from one the user chose.
    QPoint m_restored;
};

extern TForm1 *Form1;
