// The artist, borrower, movie duplicate and transfer dialogs of the catalogue's record commands.
#include "trecorddialogs.h"

#include "tartistnamecompletion.h"
#include "tcatalogue.h"
#include "tcataloguepanels.h"
#include "tconfiguration.h"
#include "teditartistform.h"
#include "teditborrowerform.h"
#include "teditmovieform.h"
#include "ttransferform.h"

#include <QPointer>
#include <memory>

// Fills four function members of the catalogue, each opening its dialog when the catalogue calls
// it. The lambdas hold the catalogue by reference, so it must outlive them. The parent is held
// through a QPointer, so a deleted parent becomes null rather than dangling.
void installRecordDialogs(TCatalogue &catalogue, QWidget *parent)
{
    QPointer<QWidget> owner(parent);
    // One completion object is shared by every copy of the artist lambda and lives as long as the
    // last of them.
    auto completion = std::make_shared<TArtistNameCompletion>(catalogue.artists, catalogue.movies);
    catalogue.artistDialog = [&catalogue, owner, completion](TArtist &working, int artistCount) {
        return TEditArtistForm::edit(working, artistCount, catalogue.artistDatabase, completion.get(),
                                     cataloguePanelContext(catalogue, TViewCode::Artists), owner);
    };
    catalogue.borrowerDialog = [&catalogue, owner](TBorrowerForm &form) {
        return TEditBorrowerForm::edit(form, catalogue.settings(), &catalogue.borrowerDatabase, owner);
    };
    catalogue.duplicateDialog = [&catalogue, owner](const TMovie &source, TGrid &fromList) {
        return TEditMovieForm::duplicateMovie(catalogue, source, fromList, owner);
    };
    catalogue.transferDialog = [&catalogue, owner](int movieCount) {
        // Settings are read when the dialog opens, so loan mode and program folder follow changes
        // made since installation.
        const TConfiguration &settings = catalogue.settings();
        return TTransferForm::choose(movieCount, catalogue.movieDatabase, catalogue.prompts(),
                                     settings.LoanMode, settings.programFolder, owner);
    };
}
