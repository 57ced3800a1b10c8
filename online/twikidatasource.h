#pragma once
// Wikidata as a lookup source, keyless, through its public Action API: the items whose labels match
// the search, kept when they are films, with the labels of the people, genres and countries they
// name asked in one more call (French labels, else English). A film gives its title, original
// title, directors, cast (with the characters played), genres, countries, the year of its earliest
// publication, its duration in minutes, its IMDb and TMDb codes, its poster (else its picture)
// through the picture file address, its description as summary and its page as link. Every request
// asks the service to refuse while its replicas lag (maxlag), and waits as it is then told.
#include "tjsonlookupsource.h"
#include "tlookupconfiguration.h"

#include <QHash>
#include <QStringList>

class TWikidataSource : public TJsonLookupSource
{
public:
    explicit TWikidataSource(const TLookupConfiguration &configuration);

    TLookupSourceKind kind() const override { return TLookupSourceKind::Wikidata; }
    QString name() const override;
    QString configurationProblem() const override;
    bool answersCodes() const override { return false; }
    // The title (the artist when no title is given); with both, the films of that artist when
    // there are any among those found.
    bool search(const QString &artist, const QString &title, int page) override;
    // The candidates are complete already.
    bool details(TAmazonDVD &) override { return true; }

    static constexpr int PageSize = 20;
    // The largest number of items one wbgetentities call may name.
    static constexpr int MaxIdsPerCall = 50;
    static constexpr int MaxLagSeconds = 5;

protected:
    QString errorOf(const QJsonObject &answer) const override;
    int busyWaitOf(const QJsonObject &answer) const override;

private:
    QString apiUrl(const QString &query) const;
    // The entities of the ids (labels and the parts asked), merged into entities; false on failure.
    bool fetchEntities(const QStringList &ids, const QString &props, QJsonObject *entities);
    std::unique_ptr<TAmazonDVD> filmOf(const QString &id, const QJsonObject &entity,
                                      const QHash<QString, QString> &labels) const;
    QString pictureUrl(const QString &fileName) const;

    QString m_address;
    QString m_imageAddress;
};
