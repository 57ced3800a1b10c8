#include "tquickfilter.h"

#include "tartist.h"
#include "tborrower.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tmovie.h"
#include "trecordcollection.h"

#include <QCoreApplication>

namespace {

// One field of a record: where its folded text is kept, and the record's cell.
struct TField
{
    int slot;
    int cell;
};

template <typename Texts, typename Collection> Texts &textsOf(std::vector<Texts> &texts, const Collection &list, int i)
{
    if (texts.size() != size_t(list.count()))
        texts.resize(size_t(list.count()));
    return texts[size_t(i)];
}

} // namespace

bool TQuickFilter::isSpecialText(const QString &text)
{
    const QString lower = text.toLower();
    for (const char *special : {"+i", "-i", "+n", "-n", "+v", "-v"}) {
        if (lower == QLatin1String(special))
            return true;
    }
    return false;
}

void TQuickFilter::prepareWords()
{
    m_words = filterWords(state.text);
    m_allWords = m_settings.FilterLogicalOperator;
}

bool TQuickFilter::fieldsMatch(TRecordTexts &texts, const TGridRow &record, std::initializer_list<int> cells) const
{
    // The slots follow the cells: the first cell named for a record kind is always the same.
    int slot = 0;
    for (const int cell : cells) {
        if (cell >= 0 && wordsMatch(m_words, texts.fields[size_t(slot)].of(record.cell(cell)), m_allWords))
            return true;
        ++slot;
    }
    return false;
}

bool TQuickFilter::allCellsMatch(TRecordTexts &texts, const TGridRow &record) const
{
    // The cells are one text, one cell per line: a word never spans two lines, so each word is
    // looked for cell by cell.
    texts.cells.resize(size_t(record.cellCount()));
    const auto foundAnywhere = [&](const QString &word) {
        for (int i = 0; i < record.cellCount(); ++i) {
            if (texts.cells[size_t(i)].of(record.cell(i)).contains(word))
                return true;
        }
        return false;
    };
    for (const QString &word : m_words) {
        const bool found = foundAnywhere(word);
        if (found != m_allWords)
            return found;
    }
    return m_allWords;
}

int TQuickFilter::filterMovies(const TRecordCollection<TMovie> &movies)
{
    prepareWords();
    const TConfiguration &s = m_settings;
    const QString lower = state.text.toLower();
    const bool special = isSpecialText(state.text);
    const QString great = QCoreApplication::translate("TextHelpers", "Génial");
    const QString undefined = QCoreApplication::translate("TEditMovieForm", "Non défini");
    const int none = -1;
    int shown = 0;
    for (int i = 0; i < movies.count(); ++i) {
        TMovie &movie = *movies.at(i);
        bool pass = true;
        if (special) {
            if (lower == QLatin1String("+i"))
                pass = !movie.Pictures.isEmpty();
            else if (lower == QLatin1String("-i"))
                pass = movie.Pictures.isEmpty();
            else if (lower == QLatin1String("+n"))
                pass = movie.Rating().compare(great, Qt::CaseInsensitive) == 0;
            else if (lower == QLatin1String("-n"))
                pass = movie.Rating().compare(undefined, Qt::CaseInsensitive) == 0;
        } else if (!state.text.isEmpty()) {
            TRecordTexts &texts = textsOf(m_movieTexts, movies, i);
            using namespace MovieCol;
            pass = fieldsMatch(texts, movie,
                               {s.FullNameFilter ? Director : none, s.TitleFilter ? Title : none,
                                s.TitleFilter ? OriginalTitle : none, s.CommentsFilter ? Comments : none,
                                s.CommentsFilter ? Summary : none, s.CommentsFilter ? Bonus : none,
                                s.KeywordFilter ? Keywords : none})
                   || (s.AllFilter && allCellsMatch(texts, movie));
        }
        for (int flag = 0; flag < 4 && pass; ++flag) {
            const TFlagFilter box = state.flags[size_t(flag)];
            if (box != TFlagFilter::Any && !s.Header.FlagLabel[size_t(flag)].isEmpty())
                pass = movie.Flag(flag + 1) == (box == TFlagFilter::Set);
        }
        movie.Visible = pass;
        shown += pass ? 1 : 0;
    }
    return shown;
}

