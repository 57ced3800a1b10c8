// The loan dialogs: not built yet, so the lend and reserve commands stay disabled.
#include "trecorddialogs.h"

void installLoanDialogs(TCatalogue &, QWidget *) {}
