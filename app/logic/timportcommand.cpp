/*
 * Imports movies, artists, borrowers or loans into the catalogue. choose asks for a file and
 * passes it to run. run asks whether to empty a database that holds records, then reads the whole
 * file: an XML exchange document through TRecordImport, any other file through the wizard. Only
 * after that does it clear the database and append the records. followUp then runs
 * TImportFollowUp, refreshes the views that depend on the imported kind and emits statusChanged.
 */
#include "timportcommand.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "timportfollowup.h"
#include "trecordimport.h"
#include "tuserprompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TImportCommand", text);
}

} // namespace

TImportCommand::TImportCommand(TCatalogue &catalogue, Wizard wizard)
    : m_catalogue(catalogue), m_wizard(std::move(wizard))
{
}

QString TImportCommand::openFilter()
{
    // Labels and patterns alternate in this text, separated by "|".
    return tr("Fichier Texte (*.TXT)|*.TXT|Fichier CSV (*.CSV)|*.CSV|Fichier XML (*.XML)|*.XML");
}

void TImportCommand::choose(TExchangeKind kind)
{
    TConfiguration &settings = m_catalogue.settings();
    const std::optional<QString> path = m_catalogue.prompts().chooseOpenFile(
        tr("Choix du fichier texte à importer"), openFilter(), settings.LastFolder.isEmpty() ? settings.programFolder
                                                                                            : settings.LastFolder);
    // A cancelled dialog and an empty path both end the command without any message.
    if (!path || path->isEmpty())
        return;
    run(kind, *path);
}

int TImportCommand::countOf(TExchangeKind kind) const
{
    switch (kind) {
    case TExchangeKind::Movies: return m_catalogue.movies.count();
    case TExchangeKind::Artists: return m_catalogue.artists.count();
    case TExchangeKind::Borrowers: return m_catalogue.borrowers.count();
    case TExchangeKind::Loans: return m_catalogue.loans.count();
    }
    return 0;
}

QString TImportCommand::clearingQuestion(TExchangeKind kind) const
{
    switch (kind) {
    case TExchangeKind::Movies:
        // In loan mode, the movie question warns that the loans of those movies go too.
        return m_catalogue.settings().LoanMode
                   ? tr("Voulez-vous effacer la base de film actuelle (ainsi que les prêts qui leurs sont associés) "
                        "avant de continuer ?")
                   : tr("Voulez-vous effacer la base de film actuelle avant de continuer ?");
    case TExchangeKind::Artists: return tr("Voulez-vous effacer la base des artistes avant de continuer ?");
    case TExchangeKind::Borrowers: return tr("Voulez-vous effacer la base des emprunteurs avant de continuer ?");
    case TExchangeKind::Loans: return tr("Voulez-vous effacer la base de prêt courante avant de continuer ?");
    }
    return {};
}

bool TImportCommand::clear(TExchangeKind kind)
{
    TCatalogue &c = m_catalogue;
    switch (kind) {
    case TExchangeKind::Movies:
        // The new-database command, with its save question: Cancel there keeps everything.
        c.movieDatabase.newDatabase();
        // Success is judged by the movies being gone afterwards: if the user cancels the save
        // question, the movies remain and the import stops.
        return c.movies.isEmpty();
    case TExchangeKind::Artists: c.artistDatabase.clearAll(); return true;
    case TExchangeKind::Borrowers: c.borrowerDatabase.clearAll(); return true;
    case TExchangeKind::Loans: c.loanDatabase.clearAll(); return true;
    }
    return false;
}

