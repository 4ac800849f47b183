#pragma once

#include "core/sheets/LabelSheet.h"
#include "core/sheets/Labels.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QImage;
class QPagedPaintDevice;
class QPainter;

namespace vintoral {

// Labels and the colour-code chart on paper. One drawing code for the PDF, the printer
// and the preview: each page is drawn with a painter whose unit is whatever the device's
// is, from positions in millimetres.
namespace Paper {

// Where each band of a reading lies on a label, in millimetres: the digits and the
// multiplier evenly from the left of the body, the tolerance band set apart at the right,
// the coefficient band after it; a zero-ohm link's one band in the middle.
QList<QRectF> bandRects(const QRectF &labelMm, const Resistor &reading);
// Where the resistor is drawn on a label (its left part; the texts are at the right), and
// its body in an area where a resistor is drawn, in millimetres.
QRectF resistorArea(const QRectF &labelMm);
QRectF bodyRect(const QRectF &areaMm);

int pageCount(const LabelSheet &sheet, qsizetype labels);
// Page `page` (from 0) of the labels on a painter of this many device units a millimetre.
void paintLabelPage(QPainter &painter, double unitsPerMm, const LabelSheet &sheet,
                    const QList<Label> &labels, int page);

// The chart's words in the loaded language: the title, the column heads, each colour's
// name by colour code, and the headings of the examples.
struct ChartTexts
{
    QString title;
    QString colour, digit, multiplier, tolerance, coefficient;
    QString examples;
    QString fourBands, fiveBands, sixBands;
    QHash<int, QString> colourNames;

    // From the lines of a language file (or none: the built-in captions).
    static ChartTexts fromLines(const QStringList &lines);
};
// The chart fills one page of this size.
void paintChart(QPainter &painter, double unitsPerMm, QSizeF pageMm, const ChartTexts &texts);

// The PDF of the labels (A4 or Letter as the sheet is) or of the chart (A4). Text is
// real text in an embedded font, bands are vector shapes. progress hears of each page
// drawn (any thread may draw: nothing here touches a window).
QByteArray labelsPdf(const LabelSheet &sheet, const QList<Label> &labels,
                     const std::function<void(int done, int pages)> &progress = {});
QByteArray chartPdf(const ChartTexts &texts);
// Writes a PDF to a file as the settings file is written: whole or not at all, the old
// file kept on any failure (replaceFile). Throws Error with the reason.
void savePdf(const QString &path, const QByteArray &pdf);
// Throws Error when a PDF could never be written there (a device, a FIFO, a folder): told
// before the drawing starts.
void throwIfRefused(const QString &path);

// Pages as a picture, for the preview: this many pixels a millimetre.
QImage labelPageImage(const LabelSheet &sheet, const QList<Label> &labels, int page,
                      double pixelsPerMm);

// The font every text on paper is written in: metric-compatible with Arial, installed
// with the program (fonts-liberation), so that a PDF embeds the same font everywhere.
QString fontFamily();

} // namespace Paper

} // namespace vintoral
