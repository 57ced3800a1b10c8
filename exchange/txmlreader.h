#pragma once
// Reads the exchange documents and the profiles: the root element, then each child of the root
// read whole into a small tree. Our own reader over the document's bytes (UTF-8, or ISO-8859-1
// with the Windows signs of bytes 0x80 to 0x9F): it refuses a document type declaration (and
// with it any entity of its own, the "billion laughs"), any entity beyond the five of XML, an
// element text above a million characters, nesting deeper than 32 elements, and anything not well
// formed (text or a second element after the root included), with the line and column of the fault.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct TXmlNode
{
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    QString text;
    std::vector<TXmlNode> children;
    // Where the element's start tag is in the document, in bytes.
    qsizetype offset = 0;

    std::optional<QString> attribute(QStringView name) const;
};

class TXmlReader
{
public:
    static constexpr qsizetype maxTextLength = 1 << 20;
    static constexpr int maxDepth = 32;

    explicit TXmlReader(const QByteArray &bytes);

    // Reads up to the root's start tag; the root node then holds its name and attributes.
    bool readRoot();
    const TXmlNode &root() const { return m_root; }
    // The next child element of the root, whole, read into node (whose room is used again: pass
    // the same node for each child); false at the root's end or on a fault.
    bool readChild(TXmlNode &node);
    // Reads the whole document into the root node.
    bool readDocument();

    bool failed() const { return m_failed; }
    // The fault, with its line and column.
    QString error() const;
    // A fault found in what was read (a value that is not allowed), named with the line and
    // column of the place in the document.
    QString faultAt(qsizetype offset, const QString &message) const;
    // How far the reading went, in bytes.
    qint64 position() const { return m_pos; }

private:
    enum class TextMode { Content, Attribute, CData };

    bool readDeclaration();
    // Whitespace, comments and processing instructions before the root.
    bool skipProlog();
    bool readEpilog();
    bool skipComment();
    bool skipProcessingInstruction();
    bool readName(QString &name);
    // The start tag from its '<': name and attributes; empty is set for "<name/>".
    bool readStartTag(TXmlNode &node, bool &empty);
    // The end tag from its "</", which must close the element of that name.
    bool readEndTag(QByteArrayView opening);
    bool readElement(TXmlNode &node, int depth);
    // The content of an element up to its end tag, or of the root up to its next child.
    enum class Stop { Child, End, Fault };
    // Blanks after a child element are layout, not text.
    Stop readContent(TXmlNode &node, int depth, bool keepText, bool afterChild);
    // Decodes bytes [from, to) into out: entities resolved, line breaks as LF (blanks in
    // attribute values), forbidden characters refused.
    bool appendText(qsizetype from, qsizetype to, QString &out, TextMode mode);
    bool appendRun(const char *bytes, qsizetype size, QString &out);
    bool appendEntity(qsizetype &i, qsizetype to, QString &out);
    bool startsWith(const char *text) const;
    void fail(const QString &message);

    QByteArray m_bytes;
    const char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    bool m_utf8 = true;
    bool m_rootClosed = false;
    // Element names come back again and again: each is decoded once.
    struct NameEntry
    {
        QByteArray bytes;
        QString name;
    };
    std::vector<NameEntry> m_names = std::vector<NameEntry>(512);
    size_t m_nameCount = 0;
    // The bytes of the last name read, and of the last start tag's name (views into the document).
    QByteArrayView m_nameBytes;
    QByteArrayView m_openingName;
    QByteArrayView m_rootName;
    TXmlNode m_root;
    bool m_failed = false;
    QString m_message;
};
