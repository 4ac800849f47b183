// The lines a call reads and the answers it writes, in blocks where a batch reads and
// writes many.
#include "BatchStreams.h"

#include <QFileDevice>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace vintoral::CommandLine {

// Whether what was written so far has reached the output: false when the output cannot
// take it (a full disk, a closed pipe).
bool delivered(QTextStream &out)
{
    out.flush();
    if (out.status() != QTextStream::Ok)
        return false;
    auto *file = qobject_cast<QFileDevice *>(out.device());
    return !file || file->flush();
}

// Whether more of an input can be read without waiting for it: a file, or a pipe whose
// writer is ahead. Text in memory never makes anyone wait.
bool readsWithoutWaiting(const QIODevice *device)
{
#ifdef Q_OS_UNIX
    const auto *file = qobject_cast<const QFileDevice *>(device);
    if (!file || file->handle() < 0)
        return true;
    pollfd ready{file->handle(), POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
#else
    Q_UNUSED(device);
    return false;
#endif
}

// Why an input could not be read to its end (a folder, a device that fails); empty when
// it could.
QString readFailure(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFileDevice *>(device);
    return file && file->error() != QFileDevice::NoError ? file->errorString() : QString();
}

} // namespace vintoral::CommandLine
