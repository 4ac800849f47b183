// What only a window asks of the reader, on images in memory: apart from the rest, so
// that the command line, which never asks it, links nothing of Qt Gui.

#include "photo/Photo.h"

#include "core/files/AppPaths.h"

#include <QImage>

namespace vintoral::Photo {

Sight lookAt(const QImage &image)
{
    return loadedEntries().lookAtImage(image, AppPaths::dataFolder());
}

QImage decoded(const QString &file)
{
    return loadedEntries().decoded(file);
}

} // namespace vintoral::Photo
