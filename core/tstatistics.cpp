/*
 * Computes the totals of the statistics page over movies, artists, loans and borrowers, and
 * formats counts, shares, amounts, weights and durations for display. Amounts and weights are text
 * in the records, so number() reads them in three tries: first a fast path of plain digits, then
 * the system locale, then the C locale with a comma taken as the point. Amounts in a currency
 * other than the settings' go through the given converter. They count as zero when the converter
 * is missing or gives no value.
 */
#include "tstatistics.h"

#include "tartistcollection.h"
#include "tborrowercollection.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tloancollection.h"
#include "tmovie.h"
#include "tmoviecollection.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TStatistics", text);
}

QString decimal(double value)
{
    return QLocale::system().toString(value, 'f', 2);
}

// Plain digits with at most the system's decimal separator: by far the usual form of a price or a
// weight, read without building a locale for every movie of a large catalogue.
std::optional<double> plainNumber(QStringView text, QChar decimalPoint)
{
    // At most 15 digits: the digits as a whole number and the power of ten are exact doubles, so
    // the one division gives the correctly rounded value, the same as the locale's reading.
    if (text.isEmpty() || text.size() > 15)
        return std::nullopt;
    // The digits are kept as a whole number, and divisor counts the decimals: "12,50" with ',' as
    // point gives digits 1250, divisor 100, value 12.5.
    qint64 digits = 0;
    qint64 divisor = 1;
    bool afterPoint = false;
    for (const QChar c : text) {
        // A second point falls to the else branch and fails, as does any sign, space or group
        // separator.
        if (c == decimalPoint && !afterPoint) {
            afterPoint = true;
        } else if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c.unicode() - u'0');
            divisor *= afterPoint ? 10 : 1;
        } else {
            return std::nullopt;
        }
    }
    // "5," or ",5": the locale's own reading decides.
    if (afterPoint && (text.front() == decimalPoint || text.back() == decimalPoint))
        return std::nullopt;
    return double(digits) / double(divisor);
}

