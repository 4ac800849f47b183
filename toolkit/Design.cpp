#include "Design.h"

#include "Accessibility.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace vintoral {

namespace {

class ReturnPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            auto *button = qobject_cast<QPushButton *>(watched);
            if (button && (key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void useQtTranslation(const QString &code)
{
    static QTranslator *installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QString language = code.trimmed();
    if (language.isEmpty() || language == QLatin1String("en"))
        return;
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
}

void pressButtonsOnReturn(QWidget *window)
{
    auto *filter = new ReturnPresses(window);
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *b : buttons)
        b->installEventFilter(filter);
}

void prepareApplication()
{
    installAccessibility();
    QApplication::setApplicationName(QStringLiteral("Vintoral"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Every window's own font is this one, so the windows need no font of their own
    // but where a control's size differs.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QTimer::singleShot(0, qApp, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/vintoral-32.png")));
    });
}

void applyPixelSizes(QWidget *window)
{
    auto apply = [](QWidget *w) {
        const QVariant px = w->property("pixelSize");
        if (px.isValid() && w->font().pixelSize() != px.toInt()) {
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
    pressButtonsOnReturn(window);
    window->setFixedSize(client);
    window->move(place);
}

QPixmap picture(const QWidget *widget, const QString &base)
{
    const qreal ratio = widget->devicePixelRatioF();
    const int scale = ratio > 2 ? 3 : ratio > 1 ? 2 : 1;
    QPixmap pixmap(scale == 1 ? base + QStringLiteral(".jpg")
                              : base + QStringLiteral("@%1x.jpg").arg(scale));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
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
