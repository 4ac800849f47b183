/*
 * Parses INI text into sections of raw lines, answers lookups straight from those lines, and saves
 * by merging into the file as it then stands. Reads and writes share the same two searches, so
 * both settle on the same line when names repeat. A write changes the lines in memory and is also
 * logged; nothing reaches the disk until close(), which reads the file afresh under a lock,
 * replays the log on it, replaces the file and takes over the merged content. An object dropped
 * without close() loses its writes.
 */
#include "IniFile.h"

#include "core/errors/Error.h"
#include "core/files/AppPaths.h"
#include "core/files/FileAccess.h"
#include "formats/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vintoral {

namespace {

// The name is trimmed, so " Top = 5" gives "Top". A line without "=" gives a null string, which
// compares equal to an empty key; findKey() therefore also checks that the "=" is there.
QString keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

// The size test keeps front() and back() off an empty string. "[]" counts as a section with an
// empty name, while "[a] x" is an ordinary line.
bool isSectionLine(const QString &line)
{
    const QString t = line.trimmed();
    return t.size() >= 2 && t.front() == QLatin1Char('[') && t.back() == QLatin1Char(']');
}

} // namespace

IniFile openSettings()
{
    // The file is read at every use: a failure to read it is told once, and the rest of
    // each later use is skipped just the same.
    static QString told;
    try {
        IniFile ini(AppPaths::settingsFile(), AppPaths::settingsStartingPoint());
        // A success forgets the last failure, so the same failure coming back later is thrown in
        // full again.
        told.clear();
        return ini;
    } catch (const Error &e) {
        if (e.text() == told)
            throw AlreadyTold(e.text());
        told = e.text();
        throw;
    }
}

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    read(m_path);
}

IniFile::IniFile(QString path, const QString &startingPoint)
    : m_path(std::move(path)), m_startingPoint(startingPoint)
{
    // An empty starting point makes this act as the one-argument constructor, and close() then
    // makes no folder.
    m_makeFolder = !startingPoint.isEmpty();
    // exists() follows links and is false for a link whose target is gone. The link test sends
    // that case to the path itself instead of the starting point.
    if (!m_makeFolder || QFileInfo::exists(m_path) || QFileInfo(m_path).isSymLink())
        read(m_path);
    else
        read(startingPoint);
}

void IniFile::read(const QString &path)
{
    const FileAccess::ReadResult file = FileAccess::readFile(path, FileAccess::kSmallFileLimit);
    if (file.status == FileAccess::ReadResult::Missing)
        return;
    // A file that is not read is never written either: nothing in it is lost.
    if (file.status != FileAccess::ReadResult::Ok)
        throw fileError("Cannot open", path, file.reason);

    const QString text = cp1252::decode(file.bytes);
    // Points into m_sections, whose append may move the elements, so it is set again after every
    // append.
    Section *current = nullptr;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\r') &&
               text[end] != QLatin1Char('\n'))
            ++end;
        const QString line = text.mid(start, end - start);
        // CR LF counts as one line end, a lone CR or LF as one too. In "a\r\nb" end stops at 1,
        // moves to 2, and the next line starts at 3.
        if (end < text.size() && text[end] == QLatin1Char('\r') && end + 1 < text.size() &&
            text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;

        if (line.trimmed().isEmpty())
            continue; // the writer puts its own empty line after each section
        if (isSectionLine(line)) {
            const QString t = line.trimmed();
            // The name inside the brackets is not trimmed: "[ a ]" is not found as "a". A repeated
            // section is kept as a second entry, but findSection() stops at the first.
            m_sections.append({t.mid(1, t.size() - 2), {}});
            current = &m_sections.last();
        } else if (current) {
            current->lines.append(line);
        } else {
            m_outside.append(line);
        }
    }
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &s : m_sections) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

qsizetype IniFile::findKey(const Section &section, const QString &key)
{
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        if (keyOf(section.lines[i]).compare(key, Qt::CaseInsensitive) == 0 &&
            section.lines[i].contains(QLatin1Char('=')))
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Section *s = findSection(section);
    if (!s)
        return def;
    const qsizetype i = findKey(*s, key);
    if (i < 0)
        return def;
    const QString &line = s->lines[i];
    // Spaces after the "=" belong to the value: "k= 5" gives " 5".
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).left(kMaxValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    const QString text = readString(section, key, QString());
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return def;
    // Checked by hand because toInt() would accept surrounding spaces. After this only the range
    // can fail, as with 2147483648.
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return def;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : def;
}

// A replaced line takes the caller's spelling and loses its old spacing: " Top = 5" becomes
// "top=7". A value equal to the line held here is not logged, so close() leaves that key as
// another copy may have saved it.
void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + value;
    Section *s = const_cast<Section *>(findSection(section));
    bool changes = true;
    if (!s) {
        m_sections.append({section, {line}});
    } else if (const qsizetype i = findKey(*s, key); i < 0) {
        s->lines.append(line);
    } else if (s->lines[i] != line) {
        s->lines[i] = line;
    } else {
        changes = false;
    }
    if (changes) {
        m_changed = true;
        m_writes.append({section, key, value});
    }
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

// Sections without lines are dropped. The empty line after each section does not pile up over
// saves, since read() skips empty lines.
QByteArray IniFile::serialize() const
{
    QString text;
    for (const QString &line : m_outside)
        text += line + QLatin1String("\r\n");
    for (const Section &s : m_sections) {
        if (s.lines.isEmpty())
            continue;
        text += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
        for (const QString &line : s.lines)
            text += line + QLatin1String("\r\n");
        text += QLatin1String("\r\n");
    }
    return cp1252::encode(text);
}

void IniFile::close()
{
    if (!m_changed || m_path.isEmpty()) // no folder known: nothing is written anywhere
        return;
    QString reason;
    if (m_makeFolder) {
        // the user's configuration folder: made on the first save, readable by the user alone
        const QString folder = QFileInfo(m_path).absolutePath();
        if (!QFileInfo(folder).isDir() && !FileAccess::makeFolders(folder, 0700, &reason))
            throw fileError("Cannot create", m_path, reason);
    }
    // one save at a time in the folder; the window keeps painting while this one waits
    const auto lock = FileAccess::FolderLock::take(
        m_path, kLockWaitMs,
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }, &reason);
    // Held until close() returns, so no other copy that takes this lock can save between the
    // reading below and the replacement.
    if (!lock)
        throw fileError("Cannot create", m_path, reason);
    // the file as it is now, with this object's keys set on it
    IniFile current =
        m_startingPoint.isEmpty() ? IniFile(m_path) : IniFile(m_path, m_startingPoint);
    // Replayed in order, so the last write of a key wins. With top written here and left saved
    // meanwhile by another copy, the file ends up with both.
    for (const Write &w : std::as_const(m_writes))
        current.writeString(w.section, w.key, w.value);
    if (!FileAccess::replaceFile(m_path, current.serialize(), &reason))
        throw fileError("Cannot create", m_path, reason);
    // Reached only once the file is replaced. After a throw the log and the changed mark remain,
    // so a later close() tries again.
    m_outside = current.m_outside;
    m_sections = current.m_sections;
    m_writes.clear();
    m_changed = false;
}

} // namespace vintoral
