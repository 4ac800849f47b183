#include "ProgramFixture.h"

#include "core/rules/ColourTable.h"
#include "toolkit/GroupBox.h"
#include "toolkit/TextColours.h"

#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QtMath>

#include <bit>
#include <vector>

using namespace vintoral;

namespace {

// A window drawn as a screen of this many device pixels to a pixel shows it.
QImage renderAt(QWidget *window, qreal scale)
{
    QImage img(qCeil(window->width() * scale), qCeil(window->height() * scale),
               QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::magenta);
    window->render(&img);
    img.setDevicePixelRatio(1);
    return img;
}

// The device pixels Qt paints a control on at a scale: each edge rounded.
QRect devicePixels(const QWidget *w, const QWidget *window, qreal scale)
{
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return QRect(QPoint(qRound(at.x() * scale), qRound(at.y() * scale)),
                 QPoint(qRound((at.x() + w->width()) * scale) - 1,
                        qRound((at.y() + w->height()) * scale) - 1));
}

// A run of pixels of one colour along a row (horizontal) or a column.
struct Run
{
    bool horizontal;
    int at, from, to; // row or column; first and last pixel along it
    QRgb colour;
};

QList<Run> runsAlong(const QImage &img, bool horizontal, int at, int from, int to, QRgb face,
                     int minimum)
{
    QList<Run> runs;
    int start = from;
    for (int i = from; i <= to + 1; ++i) {
        const bool end = i > to;
        const QRgb here = end ? 0 : horizontal ? img.pixel(i, at) : img.pixel(at, i);
        const QRgb first = horizontal ? img.pixel(start, at) : img.pixel(at, start);
        if (end || here != first) {
            if (first != face && i - start >= minimum)
                runs.append({horizontal, at, start, i - 1, first});
            start = i;
        }
    }
    return runs;
}

// The frame lines of a group box found in the picture: from each edge inwards, the
// first rows (or columns) that hold a run of one colour over most of the box, and the
// runs of that colour along them.
QList<Run> frameLines(const QImage &img, const QRect &box, QRgb face)
{
    QList<Run> lines;
    const auto scan = [&](bool horizontal, int start, int step) {
        const int along0 = horizontal ? box.left() : box.top();
        const int along1 = horizontal ? box.right() : box.bottom();
        // most of the box: the top line is broken by the title, which may take half of it
        const int longEnough = (along1 - along0 + 1) * 4 / 10;
        bool found = false;
        for (int at = start; horizontal ? (at >= box.top() && at <= box.bottom())
                                        : (at >= box.left() && at <= box.right());
             at += step) {
            const QList<Run> runs = runsAlong(img, horizontal, at, along0, along1, face, 1);
            const auto longest =
                std::max_element(runs.begin(), runs.end(), [](const Run &a, const Run &b) {
                    return a.to - a.from < b.to - b.from;
                });
            const bool line =
                longest != runs.end() && longest->to - longest->from + 1 >= longEnough;
            if (!line) {
                if (found)
                    return;
                continue;
            }
            found = true;
            for (const Run &r : runs)
                if (r.colour == longest->colour && r.to - r.from >= 3)
                    lines.append(r);
        }
    };
    scan(true, box.top(), 1);
    scan(true, box.bottom(), -1);
    scan(false, box.left(), 1);
    scan(false, box.right(), -1);
    return lines;
}

bool touches(const Run &run, const QRect &r)
{
    return run.horizontal ? (run.at >= r.top() && run.at <= r.bottom() && run.to >= r.left() &&
                             run.from <= r.right())
                          : (run.at >= r.left() && run.at <= r.right() && run.to >= r.top() &&
                             run.from <= r.bottom());
}

bool allOf(const QImage &img, const QRect &ring, QRgb colour)
{
    for (int x = ring.left(); x <= ring.right(); ++x)
        for (int y : {ring.top(), ring.bottom()})
            if (img.pixel(x, y) != colour)
                return false;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x : {ring.left(), ring.right()})
            if (img.pixel(x, y) != colour)
                return false;
    return true;
}

// The outline of a swatch found near where the swatch lies: the ring of black pixels
// within a pixel of its edges; an empty rect when there is none.
QRect outlineNear(const QImage &img, const QRect &expected)
{
    for (int dt : {0, -1, 1})
        for (int db : {0, 1, -1})
            for (int dl : {0, -1, 1})
                for (int dr : {0, 1, -1}) {
                    const QRect ring = expected.adjusted(dl, dt, dr, db);
                    if (ring.left() >= 0 && ring.top() >= 0 && ring.right() < img.width() &&
                        ring.bottom() < img.height() && allOf(img, ring, qRgb(0, 0, 0)))
                        return ring;
                }
    return {};
}

