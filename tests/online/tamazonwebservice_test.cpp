#include "tamazoncurrency.h"
#include "tamazondimensions.h"
#include "tamazonrequest.h"
#include "tamazonwebservice.h"
#include "tclock.h"
#include "tfixtures.h"
#include "tlocalhttpserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrlQuery>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <array>

namespace {

const QString secret = QStringLiteral("lookup-secret/key+1");

// Turns the UTF-8 source literals used for accented text into QStrings.
QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// A copy of the canned answers served by the stand-in service, which checks every signature with
// the secret key; the service under test is configured for the United States site on it.
class AmazonWebServiceTest : public testing::Test
{
protected:
    // Copies every canned file into a temporary folder, so the server can write its request log
    // beside them without touching the fixture folder.
    void SetUp() override
    {
        ASSERT_TRUE(m_served.isValid());
        const QDir fixtures(TFixtures::path(QStringLiteral("lookup")));
        for (const QString &name : fixtures.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fixtures.filePath(name), m_served.filePath(name)));
        m_server = std::make_unique<TLocalHttpServer>(m_served.path(), QStringLiteral("lookup_server.py"),
                                                      QStringList{secret});
        ASSERT_TRUE(m_server->started());
        m_service = std::make_unique<TAmazonWebService>(configuration());
        // Rate fetching is off so that only the test enabling it reaches the rates document, and
        // the other tests' request counts stay exact.
        m_service->LastRates = false;
        m_service->setSleep([](int) {});
    }

    TLookupConfiguration configuration() const
    {
        TLookupConfiguration configuration;
        configuration.accessKey = QStringLiteral("AKIDTEST");
        configuration.secretKey = secret;
        configuration.associateTags[int(TAmazonWebSite::wsUS)] = QStringLiteral("vidorama-20");
        // The server address without its trailing slash serves as the host of the United States
        // site.
        configuration.hosts[int(TAmazonWebSite::wsUS)] = m_server->url({}).chopped(1);
        configuration.ratesUrl = m_server->url(QStringLiteral("rates.xml"));
        return configuration;
    }

