#pragma once

// The roads of the main window as the tables of the reading's and the window's suites
// write them, one step a road, performed on a Reading (here) or on the real window (in the
// window's suite):
//   pick B C    band B's button, then colour C in the palette
//   again C     a right click on the first band: the palette for the band chosen last
//   type TEXT   the characters typed one by one into the entry, as it takes them
//   erase       Backspace at the end of the entry
//   unit R|K|M  a unit radio button; tol N the tolerance radio button capN
//   compute, clear (Limpiar todo), bands N (Ver > N bandas), up, down (Page Up, Down)

#include "core/reading/Reading.h"
#include "core/rules/ColourTable.h"

#include <QTest>

// A colour as the tables write it: its English name, or "none" for no band.
inline QString nameOf(int code)
{
    return vintoral::isNoBand(code) ? QStringLiteral("none") : vintoral::englishName(code);
}

inline int codeNamed(const QString &name)
{
    // the palette's no-band row
    return name == QLatin1String("none") ? vintoral::kNoBandPicked
                                         : *vintoral::codeOfEnglishName(name);
}

inline vintoral::ValueUnit unitNamed(const QString &letter)
{
    return letter == QLatin1String("K")   ? vintoral::ValueUnit::Kilo
           : letter == QLatin1String("M") ? vintoral::ValueUnit::Mega
                                          : vintoral::ValueUnit::Ohms;
}

inline void perform(vintoral::Reading &r, const QString &step)
{
    const QStringList w = step.trimmed().split(QLatin1Char(' '));
    const QString &verb = w.front();
    if (verb == QLatin1String("pick")) {
        r.chooseBand(w[1].toInt());
        r.pick(codeNamed(w[2]));
    } else if (verb == QLatin1String("again")) {
        r.pick(codeNamed(w[1]));
    } else if (verb == QLatin1String("type")) {
        for (const QChar c : w.mid(1).join(QLatin1Char(' '))) {
            // the entry takes no character past its limit
            if (r.entry().size() < r.entryLimit())
                r.type(r.entry() + c);
        }
    } else if (verb == QLatin1String("erase")) {
        if (!r.entry().isEmpty())
            r.type(r.entry().chopped(1));
    } else if (verb == QLatin1String("unit")) {
        r.setUnit(unitNamed(w[1]));
    } else if (verb == QLatin1String("tol")) {
        r.setTolerance(w[1].toInt());
    } else if (verb == QLatin1String("compute")) {
        r.compute();
    } else if (verb == QLatin1String("clear")) {
        r.clearAll();
    } else if (verb == QLatin1String("bands")) {
        r.setBandCount(w[1].toInt());
    } else if (verb == QLatin1String("up") || verb == QLatin1String("down")) {
        r.step(verb == QLatin1String("up") ? 1 : -1);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}

inline QString shownBands(const vintoral::Reading &r)
{
    QStringList names;
    for (int n = 1; n <= r.bandCount(); ++n)
        names << nameOf(r.shownCode(n));
    return names.join(QLatin1Char(' '));
}
