/*
 * The word test of each list is remembered in a ring of up to 32 runs: begin files the current
 * filter and looks for remembered runs that answer it, and passes then settles each record from
 * its result bits, folding and testing its texts only when no bit decides. Each filter method
 * clears the change mark, begins a run when the box holds text, and sets every record's Visible
 * flag: the movie and artist lists through showWhere, which may split the work over two threads,
 * and the loan and borrower lists in one plain loop through show.
 */
#include "tquickfilter.h"

#include "tartist.h"
#include "tborrower.h"
#include "tconfiguration.h"
#include "tloan.h"
#include "tmovie.h"
#include "trecordcollection.h"
#include "tstoredwords.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <thread>

// Runs with another word operator or another field choice are never compared. Example with all
// words: first "star wars", second "war"; "war" lies within "wars", so a record holding both words
// of the first also holds "war".
bool TWordTestMemory::implies(const TRun &first, const TRun &second)
{
    if (first.all != second.all || first.cells != second.cells || first.allCells != second.allCells)
        return false;
    const auto within = [](const QString &part, const QStringList &words) {
        return std::any_of(words.begin(), words.end(), [&part](const QString &word) { return word.contains(part); });
    };
    const auto holds = [](const QStringList &words, const QString &whole) {
        return std::any_of(words.begin(), words.end(), [&whole](const QString &word) { return whole.contains(word); });
    };
    // All words: each word of the second is part of a word of the first. Any word: each word of
    // the first holds a word of the second.
    if (first.all)
        return std::all_of(second.words.begin(), second.words.end(),
                           [&](const QString &word) { return within(word, first.words); });
    // Example with any word: first "wars", second "war star"; "wars" holds "war", so a record
    // holding "wars" holds "war". A side with no words to check makes all_of true, so such a run
    // implies any run of the same choices.
    return std::all_of(first.words.begin(), first.words.end(),
                       [&](const QString &word) { return holds(second.words, word); });
}

void TWordTestMemory::begin(const QStringList &words, bool all, std::initializer_list<int> cells, bool allCells,
                            int recordCount)
{
    TRun run;
    run.words = words;
    run.all = all;
    run.cells.assign(cells.begin(), cells.end());
    // One bit per slot whose field is not -1: a field chosen in slot 2 sets bit 4.
    for (size_t slot = 0; slot < run.cells.size(); ++slot)
        run.chosen |= run.cells[slot] >= 0 ? quint32(1) << slot : 0;
    run.allCells = allCells;
    run.used = true;
    // The three matches are found afresh on each begin; each stays -1 where no remembered run
    // qualifies.
    m_same = m_narrower = m_wider = -1;
    for (int i = 0; i < runCount; ++i) {
        // From the most recent run back.
        const int slot = (m_next - 1 - i + runCount) % runCount;
        const TRun &old = m_runs[size_t(slot)];
        if (!old.used)
            continue;
        // As the loop goes from the newest run back, each of the three takes the most recent run
        // that fits.
        if (m_same < 0 && old == run)
            m_same = slot;
        // Whatever passes now passed the old run, so a record the old run failed fails now.
        if (m_narrower < 0 && implies(run, old))
            m_narrower = slot;
        // A record the old run passed passes now.
        if (m_wider < 0 && implies(old, run))
            m_wider = slot;
    }
    // The same run is reused with its result bits intact, so every record it decided is answered
    // from them.
    if (m_same >= 0) {
        m_current = m_same;
    } else {
        // A new run takes m_next, the oldest slot of the ring, and m_next moves on, wrapping from
        // 31 to 0.
        m_current = m_next;
        m_next = (m_next + 1) % runCount;
        m_runs[size_t(m_current)] = std::move(run);
        // The slot just overwritten held the evicted run, whose results no longer describe
        // anything, so it cannot serve as narrower or wider.
        if (m_narrower == m_current)
            m_narrower = -1;
        if (m_wider == m_current)
            m_wider = -1;
        // Clears that slot's known bit in every record, so the new run starts undecided; passed
        // bits are read only under a known bit.
        const quint32 cleared = ~(quint32(1) << m_current);
        for (TRunResults &results : m_results)
            results.known &= cleared;
    }
    // Records past the old count start with no texts and no known runs; entries go by index alone,
    // and seeTexts notices when the record at an index holds other texts.
    m_records.resize(size_t(recordCount));
    m_results.resize(size_t(recordCount));
}

