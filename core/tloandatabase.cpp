/*
 * Keeps the loan collection in step with the movies, borrowers and borrower-loan copies it points
 * to, and carries out lending, editing, returning, removing and transferring of loans. Loading
 * reads a loan file and then ties each new loan to its movie, artist and borrower. Saving writes
 * the file back, unless it was read only in part and left unchanged since. Edits of the loans
 * clear PartlyRead so that the next save writes again. Changes are reported through the hooks:
 * movieChanged restyles a movie and marks the database modified, and loansRefilled asks the grids
 * to show the loans again.
 */
#include "tloandatabase.h"

#include "tborrower.h"
#include "tborrowercollection.h"
#include "tborrowerdatabase.h"
#include "tborrowerloanscollection.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tloancollection.h"
#include "tloanduedate.h"
#include "tloanfile.h"
#include "tloanhooks.h"
#include "tmoviecollection.h"
#include "tpaths.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace {

// Translates under the TLoanDatabase context, which limitMessage also uses directly.
QString tr(const char *text)
{
    return QCoreApplication::translate("TLoanDatabase", text);
}

// Builds the loan-limit warning by putting the limit into the %d of the translated text; both
// lendTo and check show it.
QString limitMessage(int limit)
{
    return FormatText(
        QCoreApplication::translate("TLoanDatabase", "Cet emprunteur a déjà %d prêt(s) de film en cours, il ne peut en emprunter davantage"),
        {QString::number(limit)});
}

// Surrounding spaces are dropped and case is ignored, so a reservation by " smith" matches a loan
// to "Smith".
bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Empties all four reservation fields together, so an unreserved movie keeps no stale name or
// date.
void clearReservation(TMovie &movie)
{
    movie.SetReserved(false);
    movie.SetReservationDate(QString());
    movie.SetReservationLastName(QString());
    movie.SetReservationFirstName(QString());
}

} // namespace

TLoanDatabase::TLoanDatabase(TConfiguration &settings, TUserPrompts &prompts, TLoanCollection &loans,
                             TMovieCollection &movies, TBorrowerDatabase &borrowers,
                             TBorrowerLoansCollection &borrowerLoans, TLoanHooks &hooks)
    : m_settings(settings), m_prompts(prompts), m_loans(loans), m_movies(movies), m_borrowers(borrowers),
      m_borrowerLoans(borrowerLoans), m_hooks(hooks)
{
}

// Relative loan file paths are taken from the program folder.
QString TLoanDatabase::resolve(const QString &path) const
{
    return TPaths::makeAbsolute(path, m_settings.programFolder);
}

// Turns a selection into the loans to act on, through TBorrowerLoansCollection::sources;
// modifyForm, close and remove work on this list rather than on the selection itself.
QList<TLoan *> TLoanDatabase::sources(const QList<TLoan *> &selected)
{
    return TBorrowerLoansCollection::sources(selected);
}

// Replaces each movie with its SourceMovie when it has one and drops repeats, keeping first-seen
// order; two selected rows that share one SourceMovie give a single entry.
QList<TMovie *> TLoanDatabase::movieSources(const QList<TMovie *> &selected) const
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

void TLoanDatabase::movieChanged(TMovie *movie, bool modified)
{
    // Null is ignored. The style is recomputed before the hook so the hook sees the new state;
    // modified=false restyles without marking the database modified, as clearAll does.
    if (!movie)
        return;
    movie->computeStateStyle(m_movies.CheckMode);
    if (modified)
        m_settings.databaseModified = true;
    m_hooks.movieChanged(*movie);
}

void TLoanDatabase::clear()
{
    // The movies in memory were lent by these loans only (a movie database being replaced has
    // already emptied its collection).
    for (const auto &movie : m_movies) {
        movie->Loaned = false;
        movie->CurrentLoan = nullptr;
    }
    // Borrower loan lists point into the collection, so they are emptied before the loans are
    // cleared.
    for (const auto &borrower : m_borrowers.collection()) {
        borrower->OpenLoans.clear();
        borrower->ReminderLoans.clear();
    }
    m_borrowerLoans.reset();
    m_loans.clear();
    // An empty collection has nothing left unread, so the partial-read guard used by save goes
    // with the file name.
    m_loans.PartlyRead = false;
    m_partlyReadFile.clear();
    // Borrower styles are recomputed once at the end, when their loan lists are already empty.
    m_borrowers.computeStateStyles();
}

