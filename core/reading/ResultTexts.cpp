#include "core/reading/ResultTexts.h"

#include "core/language/Language.h"
#include "core/language/LanguageFile.h"
#include "core/numbers/Decimal.h"
#include "core/numbers/NumberText.h"
#include "core/reading/PreciseBands.h"
#include "core/reading/Readings.h"
#include "core/rules/ColourTable.h"

#include <QStringList>

#include <algorithm>

namespace vintoral {

namespace {

bool isNoBand(int code)
{
    return code == kNoBandPicked || code == kNoBandTyped;
}

} // namespace

QString ResultTexts::colourName(int code) const
{
    if (!factsOf(code))
        return {};
    const int line = LanguageFile::captionLineOfCode(code);
    if (code == kPink)
        return withoutAccessKeyMarks(m_language.caption(line));
    const QString name = withoutAccessKeyMarks(m_language.line(line));
    return name.isEmpty() ? QString::fromLatin1(pickerRow(pickerRowOfCode(code)).name) : name;
}

QString ResultTexts::bandMeaning(int band, int code) const
{
    const NumberText numbers = NumberText::system();
    if (m_bands != 4) {
        switch (precise::roleOfBand(band)) {
        case precise::Role::Digit:
            return code >= 0 && code <= 9 ? QString::number(code) : QString();
        case precise::Role::Multiplier: {
            const auto e = exponentOfCode(code);
            return e ? QStringLiteral("\u00D7") + numbers.format(Decimal{1, *e}.value())
                     : QString();
        }
        case precise::Role::Tolerance:
            return toleranceOfCode(code);
        case precise::Role::Coefficient: {
            const auto ppm = coefficientOfCode(code);
            return ppm ? QStringLiteral("%1 ppm/K").arg(*ppm) : QString();
        }
        }
        return {};
    }
    if (!factsOf(code) || code == kPink)
        return {}; // the four-band palette has no pink
    const int row = pickerRowOfCode(code);
    switch (band) {
    case 1:
    case 2: // gold and silver count as their factor there
        return code >= 0 && code <= 9 ? QString::number(code)
                                      : numbers.format(pickerMultiplier(row, band));
    case 3:
        return QStringLiteral("\u00D7") + numbers.format(pickerMultiplier(row, band));
    default:
        return designedToleranceOfCode(code);
    }
}

ResultTexts::Text ResultTexts::band(int n, int code) const
{
    using namespace LanguageFile;
    static constexpr AddedLine kFourPlaces[] = {kFirstDigit, kSecondDigit, kMultiplierPlace,
                                                kTolerancePlace};
    static constexpr AddedLine kSixPlaces[] = {kFirstDigit,     kSecondDigit,
                                               kThirdDigit,     kMultiplierPlace,
                                               kTolerancePlace, kCoefficientPlace};
    const AddedLine place = m_bands == 4 ? kFourPlaces[std::min(n, 4) - 1] : kSixPlaces[n - 1];
    const bool none = isNoBand(code);
    const QString colour = none ? m_language.caption(kNoColour) : colourName(code);
    const QString name =
        m_language.caption(kBandName).arg(n).arg(m_language.caption(place), colour);
    const QString meaning = none ? QString() : bandMeaning(n, code);
    return {name, meaning.isEmpty()
                      ? name
                      : name + QLatin1Char('\n') + colour + QStringLiteral(": ") + meaning};
}

ResultTexts::Text ResultTexts::seriesMark(double ohms, std::optional<double> tolerancePercent,
                                          const QList<int> &bands) const
{
    using namespace LanguageFile;
    if (!(ohms > 0))
        return {};
    const Readings::Check check = Readings::check(ohms, tolerancePercent, bands);
    if (check.smallest) {
        const QString mark = StandardValues::nameOf(*check.smallest);
        return {mark, m_language.caption(kStandardTip).arg(mark)};
    }
    QString tip;
    if (check.neighbours)
        tip = m_language.caption(kNotStandardTip)
                  .arg(StandardValues::nameOf(check.fitting),
                       valueText(check.neighbours->below, std::nullopt),
                       valueText(check.neighbours->above, std::nullopt));
    if (check.reversed) {
        QStringList names;
        for (auto it = bands.crbegin(); it != bands.crend(); ++it)
            names << colourName(*it);
        tip += QLatin1Char(' ') +
               m_language.caption(kReversedTip)
                   .arg(names.join(QStringLiteral(", ")),
                        valueText(check.reversed->ohms(), check.reversed->tolerancePercent()));
    }
    return {m_language.caption(kNotStandardMark), tip};
}

QStringList ResultTexts::seriesMarkWords() const
{
    QStringList words{m_language.caption(LanguageFile::kNotStandardMark)};
    for (const StandardValues::Series series : StandardValues::kAll)
        words << StandardValues::nameOf(series);
    return words;
}

QString ResultTexts::valueText(double ohms, std::optional<double> tolerancePercent)
{
    double v = ohms;
    const QString unit = precise::scaled(v);
    QString text = NumberText::system().format(v) + unit;
    if (tolerancePercent)
        text += QStringLiteral(" \u00B1") +
                QString::number(*tolerancePercent, 'g', 15)
                    .replace(QLatin1Char('.'), QLatin1Char(',')) +
                QLatin1Char('%');
    return text;
}

} // namespace vintoral
