#pragma once
// A tab whose list holds movies (the movies, the search result): the movie panel with its three
// pages, the commands of the list, and its list with covers.
#include "tcataloguetab.h"
#include "tgradientdialog.h"

class TMovieListCommands;
class TRecordPanel;

class TMovieListTab : public TCatalogueTab
{
    Q_OBJECT
public:
    TMovieListTab(TMain &window, TMainTab tab, TGrid &grid, const QString &prefix, TViewCode view);

    TGrid &grid() override { return m_grid; }
    QStringList connectActions() override;
    void refreshActions(const TCatalogueCounts &counts, const TMainRules::TPermissions &allowed) override;
    void showRecords() override;
    void retranslate() override;

protected:
    // The list (with its popup menu of those commands) beside the panel, on a splitter of that
    // name kept in the settings under rect.
    QWidget *buildPage(const QString &popupName, std::initializer_list<const char *> commands, bool *pictureMode,
                       const QString &splitterName, TWindowRect TConfiguration::*rect);

    TGrid &m_grid;
    TViewCode m_viewCode;
    TMovieListCommands *m_commands = nullptr;
    TRecordPanel *m_panel = nullptr;

private:
    static QStringList pageCaptions();
};
