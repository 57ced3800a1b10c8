#pragma once
// The signed product service as a lookup source: searches and code lookups of the service client,
// the detail of a candidate looked up by its product number. The service client stays its
// owner's (the window sets its site and currency).
#include "tlookupsource.h"

class TAmazonWebService;

class TServiceLookupSource : public TLookupSource
{
public:
    explicit TServiceLookupSource(TAmazonWebService &service);

    TLookupSourceKind kind() const override { return TLookupSourceKind::Service; }
    QString name() const override;
    QString configurationProblem() const override;
    bool answersCodes() const override { return true; }
    bool search(const QString &artist, const QString &title, int page) override;
    // A code that passes the EAN check is sent cleaned as an EAN, any other as a product number.
    bool lookupCode(const QString &code, int page) override;
    bool details(TAmazonDVD &candidate) override;
    void setHttp(THttpClient *http) override;

    TAmazonWebService &service() { return m_service; }

private:
    bool takeResults(bool found, int totalResults);

    TAmazonWebService &m_service;
};
