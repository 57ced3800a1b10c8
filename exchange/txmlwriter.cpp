/*
 * Builds an XML document in a byte buffer through a stack of open elements: startElement pushes,
 * attribute and text write for the top one, endElement pops and writes "/>" or the end tag. The
 * ">" of a start tag is held back until text or a child arrives, so attributes can still follow
 * and an element left empty closes as "<Name/>". Text is written as ISO-8859-1 bytes, matching the
 * declaration the constructor puts first. The caller may drain the buffer with take() or writeTo()
 * between elements.
 */
#include "txmlwriter.h"

TXmlWriter::TXmlWriter()
{
    m_out = "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n";
}

// After this the element's start tag is closed, so the element can take no further attributes.
void TXmlWriter::closeStartTag()
{
    if (!m_open.empty() && m_open.back().tagOpen) {
        m_out += '>';
        m_open.back().tagOpen = false;
    }
}

bool TXmlWriter::writeTo(QIODevice &out)
{
    // A short write counts as a failure; the buffer is emptied whether or not the write succeeded.
    const bool written = out.write(m_out) == m_out.size();
    m_out.resize(0);
    return written;
}

void TXmlWriter::indent()
{
    // Two blanks per open element, appended in chunks no longer than the blanks constant, so any
    // depth is covered.
    static constexpr char blanks[] = "                                                                ";
    qsizetype count = qsizetype(2 * m_open.size());
    for (; count > 0; count -= qsizetype(sizeof blanks - 1))
        m_out.append(blanks, std::min(count, qsizetype(sizeof blanks - 1)));
}

void TXmlWriter::startElement(const char *name)
{
    // A new child closes its parent's start tag and marks the parent as having children, so the
    // parent's end tag goes on a line of its own.
    if (!m_open.empty()) {
        closeStartTag();
        m_open.back().hasChildren = true;
    }
    // Every element except the first starts on a new line; the first follows the declaration's CR
    // LF directly.
    if (m_rootWritten || !m_open.empty())
        m_out += "\r\n";
    m_rootWritten = true;
    indent();
    m_out += '<';
    m_out += name;
    m_open.push_back({name});
}

void TXmlWriter::appendEscaped(const QString &value, char quote)
{
    const QStringView view(value);
    const qsizetype length = view.size();
    // Most texts need neither an entity nor a replaced character: one byte per character, written
    // in one pass.
    qsizetype plain = 0;
    for (const QChar ch : view) {
        const char16_t c = ch.unicode();
        if (c == u'&' || c == u'<' || c == u'>' || c == u'\'' || (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n')
            || (c >= 0x80 && c < 0xA0) || c > 0xFF)
            break;
        ++plain;
    }
    const qsizetype start = m_out.size();
    m_out.resize(start + plain);
    char *out = m_out.data() + start;
    for (qsizetype i = 0; i < plain; ++i)
        out[i] = char(view[i].unicode());
    qsizetype i = plain;
    while (i < length) {
        const char16_t c = view[i].unicode();
        switch (c) {
        case u'&': m_out += "&amp;"; ++i; continue;
        case u'<': m_out += "&lt;"; ++i; continue;
        case u'>': m_out += "&gt;"; ++i; continue;
        case u'\'':
            // A value in single quotes that holds a single quote too would end early.
            m_out += quote == '\'' ? "&apos;" : "'";
            ++i;
            continue;
        default:
            break;
        }
        // Characters that XML 1.0 refuses in a document would make it unreadable.
        if (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            m_out += char(c);
            ++i;
            continue;
        }
        // The document declares ISO-8859-1: a character it has no byte for (the euro sign, "œ",
        // the signs that Windows puts at 0x80 to 0x9F) is written by its number.
        char32_t code = c;
        // A valid surrogate pair becomes one reference to its code point: U+1F600 is written as
        // "&#128512;". A lone surrogate has no code point and becomes '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < length && view[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, view[i + 1].unicode());
            ++i;
        }
        ++i;
        if (QChar::isSurrogate(code)) {
            m_out += '?';
            continue;
        }
        m_out += "&#";
        m_out += QByteArray::number(uint(code));
        m_out += ';';
    }
}

void TXmlWriter::attribute(const char *name, const QString &value)
{
    // Single quotes are chosen only when the value holds a double quote, so a '"' never needs
    // escaping; an apostrophe is escaped only inside single quotes.
    const char quote = value.contains(u'"') ? '\'' : '"';
    m_out += ' ';
    m_out += name;
    m_out += '=';
    m_out += quote;
    appendEscaped(value, quote);
    m_out += quote;
}

void TXmlWriter::text(const QString &value)
{
    // Needs an open element, since m_open.back() is used.
    if (value.isEmpty())
        return;
    closeStartTag();
    m_open.back().hasText = true;
    appendEscaped(value, 0);
}

void TXmlWriter::endElement()
{
    // Copied before the pop, because a reference into the vector would dangle.
    const Open element = m_open.back();
    m_open.pop_back();
    if (element.tagOpen) {
        m_out += "/>";
        return;
    }
    // Only an element with children puts its end tag on its own line, as in "<Title>x</Title>"
    // versus a parent whose end tag is on a later line. indent() runs after the pop, so the end
    // tag lines up with its start tag.
    if (element.hasChildren) {
        m_out += "\r\n";
        indent();
    }
    m_out += "</";
    m_out += element.name;
    m_out += '>';
}

void TXmlWriter::textElement(const char *name, const QString &value)
{
    startElement(name);
    text(value);
    endElement();
}
