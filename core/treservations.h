#pragma once
// Reservations: a movie kept for a future borrower, held in four fields of the movie. Reserving
// through the borrower chooser or straight to a borrower, cancelling, and the borrower names the
// "Prêter à" and "Réserver à" submenus offer. Expiry is the movie's own (TMovie::expireReservation).
#include "tborrowerform.h"

#include <QList>
#include <QString>
#include <QStringList>

class TBorrowerCollection;
class TConfiguration;
class TLoanCollection;
class TLoanHooks;
class TMovie;
class TMovieCollection;
class TUserPrompts;

class TReservations
{
public:
    TReservations(TConfiguration &settings, TMovieCollection &movies, TBorrowerCollection &borrowers,
                  TLoanCollection &loans, TLoanHooks &hooks);

    // Reserve: the selected movies that are not reserved yet, for the borrower chosen in the
    // chooser. Nothing happens (and no chooser opens) when none is left.
    bool reserve(const QList<TMovie *> &selected);
    // The chooser's checks on OK: the message of the first failure, or an empty text.
    QString checkChooser(const TBorrowerName &name) const;
    // Reserves the movies that are not reserved yet for that borrower, as of today.
    void reserveFor(const QList<TMovie *> &selected, const TBorrowerName &name);
    // Reserve to: the borrower of that display name (from the borrowers, else from the loans).
    bool reserveTo(const QList<TMovie *> &selected, const QString &borrowerName);
    // Cancel: the reservations of the selected movies removed.
    void cancel(const QList<TMovie *> &selected);

    // The entries of the "Prêter à" and "Réserver à" submenus: the display names of every
    // borrower and of every loan's borrower, trimmed, sorted, each once, empty ones skipped.
    QStringList borrowerNames() const;

private:
    QList<TMovie *> unreserved(const QList<TMovie *> &selected) const;
    void changed(TMovie &movie);

    TConfiguration &m_settings;
    TMovieCollection &m_movies;
    TBorrowerCollection &m_borrowers;
    TLoanCollection &m_loans;
    TLoanHooks &m_hooks;
};
