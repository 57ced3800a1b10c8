/*
 * Text helpers for reading and writing the database files and for filling the dialogs. Old files
 * may hold typographic signs where accented letters were meant: RepairOemText and repairOemBytes
 * swap them for letters on reading, and SurviveOemRepair writes the signs of its table in plain
 * form before saving. CountLines, LineAt, splitLines and SingleLine treat CR LF, a lone CR and a
 * lone LF as one break each, through breakLength or forEachLine, so their counts, indexes and
 * splits agree. The translated MixedValue mark is passed through whole by BuildFullName and
 * accepted by IsDateOrMixed.
 */
#include "ttexthelpers.h"

#include <algorithm>

#include "tconfiguration.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {
// Unicode of the Windows-1252 bytes 0x80 to 0x9A, and the Latin-1 character each byte stands for
// in text written by the old OEM code page.
constexpr int oemCount = 0x9B - 0x80;
// oemStored[k] and oemRepaired[k] form one pair, and byte 0x80 + k stands for entry k in
// repairOemBytes, so both tables must keep the same order and exactly oemCount entries.
constexpr char16_t oemStored[oemCount] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020,
                                          0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
                                          0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
                                          0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161};
constexpr char16_t oemRepaired[oemCount] = {u'C',  0xFC, 0xE9, 0xE2, 0xE4, 0xE0, u'a', 0xE7, 0xEA,
                                            0xEB,  0xE8, 0xEF, 0xEE, u'i', u'A', u'A', u'E', u'\'',
                                            u'\'', 0xF4, 0xF6, u'o', 0xFB, 0xF9, u'Y', u'O', u'U'};

// Returns the index into oemStored, or -1. Characters below 0x80 and from 0xA0 to 0x151 hold no
// entry of the table, so they skip the linear search; that shortcut has to change if an entry in
// those ranges is ever added.
int oemIndex(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c < 0x152))
        return -1;
    for (int i = 0; i < oemCount; ++i)
        if (oemStored[i] == c)
            return i;
    return -1;
}

// Maps a Latin-1 accented letter to its plain letter and keeps its case: a lower-case letter is
// shifted down by 0x20 to share the upper-case ranges, then shifted back. Example: 0xE9 gives
// upper 0xC9, base 'E', result 'e'.
char16_t foldAccent(char16_t c)
{
    if (c < 0xC0 || c > 0xFD)
        return c;
    const bool lower = c >= 0xE0;
    const char16_t upper = lower ? char16_t(c - 0x20) : c;
    char16_t base = 0;
    if (upper <= 0xC5)
        base = u'A';
    else if (upper == 0xC7)
        base = u'C';
    else if (upper >= 0xC8 && upper <= 0xCB)
        base = u'E';
    else if (upper >= 0xCC && upper <= 0xCF)
        base = u'I';
    else if (upper == 0xD1)
        base = u'N';
    else if (upper >= 0xD2 && upper <= 0xD6)
        base = u'O';
    else if (upper >= 0xD9 && upper <= 0xDC)
        base = u'U';
    else if (upper == 0xDD)
        base = u'Y';
    // Codes of the range without a plain base, such as 0xC6 or 0xD7 and their lower-case partners,
    // come back unchanged.
    if (!base)
        return c;
    return lower ? char16_t(base + 0x20) : base;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The length of the line break at i (CR LF counts as one), 0 when there is none.
qsizetype breakLength(const QString &text, qsizetype i)
{
    // i must be below text.size(); a CR as the last character counts as a lone break of length 1.
    if (text.at(i) == u'\n')
        return 1;
    if (text.at(i) != u'\r')
        return 0;
    return i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
}

// Trims the spaces and control characters at both ends, keeping other white space such as U+00A0.
QString trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= 32)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 32)
        --end;
    // When nothing is trimmed the original string is returned, so no copy is made.
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// Lower case first, then accents folded, so "É" and "é" both become "e" when keywords and texts
// are compared.
QString keywordForm(const QString &text)
{
    return FoldAccents(text.toLower());
}

bool allDigits(QStringView text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    // An empty view is not a number, which lets parseDate reject an empty day, month or year.
    return !text.isEmpty();
}
} // namespace

// Works character by character, so the length never changes and positions stay valid; only
// characters that oemIndex finds are replaced.
QString RepairOemText(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int index = oemIndex(text.at(i).unicode());
        if (index >= 0)
            result[i] = QChar(oemRepaired[index]);
    }
    return result;
}

