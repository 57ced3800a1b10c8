/*
 * Carries out the borrower-database commands on collections, settings, prompts and UI hooks that
 * are all passed in by reference. load and save bracket a session: m_lockTaken, m_partlyRead,
 * m_changed and the collection's NotHeld decide whether the file is rewritten and which lock is
 * released. The dialog commands add, modify, remove and removeAll run guard first, then change the
 * collection and set m_changed. After that they relink or restyle and ask the hooks to refill
 * their views. Loans point at borrowers, so every path that drops borrowers first clears those
 * pointers.
 */
#include "tborrowerdatabase.h"

#include "tborrowercollection.h"
#include "tborrowerfile.h"
#include "tborrowerloanscollection.h"
#include "tclock.h"
#include "tcomputername.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tloancollection.h"
#include "tloanhooks.h"
#include "tlockfile.h"
#include "tmoviecollection.h"
#include "tpaths.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBorrowerDatabase", text);
}

QString borrowersWord()
{
    return QCoreApplication::translate("TBorrowerDatabase", "emprunteurs");
}

// Floors the fractional day count, so a moment late in a day still counts as that day. guard
// compares this number with the day stored in the lock file.
int dayNumber(const QDateTime &moment)
{
    return int(std::floor(TClock::toDayCount(moment)));
}

// Packs a borrower's names and code for completion. A null borrower gives nullopt, so completion
// can fall through to the next source.
std::optional<TBorrowerName> nameOf(const TBorrower *borrower)
{
    if (!borrower)
        return std::nullopt;
    return TBorrowerName{borrower->LastName(), borrower->FirstName(), borrower->Code()};
}

std::optional<TBorrowerName> nameOf(const TLoan *loan)
{
    if (!loan)
        return std::nullopt;
    return TBorrowerName{loan->BorrowerLastName(), loan->BorrowerFirstName(), loan->BorrowerCode()};
}

// The first loan in collection order that passes the test, or nullptr.
template <typename Test> const TLoan *firstLoan(const TLoanCollection &loans, Test test)
{
    for (const auto &loan : loans) {
        if (test(*loan))
            return loan.get();
    }
    return nullptr;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TBorrowerDatabase::TBorrowerDatabase(TConfiguration &settings, TUserPrompts &prompts,
                                     TBorrowerCollection &borrowers, TLoanCollection &loans,
                                     TBorrowerLoansCollection &borrowerLoans, TMovieCollection &movies,
                                     TLoanHooks &hooks)
    : m_settings(settings), m_prompts(prompts), m_borrowers(borrowers), m_loans(loans),
      m_borrowerLoans(borrowerLoans), m_movies(movies), m_hooks(hooks)
{
}

TBorrowerDatabase::~TBorrowerDatabase()
{
    releaseLock();
}

// Only a lock this program took is released. After save has already released it, or on a second
// call, nothing happens.
void TBorrowerDatabase::releaseLock()
{
    if (!m_lockTaken)
        return;
    TLockFile::release(path());
    m_lockTaken = false;
}

QString TBorrowerDatabase::path() const
{
    return TPaths::makeAbsolute(m_settings.borrowerDatabase(), m_settings.programFolder);
}

// Reduces a path to its lower-case file name without extension, accepting either slash. For
// example, "C:\Apps\SonoDis.exe" becomes "C:/Apps/SonoDis.exe", then "SonoDis.exe", then "SonoDis"
// and finally "sonodis", which gives "Sono'Dis". An empty path or any other name gives "UNKNOWN".
QString TBorrowerDatabase::programName(const QString &path)
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    // lastIndexOf cuts only the last extension, so "a.b.exe" keeps "a.b".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    name = name.toLower();
    if (name == QLatin1String("liravo"))
        return QStringLiteral("Lira'Vo");
    if (name == QLatin1String("sonodis"))
        return QStringLiteral("Sono'Dis");
    if (name == QLatin1String("vidorama"))
        return QStringLiteral("Vido'Rama");
    return QStringLiteral("UNKNOWN");
}

