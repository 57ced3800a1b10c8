#pragma once
// Decides which movies an advanced search selects. Every ticked criterion that is evaluated for a
// movie matches or fails; a movie is selected when none failed and at least one matched. The
// artist criteria look at the artist whose name is the director's, the loan criteria at the
// movie's current loan and the borrower criteria at that loan's borrower.
#include "tsearchcriteria.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class TArtist;
class TArtistCollection;
class TConfiguration;
class TMovie;
class TMovieCollection;
class TMovieSearchCollection;
class TUserPrompts;

namespace TSearchCompare {
// One comparison of a record's value m with a criterion's value v by the operator symbol.
bool text(const QString &op, const QString &m, const QString &v);
bool integer(const QString &op, const QString &m, const QString &v);
bool decimal(const QString &op, const QString &m, const QString &v);
bool date(const QString &op, const QString &m, const QString &v);
bool rating(const QString &op, const QString &m, const QString &v, int ratingType);
// At least one entry matches by the text comparison; an empty list never matches.
bool list(const QString &op, const QStringList &entries, const QString &v);
} // namespace TSearchCompare

class TSearchEvaluator
{
public:
    // artists: the artist base, or nullptr when there is none to look in.
    TSearchEvaluator(const TConfiguration &settings, TSearchCriteria criteria, const TArtistCollection *artists,
                     QDateTime now);

    bool selects(const TMovie &movie) const;

private:
    // Matched, failed, or nothing when the criterion is not evaluated for this movie.
    std::optional<bool> evaluate(const TSearchCriterion &criterion, const TMovie &movie) const;
    bool compare(const TSearchCriterion &criterion, const QString &m) const;
    const TArtist *directorArtist(const TMovie &movie) const;

    const TConfiguration &m_settings;
    TSearchCriteria m_criteria;
    QHash<QString, const TArtist *> m_artists;
    QDateTime m_now;
};

enum class TSearchType
{
    // Empty the result, then search the whole base.
    New,
    // Search the whole base and add the matches to the result (a movie found again is listed twice).
    Complete,
    // Search within the result and keep only its matches.
    Refine
};

// Runs a search: the movies of the base (new, complete) or of the result (refine), in their list
// order, with the status gauge counting them; the selected movies become copies in the result,
// linked to their source in the base. Answers the number of movies selected.
int runMovieSearch(TMovieSearchCollection &result, const TMovieCollection &movies, const TSearchEvaluator &evaluator,
                   TSearchType type, TUserPrompts &prompts);
