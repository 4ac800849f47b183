// vintoral-photo.so: the photo reader, with the vision library (OpenCV's dnn and
// imgproc) and Qt Gui's image decoding, loaded only for a photo.
//
// A small network marks each pixel as background, the body between the bands, or a
// band of one of the colours. It looks twice: at the whole photo made small, to find the
// resistor, then at the resistor's surroundings in more detail, to read it. Along the
// body's axis the band pixels gather into bands, each with how likely each colour is;
// the ranking of the readings they allow is the core's (BandReadings).

#include "photo/Photo.h"

#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/rules/ColourTable.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace vintoral::Photo {

namespace {

// a photo file larger than this is refused unread
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;
// a photo is decoded no larger than this on its longer side: the reader needs no more
constexpr int kLongestDecoded = 1600;
// the memory an image may take while it is decoded
constexpr int kDecodingLimitMb = 400;
// the first look's longer side, at the whole photo, its shorter side at least, and its
// longer side at most
constexpr double kFirstLook = 320;
constexpr double kFirstLookShorter = 180;
constexpr double kFirstLookMost = 640;
// the second look's picture: the resistor level, so long, in the middle of so much
constexpr double kLevelLength = 165;
constexpr int kLevelWidth = 384;
constexpr int kLevelHeight = 192;
// the network halves the picture four times
constexpr int kSideStep = 16;
constexpr int kBackground = 0;
constexpr int kBody = 13;
constexpr int kClasses = 14;

struct Model
{
    cv::dnn::Net net;
    std::array<int, kClasses> codeOfClass{}; // -1: background, body
    BandReadings::Weights weights = BandReadings::plainWeights();
};

// The calibration file: the network's colour classes by their English names, and the
// ranking's weights by their features' names.
void readCalibration(const QString &path, Model &m)
{
    const auto read = FileAccess::readFile(path, FileAccess::kSmallFileLimit);
    if (read.status != FileAccess::ReadResult::Ok)
        throw fileError("Cannot open", path, read.reason);
    const QString text = QString::fromUtf8(read.bytes);
    bool classesGiven = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.front() == u"classes" && words.size() == kClasses - 1) {
            m.codeOfClass.fill(-1);
            for (int i = 1; i < kClasses - 1; ++i) {
                const auto code = codeOfEnglishName(words[i]);
                if (!code)
                    throw Error(
                        QStringLiteral("%1: no colour is called %2").arg(path, quoted(words[i])));
                m.codeOfClass[i] = *code;
            }
            classesGiven = true;
        } else if (words.front() == u"weight" && words.size() == 3) {
            const auto feature = BandReadings::featureNamed(words[1]);
            bool ok = false;
            const double w = words[2].toDouble(&ok);
            if (!ok)
                throw Error(QStringLiteral("%1: %2 is no number").arg(path, quoted(words[2])));
            if (feature)
                m.weights.of[*feature] = w;
            else if (words[1] == u"none")
                m.weights.noneOfThese = w;
        }
    }
    if (!classesGiven)
        throw Error(QStringLiteral("%1 does not name the network's colours").arg(path));
}

const Model &modelIn(const QString &dataFolder)
{
    static std::mutex guard;
    static std::unique_ptr<Model> model;
    static QString loadedFrom;
    const std::lock_guard lock(guard);
    if (model && loadedFrom == dataFolder)
        return *model;
    auto m = std::make_unique<Model>();
    const QString modelPath = dataFolder + QLatin1StringView(kModelFile);
    const auto bytes = FileAccess::readFile(modelPath, 64LL * 1024 * 1024);
    if (bytes.status != FileAccess::ReadResult::Ok)
        throw fileError("Cannot open", modelPath, bytes.reason);
    try {
        m->net = cv::dnn::readNetFromONNX(bytes.bytes.constData(), size_t(bytes.bytes.size()));
    } catch (const cv::Exception &e) {
        throw Error(QStringLiteral("Cannot read the photo model %1: %2")
                        .arg(modelPath, QString::fromStdString(e.msg)));
    }
    m->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    m->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    readCalibration(dataFolder + QLatin1StringView(kCalibrationFile), *m);
    model = std::move(m);
    loadedFrom = dataFolder;
    return *model;
}