void TWordTestMemory::fold(TRecordTexts &texts, const TGridRow &record, const TRun &run, size_t slot) const
{
    // One block holds the folded fields: it is made large enough for every field chosen, and each
    // field is folded into it when a test first needs it.
    if (texts.foldedFields == 0) {
        qsizetype size = 0;
        for (const int cell : run.cells)
            size += cell >= 0 ? record.cell(cell).size() : 0;
        texts.folded.clear();
        texts.folded.reserve(size);
    }
    // Fields are appended in the order tests first need them, not in slot order, so a span's start
    // depends on that order.
    const qsizetype start = texts.folded.size();
    appendFilterForm(texts.folded, record.cell(run.cells[slot]));
    // A span stays valid while the block is kept; seeTexts clears the block and foldedFields
    // together, so every field marked folded points into the current block.
    texts.spans[slot] = {qint32(start), qint32(texts.folded.size() - start)};
    texts.foldedFields |= quint32(1) << slot;
}

// A record passes when one chosen field on its own matches the words; with all words, words spread
// over two fields match only through the all-fields test below.
bool TWordTestMemory::test(TRecordTexts &texts, const TGridRow &record) const
{
    const TRun &run = m_runs[size_t(m_current)];
    for (size_t slot = 0; slot < run.cells.size(); ++slot) {
        if (run.cells[slot] < 0)
            continue;
        if (!(texts.foldedFields & (quint32(1) << slot)))
            fold(texts, record, run, slot);
        const auto [start, length] = texts.spans[slot];
        if (wordsMatch(run.words, QStringView(texts.folded).sliced(start, length), run.all))
            return true;
    }
    if (!run.allCells)
        return false;
    // The cells are one text, one cell per line: a word never spans two lines, so each word is
    // looked for cell by cell.
    const auto foundAnywhere = [&](const QString &word) {
        for (int i = 0; i < record.cellCount(); ++i) {
            if (texts.cells[size_t(i)].folded().contains(word))
                return true;
        }
        return false;
    };
    for (const QString &word : run.words) {
        const bool found = foundAnywhere(word);
        if (found != run.all)
            return found;
    }
    return run.all;
}

bool TWordTestMemory::seeTexts(TRecordTexts &texts, const TGridRow &record, const TRun &run) const
{
    // Cell lists are implicitly shared, so the same data pointer means the record still holds the
    // very list kept here, and none of its cells was written since.
    const bool sameCells = !texts.seenCells.isEmpty() && texts.seenCells.constData() == record.Cells.constData();
    bool changed = false;
    if (!sameCells) {
        // Another list: the texts changed unless every cell is still the very same string (a
        // list copied on a read, say).
        const QStringList &now = record.Cells;
        changed = texts.seenCells.size() != now.size();
        for (qsizetype i = 0; !changed && i < now.size(); ++i)
            changed = !sameStringBuffer(texts.seenCells.at(i), now.at(i));
        // An empty kept list counts as changed too, so a record met for the first time has its
        // results cleared and its block rebuilt.
        if (changed || texts.seenCells.isEmpty()) {
            texts.folded.clear();
            texts.foldedFields = 0;
            changed = true;
        }
        texts.seenCells = now;
    }
    // Once made, the per-cell folded texts are kept up even in runs without the all-fields choice.
    if (!texts.cells.empty() || run.allCells) {
        if (!sameCells || texts.cells.size() != size_t(record.cellCount())) {
            texts.cells.resize(size_t(record.cellCount()));
            for (int i = 0; i < record.cellCount(); ++i)
                changed = texts.cells[size_t(i)].see(record.cell(i)) || changed;
        }
    }
    return changed;
}

bool TWordTestMemory::passes(int index, const TGridRow &record)
{
    TRecordTexts &texts = m_records[size_t(index)];
    // A record whose texts changed since the runs remembered is tested anew: the runs remember
    // only what its texts were then.
    const TRun &run = m_runs[size_t(m_current)];
    TRunResults &results = m_results[size_t(index)];
    // A changed text clears every known bit, so neither this run nor the narrower and wider ones
    // answer from results of the old texts.
    if (seeTexts(texts, record, run))
        results.known = 0;
    const auto bit = [](int slot) { return quint32(1) << slot; };
    const auto knownIn = [&](int slot) { return slot >= 0 && (results.known & bit(slot)) != 0; };
    if (knownIn(m_current))
        return (results.passed & bit(m_current)) != 0;
    bool pass;
    // Example: "star" failed the record; now "star wars" with all words, for which "star" is the
    // narrower run, fails it without a test.
    if (knownIn(m_narrower) && !(results.passed & bit(m_narrower)))
        pass = false;
    else if (knownIn(m_wider) && (results.passed & bit(m_wider)))
        pass = true;
    else
        pass = test(texts, record);
    // Stored under the current run, so a repeated text, or a later text this run is narrower or
    // wider than, can settle the record.
    results.known |= bit(m_current);
    results.passed = pass ? results.passed | bit(m_current) : results.passed & ~bit(m_current);
    return pass;
}

