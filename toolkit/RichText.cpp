#include "RichText.h"

#include "core/files/FileAccess.h"
#include "formats/Cp1252.h"

#include <QBasicTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimerEvent>

namespace vintoral {

namespace {

Qt::Alignment alignment(rtf::Align align)
{
    switch (align) {
    case rtf::Align::Right:
        return Qt::AlignRight;
    case rtf::Align::Center:
        return Qt::AlignHCenter;
    case rtf::Align::Justify:
        return Qt::AlignJustify;
    case rtf::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat charFormat(const rtf::Run &run)
{
    QTextCharFormat f;
    f.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    f.setFontStrikeOut(run.strike);
    f.setFontPointSize(run.pointSize);
    if (!run.family.isEmpty())
        f.setFontFamilies({run.family});
    if (run.colour)
        f.setForeground(QColor::fromRgb(*run.colour));
    if (run.highlight)
        f.setBackground(QColor::fromRgb(*run.highlight));
    return f;
}

// Lays a read document into a text document a slice at a time, so that a long readme
// shows its beginning at once and the rest follows between the user's events, each
// slice well within a frame whatever the paragraph lengths: a slice lays at most
// kSliceChars characters, and a paragraph longer than kBlockChars is laid as several
// blocks (broken at a blank near the end where there is one), since a block is laid out
// whole. It belongs to the document it fills and goes with it.
class DocumentFiller : public QObject
{
public:
    // plain: the text takes the view's own font and the blocks their default format
    DocumentFiller(QTextDocument *target, rtf::Document source, bool plain)
        : QObject(target), m_target(target), m_source(std::move(source)), m_plain(plain)
    {
        setObjectName(kName);
        m_target->clear();
        // a read-only view has nothing to undo: no undo step is kept per run
        m_undo = m_target->isUndoRedoEnabled();
        m_target->setUndoRedoEnabled(false);
    }

    // Lays the next characters, at most this many; true when the whole document is in.
    bool fillSlice(qsizetype chars)
    {
        QTextCursor cursor(m_target);
        cursor.movePosition(QTextCursor::End);
        // one edit: the document is laid out once per slice, not after every run
        cursor.beginEditBlock();
        qsizetype laid = 0;
        while (m_para < m_source.paragraphs.size() && laid < chars) {
            const rtf::Paragraph &para = m_source.paragraphs[m_para];
            if (!m_paraStarted) {
                newBlock(cursor, para);
                m_paraStarted = true;
                laid += kBlockCost;
            }
            if (m_run >= para.runs.size()) { // the paragraph is in
                ++m_para;
                m_run = 0;
                m_offset = 0;
                m_paraStarted = false;
                continue;
            }
            if (laid >= chars)
                break;
            if (m_blockChars >= kBlockChars) // a long paragraph goes on in a block of its own
                newBlock(cursor, para);
            const rtf::Run &run = para.runs[m_run];
            const qsizetype left = run.text.size() - m_offset;
            qsizetype take = std::min({left, chars - laid, kBlockChars - m_blockChars});
            if (take == kBlockChars - m_blockChars && take < left) {
                // the block fills up inside the run: end it after a blank if one is near
                const qsizetype blank = run.text.lastIndexOf(QLatin1Char(' '), m_offset + take - 1);
                if (blank >= m_offset && blank > m_offset + take - kBlankSearch) {
                    take = blank + 1 - m_offset;
                    m_blockChars = kBlockChars - take; // so that the block ends here
                }
            }
            cursor.insertText(run.text.sliced(m_offset, take), formatOf(run));
            laid += take + kRunCost;
            m_blockChars += take;
            m_offset += take;
            if (m_offset >= run.text.size()) {
                ++m_run;
                m_offset = 0;
            }
        }
        cursor.endEditBlock();
        const bool done = m_para >= m_source.paragraphs.size();
        if (done)
            m_target->setUndoRedoEnabled(m_undo);
        return done;
    }

    // Fills the rest from the event loop, a slice per turn.
    void continueLater() { m_timer.start(0, this); }

    // A slice's work in characters; a run and a block each cost as much as some
    // characters, so that thousands of tiny ones never make a slice long.
    static constexpr qsizetype kSliceChars = 20000;
    static constexpr qsizetype kRunCost = 50;
    static constexpr qsizetype kBlockCost = 40;
    static constexpr qsizetype kBlockChars = 4000;
    static constexpr qsizetype kBlankSearch = 200;
    static constexpr QLatin1StringView kName{"documentFiller"};

    // Stops the filling of a document, if one goes on: it is about to hold other text.
    static void stop(QTextDocument *document)
    {
        const auto children = document->children();
        for (QObject *child : children) {
            if (child->objectName() == kName)
                delete child;
        }
    }

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_timer.timerId())
            return QObject::timerEvent(event);
        if (fillSlice(kSliceChars)) {
            m_timer.stop();
            deleteLater();
        }
    }

private:
    // A block for a paragraph, or for the next part of a long one.
    void newBlock(QTextCursor &cursor, const rtf::Paragraph &para)
    {
        QTextBlockFormat block;
        if (!m_plain)
            block.setAlignment(alignment(para.align));
        if (m_first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        m_first = false;
        m_blockChars = 0;
    }

    // Runs of one look share one format: the document finds a shared format at once,
    // where an equal new one is hashed and compared property by property. A document
    // has a few looks; the first few dozen are kept.
    QTextCharFormat formatOf(const rtf::Run &run)
    {
        if (m_plain)
            return {};
        for (const auto &[seen, format] : std::as_const(m_looks)) {
            if (rtf::sameLook(*seen, run))
                return format;
        }
        QTextCharFormat format = charFormat(run);
        if (m_looks.size() < 32)
            m_looks.append({&run, format});
        return format;
    }

    QTextDocument *m_target;
    rtf::Document m_source;
    bool m_plain;
    qsizetype m_para = 0;
    qsizetype m_run = 0;
    qsizetype m_offset = 0;     // in the run
    qsizetype m_blockChars = 0; // in the block laid last
    bool m_paraStarted = false; // its first block is in
    bool m_first = true;
    bool m_undo = true;
    QList<std::pair<const rtf::Run *, QTextCharFormat>> m_looks;
    QBasicTimer m_timer;
};

// Plain text as a document of one run a line, at most so many lines.
rtf::Document plainDocument(const QString &text, qsizetype mostLines)
{
    rtf::Document doc;
    qsizetype start = 0;
    while (start <= text.size()) {
        if (doc.paragraphs.size() >= mostLines) {
            doc.cut = true;
            break;
        }
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QString line = text.mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        rtf::Run run;
        run.text = line;
        doc.paragraphs.append({rtf::Align::Left, {run}});
        start = end + 1;
    }
    return doc;
}

} // namespace

bool loadRichText(QTextEdit *view, const QString &path, const QString &restNotShown)
{
    const FileAccess::ReadResult file = FileAccess::readFile(path, kReadmeLimit, true);
    if (file.status != FileAccess::ReadResult::Ok)
        return false;
    DocumentFiller::stop(view->document());
    const bool plain = !rtf::looksLikeRtf(file.bytes);
    // at most so many paragraphs and runs are read and shown (each costs the view some
    // memory), then the same last line as for a file over the bound
    rtf::Document doc = plain ? plainDocument(cp1252::decode(file.bytes), kReadmeParagraphs)
                              : rtf::read(file.bytes, kReadmeParagraphs, kReadmeRuns);
    if (file.truncated || doc.cut) {
        rtf::Run rest;
        rest.text = restNotShown;
        doc.paragraphs.append({rtf::Align::Left, {rest}});
    }
    // filled apart from the view, which would otherwise follow every insertion, then
    // handed to it whole
    auto *filled = new QTextDocument(view);
    filled->setDefaultFont(view->document()->defaultFont());
    filled->setDocumentMargin(view->document()->documentMargin());
    filled->setDefaultTextOption(view->document()->defaultTextOption());
    // the beginning now, the rest from the event loop once the window shows
    auto *filler = new DocumentFiller(filled, std::move(doc), plain);
    const bool whole = filler->fillSlice(DocumentFiller::kSliceChars);
    // the view frees the document it made itself; one of ours is freed here
    QTextDocument *old = view->document();
    const bool ours = old->parent() == view;
    view->setDocument(filled);
    if (ours)
        delete old;
    if (whole)
        delete filler;
    else
        filler->continueLater();
    return true;
}

} // namespace vintoral