// Contrast of the text in a region of a picture with what lies behind it: the most
// common colour is the background, the text's strongest pixel its colour.
double textContrast(const QImage &img, const QRect &region, QString *colours = nullptr)
{
    QHash<QRgb, int> count;
    const QRect r = region.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[img.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    QRgb text = background;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        const double c = contrastRatio(QColor(it.key()), QColor(background));
        if (c > best) {
            best = c;
            text = it.key();
        }
    }
    if (colours)
        *colours = QColor(text).name() + " on " + QColor(background).name();
    return best;
}

// Where a control's text lies, in its own coordinates; empty for none.
QRect textArea(QWidget *w)
{
    if (!w->isVisibleTo(w->window()) || !w->isEnabled())
        return {}; // greyed-out text is no text to read
    if (auto *g = qobject_cast<GroupBox *>(w))
        return g->titleRect();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text().isEmpty() ? QRect() : l->contentsRect();
    if (auto *b = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    }
    if (auto *b = qobject_cast<QPushButton *>(w))
        return b->text().isEmpty() ? QRect() : b->rect().adjusted(4, 4, -4, -4);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text().isEmpty() ? QRect() : e->rect().adjusted(3, 3, -3, -3);
    return {};
}

QList<QWidget *> programWindows()
{
    return {Form1, Form2, Form3, Form4, Form5};
}

// Every shipped language file, by name.
const QStringList &shippedLanguages()
{
    static const QStringList names{
        QStringLiteral("espa\u00F1ol.vtl"), QStringLiteral("ingles.vtl"),
        QStringLiteral("aleman.vtl"),       QStringLiteral("frances.vtl"),
        QStringLiteral("italiano.vtl"),     QStringLiteral("portugues.vtl"),
        QStringLiteral("catalan.vtl")};
    return names;
}

// The program with a value typed and computed, so the result line and the bands show.
[[nodiscard]] bool startWithAValue(ProgramFolder &folder, const QString &language)
{
    for (const QString &name : shippedLanguages() + QStringList{"leeme.txt", "readme.txt"})
        folder.copyShipped("lang/" + name, name);
    folder.write("Vintoral.ini", "[Configuracion]\r\nIdioma=" + language.toLatin1() + "\r\n");
    if (!startProgram())
        return false;
    control<QRadioButton>(Form1, "R2")->click();
    control<QLineEdit>(Form1, "Edit1")->setText("4,7");
    control<QPushButton>(Form1, "Button1")->click();
    for (QWidget *w : std::initializer_list<QWidget *>{Form2, Form3, Form4, Form5}) {
        w->ensurePolished();
        QShowEvent show; // the windows' first-showing work (pictures, label sizes)
        QApplication::sendEvent(w, &show);
    }
    return !control<QLabel>(Form1, "Label2")->text().isEmpty();
}

// What a control paints itself, without its children or the window behind it, at a
// scale: the pixels that are not the window's face.
struct Ink
{
    QImage image; // ARGB, the control's own device pixels
    QPoint at;    // its top left corner in the window's device pixels
    QRgb face;

    bool inked(int x, int y) const
    {
        const QRgb p = image.pixel(x, y);
        return qAlpha(p) > 0 && (p | 0xff000000) != (face | 0xff000000);
    }
};

