/*
 * Turns ticked criteria into a yes or no for each movie: runMovieSearch calls selects for each
 * movie, selects calls evaluate for each criterion, and evaluate gates the criterion by its group
 * before reading the movie's field and handing it to compare. compare picks a TSearchCompare
 * function by the field's comparison kind, and the numeric, date and rating functions fall back to
 * the case-insensitive text comparison when either side does not parse. The evaluator is built
 * once per search and only read afterwards, which lets two threads share it.
 */
#include "tsearchevaluator.h"

#include "tartist.h"
#include "tartistcollection.h"
#include "tborrower.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tmovie.h"
#include "tmoviecollection.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"
#include "tvaluekind.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <thread>
#include <vector>

namespace TSearchCompare {

namespace {

// Maps an operator symbol onto the type's own ordering; text comparisons pass the result of
// QString::compare against 0, so "<" means m sorts before v.
template <typename T> bool ordered(const QString &op, const T &m, const T &v)
{
    if (op == QLatin1String("="))
        return m == v;
    if (op == QLatin1String("<>"))
        return m != v;
    if (op == QLatin1String("<"))
        return m < v;
    if (op == QLatin1String("<="))
        return m <= v;
    if (op == QLatin1String(">="))
        return m >= v;
    if (op == QLatin1String(">"))
        return m > v;
    // The substring operators say nothing of numbers and dates.
    return false;
}

// The score of a rating word: "Génial" 6 down to "Nul" 1, any other text 0.
int ratingScore(const QString &rating)
{
    // A lower sort key is a better rating, so subtracting it from 6 makes a larger score a better
    // one and ">" picks the better ratings.
    return 6 - RatingSortKey(rating, 0).toInt();
}

} // namespace

bool text(const QString &op, const QString &m, const QString &v)
{
    // The four substring operators are tested on the text itself; any other symbol is an ordering
    // done case-insensitively, so "=" matches "Alien" with "ALIEN".
    if (op == QLatin1String("==") || op == QLatin1String("!=") || op == QLatin1String("=[")
        || op == QLatin1String("=]")) {
        // An empty field contains nothing, not even the absence of a text.
        if (std::all_of(m.begin(), m.end(), [](QChar c) { return c.isSpace(); }))
            return false;
        // Compared in place: a summary is long, and lowering a copy of it for every movie would
        // cost more than the whole search.
        if (op == QLatin1String("=="))
            return m.contains(v, Qt::CaseInsensitive);
        if (op == QLatin1String("!="))
            return !m.contains(v, Qt::CaseInsensitive);
        if (op == QLatin1String("=["))
            return m.startsWith(v, Qt::CaseInsensitive);
        return m.endsWith(v, Qt::CaseInsensitive);
    }
    // A symbol that ordered does not know fails.
    return ordered(op, QString::compare(m, v, Qt::CaseInsensitive), 0);
}

bool integer(const QString &op, const QString &m, const QString &v)
{
    bool mOk = false;
    bool vOk = false;
    // Both sides are trimmed first, so " 42 " equals "42"; when either side is not a whole number,
    // as with a code "A12", the pair is compared as text instead.
    const qlonglong a = m.trimmed().toLongLong(&mOk);
    const qlonglong b = v.trimmed().toLongLong(&vOk);
    if (!mOk || !vOk)
        return text(op, m, v);
    return ordered(op, a, b);
}

bool decimal(const QString &op, const QString &m, const QString &v)
{
    // The system locale decides the decimal separator, so a price written "12,5" is read as a
    // number only where the comma is that separator.
    const QLocale locale = QLocale::system();
    bool mOk = false;
    bool vOk = false;
    const double a = locale.toDouble(m.trimmed(), &mOk);
    const double b = locale.toDouble(v.trimmed(), &vOk);
    if (!mOk || !vOk)
        return text(op, m, v);
    return ordered(op, a, b);
}

bool date(const QString &op, const QString &m, const QString &v)
{
    // Both sides must parse for the dates to be ordered; otherwise, for example with an empty
    // field, the texts are compared.
    const std::optional<QDate> a = parseDate(m);
    const std::optional<QDate> b = parseDate(v);
    if (!a || !b)
        return text(op, m, v);
    return ordered(op, *a, *b);
}

bool rating(const QString &op, const QString &m, const QString &v, int ratingType)
{
    // Only rating type 0 has scored rating words; any other type is compared as text, in line with
    // the AlphaNumeric scheme it is offered.
    if (ratingType != 0)
        return text(op, m, v);
    return ordered(op, ratingScore(m), ratingScore(v));
}

bool list(const QString &op, const QStringList &entries, const QString &v)
{
    // Stops at the first entry that matches, so with "!=" one entry lacking the value is enough.
    for (const QString &entry : entries) {
        if (text(op, entry, v))
            return true;
    }
    return false;
}

} // namespace TSearchCompare

