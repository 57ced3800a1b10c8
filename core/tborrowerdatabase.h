#pragma once
// The commands of the borrower database: loading and saving its file (its own or a sibling
// program's shared one) under the advisory lock, the guard that every change runs first, adding,
// modifying and deleting borrowers, closing their loans, finding or creating the borrower of a
// loan, name completion for the dialogs, and the highlight of borrowers with loans.
#include "tborrowerform.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class TBorrower;
class TBorrowerCollection;
class TBorrowerLoansCollection;
class TConfiguration;
class TLoan;
class TLoanCollection;
class TLoanHooks;
class TMovieCollection;
class TUserPrompts;

class TBorrowerDatabase
{
public:
    TBorrowerDatabase(TConfiguration &settings, TUserPrompts &prompts, TBorrowerCollection &borrowers,
                      TLoanCollection &loans, TBorrowerLoansCollection &borrowerLoans,
                      TMovieCollection &movies, TLoanHooks &hooks);
    ~TBorrowerDatabase();
    TBorrowerDatabase(const TBorrowerDatabase &) = delete;
    TBorrowerDatabase &operator=(const TBorrowerDatabase &) = delete;

    TBorrowerCollection &collection() const { return m_borrowers; }
    // The borrower file in use, absolute.
    QString path() const;

    // Empties the collection and reads the borrower file (when BorrowerMode is on and it exists),
    // then takes its lock unless LockBorrowerDatabase is on. A shared file of another version
    // than 3 is refused with its message: the option is switched off and the own file is read.
    void load();
    // Writes the file and gives up the lock this program holds; false when the write failed
    // (the message was shown). A file that was not read whole, or whose lock this program does
    // not hold, is left alone while nothing was changed.
    bool save();
    // Gives up the lock this program holds without writing (leaving without saving); the lock
    // is also given up when the database goes away.
    void releaseLock();
    // The options dialog chose another shared file (empty for the own file): the borrowers are
    // saved to the old file, then read from the new one.
    void changeSharedDatabase(const QString &sharedPath);
    // The options dialog switched BorrowerMode on: an empty collection is loaded.
    void borrowerModeSwitchedOn();

    // Runs before every change: false (after its message, if any) when the file may not be changed.
    bool guard();

    // actBorrowerAdd: the guard, the empty edit dialog, then the new borrower.
    bool add();
    TBorrower *add(const TBorrowerForm &form);
    // actBorrowerUpdate: the guard, the selected borrowers merged into the dialog, then applied.
    bool modify(const QList<TBorrower *> &selected);
    TBorrowerForm modifyForm(const QList<TBorrower *> &selected) const;
    void modify(const QList<TBorrower *> &selected, const TBorrowerForm &form);
    // actBorrowerDelete: the guard and the question; the loans keep their borrower names.
    bool remove(const QList<TBorrower *> &selected);
    // actBorrowerDeleteAll.
    bool removeAll();
    // Deletes every borrower without a question (after the change guard has let it).
    void clearAll();
    // Borrowers were appended from outside (an import): the file is written at the next save.
    void setChanged() { m_changed = true; }
    // actBorrowerCloseLoans: every open loan of the borrowers returned today.
    void closeLoans(const QList<TBorrower *> &selected);

    // The borrower with exactly these names; created (with the code) when none exists and
    // AutomaticBorrowerCreation is on. Nothing when BorrowerMode is off or both names are empty.
    // Unless quiet, the grid is refilled with the new borrower current.
    TBorrower *findOrCreateForLoan(const TBorrowerName &name, bool quiet);

    // Name completion of the borrower boxes: the names and code of the first borrower (or else
    // the first loan) whose last name, first name or code equals the text, case ignored. The
    // first name completes only while the last-name box is empty or shows "...".
    std::optional<TBorrowerName> completeLastName(const QString &lastName) const;
    std::optional<TBorrowerName> completeFirstName(const QString &firstName,
                                                   const QString &lastNameBox) const;
    std::optional<TBorrowerName> completeCode(const QString &code) const;

    // Ties every loan to the borrower of its last and first name (none when BorrowerMode is off)
    // and recomputes every borrower's highlight.
    void linkLoans();
    // The highlight: MovieOverdue or MovieLoaned for a borrower with an open loan, when LoanMode,
    // ColorMovie and BorrowerLoanColor are on.
    void computeStateStyle(TBorrower &borrower) const;
    void computeStateStyles() const;

    // "Lira'Vo", "Sono'Dis", "Vido'Rama" or "UNKNOWN" for the file name of a program or database.
    static QString programName(const QString &path);

private:
    void clear();
    void forgetBorrower(TBorrower *borrower);
    TBorrower *append(std::unique_ptr<TBorrower> borrower);

    TConfiguration &m_settings;
    TUserPrompts &m_prompts;
    TBorrowerCollection &m_borrowers;
    TLoanCollection &m_loans;
    TBorrowerLoansCollection &m_borrowerLoans;
    TMovieCollection &m_movies;
    TLoanHooks &m_hooks;
    // The lock file of the borrower file is this program's.
    bool m_lockTaken = false;
    // The file held records that were not read (a bad header or a corrupt record).
    bool m_partlyRead = false;
    // Borrowers were added, changed or deleted since the file was read or written.
    bool m_changed = false;
};
