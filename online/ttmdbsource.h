#pragma once
// TMDb as a lookup source, through its API v3 with the user's own read-access token: a search
// gives a page of candidates (title, year, poster, summary), a candidate's detail its directors,
// cast with the characters played, genres, countries (in the catalogue's words), duration, the
// earliest of its release dates as year, its IMDb code and its page as link. Texts in French.
#include "tjsonlookupsource.h"
#include "tlookupconfiguration.h"

class TTmdbSource : public TJsonLookupSource
{
public:
    explicit TTmdbSource(const TLookupConfiguration &configuration);

    TLookupSourceKind kind() const override { return TLookupSourceKind::Tmdb; }
    QString name() const override;
    // Without a token: how to get one and where to put it.
    QString configurationProblem() const override;
    bool answersCodes() const override { return false; }
    // The title (the artist when no title is given); a year ending the title ("Alien 1979",
    // "Alien (1979)") narrows the search to that year.
    bool search(const QString &artist, const QString &title, int page) override;
    bool details(TAmazonDVD &candidate) override;

    // The largest number of actors taken from the cast, in billing order.
    static constexpr int MaxCast = 20;

protected:
    QList<QByteArray> headers() const override;
    QString errorOf(const QJsonObject &answer) const override;

private:
    void readCandidate(TAmazonDVD &film, const QJsonObject &movie) const;

    QString m_address;
    QString m_imageAddress;
    QString m_token;
};
