#pragma once
// vidorama-cli lookup: a search or a code lookup on the product lookup service, the items found
// printed as text. The service's configuration comes from lookup.conf and the environment.
#include <QStringList>

class TConfiguration;

namespace TLookupCli {
// words: the command line from "lookup" on.
int run(const QStringList &words, const TConfiguration &settings);
} // namespace TLookupCli
