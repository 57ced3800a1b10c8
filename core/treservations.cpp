/*
 * Reserves movies for a borrower and cancels reservations. Selected movies are first mapped to
 * their source movie, each source once, so a copy acts on the movie it comes from. Each change
 * writes the reservation fields, recomputes the movie's state style, marks the database modified
 * and tells the hooks. reserve asks the hooks for a borrower, while reserveTo looks a display name
 * up among borrowers and then among loans. borrowerNames builds the list of names to choose from.
 */
#include "treservations.h"

#include "tborrowercollection.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tloancollection.h"
#include "tloanhooks.h"
#include "tmoviecollection.h"
#include "ttexthelpers.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("TReservations", text);
}

// Keeps first-seen order: selecting A, a copy of A, and B gives A and B.
QList<TMovie *> sourcesOf(const QList<TMovie *> &selected)
{
    QList<TMovie *> result;
    QSet<TMovie *> seen;
    for (TMovie *movie : selected) {
        TMovie *source = movie->SourceMovie ? movie->SourceMovie : movie;
        if (!seen.contains(source)) {
            seen.insert(source);
            result.append(source);
        }
    }
    return result;
}
} // namespace

TReservations::TReservations(TConfiguration &settings, TMovieCollection &movies,
                             TBorrowerCollection &borrowers, TLoanCollection &loans, TLoanHooks &hooks)
    : m_settings(settings), m_movies(movies), m_borrowers(borrowers), m_loans(loans), m_hooks(hooks)
{
}

QList<TMovie *> TReservations::unreserved(const QList<TMovie *> &selected) const
{
    QList<TMovie *> result = sourcesOf(selected);
    // Movies already reserved are dropped so their reservation is not overwritten.
    result.removeIf([](const TMovie *movie) { return movie->Reserved(); });
    return result;
}

void TReservations::changed(TMovie &movie)
{
    // The style is recomputed with the collection's CheckMode before movieChanged is called.
    movie.computeStateStyle(m_movies.CheckMode);
    m_settings.databaseModified = true;
    m_hooks.movieChanged(movie);
}

bool TReservations::reserve(const QList<TMovie *> &selected)
{
    const QList<TMovie *> movies = unreserved(selected);
    // When every movie is already reserved, no borrower chooser is shown.
    if (movies.isEmpty())
        return false;
    TBorrowerName name;
    // The chooser answering false leaves every movie unchanged.
    if (!m_hooks.chooseReservationBorrower(name))
        return false;
    reserveFor(movies, name);
    return true;
}

QString TReservations::checkChooser(const TBorrowerName &name) const
{
    // An empty result accepts the name; any other string is the message to show.
    if (name.lastName.isEmpty() && name.firstName.isEmpty())
        return tr("Le choix d'un emprunteur est obligatoire.");
    // The name must exist among the borrowers only when borrower mode is on and automatic creation
    // is off.
    if (m_settings.BorrowerMode && !m_settings.AutomaticBorrowerCreation &&
        !m_borrowers.findByName(name.lastName, name.firstName))
        return tr("Cet emprunteur est introuvable dans la base des emprunteurs");
    return {};
}

void TReservations::reserveFor(const QList<TMovie *> &selected, const TBorrowerName &name)
{
    // Every movie of one call gets the same date.
    const QString today = formatDate(TClock::current().today());
    // The filtering is done again here, so callers may pass lists already filtered or not.
    for (TMovie *movie : unreserved(selected)) {
        movie->SetReserved(true);
        movie->SetReservationDate(today);
        movie->SetReservationLastName(name.lastName);
        movie->SetReservationFirstName(name.firstName);
        changed(*movie);
    }
}

bool TReservations::reserveTo(const QList<TMovie *> &selected, const QString &borrowerName)
{
    TBorrowerName name;
    // The borrower records are searched first, then the borrower names held on loans.
    if (const TBorrower *borrower = m_borrowers.findByDisplayName(borrowerName))
        name = {borrower->LastName(), borrower->FirstName(), borrower->Code()};
    else if (const TLoan *loan = m_loans.findByBorrowerName(borrowerName))
        name = {loan->BorrowerLastName(), loan->BorrowerFirstName(), loan->BorrowerCode()};
    else
        return false;
    const QList<TMovie *> movies = unreserved(selected);
    reserveFor(movies, name);
    // False when a name was found but every movie was already reserved.
    return !movies.isEmpty();
}

void TReservations::cancel(const QList<TMovie *> &selected)
{
    for (TMovie *movie : sourcesOf(selected)) {
        // Movies without a reservation are skipped, so they are neither marked modified nor
        // reported.
        if (!movie->Reserved())
            continue;
        movie->SetReserved(false);
        movie->SetReservationDate(QString());
        movie->SetReservationLastName(QString());
        movie->SetReservationFirstName(QString());
        changed(*movie);
    }
}

QStringList TReservations::borrowerNames() const
{
    QStringList names;
    QSet<QString> seen;
    const auto take = [&](const QString &name) {
        const QString trimmed = name.trimmed();
        // Duplicates are found ignoring case; the first spelling is kept, and loans are read
        // first, so a loan's spelling wins.
        if (trimmed.isEmpty() || seen.contains(trimmed.toLower()))
            return;
        seen.insert(trimmed.toLower());
        names.append(trimmed);
    };
    for (const auto &loan : m_loans)
        take(loan->BorrowerName());
    for (const auto &borrower : m_borrowers)
        take(borrower->DisplayName());
    // Sorted with the user's locale rules rather than by code value.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    return names;
}
