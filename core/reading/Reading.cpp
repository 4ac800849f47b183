/*
 * Holds the main window's state and lets two roads write the same bands and result line: picking
 * colours and computing a typed value. Both end in setLine(), which also gathers what screen
 * readers are to hear until takeAnnouncement() collects it. Clearings the user asks for run inside
 * clearing(), which lends setLine() the caption to say. Several steps may run before one
 * collection; they merge into one announcement with the first line as its "before" and the last
 * words said.
 */
#include "core/reading/Reading.h"

#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/reading/EntryFilters.h"
#include "core/reading/EntryStep.h"
#include "core/reading/ToleranceChoices.h"
#include "core/rules/ColourTable.h"

#include <QScopeGuard>

#include <algorithm>

namespace vintoral {

namespace {

// The lines that caption what clears the result, told to screen readers as the clearing.
LanguageFile::Line unitLine(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::Kilo:
        return LanguageFile::kKiloOhmsUnit;
    case ValueUnit::Mega:
        return LanguageFile::kMegaOhmsUnit;
    default:
        return LanguageFile::kOhmsUnit;
    }
}

LanguageFile::Line modeLine(int bands)
{
    return bands == 4   ? LanguageFile::kFourBands
           : bands == 5 ? LanguageFile::kFiveBands
                        : LanguageFile::kSixBands;
}

} // namespace

Reading::Reading(const Language &language, NumberText numbers)
    : m_language(language), m_numbers(numbers), m_tolerance(ToleranceChoices::defaultChoice(4)),
      m_coefficient(kDefaultCoefficient)
{
    // Picks start empty on their own, but a shown code of 0 would be a colour, so the bands need
    // filling.
    m_shown.fill(kNoBandTyped);
}

int Reading::entryLimit() const
{
    return vintoral::entryLimit(m_bands);
}

QString Reading::toleranceCaption(int choice) const
{
    return ToleranceChoices::captionOf(m_bands, choice);
}

double Reading::tolerancePercent() const
{
    return ToleranceChoices::percentOf(m_bands, m_tolerance);
}

// Built anew at each call, so the mark follows the language and band count of the moment.
ResultTexts::Text Reading::seriesMark() const
{
    if (!m_facts)
        return {};
    return ResultTexts(m_language, m_bands, m_numbers)
        .seriesMark(m_facts->ohms, m_facts->tolerancePercent, m_facts->bands);
}

QString Reading::markWord() const
{
    return seriesMark().text;
}

ResultTexts::Text Reading::bandText(int band) const
{
    return ResultTexts(m_language, m_bands, m_numbers).band(band, shownCode(band));
}

std::optional<Resistor> Reading::shownResistor() const
{
    QList<int> codes;
    for (int n = 1; n <= m_bands; ++n)
        codes << shownCode(n);
    // four bands without a fourth are the three-band resistor, ±20%
    if (codes.size() == 4 && isNoBand(codes.back()))
        codes.removeLast();
    // Checked after the missing fourth band is dropped, so that gap alone does not prevent a
    // reading.
    if (std::any_of(codes.cbegin(), codes.cend(), isNoBand))
        return std::nullopt;
    return Resistor::read(codes);
}

Reading::Announcement Reading::takeAnnouncement()
{
    // Emptying it here means each change is told once. m_told stays, since later lines are
    // compared with it.
    return std::exchange(m_announcement, Announcement{});
}

void Reading::chooseBand(int band)
{
    Q_ASSERT(band >= 1 && band <= m_bands);
    m_active = band;
}

void Reading::pick(int code)
{
    const int n = m_active;
    m_shown[size_t(n)] = code;
    // The line is worked out from m_picked alone. Typed bands may still be on show in m_shown, but
    // they do not count towards it.
    m_picked[size_t(n)] = code;
    if (m_bands == 4) {
        const ResultLines::Line line = ResultLines::pickedFourBands(m_picked, m_numbers);
        Facts facts{line.ohms, line.tolerancePercent, {}};
        // Index 0 is unused, so the bands are entries 1 to 4. The colours are passed on only when
        // all four are picked; the value and tolerance are given regardless.
        if (std::all_of(m_picked.begin() + 1, m_picked.begin() + 5,
                        [](const std::optional<int> &c) { return c.has_value(); }))
            facts.bands = {*m_picked[1], *m_picked[2], *m_picked[3], *m_picked[4]};
        setLine(line.text, facts);
        return;
    }
    // Remembered outside the picks, so it survives clearValues() and colours the sixth band of
    // values typed later, until the band count changes.
    if (n == 6)
        m_coefficient = code;
    const ResultLines::Line line = ResultLines::pickedPrecision(m_bands, m_picked, m_numbers);
    Facts facts{line.ohms, line.tolerancePercent, {}};
    if (std::all_of(m_picked.begin() + 1, m_picked.begin() + 1 + m_bands,
                    [](const std::optional<int> &c) { return c.has_value(); })) {
        for (int band = 1; band <= m_bands; ++band)
            facts.bands << *m_picked[size_t(band)];
    }
    setLine(line.text, facts);
}

void Reading::type(const QString &text)
{
    clearValues();
    m_entry = filteredEntry(text, m_bands, m_unit);
}

