/*
 * Builds a dialog's OK and "Annuler" button box with translatable captions. Its accepted and
 * rejected signals call the dialog's accept and reject through member pointers, so an overridden
 * accept, such as a form's checks, runs on OK.
 */
#include "tokcancelbuttons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox *OkCancelButtons(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("OkCancelButtons", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("OkCancelButtons", "Annuler"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
