/*
 * Turns resistor values into the texts printed on labels. The values come from a series walked
 * decade by decade or from a typed list; either way each one is first marked as a banded resistor,
 * and its texts are taken from that reading. A failure to mark is caught and rethrown as a Problem
 * naming the value or line, so one bad value ends the whole batch. The number of labels is checked
 * as a list grows, and again before copies are made.
 */
#include "core/sheets/Labels.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/ColourTable.h"
#include "core/rules/MarkingCodes.h"
#include "formats/TextLines.h"

namespace vintoral {

Label Label::of(const Resistor &reading)
{
    Label l{reading, ValueText::ohmsText(reading.ohms()), {}, {}, {}};
    if (reading.tolerancePercent())
        l.toleranceText = ValueText::percentText(*reading.tolerancePercent());
    l.letterCode = MarkingCodes::letterCode(reading.value(), reading.tolerancePercent());
    const MarkingCodes::SmdCodes smd = MarkingCodes::smdCodesOf(reading.value());
    QStringList codes;
    // A code left empty is skipped, so the joined text has no stray spaces.
    for (const MarkingCodes::Code *c : {&smd.threeDigits, &smd.fourDigits, &smd.eia96}) {
        if (!c->isEmpty())
            codes << *c;
    }
    l.smdCodes = codes.join(QLatin1Char(' '));
    return l;
}

namespace Labels {

namespace {

Label marked(Decimal value, const Marking &m)
{
    // Zero is read from the single band 0 and ignores the marking, so it never reaches
    // Resistor::mark().
    if (value.isZero())
        return Label::of(*Resistor::read({0}));
    return Label::of(Resistor::mark(value, m.bandCount, m.tolerancePercent, m.coefficientCode));
}

void checkCount(qsizetype count)
{
    if (count > kMostLabels)
        throw Problem(Problem::Kind::TooMany,
                      QStringLiteral("%1 labels are more than the %2 made at once")
                          .arg(count)
                          .arg(kMostLabels),
                      kMostLabels);
}

} // namespace

QList<Label> ofSeries(StandardValues::Series series, Decimal from, Decimal to,
                      const Marking &marking)
{
    if (Decimal::compare(from, to) > 0)
        throw Problem(Problem::Kind::BadRange,
                      QStringLiteral("the range runs backwards: %1 is above %2")
                          .arg(ValueText::ohmsText(from.value()), ValueText::ohmsText(to.value())));
    QList<Label> labels;
    // The walk goes one decade past magnitude() at each end, and the exact comparisons below drop
    // what lies outside the range. In decade 3 the digits 470 stand for 470 × 10^1 = 4700 ohms;
    // the lowest decade, -3, starts at 100 × 10^-5 = 0.001 ohm.
    for (int decade = std::max(from.magnitude() - 1, -3); decade <= to.magnitude() + 1; ++decade) {
        for (int digits : StandardValues::values(series)) {
            const Decimal v{digits, decade - 2};
            if (Decimal::compare(v, from) < 0 || Decimal::compare(v, to) > 0)
                continue;
            try {
                labels << marked(v, marking);
            } catch (const Error &e) {
                throw Problem(Problem::Kind::CannotMark, e.text(), 0,
                              ValueText::ohmsText(v.value()));
            }
            // Stays outside the try: Problem is itself an Error, so TooMany would be caught there
            // and rethrown as CannotMark.
            checkCount(labels.size());
        }
    }
    if (labels.isEmpty())
        throw Problem(Problem::Kind::BadRange,
                      QStringLiteral("%1 has no value from %2 to %3")
                          .arg(StandardValues::nameOf(series), ValueText::ohmsText(from.value()),
                               ValueText::ohmsText(to.value())));
    return labels;
}

QList<Label> ofList(const QString &text, const Marking &marking)
{
    QList<Label> labels;
    for (const ListEntry &entry : listEntries(text)) {
        try {
            labels << marked(ValueText::markedValue(entry.text), marking);
        } catch (const Error &e) {
            // The line number counts blank and comment lines too, so it matches the text the user
            // typed.
            throw Problem(Problem::Kind::BadLine,
                          QStringLiteral("line %1: %2").arg(entry.line).arg(e.text()),
                          int(entry.line));
        }
        checkCount(labels.size());
    }
    if (labels.isEmpty())
        throw Problem(Problem::Kind::NoValues, QStringLiteral("no values to label"));
    return labels;
}

QList<Label> copied(const QList<Label> &labels, int copies)
{
    // Checked before anything is reserved: 4000 labels twice just pass.
    checkCount(labels.size() * copies);
    QList<Label> out;
    out.reserve(labels.size() * copies);
    for (const Label &l : labels)
        for (int i = 0; i < copies; ++i)
            out << l;
    return out;
}

} // namespace Labels

} // namespace vintoral