void Reading::compute()
{
    // "4," becomes "4" before it is computed.
    const QString text = quitarcoma(m_entry);
    if (text != m_entry)
        type(text); // the entry changes, and that clears as any change does
    const ResultLines::Codes codes =
        m_bands == 4 ? ResultLines::typedFourBands(m_entry, m_unit, m_tolerance)
                     : ResultLines::typedPrecision(m_entry, m_unit, m_tolerance, m_coefficient);
    QList<int> read;
    for (int n = 1; n <= m_bands; ++n) {
        m_shown[size_t(n)] = codes[size_t(n)];
        read << codes[size_t(n)];
    }
    // what the bands say is what the mark speaks of (four bands without a fourth: ±20%)
    if (m_bands == 4 && isNoBand(read.back()))
        read.removeLast();
    std::optional<Facts> facts;
    // Where the bands do not read as a resistor, the echo line still appears, but without facts
    // and so without a mark.
    if (const auto r = Resistor::read(read))
        facts = Facts{r->ohms(), r->tolerancePercent(), {}};
    const auto ppm = m_bands == 6 ? coefficientOfCode(m_coefficient) : std::nullopt;
    setLine(ResultLines::echo(m_entry, m_unit, toleranceCaption(m_tolerance), ppm), facts);
}

void Reading::setUnit(ValueUnit unit)
{
    if (unit == m_unit)
        return; // a radio button already checked raises nothing
    m_unit = unit;
    // an entry emptied is told as a result cleared is, even with no result shown
    const bool emptiesTheEntry = !m_entry.isEmpty();
    // m_entry was looked at above because type() empties it. With no result showing, setLine()
    // sees no change and stays silent, so Told::Always is what gets the caption said.
    clearing(
        unitLine(unit),
        [this] {
            type(QString());
            clearValues();
        },
        emptiesTheEntry ? Told::Always : Told::WhenTheLineChanges);
}

void Reading::setTolerance(int choice)
{
    Q_ASSERT(choice >= 1 && choice <= ToleranceChoices::kCount);
    m_tolerance = choice;
}

void Reading::setBandCount(int bands)
{
    Q_ASSERT(bands >= 4 && bands <= 6);
    if (bands == m_bands)
        return;
    // a new band mode is told whether or not a result was showing: every band changed
    clearing(
        modeLine(bands),
        [&] {
            // Set before the calls below, since type() filters by the band count. The same
            // tolerance choice can mean another percentage in another mode, hence the reset to the
            // default.
            m_bands = bands;
            if (m_active > bands) // the band chosen last is gone: back to the first
                m_active = 1;
            m_coefficient = kDefaultCoefficient;
            m_tolerance = ToleranceChoices::defaultChoice(bands);
            type(QString());
            clearValues();
        },
        Told::Always);
}

void Reading::clearAll()
{
    clearing(LanguageFile::kClearAllButton, [this] { clearValues(); });
}

void Reading::step(int direction)
{
    // The next value is worked out in full before setUnit(), which empties the entry it starts
    // from. If the unit changes, its caption is announced first, but compute() replaces those
    // words with the new result.
    const auto next = EntryStep::next(direction, m_entry, m_unit, m_bands,
                                      EntryStep::seriesFor(tolerancePercent(), m_bands));
    if (!next)
        return;          // at the ends of what the entry can hold
    setUnit(next->unit); // clears the entry, as a click does
    type(next->text);
    compute();
}

void Reading::languageChanged()
{
    // Only words are set, not lineChanged, as the line itself is the same. With an empty line
    // there is nothing to repeat.
    if (!m_told.isEmpty())
        m_announcement.words = m_told + (markWord().isEmpty() ? QString() : ", " + markWord());
}

void Reading::clearValues()
{
    // The entry, unit, tolerance choice and coefficient are left alone; callers that want those
    // reset do it themselves.
    m_shown.fill(kNoBandTyped);
    m_picked.fill(std::nullopt);
    setLine(QString(), std::nullopt);
}

void Reading::clearing(LanguageFile::Line captionLine, const std::function<void()> &clear,
                       Told told)
{
    // Outside a clearing m_clearedBy is empty, which is what keeps a line emptied by typing
    // silent. The guard restores the former caption even if clear() throws.
    const QString outer =
        std::exchange(m_clearedBy, withoutAccessKeyMarks(m_language.shown(captionLine)));
    const auto done = qScopeGuard([&] { m_clearedBy = outer; });
    clear();
    // Fills in only where setLine() left no words, for instance because the line was already
    // empty.
    if (told == Told::Always && m_announcement.words.isEmpty())
        m_announcement.words = m_clearedBy;
}

void Reading::setLine(const QString &text, const std::optional<Facts> &facts)
{
    m_line = text;
    // Stored before the comparison below, so the facts are updated even when the text is the same,
    // and before markWord(), which reads them.
    m_facts = text.isEmpty() ? std::nullopt : facts;
    if (text == m_told)
        return; // nothing to tell: each event is one a screen reader acts on
    // Kept from the first change only: going from "27 Kohms ±5%" through an empty line to a new
    // value reports "27 Kohms ±5%" as the line before.
    if (!m_announcement.lineChanged)
        m_announcement.before = m_told;
    m_announcement.lineChanged = true;
    m_told = text;
    const QString mark = markWord();
    const QString words =
        text.isEmpty() ? m_clearedBy : text + (mark.isEmpty() ? QString() : ", " + mark);
    if (!words.isEmpty())
        m_announcement.words = words; // the last of a change's words
}

} // namespace vintoral