    // The queries the stand-in received, in order.
    QStringList requests() const
    {
        const QByteArray log = TFixtures::readBytes(m_served.filePath(QStringLiteral("requests.log")));
        return QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static QString parameter(const QString &query, const QString &name)
    {
        for (const QString &pair : query.split(QLatin1Char('&')))
            if (pair.startsWith(name + QLatin1Char('=')))
                return pair.mid(name.size() + 1);
        return QStringLiteral("<none>");
    }

    QTemporaryDir m_served;
    std::unique_ptr<TLocalHttpServer> m_server;
    std::unique_ptr<TAmazonWebService> m_service;
};

TEST(AmazonRequest, SignatureMatchesAnIndependentlyComputedVector)
{
    // The parameters come in request order; signing must sort them by name and append the
    // signature, encoded as a query value.
    const QString unsigned_ =
        QStringLiteral("http://lookup.example.com/onca/"
                       "xml?Service=AWSECommerceService&Operation=ItemLookup&AWSAccessKeyId=AKIDEXAMPLE"
                       "&AssociateTag=tag-21&ItemId=B000Q6GX4K&ResponseGroup=Medium&Version=2011-08-01"
                       "&Timestamp=2014-08-18T12%3A00%3A00Z");
    // python3 -c "import hmac,hashlib,base64;
    // q='AWSAccessKeyId=AKIDEXAMPLE&AssociateTag=tag-21&ItemId=B000Q6GX4K&
    //   Operation=ItemLookup&ResponseGroup=Medium&Service=AWSECommerceService&Timestamp=2014-08-18T12%3A00%3A00Z&
    //   Version=2011-08-01'; print(base64.b64encode(hmac.new(b'1234567890',
    //   ('GET\nlookup.example.com\n/onca/xml\n'
    //   + q).encode(), hashlib.sha256).digest()).decode())"   (the query on one line)
    // gives dRj5iLgJFyzQvfJde+mSfRdQHcG6ZQVRYuw7ivkSEi8=
    EXPECT_EQ(TAmazonRequest::sign(unsigned_, "1234567890"),
              QStringLiteral(
                  "http://lookup.example.com/onca/xml?AWSAccessKeyId=AKIDEXAMPLE&AssociateTag=tag-21"
                  "&ItemId=B000Q6GX4K&Operation=ItemLookup&ResponseGroup=Medium&Service=AWSECommerceService"
                  "&Timestamp=2014-08-18T12%3A00%3A00Z&Version=2011-08-01"
                  "&Signature=dRj5iLgJFyzQvfJde%2BmSfRdQHcG6ZQVRYuw7ivkSEi8%3D"));
    // The signed host follows the configured scheme and keeps a port; anything else is left alone.
    const QString https =
        TAmazonRequest::sign(QStringLiteral("https://h:8443/onca/xml?Service=S&B=1&A=2"), "k");
    // The parameters are sorted A, B, Service while the https scheme and the port are kept.
    EXPECT_TRUE(https.startsWith(QStringLiteral("https://h:8443/onca/xml?A=2&B=1&Service=S&Signature=")))
        << qPrintable(https);
    // Text that is not an address comes back unchanged.
    EXPECT_EQ(TAmazonRequest::sign(QStringLiteral("not an address"), "k"), QStringLiteral("not an address"));
}

TEST(AmazonRequest, AddressesOfSearchesAndLookups)
{
    // A fixed UTC moment makes the timestamp exact, with its colons percent-encoded.
    const QDateTime moment(QDate(2026, 12, 13), QTime(9, 5, 7), Qt::UTC);
    TAmazonRequest::Parameters search;
    search.endpoint = QStringLiteral("http://h/onca/xml");
    search.accessKey = QStringLiteral("AK");
    search.associateTag = QStringLiteral("tag-21");
    search.name = QStringLiteral("Keywords");
    // Accents are folded to plain letters and the apostrophe becomes a space, as the expected
    // Keywords value shows.
    search.value = fromUtf8("L'Amélie à Noël");
    search.page = 3;
    // A search keeps a fixed parameter order before signing, adds SearchIndex=DVD and sends page 3
    // as ItemPage.
    EXPECT_EQ(TAmazonRequest::url(search, moment),
              QStringLiteral(
                  "http://h/onca/xml?Service=AWSECommerceService&Operation=ItemSearch&AWSAccessKeyId=AK"
                  "&AssociateTag=tag-21&SearchIndex=DVD&Keywords=L%20Amelie%20a%20Noel&ResponseGroup=Small"
                  "&ItemPage=3&Version=2011-08-01&Timestamp=2026-12-13T09%3A05%3A07Z"));

    TAmazonRequest::Parameters lookup = search;
    lookup.operation = TAmazonRequest::Operation::ItemLookup;
    lookup.name = QStringLiteral("ItemId");
    lookup.value = QStringLiteral("3344428012342");
    lookup.group = TAmazonResponseGroup::rgMedium;
    lookup.idType = TAmazonIdType::itEAN;
    // A lookup by EAN sends its page as OfferPage and adds the id kind and the merchant.
    lookup.page = 2;
    EXPECT_EQ(
        TAmazonRequest::url(lookup, moment),
        QStringLiteral("http://h/onca/xml?Service=AWSECommerceService&Operation=ItemLookup&AWSAccessKeyId=AK"
                       "&AssociateTag=tag-21&SearchIndex=DVD&ItemId=3344428012342&ResponseGroup=Medium"
                       "&OfferPage=2&IdType=EAN&MerchantId=Amazon&Version=2011-08-01"
                       "&Timestamp=2026-12-13T09%3A05%3A07Z"));
    // A lookup by ASIN at page 1 leaves out SearchIndex, IdType, MerchantId and the page.
    lookup.idType = TAmazonIdType::itASIN;
    lookup.page = 1;
    EXPECT_EQ(
        TAmazonRequest::url(lookup, moment),
        QStringLiteral("http://h/onca/xml?Service=AWSECommerceService&Operation=ItemLookup&AWSAccessKeyId=AK"
                       "&AssociateTag=tag-21&ItemId=3344428012342&ResponseGroup=Medium&Version=2011-08-01"
                       "&Timestamp=2026-12-13T09%3A05%3A07Z"));
}

TEST(AmazonRequest, TypedTextCannotAddParameters)
{
    // Each typed text must reach the query as one value. & = % + # and ? are escaped so that
    // nothing splits into new parameters, and accented Latin letters are folded to ASCII. Other
    // characters are sent as percent-encoded UTF-8, while - _ . ~ stay as typed.
    const struct
    {
        const char *typed, *sent;
    } cases[] = {
        {"Tom & Jerry", "Tom%20%26%20Jerry"},
        {"x&Operation=ItemLookup", "x%26Operation%3DItemLookup"},
        {"50% + 1 #2 ?", "50%25%20%2B%201%20%232%20%3F"},
        {"ÀÉÎÕÜÇÑÝ àéîõüçñý", "AEIOUCNY%20aeioucny"},
        {"Œuvre 東京", "%C5%92uvre%20%E6%9D%B1%E4%BA%AC"},
        {"a-b_c.d~e", "a-b_c.d~e"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAmazonRequest::encodeValue(fromUtf8(c.typed)), QString::fromLatin1(c.sent)) << c.typed;
}

TEST_F(AmazonWebServiceTest, SearchReadsTheResultPageAndCapsTheTotals)
{
    // The two words are joined by an encoded space into one Keywords value, with the accent
    // folded.
    ASSERT_TRUE(m_service->SearchItems(fromUtf8("Amélie"), QStringLiteral("Poulain")))
        << qPrintable(m_service->LastError());
    ASSERT_EQ(m_service->Items().size(), 2u);
    const TAmazonDVD &first = *m_service->Items()[0];
    EXPECT_EQ(first.asin, QStringLiteral("B00005QZ4X"));
    EXPECT_EQ(first.title, fromUtf8("Le Fabuleux Destin d'Amélie Poulain"));
    EXPECT_EQ(first.director, QStringLiteral("Jean-Pierre Jeunet"));
    EXPECT_EQ(first.detailLevel, TAmazonResponseGroup::rgSmall);
    EXPECT_EQ(m_service->TotalResults(), 100);
    EXPECT_EQ(m_service->TotalPages(), 10);
    EXPECT_TRUE(m_service->LastError().isEmpty());
    EXPECT_TRUE(m_service->LastAnswer().contains(QStringLiteral("\n  <Items>")));

    // Page 3 of the same search is served a different answer, which replaces the items and the
    // page count.
    ASSERT_TRUE(m_service->SearchItems(fromUtf8("Amélie"), QStringLiteral("Poulain"), 3));
    ASSERT_EQ(m_service->Items().size(), 1u);
    EXPECT_EQ(m_service->TotalPages(), 3);

    const QStringList sent = requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(parameter(sent[0], QStringLiteral("Keywords")), QStringLiteral("Amelie%20Poulain"));
    EXPECT_EQ(parameter(sent[0], QStringLiteral("SearchIndex")), QStringLiteral("DVD"));
    EXPECT_EQ(parameter(sent[0], QStringLiteral("ResponseGroup")), QStringLiteral("Small"));
    EXPECT_EQ(parameter(sent[0], QStringLiteral("AssociateTag")), QStringLiteral("vidorama-20"));
    // The first page sends no ItemPage at all.
    EXPECT_EQ(parameter(sent[0], QStringLiteral("ItemPage")), QStringLiteral("<none>"));
    EXPECT_EQ(parameter(sent[1], QStringLiteral("ItemPage")), QStringLiteral("3"));

    // The vector holds a stale item beforehand; CopyResults replaces its contents with one
    // separate copy per current result.
    std::vector<std::unique_ptr<TAmazonDVD>> copies;
    copies.push_back(std::make_unique<TAmazonDVD>());
    m_service->CopyResults(copies);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->title, fromUtf8("Amélie (page 3)"));
    EXPECT_NE(copies[0].get(), m_service->Items()[0].get());
}

TEST_F(AmazonWebServiceTest, LookupByAsinReadsEveryField)
{
    // With the Medium response group every field below is read.
    m_service->ResultGroup = TAmazonResponseGroup::rgMedium;
    ASSERT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K"))) << qPrintable(m_service->LastError());
    // A lookup by ASIN sends no SearchIndex.
    EXPECT_EQ(parameter(requests().value(0), QStringLiteral("SearchIndex")), QStringLiteral("<none>"));
    ASSERT_EQ(m_service->Items().size(), 1u);
    const TAmazonDVD &dvd = *m_service->Items()[0];
    EXPECT_EQ(dvd.detailLevel, TAmazonResponseGroup::rgMedium);
    EXPECT_EQ(dvd.detailPageUrl, QStringLiteral("http://www.example.com/dp/B000Q6GX4K"));
    EXPECT_EQ(dvd.ean, QStringLiteral("3344428012342"));
    EXPECT_EQ(dvd.binding, QStringLiteral("DVD"));
    EXPECT_EQ(dvd.listPrice, (TAmazonPrice{QStringLiteral("14,99"), QStringLiteral("EUR")}));
    EXPECT_EQ(dvd.price, dvd.listPrice);
    EXPECT_EQ(dvd.packageDimensions.height, QStringLiteral("75"));
    EXPECT_EQ(dvd.mainDimensions, (TAmazonPackage{QStringLiteral("19"), QStringLiteral("190"),
                                                  QStringLiteral("136"), QStringLiteral("millimeters"),
                                                  QStringLiteral("159"), QStringLiteral("grams")}));
    // With two directors among the creators, the director field reads Several, while every creator
    // keeps its role in answer order.
    EXPECT_EQ(dvd.director, QStringLiteral("Several"));
    const std::vector<TAmazonCreator> creators = {
        {QStringLiteral("Jean-Pierre Jeunet"), QStringLiteral("Director"), {}},
        {QStringLiteral("Marc Caro"), QStringLiteral("Director"), {}},
        {QStringLiteral("Audrey Tautou"), QStringLiteral("Actor"), {}},
        {QStringLiteral("Mathieu Kassovitz"), QStringLiteral("Actor"), {}},
        {QStringLiteral("Claudie Ossard"), QStringLiteral("Producteur"), {}},
    };
    EXPECT_EQ(dvd.creators, creators);
    EXPECT_EQ(dvd.formats, (QStringList{QStringLiteral("Couleur"), QStringLiteral("PAL")}));
    EXPECT_EQ(dvd.aspectRatio, QStringLiteral("2.35:1"));
    EXPECT_EQ(dvd.pictureFormat, QStringLiteral("Widescreen"));
    EXPECT_EQ(dvd.regionCode, QStringLiteral("2"));
    EXPECT_EQ(dvd.audienceRating, QStringLiteral("Tous publics"));
    EXPECT_EQ(dvd.runningTime, QStringLiteral("122 minutes"));
    EXPECT_EQ(dvd.numberOfItems, QStringLiteral("2"));
    EXPECT_EQ(dvd.dvdLayers, QStringLiteral("2"));
    EXPECT_EQ(dvd.dvdSides, QStringLiteral("1"));
    EXPECT_EQ(dvd.studio, fromUtf8("UGC Vidéo"));
    EXPECT_EQ(dvd.releaseYear, QStringLiteral("2007"));
    EXPECT_EQ(dvd.theatricalReleaseYear, QStringLiteral("2001"));
    const std::vector<TAmazonLanguage> languages = {
        {fromUtf8("Français"), QStringLiteral("Original"), QStringLiteral("Dolby Digital 5.1")},
        {fromUtf8("Français"), QStringLiteral("Sous-titres pour malentendants"), {}},
        {QStringLiteral("Anglais"), QStringLiteral("Sous-titres"), {}},
    };
    EXPECT_EQ(dvd.languages, languages);
    // The default picture repeats the primary one and goes; the sets keep the answer's order.
    ASSERT_EQ(dvd.pictures.size(), 2u);
    EXPECT_EQ(dvd.pictures[0], (TAmazonPicture{QStringLiteral("variant"),
                                               QStringLiteral("http://images.example.com/I/swatch-2.jpg"),
                                               {},
                                               {},
                                               QStringLiteral("http://images.example.com/I/large-2.jpg")}));
    EXPECT_EQ(dvd.pictures[1].category, QStringLiteral("primary"));
    EXPECT_EQ(dvd.pictures[1].smallUrl, QStringLiteral("http://images.example.com/I/small-1.jpg"));
    ASSERT_EQ(dvd.reviews.size(), 2u);
    EXPECT_EQ(dvd.reviews[0].source, QStringLiteral("Description du produit"));
    EXPECT_EQ(dvd.reviews[0].content,
              fromUtf8("Amélie, une jeune serveuse\r\nde Montmartre, a un coeur d'or - fin..."));
    // The text rendering labels fields in French.
    EXPECT_TRUE(dvd.ToText().contains(fromUtf8("Réalisateur : Several\n")));
}

TEST_F(AmazonWebServiceTest, LookupByEanNamesItsKindAndTheMerchant)
{
    m_service->IdType = TAmazonIdType::itEAN;
    // The surrounding spaces are trimmed before the id is sent.
    ASSERT_TRUE(m_service->LookupItem(QStringLiteral(" 3344428012342 ")))
        << qPrintable(m_service->LastError());
    EXPECT_EQ(m_service->Items()[0]->runningTime, QStringLiteral("122"));
    const QString sent = requests().value(0);
    EXPECT_EQ(parameter(sent, QStringLiteral("ItemId")), QStringLiteral("3344428012342"));
    EXPECT_EQ(parameter(sent, QStringLiteral("IdType")), QStringLiteral("EAN"));
    EXPECT_EQ(parameter(sent, QStringLiteral("MerchantId")), QStringLiteral("Amazon"));
    EXPECT_EQ(parameter(sent, QStringLiteral("SearchIndex")), QStringLiteral("DVD"));
    EXPECT_EQ(parameter(sent, QStringLiteral("Operation")), QStringLiteral("ItemLookup"));
}

TEST_F(AmazonWebServiceTest, FailuresGiveTheirErrorText)
{
    // The service's own message.
    EXPECT_FALSE(m_service->SearchItems(QStringLiteral("nothing found"), {}));
    EXPECT_EQ(m_service->LastError(), QStringLiteral("We did not find any matches for your request."));
    // A failed search leaves the result total at zero.
    EXPECT_EQ(m_service->TotalResults(), 0);

    // A signature the service refuses: its answer's message is the error, through either transport.
    TLookupConfiguration wrongSecret = configuration();
    wrongSecret.secretKey = QStringLiteral("not the secret");
    TAmazonWebService refused(wrongSecret);
    refused.setSleep([](int) {});
    // A client of the caller's serves as well as the service's own.
    THttpClient callersClient;
    refused.Http = &callersClient;
    const QString refusal =
        QStringLiteral("The request signature we calculated does not match the signature you provided.");
    EXPECT_FALSE(refused.LookupItem(QStringLiteral("B000Q6GX4K")));
    EXPECT_EQ(refused.LastError(), refusal);
    // The refusal reads the same through the alternative transport.
    refused.AlternativeMode = true;
    EXPECT_FALSE(refused.LookupItem(QStringLiteral("B000Q6GX4K")));
    EXPECT_EQ(refused.LastError(), refusal);
    EXPECT_TRUE(refused.Items().empty());

    // An error page that is not the service's: the transport's text.
    EXPECT_FALSE(m_service->LookupItem(QStringLiteral("unknown")));
    EXPECT_TRUE(m_service->LastError().contains(QStringLiteral("404"))) << qPrintable(m_service->LastError());

    // Nobody listening.
    TLookupConfiguration nobody = configuration();
    // Keeps only scheme, host and port of an address that refuses connections, so the error names
    // the loopback host.
    nobody.hosts[int(TAmazonWebSite::wsUS)] = TLocalHttpServer::refusedUrl().section(QLatin1Char('/'), 0, 2);
    TAmazonWebService unreachable(nobody);
    EXPECT_FALSE(unreachable.LookupItem(QStringLiteral("B000Q6GX4K")));
    EXPECT_TRUE(unreachable.LastError().contains(QStringLiteral("127.0.0.1")))
        << qPrintable(unreachable.LastError());

    // Without a normal transport nothing is sent.
    m_service->Http = nullptr;
    EXPECT_FALSE(m_service->LookupItem(QStringLiteral("B000Q6GX4K")));
    EXPECT_EQ(requests().size(), 4);
}

TEST(AmazonWebService, HttpsRefusesAPeerWithoutATrustedCertificate)
{
    QTemporaryDir served;
    ASSERT_TRUE(served.isValid());
    QFile::copy(TFixtures::path(QStringLiteral("lookup/B000Q6GX4K.xml")),
                served.filePath(QStringLiteral("B000Q6GX4K.xml")));
    // A self-signed certificate for 127.0.0.1, made for the test.
    const QString pem = served.filePath(QStringLiteral("server.pem"));
    // Makes a one-day self-signed certificate and an unencrypted key, waiting up to a minute for
    // openssl.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-keyout"), pem, QStringLiteral("-out"),
                   served.filePath(QStringLiteral("cert.pem"))});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
    // Appends the certificate to the key file, so the server gets both in one PEM file.
    QFile key(pem);
    ASSERT_TRUE(key.open(QIODevice::Append));
    key.write(TFixtures::readBytes(served.filePath(QStringLiteral("cert.pem"))));
    key.close();
    TLocalHttpServer server(served.path(), QStringLiteral("lookup_server.py"), {secret, pem});
    ASSERT_TRUE(server.started());

    TLookupConfiguration configuration;
    configuration.accessKey = QStringLiteral("AKIDTEST");
    configuration.secretKey = secret;
    configuration.associateTags[int(TAmazonWebSite::wsUS)] = QStringLiteral("vidorama-20");
    // Same server, now addressed over https, so the client has to verify a peer it cannot trust.
    configuration.hosts[int(TAmazonWebSite::wsUS)] =
        server.url({}).chopped(1).replace(QStringLiteral("http:"), QStringLiteral("https:"));
    TAmazonWebService service(configuration);
    service.setSleep([](int) {});
    // Both transports must refuse the handshake, name the certificate in their error, and leave no
    // items.
    for (const bool alternative : {false, true}) {
        service.AlternativeMode = alternative;
        EXPECT_FALSE(service.LookupItem(QStringLiteral("B000Q6GX4K"))) << alternative;
        EXPECT_TRUE(service.LastError().contains(QStringLiteral("certificate"), Qt::CaseInsensitive))
            << qPrintable(service.LastError());
        EXPECT_TRUE(service.Items().empty());
    }
}

