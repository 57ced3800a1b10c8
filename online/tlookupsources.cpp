/*
 * Maps each lookup source kind to its menu and command-line name and back, turns the stored
 * LookupSource setting into a kind, and builds the matching source object. Service is the fallback
 * in both the name switch and the factory, so a kind value outside the listed cases still gets a
 * name and a source.
 */
#include "tlookupsources.h"

#include "tservicelookupsource.h"
#include "ttmdbsource.h"
#include "twikidatasource.h"

namespace TLookupSources {

QString name(TLookupSourceKind kind)
{
    // Service breaks out to the final return, so any value that is neither Wikidata nor Tmdb,
    // including an out-of-range cast, is named "Service".
    switch (kind) {
    case TLookupSourceKind::Wikidata: return QStringLiteral("Wikidata");
    case TLookupSourceKind::Tmdb: return QStringLiteral("TMDb");
    case TLookupSourceKind::Service: break;
    }
    return QStringLiteral("Service");
}

std::optional<TLookupSourceKind> fromName(const QString &text)
{
    // The text is trimmed and compared case-insensitively with each kind's name: " tmdb " gives
    // Tmdb, while an unknown text gives nullopt.
    for (const TLookupSourceKind kind : {TLookupSourceKind::Wikidata, TLookupSourceKind::Tmdb, TLookupSourceKind::Service})
        if (name(kind).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return kind;
    return std::nullopt;
}

TLookupSourceKind fromSetting(int value)
{
    // Only 1 and 2 are kept as they are; any other stored value, such as -1 or 7, reads as
    // Wikidata (0).
    return value == int(TLookupSourceKind::Tmdb) || value == int(TLookupSourceKind::Service) ? TLookupSourceKind(value)
                                                                                            : TLookupSourceKind::Wikidata;
}

std::unique_ptr<TLookupSource> make(TLookupSourceKind kind, const TLookupConfiguration &configuration,
                                    TAmazonWebService &service)
{
    switch (kind) {
    case TLookupSourceKind::Wikidata: return std::make_unique<TWikidataSource>(configuration);
    case TLookupSourceKind::Tmdb: return std::make_unique<TTmdbSource>(configuration);
    case TLookupSourceKind::Service: break;
    }
    // Only the Service source holds the service client; the other two are built from the
    // configuration alone.
    return std::make_unique<TServiceLookupSource>(service);
}

} // namespace TLookupSources