void TLoanDatabase::linkBorrower(TLoan &loan, bool quiet)
{
    // Finds or creates the borrower from the name and code. If that gives none and borrower mode
    // is on, a lookup by last and first name is tried. With borrower mode off the loan is left
    // without a borrower, whatever was found or created.
    TBorrower *borrower = m_borrowers.findOrCreateForLoan(
        {loan.BorrowerLastName(), loan.BorrowerFirstName(), loan.BorrowerCode()}, quiet);
    if (!borrower && m_settings.BorrowerMode)
        borrower = m_borrowers.collection().findByName(loan.BorrowerLastName(), loan.BorrowerFirstName());
    loan.setBorrower(m_settings.BorrowerMode ? borrower : nullptr);
}

// Returns true when the file is read whole or there is nothing to read. False means some loans
// were not read, and PartlyRead now keeps save from writing over the file.
bool TLoanDatabase::load(const QString &path, bool addToExisting)
{
    // With addToExisting the read loans are appended to the present ones, and only those from
    // index first on are processed below.
    if (!addToExisting)
        clear();
    // With loan mode off or no path nothing is read; the collection stays cleared, or as it was
    // when adding.
    if (!m_settings.LoanMode || path.isEmpty())
        return true;
    const int first = m_loans.count();
    const TLoanFile::ReadResult result = TLoanFile(m_settings, m_prompts).read(m_loans, resolve(path));
    if (!result.whole()) {
        m_loans.PartlyRead = true;
        // The resolved name is kept so that save can tell this file from any other.
        m_partlyReadFile = resolve(path);
    }

    const TBorrowerCollection &borrowers = m_borrowers.collection();
    TGrid *grid = m_hooks.loanGrid();
    QList<TLoan *> added;
    added.reserve(m_loans.count() - first);
    for (int i = first; i < m_loans.count(); ++i) {
        TLoan *loan = m_loans.at(i);
        if (loan->Id.isEmpty()) {
            // Loans of old files name their movie by director and title only.
            if (TMovie *movie = m_movies.findByDirectorAndTitle(loan->MovieDirector(), loan->MovieTitle())) {
                // The Id is copied even for a returned loan so that the Id lookup below finds the
                // movie. Only an open loan is tied here, and the database is marked modified.
                loan->Id = movie->Id;
                if (loan->isOpen()) {
                    loan->tieTo(movie);
                    m_settings.databaseModified = true;
                }
            }
        }
        // A missing borrower code is taken from the borrower whose display name matches the
        // loan's.
        if (loan->BorrowerCode().isEmpty()) {
            if (const TBorrower *borrower = borrowers.findByDisplayName(loan->BorrowerName()))
                loan->SetBorrowerCode(borrower->Code());
        }
        // On a fresh load, missing borrowers named by loans are created quietly; when adding to
        // existing loans, none are created.
        if (!addToExisting)
            m_borrowers.findOrCreateForLoan(
                {loan->BorrowerLastName(), loan->BorrowerFirstName(), loan->BorrowerCode()}, true);
        loan->Grid = grid;
        added.append(loan);
    }

    // The movies and artists are indexed once for the whole file; the movies that an open loan
    // marks as lent take their style here, and the caller shows the movie list again once.
    const QHash<QString, TMovie *> moviesById =
        added.isEmpty() ? QHash<QString, TMovie *>() : m_movies.byId();
    const auto artistNamed = m_hooks.artistFinder();
    for (TLoan *loan : std::as_const(added)) {
        loan->DirectorArtist = m_settings.ArtistMode ? artistNamed(loan->MovieDirector()) : nullptr;
        // A loan without an Id, or whose Id matches no movie, is tied to null.
        TMovie *movie = loan->Id.isEmpty() ? nullptr : moviesById.value(loan->Id);
        loan->tieTo(movie);
        if (movie && loan->isOpen())
            movie->computeStateStyle(m_movies.CheckMode);
        // The borrower found by name is set only in borrower mode; with it off, the borrower of
        // each new loan is cleared.
        loan->setBorrower(m_settings.BorrowerMode
                              ? borrowers.findByName(loan->BorrowerLastName(), loan->BorrowerFirstName())
                              : nullptr);
        loan->computeStateStyle();
    }
    m_borrowers.computeStateStyles();
    m_hooks.loansRefilled({});
    return result.whole();
}

bool TLoanDatabase::save(const QString &path)
{
    // Returns false only when writing fails, after the error is shown; with loan mode off or no
    // path there is nothing to do and it succeeds.
    if (!m_settings.LoanMode || path.isEmpty())
        return true;
    const QString file = resolve(path);
    // A file read in part still holds loans that are not in memory: unchanged, it stays as it is.
    if (m_loans.PartlyRead && file == m_partlyReadFile && QFileInfo::exists(file))
        return true;
    // The loans that were not read survive in the ".old" copy, whatever the setting.
    const bool partlyRead = file == m_partlyReadFile;
    const TLoanFile::WriteResult written = TLoanFile(m_settings, m_prompts).write(m_loans, file, partlyRead);
    if (!written.written) {
        m_prompts.tell(TPromptKind::Error, written.error);
        return false;
    }
    // Once written, the file is no longer the one read in part, so later saves to it are ordinary
    // writes.
    if (partlyRead)
        m_partlyReadFile.clear();
    return true;
}

