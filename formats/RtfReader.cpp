/*
 * Turns RTF bytes into paragraphs of runs in one forward pass. run() hands braces to a stack of
 * states and backslashes to control(); characters go through text(), or straight to appendText()
 * when they are plainly shown text. The destination in the current state decides whether a
 * character is shown, names a font, ends a colour or is dropped. Fonts and colours are looked up
 * when a run is made, so their tables have to come before the text that uses them.
 */
#include "RtfReader.h"

#include "Cp1252.h"

#include <QHash>

#include <array>
#include <vector>

namespace vintoral::rtf {

namespace {

// Where the characters of the current group go. It is part of State, so the end of a group brings
// back the destination outside it.
enum class Dest { Text, FontTable, ColourTable, Skip };

// Holds font and colours as the numbers written in the file, not yet looked up. Two different
// states can therefore give the same look, which is why appendText() compares both the states and
// the finished runs.
struct CharState
{
    bool bold = false, italic = false, underline = false, strike = false;
    int halfPoints = 24;
    int font = -1;
    int colour = 0; // 0: automatic
    int highlight = 0;

    bool operator==(const CharState &) const = default;
};

// All that a group can change and its closing brace undoes. It is copied whole on "{", so a
// setting kept outside it would leak out of its group.
struct State
{
    CharState chars;
    Align align = Align::Left;
    Dest dest = Dest::Text;
    int unicodeSkip = 1; // \ucN: fallback characters after \uN
};

constexpr int kMaxFonts = 1024;
constexpr int kMaxColours = 1024;
// Longer than any word compared here, so a word cut to this length matches none of them.
constexpr int kMaxWord = 32;
constexpr int kMaxDigits = 10;

// Destinations whose content is not shown.
bool isSkippedDestination(QByteArrayView word)
{
    // Of a field only the instruction is listed: its result (\fldrslt) is not, and is read as
    // ordinary text.
    static const std::array<QByteArrayView, 28> skipped = {"stylesheet",
                                                           "info",
                                                           "pict",
                                                           "header",
                                                           "headerl",
                                                           "headerr",
                                                           "headerf",
                                                           "footer",
                                                           "footerl",
                                                           "footerr",
                                                           "footerf",
                                                           "object",
                                                           "fldinst",
                                                           "listtable",
                                                           "listoverridetable",
                                                           "rsidtbl",
                                                           "generator",
                                                           "themedata",
                                                           "colorschememapping",
                                                           "latentstyles",
                                                           "datastore",
                                                           "xmlnstbl",
                                                           "filetbl",
                                                           "revtbl",
                                                           "pgdsctbl",
                                                           "bkmkstart",
                                                           "bkmkend",
                                                           "nonshppict"};
    for (QByteArrayView s : skipped) {
        if (s == word)
            return true;
    }
    return false;
}

class Reader
{
public:
    Reader(QByteArrayView in, qsizetype mostParagraphs, qsizetype mostRuns)
        : m_in(in), m_most(mostParagraphs), m_mostRuns(mostRuns)
    {}

    Document run()
    {
        // appendText() and paragraph() use the last paragraph without asking whether there is one.
        // Empty input therefore gives a document of one empty paragraph.
        m_doc.paragraphs.append(Paragraph{});
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                push();
                break;
            case '}':
                pop();
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;
            default: {
                // plain text runs on to the next brace, backslash or line end, and is
                // taken in one piece when nothing is skipped
                qsizetype end = m_pos;
                // The first character was already taken by the switch, so the piece starts at
                // m_pos - 1.
                while (end < m_in.size() && !isSpecial(m_in[end]))
                    ++end;
                if (m_skipFallback == 0 && m_state.dest == Dest::Text) {
                    appendText(cp1252::decode(m_in.sliced(m_pos - 1, end - m_pos + 1)));
                } else {
                    // a character at a time (a fallback to skip, a font's name), each
                    // read once: the run is never scanned again
                    for (const QChar ch : cp1252::decode(m_in.sliced(m_pos - 1, end - m_pos + 1)))
                        text(ch);
                }
                m_pos = end;
                break;
            }
            }
        }
        // a document ends with \par: no empty paragraph after it
        if (m_doc.paragraphs.size() > 1 && m_doc.paragraphs.last().runs.isEmpty())
            m_doc.paragraphs.removeLast();
        // The document is moved out, so a Reader serves for one run() only.
        return std::move(m_doc);
    }

private:
    void push()
    {
        // Past the depth limit a group is only counted, not stored. pop() takes those off first,
        // so that each later "}" still meets the state saved by its own "{".
        if (static_cast<int>(m_stack.size()) >= kMaxDepth) {
            ++m_overflow; // read on in the group that holds it
            return;
        }
        m_stack.push_back(m_state);
    }

