#pragma once

#include "core/language/LanguageFile.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Units.h"
#include "core/reading/ResultLines.h"
#include "core/reading/ResultTexts.h"
#include "core/rules/Resistor.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace vintoral {

class Language;

// The main window's whole state, and every road a user has to change it: a reading of a
// resistor both ways. The bands it shows and which of them were picked, the band the
// palette works on, the typed entry (text, unit, tolerance choice, six-band
// coefficient), the result line and what screen readers are told of it. The window
// passes each action of the user here and paints everything it shows from here; it
// keeps no state of its own and reads none back from its controls.
//
// The result line shows whichever road wrote last: a pick ("27 Kohms ±5%", by the
// design's four-band arithmetic or, on five and six bands, Resistor's value), or a
// compute ("4,7 Khms ±10%", the design's table from the typed text to the bands). Every
// change of the entry, a unit, a band mode and Limpiar todo clear it.
class Reading
{
public:
    // Captions (for the clearings told to screen readers), colour names and the series
    // mark's words come from the language, as loaded when they are asked for.
    explicit Reading(const Language &language, NumberText numbers = NumberText::system());

    // What the series mark speaks of: the value, its tolerance, and the colours read
    // when every band was picked.
    struct Facts
    {
        double ohms = 0;
        std::optional<double> tolerancePercent;
        QList<int> bands;
    };

    // What a change tells screen readers. The line's own value and text changed when
    // lineChanged (from `before`); words, when not empty, are said as a notification:
    // the new line with the series mark's word, or for a line cleared by the user what
    // cleared it ("Limpiar todo", "K Ohms", "5 bandas"). A line emptied by typing, and
    // a line shown again unchanged, are silent.
    struct Announcement
    {
        bool lineChanged = false;
        QString before;
        QString words;
    };

    // The state.
    int bandCount() const { return m_bands; }
    // The band the palette works on, 1 to bandCount().
    int activeBand() const { return m_active; }
    // The colour band n (1..6) shows: a colour code, kNoBandTyped or kNoBandPicked for
    // no band.
    int shownCode(int band) const { return m_shown[size_t(band)]; }
    // The typed entry, as the filters keep it.
    const QString &entry() const { return m_entry; }
    int entryLimit() const;
    ValueUnit unit() const { return m_unit; }
    // The tolerance radio button checked, 1..6 (cap1..cap6), and its caption and percent
    // in this band mode.
    int toleranceChoice() const { return m_tolerance; }
    QString toleranceCaption(int choice) const;
    double tolerancePercent() const;
    // The coefficient colour a typed value's sixth band shows: the last one picked.
    int coefficient() const { return m_coefficient; }

    // What the window shows.
    const QString &resultLine() const { return m_line; }
    const std::optional<Facts> &facts() const { return m_facts; }
    // The mark beside the result line and its tooltip, in the loaded language (nothing
    // without a result, or for zero).
    ResultTexts::Text seriesMark() const;
    // Band n's name and tooltip for screen readers ("Banda 3 (multiplicador): Naranjo").
    ResultTexts::Text bandText(int band) const;
    // The resistor the bands show, when each of them shows a colour that reads (four
    // bands without a fourth are three, ±20%).
    std::optional<Resistor> shownResistor() const;
    // What changed since the last call.
    Announcement takeAnnouncement();

    // The roads.
    // A band's button: the palette works on that band.
    void chooseBand(int band);
    // A colour picked in the palette for the active band.
    void pick(int code);
    // The entry's whole text after a change (a key, a paste, a cut): the result is
    // cleared and the text kept as the unit's filter leaves it.
    void type(const QString &text);
    // Ver Colores: the typed value's bands and its echo line.
    void compute();
    // A unit radio button checked: a new unit starts from an empty entry.
    void setUnit(ValueUnit unit);
    // A tolerance radio button checked; it takes effect at the next compute.
    void setTolerance(int choice);
    // Four, five or six bands: the mode's tolerances and a clean start, as a unit change.
    void setBandCount(int bands);
    // Limpiar todo: the result and the bands; the entry stays.
    void clearAll();
    // Page Up (+1) and Page Down (-1) in the entry: the next standard value of the series
    // of the checked tolerance, in another unit where this one cannot hold it, computed.
    void step(int direction);
    // The language changed: the result is said again, its mark in the new words.
    void languageChanged();

private:
    void clearValues(); // the design's borrarvalores
    // Whether a clearing is told only when it empties the result line, or always.
    enum class Told { WhenTheLineChanges, Always };
    void clearing(LanguageFile::Line captionLine, const std::function<void()> &clear,
                  Told told = Told::WhenTheLineChanges);
    void setLine(const QString &text, const std::optional<Facts> &facts);
    QString markWord() const;

    const Language &m_language;
    NumberText m_numbers;
    int m_bands = 4;
    int m_active = 1;
    ResultLines::Codes m_shown{};
    ResultLines::Picks m_picked{};
    QString m_entry;
    ValueUnit m_unit = ValueUnit::Ohms;
    int m_tolerance;
    int m_coefficient;
    QString m_line;
    std::optional<Facts> m_facts;
    // what screen readers were last told the line shows, and what is still to tell
    QString m_told;
    Announcement m_announcement;
    // while a clearing the user asked for runs: the caption of what asked for it
    QString m_clearedBy;
};

} // namespace vintoral
