/*
 * Configures what the main window's record panels show beyond plain text, through TRecordPanel's
 * hooks: per-cell text, picture, colour and visibility callbacks, named buttons with enable and
 * click callbacks, and icons with hint callbacks. The callbacks capture the catalogue, settings
 * and grid by reference and re-read the selection and settings on every call, so they follow the
 * current state. Those objects must outlive the panel. Button captions come from one table keyed
 * by object name, which lets retranslate reset them later without holding on to the buttons.
 */
#include "tmainpanels.h"

#include "tartist.h"
#include "tcatalogue.h"
#include "tclock.h"
#include "tcataloguepanels.h"
#include "tconfiguration.h"
#include "teancheck.h"
#include "tmoviedisplaylines.h"
#include "tmovieeditrules.h"
#include "tratingpicture.h"
#include "trecordpanel.h"
#include "tstoredwords.h"
#include "ttexthelpers.h"
#include "tviewartistform.h"
#include "tviewborrowerform.h"
#include "tviewloanform.h"
#include "tviewmovieform.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

namespace {

// The "TMainPanels" context matches the QT_TRANSLATE_NOOP marks in the caption table, so the
// marked texts are found at run time.
QString tr(const char *text)
{
    return QCoreApplication::translate("TMainPanels", text);
}

// The captions of the panels' buttons, by the buttons' names.
constexpr std::pair<const char *, const char *> buttonCaptions[] = {
    {"btnDisplayMovieDirector", QT_TRANSLATE_NOOP("TMainPanels", "Voir le réalisateur")},
    {"btnDisplayMovieLoan", QT_TRANSLATE_NOOP("TMainPanels", "Affichage du prêt du film")},
    {"btnDisplayLoanDirector", QT_TRANSLATE_NOOP("TMainPanels", "Voir le réalisateur")},
    {"btnDisplayLoanMovie", QT_TRANSLATE_NOOP("TMainPanels", "Voir le film")},
    {"btnDisplayLoanBorrower", QT_TRANSLATE_NOOP("TMainPanels", "Voir l'emprunteur")},
};

QString buttonCaption(const char *name)
{
    // A name missing from the table gives an empty caption.
    for (const auto &[button, caption] : buttonCaptions) {
        if (qstrcmp(button, name) == 0)
            return tr(caption);
    }
    return {};
}

QPushButton *addNamedButton(TRecordPanel &panel, const char *name, std::function<bool(const TGridRow &)> enabled,
                            std::function<void()> clicked)
{
    // The name also becomes the button's object name, which retranslate's findChild relies on.
    return panel.addButton(QLatin1String(name), buttonCaption(name), std::move(enabled), std::move(clicked));
}

// The code box of a movie is light red when its code fails the EAN check.
const QColor eanFailureColour(255, 128, 128);

// The one movie selected in the grid (its source for a copy), or nothing.
TMovie *singleMovie(TCatalogue &catalogue, TGrid &grid)
{
    // Both the grid's own selection and the catalogue's resolution of it must hold exactly one
    // movie.
    if (grid.selection().size() != 1)
        return nullptr;
    const QList<TMovie *> movies = catalogue.selectedMovies(grid);
    if (movies.size() != 1)
        return nullptr;
    TMovie *movie = movies.first();
    // A copy is replaced by its SourceMovie, so the buttons act on the source's director and loan.
    return movie->SourceMovie ? movie->SourceMovie : movie;
}

// The reminder icons show only while reminders are on.
bool remindersShown(const TConfiguration &settings)
{
    return settings.BorrowerMode && settings.ReminderEmails;
}

QIcon reminderIcon()
{
    // The theme's icon is used when there is one; otherwise the bundled SVG.
    return QIcon::fromTheme(QStringLiteral("mail-send"), QIcon(QStringLiteral(":/icons/mail-send.svg")));
}

TLoan *singleLoan(TCatalogue &catalogue)
{
    // This always reads grdLoans's selection, whatever row the panel passes in.
    const QList<TLoan *> loans = catalogue.selectedLoans(catalogue.grdLoans);
    return loans.size() == 1 ? loans.first() : nullptr;
}

} // namespace

