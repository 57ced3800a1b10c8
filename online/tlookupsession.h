#pragma once
// What a web lookup window asks of the lookup sources, apart from the window: the product service
// and the three sources on one HTTP client that can be stopped, the source the settings choose (or
// the one that answers codes), the results of the last search and the products fetched since the
// last new search, with the choice of each.
#include "tamazonwebservice.h"
#include "tcachemovie.h"
#include "thttpclient.h"
#include "tlookupconfiguration.h"
#include "tlookupsource.h"

#include <QList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TConfiguration;

class TLookupSession
{
public:
    // Runs one request (on a thread of its own, as the window shows its progress); false when it
    // failed or was stopped.
    using Call = std::function<bool(const std::function<bool()> &request)>;

    explicit TLookupSession(TConfiguration &settings);
    ~TLookupSession();

    // New sources for the configuration; the results and products of the former ones go with them.
    void setConfiguration(const TLookupConfiguration &configuration);
    const TLookupConfiguration &configuration() const { return m_configuration; }
    THttpClient &http() { return m_http; }
    TAmazonWebService &service() { return *m_service; }

    // The request under way ends as soon as it can; resetStop() before the next one.
    void stop() { m_abort = true; }
    void resetStop() { m_abort = false; }
    bool stopRequested() const { return m_abort.load(); }

    // The source of the settings (LookupSource); the service's site is the WebService setting.
    TLookupSource &source();
    TLookupSource &sourceOf(TLookupSourceKind kind);
    // What the chosen source lacks before it can be asked; empty when a search can run.
    QString configurationProblem();
    // The source a search goes to: the chosen one, or for a code one that answers codes; nullptr
    // with the reason when there is none.
    TLookupSource *searchSource(bool byCode, QString *problem);
    // The address whose reachability tells whether the chosen source can be asked.
    QString sourceAddress() const;
    // The product service's site (WebService setting) and the currency its prices are shown in.
    static int siteCount();
    static QString siteCaption(int index);
    TAmazonWebSite site() const;
    TAmazonMainCurrency mainCurrency() const;
    QString currencySign() const;
    // The proxy, site and currency of the settings, before each request.
    void applySettings();

    // After a search of that page: the source's results become the session's (none when not found).
    void takeResults(TLookupSource *source, bool found, int page);
    const std::vector<std::unique_ptr<TAmazonDVD>> &results() const { return m_results; }
    void clearResults();
    int page() const { return m_page; }
    int totalPages() const { return m_totalPages; }

    const std::vector<std::unique_ptr<TCacheMovie>> &products() const { return m_cache; }
    void clearProducts() { m_cache.clear(); }
    // The product fetched for the result at the row; nullptr when none was fetched yet.
    TCacheMovie *fetchedProduct(int row) const;
    // The product of the result at the row, fetched (with its details when the source gives
    // them) when it was not yet; nullptr for no such row.
    TCacheMovie *product(int row, const Call &call);
    // The products chosen, in the order they were fetched; unchoose() after they were added.
    QList<const TCacheMovie *> chosenProducts() const;
    void unchoose();

private:
    TConfiguration &m_settings;
    THttpClient m_http;
    std::atomic_bool m_abort{false};
    std::unique_ptr<TAmazonWebService> m_service;
    TLookupConfiguration m_configuration;
    // By kind; the source of the results shown.
    std::array<std::unique_ptr<TLookupSource>, 3> m_sources;
    TLookupSource *m_resultSource = nullptr;
    std::vector<std::unique_ptr<TAmazonDVD>> m_results;
    std::vector<std::unique_ptr<TCacheMovie>> m_cache;
    int m_page = 0;
    int m_totalPages = 0;
};