TEST_F(AmazonWebServiceTest, AnAnswerThatIsNotXmlSwitchesTransportsThenFails)
{
    // Without the alternative transport.
    TSystemHttpClient *alternative = m_service->IeHttp;
    m_service->IeHttp = nullptr;
    EXPECT_FALSE(m_service->SearchItems(QStringLiteral("not xml"), {}));
    EXPECT_EQ(m_service->LastError(), QStringLiteral("Problem on XML file received"));
    EXPECT_FALSE(m_service->AlternativeMode);
    // One request only: there was no transport to retry through.
    EXPECT_EQ(requests().size(), 1);

    // With it: the same request is sent again through it, which fails too and switches back.
    m_service->IeHttp = alternative;
    EXPECT_FALSE(m_service->SearchItems(QStringLiteral("not xml"), {}));
    EXPECT_EQ(m_service->LastError(), QStringLiteral("Incorrect XML file received"));
    EXPECT_FALSE(m_service->AlternativeMode);
    // Three requests in all: the retry went through the alternative transport, and after that
    // failure too the service switched back to normal mode.
    EXPECT_EQ(requests().size(), 3);

    // The alternative transport reads good answers as well.
    m_service->AlternativeMode = true;
    EXPECT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K"))) << qPrintable(m_service->LastError());
    EXPECT_TRUE(m_service->AlternativeMode);
}

