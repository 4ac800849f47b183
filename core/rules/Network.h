#pragma once

#include <QList>
#include <QString>

namespace vintoral {

// Resistors joined in series and in parallel: one part, or two or more members in
// series or in parallel, each a network itself. A network is held in one order whatever
// order it was made in (members of the same kind merged into one level, members sorted),
// so two that differ only in the order of their members are equal.
class Network
{
public:
    enum class Kind : quint8 { Part, Series, Parallel };

    static Network part(double ohms);
    // a and b in series or in parallel.
    static Network joined(Kind kind, const Network &a, const Network &b);

    Kind kind() const { return m_kind; }
    double partOhms() const { return m_ohms; }
    const QList<Network> &members() const { return m_members; }

    // Its resistance, worked out from its parts, each taken times factor (1 - t and 1 + t
    // give the ends of a tolerance t).
    double ohms(double factor = 1) const;
    int partCount() const;
    // Its parts' values, ascending, one a part.
    QList<double> parts() const;
    int distinctValues() const;
    double totalOfParts() const;
    // As a user writes it: "101 Ω + 4.22 kΩ", "(1 kΩ ∥ 2.2 kΩ) + 47 Ω".
    QString text() const;

    // The order members are held and written in: networks of more parts first, then
    // single parts, ascending.
    static bool precedes(const Network &a, const Network &b);
    friend bool operator==(const Network &a, const Network &b);

private:
    Kind m_kind = Kind::Part;
    double m_ohms = 0;
    QList<Network> m_members;
};

} // namespace vintoral