int TQuickFilter::filterArtists(const TRecordCollection<TArtist> &artists)
{
    prepareWords();
    const TConfiguration &s = m_settings;
    const QString lower = state.text.toLower();
    const int none = -1;
    const bool anyRole = std::find(state.roles.begin(), state.roles.end(), true) != state.roles.end();
    int shown = 0;
    for (int i = 0; i < artists.count(); ++i) {
        TArtist &artist = *artists.at(i);
        bool pass = true;
        if (lower == QLatin1String("+i")) {
            pass = !artist.Pictures.isEmpty();
        } else if (lower == QLatin1String("-i")) {
            pass = artist.Pictures.isEmpty();
        } else if (!state.text.isEmpty()) {
            TRecordTexts &texts = textsOf(m_artistTexts, artists, i);
            pass = fieldsMatch(texts, artist,
                               {s.FullNameFilter ? int(ArtistCol::Artist) : none,
                                s.CommentsFilter ? int(ArtistCol::Comments) : none})
                   || (s.AllFilter && allCellsMatch(texts, artist));
        }
        if (pass && anyRole) {
            const bool roles[5] = {artist.Director(), artist.Actor(), artist.Screenwriter(), artist.Composer(),
                                   artist.Producer()};
            bool exact = true;
            bool some = false;
            for (size_t r = 0; r < 5; ++r) {
                exact = exact && roles[r] == state.roles[r];
                some = some || (roles[r] && state.roles[r]);
            }
            pass = state.rolesExactly ? exact : some;
        }
        artist.Visible = pass;
        shown += pass ? 1 : 0;
    }
    return shown;
}

bool TQuickFilter::loanStateShown(const TLoan &loan, const QDateTime &now) const
{
    if (!loan.isOpen())
        return state.showReturnedLoans;
    if (loan.isOverdue(now))
        return true;
    return !state.hideCurrentLoans;
}

int TQuickFilter::filterLoans(const TRecordCollection<TLoan> &loans, const QDateTime &now)
{
    prepareWords();
    const TConfiguration &s = m_settings;
    const int none = -1;
    int shown = 0;
    for (int i = 0; i < loans.count(); ++i) {
        TLoan &loan = *loans.at(i);
        bool pass = true;
        if (!state.text.isEmpty()) {
            TRecordTexts &texts = textsOf(m_loanTexts, loans, i);
            using namespace LoanCol;
            pass = fieldsMatch(texts, loan,
                               {s.FullNameFilter ? MovieDirector : none, s.FullNameFilter ? Borrower : none,
                                s.TitleFilter ? MovieTitle : none, s.CommentsFilter ? Comments : none})
                   || (s.AllFilter && allCellsMatch(texts, loan));
        }
        pass = pass && loanStateShown(loan, now);
        loan.Visible = pass;
        shown += pass ? 1 : 0;
    }
    return shown;
}

int TQuickFilter::filterBorrowerLoans(const TRecordCollection<TLoan> &loans, const QDateTime &now)
{
    int shown = 0;
    for (const auto &loan : loans) {
        loan->Visible = loanStateShown(*loan, now);
        shown += loan->Visible ? 1 : 0;
    }
    return shown;
}

int TQuickFilter::filterBorrowers(const TRecordCollection<TBorrower> &borrowers)
{
    prepareWords();
    const TConfiguration &s = m_settings;
    const int none = -1;
    int shown = 0;
    for (int i = 0; i < borrowers.count(); ++i) {
        TBorrower &borrower = *borrowers.at(i);
        bool pass = true;
        if (!state.text.isEmpty()) {
            TRecordTexts &texts = textsOf(m_borrowerTexts, borrowers, i);
            pass = fieldsMatch(texts, borrower,
                               {s.FullNameFilter ? int(BorrowerCol::Borrower) : none,
                                s.CommentsFilter ? int(BorrowerCol::Comments) : none})
                   || (s.AllFilter && allCellsMatch(texts, borrower));
        }
        borrower.Visible = pass;
        shown += pass ? 1 : 0;
    }
    return shown;
}