template <typename Record, typename Decide>
int TQuickFilter::showWhere(const TRecordCollection<Record> &records, const Decide &decide)
{
    struct Part
    {
        int shown = 0;
        bool changed = false;
    };
    const auto run = [&records, &decide](int from, int to, Part &part) {
        for (int i = from; i < to; ++i) {
            Record &record = *records.at(i);
            const bool pass = decide(i, record);
            part.changed = part.changed || record.Visible != pass;
            record.Visible = pass;
            part.shown += pass ? 1 : 0;
        }
    };
    // Below 20000 records the calling thread decides them all.
    constexpr int ParallelFrom = 20000;
    const int count = records.count();
    Part first;
    Part second;
    if (count < ParallelFrom) {
        run(0, count, first);
    } else {
        // Two threads take pieces of the list in turn until it is decided: the records that cost
        // a test gather in places, and halves fixed beforehand would leave one thread waiting.
        constexpr int Piece = 512;
        // Each fetch_add hands out the next 512 indices, and a thread stops at a piece starting at
        // or past count. Example: 20000 records make 40 pieces, the last of 32 records.
        std::atomic<int> next{0};
        const auto share = [&](Part &part) {
            for (int from = next.fetch_add(Piece); from < count; from = next.fetch_add(Piece))
                run(from, std::min(from + Piece, count), part);
        };
        // The helper and this thread each fill their own Part, and the parts are added only after
        // join.
        std::thread helper(share, std::ref(first));
        share(second);
        helper.join();
    }
    // Or-ed, as each filter method clears m_changed before calling.
    m_changed = m_changed || first.changed || second.changed;
    return first.shown + second.shown;
}

void TQuickFilter::show(TGridRow &record, bool pass)
{
    m_changed = m_changed || record.Visible != pass;
    record.Visible = pass;
}

bool TQuickFilter::isSpecialText(const QString &text)
{
    // Compared after lower-casing, so "+I" counts as "+i".
    const QString lower = text.toLower();
    for (const char *special : {"+i", "-i", "+n", "-n", "+v", "-v"}) {
        if (lower == QLatin1String(special))
            return true;
    }
    return false;
}

int TQuickFilter::filterMovies(const TRecordCollection<TMovie> &movies)
{
    m_changed = false;
    const TConfiguration &s = m_settings;
    const QString lower = state.text.toLower();
    const bool special = isSpecialText(state.text);
    const QString &great = TStoredWords::ratings().first();
    const QString &undefined = TStoredWords::undefinedRating();
    const int none = -1;
    // Special texts skip the word test, and no run is begun for them.
    if (!special && !state.text.isEmpty()) {
        using namespace MovieCol;
        m_movieTexts.begin(filterWords(state.text), s.FilterLogicalOperator,
                           {s.FullNameFilter ? Director : none, s.TitleFilter ? Title : none,
                            s.TitleFilter ? OriginalTitle : none, s.CommentsFilter ? Comments : none,
                            s.CommentsFilter ? Summary : none, s.CommentsFilter ? Bonus : none,
                            s.KeywordFilter ? Keywords : none},
                           s.AllFilter, movies.count());
    }
    return showWhere(movies, [&](int i, const TMovie &movie) {
        bool pass = true;
        // "+v" and "-v" are special, yet no branch here answers them, so such a movie goes on to
        // the flag boxes with pass true.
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
            pass = m_movieTexts.passes(i, movie);
        }
        // Flag is numbered from 1; a box counts only when its label in the settings header is not
        // empty, and the loop stops at the first box that fails.
        for (int flag = 0; flag < 4 && pass; ++flag) {
            const TFlagFilter box = state.flags[size_t(flag)];
            if (box != TFlagFilter::Any && !s.Header.FlagLabel[size_t(flag)].isEmpty())
                pass = movie.Flag(flag + 1) == (box == TFlagFilter::Set);
        }
        return pass;
    });
}