// The name index is built only when a criterion belongs to the artist group, an artist base was
// given and artist mode is on; otherwise it stays empty and no movie has a director artist. Its
// pointers and the settings reference are not owned, so the artist base and the settings must
// outlive the evaluator.
TSearchEvaluator::TSearchEvaluator(const TConfiguration &settings, TSearchCriteria criteria,
                                   const TArtistCollection *artists, QDateTime now)
    : m_settings(settings), m_criteria(std::move(criteria)), m_now(std::move(now))
{
    bool artistCriteria = false;
    for (const TSearchCriterion &criterion : m_criteria.items)
        artistCriteria = artistCriteria || TSearchFields::spec(criterion.field).group == TSearchGroup::Artist;
    if (artistCriteria && artists && settings.ArtistMode) {
        m_artists.reserve(artists->count());
        // Keys go through nameKey here and in directorArtist alike; two artists with the same key
        // leave the later one in the index.
        for (const auto &artist : *artists)
            m_artists.insert(TArtistCollection::nameKey(artist->DisplayName()), artist.get());
    }
}

const TArtist *TSearchEvaluator::directorArtist(const TMovie &movie) const
{
    // QHash::value answers nullptr for a name that is not in the index.
    return m_artists.value(TArtistCollection::nameKey(movie.Director()));
}

bool TSearchEvaluator::compare(const TSearchCriterion &criterion, const QString &m) const
{
    const QString &op = criterion.op;
    const QString &v = criterion.value;
    // List and check box fields do not come through here: evaluate sends them to
    // TSearchCompare::list or to its presence test, and here they would fail.
    switch (TSearchFields::spec(criterion.field).comparison) {
    case TSearchComparison::Text: return TSearchCompare::text(op, m, v);
    case TSearchComparison::Integer: return TSearchCompare::integer(op, m, v);
    case TSearchComparison::Decimal: return TSearchCompare::decimal(op, m, v);
    case TSearchComparison::Date: return TSearchCompare::date(op, m, v);
    case TSearchComparison::Rating: return TSearchCompare::rating(op, m, v, m_settings.RatingType);
    case TSearchComparison::List:
    case TSearchComparison::Presence: break;
    }
    return false;
}

