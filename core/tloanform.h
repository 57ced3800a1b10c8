#pragma once
// What the loan dialog TEditLoanForm shows and hands back, and the verdict of its checks. The
// dialog owns no data: the loan database fills the form, the dialog edits it, and the database
// applies it after the checks passed.
#include "trowstyle.h"

#include <QList>
#include <QString>
#include <QStringList>

class TLoan;
class TMovie;

// The boxes of the dialog. A box whose loans differ in a joint edit shows "...".
struct TLoanValues
{
    QString director;
    QString title;
    QString lastName;
    QString firstName;
    QString code;
    QString loanDate;
    QString dueDate;
    QString returnedDate;
    QString comments;
    TRowStyle style;
    // The styles of the loans edited together differ and the colour button was not confirmed.
    bool styleMixed = false;
};

struct TLoanForm
{
    enum class Mode
    {
        Lend,
        Modify
    };
    Mode mode = Mode::Lend;
    QString title;
    // Lending several movies: the group "Films sélectionnés" replaces the movie choice, one line
    // per movie ("director - title", or the title alone).
    bool severalMovies = false;
    QList<TMovie *> movies;
    QStringList selectedMovies;
    // The single-movie form's movie: preselected, or chosen in the dialog; nullptr for none.
    TMovie *movie = nullptr;
    // The number and code boxes are shown at once (DeployLoanWindow with one movie).
    bool showMovieDetails = false;
    // Modifying: the loans edited (one for the single-loan form).
    QList<TLoan *> loans;
    TLoanValues values;
};

// The box a failed check gives the focus to.
enum class TLoanField
{
    None,
    Movie,
    Borrower,
    LoanDate,
    DueDate,
    ReturnedDate
};

struct TLoanCheck
{
    // Empty when every check passed.
    QString message;
    TLoanField field = TLoanField::None;
    // An error box, or a warning for the loan limit.
    bool warning = false;

    bool passed() const { return message.isEmpty(); }
};
