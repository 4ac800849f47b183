#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace vintoral {

// A sheet of labels: the page and a grid of rows × columns of labels with its margins and
// gaps, in millimetres.
struct LabelSheet
{
    QString name;
    QSizeF pageMm;
    int rows = 1;
    int columns = 1;
    double topMm = 0;
    double leftMm = 0;
    QSizeF labelMm;
    double columnGapMm = 0;
    double rowGapMm = 0;
    // On a sheet started before: the cells already used, which the first page leaves
    // empty (counted row by row from the top left).
    int usedCells = 0;

    int labelsPerPage() const { return rows * columns; }
    // The n-th label of a page (row by row from the top left), in millimetres.
    QRectF labelRect(int n) const;
    // The page (from 0) and the cell on it of the i-th label printed.
    int pageOf(qsizetype label) const { return int((label + usedCells) / labelsPerPage()); }
    int cellOf(qsizetype label) const { return int((label + usedCells) % labelsPerPage()); }
    int pageCount(qsizetype labels) const { return labels > 0 ? pageOf(labels - 1) + 1 : 0; }
    // Whether the grid lies within the page, every label at least 1 mm across.
    bool fits() const;

    // The sheets sold: "A4 65 per sheet, 38.1 × 21.2 mm", "Letter 30 per sheet, 2.625 × 1 in"...
    static const QList<LabelSheet> &common();
    // One of them by its name or the start of one name only ("Letter 30"), any case.
    static std::optional<LabelSheet> named(const QString &name);
    // A grid of one's own on A4 or Letter, the labels filling it between the margins.
    static LabelSheet custom(bool letter, int rows, int columns, double marginMm, double gapMm);
};

} // namespace vintoral