const char *OemSurvivalOf(char16_t c)
{
    // The plain text for each sign; several signs share one, such as both single quotes giving "'"
    // and the bullet and both dashes giving "-".
    static const std::pair<char16_t, const char *> plain[] = {
        {u'€', "EUR"}, {u'‚', ","},  {u'ƒ', "f"},  {u'„', "\""}, {u'…', "..."}, {u'†', "+"},
        {u'‡', "+"},   {u'ˆ', "^"},  {u'‰', "%o"}, {u'Š', "S"},   {u'‹', "<"},   {u'Œ', "OE"},
        {u'Ž', "Z"},   {u'‘', "'"},  {u'’', "'"},  {u'“', "\""}, {u'”', "\""}, {u'•', "-"},
        {u'–', "-"},   {u'—', "-"},  {u'˜', "~"},  {u'™', "(TM)"}, {u'š', "s"},
    };
    // Every sign of the table is from "Œ" (U+0152) up; the letters of Latin-1 are below it.
    if (c < 0x152)
        return nullptr;
    for (const auto &[from, to] : plain) {
        if (from == c)
            return to;
    }
    return nullptr;
}

QString SurviveOemRepair(const QString &text)
{
    // Most texts have no character from "Œ" (U+0152) up: they are returned as they are.
    const auto *chars = reinterpret_cast<const char16_t *>(text.utf16());
    qsizetype first = 0;
    while (first < text.size() && chars[first] < 0x152)
        ++first;
    if (first == text.size())
        return text;
    // The part before the first sign is copied as one block; from there each character is either
    // replaced by its plain text, which may be longer ("..." for one character), or kept,
    // including characters from U+0152 up that the table does not list.
    QString result = text.left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        if (const char *plain = OemSurvivalOf(chars[i]))
            result += QLatin1String(plain);
        else
            result += QChar(chars[i]);
    }
    return result;
}

// Repairs in place, so data must hold length writable bytes: byte 0x80 + k becomes oemRepaired[k]
// narrowed to one byte, and every value of that table fits in a byte. Bytes outside 0x80 to 0x9A
// are left as they are.
void repairOemBytes(char *data, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte >= 0x80 && byte < 0x80 + oemCount)
            data[i] = char(oemRepaired[byte - 0x80]);
    }
}

QString FillEmpty(const QString &text, const TConfiguration &settings)
{
    // The replacement string is used only when the setting is on and the text is truly empty; a
    // text of spaces is kept.
    return text.isEmpty() && settings.ReplaceEmptyFields ? settings.ReplacementString : text;
}

QString BuildFullName(const QString &lastName, const QString &firstName, const QString &nickName,
                      bool withNickName, const TConfiguration &settings)
{
    const QString mixed = MixedValue();
    // When the records edited together differ in both names, or in the nickname, the whole result
    // is the mixed mark instead of a name built around it.
    if ((lastName == mixed && firstName == mixed) || nickName == mixed)
        return mixed;
    // A part holding the replacement string for empty fields counts as empty, so the placeholder
    // never appears inside a full name; otherwise the case style of that part is applied.
    const auto field = [&settings](const QString &value, int style) {
        if (settings.ReplaceEmptyFields && value == settings.ReplacementString)
            return QString();
        return ApplyCaseStyle(value, style);
    };
    const QString last = field(lastName, settings.LastNameCaseLetter);
    const QString first = field(firstName, settings.FirstNameCaseLetter);
    const QString nick = field(nickName, settings.NickNameCaseLetter);

    QString name;
    if (settings.LastNameFirst)
        name = last.isEmpty() ? first : last + u' ' + first;
    else
        name = first.isEmpty() ? last : first + u' ' + last;

    // The name is trimmed before it goes inside the parentheses: a missing first or last name
    // must not leave "Jeannot (Dupont )" or "Jeannot ()".
    name = trimSpaces(name);
    if (nick.isEmpty())
        return name;
    // Example: nick "Jeannot", last "Dupont", empty first name, withNickName true: name is
    // "Dupont" after trimming and the result is "Jeannot (Dupont)". With withNickName false, or no
    // name at all, only the nickname is returned.
    if (withNickName && !name.isEmpty())
        return trimSpaces(nick + QLatin1String(" (") + name + u')');
    return trimSpaces(nick);
}

QString ApplyCaseStyle(const QString &text, int style)
{
    switch (style) {
    case 1:
        return text.toLower();
    case 2:
        return text.toUpper();
    // Each character takes its case from the one before it: upper case at the start and after a
    // space, "+", "-", "." or "/", lower case elsewhere, so "jean-LUC" gives "Jean-Luc". A
    // surrogate is left as it is and counts as a non-separator, so the next character is lower
    // case.
    case 3: {
        QString result = text;
        bool capital = true;
        for (qsizetype i = 0; i < result.size(); ++i) {
            const QChar c = result.at(i);
            if (!c.isSurrogate())
                result[i] = capital ? c.toUpper() : c.toLower();
            capital = c == u' ' || c == u'+' || c == u'-' || c == u'.' || c == u'/';
        }
        return result;
    }
    default:
        return text;
    }
}