    void pop()
    {
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.empty())
            return; // an unbalanced "}" closes nothing
        // The last font of a table may lack its ";", so its name is stored before the state that
        // marks the font table is replaced.
        if (m_state.dest == Dest::FontTable)
            endFontName();
        m_state = m_stack.back();
        m_stack.pop_back();
        // A fallback does not reach past the end of its group: characters still to be skipped are
        // forgotten, and the text after the brace is shown.
        m_skipFallback = 0;
    }

    void control()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            symbol(c);
            return;
        }
        // Reads a word, an optional signed number and one optional space, so "\fs24 Hi" gives the
        // word fs, the number 24 and the text "Hi".
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        const QByteArrayView word =
            m_in.sliced(start, std::min<qsizetype>(m_pos - start, kMaxWord));
        bool negative = false;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        bool hasParam = false;
        long long param = 0;
        int digits = 0;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            // Ten digits fit easily in a long long. Further digits are still consumed, or they
            // would show up as text.
            if (digits++ < kMaxDigits) // huge numbers stop growing
                param = param * 10 + (m_in[m_pos] - '0');
            hasParam = true;
            ++m_pos;
        }
        // One space belongs to the control word as its end; a second one is text.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        // The limits are symmetric and fit an int, so the cast below loses nothing.
        param = std::clamp<long long>(negative ? -param : param, -2147483647LL, 2147483647LL);
        if (word == "bin") {
            // \binN: N raw bytes follow, braces and backslashes among them; they are
            // data for some destination, never text, in any group
            if (param > 0)
                m_pos += std::min<qsizetype>(param, m_in.size() - m_pos);
            return;
        }
        word_(word, hasParam, static_cast<int>(param));
    }

    void symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(QLatin1Char(c));
            break;
        case '\'': {
            int value = 0;
            int n = 0;
            // "\'e9" gives 14 × 16 + 9 = 233, which is é. With fewer than two hex digits nothing
            // is shown, but a digit already read stays consumed.
            while (n < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_in[m_pos++]);
                ++n;
            }
            if (n == 2) {
                const char b = static_cast<char>(value);
                text(cp1252::decode(b));
            }
            break;
        }
        case '~':
            text(QChar(0x00A0));
            break;
        case '_':
            text(QChar(0x2011));
            break;
        case '*':
            // an optional destination: this reader knows none of them
            m_state.dest = Dest::Skip;
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break; // \- optional hyphen, \| and the like
        }
    }

    void word_(QByteArrayView w, bool hasParam, int p)
    {
        // Words in a skipped group change nothing, not even the destination. Only the closing
        // brace leads out, by restoring the state outside.
        if (m_state.dest == Dest::Skip)
            return;
        // A switch without a number or with a nonzero one is on: "\b" and "\b1" start bold, "\b0"
        // ends it.
        const bool on = !hasParam || p != 0;
        CharState &cs = m_state.chars;
        if (w == "fonttbl") {
            m_state.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            m_state.dest = Dest::ColourTable;
            // -1 means not given, which text() needs to tell the automatic colour from black.
            m_red = m_green = m_blue = -1;
        } else if (isSkippedDestination(w)) {
            // The order of these tests matters: inside a font table "\f" opens an entry, and only
            // in shown text does it choose a font.
            m_state.dest = Dest::Skip;
        } else if (m_state.dest == Dest::FontTable) {
            if (w == "f" && hasParam) {
                // Stores the entry before, in case no ";" closed it, before its number is
                // overwritten.
                endFontName();
                m_font = p;
            }
        } else if (m_state.dest == Dest::ColourTable) {
            if (w == "red")
                m_red = std::clamp(p, 0, 255);
            else if (w == "green")
                m_green = std::clamp(p, 0, 255);
            else if (w == "blue")
                m_blue = std::clamp(p, 0, 255);
        } else if (w == "par") {
            paragraph();
        } else if (w == "line") {
            text(QChar(QChar::LineSeparator));
        } else if (w == "tab") {
            text(QLatin1Char('\t'));
        } else if (w == "b") {
            cs.bold = on;
        } else if (w == "i") {
            cs.italic = on;
        } else if (w == "ul") {
            cs.underline = on;
        } else if (w == "ulnone") {
            cs.underline = false;
        } else if (w == "strike") {
            cs.strike = on;
        } else if (w == "fs" && hasParam) {
            // Half points, so sizes are held between 1 and 1638 points.
            cs.halfPoints = std::clamp(p, 2, 3276);
        } else if (w == "f" && hasParam) {
            cs.font = p;
        } else if (w == "cf" && hasParam) {
            cs.colour = p;
        } else if ((w == "highlight" || w == "cb" || w == "chcbpat") && hasParam) {
            cs.highlight = p;
        } else if (w == "plain") {
            // Back to the defaults of CharState: 12 points, no font, automatic colours. The
            // alignment stays, as \pard resets that.
            cs = CharState();
        } else if (w == "pard") {
            m_state.align = Align::Left;
        } else if (w == "ql") {
            m_state.align = Align::Left;
        } else if (w == "qr") {
            m_state.align = Align::Right;
        } else if (w == "qc") {
            m_state.align = Align::Center;
        } else if (w == "qj") {
            m_state.align = Align::Justify;
        } else if (w == "uc" && hasParam) {
            m_state.unicodeSkip = std::clamp(p, 0, 16);
        } else if (w == "u" && hasParam) {
            // a signed 16-bit unit; outside that range, and the units that are no
            // character (U+0000, U+FFFE, U+FFFF), the replacement character
            const int unit = p < 0 ? p + 65536 : p;
            const bool character =
                p >= -32768 && p <= 65535 && unit != 0 && unit != 0xFFFE && unit != 0xFFFF;
            text(QChar(character ? static_cast<char16_t>(unit) : u'\uFFFD'));
            // Set after text(), which would otherwise count the character itself as the first one
            // to skip.
            m_skipFallback = m_state.unicodeSkip;
            return;
        } else if (w == "bullet") {
            text(QChar(0x2022));
        } else if (w == "endash") {
            text(QChar(0x2013));
        } else if (w == "emdash") {
            text(QChar(0x2014));
        } else if (w == "lquote") {
            text(QChar(0x2018));
        } else if (w == "rquote") {
            text(QChar(0x2019));
        } else if (w == "ldblquote") {
            text(QChar(0x201C));
        } else if (w == "rdblquote") {
            text(QChar(0x201D));
        } else if (w == "enspace" || w == "emspace" || w == "qmspace") {
            text(QLatin1Char(' '));
        }
    }

    void text(QChar c)
    {
        // Comes before the destination is looked at, so a fallback is dropped wherever it stands.
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        switch (m_state.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            if (c == QLatin1Char(';'))
                endFontName();
            else if (m_fontName.size() < 256)
                m_fontName += c;
            return;
        case Dest::ColourTable:
            // Each ";" closes one entry, and its position is the number that \cf and \highlight
            // use. A lone ";" gives the automatic colour; "\red255;" gives 0xFF0000, as parts left
            // out count as 0.
            if (c == QLatin1Char(';') && m_colours.size() < kMaxColours) {
                if (m_red < 0 && m_green < 0 && m_blue < 0)
                    m_colours.append(std::nullopt); // the automatic colour
                else
                    m_colours.append(quint32(std::max(m_red, 0) << 16 | std::max(m_green, 0) << 8 |
                                             std::max(m_blue, 0)));
                m_red = m_green = m_blue = -1;
                m_runChars.reset(); // a state may name another colour now
            }
            return;
        case Dest::Text:
            break;
        }
        appendText(QStringView(&c, 1));
    }

    // Text shown in the current paragraph, in the current look.
    void appendText(QStringView t)
    {
        Paragraph &para = m_doc.paragraphs.last();
        // The alignment is set with each piece of text and again at \par, so the last one in force
        // holds for the whole paragraph.
        para.align = m_state.align;
        // the character state the last run was made from: most text follows text of the
        // same state, and needs no new run made to be compared
        if (!para.runs.isEmpty() && m_runChars == m_state.chars) {
            para.runs.last().text += t;
            return;
        }
        const Run run = makeRun();
        m_runChars = m_state.chars;
        // Different states can look alike: with three colours in the table, \cf0 and \cf9 both
        // give the automatic colour, and their text is joined in one run.
        if (!para.runs.isEmpty() && sameLook(para.runs.last(), run))
            para.runs.last().text += t;
        else {
            // Runs are counted over the whole document, not by paragraph. A negative limit means
            // none, and then nothing is counted.
            if (m_mostRuns >= 0 && ++m_runs > m_mostRuns) {
                m_doc.cut = true; // the rest is not read at all
                m_pos = m_in.size();
                return;
            }
            para.runs.append(run);
            para.runs.last().text = t.toString();
        }
    }

    void paragraph()
    {
        // A \par inside a table or a skipped group breaks nothing in the text.
        if (m_state.dest != Dest::Text)
            return;
        m_doc.paragraphs.last().align = m_state.align;
        if (m_most >= 0 && m_doc.paragraphs.size() >= m_most) {
            m_doc.cut = true; // the rest is not read at all
            m_pos = m_in.size();
            return;
        }
        m_doc.paragraphs.append(Paragraph{});
        // The next paragraph keeps the alignment until \pard or another alignment word changes it.
        m_doc.paragraphs.last().align = m_state.align;
    }

    void endFontName()
    {
        // An entry can be ended by ";", by the next \f and by the closing brace. The first one
        // stores it and sets m_font to -1, so the others only clear stray characters.
        if (m_font >= 0 && m_fonts.size() < kMaxFonts) {
            m_fonts.insert(m_font, m_fontName.trimmed());
            m_runChars.reset(); // a state may name another font now
        }
        m_font = -1;
        m_fontName.clear();
    }

    Run makeRun() const
    {
        const CharState &cs = m_state.chars;
        Run r;
        r.bold = cs.bold;
        r.italic = cs.italic;
        r.underline = cs.underline;
        r.strike = cs.strike;
        r.pointSize = cs.halfPoints / 2.0;
        // A font number not in the table gives an empty family, as does -1, under which no font is
        // ever stored.
        r.family = m_fonts.value(cs.font);
        // Number 0 is automatic and is never looked up. A number past the table leaves the colour
        // unset instead of failing.
        if (cs.colour > 0 && cs.colour < m_colours.size())
            r.colour = m_colours[cs.colour];
        if (cs.highlight > 0 && cs.highlight < m_colours.size())
            r.highlight = m_colours[cs.highlight];
        return r;
    }

    static bool isSpecial(char c)
    {
        return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n';
    }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c)
    {
        if (isDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Only a view: the bytes must outlive the Reader, which read() ensures by making and running
    // it in one expression.
    QByteArrayView m_in;
    qsizetype m_pos = 0;
    Document m_doc;
    State m_state;
    std::vector<State> m_stack;
    int m_overflow = 0;
    int m_skipFallback = 0;
    // Negative for no limit, as is m_mostRuns.
    qsizetype m_most;
    qsizetype m_mostRuns;
    qsizetype m_runs = 0;
    QHash<int, QString> m_fonts;
    // The state behind the last run made. Empty once a table has changed, since the same numbers
    // may then mean another look; an empty one equals no state, so the next text makes a run to
    // compare.
    std::optional<CharState> m_runChars;
    int m_font = -1;
    QString m_fontName;
    QList<std::optional<quint32>> m_colours;
    int m_red = -1, m_green = -1, m_blue = -1;
};

} // namespace

bool sameLook(const Run &a, const Run &b)
{
    // The text is left out on purpose. Comparing sizes with == is exact here, as the reader makes
    // them by halving whole numbers.
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strike == b.strike && a.pointSize == b.pointSize && a.family == b.family &&
           a.colour == b.colour && a.highlight == b.highlight;
}

bool looksLikeRtf(QByteArrayView bytes)
{
    // The signature must be at the very first byte, so a leading space or byte order mark makes
    // this false. read() does not ask it.
    return bytes.startsWith("{\\rtf");
}

Document read(QByteArrayView bytes, qsizetype mostParagraphs, qsizetype mostRuns)
{
    return Reader(bytes, mostParagraphs, mostRuns).run();
}

} // namespace vintoral::rtf
