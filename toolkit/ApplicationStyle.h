#pragma once

#include <QProxyStyle>

namespace vintoral {

// The application's style, the one Qt chooses for the platform, but for the picture on a
// menu bar's extension button. That button shows only when the bar is narrower than its
// titles, yet Qt reads its picture from its resources whenever a menu bar is made: a
// sixtieth of the main window's start-up. Here the button is given the same picture when
// it is first shown.
class ApplicationStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Made the application's style once; later calls change nothing.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ApplicationStyle() = default;
};

} // namespace vintoral
