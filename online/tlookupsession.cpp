/*
 * Holds one lookup session: a product service and three sources, built together by
 * setConfiguration around a single HTTP client. The client's cancel check and the JSON sources'
 * stop checks all read the same atomic abort flag. The settings object is read at each call, so
 * the site, currency and chosen source follow it, and applySettings pushes them into the service
 * before requests. takeResults copies a search's results in, and product() turns a row into a
 * cached product, fetching its details once through the caller's Call.
 */
#include "tlookupsession.h"

#include "tamazoncurrency.h"
#include "tconfiguration.h"
#include "tjsonlookupsource.h"
#include "tlookupsources.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct SiteChoice
{
    const char *caption;
    TAmazonWebSite site;
};
// The WebService setting's order.
const SiteChoice Sites[] = {
    {"Amazon FR", TAmazonWebSite::wsFR}, {"Amazon US", TAmazonWebSite::wsUS},
    {"Amazon UK", TAmazonWebSite::wsUK}, {"Amazon CA", TAmazonWebSite::wsCA},
    {"Amazon DE", TAmazonWebSite::wsDE}, {"Amazon IT", TAmazonWebSite::wsIT},
    {"Amazon ES", TAmazonWebSite::wsES},
};
constexpr int SiteCount = int(std::size(Sites));

} // namespace

TLookupSession::TLookupSession(TConfiguration &settings) : m_settings(settings)
{
    // Reading the atomic flag lets stop(), called from another thread, cancel the transfer under
    // way.
    m_http.setCancelCheck([this] { return m_abort.load(); });
    // The user can stop a request sooner.
    m_http.setTimeoutSeconds(TAmazonWebService::AnswerTimeoutSeconds);
    // Builds the service and the sources from default values, so every member is usable before a
    // real configuration is set.
    setConfiguration(TLookupConfiguration());
}

TLookupSession::~TLookupSession()
{
    // The products point at the service; the results go first.
    m_cache.clear();
    m_results.clear();
}

void TLookupSession::setConfiguration(const TLookupConfiguration &configuration)
{
    // Cached products are built on the current service (see product()), so they and the results
    // are dropped before it is replaced. m_resultSource is cleared because its source is about to
    // be rebuilt.
    m_cache.clear();
    m_results.clear();
    m_resultSource = nullptr;
    m_configuration = configuration;
    m_service = std::make_unique<TAmazonWebService>(configuration);
    // The service goes through the session's client, so stop() reaches its requests too.
    m_service->Http = &m_http;
    if (m_service->IeHttp)
        m_service->IeHttp->setTimeoutSeconds(TAmazonWebService::AnswerTimeoutSeconds);
    m_service->ItemSearch = TAmazonItemSearch::isDVD;
    m_service->SearchGroup = TAmazonResponseGroup::rgSmall;
    m_service->ResultGroup = TAmazonResponseGroup::rgMedium;
    m_service->MainLength = TAmazonLengthUnit::mlMillimeter;
    m_service->MainWeight = TAmazonWeightUnit::mwGram;
    m_service->SaveXmlFolder = m_settings.programFolder;
    // The sources are made after the service because make receives it. Only sources that are JSON
    // sources get the stop check; the cast skips the others.
    for (const TLookupSourceKind kind :
         {TLookupSourceKind::Wikidata, TLookupSourceKind::Tmdb, TLookupSourceKind::Service}) {
        std::unique_ptr<TLookupSource> &source = m_sources.at(size_t(kind));
        source = TLookupSources::make(kind, configuration, *m_service);
        source->setHttp(&m_http);
        if (auto *json = dynamic_cast<TJsonLookupSource *>(source.get()))
            json->setStopCheck([this] { return m_abort.load(); });
    }
}

TLookupSource &TLookupSession::sourceOf(TLookupSourceKind kind)
{
    return *m_sources.at(size_t(kind));
}

TLookupSource &TLookupSession::source()
{
    return sourceOf(TLookupSources::fromSetting(m_settings.LookupSource));
}

QString TLookupSession::configurationProblem()
{
    // The site is refreshed first, so the service judges the site currently chosen in the
    // settings.
    m_service->WebSite = site();
    return source().configurationProblem();
}

TLookupSource *TLookupSession::searchSource(bool byCode, QString *problem)
{
    TLookupSource *chosen = &source();
    // For example, a code search whose chosen source does not answer codes goes to the service
    // instead. If the service lacks configuration, it fails with a message naming the chosen
    // source.
    if (byCode && !chosen->answersCodes()) {
        // A code goes to the source that answers codes, when it can be asked.
        TLookupSource &service = sourceOf(TLookupSourceKind::Service);
        if (!service.configurationProblem().isEmpty()) {
            *problem =
                QCoreApplication::translate(
                    "TWebServiceForm",
                    "%1 ne recherche pas par code EAN : seul le service de produits le fait (un site Amazon "
                    "du menu de la recherche), et il n'est pas configuré. Cherchez plutôt par artiste et "
                    "titre.")
                    .arg(chosen->name());
            return nullptr;
        }
        chosen = &service;
    }
    *problem = chosen->configurationProblem();
    return problem->isEmpty() ? chosen : nullptr;
}

