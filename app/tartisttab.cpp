/*
 * Builds and drives the artists' tab of the main window on top of the shared catalogue tab base.
 * build() lays out the artist grid beside a record panel, with the grid of the selected artists'
 * movies under the panel, and gives each grid its own popup menu. connectActions() wires the
 * artist actions to the catalogue and its artist database and returns their names after those of
 * the movie commands. refreshActions() enables the actions from the settings, the permissions, the
 * record counts and the selection. showRecords() puts the first selected artist in the panel and
 * fills the movie grid from all selected artists.
 */
#include "tartisttab.h"

#include "tcatalogue.h"
#include "tcataloguepanels.h"
#include "tconfiguration.h"
#include "tmain.h"
#include "tmainpanels.h"
#include "tmovielistcommands.h"
#include "trecordpanel.h"
#include "tviewartistform.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSplitter>

// The movie commands act on the artist-movie grid rather than the artist grid, under the action
// prefix actArtistMovie and the Artists view code.
TArtistTab::TArtistTab(TMain &window)
    : TCatalogueTab(window, TMainTab::Artists),
      m_movieCommands(new TMovieListCommands(window, window.catalogue().grdArtistMovies,
                                             QStringLiteral("actArtistMovie"), TViewCode::Artists))
{
}

TGrid &TArtistTab::grid()
{
    return m_catalogue.grdArtists;
}

QWidget *TArtistTab::build()
{
    TCatalogue &c = m_catalogue;
    const TColumnSpecs columns = TArtist::columnSpecs(m_settings);
    QList<int> cells;
    // Every column index goes into the panel's cell list in order except Picture and Link. For
    // example, six columns that include those two leave four cells.
    for (int i = 0; i < columns.size(); ++i) {
        if (i != ArtistCol::Picture && i != ArtistCol::Link)
            cells.append(i);
    }
    m_panel = new TRecordPanel(QCoreApplication::translate("TMain", "Artiste courant"), columns, {{QString(), cells}});
    m_panel->setObjectName(QStringLiteral("pnlArtist"));
    TMainPanels::setUpArtistPanel(*m_panel, c);
    // The lambda reads ArtistPictureFolder each time it is called, so a folder changed later in
    // the settings is picked up without rebuilding the panel.
    m_panel->addPanels(cataloguePanelContext(c, TViewCode::Artists), false,
                       [this] { return m_settings.ArtistPictureFolder; });
    QMenu *moviePopup = popupMenu(QStringLiteral("mnpMovieArtist"),
                                  {"actMovieAdd", "actArtistMovieDelete", "actArtistMovieUpdate",
                                   "actArtistMovieDuplicate", "actArtistMovieTransfer", "actArtistMoviePrint",
                                   "actArtistMovieLoan", "actArtistMovieLoanEdit", "actArtistMovieLoanClose",
                                   "actArtistMovieReserve", "actArtistMovieCancelReservation"});
    // The lend menus come after the fixed movie actions, and the selection menu comes after both.
    m_movieCommands->addLendMenus(*moviePopup);
    addSelectionMenu(*moviePopup, c.grdArtistMovies);
    QSplitter *side = sideSplitter(QStringLiteral("spltArtist2"), m_panel,
                                   listSide(c.grdArtistMovies, moviePopup, {}), &TConfiguration::Artist2SplitRect);
    // Cell text of the movie grid is produced by TMainPanels::shownMovieCell instead of the grid's
    // default text.
    c.grdArtistMovies.shownText = TMainPanels::shownMovieCell;
    QMenu *popup = popupMenu(QStringLiteral("mnpArtist"), {"actArtistAdd", "actArtistDelete", "actArtistUpdate"});
    addSelectionMenu(*popup, c.grdArtists);
    QWidget *list =
        listSide(c.grdArtists, popup, {QStringLiteral("actArtist"), true, &m_settings.ArtistsPictureGrid});
    return tabSplitter(QStringLiteral("tsArtist"), list, side, &TConfiguration::ArtistSplitRect);
}

