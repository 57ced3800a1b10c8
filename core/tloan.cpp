/*
 * A loan is a grid row whose cells hold its texts, and setField is the path for writing them. It
 * cuts each text to maxLengths and keeps the derived Borrower cell and the state style current.
 * The settings, taken at construction, drive the display name, the colours and the reminder rules.
 * Dates are parsed from the cells when needed and never kept apart. tieTo and freeMovie keep the
 * movie's Loaned flag and CurrentLoan pointer in step with whether this loan is open.
 */
#include "tloan.h"

#include "tborrower.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "tmovie.h"
#include "ttexthelpers.h"

#include <QCoreApplication>
#include <array>

namespace {

// Cells not set here, such as Borrower, Comments and LastReminder, stay 0 and so have no limit.
constexpr std::array<int, LoanCol::Count> maxLengths = [] {
    std::array<int, LoanCol::Count> lengths{};
    using namespace LoanCol;
    lengths[MovieDirector] = 255;
    lengths[MovieTitle] = 255;
    lengths[BorrowerLastName] = 50;
    lengths[BorrowerFirstName] = 50;
    lengths[LoanDate] = 10;
    lengths[DueDate] = 10;
    lengths[ReturnedDate] = 10;
    lengths[BorrowerCode] = 50;
    return lengths;
}();

// Taken for a due or reminder date that cannot be parsed, so such a loan counts as long overdue.
const QDate dayZero(1899, 12, 30);

QString tr(const char *text)
{
    return QCoreApplication::translate("TLoan", text);
}

const TConfiguration &defaultSettings()
{
    // One shared configuration, built on first use, so loans made by the default constructor refer
    // to an object that outlives them.
    static const TConfiguration settings;
    return settings;
}

constexpr TColor clRed = TColors::fromRgb(255, 0, 0);

} // namespace

TLoan::TLoan() : TLoan(defaultSettings()) {}

TLoan::TLoan(const TConfiguration &settings)
    : TGridRow(LoanCol::Count), Reminders(this, LoanCol::LastReminder), m_settings(&settings)
{
}

TColumnSpecs TLoan::columnSpecs()
{
    return {
        {tr("Réalisateur"), SortText},
        {tr("Titre"), SortText},
        {tr("Emprunteur"), SortText},
        {tr("Nom de l'emprunteur"), SortText},
        {tr("Prénom de l'emprunteur"), SortText},
        {tr("Date de prêt"), SortDate},
        {tr("Date due"), SortDate},
        {tr("Date de retour"), SortDate},
        {tr("Commentaire"), SortText},
        {tr("Code de l'emprunteur"), SortText},
        {tr("Dernière relance"), SortDate},
    };
}

int TLoan::maxLength(int cell)
{
    // Out-of-range cells report 0, which means no limit.
    return cell >= 0 && cell < LoanCol::Count ? maxLengths[size_t(cell)] : 0;
}

void TLoan::setField(int i, const QString &text)
{
    // Borrower is derived from the names and LastReminder belongs to Reminders, so neither is set
    // here. This is why assign and merge can loop over every cell.
    if (i == LoanCol::Borrower || i == LoanCol::LastReminder)
        return;
    const int limit = maxLength(i);
    setCell(i, limit > 0 && text.size() > limit ? text.left(limit) : text);
    if (i == LoanCol::BorrowerLastName || i == LoanCol::BorrowerFirstName)
        rebuildBorrowerName();
    else if (i == LoanCol::DueDate || i == LoanCol::ReturnedDate)
        computeStateStyle();
}

void TLoan::rebuildBorrowerName()
{
    Cells[LoanCol::Borrower] =
        BuildFullName(BorrowerLastName(), BorrowerFirstName(), QString(), false, *m_settings);
}

bool TLoan::isOverdue(const QDateTime &now) const
{
    if (!isOpen() || DueDate().isEmpty())
        return false;
    const QDate due = parseDate(DueDate()).value_or(dayZero);
    return now > QDateTime(due, QTime(0, 0));
}

bool TLoan::isDueForReminder(const QDateTime &now) const
{
    const TConfiguration &s = *m_settings;
    if (!s.ReminderEmails || !s.BorrowerMode || !isOverdue(now))
        return false;
    const QDate today = now.date();
    const QDate due = parseDate(DueDate()).value_or(dayZero);
    // Strictly more days than the delay: with a delay of 3 and a due date on the 1st, the first
    // reminder is due on the 5th.
    if (!(today > due.addDays(s.DelayBeforeReminder)))
        return false;
    if (Reminders.isEmpty())
        return true;
    // The latest reminder is the last item. A further one needs MultipleReminder and the same
    // strict comparison against DelayMultipleReminder.
    const QDate last = parseDate(Reminders.items().constLast()).value_or(dayZero);
    return s.MultipleReminder && today > last.addDays(s.DelayMultipleReminder);
}

