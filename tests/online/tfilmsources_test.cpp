/*
 * Tests the Wikidata and TMDb lookup sources against a local TFilmSourcesServer, and optionally
 * against the real services. Each fixture test builds a configuration with configurationFor, which
 * sends every service address to the local server. make then puts the source on the fixture's
 * shared THttpClient and swaps its sleep for a counter, so the waits a source asks for are summed
 * into waited rather than slept. The tests call search, and for TMDb also details, then check the
 * filled TAmazonDVD items, lastError and the request paths the server recorded. The live test is
 * skipped unless VR_LIVE_LOOKUP is 1, and it runs TMDb only when a token is set.
 */
#include "tfilmsourcesserver.h"
#include "thttpclient.h"
#include "tlookupsources.h"
#include "ttmdbsource.h"
#include "twikidatasource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both sources pointed at the stand-in, with its token.
TLookupConfiguration configurationFor(const TFilmSourcesServer &server)
{
    // The image bases differ from the API base only by path, so a picture URL can be checked as
    // server.address() plus a known file path. The token is the server's own constant, so TMDb
    // requests pass its check unless a test overwrites it.
    TLookupConfiguration configuration;
    configuration.wikidataAddress = server.address();
    configuration.wikidataImageAddress = server.address() + QStringLiteral("/files/");
    configuration.tmdbAddress = server.address();
    configuration.tmdbImageAddress = server.address() + QStringLiteral("/t/p/w500");
    configuration.tmdbToken = QString::fromLatin1(TFilmSourcesServer::Token);
    configuration.contact = QStringLiteral("https://vidorama.example.org/contact");
    return configuration;
}

// gtest builds a new fixture for each TEST_F, so every test starts with its own server, an empty
// request log and waited at zero.
class FilmSourcesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp stops the test before its body, so no test runs against a
        // server that failed to start.
        ASSERT_TRUE(server.started());
        // Ten seconds is the normal limit; the slow case lowers it to one on this same shared
        // client.
        http.setTimeoutSeconds(10);
    }

    // A source of the stand-in's configuration on the test's transport; its waits are counted.
    template <class Source>
    std::unique_ptr<Source> make(TLookupConfiguration configuration)
    {
        auto source = std::make_unique<Source>(configuration);
        source->setHttp(&http);
        // Each wait the source requests adds its milliseconds to waited instead of pausing, which
        // is why the cases can expect an exact total such as 1000.
        source->setSleep([this](int milliseconds) { waited += milliseconds; });
        return source;
    }

    // Linear scan by asin, which holds the Wikidata item id or the TMDb id here. The pointer is
    // owned by the source and stays valid only while the source and its item list do; nullptr
    // means no match.
    const TAmazonDVD *find(const TLookupSource &source, const QString &id)
    {
        for (const auto &item : source.items())
            if (item->asin == id)
                return item.get();
        return nullptr;
    }

    TFilmSourcesServer server;
    THttpClient http;
    // Cases that share one fixture reset this by hand before each source.
    int waited = 0;
};