bool TImportCommand::run(TExchangeKind kind, const QString &path)
{
    TCatalogue &c = m_catalogue;
    TUserPrompts &prompts = c.prompts();
    TConfiguration &settings = c.settings();
    bool clearFirst = false;
    // An empty database asks nothing and is never cleared. Otherwise Yes clears before importing,
    // No appends, and Cancel stops with false.
    if (countOf(kind) > 0) {
        const TPromptAnswer answer =
            prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNoCancel, clearingQuestion(kind));
        if (answer == TPromptAnswer::Cancel)
            return false;
        clearFirst = answer == TPromptAnswer::Yes;
    }
    // A shared borrower file is changed only when this program may.
    if (kind == TExchangeKind::Borrowers && !c.borrowerDatabase.guard())
        return false;

    TImportTarget target;
    target.kind = kind;
    target.settings = &settings;
    target.movies = &c.movies;
    target.artists = &c.artists;
    target.borrowers = &c.borrowers;
    target.loans = &c.loans;
    target.prompts = &prompts;
    // The target always points to all four collections; only the grid depends on the kind.
    switch (kind) {
    case TExchangeKind::Movies: target.grid = &c.grdMovies; break;
    case TExchangeKind::Artists: target.grid = &c.grdArtists; break;
    case TExchangeKind::Borrowers: target.grid = &c.grdBorrowers; break;
    case TExchangeKind::Loans: target.grid = &c.grdLoans; break;
    }
    TRecordImport import(target);

    // The whole file is read and checked before the database is emptied: a document of another
    // kind, a fault anywhere in it or a cancelled wizard leaves the database as it was.
    const bool xml = QFileInfo(path).suffix().toLower() == QLatin1String("xml");
    std::optional<TImportRows> rows;
    std::optional<QString> description;
    if (xml) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            prompts.tell(TPromptKind::Error, file.errorString());
            return false;
        }
        // The whole file is read into memory here; nothing reaches the collections until commitXml
        // below.
        const TRecordImport::XmlResult result = import.readXml(file.readAll());
        if (result.status == TRecordImport::XmlResult::Status::WrongRoot) {
            prompts.tell(TPromptKind::Information, TExchangeTexts::invalidXmlFile());
            return false;
        }
        if (result.status == TRecordImport::XmlResult::Status::Failed) {
            prompts.tell(TPromptKind::Error, result.error);
            return false;
        }
        // The description is the database's; the document's name is not taken as the file the
        // next save writes: a document would choose where that save goes.
        description = result.description;
    } else {
        // With no wizard set, a text file imports nothing, as if the wizard had been cancelled.
        rows = m_wizard ? m_wizard(path, TRecordImport::titles(kind, settings)) : std::nullopt;
        if (!rows)
            return false;
    }
    // A clear that the user refuses also stops the import, and the records already read are
    // dropped.
    if (clearFirst && !clear(kind))
        return false;

    if (xml) {
        import.commitXml();
        // The database description is replaced only when the document supplied one.
        if (description)
            settings.Header.DatabaseDescription = *description;
    } else {
        import.fromRows(rows->rows, rows->multiValueSeparator);
    }
    // added() lists the rows this import created, for the follow-up checks.
    followUp(kind, import.added());
    return true;
}

void TImportCommand::followUp(TExchangeKind kind, const QList<TGridRow *> &added)
{
    TCatalogue &c = m_catalogue;
    TImportFollowUp followUp({c.settings(), c.prompts(), c.movies, c.artists, c.loans, c.artistDatabase,
                              c.borrowerDatabase, c.loanDatabase});
    // The follow-up reports whether invalid picture links were found, which decides whether the
    // report below is shown.
    const bool showInvalidPictures = followUp.run(kind, added);
    // Loans refill the borrower grid as well as the loan grid, since the follow-up may create
    // borrowers for them.
    switch (kind) {
    case TExchangeKind::Movies:
        c.mainDatabaseRead(c.movies);
        if (showInvalidPictures)
            c.showInvalidPictureLinks();
        c.artistsChanged({});
        c.refreshDatabaseView();
        break;
    case TExchangeKind::Artists:
        if (showInvalidPictures)
            c.showBadLinksChecked(true);
        c.artistsChanged({});
        break;
    case TExchangeKind::Borrowers:
        c.borrowersRefilled({});
        break;
    case TExchangeKind::Loans:
        c.borrowersRefilled({});
        c.loansRefilled({});
        c.refreshDatabaseView();
        break;
    }
    // statusChanged is emitted for every kind, after the views were refreshed.
    emit c.statusChanged();
}
