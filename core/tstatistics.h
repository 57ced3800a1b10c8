#pragma once
// The counts and totals of the "Informations" dialog: the movies (count, value, quote, weight,
// custom flags), the artists by role, the loans, the borrowers and the last search result. The
// texts are formatted as the dialog shows them ("Aucun" for a count of 0).
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

#include "trecordcollection.h"

#include <array>

class TArtistCollection;
class TBorrowerCollection;
class TConfiguration;
class TLoanCollection;
class TMovie;
class TMovieCollection;
class QDateTime;

struct TMovieTotals
{
    int count = 0;
    double value = 0;
    double quote = 0;
    // In kilograms.
    double weight = 0;
    std::array<int, 4> flags = {0, 0, 0, 0};
    int reserved = 0;
};

struct TArtistTotals
{
    int count = 0;
    int withoutMovie = 0;
    int directors = 0;
    int screenwriters = 0;
    int actors = 0;
    int producers = 0;
    int composers = 0;
};

struct TLoanTotals
{
    int count = 0;
    int open = 0;
    int overdue = 0;
};

struct TBorrowerTotals
{
    int count = 0;
    int withOpenLoan = 0;
    int withOverdueLoan = 0;
};

namespace TStatistics {

// An amount in a currency (the text of a movie's currency field) in the main currency; nothing
// for a currency it does not know.
using TCurrencyConverter = std::function<std::optional<double>(double amount, const QString &currency)>;

// Costs and quotes in the main currency (the Currency setting, or none given) are summed, and
// those in another currency that the converter knows, converted; a value that is not a number,
// or in a currency without converter, is left out.
TMovieTotals movieTotals(const TRecordCollection<TMovie> &movies, const TConfiguration &settings,
                         const TCurrencyConverter &toMainCurrency = {});
TArtistTotals artistTotals(const TArtistCollection &artists, const TMovieCollection &movies);
TLoanTotals loanTotals(const TLoanCollection &loans, const QDateTime &now);
TBorrowerTotals borrowerTotals(const TBorrowerCollection &borrowers, const TLoanCollection &loans,
                               const QDateTime &now);

// The leading number of a weight ("1,5 kg" is 1.5); nothing for none.
double weightValue(const QString &weight, bool *ok);

// "Aucun" for 0, else the number.
QString countText(int count);
// "%d (%f%%)": the count and its share of the total.
QString shareText(int count, int total);
// A money total with two decimals, a space and the currency.
QString amountText(double amount, const QString &currency);
QString weightText(double kilograms);
// One line "%d %s (%f%%)\r\n" per flag whose label is set.
QString flagsText(const TMovieTotals &totals, const TConfiguration &settings);
// The time of use, hours (whole days added) : minutes : seconds, two digits each.
QString durationText(double days);

} // namespace TStatistics
