// The loan dialogs: the lend and modify dialog, and the borrower chooser of the reservations.
#include "trecorddialogs.h"

#include "tborrowerchooser.h"
#include "tcatalogue.h"
#include "teditloanform.h"

#include <QPointer>

void installLoanDialogs(TCatalogue &catalogue, QWidget *parent)
{
    const QPointer<QWidget> owner(parent);
    catalogue.loanDialog = [&catalogue, owner](TLoanForm &form) {
        TEditLoanForm dialog(catalogue, form, owner.data());
        return dialog.exec() == QDialog::Accepted;
    };
    catalogue.reservationDialog = [&catalogue, owner](TBorrowerName &name) {
        TBorrowerChooser dialog(catalogue, name, owner.data());
        return dialog.exec() == QDialog::Accepted;
    };
}
