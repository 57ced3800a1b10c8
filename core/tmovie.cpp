/*
 * Models one catalogue movie as a fixed row of text cells plus multi-valued lists, and keeps the
 * computed cells (director name, cost and quote displays, future borrower) in step with their
 * source cells. Every setter goes through setField, which cuts text to the per-column limits in
 * maxLengths and then rebuilds any dependent cell. assign copies a whole movie and shares cell
 * storage when no cell needs cutting. merge and merged build the working movie of a joint edit:
 * differing values become the mixed value, and differences in flags, reservation and style go into
 * MixedMarks. The settings given at construction drive the name builders, reservation expiry and
 * the state colouring.
 */
#include "tmovie.h"

#include "tclock.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tpaths.h"
#include "ttexthelpers.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

namespace {

// Per-column character limits, computed at compile time. Every column not named here stays 0,
// which maxLength reports as no limit; for example, Title keeps at most 200 characters and each
// year keeps 4.
constexpr std::array<int, MovieCol::Count> maxLengths = [] {
    std::array<int, MovieCol::Count> lengths{};
    using namespace MovieCol;
    for (int c : {LastName, FirstName, NickName, Rating, Category, MediaType, Code, Number, Publisher})
        lengths[c] = 50;
    lengths[Title] = 200;
    lengths[OriginalTitle] = 100;
    lengths[Location] = 100;
    lengths[Duration] = 7;
    lengths[RegionCode] = 7;
    lengths[TheatricalYear] = 4;
    lengths[PublishedYear] = 4;
    lengths[AcquisitionDate] = 10;
    lengths[Cost] = 6;
    lengths[Quote] = 6;
    lengths[QuoteCurrency] = 6;
    return lengths;
}();

// Cells that hold a single text of their own: those a joint edit turns into "..." when they differ.
bool isMergedTextCell(int c)
{
    using namespace MovieCol;
    // The cells excluded here are handled elsewhere by merge. The computed cells follow from their
    // merged sources through setField's rebuilds, the list-backed cells are merged per block, and
    // the flags and Reserved are recorded in MixedMarks instead of being replaced.
    switch (c) {
    case Director: case CostDisplay: case QuoteDisplay: case FutureBorrower: case Artist:
    case Picture: case Link: case ArtistLastName: case ArtistFirstName: case ArtistNickName:
    case ArtistRole: case ArtistCharacter: case Language: case Format: case Subtitle:
    case Flag1: case Flag2: case Flag3: case Flag4: case Reserved:
        return false;
    default:
        return true;
    }
}

// Gives an empty display whenever the amount is empty, whatever the currency. For example, "12.50"
// and "EUR" give "12.50 EUR", while "" and "EUR" give "". An empty currency still leaves the
// trailing space after the amount.
QString joinedDisplay(const QString &amount, const QString &currency)
{
    return amount.isEmpty() ? QString() : amount + QLatin1Char(' ') + currency;
}

} // namespace

TMovie::TMovie(const TConfiguration &settings)
    : TGridRow(MovieCol::Count),
      Pictures(this, MovieCol::Picture),
      Links(this, MovieCol::Link),
      ArtistLastNames(this, MovieCol::ArtistLastName),
      ArtistFirstNames(this, MovieCol::ArtistFirstName),
      ArtistNickNames(this, MovieCol::ArtistNickName),
      ArtistRoles(this, MovieCol::ArtistRole),
      ArtistCharacters(this, MovieCol::ArtistCharacter),
      Languages(this, MovieCol::Language),
      Formats(this, MovieCol::Format),
      Subtitles(this, MovieCol::Subtitle),
      m_settings(&settings)
{
    // The flag and reservation cells start as "0", the same text SetFlag and SetReserved write for
    // false. Flag() and Reserved() therefore read false, and merge compares defined values.
    for (int c : {MovieCol::Flag1, MovieCol::Flag2, MovieCol::Flag3, MovieCol::Flag4, MovieCol::Reserved})
        Cells[c] = QStringLiteral("0");
}

