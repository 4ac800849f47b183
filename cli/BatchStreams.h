#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringConverter>
#include <QStringView>
#include <QTextStream>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace vintoral::CommandLine {

// The lines a call reads and the answers it writes: bounded lines for a list, and a
// batch's lines in and answers out in blocks.

// Whether what was written so far has reached the output: false when the output cannot
// take it (a full disk, a closed pipe).
bool delivered(QTextStream &out);

// Whether more of an input can be read without waiting for it: a file, or a pipe whose
// writer is ahead. Text in memory never makes anyone wait.
bool readsWithoutWaiting(const QIODevice *device);
// Why an input could not be read to its end (a folder, a device that fails); empty when
// it could.
QString readFailure(const QIODevice *device);

// The lines of an input, one at a time as they come (a script may wait for each
// answer): however long a line is, no more than the bound of it is held at once. A line
// over the bound is given as such, without its characters.
class BoundedLines
{
public:
    static constexpr qsizetype kLongestLine = 64 * 1024;
    enum Kind { Line, TooLong, End };

    explicit BoundedLines(QTextStream &in) : m_in(in) {}

    Kind next(QString *line)
    {
        if (!m_in.readLineInto(line, kLongestLine + 1))
            return End;
        if (line->size() <= kLongestLine) {
            if (line->endsWith(QLatin1Char('\r')))
                line->chop(1);
            return Line;
        }
        // the rest of the line, a bound's worth at a time, until its end
        QString rest;
        while (m_in.readLineInto(&rest, kLongestLine + 1) && rest.size() > kLongestLine) {
        }
        line->clear();
        return TooLong;
    }

    // Why the input could not be read to its end (a folder, a device that fails); empty
    // when it could.
    QString failure() const { return readFailure(m_in.device()); }

private:
    QTextStream &m_in;
};

// A batch's input, a line at a time as it comes: the lines BoundedLines gives, read from
// the device in blocks and decoded as the text stream decodes them (UTF-8, or the
// Unicode a byte-order mark names), each line a view of the text read, not a string of
// its own. A stream on a string is read from its string.
class BatchInput
{
public:
    explicit BatchInput(QTextStream &in) : m_device(in.device())
    {
        if (!m_device && in.string()) {
            m_text = in.string()->sliced(std::min<qsizetype>(in.pos(), in.string()->size()));
            m_atEnd = true;
        }
        if (!m_device)
            m_atEnd = true;
    }

    // The next line, valid until the next call.
    BoundedLines::Kind next(QStringView *line)
    {
        for (bool tooLong = false;;) {
            const QStringView pending = QStringView(m_text).sliced(m_start);
            const qsizetype end = pending.indexOf(u'\n');
            if (end >= 0 || (m_atEnd && !pending.isEmpty())) {
                QStringView found = end >= 0 ? pending.first(end) : pending;
                m_start += end >= 0 ? end + 1 : pending.size();
                if (end >= 0 && found.endsWith(u'\r')) // the text stream's "\r\n"
                    found.chop(1);
                if (tooLong || found.size() > BoundedLines::kLongestLine) {
                    *line = {};
                    return BoundedLines::TooLong;
                }
                if (found.endsWith(u'\r'))
                    found.chop(1);
                *line = found;
                return BoundedLines::Line;
            }
            if (m_atEnd) {
                *line = {};
                return tooLong ? BoundedLines::TooLong : BoundedLines::End;
            }
            // no line end yet: a line over the bound is dropped as it comes (a "\r" that
            // ends what was read may be the first half of its line end)
            if (pending.size() - (pending.endsWith(u'\r') ? 1 : 0) > BoundedLines::kLongestLine) {
                tooLong = true;
                m_text.clear();
                m_start = 0;
            } else if (m_start > 0) {
                m_text.remove(0, m_start);
                m_start = 0;
            }
            readMore();
        }
    }

    // Whether more input can be read without waiting for it: a whole line already read,
    // a file, or a pipe whose writer is ahead.
    bool moreWaiting() const
    {
        return m_atEnd || QStringView(m_text).sliced(m_start).contains(u'\n') ||
               readsWithoutWaiting(m_device);
    }

