/*
 * Keeps an INI file as an ordered list of sections, each an ordered list of key/value entries,
 * matched without case through sameName. load reads the bytes and hands them to parse, which
 * rebuilds the list. save writes it back through toBytes, TCodec and an atomic file write. Readers
 * locate an entry with findSection and findEntry and convert its stored text on demand. Every
 * typed writer ends in writeString, so all values live in the list as text.
 */
#include "tinifile.h"

#include "tcodec.h"
#include "tatomicfile.h"

#include <QFile>
#include <QLocale>

#include <cmath>
#include <optional>

namespace {

// Section names and keys match whatever their case, so "Main" and "MAIN" name one section.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The value of c as a digit, or -1 when c is no digit or its value is not below base: 'a' gives
// 10, so it is refused in base 10 and accepted in base 16.
int digitValue(QChar c, int base)
{
    int value = -1;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        value = c.unicode() - '0';
    else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        value = c.unicode() - 'a' + 10;
    else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        value = c.unicode() - 'A' + 10;
    return value < base ? value : -1;
}

// The integer forms the Windows versions accept: an optional sign, then decimal digits, or
// hexadecimal digits after "$" or "0x". Hexadecimal runs up to 32 bits, so "$FFFFFFFF" is -1.
std::optional<int> parseInteger(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Nothing left after the sign or prefix, as in "-", "$" or an empty value, is no number.
    if (i >= text.size())
        return std::nullopt;
    // Decimal stops at the int range, where a minus sign allows one more (2147483648 before
    // negation becomes INT_MIN). Hexadecimal allows the full unsigned 32 bits whatever the sign.
    // The value never passes the limit before the next multiplication, so the qint64 cannot
    // overflow.
    const qint64 limit =
        base == 16 ? qint64(0xFFFFFFFF) : (negative ? qint64(1) << 31 : (qint64(1) << 31) - 1);
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    // Hexadecimal is read as a 32-bit pattern: "0x80000000" gives 2147483648, which becomes
    // -2147483648 here.
    if (base == 16)
        value = qint32(quint32(value));
    return int(negative ? -value : value);
}

} // namespace

bool TIniFile::load(const QString &path, QString *error)
{
    // Cleared first, so a missing or unreadable file leaves an empty content rather than the
    // previous one.
    m_sections.clear();
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    parse(file.readAll());
    return true;
}

bool TIniFile::save(const QString &path, QString *error) const
{
    return TAtomicFile::write(path, toBytes(), error);
}

