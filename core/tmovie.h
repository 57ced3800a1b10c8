#pragma once
// A movie of the catalogue: 54 text cells (some computed from others), ten multi-valued fields
// mirrored into their cells, its identifier and its loan and reservation state.
#include "tboundstringlist.h"
#include "tcolumnspec.h"
#include "tgridrow.h"
#include "tmovieartistentry.h"

#include <QDate>

#include <memory>
#include <span>

class TConfiguration;
class TLoan;

namespace MovieCol {
enum : int {
    Director = 0, LastName, FirstName, NickName, Title, OriginalTitle, Rating, Category, MediaType,
    Characteristics, Nationality, Code, Number, Duration, RegionCode, TheatricalYear, PublishedYear,
    Publisher, Location, AcquisitionDate, Cost, Currency, CostDisplay, Flag1, Flag2, Flag3, Flag4,
    Picture, Comments, Link, Dimensions, Weight, Artist, ArtistLastName, ArtistFirstName,
    ArtistNickName, ArtistRole, ArtistCharacter, Summary, DiscNb, AspectRatio, Language, Format,
    Subtitle, Bonus, Keywords, Quote, QuoteCurrency, QuoteDisplay, Reserved, ReservationDate,
    FutureBorrower, ReservationLastName, ReservationFirstName,
    Count
};
}

class TMovie : public TGridRow
{
public:
    // The settings decide how the computed name cells are built; they must outlive the movie.
    explicit TMovie(const TConfiguration &settings);

    // The movie grid's columns, one per cell; the publisher and flag captions are the database's.
    static TColumnSpecs columnSpecs(const TConfiguration &settings);

    // The maximum number of characters a setter keeps in a cell; 0 for no limit.
    static int maxLength(int cell);
    // Sets cell i through its setter: cut to the field length, computed cells rebuilt.
    void setField(int i, const QString &text);
    const QString &field(int i) const { return cell(i); }

    const QString &Director() const { return cell(MovieCol::Director); }
    const QString &LastName() const { return cell(MovieCol::LastName); }
    const QString &FirstName() const { return cell(MovieCol::FirstName); }
    const QString &NickName() const { return cell(MovieCol::NickName); }
    const QString &Title() const { return cell(MovieCol::Title); }
    const QString &OriginalTitle() const { return cell(MovieCol::OriginalTitle); }
    const QString &Rating() const { return cell(MovieCol::Rating); }
    const QString &Category() const { return cell(MovieCol::Category); }
    const QString &MediaType() const { return cell(MovieCol::MediaType); }
    const QString &Characteristics() const { return cell(MovieCol::Characteristics); }
    const QString &Nationality() const { return cell(MovieCol::Nationality); }
    const QString &Code() const { return cell(MovieCol::Code); }
    const QString &Number() const { return cell(MovieCol::Number); }
    const QString &Duration() const { return cell(MovieCol::Duration); }
    const QString &RegionCode() const { return cell(MovieCol::RegionCode); }
    const QString &TheatricalYear() const { return cell(MovieCol::TheatricalYear); }
    const QString &PublishedYear() const { return cell(MovieCol::PublishedYear); }
    const QString &Publisher() const { return cell(MovieCol::Publisher); }
    const QString &Location() const { return cell(MovieCol::Location); }
    const QString &AcquisitionDate() const { return cell(MovieCol::AcquisitionDate); }
    const QString &Cost() const { return cell(MovieCol::Cost); }
    const QString &Currency() const { return cell(MovieCol::Currency); }
    const QString &CostDisplay() const { return cell(MovieCol::CostDisplay); }
    // Flags 1 to 4, each "1" or "0".
    bool Flag(int n) const { return cell(MovieCol::Flag1 + n - 1) == QLatin1String("1"); }
    const QString &Comments() const { return cell(MovieCol::Comments); }
    const QString &Dimensions() const { return cell(MovieCol::Dimensions); }
    const QString &Weight() const { return cell(MovieCol::Weight); }
    const QString &Summary() const { return cell(MovieCol::Summary); }
    const QString &DiscNb() const { return cell(MovieCol::DiscNb); }
    const QString &AspectRatio() const { return cell(MovieCol::AspectRatio); }
    const QString &Bonus() const { return cell(MovieCol::Bonus); }
    const QString &Keywords() const { return cell(MovieCol::Keywords); }
    const QString &Quote() const { return cell(MovieCol::Quote); }
    const QString &QuoteCurrency() const { return cell(MovieCol::QuoteCurrency); }
    const QString &QuoteDisplay() const { return cell(MovieCol::QuoteDisplay); }
    bool Reserved() const { return cell(MovieCol::Reserved) == QLatin1String("1"); }
    const QString &ReservationDate() const { return cell(MovieCol::ReservationDate); }
    const QString &FutureBorrower() const { return cell(MovieCol::FutureBorrower); }
    const QString &ReservationLastName() const { return cell(MovieCol::ReservationLastName); }
    const QString &ReservationFirstName() const { return cell(MovieCol::ReservationFirstName); }

