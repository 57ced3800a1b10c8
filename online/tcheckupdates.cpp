/*
 * Finds the latest published version of the program in the news feed under WebSite, compares it
 * with the version block of the program file and reports the outcome through the checked signal.
 * CheckForUpdates either runs checkNow on the calling thread or copies its settings into a fresh
 * object on a worker thread. checkNow calls LatestVersion, which fetches the feed with THttpClient
 * and passes it to versionFromFeed, and evaluate then turns both version texts into a
 * TUpdateCheckResult. Every address is WebSite followed by a fixed path, most of them built on the
 * stem of Software.
 */
#include "tcheckupdates.h"

#include "tonlineip.h"
#include "tsiteconfiguration.h"
#include "tprogramfolder.h"
#include "tuserfolders.h"
#include "tversionblock.h"
#include "tversionnumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThread>
#include <QXmlStreamReader>

namespace {

// Drops both the plain apostrophe and the typographic one (U+2019), so names written with either
// give the same stem and match feed titles written either way.
QString withoutApostrophes(QString text)
{
    return text.remove(QLatin1Char('\'')).remove(QChar(0x2019));
}

// The feed request gives up after this long without an answer.
constexpr int FeedTimeoutSeconds = 30;
// A news feed is a few kilobytes.
constexpr qsizetype MaxFeedBytes = 1024 * 1024;
constexpr int VersionLength = 20;

} // namespace

TCheckUpdates::TCheckUpdates(QObject *parent) : QObject(parent)
{
    // The installed version is read from the running executable unless the caller points
    // programFile elsewhere before checking.
    programFile = QCoreApplication::applicationFilePath();
}

QString TCheckUpdates::siteFileName()
{
    return TSiteConfiguration::fileName();
}

QString TCheckUpdates::configuredWebSite()
{
    return TSiteConfiguration::webSite();
}

QString TCheckUpdates::noWebSiteText()
{
    return tr("Aucune adresse de site n'est configurée pour %1 : la recherche des mises à jour et les pages du "
              "site ne sont pas disponibles.\r\nIndiquez-la dans la variable d'environnement VIDORAMA_WEBSITE ou par "
              "la clé WebSite de la section [Site] du fichier %2 placé à côté du programme.")
        .arg(QStringLiteral("Vido'Rama"), siteFileName());
}

QString TCheckUpdates::stem() const
{
    return withoutApostrophes(Software.toLower());
}

QString TCheckUpdates::feedUrl() const
{
    return WebSite + QStringLiteral("/rss/news.xml");
}

QString TCheckUpdates::archiveUrl() const
{
    return WebSite + QStringLiteral("/download/") + stem() + QStringLiteral(".zip");
}

QString TCheckUpdates::signatureUrl() const
{
    return archiveUrl() + QStringLiteral(".sig");
}

QString TCheckUpdates::pageUrl(Page page) const
{
    switch (page) {
    case Page::Main:
        return WebSite + QStringLiteral("/index.htm");
    case Page::Software:
        // The stem is used twice, as the folder and as the page name: stem "abc" gives WebSite +
        // "/freeware/abc/abc.htm".
        return WebSite + QStringLiteral("/freeware/") + stem() + QLatin1Char('/') + stem() + QStringLiteral(".htm");
    case Page::Donation:
        return WebSite + QStringLiteral("/donnation.php");
    }
    return WebSite;
}

QString TCheckUpdates::InstalledVersion(const QString &programFile)
{
    return TVersionBlock::read(programFile);
}

QString TCheckUpdates::LatestVersion() const
{
    if (WebSite.isEmpty())
        return QString();
    // An onlineTest set by the caller replaces the reachability test; when either answers no, the
    // check ends with an empty version and no request is made.
    if (onlineTest ? !onlineTest() : !TOnlineIP::canReach(WebSite))
        return QString();
    // The feed request uses the configured proxy and its own tighter limits, 30 seconds and 1 MiB,
    // instead of the client's defaults.
    THttpClient client;
    client.setProxy(proxy);
    client.setTimeoutSeconds(FeedTimeoutSeconds);
    client.setMaxAnswerBytes(MaxFeedBytes);
    QByteArray feed;
    if (!client.get(feedUrl(), &feed))
        return QString();
    return versionFromFeed(feed, stem());
}

