#pragma once

#include <QString>
#include <QStringList>

namespace vintoral {

// A language file: Windows-1252 text, one caption per line by line number from 0.
namespace LanguageFile {

// The names of language files: the chooser lists these in the program's folder.
inline const QString kFileMask = QStringLiteral("*.vtl");

// The whole file's lines; throws Error "Cannot open file ..." when it cannot be read,
// is no regular file or is over 1 MiB.
QStringList read(const QString &path);

// The line number of the first and last caption; lines 0 and 1 are the file's own.
constexpr int kFirstLine = 2;
constexpr int kLastLine = 37;

// Lines added after the designed ones. A file that lacks one of them, or leaves it
// empty, gets the Spanish text built into the program, never an empty caption.
enum AddedLine {
    kReadmeRestNotShown = 38, // the readme window's last line under a cut-off file
    kFourBands = 39,          // the band modes of the "Ver" menu
    kFiveBands = 40,
    kSixBands = 41,
    kPinkName = 42,        // the picker's fourteenth colour, for five and six bands
    kNotStandardMark = 43, // the mark beside a result that is no standard value
    kStandardTip = 44,     // its tooltip: %1 the smallest series holding the value
    kNotStandardTip = 45,  // %1 the series of the tolerance, %2 and %3 its nearest values
    kReversedTip = 46,     // %1 the colours from the other end, %2 the value they read
    kBandName = 47,        // a band for screen readers: %1 its number, %2 its place, %3 colour
    kFirstDigit = 48,      // the places of the bands
    kSecondDigit = 49,
    kThirdDigit = 50,
    kMultiplierPlace = 51,
    kTolerancePlace = 52,
    kCoefficientPlace = 53,
    kNoColour = 54,        // a band with no colour yet
    kResistorPicture = 55, // the main window's picture
    kLanguageCode = 56,    // ISO 639-1 ("es"): Qt's own texts follow it; none built in
    kLabelsMenu = 57,      // File > Labels..., and the labels window's title
    kLabelsTitle = 58,
    kLabelsSeries = 59, // where the labels' values come from: a series from, to
    kLabelsFrom = 60,
    kLabelsTo = 61,
    kLabelsList = 62,  // a list, one value a line
    kLabelsShown = 63, // the reading shown in the main window
    kLabelsBands = 64,
    kLabelsTolerance = 65, // also the chart's column head
    kLabelsSheet = 66,
    kLabelsOwnGrid = 67, // a grid of one's own: its rows and columns
    kLabelsRows = 68,
    kLabelsColumns = 69,
    kLabelsPrint = 70,
    kLabelsSavePdf = 71,
    kLabelsChart = 72,
    kLabelsCount = 73, // %1 labels on %2 pages
    kChartTitle = 74,  // the colour-code chart's title and column heads
    kChartDigit = 75,
    kChartMultiplier = 76,
    kChartCoefficient = 77,
    kChartExamples = 78,
    kChartColour = 79,
    kLabelsCopies = 80, // copies of each label, and the cells already used on the sheet
    kLabelsUsed = 81,
    kUnitGroup = 82,        // the unit radio buttons as a group, for screen readers
    kCombinationsMenu = 83, // File > Combinations..., and the combinations window's title
    kCombinationsTitle = 84,
    kCombineTarget = 85,     // the value or ratio sought
    kCombineResistance = 86, // what is sought: a resistance or a divider's ratio
    kCombineDivider = 87,
    kCombineSeries = 88, // the parts: a series or a stock list file, and its Open button
    kCombineStock = 89,
    kCombineOpenStock = 90,
    kCombineParts = 91,
    kCombineExclude = 92, // values left out, separated by blanks
    kCombineAnswers = 93, // the list of answers, for screen readers
    // an answer: %1 parts, %2 the network, %3 its value, %4 its error, %5 to %6 its worst
    // case; a divider: %1 parts, %2 top, %3 bottom, %4 ratio, %5 error, %6 total, %7 to %8
    kCombineAnswer = 94,
    kDividerAnswer = 95,
    kCombineBands = 96, // a part's bands for screen readers: %1 its value, %2 the colours
    kCombineSearching = 97,
    kCombineNone = 98,    // a count of parts with no answer: %1 the count
    kLabelsPage = 99,     // the labels' page box and preview, for screen readers
    kLabelsPreview = 100, // %1 the page shown, %2 the pages
    // what the labels window shows in place of the count when it makes no labels
    kLabelsBadLine = 101, // %1 the list's line
    kLabelsNoValues = 102,
    kLabelsBadRange = 103,
    kLabelsCannotMark = 104, // %1 the value
    kLabelsTooMany = 105,    // %1 the most labels
    kLabelsGridTooLarge = 106,
    kOnePartAnswer = 107, // an answer of one part: %1 parts, %2 its value, %3 its error, %4
                          // to %5 its worst case
    kDividerInput = 108,  // a divider's two ends, as its drawing names them
    kDividerOutput = 109,
    kCombineCount = 110,     // how many answers a search found: %1
    kCombineNotAValue = 111, // what is wrong with a search: a kind a line (PartsProblem)
    kCombineNotAboveZero = 112,
    kCombineOutOfRange = 113,
    kCombineRangeBackwards = 114,
    kCombineSeriesEmpty = 115,
    kCombineStockEmpty = 116,
    kCombineTooMany = 117,
    kCombineNothingLeft = 118,
    kCombineBadRatio = 119,
    kCombineBadVoltages = 120,
    kLastAddedLine = kCombineBadVoltages,
};
QString builtInCaption(int line);
// What lines of a file give for a line added after the designed ones: its text, or the
// built-in one when the file lacks it or leaves it empty.
QString captionIn(const QStringList &lines, int line);
// A designed line's caption as the windows show it before any file is loaded.
QString designedCaption(int line);

// The line that names a colour in the palette: black to no band on lines 20 to 32, pink
// on kPinkName.
int captionLineOfCode(int code);
// A colour's name as lines of a file give it, without access-key marks; the palette's
// designed name (pink: the built-in one) when the file lacks it.
QString colourNameIn(const QStringList &lines, int code);

} // namespace LanguageFile

// Captions of labels show "&" as an access-key mark: the mark goes, "&&" shows one "&".
QString withoutAccessKeyMarks(const QString &caption);

// Upper-cases the letters a to z only, as the chooser compares file names.
QString asciiUpper(const QString &text);

} // namespace vintoral