TColumnSpecs TMovie::columnSpecs(const TConfiguration &settings)
{
    // Entries below follow MovieCol order exactly, one per cell, because callers index the specs
    // by column number; inserting or reordering an entry would shift every later column.
    const auto tr = [](const char *text) { return QCoreApplication::translate("TMovie", text); };
    const TDatabaseHeader &h = settings.Header;
    TColumnSpecs specs = {
        {tr("Réalisateur"), SortText},
        {tr("Nom du réalisateur"), SortText},
        {tr("Prénom du réalisateur"), SortText},
        {tr("Pseudo du réalisateur"), SortText},
        {tr("Titre"), SortText},
        {tr("Titre original"), SortText},
        {tr("Note"), SortRating},
        {tr("Genre"), SortText},
        {tr("Support"), SortText},
        {tr("Caractéristiques"), SortText},
        {tr("Nationalité"), SortText},
        {tr("Code"), SortInteger},
        {tr("Numéro"), SortInteger},
        {tr("Durée"), SortInteger},
        {tr("Région"), SortInteger},
        {tr("Année de sortie"), SortInteger},
        {tr("Année de publication"), SortInteger},
        {h.PublisherLabel, SortText},
        {tr("Localisation"), SortText},
        {tr("Date d'achat"), SortDate},
        {tr("Prix"), SortFloat},
        {tr("Monnaie du prix"), SortText},
        {tr("Prix + Monnaie"), SortText},
        {h.FlagLabel[0], SortFlag},
        {h.FlagLabel[1], SortFlag},
        {h.FlagLabel[2], SortFlag},
        {h.FlagLabel[3], SortFlag},
        {tr("Image (nom fichier)"), SortText, true},
        {tr("Commentaire"), SortText},
        {tr("Liens"), SortText},
        {tr("Dimensions"), SortText},
        {tr("Poids"), SortText},
        {tr("Artiste"), SortText},
        {tr("Nom de l'artiste"), SortText},
        {tr("Prénom de l'artiste"), SortText},
        {tr("Pseudo de l'artiste"), SortText},
        {tr("Rôle de l'artiste"), SortText},
        {tr("Personnage de l'artiste"), SortText},
        {tr("Résumé"), SortText},
        {tr("Nombre de disques"), SortText},
        {tr("Rapport de forme"), SortText},
        {tr("Langue"), SortText},
        {tr("Format de la piste"), SortText},
        {tr("Sous-titre"), SortText},
        {tr("Bonus"), SortText},
        {tr("Mots clés"), SortText},
        {tr("Cote"), SortFloat},
        {tr("Monnaie de la cote"), SortText},
        {tr("Cote + Monnaie"), SortText},
        {tr("Réservé"), SortFlag},
        {tr("Date de réservation"), SortDate},
        {tr("Futur emprunteur"), SortText},
        {tr("Nom du futur emprunteur"), SortText},
        {tr("Prénom du futur emprunteur"), SortText},
    };
    // Only the Director and Title columns start visible; every other column is hidden by default.
    for (int c = 0; c < specs.size(); ++c)
        specs[c].visible = c == MovieCol::Director || c == MovieCol::Title;
    return specs;
}

// Splits the entries into five parallel lists, so that position i of each list belongs to entry i.
// An empty entry list assigns five empty lists.
void TMovie::setArtists(const QList<TMovieArtistEntry> &entries)
{
    QStringList last, first, nick, role, character;
    for (const TMovieArtistEntry &entry : entries) {
        last.append(entry.lastName);
        first.append(entry.firstName);
        nick.append(entry.nickName);
        role.append(entry.role);
        character.append(entry.character);
    }
    ArtistLastNames.assign(last);
    ArtistFirstNames.assign(first);
    ArtistNickNames.assign(nick);
    ArtistRoles.assign(role);
    ArtistCharacters.assign(character);
}

