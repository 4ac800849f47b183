/*
 * Turns a language file into a list of lines and finds the text for a caption or a colour in such
 * a list. A line's number is both its index in the list and, less kFirstLine, its index in the
 * table kCaptions, which holds the built-in texts. Lookups try the file's line first and then fall
 * back: added lines to the table, palette colours to the colour table, other designed lines to an
 * empty string. The functions keep no state; callers pass in the list that read() returned. Two
 * helpers at the end strip access-key marks and upper-case ASCII letters.
 */
#include "core/language/LanguageFile.h"

#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/rules/ColourTable.h"
#include "formats/Cp1252.h"
#include "formats/TextLines.h"

#include <iterator>

namespace vintoral {

// Returns the lines with nothing dropped from the front, so element n is line n of the file and
// can be looked up with a Line value directly. No check is made here of how many lines there are:
// a short file is accepted, and the lookups below deal with the lines it lacks.
QStringList LanguageFile::read(const QString &path)
{
    const FileAccess::ReadResult file = FileAccess::readFile(path, FileAccess::kSmallFileLimit);
    // Any status but Ok ends in an exception carrying the reason, so a caller never mistakes a
    // file that could not be read for an empty language.
    if (file.status != FileAccess::ReadResult::Ok)
        throw fileError("Cannot open", path, file.reason);
    // The bytes become text before they are split, so the accented letters of Windows-1252 arrive
    // as proper Unicode characters in every line.
    return splitLines(cp1252::decode(file.bytes));
}

namespace {

using namespace LanguageFile;

constexpr Caption kCaptions[] = {
    {kProgramName, Origin::Designed, "Unit1.ui Form1 windowTitle; Unit4.ui Label1 text",
     u"Vintoral"},
    {kPaletteTitle, Origin::Designed, "Unit2.ui Form2 windowTitle", u"Colores"},
    {kLanguageTitle, Origin::Designed, "Unit3.ui Form3 windowTitle", u"Idioma"},
    {kFileMenu, Origin::Designed, "Unit1.ui Archivo1 title", u"&Archivo"},
    {kClearAllItem, Origin::Designed, "Unit1.ui BorrarValores1 text", u"&Limpiar Todo"},
    {kCalculateItem, Origin::Designed, "Unit1.ui Calcular1 text", u"&Calcular"},
    {kExitItem, Origin::Designed, "Unit1.ui Salir1 text", u"&Salir"},
    {kViewMenu, Origin::Designed, "Unit1.ui Ver1 title", u"&Ver"},
    {kLanguageItem, Origin::Designed, "Unit1.ui Idioma1 text", u"&Idioma"},
    {kHelpMenu, Origin::Designed, "Unit1.ui Ayuda1 title", u"A&yuda"},
    {kAboutItem, Origin::Designed, "Unit1.ui Acercade1 text", u"A&cerca de.."},
    {kValueGroup, Origin::Designed, "Unit1.ui GroupBox2 title", u"Valor Resistrencia"},
    {kToleranceGroup, Origin::Designed, "Unit1.ui GroupBox3 title", u"Tolerancia"},
    {kValueLabel, Origin::Designed, "Unit1.ui Label1 text", u"Valor Resistencia"},
    {kShowColoursButton, Origin::Designed, "Unit1.ui Button1 text", u"Ver Colores"},
    {kOhmsUnit, Origin::Designed, "Unit1.ui R1 text", u"Ohms"},
    {kKiloOhmsUnit, Origin::Designed, "Unit1.ui R2 text", u"K Ohms"},
    {kMegaOhmsUnit, Origin::Designed, "Unit1.ui R3 text", u"M Ohms"},
    {kBlackName, Origin::Designed, "Unit2.ui Label1 text", nullptr},
    {kBrownName, Origin::Designed, "Unit2.ui Label2 text", nullptr},
    {kRedName, Origin::Designed, "Unit2.ui Label3 text", nullptr},
    {kOrangeName, Origin::Designed, "Unit2.ui Label4 text", nullptr},
    {kYellowName, Origin::Designed, "Unit2.ui Label5 text", nullptr},
    {kGreenName, Origin::Designed, "Unit2.ui Label6 text", nullptr},
    {kBlueName, Origin::Designed, "Unit2.ui Label7 text", nullptr},
    {kVioletName, Origin::Designed, "Unit2.ui Label8 text", nullptr},
    {kGreyName, Origin::Designed, "Unit2.ui Label9 text", nullptr},
    {kWhiteName, Origin::Designed, "Unit2.ui Label10 text", nullptr},
    {kGoldName, Origin::Designed, "Unit2.ui Label11 text", nullptr},
    {kSilverName, Origin::Designed, "Unit2.ui Label12 text", nullptr},
    {kNoBandName, Origin::Designed, "Unit2.ui Label13 text", nullptr},
    {kOkButton, Origin::Designed,
     "Unit3.ui Button1 text; Unit4.ui Button1 text; Unit5.ui Button1 text", u"Aceptar"},
    {kClearAllButton, Origin::Designed, "Unit1.ui Button2 text", u"Limpiar todo"},
    {kInfoItem, Origin::Designed, "Unit1.ui Info1 text; Unit4.ui Form4 windowTitle", u"Info"},
    {kReadmeItem, Origin::Designed, "Unit1.ui Leeme1 text; Unit5.ui Form5 windowTitle", u"Leeme"},
    {kMadeIn, Origin::Designed, "Unit4.ui Label2 text", u"Hecho en Chile"},
    {kReadmeRestNotShown, Origin::Added, "the readme window's last line under a cut-off file",
     u"(El resto del archivo es demasiado grande y no se muestra.)"},
    {kFourBands, Origin::Added, "Unit1.ui Bandas4 text", u"&4 bandas"},
    {kFiveBands, Origin::Added, "Unit1.ui Bandas5 text", u"&5 bandas"},
    {kSixBands, Origin::Added, "Unit1.ui Bandas6 text", u"&6 bandas"},
    {kPinkName, Origin::Added, "Unit2.ui Label14 text", u"Rosado"},
    {kNotStandardMark, Origin::Added, "the mark beside a result that is no standard value",
     u"no E"},
    {kStandardTip, Origin::Added, "its tooltip: %1 the smallest series holding the value",
     u"Valor normalizado de la serie %1."},
    {kNotStandardTip, Origin::Added, "%1 the series of the tolerance, %2 and %3 its nearest values",
     u"No es un valor normalizado. Los m\u00E1s cercanos de la serie %1 "
     u"son %2 y %3."},
    {kReversedTip, Origin::Added, "%1 the colours from the other end, %2 the value they read",
     u"Le\u00EDdo desde el otro extremo (%1) da %2, que s\u00ED es "
     u"normalizado."},
    {kBandName, Origin::Added, "a band for screen readers: %1 its number, %2 its place, %3 colour",
     u"Banda %1 (%2): %3"},
    {kFirstDigit, Origin::Added, "the places of the bands", u"primer d\u00EDgito"},
    {kSecondDigit, Origin::Added, "the places of the bands", u"segundo d\u00EDgito"},
    {kThirdDigit, Origin::Added, "the places of the bands", u"tercer d\u00EDgito"},
    {kMultiplierPlace, Origin::Added, "the places of the bands", u"multiplicador"},
    {kTolerancePlace, Origin::Added, "the places of the bands", u"tolerancia"},
    {kCoefficientPlace, Origin::Added, "the places of the bands", u"coeficiente de temperatura"},
    {kNoColour, Origin::Added, "a band with no colour yet", u"sin color"},
    {kResistorPicture, Origin::Added, "the main window's picture", u"Resistencia"},
    {kLanguageCode, Origin::Added, "ISO 639-1 (\"es\"): Qt's own texts follow it; none built in",
     nullptr},
    {kLabelsMenu, Origin::Added, "File > Labels..., and the labels window's title",
     u"&Etiquetas\u2026"},
    {kLabelsTitle, Origin::Added, "File > Labels..., and the labels window's title", u"Etiquetas"},
    {kLabelsSeries, Origin::Added, "where the labels' values come from: a series from, to",
     u"Valores de la serie"},
    {kLabelsFrom, Origin::Added, "where the labels' values come from: a series from, to", u"desde"},
    {kLabelsTo, Origin::Added, "where the labels' values come from: a series from, to", u"hasta"},
    {kLabelsList, Origin::Added, "a list, one value a line",
     u"Lista de valores, uno por l\u00EDnea"},
    {kLabelsShown, Origin::Added, "the reading shown in the main window", u"Valor mostrado"},
    {kLabelsBands, Origin::Added, "the reading shown in the main window", u"Bandas"},
    {kLabelsTolerance, Origin::Added, "also the chart's column head", u"Tolerancia"},
    {kLabelsSheet, Origin::Added, "also the chart's column head", u"Hoja"},
    {kLabelsOwnGrid, Origin::Added, "a grid of one's own: its rows and columns", u"Rejilla propia"},
    {kLabelsRows, Origin::Added, "a grid of one's own: its rows and columns", u"filas"},
    {kLabelsColumns, Origin::Added, "a grid of one's own: its rows and columns", u"columnas"},
    {kLabelsPrint, Origin::Added, "a grid of one's own: its rows and columns", u"&Imprimir\u2026"},
    {kLabelsSavePdf, Origin::Added, "a grid of one's own: its rows and columns",
     u"&Guardar PDF\u2026"},
    {kLabelsChart, Origin::Added, "a grid of one's own: its rows and columns",
     u"&Tabla de colores\u2026"},
    {kLabelsCount, Origin::Added, "%1 labels on %2 pages", u"%1 etiquetas en %2 p\u00E1ginas"},
    {kChartTitle, Origin::Added, "the colour-code chart's title and column heads",
     u"C\u00F3digo de colores de resistencias"},
    {kChartDigit, Origin::Added, "the colour-code chart's title and column heads", u"D\u00EDgito"},
    {kChartMultiplier, Origin::Added, "the colour-code chart's title and column heads",
     u"Multiplicador"},
    {kChartCoefficient, Origin::Added, "the colour-code chart's title and column heads",
     u"Coeficiente"},
    {kChartExamples, Origin::Added, "the colour-code chart's title and column heads", u"Ejemplos"},
    {kChartColour, Origin::Added, "the colour-code chart's title and column heads", u"Color"},
    {kLabelsCopies, Origin::Added, "copies of each label, and the cells already used on the sheet",
     u"Copias de cada una"},
    {kLabelsUsed, Origin::Added, "copies of each label, and the cells already used on the sheet",
     u"Etiquetas ya usadas en la hoja"},
    {kUnitGroup, Origin::Added, "the unit radio buttons as a group, for screen readers", u"Unidad"},
    {kCombinationsMenu, Origin::Added,
     "File > Combinations..., and the combinations window's title", u"C&ombinaciones\u2026"},
    {kCombinationsTitle, Origin::Added,
     "File > Combinations..., and the combinations window's title", u"Combinaciones"},
    {kCombineTarget, Origin::Added, "the value or ratio sought", u"Valor buscado"},
    {kCombineResistance, Origin::Added, "what is sought: a resistance or a divider's ratio",
     u"Resistencia"},
    {kCombineDivider, Origin::Added, "what is sought: a resistance or a divider's ratio",
     u"Divisor de tensi\u00F3n (Vsal/Vent o Vent:Vsal)"},
    {kCombineSeries, Origin::Added, "the parts: a series or a stock list file, and its Open button",
     u"Serie"},
    {kCombineStock, Origin::Added, "the parts: a series or a stock list file, and its Open button",
     u"Lista de existencias"},
    {kCombineOpenStock, Origin::Added,
     "the parts: a series or a stock list file, and its Open button", u"&Abrir\u2026"},
    {kCombineParts, Origin::Added, "the parts: a series or a stock list file, and its Open button",
     u"Piezas como m\u00E1ximo"},
    {kCombineExclude, Origin::Added, "values left out, separated by blanks", u"Excluir"},
    {kCombineAnswers, Origin::Added, "the list of answers, for screen readers", u"Respuestas"},
    {kCombineAnswer, Origin::Added,
     "an answer: %1 parts, %2 the network, %3 its value, %4 its error, %5 to %6 its worst case; a "
     "divider: %1 parts, %2 top, %3 bottom, %4 ratio, %5 error, %6 total, %7 to %8",
     u"Piezas: %1. %2 = %3, error %4, de %5 a %6"},
    {kDividerAnswer, Origin::Added,
     "an answer: %1 parts, %2 the network, %3 its value, %4 its error, %5 to %6 its worst case; a "
     "divider: %1 parts, %2 top, %3 bottom, %4 ratio, %5 error, %6 total, %7 to %8",
     u"Piezas: %1. Arriba %2, abajo %3, relaci\u00F3n %4, error %5, total %6, de %7 a %8"},
    {kCombineBands, Origin::Added,
     "a part's bands for screen readers: %1 its value, %2 the colours", u"%1: %2"},
    {kCombineSearching, Origin::Added,
     "a part's bands for screen readers: %1 its value, %2 the colours", u"Buscando\u2026"},
    {kCombineNone, Origin::Added, "a count of parts with no answer: %1 the count",
     u"Piezas: %1. Ninguna"},
    {kLabelsPage, Origin::Added, "the labels' page box and preview, for screen readers",
     u"P\u00E1gina"},
    {kLabelsPreview, Origin::Added, "%1 the page shown, %2 the pages",
     u"Vista previa de la p\u00E1gina %1 de %2"},
    {kLabelsBadLine, Origin::Added,
     "what the labels window shows in place of the count when it makes no labels %1 the list's "
     "line",
     u"L\u00EDnea %1 de la lista: no es un valor que las bandas muestren"},
    {kLabelsNoValues, Origin::Added,
     "what the labels window shows in place of the count when it makes no labels %1 the list's "
     "line",
     u"La lista no tiene valores"},
    {kLabelsBadRange, Origin::Added,
     "what the labels window shows in place of the count when it makes no labels %1 the list's "
     "line",
     u"El rango no da ning\u00FAn valor"},
    {kLabelsCannotMark, Origin::Added, "%1 the value", u"Estas bandas no pueden mostrar %1"},
    {kLabelsTooMany, Origin::Added, "%1 the most labels", u"Son m\u00E1s de %1 etiquetas"},
    {kLabelsGridTooLarge, Origin::Added, "%1 the most labels",
     u"La rejilla no cabe en la p\u00E1gina"},
    {kOnePartAnswer, Origin::Added,
     "an answer of one part: %1 parts, %2 its value, %3 its error, %4",
     u"Piezas: %1. %2, error %3, de %4 a %5"},
    {kDividerInput, Origin::Added,
     "to %5 its worst case a divider's two ends, as its drawing names them", u"Vent"},
    {kDividerOutput, Origin::Added,
     "to %5 its worst case a divider's two ends, as its drawing names them", u"Vsal"},
    {kCombineCount, Origin::Added, "how many answers a search found: %1", u"%1 respuestas"},
    {kCombineNotAValue, Origin::Added, "what is wrong with a search: a kind a line (PartsProblem)",
     u"%1: '%2' no es un valor de resistencia"},
    {kCombineNotAboveZero, Origin::Added,
     "what is wrong with a search: a kind a line (PartsProblem)",
     u"%1: el valor debe ser mayor que cero, no '%2'"},
    {kCombineOutOfRange, Origin::Added, "what is wrong with a search: a kind a line (PartsProblem)",
     u"%1: '%2' est\u00E1 fuera de %3 a %4"},
    {kCombineRangeBackwards, Origin::Added,
     "what is wrong with a search: a kind a line (PartsProblem)",
     u"El rango est\u00E1 al rev\u00E9s: %1 es mayor que %2"},
    {kCombineSeriesEmpty, Origin::Added,
     "what is wrong with a search: a kind a line (PartsProblem)",
     u"%1 no tiene valores de %2 a %3"},
    {kCombineStockEmpty, Origin::Added, "what is wrong with a search: a kind a line (PartsProblem)",
     u"La lista de existencias no tiene valores de %1 a %2"},
    {kCombineTooMany, Origin::Added, "what is wrong with a search: a kind a line (PartsProblem)",
     u"%1 valores son m\u00E1s de los %2 que admite una b\u00FAsqueda: acote el rango"},
    {kCombineNothingLeft, Origin::Added,
     "what is wrong with a search: a kind a line (PartsProblem)",
     u"No queda ning\u00FAn valor tras quitar los excluidos"},
    {kCombineBadRatio, Origin::Added, "what is wrong with a search: a kind a line (PartsProblem)",
     u"La relaci\u00F3n de un divisor es mayor que 0 y menor que 1 (0,275, "
     u"o Vent:Vsal como 12:3,3), no '%1'"},
    {kCombineBadVoltages, Origin::Added,
     "what is wrong with a search: a kind a line (PartsProblem)",
     u"Vent y Vsal van de 0,001 a 999e9, no '%1'"},
    {kPhotoMenu, Origin::Added, "File > Photo...: the photo window", u"&Foto\u2026"},
    {kPhotoTitle, Origin::Added, "the photo window's title", u"Foto"},
    {kPhotoOpen, Origin::Added, "the photo window: opens a photo (OpenPhoto)",
     u"&Abrir foto\u2026"},
    {kPhotoTurnRound, Origin::Added, "reads the bands from the other end (TurnRound)",
     u"&Dar vuelta"},
    {kPhotoUse, Origin::Added, "shows the reading chosen in the main window (UseReading)",
     u"&Usar esta lectura"},
    {kPhotoReadings, Origin::Added, "the list of readings, for screen readers", u"Lecturas"},
    {kPhotoReadingLine, Origin::Added,
     "a reading: %1 its value and tolerance, %2 its colours, %3 how likely, in percent",
     u"%1: %2, %3%"},
    {kPhotoReadingNow, Origin::Added, "while the photo is read", u"Leyendo la foto\u2026"},
    {kPhotoNotFound, Origin::Added, "a photo of no resistor",
     u"No se encontr\u00F3 ninguna resistencia"},
    {kPhotoBandsNotRead, Origin::Added, "a resistor whose bands give no reading",
     u"Una resistencia, sin leer sus bandas"},
    {kPhotoPicture, Origin::Added, "the photo (PhotoView), for screen readers",
     u"Foto de la resistencia"},
    {kPhotoEnd, Origin::Added, "an end of the body, for screen readers: %1 its number",
     u"Extremo %1"},
    {kPhotoBand, Origin::Added, "a band on the photo: %1 its number, %2 its colour",
     u"Banda %1: %2"},
    {kPhotoHint, Origin::Added, "the photo window before a photo is opened",
     u"Abra una foto, arr\u00E1strela aqu\u00ED o p\u00E9guela"},
    {kPhotoImages, Origin::Added, "the open dialog's filter of image files", u"Im\u00E1genes"},
    {kPhotoOthers, Origin::Added, "more resistors in the photo: %1 how many more",
     u"Hay %1 resistencias m\u00E1s; se lee la mayor"},
    {kPhotoUndone, Origin::Added, "a correction taken back", u"Deshecho"},
};
static_assert(std::size(kCaptions) == kLastAddedLine - kFirstLine + 1, "a row a line");
// The size check alone would let two swapped rows through, and each would then give the other's
// text. This one compares every row with its position; being constexpr, it runs during the build
// and costs nothing at run time.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
        if (kCaptions[i].line != int(i) + kFirstLine ||
            (kCaptions[i].origin == Origin::Designed) != (kCaptions[i].line <= kLastLine))
            return false;
    }
    return true;
}
static_assert(inOrder(), "the rows in the lines' order, the designed ones first");

} // namespace

