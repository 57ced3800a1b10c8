/*
 * Tests the update check from several sides. It covers how a version string becomes a comparable
 * number and how the program's version is picked from the item titles of an RSS feed. It covers
 * which outcome and message follow from the published and installed versions, and a full check
 * against a local HTTP server. The fixture copies the test executable into a temporary folder once
 * per suite so each test can write a version block into it. Each test gets a fresh served site
 * folder and waits on the checked signal in an event loop. The last tests cover how site addresses
 * are built, where the site is configured and how the online state is detected.
 */
#include "tcheckupdates.h"
#include "tfixtures.h"
#include "tlocalhttpserver.h"
#include "tonlineip.h"
#include "tprogramfolder.h"
#include "tversionblock.h"
#include "tversionnumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(VersionNumberTest, LettersCountAsTwoDigitsAfterTheDecimalSeparator)
{
    const struct
    {
        const char *text;
        double number;
    } cases[] = {{"2.3b", 2.302}, {"2.3", 2.3},   {"2.10", 2.1},        {"2.3B", 2.302},   {"2.3z", 2.326},
                 {"3", 3},        {"", -1},       {"2.4 est prête", -1}, {"1.2.3", -1},     {"v2.3", 222.3}};
    // Streaming the text into the failure message names the case that failed.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TVersionNumber::of(QString::fromUtf8(c.text)), c.number) << c.text;
    // Installed 2.10 and published 2.3: 2.3 is offered as the newer one.
    EXPECT_GT(TVersionNumber::of(QStringLiteral("2.3")), TVersionNumber::of(QStringLiteral("2.10")));
}

// Builds a minimal RSS 2.0 document with one item per title, in the given order, each with a
// placeholder link. The channel has its own title, so the parser must skip titles that are not
// item titles. Titles are inserted as raw UTF-8 without escaping, so callers pass text without XML
// markup characters.
QByteArray feedWithTitles(const QStringList &titles)
{
    QByteArray feed = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Nouvelles</title>";
    for (const QString &title : titles)
        feed += "<item><title>" + title.toUtf8() + "</title><link>http://x/</link></item>";
    return feed + "</channel></rss>";
}

TEST(UpdateFeedTest, TheFirstTitleOfTheProgramGivesTheVersion)
{
    // Titles match this stem despite their apostrophe and capitals, so the comparison ignores
    // both.
    const QString stem = QStringLiteral("vidorama");
    // The first matching title wins even when a later one is higher. The text after v is lowered
    // in case and kept whole, trailing words included, and cut to 20 characters. A title where the
    // name is not at the start, a title without a v-number and an empty feed all give an empty
    // string.
    const struct
    {
        QStringList titles;
        const char *version;
    } cases[] = {
        {{QStringLiteral("Lira'Vo v3.1"), QStringLiteral("Vido'Rama v2.4"), QStringLiteral("Vido'Rama v2.2")}, "2.4"},
        {{QStringLiteral("VIDO'RAMA V2.5B")}, "2.5b"},
        // More words after the version: read, but no number.
        {{QStringLiteral("Vido'Rama v2.4 est disponible")}, "2.4 est disponible"},
        {{QStringLiteral("Vido'Rama v1234567890123456789012345")}, "12345678901234567890"},
        {{QStringLiteral("Sono'Dis v9.9"), QStringLiteral("Nouvelle version de Vido'Rama v3.0")}, ""},
        {{QStringLiteral("Vido'Rama sans numéro")}, ""},
        {{}, ""},
    };
    // Joining the titles with | makes the failing case readable in the output.
    for (const auto &c : cases)
        EXPECT_EQ(TCheckUpdates::versionFromFeed(feedWithTitles(c.titles), stem), QString::fromUtf8(c.version))
            << qPrintable(c.titles.join(QLatin1Char('|')));
    // Titles outside items or deeper down are not item titles; a broken document gives nothing.
    EXPECT_EQ(TCheckUpdates::versionFromFeed("<rss><channel><title>Vido'Rama v9</title><item><x><title>Vido'Rama "
                                             "v8</title></x></item></channel></rss>",
                                             stem),
              QString());
    // An item cut off mid-title is a parse error, so even a matching title read before the error
    // is dropped.
    EXPECT_EQ(TCheckUpdates::versionFromFeed("<rss><channel><item><title>Vido'Rama v2", stem), QString());
    // Text that is not XML at all also gives an empty string rather than failing.
    EXPECT_EQ(TCheckUpdates::versionFromFeed("pas du XML", stem), QString());
}

