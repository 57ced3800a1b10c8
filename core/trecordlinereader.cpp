/*
 * Reads record fields from the lines of TScrambledLineReader and decodes them, sharing short texts
 * through a small table. Each decode goes through one of two 256-entry tables built once, plain or
 * after the OEM repair. Texts of up to SharedLength bytes pass through a direct-mapped cache that
 * returns the QString made before. The counting readers differ only in what they make of bad or
 * negative numbers.
 */
#include "trecordlinereader.h"

#include "tcodec.h"
#include "tscrambledlinereader.h"
#include "ttexthelpers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

int readInt(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// A line as an integer, the way QByteArrayView reads it once trimmed. The digits the program
// writes (an optional minus sign and up to nine digits) are read here without the general parser.
int toInt(QByteArrayView line, bool *ok)
{
    // The fast path takes only a bare number: "-12" gives -12. The unsigned subtraction makes any
    // non-digit byte larger than 9, so " 12", "12a", a lone "-" or ten digits fall to
    // QByteArrayView's parser, which trims.
    const qsizetype start = !line.isEmpty() && line[0] == '-' ? 1 : 0;
    if (line.size() > start && line.size() - start <= 9) {
        int value = 0;
        qsizetype i = start;
        for (; i < line.size(); ++i) {
            const unsigned digit = unsigned(uchar(line[i])) - '0';
            if (digit > 9)
                break;
            value = value * 10 + int(digit);
        }
        if (i == line.size()) {
            *ok = true;
            return start ? -value : value;
        }
    }
    return line.trimmed().toInt(ok);
}

// The character of every byte, as it is and after the repair of old OEM text, so that a line is
// repaired and decoded in one pass.
struct TDecodeTables
{
    char16_t plain[256];
    char16_t repaired[256];
};

const TDecodeTables &decodeTables()
{
    // Built once on first use; each byte is decoded alone and its first character kept, once as it
    // is and once after repairOemBytes.
    static const TDecodeTables tables = [] {
        TDecodeTables t{};
        for (int b = 0; b < 256; ++b) {
            char byte = char(b);
            t.plain[b] = TCodec::decode(QByteArrayView(&byte, 1)).at(0).unicode();
            repairOemBytes(&byte, 1);
            t.repaired[b] = TCodec::decode(QByteArrayView(&byte, 1)).at(0).unicode();
        }
        return t;
    }();
    return tables;
}

bool isAscii(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; });
}

std::uint64_t hashOf(QByteArrayView line, int mode)
{
    constexpr std::uint64_t mix = 0xff51afd7ed558ccdULL;
    std::uint64_t h = 0x9E3779B97F4A7C15ULL * std::uint64_t(2 * line.size() + mode + 1);
    const char *p = line.data();
    qsizetype n = line.size();
    // Eight bytes a round; the last word is zero-padded by the short memcpy, and the seed mixes in
    // the length and the mode.
    while (n > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, size_t(std::min<qsizetype>(n, 8)));
        h = (h ^ word) * mix;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    h ^= h >> 29;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 32);
}

} // namespace

TRecordLineReader::TRecordLineReader(TScrambledLineReader &lines, const TConfiguration &settings)
    : m_lines(lines), m_settings(settings), m_empty(TCodec::decode({})),
      m_shared(std::make_unique<Shared[]>(SharedSlots))
{
}

QString TRecordLineReader::decode(QByteArrayView line, Mode mode)
{
    if (line.isEmpty())
        return m_empty;
    const TDecodeTables &tables = decodeTables();
    const char16_t *table = mode == Mode::Repaired ? tables.repaired : tables.plain;
    // Longer lines skip the table and are decoded fresh each time.
    if (line.size() > SharedLength)
        return TCodec::decodeThrough(table, line);

    const std::uint64_t hash = hashOf(line, int(mode));
    // SharedSlots is a power of two, so the mask picks one of 4096 slots. The hit test compares
    // length, mode and bytes too, so two lines with one hash never share a text.
    Shared &slot = m_shared[size_t(hash & (SharedSlots - 1))];
    if (slot.hash == hash && slot.length == line.size() && slot.mode == mode
        && std::memcmp(slot.bytes, line.data(), size_t(line.size())) == 0)
        return slot.text;
    // A line takes a slot on its second miss in a row there: "Drama" read once only becomes the
    // candidate, read again it is stored, and from the third time on the stored text is returned.
    if (slot.candidate != hash) {
        slot.candidate = hash;
        return TCodec::decodeThrough(table, line);
    }
    slot.text = TCodec::decodeThrough(table, line);
    slot.hash = hash;
    slot.length = quint8(line.size());
    slot.mode = mode;
    std::memcpy(slot.bytes, line.data(), size_t(line.size()));
    return slot.text;
}

