#pragma once
// The update check: reads the maker's news feed to learn the latest published version, compares
// it with the version of the running program file and hands the outcome over to be shown. Also
// the addresses of the maker's pages and of the release archive, all under WebSite.
#include "thttpclient.h"

#include <QObject>
#include <QString>
#include <functional>

struct TUpdateCheckResult
{
    enum class Kind
    {
        Nothing, // offline, no feed, no version: nothing is shown
        Newer, // the update dialog
        NotPublished, // the installed version is newer than the published one
        UpToDate,
        NoWebSite // no site address is configured
    };
    Kind kind = Kind::Nothing;
    // The message to show (empty for Nothing).
    QString text;
    QString installed;
    QString latest;
};

class TCheckUpdates : public QObject
{
    Q_OBJECT
public:
    enum class Page
    {
        Main,
        Software,
        Donation
    };

    explicit TCheckUpdates(QObject *parent = nullptr);

    QString Software;
    // Base of every address, without a trailing "/"; empty when the deployment names no site.
    QString WebSite;
    bool Threaded = false;
    bool Upgrade = true;
    TProxySettings proxy;
    // The program file whose version is the installed one.
    QString programFile;
    // Whether the feed can be reached at all; by default TOnlineIP's test for the site.
    std::function<bool()> onlineTest;

    // The configured site, without its trailing "/": the key WebSite of the section [Site] of
    // "site.conf" beside the program, then of that file in the user's settings folder, then the
    // environment variable VIDORAMA_WEBSITE, each winning over the one before.
    static QString configuredWebSite();
    static QString siteFileName();
    // The message shown when no site is configured.
    static QString noWebSiteText();

    // Software in lower case without apostrophes: "vidorama".
    QString stem() const;
    QString feedUrl() const;
    QString archiveUrl() const;
    // The detached Ed25519 signature of the archive, published beside it.
    QString signatureUrl() const;
    QString pageUrl(Page page) const;

    static QString InstalledVersion(const QString &programFile);
    // The version text of the feed's first item title that begins with the stem; empty when
    // offline, on any error or without such a title.
    QString LatestVersion() const;
    static QString versionFromFeed(const QByteArray &feed, const QString &stem);
    // What the check shows for these version texts.
    static TUpdateCheckResult evaluate(const QString &latest, const QString &installed, const QString &software,
                                       bool silent);

    // Threaded: the feed is read in a worker thread and the outcome comes back to this object's
    // thread. checked is emitted in every case, also for Nothing.
    void CheckForUpdates(bool silent);
    // The outcome of the check at once, on the calling thread.
    TUpdateCheckResult checkNow(bool silent) const;

signals:
    void checked(const TUpdateCheckResult &result, bool silent);
};
