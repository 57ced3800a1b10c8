#pragma once
// The command "Remplacer..." over the catalogue: the records of the target database in database
// order (only those the quick filter shows when asked), the replacement, the refreshed grids and
// the report of the count.
#include "ttextreplacement.h"

class TCatalogue;

namespace TReplaceCommand {

// Returns the number of values replaced.
int run(TCatalogue &catalogue, const TReplaceRequest &request, bool filteredOnly);

} // namespace TReplaceCommand
