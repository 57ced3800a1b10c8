/*
 * Runs the movie-search tab on top of the shared movie-list tab, bound to the catalogue's search
 * grid and the search-result view. It adds two actions to the base's: emptying the result after a
 * yes/no prompt, and the search command. The search command may first ask whether an existing
 * result is replaced or refined. It then opens the search dialog, filled with value lists gathered
 * from the catalogue, and applies the criteria. The delete action is enabled only while the counts
 * report search results.
 */
#include "tsearchtab.h"

#include "tcatalogue.h"
#include "tcataloguepanels.h"
#include "tconfiguration.h"
#include "tmain.h"
#include "tmovielistcommands.h"
#include "tsearchexistsform.h"
#include "tsearchmovieform.h"
#include "tsearchvaluelists.h"

#include <QAction>
#include <QCoreApplication>

TSearchTab::TSearchTab(TMain &window)
    : TMovieListTab(window, TMainTab::Search, window.catalogue().grdMoviesSearch, QStringLiteral("actMovieSearch"),
                    TViewCode::SearchResult)
{
}

QWidget *TSearchTab::build()
{
    return buildPage(QStringLiteral("mnpMovieSearch"),
                     {"actMovieSearchUpdate", "actMovieSearchDuplicate", "actMovieSearchTransfer", "actMovieSearchPrint",
                      "actMovieSearchLoan", "actMovieSearchLoanEdit", "actMovieSearchLoanClose", "actMovieSearchReserve",
                      "actMovieSearchCancelReservation"},
                     &m_settings.MoviesSearchPictureGrid, QStringLiteral("tsMovieSearch"),
                     &TConfiguration::MovieSearchSplitRect);
}

QStringList TSearchTab::connectActions()
{
    QStringList names = TMovieListTab::connectActions();
    // on records each name it wires, so the caller gets the base's names plus these; names is
    // captured by reference, which holds because both live only within this call.
    const auto on = [this, &names](const char *name, auto slot) {
        names.append(QString::fromLatin1(name));
        connect(action(name), &QAction::triggered, this, slot);
    };
    // Any answer but Yes leaves the result as it is; after clearing, the status is refreshed so
    // the counts shown match.
    on("actMovieSearchDeleteAll", [this] {
        if (m_window.prompts().ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                                   QCoreApplication::translate("TMain", "Vous avez demandé l'effacement du résultat de "
                                                                        "la recherche. Voulez-vous continuer ?"))
            != TPromptAnswer::Yes)
            return;
        m_catalogue.clearSearch();
        m_window.refreshStatus();
    });
    on("actMovieSearchSearchMovie", [this] { searchMovies(); });
    return names;
}

void TSearchTab::refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed)
{
    TMovieListTab::refreshActions(counts, allowed);
    enable(QStringLiteral("actMovieSearchDeleteAll"), counts.searchResults > 0);
}

// The current record is opened through the movie commands, whichever grid is passed.
void TSearchTab::openRecord(TGrid &)
{
    m_commands->openCurrent();
}

void TSearchTab::searchMovies()
{
    TCatalogue &c = m_catalogue;
    TGuiPrompts &prompts = m_window.prompts();
    TSearchType type = TSearchType::New;
    // With no previous result there is nothing to refine or add to, so the search is new without
    // asking.
    if (!c.search.isEmpty()) {
        const std::optional<TSearchType> chosen = TSearchExistsForm::ask(&m_window);
        if (!chosen)
            return;
        type = *chosen;
        // A new search empties the result at once: a cancelled dialog leaves it empty.
        if (type == TSearchType::New) {
            c.clearSearch();
            m_window.refreshStatus();
        }
    }
    // The value lists read movies, artists, loans and borrowers, so gathering them runs under a
    // busy scope, with reset after the lists are set.
    TSearchMovieForm form(m_settings, prompts, cataloguePanelContext(c, TViewCode::SearchResult), &m_window);
    {
        const TBusyScope busy(prompts);
        form.setValueLists(TSearchValueLists::gather(c.movies, c.artists, c.loans, c.borrowers));
        form.reset();
    }
    if (form.exec() != QDialog::Accepted)
        return;
    const TBusyScope busy(prompts);
    const TMain::TRecordsShownOnce once(m_window);
    const int selected = c.searchMovies(form.criteria(), type);
    // A refine reports no match when it selected nothing; any other type checks whether the whole
    // result is empty, so a search that matched nothing but left earlier results in place shows no
    // message.
    if (type == TSearchType::Refine ? selected == 0 : c.search.isEmpty())
        prompts.ask(TPromptKind::Information, TPromptButtons::Ok,
                    QCoreApplication::translate("TMain", "Aucun film ne correspond aux critères de recherche que vous "
                                                         "avez spécifiés."));
    // The tab is brought forward even when nothing matched.
    m_window.setCurrentTab(TMainTab::Search);
}
