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

// Whether the program may write its folder: the portable copy and the build folder can,
// a copy on a read-only medium cannot. Decided once, at the first asking.
bool folderWritable();

// Whether this is an installed copy: the executable lies in <prefix>/bin and its files in
// <prefix>/share/vintoral (/usr, /usr/local, ~/.local). An installed copy never writes
// below its prefix, whoever runs it. Decided once, at the first asking.
bool installed();

// Where the language files and readmes lie, ending in "/": <prefix>/share/vintoral/ for
// an installed copy, else the executable's folder. Empty when the folder is not known.
QString dataFolder();

// Where the settings file lies: "Vintoral.ini" beside the executable for a portable copy
// whose folder can be written, else in the user's configuration folder
// ($XDG_CONFIG_HOME/Vintoral/, by default ~/.config/Vintoral/). Empty when neither is
// known.
QString settingsFile();
// What is read while settingsFile() does not exist yet: the copy in dataFolder(), when
// the settings live elsewhere; empty otherwise.
QString settingsStartingPoint();

// The user's own data folder, where languages and readmes may be added
// ($XDG_DATA_HOME/Vintoral/, by default ~/.local/share/Vintoral/), ending in "/". Used
// only when the settings live in the configuration folder, and empty otherwise: a
// portable copy keeps everything beside itself.
QString userDataFolder();
// A language or readme file by name: the user's data folder's copy when it has one,
// else the one in dataFolder().
QString dataFile(const QString &name);

// For tests: act as if the executable lay in another folder ("" undoes it).
void setFolderForTests(const QString &folder);
// For tests: act as if the folder could (1) or could not (0) be written; -1 asks the
// system again.
void setFolderWritableForTests(int writable);

} // namespace AppPaths

} // namespace vintoral