// The class probabilities of each pixel of an image, at half its size: kClasses planes.
struct Scores
{
    std::vector<cv::Mat> planes; // CV_32F, each h × w
    double scale = 1;            // output pixels per image pixel
    int width = 0;
    int height = 0;
};

Scores scoresOf(const Model &model, const cv::Mat &bgr, double scale)
{
    cv::Mat small;
    cv::resize(bgr, small, cv::Size(), scale, scale, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    const int padRight = (kSideStep - small.cols % kSideStep) % kSideStep;
    const int padBottom = (kSideStep - small.rows % kSideStep) % kSideStep;
    cv::Mat padded;
    cv::copyMakeBorder(small, padded, 0, padBottom, 0, padRight, cv::BORDER_REFLECT101);
    const cv::Mat blob = cv::dnn::blobFromImage(padded, 1.0 / 255.0);
    cv::dnn::Net net = model.net; // shares the weights; forward() keeps state of its own
    net.setInput(blob);
    const cv::Mat out = net.forward().clone();
    const int h = out.size[2];
    const int w = out.size[3];
    Scores s;
    s.scale = scale / 2;
    s.width = small.cols / 2;
    s.height = small.rows / 2;
    // softmax over the classes, pixel by pixel
    cv::Mat top(h, w, CV_32F, cv::Scalar(-1e30));
    std::vector<cv::Mat> raw;
    for (int c = 0; c < kClasses; ++c) {
        raw.emplace_back(h, w, CV_32F, const_cast<float *>(out.ptr<float>(0, c)));
        top = cv::max(top, raw.back());
    }
    cv::Mat total(h, w, CV_32F, cv::Scalar(0));
    for (int c = 0; c < kClasses; ++c) {
        cv::Mat e;
        cv::exp(raw[c] - top, e);
        total += e;
        s.planes.push_back(e);
    }
    const cv::Rect inside(0, 0, s.width, s.height);
    for (cv::Mat &p : s.planes)
        p = cv::Mat(p / total)(inside).clone();
    return s;
}

// The resistors the scores show: connected regions of non-background, largest first by
// how much of them is resistor.
struct Region
{
    cv::Rect box; // in output pixels
    double mass = 0;
    cv::Mat mask; // CV_8U over the whole output, 255 where it is this region
};

QList<Region> regionsOf(const Scores &s)
{
    cv::Mat resistor = 1.0 - s.planes[kBackground];
    cv::Mat binary = resistor > 0.5;
    cv::dilate(binary, binary, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(binary, labels, stats, centroids, 8);
    QList<Region> regions;
    for (int i = 1; i < count; ++i) {
        Region r;
        r.box = {stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                 stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT)};
        r.mask = labels == i;
        cv::Mat weight;
        r.mask.convertTo(weight, CV_32F, 1.0 / 255);
        r.mass = cv::sum(resistor.mul(weight))[0];
        regions.append(r);
    }
    std::sort(regions.begin(), regions.end(),
              [](const Region &a, const Region &b) { return a.mass > b.mass; });
    return regions;
}

// How far (in Lab, 0 to 255 a channel) a colour may lie from the body's and be the body.
constexpr double kBodyColourDistance = 22;
// Less than this much resistor (in output pixels of the first look) is no resistor.
constexpr double kLeastMass = 60;
// Another resistor counts when it is at least this share of the one read.
constexpr double kOtherShare = 0.25;

struct Axis
{
    cv::Point2d centre;
    cv::Point2d along;       // unit
    cv::Point2d across;      // unit
    double from = 0, to = 0; // along the axis, from the centre
    double halfWidth = 0;
};

// The body's axis: the principal direction of its pixels, weighted by how sure each is;
// its ends, those of the pixels less likely background than mostBackground.
Axis axisOf(const Scores &s, const cv::Mat &mask, double mostBackground = 0.5)
{
    const cv::Mat &background = s.planes[kBackground];
    double sw = 0, sx = 0, sy = 0;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x)
            if (mask.at<uchar>(y, x)) {
                const double w = 1.0 - background.at<float>(y, x);
                sw += w, sx += w * x, sy += w * y;
            }
    Axis a;
    if (sw <= 0)
        return a;
    a.centre = {sx / sw, sy / sw};
    double cxx = 0, cxy = 0, cyy = 0;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x)
            if (mask.at<uchar>(y, x)) {
                const double w = 1.0 - background.at<float>(y, x);
                const double dx = x - a.centre.x, dy = y - a.centre.y;
                cxx += w * dx * dx, cxy += w * dx * dy, cyy += w * dy * dy;
            }
    const double angle = 0.5 * std::atan2(2 * cxy, cxx - cyy);
    a.along = {std::cos(angle), std::sin(angle)};
    a.across = {-a.along.y, a.along.x};
    std::vector<double> widths;
    a.from = 1e9, a.to = -1e9;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x)
            if (mask.at<uchar>(y, x) && background.at<float>(y, x) < mostBackground) {
                const cv::Point2d d(x - a.centre.x, y - a.centre.y);
                const double t = d.dot(a.along);
                a.from = std::min(a.from, t), a.to = std::max(a.to, t);
                widths.push_back(std::abs(d.dot(a.across)));
            }
    if (!widths.empty()) {
        std::nth_element(widths.begin(), widths.begin() + widths.size() * 9 / 10, widths.end());
        a.halfWidth = widths[widths.size() * 9 / 10] + 0.5;
    }
    return a;
}

