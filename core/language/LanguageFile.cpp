#include "core/language/LanguageFile.h"

#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/rules/ColourTable.h"
#include "formats/Cp1252.h"
#include "formats/TextLines.h"

#include <iterator>

namespace vintoral {

QStringList LanguageFile::read(const QString &path)
{
    const FileAccess::ReadResult file = FileAccess::readFile(path, FileAccess::kSmallFileLimit);
    if (file.status != FileAccess::ReadResult::Ok)
        throw fileError("Cannot open", path, file.reason);
    return splitLines(cp1252::decode(file.bytes));
}

QString LanguageFile::builtInCaption(int line)
{
    switch (line) {
    case kReadmeRestNotShown:
        return QStringLiteral("(El resto del archivo es demasiado grande y no se muestra.)");
    case kFourBands:
        return QStringLiteral("&4 bandas");
    case kFiveBands:
        return QStringLiteral("&5 bandas");
    case kSixBands:
        return QStringLiteral("&6 bandas");
    case kPinkName:
        return QStringLiteral("Rosado");
    case kNotStandardMark:
        return QStringLiteral("no E");
    case kStandardTip:
        return QStringLiteral("Valor normalizado de la serie %1.");
    case kNotStandardTip:
        return QStringLiteral("No es un valor normalizado. Los m\u00E1s cercanos de la serie %1 "
                              "son %2 y %3.");
    case kBandName:
        return QStringLiteral("Banda %1 (%2): %3");
    case kFirstDigit:
        return QStringLiteral("primer d\u00EDgito");
    case kSecondDigit:
        return QStringLiteral("segundo d\u00EDgito");
    case kThirdDigit:
        return QStringLiteral("tercer d\u00EDgito");
    case kMultiplierPlace:
        return QStringLiteral("multiplicador");
    case kTolerancePlace:
        return QStringLiteral("tolerancia");
    case kCoefficientPlace:
        return QStringLiteral("coeficiente de temperatura");
    case kNoColour:
        return QStringLiteral("sin color");
    case kResistorPicture:
        return QStringLiteral("Resistencia");
    case kReversedTip:
        return QStringLiteral("Le\u00EDdo desde el otro extremo (%1) da %2, que s\u00ED es "
                              "normalizado.");
    case kLabelsMenu:
        return QStringLiteral("&Etiquetas\u2026");
    case kLabelsTitle:
        return QStringLiteral("Etiquetas");
    case kLabelsSeries:
        return QStringLiteral("Valores de la serie");
    case kLabelsFrom:
        return QStringLiteral("desde");
    case kLabelsTo:
        return QStringLiteral("hasta");
    case kLabelsList:
        return QStringLiteral("Lista de valores, uno por l\u00EDnea");
    case kLabelsShown:
        return QStringLiteral("Valor mostrado");
    case kLabelsBands:
        return QStringLiteral("Bandas");
    case kLabelsTolerance:
        return QStringLiteral("Tolerancia");
    case kLabelsSheet:
        return QStringLiteral("Hoja");
    case kLabelsOwnGrid:
        return QStringLiteral("Rejilla propia");
    case kLabelsRows:
        return QStringLiteral("filas");
    case kLabelsColumns:
        return QStringLiteral("columnas");
    case kLabelsPrint:
        return QStringLiteral("&Imprimir\u2026");
    case kLabelsSavePdf:
        return QStringLiteral("&Guardar PDF\u2026");
    case kLabelsChart:
        return QStringLiteral("&Tabla de colores\u2026");
    case kLabelsCount:
        return QStringLiteral("%1 etiquetas en %2 p\u00E1ginas");
    case kChartTitle:
        return QStringLiteral("C\u00F3digo de colores de resistencias");
    case kChartDigit:
        return QStringLiteral("D\u00EDgito");
    case kChartMultiplier:
        return QStringLiteral("Multiplicador");
    case kChartCoefficient:
        return QStringLiteral("Coeficiente");
    case kChartExamples:
        return QStringLiteral("Ejemplos");
    case kChartColour:
        return QStringLiteral("Color");
    case kLabelsCopies:
        return QStringLiteral("Copias de cada una");
    case kLabelsUsed:
        return QStringLiteral("Etiquetas ya usadas en la hoja");
    case kUnitGroup:
        return QStringLiteral("Unidad");
    case kCombinationsMenu:
        return QStringLiteral("C&ombinaciones\u2026");
    case kCombinationsTitle:
        return QStringLiteral("Combinaciones");
    case kCombineTarget:
        return QStringLiteral("Valor buscado");
    case kCombineResistance:
        return QStringLiteral("Resistencia");
    case kCombineDivider:
        return QStringLiteral("Divisor de tensi\u00F3n (Vsal/Vent o Vent:Vsal)");
    case kCombineSeries:
        return QStringLiteral("Serie");
    case kCombineStock:
        return QStringLiteral("Lista de existencias");
    case kCombineOpenStock:
        return QStringLiteral("&Abrir\u2026");
    case kCombineParts:
        return QStringLiteral("Piezas como m\u00E1ximo");
    case kCombineExclude:
        return QStringLiteral("Excluir");
    case kCombineAnswers:
        return QStringLiteral("Respuestas");
    case kCombineAnswer:
        return QStringLiteral("Piezas: %1. %2 = %3, error %4, de %5 a %6");
    case kDividerAnswer:
        return QStringLiteral(
            "Piezas: %1. Arriba %2, abajo %3, relaci\u00F3n %4, error %5, total %6, de %7 a %8");
    case kCombineBands:
        return QStringLiteral("%1: %2");
    case kCombineSearching:
        return QStringLiteral("Buscando\u2026");
    case kCombineNone:
        return QStringLiteral("Piezas: %1. Ninguna");
    case kLabelsPage:
        return QStringLiteral("P\u00E1gina");
    case kLabelsPreview:
        return QStringLiteral("Vista previa de la p\u00E1gina %1 de %2");
    case kLabelsBadLine:
        return QStringLiteral("L\u00EDnea %1 de la lista: no es un valor que las bandas muestren");
    case kLabelsNoValues:
        return QStringLiteral("La lista no tiene valores");
    case kLabelsBadRange:
        return QStringLiteral("El rango no da ning\u00FAn valor");
    case kLabelsCannotMark:
        return QStringLiteral("Estas bandas no pueden mostrar %1");
    case kLabelsTooMany:
        return QStringLiteral("Son m\u00E1s de %1 etiquetas");
    case kLabelsGridTooLarge:
        return QStringLiteral("La rejilla no cabe en la p\u00E1gina");
    case kOnePartAnswer:
        return QStringLiteral("Piezas: %1. %2, error %3, de %4 a %5");
    case kDividerInput:
        return QStringLiteral("Vent");
    case kDividerOutput:
        return QStringLiteral("Vsal");
    case kCombineCount:
        return QStringLiteral("%1 respuestas");
    case kCombineNotAValue:
        return QStringLiteral("%1: '%2' no es un valor de resistencia");
    case kCombineNotAboveZero:
        return QStringLiteral("%1: el valor debe ser mayor que cero, no '%2'");
    case kCombineOutOfRange:
        return QStringLiteral("%1: '%2' est\u00E1 fuera de %3 a %4");
    case kCombineRangeBackwards:
        return QStringLiteral("El rango est\u00E1 al rev\u00E9s: %1 es mayor que %2");
    case kCombineSeriesEmpty:
        return QStringLiteral("%1 no tiene valores de %2 a %3");
    case kCombineStockEmpty:
        return QStringLiteral("La lista de existencias no tiene valores de %1 a %2");
    case kCombineTooMany:
        return QStringLiteral(
            "%1 valores son m\u00E1s de los %2 que admite una b\u00FAsqueda: acote el rango");
    case kCombineNothingLeft:
        return QStringLiteral("No queda ning\u00FAn valor tras quitar los excluidos");
    case kCombineBadRatio:
        return QStringLiteral("La relaci\u00F3n de un divisor es mayor que 0 y menor que 1 (0,275, "
                              "o Vent:Vsal como 12:3,3), no '%1'");
    case kCombineBadVoltages:
        return QStringLiteral("Vent y Vsal van de 0,001 a 999e9, no '%1'");
    default:
        return {};
    }
}

int LanguageFile::captionLineOfCode(int code)
{
    constexpr int kBlack = 20;
    if (const auto digit = digitOfCode(code))
        return kBlack + *digit;
    switch (code) {
    case kGold:
        return 30;
    case kSilver:
        return 31;
    case kPink:
        return kPinkName;
    default:
        Q_ASSERT(code == kNoBandPicked || code == kNoBandTyped);
        return 32;
    }
}

QString LanguageFile::captionIn(const QStringList &lines, int line)
{
    const QString text = lines.value(line);
    return text.isEmpty() ? builtInCaption(line) : text;
}

QString LanguageFile::designedCaption(int line)
{
    // lines 2 to 37, as the windows are designed (20 to 32 are the palette's colours)
    static const char *const kDesigned[] = {"Vintoral",      "Colores",
                                            "Idioma",        "&Archivo",
                                            "&Limpiar Todo", "&Calcular",
                                            "&Salir",        "&Ver",
                                            "&Idioma",       "A&yuda",
                                            "A&cerca de..",  "Valor Resistrencia",
                                            "Tolerancia",    "Valor Resistencia",
                                            "Ver Colores",   "Ohms",
                                            "K Ohms",        "M Ohms"};
    if (line >= kFirstLine && line < kFirstLine + int(std::size(kDesigned)))
        return QString::fromLatin1(kDesigned[line - kFirstLine]);
    if (line >= 20 && line <= 32)
        return QString::fromLatin1(pickerRow(line - 20 + 1).name);
    switch (line) {
    case 33:
        return QStringLiteral("Aceptar");
    case 34:
        return QStringLiteral("Limpiar todo");
    case 35:
        return QStringLiteral("Info");
    case 36:
        return QStringLiteral("Leeme");
    default:
        return builtInCaption(line);
    }
}

QString LanguageFile::colourNameIn(const QStringList &lines, int code)
{
    if (!factsOf(code))
        return {};
    const int line = captionLineOfCode(code);
    const QString name = withoutAccessKeyMarks(lines.value(line).trimmed());
    if (!name.isEmpty())
        return name;
    return line <= kLastLine ? QString::fromLatin1(pickerRow(pickerRowOfCode(code)).name)
                             : builtInCaption(line);
}

QString withoutAccessKeyMarks(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&x" shows x, "&&" shows "&"
        shown.append(caption[i]);
    }
    return shown;
}

QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper;
}

} // namespace vintoral
