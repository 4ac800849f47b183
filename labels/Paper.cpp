/*
 * Draws sheets of resistor labels and a colour code chart, laid out in millimetres and multiplied
 * into device units just before each painter call. labelsPdf() and labelPageImage() both paint
 * through paintLabelPage(), so a label has one layout on paper and on screen and differs only in
 * unitsPerMm; chartPdf() does the same with paintChart(). Both PDFs are built whole in memory and
 * returned as bytes, which savePdf() then puts in a file. The painting functions leave their last
 * pen, brush and font set on the painter, so each step sets what it needs before it draws.
 */
#include "Paper.h"

#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace vintoral::Paper {

namespace {

constexpr quint32 kBodyColour = 0xE3CC9C; // the resistor's beige, as on the picture
constexpr quint32 kOutline = 0x505050;
constexpr int kPdfResolution = 1200;

// Millimetres to device units.
struct Scale
{
    // The painter gets no transform of its own, so pen widths, corner radii and font heights have
    // to be multiplied by this as well as the coordinates.
    double unitsPerMm;
    QRectF operator()(const QRectF &mm) const
    {
        return {mm.x() * unitsPerMm, mm.y() * unitsPerMm, mm.width() * unitsPerMm,
                mm.height() * unitsPerMm};
    }
    QPointF operator()(double x, double y) const { return {x * unitsPerMm, y * unitsPerMm}; }
};

// The height is set in pixels, not points, so text grows with the drawing whatever resolution the
// device claims: 4 mm at 1200 dots per inch is 4 * 47.24, rounded to 189. The floor of 1 is there
// because Qt refuses a pixel size of zero or less.
QFont fontOf(double heightMm, const Scale &s, bool bold = false)
{
    QFont f(fontFamily());
    f.setPixelSize(std::max(1, qRound(heightMm * s.unitsPerMm)));
    f.setBold(bold);
    return f;
}

// Text in a box, its font made smaller until it fits the width.
void drawFitted(QPainter &p, const Scale &s, const QRectF &boxMm, const QString &text,
                double heightMm, bool bold, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QFont f = fontOf(heightMm, s, bold);
    const QRectF box = s(boxMm);
    // Each pass cuts the size to nine tenths, rounded down: 189, 170, 153 and so on. Twenty passes
    // bound the loop and reach about an eighth of the first size; text still too wide then is
    // drawn at that size. Only the width is tested, so the height asked for must already suit the
    // box.
    for (int i = 0; i < 20 && QFontMetricsF(f).horizontalAdvance(text) > box.width(); ++i)
        f.setPixelSize(std::max(1, int(f.pixelSize() * 0.9)));
    p.setFont(f);
    p.drawText(box, int(align), text);
}

QColor colourOf(int code)
{
    return QColor::fromRgb(lookOfCode(code).rgb);
}

// The bands of a resistor drawn in an area, in millimetres.
QList<QRectF> bandRectsIn(const QRectF &areaMm, const Resistor &reading);

void paintResistor(QPainter &p, const Scale &s, const QRectF &areaMm, const Resistor &reading)
{
    const QRectF body = bodyRect(areaMm);
    p.setPen(QPen(QColor::fromRgb(kOutline), 0.25 * s.unitsPerMm));
    const double y = body.center().y();
    // The leads run from 4 % inside the area to the ends of the body, which takes the middle 74 %.
    // In an area 60 mm wide the left one goes from 2.4 to 7.8 mm.
    p.drawLine(s(areaMm.left() + 0.04 * areaMm.width(), y), s(body.left(), y));
    p.drawLine(s(body.right(), y), s(areaMm.right() - 0.04 * areaMm.width(), y));
    p.setBrush(QColor::fromRgb(kBodyColour));
    p.drawRoundedRect(s(body), body.height() * 0.2 * s.unitsPerMm,
                      body.height() * 0.2 * s.unitsPerMm);
    // Drawn after the body, whose fill would cover them. The rectangles are matched to the
    // reading's bands by index, so bandRectsIn() has to give one for each band, in the same order.
    const QList<QRectF> bands = bandRectsIn(areaMm, reading);
    p.setPen(QPen(QColor::fromRgb(kOutline), 0.08 * s.unitsPerMm));
    for (qsizetype i = 0; i < bands.size(); ++i) {
        p.setBrush(colourOf(reading.bands()[i]));
        p.drawRect(s(bands[i]));
    }
}

void paintLabel(QPainter &p, const Scale &s, const QRectF &mm, const Label &label)
{
    // a faint frame to cut along, inside the label
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 0.1 * s.unitsPerMm));
    // paintResistor() leaves the brush at the colour of its last band; without this the frame of
    // the next label on the page would be filled with it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(s(mm.adjusted(0.3, 0.3, -0.3, -0.3)));
    const double pad = std::min(mm.width(), mm.height()) * 0.08;
    const QRectF resistor = resistorArea(mm);
    paintResistor(p, s, resistor, label.reading);
    // The text takes what the resistor's area leaves, less the padding at the right, top and
    // bottom. Its three rows share the height as 0.42, 0.3 and 0.28, which add up to 1; a change
    // to one has to be made up in the others.
    const QRectF text(resistor.right(), mm.top() + pad, mm.right() - pad - resistor.right(),
                      mm.height() - 2 * pad);
    const double h = text.height();
    p.setPen(Qt::black);
    drawFitted(p, s, QRectF(text.left(), text.top(), text.width(), h * 0.42), label.valueText,
               h * 0.34, true);
    drawFitted(p, s, QRectF(text.left(), text.top() + h * 0.42, text.width(), h * 0.3),
               label.toleranceText, h * 0.24, false);
    // When either code is empty, the two spaces between them would be left at one end; trimmed()
    // below takes them off.
    const QString codes = label.letterCode + QStringLiteral("  ") + label.smdCodes;
    drawFitted(p, s, QRectF(text.left(), text.top() + h * 0.72, text.width(), h * 0.28),
               codes.trimmed(), h * 0.2, false);
}