// The bands along the axis: runs where band pixels outweigh the body's.
QList<BandReadings::Band> bandsAlong(const Scores &s, const cv::Mat &mask, const Axis &a,
                                     const Model &model)
{
    const double length = a.to - a.from;
    if (length < 4)
        return {};
    const int bins = int(std::ceil(length)) + 1;
    std::vector<double> band(bins), body(bins);
    std::vector<std::array<double, kClasses>> colours(bins);
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x) {
            if (!mask.at<uchar>(y, x))
                continue;
            const cv::Point2d d(x - a.centre.x, y - a.centre.y);
            if (std::abs(d.dot(a.across)) > a.halfWidth)
                continue;
            const int bin = std::clamp(int(std::lround(d.dot(a.along) - a.from)), 0, bins - 1);
            for (int c = 1; c < kBody; ++c) {
                const double p = s.planes[c].at<float>(y, x);
                band[bin] += p;
                colours[bin][c] += p;
            }
            body[bin] += s.planes[kBody].at<float>(y, x);
        }
    std::vector<double> share(bins);
    for (int i = 0; i < bins; ++i) {
        const auto at = [&](int j) { return j < 0 || j >= bins ? 0.0 : band[j]; };
        const auto bodyAt = [&](int j) { return j < 0 || j >= bins ? 0.0 : body[j]; };
        const double b = at(i - 1) + 2 * at(i) + at(i + 1);
        const double o = bodyAt(i - 1) + 2 * bodyAt(i) + bodyAt(i + 1);
        share[i] = b / (b + o + 1e-6);
    }
    QList<BandReadings::Band> found;
    const auto middleStrength = [&] {
        std::vector<double> masses;
        for (const auto &b : found)
            masses.push_back(b.strength);
        std::nth_element(masses.begin(), masses.begin() + masses.size() / 2, masses.end());
        return masses[masses.size() / 2];
    };
    for (int i = 0; i < bins;) {
        if (share[i] <= 0.5) {
            ++i;
            continue;
        }
        const int start = i;
        double mass = 0, weighted = 0;
        std::array<double, kClasses> sum{};
        for (; i < bins && share[i] > 0.5; ++i) {
            mass += band[i];
            weighted += band[i] * i;
            for (int c = 1; c < kBody; ++c)
                sum[c] += colours[i][c];
        }
        if (mass < 2.0)
            continue;
        BandReadings::Band b;
        b.position = (weighted / mass) / length;
        b.width = double(i - start) / length;
        b.strength = mass;
        for (int c = 1; c < kBody; ++c)
            b.colours.append({model.codeOfClass[c], sum[c] / mass});
        found.append(b);
    }
    if (!found.isEmpty()) {
        const double middle = middleStrength();
        for (auto &b : found)
            b.strength /= middle;
    }
    return found;
}

