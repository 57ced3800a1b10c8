#pragma once
// Reads the exchange documents and the profiles: the root element, then each child of the root
// read whole into a small tree. Refuses a document type declaration (and with it any entity of
// its own, the "billion laughs"), an element text above a million characters, and anything not
// well formed, with the line and column of the fault.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <optional>
#include <utility>
#include <vector>

struct TXmlNode
{
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    QString text;
    std::vector<TXmlNode> children;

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
    // The next child element of the root, whole; false at the root's end or on a fault.
    bool readChild(TXmlNode &node);
    // Reads the whole document into the root node.
    bool readDocument();

    bool failed() const { return m_failed; }
    // The fault, with its line and column.
    QString error() const;
    // How far the reading went, in bytes.
    qint64 position() const { return m_xml.characterOffset(); }

private:
    bool readElement(TXmlNode &node, int depth);
    bool next();
    QString fixed(QStringView text) const;
    void fail(const QString &message);

    // The document is read through a device, a piece at a time: given the bytes whole, the reader
    // would decode all of them at once, twice the document's size in memory.
    QByteArray m_bytes;
    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    TXmlNode m_root;
    bool m_failed = false;
    bool m_declaredLatin1 = true;
    QString m_message;
};