TEST_F(AmazonWebServiceTest, ASlowAnswerPastTheTimeLimitFailsAndTheNextRequestWorks)
{
    // A one-second limit makes the slow answer time out; the next lookup on the same client must
    // still succeed.
    m_service->Http->setTimeoutSeconds(1);
    EXPECT_FALSE(m_service->SearchItems(QStringLiteral("slow"), {}));
    EXPECT_FALSE(m_service->LastError().isEmpty());
    EXPECT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K"))) << qPrintable(m_service->LastError());
}

TEST_F(AmazonWebServiceTest, HostileOrBrokenAnswersNeverCrash)
{
    const struct
    {
        const char *answer;
        bool succeeds;
        const char *title;
    } cases[] = {
        {"latin1", true, "Amélie"},     {"bad_utf8", true, "Amélie ÿþ"}, {"entities", false, ""},
        {"truncated", true, "Premier"}, {"bare_item", true, ""},
    };
    for (const auto &c : cases) {
        const bool found = m_service->SearchItems(QString::fromLatin1(c.answer), {});
        EXPECT_EQ(found, c.succeeds) << c.answer;
        if (found)
            EXPECT_EQ(m_service->Items()[0]->title, fromUtf8(c.title)) << c.answer;
        else
            EXPECT_FALSE(m_service->LastError().isEmpty()) << c.answer;
    }
    // The item without the expected elements keeps what it could not read empty or as given.
    ASSERT_TRUE(m_service->SearchItems(QStringLiteral("bare_item"), {}));
    const TAmazonDVD &bare = *m_service->Items()[0];
    // An amount that is not a number is kept as given.
    EXPECT_EQ(bare.listPrice.amount, QStringLiteral("douze"));
    EXPECT_EQ(bare.mainDimensions.height, QStringLiteral("3"));
    EXPECT_TRUE(bare.languages.empty());
    EXPECT_TRUE(bare.pictures.empty());

    // An answer larger than the bound is refused whole.
    QByteArray huge = "<?xml version=\"1.0\"?><ItemSearchResponse><Items><Item><ASIN>";
    huge.append(TAmazonWebService::MaxAnswerBytes, 'A');
    huge.append("</ASIN></Item></Items></ItemSearchResponse>");
    TFixtures::writeBytes(m_served.filePath(QStringLiteral("huge.xml")), huge);
    // The buffer is freed once written, before the request is made.
    huge.clear();
    EXPECT_FALSE(m_service->SearchItems(QStringLiteral("huge"), {}));
    EXPECT_FALSE(m_service->LastError().isEmpty());
}

