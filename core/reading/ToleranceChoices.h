#pragma once

#include <QString>

namespace vintoral {

// The tolerance radio buttons cap1..cap6 of each band mode: the colour each one gives the
// tolerance band, from which its caption and percent follow (the colour facts).
//   four bands   ±0,5% green, ±1% brown, ±2% red, ±5% gold, ±10% silver, ±20% no band
//   five, six    ±0,05% orange, ±0,1% violet, ±0,25% blue, ±0,5% green, ±1% brown, ±2% red
namespace ToleranceChoices {

constexpr int kCount = 6;

// The tolerance band's colour of choice 1..6.
int codeOf(int bandCount, int choice);
// "±0,5%": its caption, with a comma whatever the locale.
QString captionOf(int bandCount, int choice);
double percentOf(int bandCount, int choice);
// The one checked when a mode is chosen: ±5% on four bands, ±1% on five and six.
int defaultChoice(int bandCount);

} // namespace ToleranceChoices

} // namespace vintoral
