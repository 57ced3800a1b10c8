#pragma once
// Small text operations shared by the database files, the edit dialogs, import and export.
#include <QDate>
#include <QString>
#include <QStringView>
#include <QStringList>

#include <optional>

class TConfiguration;

// Replaces the characters stored as bytes 0x80 to 0x9A (old OEM text) by their Latin-1 look-alikes.
QString RepairOemText(const QString &text);
// The text with each character that RepairOemText would turn into another letter on reading
// (the Windows typographic signs of bytes 0x80 to 0x9A: quotes, dashes, "€", "…", "Œ"...) written
// as its plain look-alike, so that what is saved comes back as close as the format allows.
QString SurviveOemRepair(const QString &text);
// The plain look-alike SurviveOemRepair writes for a character, or nullptr when it keeps it.
const char *OemSurvivalOf(char16_t c);
// The same on Windows-1252 bytes, for readers that repair a line before decoding it.
void repairOemBytes(char *data, qsizetype length);

QString FillEmpty(const QString &text, const TConfiguration &settings);
QString BuildFullName(const QString &lastName, const QString &firstName, const QString &nickName,
                      bool withNickName, const TConfiguration &settings);
// Style 0 as is, 1 lower case, 2 upper case, 3 mixed case (capitals after space, "+", "-", ".", "/").
QString ApplyCaseStyle(const QString &text, int style);
QString KeepDigits(const QString &text, bool keepSeparator);

// Lines end at CR LF, a lone CR or a lone LF; a final line break adds no line.
int CountLines(const QString &text);
QString LineAt(const QString &text, int i);
QStringList splitLines(const QString &text);
// Calls f with each line of the text (as splitLines cuts it), without copying.
template <typename F> void forEachLine(QStringView text, F &&f)
{
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const char16_t c = text[pos].unicode();
        if (c != u'\r' && c != u'\n') {
            ++pos;
            continue;
        }
        f(text.sliced(start, pos - start));
        pos += c == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n' ? 2 : 1;
        start = pos;
    }
    if (start < text.size())
        f(text.sliced(start));
}

QString NormalizeLineBreaks(const QString &text);
QString StripControlChars(const QString &text);
QString SingleLine(const QString &text);
QString SafeFileName(const QString &text);
QString FoldAccents(const QString &text);

QString YesNoText(bool value);
bool ParseBoolText(const QString &text);

// Empty and "..." pass; otherwise only digits, "-" and "/", and 10 characters must be a date.
bool IsDateOrMixed(const QString &text, bool strict);
std::optional<QDate> parseDate(const QString &text);
QString formatDate(const QDate &date);

QString PadToWidth(const QString &text, int width);
// "hh:mm:ss" of a fraction of a day; whole days count in the hours, which may exceed two digits.
QString DurationText(double dayFraction);
QString ReverseText(const QString &text);
// 1-based position of the last occurrence of sub, 0 when there is none.
int LastPosition(const QString &text, const QString &sub);

QStringList SplitWords(const QString &text, bool allowQuote);
bool KeywordMatch(const QStringList &words, const QString &text, bool all);

// The mark of a field whose values differ among records edited together.
QString MixedValue();
