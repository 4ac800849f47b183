#pragma once

#include "core/rules/BandReadings.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

class QImage;

namespace vintoral::Photo {

// What the reader saw in one photo, in the photo's pixels (as shown, its orientation
// applied). The bands and their colours' likelihoods are the evidence the readings are
// ranked from (BandReadings), so that a correction ranks them again without a new look.
struct Sight
{
    QSize imageSize;
    bool found = false; // a resistor's body was found
    int others = 0;     // further resistors seen beside the one read
    // the body: its axis from the first end to the second, and its half width
    QPointF firstEnd;
    QPointF secondEnd;
    double halfWidth = 0;
    BandReadings::Evidence evidence;
    BandReadings::Weights weights; // the calibrated ranking's
};

// The reader lies in a library of its own, vintoral-photo.so beside the executable,
// with the vision library and Qt Gui it needs: loaded at the first photo, so that
// nothing else the program does loads them. Its model lies in the data folder.
//
// A photo from a file: an image of a format Qt reads, its EXIF orientation applied, a
// large one decoded scaled. Throws Error when the file cannot be read or is no image,
// or the library or its model cannot be loaded.
Sight lookAt(const QString &file);
// The same for an image in memory (a pasted one, or one decoded()).
Sight lookAt(const QImage &image);
// A photo as the reader decodes it (its orientation applied, a large one scaled), for a
// window to show what the reader sees; the same errors as lookAt.
QImage decoded(const QString &file);

// The library's entry points, by kEntryName.
struct Entries
{
    Sight (*lookAtFile)(const QString &file, const QString &dataFolder);
    Sight (*lookAtImage)(const QImage &image, const QString &dataFolder);
    QImage (*decoded)(const QString &file);
};
using Entry = const Entries *(*)();
inline constexpr char kEntryName[] = "vintoralPhoto";
// The model and its calibration, in the data folder.
inline constexpr char kModelFile[] = "band-reader.onnx";
inline constexpr char kCalibrationFile[] = "band-reader.cal";

// The library's entries, loaded at the first use; Error when it cannot be.
const Entries &loadedEntries();

// For tests: the folder the library is loaded from ("" undoes it: the executable's).
void setLibraryFolderForTests(const QString &folder);

} // namespace vintoral::Photo