// How blue the unpainted body is, from the image under the body's pixels.
double bluenessOf(const Scores &s, const cv::Mat &mask, const cv::Mat &image, cv::Point offset)
{
    double blue = 0, red = 0, n = 0;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x) {
            if (!mask.at<uchar>(y, x) || s.planes[kBody].at<float>(y, x) < 0.5)
                continue;
            const int ix = std::clamp(int((x + 0.5) / s.scale) + offset.x, 0, image.cols - 1);
            const int iy = std::clamp(int((y + 0.5) / s.scale) + offset.y, 0, image.rows - 1);
            const cv::Vec3b bgr = image.at<cv::Vec3b>(iy, ix);
            blue += bgr[0], red += bgr[2], ++n;
        }
    if (n == 0)
        return 0;
    return std::clamp((blue - red) / (0.5 * (blue + red) + n), -1.0, 1.0);
}

// How far the body reaches beyond the first band and beyond the last (its ends, where
// no band is painted), in lengths of the stretch between them: the colour of the body
// followed outwards along the axis until it gives way to what lies around it.
std::pair<double, double> roomAtTheEnds(const Scores &s, const cv::Mat &mask, const Axis &a,
                                        const cv::Mat &image)
{
    cv::Mat lab;
    cv::cvtColor(image, lab, cv::COLOR_BGR2Lab);
    const auto at = [&](cv::Point2d p) {
        const int x = std::clamp(int((p.x + 0.5) / s.scale), 0, lab.cols - 1);
        const int y = std::clamp(int((p.y + 0.5) / s.scale), 0, lab.rows - 1);
        const cv::Vec3b v = lab.at<cv::Vec3b>(y, x);
        return cv::Vec3d(v[0], v[1], v[2]);
    };
    cv::Vec3d body(0, 0, 0);
    double n = 0;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x)
            if (mask.at<uchar>(y, x) && s.planes[kBody].at<float>(y, x) >= 0.5) {
                body += at({double(x), double(y)});
                ++n;
            }
    const double length = a.to - a.from;
    if (n == 0 || length <= 0)
        return {0, 0};
    body /= n;
    const auto room = [&](double start, double step) {
        int misses = 0;
        double reached = 0;
        for (int k = 1; k <= int(0.6 * length); ++k) {
            const cv::Point2d centre = a.centre + a.along * (start + step * k);
            cv::Vec3d mean(0, 0, 0);
            for (int j = -3; j <= 3; ++j)
                mean += at(centre + a.across * (j / 6.0 * a.halfWidth));
            mean /= 7.0;
            if (cv::norm(mean - body) > kBodyColourDistance) {
                if (++misses == 2)
                    break;
            } else {
                misses = 0;
                reached = k;
            }
        }
        return reached / length;
    };
    return {room(a.from, -1), room(a.to, 1)};
}

