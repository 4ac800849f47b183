/*
 * Maps a tolerance choice to a colour code by its position in a table, then takes caption and
 * percent from the colour facts.
 */
#include "core/reading/ToleranceChoices.h"

#include "core/rules/ColourTable.h"

#include <QtGlobal>

namespace vintoral::ToleranceChoices {

namespace {

constexpr int kDesigned[kCount] = {5, 1, 2, kGold, kSilver, kNoBandTyped};
constexpr int kPrecise[kCount] = {3, 7, 6, 5, 1, 2};

} // namespace

int codeOf(int bandCount, int choice)
{
    Q_ASSERT(choice >= 1 && choice <= kCount);
    return (bandCount == 4 ? kDesigned : kPrecise)[choice - 1];
}

QString captionOf(int bandCount, int choice)
{
    // Out of range gives an empty caption here, while codeOf and percentOf require 1 to 6.
    if (choice < 1 || choice > kCount)
        return {};
    const int code = codeOf(bandCount, choice);
    return bandCount == 4 ? designedToleranceOfCode(code) : toleranceOfCode(code);
}

double percentOf(int bandCount, int choice)
{
    const int code = codeOf(bandCount, choice);
    return (bandCount == 4 ? designedTolerancePercentOfCode(code) : tolerancePercentOfCode(code))
        .value_or(0);
}

int defaultChoice(int bandCount)
{
    // Positions in the tables above: the fourth is gold, the fifth brown.
    return bandCount == 4 ? 4 : 5;
}

} // namespace vintoral::ToleranceChoices
