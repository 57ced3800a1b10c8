/*
 * Runs the lookup command against local HTTP servers, configured only through environment
 * variables, and checks its printed fields, exit codes and messages. LookupCliTest copies the
 * files of the lookup folder into a served temporary folder, starts a server script on it and
 * points XDG_CONFIG_HOME at an empty temporary folder; configure() then exports the keys, host and
 * tag the command needs. SilentServiceTest swaps the host for a TCP listener that accepts
 * connections and never replies, to test the time limit and Ctrl+C. FilmLookupCliTest points the
 * Wikidata and TMDb addresses at a separate local server. Each TearDown restores XDG_CONFIG_HOME
 * and unsets the variables its tests set.
 */
#include "../online/tfilmsourcesserver.h"
#include "../online/tlocalhttpserver.h"
#include "tclirun.h"
#include "tfixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// vidorama-cli lookup against the stand-in service, configured through the environment only.
class LookupCliTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both temporary folders must exist before files are copied or the environment is changed.
        ASSERT_TRUE(m_served.isValid() && m_config.isValid());
        const QDir fixtures(TFixtures::path(QStringLiteral("lookup")));
        // Every regular file of the lookup folder is copied, and a failed copy stops the setup.
        for (const QString &name : fixtures.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fixtures.filePath(name), m_served.filePath(name)));
        // The server script gets the same secret key that configure() later exports to the
        // command.
        m_server = std::make_unique<TLocalHttpServer>(m_served.path(), QStringLiteral("lookup_server.py"),
                                                      QStringList{QStringLiteral("cli-secret")});
        ASSERT_TRUE(m_server->started());
        // The previous value is kept so TearDown can put it back after the test.
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        // These are unset after each test so the next one starts without them;
        // SaysWhatIsMissingAndWhatFailed depends on that for its first call.
        for (const char *name : {"VIDORAMA_LOOKUP_ACCESS_KEY", "VIDORAMA_LOOKUP_SECRET_KEY",
                                 "VIDORAMA_LOOKUP_HOST_FR", "VIDORAMA_LOOKUP_TAG_FR"})
            qunsetenv(name);
    }
    void configure()
    {
        qputenv("VIDORAMA_LOOKUP_ACCESS_KEY", "AKIDCLI");
        qputenv("VIDORAMA_LOOKUP_SECRET_KEY", "cli-secret");
        // chopped(1) drops the last character of the URL built for an empty path.
        qputenv("VIDORAMA_LOOKUP_HOST_FR", m_server->url({}).chopped(1).toUtf8());
        qputenv("VIDORAMA_LOOKUP_TAG_FR", "cli-21");
    }

    QTemporaryDir m_served;
    QTemporaryDir m_config;
    QByteArray m_savedConfigHome;
    std::unique_ptr<TLocalHttpServer> m_server;
};