// evaluate compares the published and installed version numbers and, unless silent, phrases the
// outcome; in silent mode only a newer version is reported.
TEST(UpdateFeedTest, TheOutcomeDependsOnTheVersionsAndOnSilence)
{
    using Kind = TUpdateCheckResult::Kind;
    const QString software = QStringLiteral("Vido'Rama");
    // Installed newer than published gives NotPublished, and equal gives UpToDate. Silence turns
    // both into Nothing with an empty text. A version that cannot be read, on either side, gives
    // Nothing even when not silent. Messages use a lone carriage return between their two
    // sentences.
    const struct
    {
        const char *latest;
        const char *installed;
        bool silent;
        Kind kind;
        const char *text;
    } cases[] = {
        {"2.3b", "2.3", true, Kind::Newer,
         "Vous utilisez actuellement la version 2.3 de Vido'Rama.\rLa version 2.3b est disponible sur le site du "
         "logiciel."},
        {"2.3", "2.10", false, Kind::Newer, nullptr},
        {"2.3", "2.4", false, Kind::NotPublished,
         "Vous utilisez actuellement la version 2.4 de Vido'Rama.\rCette version n'a pas encore été publiée sur le "
         "site du logiciel."},
        {"2.3b", "2.3b", false, Kind::UpToDate,
         "Vous utilisez actuellement la version 2.3b de Vido'Rama.\rIl s'agit de la version la plus récente du "
         "logiciel."},
        {"2.3", "2.4", true, Kind::Nothing, ""},
        {"2.3b", "2.3b", true, Kind::Nothing, ""},
        {"2.4 est disponible", "2.3", false, Kind::Nothing, ""},
        {"", "2.3", false, Kind::Nothing, ""},
        {"2.4", "", false, Kind::Nothing, ""},
    };
    for (const auto &c : cases) {
        const TUpdateCheckResult result = TCheckUpdates::evaluate(QString::fromUtf8(c.latest),
                                                                  QString::fromUtf8(c.installed), software, c.silent);
        EXPECT_EQ(result.kind, c.kind) << c.latest << " / " << c.installed;
        // Cases with a null text check only the kind, such as 2.3 over 2.10, whose wording follows
        // the first case.
        if (c.text) {
            EXPECT_EQ(result.text, QString::fromUtf8(c.text));
        }
    }
}

// The check against a site on 127.0.0.1 and a program file whose version block the test writes.
class UpdateCheckTest : public testing::Test
{
protected:
    // Runs once for the suite: copying the running test executable gives the check a real program
    // file whose version block each test rewrites.
    static void SetUpTestSuite()
    {
        s_program = new QTemporaryDir;
        QFile::copy(QCoreApplication::applicationFilePath(), programFile());
    }
    // Deleting the QTemporaryDir removes the copied program with its folder.
    static void TearDownTestSuite()
    {
        delete s_program;
        s_program = nullptr;
    }
    // Only usable between SetUpTestSuite and TearDownTestSuite, since s_program is null outside
    // them.
    static QString programFile() { return s_program->filePath(QStringLiteral("vidorama")); }

    // Each test gets an empty site folder with an rss subfolder, served over HTTP on this
    // computer. The check reads the installed version from the copied program and runs in a worker
    // thread.
    void SetUp() override
    {
        QDir(m_site.path()).mkpath(QStringLiteral("rss"));
        m_server = std::make_unique<TLocalHttpServer>(m_site.path());
        ASSERT_TRUE(m_server->started());
        m_check.Software = QStringLiteral("Vido'Rama");
        // The trailing slash of the server URL is dropped because the check adds its own before
        // rss/news.xml, as the address test below shows.
        m_check.WebSite = m_server->url(QString()).chopped(1);
        m_check.Threaded = true;
        m_check.programFile = programFile();
    }

    // Writes or overwrites the feed at the path the check reads, rss/news.xml under the site root.
    void publish(const QByteArray &feed)
    {
        TFixtures::writeBytes(m_site.filePath(QStringLiteral("rss/news.xml")), feed);
    }

    // Runs one check and blocks until checked is emitted or 30 seconds pass. On timeout the
    // outcome keeps its default kind and the text (no answer), which then shows in the failed
    // expectation. The connection is removed afterwards so the next call does not also run this
    // lambda, which refers to locals of this call.
    TUpdateCheckResult check(bool silent)
    {
        TUpdateCheckResult outcome;
        outcome.text = QStringLiteral("(no answer)");
        QEventLoop loop;
        const auto connection = QObject::connect(&m_check, &TCheckUpdates::checked,
                                                 [&](const TUpdateCheckResult &result, bool wasSilent) {
                                                     // The signal must report the same silent flag the
                                                     // check was started with.
                                                     EXPECT_EQ(wasSilent, silent);
                                                     outcome = result;
                                                     loop.quit();
                                                 });
        // With the loop as context, the pending timeout is dropped once the loop goes out of
        // scope.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        m_check.CheckForUpdates(silent);
        loop.exec();
        QObject::disconnect(connection);
        return outcome;
    }

