#pragma once

#include <QString>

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

} // namespace vintoral
