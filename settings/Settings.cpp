/*
 * Translates between the program's settings and the text keys of an IniFile that the caller owns.
 * The functions keep no state of their own, and a write changes only the object in memory until
 * the caller closes it. Reads supply a fallback for missing entries, and choosing a language can
 * update the readme entry along with it.
 */
#include "Settings.h"

#include "core/language/LanguageFile.h"
#include "formats/Cp1252.h"

namespace vintoral::Settings {

QPoint readPosition(const IniFile &ini, QPoint current)
{
    const int top = ini.readInteger(kPositionSection, kTop, current.y());
    const int left = ini.readInteger(kPositionSection, kLeft, current.x());
    return {left, top};
}

void writePosition(IniFile &ini, QPoint position)
{
    ini.writeInteger(kPositionSection, kTop, position.y());
    ini.writeInteger(kPositionSection, kLeft, position.x());
}

QString languageShown(const IniFile &ini)
{
    return ini.readString(kSection, kLanguage, kDefaultLanguage);
}

// Read twice, as the loader always has: an empty value reads as empty, not as the
// default, so it is told from a missing key only with an empty default.
QString languageToLoad(const IniFile &ini)
{
    if (ini.readString(kSection, kLanguage, QString()).isEmpty())
        return kDefaultLanguage;
    return ini.readString(kSection, kLanguage, kDefaultLanguage);
}

// Both sides are put in upper case before comparing, so "INGLES.VTL" also gives readme.txt.
std::optional<QString> readmeForLanguage(const QString &language)
{
    const QString upper = asciiUpper(language);
    if (upper == asciiUpper(kDefaultLanguage))
        return kDefaultReadme;
    if (upper == asciiUpper(kEnglishLanguage))
        return kEnglishReadme;
    return std::nullopt;
}

void writeLanguageChoice(IniFile &ini, const QString &chosen,
                         const std::function<bool(const QString &)> &readmeExists)
{
    ini.writeString(kSection, kLanguage, chosen);
    if (const auto readme = readmeForLanguage(chosen)) {
        ini.writeString(kSection, kReadme, *readme);
        return;
    }
    // Only the last dot counts: "a.b.vtl" looks for "a.b.txt". A name with no dot, or with its
    // only dot in front, has no base name to use.
    const qsizetype dot = chosen.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || !readmeExists)
        return;
    const QString sameName = chosen.left(dot) + QStringLiteral(".txt");
    // The storage check runs first, so readmeExists is not asked about a name that could not be
    // kept: 252 characters before the dot make 256 with ".txt", one over the limit.
    if (canStore(sameName) && readmeExists(sameName))
        ini.writeString(kSection, kReadme, sameName);
}

// A line break inside a value would be read back as the start of another line. An empty value
// passes.
bool canStore(const QString &value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return false;
    }
    return value.size() <= IniFile::kMaxValue && cp1252::canEncode(value);
}

int readBands(const IniFile &ini)
{
    const int bands = ini.readInteger(kSection, kBands, 4);
    // A stored 7 reads as 4, the same as a missing key.
    return bands == 5 || bands == 6 ? bands : 4;
}

void writeBands(IniFile &ini, int bands)
{
    ini.writeInteger(kSection, kBands, bands);
}

QString readme(const IniFile &ini)
{
    return ini.readString(kSection, kReadme, kDefaultReadme);
}

} // namespace vintoral::Settings
