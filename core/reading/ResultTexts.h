#pragma once

#include "core/numbers/NumberText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vintoral {

class Language;

// What the main window says of a reading beyond the result line, in the loaded language:
// each band's name and tooltip for screen readers and for anyone who cannot tell the
// colours apart, and the series mark beside the result with its tooltip.
class ResultTexts
{
public:
    ResultTexts(const Language &language, int bandCount, NumberText numbers = NumberText::system())
        : m_language(language), m_bands(bandCount), m_numbers(numbers)
    {}

    // A colour as the palette names it ("Naranjo").
    QString colourName(int code) const;
    // What a colour means on band n of this many bands ("×1000", "±5%", "50 ppm/K"), or
    // empty when it means nothing there.
    QString bandMeaning(int band, int code) const;

    struct Text
    {
        QString text;
        QString toolTip;
        // what a screen reader says after the name, never a repeat of it: for a band, what
        // its colour means there ("×1000")
        QString description;
    };
    // "Banda 3 (multiplicador): Naranjo", with "Naranjo: ×1000" below it in the tooltip;
    // the no-band codes are a band with no colour yet.
    Text band(int n, int code) const;
    // The mark beside a result: the smallest series that holds the value, or that none
    // does, with the nearest values of the series of its tolerance and, for bands read
    // the wrong way round, the standard reading from the other end. Nothing for zero,
    // which no series holds and no part is ordered by. bands: the colours read, when
    // every band was picked.
    Text seriesMark(double ohms, std::optional<double> tolerancePercent,
                    const QList<int> &bands) const;

    // Every word the series mark can show: the series' names and the word for none.
    QStringList seriesMarkWords() const;

    // "27 Kohms ±5%": a value as the result line writes it.
    QString valueText(double ohms, std::optional<double> tolerancePercent) const;

private:
    const Language &m_language;
    int m_bands;
    NumberText m_numbers;
};

} // namespace vintoral
