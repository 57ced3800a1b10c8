#pragma once
// The artists' tab: the artist list and its panel, the movies of the selected artists below the
// panel with the movie commands of their own, and the artist commands (adding, deleting, filling
// the base from the movies, the links to their pictures).
#include "tcataloguetab.h"

class TMovieListCommands;
class TRecordPanel;

class TArtistTab : public TCatalogueTab
{
    Q_OBJECT
public:
    explicit TArtistTab(TMain &window);

    QWidget *build() override;
    TGrid &grid() override;
    QStringList connectActions() override;
    void refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed) override;
    void showRecords() override;
    void retranslate() override;

protected:
    void openRecord(TGrid &grid) override;

private:
    TMovieListCommands *m_movieCommands = nullptr;
    TRecordPanel *m_panel = nullptr;
};