Ink inkOf(QWidget *w, QWidget *window, qreal scale)
{
    QImage img(qCeil(w->width() * scale), qCeil(w->height() * scale), QImage::Format_ARGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    img.setDevicePixelRatio(1);
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return {img, QPoint(qRound(at.x() * scale), qRound(at.y() * scale)),
            window->palette().color(QPalette::Window).rgb()};
}

// The window's device pixels of a control's text: its ink within its text area.
QList<QPoint> textInk(QWidget *w, QWidget *window, qreal scale)
{
    QRect area = textArea(w);
    if (area.isEmpty())
        return {};
    if (qobject_cast<QRadioButton *>(w)) { // the text, without the indicator
        QStyleOptionButton opt;
        opt.initFrom(w);
        area = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w);
    }
    const Ink ink = inkOf(w, window, scale);
    const QRect device(
        QPoint(qFloor(area.left() * scale), qFloor(area.top() * scale)),
        QPoint(qCeil((area.right() + 1) * scale) - 1, qCeil((area.bottom() + 1) * scale) - 1));
    QList<QPoint> points;
    const QRect inside = device.intersected(ink.image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (ink.inked(x, y))
                points.append(ink.at + QPoint(x, y));
    return points;
}

// Whether a control is drawn in the main window's lower part, where the texts and frames
// are (the resistor picture's swatches and buttons overlap it by design).
bool inLowerPart(QWidget *w)
{
    for (QWidget *p = w; p && p != Form1; p = p->parentWidget())
        if (p->objectName() == QLatin1String("Panel1") || p->objectName() == QLatin1String("Edit2"))
            return false;
    return w->isVisibleTo(Form1) && w->window() == Form1 && !qobject_cast<QMenuBar *>(w) &&
           w->width() > 0;
}

// For each text of the main window's lower part (or only one control's) and each control
// near it, how near their pixels come ("text/neighbour" -> device pixels, 1 for
// touching), at a scale.
QHash<QString, int> textDistances(qreal scale, QWidget *only = nullptr)
{
    const QSize size(qCeil(Form1->width() * scale), qCeil(Form1->height() * scale));
    QList<QWidget *> controls;
    for (QWidget *w : Form1->findChildren<QWidget *>())
        if (inLowerPart(w))
            controls << w;
    Q_ASSERT(controls.size() <= 64);
    // which controls ink each pixel, one bit each
    const int width = size.width(), height = size.height();
    std::vector<quint64> owners(size_t(width) * size_t(height), 0);
    for (int i = 0; i < controls.size(); ++i) {
        const Ink ink = inkOf(controls[i], Form1, scale);
        for (int y = 0; y < ink.image.height(); ++y)
            for (int x = 0; x < ink.image.width(); ++x) {
                const QPoint p = ink.at + QPoint(x, y);
                if (ink.inked(x, y) && p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height)
                    owners[size_t(p.y()) * size_t(width) + size_t(p.x())] |= quint64(1) << i;
            }
    }
    QHash<QString, int> distances;
    const int reach = qCeil(8 * scale);
    for (int i = 0; i < controls.size(); ++i) {
        QWidget *w = controls[i];
        if (only && w != only)
            continue;
        const QList<QPoint> text = textInk(w, Form1, scale);
        if (text.isEmpty())
            continue;
        // around the text: the controls within r of each pixel, grown a pixel at a time;
        // a control is first seen by a text pixel at its distance from the text
        QRect box;
        for (const QPoint &p : text)
            box |= QRect(p, QSize(1, 1));
        box = box.adjusted(-reach, -reach, reach, reach).intersected(QRect(QPoint(), size));
        const int bw = box.width(), bh = box.height();
        std::vector<quint64> within(size_t(bw) * size_t(bh)), grown(within.size());
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x)
                within[size_t(y) * size_t(bw) + size_t(x)] =
                    owners[size_t(y + box.y()) * size_t(width) + size_t(x + box.x())];
        quint64 seen = quint64(1) << i; // itself is no neighbour
        for (int r = 0; r <= reach; ++r) {
            if (r > 0) { // one pixel more all round: rows, then columns
                for (int y = 0; y < bh; ++y)
                    for (int x = 0; x < bw; ++x) {
                        const size_t at = size_t(y) * size_t(bw) + size_t(x);
                        grown[at] = within[at] | (x > 0 ? within[at - 1] : 0) |
                                    (x + 1 < bw ? within[at + 1] : 0);
                    }
                for (int y = 0; y < bh; ++y)
                    for (int x = 0; x < bw; ++x) {
                        const size_t at = size_t(y) * size_t(bw) + size_t(x);
                        within[at] = grown[at] | (y > 0 ? grown[at - size_t(bw)] : 0) |
                                     (y + 1 < bh ? grown[at + size_t(bw)] : 0);
                    }
            }
            quint64 near = 0;
            for (const QPoint &p : text)
                near |= within[size_t(p.y() - box.y()) * size_t(bw) + size_t(p.x() - box.x())];
            for (quint64 fresh = near & ~seen; fresh; fresh &= fresh - 1) {
                const int o = std::countr_zero(fresh);
                distances.insert(w->objectName() + '/' + controls[o]->objectName(), r);
            }
            seen |= near;
        }
    }
    return distances;
}

