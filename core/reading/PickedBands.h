#pragma once

#include "core/numbers/NumberText.h"

#include <QString>

#include <array>
#include <optional>

namespace vintoral {

// The bands picked in the picker so far, kept as text, and the value they give.
class PickedBands
{
public:
    explicit PickedBands(NumberText numbers = NumberText::system()) : m_numbers(numbers) {}

    // datos[1] and datos[2] hold the digits (or the factor of gold, silver or no band
    // picked there), datos[3] the multiplier's number text, datos[4] the band-4 code.
    // Index 0 is unused. Empty until the first borrardatos.
    std::array<QString, 5> datos;

    void borrardatos();
    // Records one pick and returns the result line, "27 Kohms ±5%".
    QString mostrarvalor(int band, int code, double multiplier);
    // The value the entries give, in ohms, and the tolerance in percent, if band 4 has one.
    double ohms() const;
    std::optional<double> tolerancePercent() const;

private:
    NumberText m_numbers;
};

} // namespace vintoral
