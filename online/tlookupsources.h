#pragma once
// The lookup sources by kind: their names (as the menu and the command line give them) and the
// making of each from the configuration.
#include "tlookupconfiguration.h"
#include "tlookupsource.h"

#include <memory>
#include <optional>

class TAmazonWebService;

namespace TLookupSources {

// "Wikidata", "TMDb", "Service".
QString name(TLookupSourceKind kind);
// The kind of a name, in any case ("wikidata", "tmdb", "service").
std::optional<TLookupSourceKind> fromName(const QString &name);
// The kind the LookupSource setting holds (Wikidata for any value it does not know).
TLookupSourceKind fromSetting(int value);
// The service source speaks through the given service client, which must outlive it.
std::unique_ptr<TLookupSource> make(TLookupSourceKind kind, const TLookupConfiguration &configuration,
                                    TAmazonWebService &service);

} // namespace TLookupSources