    // Shared by all tests of the suite; created in SetUpTestSuite and deleted in
    // TearDownTestSuite.
    static QTemporaryDir *s_program;
    // Declared before m_server, so the server is destroyed before the folder it serves.
    QTemporaryDir m_site;
    std::unique_ptr<TLocalHttpServer> m_server;
    TCheckUpdates m_check;
};

QTemporaryDir *UpdateCheckTest::s_program = nullptr;

// The installed version is fixed at 2.3, and each case publishes a feed and runs an interactive
// then a silent check. Only Newer survives silence. 2.x.1 is read from the title but is not a
// number, and an HTML page is not a feed, so both give Nothing.
TEST_F(UpdateCheckTest, NewerEqualOlderAndUnreadableVersionsInAWorkerThread)
{
    using Kind = TUpdateCheckResult::Kind;
    ASSERT_TRUE(TVersionBlock::write(programFile(), QStringLiteral("2.3")));
    const struct
    {
        QByteArray feed;
        Kind interactive;
        Kind silent;
    } cases[] = {
        {feedWithTitles({QStringLiteral("Vido'Rama v2.3b")}), Kind::Newer, Kind::Newer},
        {feedWithTitles({QStringLiteral("Vido'Rama v2.3")}), Kind::UpToDate, Kind::Nothing},
        {feedWithTitles({QStringLiteral("Vido'Rama v2.2")}), Kind::NotPublished, Kind::Nothing},
        {feedWithTitles({QStringLiteral("Vido'Rama v2.x.1")}), Kind::Nothing, Kind::Nothing},
        {"<html><body>Maintenance</body></html>", Kind::Nothing, Kind::Nothing},
    };
    for (const auto &c : cases) {
        publish(c.feed);
        // The interactive result also carries both version strings, checked only when the outcome
        // is Newer.
        const TUpdateCheckResult interactive = check(false);
        EXPECT_EQ(interactive.kind, c.interactive) << c.feed.constData();
        EXPECT_EQ(check(true).kind, c.silent) << c.feed.constData();
        if (c.interactive == Kind::Newer) {
            EXPECT_EQ(interactive.installed, QStringLiteral("2.3"));
            EXPECT_EQ(interactive.latest, QStringLiteral("2.3b"));
        }
    }
}

TEST_F(UpdateCheckTest, NoFeedOfflineAndNoSiteShowNothingButTheMissingSiteIsSaid)
{
    using Kind = TUpdateCheckResult::Kind;
    ASSERT_TRUE(TVersionBlock::write(programFile(), QStringLiteral("2.3")));
    // No feed on the site.
    EXPECT_EQ(check(false).kind, Kind::Nothing);

    // With a feed that would otherwise give Newer, a check told it is offline gives Nothing.
    publish(feedWithTitles({QStringLiteral("Vido'Rama v2.4")}));
    // onlineTest replaces the online detection; returning false makes the check act as if offline.
    m_check.onlineTest = [] { return false; };
    EXPECT_EQ(check(false).kind, Kind::Nothing);
    // Clearing onlineTest returns the check to its own detection.
    m_check.onlineTest = nullptr;
    // A site on this computer needs no network.
    EXPECT_EQ(check(false).kind, Kind::Newer);

    // With no site configured, the interactive check says so and names the environment variable
    // that sets it, while the silent one stays quiet.
    m_check.WebSite.clear();
    const TUpdateCheckResult missing = check(false);
    EXPECT_EQ(missing.kind, Kind::NoWebSite);
    EXPECT_TRUE(missing.text.contains(QStringLiteral("VIDORAMA_WEBSITE"))) << qPrintable(missing.text);
    EXPECT_EQ(check(true).kind, Kind::Nothing);
}