TEST_F(LookupCliTest, PrintsTheItemsOfASearchOrACode)
{
    // The variables must be set before runCli, because the command takes its configuration from
    // the environment it inherits.
    configure();
    CliRun run = runCli({QStringLiteral("lookup"), QStringLiteral("--source"), QStringLiteral("service"),
                         QStringLiteral("--search"), QStringLiteral("Amelie"), QStringLiteral("--title"),
                         QStringLiteral("Poulain")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_TRUE(run.lines.contains(QByteArray("Titre : Le Fabuleux Destin d'Amélie Poulain")));
    EXPECT_EQ(run.lines.last(), QByteArray("2 films trouvés"));

    // A code that passes the EAN check is cleaned and sent as an EAN.
    run = runCli({QStringLiteral("lookup"), QStringLiteral("--code"), QStringLiteral("3-344428-012342")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    // The hyphens are gone from the printed EAN: 3-344428-012342 becomes 3344428012342.
    EXPECT_TRUE(run.lines.contains(QByteArray("EAN : 3344428012342")));
    EXPECT_TRUE(run.lines.contains(QByteArray("Durée : 122")));

    run = runCli({QStringLiteral("lookup"), QStringLiteral("--code"), QStringLiteral("B000Q6GX4K"),
                  QStringLiteral("--currency"), QStringLiteral("EUR")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    // --currency EUR shows in the price line as the amount with a decimal comma, then the currency
    // code.
    EXPECT_TRUE(run.lines.contains(QByteArray("Prix : 14,99 EUR")));
}

TEST_F(LookupCliTest, SaysWhatIsMissingAndWhatFailed)
{
    // With nothing configured the call fails with status 2, and the message names the missing
    // variables, among them the access key and the tag.
    CliRun run = runCli({QStringLiteral("lookup"), QStringLiteral("--code"), QStringLiteral("B000Q6GX4K")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("VIDORAMA_LOOKUP_ACCESS_KEY"))) << qPrintable(run.errors);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("VIDORAMA_LOOKUP_TAG_FR"))) << qPrintable(run.errors);

    configure();
    // A search that finds nothing gives status 2, and the error text carries the service's own
    // message.
    run = runCli({QStringLiteral("lookup"), QStringLiteral("--source"), QStringLiteral("service"),
                  QStringLiteral("--search"), QStringLiteral("nothing found")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("We did not find any matches for your request.")));

    // Each of these calls is malformed and must give status 1: no option at all, both --code and
    // --search, an unknown --site, and an unsupported --source.
    for (const QStringList &wrong :
         {QStringList{QStringLiteral("lookup")},
          QStringList{QStringLiteral("lookup"), QStringLiteral("--code"), QStringLiteral("1"),
                      QStringLiteral("--search"), QStringLiteral("x")},
          QStringList{QStringLiteral("lookup"), QStringLiteral("--site"), QStringLiteral("XX"),
                      QStringLiteral("--code"), QStringLiteral("1")},
          QStringList{QStringLiteral("lookup"), QStringLiteral("--source"), QStringLiteral("imdb"),
                      QStringLiteral("--search"), QStringLiteral("x")}})
        EXPECT_EQ(runCli(wrong).exitCode, 1) << qPrintable(wrong.join(QLatin1Char(' ')));
}

TEST_F(LookupCliTest, ADeeplyNestedAnswerIsRefusedAtOnce)
{
    configure();
    // 4 000 levels in 64 KB: refused in one pass, never indented nor read.
    QByteArray deep = "<?xml version=\"1.0\"?><ItemSearchResponse><Items><Item>";
    // Opening and closing tags are added in two separate loops, so the answer nests 4000 levels
    // deep inside Item, far past the 100-level limit the message names.
    for (int i = 0; i < 4000; ++i)
        deep += "<a>";
    for (int i = 0; i < 4000; ++i)
        deep += "</a>";
    deep += "<ASIN>B1</ASIN></Item></Items></ItemSearchResponse>";
    // Saved in the served folder; the search for "deep" is expected to be answered with this file.
    TFixtures::writeBytes(m_served.filePath(QStringLiteral("deep.xml")), deep);
    const CliRun run = runCli({QStringLiteral("lookup"), QStringLiteral("--source"), QStringLiteral("service"),
                               QStringLiteral("--search"), QStringLiteral("deep")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("imbriqués sur plus de 100 niveaux"))) << qPrintable(run.errors);
}

// A service that accepts the connection and never answers.
class SilentServiceTest : public LookupCliTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first so the server and the configuration folder exist. Then
        // configure() sets every variable, and the host is overwritten to point at the silent
        // listener.
        LookupCliTest::SetUp();
        // Listening on the loopback address with a port the system picks, which is read back
        // through serverPort().
        ASSERT_TRUE(m_silent.listen(QHostAddress::LocalHost));
        configure();
        qputenv("VIDORAMA_LOOKUP_HOST_FR", QStringLiteral("http://127.0.0.1:%1").arg(m_silent.serverPort()).toUtf8());
    }
    QTcpServer m_silent;
};

TEST_F(SilentServiceTest, TheLookupEndsAtItsTimeLimit)
{
    QElapsedTimer clock;
    // The listener never sends a byte, so only the 1-second limit can end the call, and it must
    // end well within 15 seconds.
    clock.start();
    const CliRun run = runCli({QStringLiteral("lookup"), QStringLiteral("--timeout"), QStringLiteral("1"),
                               QStringLiteral("--code"), QStringLiteral("B000Q6GX4K")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("délai de 1 secondes"))) << qPrintable(run.errors);
    // A time limit of 0 is refused as a wrong call with status 1.
    EXPECT_EQ(runCli({QStringLiteral("lookup"), QStringLiteral("--timeout"), QStringLiteral("0"),
                      QStringLiteral("--code"), QStringLiteral("B000Q6GX4K")})
                  .exitCode,
              1);
}

TEST_F(SilentServiceTest, CtrlCStopsTheLookupWithItsStatusAndMessage)
{
    // Started directly with QProcess so the test holds its process id and can signal it while it
    // runs.
    QProcess cli;
    cli.start(QStringLiteral(VR_CLI_PATH), {QStringLiteral("lookup"), QStringLiteral("--code"), QStringLiteral("B000Q6GX4K")});
    ASSERT_TRUE(cli.waitForStarted());
    // Once the request is under way: the server has the connection.
    QElapsedTimer clock;
    clock.start();
    // Polls in 100 ms steps for up to 10 seconds until the command has connected, so the signal
    // arrives during the request and not during startup.
    while (!m_silent.hasPendingConnections() && clock.elapsed() < 10000)
        m_silent.waitForNewConnection(100);
    ASSERT_TRUE(m_silent.hasPendingConnections()) << "the lookup never connected";
    ::kill(pid_t(cli.processId()), SIGINT);
    // After SIGINT, the same signal Ctrl+C sends, the command must exit by itself within 5
    // seconds.
    clock.restart();
    ASSERT_TRUE(cli.waitForFinished(10000)) << "vidorama-cli did not stop on Ctrl+C";
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    // 130 is the shell convention for an exit after SIGINT: 128 plus the signal number 2.
    // NormalExit shows the process exited on its own and was not killed by the signal.
    EXPECT_EQ(cli.exitCode(), 130);
    const QString errors = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("vidorama-cli: interrupted"))) << qPrintable(errors);
}

