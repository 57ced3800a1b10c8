/*
 * Compares two cells of a grid column according to the column's value kind, and builds text keys
 * whose plain order follows the rating order and the natural order. Numbers, dates, dotted and
 * numbered values are parsed from the texts. When either text fails to parse, the two are compared
 * code unit by code unit instead. The locale tools live per thread in localeTools().
 * Case-insensitive comparisons first lower-case both texts into reusable thread-local buffers,
 * then run the comparison for the kind.
 */
#include "tvaluekind.h"

#include "tstoredwords.h"

#include "ttexthelpers.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <charconv>
#include <limits>

namespace {
// Marks a text that does not parse, and the comparisons then fall back to ordinal order; toFloat
// returns it as -1.0.
constexpr qint64 unreadable = -1;

// Everything the comparisons take from the user's locale, built once per thread: a collator is
// not safe to share between threads and building one per comparison would dominate a sort.
struct TLocaleTools
{
    QLocale locale = QLocale::system();
    QCollator collator{locale};
    QString decimalPoint = locale.decimalPoint();
    // Only these languages lower-case differently from Unicode's default mapping; elsewhere the
    // plain mapping is used, which leaves an already lower-case text unshared and unallocated.
    bool specialCasing = locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani ||
                         locale.language() == QLocale::Lithuanian;
    // Rating words from the best to the worst, as the files hold them whatever the language.
    QStringList ratingWords = TStoredWords::ratings();
};

TLocaleTools &localeTools()
{
    // Built on the first call in each thread and reused by every later call in that thread.
    thread_local TLocaleTools tools;
    return tools;
}

int sign(qint64 value)
{
    // Gives -1, 0 or 1. The differences passed to it stay within qint64 because the parsed
    // integers are 32-bit.
    return (value > 0) - (value < 0);
}

int ordinal(QStringView a, QStringView b)
{
    // Compares UTF-16 code units rather than using the locale's collation; this is the fallback
    // for texts that do not parse.
    return sign(a.compare(b));
}

// Lower-cases into a buffer that keeps its capacity from one comparison to the next: a sort makes
// millions of comparisons and would otherwise allocate two strings for each.
const QString &lowerCase(const QString &text, QString &buffer)
{
    const TLocaleTools &tools = localeTools();
    if (tools.specialCasing) {
        buffer = tools.locale.toLower(text);
        return buffer;
    }
    // Fast path: each character is lower-cased on its own into the reused buffer, so no allocation
    // happens once the buffer is large enough.
    const qsizetype size = text.size();
    buffer.resize(size);
    QChar *out = buffer.data();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        // These need the full mapping (İ lower-cases to two characters, surrogates come in pairs).
        if (c.isSurrogate() || c.unicode() == 0x130) {
            // Starts over with the full mapping, overwriting whatever was already written into the
            // buffer.
            buffer = text.toLower();
            return buffer;
        }
        out[i] = c.toLower();
    }
    return buffer;
}

// A 32-bit decimal integer with an optional sign, nothing else; otherwise the fallback.
qint64 toInteger(QStringView text, qint64 fallback)
{
    // Example: "-2147483648" is accepted and "2147483648" gets the fallback after the loop. "",
    // "+", " 7" and "1.5" get it at once.
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        ++i;
    }
    if (i == text.size())
        return fallback;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return fallback;
        value = value * 10 + (c - u'0');
        // Stopping once value is past 2^31 keeps a long run of digits from overflowing. 2^31
        // itself must pass so that its negative can be returned.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return fallback;
    }
    value = negative ? -value : value;
    return value > std::numeric_limits<qint32>::max() ? fallback : value;
}