int TMovie::maxLength(int cell)
{
    // The bounds check keeps an out-of-range column from reading outside the table; such a column
    // gets 0, the same as an unlimited one.
    return cell >= 0 && cell < MovieCol::Count ? maxLengths[cell] : 0;
}

void TMovie::setField(int i, const QString &text)
{
    const int limit = maxLength(i);
    // Text longer than the limit keeps only its first characters; for example, a Duration of
    // "12345678" (8 characters, limit 7) is stored as "1234567". Columns with limit 0 are stored
    // whole.
    setCell(i, limit > 0 && text.size() > limit ? text.left(limit) : text);
    // Only a change to a source cell recomposes its computed cell, so writing Director or
    // CostDisplay directly leaves LastName, Cost and the other sources untouched.
    switch (i) {
    case MovieCol::LastName: case MovieCol::FirstName: case MovieCol::NickName:
        rebuildDirector();
        break;
    case MovieCol::Cost: case MovieCol::Currency:
        rebuildCostDisplay();
        break;
    case MovieCol::Quote: case MovieCol::QuoteCurrency:
        rebuildQuoteDisplay();
        break;
    case MovieCol::ReservationLastName: case MovieCol::ReservationFirstName:
        rebuildFutureBorrower();
        break;
    default:
        break;
    }
}

void TMovie::rebuildDirector()
{
    // How the name is composed depends on the settings given at construction.
    setCell(MovieCol::Director, BuildFullName(LastName(), FirstName(), NickName(), false, *m_settings));
}

void TMovie::rebuildCostDisplay()
{
    setCell(MovieCol::CostDisplay, joinedDisplay(Cost(), Currency()));
}

void TMovie::rebuildQuoteDisplay()
{
    setCell(MovieCol::QuoteDisplay, joinedDisplay(Quote(), QuoteCurrency()));
}

void TMovie::rebuildFutureBorrower()
{
    // A borrower has no nickname, so an empty string takes its place.
    setCell(MovieCol::FutureBorrower,
            BuildFullName(ReservationLastName(), ReservationFirstName(), QString(), false, *m_settings));
}

void TMovie::assign(const TMovie &other)
{
    // Returns early when assigning a movie to itself, so no cell is read after being overwritten.
    if (&other == this)
        return;
    // The copy shares the source's cells (a search copies tens of thousands of movies at a time);
    // a cell written later parts them. The cells built from others are built again at the end.
    bool shareable = Cells.size() == MovieCol::Count && other.Cells.size() == MovieCol::Count;
    // Sharing needs every limited cell of the source to fit its limit. A single over-long cell
    // sends the copy through the per-cell loop, which cuts each text as setField would.
    for (int c = 0; c < MovieCol::Count && shareable; ++c)
        shareable = maxLength(c) == 0 || other.Cells.at(c).size() <= maxLength(c);
    if (shareable) {
        // In both branches the Artist cell is the one this movie already had: the sharing branch
        // saves and restores it, and the loop skips it.
        const QString artist = cell(MovieCol::Artist);
        Cells = other.Cells;
        setCell(MovieCol::Artist, artist);
    } else {
        for (int c = 0; c < MovieCol::Count; ++c) {
            if (c == MovieCol::Artist)
                continue;
            const QString &text = other.cell(c);
            const int limit = maxLength(c);
            setCell(c, limit > 0 && text.size() > limit ? text.left(limit) : text);
        }
    }
    // The computed cells are rebuilt under this movie's own settings, which can differ from the
    // source's. A transfer copy, for instance, is built with the target database's settings.
    rebuildDirector();
    rebuildCostDisplay();
    rebuildQuoteDisplay();
    rebuildFutureBorrower();
    Pictures.assign(other.Pictures.items());
    Links.assign(other.Links.items());
    ArtistLastNames.assign(other.ArtistLastNames.items());
    ArtistFirstNames.assign(other.ArtistFirstNames.items());
    ArtistNickNames.assign(other.ArtistNickNames.items());
    ArtistRoles.assign(other.ArtistRoles.items());
    ArtistCharacters.assign(other.ArtistCharacters.items());
    Languages.assign(other.Languages.items());
    Formats.assign(other.Formats.items());
    Subtitles.assign(other.Subtitles.items());
    UserStyle = other.UserStyle;
    StateStyle = other.StateStyle;
    Loaned = other.Loaned;
    CurrentLoan = other.CurrentLoan;
    Id = other.Id;
    // The marks return to their defaults so that no earlier merge survives. The reservation count
    // starts at 1 when this movie is reserved, and merge then adds one for each further reserved
    // movie.
    MixedMarks = Mixed();
    ReservationCount = Reserved() ? 1 : 0;
}

