#include "RichText.h"

#include "core/Cp1252.h"
#include "core/Error.h"

#include <QFile>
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
}

void loadRichText(QTextEdit *view, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(fileErrorText("Cannot open", path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (rtf::looksLikeRtf(bytes)) {
        fillDocument(view->document(), rtf::read(bytes));
    } else {
        view->setPlainText(cp1252::decode(bytes));
    }
}

} // namespace vintoral
