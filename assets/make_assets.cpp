// Draws the program's pictures: the resistor picture of the main window, the logo of
// the information window and the application icon. Run it from the source folder,
//     cmake --build build --target make_assets && build/make_assets assets
// and commit what it writes; the program embeds those files, not this tool.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>

namespace {

const QColor kBodyLight(0xF3, 0xE2, 0xBE);
const QColor kBody(0xE3, 0xC9, 0x93);
const QColor kBodyDark(0xB8, 0x98, 0x5E);
const QColor kOutline(0x4A, 0x3A, 0x26);

// A horizontal resistor body: narrow middle from top to bottom (inclusive rows), with
// bulging end caps spanning the given columns.
QPainterPath bodyPath(QRectF middle, QRectF leftCap, QRectF rightCap)
{
    QPainterPath path;
    path.addRect(middle);
    QPainterPath caps;
    caps.addRoundedRect(leftCap, leftCap.width() * 0.42, leftCap.height() * 0.34);
    caps.addRoundedRect(rightCap, rightCap.width() * 0.42, rightCap.height() * 0.34);
    return path.united(caps).simplified();
}

void drawLead(QPainter &p, QRectF r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xE8, 0xE8, 0xE8));
    g.setColorAt(0.45, QColor(0xB0, 0xB0, 0xB0));
    g.setColorAt(1, QColor(0x70, 0x70, 0x70));
    p.fillRect(r, g);
}

void drawBody(QPainter &p, const QPainterPath &path, qreal top, qreal bottom, qreal outline)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, kBodyDark);
    g.setColorAt(0.18, kBodyLight);
    g.setColorAt(0.45, kBody);
    g.setColorAt(1, kBodyDark);
    p.setPen(QPen(kOutline, outline));
    p.setBrush(g);
    p.drawPath(path);
}

// The shape of a resistor picture: the two leads, the narrow middle and the two caps.
struct ResistorShape
{
    QRectF leftLead, rightLead, middle, leftCap, rightCap;
};

// 284 x 74; the bands are laid over it by the window, so none is drawn. The narrow
// middle runs from row 17 to row 65 under the band columns 88 to 188; the caps bulge
// over columns 52 to 84 and 196 to 226; the leads lie on rows 39 to 44.
const ResistorShape kFourBands = {QRectF(5, 39, 52, 6), QRectF(222, 39, 57, 6),
                                  QRectF(80, 17.5, 120, 47.5), QRectF(52, 6.5, 33, 63),
                                  QRectF(195, 6.5, 32, 63)};
// The same for five and six bands: a longer narrow middle (columns 60 to 220) with the
// caps moved out (28 to 61 and 219 to 252).
const ResistorShape kMoreBands = {QRectF(5, 39, 30, 6), QRectF(247, 39, 32, 6),
                                  QRectF(56, 17.5, 168, 47.5), QRectF(28, 6.5, 33, 63),
                                  QRectF(219, 6.5, 33, 63)};

// At a scale of 1, 2 or 3, for screens of that many device pixels to a pixel.
QImage resistorPicture(const ResistorShape &shape, int scale = 1)
{
    QImage img(284 * scale, 74 * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1)
        p.scale(scale, scale);
    drawLead(p, shape.leftLead);
    drawLead(p, shape.rightLead);
    drawBody(p, bodyPath(shape.middle, shape.leftCap, shape.rightCap), 6, 70, 1.6);
    return img;
}

void drawBands(QPainter &p, const QPainterPath &body, const QList<QPair<QRectF, QColor>> &bands)
{
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    for (const auto &[rect, colour] : bands) {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, colour.darker(130));
        g.setColorAt(0.2, colour.lighter(125));
        g.setColorAt(1, colour.darker(150));
        p.fillRect(rect, g);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 1.2));
    p.drawPath(body);
}

// The icon: a small resistor lying diagonally, with brown, black, red and gold bands,
// drawn for a 32 x 32 square and scaled to the size asked for.
QImage icon(int size = 32)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.translate(16, 16);
    p.rotate(-45);
    drawLead(p, QRectF(-21, -1.2, 9, 2.4));
    drawLead(p, QRectF(12, -1.2, 9, 2.4));
    const QPainterPath body =
        bodyPath(QRectF(-9, -4.5, 18, 9), QRectF(-14, -6.5, 7, 13), QRectF(7, -6.5, 7, 13));
    drawBody(p, body, -6.5, 6.5, 1.0);
    drawBands(p, body,
              {{QRectF(-7, -7, 2.5, 14), QColor(0x80, 0x00, 0x00)},
               {QRectF(-3, -7, 2.5, 14), QColor(0x10, 0x10, 0x10)},
               {QRectF(1, -7, 2.5, 14), QColor(0xFF, 0x00, 0x00)},
               {QRectF(5.5, -7, 2.5, 14), QColor(0xC8, 0xA2, 0x30)}});
    return img;
}