void TLoanDatabase::removeLoan(TLoan *loan)
{
    // A loan not in the collection is ignored. Steps run in order: the movie is freed and restyled
    // while the loan still exists, the hooks and copies let go of it, the borrower lists drop it,
    // and only then is it taken out of the collection.
    const int at = m_loans.indexOf(loan);
    if (at < 0)
        return;
    TMovie *movie = loan->Movie;
    if (loan->freeMovie(true))
        movieChanged(movie, true);
    // The borrower is read first so its style can be recomputed after the loan is gone.
    TBorrower *borrower = loan->borrower();
    // The grids let go of the loan and of its copies before the copies are freed.
    m_hooks.loanRemoving(*loan);
    m_borrowerLoans.forgetLoan(loan);
    // Every borrower is scanned, so no list keeps a pointer to the removed loan.
    for (const auto &b : m_borrowers.collection()) {
        b->OpenLoans.removeAll(loan);
        b->ReminderLoans.removeAll(loan);
    }
    m_loans.removeAt(at);
    m_loans.PartlyRead = false;
    if (borrower)
        m_borrowers.computeStateStyle(*borrower);
}

void TLoanDatabase::deleteLoansOf(TMovie &movie)
{
    // The list is taken first because removeLoan changes the collection while it is walked.
    const QList<TLoan *> loans = m_loans.loansOfMovie(&movie);
    for (TLoan *loan : loans)
        removeLoan(loan);
    // A movie still pointing to a loan that is no longer in the collection is marked as not lent.
    if (movie.CurrentLoan && m_loans.indexOf(movie.CurrentLoan) < 0) {
        movie.CurrentLoan = nullptr;
        movie.Loaned = false;
    }
    if (!loans.isEmpty())
        m_hooks.loansRefilled({});
}

void TLoanDatabase::movieRemoved(const TMovie &movie)
{
    // Loans and copies of the removed movie keep their texts and Id and only drop the pointer, so
    // nothing refers to that movie afterwards.
    for (TLoan *loan : m_loans.loansOfMovie(&movie))
        loan->Movie = nullptr;
    for (const auto &copy : m_borrowerLoans) {
        if (copy->Movie == &movie)
            copy->Movie = nullptr;
    }
}

// Copies the loans of the given movies into another loan file. With move, the originals are then
// removed here if the write succeeded, or only detached from their movies if it did not. Returns
// whether the target was written; with loan mode off nothing happens and it returns true.
bool TLoanDatabase::transferLoans(const QList<TMovie *> &movies, const QString &targetLoanFile, bool move)
{
    if (!m_settings.LoanMode)
        return true;
    QList<TLoan *> moving;
    for (TMovie *movie : movies)
        moving += m_loans.loansOfMovie(movie);

    const QString file = resolve(targetLoanFile);
    // The target is read into a local collection, so reading it leaves the open database's loans
    // untouched.
    TLoanCollection target;
    const TLoanFile::ReadResult read = TLoanFile(m_settings, m_prompts).read(target, file);
    bool done = false;
    // Writing a target that was not read whole would lose its own loans.
    if (read.whole()) {
        for (TLoan *loan : std::as_const(moving)) {
            // Each copy is cut from its in-memory ties (movie, artist, borrower, source loan),
            // which belong to this database and not to the target.
            auto copy = std::make_unique<TLoan>(m_settings);
            copy->assign(*loan);
            copy->Movie = nullptr;
            copy->DirectorArtist = nullptr;
            copy->setBorrower(nullptr);
            copy->SourceLoan = nullptr;
            target.add(std::move(copy));
        }
        const TLoanFile::WriteResult written = TLoanFile(m_settings, m_prompts).write(target, file);
        if (!written.written)
            m_prompts.tell(TPromptKind::Error, written.error);
        done = written.written;
    }
    if (!move)
        return done;
    for (TLoan *loan : std::as_const(moving)) {
        if (done) {
            removeLoan(loan);
        } else {
            // The movie leaves; its loans stay here with their texts.
            loan->freeMovie(true);
            loan->Movie = nullptr;
        }
    }
    m_hooks.loansRefilled({});
    return done;
}