void TBorrowerDatabase::clear()
{
    // Loans and the borrower-loans list point at borrowers: they let go first.
    for (const auto &loan : m_loans)
        loan->setBorrower(nullptr);
    m_borrowerLoans.reset();
    m_borrowers.clear();
    m_borrowers.SharedHeader.clear();
    // The flags are reset so that the next read starts fresh; m_lockTaken is not touched here.
    m_borrowers.NotHeld = false;
    m_partlyRead = false;
    m_changed = false;
}

void TBorrowerDatabase::load()
{
    clear();
    // With BorrowerMode off the collection stays empty and no lock is taken.
    if (!m_settings.BorrowerMode)
        return;
    const QString file = path();
    // A missing file is not an error: the views are refilled empty. Because save only leaves
    // existing files alone, the file is written at the next save.
    if (!QFileInfo::exists(file)) {
        m_hooks.borrowersRefilled({});
        return;
    }
    // A non-empty SharedDatabase means the file is a sibling program's, and read checks it by its
    // format version instead of the own header.
    const bool shared = !m_settings.SharedDatabase.isEmpty();
    const TBorrowerFile::ReadResult result =
        TBorrowerFile(m_settings, m_prompts).read(m_borrowers, file, shared);
    // A shared file of the wrong version is refused. SharedDatabase is cleared and load runs again
    // with shared false. read returns TooOld and TooNew only for shared files, so this recursion
    // happens at most once.
    if (result.status == TBorrowerFile::ReadStatus::TooOld ||
        result.status == TBorrowerFile::ReadStatus::TooNew) {
        const char *text =
            result.status == TBorrowerFile::ReadStatus::TooOld
                ? "Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un "
                  "autre logiciel "
                  "de la trilogie (%s) mais elle est trop ancienne pour être utilisée.\r\nCette option a "
                  "donc été "
                  "désactivée, si vous voulez la réactiver, mettez à jour au préalable cet autre logiciel."
                : "Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un "
                  "autre logiciel "
                  "de la trilogie (%s) mais elle est trop récente pour être utilisée.\r\nCette option a donc "
                  "été "
                  "désactivée, si vous voulez la réactiver, mettez à jour au préalable Vido'Rama.";
        m_prompts.tell(TPromptKind::Error, FormatText(tr(text), {file}));
        m_settings.SharedDatabase.clear();
        load();
        return;
    }
    // A read that was not whole marks the session partly read. save then keeps the ".old" copy and
    // does not overwrite an unchanged file.
    m_partlyRead = !result.whole();
    TGrid *grid = m_hooks.borrowerGrid();
    // Borrowers read from the file get the grid here; borrowers added later get it in append.
    for (const auto &borrower : m_borrowers)
        borrower->Grid = grid;

    // A failed attempt at the lock sets NotHeld, so guard tries again or explains the refusal
    // before any change.
    if (!m_settings.LockBorrowerDatabase) {
        m_lockTaken = TLockFile::acquire(file);
        m_borrowers.NotHeld = !m_lockTaken;
    }
    // Loans are linked after the read so that each one finds its borrower by name, and the
    // highlights reflect open loans.
    linkLoans();
    m_hooks.borrowersRefilled({});
}

bool TBorrowerDatabase::save()
{
    // Nothing needs writing with BorrowerMode off, and this counts as success.
    if (!m_settings.BorrowerMode)
        return true;
    const QString file = path();
    // holding needs both the lock taken by this program and NotHeld still clear; guard sets
    // NotHeld when LockBorrowerDatabase is on.
    const bool holding = m_lockTaken && !m_borrowers.NotHeld;
    // Without the lock another program may have changed the file since it was read, and a file
    // read in part still holds records that are not in memory: unchanged borrowers are not
    // written over either.
    const bool leaveAlone = !m_changed && QFileInfo::exists(file) && (m_partlyRead || !holding);
    if (!leaveAlone) {
        // The borrowers that were not read survive in the ".old" copy, whatever the setting.
        const TBorrowerFile::WriteResult written =
            TBorrowerFile(m_settings, m_prompts).write(m_borrowers, file, m_partlyRead);
        // On failure the flags stay set and the lock stays held, so a later save writes again.
        if (!written.written) {
            m_prompts.tell(TPromptKind::Error, written.error);
            return false;
        }
        // After a successful write the file matches memory, so both flags go back to false.
        m_changed = false;
        m_partlyRead = false;
    }
    // Only a lock this program took is given up: one left by another program stays its own.
    if (holding) {
        TLockFile::release(file);
        m_lockTaken = false;
    }
    return true;
}