int TQuickFilter::filterArtists(const TRecordCollection<TArtist> &artists)
{
    m_changed = false;
    const TConfiguration &s = m_settings;
    const QString lower = state.text.toLower();
    const int none = -1;
    const bool anyRole = std::find(state.roles.begin(), state.roles.end(), true) != state.roles.end();
    // A run is begun for "+i" and "-i" too, though the decide lambda answers those texts from the
    // pictures alone.
    if (!state.text.isEmpty())
        m_artistTexts.begin(filterWords(state.text), s.FilterLogicalOperator,
                            {s.FullNameFilter ? int(ArtistCol::Artist) : none,
                             s.CommentsFilter ? int(ArtistCol::Comments) : none},
                            s.AllFilter, artists.count());
    return showWhere(artists, [&](int i, const TArtist &artist) {
        bool pass = true;
        if (lower == QLatin1String("+i")) {
            pass = !artist.Pictures.isEmpty();
        } else if (lower == QLatin1String("-i")) {
            pass = artist.Pictures.isEmpty();
        } else if (!state.text.isEmpty()) {
            pass = m_artistTexts.passes(i, artist);
        }
        // The role test applies only when at least one switch is down.
        if (pass && anyRole) {
            const bool roles[5] = {artist.Director(), artist.Actor(), artist.Screenwriter(), artist.Composer(),
                                   artist.Producer()};
            bool exact = true;
            bool some = false;
            for (size_t r = 0; r < 5; ++r) {
                exact = exact && roles[r] == state.roles[r];
                some = some || (roles[r] && state.roles[r]);
            }
            // Example: director and actor down, artist actor and composer: some is true by actor,
            // exact is false by director and composer.
            pass = state.rolesExactly ? exact : some;
        }
        return pass;
    });
}

bool TQuickFilter::loanStateShown(const TLoan &loan, const QDateTime &now) const
{
    // A returned loan shows only with showReturnedLoans; an open overdue loan always shows,
    // whatever hideCurrentLoans says.
    if (!loan.isOpen())
        return state.showReturnedLoans;
    if (loan.isOverdue(now))
        return true;
    return !state.hideCurrentLoans;
}

int TQuickFilter::filterLoans(const TRecordCollection<TLoan> &loans, const QDateTime &now)
{
    m_changed = false;
    const TConfiguration &s = m_settings;
    const int none = -1;
    if (!state.text.isEmpty()) {
        using namespace LoanCol;
        m_loanTexts.begin(filterWords(state.text), s.FilterLogicalOperator,
                          {s.FullNameFilter ? MovieDirector : none, s.FullNameFilter ? Borrower : none,
                           s.TitleFilter ? MovieTitle : none, s.CommentsFilter ? Comments : none},
                          s.AllFilter, loans.count());
    }
    int shown = 0;
    // Loans are decided in one loop on this thread: the word test first, the loan state only when
    // it passes.
    for (int i = 0; i < loans.count(); ++i) {
        TLoan &loan = *loans.at(i);
        bool pass = true;
        if (!state.text.isEmpty())
            pass = m_loanTexts.passes(i, loan);
        pass = pass && loanStateShown(loan, now);
        show(loan, pass);
        shown += pass ? 1 : 0;
    }
    return shown;
}

int TQuickFilter::filterBorrowerLoans(const TRecordCollection<TLoan> &loans, const QDateTime &now)
{
    m_changed = false;
    int shown = 0;
    // No text condition, so no word-test memory is used.
    for (const auto &loan : loans) {
        show(*loan, loanStateShown(*loan, now));
        shown += loan->Visible ? 1 : 0;
    }
    return shown;
}

int TQuickFilter::filterBorrowers(const TRecordCollection<TBorrower> &borrowers)
{
    m_changed = false;
    const TConfiguration &s = m_settings;
    const int none = -1;
    if (!state.text.isEmpty())
        m_borrowerTexts.begin(filterWords(state.text), s.FilterLogicalOperator,
                              {s.FullNameFilter ? int(BorrowerCol::Borrower) : none,
                               s.CommentsFilter ? int(BorrowerCol::Comments) : none},
                              s.AllFilter, borrowers.count());
    int shown = 0;
    // Borrowers have the word test only.
    for (int i = 0; i < borrowers.count(); ++i) {
        TBorrower &borrower = *borrowers.at(i);
        bool pass = true;
        if (!state.text.isEmpty())
            pass = m_borrowerTexts.passes(i, borrower);
        show(borrower, pass);
        shown += pass ? 1 : 0;
    }
    return shown;
}
