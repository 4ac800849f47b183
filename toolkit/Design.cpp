#include "Design.h"

#include "Accessibility.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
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

const QString kDesignedFamily = QStringLiteral("MS Sans Serif");

QFont designedFont(int pixelSize)
{
    QFont font(kDesignedFamily);
    font.setPixelSize(pixelSize);
    return font;
}

void prepareApplication()
{
    installAccessibility();
    QApplication::setApplicationName(QStringLiteral("Vintoral"));
    QFont::insertSubstitutions(kDesignedFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QApplication::setFont(designedFont(kDesignedPixelSize));
    QTimer::singleShot(0, qApp, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/vintoral-32.png")));
    });
}

void applyPixelSizes(QWidget *window)
{
    // The window's font is set on the window itself, not only on the application: a
    // platform theme that sets the application's font later (qt6ct, a desktop's font
    // setting) changes no window of ours. Its menus are windows of their own and get it
    // too.
    const QVariant windowPx = window->property("pixelSize");
    QFont windowFont = window->font(); // with what the design adds (bold)
    windowFont.setFamily(kDesignedFamily);
    windowFont.setPixelSize(windowPx.isValid() ? windowPx.toInt() : kDesignedPixelSize);
    window->setFont(windowFont);
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const QVariant px = w->property("pixelSize");
        if (px.isValid() && w->font().pixelSize() != px.toInt()) {
            QFont f = w->font();
            f.setPixelSize(px.toInt());
            w->setFont(f);
        } else if (w->isWindow() || qobject_cast<QMenu *>(w)) {
            w->setFont(window->font().resolve(w->font()));
        }
    }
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
    const int wanted = ratio > 2 ? 3 : ratio > 1 ? 2 : 1;
    // the largest drawing up to the one wanted: base@3x, base@2x, then base itself
    for (int scale = wanted; scale >= 1; --scale) {
        for (const char *ext : {".jpg", ".png"}) {
            const QString name =
                scale == 1 ? base + QLatin1String(ext)
                           : base + QStringLiteral("@%1x").arg(scale) + QLatin1String(ext);
            if (!QFile::exists(name))
                continue;
            QPixmap pixmap(name);
            pixmap.setDevicePixelRatio(scale);
            return pixmap;
        }
    }
    return {};
}

void loadPictures(QWidget *window)
{
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QVariant base = label->property("picture");
        if (base.isValid() && label->pixmap().isNull())
            label->setPixmap(picture(label, base.toString()));
    }
}

} // namespace vintoral