TEST_F(FilmSourcesTest, WikidataKeepsTheFilmsAmongHomonymsAndReadsTheirStatements)
{
    auto source = make<TWikidataSource>(configurationFor(server));
    // An empty artist means a search by title alone, on page 1.
    ASSERT_TRUE(source->search(QString(), QStringLiteral("Alien"), 1)) << qPrintable(source->lastError());
    // The franchise and the song are no films; the items keep the order of the search.
    ASSERT_EQ(source->items().size(), 2u);
    EXPECT_EQ(source->items().at(0)->asin, QStringLiteral("Q103569"));
    EXPECT_EQ(source->totalPages(), 1);

    const TAmazonDVD &alien = *source->items().at(0);
    EXPECT_EQ(alien.title, QStringLiteral("Alien, le huitième passager"));
    EXPECT_EQ(alien.originalTitle, QStringLiteral("Alien"));
    EXPECT_EQ(alien.director, QStringLiteral("Ridley Scott"));
    // Deprecated and unknown values are left out; a person without a French label keeps the English one.
    const std::vector<TAmazonCreator> creators{{QStringLiteral("Ridley Scott"), QStringLiteral("Director"), {}},
                                               {QStringLiteral("Sigourney Weaver"), QStringLiteral("Actor"), QStringLiteral("Ellen Ripley")},
                                               {QStringLiteral("Tom Skerritt"), QStringLiteral("Actor"), {}}};
    EXPECT_EQ(alien.creators, creators);
    EXPECT_EQ(alien.genres, (QStringList{QStringLiteral("Science-fiction"), QStringLiteral("Horreur")}));
    EXPECT_EQ(alien.countries, (QStringList{QStringLiteral("États-Unis"), QStringLiteral("Royaume-Uni")}));
    EXPECT_EQ(alien.theatricalReleaseYear, QStringLiteral("1979"));
    EXPECT_EQ(alien.runningTime, QStringLiteral("117 minutes"));
    EXPECT_EQ(alien.imdbId, QStringLiteral("tt0078748"));
    EXPECT_EQ(alien.tmdbId, QStringLiteral("348"));
    EXPECT_EQ(alien.summary, QStringLiteral("film de science-fiction horrifique de Ridley Scott"));
    EXPECT_EQ(alien.detailPageUrl, server.address() + QStringLiteral("/wiki/Q103569"));
    // The poster wins over the picture.
    ASSERT_EQ(alien.pictures.size(), 1u);
    EXPECT_EQ(alien.pictures.front().largeUrl, server.address() + QStringLiteral("/files/Alien_movie_poster.jpg?width=600"));

    // A film without its statements: its English label, nothing else.
    const TAmazonDVD &cut = *source->items().at(1);
    EXPECT_EQ(cut.title, QStringLiteral("Alien: The Director's Cut"));
    EXPECT_TRUE(cut.director.isEmpty() && cut.theatricalReleaseYear.isEmpty() && cut.pictures.empty());
    // With true, the line puts the director before the title and adds the year in parentheses; a
    // TMDb item has no director before details, so it gets only the title and year.
    EXPECT_EQ(source->resultLine(alien, true), QStringLiteral("Ridley Scott - Alien, le huitième passager (1979)"));

    // Three calls: the search, the items, the labels of what they name; each names the program and
    // asks the service to refuse while it lags.
    const QStringList requests = server.requests();
    // If the count is off, joining the recorded requests shows which calls were made.
    ASSERT_EQ(requests.size(), 3) << qPrintable(requests.join(QLatin1Char('\n')));
    EXPECT_TRUE(requests.at(0).contains(QStringLiteral("action=wbsearchentities&search=Alien&language=fr&uselang=fr&type=item")));
    // All four search hits are fetched in one wbgetentities call, in search order, and two are
    // dropped only after their claims arrive. That is why the ids here outnumber the kept items.
    EXPECT_TRUE(requests.at(1).contains(QStringLiteral("action=wbgetentities&ids=Q2046|Q103569|Q7366|Q105000&props=labels|descriptions|claims|sitelinks&languages=fr|en")));
    // The third call asks only for labels, for the entities the claims refer to, in French with
    // English as the fallback.
    EXPECT_TRUE(requests.at(2).contains(QStringLiteral("&props=labels&languages=fr|en")));
    for (const QString &request : requests) {
        EXPECT_TRUE(request.contains(QStringLiteral("&format=json&maxlag=5"))) << qPrintable(request);
        EXPECT_TRUE(request.contains(QStringLiteral("| Vidorama/"))) << qPrintable(request);
        EXPECT_TRUE(request.contains(QStringLiteral("(https://vidorama.example.org/contact)"))) << qPrintable(request);
    }
}

TEST_F(FilmSourcesTest, WikidataWithArtistAndTitleKeepsThatArtistsFilms)
{
    auto source = make<TWikidataSource>(configurationFor(server));
    ASSERT_TRUE(source->search(QStringLiteral("weaver"), QStringLiteral("Alien"), 1));
    ASSERT_EQ(source->items().size(), 1u);
    EXPECT_EQ(source->items().front()->asin, QStringLiteral("Q103569"));
    // This source takes no barcode, so a code lookup fails at once.
    EXPECT_FALSE(source->answersCodes());
    EXPECT_FALSE(source->lookupCode(QStringLiteral("3344428012342"), 1));
}

