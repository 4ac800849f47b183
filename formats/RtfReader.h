#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace vintoral {

// What an RTF document says, reduced to what the readme window shows: paragraphs of
// formatted runs. Reading never fails: malformed input gives whatever text it holds,
// in time linear in its size and with the nesting of groups bounded.
namespace rtf {

enum class Align { Left, Right, Center, Justify };

struct Run
{
    QString text; // may hold "\t" and U+2028 for a line break inside the paragraph
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    double pointSize = 12;
    QString family;                   // empty: the view's own
    std::optional<quint32> colour;    // 0xRRGGBB, none: automatic
    std::optional<quint32> highlight; // background
};

struct Paragraph
{
    Align align = Align::Left;
    QList<Run> runs;
};

struct Document
{
    QList<Paragraph> paragraphs;
    bool cut = false; // more paragraphs followed than were asked for
};

// Whether two runs look the same: everything but their text.
bool sameLook(const Run &a, const Run &b);

// True when the bytes start as an RTF document does, "{\rtf".
bool looksLikeRtf(QByteArrayView bytes);

// With mostParagraphs or mostRuns at 0 or more, reading stops at the end of that many
// paragraphs, or before a run past that many (cut is set when more followed).
Document read(QByteArrayView bytes, qsizetype mostParagraphs = -1, qsizetype mostRuns = -1);

// Groups nested deeper than this are read as part of the group that holds them.
constexpr int kMaxDepth = 64;

} // namespace rtf

} // namespace vintoral