std::optional<bool> TSearchEvaluator::evaluate(const TSearchCriterion &criterion, const TMovie &movie) const
{
    using namespace SearchField;
    const TSearchFieldSpec &spec = TSearchFields::spec(criterion.field);
    const QString &op = criterion.op;
    // A check box criterion matches when the movie's state equals the box's state, so an unticked
    // box selects the movies where the state is false.
    const auto presence = [&criterion](bool state) { return criterion.box == state; };
    const auto listOf = [&](const QStringList &entries) { return TSearchCompare::list(op, entries, criterion.value); };
    // A loan counts only while the movie is marked as loaned.
    const TLoan *loan = movie.Loaned ? movie.CurrentLoan : nullptr;
    const TBorrower *borrower = loan ? loan->borrower() : nullptr;

    // The groups of the pages that the settings hide are not evaluated.
    switch (spec.group) {
    case TSearchGroup::Movie: break;
    // The reservation fields other than the check box are evaluated only when that box is ticked
    // and set, so they can narrow a search but never select alone.
    case TSearchGroup::Reservation:
        if (!m_settings.LoanMode || !m_settings.Reservation)
            return std::nullopt;
        if (criterion.field != Reserved) {
            const TSearchCriterion *reserved = m_criteria.find(Reserved);
            if (!reserved || !reserved->box)
                return std::nullopt;
        }
        break;
    case TSearchGroup::Artist:
        if (!m_settings.ArtistMode)
            return std::nullopt;
        // Besides the artist box being ticked, in either state, the director must be in the index;
        // this is what keeps artist non-null in the field switch below.
        if (criterion.field != ArtistPresent && (!m_criteria.isTicked(ArtistPresent) || !directorArtist(movie)))
            return std::nullopt;
        break;
    case TSearchGroup::Loan:
        if (!m_settings.LoanMode)
            return std::nullopt;
        // These gates keep loan and borrower non-null for each loan or borrower field read below,
        // apart from the presence boxes, which test the pointer itself.
        if (criterion.field != LoanPresent && !loan)
            return std::nullopt;
        break;
    case TSearchGroup::Borrower:
        if (!m_settings.BorrowerMode)
            return std::nullopt;
        if (criterion.field != BorrowerPresent && !borrower)
            return std::nullopt;
        break;
    }

    const TArtist *artist = spec.group == TSearchGroup::Artist ? directorArtist(movie) : nullptr;
    switch (criterion.field) {
    case Director: return compare(criterion, movie.Director());
    case Title: return compare(criterion, movie.Title());
    case OriginalTitle: return compare(criterion, movie.OriginalTitle());
    case Rating: return compare(criterion, movie.Rating());
    case Category: return compare(criterion, movie.Category());
    case MediaType: return compare(criterion, movie.MediaType());
    case Characteristics: return compare(criterion, movie.Characteristics());
    case Nationality: return compare(criterion, movie.Nationality());
    case Code: return compare(criterion, movie.Code());
    case Number: return compare(criterion, movie.Number());
    case Duration: return compare(criterion, movie.Duration());
    case RegionCode: return compare(criterion, movie.RegionCode());
    case TheatricalYear: return compare(criterion, movie.TheatricalYear());
    case PublishedYear: return compare(criterion, movie.PublishedYear());
    case Publisher: return compare(criterion, movie.Publisher());
    case Location: return compare(criterion, movie.Location());
    case AcquisitionDate: return compare(criterion, movie.AcquisitionDate());
    case Cost: return compare(criterion, movie.Cost());
    case Currency: return compare(criterion, movie.Currency());
    case Quote: return compare(criterion, movie.Quote());
    case QuoteCurrency: return compare(criterion, movie.QuoteCurrency());
    case Flag1:
    case Flag2:
    case Flag3:
    // Relies on Flag1 to Flag4 having consecutive ids: Flag3 gives 3 - 1 + 1 = 3.
    case Flag4: return presence(movie.Flag(criterion.field - Flag1 + 1));
    case Comments: return compare(criterion, movie.Comments());
    // Links are joined with line breaks, so "=[" tests the start of the first link and "=]" the
    // end of the last.
    case Links: return compare(criterion, movie.Links.items().join(QLatin1Char('\n')));
    case Dimensions: return compare(criterion, movie.Dimensions());
    case Weight: return compare(criterion, movie.Weight());
    case Summary: return compare(criterion, movie.Summary());
    case Keywords: return compare(criterion, movie.Keywords());
    case DiscNb: return compare(criterion, movie.DiscNb());
    case AspectRatio: return compare(criterion, movie.AspectRatio());
    case Bonus: return compare(criterion, movie.Bonus());
    case Reserved: return presence(movie.Reserved());
    case FutureBorrower: return compare(criterion, movie.FutureBorrower());
    case ReservationDate: return compare(criterion, movie.ReservationDate());
    case Picture: return presence(!movie.Pictures.isEmpty());
    // The movie's own artist entries, unrelated to the artist base; each name is compared on its
    // own.
    case Artist: {
        QStringList names;
        for (int i = 0, n = TArtistCollection::entryCount(movie); i < n; ++i)
            names.append(TArtistCollection::entryName(movie, i));
        return listOf(names);
    }
    case Character: return listOf(movie.ArtistCharacters.items());
    case Language: return listOf(movie.Languages.items());
    case Format: return listOf(movie.Formats.items());
    case Subtitle: return listOf(movie.Subtitles.items());
    case ArtistPresent: return presence(directorArtist(movie) != nullptr);
    case ArtistBirthPlace: return compare(criterion, artist->BirthPlace());
    case ArtistBirthDate: return compare(criterion, artist->BirthDate());
    case ArtistDeathPlace: return compare(criterion, artist->DeathPlace());
    case ArtistDeathDate: return compare(criterion, artist->DeathDate());
    case ArtistNationality: return compare(criterion, artist->Nationality());
    case ArtistCategory: return compare(criterion, artist->Category());
    case ArtistComments: return compare(criterion, artist->Comments());
    case ArtistPicture: return presence(!artist->Pictures.isEmpty());
    case LoanPresent: return presence(loan != nullptr);
    case LoanBorrower: return compare(criterion, loan->BorrowerName());
    case LoanDate: return compare(criterion, loan->LoanDate());
    case LoanDueDate: return compare(criterion, loan->DueDate());
    case LoanReturnedDate: return compare(criterion, loan->ReturnedDate());
    case LoanOverdue: return presence(loan->isOverdue(m_now));
    case LoanComments: return compare(criterion, loan->Comments());
    case BorrowerPresent: return presence(borrower != nullptr);
    case BorrowerAddress: return compare(criterion, borrower->Address());
    case BorrowerPostalCode: return compare(criterion, borrower->PostalCode());
    case BorrowerCity: return compare(criterion, borrower->City());
    case BorrowerPhone: return compare(criterion, borrower->Phone());
    case BorrowerEmail: return compare(criterion, borrower->Email());
    case BorrowerCode: return compare(criterion, borrower->Code());
    case BorrowerComments: return compare(criterion, borrower->Comments());
    // Count is not a field and leaves the criterion unevaluated.
    case Count: break;
    }
    return std::nullopt;
}