TEST_F(FilmSourcesTest, WikidataFailuresSayWhyAndBusyAnswersAreWaitedFor)
{
    // Each search term gets a distinct answer from the server. found and error are what search and
    // lastError must give, and waited is the total passed to the counting sleep. "Rien du tout"
    // finds nothing but leaves lastError empty, which tells an empty result apart from a failure.
    const struct
    {
        const char *search;
        bool found;
        const char *error;
        int waited;
    } cases[] = {
        {"Rien du tout", false, "", 0},
        {"error", false, "Wikidata : A database query error has occurred.", 0},
        // maxlag answers and 429 answers: the wait of their Retry-After, then the request again.
        {"busy", true, "", 1000},
        {"limited", true, "", 1000},
        // A wait longer than is reasonable is not made.
        {"overloaded", false, "Wikidata est surchargé : réessayez dans 3600 secondes", 0},
    };
    for (const auto &c : cases) {
        waited = 0;
        // A new source per case keeps items and lastError from one case out of the next.
        auto source = make<TWikidataSource>(configurationFor(server));
        EXPECT_EQ(source->search(QString(), QString::fromUtf8(c.search), 1), c.found) << c.search;
        EXPECT_EQ(source->lastError(), QString::fromUtf8(c.error)) << c.search;
        EXPECT_EQ(waited, c.waited) << c.search;
        if (c.found) {
            EXPECT_TRUE(find(*source, QStringLiteral("Q103569"))) << c.search;
        }
    }

    // A slow answer ends at the transport's time limit; an address where nothing listens fails too.
    http.setTimeoutSeconds(1);
    // The one-second limit set just above applies because the client is shared with this source.
    auto slow = make<TWikidataSource>(configurationFor(server));
    EXPECT_FALSE(slow->search(QString(), QStringLiteral("slow"), 1));
    EXPECT_FALSE(slow->lastError().isEmpty());
    TLookupConfiguration unreachable = configurationFor(server);
    unreachable.wikidataAddress = TLocalHttpServer::refusedUrl().section(QLatin1Char('/'), 0, 2);
    auto refused = make<TWikidataSource>(unreachable);
    EXPECT_FALSE(refused->search(QString(), QStringLiteral("Alien"), 1));
    // The error names the host that could not be reached.
    EXPECT_TRUE(refused->lastError().contains(QStringLiteral("127.0.0.1"))) << qPrintable(refused->lastError());
}

TEST_F(FilmSourcesTest, TmdbSearchesWithTheTokenThenDetailsTheChosenFilm)
{
    auto source = make<TTmdbSource>(configurationFor(server));
    EXPECT_TRUE(source->configurationProblem().isEmpty());
    // The trailing "(1979)" is taken from the query and sent as the year parameter, as the
    // recorded path shows.
    ASSERT_TRUE(source->search(QString(), QStringLiteral("Alien (1979)"), 1)) << qPrintable(source->lastError());
    EXPECT_TRUE(server.requests().last().startsWith(QStringLiteral("/3/search/movie?query=Alien&language=fr-FR&page=1&year=1979")))
        << qPrintable(server.requests().last());
    ASSERT_EQ(source->items().size(), 2u);
    EXPECT_EQ(source->totalResults(), 2);
    TAmazonDVD &alien = *source->items().front();
    EXPECT_EQ(source->resultLine(alien, true), QStringLiteral("Alien, le 8ème passager (1979)"));
    ASSERT_EQ(alien.pictures.size(), 1u);
    // The poster path from the search answer is appended to tmdbImageAddress; the second item has
    // no poster and so has no picture.
    EXPECT_EQ(alien.pictures.front().largeUrl, server.address() + QStringLiteral("/t/p/w500/dqK9Hag1054tghRQSqLSfrkvQnA.jpg"));
    EXPECT_TRUE(source->items().at(1)->pictures.empty());

    // details fills the same item in place, using the id 348 it got from search, and adds credits
    // and release dates in one request.
    ASSERT_TRUE(source->details(alien)) << qPrintable(source->lastError());
    EXPECT_TRUE(server.requests().last().startsWith(QStringLiteral("/3/movie/348?append_to_response=credits,release_dates&language=fr-FR")));
    EXPECT_EQ(alien.originalTitle, QStringLiteral("Alien"));
    EXPECT_EQ(alien.director, QStringLiteral("Ridley Scott"));
    // The cast in billing order, with the characters; the writer is no director.
    const std::vector<TAmazonCreator> creators{{QStringLiteral("Ridley Scott"), QStringLiteral("Director"), {}},
                                               {QStringLiteral("Sigourney Weaver"), QStringLiteral("Actor"), QStringLiteral("Ellen Ripley")},
                                               {QStringLiteral("Tom Skerritt"), QStringLiteral("Actor"), QStringLiteral("Dallas")},
                                               {QStringLiteral("John Hurt"), QStringLiteral("Actor"), QStringLiteral("Kane")}};
    EXPECT_EQ(alien.creators, creators);
    EXPECT_EQ(alien.genres, (QStringList{QStringLiteral("Horreur"), QStringLiteral("Science-Fiction")}));
    EXPECT_EQ(alien.countries, (QStringList{QStringLiteral("Royaume-Uni"), QStringLiteral("États-Unis")}));
    // The earliest of the release dates, whatever the country.
    EXPECT_EQ(alien.theatricalReleaseYear, QStringLiteral("1979"));
    EXPECT_EQ(alien.runningTime, QStringLiteral("117 minutes"));
    EXPECT_EQ(alien.imdbId, QStringLiteral("tt0078748"));
    // The detail page points at the public site, not at the configured API address.
    EXPECT_EQ(alien.detailPageUrl, QStringLiteral("https://www.themoviedb.org/movie/348"));
}