void TLoanDatabase::openingDefaults(TLoanValues &values) const
{
    // An empty loan date becomes today. A due date is filled in only when the loan date is a full
    // 10-character text that parses, and it counts from today rather than from that loan date.
    if (values.loanDate.isEmpty())
        values.loanDate = formatDate(TClock::current().today());
    if (values.dueDate.isEmpty() && values.loanDate.size() == 10 && parseDate(values.loanDate))
        values.dueDate = defaultDueDate();
}

QString TLoanDatabase::defaultDueDate() const
{
    return TLoanDueDate::defaultDueDate(m_settings, TClock::current().today());
}

// Director "X" and title "Y" give "X - Y"; without a director the line is the title alone.
QString TLoanDatabase::movieLine(const TMovie &movie)
{
    if (movie.Director().isEmpty())
        return movie.Title();
    return movie.Director() + QStringLiteral(" - ") + movie.Title();
}

// The director is matched whole with case ignored, so an empty director matches the movies that
// have no director.
QList<TMovie *> TLoanDatabase::moviesNotLent(const QString &director) const
{
    QList<TMovie *> result;
    for (const auto &movie : m_movies) {
        if (!movie->Loaned && movie->Director().compare(director, Qt::CaseInsensitive) == 0)
            result.append(movie.get());
    }
    return result;
}

TLoanForm TLoanDatabase::lendForm(const QList<TMovie *> &selected) const
{
    // Only source movies that are not lent go on the form. With one movie, its director and title
    // prefill the form. With several, selectedMovies lists them as "director - title" lines and
    // the movie details stay hidden.
    TLoanForm form;
    form.mode = TLoanForm::Mode::Lend;
    for (TMovie *movie : movieSources(selected)) {
        if (!movie->Loaned)
            form.movies.append(movie);
    }
    form.severalMovies = form.movies.size() > 1;
    form.title = form.severalMovies ? tr("Ajout de nouveaux prêts") : tr("Ajout d'un nouveau prêt");
    // With no movie, form.movie stays unset and the values stay empty except for the dates.
    if (form.movies.size() == 1) {
        form.movie = form.movies.first();
        form.values.director = form.movie->Director();
        form.values.title = form.movie->Title();
    }
    for (const TMovie *movie : std::as_const(form.movies)) {
        if (form.severalMovies)
            form.selectedMovies.append(movieLine(*movie));
    }
    form.showMovieDetails = m_settings.DeployLoanWindow && !form.severalMovies;
    openingDefaults(form.values);
    return form;
}

bool TLoanDatabase::lend(const QList<TMovie *> &selected)
{
    // An empty selection still opens the form, so a movie can be chosen in it. Returns true when
    // at least one loan was made.
    TLoanForm form = lendForm(selected);
    // Lent movies are not lent again: a selection of lent movies only lends nothing.
    if (!selected.isEmpty() && form.movies.isEmpty())
        return false;
    if (!m_hooks.editLoans(form))
        return false;
    return !lend(form).isEmpty();
}

TLoanDatabase::Reservation TLoanDatabase::checkReservation(const TLoan &loan, TMovie &movie, bool several,
                                                           Ask &ask)
{
    // A returned loan, reservations switched off, or an unreserved movie need no check.
    if (!loan.isOpen() || !m_settings.Reservation || !movie.Reserved())
        return Reservation::Go;
    // A loan to the borrower who reserved the movie fulfils the reservation. Otherwise the user is
    // asked, and All makes later calls sharing the same ask go ahead without asking. No skips this
    // movie, and any other answer, such as No to all, stops.
    if (sameName(movie.ReservationLastName(), loan.BorrowerLastName()) &&
        sameName(movie.ReservationFirstName(), loan.BorrowerFirstName())) {
        // The reservation is fulfilled.
        clearReservation(movie);
        movieChanged(&movie, true);
        return Reservation::Go;
    }
    if (ask == Ask::YesToAll)
        return Reservation::Go;
    const QString question = FormatText(
        tr("Le film '%s' a déjà été réservé par %s le %s.\r\nSouhaitez-vous tout de même créer un nouveau "
           "prêt (la réservation sera conservée) ?"),
        {movie.Title(), movie.FutureBorrower(), movie.ReservationDate()});
    const TPromptAnswer answer =
        m_prompts.ask(TPromptKind::Confirmation,
                      several ? TPromptButtons::YesNoAllNoToAll : TPromptButtons::YesNo, question);
    switch (answer) {
    case TPromptAnswer::Yes:
        return Reservation::Go;
    case TPromptAnswer::All:
        ask = Ask::YesToAll;
        return Reservation::Go;
    case TPromptAnswer::No:
        return Reservation::Skip;
    default:
        return Reservation::Stop;
    }
}

