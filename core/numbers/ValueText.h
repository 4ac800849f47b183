#pragma once

#include "core/numbers/Decimal.h"
#include "core/numbers/Units.h"

#include <QString>
#include <QStringList>

namespace vintoral {

// Values as a user writes them at the command line or in a list, and as the command line
// and the labels print them.
namespace ValueText {

// "4k7", "4.7k", "4,7k", "4R7", "R47", "2M2", "1G", "470", "4.7 k", "4k7 Ω", "4.7kohm".
// Throws Error with the reason for anything else, and for "1,000" or "4.700k", where the
// mark may be a thousands separator.
Decimal parse(QStringView given);
// The program's value range, what bands mark: 0.001 Ω (five bands, pink) to 999 GΩ.
inline constexpr double kLeastOhms = 0.001;
inline constexpr double kMostOhms = 999e9;

// Throws Error for a value beyond what bands mark (0.001 Ω to 999 GΩ); zero is marked.
Decimal withinMarkings(Decimal value, QStringView given);
// Whether bands mark this value: zero, or 0.001 Ω to 999 GΩ.
bool isMarked(Decimal value);
// A unit given as a word of its own after a value ("4.7 k", "4k7 Ω"): a multiplier
// letter, "ohm", "ohms" or omega (either sign, either case), or a letter and one of those.
bool isUnitWord(QStringView word);
// The values of a text of blank-separated words, a unit word joined to the value before
// it: "4.7 k 10k" gives "4.7 k" and "10k".
QStringList valueWords(QStringView text);
// parse() and withinMarkings() at once.
Decimal markedValue(QStringView given);
// A whole number from least to most as a user writes it for a setting (what names it:
// "--parts"). Throws Error "--parts is a whole number from 1 to 4, not '5'" otherwise.
int wholeNumberOf(QStringView given, const QString &what, int least, int most);
// A tolerance as a user writes it, in percent: "5", "0,5", "±1%"; above 0 and below 100.
// Throws Error for anything else.
double tolerancePercentOf(QStringView text);

// Twelve significant digits ("%.12g"): a value and a tolerance of a few digits each come
// out exact, with no trace of binary rounding.
QString numberText(double x);
// The number as numberText() writes it.
double rounded(double x);
// "4.7 kΩ", "470 Ω", "2.2 MΩ", "1.5 GΩ".
QString ohmsText(double ohms);
// "±5%", "±0.25%".
QString percentText(double percent);
// numberText() written into to, which holds kLongestNumber characters; its length.
inline constexpr qsizetype kLongestNumber = Decimal::kShortText;
qsizetype writeNumber(char16_t *to, double x);

// The same texts appended to one the caller keeps (a QString, or any text with the same
// append()), with no string of their own made.
template <typename Text>
void appendNumber(Text &to, double x)
{
    char16_t text[kLongestNumber];
    to.append(QStringView(text, writeNumber(text, x)));
}
template <typename Text>
void appendOhms(Text &to, double ohms)
{
    const UnitFacts &unit = factsOf(unitOf(ohms, ValueUnit::Giga));
    appendNumber(to, ohms / Decimal::powerOfTen(unit.exponent));
    to.append(QStringView(unit.symbolWords));
}
template <typename Text>
void appendPercent(Text &to, double percent)
{
    to.append(QChar(u'\u00B1'));
    appendNumber(to, percent);
    to.append(QChar(u'%'));
}

} // namespace ValueText

} // namespace vintoral
