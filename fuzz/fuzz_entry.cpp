// Any text of up to three characters, filtered again and again as the entry's change
// rule does, settles within three passes on a text that stands for its unit, and the
// compute reads that text without a conversion error. The five- and six-band filter
// takes up to four characters: it settles at once, on up to three digits and at most
// one comma not first, which the compute paints as a value read back the same.

#include "core/reading/EntryFilters.h"
#include "core/reading/ResultLines.h"
#include "formats/Cp1252.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using namespace vintoral;

namespace {

void check(QString (*filter)(const QString &), const QRegularExpression &standing,
           const QString &input, ValueUnit unit)
{
    QString text = input;
    int passes = 0;
    for (QString next = filter(text); next != text; next = filter(text)) {
        text = next;
        if (++passes > 3)
            std::abort();
    }
    if (!standing.match(text).hasMatch())
        std::abort();
    ResultLines::typedFourBands(quitarcoma(text), unit, 4); // throws on a bad digit
}

void checkPrecise(const QString &input)
{
    const QString text = filtrarprecision(input);
    if (filtrarprecision(text) != text || text.size() > entryLimit(5))
        std::abort();
    int digits = 0;
    for (QChar c : text)
        digits += c.isDigit() ? 1 : 0;
    if (digits > 3 || text.count(QLatin1Char(',')) > 1 || text.startsWith(QLatin1Char(',')))
        std::abort();
    for (ValueUnit unit : {ValueUnit::Ohms, ValueUnit::Kilo, ValueUnit::Mega})
        ResultLines::typedPrecision(quitarcoma(text), unit, 5, 1); // throws on a bad digit
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4)
        return 0;
    static const QRegularExpression ohms(QStringLiteral("^(|\\d|\\d\\d|\\d\\d0)$"));
    static const QRegularExpression decimals(
        QStringLiteral("^(|\\d|\\d,|\\d\\d|\\d,\\d|\\d\\d0)$"));
    const QString input = cp1252::decode(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    checkPrecise(input);
    if (size > 3) // the designed entry holds three
        return 0;
    check(&filtrarohms, ohms, input, ValueUnit::Ohms);
    check(&filtrardecimales, decimals, input, ValueUnit::Kilo);
    check(&filtrardecimales, decimals, input, ValueUnit::Mega);
    return 0;
}