// Whether a control's text, as its font measures it, fits the room the control gives it.
bool textFits(QWidget *w)
{
    const QRect area = textArea(w);
    if (area.isEmpty())
        return true;
    const QFontMetricsF fm(w->font());
    QString text;
    qreal room = area.width();
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->wordWrap() || l->text().contains('\n'))
            return fm.boundingRect(area, int(l->alignment()) | Qt::TextWordWrap, l->text())
                       .height() <= area.height() + 0.5;
        text = l->text();
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        text = b->text();
        if (qobject_cast<QRadioButton *>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(w);
            room = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, w).width();
        }
    } else if (auto *g = qobject_cast<GroupBox *>(w)) {
        text = g->title();
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        text = e->text();
    }
    text.remove('&');
    if (qEnvironmentVariableIsSet("LOOKS_PROBE"))
        qDebug() << w->objectName() << fm.horizontalAdvance(text) << room << area;
    return fm.horizontalAdvance(text) <= room + 0.5;
}

} // namespace

// How the windows look on screens of every scale, with a dark palette and whatever font
// a platform theme sets.
class TestLooks : public ProgramTest
{
    Q_OBJECT
protected:
    void tearDown() override;

private slots:
    void textsClearOfEachOther_data();
    void textsClearOfEachOther();
    void resultLineHoldsEveryMultiplier_data();
    void resultLineHoldsEveryMultiplier();
    void groupFramesClearOfTheirControls_data();
    void groupFramesClearOfTheirControls();
    void swatchesHaveWholeOutlines_data();
    void swatchesHaveWholeOutlines();
    void darkPaletteTextsReadable_data();
    void darkPaletteTextsReadable();
    void entryCaptionOverTheEntry_data();
    void entryCaptionOverTheEntry();
    void noBandRowAndPictureOnTheFace_data();
    void noBandRowAndPictureOnTheFace();
    void focusMarksStandOut_data();
    void focusMarksStandOut();
    void lightPaletteKeepsTheDesignedColours();
    void themeFontChangesNoWindow();
    void picturesFitTheScreen();
};

void TestLooks::tearDown()
{
    QApplication::setPalette(QPalette());
}

static void scalesAndLanguages()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("language");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const QString &language :
             {QStringLiteral("espa\u00F1ol.vtl"), QStringLiteral("ingles.vtl")})
            QTest::addRow("%d%% %s", int(scale * 100), qPrintable(language)) << scale << language;
}

void TestLooks::textsClearOfEachOther_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("bands");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const QString &language : shippedLanguages())
            for (int bands : {4, 5, 6})
                QTest::addRow("%d%% %s %d bands", int(scale * 100), qPrintable(language), bands)
                    << scale << language << bands;
}

// Each text of the main window lies whole inside its control, and its pixels keep clear
// of every other control's pixels (texts, frame lines, boxes): 4 px at 100 % and as much
// more at larger scales; two that the designed Spanish four-band window has closer than
// that never touch.
void TestLooks::textsClearOfEachOther()
{
    QFETCH(qreal, scale);
    QFETCH(QString, language);
    QFETCH(int, bands);
    static QHash<qreal, QHash<QString, int>> designed; // by scale: "text/neighbour" -> px
    if (!designed.contains(scale)) {
        QVERIFY(startWithAValue(folder(), "espa\u00F1ol.vtl"));
        designed.insert(scale, textDistances(scale));
        stopProgram();
    }
    QVERIFY(startWithAValue(folder(), language));
    control<QAction>(Form1, QStringLiteral("Bandas%1").arg(bands))->trigger();
    const int wanted = qFloor(4 * scale);
    QStringList faults;
    // a standard value and one of no series, whose mark is the longest
    for (const char *value : {"4,7", "4,8"}) {
        control<QLineEdit>(Form1, "Edit1")->setText(value);
        control<QPushButton>(Form1, "Button1")->click();
        const QString state = control<QLabel>(Form1, "SeriesMark")->text() + ": ";
        const QHash<QString, int> found = textDistances(scale);
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            // two the design itself keeps closer only never touch
            const int allowed = designed[scale].value(it.key(), wanted) < wanted ? 2 : wanted;
            if (it.value() < allowed)
                faults << state + QStringLiteral("%1: %2 px apart, %3 wanted")
                                      .arg(it.key())
                                      .arg(it.value())
                                      .arg(allowed);
        }
        for (QWidget *w : Form1->findChildren<QWidget *>()) {
            if (inLowerPart(w) && !textFits(w))
                faults << state + w->objectName() + " does not hold its text";
        }
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void TestLooks::resultLineHoldsEveryMultiplier_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("bands");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (int bands : {4, 5, 6})
            QTest::addRow("%d%% %d bands", int(scale * 100), bands) << scale << bands;
}

