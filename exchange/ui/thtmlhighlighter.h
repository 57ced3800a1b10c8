#pragma once
// Colours the HTML of the template editor: tags, attribute values, placeholders and comments.
#include <QSyntaxHighlighter>

class THtmlHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit THtmlHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};
