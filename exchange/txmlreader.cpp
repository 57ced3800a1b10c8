#include "txmlreader.h"

#include "tcodec.h"
#include "tformat.h"

#include <QCoreApplication>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("TXmlReader", text);
}
} // namespace

std::optional<QString> TXmlNode::attribute(QStringView wanted) const
{
    for (const auto &[key, value] : attributes) {
        if (key == wanted)
            return value;
    }
    return std::nullopt;
}

TXmlReader::TXmlReader(const QByteArray &bytes) : m_bytes(bytes), m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::ReadOnly);
    m_xml.setDevice(&m_buffer);
    m_xml.setNamespaceProcessing(false);
}

void TXmlReader::fail(const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_message = FormatText(tr("Le fichier XML ne peut pas être lu (ligne %d, colonne %d) :\r\n%s"),
                           {QString::number(m_xml.lineNumber()), QString::number(m_xml.columnNumber()), message});
}

QString TXmlReader::error() const
{
    return m_message;
}

// The documents of the catalogue declare ISO-8859-1 but carry the Windows signs of bytes 0x80 to
// 0x9F ("€", quotes, dashes): those bytes are taken as the files' own character set means them.
QString TXmlReader::fixed(QStringView text) const
{
    if (!m_declaredLatin1)
        return text.toString();
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            return TCodec::decode(text.toLatin1());
    }
    return text.toString();
}

bool TXmlReader::next()
{
    if (m_failed)
        return false;
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    if (token == QXmlStreamReader::StartDocument) {
        const QString encoding = m_xml.documentEncoding().toString().toLower();
        m_declaredLatin1 = encoding.isEmpty() ? false
                                              : encoding == QLatin1String("iso-8859-1")
                                                    || encoding == QLatin1String("latin1")
                                                    || encoding == QLatin1String("windows-1252");
    } else if (token == QXmlStreamReader::DTD) {
        fail(tr("les déclarations de type de document ne sont pas acceptées"));
        return false;
    } else if (token == QXmlStreamReader::EntityReference) {
        fail(tr("les entités ne sont pas acceptées"));
        return false;
    } else if (token == QXmlStreamReader::Invalid || m_xml.hasError()) {
        fail(m_xml.errorString());
        return false;
    }
    return true;
}

bool TXmlReader::readRoot()
{
    while (next()) {
        if (m_xml.isStartElement()) {
            m_root.name = m_xml.name().toString();
            for (const QXmlStreamAttribute &a : m_xml.attributes())
                m_root.attributes.emplace_back(a.qualifiedName().toString(), fixed(a.value()));
            return true;
        }
        if (m_xml.isEndDocument())
            break;
    }
    fail(m_failed ? QString() : tr("aucun élément"));
    return false;
}

bool TXmlReader::readElement(TXmlNode &node, int depth)
{
    if (depth > maxDepth) {
        fail(tr("les éléments sont imbriqués trop profondément"));
        return false;
    }
    node.name = m_xml.name().toString();
    for (const QXmlStreamAttribute &a : m_xml.attributes())
        node.attributes.emplace_back(a.qualifiedName().toString(), fixed(a.value()));
    while (next()) {
        if (m_xml.isStartElement()) {
            node.children.emplace_back();
            if (!readElement(node.children.back(), depth + 1))
                return false;
        } else if (m_xml.isCharacters() && !(m_xml.isWhitespace() && !node.children.empty())) {
            if (node.text.size() + m_xml.text().size() > maxTextLength) {
                fail(tr("un texte dépasse la longueur permise"));
                return false;
            }
            node.text += fixed(m_xml.text());
        } else if (m_xml.isEndElement()) {
            return true;
        }
    }
    return false;
}

bool TXmlReader::readChild(TXmlNode &node)
{
    node = TXmlNode();
    while (next()) {
        if (m_xml.isStartElement())
            return readElement(node, 1);
        if (m_xml.isEndElement())
            return false;
    }
    return false;
}

bool TXmlReader::readDocument()
{
    if (!readRoot())
        return false;
    TXmlNode child;
    while (readChild(child))
        m_root.children.push_back(std::move(child));
    return !m_failed;
}