// Gives a reference into the constant table, so it stays valid for the whole run and nothing has
// to be freed. The line must be in range: the assertion checks this in debug builds only, and so
// the callers here test the number first.
const LanguageFile::Caption &LanguageFile::captionRow(int line)
{
    Q_ASSERT(line >= kFirstLine && line <= kLastAddedLine);
    return kCaptions[line - kFirstLine];
}

// The fallback for added lines only. A designed line gives an empty string even though its row may
// have a text, because a loaded file that lacks a designed line is meant to show it empty;
// designedCaption() is the one that returns those texts.
QString LanguageFile::builtInCaption(int line)
{
    if (line <= kLastLine || line > kLastAddedLine || !captionRow(line).text)
        return {};
    return QString::fromUtf16(captionRow(line).text);
}

// Several codes can share a line, so this cannot be turned round to get a code from a line: both
// no-band codes give kNoBandName.
LanguageFile::Line LanguageFile::captionLineOfCode(int code)
{
    if (const auto digit = digitOfCode(code))
        return Line(kBlackName + *digit);
    switch (code) {
    case kGold:
        return kGoldName;
    case kSilver:
        return kSilverName;
    case kPink:
        return kPinkName;
    default:
        // Only the two no-band codes are expected here. In a release build the assertion is gone
        // and any other code is named as no band, which is why colourNameIn() turns away codes
        // without facts before it calls this.
        Q_ASSERT(code == kNoBandPicked || code == kNoBandTyped);
        return kNoBandName;
    }
}

