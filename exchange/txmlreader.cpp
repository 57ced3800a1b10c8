/*
 * Reads XML from a byte array that the reader keeps, without validation. readRoot skips a UTF-8
 * byte-order mark, reads the optional declaration (which picks UTF-8 or single-byte decoding),
 * skips the prolog and reads the root's start tag. readChild then returns the root's children one
 * at a time through the readElement and readContent recursion, until the root's end tag and
 * epilog; readDocument does both and keeps every child. Text passes through appendText and
 * appendRun, which normalise line breaks, resolve the five predefined entities and character
 * references, and decode bytes. Every fault goes through fail, which keeps only the first message;
 * after it readChild returns false.
 */
#include "txmlreader.h"

#include "tcodec.h"
#include "tformat.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TXmlReader", text);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Any byte from 0x80 up counts, so non-ASCII names in UTF-8 or Latin-1 pass at byte level and are
// decoded later. Digits, '-' and '.' are allowed only after the first byte.
bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Used only to check character references: tab, LF, CR and the ranges that leave out the
// surrogates, U+FFFE and U+FFFF.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

// Returns the first match, and nullopt when the attribute is absent, which keeps an absent
// attribute apart from an empty one.
std::optional<QString> TXmlNode::attribute(QStringView wanted) const
{
    for (const auto &[key, value] : attributes) {
        if (key == wanted)
            return value;
    }
    return std::nullopt;
}

// m_data and m_size point into m_bytes, the reader's own array, so every offset below is an index
// into it.
TXmlReader::TXmlReader(const QByteArray &bytes) : m_bytes(bytes), m_data(m_bytes.constData()), m_size(m_bytes.size())
{
}

// Only the first fault is kept; the calls made while the failure unwinds change nothing. The
// position comes from m_pos at the time of the call, which is why callers move m_pos before
// calling.
void TXmlReader::fail(const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_message = faultAt(m_pos, message);
}

