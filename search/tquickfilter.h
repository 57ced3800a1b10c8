#pragma once
// The quick filter of the main window: the filter text with its word operator and field choices
// (settings), the four flag boxes of the movies, the artist-role switches and the loan-state
// switches. It sets the Visible flag of every record of the lists it filters; the grids then show
// only the records that pass.
#include "tfoldedtext.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

class TArtist;
class TBorrower;
class TConfiguration;
class TGridRow;
class TLoan;
class TMovie;
template <typename T> class TRecordCollection;

// A three-state flag box: undetermined (no condition), ticked, unticked.
enum class TFlagFilter
{
    Any,
    Set,
    Unset
};

struct TQuickFilterState
{
    // The text typed in the box; the placeholder counts as no text.
    QString text;
    std::array<TFlagFilter, 4> flags{TFlagFilter::Any, TFlagFilter::Any, TFlagFilter::Any, TFlagFilter::Any};
    // The artist-role switches that are down: director, actor, screenwriter, composer, producer.
    std::array<bool, 5> roles{};
    // btnArtistFilterAnd down: the artist's roles must be exactly the switches that are down.
    bool rolesExactly = false;
    // btnFilterOldLoan down: returned loans are shown.
    bool showReturnedLoans = false;
    // btnFilterCurrentLoan down: open loans that are not overdue are hidden.
    bool hideCurrentLoans = false;
};

// The word test of one list's records, remembered over the last runs: a text typed again (after
// Backspace) is answered from memory, and a record that failed a text fails every longer text
// that holds its words (passed records of a shorter text pass likewise). A record whose texts
// changed since is tested again.
class TWordTestMemory
{
public:
    // The fields of a record kind, in the order they are tried; -1 for a field not chosen.
    void begin(const QStringList &words, bool all, std::initializer_list<int> cells, bool allCells, int recordCount);
    // Whether the record passes the word test of this run.
    bool passes(int index, const TGridRow &record);

private:
    struct TRun
    {
        QStringList words;
        bool all = true;
        std::vector<int> cells;
        // The fields chosen, one bit per field.
        quint32 chosen = 0;
        bool allCells = false;
        bool used = false;
        bool operator==(const TRun &other) const
        {
            return words == other.words && all == other.all && cells == other.cells && allCells == other.allCells;
        }
    };
    struct TRecordTexts
    {
        // The record's cells as they were when its texts were last seen. Holding them makes any
        // later write to the record's cells give the record another list: while the record still
        // holds this one, none of its texts changed.
        QStringList seenCells;
        // The folded texts of the fields in foldedFields (one bit per field), one after the
        // other; each field's place in it.
        QString folded;
        quint32 foldedFields = 0;
        std::array<std::pair<qint32, qint32>, 8> spans{};
        // Every cell, for the "all fields" choice; made when that choice is first used.
        std::vector<TFoldedText> cells;
    };
    // Takes the record's texts as they are now; true when one of them changed.
    bool seeTexts(TRecordTexts &texts, const TGridRow &record, const TRun &run) const;
    // Folds one chosen field of the record.
    void fold(TRecordTexts &texts, const TGridRow &record, const TRun &run, size_t slot) const;
    // Every field that passes the first run passes the second (words and choices alike).
    static bool implies(const TRun &first, const TRun &second);
    bool test(TRecordTexts &texts, const TGridRow &record) const;

    static constexpr int runCount = 32;
    std::array<TRun, runCount> m_runs;
    int m_current = 0;
    int m_next = 0;
    // The remembered runs that decide without a test: the same text, one whose failures fail
    // now, one whose passes pass now (-1 for none).
    int m_same = -1;
    int m_narrower = -1;
    int m_wider = -1;
    std::vector<TRecordTexts> m_records;
    // Per record, one bit per remembered run: whether the run decided the record, and whether it
    // passed. Kept apart from the texts, so that forgetting a run reads little.
    struct TRunResults
    {
        quint32 known = 0;
        quint32 passed = 0;
    };
    std::vector<TRunResults> m_results;
};

class TQuickFilter
{
public:
    explicit TQuickFilter(const TConfiguration &settings) : m_settings(settings) {}

    TQuickFilterState state;

    // Each sets the Visible flag of every record of the list and answers how many pass.
    int filterMovies(const TRecordCollection<TMovie> &movies);
    int filterArtists(const TRecordCollection<TArtist> &artists);
    int filterLoans(const TRecordCollection<TLoan> &loans, const QDateTime &now);
    // The loans of the selected borrowers: the loan switches only, no text condition.
    int filterBorrowerLoans(const TRecordCollection<TLoan> &loans, const QDateTime &now);
    int filterBorrowers(const TRecordCollection<TBorrower> &borrowers);

    // Whether the last filter run changed the Visible flag of a record (a grid that showed the list
    // before shows it as it is).
    bool changedVisibility() const { return m_changed; }

    // The special texts of the movie list ("+i", "-i", "+n", "-n", "+v", "-v"), any case.
    static bool isSpecialText(const QString &text);

private:
    // Sets the Visible flag of every record to decide(index, record) and answers how many pass. A
    // large list is decided in two halves side by side: decide must only read shared state, and
    // write nothing but what belongs to its own index.
    template <typename Record, typename Decide>
    int showWhere(const TRecordCollection<Record> &records, const Decide &decide);
    bool loanStateShown(const TLoan &loan, const QDateTime &now) const;
    // Sets the flag, noting a change.
    void show(TGridRow &record, bool pass);

    const TConfiguration &m_settings;
    bool m_changed = false;
    TWordTestMemory m_movieTexts;
    TWordTestMemory m_artistTexts;
    TWordTestMemory m_loanTexts;
    TWordTestMemory m_borrowerTexts;
};
