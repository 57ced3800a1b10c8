#pragma once
// Where the lookup finds its sources. The product service: the access key and secret key of the
// account, the associate tag of each site, the host of each site and the address of the
// reference-rate document, never built in. The film sources: the addresses of Wikidata and TMDb
// and of their pictures (the public ones by default) and the user's TMDb token. Read from
// "lookup.conf" beside the program, then from "lookup.conf" of the user's settings folder (which
// wins), then from the environment (which wins over both); the secret key and the TMDb token from
// the desktop keyring when it holds them.
#include "tamazonenums.h"

#include <QString>

#include <array>

class TSecretStore;

struct TLookupConfiguration
{
    // The file name looked for beside the program and in the user's settings folder.
    static QString fileName();
    // The keyring entry of the secret key.
    static QString secretKeyName();
    // The keyring entry of the TMDb read-access token.
    static QString tmdbTokenName();

    QString accessKey;
    QString secretKey;
    // By site; the United States tag also serves Japan and China when they have none.
    std::array<QString, TAmazonWebSiteCount> associateTags;
    // By site: a host name ("webservices.example.com", with ":port" when needed) for plain HTTP, or
    // an address starting with "https://" or "http://".
    std::array<QString, TAmazonWebSiteCount> hosts;
    QString ratesUrl;

    // [Wikidata] Address, ImageAddress (the file path address pictures are named after) and
    // Contact (named in the User-Agent; the program's web site when empty).
    QString wikidataAddress = QStringLiteral("https://www.wikidata.org");
    QString wikidataImageAddress = QStringLiteral("https://commons.wikimedia.org/wiki/Special:FilePath/");
    QString contact;
    // [TMDb] Address, ImageAddress (the picture's path is appended) and Token (better in the keyring).
    QString tmdbAddress = QStringLiteral("https://api.themoviedb.org");
    QString tmdbImageAddress = QStringLiteral("https://image.tmdb.org/t/p/w500");
    QString tmdbToken;

    // The three sources in turn; the keyring (when given and holding the secret) wins for the secret
    // key, the environment over everything.
    static TLookupConfiguration load(TSecretStore *keyring = nullptr);
    // One INI file's values over those already held (an empty value does not replace).
    void readFile(const QString &path);
    // The environment's values over those already held.
    void readEnvironment();

    // The site's tag (the United States one for Japan and China when theirs is not set).
    QString associateTag(TAmazonWebSite site) const;
    // The address of the site's endpoint ("http://host/onca/xml" or "https://host/onca/xml");
    // empty when the site has no host.
    QString endpoint(TAmazonWebSite site) const;

    // What the site still needs before a request can be sent, and where to put it; empty when it
    // is complete.
    QString missingText(TAmazonWebSite site) const;

    // The section and key of a site in the file ("US", "UK", "DE", "JP", "FR", "CA", "CN", "ES",
    // "IT"), also the end of its environment variables.
    static QString siteKey(TAmazonWebSite site);
};
