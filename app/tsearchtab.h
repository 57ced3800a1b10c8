#pragma once
// The search tab: the result of the movie search and its panel, the search dialog that fills it,
// and the emptying of the result.
#include "tmovielisttab.h"

class TSearchTab : public TMovieListTab
{
    Q_OBJECT
public:
    explicit TSearchTab(TMain &window);

    QWidget *build() override;
    QStringList connectActions() override;
    void refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed) override;

protected:
    void openRecord(TGrid &grid) override;

private:
    // "Rechercher un film...": the search dialog, then the result on this tab.
    void searchMovies();
};
