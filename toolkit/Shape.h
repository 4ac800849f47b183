#pragma once

#include "core/rules/ColourTable.h"

#include <QColor>
#include <QWidget>

namespace vintoral {

// A rectangle swatch: a one-pixel black outline around a brush, either solid or the
// backward-diagonal hatch. The hatch draws only its lines, rising from lower left to
// upper right, so whatever lies beneath shows between them.
class Shape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    explicit Shape(QWidget *parent = nullptr);

    QColor brushColor() const { return m_colour; }
    void setBrushColor(const QColor &colour);
    Fill brushStyle() const { return m_fill; }
    void setBrushStyle(Fill fill);
    void setLook(const BandLook &look);
    // On a dark face the hatch leaves this area (in the swatch's own coordinates) to what
    // lies beneath, so that a light text laid over light hatch lines still reads. On a
    // light face the hatch is drawn whole, as designed.
    void setKeptClearOnDark(const QRect &area);

signals:
    // A right click (or the context-menu key) on the swatch itself.
    void contextPopup();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRect devicePixels(const QTransform &toDevice) const;

    QColor m_colour = Qt::white;
    Fill m_fill = Fill::BackwardDiagonal;
    QRect m_keptClear;
};

} // namespace vintoral