bool TLoanDatabase::place(std::unique_ptr<TLoan> loan, TMovie *movie, bool several, Ask &ask,
                          QList<TLoan *> &made)
{
    // Returns false only when the user stops. A skipped movie returns true without adding
    // anything, so the caller goes on with the next one.
    if (movie) {
        const Reservation reservation = checkReservation(*loan, *movie, several, ask);
        if (reservation == Reservation::Stop)
            return false;
        if (reservation == Reservation::Skip)
            return true;
    }
    // The collection takes ownership here, and the loan is added before its movie, artist and
    // borrower ties are made.
    TLoan *added = m_loans.add(std::move(loan));
    added->Grid = m_hooks.loanGrid();
    added->tieTo(movie);
    if (movie && added->isOpen())
        movieChanged(movie, true);
    added->DirectorArtist = m_settings.ArtistMode ? m_hooks.artistNamed(added->MovieDirector()) : nullptr;
    added->computeStateStyle();
    m_loans.PartlyRead = false;
    // Not quiet here, unlike in modify, which relinks with quiet set.
    linkBorrower(*added, false);
    if (TBorrower *borrower = added->borrower())
        m_borrowers.computeStateStyle(*borrower);
    made.append(added);
    return true;
}

QList<TLoan *> TLoanDatabase::lend(const TLoanForm &form)
{
    QList<TLoan *> made;
    // With one movie the director and title typed in the form are used; with several, each loan
    // takes its own movie's. form.movie may be null, and place then adds the loan untied.
    QList<TMovie *> targets = form.severalMovies ? form.movies : QList<TMovie *>{form.movie};
    const TLoanValues &v = form.values;
    const auto fill = [this](const QString &text) { return FillEmpty(text, m_settings); };
    Ask ask = Ask::Each;
    for (TMovie *movie : targets) {
        auto loan = std::make_unique<TLoan>(m_settings);
        if (form.severalMovies) {
            loan->SetMovieDirector(fill(movie->Director()));
            loan->SetMovieTitle(fill(movie->Title()));
        } else {
            loan->SetMovieDirector(fill(v.director));
            loan->SetMovieTitle(fill(v.title));
        }
        loan->SetBorrowerLastName(fill(v.lastName));
        loan->SetBorrowerFirstName(fill(v.firstName));
        loan->SetBorrowerCode(fill(v.code));
        loan->SetLoanDate(fill(v.loanDate));
        // Due and returned dates are kept as typed; every other text goes through FillEmpty.
        loan->SetDueDate(v.dueDate);
        loan->SetReturnedDate(v.returnedDate);
        loan->SetComments(fill(v.comments));
        loan->UserStyle = v.style;
        // The first Stop ends the loop, and the loans made so far stay in place.
        if (!place(std::move(loan), movie, form.severalMovies, ask, made))
            break;
    }
    if (!made.isEmpty())
        m_hooks.loansRefilled(made);
    return made;
}

bool TLoanDatabase::lendTo(const QList<TMovie *> &selected, const QString &borrowerName)
{
    // The display name is looked up first among the borrowers, then among existing loans; an
    // unknown name lends nothing and returns false.
    TBorrowerName name;
    if (const TBorrower *borrower = m_borrowers.collection().findByDisplayName(borrowerName))
        name = {borrower->LastName(), borrower->FirstName(), borrower->Code()};
    else if (const TLoan *loan = m_loans.findByBorrowerName(borrowerName))
        name = {loan->BorrowerLastName(), loan->BorrowerFirstName(), loan->BorrowerCode()};
    else
        return false;

    QList<TMovie *> movies;
    for (TMovie *movie : movieSources(selected)) {
        if (!movie->Loaned)
            movies.append(movie);
    }
    const bool several = movies.size() > 1;
    // Every loan made here gets today as its loan date and the same default due date.
    const QString today = formatDate(TClock::current().today());
    const QString due = defaultDueDate();
    QList<TLoan *> made;
    Ask ask = Ask::Each;
    for (TMovie *movie : std::as_const(movies)) {
        // The count is taken again before each movie, so loans just added by place count toward
        // the limit, and the warning ends the loop.
        if (m_settings.LoanLimit > 0 &&
            m_loans.openLoanCount(name.lastName, name.firstName) >= m_settings.LoanLimit) {
            m_prompts.tell(TPromptKind::Warning, limitMessage(m_settings.LoanLimit));
            break;
        }
        auto loan = std::make_unique<TLoan>(m_settings);
        loan->SetMovieDirector(movie->Director());
        loan->SetMovieTitle(movie->Title());
        loan->SetBorrowerLastName(name.lastName);
        loan->SetBorrowerFirstName(name.firstName);
        loan->SetBorrowerCode(name.code);
        loan->SetLoanDate(today);
        loan->SetDueDate(due);
        if (!place(std::move(loan), movie, several, ask, made))
            break;
    }
    if (!made.isEmpty())
        m_hooks.loansRefilled(made);
    return !made.isEmpty();
}

