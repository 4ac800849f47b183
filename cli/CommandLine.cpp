#include "CommandLine.h"

#include "core/ColourTable.h"
#include "core/Decimal.h"
#include "core/Error.h"
#include "core/FileAccess.h"
#include "core/LanguageFile.h"
#include "core/PreciseBands.h"
#include "core/Resistor.h"
#include "core/StandardValues.h"
#include "core/TypedValue.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace vintoral::CommandLine {

namespace {

using StandardValues::Series;

struct BadInput
{
    QString message;
};

std::optional<Decimal> decimalOf(const QString &whole, const QString &fraction, int exponent)
{
    return Decimal::fromParts(whole, fraction, exponent);
}

// "4k7", "4.7k", "4,7k", "4R7", "R47", "2M2", "470", with or without Ω, "ohm" or "ohms".
Decimal parseValue(const QString &given)
{
    QString t = given.trimmed();
    for (const QString &suffix : {QStringLiteral("ohms"), QStringLiteral("ohm"),
                                  QStringLiteral("\u03A9"), QStringLiteral("\u2126")}) {
        if (t.endsWith(suffix, Qt::CaseInsensitive)) {
            t.chop(suffix.size());
            t = t.trimmed();
            break;
        }
    }
    const auto exponentOf = [](QChar letter) -> std::optional<int> {
        switch (letter.unicode()) {
        case 'R':
        case 'r':
            return 0;
        case 'k':
        case 'K':
            return 3;
        case 'M':
            return 6;
        default:
            return std::nullopt;
        }
    };
    static const QRegularExpression letterInside(QStringLiteral("^(\\d*)([A-Za-z])(\\d*)$"));
    static const QRegularExpression plain(QStringLiteral("^(\\d+)(?:[.,](\\d+))?([A-Za-z]?)$"));
    std::optional<Decimal> d;
    if (const auto m = letterInside.match(t); m.hasMatch()) {
        if (const auto e = exponentOf(m.captured(2).front()))
            d = decimalOf(m.captured(1), m.captured(3), *e);
        else if (m.captured(2) == QLatin1String("m"))
            throw BadInput{
                QStringLiteral("'%1': write M for mega-ohms (m would be milli-ohms)").arg(given)};
    } else if (const auto p = plain.match(t); p.hasMatch()) {
        const QString letter = p.captured(3);
        const auto e = letter.isEmpty() ? std::optional<int>(0) : exponentOf(letter.front());
        if (e)
            d = decimalOf(p.captured(1), p.captured(2), *e);
    }
    if (!d)
        throw BadInput{QStringLiteral("'%1' is not a resistance (examples: 4k7, 4.7k, 4R7, "
                                      "R47, 2M2, 470)")
                           .arg(given)};
    return *d;
}

QString ohmsText(double ohms)
{
    const ValueUnit unit = unitOf(ohms);
    const QString number =
        QString::number(ohms / Decimal{1, exponentOfUnit(unit)}.value(), 'g', 15);
    switch (unit) {
    case ValueUnit::Kilo:
        return number + QStringLiteral(" k\u03A9");
    case ValueUnit::Mega:
        return number + QStringLiteral(" M\u03A9");
    default:
        return number + QStringLiteral(" \u03A9");
    }
}

QString percentText(double percent)
{
    return QStringLiteral("\u00B1") + QString::number(percent, 'g', 15) + QLatin1Char('%');
}

QJsonObject describe(double ohms, std::optional<double> tolerance, std::optional<int> ppm,
                     const QList<int> &bands)
{
    QJsonObject o;
    o[QStringLiteral("ohms")] = ohms;
    o[QStringLiteral("tolerance_percent")] = tolerance ? QJsonValue(*tolerance) : QJsonValue();
    o[QStringLiteral("ppm_per_kelvin")] = ppm ? QJsonValue(*ppm) : QJsonValue();
    QJsonArray names;
    for (int code : bands)
        names.append(englishName(code));
    o[QStringLiteral("bands")] = names;
    const auto series = StandardValues::smallestSeriesOf(ohms);
    o[QStringLiteral("series")] =
        series ? QJsonValue(StandardValues::nameOf(*series)) : QJsonValue();
    return o;
}

// The model's reasons are the command line's bad input.
Resistor marked(Decimal value, int count, double tolerance, int ppmCode)
{
    try {
        return Resistor::mark(value, count, tolerance, ppmCode);
    } catch (const Error &e) {
        throw BadInput{e.text()};
    }
}

QJsonObject describe(const Resistor &r)
{
    return describe(r.ohms(), r.tolerancePercent(), r.ppmPerKelvin(), r.bands());
}

// An SMD code or a value to look up carries no tolerance: its bands are those of the
// usual part, with their tolerance; none when no resistor's bands mark it, with why.
QJsonObject describeUsualMarking(Decimal value)
{
    try {
        return describe(Resistor::usualMarking(value));
    } catch (const Error &e) {
        QJsonObject o = describe(value.value(), std::nullopt, std::nullopt, {});
        o[QStringLiteral("bands")] = QJsonValue();
        o[QStringLiteral("bands_missing_because")] = e.text();
        return o;
    }
}

struct SmdReading
{
    Decimal value;
    QString notation;
    double ohms() const { return value.value(); }
};

QList<SmdReading> readSmd(const QString &given)
{
    const QString code = given.trimmed().toUpper();
    QList<SmdReading> readings;
    static const QRegularExpression digits3(QStringLiteral("^\\d{3}$"));
    static const QRegularExpression digits4(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression rNotation(QStringLiteral("^(\\d*)R(\\d*)$"));
    static const QRegularExpression eia96(QStringLiteral("^(\\d{2})([A-Z])$"));
    if (code == QLatin1String("0") || code == QLatin1String("00") || code == QLatin1String("000") ||
        code == QLatin1String("0000")) {
        readings.append({{0, 0}, QStringLiteral("zero-ohm link")});
        return readings;
    }
    if (digits3.match(code).hasMatch()) {
        readings.append({Decimal{code.left(2).toLongLong(), code.mid(2).toInt()},
                         QStringLiteral("three digits")});
    }
    if (digits4.match(code).hasMatch()) {
        readings.append({Decimal{code.left(3).toLongLong(), code.mid(3).toInt()},
                         QStringLiteral("four digits")});
    }
    if (const auto m = rNotation.match(code); m.hasMatch()) {
        // R notation only: a code with R is never read as EIA-96
        if (const auto d = decimalOf(m.captured(1), m.captured(2), 0))
            readings.append({*d, QStringLiteral("R notation")});
        return readings;
    }
    if (const auto m = eia96.match(code); m.hasMatch()) {
        const int index = m.captured(1).toInt();
        static const QHash<QChar, int> kLetters = {{'Z', -3}, {'Y', -2}, {'X', -1}, {'S', -1},
                                                   {'A', 0},  {'B', 1},  {'H', 1},  {'C', 2},
                                                   {'D', 3},  {'E', 4},  {'F', 5}};
        const auto letter = kLetters.constFind(m.captured(2).front());
        const QList<int> &e96 = StandardValues::values(Series::E96);
        if (index >= 1 && index <= 96 && letter != kLetters.constEnd())
            readings.append({Decimal{e96[index - 1], *letter}, QStringLiteral("EIA-96")});
    }
    return readings;
}

class Arguments
{
public:
    explicit Arguments(const QStringList &args) : m_args(args) {}
    bool has(const QString &option) const { return m_args.contains(option); }
    std::optional<QString> value(const QString &option) const
    {
        const qsizetype i = m_args.indexOf(option);
        if (i < 0)
            return std::nullopt;
        if (i + 1 >= m_args.size() || m_args[i + 1].startsWith(QLatin1String("--")))
            throw BadInput{QStringLiteral("%1 needs a value").arg(option)};
        return m_args[i + 1];
    }
    QStringList valuesAfter(const QString &option) const
    {
        QStringList values;
        for (qsizetype i = m_args.indexOf(option) + 1; i < m_args.size(); ++i) {
            if (m_args[i].startsWith(QLatin1String("--")))
                break;
            values << m_args[i];
        }
        return values;
    }

private:
    QStringList m_args;
};

double parsePercent(const QString &text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.startsWith(QStringLiteral("\u00B1")))
        t.remove(0, 1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v <= 0)
        throw BadInput{
            QStringLiteral("'%1' is not a tolerance in percent (5, 1, 0.5 ...)").arg(text)};
    return v;
}

const QStringList &programOptions()
{
    static const QStringList known = {
        "--bands",  "--value", "--tolerance", "--bands-count", "--ppm", "--smd", "--nearest",
        "--series", "--json",  "--help",      "--version",     "-h",    "-V"};
    return known;
}

int runChecked(const QStringList &arguments, QTextStream &out,
               const QHash<QString, int> &extraColourNames)
{
    const QStringList &known = programOptions();
    for (const QString &a : arguments) {
        if (a.startsWith(QLatin1String("--")) && !known.contains(a))
            throw BadInput{QStringLiteral("unknown option %1 (see --help)").arg(a)};
    }
    const Arguments args(arguments);
    if (args.has(QStringLiteral("--help")) || args.has(QStringLiteral("-h"))) {
        out << usage();
        return 0;
    }
    if (args.has(QStringLiteral("--version")) || args.has(QStringLiteral("-V"))) {
        out << "Vintoral 1.0\n";
        return 0;
    }
    const bool json = args.has(QStringLiteral("--json"));
    const auto print = [&](const QJsonObject &o, const QString &text) {
        if (json)
            out << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
        else
            out << text << '\n';
    };
    const auto seriesLine = [](double ohms) {
        const auto s = StandardValues::smallestSeriesOf(ohms);
        return s ? QStringLiteral("standard: ") + StandardValues::nameOf(*s)
                 : QStringLiteral("standard: none");
    };

    if (args.has(QStringLiteral("--bands"))) {
        const QStringList names = args.valuesAfter(QStringLiteral("--bands"));
        if (names.size() != 1 && (names.size() < 3 || names.size() > 6))
            throw BadInput{QStringLiteral("--bands takes 3 to 6 colours (or black alone), not %1")
                               .arg(names.size())};
        QList<int> codes;
        for (const QString &name : names) {
            const auto code = codeOfEnglishName(name);
            const int extra = extraColourNames.value(name.toLower(), -1);
            if (!code && extra < 0)
                throw BadInput{QStringLiteral("unknown colour '%1'").arg(name)};
            codes << (code ? *code : extra);
        }
        const auto r = Resistor::read(codes);
        if (!r)
            throw BadInput{
                QStringLiteral("these colours read as no resistor: %1").arg(names.join(' '))};
        QString text = ohmsText(r->ohms());
        if (r->tolerancePercent())
            text += QLatin1Char(' ') + percentText(*r->tolerancePercent());
        if (r->ppmPerKelvin())
            text += QStringLiteral(" %1 ppm/K").arg(*r->ppmPerKelvin());
        print(describe(*r), text + QLatin1Char('\n') + seriesLine(r->ohms()));
        return 0;
    }

    if (const auto given = args.value(QStringLiteral("--value"))) {
        const Decimal value = parseValue(*given);
        int count = 4;
        if (const auto c = args.value(QStringLiteral("--bands-count"))) {
            count = c->toInt();
            if (count < 4 || count > 6)
                throw BadInput{QStringLiteral("--bands-count is 4, 5 or 6, not '%1'").arg(*c)};
        }
        double tolerance = count == 4 ? 5 : 1;
        if (const auto t = args.value(QStringLiteral("--tolerance")))
            tolerance = parsePercent(*t);
        int ppmCode = precise::kDefaultCoefficient;
        if (count == 6) {
            if (const auto p = args.value(QStringLiteral("--ppm"))) {
                bool ok = false;
                const int ppm = p->trimmed().toInt(&ok);
                const auto code = ok ? codeOfCoefficient(ppm) : std::nullopt;
                if (!code)
                    throw BadInput{QStringLiteral("no coefficient band shows %1 ppm/K").arg(*p)};
                ppmCode = *code;
            }
        }
        const Resistor r = marked(value, count, tolerance, ppmCode);
        QStringList names;
        for (int code : r.bands())
            names << englishName(code);
        print(describe(r), names.join(' '));
        return 0;
    }

    if (const auto code = args.value(QStringLiteral("--smd"))) {
        const QList<SmdReading> readings = readSmd(*code);
        if (readings.isEmpty())
            throw BadInput{
                QStringLiteral("'%1' reads as no SMD code (472, 4702, 4R7, 01C)").arg(*code)};
        QJsonObject o = describeUsualMarking(readings.front().value);
        QJsonArray all;
        QStringList lines;
        for (const SmdReading &r : readings) {
            all.append(QJsonObject{{"ohms", r.ohms()}, {"notation", r.notation}});
            lines << QStringLiteral("%1 (%2)").arg(ohmsText(r.ohms()), r.notation);
        }
        o[QStringLiteral("readings")] = all;
        o[QStringLiteral("notation")] = readings.front().notation;
        print(o, lines.join(QLatin1Char('\n')));
        return 0;
    }

    if (const auto given = args.value(QStringLiteral("--nearest"))) {
        const Decimal value = parseValue(*given);
        const double ohms = value.value();
        const auto name = args.value(QStringLiteral("--series"));
        if (!name)
            throw BadInput{QStringLiteral("--nearest needs --series (E3 to E192)")};
        const auto series = StandardValues::seriesNamed(*name);
        if (!series)
            throw BadInput{QStringLiteral("unknown series '%1' (E3, E6, E12, E24, E48, E96, E192)")
                               .arg(*name)};
        const auto n = StandardValues::nearest(*series, ohms);
        if (!n)
            throw BadInput{QStringLiteral("%1 has no standard neighbours").arg(*given)};
        QJsonObject o = describeUsualMarking(value);
        o[QStringLiteral("below")] = n->below;
        o[QStringLiteral("above")] = n->above;
        print(o,
              QStringLiteral("below: %1\nabove: %2").arg(ohmsText(n->below), ohmsText(n->above)));
        return 0;
    }
    throw BadInput{QStringLiteral("nothing to do: give --bands, --value, --smd or --nearest "
                                  "(see --help)")};
}

} // namespace

