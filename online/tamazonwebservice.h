#pragma once
// The client of the product lookup service: searches DVD products by keywords or looks one up by
// its code, signs every request, sends at most one request a second, and reads the answers into
// items (prices converted with the day's euro reference rates, package sizes into the main units).
// Each request blocks until the answer arrived; the object may live on a worker thread.
#include "tamazoncurrency.h"
#include "tamazondvd.h"
#include "tamazonenums.h"
#include "tamazonrequest.h"
#include "thttpclient.h"
#include "tlookupconfiguration.h"
#include "tsystemhttpclient.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QXmlStreamReader;

class TAmazonWebService
{
public:
    // The credentials, tags, hosts and rate address of the deployment (TLookupConfiguration::load()).
    explicit TAmazonWebService(TLookupConfiguration configuration = {});
    ~TAmazonWebService();
    TAmazonWebService(const TAmazonWebService &) = delete;
    TAmazonWebService &operator=(const TAmazonWebService &) = delete;

    // The normal transport and the alternative one. Both point at the service's own clients at
    // creation; a caller may set others (or nullptr: without a normal transport every request fails).
    // A request asks the client it goes through to keep error answers and to bound answers to
    // MaxAnswerBytes.
    THttpClient *Http = nullptr;
    TSystemHttpClient *IeHttp = nullptr;
    TAmazonWebSite WebSite = TAmazonWebSite::wsUS;
    TAmazonItemSearch ItemSearch = TAmazonItemSearch::isDVD;
    // The response groups of searches and of lookups.
    TAmazonResponseGroup SearchGroup = TAmazonResponseGroup::rgSmall;
    TAmazonResponseGroup ResultGroup = TAmazonResponseGroup::rgMedium;
    TAmazonMainCurrency MainCurrency = TAmazonMainCurrency::mcEUR;
    TAmazonLengthUnit MainLength = TAmazonLengthUnit::mlMillimeter;
    TAmazonWeightUnit MainWeight = TAmazonWeightUnit::mwGram;
    TAmazonIdType IdType = TAmazonIdType::itASIN;
    // Fetch the day's exchange rates before the first price is converted.
    bool LastRates = true;
    // Music only; no effect on DVDs.
    bool MergeDiscs = false;
    // Write each request's address and answers to files in SaveXmlFolder, for diagnosis.
    bool SaveXml = false;
    // The program's folder by default.
    QString SaveXmlFolder;
    // Send with the alternative transport; switches itself on when the normal transport receives
    // something that is not XML, and off when the alternative one does.
    bool AlternativeMode = false;

    // Requests are always signed: turning the signature off has no effect.
    bool Signature() const { return true; }
    void setSignature(bool) {}

    // An ItemLookup of the code with ResultGroup; true when at least one item came back.
    bool LookupItem(const QString &code, int page = 1);
    // An ItemSearch in the DVD index with SearchGroup, keywords and title joined by a blank; true
    // when at least one item came back.
    bool SearchItems(const QString &keywords, const QString &title, int page = 1);
    // Empties the target and fills it with copies of the result items.
    void CopyResults(std::vector<std::unique_ptr<TAmazonDVD>> &target) const;
    // Fetches the day's rates, once per service (a failure keeps the built-in rates and lets a later
    // call try again).
    void RefreshRates();

    // The items of the last request.
    const std::vector<std::unique_ptr<TAmazonDVD>> &Items() const { return m_items; }
    // The error of the last request (the transport's, the service's or the answer's); empty when none.
    const QString &LastError() const { return m_lastError; }
    // Of the last search: at most 100 results, 10 pages.
    int TotalResults() const { return m_totalResults; }
    int TotalPages() const { return m_totalPages; }
    // The last answer, indented.
    const QString &LastAnswer() const { return m_lastAnswer; }

    // What the configuration lacks for the current site, and where to put it; empty when a request
    // can be sent. The dialog asks it before anything else.
    QString ConfigurationProblem() const;
    const TLookupConfiguration &configuration() const { return m_configuration; }

    TAmazonCurrency &currency() { return m_currency; }
    const TAmazonCurrency &currency() const { return m_currency; }

    // Waits the given milliseconds between two requests; tests replace it (the time between
    // requests is measured with TClock).
    using Sleep = std::function<void(int milliseconds)>;
    void setSleep(Sleep sleep);

    // The least time between two requests, and the largest answer read.
    static constexpr int RequestIntervalMilliseconds = 1000;
    static constexpr qsizetype MaxAnswerBytes = 32 * 1024 * 1024;
    // The longest the transports wait for one answer.
    static constexpr int AnswerTimeoutSeconds = 90;
    // The deepest nesting of elements an answer may have; a real one has about ten levels.
    static constexpr int MaxAnswerDepth = 100;

private:
    bool request(TAmazonRequest::Parameters parameters);
    bool send(const QString &url);
    bool sendWith(const QString &url, bool alternative);
    bool parseAnswer(const QByteArray &answer);
    // The error messages inside the element the reader stands on (itself an Error when isError).
    void readErrors(QXmlStreamReader &reader, bool isError = false);
    void clearResults();
    void waitForTurn();
    void saveXml(const QString &name, const QByteArray &content) const;

    TLookupConfiguration m_configuration;
    THttpClient m_ownHttp;
    TSystemHttpClient m_ownIeHttp;
    TAmazonCurrency m_currency;
    std::vector<std::unique_ptr<TAmazonDVD>> m_items;
    QString m_lastError;
    QString m_lastAnswer;
    int m_totalResults = 0;
    int m_totalPages = 0;
    QDateTime m_lastRequest;
    TAmazonResponseGroup m_group = TAmazonResponseGroup::rgSmall;
    QString m_timestamp;
    Sleep m_sleep;
};
