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

// Every caption line by name: the designed lines 2 to 37, then the lines added after
// them. A file that lacks an added line, or leaves it empty, gets the Spanish text built
// into the program, never an empty caption; a designed line it lacks is empty.
enum Line {
    // the designed lines
    kProgramName = 2,
    kPaletteTitle = 3,
    kLanguageTitle = 4,
    kFileMenu = 5,
    kClearAllItem = 6,
    kCalculateItem = 7,
    kExitItem = 8,
    kViewMenu = 9,
    kLanguageItem = 10,
    kHelpMenu = 11,
    kAboutItem = 12,
    kValueGroup = 13,
    kToleranceGroup = 14,
    kValueLabel = 15,
    kShowColoursButton = 16,
    kOhmsUnit = 17,
    kKiloOhmsUnit = 18,
    kMegaOhmsUnit = 19,
    kBlackName = 20,
    kBrownName = 21,
    kRedName = 22,
    kOrangeName = 23,
    kYellowName = 24,
    kGreenName = 25,
    kBlueName = 26,
    kVioletName = 27,
    kGreyName = 28,
    kWhiteName = 29,
    kGoldName = 30,
    kSilverName = 31,
    kNoBandName = 32,
    kOkButton = 33,
    kClearAllButton = 34,
    kInfoItem = 35,
    kReadmeItem = 36,
    kMadeIn = 37,
    // the lines added after them
    kReadmeRestNotShown = 38,
    kFourBands = 39,
    kFiveBands = 40,
    kSixBands = 41,
    kPinkName = 42,
    kNotStandardMark = 43,
    kStandardTip = 44,
    kNotStandardTip = 45,
    kReversedTip = 46,
    kBandName = 47,
    kFirstDigit = 48,
    kSecondDigit = 49,
    kThirdDigit = 50,
    kMultiplierPlace = 51,
    kTolerancePlace = 52,
    kCoefficientPlace = 53,
    kNoColour = 54,
    kResistorPicture = 55,
    kLanguageCode = 56,
    kLabelsMenu = 57,
    kLabelsTitle = 58,
    kLabelsSeries = 59,
    kLabelsFrom = 60,
    kLabelsTo = 61,
    kLabelsList = 62,
    kLabelsShown = 63,
    kLabelsBands = 64,
    kLabelsTolerance = 65,
    kLabelsSheet = 66,
    kLabelsOwnGrid = 67,
    kLabelsRows = 68,
    kLabelsColumns = 69,
    kLabelsPrint = 70,
    kLabelsSavePdf = 71,
    kLabelsChart = 72,
    kLabelsCount = 73,
    kChartTitle = 74,
    kChartDigit = 75,
    kChartMultiplier = 76,
    kChartCoefficient = 77,
    kChartExamples = 78,
    kChartColour = 79,
    kLabelsCopies = 80,
    kLabelsUsed = 81,
    kUnitGroup = 82,
    kCombinationsMenu = 83,
    kCombinationsTitle = 84,
    kCombineTarget = 85,
    kCombineResistance = 86,
    kCombineDivider = 87,
    kCombineSeries = 88,
    kCombineStock = 89,
    kCombineOpenStock = 90,
    kCombineParts = 91,
    kCombineExclude = 92,
    kCombineAnswers = 93,
    kCombineAnswer = 94,
    kDividerAnswer = 95,
    kCombineBands = 96,
    kCombineSearching = 97,
    kCombineNone = 98,
    kLabelsPage = 99,
    kLabelsPreview = 100,
    kLabelsBadLine = 101,
    kLabelsNoValues = 102,
    kLabelsBadRange = 103,
    kLabelsCannotMark = 104,
    kLabelsTooMany = 105,
    kLabelsGridTooLarge = 106,
    kOnePartAnswer = 107,
    kDividerInput = 108,
    kDividerOutput = 109,
    kCombineCount = 110,
    kCombineNotAValue = 111,
    kCombineNotAboveZero = 112,
    kCombineOutOfRange = 113,
    kCombineRangeBackwards = 114,
    kCombineSeriesEmpty = 115,
    kCombineStockEmpty = 116,
    kCombineTooMany = 117,
    kCombineNothingLeft = 118,
    kCombineBadRatio = 119,
    kCombineBadVoltages = 120,
    kPhotoMenu = 121,
    kPhotoTitle = 122,
    kPhotoOpen = 123,
    kPhotoTurnRound = 124,
    kPhotoUse = 125,
    kPhotoReadings = 126,
    kPhotoReadingLine = 127,
    kPhotoReadingNow = 128,
    kPhotoNotFound = 129,
    kPhotoBandsNotRead = 130,
    kPhotoPicture = 131,
    kPhotoEnd = 132,
    kPhotoBand = 133,
    kPhotoHint = 134,
    kPhotoImages = 135,
    kPhotoOthers = 136,
    kPhotoUndone = 137,
    kLastAddedLine = kPhotoUndone,
};

// What each line feeds and its text, one row a line in order (kCaptions): a designed
// line's "feeds" names the designed controls it captions ("Unit1.ui Archivo1 title", a
// list separated by "; "), and its text is theirs; an added line's says what it captions,
// and its text is the built-in one. The palette's colours take their designed names from
// the colour table (text null).
enum class Origin { Designed, Added };
struct Caption
{
    Line line;
    Origin origin;
    const char *feeds;
    const char16_t *text;
};
// The row of a caption line (kFirstLine to kLastAddedLine).
const Caption &captionRow(int line);

QString builtInCaption(int line);
// What lines of a file give for a line added after the designed ones: its text, or the
// built-in one when the file lacks it or leaves it empty.
QString captionIn(const QStringList &lines, int line);
// A designed line's caption as the windows show it before any file is loaded.
QString designedCaption(int line);

// The line that names a colour in the palette: black to no band on lines 20 to 32, pink
// on kPinkName.
Line captionLineOfCode(int code);
// A colour's name as lines of a file give it, without access-key marks; the palette's
// designed name (pink: the built-in one) when the file lacks it.
QString colourNameIn(const QStringList &lines, int code);

} // namespace LanguageFile

// Captions of labels show "&" as an access-key mark: the mark goes, "&&" shows one "&".
QString withoutAccessKeyMarks(const QString &caption);

// Upper-cases the letters a to z only, as the chooser compares file names.
QString asciiUpper(const QString &text);

} // namespace vintoral
