#pragma once

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>

class QWidget;

// What the .ui files cannot say of a window's design.
namespace vintoral {

// A control made in code, given its object name (by which tests and tools find it).
template <class W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A dialog border: a title bar with a close box and nothing else; fixed size.
constexpr Qt::WindowFlags kDialogBorder =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Pixel fonts, then the fixed client size and the designed place on the screen.
void layOutAsDesigned(QWidget *window, QSize client, QPoint place);

// The designed font: "MS Sans Serif" (or a face with its metrics) at a pixel size.
constexpr int kDesignedPixelSize = 11;
QFont designedFont(int pixelSize);

// Readies the application object: the title "Vintoral" and the designed font ("MS Sans
// Serif", 11 pixels, falling back to metric-compatible faces).
void prepareApplication();
// The program's icon on every window; the main window sets it once it has painted, so
// that the picture is not read before the first paint.
void setApplicationIcon();

// The .ui files give font sizes in pixels as the dynamic property "pixelSize" on a
// window and on the controls that have their own size; this applies them, window first.
void applyPixelSizes(QWidget *window);

// Pictures that a window shows only when opened are named in its .ui by the dynamic
// property "picture" (a name without ".jpg" or ".png", as picture() takes it) and
// decoded here, at its first showing, not at start-up.
void loadPictures(QWidget *window);

// Return presses the focused push button of the window, as Space does (a dialog's buttons
// would otherwise need to be default buttons, which draw a frame of their own).
void pressButtonsOnReturn(QWidget *window);

// Qt's own texts (context menus, standard buttons) in the language of this ISO 639-1
// code, in place of the one installed before; English when Qt has none for it.
void useQtTranslation(const QString &code);

// A picture drawn at 1x, 2x and 3x (base + ".jpg" or ".png", "@2x", "@3x"): the one
// that fits the device pixels of the widget's screen, or the largest below it, marked
// with its pixel ratio.
QPixmap picture(const QWidget *widget, const QString &base);
// A picture drawn on white with its white surround (the light area that reaches its
// edges) in the face colour instead, and the surround's edge blended into it: how a
// picture sits on a dark face.
QPixmap onFace(const QPixmap &picture, const QColor &face);

} // namespace vintoral