    void SetLastName(const QString &v) { setField(MovieCol::LastName, v); }
    void SetFirstName(const QString &v) { setField(MovieCol::FirstName, v); }
    void SetNickName(const QString &v) { setField(MovieCol::NickName, v); }
    void SetTitle(const QString &v) { setField(MovieCol::Title, v); }
    void SetOriginalTitle(const QString &v) { setField(MovieCol::OriginalTitle, v); }
    void SetRating(const QString &v) { setField(MovieCol::Rating, v); }
    void SetCategory(const QString &v) { setField(MovieCol::Category, v); }
    void SetMediaType(const QString &v) { setField(MovieCol::MediaType, v); }
    void SetCharacteristics(const QString &v) { setField(MovieCol::Characteristics, v); }
    void SetNationality(const QString &v) { setField(MovieCol::Nationality, v); }
    void SetCode(const QString &v) { setField(MovieCol::Code, v); }
    void SetNumber(const QString &v) { setField(MovieCol::Number, v); }
    void SetDuration(const QString &v) { setField(MovieCol::Duration, v); }
    void SetRegionCode(const QString &v) { setField(MovieCol::RegionCode, v); }
    void SetTheatricalYear(const QString &v) { setField(MovieCol::TheatricalYear, v); }
    void SetPublishedYear(const QString &v) { setField(MovieCol::PublishedYear, v); }
    void SetPublisher(const QString &v) { setField(MovieCol::Publisher, v); }
    void SetLocation(const QString &v) { setField(MovieCol::Location, v); }
    void SetAcquisitionDate(const QString &v) { setField(MovieCol::AcquisitionDate, v); }
    void SetCost(const QString &v) { setField(MovieCol::Cost, v); }
    void SetCurrency(const QString &v) { setField(MovieCol::Currency, v); }
    void SetFlag(int n, bool on) { setField(MovieCol::Flag1 + n - 1, on ? QStringLiteral("1") : QStringLiteral("0")); }
    void SetComments(const QString &v) { setField(MovieCol::Comments, v); }
    void SetDimensions(const QString &v) { setField(MovieCol::Dimensions, v); }
    void SetWeight(const QString &v) { setField(MovieCol::Weight, v); }
    void SetSummary(const QString &v) { setField(MovieCol::Summary, v); }
    void SetDiscNb(const QString &v) { setField(MovieCol::DiscNb, v); }
    void SetAspectRatio(const QString &v) { setField(MovieCol::AspectRatio, v); }
    void SetBonus(const QString &v) { setField(MovieCol::Bonus, v); }
    void SetKeywords(const QString &v) { setField(MovieCol::Keywords, v); }
    void SetQuote(const QString &v) { setField(MovieCol::Quote, v); }
    void SetQuoteCurrency(const QString &v) { setField(MovieCol::QuoteCurrency, v); }
    void SetReserved(bool on) { setField(MovieCol::Reserved, on ? QStringLiteral("1") : QStringLiteral("0")); }
    void SetReservationDate(const QString &v) { setField(MovieCol::ReservationDate, v); }
    void SetReservationLastName(const QString &v) { setField(MovieCol::ReservationLastName, v); }
    void SetReservationFirstName(const QString &v) { setField(MovieCol::ReservationFirstName, v); }

    // The five artist lists take the entries, one position each.
    void setArtists(const QList<TMovieArtistEntry> &entries);

    // The multi-valued fields, each mirrored into its cell.
    TMovieStringList Pictures;
    TMovieStringList Links;
    TMovieStringList ArtistLastNames;
    TMovieStringList ArtistFirstNames;
    TMovieStringList ArtistNickNames;
    TMovieStringList ArtistRoles;
    TMovieStringList ArtistCharacters;
    TMovieStringList Languages;
    TMovieStringList Formats;
    TMovieStringList Subtitles;

    QString Id;
    bool Loaned = false;
    TLoan *CurrentLoan = nullptr;
    TMovie *SourceMovie = nullptr;

    // Which values differ among the movies merged for a joint edit.
    struct Mixed
    {
        bool Style = false;
        bool Flag[4] = {false, false, false, false};
        bool Reserved = false;
    } MixedMarks;
    int ReservationCount = 0;

    const TConfiguration &settings() const { return *m_settings; }

    // Takes every value of the other movie: cells, lists, styles, loan references, reservation, Id.
    void assign(const TMovie &other);
    // Merges a further movie into this working movie of a joint edit.
    void merge(const TMovie &other);
    // Merges further movies at once: each field is compared only until one movie differs, so
    // that a selection of the whole base merges in one quick pass.
    void merge(std::span<TMovie *const> others);
    // The working movie of a selection: the first movie with every further one merged into it;
    // nothing for an empty selection.
    static std::unique_ptr<TMovie> merged(const TConfiguration &settings, const QList<TMovie *> &movies);
    // A view copy takes all values of its source movie again.
    void refreshFromSource();

    QString HintText() const override;

    // An acquisition date that is not a date becomes the filled empty text.
    void normalizeAcquisitionDate();
    // Clears a reservation older than the expiration delay (when reservations lapse).
    void expireReservation(const QDate &today);
    // Mode 0 colours by loan and reservation state, mode 1 by the state of the picture files.
    void computeStateStyle(int checkMode);

    // The director and future borrower cells composed again (the name settings changed).
    void rebuildDisplayNames()
    {
        rebuildDirector();
        rebuildFutureBorrower();
    }

    // A new identifier: the current date and time as a day count written with digits only.
    static QString newId();

private:
    void rebuildDirector();
    void rebuildCostDisplay();
    void rebuildQuoteDisplay();
    void rebuildFutureBorrower();

    const TConfiguration *m_settings;
};