TEST_F(AmazonWebServiceTest, RequestsAreSentOneSecondApart)
{
    TFixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 0), Qt::UTC));
    TClock::install(&clock);
    // The system clock comes back however the test ends.
    const std::unique_ptr<TFixedClock, void (*)(TFixedClock *)> restore(
        &clock, [](TFixedClock *) { TClock::install(nullptr); });
    QList<int> waits;
    // The fake sleep records each wait and advances the fixed clock by it, so the spacing is
    // checked without delay.
    m_service->setSleep([&](int milliseconds) {
        waits << milliseconds;
        clock.set(clock.now().addMSecs(milliseconds));
    });
    ASSERT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K")));
    clock.set(clock.now().addMSecs(300));
    // The second lookup comes 300 ms after the first, so it waits 700 ms to be one second later;
    // the third comes exactly 1000 ms after that and waits nothing, so only 700 is recorded.
    ASSERT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K")));
    clock.set(clock.now().addMSecs(1000));
    ASSERT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K")));
    EXPECT_EQ(waits, QList<int>{700});
    // The time stamp of each request is the clock's.
    EXPECT_EQ(parameter(requests().value(0), QStringLiteral("Timestamp")),
              QStringLiteral("2026-12-13T10%3A00%3A00Z"));
}

TEST_F(AmazonWebServiceTest, SaveXmlWritesTheAddressAndBothAnswers)
{
    QTemporaryDir dumps;
    m_service->SaveXml = true;
    m_service->SaveXmlFolder = dumps.path();
    ASSERT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K")));
    const QStringList files = QDir(dumps.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3) << qPrintable(files.join(QLatin1Char(' ')));
    // Sorted by name, the dumps are the formatted answer, the raw answer and the address.
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("format_m1_")));
    EXPECT_TRUE(files[1].startsWith(QStringLiteral("raw_m1_")));
    EXPECT_TRUE(files[2].startsWith(QStringLiteral("url_")));
    // The formatted answer and the address share the same suffix: "format_m1_" is 10 characters
    // long and "url_" 4.
    EXPECT_EQ(files[0].mid(10), files[2].mid(4));
    // The raw dump is exactly the bytes served.
    EXPECT_EQ(TFixtures::readBytes(dumps.filePath(files[1])),
              TFixtures::readBytes(TFixtures::path(QStringLiteral("lookup/B000Q6GX4K.xml"))));
    // The saved address is the signed one.
    EXPECT_TRUE(TFixtures::readBytes(dumps.filePath(files[2])).contains("&Signature="));
}