QString usage()
{
    return QStringLiteral(
        "Usage: vintoral [option...]\n"
        "Without options, opens the window.\n"
        "\n"
        "  --bands C1 C2 C3 [C4 [C5 [C6]]]   read 3 to 6 colours (English names or those of\n"
        "                                    the language files), e.g. red violet orange gold\n"
        "  --value V [--tolerance T] [--bands-count 4|5|6] [--ppm N]\n"
        "                                    the colours of a value: 4k7, 4.7k, 4,7k, 4R7, R47,\n"
        "                                    2M2, 470 (with or without ohm); T in percent\n"
        "  --smd CODE                        read an SMD code: 472, 4702, 4R7, 01C (EIA-96)\n"
        "  --nearest V --series E24          the standard values below and above V\n"
        "  --json                            print one JSON object\n"
        "  -h, --help; -V, --version\n"
        "\n"
        "Exit status: 0 done, 2 bad input.\n");
}

bool isCommandLineCall(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (programOptions().contains(a.section(QLatin1Char('='), 0, 0)))
            return true;
    }
    return false;
}

int run(const QStringList &arguments, QTextStream &out, QTextStream &err,
        const QHash<QString, int> &extraColourNames)
{
    try {
        return runChecked(arguments, out, extraColourNames);
    } catch (const BadInput &e) {
        err << "vintoral: " << e.message << '\n';
        return 2;
    }
}

QHash<QString, int> colourNamesOfLanguageFiles(const QString &folder)
{
    QHash<QString, int> names;
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    for (const QString &file : FileAccess::filesMatching(folder, LanguageFile::kFileMask)) {
        try {
            const QStringList lines = LanguageFile::read(dir.filePath(file));
            for (int code : allColourCodes()) {
                if (code == kNoBandPicked)
                    continue; // no band is no colour to name
                const QString name = lines.value(captionLineOfCode(code)).trimmed().toLower();
                if (!name.isEmpty())
                    names.insert(name, code);
            }
        } catch (...) {
            // a file that cannot be read gives no names
        }
    }
    return names;
}

} // namespace vintoral::CommandLine
