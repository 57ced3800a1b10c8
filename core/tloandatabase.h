#pragma once
// The commands of the loan database: reading and writing the loan file of the open movie
// database with the passes that tie each loan to its movie, artist and borrower; lending (through
// the dialog or straight to a borrower), modifying, closing and deleting loans, with the
// reservation and loan-limit rules; the dialog checks; the upkeep of director and borrower texts;
// and what the movie database commands need (delete the loans of a movie, transfer loans).
#include "tloanform.h"

#include <QList>
#include <QString>
#include <memory>

class TBorrowerDatabase;
class TBorrowerLoansCollection;
class TConfiguration;
class TGridRow;
class TLoan;
class TLoanCollection;
class TLoanHooks;
class TMovie;
class TMovieCollection;
class TUserPrompts;

class TLoanDatabase
{
public:
    TLoanDatabase(TConfiguration &settings, TUserPrompts &prompts, TLoanCollection &loans,
                  TMovieCollection &movies, TBorrowerDatabase &borrowers,
                  TBorrowerLoansCollection &borrowerLoans, TLoanHooks &hooks);

    // No loans. The movies may already be gone: nothing of them is touched.
    void clear();
    // Reads the loan file of the open database (when LoanMode is on), adding its loans to those
    // in memory for a merge, and ties every loan to its movie, director artist and borrower.
    // The movies lent take their style without being redrawn: the caller shows the movie list
    // again once the loans are read. False when the file was not read whole.
    bool load(const QString &path, bool addToExisting);
    // Writes the loan file (when LoanMode is on); false when the write failed (after its message).
    bool save(const QString &path);
    // A movie is deleted: its loans go without a question.
    void deleteLoansOf(TMovie &movie);
    // A movie is about to be deleted: the loans that remain drop their reference to it.
    void movieRemoved(const TMovie &movie);
    // Appends copies of the movies' loans to another database's loan file; when the movies move,
    // their loans leave this one. False (the loans staying here) when that file could not be
    // read whole or written.
    bool transferLoans(const QList<TMovie *> &movies, const QString &targetLoanFile, bool move);

    // Lend: the selected movies that are not lent, in the dialog, then the loans.
    bool lend(const QList<TMovie *> &selected);
    TLoanForm lendForm(const QList<TMovie *> &selected) const;
    // Applies a lend form whose checks passed: the loans made (reservation questions may drop some).
    QList<TLoan *> lend(const TLoanForm &form);
    // Lend to: quick loans of the selected movies that are not lent to the borrower of that
    // display name (from the borrowers, else from the loans). False when nothing was lent.
    bool lendTo(const QList<TMovie *> &selected, const QString &borrowerName);
    // Modify: the selected loans merged into the dialog, then changed.
    bool modify(const QList<TLoan *> &selected);
    TLoanForm modifyForm(const QList<TLoan *> &selected) const;
    // Applies a modify form whose checks passed; false when the move to another movie was declined.
    bool modify(const TLoanForm &form);
    // Close: the open loans among the selected ones returned today.
    void close(const QList<TLoan *> &selected);
    // Delete, after the question.
    bool remove(const QList<TLoan *> &selected);
    // Delete all, after the question.
    bool removeAll();
    // Deletes every loan without a question; the movies are no longer lent.
    void clearAll();

    // The checks of the dialog's OK, in order: the first failure's message and box.
    TLoanCheck check(const TLoanForm &form) const;
    // The colour button of the multi-loan form, while the styles differ, asks first.
    bool confirmStyleChange(const TLoanForm &form);
    // Today plus DefaultLoanDuration, moved past days off; empty when none.
    QString defaultDueDate() const;
    // The director's movies that are not lent, for the dialog's title list.
    QList<TMovie *> moviesNotLent(const QString &director) const;
    // "director - title", or the title alone.
    static QString movieLine(const TMovie &movie);

    // The artists were read or changed: each loan finds its director's artist again and takes
    // its display name.
    void linkArtists();
    void artistsChanged();
    void artistRemoved(const TGridRow *artist);

    // The loans that selected rows stand for (rows of grdBorrowerLoans stand for their loan).
    static QList<TLoan *> sources(const QList<TLoan *> &selected);

private:
    enum class Ask
    {
        Each,
        YesToAll
    };
    // Steps 2 to 4 of lending: the reservation rule, the movie, the collection, the borrower.
    // False when the remaining movies are to be skipped.
    bool place(std::unique_ptr<TLoan> loan, TMovie *movie, bool several, Ask &ask, QList<TLoan *> &made);
    // The reservation of the movie for somebody else: true to go on with the loan.
    enum class Reservation
    {
        Go,
        Skip,
        Stop
    };
    Reservation checkReservation(const TLoan &loan, TMovie &movie, bool several, Ask &ask);
    void movieChanged(TMovie *movie, bool modified);
    void removeLoan(TLoan *loan);
    void linkBorrower(TLoan &loan, bool quiet);
    QString resolve(const QString &path) const;
    QList<TMovie *> movieSources(const QList<TMovie *> &selected) const;
    void openingDefaults(TLoanValues &values) const;

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TLoanCollection &m_loans;
    TMovieCollection &m_movies;
    TBorrowerDatabase &m_borrowers;
    TBorrowerLoansCollection &m_borrowerLoans;
    TLoanHooks &m_hooks;
    // The loan file that was read in part.
    QString m_partlyReadFile;
};
