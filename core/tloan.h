#pragma once
// A loan of a movie to a borrower: who, when, when due back, when returned, and the dates of
// the reminders sent for it (oldest first; the latest stands in its cell). The movie, the
// director's artist and the borrower are found again after every loading and never stored.
#include "tboundstringlist.h"
#include "tcolor.h"
#include "tcolumnspec.h"
#include "tgridrow.h"

#include <QDateTime>

class TBorrower;
class TConfiguration;
class TMovie;

namespace LoanCol {
enum : int {
    MovieDirector = 0, MovieTitle, Borrower, BorrowerLastName, BorrowerFirstName, LoanDate, DueDate,
    ReturnedDate, Comments, BorrowerCode, LastReminder,
    Count
};
}

// The gap between today and the due date, as the loan sheet and the loan dialog show it.
struct TLoanDelay
{
    // "Retard" or "Reste", or empty when nothing is shown.
    QString label;
    // Whole days without sign; empty when the due date is no valid date.
    QString days;
    // Red for "Retard", the window text colour for "Reste".
    TColor color = TColors::clWindowText;

    bool operator==(const TLoanDelay &) const = default;
};

class TLoan : public TGridRow
{
public:
    // A loan that builds its borrower name and colours with the default settings.
    TLoan();
    // The settings decide the borrower display name and the colours; they must outlive the loan.
    explicit TLoan(const TConfiguration &settings);

    // The columns of grdLoans and grdBorrowerLoans, one per cell.
    static TColumnSpecs columnSpecs();
    // The maximum number of characters a setter keeps in a cell; 0 for no limit.
    static int maxLength(int cell);
    // Sets cell i through its setter: cut to the field length, the borrower name rebuilt, the
    // state style recomputed after a due or return date.
    void setField(int i, const QString &text);

    const QString &MovieDirector() const { return cell(LoanCol::MovieDirector); }
    const QString &MovieTitle() const { return cell(LoanCol::MovieTitle); }
    const QString &BorrowerName() const { return cell(LoanCol::Borrower); }
    const QString &BorrowerLastName() const { return cell(LoanCol::BorrowerLastName); }
    const QString &BorrowerFirstName() const { return cell(LoanCol::BorrowerFirstName); }
    const QString &LoanDate() const { return cell(LoanCol::LoanDate); }
    const QString &DueDate() const { return cell(LoanCol::DueDate); }
    const QString &ReturnedDate() const { return cell(LoanCol::ReturnedDate); }
    const QString &Comments() const { return cell(LoanCol::Comments); }
    const QString &BorrowerCode() const { return cell(LoanCol::BorrowerCode); }
    const QString &LastReminder() const { return cell(LoanCol::LastReminder); }

    void SetMovieDirector(const QString &v) { setField(LoanCol::MovieDirector, v); }
    void SetMovieTitle(const QString &v) { setField(LoanCol::MovieTitle, v); }
    void SetBorrowerLastName(const QString &v) { setField(LoanCol::BorrowerLastName, v); }
    void SetBorrowerFirstName(const QString &v) { setField(LoanCol::BorrowerFirstName, v); }
    void SetLoanDate(const QString &v) { setField(LoanCol::LoanDate, v); }
    void SetDueDate(const QString &v) { setField(LoanCol::DueDate, v); }
    void SetReturnedDate(const QString &v) { setField(LoanCol::ReturnedDate, v); }
    void SetComments(const QString &v) { setField(LoanCol::Comments, v); }
    void SetBorrowerCode(const QString &v) { setField(LoanCol::BorrowerCode, v); }

    // Open while it has no return date.
    bool isOpen() const { return ReturnedDate().isEmpty(); }
    // Open, with a due date, and the moment is later than that date (an unreadable due date
    // counts as 30/12/1899). The due date counts from its midnight: due today is overdue today.
    bool isOverdue(const QDateTime &now) const;
    // Overdue for longer than DelayBeforeReminder days, and not reminded yet or, with
    // MultipleReminder, not since DelayMultipleReminder days; only with ReminderEmails and
    // BorrowerMode on.
    bool isDueForReminder(const QDateTime &now) const;
    // The borrower's last and first name are exactly these (case counts).
    bool isFor(const QString &lastName, const QString &firstName) const;

    // No state style unless LoanMode and ColorLoan are on; then OldLoan for a returned loan and
    // LoanOverdue for an open overdue one.
    void computeStateStyle();

    enum class DelayView
    {
        Sheet,
        Dialog
    };
    // The sheet shows "Retard" 0 on the due date; the dialog shows nothing then.
    TLoanDelay delay(const QDate &today, DelayView view) const;
    // The hint of the reminder icon: "Dernière relance = d" or "Relance #n = d"; empty without reminders.
    QString reminderHint() const;
    static QString reminderSummary(const QStringList &dates);

    // Takes every value of the other loan: cells, reminders, styles, Id and references.
    void assign(const TLoan &other);
    // Merges a further loan into this working loan of a joint edit: differing texts become "...".
    void merge(const TLoan &other);

    // Ties the loan to a movie (or to none): records the movie's Id and, while the loan is open,
    // marks the movie as lent by it.
    void tieTo(TMovie *movie);
    // The movie stops being lent by this loan; with forget it also drops its reference to the
    // loan. True when the movie was lent by it.
    bool freeMovie(bool forget);

    // The borrower found by last and first name (the row's Link).
    TBorrower *borrower() const;
    void setBorrower(TBorrower *borrower);

    const TConfiguration &settings() const { return *m_settings; }

    QString HintText() const override { return {}; }
    // The borrower cell composed again (the name settings changed).
    void rebuildDisplayNames() { rebuildBorrowerName(); }

    // Identifier of the lent movie: the durable link from loan to movie.
    QString Id;
    TLoanStringList Reminders;
    TMovie *Movie = nullptr;
    // The artist whose display name is the director's (not owned; cleared when the artist goes).
    TGridRow *DirectorArtist = nullptr;
    // For a copy shown in the borrower-loans grid: the loan it copies.
    TLoan *SourceLoan = nullptr;
    bool OpenBeforeEdit = false;
    // The styles differ among the loans merged for a joint edit.
    bool MixedStyle = false;

private:
    void rebuildBorrowerName();

    const TConfiguration *m_settings;
};
