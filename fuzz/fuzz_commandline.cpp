// Batch input as a script might feed it: every answer is one line of valid JSON, and the
// command line neither crashes nor reads past its input.

#include "cli/CommandLine.h"

#include <QJsonDocument>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QString out, err;
    QTextStream in(&input), o(&out), e(&err);
    const int status = vintoral::CommandLine::run({"--batch", "--json"}, in, o, e);
    o.flush();
    if (status != 0 && status != 2)
        std::abort();
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument d = QJsonDocument::fromJson(line.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !d.isObject())
            std::abort();
    }
    return 0;
}