QString TXmlReader::faultAt(qsizetype offset, const QString &message) const
{
    const qsizetype at = std::clamp<qsizetype>(offset, 0, m_size);
    qsizetype line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
        if (m_data[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return FormatText(tr("Le fichier XML ne peut pas être lu (ligne %d, colonne %d) :\r\n%s"),
                      {QString::number(line), QString::number(at - lineStart + 1), message});
}

QString TXmlReader::error() const
{
    return m_message;
}

bool TXmlReader::startsWith(const char *text) const
{
    const qsizetype n = qsizetype(std::strlen(text));
    // False when fewer bytes than the text remain, so a prefix cut off by the end of data never
    // matches.
    return m_size - m_pos >= n && std::memcmp(m_data + m_pos, text, size_t(n)) == 0;
}

// The declaration's pseudo-attributes; the encoding chooses how bytes are read.
bool TXmlReader::readDeclaration()
{
    // Expects m_pos on "<?xml" followed by a blank. It finds the first '>' and requires a '?'
    // before it. The bytes between "<?xml" and the '?' are simplified, so `<?xml version="1.0"
    // encoding='UTF-8'?>` gives `version="1.0" encoding='UTF-8'`.
    const qsizetype start = m_pos;
    const char *end = static_cast<const char *>(std::memchr(m_data + m_pos, '>', size_t(m_size - m_pos)));
    if (!end || end == m_data + m_pos || end[-1] != '?') {
        fail(tr("la déclaration XML n'est pas fermée"));
        return false;
    }
    const QByteArray declaration = QByteArray(m_data + start + 5, end - 1 - (m_data + start + 5)).simplified();
    m_pos = end + 1 - m_data;
    // Each fault moves m_pos back to the start of the declaration, so the position reported points
    // at it.
    if (!declaration.startsWith("version")) {
        m_pos = start;
        fail(tr("la déclaration XML n'a pas de version"));
        return false;
    }
    const qsizetype at = declaration.indexOf("encoding");
    // Without an encoding pseudo-attribute the reader's decoding mode is left as it was.
    if (at < 0)
        return true;
    qsizetype i = at + 8;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) {
        m_pos = start;
        fail(tr("la déclaration XML est mal formée"));
        return false;
    }
    const qsizetype close = declaration.indexOf(declaration[i], i + 1);
    if (close < 0) {
        m_pos = start;
        fail(tr("la déclaration XML est mal formée"));
        return false;
    }
    const QByteArray encoding = declaration.mid(i + 1, close - i - 1).toLower();
    // The names are compared after lowering. Latin-1 and cp1252 both choose single-byte decoding;
    // ASCII is read as UTF-8, of which it is a subset.
    if (encoding == "iso-8859-1" || encoding == "latin1" || encoding == "windows-1252" || encoding == "cp1252") {
        m_utf8 = false;
    } else if (encoding == "utf-8" || encoding == "utf8" || encoding == "us-ascii" || encoding == "ascii") {
        m_utf8 = true;
    } else {
        m_pos = start;
        fail(FormatText(tr("l'encodage %s n'est pas pris en charge"), {QString::fromLatin1(encoding)}));
        return false;
    }
    return true;
}

bool TXmlReader::skipComment()
{
    // Expects m_pos on "<!--". From there, each "--" must be followed by '>'.
    const char *from = m_data + m_pos + 4;
    for (;;) {
        const char *dash = static_cast<const char *>(std::memchr(from, '-', size_t(m_data + m_size - from)));
        // At least three bytes are needed from the dash to hold "-->"; with fewer left the comment
        // cannot close.
        if (!dash || m_data + m_size - dash < 3) {
            m_pos = m_size;
            fail(tr("un commentaire n'est pas fermé"));
            return false;
        }
        if (dash[1] == '-') {
            if (dash[2] != '>') {
                m_pos = dash - m_data;
                fail(tr("un commentaire contient \"--\""));
                return false;
            }
            m_pos = dash + 3 - m_data;
            return true;
        }
        from = dash + 1;
    }
}

bool TXmlReader::skipProcessingInstruction()
{
    const qsizetype start = m_pos;
    m_pos += 2;
    QString target;
    if (!readName(target))
        return false;
    // The target "xml" is refused in any case, because readRoot takes the declaration only at the
    // very start of the data.
    if (target.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0) {
        m_pos = start;
        fail(tr("la déclaration XML n'est pas au début du document"));
        return false;
    }
    const QByteArrayView rest(m_data + m_pos, m_size - m_pos);
    const qsizetype end = rest.indexOf("?>");
    if (end < 0) {
        m_pos = m_size;
        fail(tr("une instruction de traitement n'est pas fermée"));
        return false;
    }
    m_pos += end + 2;
    return true;
}

bool TXmlReader::skipProlog()
{
    // Stops without consuming at the first byte that is not a blank, a comment or a processing
    // instruction; readEpilog uses this too. Both "<!DOCTYPE" and "<!doctype" are refused.
    for (;;) {
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (startsWith("<!--")) {
            if (!skipComment())
                return false;
        } else if (startsWith("<?")) {
            if (!skipProcessingInstruction())
                return false;
        } else if (startsWith("<!DOCTYPE") || startsWith("<!doctype")) {
            fail(tr("les déclarations de type de document ne sont pas acceptées"));
            return false;
        } else {
            return true;
        }
    }
}

bool TXmlReader::readName(QString &name)
{
    const qsizetype start = m_pos;
    if (m_pos >= m_size || !isNameStart(m_data[m_pos])) {
        fail(tr("un nom est attendu"));
        return false;
    }
    // FNV-1a hash of the name's bytes, which picks the first slot to probe.
    quint32 hash = 2166136261u;
    while (m_pos < m_size && isNameChar(m_data[m_pos])) {
        hash = (hash ^ static_cast<unsigned char>(m_data[m_pos])) * 16777619u;
        ++m_pos;
    }
    // The raw bytes are kept for readStartTag, which compares them with the end tag.
    m_nameBytes = QByteArrayView(m_data + start, m_pos - start);
    // Open addressing over a small table: the same few dozen names come back in every record.
    for (size_t probe = 0; probe < m_names.size(); ++probe) {
        // Linear probing from the hash. A new name is stored only while fewer than half the slots
        // are used, so an empty slot is found after few probes. Once half the slots are used, new
        // names are decoded on every read instead of being stored.
        NameEntry &entry = m_names[(hash + probe) % m_names.size()];
        if (entry.bytes.isNull()) {
            QString decoded;
            if (!appendRun(m_nameBytes.data(), m_nameBytes.size(), decoded))
                return false;
            if (m_nameCount < m_names.size() / 2) {
                ++m_nameCount;
                entry.bytes = m_nameBytes.toByteArray();
                entry.name = decoded;
            }
            name = std::move(decoded);
            return true;
        }
        // A stored name is handed out as the shared QString; if the target already holds that very
        // string, it is left as it is.
        if (entry.bytes == m_nameBytes) {
            // A node used again mostly has the same name already.
            if (name.constData() != entry.name.constData())
                name = entry.name;
            return true;
        }
    }
    // Reached only when no probed slot was empty or matched.
    name.clear();
    return appendRun(m_nameBytes.data(), m_nameBytes.size(), name);
}

bool TXmlReader::appendRun(const char *bytes, qsizetype size, QString &out)
{
    bool plain = true;
    for (qsizetype i = 0; i < size; ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        // In single-byte mode, bytes from 0xA0 up have the same values in Latin-1, cp1252 and
        // Unicode, so they take the fast path. Bytes 0x80 to 0x9F differ in cp1252 and go to
        // TCodec.
        if (u >= 0x80 && (m_utf8 || u < 0xA0)) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out.append(QLatin1StringView(bytes, size));
        return true;
    }
    if (!m_utf8) {
        out += TCodec::decode(QByteArrayView(bytes, size));
        return true;
    }
    // appendText splits runs only at ASCII bytes, which never occur inside a UTF-8 sequence, so a
    // stateless decoder sees whole characters. Any invalid sequence is a fault.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(QByteArrayView(bytes, size));
    if (decoder.hasError()) {
        fail(tr("le texte n'est pas en UTF-8 valide"));
        return false;
    }
    out += decoded;
    return true;
}

bool TXmlReader::appendEntity(qsizetype &i, qsizetype to, QString &out)
{
    // Expects i on '&'. The ';' must come within 11 bytes, before `to`. On success i points past
    // the ';'.
    const qsizetype start = i;
    qsizetype end = i + 1;
    while (end < to && end - i < 12 && m_data[end] != ';')
        ++end;
    if (end >= to || m_data[end] != ';') {
        m_pos = start;
        fail(tr("une référence d'entité est mal formée"));
        return false;
    }
    const QByteArrayView name(m_data + i + 1, end - i - 1);
    i = end + 1;
    if (name == "lt") {
        out += u'<';
    } else if (name == "gt") {
        out += u'>';
    } else if (name == "amp") {
        out += u'&';
    } else if (name == "apos") {
        out += u'\'';
    } else if (name == "quot") {
        out += u'"';
    } else if (name.startsWith('#')) {
        // Only a lowercase 'x' marks hex, so "&#X41;" fails.
        const bool hex = name.size() > 1 && name[1] == 'x';
        const QByteArrayView digits = name.sliced(hex ? 2 : 1);
        bool ok = !digits.isEmpty();
        char32_t code = 0;
        for (const char c : digits) {
            int value = -1;
            if (c >= '0' && c <= '9')
                value = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                value = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                value = c - 'A' + 10;
            // Checking the value before each multiplication stops a long digit string from
            // overflowing: once it passes 0x10FFFF, the next digit fails. A final value just above
            // the limit is refused by isXmlChar.
            if (value < 0 || code > 0x10FFFF) {
                ok = false;
                break;
            }
            code = code * (hex ? 16 : 10) + char32_t(value);
        }
        if (!ok || !isXmlChar(code)) {
            m_pos = start;
            fail(tr("une référence de caractère n'est pas valide"));
            return false;
        }
        const char32_t codes[1] = {code};
        out += QString::fromUcs4(codes, 1);
    } else {
        // Any other name, whether a declared entity or an unknown one, is refused.
        m_pos = start;
        fail(tr("les entités ne sont pas acceptées"));
        return false;
    }
    return true;
}

bool TXmlReader::appendText(qsizetype from, qsizetype to, QString &out, TextMode mode)
{
    // run marks the start of the bytes not yet decoded. Special bytes flush it first, so text and
    // replacements stay in order.
    qsizetype run = from;
    qsizetype i = from;
    const auto flush = [&](qsizetype end) {
        if (end > run) {
            // A run of bytes gives at least one character for four bytes.
            if (out.size() + (end - run) / 4 > maxTextLength) {
                // UTF-8 gives at least one character per four bytes, so when this bound already
                // passes the limit the decoded text would too; the run fails without being
                // decoded.
                m_pos = run;
                fail(tr("un texte dépasse la longueur permise"));
                return false;
            }
            if (!appendRun(m_data + run, end - run, out))
                return false;
        }
        return true;
    };
    while (i < to) {
        const char c = m_data[i];
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass this test too; they are decoded as part of the run.
        if (u >= 0x20 && c != '&' && c != ']' && c != '\r' && c != '<') {
            ++i;
            continue;
        }
        // In CDATA '&' is plain text.
        if (c == '&' && mode != TextMode::CData) {
            if (!flush(i) || !appendEntity(i, to, out))
                return false;
            run = i;
        } else if (c == '<' && mode == TextMode::Attribute) {
            m_pos = i;
            fail(tr("le caractère < n'est pas permis dans une valeur d'attribut"));
            return false;
        } else if (c == '<' || c == '&') {
            ++i; // only in a CDATA section
        } else if (c == ']') {
            // "]]>" is refused only in element content; an attribute value may hold it, and a
            // CDATA section ends before it.
            if (mode == TextMode::Content && to - i >= 3 && m_data[i + 1] == ']' && m_data[i + 2] == '>') {
                m_pos = i;
                fail(tr("la suite ]]> n'est pas permise dans un texte"));
                return false;
            }
            ++i;
        } else if (c == '\r' || ((c == '\n' || c == '\t') && mode == TextMode::Attribute)) {
            // Flushing first keeps the text before the break ahead of the replacement. For
            // example, "a\r\nb" gives "a\nb", and in an attribute value "a\tb" gives "a b".
            if (!flush(i))
                return false;
            // CR LF and a lone CR become LF; in an attribute value every line break or tab is a blank.
            if (c == '\r' && i + 1 < to && m_data[i + 1] == '\n')
                ++i;
            out += mode == TextMode::Attribute ? u' ' : u'\n';
            run = ++i;
        } else if (c == '\n' || c == '\t') {
            ++i;
        } else {
            // Any other control byte below 0x20 is refused in every mode.
            m_pos = i;
            fail(tr("le document contient un caractère interdit"));
            return false;
        }
    }
    if (!flush(to))
        return false;
    // Entities and line breaks are not covered by the earlier bound, so the full length is checked
    // again here.
    if (out.size() > maxTextLength) {
        m_pos = from;
        fail(tr("un texte dépasse la longueur permise"));
        return false;
    }
    return true;
}

bool TXmlReader::readStartTag(TXmlNode &node, bool &empty)
{
    // Expects m_pos on '<'. offset records where the element starts.
    node.offset = m_pos;
    ++m_pos; // '<'
    if (!readName(node.name))
        return false;
    // Copied at once, because reading attribute names replaces m_nameBytes.
    m_openingName = m_nameBytes;
    QSet<QString> seen;
    for (;;) {
        const qsizetype before = m_pos;
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (m_pos >= m_size) {
            fail(tr("le document se termine avant la fin d'une balise"));
            return false;
        }
        if (m_data[m_pos] == '>') {
            ++m_pos;
            empty = false;
            return true;
        }
        if (m_data[m_pos] == '/') {
            if (m_pos + 1 >= m_size || m_data[m_pos + 1] != '>') {
                fail(tr("une balise est mal formée"));
                return false;
            }
            m_pos += 2;
            empty = true;
            return true;
        }
        // An attribute needs a blank before it, so `<a b="1"c="2">` fails at c.
        if (m_pos == before) {
            fail(tr("un blanc est attendu avant un attribut"));
            return false;
        }
        QString name;
        if (!readName(name))
            return false;
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (m_pos >= m_size || m_data[m_pos] != '=') {
            fail(tr("un attribut n'a pas de valeur"));
            return false;
        }
        ++m_pos;
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (m_pos >= m_size || (m_data[m_pos] != '"' && m_data[m_pos] != '\'')) {
            fail(tr("la valeur d'un attribut doit être entre guillemets"));
            return false;
        }
        const char quote = m_data[m_pos];
        // The value ends at the first quote of the same kind, so the other kind may appear inside.
        const char *close = static_cast<const char *>(std::memchr(m_data + m_pos + 1, quote, size_t(m_size - m_pos - 1)));
        if (!close) {
            fail(tr("la valeur d'un attribut n'est pas fermée"));
            return false;
        }
        // A repeated name is looked for among a few attributes directly, among many in a set, so
        // that a tag of thousands of attributes is read in linear time.
        bool repeated = false;
        if (node.attributes.size() < 16) {
            for (const auto &attribute : node.attributes)
                repeated = repeated || attribute.first == name;
        } else {
            // The set is built from the attributes read so far only once, when the sixteenth
            // attribute is reached. After that each new name is added to it.
            if (seen.isEmpty()) {
                for (const auto &attribute : node.attributes)
                    seen.insert(attribute.first);
            }
            repeated = seen.contains(name);
            seen.insert(name);
        }
        if (repeated) {
            fail(FormatText(tr("l'attribut %s est répété"), {name}));
            return false;
        }
        QString value;
        if (!appendText(m_pos + 1, close - m_data, value, TextMode::Attribute))
            return false;
        m_pos = close + 1 - m_data;
        node.attributes.emplace_back(std::move(name), std::move(value));
    }
}

bool TXmlReader::readEndTag(QByteArrayView opening)
{
    const qsizetype start = m_pos;
    m_pos += 2; // "</"
    // The name bytes are taken as they stand, without the start-character rule; a mismatch with
    // the opening name catches bad names.
    const qsizetype nameStart = m_pos;
    while (m_pos < m_size && isNameChar(m_data[m_pos]))
        ++m_pos;
    const QByteArrayView closing(m_data + nameStart, m_pos - nameStart);
    while (m_pos < m_size && isBlank(m_data[m_pos]))
        ++m_pos;
    if (m_pos >= m_size || m_data[m_pos] != '>' || closing.isEmpty()) {
        fail(tr("une balise de fin est mal formée"));
        return false;
    }
    ++m_pos;
    if (closing != opening) {
        // On a mismatch the position moves back to "</". The names are decoded only for the
        // message; if decoding fails, that fault is the one kept.
        m_pos = start;
        QString closingName;
        QString openingName;
        if (appendRun(closing.data(), closing.size(), closingName)
            && appendRun(opening.data(), opening.size(), openingName))
            fail(FormatText(tr("la balise de fin %s ne ferme pas l'élément %s"), {closingName, openingName}));
        return false;
    }
    return true;
}

TXmlReader::Stop TXmlReader::readContent(TXmlNode &node, int depth, bool keepText, bool afterChild)
{
    // Text that is not kept is still decoded into ignored, so its characters, entities and length
    // are checked all the same.
    QString ignored;
    for (;;) {
        const char *lt = static_cast<const char *>(std::memchr(m_data + m_pos, '<', size_t(m_size - m_pos)));
        const qsizetype textEnd = lt ? lt - m_data : m_size;
        // What the '<' opens: an end tag, a child element, or markup whose text goes on.
        const char next = textEnd + 1 < m_size ? m_data[textEnd + 1] : '\0';
        // A '<' at the very last byte also counts as a child; readStartTag then fails on the
        // missing name.
        const bool childFollows = lt && next != '/' && next != '!' && next != '?';
        if (textEnd > m_pos) {
            bool blank = true;
            for (qsizetype i = m_pos; i < textEnd && blank; ++i)
                blank = isBlank(m_data[i]);
            // Blanks around child elements are layout, not text.
            const bool keep = keepText && !(blank && (afterChild || childFollows));
            if (!blank || keep) {
                QString &out = keep ? node.text : ignored;
                if (!appendText(m_pos, textEnd, out, TextMode::Content))
                    return Stop::Fault;
                ignored.clear();
            }
            m_pos = textEnd;
        }
        if (!lt) {
            fail(tr("le document se termine avant la fin d'un élément"));
            return Stop::Fault;
        }
        // End and Child leave m_pos on the '<' without consuming it.
        if (next == '/')
            return Stop::End;
        if (childFollows) {
            if (depth > maxDepth) {
                fail(tr("les éléments sont imbriqués trop profondément"));
                return Stop::Fault;
            }
            return Stop::Child;
        }
        // Comments and processing instructions are skipped and the loop goes on, so text on both
        // sides joins: "<a>x<!--c-->y</a>" gives "xy". CDATA is added to the same text.
        if (startsWith("<!--")) {
            if (!skipComment())
                return Stop::Fault;
        } else if (startsWith("<![CDATA[")) {
            const QByteArrayView rest(m_data + m_pos + 9, m_size - m_pos - 9);
            const qsizetype end = rest.indexOf("]]>");
            if (end < 0) {
                m_pos = m_size;
                fail(tr("une section CDATA n'est pas fermée"));
                return Stop::Fault;
            }
            QString &out = keepText ? node.text : ignored;
            if (!appendText(m_pos + 9, m_pos + 9 + end, out, TextMode::CData))
                return Stop::Fault;
            ignored.clear();
            m_pos += 9 + end + 3;
        } else if (next == '?') {
            if (!skipProcessingInstruction())
                return Stop::Fault;
        } else {
            // Any other "<!" markup is malformed.
            if (startsWith("<!DOCTYPE"))
                fail(tr("les déclarations de type de document ne sont pas acceptées"));
            else
                fail(tr("une balise est mal formée"));
            return Stop::Fault;
        }
    }
}

bool TXmlReader::readElement(TXmlNode &node, int depth)
{
    if (depth > maxDepth) {
        fail(tr("les éléments sont imbriqués trop profondément"));
        return false;
    }
    // The node may hold the previous record: its vectors are filled again, keeping their room.
    node.attributes.clear();
    // used counts the children filled so far and never exceeds children.size(). The existing child
    // nodes are reused by the recursion, and any left over from a longer previous record are
    // erased when the element ends.
    node.text = QString();
    size_t used = 0;
    const auto keepUsedChildren = [&] {
        if (node.children.size() > used)
            node.children.erase(node.children.begin() + qsizetype(used), node.children.end());
    };
    bool empty = false;
    if (!readStartTag(node, empty))
        return false;
    if (empty) {
        keepUsedChildren();
        return true;
    }
    // Copied before any child is read, since reading a child's start tag replaces m_openingName.
    const QByteArrayView opening = m_openingName;
    for (;;) {
        // afterChild becomes true once one child has been read, so blanks between children and
        // after the last one are dropped.
        switch (readContent(node, depth + 1, true, used > 0)) {
        case Stop::Child:
            if (used == node.children.size())
                node.children.emplace_back();
            if (!readElement(node.children[used++], depth + 1))
                return false;
            break;
        case Stop::End:
            keepUsedChildren();
            return readEndTag(opening);
        case Stop::Fault:
            return false;
        }
    }
}

// After the root: only blanks, comments and processing instructions; a second root or any text
// is a fault, not something to skip.
bool TXmlReader::readEpilog()
{
    if (!skipProlog())
        return false;
    if (m_pos < m_size) {
        fail(m_data[m_pos] == '<' ? tr("un second élément suit l'élément racine")
                                  : tr("du texte suit l'élément racine"));
        return false;
    }
    return true;
}

bool TXmlReader::readRoot()
{
    // A UTF-8 byte-order mark is skipped. A UTF-16 mark, or a zero byte among the first two bytes,
    // marks a wider encoding, which is refused.
    if (startsWith("\xEF\xBB\xBF")) {
        m_pos = 3;
    } else if (m_size >= 2
               && ((m_data[0] == '\xFE' && m_data[1] == '\xFF') || (m_data[0] == '\xFF' && m_data[1] == '\xFE')
                   || m_data[0] == '\0' || m_data[1] == '\0')) {
        fail(tr("seuls les documents en UTF-8 ou ISO-8859-1 sont lus"));
        return false;
    }
    // The declaration is taken only at the very start with a blank after "<?xml"; for example
    // "<?xml-stylesheet" is handled by skipProlog as a processing instruction.
    if (startsWith("<?xml") && m_pos + 5 < m_size && isBlank(m_data[m_pos + 5])) {
        if (!readDeclaration())
            return false;
    }
    if (!skipProlog())
        return false;
    if (m_pos >= m_size) {
        fail(tr("aucun élément"));
        return false;
    }
    if (m_data[m_pos] != '<') {
        fail(tr("du texte précède l'élément racine"));
        return false;
    }
    bool empty = false;
    if (!readStartTag(m_root, empty))
        return false;
    // The root's raw name bytes are kept for checking its end tag in readChild.
    m_rootName = m_openingName;
    m_rootClosed = empty;
    // An empty root has no children, so the epilog is checked here and readChild returns false at
    // once.
    return !empty || readEpilog();
}

// Reads the root's next child into node, reusing its storage, and returns true. It returns false
// at the root's end, after checking the end tag and epilog, at a fault, and on every later call.
// error() holds a message only after a fault, which tells the end apart from a failure.
bool TXmlReader::readChild(TXmlNode &node)
{
    if (m_failed || m_rootClosed)
        return false;
    // Text directly under the root is checked but not kept.
    switch (readContent(m_root, 1, false, false)) {
    case Stop::Child:
        return readElement(node, 1);
    case Stop::End:
        m_rootClosed = true;
        if (readEndTag(m_rootName))
            readEpilog();
        return false;
    case Stop::Fault:
        return false;
    }
    return false;
}

bool TXmlReader::readDocument()
{
    // The whole document is read into m_root.children. The result is true only if nothing failed,
    // including the end tag and epilog checked by readChild's last call.
    if (!readRoot())
        return false;
    TXmlNode child;
    while (readChild(child))
        m_root.children.push_back(std::move(child));
    return !m_failed;
}
