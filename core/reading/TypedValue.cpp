/*
 * Translates a typed value into four band codes and writes its echo line. assignCodes overwrites
 * only the bands its input determines, so reset must come first when older codes should not
 * remain. The length of the text and the place of a comma select the digits, and the unit selects
 * the multiplier.
 */
#include "core/reading/TypedValue.h"

#include "core/errors/Error.h"
#include "core/rules/ColourTable.h"

namespace vintoral::TypedValue {

namespace {

int digit(const QString &text, qsizetype i)
{
    // Only the ASCII digits pass; digits of other scripts throw as well.
    const QChar c = text.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return c.unicode() - '0';
}

// Multiplier codes by text shape: one digit, two digits, "d,d", "dd0".
struct UnitRow
{
    // A -1 marks a shape that has no code in that unit.
    int one, two, withComma, tens;
};

} // namespace

void reset(BandCodes &colores)
{
    colores.fill(kNoBandTyped);
}

void assignCodes(BandCodes &colores, const QString &text, ValueUnit unit, int tolerance)
{
    UnitRow row{};
    switch (unit) {
    case ValueUnit::Ohms:
        // "d,d" never stands in ohms. A single digit is marked digit, black, gold:
        // d0 x 0.1, as resistors are, not digit, no band, black.
        row = {kGold, 0, -1, 1};
        break;
    case ValueUnit::Kilo:
        // In kilo-ohms "4" is 40 × 100, "47" is 47 × 1000, "4,7" is 47 × 100 and "470" is 47 ×
        // 10000.
        row = {2, 3, 2, 4};
        break;
    case ValueUnit::Mega:
        row = {5, 6, 5, 7};
        break;
    case ValueUnit::None:
        break;
    }
    if (unit != ValueUnit::None) {
        switch (text.size()) {
        case 1:
            colores[1] = digit(text, 0);
            colores[2] = 0;
            colores[3] = row.one;
            break;
        case 2:
            colores[1] = digit(text, 0);
            colores[2] = digit(text, 1);
            colores[3] = row.two;
            break;
        case 3:
            // In ohms a "4,7" fails this test and goes to the other branch, where the comma is
            // read as a digit and throws.
            if (text.at(1) == QLatin1Char(',') && row.withComma >= 0) {
                colores[1] = digit(text, 0);
                colores[2] = digit(text, 2);
                colores[3] = row.withComma;
            } else {
                // the third character is the filters' "0" and is not read
                colores[1] = digit(text, 0);
                colores[2] = digit(text, 1);
                colores[3] = row.tens;
            }
            break;
        // An empty text, or one longer than three characters, leaves bands 1 to 3 as they were.
        default:
            break;
        }
    }
    // Independent of the text and the unit: band 4 is set even when no digits were typed, and
    // choice 0 keeps its code.
    if (tolerance >= 1 && tolerance <= kToleranceChoices)
        colores[4] = band4CodeOfTolerance(tolerance);
}

QString unitWord(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::Ohms:
        return QStringLiteral("Ohms");
    case ValueUnit::Kilo:
        return QStringLiteral("Khms");
    case ValueUnit::Mega:
        return QStringLiteral("Mhms");
    case ValueUnit::None:
        break;
    }
    return {};
}

QString echoLine(const QString &text, ValueUnit unit, int tolerance)
{
    return text + QLatin1Char(' ') + unitWord(unit) + QLatin1Char(' ') +
           toleranceCaption(tolerance);
}

} // namespace vintoral::TypedValue
