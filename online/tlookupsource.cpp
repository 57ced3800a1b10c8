/*
 * Base behaviour shared by the lookup sources: a default code search that always fails with a
 * message, a result line that adds the release year for film sources, and copying or clearing the
 * held results.
 */
#include "tlookupsource.h"

#include "twebservicerules.h"

#include <QCoreApplication>

TLookupSource::~TLookupSource() = default;

bool TLookupSource::lookupCode(const QString &, int)
{
    // Cleared first, so a source without code search leaves no stale results behind.
    clearResults();
    m_lastError = QCoreApplication::translate("TLookupSource", "La source %1 ne recherche pas par code").arg(name());
    return false;
}

QString TLookupSource::resultLine(const TAmazonDVD &item, bool withDirector) const
{
    const QString line = TWebServiceRules::resultLine(item.title, item.director, withDirector);
    // The film sources tell homonyms apart by their year.
    if (item.theatricalReleaseYear.isEmpty() || kind() == TLookupSourceKind::Service)
        return line;
    return line + QStringLiteral(" (") + item.theatricalReleaseYear + QLatin1Char(')');
}

// Each item is copied into a new object, so the session's results outlive the source's next
// search.
void TLookupSource::copyResults(Items &target) const
{
    target.clear();
    for (const auto &item : m_items) {
        auto copy = std::make_unique<TAmazonDVD>(item->service());
        copy->Assign(*item);
        target.push_back(std::move(copy));
    }
}

void TLookupSource::clearResults()
{
    m_items.clear();
    m_lastError.clear();
    m_totalResults = 0;
    m_totalPages = 0;
}
