#pragma once
// The commands of one list of movies (the movie list, the search result, the artist's movies),
// named after a prefix ("actMovie", "actMovieSearch", "actArtistMovie"): delete, update,
// duplicate, transfer, print a sheet, lend, reserve and their undoing; their states and names by
// what the selection holds; the popup's "Prêter à" and "Réserver à" submenus; and opening a movie
// of the search result or of an artist.
#include "tgradientdialog.h"
#include "tmainrules.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class TCatalogue;
class TConfiguration;
class TGrid;
class TMain;

class TMovieListCommands : public QObject
{
    Q_OBJECT
public:
    TMovieListCommands(TMain &window, TGrid &grid, const QString &prefix, TViewCode view);

    TGrid &grid() const { return m_grid; }
    QStringList connectActions();
    void refreshActions(const TMainRules::TPermissions &allowed);
    // "Prêter à" and "Réserver à" with the known borrowers, filled when the menu opens.
    void addLendMenus(QMenu &menu);
    // The current movie of the search result or of an artist opened: its editor when changes go
    // straight to the movie, its view, or the movie selected on the movies' tab.
    void openCurrent();

private:
    // The lend, loan and reservation commands, by what the selection holds.
    void refreshLoanActions(const TMainRules::TPermissions &allowed);

    TMain &m_window;
    TCatalogue &m_catalogue;
    TConfiguration &m_settings;
    TGrid &m_grid;
    QString m_prefix;
    TViewCode m_view;
};