TLoanForm TLoanDatabase::modifyForm(const QList<TLoan *> &selected) const
{
    TLoanForm form;
    form.mode = TLoanForm::Mode::Modify;
    // Merge folds the other loans into a working copy of the first; modify later leaves untouched
    // any field that equals MixedValue.
    form.loans = sources(selected);
    // No loans give a form without loans, which both modify overloads refuse.
    if (form.loans.isEmpty())
        return form;
    TLoan working(m_settings);
    working.assign(*form.loans.first());
    for (qsizetype i = 1; i < form.loans.size(); ++i)
        working.merge(*form.loans.at(i));
    const bool single = form.loans.size() == 1;
    form.title = single ? tr("Modification du prêt") : tr("Modification des prêts");
    // Only a single loan offers its movie for change and shows movie details.
    if (single)
        form.movie = form.loans.first()->Movie;
    form.showMovieDetails = m_settings.DeployLoanWindow && single;
    TLoanValues &v = form.values;
    v.director = working.MovieDirector();
    v.title = working.MovieTitle();
    v.lastName = working.BorrowerLastName();
    v.firstName = working.BorrowerFirstName();
    v.code = working.BorrowerCode();
    v.loanDate = working.LoanDate();
    v.dueDate = working.DueDate();
    v.returnedDate = working.ReturnedDate();
    v.comments = working.Comments();
    v.style = working.UserStyle;
    v.styleMixed = working.MixedStyle;
    openingDefaults(v);
    return form;
}

bool TLoanDatabase::modify(const QList<TLoan *> &selected)
{
    TLoanForm form = modifyForm(selected);
    if (form.loans.isEmpty() || !m_hooks.editLoans(form))
        return false;
    return modify(form);
}

bool TLoanDatabase::modify(const TLoanForm &form)
{
    const QList<TLoan *> &loans = form.loans;
    if (loans.isEmpty())
        return false;
    const bool single = loans.size() == 1;
    const QString mixed = MixedValue();
    const TLoanValues &v = form.values;
    const auto fill = [this](const QString &text) { return FillEmpty(text, m_settings); };

    // Moving the loan to another movie: the reservation of the new movie is settled first, so
    // that a refusal leaves the loan as it was.
    TLoan *moved = single && form.movie != loans.first()->Movie ? loans.first() : nullptr;
    // Checked only when a single loan moves to a reserved movie and stays open. The probe carries
    // the names the loan will have, so a move to the borrower who reserved the movie fulfils the
    // reservation.
    if (moved && form.movie && v.returnedDate.isEmpty() && m_settings.Reservation && form.movie->Reserved()) {
        TLoan probe(m_settings);
        probe.SetBorrowerLastName(v.lastName != mixed ? fill(v.lastName) : moved->BorrowerLastName());
        probe.SetBorrowerFirstName(v.firstName != mixed ? fill(v.firstName) : moved->BorrowerFirstName());
        Ask ask = Ask::Each;
        // Skip and Stop both refuse the whole edit before any field changes.
        if (checkReservation(probe, *form.movie, false, ask) != Reservation::Go)
            return false;
    }

    QList<TBorrower *> formerBorrowers;
    for (TLoan *loan : loans) {
        // The second pass uses OpenBeforeEdit to tell a loan just returned from one just reopened.
        loan->OpenBeforeEdit = loan->isOpen();
        // Former borrowers are kept so they can be restyled after the names change.
        if (TBorrower *borrower = loan->borrower())
            formerBorrowers.append(borrower);
        // A field holding the mixed value keeps each loan's own text; due and returned dates are
        // set without FillEmpty.
        const auto apply = [&](int cell, const QString &value, bool filled) {
            if (value != mixed)
                loan->setField(cell, filled ? fill(value) : value);
        };
        // Movie texts change only for a single loan.
        if (single) {
            apply(LoanCol::MovieDirector, v.director, true);
            apply(LoanCol::MovieTitle, v.title, true);
        }
        apply(LoanCol::BorrowerLastName, v.lastName, true);
        apply(LoanCol::BorrowerFirstName, v.firstName, true);
        apply(LoanCol::BorrowerCode, v.code, true);
        apply(LoanCol::LoanDate, v.loanDate, true);
        apply(LoanCol::DueDate, v.dueDate, false);
        apply(LoanCol::ReturnedDate, v.returnedDate, false);
        apply(LoanCol::Comments, v.comments, true);
        if (!v.styleMixed)
            loan->UserStyle = v.style;
    }

    if (moved) {
        TMovie *former = moved->Movie;
        if (moved->freeMovie(true))
            movieChanged(former, true);
        // Only an open loan marks its new movie as lent; a returned one just records its Id.
        moved->tieTo(form.movie);
        movieChanged(form.movie, true);
    }

    for (TLoan *loan : loans) {
        TMovie *movie = loan->Movie;
        // A loan just returned frees its movie; one just reopened marks its movie as lent, with
        // itself as the current loan.
        if (loan->OpenBeforeEdit && !loan->isOpen())
            loan->freeMovie(false);
        else if (!loan->OpenBeforeEdit && loan->isOpen() && movie) {
            movie->Loaned = true;
            movie->CurrentLoan = loan;
        }
        loan->OpenBeforeEdit = false;
        loan->computeStateStyle();
        // movieChanged ignores a null movie, so untied loans pass through.
        movieChanged(movie, true);
        // Borrowers are relinked quietly from the new names.
        linkBorrower(*loan, true);
        if (TBorrower *borrower = loan->borrower())
            m_borrowers.computeStateStyle(*borrower);
    }
    for (TBorrower *borrower : std::as_const(formerBorrowers))
        m_borrowers.computeStateStyle(*borrower);
    m_loans.PartlyRead = false;
    m_hooks.loansRefilled(loans);
    return true;
}