QString TCheckUpdates::versionFromFeed(const QByteArray &feed, const QString &stem)
{
    // The titles of the items of every child of the root, in document order.
    QXmlStreamReader reader(feed);
    // depth counts open elements: the root is 1, its children 2, their item children 3 and an
    // item's title 4. inItem stays true only while inside a depth-3 element named item.
    int depth = 0;
    bool inItem = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 3)
                inItem = reader.name() == QLatin1String("item");
            if (depth == 4 && inItem && reader.name() == QLatin1String("title")) {
                const QString title = withoutApostrophes(reader.readElementText(QXmlStreamReader::IncludeChildElements).toLower());
                --depth; // readElementText consumed the end of the title
                // A title that does not start with the stem is skipped and the scan goes on. The
                // first title that does start with it decides, even when it holds no " v".
                if (!title.startsWith(stem))
                    continue;
                const qsizetype at = title.indexOf(QLatin1String(" v"));
                // For stem "abc" and title "abc v2.10 beta", " v" is found at 3, so up to 20
                // characters from index 5 give "2.10 beta".
                return at < 0 ? QString() : title.mid(at + 2, VersionLength);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 3)
                inItem = false;
            --depth;
        }
    }
    // Malformed XML also ends here, because atEnd turns true on a read error; a broken feed gives
    // an empty version.
    return QString();
}

TUpdateCheckResult TCheckUpdates::evaluate(const QString &latest, const QString &installed, const QString &software,
                                           bool silent)
{
    TUpdateCheckResult result;
    result.latest = latest;
    result.installed = installed;
    const double latestNumber = TVersionNumber::of(latest.toLower());
    const double installedNumber = TVersionNumber::of(installed.toLower());
    // If either text is not a version TVersionNumber can read, the result keeps kind Nothing and
    // no text, silent or not.
    if (latestNumber == TVersionNumber::Unknown || installedNumber == TVersionNumber::Unknown)
        return result;
    // A newer published version is reported even in silent mode. The other two outcomes belong to
    // an explicit check only, so a silent check with an equal or older feed version stays Nothing.
    if (latestNumber > installedNumber) {
        result.kind = TUpdateCheckResult::Kind::Newer;
        result.text = tr("Vous utilisez actuellement la version %1 de %2.\rLa version %3 est disponible sur le site du "
                         "logiciel.")
                          .arg(installed, software, latest);
    } else if (!silent && latestNumber != installedNumber) {
        result.kind = TUpdateCheckResult::Kind::NotPublished;
        result.text = tr("Vous utilisez actuellement la version %1 de %2.\rCette version n'a pas encore été publiée sur "
                         "le site du logiciel.")
                          .arg(installed, software);
    } else if (!silent) {
        result.kind = TUpdateCheckResult::Kind::UpToDate;
        result.text =
            tr("Vous utilisez actuellement la version %1 de %2.\rIl s'agit de la version la plus récente du logiciel.")
                .arg(installed, software);
    }
    return result;
}

TUpdateCheckResult TCheckUpdates::checkNow(bool silent) const
{
    // Without a site, a silent check gives Nothing and an explicit one explains how to configure
    // it; no request is made either way.
    if (WebSite.isEmpty()) {
        TUpdateCheckResult result;
        if (!silent) {
            result.kind = TUpdateCheckResult::Kind::NoWebSite;
            result.text = noWebSiteText();
        }
        return result;
    }
    return evaluate(LatestVersion(), InstalledVersion(programFile), Software, silent);
}

void TCheckUpdates::CheckForUpdates(bool silent)
{
    if (!Threaded) {
        emit checked(checkNow(silent), silent);
        return;
    }
    // The worker makes its own check object from the settings of this one: nothing is shared, and
    // the outcome goes back through the application object, which outlives both.
    QThread *thread = QThread::create([software = Software, webSite = WebSite, proxySettings = proxy,
                                       file = programFile, online = onlineTest,
                                       receiver = QPointer<TCheckUpdates>(this), silent] {
        TCheckUpdates worker;
        worker.Software = software;
        worker.WebSite = webSite;
        worker.proxy = proxySettings;
        worker.programFile = file;
        worker.onlineTest = online;
        const TUpdateCheckResult result = worker.checkNow(silent);
        // Posting to the application object runs the lambda on the application's thread. The
        // QPointer becomes null if this object is destroyed in the meantime, and the result is
        // then dropped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, result, silent] {
                if (receiver)
                    emit receiver->checked(result, silent);
            },
            Qt::QueuedConnection);
    });
    // The thread object deletes itself once the check has run and posted its result.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
