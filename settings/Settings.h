#pragma once

#include "settings/IniFile.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace vintoral {

// What the program keeps in Vintoral.ini, and the small operations the windows do with
// it. The handlers still open and close the file themselves, around these calls.
namespace Settings {

// The position keys were first written under this spelling; section names are found
// without regard to case, and the spelling of the write that creates the section stays.
inline const QString kPositionSection = QStringLiteral("configuracion");
inline const QString kSection = QStringLiteral("Configuracion");
inline const QString kTop = QStringLiteral("top");
inline const QString kLeft = QStringLiteral("left");
inline const QString kLanguage = QStringLiteral("Idioma");
inline const QString kReadme = QStringLiteral("Idiomatxt");
// How many bands the main window reads: 4, 5 or 6. Written only when the user changes it.
inline const QString kBands = QStringLiteral("Bandas");

inline const QString kDefaultLanguage = QStringLiteral("espa\u00F1ol.vtl");
inline const QString kEnglishLanguage = QStringLiteral("ingles.vtl");
inline const QString kDefaultReadme = QStringLiteral("leeme.txt");
inline const QString kEnglishReadme = QStringLiteral("readme.txt");

// The saved place of the main window: top first, then left, each falling back to the
// place given.
QPoint readPosition(const IniFile &ini, QPoint current);
void writePosition(IniFile &ini, QPoint position);

// The name the chooser shows for the chosen language: the stored one, or the default
// file's name when none is stored.
QString languageShown(const IniFile &ini);
// The language file to load: the stored name, or the default file when the key is
// missing or empty.
QString languageToLoad(const IniFile &ini);
// A pick: the chosen name, and the readme that goes with it where one is known: the
// designed pairs, else a readme of the same base name that exists ("aleman.vtl" and
// "aleman.txt"); for any other file the readme is left as it was.
void writeLanguageChoice(IniFile &ini, const QString &chosen,
                         const std::function<bool(const QString &)> &readmeExists = {});
// The readme that goes with a language file: leeme.txt for español.vtl and readme.txt
// for ingles.vtl (letters a to z compared without regard to case), none for any other.
std::optional<QString> readmeForLanguage(const QString &language);

// Whether the settings file can store this value and give it back unchanged: one line
// (no CR, LF or NUL) of Windows-1252 characters, no longer than a read gives back.
bool canStore(const QString &value);

// The band mode: 4, 5 or 6; anything else, or nothing, is 4.
int readBands(const IniFile &ini);
void writeBands(IniFile &ini, int bands);

// The readme file the readme window shows.
QString readme(const IniFile &ini);

} // namespace Settings

} // namespace vintoral
