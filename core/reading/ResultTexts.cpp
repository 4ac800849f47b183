/*
 * Puts a reading into words, from colour codes and ohm values. band joins a place's caption and a
 * colour's name, then adds what bandMeaning finds for that colour; seriesMark lets SeriesCheck
 * judge a value and writes its verdict, with valueText for the ohm values. The band count set at
 * construction decides how codes are read. The Language is held by reference, so it must outlive
 * the object.
 */
#include "core/reading/ResultTexts.h"

#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/Decimal.h"
#include "core/numbers/NumberText.h"
#include "core/numbers/Units.h"
#include "core/rules/ColourTable.h"
#include "core/rules/SeriesCheck.h"

#include <QStringList>

#include <algorithm>

namespace vintoral {

QString ResultTexts::colourName(int code) const
{
    return m_language.colourName(code);
}

QString ResultTexts::bandMeaning(int band, int code) const
{
    const NumberText &numbers = m_numbers;
    // Five and six bands go by the role of each place; four bands go on below with the design's
    // palette, where gold and silver have a factor even on a digit band.
    if (m_bands != 4) {
        switch (roleOfBand(m_bands, band)) {
        case BandRole::Digit:
            return code >= 0 && code <= 9 ? QString::number(code) : QString();
        case BandRole::Multiplier: {
            const auto e = exponentOfCode(code);
            return e ? QStringLiteral("\u00D7") + numbers.format(Decimal{1, *e}.value())
                     : QString();
        }
        case BandRole::Tolerance:
            return toleranceOfCode(code);
        case BandRole::Coefficient: {
            const auto ppm = coefficientOfCode(code);
            return ppm ? QStringLiteral("%1 ppm/K").arg(*ppm) : QString();
        }
        }
        return {};
    }
    if (!factsOf(code) || code == kPink)
        return {}; // the four-band palette has no pink
    const int row = pickerRowOfCode(code);
    switch (band) {
    case 1:
    case 2: // gold and silver count as their factor there
        // Gold on band 1 or 2 reads as 0.1, the factor pickedFourBands counts it as, so the text
        // agrees with the result line.
        return code >= 0 && code <= 9 ? QString::number(code)
                                      : numbers.format(pickerMultiplier(row, band));
    case 3:
        return QStringLiteral("\u00D7") + numbers.format(pickerMultiplier(row, band));
    default:
        return designedToleranceOfCode(code);
    }
}

ResultTexts::Text ResultTexts::band(int n, int code) const
{
    using namespace LanguageFile;
    static constexpr Line kFourPlaces[] = {kFirstDigit, kSecondDigit, kMultiplierPlace,
                                           kTolerancePlace};
    static constexpr Line kSixPlaces[] = {kFirstDigit,      kSecondDigit,    kThirdDigit,
                                          kMultiplierPlace, kTolerancePlace, kCoefficientPlace};
    // n counts from 1. Five bands use the first five of the six places, so the coefficient's stays
    // out of reach while n is within the band count.
    const Line place = m_bands == 4 ? kFourPlaces[std::min(n, 4) - 1] : kSixPlaces[n - 1];
    const bool none = isNoBand(code);
    const QString colour = none ? m_language.caption(kNoColour) : colourName(code);
    // arg(n) fills the lowest marker; the two-string arg then fills the next two in one pass, so a
    // marker inside the place's caption is not replaced by the colour.
    const QString name =
        m_language.caption(kBandName).arg(n).arg(m_language.caption(place), colour);
    const QString meaning = none ? QString() : bandMeaning(n, code);
    return {name,
            meaning.isEmpty() ? name
                              : name + QLatin1Char('\n') + colour + QStringLiteral(": ") + meaning,
            meaning};
}

ResultTexts::Text ResultTexts::seriesMark(double ohms, std::optional<double> tolerancePercent,
                                          const QList<int> &bands) const
{
    using namespace LanguageFile;
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(ohms > 0))
        return {};
    const SeriesCheck check = SeriesCheck::of(ohms, tolerancePercent, bands);
    // A value that some series holds ends here; neighbours and the reversed reading are told only
    // of other values.
    if (check.smallest) {
        const QString mark = StandardValues::nameOf(*check.smallest);
        return {mark, m_language.caption(kStandardTip).arg(mark), {}};
    }
    QString tip;
    if (check.neighbours)
        tip = m_language.caption(kNotStandardTip)
                  .arg(StandardValues::nameOf(check.fitting),
                       valueText(check.neighbours->below, std::nullopt),
                       valueText(check.neighbours->above, std::nullopt));
    if (check.reversed) {
        QStringList names;
        for (auto it = bands.crbegin(); it != bands.crend(); ++it)
            names << colourName(*it);
        tip += QLatin1Char(' ') +
               m_language.caption(kReversedTip)
                   .arg(names.join(QStringLiteral(", ")),
                        valueText(check.reversed->ohms(), check.reversed->tolerancePercent()));
    }
    return {m_language.caption(kNotStandardMark), tip, {}};
}

QStringList ResultTexts::seriesMarkWords() const
{
    QStringList words{m_language.caption(LanguageFile::kNotStandardMark)};
    for (const StandardValues::Series series : StandardValues::kAll)
        words << StandardValues::nameOf(series);
    return words;
}

QString ResultTexts::valueText(double ohms, std::optional<double> tolerancePercent) const
{
    // 4700 ohms falls in kilo-ohms, so it is divided by 10^3 and 4.7 goes before the unit word.
    const ValueUnit unit = unitOf(ohms, ValueUnit::Giga);
    QString text = m_numbers.format(ohms / Decimal{1, exponentOfUnit(unit)}.value()) +
                   QLatin1String(factsOf(unit).resultWord);
    // Up to 15 significant digits without trailing zeros: 0.5 becomes "0,5" and 5 stays "5". The
    // comma is fixed, whatever decimal mark the value has.
    if (tolerancePercent)
        text += QStringLiteral(" \u00B1") +
                QString::number(*tolerancePercent, 'g', 15)
                    .replace(QLatin1Char('.'), QLatin1Char(',')) +
                QLatin1Char('%');
    return text;
}

} // namespace vintoral