// The exponent must lie in -3 to 9, as it indexes the thirteen texts without a check: -3 gives
// "0.001", 3 gives entry 6, "1k", and 9 gives "1G".
QString multiplierText(int exponent)
{
    static const char *const texts[] = {"0.001", "0.01", "0.1", "1",   "10",   "100", "1k",
                                        "10k",   "100k", "1M",  "10M", "100M", "1G"};
    return QStringLiteral("\u00D7") + QLatin1String(texts[exponent + 3]);
}

} // namespace

QString fontFamily()
{
    return QStringLiteral("Liberation Sans");
}

// paintLabel() and bandRects() both take the area from here, so the rectangles handed out are the
// ones painted.
QRectF resistorArea(const QRectF &labelMm)
{
    return {labelMm.left(), labelMm.top(), labelMm.width() * 0.46, labelMm.height()};
}

QRectF bodyRect(const QRectF &areaMm)
{
    const double width = areaMm.width() * 0.74, height = areaMm.height() * 0.44;
    return {areaMm.left() + (areaMm.width() - width) / 2, areaMm.center().y() - height / 2, width,
            height};
}

QList<QRectF> bandRects(const QRectF &labelMm, const Resistor &reading)
{
    return bandRectsIn(resistorArea(labelMm), reading);
}

namespace {

QList<QRectF> bandRectsIn(const QRectF &areaMm, const Resistor &reading)
{
    const QRectF body = bodyRect(areaMm);
    const qsizetype n = reading.bands().size();
    QList<double> centres; // across the body, 0 to 1
    if (n == 1) {
        centres = {0.5};
    } else {
        // The value bands spread evenly from 0.22 to 0.58 whatever their number: 0.22, 0.40, 0.58
        // for three, and 0.22, 0.34, 0.46, 0.58 for four. The tolerance band can thus keep one
        // place. Three bands have no tolerance band and stop here.
        const qsizetype valueBands = n >= 5 ? 4 : 3; // digits and the multiplier
        for (qsizetype i = 0; i < valueBands; ++i)
            centres << 0.22 + i * 0.36 / double(valueBands - 1);
        if (n >= 4)
            centres << 0.76; // the tolerance band, set apart
        if (n == 6)
            centres << 0.86;
    }
    QList<QRectF> rects;
    // Four value bands stand 0.12 of the body apart, so this width leaves 0.045 of bare body
    // between neighbours.
    const double width = body.width() * 0.075;
    for (double c : centres)
        rects << QRectF(body.left() + c * body.width() - width / 2, body.top(), width,
                        body.height());
    return rects;
}

} // namespace

int pageCount(const LabelSheet &sheet, qsizetype labels)
{
    return sheet.pageCount(labels);
}

void paintLabelPage(QPainter &painter, double unitsPerMm, const LabelSheet &sheet,
                    const QList<Label> &labels, int page)
{
    const Scale s{unitsPerMm};
    painter.setRenderHint(QPainter::Antialiasing);
    // Goes through the whole list for each page and paints the labels the sheet places on this
    // one; a page number that holds none leaves the painter's page as it was.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (sheet.pageOf(i) == page)
            paintLabel(painter, s, sheet.labelRect(sheet.cellOf(i)), labels[i]);
    }
}

