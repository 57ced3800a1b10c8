/*
 * Wires the main window's file-menu import and export commands to the catalogue. Each import
 * command runs a TImportCommand on the window's catalogue and then refreshes the window's status.
 * That command is given a callback that runs the shared import wizard on a file path and its
 * column titles. Each export command copies the records of one catalogue list into a TExportSource
 * and passes it to the shared export dialog. Both forms are created by their accessors on first
 * use, with the window as parent, and are then reused.
 */
#include "tmainexchange.h"

#include "texportform.h"
#include "timportcommand.h"
#include "timportform.h"
#include "tconfiguration.h"
#include "tmain.h"
#include "tquickfilterbar.h"

#include <QAction>

TMainExchange::TMainExchange(TMain &window) : QObject(&window), m_window(window)
{
}

TImportForm &TMainExchange::importForm()
{
    // The wizard is created only on the first call, with the window as its Qt parent, so every
    // later call returns the same object.
    if (!m_importForm)
        m_importForm = new TImportForm(m_window.prompts(), &m_window);
    return *m_importForm;
}

TExportForm &TMainExchange::exportForm()
{
    if (!m_exportForm)
        m_exportForm = new TExportForm(m_window.prompts(), &m_window);
    return *m_exportForm;
}

QStringList TMainExchange::connectActions()
{
    QStringList names;
    // Each name is recorded before it is connected, so the returned list holds exactly the
    // commands wired here; m_window.action must find an action of that name.
    const auto on = [this, &names](const char *name, auto slot) {
        names.append(QString::fromLatin1(name));
        connect(m_window.action(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    const auto import = [this](TExchangeKind kind) {
        // The callback returns an empty optional when the wizard gives no result; otherwise it
        // returns the wizard's rows and multi-value separator as TImportRows.
        TImportCommand command(m_window.catalogue(), [this](const QString &path, const QStringList &titles) {
            std::optional<TImportRows> rows;
            if (const std::optional<TImportForm::Result> result = importForm().RunImportWizard(path, titles))
                rows = TImportRows{result->rows, result->multiValueSeparator};
            return rows;
        });
        command.choose(kind);
        // The status is refreshed after every import attempt, whatever choose did.
        m_window.refreshStatus();
    };
    on("actFileImportMovieDatabase", [import] { import(TExchangeKind::Movies); });
    on("actFileImportArtistDatabase", [import] { import(TExchangeKind::Artists); });
    on("actFileImportLoanDatabase", [import] { import(TExchangeKind::Loans); });
    on("actFileImportBorrowerDatabase", [import] { import(TExchangeKind::Borrowers); });

    const auto exportRecords = [this](TExchangeKind kind, const auto &records, const QString &file, bool selection) {
        // An empty list opens no dialog at all.
        if (records.isEmpty())
            return;
        TExportSource source;
        source.kind = kind;
        source.settings = &m_window.catalogue().settings();
        source.selection = selection;
        source.databaseFile = file;
        // Each held record is unwrapped with get(). databaseCount is the number passed, so a
        // selection export counts only the search result.
        for (const auto &record : records)
            source.records.append(record.get());
        source.databaseCount = int(source.records.size());
        // "Tenir compte du filtrage" is offered while the quick filter's box holds a text; the
        // switches alone (returned loans hidden by default) do not make a filtering to export.
        exportForm().run(source, !m_window.quickFilterBar().state().text.isEmpty());
    };
    // The lambdas capture the catalogue and settings by reference and read the lists when
    // triggered, so an export always sees the current records; both must outlive the connections.
    TCatalogue &c = m_window.catalogue();
    TConfiguration &settings = c.settings();
    on("actFileExportMovieDatabase", [exportRecords, &c, &settings] {
        exportRecords(TExchangeKind::Movies, c.movies, settings.MovieDatabase, false);
    });
    // The selection export sends the search result but names the movie database file, with
    // selection set to true.
    on("actFileExportMovieSelection", [exportRecords, &c, &settings] {
        exportRecords(TExchangeKind::Movies, c.search, settings.MovieDatabase, true);
    });
    on("actFileExportArtistDatabase", [exportRecords, &c, &settings] {
        exportRecords(TExchangeKind::Artists, c.artists, settings.artistDatabase(), false);
    });
    on("actFileExportLoanDatabase", [exportRecords, &c, &settings] {
        exportRecords(TExchangeKind::Loans, c.loans, settings.loanDatabase, false);
    });
    on("actFileExportBorrowerDatabase", [exportRecords, &c, &settings] {
        exportRecords(TExchangeKind::Borrowers, c.borrowers, settings.borrowerDatabase(), false);
    });
    return names;
}
