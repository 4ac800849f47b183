#pragma once

#include <QString>

#include "core/numbers/Units.h"

// The filters that keep the value entry well formed. Each is a pure function from text
// to text; characters that do not fit are dropped without a word. Positions are those
// of the input, so a dropped character does not move later ones forward.
namespace vintoral {

// Ohms: digits in positions 1 and 2, a third character only if it is "0".
QString filtrarohms(const QString &text);

// Kilo-ohms and mega-ohms: digits and one decimal comma, a third character that is a
// "0" or a decimal after a comma. No cut by length: the entry's limit of three does it.
QString filtrardecimales(const QString &text);

// Takes one trailing comma off before a compute.
QString quitarcoma(const QString &text);

// Five and six bands, in every unit: up to three digits and at most one comma, which may
// not come first. Other characters are dropped.
QString filtrarprecision(const QString &text);

// The filter of the entry with this many bands in this unit.
QString filteredEntry(const QString &text, int bandCount, ValueUnit unit);
// The entry's length limit: three characters as designed, four with five or six bands
// (three digits and a comma), the same in every unit.
int entryLimit(int bandCount);

} // namespace vintoral