QString LanguageFile::captionIn(const QStringList &lines, int line)
{
    // value() gives an empty string for an index outside the list, so a missing line and an empty
    // one take the same path. A line of blanks is not empty and is returned as it is.
    const QString text = lines.value(line);
    return text.isEmpty() ? builtInCaption(line) : text;
}

// Takes added lines as well, for which it gives the built-in text: Language::shown() passes it any
// line while no file is loaded. Numbers outside the table give an empty string.
QString LanguageFile::designedCaption(int line)
{
    if (line < kFirstLine || line > kLastAddedLine)
        return {};
    const Caption &row = captionRow(line);
    if (row.text)
        return QString::fromUtf16(row.text);
    if (line >= kBlackName && line <= kNoBandName)
        return QString::fromLatin1(pickerRow(line - kBlackName + 1).name);
    // Of the rows with a null text only kLanguageCode gets this far.
    return {};
}

// Tries the file's line, then the program's own name for the colour. Unlike captionIn(), it never
// leaves a designed colour line empty when the file lacks it, so a colour can still be named with
// a short file or with no lines at all.
QString LanguageFile::colourNameIn(const QStringList &lines, int code)
{
    if (!factsOf(code))
        return {};
    const int line = captionLineOfCode(code);
    // Blanks are trimmed before the test, so a line holding only blanks counts as missing and the
    // fallback is used. The marks go because the name is also wanted as plain text: "&Rojo"
    // becomes "Rojo".
    const QString name = withoutAccessKeyMarks(lines.value(line).trimmed());
    if (!name.isEmpty())
        return name;
    // Pink is the one colour whose line (42) lies after the designed ones, so its fallback comes
    // from kCaptions, "Rosado". The others have a null text there and take the name from their
    // picker row.
    return line <= kLastLine ? QString::fromLatin1(pickerRow(pickerRowOfCode(code)).name)
                             : builtInCaption(line);
}

// Goes through the text once, from left to right, so that the second "&" of a pair is taken as a
// character and not as the start of another mark. The result is never longer than the caption,
// which is why that much room is reserved.
QString withoutAccessKeyMarks(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" at the very end marks nothing and is kept; without the length test the step
        // forward would read past the end of the string. "A&yuda" gives "Ayuda" and "A && B" gives
        // "A & B".
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&x" shows x, "&&" shows "&"
        shown.append(caption[i]);
    }
    return shown;
}

// Works on a copy, one character for one, so the length never changes and the result does not
// depend on the user's locale.
QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        // Letters outside a to z pass through as they are: "español.vtl" becomes "ESPAñOL.VTL".
        // Two names that differ in the case of an accented letter therefore stay different.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

} // namespace vintoral
