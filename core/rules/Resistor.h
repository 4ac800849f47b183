#pragma once

#include "core/numbers/Decimal.h"

#include <QList>

#include <optional>

namespace vintoral {

// One reading of a resistor's marking: its bands from the left (colour codes of the
// colour table) and what they say, the value held exactly. Both ways go through here:
// bands to value (read) and value to bands (mark), for the window and the command line.
//
//   1 band      black alone: a zero-ohm link
//   3 bands     two digits and the multiplier, ±20%
//   4 bands     two digits, the multiplier (×0.01 to ×10^9) and the tolerance
//   5, 6 bands  three digits, the multiplier (×0.001 to ×10^9), the tolerance and on
//               six the temperature coefficient
class Resistor
{
public:
    // Strict: a colour that means nothing in its place gives no reading.
    static std::optional<Resistor> read(const QList<int> &bands);
    // Why read() gives no reading of these bands, where a rule says more than that the
    // colours read as no resistor (pink on four bands); empty otherwise.
    static QString whyUnread(const QList<int> &bands);
    // The value of digit bands and, last, a multiplier band, whatever their count; none
    // when a colour means nothing in its place.
    static std::optional<Decimal> valueOf(const QList<int> &digitsAndMultiplier);
    // The bands that mark a value with this many bands (1 only for zero; 3 to 6) and
    // this tolerance in percent (none on four bands: three bands, ±20%), on six bands
    // with this coefficient colour. Throws Error with the reason when none do.
    static Resistor mark(Decimal value, int bandCount, std::optional<double> tolerancePercent,
                         int coefficientCode);
    // The tolerance a marking of this many bands has when none is asked for: ±5% on four
    // bands, ±1% on five and six.
    static double usualTolerancePercent(int bandCount) { return bandCount <= 4 ? 5.0 : 1.0; }
    // The usual marking of a value whose tolerance is not known (an SMD code, a standard
    // value): four bands ±5% where two digits hold it, else five bands ±1%. Throws Error
    // when neither does.
    static Resistor usualMarking(Decimal value);
    // The same in a given tolerance: four bands where two digits hold the value, else
    // five. A tolerance of none is the usual marking's.
    static Resistor usualMarking(Decimal value, std::optional<double> tolerancePercent);

    const QList<int> &bands() const { return m_bands; }
    Decimal value() const { return m_value; }
    double ohms() const { return m_value.value(); }
    std::optional<double> tolerancePercent() const { return m_tolerancePercent; }
    std::optional<int> ppmPerKelvin() const { return m_ppmPerKelvin; }

private:
    QList<int> m_bands;
    Decimal m_value;
    std::optional<double> m_tolerancePercent;
    std::optional<int> m_ppmPerKelvin;
};

} // namespace vintoral
