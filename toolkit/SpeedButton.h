#pragma once

#include <QAbstractButton>

namespace vintoral {

// A flat, transparent click area without caption or picture: whatever lies beneath
// shows through, and a thin frame appears only while the mouse is over it or it is
// pressed. Space or Return clicks it when it has the focus; a focus frame is drawn only
// when the focus came from the keyboard (or the owner says the keyboard is in use).
class SpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {23, 22}; }

    // Whether the last click came from a key rather than the mouse.
    bool clickedByKeyboard() const { return m_byKeyboard; }
    // Whether a focus frame is drawn while the button has the focus.
    bool focusFrameShown() const { return m_focusFrame; }
    void setFocusFrameShown(bool shown);
    // Whether the frame follows how the focus came: shown after Tab, hidden after a click.
    void setFocusFrameFollowsKeys(bool follows) { m_followsKeys = follows; }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_byKeyboard = false;
    bool m_focusFrame = false;
    bool m_followsKeys = false;
};

} // namespace vintoral