// vidorama-cli lookup on the film sources, pointed at their stand-in through the environment.
class FilmLookupCliTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The film server must be started and the configuration folder must exist before the
        // environment points at them.
        ASSERT_TRUE(m_films.started() && m_config.isValid());
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // Both sources point at the same local address.
        qputenv("VIDORAMA_LOOKUP_WIKIDATA", m_films.address().toUtf8());
        qputenv("VIDORAMA_LOOKUP_TMDB", m_films.address().toUtf8());
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        for (const char *name : {"VIDORAMA_LOOKUP_WIKIDATA", "VIDORAMA_LOOKUP_TMDB", "VIDORAMA_LOOKUP_TMDB_TOKEN"})
            qunsetenv(name);
    }

    TFilmSourcesServer m_films;
    QTemporaryDir m_config;
    QByteArray m_savedConfigHome;
};

TEST_F(FilmLookupCliTest, PrintsTheFilmsOfEachSourceInFrench)
{
    // Wikidata by default.
    CliRun run = runCli({QStringLiteral("lookup"), QStringLiteral("--search"), QStringLiteral("Alien")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    // Each line is a French field name, " : ", then the value, and list values are joined with ",
    // ".
    for (const char *line : {"Wikidata : Q103569", "Titre : Alien, le huitième passager", "Titre original : Alien",
                             "Réalisateur : Ridley Scott", "Genre : Science-fiction, Horreur",
                             "Nationalité : États-Unis, Royaume-Uni", "Durée : 117 minutes", "Année de sortie : 1979",
                             "Artiste : Sigourney Weaver (Actor) - Ellen Ripley", "IMDb : tt0078748"})
        EXPECT_TRUE(run.lines.contains(QByteArray(line))) << line;
    // The count of films found is always the last line.
    EXPECT_EQ(run.lines.last(), QByteArray("2 films trouvés"));

    // TMDb: each candidate in detail; the token from the environment.
    qputenv("VIDORAMA_LOOKUP_TMDB_TOKEN", TFilmSourcesServer::Token);
    run = runCli({QStringLiteral("lookup"), QStringLiteral("--source"), QStringLiteral("tmdb"), QStringLiteral("--search"),
                  QStringLiteral("Alien")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_TRUE(run.lines.contains(QByteArray("Artiste : Tom Skerritt (Actor) - Dallas")));
    EXPECT_TRUE(run.lines.contains(QByteArray("Nationalité : Royaume-Uni, États-Unis")));
    EXPECT_EQ(run.lines.last(), QByteArray("2 films trouvés"));
}

TEST_F(FilmLookupCliTest, NothingFoundOrNoAnswerIsStatusTwoWithTheReason)
{
    // Each case must end with status 2 and an error text containing its reason: nothing found, an
    // error answer, a missing TMDb token, and a code lookup while the service is not configured.
    const struct
    {
        QStringList arguments;
        const char *reason;
    } cases[] = {
        {{QStringLiteral("--search"), QStringLiteral("Rien du tout")}, "Aucun film n'a été trouvé"},
        {{QStringLiteral("--search"), QStringLiteral("error")}, "A database query error has occurred."},
        {{QStringLiteral("--source"), QStringLiteral("tmdb"), QStringLiteral("--search"), QStringLiteral("Alien")},
         "VIDORAMA_LOOKUP_TMDB_TOKEN"},
        // Only the service answers codes, and it is not configured.
        {{QStringLiteral("--code"), QStringLiteral("3344428012342")}, "--source service"},
    };
    for (const auto &c : cases) {
        const CliRun run = runCli(QStringList{QStringLiteral("lookup")} + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.reason;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.reason))) << qPrintable(run.errors);
    }
    qputenv("VIDORAMA_LOOKUP_WIKIDATA", TLocalHttpServer::refusedUrl().section(QLatin1Char('/'), 0, 2).toUtf8());
    const CliRun run = runCli({QStringLiteral("lookup"), QStringLiteral("--search"), QStringLiteral("Alien")});
    EXPECT_EQ(run.exitCode, 2);
    // The message for the failed connection names the loopback address.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("127.0.0.1"))) << qPrintable(run.errors);
}

} // namespace
