#include "RichText.h"

#include "core/Cp1252.h"
#include "core/FileAccess.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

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

} // namespace

void fillDocument(QTextDocument *target, const rtf::Document &source)
{
    target->clear();
    QTextCursor cursor(target);
    // One edit: the document is laid out once, at the end, not after every run.
    cursor.beginEditBlock();
    bool first = true;
    for (const rtf::Paragraph &para : source.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(alignment(para.align));
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const rtf::Run &run : para.runs)
            cursor.insertText(run.text, charFormat(run));
    }
    cursor.endEditBlock();
}

bool loadRichText(QTextEdit *view, const QString &path, const QString &restNotShown)
{
    const FileAccess::ReadResult file = FileAccess::readFile(path, kReadmeLimit, true);
    if (file.status != FileAccess::ReadResult::Ok)
        return false;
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
        fillDocument(filled, doc);
        // the view frees the document it made itself; one of ours is freed here
        QTextDocument *old = view->document();
        const bool ours = old->parent() == view;
        view->setDocument(filled);
        if (ours)
            delete old;
    } else {
        QString text = cp1252::decode(file.bytes);
        if (file.truncated)
            text += QLatin1Char('\n') + restNotShown;
        view->setPlainText(text);
    }
    return true;
}

} // namespace vintoral