// Grey digits (the most of them) at every multiplier, with ±0,05% and 250 ppm/K where
// the mode has them: the result line shows each whole, clear of the series mark (in
// German, its longest word) and the frame, with the designed font.
void TestLooks::resultLineHoldsEveryMultiplier()
{
    QFETCH(qreal, scale);
    QFETCH(int, bands);
    QVERIFY(startWithAValue(folder(), "aleman.vtl"));
    control<QAction>(Form1, QStringLiteral("Bandas%1").arg(bands))->trigger();
    const int digits = bands == 4 ? 2 : 3;
    const int grey = pickerRowOfCode(8), orange = pickerRowOfCode(3), black = pickerRowOfCode(0);
    for (int band = 1; band <= digits; ++band)
        QVERIFY(pickColour(band, grey));
    if (bands > 4)
        QVERIFY(pickColour(5, orange));
    if (bands == 6)
        QVERIFY(pickColour(6, black));
    auto *line = control<QLabel>(Form1, "Label2");
    const QFont designed = line->font();
    const int wanted = qFloor(4 * scale);
    int seen = 0;
    for (int row = 1; row <= (bands == 4 ? kPickerRows - 1 : kPinkRow); ++row) {
        if (row == pickerRowOfCode(kNoBandPicked))
            continue;
        QVERIFY(pickColour(digits + 1, row));
        ++seen;
        const QString what = line->text();
        QCOMPARE(line->font(), designed); // never shrunk to fit
        QVERIFY2(textFits(line), qPrintable(what + ": longer than its label"));
        // no pixel of it in the label's first or last device column: nothing cut off
        const Ink ink = inkOf(line, Form1, scale);
        for (int y = 0; y < ink.image.height(); ++y)
            for (int x : {0, ink.image.width() - 1})
                QVERIFY2(!ink.inked(x, y), qPrintable(what + ": cut off"));
        const QHash<QString, int> distances = textDistances(scale, line);
        for (auto it = distances.cbegin(); it != distances.cend(); ++it)
            QVERIFY2(it.value() >= wanted,
                     qPrintable(
                         QStringLiteral("%1: %2 %3 px apart").arg(what, it.key()).arg(it.value())));
    }
    QCOMPARE(seen, bands == 4 ? 12 : 13); // pink is a multiplier of five and six bands
}

void TestLooks::groupFramesClearOfTheirControls_data()
{
    scalesAndLanguages();
}

void TestLooks::groupFramesClearOfTheirControls()
{
    QFETCH(qreal, scale);
    QFETCH(QString, language);
    QVERIFY(startWithAValue(folder(), language));
    const QImage img = renderAt(Form1, scale);
    for (const char *name : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
        auto *group = control<GroupBox>(Form1, name);
        const QRect box = devicePixels(group, Form1, scale);
        const QList<Run> lines =
            frameLines(img, box, group->palette().color(QPalette::Window).rgb());
        QVERIFY2(lines.size() >= 4, name); // four sides at least
        // every control of the group lies inside its frame, touching no line
        const auto children = group->findChildren<QWidget *>();
        for (QWidget *child : children) {
            if (!child->isVisibleTo(Form1) ||
                qobject_cast<GroupBox *>(child->parentWidget()) != group)
                continue;
            const QRect r = devicePixels(child, Form1, scale);
            for (const Run &line : lines)
                QVERIFY2(!touches(line, r), qPrintable(QStringLiteral("%1 touches the frame of %2")
                                                           .arg(child->objectName(), name)));
        }
        // the title sits on the top line, which stops short of its text
        const QRect title = group->titleRect();
        if (title.isEmpty())
            continue;
        const QRect t(QPointF(group->mapTo(Form1, title.topLeft())).toPoint() * scale,
                      title.size() * scale);
        const QRect text = t.adjusted(qCeil(scale), 0, -qCeil(scale), 0);
        bool onTheLine = false;
        for (const Run &line : lines) {
            if (!line.horizontal || line.at > box.top() + box.height() / 2)
                continue;
            onTheLine = onTheLine || (line.at > t.top() && line.at < t.bottom());
            QVERIFY2(
                line.to < text.left() || line.from > text.right(),
                qPrintable(QStringLiteral("the top line of %1 runs through its title").arg(name)));
        }
        QVERIFY2(onTheLine,
                 qPrintable(QStringLiteral("the top line of %1 is not at its title").arg(name)));
    }
}

void TestLooks::swatchesHaveWholeOutlines_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("bands");
    for (qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (int bands : {4, 6})
            QTest::addRow("%d%% %d bands", int(scale * 100), bands) << scale << bands;
}

