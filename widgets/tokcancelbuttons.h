#pragma once
// The "OK" and "Annuler" buttons at the foot of a dialog, tied to its accept and reject.
class QDialog;
class QDialogButtonBox;

QDialogButtonBox *OkCancelButtons(QDialog *dialog);
