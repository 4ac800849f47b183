/*
 * Describes label sheets in millimetres and works out where each label lies. Ready-made sheets
 * come from a fixed table searched by name, others are computed from a margin and a gap, and both
 * end as the same plain struct. custom() also returns grids that cannot work, so fits() has to be
 * asked before labelRect() is used on one.
 */
#include "core/sheets/LabelSheet.h"

namespace vintoral {

namespace {

const QSizeF kA4{210, 297};
const QSizeF kLetter{215.9, 279.4};
constexpr double kInch = 25.4;

} // namespace

// Divides by columns, so that must not be zero. On the 65 label sheet (5 columns) n = 7 is row 1,
// column 2: left 4.65 + 2 × 40.6 = 85.85 mm, top 10.7 + 21.2 = 31.9 mm.
QRectF LabelSheet::labelRect(int n) const
{
    const int row = n / columns, column = n % columns;
    return {leftMm + column * (labelMm.width() + columnGapMm),
            topMm + row * (labelMm.height() + rowGapMm), labelMm.width(), labelMm.height()};
}

bool LabelSheet::fits() const
{
    // The counts come first because labelRect() divides by columns. With no negative gap the last
    // label reaches furthest right and down, so it alone stands for the whole grid.
    if (rows < 1 || columns < 1 || labelMm.width() < 1 || labelMm.height() < 1 || topMm < 0 ||
        leftMm < 0 || columnGapMm < 0 || rowGapMm < 0)
        return false;
    const QRectF last = labelRect(labelsPerPage() - 1);
    return last.right() <= pageMm.width() + 1e-6 && last.bottom() <= pageMm.height() + 1e-6;
}

const QList<LabelSheet> &LabelSheet::common()
{
    // as the makers print them: margins to the first label, label size, the gaps between
    static const QList<LabelSheet> sheets = {
        {QStringLiteral("A4 65 per sheet, 38.1 \u00D7 21.2 mm"),
         kA4,
         13,
         5,
         10.7,
         4.65,
         {38.1, 21.2},
         2.5,
         0},
        {QStringLiteral("A4 24 per sheet, 63.5 \u00D7 33.9 mm"),
         kA4,
         8,
         3,
         12.9,
         6.45,
         {63.5, 33.9},
         2.5,
         0},
        {QStringLiteral("A4 40 per sheet, 48.5 \u00D7 25.4 mm"),
         kA4,
         10,
         4,
         21.5,
         8.0,
         {48.5, 25.4},
         0,
         0},
        {QStringLiteral("Letter 30 per sheet, 2.625 \u00D7 1 in"),
         kLetter,
         10,
         3,
         0.5 * kInch,
         0.1875 * kInch,
         {2.625 * kInch, 1 * kInch},
         0.125 * kInch,
         0},
        {QStringLiteral("Letter 80 per sheet, 1.75 \u00D7 0.5 in"),
         kLetter,
         20,
         4,
         0.5 * kInch,
         0.28125 * kInch,
         {1.75 * kInch, 0.5 * kInch},
         0.3125 * kInch,
         0},
    };
    return sheets;
}

std::optional<LabelSheet> LabelSheet::named(const QString &name)
{
    // the whole name, or the start of one name only ("Letter 30")
    const QString wanted = name.trimmed();
    std::optional<LabelSheet> found;
    int starting = 0;
    for (const LabelSheet &s : common()) {
        if (s.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return s;
        // Every name starts with the empty string, so an empty search is kept out here.
        if (!wanted.isEmpty() && s.name.startsWith(wanted, Qt::CaseInsensitive)) {
            found = s;
            ++starting;
        }
    }
    // Several matches give none: "A4" starts three of the names.
    return starting == 1 ? found : std::nullopt;
}

LabelSheet LabelSheet::custom(bool letter, int rows, int columns, double marginMm, double gapMm)
{
    LabelSheet s;
    s.pageMm = letter ? kLetter : kA4;
    s.name = QStringLiteral("%1 %2 \u00D7 %3").arg(letter ? "Letter" : "A4").arg(rows).arg(columns);
    s.rows = rows;
    s.columns = columns;
    s.topMm = s.leftMm = marginMm;
    s.columnGapMm = s.rowGapMm = gapMm;
    // A4 with 2 columns, margin 10 and gap 5 gives (210 - 20 - 5) / 2 = 92.5 mm. Margins too wide
    // for the page give a negative size, which fits() refuses.
    if (rows > 0 && columns > 0)
        s.labelMm = {(s.pageMm.width() - 2 * marginMm - (columns - 1) * gapMm) / columns,
                     (s.pageMm.height() - 2 * marginMm - (rows - 1) * gapMm) / rows};
    return s;
}

} // namespace vintoral
