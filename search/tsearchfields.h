#pragma once
// Every criterion of the advanced movie search, in the order they are evaluated: the page that
// shows it, its caption, the kind of value control, the operator scheme, the comparison and the
// group it belongs to (the movie, its reservation, the director's artist record, the current loan,
// the loan's borrower).
#include <QList>
#include <QString>

#include <optional>

// The operators an operator picker offers.
enum class TSearchScheme
{
    Alpha,
    Numeric,
    AlphaNumeric,
    AlphaMemo,
    Custom,
    // A check-box criterion has no operator.
    None
};

enum class TSearchComparison
{
    Text,
    Integer,
    Decimal,
    Date,
    Rating,
    List,
    // A check box compared with the record's state (presence of a record, a picture, a flag...).
    Presence
};

enum class TSearchGroup
{
    Movie,
    Reservation,
    Artist,
    Loan,
    Borrower
};

enum class TSearchControl
{
    Text,
    ListBox,
    Rating,
    Masked,
    Date,
    CheckBox
};

namespace SearchField {
enum Id : int {
    Director, Title, OriginalTitle, Rating, Category, MediaType, Characteristics, Nationality, Code, Number,
    Duration, RegionCode,
    TheatricalYear, PublishedYear, Publisher, Location, AcquisitionDate, Cost, Currency, Quote, QuoteCurrency,
    Flag1, Flag2, Flag3, Flag4,
    Comments, Links, Dimensions, Weight, Summary, Keywords,
    DiscNb, AspectRatio, Bonus,
    Reserved, FutureBorrower, ReservationDate,
    Picture, Artist, Character, Language, Format, Subtitle,
    ArtistPresent, ArtistBirthPlace, ArtistBirthDate, ArtistDeathPlace, ArtistDeathDate, ArtistNationality,
    ArtistCategory, ArtistComments, ArtistPicture,
    LoanPresent, LoanBorrower, LoanDate, LoanDueDate, LoanReturnedDate, LoanOverdue, LoanComments,
    BorrowerPresent, BorrowerAddress, BorrowerPostalCode, BorrowerCity, BorrowerPhone, BorrowerEmail,
    BorrowerCode, BorrowerComments,
    Count
};
}

struct TSearchFieldSpec
{
    SearchField::Id id;
    // The page of the "Film" tab, or the tab itself for the artist, loan and borrower criteria.
    const char *page;
    const char *caption;
    TSearchControl control;
    TSearchScheme scheme;
    TSearchComparison comparison;
    TSearchGroup group;
};

namespace TSearchFields {
// Every criterion, in evaluation order (indexed by SearchField::Id).
const QList<TSearchFieldSpec> &all();
const TSearchFieldSpec &spec(SearchField::Id id);
// The page names as the dialog shows them (translated).
QString pageName(const TSearchFieldSpec &spec);
QString caption(const TSearchFieldSpec &spec);
// The criterion of a page and a caption (the flags are "Flag1" to "Flag4"), any case; nothing when
// there is none.
std::optional<SearchField::Id> find(const QString &page, const QString &caption);
// The presence criterion of a group (the reservation, the artist, the loan, the borrower).
std::optional<SearchField::Id> presenceOf(TSearchGroup group);

// The operators of a scheme, symbol and wording, in the order the picker lists them.
struct TOperator
{
    const char *symbol;
    const char *wording;
};
QList<TOperator> operators(TSearchScheme scheme);
// The operator a picker of that scheme starts with ("=", "==" for memos, none otherwise).
QString defaultOperator(TSearchScheme scheme);
// The rating criterion compares numbers on the word scale and texts on the others.
TSearchScheme ratingScheme(int ratingType);
// The scheme a criterion's picker uses with these settings.
TSearchScheme schemeOf(const TSearchFieldSpec &spec, int ratingType);
} // namespace TSearchFields
