/*
 * Holds the colour table and answers lookups between picker rows, colour codes, looks and
 * tolerances. Picker rows and tolerance choices count from 1 while the arrays count from 0, so the
 * lookups by row or choice subtract one. The tables are constant, and no call depends on an
 * earlier one.
 */
#include "ColourTable.h"

#include <array>

namespace vintoral {

namespace {

constexpr BandLook solid(quint32 rgb)
{
    return {rgb, Fill::Solid};
}

// The order is part of the meaning, since rows are found by position: digit d is in row d + 1,
// then come gold in 11, silver in 12, no band in 13 and pink in kPinkRow.
const std::array<ColourRow, kPinkRow> kRows = {{
    {0, 1.0, solid(0x000000), "Negro", true},
    {1, 10.0, solid(0x800000), "Cafe", true},
    {2, 100.0, solid(0xFF0000), "Rojo", true},
    {3, 1000.0, solid(0xFF8000), "Naranjo", true},
    {4, 10000.0, solid(0xFFFF00), "Amarillo", false},
    {5, 100000.0, solid(0x00FF00), "Verde", false},
    {6, 1000000.0, solid(0x0000FF), "Azul", true},
    {7, 10000000.0, solid(0xFF80FF), "Violeta", true},
    {8, 100000000.0, solid(0x808080), "Gris", true},
    {9, 1000000000.0, solid(0xFFFFFF), "Blanco", false},
    {kGold, 0.1, solid(0x808000), "Dorado", true},
    {kSilver, 0.01, solid(0xE0E0E0), "Plata", false},
    {kNoBandPicked, 1.0, {0xFFFFFF, Fill::BackwardDiagonal}, "Ninguno", false},
    {kPink, 0.001, solid(0xFFC0CB), "Rosado", false},
}};

const std::array<ToleranceChoice, kToleranceChoices> kTolerances = {{
    {u"\u00B10,5%", 5},
    {u"\u00B11%", 1},
    {u"\u00B12%", 2},
    {u"\u00B15%", kGold},
    {u"\u00B110%", kSilver},
    {u"\u00B120%", kNoBandTyped},
}};

} // namespace

const ColourRow &pickerRow(int row)
{
    Q_ASSERT(row >= 1 && row <= kPinkRow);
    return kRows[static_cast<size_t>(row - 1)];
}

double pickerMultiplier(int row, int band)
{
    // This row's multiplier depends on the band, so it is answered here instead of from the table:
    // 1.0 for band 3, 0.0 for any other.
    if (row == kPickerRows)
        return band == 3 ? 1.0 : 0.0;
    return pickerRow(row).multiplier;
}

BandLook lookOfCode(int code)
{
    // Code 4 reads row 5, the yellow 0xFFFF00.
    if (code >= 0 && code <= 9)
        return pickerRow(code + 1).look;
    switch (code) {
    case kGold:
        return pickerRow(11).look;
    case kSilver:
        return pickerRow(12).look;
    case kPink:
        return pickerRow(kPinkRow).look;
    default: // 23 and 27: no band
        return pickerRow(13).look;
    }
}

int codeOfLook(const BandLook &look)
{
    // The hatched "no band" look has the same rgb as white, 0xFFFFFF, so the fill must be checked
    // first; solid white gives 9 and the hatched one -1.
    if (look.fill != Fill::Solid)
        return -1;
    for (const ColourRow &row : kRows) {
        if (row.look.fill == Fill::Solid && row.look.rgb == look.rgb)
            return row.code;
    }
    return -1;
}

QString toleranceOfCode(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("\u00B11%");
    case 2:
        return QStringLiteral("\u00B12%");
    case 5: // written with a comma whatever the locale
        return QStringLiteral("\u00B10,5%");
    case kGold:
        return QStringLiteral("\u00B15%");
    case kSilver:
        return QStringLiteral("\u00B110%");
    // Both "no band" codes read as 20%, the picker table's and the one the tolerance list gives.
    case kNoBandPicked:
    case kNoBandTyped:
        return QStringLiteral("\u00B120%");
    default:
        return {};
    }
}

QString toleranceCaption(int choice)
{
    if (choice < 1 || choice > kToleranceChoices)
        return {};
    return QString::fromUtf16(kTolerances[static_cast<size_t>(choice - 1)].caption);
}

// Choice 4 reads entry 3, ±5%, and gives kGold. Unlike toleranceCaption, which returns an empty
// string for a choice out of range, this one requires a valid choice.
int band4CodeOfTolerance(int choice)
{
    Q_ASSERT(choice >= 1 && choice <= kToleranceChoices);
    return kTolerances[static_cast<size_t>(choice - 1)].code;
}

} // namespace vintoral
