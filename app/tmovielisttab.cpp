/*
 * Provides a catalogue tab whose grid holds movies. It builds the three-page movie record panel
 * beside the grid and leaves the command wiring and state refresh to its TMovieListCommands. When
 * the selection changes, it shows the selected movies merged into one record. The panel exists
 * only once buildPage has run. The header handler tolerates its absence, but showRecords and
 * retranslate use it directly and so need buildPage first.
 */
#include "tmovielisttab.h"

#include "tcatalogue.h"
#include "tcataloguepanels.h"
#include "tconfiguration.h"
#include "tmain.h"
#include "tmainpanels.h"
#include "tmovielistcommands.h"
#include "trecordpanel.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSplitter>

// No parent is given here; the commands object's constructor parents itself to the window.
TMovieListTab::TMovieListTab(TMain &window, TMainTab tab, TGrid &grid, const QString &prefix, TViewCode view)
    : TCatalogueTab(window, tab), m_grid(grid), m_viewCode(view),
      m_commands(new TMovieListCommands(window, grid, prefix, view))
{
    // The database names the publisher and the flags.
    connect(&m_catalogue, &TCatalogue::headerChanged, this, [this] {
        // A header change before the page is built is ignored; the panel takes the current
        // captions when it is created.
        if (!m_panel)
            return;
        const TColumnSpecs specs = TMovie::columnSpecs(m_settings);
        // Only the publisher and the four flag captions depend on the header, so only those cells
        // are renamed, from specs rebuilt from the settings.
        for (int cell : {int(MovieCol::Publisher), int(MovieCol::Flag1), int(MovieCol::Flag2), int(MovieCol::Flag3),
                         int(MovieCol::Flag4)})
            m_panel->setCaption(cell, specs.at(cell).caption);
        TMainPanels::showFlagRows(*m_panel, m_catalogue);
    });
}

QStringList TMovieListTab::pageCaptions()
{
    return {QCoreApplication::translate("TMain", "Général"), QCoreApplication::translate("TMain", "Détails"),
            QCoreApplication::translate("TMain", "Caractéristiques")};
}

QWidget *TMovieListTab::buildPage(const QString &popupName, std::initializer_list<const char *> commands,
                                  bool *pictureMode, const QString &splitterName, TWindowRect TConfiguration::*rect)
{
    using namespace MovieCol;
    const QStringList captions = pageCaptions();
    // Each page lists the column cells it shows, in display order; the captions come from
    // pageCaptions in the same order retranslate passes them.
    const QList<TRecordPanel::Page> pages = {
        {captions.at(0),
         {Director, Title, OriginalTitle, Rating, Category, MediaType, Characteristics, Nationality, Code, Number,
          Duration, RegionCode, TheatricalYear, PublishedYear, Publisher, Location, AcquisitionDate, CostDisplay,
          QuoteDisplay, Flag1, Flag2, Flag3, Flag4, Reserved, FutureBorrower}},
        {captions.at(1), {Weight, Dimensions, Comments, Summary, ArtistLastName}},
        {captions.at(2), {Language, Format, Subtitle, Bonus, DiscNb, AspectRatio}},
    };
    m_panel = new TRecordPanel(QCoreApplication::translate("TMain", "Film courant"), TMovie::columnSpecs(m_settings),
                               pages);
    m_panel->setObjectName(m_viewCode == TViewCode::SearchResult ? QStringLiteral("pnlMovieSearch")
                                                                 : QStringLiteral("pnlMovie"));
    m_panel->addPanels(cataloguePanelContext(m_catalogue, m_viewCode), true,
                       [this] { return m_settings.moviePictureFolder(); });
    TMainPanels::setUpMoviePanel(*m_panel, m_catalogue, m_grid, m_viewCode, &m_window);
    QMenu *popup = popupMenu(popupName, commands);
    m_commands->addLendMenus(*popup);
    addSelectionMenu(*popup, m_grid);
    // Only the movies view gets the "actMovie" key prefix; the search result gets an empty one.
    const QString keyPrefix = m_viewCode == TViewCode::Movies ? QStringLiteral("actMovie") : QString();
    QWidget *list = listSide(m_grid, popup, {keyPrefix, true, pictureMode});
    // The grid's cell text is produced by shownMovieCell rather than the grid's own default.
    m_grid.shownText = TMainPanels::shownMovieCell;
    return tabSplitter(splitterName, list, m_panel, rect);
}

QStringList TMovieListTab::connectActions()
{
    return m_commands->connectActions();
}

void TMovieListTab::refreshActions(const TCatalogueCounts &, const TMainRules::TPermissions &allowed)
{
    m_commands->refreshActions(allowed);
}

void TMovieListTab::showRecords()
{
    // The whole selection is merged into one record; the panel receives a raw pointer while the
    // local owner keeps that record alive through the call.
    const auto movie = TMovie::merged(m_settings, m_catalogue.selectedMovies(m_grid));
    m_panel->showRecord(movie.get());
}

void TMovieListTab::retranslate()
{
    TCatalogueTab::retranslate();
    // Column specs are rebuilt from the settings so the captions are translated again after the
    // base class has done its part.
    m_panel->retranslate(QCoreApplication::translate("TMain", "Film courant"), TMovie::columnSpecs(m_settings),
                         pageCaptions());
    TMainPanels::retranslate(*m_panel, m_catalogue);
}
