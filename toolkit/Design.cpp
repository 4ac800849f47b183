#include "Design.h"

#include "Accessibility.h"
#include "ApplicationStyle.h"
#include "OwnProperty.h"
#include "WindowStyle.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

namespace vintoral {

namespace {

// Tooltips are written in the designed font, as every window is: set again whenever the
// application's font changes (a platform theme setting its own drops it).
class TooltipFont : public QObject
{
public:
    using QObject::QObject;

    static void apply() { QToolTip::setFont(designedFont(kDesignedPixelSize)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // told before the application drops its fonts by class: set once that is done
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange)
            QTimer::singleShot(0, this, [] {
                if (QApplication::font("QTipLabel") != designedFont(kDesignedPixelSize))
                    apply();
            });
        // a tooltip is at most a screen wide, its text whole (Qt wraps it at its words)
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel")) {
            auto *tip = static_cast<QWidget *>(watched);
            const int most = screenWidthOf(tip);
            if (tip->width() > most) {
                tip->setMaximumWidth(most);
                tip->resize(most, tip->height());
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Sits on each button as an event filter. Returning true after the click keeps the key from the
// button and so from the dialog behind it; a disabled button or another key takes the usual way.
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
    // Kept between calls so that the last translator can be taken out before another goes in:
    // after "de", a call with "fr" removes the German one first. It stays null when the language
    // is English or blank, or when loading failed, and Qt then shows its built-in English.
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
    // Only the buttons that exist now are covered; one added to the window later needs a filter of
    // its own.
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
    ApplicationStyle::install();
    QApplication::setApplicationName(QStringLiteral("Vintoral"));
    QFont::insertSubstitutions(kDesignedFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QApplication::setFont(designedFont(kDesignedPixelSize));
    static bool watching = false;
    if (!watching) {
        watching = true;
        qApp->installEventFilter(new TooltipFont(qApp));
    }
    TooltipFont::apply();
}

void setApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/vintoral-32.png")));
}

void applyPixelSizes(QWidget *window)
{
    // The window's font is set on the window itself, not only on the application: a
    // platform theme that sets the application's font later (qt6ct, a desktop's font
    // setting) changes no window of ours. Its menus are windows of their own and get it
    // too.
    const QVariant windowPx = ownProperty(window, "pixelSize");
    QFont windowFont = window->font(); // with what the design adds (bold)
    windowFont.setFamily(kDesignedFamily);
    windowFont.setPixelSize(windowPx.isValid() ? windowPx.toInt() : kDesignedPixelSize);
    window->setFont(windowFont);
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const QVariant px = ownProperty(w, "pixelSize");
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
    // Rounds the ratio up to a drawn scale, at most 3: 1.25 asks for @2x and 2.5 for @3x, so a
    // picture is shrunk rather than stretched where the file exists.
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

// Finds the surround by a flood fill from the picture's four edges, so a white area enclosed by
// the drawing keeps its colour. The work is done in RGB32, which has no transparency.
QPixmap onFace(const QPixmap &picture, const QColor &face)
{
    QImage img = picture.toImage().convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // light and nearly grey: the white the picture was drawn on, with the JPEG's noise
    const auto surround = [&](int x, int y) {
        const QRgb p = img.pixel(x, y);
        const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
        const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
        // For example, (240, 236, 228) counts, with a lowest channel of 228 and a spread of 12;
        // (255, 255, 200) does not, its spread being 55.
        return lo >= 200 && hi - lo <= 24;
    };
    QList<bool> outside(qsizetype(w) * h, false);
    QList<QPoint> todo;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || outside[y * w + x] || !surround(x, y))
            return;
        // Marked when put on the list, not when taken off, so no pixel is listed twice and the
        // fill ends.
        outside[y * w + x] = true;
        todo.append({x, y});
    };
    for (int x = 0; x < w; ++x) {
        reach(x, 0);
        reach(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        reach(0, y);
        reach(w - 1, y);
    }
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        reach(p.x() + 1, p.y());
        reach(p.x() - 1, p.y());
        reach(p.x(), p.y() + 1);
        reach(p.x(), p.y() - 1);
    }
    // the surround takes the face; the pixels along it, half white, take it by half
    QImage out = img;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (outside[y * w + x]) {
                out.setPixel(x, y, face.rgb());
                continue;
            }
            bool edge = false;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int nx = x + d.x(), ny = y + d.y();
                // Only the four direct neighbours count; a pixel that touches the surround just at
                // a corner is left as it was.
                edge = edge || (nx >= 0 && ny >= 0 && nx < w && ny < h && outside[ny * w + nx]);
            }
            if (edge) {
                const QRgb p = img.pixel(x, y);
                // A channel of 180 beside a face of 40 becomes 110.
                out.setPixel(x, y,
                             qRgb((qRed(p) + face.red()) / 2, (qGreen(p) + face.green()) / 2,
                                  (qBlue(p) + face.blue()) / 2));
            }
        }
    QPixmap result = QPixmap::fromImage(out);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

void loadPictures(QWidget *window)
{
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QVariant base = ownProperty(label, "picture");
        if (base.isValid() && label->pixmap().isNull())
            label->setPixmap(picture(label, base.toString()));
    }
}

} // namespace vintoral
