/*
 * Turns the movie dialog's values into catalogue changes. Before OK it supplies the drop-down
 * choices, the empty values of a new movie and the merged working movie of a joint edit, then runs
 * the purchase-date and number checks. commitAdd and commitAddMovies append new movies and refill
 * and select them in the movie grid. commitUpdate and commitUpdates write into existing movies and
 * refill only the loan grids, so finishUpdate must follow them to refresh the movie grid and
 * views.
 */
#include "tmovieeditor.h"

#include "tcatalogue.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tformat.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCoreApplication>

namespace {

// Every text of this file is translated under the "TMovieEditor" context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TMovieEditor", text);
}

} // namespace

TMovieEditor::TMovieEditor(TCatalogue &catalogue) : m_catalogue(catalogue)
{
}

TMovieEditChoices TMovieEditor::choices() const
{
    return TMovieEditChoices::build(m_catalogue.movies, m_catalogue.artists);
}

TMovieEditValues TMovieEditor::emptyValues() const
{
    const TConfiguration &settings = m_catalogue.settings();
    TMovieEditValues values;
    // Every filled and plain cell gets an empty text first, so text() finds a key for each box.
    // The defaults below then overwrite their cells.
    for (int cell : TMovieEditValues::filledCells())
        values.texts.insert(cell, QString());
    for (int cell : TMovieEditValues::plainCells())
        values.texts.insert(cell, QString());
    values.texts.insert(MovieCol::Location, settings.Header.DefaultLocation);
    values.texts.insert(MovieCol::Currency, settings.Currency);
    values.texts.insert(MovieCol::QuoteCurrency, settings.Currency);
    values.texts.insert(MovieCol::Number, QString());
    // Each flag is set to a decided false rather than left undecided, so a new movie's check boxes
    // start unchecked.
    for (auto &flag : values.flags)
        flag = false;
    values.style = TRowStyle::plainDefault();
    return values;
}

std::unique_ptr<TMovie> TMovieEditor::merged(const QList<TMovie *> &selected) const
{
    return TMovie::merged(m_catalogue.settings(), selected);
}

bool TMovieEditor::checkPurchaseDate(const QString &text) const
{
    const TConfiguration &settings = m_catalogue.settings();
    // A mixed value, an empty text and the configured replacement string all pass without a
    // message.
    if (IsDateOrMixed(text, false) || text.isEmpty() || text == settings.ReplacementString)
        return true;
    m_catalogue.prompts().tell(TPromptKind::Error,
                               FormatText(tr("Le format de la date d'achat est incorrect (%s)."), {text}));
    return false;
}

TMovieEditor::NumberCheck TMovieEditor::checkNumber(Mode mode, const QString &number, const QString &originalNumber,
                                                    const TMovie *edited) const
{
    if (!m_catalogue.settings().CheckNumber || number.isEmpty())
        return NumberCheck::Close;
    // A duplicate never checks its number. An update checks only when the number differs from the
    // one the dialog opened with.
    if (mode == Mode::Duplicate || (mode == Mode::Update && number == originalNumber))
        return NumberCheck::Close;
    // For a view copy the source movie is what findByNumber is given, so the movie in the open
    // database is not reported as the other owner of its own number.
    const TMovie *self = edited && edited->SourceMovie ? edited->SourceMovie : edited;
    const TMovie *other = m_catalogue.movies.findByNumber(number, self);
    if (!other)
        return NumberCheck::Close;
    const TPromptAnswer answer = m_catalogue.prompts().ask(
        TPromptKind::Confirmation, TPromptButtons::YesNoCancel,
        FormatText(tr("Un autre film (%s/%s) est déjà associé au numéro '%s'. Voulez-vous vraiment mettre à jour "
                      "la base ?"),
                   {other->Director(), other->Title(), number}));
    // Any answer other than Yes or No, such as Cancel, keeps the dialog open.
    switch (answer) {
    case TPromptAnswer::Yes: return NumberCheck::Close;
    case TPromptAnswer::No: return NumberCheck::CloseAsCancel;
    default: return NumberCheck::Stay;
    }
}

std::unique_ptr<TMovie> TMovieEditor::build(const TMovieEditValues &values) const
{
    auto movie = std::make_unique<TMovie>(m_catalogue.settings());
    values.applyAdd(*movie, m_catalogue.settings());
    // The built movie carries an identifier of its own. commitAddMovies replaces it with one
    // unique within the database when the movie is appended.
    movie->Id = TMovie::newId();
    return movie;
}

TMovie *TMovieEditor::commitAdd(const TMovieEditValues &values)
{
    std::vector<std::unique_ptr<TMovie>> movies;
    movies.push_back(build(values));
    // value(0) yields a null pointer when nothing was appended.
    return commitAddMovies(std::move(movies), false).value(0);
}

