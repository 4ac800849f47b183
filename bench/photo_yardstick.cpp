// The photo benchmark's yardstick: decodes each photo named on standard input (a line
// each) with Qt, as any Qt program shows a photo, and prints its size. With --enlarge IN
// OUT W H it writes IN enlarged to W × H as a JPEG (the benchmark's 12-megapixel photo).

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 6 && arguments[1] == QLatin1String("--enlarge")) {
        const QImage in(arguments[2]);
        const QImage out = in.scaled(arguments[4].toInt(), arguments[5].toInt(),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return out.save(arguments[3], "JPEG", 92) ? 0 : 1;
    }
    QTextStream in(stdin);
    QTextStream out(stdout);
    for (QString file; in.readLineInto(&file);) {
        QImageReader reader(file);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        out << file << ' ' << image.width() << 'x' << image.height() << '\n';
    }
    return 0;
}