void TBorrowerDatabase::changeSharedDatabase(const QString &sharedPath)
{
    // save and releaseLock run before SharedDatabase changes, so they act on the file in use until
    // then; load then reads with the new setting.
    save();
    releaseLock();
    m_settings.SharedDatabase = sharedPath;
    load();
}

void TBorrowerDatabase::borrowerModeSwitchedOn()
{
    // A collection that already holds borrowers is kept as it is rather than read again.
    if (m_borrowers.isEmpty())
        load();
}

bool TBorrowerDatabase::guard()
{
    // With LockBorrowerDatabase on no lock is used and every change is allowed. Setting NotHeld
    // makes save leave an unchanged existing file alone.
    if (m_settings.LockBorrowerDatabase) {
        m_borrowers.NotHeld = true;
        return true;
    }
    // The lock is already held, so nothing needs checking.
    if (!m_borrowers.NotHeld)
        return true;
    const QString file = path();
    // The lock is tried again first, since it may have been freed since load.
    if (TLockFile::acquire(file)) {
        m_lockTaken = true;
        m_borrowers.NotHeld = false;
        return true;
    }
    const std::optional<TLockInfo> lock = TLockFile::read(file);
    // When no lock can be taken and none can be read, the change is refused without a message.
    if (!lock)
        return false;
    const QString program = programName(lock->program);
    // The computer names are compared with case ignored.
    const bool otherComputer = lock->computer.compare(TComputerName::name(), Qt::CaseInsensitive) != 0;
    const int today = dayNumber(TClock::current().now());
    // Only a lock from another computer dated another day may be overridden, and only after a Yes.
    // For example, a lock dated day 100 read on day 103 reports 3 days.
    if (otherComputer && lock->day != today) {
        const QString question = FormatText(
            tr("La base des emprunteur est actuellement utilisée par %s sur l'ordinateur %s depuis %d "
               "jour(s). Souhaitez-vous tout de même modifier cette base (avec le risque de perte de "
               "données que cela suppose) ?"),
            {program, lock->computer, QString::number(today - lock->day)});
        if (m_prompts.ask(TPromptKind::Warning, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
            return false;
        // The old lock is released and taken again for this program.
        TLockFile::release(file);
        m_lockTaken = TLockFile::acquire(file);
        m_borrowers.NotHeld = false;
        return true;
    }
    // A lock from another computer dated today is refused outright.
    if (otherComputer) {
        m_prompts.tell(
            TPromptKind::Warning,
            FormatText(tr("La base des emprunteur est actuellement utilisée par %s sur l'ordinateur %s. "
                          "Opération impossible."),
                       {program, lock->computer}));
        return false;
    }
    // The lock comes from this computer, so the other program has to be closed first.
    m_prompts.tell(
        TPromptKind::Warning,
        FormatText(tr("La base des emprunteur est actuellement utilisée par %s. Si vous souhaitez la "
                      "modifier, fermez tout d'abord ce logiciel."),
                   {program}));
    return false;
}

// Takes ownership of the borrower, gives it the grid and marks the database changed; the returned
// pointer stays owned by the collection.
TBorrower *TBorrowerDatabase::append(std::unique_ptr<TBorrower> borrower)
{
    borrower->Grid = m_hooks.borrowerGrid();
    TBorrower *added = m_borrowers.add(std::move(borrower));
    m_changed = true;
    // Loans that named nobody in the database may name the newcomer.
    for (const auto &loan : m_loans) {
        // Only unlinked loans are considered, so a loan already tied to another borrower is never
        // moved.
        if (!loan->borrower() && added->owns(*loan))
            loan->setBorrower(added);
    }
    // The highlight is computed after linking, so the newcomer's open loans count.
    computeStateStyle(*added);
    return added;
}

// False when guard refuses or the dialog is cancelled; the form starts empty apart from its title.
bool TBorrowerDatabase::add()
{
    if (!guard())
        return false;
    TBorrowerForm form;
    form.title = tr("Ajout d'un nouvel emprunteur");
    if (!m_hooks.editBorrowers(form))
        return false;
    add(form);
    return true;
}

TBorrower *TBorrowerDatabase::add(const TBorrowerForm &form)
{
    auto borrower = std::make_unique<TBorrower>(m_settings);
    TBorrower &b = *borrower;
    // Every text box goes through FillEmpty with the settings, except the comments, which are
    // stored as typed.
    const auto fill = [this](const QString &text) { return FillEmpty(text, m_settings); };
    b.SetLastName(fill(form.lastName));
    b.SetFirstName(fill(form.firstName));
    b.SetAddress(fill(form.address));
    b.SetPostalCode(fill(form.postalCode));
    b.SetCity(fill(form.city));
    b.SetPhone(fill(form.phone));
    b.SetEmail(fill(form.email));
    b.SetCode(fill(form.code));
    b.SetComments(form.comments);
    b.UserStyle = form.style;
    TBorrower *added = append(std::move(borrower));
    // The views are refilled with the new borrower passed along, and it is shown in the panel.
    m_hooks.borrowersRefilled({added});
    m_hooks.borrowerShown(*added);
    return added;
}

TBorrowerForm TBorrowerDatabase::modifyForm(const QList<TBorrower *> &selected) const
{
    TBorrowerForm form;
    // An empty selection gives a default form.
    if (selected.isEmpty())
        return form;
    // The first selected borrower is copied into a scratch borrower and every other one is merged
    // into it. The form is filled from that result, with several set for more than one selection.
    TBorrower working(m_settings);
    working.assign(*selected.first());
    for (qsizetype i = 1; i < selected.size(); ++i)
        working.merge(*selected.at(i));
    form.several = selected.size() > 1;
    form.title = form.several ? tr("Modification des emprunteurs") : tr("Modification de l'emprunteur");
    form.lastName = working.LastName();
    form.firstName = working.FirstName();
    form.address = working.Address();
    form.postalCode = working.PostalCode();
    form.city = working.City();
    form.phone = working.Phone();
    form.email = working.Email();
    form.comments = working.Comments();
    form.code = working.Code();
    form.style = working.UserStyle;
    form.styleMixed = working.MixedStyle;
    return form;
}

bool TBorrowerDatabase::modify(const QList<TBorrower *> &selected)
{
    if (selected.isEmpty() || !guard())
        return false;
    TBorrowerForm form = modifyForm(selected);
    if (!m_hooks.editBorrowers(form))
        return false;
    modify(selected, form);
    return true;
}

void TBorrowerDatabase::modify(const QList<TBorrower *> &selected, const TBorrowerForm &form)
{
    // A box whose value equals the mixed value is skipped, so each selected borrower keeps its own
    // value for that field.
    const QString mixed = MixedValue();
    const struct
    {
        int cell;
        // The values refer into form, which outlives the loop that reads them.
        const QString &value;
        // filled tells whether FillEmpty applies; only the comments go in unfilled.
        bool filled;
    } boxes[] = {
        {BorrowerCol::LastName, form.lastName, true},  {BorrowerCol::FirstName, form.firstName, true},
        {BorrowerCol::Address, form.address, true},    {BorrowerCol::PostalCode, form.postalCode, true},
        {BorrowerCol::City, form.city, true},          {BorrowerCol::Phone, form.phone, true},
        {BorrowerCol::Email, form.email, true},        {BorrowerCol::Code, form.code, true},
        {BorrowerCol::Comments, form.comments, false},
    };
    for (TBorrower *borrower : selected) {
        for (const auto &box : boxes) {
            if (box.value != mixed)
                borrower->setField(box.cell, box.filled ? FillEmpty(box.value, m_settings) : box.value);
        }
        // The style is applied only when the form did not show it as mixed.
        if (!form.styleMixed)
            borrower->UserStyle = form.style;
    }
    m_changed = true;
    m_hooks.borrowersRefilled(selected);

    // The loans follow their borrower's new names and code.
    bool loansChanged = false;
    for (const auto &loan : m_loans) {
        const TBorrower *borrower = loan->borrower();
        if (!borrower)
            continue;
        if (loan->BorrowerLastName() != borrower->LastName() ||
            loan->BorrowerFirstName() != borrower->FirstName() || loan->BorrowerCode() != borrower->Code()) {
            loan->SetBorrowerLastName(borrower->LastName());
            loan->SetBorrowerFirstName(borrower->FirstName());
            loan->SetBorrowerCode(borrower->Code());
            loansChanged = true;
        }
    }
    // Any loan that took new borrower data clears the loan collection's PartlyRead flag.
    if (loansChanged)
        m_loans.PartlyRead = false;
    // Every borrower's highlight is recomputed, since names and codes may have changed.
    computeStateStyles();
    m_hooks.loansRefilled({});
}

// Clears every loan and every borrower-loans copy that points at the borrower, so none is left
// pointing at it once it is removed.
void TBorrowerDatabase::forgetBorrower(TBorrower *borrower)
{
    for (const auto &loan : m_loans) {
        if (loan->borrower() == borrower)
            loan->setBorrower(nullptr);
    }
    for (const auto &copy : m_borrowerLoans) {
        if (copy->borrower() == borrower)
            copy->setBorrower(nullptr);
    }
}

bool TBorrowerDatabase::remove(const QList<TBorrower *> &selected)
{
    if (selected.isEmpty() || !guard())
        return false;
    QStringList names;
    for (const TBorrower *borrower : selected)
        names.append(borrower->DisplayName());
    const QString question = DeleteQuestion(borrowersWord(), names);
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo, question) != TPromptAnswer::Yes)
        return false;
    // Borrowers no longer in the collection are skipped. Each of the others is unlinked and
    // announced to the hooks before it is removed, so the hooks still see it in place.
    for (TBorrower *borrower : selected) {
        const int at = m_borrowers.indexOf(borrower);
        if (at < 0)
            continue;
        forgetBorrower(borrower);
        m_hooks.borrowerRemoving(*borrower);
        m_borrowers.removeAt(at);
    }
    m_changed = true;
    m_hooks.borrowersRefilled({});
    return true;
}

