/*
 * Holds resistor networks as trees in a canonical form, built from the leaves up. part() makes a
 * leaf and joined() combines two networks, flattening members of its own kind and sorting them by
 * precedes(), which lets equality compare two trees member by member. Resistance, counts and text
 * are worked out by walking the tree on each call.
 */
#include "core/rules/Network.h"

#include "core/numbers/ValueText.h"

#include <algorithm>

namespace vintoral {

Network Network::part(double ohms)
{
    Network n;
    n.m_ohms = ohms;
    return n;
}

Network Network::joined(Kind kind, const Network &a, const Network &b)
{
    Network n;
    n.m_kind = kind;
    for (const Network *m : {&a, &b}) {
        // a series in a series is one series, and so for parallel
        if (m->m_kind == kind)
            n.m_members << m->m_members;
        else
            n.m_members << *m;
    }
    // Either input may bring several members, so the merged list is sorted afresh; operator==
    // compares the lists in order and would otherwise tell a + b from b + a.
    std::sort(n.m_members.begin(), n.m_members.end(), precedes);
    return n;
}

double Network::ohms(double factor) const
{
    switch (m_kind) {
    case Kind::Part:
        return m_ohms * factor;
    case Kind::Series: {
        double sum = 0;
        for (const Network &m : m_members)
            sum += m.ohms(factor);
        return sum;
    }
    case Kind::Parallel: {
        double conductance = 0;
        // 1 kΩ and 2.2 kΩ give 0.001 + 0.000455 S, so about 687.5 Ω. The factor is passed down and
        // applied at the single parts only.
        for (const Network &m : m_members)
            conductance += 1 / m.ohms(factor);
        return 1 / conductance;
    }
    }
    return 0;
}

int Network::partCount() const
{
    if (m_kind == Kind::Part)
        return 1;
    int count = 0;
    for (const Network &m : m_members)
        count += m.partCount();
    return count;
}

QList<double> Network::parts() const
{
    if (m_kind == Kind::Part)
        return {m_ohms};
    QList<double> all;
    for (const Network &m : m_members)
        all << m.parts();
    std::sort(all.begin(), all.end());
    return all;
}

int Network::distinctValues() const
{
    QList<double> all = parts();
    // unique() drops equal neighbours only, which is enough because parts() returns its list
    // sorted: 100, 100, 220 counts as 2.
    return int(std::unique(all.begin(), all.end()) - all.begin());
}

double Network::totalOfParts() const
{
    double total = 0;
    for (double p : parts())
        total += p;
    return total;
}

QString Network::text() const
{
    if (m_kind == Kind::Part)
        return ValueText::ohmsText(m_ohms);
    QStringList words;
    for (const Network &m : m_members)
        words << (m.m_kind == Kind::Part ? m.text()
                                         : QLatin1Char('(') + m.text() + QLatin1Char(')'));
    return words.join(m_kind == Kind::Series ? QStringLiteral(" + ") : QStringLiteral(" \u2225 "));
}

bool Network::precedes(const Network &a, const Network &b)
{
    const bool aPart = a.m_kind == Kind::Part;
    const bool bPart = b.m_kind == Kind::Part;
    if (aPart != bPart)
        return bPart;
    if (aPart)
        return a.m_ohms < b.m_ohms;
    const int aCount = a.partCount();
    const int bCount = b.partCount();
    if (aCount != bCount)
        return aCount > bCount;
    if (a.m_kind != b.m_kind)
        return a.m_kind == Kind::Series;
    // With kind and part count equal, the first differing pair of members decides. Equal networks
    // find no such pair, so neither precedes the other, as std::sort requires.
    return std::lexicographical_compare(a.m_members.begin(), a.m_members.end(), b.m_members.begin(),
                                        b.m_members.end(), precedes);
}

bool operator==(const Network &a, const Network &b)
{
    // m_ohms stays 0 in a joined network, so there the kind and the members decide.
    return a.m_kind == b.m_kind && a.m_ohms == b.m_ohms && a.m_members == b.m_members;
}

} // namespace vintoral
