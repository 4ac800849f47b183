#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QTextStream;

namespace vintoral {

// The program without a window: vintoral --bands ..., --value ..., --smd ..., --nearest
// ... (see usage()). It never reads or writes the settings file.
namespace CommandLine {

// Exit status: 0 done, 2 bad input (a message on err says what was wrong).
int run(const QStringList &arguments, QTextStream &out, QTextStream &err,
        const QHash<QString, int> &extraColourNames = {});

// The colour names of the language files in a folder (the palette's lines), lower-cased,
// with the colour code each names.
QHash<QString, int> colourNamesOfLanguageFiles(const QString &folder);

QString usage();

// Whether these arguments (the program's name left out) ask for the command line: any
// one of them is one of the program's own options. Anything else (Qt's -style,
// -platform, -reverse, a file name) is left to Qt and the window opens.
bool isCommandLineCall(const QStringList &arguments);

} // namespace CommandLine

} // namespace vintoral
