/*
 * Turns single picks into a value and a result line, with the band texts in datos as the only
 * record of the picks between calls. mostrarvalor overwrites the entry of one band, then works the
 * line out afresh from all of them through ohms. Calling borrardatos first gives the bands not yet
 * picked a neutral text: digits 0 and multiplier 1.
 */
#include "core/reading/PickedBands.h"

#include "core/rules/ColourTable.h"

#include <QList>

namespace vintoral {

void PickedBands::borrardatos()
{
    datos[1] = QStringLiteral("0");
    datos[2] = QStringLiteral("0");
    datos[3] = QStringLiteral("1");
    datos[4] = QStringLiteral("0");
}

QString PickedBands::mostrarvalor(int band, int code, double multiplier)
{
    const bool digitBand = band == 1 || band == 2;
    if (digitBand && code >= 0 && code <= 9)
        datos[band] = QString::number(code);
    else if (digitBand && (code == kGold || code == kSilver || code == kNoBandPicked))
        datos[band] = m_numbers.format(multiplier);
    else if (band == 3)
        datos[3] = m_numbers.format(multiplier);
    else if (band == 4)
        datos[4] = QString::number(code);

    // Only the texts written for the designed tolerance colours carry a tolerance.
    QString suffix;
    for (int c : allColourCodes()) {
        if (datos[4] == QString::number(c) && !designedToleranceOfCode(c).isEmpty())
            suffix = QLatin1Char(' ') + designedToleranceOfCode(c);
    }

    double v = ohms();
    QString unit;
    if (v < 999)
        unit = QStringLiteral(" ohms");
    // Digits 2 and 7 with multiplier 1000 give 27000 here, shown as 27 Kohms.
    if (v > 999 && v < 999000) {
        v /= 1000;
        unit = QStringLiteral(" Kohms");
    }
    if (v > 999999) {
        v /= 1000000;
        unit = QStringLiteral(" Mohms");
    }
    return m_numbers.format(v) + unit + suffix;
}

double PickedBands::ohms() const
{
    // The texts are parsed by the same m_numbers that formatted the multiplier, so both sides
    // agree on the decimal mark.
    const double n = m_numbers.parse(datos[1]) * 10 + m_numbers.parse(datos[2]);
    return m_numbers.parse(datos[3]) * n;
}

std::optional<double> PickedBands::tolerancePercent() const
{
    for (int c : allColourCodes()) {
        if (datos[4] == QString::number(c))
            return designedTolerancePercentOfCode(c);
    }
    return std::nullopt;
}

} // namespace vintoral