// 679 x 183, shown squeezed to 239 x 65 in the information window; or the same drawing
// at another size (the label stretches whatever it is given to its own size).
QImage logo(QSize size = QSize(679, 183))
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 679.0, size.height() / 183.0);
    QLinearGradient sky(0, 0, 0, 183);
    sky.setColorAt(0, QColor(0x1C, 0x2E, 0x5C));
    sky.setColorAt(1, QColor(0x0B, 0x14, 0x2E));
    p.fillRect(QRect(0, 0, 679, 183), sky);

    p.save();
    p.translate(40, 25);
    p.scale(1.05, 1.05);
    drawLead(p, QRectF(0, 57, 40, 10));
    drawLead(p, QRectF(230, 57, 40, 10));
    const QPainterPath body =
        bodyPath(QRectF(70, 30, 130, 64), QRectF(35, 14, 50, 96), QRectF(185, 14, 50, 96));
    drawBody(p, body, 14, 110, 3);
    drawBands(p, body,
              {{QRectF(92, 10, 16, 104), QColor(0xFF, 0x00, 0x00)},
               {QRectF(118, 10, 16, 104), QColor(0xFF, 0x80, 0xFF)},
               {QRectF(144, 10, 16, 104), QColor(0xFF, 0x80, 0x00)},
               {QRectF(174, 10, 16, 104), QColor(0xC8, 0xA2, 0x30)}});
    p.restore();

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(84);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0xF5, 0xE6, 0xC4));
    p.drawText(QRectF(330, 22, 340, 100), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vintoral"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(30);
    p.setFont(sub);
    p.setPen(QColor(0xC8, 0xD4, 0xF0));
    p.drawText(QRectF(334, 112, 340, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("27 kΩ  ±5%"));
    return img;
}

// One icon image as a DIB entry of an .ico file: BITMAPINFOHEADER, palette for 8 bits,
// the colour rows bottom-up, then the 1-bit transparency mask.
QByteArray dibEntry(const QImage &argb, int bits)
{
    const int w = argb.width(), h = argb.height();
    QByteArray out;
    auto put32 = [&out](quint32 v) { out.append(reinterpret_cast<const char *>(&v), 4); };
    auto put16 = [&out](quint16 v) { out.append(reinterpret_cast<const char *>(&v), 2); };
    put32(40);
    put32(quint32(w));
    put32(quint32(h * 2));
    put16(1);
    put16(quint16(bits));
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    put32(bits == 8 ? 256 : 0);
    put32(0);
    if (bits == 8) {
        // 6x6x6 colour cube plus greys: a plain 256-colour form of the same picture
        const QImage flat = argb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        QList<QRgb> table = flat.colorTable();
        table.resize(256, qRgb(0, 0, 0));
        for (QRgb c : table) {
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append(char(0));
        }
        for (int y = h - 1; y >= 0; --y)
            out.append(reinterpret_cast<const char *>(flat.constScanLine(y)), w);
    } else {
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                out.append(char(qBlue(line[x])));
                out.append(char(qGreen(line[x])));
                out.append(char(qRed(line[x])));
                out.append(char(qAlpha(line[x])));
            }
        }
    }
    const int maskStride = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, 0);
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

QByteArray icoFile(const QImage &argb)
{
    const QList<QByteArray> entries = {dibEntry(argb, 8), dibEntry(argb, 32)};
    QByteArray out;
    auto put16 = [&out](quint16 v) { out.append(reinterpret_cast<const char *>(&v), 2); };
    auto put32 = [&out](quint32 v) { out.append(reinterpret_cast<const char *>(&v), 4); };
    put16(0);
    put16(1);
    put16(quint16(entries.size()));
    quint32 offset = 6 + 16 * quint32(entries.size());
    const int bits[] = {8, 32};
    for (int i = 0; i < entries.size(); ++i) {
        out.append(char(argb.width()));
        out.append(char(argb.height()));
        out.append(char(0));
        out.append(char(0));
        put16(1);
        put16(quint16(bits[i]));
        put32(quint32(entries[i].size()));
        put32(offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &e : entries)
        out.append(e);
    return out;
}

bool save(const QImage &img, const QString &path, const char *format, int quality = -1)
{
    if (!img.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = save(resistorPicture(kFourBands), dir.filePath("resistor.jpg"), "JPEG", 95);
    ok = save(logo(), dir.filePath("logo.jpg"), "JPEG", 92) && ok;
    ok = save(resistorPicture(kMoreBands), dir.filePath("resistor-long.jpg"), "JPEG", 95) && ok;
    // for screens of two and three device pixels to a pixel; the logo's design size has
    // pixels enough for 2x, and 3x gets one of its own
    ok = save(logo(QSize(239, 65) * 3), dir.filePath("logo@3x.jpg"), "JPEG", 92) && ok;
    for (int scale : {2, 3}) {
        ok = save(resistorPicture(kFourBands, scale),
                  dir.filePath(QStringLiteral("resistor@%1x.jpg").arg(scale)), "JPEG", 95) &&
             ok;
        ok = save(resistorPicture(kMoreBands, scale),
                  dir.filePath(QStringLiteral("resistor-long@%1x.jpg").arg(scale)), "JPEG", 95) &&
             ok;
    }
    // the sizes desktops ask for; the 32-pixel one is also the window icon
    const QImage small = icon();
    dir.mkpath(QStringLiteral("icons"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = save(icon(size), dir.filePath(QStringLiteral("icons/vintoral-%1.png").arg(size)),
                  "PNG") &&
             ok;
    QFile ico(dir.filePath("vintoral.ico"));
    ok = ico.open(QIODevice::WriteOnly) && ico.write(icoFile(small)) > 0 && ok;
    return ok ? 0 : 1;
}