QString KeepDigits(const QString &text, bool keepSeparator)
{
    // The separator is the system locale's decimal point, which may be more than one character; on
    // a match the whole of it is kept and i skips the rest. With "," as decimal point, "1 234,50
    // €" gives "1234,50". Every separator found is kept, so the result may hold several.
    const QString separator = keepSeparator ? QLocale::system().decimalPoint() : QString();
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            result += c;
        } else if (!separator.isEmpty() && QStringView(text).sliced(i).startsWith(separator)) {
            result += separator;
            i += separator.size() - 1;
        }
    }
    return result;
}

// Counts each break as the end of a line and adds one when characters follow the last break.
// Examples: "" gives 0, "a\r\nb" gives 2, "a\n" gives 1, "\n\n" gives 2 empty lines.
int CountLines(const QString &text)
{
    int count = 0;
    qsizetype i = 0;
    bool open = false;
    while (i < text.size()) {
        const qsizetype length = breakLength(text, i);
        if (length) {
            ++count;
            open = false;
            i += length;
        } else {
            open = true;
            ++i;
        }
    }
    return count + (open ? 1 : 0);
}

// Walks the breaks as CountLines does and returns line i without its break; a negative i, or an i
// past the last line, gives an empty string. After the loop the text after the last break is line
// number line, which is empty when the text ends with a break.
QString LineAt(const QString &text, int i)
{
    if (i < 0)
        return {};
    qsizetype start = 0;
    qsizetype pos = 0;
    int line = 0;
    while (pos < text.size()) {
        const qsizetype length = breakLength(text, pos);
        if (!length) {
            ++pos;
            continue;
        }
        if (line == i)
            return text.mid(start, pos - start);
        ++line;
        pos += length;
        start = pos;
    }
    return line == i ? text.mid(start) : QString();
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QString NormalizeLineBreaks(const QString &text)
{
    // Most texts hold no line break: they are handed back as they are, shared.
    const qsizetype breaks = text.count(u'\n');
    if (breaks == 0)
        return text;
    // text.size() + breaks is the most the result can need, one CR per LF; an LF already after a
    // CR adds nothing, so the string is truncated to what was written. Example: "a\nb\r\nc"
    // reserves 8 and ends with 7 characters. A lone CR stays as it is.
    QString result(text.size() + breaks, Qt::Uninitialized);
    QChar *out = result.data();
    const QChar *in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (in[i] == u'\n' && (i == 0 || in[i - 1] != u'\r'))
            *out++ = u'\r';
        *out++ = in[i];
    }
    result.truncate(out - result.constData());
    return result;
}

QString StripControlChars(const QString &text)
{
    // Most texts hold none: they are handed back as they are, shared.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 32 && !isLineBreak(c); }))
        return text;
    // Removes every character below 32 except CR and LF, tab included; U+007F, U+00A0 and other
    // characters from 32 up are kept.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32 || isLineBreak(c))
            result += c;
    return result;
}

QString SingleLine(const QString &text)
{
    // Spaces and control characters at both ends go first, so a final break adds no trailing ", ".
    // Example: "a\r\nb\n" is trimmed to "a\r\nb" and becomes "a, b". Inside the text, NUL
    // characters are dropped and other control characters are kept.
    const QString trimmed = trimSpaces(text);
    QString result;
    result.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size();) {
        const qsizetype length = breakLength(trimmed, i);
        if (length) {
            result += u", ";
            i += length;
            continue;
        }
        if (trimmed.at(i) != QChar(0))
            result += trimmed.at(i);
        ++i;
    }
    return result;
}

QString SafeFileName(const QString &text)
{
    // Replaces the characters that Windows forbids in file names by "_" and a double quote by a
    // single one; the length never changes.
    QString result = text;
    for (QChar &c : result) {
        switch (c.unicode()) {
        case u'/':
        case u'\\':
        case u':':
        case u'*':
        case u'?':
        case u'<':
        case u'>':
        case u'|':
            c = u'_';
            break;
        case u'"':
            c = u'\'';
            break;
        default:
            break;
        }
    }
    return result;
}

QString FoldAccents(const QString &text)
{
    // Only Latin-1 accented letters change, through foldAccent; the shared copy is detached only
    // when one does.
    QString result = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const char16_t folded = foldAccent(c);
        if (folded != c)
            result[i] = QChar(folded);
    }
    return result;
}

QString YesNoText(bool value)
{
    return value ? QCoreApplication::translate("TextHelpers", "Oui")
                 : QCoreApplication::translate("TextHelpers", "Non");
}

