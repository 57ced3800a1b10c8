// The artist, borrower and transfer dialogs: not built yet, so their commands stay disabled.
#include "trecorddialogs.h"

void installRecordDialogs(TCatalogue &, QWidget *) {}