QStringList TArtistTab::connectActions()
{
    TCatalogue &c = m_catalogue;
    QStringList names = m_movieCommands->connectActions();
    // Records each action's name and connects its trigger. names is captured by reference and
    // filled before it is returned, so the list holds the movie command names first and then the
    // artist ones.
    const auto on = [this, &names](const char *name, auto slot) {
        names.append(QString::fromLatin1(name));
        connect(action(name), &QAction::triggered, this, slot);
    };
    on("actArtistAdd", [&c] { c.addArtist(); });
    on("actArtistUpdate", [&c] { c.modifyArtists(); });
    // The selection is read when the action fires, not when it is connected.
    on("actArtistDelete", [&c] { c.artistDatabase.deleteArtists(c.selectedArtists()); });
    on("actArtistDeleteAll", [&c] { c.artistDatabase.deleteAll(); });
    on("actArtistCreateDatabase", [&c] { c.artistDatabase.fillFromMovies(); });
    on("actArtistPurgeDatabase", [&c] { c.artistDatabase.purge(); });
    on("actArtistPictureShowBadLinks", [this, &c] {
        // The check state is read at trigger time: checked gives highlight mode 1 and unchecked
        // gives 0.
        c.artistDatabase.setHighlightMode(action("actArtistPictureShowBadLinks")->isChecked() ? 1 : 0);
    });
    on("actArtistPictureRepairBadLinks", [&c] { c.artistDatabase.repairPictureLinks(); });
    on("actArtistPictureDeleteBadLinks", [&c] { c.artistDatabase.deleteInvalidPictureLinks(); });
    on("actArtistPictureDeleteAllLinks", [&c] { c.artistDatabase.deleteAllPictureLinks(); });
    return names;
}

void TArtistTab::refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed)
{
    TCatalogue &c = m_catalogue;
    m_movieCommands->refreshActions(allowed);
    // Every action that changes artists needs both the artist mode setting and the artistChanges
    // permission.
    const bool artistsAllowed = m_settings.ArtistMode && allowed.artistChanges;
    const bool selected = !c.grdArtists.selection().isEmpty();
    enable(QStringLiteral("actArtistDelete"), artistsAllowed && selected);
    // Adding and updating also need an artist dialog in the catalogue; without one, both stay
    // disabled.
    enable(QStringLiteral("actArtistAdd"), artistsAllowed && bool(c.artistDialog));
    // Import depends on the movie permission, not the artist permission, and needs a selection.
    enable(QStringLiteral("actArtistImport"), m_settings.ArtistMode && allowed.movieChanges && selected);
    enable(QStringLiteral("actArtistUpdate"), artistsAllowed && bool(c.artistDialog) && selected);
    enable(QStringLiteral("actArtistDeleteAll"), artistsAllowed && counts.artists > 0);
    enable(QStringLiteral("actArtistCreateDatabase"), artistsAllowed && counts.movies > 0);
    enable(QStringLiteral("actArtistPurgeDatabase"), artistsAllowed && counts.artists > 0);
    // Showing the bad links changes no artist: the lock does not forbid it.
    enable(QStringLiteral("actArtistPictureShowBadLinks"), m_settings.ArtistMode && counts.artists > 0);
    // The repair and delete link actions follow one rule: artist changes allowed and at least one
    // artist.
    for (const char *name :
         {"actArtistPictureRepairBadLinks", "actArtistPictureDeleteBadLinks", "actArtistPictureDeleteAllLinks"})
        enable(QString::fromLatin1(name), artistsAllowed && counts.artists > 0);
}

void TArtistTab::showRecords()
{
    const QList<TArtist *> artists = m_catalogue.selectedArtists();
    // With no selection the panel is given nullptr, and the movie grid is filled from the empty
    // list.
    m_panel->showRecord(artists.isEmpty() ? nullptr : artists.first());
    m_catalogue.showArtistMovies(artists);
}

void TArtistTab::retranslate()
{
    TCatalogueTab::retranslate();
    m_panel->retranslate(QCoreApplication::translate("TMain", "Artiste courant"), TArtist::columnSpecs(m_settings), {});
    TMainPanels::retranslate(*m_panel, m_catalogue);
}

void TArtistTab::openRecord(TGrid &grid)
{
    // A double-click in the movie grid opens that movie through the movie commands instead of an
    // artist.
    if (&grid == &m_catalogue.grdArtistMovies) {
        m_movieCommands->openCurrent();
        return;
    }
    // The cast yields null when the current row holds no artist record, and the double-click then
    // does nothing.
    auto *artist = dynamic_cast<TArtist *>(grid.RecordAt(grid.currentRow()));
    if (!artist)
        return;
    // The first argument is true when the settings forbid artist changes. The lambda opens the
    // artist in TViewArtistForm with the artists' panel context.
    openOrEdit(!TMainRules::permissions(m_settings).artistChanges, "actArtistUpdate", [this, artist] {
        TViewArtistForm::view(*artist, m_settings, cataloguePanelContext(m_catalogue, TViewCode::Artists), &m_window);
    });
}
