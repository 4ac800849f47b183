#pragma once

#include <QAbstractButton>

namespace vintoral {

// A flat, transparent click area without caption or picture: whatever lies beneath
// shows through, and a thin frame appears only while the mouse is over it or it is
// pressed.
class SpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {23, 22}; }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace vintoral
