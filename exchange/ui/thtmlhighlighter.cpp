/*
 * Colours one block (one line) of the template editor's text at a time: tags in bold dark blue,
 * quoted values inside tags in dark red, brace placeholders in bold dark green, and HTML comments
 * in grey italics. Each later pass overwrites the formats of earlier ones, so a comment wins over
 * any tag or placeholder inside it. The block state carries an unclosed comment over to the next
 * line.
 */
#include "thtmlhighlighter.h"

#include <QRegularExpression>

THtmlHighlighter::THtmlHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
}

void THtmlHighlighter::highlightBlock(const QString &text)
{
    QTextCharFormat tag;
    tag.setForeground(Qt::darkBlue);
    tag.setFontWeight(QFont::Bold);
    QTextCharFormat value;
    value.setForeground(Qt::darkRed);
    QTextCharFormat placeholder;
    placeholder.setForeground(Qt::darkGreen);
    placeholder.setFontWeight(QFont::Bold);
    QTextCharFormat comment;
    comment.setForeground(Qt::gray);
    comment.setFontItalic(true);

    // Compiled once. A tag needs a letter after "<" or "</", so "<!--" and a lone "< " are never
    // coloured as tags.
    static const QRegularExpression tags(QStringLiteral("</?[A-Za-z][^>]*>"));
    static const QRegularExpression values(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression placeholders(QStringLiteral("\\{[^{}]+\\}"));
    for (auto it = tags.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        setFormat(int(m.capturedStart()), int(m.capturedLength()), tag);
        // Values are searched within the matched tag text only, so their offsets are relative and
        // are shifted by the tag's start; a quote outside any tag stays plain.
        for (auto v = values.globalMatch(m.captured()); v.hasNext();) {
            const QRegularExpressionMatch mv = v.next();
            setFormat(int(m.capturedStart() + mv.capturedStart()), int(mv.capturedLength()), value);
        }
    }
    for (auto it = placeholders.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        setFormat(int(m.capturedStart()), int(m.capturedLength()), placeholder);
    }
    // Comments run over lines: the block state says whether one is open.
    int start = previousBlockState() == 1 ? 0 : int(text.indexOf(QLatin1String("<!--")));
    setCurrentBlockState(0);
    while (start >= 0) {
        const int end = int(text.indexOf(QLatin1String("-->"), start));
        if (end < 0) {
            setFormat(start, int(text.size()) - start, comment);
            setCurrentBlockState(1);
            break;
        }
        // The length adds 3 for the "-->" itself; searching resumes after it, so several comments
        // on one line are all coloured.
        setFormat(start, end + 3 - start, comment);
        start = int(text.indexOf(QLatin1String("<!--"), end + 3));
    }
}