Sight sightOf(const cv::Mat &image, const QString &dataFolder)
{
    const Model &model = modelIn(dataFolder);
    Sight sight;
    sight.imageSize = {image.cols, image.rows};
    sight.weights = model.weights;
    // the first look, at the whole photo: where the resistor lies, and which way
    // (a wide photo at more than its width alone would give, so that a second resistor
    // beside the first is not lost)
    const double firstScale =
        std::min(std::max(kFirstLook / std::max(image.cols, image.rows),
                          kFirstLookShorter / std::min(image.cols, image.rows)),
                 kFirstLookMost / std::max(image.cols, image.rows));
    const Scores first = scoresOf(model, image, firstScale);
    const QList<Region> regions = regionsOf(first);
    if (regions.isEmpty() || regions.front().mass < kLeastMass)
        return sight;
    for (qsizetype i = 1; i < regions.size(); ++i)
        sight.others += regions[i].mass >= kOtherShare * regions.front().mass ? 1 : 0;
    // (its whole region: a small picture shows its ends less surely than its middle)
    const Axis coarse = axisOf(first, regions.front().mask, 1.0);
    // the second look: the resistor turned level, at the size the network reads best
    const cv::Point2d centre((coarse.centre.x + 0.5) / first.scale,
                             (coarse.centre.y + 0.5) / first.scale);
    const double length = std::max(coarse.to - coarse.from, 4.0) / first.scale;
    const double scale = std::min(kLevelLength / length, 4.0);
    const double degrees = std::atan2(coarse.along.y, coarse.along.x) * 180 / M_PI;
    cv::Mat toLevel = cv::getRotationMatrix2D(centre, degrees, scale);
    toLevel.at<double>(0, 2) += kLevelWidth / 2.0 - centre.x;
    toLevel.at<double>(1, 2) += kLevelHeight / 2.0 - centre.y;
    cv::Mat level;
    cv::warpAffine(image, level, toLevel, {kLevelWidth, kLevelHeight}, cv::INTER_LINEAR,
                   cv::BORDER_REFLECT101);
    cv::Mat fromLevel;
    cv::invertAffineTransform(toLevel, fromLevel);
    const Scores second = scoresOf(model, level, 1.0);
    const QList<Region> near = regionsOf(second);
    if (near.isEmpty())
        return sight;
    const Region &resistor = near.front();
    const Axis a = axisOf(second, resistor.mask);
    sight.found = true;
    const auto toPhoto = [&](cv::Point2d p) {
        const double x = (p.x + 0.5) / second.scale, y = (p.y + 0.5) / second.scale;
        return QPointF(fromLevel.at<double>(0, 0) * x + fromLevel.at<double>(0, 1) * y +
                           fromLevel.at<double>(0, 2),
                       fromLevel.at<double>(1, 0) * x + fromLevel.at<double>(1, 1) * y +
                           fromLevel.at<double>(1, 2));
    };
    sight.firstEnd = toPhoto(a.centre + a.along * a.from);
    sight.secondEnd = toPhoto(a.centre + a.along * a.to);
    sight.halfWidth = a.halfWidth / second.scale / scale;
    sight.evidence.bands = bandsAlong(second, resistor.mask, a, model);
    sight.evidence.blueness = bluenessOf(second, resistor.mask, level, {0, 0});
    std::tie(sight.evidence.roomBefore, sight.evidence.roomAfter) =
        roomAtTheEnds(second, resistor.mask, a, level);
    return sight;
}

cv::Mat matOf(const QImage &image)
{
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    return cv::Mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar *>(bgr.constBits()),
                   size_t(bgr.bytesPerLine()))
        .clone();
}

QImage decoded(const QString &file)
{
    // a broken file is told once, as the error below, not also in the decoder's words
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    auto read = FileAccess::readFile(file, kLargestFile);
    if (read.status != FileAccess::ReadResult::Ok)
        throw fileError("Cannot open", file, read.reason);
    QBuffer buffer(&read.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImageReader::setAllocationLimit(kDecodingLimitMb);
    const QSize size = reader.size();
    if (size.isValid() && std::max(size.width(), size.height()) > kLongestDecoded)
        reader.setScaledSize(size.scaled(kLongestDecoded, kLongestDecoded, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        throw fileError("Cannot read the photo", file,
                        reader.error() == QImageReader::UnsupportedFormatError
                            ? QStringLiteral("It is not an image")
                            : reader.errorString());
    if (std::max(image.width(), image.height()) > kLongestDecoded)
        image = image.scaled(kLongestDecoded, kLongestDecoded, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

Sight lookAtFile(const QString &file, const QString &dataFolder)
{
    return sightOf(matOf(decoded(file)), dataFolder);
}

Sight lookAtImage(const QImage &image, const QString &dataFolder)
{
    if (image.isNull())
        throw Error(QStringLiteral("The picture is empty"));
    QImage scaled = image;
    if (std::max(image.width(), image.height()) > kLongestDecoded)
        scaled = image.scaled(kLongestDecoded, kLongestDecoded, Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
    Sight s = sightOf(matOf(scaled), dataFolder);
    return s;
}

constexpr Entries kEntries{lookAtFile, lookAtImage, decoded};

} // namespace

} // namespace vintoral::Photo

extern "C" __attribute__((visibility("default"))) const vintoral::Photo::Entries *vintoralPhoto()
{
    return &vintoral::Photo::kEntries;
}