void TMovie::merge(const TMovie &other)
{
    // The const_cast only fits the pointer type the span needs; merge reads the other movie
    // through a const pointer.
    TMovie *const one[] = {const_cast<TMovie *>(&other)};
    merge(std::span<TMovie *const>(one));
}

void TMovie::merge(std::span<TMovie *const> others)
{
    // An empty span leaves the cells, lists, marks and count as they are.
    if (others.empty())
        return;
    // Merging one movie after the other gives a field the mixed value as soon as one movie differs
    // from the first: each field is compared until then, and no further.
    const QString mixed = MixedValue();
    for (int c = 0; c < MovieCol::Count; ++c) {
        // A cell already mixed is skipped, and the inner loop stops at the first differing movie.
        // For titles A, A, B, comparing A with A and then B sets Title to the mixed value. Going
        // through setField also recomposes Director when a name cell becomes mixed.
        if (!isMergedTextCell(c) || cell(c) == mixed)
            continue;
        for (const TMovie *other : others) {
            if (cell(c) != other->cell(c)) {
                setField(c, mixed);
                break;
            }
        }
    }

    // The lists of one block change together: if any list of the block differs for any other
    // movie, every list of the block becomes the single mixed item. Parallel lists therefore stay
    // aligned position by position.
    const auto mergeBlock = [&](std::initializer_list<TMovieStringList TMovie::*> block) {
        for (const TMovie *other : others) {
            bool differs = false;
            for (TMovieStringList TMovie::*list : block)
                differs = differs || (this->*list).items() != (other->*list).items();
            if (differs) {
                for (TMovieStringList TMovie::*list : block)
                    (this->*list).assign({mixed});
                return;
            }
        }
    };
    // The five artist lists form one block, because their entries are read together by position.
    mergeBlock({&TMovie::ArtistLastNames, &TMovie::ArtistFirstNames, &TMovie::ArtistNickNames, &TMovie::ArtistRoles,
                &TMovie::ArtistCharacters});
    mergeBlock({&TMovie::Languages, &TMovie::Formats});
    mergeBlock({&TMovie::Pictures});
    mergeBlock({&TMovie::Links});
    mergeBlock({&TMovie::Subtitles});

    // Flags and the reservation are marked rather than replaced, always against this movie's own
    // value, which is the first movie's. For a selection of three where the first and third are
    // reserved, assign gives a count of 1 and this loop adds 1, for 2.
    for (const TMovie *other : others) {
        for (int n = 1; n <= 4; ++n) {
            if (Flag(n) != other->Flag(n))
                MixedMarks.Flag[n - 1] = true;
        }
        if (Reserved() != other->Reserved())
            MixedMarks.Reserved = true;
        if (!MixedMarks.Style && UserStyle != other->UserStyle)
            MixedMarks.Style = true;
        if (other->Reserved())
            ++ReservationCount;
    }
}

std::unique_ptr<TMovie> TMovie::merged(const TConfiguration &settings, const QList<TMovie *> &movies)
{
    if (movies.isEmpty())
        return nullptr;
    auto working = std::make_unique<TMovie>(settings);
    working->assign(*movies.first());
    // The span covers every movie after the first. For a one-movie selection it is empty and merge
    // returns at once, leaving a plain copy.
    working->merge(std::span<TMovie *const>(movies.constData() + 1, size_t(movies.size() - 1)));
    return working;
}

