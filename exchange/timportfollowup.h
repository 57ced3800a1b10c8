#pragma once
// What follows the records an import appended, the same for the window and the command line:
// movies link their artists (found or created in the artist database) and have their pictures and
// links checked, with the report; artists have theirs checked; loans find or create their
// borrowers and are tied again to movies, artists and borrowers; borrowers are tied to the loans.
// What is shown afterwards (grids, panels) is the caller's.
#include "texchangekind.h"

#include <QList>

class TArtistCollection;
class TArtistDatabase;
class TBorrowerDatabase;
class TConfiguration;
class TGridRow;
class TLoanCollection;
class TLoanDatabase;
class TMovieCollection;
class TUserPrompts;

class TImportFollowUp
{
public:
    struct Databases
    {
        TConfiguration &settings;
        TUserPrompts &prompts;
        TMovieCollection &movies;
        TArtistCollection &artists;
        TLoanCollection &loans;
        TArtistDatabase &artistDatabase;
        TBorrowerDatabase &borrowerDatabase;
        TLoanDatabase &loanDatabase;
    };

    explicit TImportFollowUp(const Databases &databases) : m_db(databases) {}

    // Runs the follow-up of the kind over the whole database (`added`: the records the import
    // appended). True when the report of the picture check was answered Yes: the caller shows the
    // invalid picture links.
    bool run(TExchangeKind kind, const QList<TGridRow *> &added);

private:
    bool movies();
    bool artists();
    void loans(const QList<TGridRow *> &added);

    Databases m_db;
};
