/*
 * Makes a PDF of resistor labels, either for a range of a standard series or for a list read from
 * standard input. The target path, marking, sheet and counts are settled first, so that a wrong
 * option is refused before input is read. The labels are then built, multiplied by the number of
 * copies and handed to the caller's paper, which does the drawing. The returned line is made only
 * after the paper has come back without an exception.
 */
#include "cli/Answer.h"

#include <QFileInfo>

#include "BatchStreams.h"
#include "core/errors/Error.h"
#include "core/files/FileAccess.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"
#include "core/sheets/LabelSheet.h"
#include "core/sheets/Labels.h"
#include "formats/TextLines.h"

namespace vintoral::CommandLine {

bool pdfOnStandardOutput(const QStringList &arguments)
{
    // Works on the raw arguments and knows both spellings, "--pdf=-" and "--pdf -". When --pdf is
    // the last argument, value() gives an empty string instead of reading past the end, and the
    // result is false.
    const qsizetype i = arguments.indexOf(QStringLiteral("--pdf"));
    return arguments.contains(QStringLiteral("--pdf=-")) ||
           (i >= 0 && arguments.value(i + 1) == QLatin1String("-"));
}

QString pdfPathOf(const Query &q)
{
    // A lone "-" stands for standard output, so it is not checked as a file target.
    const QString path = q.settings.value(QLatin1StringView("--pdf")).toString();
    if (path.isEmpty())
        throw Refused{QStringLiteral("%1 needs --pdf FILE").arg(QLatin1String(q.action->name))};
    // told before any input is read or any page drawn
    if (const QString reason =
            path == QLatin1String("-") ? QString() : FileAccess::refusedTarget(path);
        !reason.isEmpty())
        throw Refused{fileErrorText(QFileInfo::exists(path) ? "Cannot write" : "Cannot create",
                                    path, reason, kQuotedFileNameMost)};
    return path;
}

LabelSheet sheetOf(const Query &q)
{
    const QString name = q.settings.value(QLatin1StringView("--sheet")).toString();
    // Without --sheet the first of the common sheets is used, so their order decides the default.
    if (name.isEmpty())
        return LabelSheet::common().front();
    if (const auto sheet = LabelSheet::named(name))
        return *sheet;
    QStringList names;
    for (const LabelSheet &s : LabelSheet::common())
        names << QLatin1Char('"') + s.name + QLatin1Char('"');
    throw Refused{
        QStringLiteral("no sheet is named '%1' (%2)").arg(quoted(name), names.join(", "))};
}

// A list of values on standard input, read as a stock list's file is: its bytes (at most
// as many as a file of the program's holds), UTF-8 or Windows-1252. A stream on a string
// (the tests') holds text already.
QString listOnInput(QTextStream &in)
{
    // The bytes are taken from the device below the stream, past the stream's own buffer. Nothing
    // may have been read through the stream before, or that part would be lost here.
    QIODevice *device = in.device();
    if (!device)
        return in.readAll();
    QByteArray bytes;
    // A read may give fewer bytes than asked, hence the loop. It asks for up to one byte more than
    // the limit: that extra byte proves the list too long without reading the rest.
    while (bytes.size() <= FileAccess::kSmallFileLimit) {
        const QByteArray more = device->read(FileAccess::kSmallFileLimit + 1 - bytes.size());
        if (more.isEmpty())
            break; // the end, or a failure told below
        bytes += more;
    }
    // An empty read ends the loop at the end of input and on a failure alike. Asking here keeps a
    // list cut short by a failure from being printed as if it were whole.
    if (const QString failure = readFailure(device); !failure.isEmpty())
        throw Refused{unreadableInput(failure)};
    if (bytes.size() > FileAccess::kSmallFileLimit)
        throw Refused{QStringLiteral("the list is longer than %1 MiB")
                          .arg(FileAccess::kSmallFileLimit / (1024 * 1024))};
    return decodeList(bytes);
}

// --labels: the values of a series from a value to another, or a list on standard input;
// the PDF is written by the caller's paper.
QString makeLabels(const Query &q, QTextStream &in, const PaperOutput &paper)
{
    const QString pdf = pdfPathOf(q);
    const Labels::Marking marking = markingSettings(q);
    LabelSheet sheet = sheetOf(q);
    const int copies = wholeSetting(q, "--copies", 1, 100, 1);
    // At most one cell less than a page can be skipped: on a sheet of 24 labels --skip goes from 0
    // to 23, which leaves a cell free on the first page.
    sheet.usedCells = wholeSetting(q, "--skip", 0, sheet.labelsPerPage() - 1, 0);
    QList<Label> labels;
    const QStringView seriesName = q.settings.value(QLatin1StringView("--series"));
    if (!seriesName.isEmpty()) {
        if (!q.words.isEmpty())
            throw Refused{QStringLiteral("--labels - reads a list: give no --series")};
        const StandardValues::Series series =
            refusedIfBad([&] { return StandardValues::seriesCalled(seriesName); });
        const QStringView from = q.settings.value(QLatin1StringView("--from"));
        const QStringView to = q.settings.value(QLatin1StringView("--to"));
        if (from.isEmpty() || to.isEmpty())
            throw Refused{QStringLiteral("--labels --series needs --from and --to")};
        labels = Labels::ofSeries(series, ValueText::markedValue(from), ValueText::markedValue(to),
                                  marking);
    } else {
        // contains() also catches an option given with an empty value, where the series branch
        // above treats empty and missing alike.
        if (q.settings.contains(QLatin1StringView("--from")) ||
            q.settings.contains(QLatin1StringView("--to")))
            throw Refused{QStringLiteral("--from and --to go with --series")};
        labels = Labels::ofList(listOnInput(in), marking);
    }
    // Copying comes after both branches, so --copies works for a series and a list, and the counts
    // reported below are taken from the copied list.
    labels = Labels::copied(labels, copies);
    // The paper's function may be unset, and it must be checked before the call.
    if (!paper.labels)
        throw Refused{QStringLiteral("labels need the window's library")};
    paper.labels(pdf, sheet, labels);
    const int pages = sheet.pageCount(labels.size());
    return QStringLiteral("%1: %2 labels on %3 %4\n")
        .arg(pdf)
        .arg(labels.size())
        .arg(pages)
        .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"));
}

} // namespace vintoral::CommandLine