QString TLookupSession::sourceAddress() const
{
    // Wikidata falls through to the return below, as does any value outside the three cases.
    switch (TLookupSources::fromSetting(m_settings.LookupSource)) {
    case TLookupSourceKind::Service:
        return m_service->configuration().endpoint(site());
    case TLookupSourceKind::Tmdb:
        return m_configuration.tmdbAddress;
    case TLookupSourceKind::Wikidata:
        break;
    }
    return m_configuration.wikidataAddress;
}

int TLookupSession::siteCount()
{
    return SiteCount;
}

QString TLookupSession::siteCaption(int index)
{
    // Out-of-range indexes are clamped: -1 gives the first caption and 99 the last.
    return QLatin1String(Sites[std::clamp(index, 0, SiteCount - 1)].caption);
}

TAmazonWebSite TLookupSession::site() const
{
    // A WebService setting out of range is clamped to the first or last site rather than failing.
    return Sites[std::clamp(m_settings.WebService, 0, SiteCount - 1)].site;
}

TAmazonMainCurrency TLookupSession::mainCurrency() const
{
    // Settings 0 to 5 name a currency; any other value falls back to the site's own currency.
    switch (m_settings.MainCurrency) {
    case 0:
        return TAmazonMainCurrency::mcEUR;
    case 1:
        return TAmazonMainCurrency::mcUSD;
    case 2:
        return TAmazonMainCurrency::mcJPY;
    case 3:
        return TAmazonMainCurrency::mcGBP;
    case 4:
        return TAmazonMainCurrency::mcCND;
    case 5:
        return TAmazonMainCurrency::mcFRF;
    default:
        break;
    }
    // The site's own currency; the Italian and Spanish sites sell in euros.
    switch (site()) {
    case TAmazonWebSite::wsUS:
        return TAmazonMainCurrency::mcUSD;
    case TAmazonWebSite::wsUK:
        return TAmazonMainCurrency::mcGBP;
    case TAmazonWebSite::wsCA:
        return TAmazonMainCurrency::mcCND;
    default:
        return TAmazonMainCurrency::mcEUR;
    }
}

QString TLookupSession::currencySign() const
{
    return TAmazonCurrency::sign(mainCurrency());
}

void TLookupSession::applySettings()
{
    m_service->WebSite = site();
    m_service->MainCurrency = mainCurrency();
    // The proxy is set on the shared client; IeHttp, when present, gets only the credentials here.
    m_http.setProxy(TProxySettings::fromConfiguration(m_settings));
    if (m_service->IeHttp)
        m_service->IeHttp->setProxyCredentials(m_settings.ProxyUser, m_settings.ProxyPassword);
}

void TLookupSession::takeResults(TLookupSource *source, bool found, int page)
{
    m_results.clear();
    // When nothing was found, no source is kept, so product() fetches no details for these rows.
    m_resultSource = found ? source : nullptr;
    m_page = page;
    m_totalPages = found ? source->totalPages() : 0;
    if (found)
        source->copyResults(m_results);
}

void TLookupSession::clearResults()
{
    m_resultSource = nullptr;
    m_results.clear();
    m_page = 0;
    m_totalPages = 0;
}

TCacheMovie *TLookupSession::fetchedProduct(int row) const
{
    if (row < 0 || row >= int(m_results.size()))
        return nullptr;
    // Matched by asin rather than by row, so a product fetched earlier is found again when its
    // result comes back in a later search.
    for (const auto &product : m_cache) {
        if (product->asin == m_results.at(size_t(row))->asin)
            return product.get();
    }
    return nullptr;
}

TCacheMovie *TLookupSession::product(int row, const Call &call)
{
    if (row < 0 || row >= int(m_results.size()))
        return nullptr;
    if (TCacheMovie *fetched = fetchedProduct(row))
        return fetched;
    TAmazonDVD &result = *m_results.at(size_t(row));
    // A detail lookup; when it fails the product keeps the search's data.
    applySettings();
    if (TLookupSource *source = m_resultSource) {
        // Details go into a copy, so a failed or stopped request cannot leave the result half
        // updated; only success copies them back.
        TAmazonDVD detailed(result.service());
        detailed.Assign(result);
        if (call([source, &detailed] { return source->details(detailed); }))
            result.Assign(detailed);
    }
    // Cached even when the details failed, so the next call for this row returns it without asking
    // again.
    auto product = std::make_unique<TCacheMovie>(m_service.get());
    product->Assign(result);
    m_cache.push_back(std::move(product));
    return m_cache.back().get();
}

QList<const TCacheMovie *> TLookupSession::chosenProducts() const
{
    QList<const TCacheMovie *> chosen;
    for (const auto &product : m_cache) {
        if (product->selected)
            chosen.append(product.get());
    }
    return chosen;
}

// Clears the selection only; the products stay cached.
void TLookupSession::unchoose()
{
    for (const auto &product : m_cache)
        product->selected = false;
}