bool TBorrowerDatabase::removeAll()
{
    if (!guard())
        return false;
    if (m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?")) !=
        TPromptAnswer::Yes)
        return false;
    clearAll();
    return true;
}

// Unlike clear, keeps SharedHeader and the lock state and sets m_changed, so the emptied
// collection is written at the next save.
void TBorrowerDatabase::clearAll()
{
    for (const auto &loan : m_loans)
        loan->setBorrower(nullptr);
    m_borrowerLoans.reset();
    m_borrowers.clear();
    m_changed = true;
    m_hooks.borrowersRefilled({});
    m_hooks.loansRefilled({});
}

void TBorrowerDatabase::closeLoans(const QList<TBorrower *> &selected)
{
    // The date is formatted once, so every loan closed here gets the same one.
    const QString today = formatDate(TClock::current().today());
    // Progress is shown only for more than one borrower.
    const bool progress = selected.size() > 1;
    if (progress)
        m_prompts.progressStart(tr("Clôture des prêts en cours"), 1, int(selected.size()));
    int step = 0;
    for (TBorrower *borrower : selected) {
        // Loans are found through the loan collection by the borrower's last and first names, not
        // through the borrower links.
        for (TLoan *loan : m_loans.loansOf(borrower->LastName(), borrower->FirstName())) {
            if (!loan->isOpen())
                continue;
            loan->SetReturnedDate(today);
            m_loans.PartlyRead = false;
            // When the movie is freed, its highlight is recomputed, the movie database is marked
            // modified and the hooks hear of the change.
            if (loan->freeMovie(false)) {
                loan->Movie->computeStateStyle(m_movies.CheckMode);
                m_settings.databaseModified = true;
                m_hooks.movieChanged(*loan->Movie);
            }
        }
        computeStateStyle(*borrower);
        if (progress)
            m_prompts.progressStep(++step);
    }
    if (progress)
        m_prompts.progressEnd();
    // Loans and the borrower panel are refreshed once, after all borrowers are done.
    m_hooks.loansRefilled({});
    m_hooks.borrowerPanelChanged();
}

