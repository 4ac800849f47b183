#include "Design.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace vintoral {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

void applyPixelSizes(QWidget *window)
{
    auto apply = [](QWidget *w) {
        const QVariant px = w->property("pixelSize");
        if (px.isValid()) {
            QFont f = w->font();
            f.setPixelSize(px.toInt());
            w->setFont(f);
        }
    };
    apply(window);
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children)
        apply(w);
}

void layOutAsDesigned(QWidget *window, QSize client, QPoint place)
{
    applyPixelSizes(window);
    window->setFixedSize(client);
    window->move(place);
}

void loadPictures(QWidget *window)
{
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QVariant picture = label->property("picture");
        if (picture.isValid() && label->pixmap().isNull())
            label->setPixmap(QPixmap(picture.toString()));
    }
}

} // namespace vintoral