void TestLooks::swatchesHaveWholeOutlines()
{
    QFETCH(qreal, scale);
    QFETCH(int, bands);
    QVERIFY(startWithAValue(folder(), "espa\u00F1ol.vtl"));
    control<QAction>(Form1, QStringLiteral("Bandas%1").arg(bands))->trigger();
    for (QWidget *window : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2)}) {
        const QImage img = renderAt(window, scale);
        const auto swatches = window->findChildren<Shape *>();
        int seen = 0;
        for (Shape *s : swatches) {
            if (!s->isVisibleTo(window))
                continue;
            ++seen;
            const QString what = window->objectName() + "/" + s->objectName();
            const QRect ring = outlineNear(img, devicePixels(s, window, scale));
            QVERIFY2(!ring.isEmpty(), qPrintable(what + ": no whole outline"));
            // one pixel wide: the ring inside it is the swatch's own colour, or for a hatch
            // not black all round
            const QRect inside = ring.adjusted(1, 1, -1, -1);
            if (s->brushStyle() == Fill::Solid && s->brushColor() != Qt::black)
                QVERIFY2(allOf(img, inside, s->brushColor().rgb()),
                         qPrintable(what + ": outline wider than a pixel"));
            else if (s->brushStyle() != Fill::Solid)
                QVERIFY2(!allOf(img, inside, qRgb(0, 0, 0)),
                         qPrintable(what + ": outline wider than a pixel"));
        }
        QVERIFY(seen >= bands);
    }
}

void TestLooks::darkPaletteTextsReadable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("bands");
    QTest::newRow("Spanish, 4 bands") << "espa\u00F1ol.vtl" << 4;
    QTest::newRow("English, 4 bands") << "ingles.vtl" << 4;
    QTest::newRow("Spanish, 5 bands") << "espa\u00F1ol.vtl" << 5;
}

void TestLooks::darkPaletteTextsReadable()
{
    QFETCH(QString, language);
    QFETCH(int, bands);
    QApplication::setPalette(darkPalette());
    QVERIFY(startWithAValue(folder(), language));
    control<QAction>(Form1, QStringLiteral("Bandas%1").arg(bands))->trigger();
    control<QLineEdit>(Form1, "Edit1")->setText("4,7");
    control<QPushButton>(Form1, "Button1")->click();
    int measured = 0;
    for (QWidget *window : programWindows()) {
        const QImage img = renderAt(window, 1);
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (QWidget *w : std::as_const(widgets)) {
            if (w->window() != window)
                continue; // the dialogs are the main window's children: each in its own
            const QRect area = textArea(w);
            if (area.isEmpty())
                continue;
            const QRect r(w->mapTo(window, area.topLeft()), area.size());
            QString colours;
            const double c = textContrast(img, r, &colours);
            ++measured;
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1/%2 at %5,%6: contrast %3 (%4)")
                                              .arg(window->objectName(), w->objectName())
                                              .arg(c, 0, 'f', 2)
                                              .arg(colours)
                                              .arg(r.x())
                                              .arg(r.y())));
        }
    }
    // the menu bar's titles
    auto *bar = Form1->menuBar();
    const QImage img = renderAt(Form1, 1);
    for (QAction *a : bar->actions()) {
        const QRect r = bar->actionGeometry(a).translated(bar->mapTo(Form1, QPoint(0, 0)));
        QVERIFY2(textContrast(img, r) >= 4.5, qPrintable(a->text()));
    }
    QVERIFY(measured > 40);
}

void TestLooks::entryCaptionOverTheEntry_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The designed captions keep their designed place; no other caption sits further off the
// entry's middle than the designed English one does (10.5 px): "Valeur" sat 32 px off.
void TestLooks::entryCaptionOverTheEntry()
{
    QFETCH(QString, language);
    QVERIFY(startWithAValue(folder(), language));
    auto *caption = control<QLabel>(Form1, "Label1");
    auto *entry = control<QLineEdit>(Form1, "Edit1");
    if (language == u"espa\u00F1ol.vtl"_qs || language == u"ingles.vtl"_qs) {
        QCOMPARE(caption->geometry(), QRect(66, 65, 100, 13));
        return;
    }
    const qreal width = QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
    const qreal middle = caption->x() + std::min<qreal>(width, caption->width()) / 2;
    QVERIFY2(std::abs(middle - (entry->x() + entry->width() / 2.0)) <= 11,
             qPrintable(QStringLiteral("%1 centred at %2").arg(caption->text()).arg(middle)));
}

void TestLooks::noBandRowAndPictureOnTheFace_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("scale");
    for (qreal scale : {1.0, 1.5, 2.0}) {
        QTest::addRow("light %d%%", int(scale * 100)) << false << scale;
        QTest::addRow("dark %d%%", int(scale * 100)) << true << scale;
    }
}