void TIniFile::parse(QByteArrayView bytes)
{
    m_sections.clear();
    const QString text = TCodec::decode(bytes);
    Section *current = nullptr;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        // A line ends at CR or LF. The steps after it consume one CR, one LF or a CR LF pair, so
        // files with any of these endings read the same.
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        const QStringView line = QStringView(text).mid(start, end - start).trimmed();
        start = end;
        if (start < text.size() && text[start] == QLatin1Char('\r'))
            ++start;
        if (start < text.size() && text[start] == QLatin1Char('\n'))
            ++start;

        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // A header without "]" takes the rest of the line as its name, and text after "]" is
        // ignored, so "[Main] x" names "Main".
        if (line.startsWith(QLatin1Char('['))) {
            qsizetype close = line.indexOf(QLatin1Char(']'));
            if (close < 0)
                close = line.size();
            const QString name = line.mid(1, close - 1).trimmed().toString();
            // An existing section of the same name is reused, so its later keys join the first
            // occurrence. current is taken again after each append because appending may move the
            // sections in memory.
            current = findSection(name);
            if (!current) {
                m_sections.append({name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Key lines before any section header, and lines without "=", are skipped.
        if (!current || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toString();
        bool known = false;
        // The scan also covers keys already taken from an earlier header of the same section.
        for (const Entry &entry : std::as_const(current->entries)) {
            if (sameName(entry.key, key)) {
                known = true;
                break;
            }
        }
        if (!known)
            current->entries.append({key, line.mid(equals + 1).trimmed().toString()});
    }
}

QByteArray TIniFile::toBytes() const
{
    QString text;
    for (const Section &section : m_sections) {
        // Every section is written, even one without entries, so an empty section survives a save
        // and a load.
        text += QLatin1Char('[') + section.name + QLatin1String("]\r\n");
        for (const Entry &entry : section.entries) {
            // A line break inside a value would start a line of its own, which reads back as
            // another key: a setting could then overwrite any other. It becomes a space.
            QString value = entry.value;
            // The CR LF pair is replaced first so that it gives one space, not two.
            value.replace(QLatin1String("\r\n"), QLatin1String(" "));
            value.replace(QLatin1Char('\r'), QLatin1Char(' '));
            value.replace(QLatin1Char('\n'), QLatin1Char(' '));
            text += entry.key + QLatin1Char('=') + value + QLatin1String("\r\n");
        }
        text += QLatin1String("\r\n");
    }
    return TCodec::encode(text);
}

TIniFile::Section *TIniFile::findSection(const QString &name)
{
    for (Section &section : m_sections) {
        if (sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

const TIniFile::Section *TIniFile::section(const QString &name) const
{
    // Shares the lookup with the non-const findSection; the result is handed out as const, so
    // nothing is changed through it.
    return const_cast<TIniFile *>(this)->findSection(name);
}

const TIniFile::Entry *TIniFile::findEntry(const QString &sectionName, const QString &key) const
{
    const Section *found = section(sectionName);
    if (!found)
        return nullptr;
    for (const Entry &entry : found->entries) {
        if (sameName(entry.key, key))
            return &entry;
    }
    return nullptr;
}

bool TIniFile::hasKey(const QString &section, const QString &key) const
{
    return findEntry(section, key) != nullptr;
}

QStringList TIniFile::keys(const QString &sectionName) const
{
    QStringList result;
    if (const Section *found = section(sectionName)) {
        for (const Entry &entry : found->entries)
            result.append(entry.key);
    }
    return result;
}

QString TIniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Entry *entry = findEntry(section, key);
    return entry ? entry->value : defaultValue;
}

int TIniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const Entry *entry = findEntry(section, key);
    if (!entry)
        return defaultValue;
    // A value that is present but malformed or out of range gives the default, the same as a
    // missing key.
    return parseInteger(entry->value).value_or(defaultValue);
}

bool TIniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // The default passes through readInteger as 1 or 0, so a missing key or a non-integer yields
    // it, and any other integer, such as -1 or $10, is true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double TIniFile::readFloat(const QString &section, const QString &key, double defaultValue) const
{
    const Entry *entry = findEntry(section, key);
    if (!entry)
        return defaultValue;
    QLocale system = QLocale::system();
    // Rejecting group separators keeps a point from being read as one: in a German locale "1.500"
    // fails here instead of reading 1500, and the C locale below then reads 1.5.
    system.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = system.toDouble(entry->value, &ok);
    if (!ok)
        value = QLocale::c().toDouble(entry->value, &ok);
    return ok && std::isfinite(value) ? value : defaultValue;
}

void TIniFile::writeString(const QString &sectionName, const QString &key, const QString &value)
{
    Section *found = findSection(sectionName);
    if (!found) {
        m_sections.append({sectionName, {}});
        found = &m_sections.last();
    }
    for (Entry &entry : found->entries) {
        if (sameName(entry.key, key)) {
            // The whole entry is replaced, so the key takes the spelling given here.
            entry = {key, value};
            return;
        }
    }
    found->entries.append({key, value});
}

void TIniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void TIniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::writeFloat(const QString &section, const QString &key, double value)
{
    QLocale system = QLocale::system();
    // No group separators, since readFloat rejects them.
    system.setNumberOptions(QLocale::OmitGroupSeparator);
    writeString(section, key, system.toString(value, 'g', 15));
}

void TIniFile::addSection(const Section &section)
{
    // Entries go through writeString, so keys already present in a section of that name take the
    // new values and new keys are appended.
    for (const Entry &entry : section.entries)
        writeString(section.name, entry.key, entry.value);
    // A section without entries is still added when none of its name exists yet.
    if (!findSection(section.name))
        m_sections.append({section.name, {}});
}

void TIniFile::eraseSection(const QString &name)
{
    // Every section whose name matches without case is removed.
    m_sections.removeIf([&name](const Section &section) { return sameName(section.name, name); });
}

void TIniFile::deleteKey(const QString &sectionName, const QString &key)
{
    if (Section *found = findSection(sectionName))
        found->entries.removeIf([&key](const Entry &entry) { return sameName(entry.key, key); });
}