TEST_F(AmazonWebServiceTest, PricesAreConvertedWithTheDayRatesFetchedOnce)
{
    m_service->LastRates = true;
    m_service->MainCurrency = TAmazonMainCurrency::mcUSD;
    ASSERT_TRUE(m_service->LookupItem(QStringLiteral("B000Q6GX4K")));
    EXPECT_TRUE(m_service->currency().ratesLoaded());
    // The listed 14,99 EUR is shown in dollars at the fetched rate, and the Canadian rate comes
    // from the same fetched document.
    EXPECT_EQ(m_service->Items()[0]->price, (TAmazonPrice{QStringLiteral("16,49"), QStringLiteral("USD")}));
    EXPECT_DOUBLE_EQ(m_service->currency().rate(TAmazonMainCurrency::mcCND), 1.5);

    // A document that cannot be fetched keeps the built-in rates and is asked again later.
    TLookupConfiguration noRates = configuration();
    noRates.ratesUrl = m_server->url(QStringLiteral("missing.xml"));
    TAmazonWebService service(noRates);
    service.setSleep([](int) {});
    service.MainCurrency = TAmazonMainCurrency::mcUSD;
    ASSERT_TRUE(service.LookupItem(QStringLiteral("B000Q6GX4K")));
    EXPECT_FALSE(service.currency().ratesLoaded());
    // With the built-in USD rate, 14,99 × 1.3325 = 19,974, written as 19,97.
    EXPECT_EQ(service.Items()[0]->price, (TAmazonPrice{QStringLiteral("19,97"), QStringLiteral("USD")}));
}

