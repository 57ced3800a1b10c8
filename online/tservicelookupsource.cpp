/*
 * Adapts the service client to the lookup source interface. Each request is forwarded to the
 * client, and takeResults copies the client's answers into the base class's items, totals and
 * error. The source and the client share one transport pointer, taken from the client at
 * construction and kept in step by setHttp. IdType is the client's own state, and each lookup sets
 * it first.
 */
#include "tservicelookupsource.h"

#include "tamazonwebservice.h"
#include "twebservicerules.h"

TServiceLookupSource::TServiceLookupSource(TAmazonWebService &service) : m_service(service)
{
    m_http = service.Http;
}

QString TServiceLookupSource::name() const
{
    return QStringLiteral("Service");
}

QString TServiceLookupSource::configurationProblem() const
{
    return m_service.ConfigurationProblem();
}

void TServiceLookupSource::setHttp(THttpClient *http)
{
    TLookupSource::setHttp(http);
    m_service.Http = http;
}

bool TServiceLookupSource::search(const QString &artist, const QString &title, int page)
{
    const bool found = m_service.SearchItems(artist, title, page);
    return takeResults(found, m_service.TotalResults());
}

bool TServiceLookupSource::lookupCode(const QString &code, int page)
{
    const TWebServiceRules::CodeCriterion criterion = TWebServiceRules::codeCriterion(code);
    // A code that passes the EAN check is sent in its cleaned form as an EAN; any other code is
    // sent as typed, as an ASIN.
    m_service.IdType = criterion.isEan ? TAmazonIdType::itEAN : TAmazonIdType::itASIN;
    const bool found = m_service.LookupItem(criterion.isEan ? criterion.code : code, page);
    // A code lookup's total is just the number of products it returned.
    return takeResults(found, int(m_service.Items().size()));
}

bool TServiceLookupSource::details(TAmazonDVD &candidate)
{
    // Details always look the candidate up by its ASIN, page 1, and take the first product
    // returned.
    m_service.IdType = TAmazonIdType::itASIN;
    if (!m_service.LookupItem(candidate.asin, 1) || m_service.Items().empty())
        return false;
    candidate.Assign(*m_service.Items().front());
    return true;
}

bool TServiceLookupSource::takeResults(bool found, int totalResults)
{
    // Old results are cleared first, so a failed request leaves no stale candidates; the client's
    // error is copied even on success.
    clearResults();
    m_lastError = m_service.LastError();
    if (!found)
        return false;
    m_service.CopyResults(m_items);
    m_totalPages = m_service.TotalPages();
    // The total never falls below the count on the page: if the service reports 0 but returns 3
    // items, the total is 3.
    m_totalResults = std::max(totalResults, int(m_items.size()));
    return !m_items.empty();
}
