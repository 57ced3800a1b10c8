/*
 * Builds one JSON line by appending to a byte buffer. Every member goes through key(), which
 * writes the ", " separator and the optional quoted name. m_needComma records whether the next
 * member needs that separator: beginObject clears it so an object's first member gets none, and
 * endObject sets it so a following sibling gets one. appendString escapes text as UTF-8.
 */
#include "tjsonline.h"

// A null name writes only the separator. This is how an unnamed object or value follows an earlier
// member.
void TJsonLine::key(const char *name)
{
    if (m_needComma)
        m_out += ", ";
    if (name) {
        m_out += '"';
        m_out += name;
        m_out += "\": ";
    }
    m_needComma = true;
}

TJsonLine &TJsonLine::beginObject(const char *name)
{
    // Example: at the start, beginObject() writes just "{". After a "cells" array,
    // beginObject("lists") writes `, "lists": {`.
    if (name || m_needComma)
        key(name);
    m_out += '{';
    m_needComma = false;
    return *this;
}

TJsonLine &TJsonLine::endObject()
{
    m_out += '}';
    m_needComma = true;
    return *this;
}

TJsonLine &TJsonLine::value(const char *name, const QString &text)
{
    key(name);
    appendString(m_out, text);
    return *this;
}

TJsonLine &TJsonLine::value(const char *name, qint64 number)
{
    key(name);
    m_out += QByteArray::number(number);
    return *this;
}

TJsonLine &TJsonLine::value(const char *name, bool flag)
{
    key(name);
    m_out += flag ? "true" : "false";
    return *this;
}

TJsonLine &TJsonLine::rawValue(const char *name, const QByteArray &json)
{
    key(name);
    m_out += json;
    return *this;
}

TJsonLine &TJsonLine::array(const char *name, const QStringList &texts)
{
    key(name);
    m_out += '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            m_out += ", ";
        appendString(m_out, texts.at(i));
    }
    m_out += ']';
    return *this;
}

void TJsonLine::appendString(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto u = uchar(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}