void TLoanDatabase::close(const QList<TLoan *> &selected)
{
    // Only open loans are given today's return date; the grid is refreshed with every source loan,
    // returned or not.
    const QString today = formatDate(TClock::current().today());
    const QList<TLoan *> loans = sources(selected);
    for (TLoan *loan : loans) {
        // A returned loan keeps the day it came back.
        if (!loan->isOpen())
            continue;
        loan->SetReturnedDate(today);
        m_loans.PartlyRead = false;
        if (loan->freeMovie(false))
            movieChanged(loan->Movie, true);
        if (TBorrower *borrower = loan->borrower())
            m_borrowers.computeStateStyle(*borrower);
    }
    m_hooks.loansRefilled(loans);
}

bool TLoanDatabase::remove(const QList<TLoan *> &selected)
{
    // One question covers all the loans, each named as "title - borrower"; any answer but Yes
    // removes nothing.
    const QList<TLoan *> loans = sources(selected);
    if (loans.isEmpty())
        return false;
    const QString word = tr("prêts");
    QStringList names;
    for (const TLoan *loan : loans)
        names.append(loan->MovieTitle() + QStringLiteral(" - ") + loan->BorrowerName());
    const QString question = DeleteQuestion(word, names);
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
        return false;
    for (TLoan *loan : loans)
        removeLoan(loan);
    m_hooks.loansRefilled({});
    return true;
}

bool TLoanDatabase::removeAll()
{
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Tous les prêts seront irrémédiablement effacés. Voulez-vous continuer ?")) !=
        TPromptAnswer::Yes)
        return false;
    clearAll();
    return true;
}

void TLoanDatabase::clearAll()
{
    // Each movie that was lent is restyled without marking the database modified, then clear drops
    // the loans and borrower links.
    for (const auto &movie : m_movies) {
        const bool lent = movie->Loaned || movie->CurrentLoan;
        movie->Loaned = false;
        movie->CurrentLoan = nullptr;
        if (lent)
            movieChanged(movie.get(), false);
    }
    clear();
    m_hooks.loansRefilled({});
}