TEST(AmazonCurrency, ConversionsAndRateDocuments)
{
    TAmazonCurrency table;
    const struct
    {
        const char *amount, *currency;
        TAmazonMainCurrency main;
        const char *convertedAmount, *convertedCurrency;
    } cases[] = {
        {"14,99", "EUR", TAmazonMainCurrency::mcEUR, "14,99", "EUR"},
        {"0,99", "EUR", TAmazonMainCurrency::mcEUR, "0,99", "EUR"},
        {"13,33", "USD", TAmazonMainCurrency::mcEUR, "10,00", "EUR"},
        {"10,00", "EUR", TAmazonMainCurrency::mcFRF, "65,60", "FRF"},
        {"100,00", "FRF", TAmazonMainCurrency::mcEUR, "15,24", "EUR"},
        {"20,00", "CAD", TAmazonMainCurrency::mcGBP, "8,75", "GBP"},
        {"20,00", "XYZ", TAmazonMainCurrency::mcEUR, "20,00", "XYZ"},
        {"vingt", "USD", TAmazonMainCurrency::mcEUR, "vingt", "USD"},
    };
    for (const auto &c : cases) {
        const TAmazonPrice converted = table.convert({fromUtf8(c.amount), fromUtf8(c.currency)}, c.main);
        EXPECT_EQ(converted.amount, fromUtf8(c.convertedAmount)) << c.amount << ' ' << c.currency;
        EXPECT_EQ(converted.currency, fromUtf8(c.convertedCurrency)) << c.amount << ' ' << c.currency;
    }
    EXPECT_EQ(TAmazonCurrency::fromSign(QStringLiteral("$US")), TAmazonMainCurrency::mcUSD);
    EXPECT_EQ(TAmazonCurrency::fromSign(QStringLiteral("C$")), TAmazonMainCurrency::mcCND);
    EXPECT_EQ(TAmazonCurrency::sign(TAmazonMainCurrency::mcEUR), fromUtf8("€"));

    // Only the document of one day counts; the rates are written with a point whatever the locale.
    const QByteArray twoDays = "<e><Cube><Cube time='1'><Cube currency='USD' rate='2.0'/></Cube>"
                               "<Cube time='2'><Cube currency='USD' rate='3.0'/></Cube></Cube></e>";
    // Two dated groups, a negative rate and text that is not XML are each refused, and after all
    // three the built-in table is untouched.
    EXPECT_FALSE(table.readRates(twoDays));
    EXPECT_FALSE(table.readRates("<e><Cube><Cube><Cube currency='USD' rate='-1'/></Cube></Cube></e>"));
    EXPECT_FALSE(table.readRates("not xml"));
    EXPECT_FALSE(table.ratesLoaded());
    EXPECT_DOUBLE_EQ(table.rate(TAmazonMainCurrency::mcUSD), 1.3325);
    // The fixture holds a single day, and its rates replace the built-in ones.
    EXPECT_TRUE(table.readRates(TFixtures::readBytes(TFixtures::path(QStringLiteral("lookup/rates.xml")))));
    EXPECT_DOUBLE_EQ(table.rate(TAmazonMainCurrency::mcJPY), 160.5);
    EXPECT_DOUBLE_EQ(table.rate(TAmazonMainCurrency::mcFRF), 6.55957);
}

// Builds a package from six texts in field order.
TAmazonPackage package(std::array<const char *, 6> values)
{
    return {fromUtf8(values[0]), fromUtf8(values[1]), fromUtf8(values[2]),
            fromUtf8(values[3]), fromUtf8(values[4]), fromUtf8(values[5])};
}