namespace TMainPanels {

QString shownMovieCell(int cell, const QString &held)
{
    // Cells other than the rating and the role are returned unchanged.
    if (cell == int(MovieCol::Rating))
        return TStoredWords::shown(held, TStoredWords::ratingsAndUndefined());
    if (cell == int(MovieCol::ArtistRole))
        return TStoredWords::shown(held, TStoredWords::roles());
    return held;
}

void setUpMoviePanel(TRecordPanel &panel, TCatalogue &catalogue, TGrid &grid, TViewCode view, QWidget *owner)
{
    const TConfiguration &settings = catalogue.settings();
    // No picture is drawn unless RatingType is 0 and GraphicalRating is on; a mixed or empty
    // rating also gets none. The shown word is first turned back into its stored form before it is
    // looked up.
    panel.setCellPicture(MovieCol::Rating, [&settings](const QString &rating) {
        // The words from "Génial" to "Nul" have five stars down to none; a movie without rating
        // shows none.
        if (settings.RatingType != 0 || !settings.GraphicalRating || rating == MixedValue() || rating.isEmpty())
            return QPixmap();
        // The cell shows the word in the language of the interface.
        const int index =
            TMovieEditRules::ratingIndex(0, TStoredWords::stored(rating, TStoredWords::ratingsAndUndefined()));
        // Index 0 gives five stars and index 5 gives none. Any index outside 0 to 5 also gives
        // none.
        return TRatingPicture::stars(index >= 0 && index < 6 ? 5 - index : 0);
    });
    // The rating words read in the language of the interface.
    panel.setCellText(MovieCol::Rating, [](const TGridRow &row) {
        // The static_cast assumes that every row of this panel is a TMovie.
        return TStoredWords::shown(static_cast<const TMovie &>(row).Rating(), TStoredWords::ratingsAndUndefined());
    });
    panel.setCellText(MovieCol::ArtistLastName, [&settings](const TGridRow &row) {
        const auto &movie = static_cast<const TMovie &>(row);
        // When artistsUndecided holds for the row, the cell shows MixedValue; otherwise it shows
        // one line per artist.
        if (TMovieDisplayLines::artistsUndecided(movie))
            return MixedValue();
        return TMovieDisplayLines::artists(movie, settings).join(QLatin1Char('\n'));
    });
    panel.setCaption(MovieCol::ArtistLastName, tr("Artistes"));
    panel.setCellColour(MovieCol::Code, [&settings](const TGridRow &row) -> std::optional<QColor> {
        QString code = static_cast<const TMovie &>(row).Code();
        // A code gets no colour when the check is off or the code is empty, mixed, or passes
        // PassesEanCheck.
        if (!settings.CheckEanCode || code.isEmpty() || code == MixedValue() || PassesEanCheck(code))
            return std::nullopt;
        return eanFailureColour;
    });
    addNamedButton(
        panel, "btnDisplayMovieDirector",
        [&catalogue, &grid](const TGridRow &) {
            const TMovie *movie = singleMovie(catalogue, grid);
            // The button is enabled only in ArtistMode and only when an artist matches the
            // director's display name. The click repeats the lookup, since the selection may
            // change between the enable check and the click.
            return movie && catalogue.settings().ArtistMode && catalogue.artists.findByDisplayName(movie->Director());
        },
        [&catalogue, &grid, view, owner] {
            const TMovie *movie = singleMovie(catalogue, grid);
            if (const TArtist *artist = movie ? catalogue.artists.findByDisplayName(movie->Director()) : nullptr)
                TViewArtistForm::view(*artist, catalogue.settings(), cataloguePanelContext(catalogue, view), owner);
        });
    addNamedButton(
        panel, "btnDisplayMovieLoan",
        [&catalogue, &grid](const TGridRow &) {
            const TMovie *movie = singleMovie(catalogue, grid);
            // The button needs LoanMode plus a movie that is Loaned and has a CurrentLoan; the
            // click re-checks the last two.
            return movie && catalogue.settings().LoanMode && movie->Loaned && movie->CurrentLoan;
        },
        [&catalogue, &grid, owner] {
            const TMovie *movie = singleMovie(catalogue, grid);
            if (movie && movie->Loaned && movie->CurrentLoan)
                TViewLoanForm::view(*movie->CurrentLoan, owner);
        });
    // Sets the initial visibility of the flag rows from the database's labels.
    showFlagRows(panel, catalogue);
}

void retranslate(TRecordPanel &panel, const TCatalogue &catalogue)
{
    for (const auto &[name, caption] : buttonCaptions) {
        if (auto *button = panel.findChild<QPushButton *>(QLatin1String(name)))
            button->setText(tr(caption));
    }
    // Only a movie panel has this button, so the cast caption and flag rows are reset on movie
    // panels only.
    if (panel.findChild<QPushButton *>(QStringLiteral("btnDisplayMovieDirector"))) {
        panel.setCaption(MovieCol::ArtistLastName, tr("Artistes"));
        showFlagRows(panel, catalogue);
    }
}

void showFlagRows(TRecordPanel &panel, const TCatalogue &catalogue)
{
    const int flags[] = {MovieCol::Flag1, MovieCol::Flag2, MovieCol::Flag3, MovieCol::Flag4};
    // Flag i follows FlagLabel[i]; a label made only of spaces hides its row.
    for (int i = 0; i < 4; ++i)
        panel.setCellShown(flags[i], !catalogue.settings().Header.FlagLabel[i].trimmed().isEmpty());
}

void setUpLoanPanel(TRecordPanel &panel, TCatalogue &catalogue, QWidget *owner)
{
    panel.addIcon(QStringLiteral("imgLoanReminder"), reminderIcon(), [&catalogue](const TGridRow *row) {
        const auto *loan = dynamic_cast<const TLoan *>(row);
        // The dynamic_cast yields null for a missing row or a row that is not a loan; that case,
        // like reminders being off, gives an empty hint.
        return loan && remindersShown(catalogue.settings()) ? loan->reminderHint() : QString();
    });
    addNamedButton(
        panel, "btnDisplayLoanDirector",
        [&catalogue](const TGridRow &) {
            const TLoan *loan = singleLoan(catalogue);
            return loan && catalogue.settings().ArtistMode && catalogue.artists.findByDisplayName(loan->MovieDirector());
        },
        [&catalogue, owner] {
            const TLoan *loan = singleLoan(catalogue);
            if (const TArtist *artist = loan ? catalogue.artists.findByDisplayName(loan->MovieDirector()) : nullptr)
                TViewArtistForm::view(*artist, catalogue.settings(), cataloguePanelContext(catalogue, TViewCode::Loans),
                                      owner);
        });
    addNamedButton(
        panel, "btnDisplayLoanMovie",
        [&catalogue](const TGridRow &) {
            const TLoan *loan = singleLoan(catalogue);
            // The movie button is enabled whenever the single selected loan has a linked Movie.
            return loan && loan->Movie;
        },
        [&catalogue, owner] {
            if (const TLoan *loan = singleLoan(catalogue); loan && loan->Movie)
                TViewMovieForm::show(*loan->Movie, catalogue, TViewCode::Loans, owner);
        });
    addNamedButton(
        panel, "btnDisplayLoanBorrower",
        [&catalogue](const TGridRow &) {
            const TLoan *loan = singleLoan(catalogue);
            // The borrower is found by last and first name, and only in BorrowerMode.
            return loan && catalogue.settings().BorrowerMode
                   && catalogue.borrowers.findByName(loan->BorrowerLastName(), loan->BorrowerFirstName());
        },
        [&catalogue, owner] {
            const TLoan *loan = singleLoan(catalogue);
            if (const TBorrower *borrower =
                    loan ? catalogue.borrowers.findByName(loan->BorrowerLastName(), loan->BorrowerFirstName()) : nullptr)
                TViewBorrowerForm::view(*borrower, owner);
        });
}

void setUpBorrowerPanel(TRecordPanel &panel, const TCatalogue &catalogue)
{
    panel.addIcon(QStringLiteral("imgBorrowerReminder"), reminderIcon(), [&catalogue](const TGridRow *) {
        // The row is ignored; the hint is the catalogue's ReminderSummary for the borrowers'
        // loans.
        return remindersShown(catalogue.settings()) ? catalogue.borrowerLoans.ReminderSummary : QString();
    });
}

void setUpArtistPanel(TRecordPanel &panel, const TCatalogue &catalogue)
{
    const TConfiguration &settings = catalogue.settings();
    panel.setCellText(ArtistCol::Artist, [&settings](const TGridRow &row) {
        const auto &artist = static_cast<const TArtist &>(row);
        // The full name is built from the last name, first name and nickname under the current
        // settings.
        return BuildFullName(artist.LastName(), artist.FirstName(), artist.NickName(), true, settings);
    });
    panel.setCellText(ArtistCol::BirthDate, [](const TGridRow &row) -> QString {
        const auto &artist = static_cast<const TArtist &>(row);
        // The age is computed against TClock's current day. An artist without an age shows the
        // birth date alone; an age of 54 appends " (54 ans)" in French.
        const std::optional<int> age = artist.age(TClock::current().today());
        if (!age)
            return artist.BirthDate();
        return artist.BirthDate() + QStringLiteral(" (") + tr("%1 ans").arg(*age) + QLatin1Char(')');
    });
}

} // namespace TMainPanels
