/*
 * Reads a user's texts into checked numbers and a list of parts, with a default for each empty
 * text, then has a solver answer from them. The constructor stops at the first text that throws,
 * so the order of its steps decides which problem is told. Once built, the query no longer
 * changes, and answersOf() can run repeatedly on it.
 */
#include "core/reading/CombinationQuery.h"

#include "core/errors/Error.h"
#include "core/numbers/ValueText.h"
#include "core/rules/StandardValues.h"

#include <cmath>

namespace vintoral {

namespace {

// What f gives, or its problem named by the field it was found in.
template <typename F>
auto inField(CombinationQuery::Field field, F f)
{
    try {
        return f();
    } catch (const PartsProblem &p) {
        // Other exceptions pass through without a field.
        throw CombinationQuery::Problem(p, field);
    }
}

// A resistance given to a field, in ohms; the default when it is not given.
double ohmsOf(const QString &given, const char *field, double otherwise)
{
    if (given.isEmpty())
        return otherwise;
    return PartValues::ohmsOf(given, QLatin1String(field) + QLatin1String(" is a value"));
}

int wholeNumberOf(const QString &given, const char *field, int least, int most, int otherwise)
{
    return given.isEmpty() ? otherwise
                           : ValueText::wholeNumberOf(given, QLatin1String(field), least, most);
}

} // namespace

CombinationQuery::CombinationQuery(const Texts &texts) : m_divider(texts.divider)
{
    if (m_divider) {
        m_target = inField(Field::Target, [&] { return CombinationSolver::ratioOf(texts.target); });
        // A divider has at least a top and a bottom part, so 2 is both the least and the default,
        // in place of the member's 3.
        m_mostParts =
            wholeNumberOf(texts.parts, "--parts", 2, CombinationSolver::kMostDividerParts, 2);
    } else {
        m_target = inField(Field::Target, [&] {
            return PartValues::ohmsOf(texts.target, QStringLiteral("the target is a value"));
        });
        m_mostParts = wholeNumberOf(texts.parts, "--parts", 1, CombinationSolver::kMostParts, 3);
    }
    m_best = wholeNumberOf(texts.top, "--top", 1, 100, 1);
    if (m_divider) {
        m_total.from = ohmsOf(texts.totalFrom, "--total-from", 0);
        // The limit TotalRange starts with is its own default here. Equal ends pass the check
        // below.
        m_total.to = ohmsOf(texts.totalTo, "--total-to", m_total.to);
        if (m_total.from > m_total.to)
            throw Error(
                QStringLiteral("the total runs backwards: %1 is above %2")
                    .arg(ValueText::ohmsText(m_total.from), ValueText::ohmsText(m_total.to)));
    }
    const double from = inField(Field::From, [&] { return ohmsOf(texts.from, "--from", 10); });
    const double to = inField(Field::To, [&] { return ohmsOf(texts.to, "--to", 1e6); });
    // The stock text is fetched only now, so a target or range that does not read is told first.
    if (texts.stock) {
        if (!texts.series.isEmpty())
            throw Error(QStringLiteral("give --series or --stock, not both"));
        m_parts =
            inField(Field::None, [&] { return PartValues::ofStock(texts.stock(), from, to); });
    } else {
        m_parts = inField(Field::None, [&] {
            return PartValues::ofSeries(
                StandardValues::seriesCalled(texts.series.isEmpty() ? QStringView(u"E24")
                                                                    : QStringView(texts.series)),
                from, to);
        });
    }
    QList<double> excluded;
    for (const QString &given : texts.excluded)
        excluded << inField(Field::Excluded, [&] {
            return PartValues::ohmsOf(given, QStringLiteral("--exclude is a value"));
        });
    // Both branches above assign m_parts whole, so the exclusions and the tolerance must come
    // after them or be overwritten.
    inField(Field::None, [&] {
        m_parts.exclude(excluded);
        return 0;
    });
    if (!texts.tolerance.isEmpty())
        m_parts.tolerancePercent = ValueText::tolerancePercentOf(texts.tolerance);
}

CombinationQuery::Answers CombinationQuery::answersOf(const CombinationSolver &solver,
                                                      const std::atomic<bool> *stop) const
{
    Answers a;
    // Only the list for this kind of query is filled; the other stays empty.
    if (m_divider)
        a.dividers =
            solver.divide(m_target, m_mostParts, m_best, m_total, m_parts.tolerancePercent, stop);
    else
        a.networks = solver.combine(m_target, m_mostParts, m_best, m_parts.tolerancePercent, stop);
    return a;
}

double CombinationQuery::shortened(double x)
{
    // The trip through text drops noise past the sixth digit: 4699.9996 becomes "4700", then 4700,
    // and compares equal to an exact 4700.
    return QString::number(x, 'g', 6).toDouble();
}

QString CombinationQuery::errorPercentText(double error)
{
    // The error is a fraction: 0.00135 gives "+0.135%". Anything under 5e-13 counts as zero, so
    // rounding noise shows no sign. A minus comes from number() itself.
    if (std::abs(error) < 5e-13)
        return QStringLiteral("0%");
    return (error > 0 ? QStringLiteral("+") : QString()) + QString::number(error * 100, 'g', 3) +
           QLatin1Char('%');
}

} // namespace vintoral