bool TSearchEvaluator::selects(const TMovie &movie) const
{
    // A skipped reservation date criterion and a matching title criterion select the movie; if
    // every criterion is skipped, or there are none, nothing is selected.
    bool matched = false;
    for (const TSearchCriterion &criterion : m_criteria.items) {
        const std::optional<bool> result = evaluate(criterion, movie);
        // A single failure rejects the movie at once, and the later criteria are not evaluated.
        if (result == false)
            return false;
        matched = matched || result == true;
    }
    return matched;
}

int runMovieSearch(TMovieSearchCollection &result, const TMovieCollection &movies, const TSearchEvaluator &evaluator,
                   TSearchType type, TUserPrompts &prompts)
{
    QList<TMovie *> searched;
    // A refine searches the base movies behind the result's copies, falling back to the copy
    // itself when it has no source.
    if (type == TSearchType::Refine) {
        for (const auto &copy : result)
            searched.append(copy->SourceMovie ? copy->SourceMovie : copy.get());
    } else {
        searched.reserve(movies.count());
        for (const auto &movie : movies)
            searched.append(movie.get());
    }
    prompts.progressStart(QCoreApplication::translate("TSearchMovieForm", "Recherche de films"), 1,
                          int(searched.size()));
    // A large base is tested in two halves side by side (the evaluator only reads); the gauge
    // follows the half tested on this thread.
    const qsizetype total = searched.size();
    // Below 20000 movies everything runs on this thread; with 30000, the helper tests indices
    // 15000 to 29999 while this thread tests 0 to 14999.
    const qsizetype half = total >= 20000 ? total / 2 : 0;
    // One char per movie rather than vector<bool>, whose packed bits would make the two threads'
    // writes to neighbouring entries collide; each thread writes only its own indices.
    std::vector<char> chosen(size_t(total), 0);
    std::thread helper;
    if (half > 0) {
        helper = std::thread([&chosen, &searched, &evaluator, half, total] {
            for (qsizetype i = half; i < total; ++i)
                chosen[size_t(i)] = evaluator.selects(*searched.at(i)) ? 1 : 0;
        });
    }
    const qsizetype here = half > 0 ? half : total;
    for (qsizetype i = 0; i < here; ++i) {
        chosen[size_t(i)] = evaluator.selects(*searched.at(i)) ? 1 : 0;
        // Steps every 1024 movies and at the end, scaled to the full count: with 30000 movies and
        // 15000 here, the first step reports 1024 × 30000 / 15000 = 2048 and the last reports
        // 30000.
        if ((i + 1) % 1024 == 0 || i + 1 == here)
            prompts.progressStep(int((i + 1) * total / here));
    }
    // Joined before chosen is read, so every flag the helper wrote is seen.
    if (helper.joinable())
        helper.join();
    prompts.progressEnd();
    QList<TMovie *> selected;
    // Selected movies keep the order of searched, whichever thread tested them.
    for (qsizetype i = 0; i < total; ++i) {
        if (chosen[size_t(i)])
            selected.append(searched.at(i));
    }
    // Only a refine empties the result here; the other types add their copies to what it already
    // holds.
    if (type == TSearchType::Refine)
        result.clear();
    for (TMovie *movie : std::as_const(selected))
        result.addCopyOf(movie);
    return int(selected.size());
}