// A decimal number written with the locale's separator (an exponent is accepted), or -1.
double toFloat(QStringView text)
{
    // Copies the number into ASCII with '.' as the point, so that std::from_chars, which ignores
    // the locale, can read it. For example, with a comma separator "3,5" becomes "3.5" and yields
    // 3.5, while "3.5" is unreadable because its '.' is left over.
    const QString &separator = localeTools().decimalPoint;
    char buffer[128];
    qsizetype n = 0;
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9' && n < qsizetype(sizeof buffer))
            buffer[n++] = char(text.at(i++).unicode());
        return i - start;
    };
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        if (text.at(i) == u'-')
            buffer[n++] = '-';
        ++i;
    }
    qsizetype mantissa = digits();
    if (!separator.isEmpty() && text.sliced(i).startsWith(separator)) {
        i += separator.size();
        buffer[n++] = '.';
        mantissa += digits();
    }
    // A text with no digits on either side of the separator, such as "," or "-", is unreadable.
    if (mantissa == 0)
        return unreadable;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        buffer[n++] = 'e';
        ++i;
        if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
            buffer[n++] = char(text.at(i++).unicode());
        // An exponent with no digits, as in "2e" or "2e+", is unreadable.
        if (digits() == 0)
            return unreadable;
    }
    // Leftover characters, or a number too long for the buffer, make the text unreadable.
    if (i != text.size() || n >= qsizetype(sizeof buffer))
        return unreadable;
    double value = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + n, value);
    return error == std::errc() && end == buffer + n ? value : double(unreadable);
}

int compareIntegers(QStringView a, QStringView b)
{
    const qint64 x = toInteger(a, unreadable);
    const qint64 y = toInteger(b, unreadable);
    // If either side does not parse, both are compared as text, so a number and a word never
    // compare by value.
    if (x == unreadable || y == unreadable)
        return ordinal(a, b);
    return sign(x - y);
}

int compareFloats(QStringView a, QStringView b)
{
    const double x = toFloat(a);
    const double y = toFloat(b);
    if (x == unreadable || y == unreadable)
        return ordinal(a, b);
    return (x > y) - (x < y);
}

int compareDates(const QString &a, const QString &b)
{
    const std::optional<QDate> x = parseDate(a);
    const std::optional<QDate> y = parseDate(b);
    if (!x || !y)
        return ordinal(a, b);
    return (*x > *y) - (*x < *y);
}

int compareDotted(QStringView a, QStringView b)
{
    // Example: "1.10" against "1.9" has equal majors 1 and 1, then compares the minors 10 and 9,
    // giving 1. When either text has no dot, the whole texts are compared as integers.
    const qsizetype x = a.indexOf(u'.');
    const qsizetype y = b.indexOf(u'.');
    if (x < 0 || y < 0)
        return compareIntegers(a, b);
    const int major = compareIntegers(a.first(x), b.first(y));
    return major ? major : compareIntegers(a.sliced(x + 1), b.sliced(y + 1));
}

// The number n of a text ending in "(n)" or "(n/m)": the last "(" that a ")" follows.
bool numberedParts(QStringView text, QStringView &title, QStringView &number)
{
    // Example: "Part (3/12)" gives the title "Part " and the number "3". A text with no ")" after
    // its last "(" is not numbered.
    const qsizetype open = text.lastIndexOf(u'(');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u')', open + 1);
    if (close < 0)
        return false;
    title = text.first(open);
    number = text.sliced(open + 1, close - open - 1);
    const qsizetype slash = number.indexOf(u'/');
    if (slash >= 0)
        number = number.first(slash);
    return true;
}

int compareNumbered(QStringView a, QStringView b)
{
    QStringView titleA, numberA, titleB, numberB;
    // Only identical titles with readable numbers compare by number, so "Part (10)" follows "Part
    // (9)". Anything else compares the whole texts ordinally.
    if (numberedParts(a, titleA, numberA) && numberedParts(b, titleB, numberB) && titleA == titleB &&
        toInteger(numberA, unreadable) != unreadable && toInteger(numberB, unreadable) != unreadable)
        return compareIntegers(numberA, numberB);
    return ordinal(a, b);
}

// Rank of a rating: 0 to 6 for words, the inverted mark for marks, so that smaller is better.
struct TRatingRank
{
    int group;
    qint64 value;
};

TRatingRank ratingRank(const QString &rating, int ratingType)
{
    // Words rank by their position in the stored list, best first, with case ignored. A word not
    // in the list gets the list's size and so follows every known word.
    if (ratingType == 0) {
        const auto &words = localeTools().ratingWords;
        for (int i = 0; i < int(words.size()); ++i)
            if (rating.compare(words[i], Qt::CaseInsensitive) == 0)
                return {0, i};
        return {0, int(words.size())};
    }
    // Marks are read as n/20, and max - n makes a higher mark smaller, so 15/20 ranks before
    // 12/20. A text without "/20" goes to group 1, after every mark. A mark whose number does not
    // parse counts as 10.
    const qsizetype mark = rating.indexOf(u"/20");
    if (mark < 0)
        return {1, 0};
    const qint64 n = toInteger(QStringView(rating).first(mark), 10);
    return {0, qint64(std::numeric_limits<qint32>::max()) - n};
}