// On a dark face the picker's "no band" name lies on the face, no hatch line behind it,
// and the resistor picture's surround is the face; on a light one both are as designed
// (hatch lines through the name, a white surround).
void TestLooks::noBandRowAndPictureOnTheFace()
{
    QFETCH(bool, dark);
    QFETCH(qreal, scale);
    if (dark)
        QApplication::setPalette(darkPalette());
    QVERIFY(startWithAValue(folder(), "ingles.vtl"));
    const QRgb face = Form2->palette().color(QPalette::Window).rgb();
    QLabel *name = pickerRowLabel(pickerRowOfCode(kNoBandPicked));
    const QRect text = QStyle::alignedRect(name->layoutDirection(), name->alignment(),
                                           name->fontMetrics().boundingRect(name->text()).size(),
                                           name->contentsRect())
                           .translated(name->mapTo(Form2, QPoint()));
    name->hide(); // what lies behind the name
    const QImage picker = renderAt(Form2, scale);
    name->show();
    int hatch = 0;
    for (int y = qCeil(text.top() * scale); y < qFloor((text.bottom() + 1) * scale); ++y)
        for (int x = qCeil(text.left() * scale); x < qFloor((text.right() + 1) * scale); ++x)
            hatch += picker.pixel(x, y) != face;
    if (dark)
        QCOMPARE(hatch, 0);
    else
        QVERIFY(hatch > 10);

    auto *image = control<QLabel>(Form1, "Image1");
    const QImage window = renderAt(Form1, scale);
    const QRect r = devicePixels(image, Form1, scale).adjusted(2, 2, -2, -2);
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QCOMPARE(QColor(window.pixel(corner)), dark ? QColor(face) : QColor(Qt::white));
    // the resistor itself keeps its colours: the body's middle is not the face
    QVERIFY(window.pixel(r.center() + QPoint(0, qRound(-20 * scale))) != face);
}

void TestLooks::focusMarksStandOut_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("control");
    for (const bool dark : {false, true}) {
        const char *face = dark ? "dark" : "light";
        for (const char *control : {"R2", "cap4", "SeriesMark", "SeriesSource"})
            QTest::addRow("%s, %s", face, control) << dark << QString::fromLatin1(control);
    }
}

// The mark the keyboard's focus leaves on a radio button and on the series mark is seen:
// each pixel it changes is at least 3:1 against what was there (WCAG 2.2, 1.4.11).
void TestLooks::focusMarksStandOut()
{
    QFETCH(bool, dark);
    QFETCH(QString, control);
    if (dark)
        QApplication::setPalette(darkPalette());
    QVERIFY(startWithAValue(folder(), u"espa\u00F1ol.vtl"_qs));
    QWidget *target = Form1->findChild<QWidget *>(control);
    if (!target) { // the labels window's
        ::control<QAction>(Form1, "Etiquetas1")->trigger();
        target = ::control<QWidget>(Form1, control);
    }
    QWidget *window = target->window();
    QVERIFY(activate(window));
    // once Tab is pressed the window shows focus marks
    do
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    while (target->hasFocus());
    const QImage before = target->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage after = target->grab().toImage();
    QCOMPARE(after.size(), before.size());
    // a radio button's round box may change on the focus too: only its caption's mark is
    // measured
    QRect box;
    if (auto *radio = qobject_cast<QRadioButton *>(target)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        box = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    }
    int marked = 0;
    double weakest = 21;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (box.contains(x, y) || before.pixel(x, y) == after.pixel(x, y))
                continue;
            ++marked;
            weakest = std::min(
                weakest, contrastRatio(QColor(before.pixel(x, y)), QColor(after.pixel(x, y))));
        }
    }
    QVERIFY2(marked >= 10, qPrintable(QString::number(marked)));
    QVERIFY2(weakest >= 3, qPrintable(QString::number(weakest)));
}

