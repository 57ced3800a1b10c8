#pragma once
// What the main window's current-record panels show beyond plain texts: the movie panels' rating
// picture, cast with full names, flag rows named by the database, code colouring and the buttons
// to the director and the loan; the loan panel's buttons to the director, the movie and the
// borrower; the reminder icons of the loan and borrower panels.
#include "tpanelcontext.h"

class QWidget;
class TCatalogue;
class TGrid;
class TRecordPanel;

namespace TMainPanels {
// The panel of the movies of that grid (the movie list or the search result).
void setUpMoviePanel(TRecordPanel &panel, TCatalogue &catalogue, TGrid &grid, TViewCode view, QWidget *owner);
// Hides the flag rows whose label the database leaves empty.
void showFlagRows(TRecordPanel &panel, const TCatalogue &catalogue);
void setUpLoanPanel(TRecordPanel &panel, TCatalogue &catalogue, QWidget *owner);
// The borrower panel: the reminder icon of the loans of the selected borrowers.
void setUpBorrowerPanel(TRecordPanel &panel, const TCatalogue &catalogue);
// The artist panel: the name with the nickname, the birth date with the age.
void setUpArtistPanel(TRecordPanel &panel, const TCatalogue &catalogue);
// What the set-up functions named, again in the language now in use (after the panel's own
// retranslate): the cast caption, the buttons, the flag rows.
void retranslate(TRecordPanel &panel, const TCatalogue &catalogue);
// What a movie list shows for a cell the file holds in French whatever the interface language
// (the rating, the artist's role): its translation.
QString shownMovieCell(int cell, const QString &held);
} // namespace TMainPanels
