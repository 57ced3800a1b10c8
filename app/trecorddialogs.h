#pragma once
// Installs the dialogs that edit the records into the catalogue: the loan dialogs
// (lend and modify, reservation chooser) and the others (artist, borrower, transfer).
class QWidget;
class TCatalogue;

void installLoanDialogs(TCatalogue &catalogue, QWidget *parent);
void installRecordDialogs(TCatalogue &catalogue, QWidget *parent);