bool ParseBoolText(const QString &text)
{
    // Case is ignored: "oui", "y" or "1" are true; any other text, the empty string included, is
    // false.
    for (const auto word : {u"1", u"Y", u"O", u"YES", u"OUI"})
        if (text.compare(QStringView(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsDateOrMixed(const QString &text, bool strict)
{
    // Examples: an empty text or the mixed mark passes; "12/3" passes only when strict is false; a
    // ten-character text must parse with parseDate, so one written with "-" instead of "/" fails.
    if (text.isEmpty() || text == MixedValue())
        return true;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'/'))
            return false;
    if (text.size() == 10)
        return parseDate(text).has_value();
    return !strict;
}

std::optional<QDate> parseDate(const QString &text)
{
    // Reads day/month/year: day and month of one or two digits, year of exactly four, all digits.
    // A third slash ends up in the year and fails the digit test; a day that the month lacks fails
    // QDate::isValid.
    const qsizetype first = text.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'/', first + 1);
    if (second < 0)
        return std::nullopt;
    const QStringView view(text);
    const QStringView day = view.first(first);
    const QStringView month = view.sliced(first + 1, second - first - 1);
    const QStringView year = view.sliced(second + 1);
    if (!allDigits(day) || day.size() > 2 || !allDigits(month) || month.size() > 2 || !allDigits(year) ||
        year.size() != 4)
        return std::nullopt;
    const QDate date(year.toInt(), month.toInt(), day.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString formatDate(const QDate &date)
{
    // Two-digit day and month and a four-digit year, the form parseDate reads back.
    return date.toString(u"dd/MM/yyyy");
}

QString PadToWidth(const QString &text, int width)
{
    // A negative width counts as 0 and gives an empty string; a longer text is cut, a shorter one
    // padded with spaces on the right.
    const qsizetype n = qMax(width, 0);
    return text.size() >= n ? text.left(n) : text + QString(n - text.size(), u' ');
}

QString DurationText(double dayFraction)
{
    if (!std::isfinite(dayFraction))
        dayFraction = 0;
    // Example: 1.5 days is 129600 seconds, printed "36:00:00"; -0.25 prints "-06:00:00", while a
    // negative value that rounds to 0 seconds prints "00:00:00" without sign. NaN and infinities
    // print as 0.
    const bool negative = dayFraction < 0;
    // Capped at a million years so that the count of milliseconds fits 64 bits.
    const double days = qMin(std::fabs(dayFraction), 365e6);
    // Rounded to the millisecond first, so that an hour held as 0.041666... days is not 00:59:59.
    const qint64 seconds = std::llround(days * 86400000.0) / 1000;
    const auto two = [](qint64 value) { return QString::number(value).rightJustified(2, u'0'); };
    return (negative && seconds ? QStringLiteral("-") : QString()) + two(seconds / 3600) + u':' +
           two(seconds / 60 % 60) + u':' + two(seconds % 60);
}

QString ReverseText(const QString &text)
{
    // Fills the result from its end backwards, so each position is written once; an unpaired
    // surrogate is moved on its own.
    QString result(text.size(), Qt::Uninitialized);
    qsizetype out = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair keeps its order so that the character survives.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out -= 2;
            result[out] = text.at(i);
            result[out + 1] = text.at(i + 1);
            ++i;
        } else {
            result[--out] = text.at(i);
        }
    }
    return result;
}

int LastPosition(const QString &text, const QString &sub)
{
    // Example: "abcabc" and "bc": lastIndexOf gives 4, the result 5; a missing sub gives -1 + 1 =
    // 0, and an empty sub gives 0 as well.
    if (sub.isEmpty())
        return 0;
    return int(text.lastIndexOf(sub) + 1);
}

QStringList SplitWords(const QString &text, bool allowQuote)
{
    // Apostrophe and hyphen join letters only when allowQuote is set; without it "l'été" splits
    // into "l" and "été".
    const auto isJoiner = [allowQuote](QChar c) { return allowQuote && (c == u'\'' || c == u'-'); };
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (!isWordChar(text.at(i))) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        qsizetype end = i;
        while (i < n && (isWordChar(text.at(i)) || isJoiner(text.at(i)))) {
            if (isWordChar(text.at(i)))
                end = i + 1;
            ++i;
        }
        // Quotes and hyphens join words but never end one: "l'été" is a word, "été-" is "été".
        words.append(text.mid(start, end - start));
        // Restarting at end leaves trailing joiners to the outer loop, which passes over them as
        // non-word characters.
        i = end;
    }
    return words;
}

bool KeywordMatch(const QStringList &words, const QString &text, bool all)
{
    // Each non-empty word is searched as a substring of the text, both lowered and accent-folded.
    // With all set every word must be found, otherwise one is enough; a list holding only empty
    // words gives true with all and false without.
    const QString haystack = keywordForm(text);
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        const bool found = haystack.contains(keywordForm(word));
        if (found && !all)
            return true;
        if (!found && all)
            return false;
    }
    return all;
}

QString MixedValue()
{
    // Translated at each call, so the mark follows the interface language; callers compare field
    // values against it.
    return QCoreApplication::translate("TextHelpers", "...");
}
