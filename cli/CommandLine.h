#pragma once

#include "core/sheets/LabelSheet.h"
#include "core/sheets/Labels.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

namespace vintoral {

// The program without a window: vintoral --bands ..., --value ..., --code ..., --smd ...,
// --nearest ..., --batch (see usage()). It never reads or writes the settings file.
namespace CommandLine {

// The colour names of the language files (lower-cased) with the colour code each names,
// asked for only when a colour is not an English name.
using ColourNames = std::function<QHash<QString, int>()>;

// Where --labels and --chart write their PDFs: drawing needs Qt Gui, which the command
// line does not link, so the caller that has it hands these in. Each throws Error with
// the reason when the file cannot be written.
struct PaperOutput
{
    std::function<void(const QString &pdf, const LabelSheet &, const QList<Label> &)> labels;
    std::function<void(const QString &pdf, const QStringList &languageLines)> chart;
};

// Exit status.
enum Status { Done = 0, WriteFailed = 1, BadInput = 2 };

// Runs one call; --batch reads its queries from in. Bad input (with --batch: on any
// line) gives BadInput, an output that cannot be written WriteFailed, with a message on
// err.
int run(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err,
        const ColourNames &colourNames = {}, const PaperOutput &paper = {});

// The colour names of the language files in a folder (the palette's lines), lower-cased,
// with the colour code each names.
QHash<QString, int> colourNamesOfLanguageFiles(const QString &folder);

QString usage();

} // namespace CommandLine

} // namespace vintoral