void TMovie::refreshFromSource()
{
    // assign never changes SourceMovie, so the link to the source survives the refresh. A movie
    // without a source is left unchanged.
    if (SourceMovie)
        assign(*SourceMovie);
}

// With both cells set the hint is "Réalisateur : X" and "Titre : Y" on two lines, using the
// translated labels. With only one cell set there is just that line, and with neither the hint is
// empty.
QString TMovie::HintText() const
{
    QString hint;
    if (!Director().isEmpty())
        hint = QCoreApplication::translate("TMovie", "Réalisateur") + QStringLiteral(" : ") + Director();
    if (!Title().isEmpty()) {
        if (!hint.isEmpty())
            hint += QStringLiteral("\r\n");
        hint += QCoreApplication::translate("TMovie", "Titre") + QStringLiteral(" : ") + Title();
    }
    return hint;
}

void TMovie::normalizeAcquisitionDate()
{
    if (!IsDateOrMixed(AcquisitionDate(), false))
        SetAcquisitionDate(FillEmpty(QString(), *m_settings));
}

void TMovie::expireReservation(const QDate &today)
{
    const TConfiguration &s = *m_settings;
    // Nothing happens unless loan mode and reservations are on, the movie is reserved and the
    // delay is non-zero; a delay of 0 means reservations never lapse.
    if (!s.LoanMode || !s.Reservation || !Reserved() || s.ExpirationDelay == 0)
        return;
    // A date that cannot be parsed falls back to a fixed early date, so the reservation counts as
    // long past and is cleared. With a delay of 7, a reservation made on day D is cleared from day
    // D+8 onward.
    const QDate reserved = parseDate(ReservationDate()).value_or(QDate(1899, 12, 30));
    if (reserved.addDays(s.ExpirationDelay) < today) {
        // Clearing through the setters also rebuilds the FutureBorrower cell, which becomes empty.
        SetReserved(false);
        SetReservationDate(QString());
        SetReservationLastName(QString());
        SetReservationFirstName(QString());
    }
}

void TMovie::computeStateStyle(int checkMode)
{
    const TConfiguration &s = *m_settings;
    if (checkMode == 1) {
        TColor color = TColors::clWindow;
        // With no pictures the colour stays the window colour. The first picture that has a name
        // but no file sets one colour and stops the loop. Otherwise every picture sets the other
        // colour, and a picture with an empty name counts as present.
        for (const QString &picture : Pictures.items()) {
            if (!picture.isEmpty() && !TPaths::fileExists(picture, s.programFolder)) {
                color = 13408767;
                break;
            }
            color = 13434828;
        }
        StateStyle = TRowStyle::plainDefault();
        StateStyle.Color = StateStyle.ColorTo = color;
        return;
    }

    // Outside the picture check, the state colour is cleared first, so it stays cleared when loan
    // mode or movie colouring is off.
    StateStyle.Color = TColors::clNone;
    if (!s.LoanMode || !s.ColorMovie)
        return;
    const bool reservedStyle = Reserved() && s.Reservation;
    // A loaned movie without a loan record gets no style here. An open loan picks the overdue or
    // loaned style by the clock's current time. A closed loan falls back to the reserved style
    // when the movie is reserved.
    if (Loaned) {
        if (!CurrentLoan)
            return;
        if (CurrentLoan->isOpen())
            StateStyle = CurrentLoan->isOverdue(TClock::current().now()) ? s.MovieOverdue : s.MovieLoaned;
        else if (reservedStyle)
            StateStyle = s.MovieReserved;
    } else if (reservedStyle) {
        StateStyle = s.MovieReserved;
    }
}

QString TMovie::newId()
{
    const double days = TClock::toDayCount(TClock::current().now());
    // The day count is written with 15 significant digits and its decimal point removed; for
    // example, 45000.5 becomes "450005". Two calls within the same clock reading give the same
    // text.
    QString text = QString::number(days, 'g', 15);
    text.remove(QLatin1Char('.'));
    return text.left(50);
}