ChartTexts ChartTexts::fromLines(const QStringList &lines)
{
    // The texts are printed, where an access key mark would show as a stray character.
    const auto caption = [&](int n) {
        return withoutAccessKeyMarks(LanguageFile::captionIn(lines, n));
    };
    ChartTexts t;
    t.title = caption(LanguageFile::kChartTitle);
    t.colour = caption(LanguageFile::kChartColour);
    t.digit = caption(LanguageFile::kChartDigit);
    t.multiplier = caption(LanguageFile::kChartMultiplier);
    t.tolerance = caption(LanguageFile::kLabelsTolerance);
    t.coefficient = caption(LanguageFile::kChartCoefficient);
    t.examples = caption(LanguageFile::kChartExamples);
    t.fourBands = caption(LanguageFile::kFourBands);
    t.fiveBands = caption(LanguageFile::kFiveBands);
    t.sixBands = caption(LanguageFile::kSixBands);
    for (int code : allColourCodes())
        t.colourNames.insert(code, LanguageFile::colourNameIn(lines, code));
    return t;
}

void paintChart(QPainter &p, double unitsPerMm, QSizeF pageMm, const ChartTexts &texts)
{
    const Scale s{unitsPerMm};
    p.setRenderHint(QPainter::Antialiasing);
    const double left = 18, width = pageMm.width() - 2 * left;
    p.setPen(Qt::black);
    drawFitted(p, s, QRectF(left, 12, width, 12), texts.title, 7, true);
    // the table: swatch, name, digit, multiplier, tolerance, coefficient
    const double columns[] = {0, 14, 58, 78, 106, 136, width};
    const QString heads[] = {QString(),        texts.colour,    texts.digit,
                             texts.multiplier, texts.tolerance, texts.coefficient};
    const double rowHeight = 8.5, top = 30;
    // Starts at 1 because the swatch column has no heading. Each box ends 2 mm before the next
    // column, so fitted texts never touch: the name column, 14 to 58, gives 42 mm.
    for (int c = 1; c < 6; ++c)
        drawFitted(p, s, QRectF(left + columns[c], top, columns[c + 1] - columns[c] - 2, rowHeight),
                   heads[c], 4, true);
    // Row 0 is the headings. After the loop this is the first free row, from which the examples
    // below are placed.
    int row = 1;
    for (int code : allColourCodes()) {
        const ColourFacts *f = factsOf(code);
        const double y = top + row * rowHeight;
        if (row % 2 == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF2, 0xF2, 0xF2));
            p.drawRect(s(QRectF(left, y, width, rowHeight)));
        }
        p.setPen(QPen(QColor::fromRgb(kOutline), 0.15 * unitsPerMm));
        // The row for no band has no colour to show: its swatch is an outline with the row's
        // background inside.
        p.setBrush(code == kNoBandPicked ? QBrush(Qt::NoBrush) : QBrush(colourOf(code)));
        p.drawRect(s(QRectF(left + 1, y + 1.5, 10, rowHeight - 3)));
        p.setPen(Qt::black);
        // A fact the colour lacks leaves its cell empty. The tests on digit and exponent ask
        // whether there is one, not whether it is zero, so a digit 0 is printed. The 20 % of a
        // missing band is supplied here, not taken from its facts. The list starts at the name
        // column, hence cells[c - 1] below.
        const QString cells[] = {
            texts.colourNames.value(code), f->digit ? QString::number(*f->digit) : QString(),
            f->exponent ? multiplierText(*f->exponent) : QString(),
            code == kNoBandPicked     ? ValueText::percentText(20)
            : f->tolerancePercent > 0 ? ValueText::percentText(f->tolerancePercent)
                                      : QString(),
            f->ppmPerKelvin ? QStringLiteral("%1 ppm/K").arg(*f->ppmPerKelvin) : QString()};
        for (int c = 1; c < 6; ++c)
            drawFitted(p, s,
                       QRectF(left + columns[c], y, columns[c + 1] - columns[c] - 2, rowHeight),
                       cells[c - 1], 3.8, false);
        ++row;
    }
    // one worked example of each band count
    double y = top + row * rowHeight + 10;
    drawFitted(p, s, QRectF(left, y, width, 9), texts.examples, 5, true);
    y += 11;
    // The six-band example needs a colour code for 50 ppm/K, as the result of the lookup is used
    // without a test. The tolerance is read the same way further down, so an example put here must
    // have one.
    const Resistor examples[] = {Resistor::mark({47, 2}, 4, 5.0, 0),
                                 Resistor::mark({499, 1}, 5, 1.0, 0),
                                 Resistor::mark({22, 1}, 6, 1.0, *codeOfCoefficient(50))};
    const QString headings[] = {texts.fourBands, texts.fiveBands, texts.sixBands};
    for (int i = 0; i < 3; ++i) {
        const Resistor &r = examples[i];
        // The resistor is 22 mm high and the step to the next 26, which leaves 4 mm between them;
        // the three text rows beside it end at 21 mm, within its height.
        paintResistor(p, s, QRectF(left, y, 60, 22), r);
        QStringList names;
        for (int code : r.bands())
            names << texts.colourNames.value(code);
        QString value = ValueText::ohmsText(r.ohms()) + QLatin1Char(' ') +
                        ValueText::percentText(*r.tolerancePercent());
        if (r.ppmPerKelvin())
            value += QStringLiteral(" %1 ppm/K").arg(*r.ppmPerKelvin());
        p.setPen(Qt::black);
        drawFitted(p, s, QRectF(left + 64, y + 2, width - 64, 7), headings[i], 4, true);
        drawFitted(p, s, QRectF(left + 64, y + 9, width - 64, 6), names.join(QStringLiteral(", ")),
                   3.6, false);
        drawFitted(p, s, QRectF(left + 64, y + 15, width - 64, 6), value, 3.6, false);
        y += 26;
    }
}