std::optional<double> number(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Read once, on the first call; a later change of the system locale does not reach the fast
    // path.
    static const QChar systemDecimalPoint = QLocale::system().decimalPoint().front();
    if (const std::optional<double> value = plainNumber(trimmed, systemDecimalPoint))
        return value;
    bool ok = false;
    double value = QLocale::system().toDouble(trimmed, &ok);
    // Only reached when the system locale rejects the text. Commas become points, so "3,5" and
    // "3.5" both read as 3.5 here.
    if (!ok)
        value = QLocale::c().toDouble(QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    // Infinite or NaN readings count as unreadable.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

bool mainCurrency(const QString &currency, const TConfiguration &settings)
{
    const QString trimmed = currency.trimmed();
    // An empty currency counts as the main one. The comparison ignores case and surrounding
    // spaces.
    return trimmed.isEmpty() || trimmed.compare(settings.Currency.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace TStatistics {

double weightValue(const QString &weight, bool *ok)
{
    qsizetype end = 0;
    const QString text = weight.trimmed();
    // Only the leading digits, commas and points are read, so a unit after the number is dropped:
    // "1250 g" gives 1250. A text starting otherwise, such as "-5", gives 0 with ok false.
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == QLatin1Char(',') ||
                                 text.at(end) == QLatin1Char('.')))
        ++end;
    const std::optional<double> value = number(text.left(end));
    if (ok)
        *ok = value.has_value();
    return value.value_or(0);
}

TMovieTotals movieTotals(const TRecordCollection<TMovie> &movies, const TConfiguration &settings,
                         const TCurrencyConverter &toMainCurrency)
{
    // An unreadable amount, or a foreign one with no converter or no converted value, adds zero
    // rather than failing the total.
    const auto valueOf = [&](const QString &amount, const QString &currency) -> double {
        if (mainCurrency(currency, settings))
            return number(amount).value_or(0);
        if (!toMainCurrency)
            return 0;
        const std::optional<double> value = number(amount);
        return value ? toMainCurrency(*value, currency.trimmed()).value_or(0) : 0;
    };
    TMovieTotals totals;
    totals.count = movies.count();
    double grams = 0;
    for (int i = 0; i < movies.count(); ++i) {
        const TMovie &movie = *movies.at(i);
        totals.value += valueOf(movie.Cost(), movie.Currency());
        totals.quote += valueOf(movie.Quote(), movie.QuoteCurrency());
        // Weights are summed as grams and divided for kilograms: 1250 and 750 make 2000, weight 2.
        grams += weightValue(movie.Weight(), nullptr);
        // The movie numbers its flags from 1, flags from 0.
        for (int f = 0; f < 4; ++f)
            totals.flags[size_t(f)] += movie.Flag(f + 1) ? 1 : 0;
        // Only the exact text "1" marks a movie reserved.
        totals.reserved += movie.field(MovieCol::Reserved) == QLatin1String("1") ? 1 : 0;
    }
    totals.weight = grams / 1000;
    return totals;
}

TArtistTotals artistTotals(const TArtistCollection &artists, const TMovieCollection &movies)
{
    TArtistTotals totals;
    totals.count = artists.count();
    totals.withoutMovie = artists.countWithoutMovie(movies);
    totals.directors = artists.countByRole(ArtistRole::Director);
    totals.screenwriters = artists.countByRole(ArtistRole::Screenwriter);
    totals.actors = artists.countByRole(ArtistRole::Actor);
    totals.producers = artists.countByRole(ArtistRole::Producer);
    totals.composers = artists.countByRole(ArtistRole::Composer);
    return totals;
}

TLoanTotals loanTotals(const TLoanCollection &loans, const QDateTime &now)
{
    TLoanTotals totals;
    totals.count = loans.count();
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan &loan = *loans.at(i);
        totals.open += loan.isOpen() ? 1 : 0;
        totals.overdue += loan.isOverdue(now) ? 1 : 0;
    }
    return totals;
}

TBorrowerTotals borrowerTotals(const TBorrowerCollection &borrowers, const TLoanCollection &loans,
                               const QDateTime &now)
{
    TBorrowerTotals totals;
    totals.count = borrowers.count();
    QSet<QString> open;
    QSet<QString> overdue;
    for (int i = 0; i < loans.count(); ++i) {
        const TLoan &loan = *loans.at(i);
        if (!loan.isOpen())
            continue;
        // Last and first name joined by a NUL character identify a borrower, so ("Ab", "c") and
        // ("A", "bc") stay apart. Only open loans are gathered.
        const QString key = loan.BorrowerLastName() + QChar(0) + loan.BorrowerFirstName();
        open.insert(key);
        if (loan.isOverdue(now))
            overdue.insert(key);
    }
    // The sets make each borrower count once however many open loans match. Borrowers who share
    // both names each count.
    for (int i = 0; i < borrowers.count(); ++i) {
        const TBorrower &borrower = *borrowers.at(i);
        const QString key = borrower.LastName() + QChar(0) + borrower.FirstName();
        totals.withOpenLoan += open.contains(key) ? 1 : 0;
        totals.withOverdueLoan += overdue.contains(key) ? 1 : 0;
    }
    return totals;
}

QString countText(int count)
{
    // Zero reads as the word "Aucun" rather than a digit.
    return count == 0 ? tr("Aucun") : QString::number(count);
}

QString shareText(int count, int total)
{
    if (count == 0)
        return tr("Aucun");
    // 3 of 8 gives "3 (37.50%)" with the locale's separator. A zero total shows 0 rather than
    // dividing.
    return QStringLiteral("%1 (%2%)").arg(count).arg(decimal(total > 0 ? 100.0 * count / total : 0));
}

QString amountText(double amount, const QString &currency)
{
    return decimal(amount) + QLatin1Char(' ') + currency;
}

QString weightText(double kilograms)
{
    return decimal(kilograms) + QStringLiteral(" Kg");
}

QString flagsText(const TMovieTotals &totals, const TConfiguration &settings)
{
    QString text;
    for (int f = 0; f < 4; ++f) {
        const QString &label = settings.Header.FlagLabel[size_t(f)];
        // Flags with no label are left out. Each shown one ends with CR LF, percent of all movies.
        if (label.isEmpty())
            continue;
        const int n = totals.flags[size_t(f)];
        text += QStringLiteral("%1 %2 (%3%)\r\n")
                    .arg(n)
                    .arg(label, decimal(totals.count > 0 ? 100.0 * n / totals.count : 0));
    }
    return text;
}

QString durationText(double days)
{
    // Negative days count as zero, and hours are not wrapped at 24: 1.5 days is 129600 s,
    // "36:00:00".
    const qint64 seconds = qint64(std::llround(std::max(0.0, days) * 86400));
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace TStatistics
