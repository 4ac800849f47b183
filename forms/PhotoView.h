#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace vintoral {
class PhotoReading;
}

// The photo window's picture: the photo, the body outlined between its two ends, and each
// band marked across it with its number and colour. The ends and the bands are reached
// one by one with Tab; the arrow keys move the end chosen, Return opens the palette of the
// band chosen, Insert adds a band after it (or in the middle), Delete takes it away, + and
// - zoom. With the mouse: drag an end, click a band for its palette, click the body where
// a band was not found to add one.
class PhotoView : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // What to draw over the photo (null: nothing), and the bands' names ("1 marrón").
    void setReading(const vintoral::PhotoReading *reading, const QStringList &bandNames);

    // What the keyboard works on: an end (0, 1), a band (from 0), or nothing.
    enum class Kind { None, End, Band };
    struct Item
    {
        Kind kind = Kind::None;
        int index = 0;
    };
    Item chosen() const { return m_chosen; }
    double zoom() const { return m_zoom; }

signals:
    void chosenChanged(Item item);
    void endMoved(int which, QPointF to);
    void bandActivated(int band);
    void bandAdded(QPointF at);
    void bandRemoved(int band);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    int itemCount() const;
    void choose(int place);
    int placeOf(Item item) const;
    QTransform toWidget() const;
    QPointF toPhoto(QPointF widgetPoint) const;
    int bandNear(QPointF photoPoint) const;

    QImage m_image;
    const vintoral::PhotoReading *m_reading = nullptr;
    QStringList m_bandNames;
    Item m_chosen;
    double m_zoom = 1;
    int m_dragging = -1; // the end being dragged
};
