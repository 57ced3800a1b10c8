#pragma once
// The writer of the exchange documents and the export and import profiles: one element per line,
// two blanks of indentation per level, text and attributes in ISO-8859-1 as the header declares
// (any other character as a character reference), CR LF line ends and no line break after the
// root's end tag.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <utility>
#include <vector>

class TXmlWriter
{
public:
    TXmlWriter();

    void startElement(const char *name);
    // Attributes follow the element name in the order they are set; only before text or children.
    void attribute(const char *name, const QString &value);
    // An empty text writes nothing: the element stays "<Name/>" unless it gets children.
    void text(const QString &value);
    void endElement();
    // An element with only a text (or nothing): start, text, end.
    void textElement(const char *name, const QString &value);

    // The bytes written so far; complete once the root is ended.
    const QByteArray &bytes() const { return m_out; }
    // Hands over the bytes written so far (a long document goes to its file piece by piece).
    QByteArray take() { return std::exchange(m_out, QByteArray()); }
    // Writes the bytes so far to out and keeps the buffer's room for the next ones.
    bool writeTo(QIODevice &out);

private:
    struct Open
    {
        const char *name;
        bool tagOpen = true;
        bool hasText = false;
        bool hasChildren = false;
    };
    void closeStartTag();
    void indent();
    void appendEscaped(const QString &value, char quote);

    QByteArray m_out;
    std::vector<Open> m_open;
    bool m_rootWritten = false;
};