int compareRatings(const QString &a, const QString &b, int ratingType)
{
    // Any other rating type compares as plain text.
    if (ratingType != 0 && ratingType != 1)
        return ordinal(a, b);
    const TRatingRank x = ratingRank(a, ratingType);
    const TRatingRank y = ratingRank(b, ratingType);
    if (x.group != y.group)
        return sign(x.group - y.group);
    return sign(x.value - y.value);
}

int compareKind(TSortKind kind, const QString &a, const QString &b, int ratingType)
{
    switch (kind) {
    case SortInteger:
        return compareIntegers(a, b);
    case SortFloat:
        return compareFloats(a, b);
    case SortDate:
        return compareDates(a, b);
    case SortFlag:
        // Flags that do not parse count as 0.
        return sign(toInteger(a, 0) - toInteger(b, 0));
    case SortRating:
        return compareRatings(a, b, ratingType);
    case SortDotted:
        return compareDotted(a, b);
    case SortNumbered:
        return compareNumbered(a, b);
    case SortText:
    default:
        // Text, and any kind value not listed, use the locale's collation.
        return sign(localeTools().collator.compare(a, b));
    }
}

QString base32(qint64 value)
{
    // Thirteen base-32 digits hold any non-negative qint64, and the fixed zero-padded width keeps
    // numbers of different sizes the same length. Example: 42 = 1×32 + 10 gives "000000000001A".
    static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
    QString text(13, u'0');
    for (qsizetype i = text.size() - 1; value > 0 && i >= 0; --i, value /= 32)
        text[i] = QLatin1Char(digits[value % 32]);
    return text;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

int CompareCells(TSortKind kind, const QString &a, const QString &b, bool caseInsensitive, int ratingType)
{
    if (caseInsensitive) {
        // Two buffers are needed because both lower-cased references are used in the same call.
        // Keeping them per thread stops worker threads from sharing them.
        thread_local QString lowerA, lowerB;
        return compareKind(kind, lowerCase(a, lowerA), lowerCase(b, lowerB), ratingType);
    }
    return compareKind(kind, a, b, ratingType);
}

QString RatingSortKey(const QString &rating, int ratingType)
{
    if (ratingType != 0 && ratingType != 1)
        return rating;
    const TRatingRank rank = ratingRank(rating, ratingType);
    // Word ratings become their rank in two digits, "00" for the best; unknown words get the
    // list's size.
    if (ratingType == 0)
        return QString::number(rank.value).rightJustified(2, u'0');
    // Texts without "/20" become "1", which follows every mark key because those all start with
    // "0". Marks get ten padded digits, enough for max - n over the whole 32-bit range of n.
    // Example: 15/20 gives "02147483632".
    if (rank.group == 1)
        return QStringLiteral("1");
    return u'0' + QString::number(rank.value).rightJustified(10, u'0');
}

QString NaturalKey(const QString &text)
{
    QString separated;
    separated.reserve(text.size() + text.size() / 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Inserts a line break wherever digits and non-digits meet, except right after an existing
        // line break. Each run of digits thus becomes a piece of its own: "Vol. 10" becomes "Vol.
        // " and "10".
        if (i > 0) {
            const QChar previous = text.at(i - 1);
            if ((isDigit(previous) && !isDigit(c)) || (!isDigit(previous) && previous != u'\n' && isDigit(c)))
                separated += u'\n';
        }
        separated += c;
    }
    QString key;
    key.reserve(separated.size() + 16);
    for (const QString &line : splitLines(separated)) {
        // Digit runs that fit in 32 bits become fixed-width base-32 numbers, so "Vol. 9" and "Vol.
        // 10" get the number parts "0000000000009" and "000000000000A". Longer runs and non-digit
        // pieces stay as written, and "\r\n" ends each piece.
        const qint64 value = isDigit(line.isEmpty() ? QChar() : line.front()) ? toInteger(line, -1) : -1;
        key += value >= 0 ? base32(value) : line;
        key += u"\r\n";
    }
    return key;
}

int NaturalCompare(const QString &a, const QString &b)
{
    // Both keys are rebuilt on every call and then compared by this thread's collator.
    return sign(localeTools().collator.compare(NaturalKey(a), NaturalKey(b)));
}
