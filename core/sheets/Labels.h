#pragma once

#include "core/errors/Error.h"
#include "core/numbers/Decimal.h"
#include "core/rules/Resistor.h"
#include "core/rules/StandardValues.h"

#include <QList>
#include <QString>

namespace vintoral {

// What a label says of one resistor: its bands, its value and tolerance, and its letter
// and SMD codes. A sheet of them is made from a series and a range, from a list of
// values, or from the reading shown in the main window.
struct Label
{
    Resistor reading;
    QString valueText;     // "4.7 kΩ"
    QString toleranceText; // "±5%", empty for a zero-ohm link
    QString letterCode;    // "4K7J"
    QString smdCodes;      // "472 4701", the codes that show it

    static Label of(const Resistor &reading);
};

namespace Labels {

// How the bands of every label are chosen: count 4, 5 or 6, tolerance in percent, and on
// six bands the coefficient colour.
struct Marking
{
    int bandCount = 4;
    double tolerancePercent = 5;
    int coefficientCode = 1;
};

// Every value of the series from one value to another, both included, ascending. Throws
// Error when the range is empty or backwards, or a value of it cannot be marked so (a
// value of E48 on four bands), with the reason.
QList<Label> ofSeries(StandardValues::Series series, Decimal from, Decimal to,
                      const Marking &marking);

// A list as a user types or pastes it: one value a line, in the forms ValueText::parse()
// takes; "#" starts a comment anywhere on a line, and blank lines are skipped. Throws Error naming
// the first bad line's number and reason ("line 3: ..."), also for a value the marking cannot show.
QList<Label> ofList(const QString &text, const Marking &marking);

// Each label this many times, one after the other. Throws Error past kMostLabels.
QList<Label> copied(const QList<Label> &labels, int copies);

// Labels are at most this many at once: 100 full A4 sheets of the smallest labels.
constexpr int kMostLabels = 8000;

// Why no labels are made: the reason in English (text(), as the command line tells it),
// and its kind with the number or value it names, for a window to word in its language.
class Problem : public Error
{
public:
    enum class Kind {
        BadLine,    // number: the list's line that is no value bands mark
        NoValues,   // the list holds none
        BadRange,   // the range runs backwards, or holds no value of the series
        CannotMark, // value: a value of the series the marking cannot show
        TooMany,    // number: the most labels made at once
    };
    Problem(Kind kind, const QString &text, int number = 0, const QString &value = {})
        : Error(text), m_kind(kind), m_number(number), m_value(value)
    {}
    Kind kind() const { return m_kind; }
    int number() const { return m_number; }
    const QString &value() const { return m_value; }

private:
    Kind m_kind;
    int m_number;
    QString m_value;
};

} // namespace Labels

} // namespace vintoral
