#pragma once
// The sample catalogue shipped beside the program, which a first start opens. Where the program's
// folder cannot be written (a program installed by the system's package manager), the sample is
// first copied into the per-user folder, so that it can be changed and saved like any database.
#include <QString>

class TConfiguration;

namespace TSampleCatalogue {
// The movie database to open for the sample: the shipped one, or its per-user copy (made on the
// first call; its loan file beside it, and the sample's artist and borrower files into the fixed
// folder when that has none); empty when no sample is shipped.
QString databaseToOpen(const TConfiguration &settings);
} // namespace TSampleCatalogue