TLoanCheck TLoanDatabase::check(const TLoanForm &form) const
{
    // Returns the first problem found, in this order: movie, borrower, dates, then loan limit. An
    // empty result means the form passes; the limit failure alone is a warning.
    const TLoanValues &v = form.values;
    const QString mixed = MixedValue();
    const auto fail = [](const QString &message, TLoanField field, bool warning = false) {
        return TLoanCheck{message, field, warning};
    };
    // A movie is required when lending one movie or editing at most one loan.
    const bool movieChoice =
        !form.severalMovies && (form.mode == TLoanForm::Mode::Lend || form.loans.size() <= 1);
    if (movieChoice && v.title.isEmpty())
        return fail(tr("Le choix d'un film est obligatoire."), TLoanField::Movie);
    if (v.lastName.isEmpty() && v.firstName.isEmpty())
        return fail(tr("Le choix d'un emprunteur est obligatoire."), TLoanField::Borrower);
    // With borrower mode on and automatic creation off, the named borrower must already exist;
    // mixed names skip this check.
    if (m_settings.BorrowerMode && !m_settings.AutomaticBorrowerCreation && v.lastName != mixed &&
        v.firstName != mixed && !m_borrowers.collection().findByName(v.lastName, v.firstName))
        return fail(tr("Cet emprunteur est introuvable dans la base des emprunteurs"), TLoanField::Borrower);

    // ReplacementString in a date box stands for no date.
    const auto dateText = [this](const QString &text) {
        return text == m_settings.ReplacementString ? QString() : text;
    };
    const QString loanDate = dateText(v.loanDate);
    const QString dueDate = dateText(v.dueDate);
    const QString returnedDate = dateText(v.returnedDate);
    if (loanDate.isEmpty())
        return fail(tr("La date du prêt est obligatoire"), TLoanField::LoanDate);
    if (!IsDateOrMixed(loanDate, true))
        return fail(FormatText(tr("Le format de la date de prêt est incorrect (%s)."), {loanDate}),
                    TLoanField::LoanDate);
    if (!IsDateOrMixed(dueDate, true))
        return fail(FormatText(tr("La format de la date due est incorrect (%s)."), {dueDate}),
                    TLoanField::DueDate);
    if (!IsDateOrMixed(returnedDate, true))
        return fail(FormatText(tr("La format de la date de retour est incorrect (%s)."), {returnedDate}),
                    TLoanField::ReturnedDate);
    // A date that does not parse skips the comparisons that need it.
    const std::optional<QDate> lent = parseDate(loanDate);
    const std::optional<QDate> due = parseDate(dueDate);
    const std::optional<QDate> returned = parseDate(returnedDate);
    if (lent && due && *due < *lent)
        return fail(tr("La date due est antérieure à celle du prêt."), TLoanField::DueDate);
    if (lent && returned && *returned < *lent)
        return fail(tr("La date de retour est antérieure à celle du prêt."), TLoanField::ReturnedDate);
    if (returned && *returned > TClock::current().today())
        return fail(tr("La date de retour est dans le futur."), TLoanField::ReturnedDate);

    if (form.mode == TLoanForm::Mode::Lend && m_settings.LoanLimit > 0) {
        const int open =
            m_loans.openLoanCount(FillEmpty(v.lastName, m_settings), FillEmpty(v.firstName, m_settings));
        // Several movies lent at once count with the loans already open: the limit holds for the lot.
        const int lending = v.returnedDate.isEmpty() ? int(form.severalMovies ? form.movies.size() : 1) : 0;
        if (open >= m_settings.LoanLimit || open + lending > m_settings.LoanLimit)
            return fail(limitMessage(m_settings.LoanLimit), TLoanField::Borrower, true);
    }
    return {};
}

bool TLoanDatabase::confirmStyleChange(const TLoanForm &form)
{
    // Asks only when several loans are edited and their styles differed.
    if (form.loans.size() < 2 || !form.values.styleMixed)
        return true;
    return m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                         tr("La modification des couleurs s'appliquera à l'ensemble des films sélectionnés. "
                            "Voulez-vous continuer ?")) == TPromptAnswer::Yes;
}

void TLoanDatabase::linkArtists()
{
    // Relinks the director artist of each loan by name; with artist mode off every link is
    // cleared.
    const auto artistNamed = m_hooks.artistFinder();
    for (const auto &loan : m_loans)
        loan->DirectorArtist = m_settings.ArtistMode ? artistNamed(loan->MovieDirector()) : nullptr;
}

void TLoanDatabase::artistsChanged()
{
    // A loan linked to an artist takes that artist's current name as its director. PartlyRead is
    // cleared and the grid refreshed only when some name changed.
    bool changed = false;
    for (const auto &loan : m_loans) {
        if (!loan->DirectorArtist)
            continue;
        const QString name = m_hooks.artistName(*loan->DirectorArtist);
        if (name != loan->MovieDirector()) {
            loan->SetMovieDirector(name);
            changed = true;
        }
    }
    if (changed) {
        m_loans.PartlyRead = false;
        m_hooks.loansRefilled({});
    }
}

void TLoanDatabase::artistRemoved(const TGridRow *artist)
{
    // Loans and copies drop the pointer to the removed artist and keep the director text.
    for (const auto &loan : m_loans) {
        if (loan->DirectorArtist == artist)
            loan->DirectorArtist = nullptr;
    }
    for (const auto &copy : m_borrowerLoans) {
        if (copy->DirectorArtist == artist)
            copy->DirectorArtist = nullptr;
    }
}