void TestLooks::lightPaletteKeepsTheDesignedColours()
{
    QVERIFY(startWithAValue(folder(), "espa\u00F1ol.vtl"));
    const auto text = [](QWidget *w) { return w->palette().color(w->foregroundRole()); };
    const QColor navy(0, 0, 128), black(Qt::black);
    const QColor system = QApplication::palette().color(QPalette::WindowText);
    QCOMPARE(text(control<QLabel>(Form1, "Label1")), black);
    QCOMPARE(text(Form4), navy);
    for (const char *name : {"Label3", "Label6"})
        QCOMPARE(text(control<QLabel>(Form4, name)), navy);
    for (const char *name : {"Label4", "Label7"})
        QCOMPARE(text(control<QLabel>(Form4, name)), black);
    for (const char *name : {"Label1", "Label2", "Label5"})
        QCOMPARE(text(control<QLabel>(Form4, name)), system);
    QCOMPARE(control<QPushButton>(Form4, "Button1")->palette().color(QPalette::ButtonText), navy);
    for (int row = 1; row <= kPinkRow; ++row)
        QCOMPARE(text(pickerRowLabel(row)), pickerRow(row).whiteText ? QColor(Qt::white) : black);
    // and drawn so: the credit line's pixels are navy
    const QImage img = renderAt(Form4, 1);
    QLabel *credit = control<QLabel>(Form4, "Label3");
    const QRect r(credit->mapTo(Form4, QPoint(0, 0)), credit->size());
    bool navySeen = false;
    for (int y = r.top(); y <= r.bottom() && !navySeen; ++y)
        for (int x = r.left(); x <= r.right() && !navySeen; ++x)
            navySeen = img.pixel(x, y) == navy.rgb();
    QVERIFY(navySeen);
}

void TestLooks::themeFontChangesNoWindow()
{
    QVERIFY(startWithAValue(folder(), "espa\u00F1ol.vtl"));
    QList<QWidget *> all = programWindows();
    for (QWidget *window : programWindows())
        all += window->findChildren<QWidget *>();
    QHash<QWidget *, QFont> designed;
    for (QWidget *w : std::as_const(all))
        designed.insert(w, w->font());
    // what a platform theme (qt6ct, a desktop's font setting) does once the program runs
    QFont theme(QStringLiteral("DejaVu Serif"));
    theme.setPixelSize(17);
    QApplication::setFont(theme);
    QCoreApplication::processEvents();
    for (QWidget *w : std::as_const(all)) {
        const QString what = w->window()->objectName() + "/" + w->objectName() + " (" +
                             w->metaObject()->className() + ")";
        QCOMPARE(w->font().family(), designed[w].family());
        QVERIFY2(w->font().pixelSize() == designed[w].pixelSize(), qPrintable(what));
        QVERIFY2(w->font().family() == QLatin1String("MS Sans Serif"), qPrintable(what));
    }
    // and its tooltips, shown as the mouse shows them
    QToolTip::showText(Form1->mapToGlobal(QPoint(20, 20)), u"Naranjo: \u00D71000"_qs, Form1);
    QWidget *tip = nullptr;
    QTRY_VERIFY((tip = shownWindowOfClass("QTipLabel")));
    QCOMPARE(tip->font().family(), "MS Sans Serif");
    QCOMPARE(tip->font().pixelSize(), kDesignedPixelSize);
    QToolTip::hideText();
    // the boxes the program opens later too
    QString family;
    int pixels = 0;
    auto seen = onNextModal([&](QWidget *box) {
        family = box->font().family();
        pixels = box->font().pixelSize();
    });
    control<QAction>(Form1, "Acercade1")->trigger();
    QVERIFY(*seen);
    QCOMPARE(family, "MS Sans Serif");
    QCOMPARE(pixels, kDesignedPixelSize);
    QApplication::setFont(designedFont(kDesignedPixelSize));
}

// Run at the screen's own scale (CTest runs this suite at 100, 200 and 300 %): the
// pictures are the drawings made for it.
void TestLooks::picturesFitTheScreen()
{
    QVERIFY(startWithAValue(folder(), "espa\u00F1ol.vtl"));
    const qreal ratio = Form1->devicePixelRatioF();
    const int drawn = ratio > 2 ? 3 : ratio > 1 ? 2 : 1;
    const QPixmap resistor = control<QLabel>(Form1, "Image1")->pixmap();
    QCOMPARE(resistor.devicePixelRatio(), qreal(drawn));
    QCOMPARE(resistor.size(), QSize(284, 74) * drawn);
    control<QAction>(Form1, "Bandas6")->trigger();
    QCOMPARE(control<QLabel>(Form1, "Image1")->pixmap().devicePixelRatio(), qreal(drawn));
    const QPixmap icon = control<QLabel>(Form4, "Image1")->pixmap();
    QVERIFY(icon.width() >= 32 * drawn);
    QCOMPARE(icon.devicePixelRatio(), qreal(drawn));
    // the logo has pixels for the screen; the label scales it to its designed size
    QVERIFY(control<QLabel>(Form4, "Image2")->pixmap().width() >= 239 * drawn);
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
