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

    // The special texts of the movie list ("+i", "-i", "+n", "-n", "+v", "-v"), any case.
    static bool isSpecialText(const QString &text);

private:
    // The folded texts of one record, kept from one run to the next.
    struct TRecordTexts
    {
        std::array<TFoldedText, 8> fields;
        // Every cell, for the "all fields" choice; made when that choice is first used.
        std::vector<TFoldedText> cells;
    };
    // Whether one of the given cells of the record matches the words (tried in their order).
    bool fieldsMatch(TRecordTexts &texts, const TGridRow &record, std::initializer_list<int> cells) const;
    bool allCellsMatch(TRecordTexts &texts, const TGridRow &record) const;
    bool loanStateShown(const TLoan &loan, const QDateTime &now) const;
    void prepareWords();

    const TConfiguration &m_settings;
    QStringList m_words;
    bool m_allWords = true;
    std::vector<TRecordTexts> m_movieTexts;
    std::vector<TRecordTexts> m_artistTexts;
    std::vector<TRecordTexts> m_loanTexts;
    std::vector<TRecordTexts> m_borrowerTexts;
};