namespace {

// A PDF writer drawing into memory, for one of our page sizes.
struct PdfInMemory
{
    explicit PdfInMemory(const QPageSize &size)
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("Vintoral"));
        writer.setPageSize(size);
        // With no margins the origin is the corner of the paper, so millimetres on the sheet are
        // millimetres on the page.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    // The order of these three matters: each is built on the address of the one before, and they
    // are destroyed in reverse, the writer while its buffer still exists.
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter writer{&buffer};
};

} // namespace

QByteArray labelsPdf(const LabelSheet &sheet, const QList<Label> &labels,
                     const std::function<void(int done, int pages)> &progress)
{
    PdfInMemory pdf{QPageSize(sheet.pageMm, QPageSize::Millimeter)};
    {
        // The painter lives in a block of its own because its end completes the PDF; the bytes are
        // whole only after that, so they are returned outside it.
        QPainter painter(&pdf.writer);
        const double unitsPerMm = kPdfResolution / 25.4;
        const int pages = pageCount(sheet, labels.size());
        for (int page = 0; page < pages; ++page) {
            // The first page is there as soon as painting begins; a new one is asked for only
            // ahead of the later pages, so no blank page follows the last.
            if (page > 0)
                pdf.writer.newPage();
            paintLabelPage(painter, unitsPerMm, sheet, labels, page);
            // Told after each page is painted, counting from 1, so the last call has done equal to
            // pages. An empty function is allowed.
            if (progress)
                progress(page + 1, pages);
        }
    }
    return pdf.bytes;
}

QByteArray chartPdf(const ChartTexts &texts)
{
    PdfInMemory pdf{QPageSize(QPageSize::A4)};
    {
        QPainter painter(&pdf.writer);
        paintChart(painter, kPdfResolution / 25.4,
                   QPageSize(QPageSize::A4).size(QPageSize::Millimeter), texts);
    }
    return pdf.bytes;
}

void savePdf(const QString &path, const QByteArray &pdf)
{
    // Asked before the write, which may itself create the file; it only chooses the wording of the
    // error.
    const bool exists = QFileInfo::exists(path);
    QString reason;
    if (!FileAccess::replaceFile(path, pdf, &reason, FileAccess::Fallback::WriteInPlace))
        throw fileError<WriteError>(exists ? "Cannot write" : "Cannot create", path, reason);
}

// An empty reason lets the path pass; otherwise the reason goes into the error, worded as
// savePdf() words it for a file that exists.
void throwIfRefused(const QString &path)
{
    if (const QString reason = FileAccess::refusedTarget(path); !reason.isEmpty())
        throw fileError("Cannot write", path, reason);
}

QImage labelPageImage(const LabelSheet &sheet, const QList<Label> &labels, int page,
                      double pixelsPerMm)
{
    // The page size is rounded to whole pixels: 210 by 297 mm at 4 pixels per millimetre gives 840
    // by 1188.
    QImage image((sheet.pageMm * pixelsPerMm).toSize(), QImage::Format_RGB32);
    // A new QImage has undefined contents, and the labels paint no background of their own.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintLabelPage(painter, pixelsPerMm, sheet, labels, page);
    return image;
}

} // namespace vintoral::Paper