QByteArrayView TRecordLineReader::raw()
{
    return m_lines.next();
}

QString TRecordLineReader::plain()
{
    return decode(m_lines.next(), Mode::Plain);
}

QString TRecordLineReader::plain(QByteArrayView line)
{
    return decode(line, Mode::Plain);
}

bool TRecordLineReader::yes()
{
    return m_lines.next() == QByteArrayView("O");
}

QStringList TRecordLineReader::plainList()
{
    const int n = count();
    QStringList items;
    // The cap keeps a damaged count from reserving huge memory; the loop still stops at the end of
    // the file.
    items.reserve(std::min(n, 4096));
    for (int i = 0; i < n && !atEnd(); ++i)
        items.append(plain());
    return items;
}

QString TRecordLineReader::repaired(QByteArrayView line)
{
    return decode(line, Mode::Repaired);
}

QString TRecordLineReader::repaired()
{
    return repaired(m_lines.next());
}

QString TRecordLineReader::filled(QString text) const
{
    if (text.isEmpty())
        return FillEmpty(text, m_settings);
    return text;
}

QString TRecordLineReader::repairedFilled()
{
    return filled(repaired());
}

int TRecordLineReader::count()
{
    bool ok = false;
    const int value = toInt(m_lines.next(), &ok);
    return ok ? std::max(0, value) : 0;
}

int TRecordLineReader::recordCount()
{
    bool ok = false;
    const int n = TCodec::decode(m_lines.next()).trimmed().toInt(&ok);
    if (!ok)
        return -1;
    // "-1" read from the old 16-bit field gives 65535.
    return n < 0 ? n & 0xFFFF : n;
}

int TRecordLineReader::movieCount()
{
    // Any negative number becomes -1, as an unreadable line does: "-5" gives -1.
    return std::max(-1, readInt(TCodec::decode(m_lines.next()), -1));
}

QString TRecordLineReader::multiLine()
{
    const int n = count();
    // A count of 0 gives a null QString rather than m_empty.
    if (n == 0)
        return QString();
    // The lines are joined as bytes and decoded once: one text of the exact size.
    m_joined.clear();
    // m_joined is kept between calls so that its buffer is reused.
    for (int i = 0; i < n && !m_lines.atEnd(); ++i) {
        if (i > 0)
            m_joined.append("\r\n", 2);
        m_joined.append(m_lines.next());
    }
    return repaired(m_joined);
}

QStringList TRecordLineReader::filledList()
{
    const int n = count();
    QStringList items;
    for (int i = 0; i < n && !m_lines.atEnd(); ++i)
        items.append(repairedFilled());
    return items;
}

TColor TRecordLineReader::color(TColor fallback)
{
    const QByteArrayView line = m_lines.next();
    // The repair changes no ASCII byte, and ASCII reads the same as bytes or as text.
    if (isAscii(line)) {
        bool ok = false;
        const int value = toInt(line, &ok);
        return ok ? value : fallback;
    }
    return readInt(repaired(line), fallback);
}

bool TRecordLineReader::boolean()
{
    const QByteArrayView line = m_lines.next();
    if (isAscii(line)) {
        bool ok = false;
        const int value = toInt(line, &ok);
        if (ok)
            return value != 0;
        const QByteArrayView text = line.trimmed();
        // A number wins before the word: "0" is false, and " TRUE " is trimmed and true.
        return text.size() == 4 && qstrnicmp(text.data(), "true", 4) == 0;
    }
    const QString text = repaired(line).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok)
        return value != 0;
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void TRecordLineReader::style(TRowStyle &style)
{
    // The six reads follow the file's order, three colours then three flags; reading them in
    // another order would shift every later field.
    style.Color = color(TColors::clWindow);
    style.ColorTo = color(TColors::clWindow);
    style.FontColor = color(TColors::clWindowText);
    style.FontBold = boolean();
    style.FontItalic = boolean();
    style.ApplyOnLinks = boolean();
}

bool TRecordLineReader::atEnd() const
{
    return m_lines.atEnd();
}

bool TRecordLineReader::pastEnd() const
{
    return m_lines.pastEnd();
}
