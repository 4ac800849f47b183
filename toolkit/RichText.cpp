#include "RichText.h"

#include "core/FileAccess.h"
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

// Lays a read document into a text document a slice of runs at a time, so that a long
// readme shows its beginning at once and the rest follows between the user's events,
// each slice well within a frame. It belongs to the document it fills and goes with it.
class DocumentFiller : public QObject
{
public:
    DocumentFiller(QTextDocument *target, rtf::Document source)
        : QObject(target), m_target(target), m_source(std::move(source))
    {
        setObjectName(kName);
        m_target->clear();
        // a read-only view has nothing to undo: no undo step is kept per run
        m_undo = m_target->isUndoRedoEnabled();
        m_target->setUndoRedoEnabled(false);
    }

    // Lays the next runs (at least this many, to the end of a paragraph); true when
    // the whole document is in.
    bool fillSlice(qsizetype runs)
    {
        QTextCursor cursor(m_target);
        cursor.movePosition(QTextCursor::End);
        // one edit: the document is laid out once per slice, not after every run
        cursor.beginEditBlock();
        qsizetype laid = 0;
        while (m_para < m_source.paragraphs.size() && laid < runs) {
            const rtf::Paragraph &para = m_source.paragraphs[m_para];
            QTextBlockFormat block;
            block.setAlignment(alignment(para.align));
            if (m_para == 0)
                cursor.setBlockFormat(block);
            else
                cursor.insertBlock(block);
            for (const rtf::Run &run : para.runs)
                cursor.insertText(run.text, formatOf(run));
            laid += para.runs.size() + 1;
            ++m_para;
        }
        cursor.endEditBlock();
        const bool done = m_para >= m_source.paragraphs.size();
        if (done)
            m_target->setUndoRedoEnabled(m_undo);
        return done;
    }

    // Fills the rest from the event loop, a slice per turn.
    void continueLater() { m_timer.start(0, this); }

    static constexpr qsizetype kSlice = 4000;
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
        if (fillSlice(kSlice)) {
            m_timer.stop();
            deleteLater();
        }
    }

private:
    // Runs of one look share one format: the document finds a shared format at once,
    // where an equal new one is hashed and compared property by property. A document
    // has a few looks; the first few dozen are kept.
    QTextCharFormat formatOf(const rtf::Run &run)
    {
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
    qsizetype m_para = 0;
    bool m_undo = true;
    QList<std::pair<const rtf::Run *, QTextCharFormat>> m_looks;
    QBasicTimer m_timer;
};

} // namespace

bool loadRichText(QTextEdit *view, const QString &path, const QString &restNotShown)
{
    const FileAccess::ReadResult file = FileAccess::readFile(path, kReadmeLimit, true);
    if (file.status != FileAccess::ReadResult::Ok)
        return false;
    DocumentFiller::stop(view->document());
    if (rtf::looksLikeRtf(file.bytes)) {
        rtf::Document doc = rtf::read(file.bytes);
        if (file.truncated) {
            rtf::Run rest;
            rest.text = restNotShown;
            doc.paragraphs.append({rtf::Align::Left, {rest}});
        }
        // filled apart from the view, which would otherwise follow every insertion,
        // then handed to it whole
        auto *filled = new QTextDocument(view);
        filled->setDefaultFont(view->document()->defaultFont());
        filled->setDocumentMargin(view->document()->documentMargin());
        filled->setDefaultTextOption(view->document()->defaultTextOption());
        // the beginning now, the rest from the event loop once the window shows
        auto *filler = new DocumentFiller(filled, std::move(doc));
        const bool whole = filler->fillSlice(DocumentFiller::kSlice);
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
    } else {
        QString text = cp1252::decode(file.bytes);
        if (file.truncated)
            text += QLatin1Char('\n') + restNotShown;
        view->setPlainText(text);
    }
    return true;
}

} // namespace vintoral