QList<TMovie *> TMovieEditor::commitAddMovies(std::vector<std::unique_ptr<TMovie>> movies, bool keepPictureSources)
{
    // Movies made in the same instant get identifiers of their own: loans find their movie by it.
    QSet<QString> taken;
    taken.reserve(m_catalogue.movies.count() + qsizetype(movies.size()));
    for (const auto &movie : m_catalogue.movies)
        taken.insert(movie->Id);
    const double now = TClock::toDayCount(TClock::current().now());
    qint64 step = 0;
    QList<TMovie *> added;
    for (auto &movie : movies) {
        // Every movie takes its identifier from the same time and the set of identifiers already
        // taken. uniqueId gets the shared step counter too, so movies added in one call can still
        // be told apart.
        movie->Id = TMovieDatabase::uniqueId(taken, now, step);
        movie->computeStateStyle(m_catalogue.movies.CheckMode);
        m_catalogue.pictures.storeDownloadedPictures(*movie, keepPictureSources);
        // The grid is set before add takes ownership of the movie; the returned pointer is then
        // used for artist linking and selection.
        movie->Grid = &m_catalogue.grdMovies;
        TMovie *appended = m_catalogue.movies.add(std::move(movie));
        m_catalogue.linkArtists(*appended);
        added.append(appended);
    }
    // An empty input changes nothing: the database is not marked modified and the grid is not
    // touched.
    if (added.isEmpty())
        return added;
    m_catalogue.settings().databaseModified = true;

    // Selection is cleared before the refill and set on the new rows after it, so the grid ends
    // showing and revealing exactly the added movies.
    TGrid &grid = m_catalogue.grdMovies;
    grid.ClearSelection();
    grid.ResetGroups(true);
    grid.FillGrid();
    grid.selectRecords(QList<TGridRow *>(added.begin(), added.end()));
    grid.RevealSelection();
    grid.RefreshPictureGrid();
    emit m_catalogue.statusChanged();
    return added;
}

void TMovieEditor::commitUpdate(TMovie &movie, const TMovieEditValues &values)
{
    if (writeUpdate(movie, values))
        refillLoans();
}

void TMovieEditor::commitUpdates(const QList<TMovie *> &movies, const TMovieEditValues &values)
{
    TUserPrompts &prompts = m_catalogue.prompts();
    // The gauge appears only for more than 1000 movies and steps every 1000: i = 999 reports 1000,
    // i = 1999 reports 2000.
    const bool gauge = movies.size() > 1000;
    if (gauge)
        prompts.progressStart(QCoreApplication::translate("TMovieEditor", "Modification des films"), 1,
                              int(movies.size()));
    bool loans = false;
    for (qsizetype i = 0; i < movies.size(); ++i) {
        // writeUpdate comes first in the expression, so it runs for every movie even after an
        // earlier loan already set loans to true.
        loans = writeUpdate(*movies.at(i), values) || loans;
        if (gauge && i % 1000 == 999)
            prompts.progressStep(int(i + 1));
    }
    if (gauge)
        prompts.progressEnd();
    if (loans)
        refillLoans();
}

bool TMovieEditor::writeUpdate(TMovie &movie, const TMovieEditValues &values)
{
    // A view copy writes into its source movie, which is the one stored in the database.
    TMovie &target = movie.SourceMovie ? *movie.SourceMovie : movie;
    const TConfiguration &settings = m_catalogue.settings();
    values.applyUpdate(target, settings);
    target.computeStateStyle(m_catalogue.movies.CheckMode);
    m_catalogue.storeDownloadedPictures(target);
    m_catalogue.linkArtists(target);
    const bool loanChanged = updateLoan(target);
    // The copy reloads from its source only after all the writes, so it shows the final values.
    if (movie.SourceMovie)
        movie.refreshFromSource();
    m_catalogue.settings().databaseModified = true;
    return loanChanged;
}

bool TMovieEditor::updateLoan(TMovie &movie)
{
    const TConfiguration &settings = m_catalogue.settings();
    TLoan *loan = movie.CurrentLoan;
    // A movie with no current loan, one not lent, or loan mode turned off has nothing to update.
    if (!settings.LoanMode || !movie.Loaned || !loan)
        return false;
    // An unchanged director and title return false, so the loan grids are not refilled for
    // nothing.
    if (loan->MovieDirector() == movie.Director() && loan->MovieTitle() == movie.Title())
        return false;
    loan->SetMovieDirector(movie.Director());
    loan->SetMovieTitle(movie.Title());
    // The director artist is looked up only in artist mode; otherwise the link is cleared.
    loan->DirectorArtist = settings.ArtistMode ? m_catalogue.artistNamed(loan->MovieDirector()) : nullptr;
    // Each borrower-loan copy made from this loan takes the same director, title and artist, so
    // both loan grids agree.
    for (const auto &copy : m_catalogue.borrowerLoans) {
        if (copy->SourceLoan == loan) {
            copy->SetMovieDirector(loan->MovieDirector());
            copy->SetMovieTitle(loan->MovieTitle());
            copy->DirectorArtist = loan->DirectorArtist;
        }
    }
    return true;
}

void TMovieEditor::refillLoans()
{
    m_catalogue.refill(m_catalogue.grdLoans);
    m_catalogue.refill(m_catalogue.grdBorrowerLoans);
}

void TMovieEditor::finishUpdate(TGrid &sourceView, const QList<TMovie *> &edited)
{
    m_catalogue.refill(m_catalogue.grdMovies);
    m_catalogue.refreshViews();
    if (!edited.isEmpty()) {
        sourceView.selectRecords(QList<TGridRow *>(edited.begin(), edited.end()));
        sourceView.RevealSelection();
        sourceView.RefreshPictureGrid();
    }
    emit m_catalogue.statusChanged();
}

QString TMovieEditor::nextFreeNumber() const
{
    return QString::number(TMovieDatabase::nextFreeNumber(m_catalogue.movies));
}
