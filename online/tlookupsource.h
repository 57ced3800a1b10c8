#pragma once
// A place the web lookup finds films in: it turns a search (artist and title) or a code into a page
// of candidates, and a chosen candidate into its detailed record, the product record every source
// fills. The web lookup window and the command line talk to the sources through this interface
// only. Each request blocks until its answers arrived; a source may run on a worker thread.
#include "tamazondvd.h"

#include <QString>

#include <memory>
#include <vector>

class THttpClient;

// The LookupSource setting's values.
enum class TLookupSourceKind { Wikidata = 0, Tmdb = 1, Service = 2 };

class TLookupSource
{
public:
    using Items = std::vector<std::unique_ptr<TAmazonDVD>>;

    virtual ~TLookupSource();

    virtual TLookupSourceKind kind() const = 0;
    // The source's name, as the window's menu and the command line give it.
    virtual QString name() const = 0;
    // What the source needs before it can be asked, and how to give it, in French; empty when
    // it can be asked.
    virtual QString configurationProblem() const = 0;
    // A code (EAN) can be looked up.
    virtual bool answersCodes() const = 0;

    // A page (from 1) of the candidates for the artist and the title; false with the reason in
    // lastError() (empty when nothing was found).
    virtual bool search(const QString &artist, const QString &title, int page) = 0;
    // The products of a code, as typed; false when none came back.
    virtual bool lookupCode(const QString &code, int page);
    // The detailed record of a candidate, in place; false keeps the candidate as it was.
    virtual bool details(TAmazonDVD &candidate) = 0;
    // A line of the result list: the title, preceded by the director and " - " when asked.
    virtual QString resultLine(const TAmazonDVD &item, bool withDirector) const;

    // Every request goes through this transport, owned by the caller (its proxy, progress and
    // stop); without one the requests fail.
    virtual void setHttp(THttpClient *http) { m_http = http; }

    const Items &items() const { return m_items; }
    // Copies of the last request's candidates.
    void copyResults(Items &target) const;
    const QString &lastError() const { return m_lastError; }
    int totalResults() const { return m_totalResults; }
    int totalPages() const { return m_totalPages; }

protected:
    void clearResults();

    THttpClient *m_http = nullptr;
    Items m_items;
    QString m_lastError;
    int m_totalResults = 0;
    int m_totalPages = 0;
};
