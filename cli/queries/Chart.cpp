#include "cli/Answer.h"

#include "core/errors/Error.h"
#include "core/files/AppPaths.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/StandardValues.h"

namespace vintoral::CommandLine {

// --chart: one page in the language of a language file (Spanish, the designed one, when
// none is given).
QString makeChart(const Query &q, const PaperOutput &paper)
{
    const QString pdf = pdfPathOf(q);
    QString language = q.settings.value(QLatin1StringView("--language")).toString();
    const bool given = !language.isEmpty();
    if (!given)
        language = QStringLiteral("espa\u00F1ol.vtl");
    // a bare name is one of the program's languages, as the chooser lists them
    const QString path =
        language.contains(QLatin1Char('/')) ? language : AppPaths::dataFile(language);
    QStringList lines;
    try {
        lines = LanguageFile::read(path);
    } catch (const Error &) {
        if (given)
            throw;
    }
    if (!paper.chart)
        throw Refused{QStringLiteral("the chart needs the window's library")};
    paper.chart(pdf, lines);
    return QStringLiteral("%1: the colour-code chart\n").arg(pdf);
}

} // namespace vintoral::CommandLine