TEST_F(FilmSourcesTest, TmdbWithoutOrWithAWrongTokenSaysWhatToDo)
{
    TLookupConfiguration configuration = configurationFor(server);
    configuration.tmdbToken.clear();
    auto none = make<TTmdbSource>(configuration);
    // The problem message names the site to get a token from and the environment variable to set.
    EXPECT_TRUE(none->configurationProblem().contains(QStringLiteral("https://www.themoviedb.org")));
    EXPECT_TRUE(none->configurationProblem().contains(QStringLiteral("VIDORAMA_LOOKUP_TMDB_TOKEN")));
    EXPECT_FALSE(none->search(QString(), QStringLiteral("Alien"), 1));
    // Without a token, search fails before any request is sent.
    EXPECT_TRUE(server.requests().isEmpty());

    configuration.tmdbToken = QStringLiteral("wrong");
    auto wrong = make<TTmdbSource>(configuration);
    EXPECT_FALSE(wrong->search(QString(), QStringLiteral("Alien"), 1));
    // The server's own message is passed on after the "TMDb : " prefix.
    EXPECT_EQ(wrong->lastError(), QStringLiteral("TMDb : Invalid API key: You must be granted a valid key."));

    auto good = make<TTmdbSource>(configurationFor(server));
    TAmazonDVD missing;
    missing.asin = QStringLiteral("999");
    EXPECT_FALSE(good->details(missing));
    EXPECT_EQ(good->lastError(), QStringLiteral("TMDb : The resource you requested could not be found."));
    // A 429 answer is waited for as its Retry-After asks.
    EXPECT_TRUE(good->search(QString(), QStringLiteral("limited"), 1)) << qPrintable(good->lastError());
    // Nothing earlier in this test waited, so the total is the single Retry-After wait.
    EXPECT_EQ(waited, 1000);
}

// Against the real services, when asked: VR_LIVE_LOOKUP=1 (TMDb also needs VIDORAMA_LOOKUP_TMDB_TOKEN).
TEST(FilmSourcesLiveTest, FindsAlienOnTheRealServices)
{
    // Only the exact value "1" enables the test.
    if (qEnvironmentVariable("VR_LIVE_LOOKUP") != QLatin1String("1"))
        GTEST_SKIP() << "VR_LIVE_LOOKUP=1 runs this test against the real services";
    THttpClient http;
    // The real services get a longer limit than the local server.
    http.setTimeoutSeconds(60);
    TLookupConfiguration configuration;
    configuration.tmdbToken = qEnvironmentVariable("VIDORAMA_LOOKUP_TMDB_TOKEN");
    // setSleep is not called here, so the source's own waiting applies.
    TWikidataSource wikidata(configuration);
    wikidata.setHttp(&http);
    ASSERT_TRUE(wikidata.search(QString(), QStringLiteral("Alien"), 1)) << qPrintable(wikidata.lastError());
    // Real search results can change order or gain homonyms, so the test only requires that some
    // item matches.
    EXPECT_TRUE(std::any_of(wikidata.items().cbegin(), wikidata.items().cend(), [](const auto &film) {
        return film->asin == QLatin1String("Q103569") && film->director == QLatin1String("Ridley Scott") &&
               film->theatricalReleaseYear == QLatin1String("1979");
    }));
    // Without a token the TMDb part is skipped, and the test still passes on Wikidata alone.
    if (configuration.tmdbToken.isEmpty())
        return;
    TTmdbSource tmdb(configuration);
    tmdb.setHttp(&http);
    ASSERT_TRUE(tmdb.search(QString(), QStringLiteral("Alien 1979"), 1)) << qPrintable(tmdb.lastError());
    TAmazonDVD &first = *tmdb.items().front();
    ASSERT_TRUE(tmdb.details(first)) << qPrintable(tmdb.lastError());
    EXPECT_EQ(first.director, QStringLiteral("Ridley Scott"));
}

} // namespace
