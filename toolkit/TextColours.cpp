/*
 * Picks readable text colours for widgets and keeps them right when the application's palette
 * changes. Both public setters build an entry and pass it to one shared list, which applies it at
 * once; an event filter on the application later runs the whole list again. The choice rests on
 * the contrast ratio, worked out from the luminance of the two colours. An application object must
 * exist before the setters are called.
 */
#include "TextColours.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace vintoral {

namespace {

// Undoes the sRGB curve for a channel from 0 to 1, because the luminance weights hold for linear
// light.
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

struct Fixed
{
    // Becomes null when the widget is destroyed, so an entry may safely outlive it until the next
    // sweep.
    QPointer<QWidget> widget;
    QColor designed;
    QColor behind; // invalid: the face of the window
    QPalette::ColorRole role;
    bool system = false;
};

QList<Fixed> &fixedColours()
{
    static QList<Fixed> list;
    return list;
}

QColor chosen(const Fixed &f)
{
    const QPalette app = QApplication::palette();
    if (f.system)
        return app.color(f.role);
    if (!darkFace())
        return f.designed;
    const bool onFace = !f.behind.isValid();
    const QColor behind =
        onFace ? app.color(f.role == QPalette::ButtonText ? QPalette::Button : QPalette::Window)
               : f.behind;
    // Navy on a face of 53, 53, 53 gives about 1.3 and is replaced; a pale colour passes and
    // stays.
    if (contrastRatio(f.designed, behind) >= 4.5)
        return f.designed;
    if (onFace)
        return app.color(f.role);
    const QColor black(Qt::black), white(Qt::white);
    // On pure red, black gives 5.25 and white about 4.0, so black is taken.
    return contrastRatio(black, behind) >= contrastRatio(white, behind) ? black : white;
}

void apply(const Fixed &f)
{
    if (!f.widget)
        return;
    // Starting from the widget's current palette keeps its other roles.
    QPalette pal = f.widget->palette();
    const QColor colour = chosen(f);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, f.role, colour);
    // A designed colour leaves the disabled group alone, so disabled text can still look dimmed;
    // system text has one colour in all three groups.
    if (f.system)
        pal.setColor(QPalette::Disabled, f.role, colour);
    f.widget->setPalette(pal);
}

// Applies every fixed colour again when the application's palette changes.
class PaletteWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            QList<Fixed> &list = fixedColours();
            list.removeIf([](const Fixed &f) { return f.widget.isNull(); });
            for (const Fixed &f : std::as_const(list))
                apply(f);
        }
        // The event is only observed: returning true would keep it from the application itself.
        return false;
    }
};

void remember(Fixed f)
{
    static PaletteWatch *watch = nullptr;
    if (!watch) {
        watch = new PaletteWatch(qApp);
        qApp->installEventFilter(watch);
    }
    QList<Fixed> &list = fixedColours();
    // One entry per widget and role: a later call replaces the earlier one, even between designed
    // and system colours, while other roles of the widget stay. Entries of destroyed widgets go
    // too.
    list.removeIf([&](const Fixed &old) {
        return old.widget.isNull() || (old.widget == f.widget && old.role == f.role);
    });
    apply(f);
    list.append(std::move(f));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Black and white give 1.05 / 0.05 = 21; the order of the arguments doesn't matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool darkFace()
{
    return QApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

void setDesignedTextColour(QWidget *widget, const QColor &designed, const QColor &behind,
                           QPalette::ColorRole role)
{
    remember({widget, designed, behind, role, false});
}

QPalette darkPalette()
{
    QPalette p;
    const QColor face(53, 53, 53), text(230, 230, 230), disabled(127, 127, 127);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(45, 45, 45));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, QColor(100, 160, 240));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, disabled);
    // Must follow the calls above: setting a role without a group writes all groups, and would
    // overwrite the disabled grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

void useSystemTextColour(QWidget *widget)
{
    remember({widget, {}, {}, QPalette::WindowText, true});
}

} // namespace vintoral
