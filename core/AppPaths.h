#pragma once

#include <QString>

namespace vintoral {

// Every file the program reads or writes lies in the executable's folder, never in the
// current directory.
namespace AppPaths {

// The executable's folder, ending in "/".
QString folder();
// name joined to folder(), as given: a name with folders goes below it.
QString file(const QString &name);
// For tests: act as if the executable lay in another folder ("" undoes it).
void setFolderForTests(const QString &folder);

} // namespace AppPaths

} // namespace vintoral