TBorrower *TBorrowerDatabase::findOrCreateForLoan(const TBorrowerName &name, bool quiet)
{
    if (!m_settings.BorrowerMode || (name.lastName.isEmpty() && name.firstName.isEmpty()))
        return nullptr;
    // The match is exact, with case counting, through findByName.
    if (TBorrower *found = m_borrowers.findByName(name.lastName, name.firstName))
        return found;
    if (!m_settings.AutomaticBorrowerCreation)
        return nullptr;
    auto borrower = std::make_unique<TBorrower>(m_settings);
    borrower->SetLastName(name.lastName);
    borrower->SetFirstName(name.firstName);
    borrower->SetCode(name.code);
    // append links the unlinked loans that the new borrower owns and marks the database changed.
    TBorrower *added = append(std::move(borrower));
    if (!quiet)
        m_hooks.borrowersRefilled({added});
    return added;
}

std::optional<TBorrowerName> TBorrowerDatabase::completeLastName(const QString &lastName) const
{
    // Borrowers are searched first, then loans, so a name known only from a loan still completes.
    if (const auto found = nameOf(m_borrowers.findByLastName(lastName)))
        return found;
    return nameOf(
        firstLoan(m_loans, [&](const TLoan &l) { return sameText(l.BorrowerLastName(), lastName); }));
}