bool TLoan::isFor(const QString &lastName, const QString &firstName) const
{
    return BorrowerLastName() == lastName && BorrowerFirstName() == firstName;
}

void TLoan::computeStateStyle()
{
    const TConfiguration &s = *m_settings;
    // Reset first, so turning the colour settings off clears any earlier state.
    StateStyle = TRowStyle::noState();
    if (!s.LoanMode || !s.ColorLoan)
        return;
    if (!isOpen())
        StateStyle = s.OldLoan;
    else if (isOverdue(TClock::current().now()))
        StateStyle = s.LoanOverdue;
}

TLoanDelay TLoan::delay(const QDate &today, DelayView view) const
{
    TLoanDelay result;
    // A valid return date means the loan is closed and no delay is shown.
    const std::optional<QDate> returned =
        IsDateOrMixed(ReturnedDate(), true) ? parseDate(ReturnedDate()) : std::nullopt;
    if (returned)
        return result;
    const std::optional<QDate> due = IsDateOrMixed(DueDate(), true) ? parseDate(DueDate()) : std::nullopt;
    if (!due)
        return result;
    // Positive days remain before the due date. With today the 10th: due the 12th gives "Reste" 2;
    // due the 8th gives "Retard" 2 in red; due the 10th gives "Retard" 0 on the sheet only.
    const qint64 days = today.daysTo(*due);
    if (days > 0) {
        result.label = tr("Reste");
        result.days = QString::number(days);
    } else if (days < 0 || view == DelayView::Sheet) {
        result.label = tr("Retard");
        result.days = QString::number(-days);
        result.color = clRed;
    }
    return result;
}

QString TLoan::reminderSummary(const QStringList &dates)
{
    if (dates.isEmpty())
        return {};
    if (dates.size() == 1)
        return tr("Dernière relance") + QStringLiteral(" = ") + dates.constLast();
    return FormatText(tr("Relance #%d = %s"), {QString::number(dates.size()), dates.constLast()});
}

QString TLoan::reminderHint() const
{
    return reminderSummary(Reminders.items());
}

void TLoan::assign(const TLoan &other)
{
    if (&other == this)
        return;
    // Cells go through setField, so lengths are cut and the borrower name is rebuilt with this
    // loan's own settings.
    for (int c = 0; c < LoanCol::Count; ++c)
        setField(c, other.cell(c));
    Reminders.assign(other.Reminders.items());
    UserStyle = other.UserStyle;
    StateStyle = other.StateStyle;
    Id = other.Id;
    Movie = other.Movie;
    DirectorArtist = other.DirectorArtist;
    Link = other.Link;
    SourceLoan = other.SourceLoan;
    OpenBeforeEdit = other.OpenBeforeEdit;
    // A copied loan stands alone, not as a merge.
    MixedStyle = false;
}

void TLoan::merge(const TLoan &other)
{
    const QString mixed = MixedValue();
    for (int c = 0; c < LoanCol::Count; ++c) {
        // Only texts that differ become the mixed value; the derived cells follow from the others.
        if (c != LoanCol::Borrower && c != LoanCol::LastReminder && cell(c) != other.cell(c))
            setField(c, mixed);
    }
    if (UserStyle != other.UserStyle)
        MixedStyle = true;
}

void TLoan::tieTo(TMovie *movie)
{
    Movie = movie;
    if (!movie)
        return;
    Id = movie->Id;
    // Only an open loan marks the movie as lent; a returned loan records just the Id and the
    // pointer.
    if (isOpen()) {
        movie->Loaned = true;
        movie->CurrentLoan = this;
    }
}

bool TLoan::freeMovie(bool forget)
{
    // Nothing happens unless the movie is currently lent by this very loan.
    if (!Movie || Movie->CurrentLoan != this)
        return false;
    const bool wasLent = Movie->Loaned;
    Movie->Loaned = false;
    if (forget)
        Movie->CurrentLoan = nullptr;
    // True when the lent flag was cleared or the reference was dropped.
    return wasLent || forget;
}

TBorrower *TLoan::borrower() const
{
    // Link is held as a base-class pointer; the cast relies on it holding a TBorrower, as
    // setBorrower stores.
    return static_cast<TBorrower *>(Link);
}

void TLoan::setBorrower(TBorrower *borrower)
{
    Link = borrower;
}
