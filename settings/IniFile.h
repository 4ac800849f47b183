#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vintoral {

// An INI text file held in memory between open and close. Windows-1252, CR LF lines.
// Section and key names are found without regard to case; a value is everything
// after the first "=". Only an appended or replaced line marks the object changed,
// and only a changed object rewrites the file when closed. A missing file reads as
// empty and is never created by reading.
class IniFile
{
public:
    // Reads the whole file if it exists; throws Error "Cannot open file ..." when it
    // exists and cannot be read, is no regular file or is over 1 MiB.
    explicit IniFile(QString path);
    // The same, but while path does not exist the starting point is read in its place
    // (the same errors, naming it); a save still goes to path, making its folder (for
    // the user alone) when it is missing.
    IniFile(QString path, const QString &startingPoint);

    QString readString(const QString &section, const QString &key, const QString &def) const;
    // A signed 32-bit decimal; anything else, out-of-range values included, is def.
    int readInteger(const QString &section, const QString &key, int def) const;
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    // Saves if changed, replacing the file at once (a temporary file renamed over it),
    // so a failed save leaves the old file whole; throws Error "Cannot create file ...".
    // Another copy of the program may have saved since this one read the file: under
    // the folder's lock the file is read again and only the keys written here change,
    // so each copy's keys stay. Temporary files a killed save left are removed then.
    void close();

    // How long a save waits for another copy's save to end before it gives up.
    static constexpr int kLockWaitMs = 5000;

    bool changed() const { return m_changed; }
    const QString &path() const { return m_path; }

    // The longest value a read gives.
    static constexpr int kMaxValue = 255;

private:
    struct Section
    {
        QString name;
        QStringList lines;
    };

    const Section *findSection(const QString &name) const;
    static qsizetype findKey(const Section &section, const QString &key);
    QByteArray serialize() const;

    void read(const QString &path);

    QString m_path;
    QString m_startingPoint;
    bool m_makeFolder = false;
    struct Write
    {
        QString section, key, value;
    };
    QList<Write> m_writes; // the values this object set, in order
    QStringList m_outside; // lines before the first section, kept as they were
    QList<Section> m_sections;
    bool m_changed = false;
};

// The settings file, "Vintoral.ini", opened where it lies: beside the executable, or in
// the user's configuration folder when the program's folder cannot be written, read
// from the installed copy until the user has one. A failure to read it that was thrown
// the last time is thrown again as AlreadyTold.
IniFile openSettings();

} // namespace vintoral
