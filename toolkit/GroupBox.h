#pragma once

#include <QGroupBox>

namespace vintoral {

// A group box drawn the classic way whatever the style: an etched frame whose top line
// runs through the middle of the title's height, and the title on that line, 8 pixels
// in, over the face colour. The frame takes no room from the controls, which lie at
// their designed places wholly inside it.
class GroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // The rows of the frame's top line, and where the title lies (empty for no title).
    int frameTop() const;
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vintoral