// The URL builders join the site address with fixed paths, using the lower-case stem of the
// program's name for the archive, its signature and the program page.
TEST(UpdateSiteTest, AddressesAreMadeFromTheSiteAndTheProgramName)
{
    TCheckUpdates site;
    site.Software = QStringLiteral("Vido'Rama");
    site.WebSite = QStringLiteral("https://exemple.test/logiciels");
    EXPECT_EQ(site.feedUrl(), QStringLiteral("https://exemple.test/logiciels/rss/news.xml"));
    EXPECT_EQ(site.archiveUrl(), QStringLiteral("https://exemple.test/logiciels/download/vidorama.zip"));
    EXPECT_EQ(site.signatureUrl(), QStringLiteral("https://exemple.test/logiciels/download/vidorama.zip.sig"));
    EXPECT_EQ(site.pageUrl(TCheckUpdates::Page::Main), QStringLiteral("https://exemple.test/logiciels/index.htm"));
    EXPECT_EQ(site.pageUrl(TCheckUpdates::Page::Software),
              QStringLiteral("https://exemple.test/logiciels/freeware/vidorama/vidorama.htm"));
    EXPECT_EQ(site.pageUrl(TCheckUpdates::Page::Donation), QStringLiteral("https://exemple.test/logiciels/donnation.php"));

    // The file beside the program, the user's over it, the environment over both.
    QTemporaryDir program;
    QTemporaryDir config;
    // XDG_CONFIG_HOME is saved and pointed at a temporary folder so only this test's user file can
    // be found; the saved value is put back at the end.
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // site.conf beside the program is looked for in this overridden folder, given with a trailing
    // slash.
    TProgramFolder::override(program.path() + QLatin1Char('/'));
    // With no file and no variable, no site is configured.
    EXPECT_EQ(TCheckUpdates::configuredWebSite(), QString());
    // CRLF line ends are read, and the trailing slash of the address is removed.
    TFixtures::writeBytes(program.filePath(QStringLiteral("site.conf")), "[Site]\r\nWebSite=http://programme.test/\r\n");
    EXPECT_EQ(TCheckUpdates::configuredWebSite(), QStringLiteral("http://programme.test"));
    // The user file lives in a Vidorama folder under the config home and wins over the program's
    // file.
    QDir(config.path()).mkpath(QStringLiteral("Vidorama"));
    TFixtures::writeBytes(config.filePath(QStringLiteral("Vidorama/site.conf")), "[Site]\nWebSite=http://utilisateur.test\n");
    EXPECT_EQ(TCheckUpdates::configuredWebSite(), QStringLiteral("http://utilisateur.test"));
    // The environment variable wins over both files, and every trailing slash is stripped, here
    // two.
    qputenv("VIDORAMA_WEBSITE", "http://127.0.0.1:8080/site//");
    EXPECT_EQ(TCheckUpdates::configuredWebSite(), QStringLiteral("http://127.0.0.1:8080/site"));
    // The variable, the folder override and the config home are process-wide, so they are undone
    // for later tests.
    qunsetenv("VIDORAMA_WEBSITE");
    TProgramFolder::override(QString());
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

// isOnlineAddress is false for an empty address and for IPv4 and IPv6 loopback, and true for a
// private LAN address. canReach accepts sites on this computer given by number or as localhost.
TEST(OnlineIPTest, OnlineMeansAnAddressOtherThanLoopbackOrASiteOnThisComputer)
{
    EXPECT_FALSE(TOnlineIP::isOnlineAddress(QString()));
    EXPECT_FALSE(TOnlineIP::isOnlineAddress(QStringLiteral("127.0.0.1")));
    EXPECT_FALSE(TOnlineIP::isOnlineAddress(QStringLiteral("::1")));
    EXPECT_TRUE(TOnlineIP::isOnlineAddress(QStringLiteral("192.168.1.20")));
    EXPECT_TRUE(TOnlineIP::canReach(QStringLiteral("http://127.0.0.1:8080/site")));
    EXPECT_TRUE(TOnlineIP::canReach(QStringLiteral("http://localhost/site")));
    // The address found is one of this computer's, never a fixed one.
    const QString address = TOnlineIP::currentAddress();
    EXPECT_FALSE(address.startsWith(QStringLiteral("127.")));

    // A new detector starts with the current address and the online state derived from it.
    TOnlineIP detector;
    EXPECT_EQ(detector.IP(), address);
    EXPECT_EQ(detector.Online(), TOnlineIP::isOnlineAddress(address));
    // OnChanged is counted to show that changing the interval or disabling the detector emits
    // nothing while the state stays the same.
    int changes = 0;
    QObject::connect(&detector, &TOnlineIP::OnChanged, [&changes](bool) { ++changes; });
    detector.setDispatchInterval(5000);
    EXPECT_EQ(detector.DispatchInterval(), 5000);
    detector.setEnabled(false);
    EXPECT_EQ(changes, 0) << "no change of state, no event";
}

} // namespace