std::optional<TBorrowerName> TBorrowerDatabase::completeFirstName(const QString &firstName,
                                                                  const QString &lastNameBox) const
{
    // A last-name box holding anything other than the mixed value blocks first-name completion.
    if (!lastNameBox.isEmpty() && lastNameBox != MixedValue())
        return std::nullopt;
    if (const auto found = nameOf(m_borrowers.findByFirstName(firstName)))
        return found;
    return nameOf(
        firstLoan(m_loans, [&](const TLoan &l) { return sameText(l.BorrowerFirstName(), firstName); }));
}

std::optional<TBorrowerName> TBorrowerDatabase::completeCode(const QString &code) const
{
    if (const auto found = nameOf(m_borrowers.findByCode(code)))
        return found;
    return nameOf(firstLoan(m_loans, [&](const TLoan &l) { return sameText(l.BorrowerCode(), code); }));
}

void TBorrowerDatabase::linkLoans()
{
    // Every loan's link is replaced, so a loan whose names no longer match any borrower ends up
    // unlinked.
    for (const auto &loan : m_loans) {
        loan->setBorrower(m_settings.BorrowerMode
                              ? m_borrowers.findByName(loan->BorrowerLastName(), loan->BorrowerFirstName())
                              : nullptr);
    }
    computeStateStyles();
}

void TBorrowerDatabase::computeStateStyle(TBorrower &borrower) const
{
    // The style is reset first, so a borrower without open loans, or with any of the three options
    // off, loses an earlier highlight.
    borrower.StateStyle = TRowStyle::noState();
    if (!m_settings.LoanMode || !m_settings.ColorMovie || !m_settings.BorrowerLoanColor)
        return;
    // One moment serves every loan, so all of them are judged against the same time.
    const QDateTime now = TClock::current().now();
    bool open = false;
    bool overdue = false;
    for (const auto &loan : m_loans) {
        if (!loan->isOpen() || !borrower.owns(*loan))
            continue;
        open = true;
        // One overdue open loan is enough for the overdue style.
        overdue = overdue || loan->isOverdue(now);
    }
    if (open)
        borrower.StateStyle = overdue ? m_settings.MovieOverdue : m_settings.MovieLoaned;
}

void TBorrowerDatabase::computeStateStyles() const
{
    for (const auto &borrower : m_borrowers)
        computeStateStyle(*borrower);
}