    // Why the input could not be read to its end; empty when it could.
    QString failure() const { return readFailure(m_device); }

private:
    void readMore()
    {
        char bytes[16384];
        const qint64 count = m_device->read(bytes, sizeof bytes);
        if (count <= 0) {
            m_text += m_decoder(m_held); // a sequence the input ends within
            m_held.clear();
            m_atEnd = true;
            return;
        }
        const QByteArrayView read(bytes, count);
        if (m_first) { // a byte-order mark of UTF-16 or UTF-32 names the text's encoding
            m_first = false;
            const auto named = QStringConverter::encodingForData(read);
            if (named && *named != QStringConverter::Latin1 && *named != QStringConverter::Utf8) {
                m_decoder = QStringDecoder(*named);
                m_utf8 = false;
            }
        }
        // UTF-8 is decoded up to the block's last ASCII byte, where the decoder holds
        // nothing: the bytes after it wait for the next block, so that a line decodes the
        // same wherever a block ends in it (the decoder marks a broken sequence split
        // across two calls differently). A run without ASCII waits at most a block.
        m_held += read;
        qsizetype whole = m_held.size();
        if (m_utf8) {
            qsizetype clean = m_held.size();
            while (clean > 0 && static_cast<unsigned char>(m_held[clean - 1]) >= 0x80)
                --clean;
            if (clean > 0 || m_held.size() <= qsizetype(sizeof bytes))
                whole = clean;
        }
        m_text += m_decoder(QByteArrayView(m_held).first(whole));
        m_held.remove(0, whole);
    }

    QIODevice *m_device;
    QStringDecoder m_decoder{QStringConverter::Utf8};
    QByteArray m_held; // the start of a sequence the block ended in
    bool m_utf8 = true;
    QString m_text; // read and not yet given, from m_start on
    qsizetype m_start = 0;
    bool m_first = true;
    bool m_atEnd = false;
};

// A batch's output: the answers gathered as UTF-8 and written to the device in blocks,
// encoded as the text stream encodes them. A stream on a string is written to as it stands.
class BatchOutput
{
public:
    explicit BatchOutput(QTextStream &out)
        : m_out(out), m_device(out.device()), m_block(m_device ? kBlock : 0)
    {}

    // Texts written one after another.
    void write(std::initializer_list<QStringView> texts)
    {
        if (!m_device) {
            for (const QStringView text : texts)
                m_out << text;
            return;
        }
        qsizetype length = 0;
        for (const QStringView text : texts)
            length += text.size();
        const qsizetype most = m_encoder.requiredSpace(length);
        if (m_used + most > kBlock)
            push();
        if (most > kBlock) { // longer than a block: written alone
            QByteArray bytes;
            for (const QStringView text : texts)
                bytes += m_encoder.encode(text);
            m_failed = m_failed || m_device->write(bytes) != bytes.size();
            return;
        }
        char *to = m_block.data() + m_used;
        for (const QStringView text : texts)
            to = m_encoder.appendToBuffer(to, text);
        m_used = to - m_block.data();
    }

    // Whether everything written so far has reached the output (false when the output
    // cannot take it: a full disk, a closed pipe).
    bool delivered()
    {
        if (m_device && !push())
            return false;
        return CommandLine::delivered(m_out);
    }
    // Whether a write has failed so far.
    bool failed() const { return m_failed || m_out.status() != QTextStream::Ok; }

private:
    static constexpr qsizetype kBlock = 16384;

    bool push()
    {
        if (m_used > 0 && !m_failed)
            m_failed = m_device->write(m_block.data(), m_used) != m_used;
        m_used = 0;
        return !m_failed;
    }

    QTextStream &m_out;
    QIODevice *m_device;
    QStringEncoder m_encoder{QStringConverter::Utf8};
    std::vector<char> m_block; // what is gathered, up to a block
    qsizetype m_used = 0;
    bool m_failed = false;
};

} // namespace vintoral::CommandLine
