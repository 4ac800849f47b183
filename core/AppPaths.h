#pragma once

#include <QByteArray>
#include <QString>

namespace vintoral {

// Every file the program reads or writes lies in the executable's folder, never in the
// current directory.
namespace AppPaths {

// The executable's folder, ending in "/"; empty when it cannot be known.
QString folder();
// Whether folder() is known. When it is not, the program reads and writes nothing.
bool known();
// name joined to folder(), as given: a name with folders goes below it. Empty when the
// folder is not known, and an empty path names no file.
QString file(const QString &name);

// The folder of an executable given as the bytes the system names it by. Names that
// Qt's file-name decoding gives back whole are decoded; any other (a folder whose name
// is not in the system's encoding) is reached through an open handle of it, under
// /proc/self/fd. Empty when neither works.
QString folderOfExecutable(const QByteArray &executable);

// For tests: act as if the executable lay in another folder ("" undoes it).
void setFolderForTests(const QString &folder);

} // namespace AppPaths

} // namespace vintoral
