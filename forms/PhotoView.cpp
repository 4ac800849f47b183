/*
 * Draws the photo with the body, ends and bands of a reading over it, and turns clicks and keys
 * into signals. The reading is only looked at through a pointer: a correction is sent as a signal,
 * and its effect shows once the owner has changed the reading and called setReading() again. Ends
 * and bands share one row of places, 0 and 1 for the ends and 2 onwards for the bands, which Tab
 * walks through. Positions in the reading are in the photo's pixels, so toWidget() and its inverse
 * stand between them and the mouse, and sizes meant for the screen are divided by its scale.
 */
#include "PhotoView.h"

#include "core/reading/PhotoReading.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace vintoral;

namespace {

// From the fitted size, nine presses give about 7.45 times; the tenth would pass 8 and is held
// there.
constexpr double kZoomStep = 1.25;
constexpr double kMostZoom = 8;
// how near (in the widget's pixels) a click must fall to take an end or a band
constexpr double kReach = 8;

} // namespace

PhotoView::PhotoView(QWidget *parent) : QWidget(parent)
{
    // Takes the focus by Tab and by click; without it no key would reach the view.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PhotoView::setImage(const QImage &image)
{
    m_image = image;
    // Zoom and choice belong to the former photo, so both start afresh.
    m_zoom = 1;
    m_chosen = {};
    update();
}

void PhotoView::setReading(const PhotoReading *reading, const QStringList &bandNames)
{
    m_reading = reading;
    m_bandNames = bandNames;
    // The choice outlives a correction as long as its place exists. With four bands there are
    // places 0 to 5; if one band goes, a choice at 5 no longer fits the count of 5 and is dropped,
    // without a signal.
    if (placeOf(m_chosen) >= itemCount())
        m_chosen = {};
    update();
}

int PhotoView::itemCount() const
{
    // Does not ask whether a resistor was found: FormPhoto passes a null reading in that case,
    // which counts as no items.
    if (!m_reading || m_image.isNull())
        return 0;
    return 2 + int(m_reading->bands().size());
}

int PhotoView::placeOf(Item item) const
{
    switch (item.kind) {
    case Kind::End:
        return item.index;
    case Kind::Band:
        return 2 + item.index;
    default:
        // With nothing chosen the place is -1, so one step forward lands on 0, the first end.
        return -1;
    }
}

void PhotoView::choose(int place)
{
    // The inverse of placeOf(): 1 is the second end, 4 is the band with index 2, and a negative
    // place clears the choice.
    m_chosen = place < 0   ? Item{}
               : place < 2 ? Item{Kind::End, place}
                           : Item{Kind::Band, place - 2};
    update();
    emit chosenChanged(m_chosen);
}

// The photo fits the widget, times the zoom, about its middle.
QTransform PhotoView::toWidget() const
{
    if (m_image.isNull())
        return {};
    // The smaller ratio lets the whole photo fit: 4000 x 2000 in a widget of 800 x 600 gives 0.2
    // and 0.3, so 0.2 is used, and 0.25 after one zoom step.
    const double fit =
        std::min(double(width()) / m_image.width(), double(height()) / m_image.height());
    const double scale = fit * m_zoom;
    QTransform t;
    // QTransform applies the last step first: a point of the photo is taken relative to the
    // middle, then scaled, then moved to the widget's centre. Changing the order of the calls
    // would change the result.
    t.translate(width() / 2.0, height() / 2.0);
    t.scale(scale, scale);
    QPointF middle(m_image.width() / 2.0, m_image.height() / 2.0);
    if (m_reading && m_zoom > 1 && m_reading->found())
        middle = (m_reading->end(0) + m_reading->end(1)) / 2; // zoomed on the resistor
    t.translate(-middle.x(), -middle.y());
    return t;
}

QPointF PhotoView::toPhoto(QPointF widgetPoint) const
{
    return toWidget().inverted().map(widgetPoint);
}

int PhotoView::bandNear(QPointF photoPoint) const
{
    if (!m_reading)
        return -1;
    // The reach in the photo's pixels: at scale 0.2, 8 pixels on screen are 40 in the photo. The
    // transform neither turns nor skews, so m11 is the scale; the lower bound avoids dividing by
    // zero.
    const double reach = kReach / std::max(toWidget().m11(), 1e-6);
    int best = -1;
    double nearest = reach;
    for (int i = 0; i < m_reading->bands().size(); ++i) {
        const QLineF line = m_reading->bandLine(i);
        // the distance to the band's line segment
        const QPointF d = line.p2() - line.p1();
        const double squared = QPointF::dotProduct(d, d);
        // How far along the segment the closest point lies, held to 0..1 so that the tips count as
        // ends. For a segment from (0,0) to (0,10) and the point (3,14), t is 1.4, held to 1, and
        // the distance to (0,10) is 5. A segment without length is treated as its first point.
        const double t =
            squared > 0
                ? std::clamp(QPointF::dotProduct(photoPoint - line.p1(), d) / squared, 0.0, 1.0)
                : 0;
        const double distance = QLineF(photoPoint, line.p1() + d * t).length();
        if (distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return best;
}

void PhotoView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (m_image.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform t = toWidget();
    // From here on drawing is in the photo's pixels; pen widths and handle radii are multiplied by
    // `pixel` so they look the same at any zoom.
    p.setTransform(t);
    p.drawImage(QPointF(0, 0), m_image);
    if (!m_reading || !m_reading->found())
        return;
    const double pixel = 1.0 / t.m11(); // one widget pixel in the photo's
    const QPointF a = m_reading->end(0), b = m_reading->end(1);
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    // Two ends on one spot give no direction, and the division below needs a length above 0.
    if (length <= 0)
        return;
    // At right angles to the axis and as long as the half width: ends at (0,0) and (100,0) with a
    // half width of 20 give (0,20), so the corners lie 20 above and below the axis.
    const QPointF across(-along.y() / length * m_reading->halfWidth(),
                         along.x() / length * m_reading->halfWidth());
    // the body, outlined
    QPainterPath body;
    body.moveTo(a - across);
    body.lineTo(b - across);
    body.lineTo(b + across);
    body.lineTo(a + across);
    body.closeSubpath();
    p.setPen(QPen(QColor(0, 255, 255), 2 * pixel));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // the ends, as handles
    for (int end = 0; end < 2; ++end) {
        const bool chosen = m_chosen.kind == Kind::End && m_chosen.index == end;
        p.setPen(
            QPen(chosen ? QColor(255, 255, 0) : QColor(0, 255, 255), (chosen ? 3 : 2) * pixel));
        p.drawEllipse(m_reading->end(end), 6 * pixel, 6 * pixel);
        // Text is drawn in the widget's own pixels, so zooming does not enlarge it; restore()
        // brings the photo's transform back for the next shape.
        p.save();
        p.resetTransform();
        p.setPen(palette().color(QPalette::WindowText));
        const QPointF at = t.map(m_reading->end(end)) + QPointF(8, -8);
        p.drawText(at, QString::number(end + 1));
        p.restore();
    }
    // the bands, each marked and named
    for (int i = 0; i < m_reading->bands().size(); ++i) {
        const bool chosen = m_chosen.kind == Kind::Band && m_chosen.index == i;
        const QLineF line = m_reading->bandLine(i);
        p.setPen(
            QPen(chosen ? QColor(255, 255, 0) : QColor(255, 0, 255), (chosen ? 3 : 2) * pixel));
        p.drawLine(line);
        p.save();
        p.resetTransform();
        const QPointF tip = t.map(line.p2());
        // A band without a name in the list shows its number, counted from 1.
        const QString name = m_bandNames.value(i, QString::number(i + 1));
        QRectF box = p.fontMetrics().boundingRect(name);
        box.moveCenter(tip + QPointF(0, box.height()));
        p.fillRect(box.adjusted(-2, -1, 2, 1), QColor(0, 0, 0, 170));
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, name);
        p.restore();
    }
    // A chosen item already stands out in yellow; the dotted frame shows the focus when there is
    // none.
    if (hasFocus() && m_chosen.kind == Kind::None) {
        p.resetTransform();
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

bool PhotoView::focusNextPrevChild(bool next)
{
    // Qt calls this for Tab and Shift+Tab. With four bands, Tab goes from place 0 to 5; the next
    // one finds no place 6, so the choice is cleared and the focus moves on. Shift+Tab leaves in
    // the same way from place 0.
    const int count = itemCount();
    const int place = placeOf(m_chosen);
    const int to = next ? place + 1 : place - 1;
    if (count > 0 && to >= 0 && to < count) {
        choose(to);
        return true;
    }
    m_chosen = {};
    update();
    return QWidget::focusNextPrevChild(next);
}

void PhotoView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    const int count = itemCount();
    // Coming in by Tab starts at the first end, by Shift+Tab at the last item, so both directions
    // pass through everything. A choice still standing is kept, and a click chooses for itself in
    // mousePressEvent().
    if (count > 0 && m_chosen.kind == Kind::None) {
        if (event->reason() == Qt::TabFocusReason)
            choose(0);
        else if (event->reason() == Qt::BacktabFocusReason)
            choose(count - 1);
    }
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Zooming works without a reading too. Key_Equal spares Shift on keyboards where plus shares
    // its key, and the lower limit of 1 never lets the photo get smaller than the fit.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal || key == Qt::Key_Minus) {
        m_zoom = std::clamp(key == Qt::Key_Minus ? m_zoom / kZoomStep : m_zoom * kZoomStep, 1.0,
                            kMostZoom);
        update();
        return;
    }
    if (!m_reading) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_chosen.kind == Kind::End &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        // a widget pixel a press, ten with Shift
        const double step =
            (event->modifiers() & Qt::ShiftModifier ? 10.0 : 1.0) / toWidget().m11();
        // At scale 0.2 one press moves the end 5 pixels of the photo, or 50 with Shift. Up is
        // negative because y grows downwards.
        const QPointF by(key == Qt::Key_Left    ? -step
                         : key == Qt::Key_Right ? step
                                                : 0,
                         key == Qt::Key_Up     ? -step
                         : key == Qt::Key_Down ? step
                                               : 0);
        emit endMoved(m_chosen.index, m_reading->end(m_chosen.index) + by);
        return;
    }
    if (m_chosen.kind == Kind::Band &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit bandActivated(m_chosen.index);
        return;
    }
    if (m_chosen.kind == Kind::Band && key == Qt::Key_Delete) {
        emit bandRemoved(m_chosen.index);
        return;
    }
    if (key == Qt::Key_Insert && m_reading->found()) {
        // after the band chosen, halfway to the next one or to the second end; else the middle
        const auto &bands = m_reading->bands();
        // With bands at x 10 and 30, choosing the first gives 20; choosing the last, with the
        // second end at 50, gives 40.
        QPointF at = (m_reading->end(0) + m_reading->end(1)) / 2;
        if (m_chosen.kind == Kind::Band) {
            const QPointF from = bands[m_chosen.index].at;
            const QPointF to = m_chosen.index + 1 < bands.size() ? bands[m_chosen.index + 1].at
                                                                 : m_reading->end(1);
            at = (from + to) / 2;
        }
        emit bandAdded(at);
        return;
    }
    // Keys not used here go on to the base class, which passes them up to the dialog.
    QWidget::keyPressEvent(event);
}

void PhotoView::mousePressEvent(QMouseEvent *event)
{
    if (!m_reading || m_image.isNull() || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPointF at = toPhoto(event->position());
    const double reach = kReach / toWidget().m11();
    // The order decides where things overlap: an end goes before a band, and a band within reach
    // before the bare body, so a click meant for a band does not add another beside it.
    if (m_reading->found()) {
        for (int end = 0; end < 2; ++end) {
            if (QLineF(at, m_reading->end(end)).length() <= reach) {
                // The end is only held here; mouseReleaseEvent() reports where it goes.
                m_dragging = end;
                choose(end);
                return;
            }
        }
        if (const int band = bandNear(at); band >= 0) {
            choose(2 + band);
            emit bandActivated(band);
            return;
        }
        // on the body, away from the bands: a band that was not found
        const QPointF along = m_reading->end(1) - m_reading->end(0);
        const double squared = QPointF::dotProduct(along, along);
        // Where the click falls along the axis, 0 at the first end and 1 at the second; -1, when
        // the ends coincide, fails the test below. With ends at (0,0) and (100,0) and a half width
        // of 20, a click at (40,15) gives t 0.4 and lies 15 from the axis, so a band is added.
        const double t =
            squared > 0 ? QPointF::dotProduct(at - m_reading->end(0), along) / squared : -1;
        const QPointF foot = m_reading->end(0) + along * t;
        if (t >= 0 && t <= 1 && QLineF(at, foot).length() <= m_reading->halfWidth()) {
            emit bandAdded(at);
            return;
        }
    }
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging >= 0)
        update();
    QWidget::mouseMoveEvent(event);
}

void PhotoView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging >= 0) {
        // The drag is ended before the signal goes out, since its handler changes the reading and
        // calls back into this view. One signal for the whole drag makes it one correction.
        const int end = std::exchange(m_dragging, -1);
        const QPointF to = toPhoto(event->position());
        if (QLineF(to, m_reading->end(end)).length() > 0)
            emit endMoved(end, to);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