TEST(AmazonDimensions, ConversionsAndRoundings)
{
    // For example, in the first case 0,75 in × 25,4 = 19,05 mm gives 19, 7,48 in gives 189,99 and
    // so 190, and 0,35 lb gives 158,76 g and so 159. Empty fields stay empty, Italian unit names
    // are recognised, a package already in the wanted units is unchanged, and unknown units are
    // left as given.
    const struct
    {
        std::array<const char *, 6> package;
        TAmazonLengthUnit length;
        TAmazonWeightUnit weight;
        std::array<const char *, 6> expected;
    } cases[] = {
        {{"75", "748", "", "hundredths-inches", "35", "hundredths-pounds"},
         TAmazonLengthUnit::mlMillimeter,
         TAmazonWeightUnit::mwGram,
         {"19", "190", "", "millimeters", "159", "grams"}},
        {{"7", "1", "0,5", "Pollici", "2", "Libbre"},
         TAmazonLengthUnit::mlCentimeter,
         TAmazonWeightUnit::mwKilogram,
         {"18", "2,54", "1,27", "centimeters", "0,91", "kilograms"}},
        {{"190", "", "", "millimeters", "159", "grams"},
         TAmazonLengthUnit::mlInch,
         TAmazonWeightUnit::mwPound,
         {"7,48", "", "", "inches", "0,35", "pounds"}},
        {{"12", "", "", "millimeters", "3", "grams"},
         TAmazonLengthUnit::mlMillimeter,
         TAmazonWeightUnit::mwGram,
         {"12", "", "", "millimeters", "3", "grams"}},
        {{"3", "", "", "furlongs", "2", "stones"},
         TAmazonLengthUnit::mlMillimeter,
         TAmazonWeightUnit::mwGram,
         {"3", "", "", "furlongs", "2", "stones"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAmazonDimensions::convert(package(c.package), c.length, c.weight), package(c.expected))
            << c.package[3];
    // Unit names are recognised in Spanish as well.
    EXPECT_EQ(TAmazonDimensions::lengthUnit(fromUtf8("Centésimas de pulgada")),
              TAmazonLengthUnit::mlHundredthInch);
    EXPECT_EQ(TAmazonDimensions::shortName(TAmazonWeightUnit::mwHundredthPound), QStringLiteral("lb/100"));
}

TEST(AmazonItem, ReviewCleaning)
{
    const struct
    {
        // Doctype, style and script blocks go with their contents, and <br> becomes CRLF. Other
        // tags are dropped while their text is kept, numeric entities become ASCII, a lone < or >
        // stays, and the ends are trimmed.
        const char *content, *cleaned;
    } cases[] = {
        {"<!DOCTYPE html PUBLIC \"x\"><p>Texte</p>", "Texte"},
        {"<style type=\"text/css\">b{}</style>Un<br>deux<script type=\"text/javascript\">x()</script> trois",
         "Un\r\ndeux trois"},
        {"<a href=\"http://x\">lien</a> et <b class=\"y\">gras</b>", "lien et gras"},
        {"&#156;uvre, &#339;il, &#230;, fin&#133; &#8211; suite", "oeuvre, oeil, ae, fin... - suite"},
        {"  3 < 4 et 5 > 2  ", "3 < 4 et 5 > 2"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAmazonItem::cleanReview(fromUtf8(c.content)), fromUtf8(c.cleaned)) << c.content;
    // A hostile text is cleaned or left, in reasonable time.
    const QString hostile = QStringLiteral("<a") + QString(20000, QLatin1Char(' ')) + QStringLiteral("b=\"");
    EXPECT_FALSE(TAmazonItem::cleanReview(hostile).isEmpty());
}

// Answers with bytes changed, cut or repeated at random (fixed seed) go through the item and rate
// readers; the sanitizers of the test build catch what a crash would not show.
TEST(AmazonItem, MutatedAnswersNeverCrashTheReaders)
{
    const QByteArray item = TFixtures::readBytes(TFixtures::path(QStringLiteral("lookup/B000Q6GX4K.xml")));
    const QByteArray rates = TFixtures::readBytes(TFixtures::path(QStringLiteral("lookup/rates.xml")));
    ASSERT_FALSE(item.isEmpty());
    // A service without configuration, with rates off, gives the items their context.
    TAmazonWebService service;
    service.LastRates = false;
    // The fixed seed repeats the same mutations on every run.
    QRandomGenerator random(21);
    // Each copy gets 1 to 8 changes: a byte replaced, the rest cut off, or up to 199 bytes from
    // anywhere inserted. An emptied buffer stops the changes, because bounded needs a positive
    // size.
    const auto mutated = [&random](QByteArray bytes) {
        const int changes = 1 + int(random.bounded(8));
        for (int i = 0; i < changes && !bytes.isEmpty(); ++i) {
            const qsizetype at = random.bounded(int(bytes.size()));
            switch (random.bounded(3)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.truncate(at);
                break;
            default:
                bytes.insert(at, bytes.mid(random.bounded(int(bytes.size())), random.bounded(200)));
            }
        }
        return bytes;
    };
    int itemsRead = 0;
    for (int round = 0; round < 400; ++round) {
        // Every Item start element in a mutated answer is read as one item.
        QXmlStreamReader reader(mutated(item));
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement &&
                reader.name() == QLatin1String("Item")) {
                TAmazonDVD dvd(&service);
                dvd.ReadFromXml(reader);
                itemsRead += !dvd.ToText().isEmpty();
            }
        }
        TAmazonCurrency table;
        table.readRates(mutated(rates));
        // Whatever rates document it reads, the USD rate stays positive.
        EXPECT_GT(table.rate(TAmazonMainCurrency::mcUSD), 0);
    }
    // At least one round still yields a readable item, so the item reader was really exercised.
    EXPECT_GT(itemsRead, 0);
}

} // namespace
