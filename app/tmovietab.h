#pragma once
// The movies' tab: the movie list and its panel, the adding of a movie, deleting them all, and the
// commands on the links to the covers.
#include "tmovielisttab.h"

class TMovieTab : public TMovieListTab
{
    Q_OBJECT
public:
    explicit TMovieTab(TMain &window);

    QWidget *build() override;
    QStringList connectActions() override;
    void refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed) override;

protected:
    void openRecord(TGrid &grid) override;
};
