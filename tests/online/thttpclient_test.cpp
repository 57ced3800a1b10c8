/*
 * Tests the two HTTP transports, the normal client and the alternative system one, against a local
 * server child process that serves a temporary folder. Each fixture test writes a picture, starts
 * the server and compares what lands in a second temporary folder with the bytes written. The
 * checks cover downloads, redirects, the status kept after a call, error texts, proxies and their
 * logins, time limits, the process-wide stop request and the size limit on pictures. They also
 * cover the rule that a chain of redirects, once it reaches https, never returns to clear http.
 */
#include "tcertificate.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "thttpclient.h"
#include "tlocalhttpserver.h"
#include "tpicturedownloader.h"
#include "tsystemhttpclient.h"
#include "ttransferinterrupt.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class HttpClientTest : public testing::Test
{
protected:
    // Stops the test before any request if either temporary folder could not be made or the server
    // gave no port; started() is true only once a port above zero was read from the child process.
    void SetUp() override
    {
        ASSERT_TRUE(m_served.isValid());
        ASSERT_TRUE(m_target.isValid());
        // Bytes of every value, so that a text-mode transfer or a truncation shows.
        for (int i = 0; i < 70000; ++i)
            m_picture.append(char(i * 7 % 256));
        // The file is written before the server process starts, so it can be served from the very
        // first request.
        TFixtures::writeBytes(m_served.filePath(QStringLiteral("picture.gif")), m_picture);
        // The server publishes m_served, so names passed to url() are paths inside that folder;
        // downloads go to m_target, a separate folder.
        m_server = std::make_unique<TLocalHttpServer>(m_served.path());
        ASSERT_TRUE(m_server->started());
    }

    // Path of a file in the download folder, which starts empty for each test, so a file found
    // there was written by the call under test.
    QString target(const QString &name) const { return m_target.filePath(name); }

    // Folder the server publishes; picture.gif is written here in SetUp, and some tests add their
    // own files.
    QTemporaryDir m_served;
    QTemporaryDir m_target;
    // The 70000 bytes written in SetUp, each i*7 mod 256 for index i, so every byte value occurs:
    // 7 is odd, so the steps reach all 256 residues, and index 37 gives 259 mod 256 = 3. It is the
    // reference every download is compared with.
    QByteArray m_picture;
    // Owned here so the server process ends with the fixture; made in SetUp only after the picture
    // exists.
    std::unique_ptr<TLocalHttpServer> m_server;
};

// A plain download must write the exact bytes, report status 200 and leave the progress callback
// with a last received count and total both equal to the picture size. A get through /redirect/
// must end on the same bytes after the 302.
TEST_F(HttpClientTest, DownloadsGetsAndFollowsRedirects)
{
    THttpClient client;
    qint64 lastReceived = 0;
    qint64 lastTotal = 0;
    // The lambda keeps only the latest call's values, so the checks below see the final progress
    // report.
    client.setProgress([&](qint64 received, qint64 total) {
        lastReceived = received;
        lastTotal = total;
    });
    QString error;
    ASSERT_TRUE(client.download(m_server->url(QStringLiteral("picture.gif")), target(QStringLiteral("a.gif")), &error))
        << error.toStdString();
    EXPECT_EQ(TFixtures::readBytes(target(QStringLiteral("a.gif"))), m_picture);
    EXPECT_EQ(client.lastStatus(), 200);
    EXPECT_EQ(lastReceived, m_picture.size());
    EXPECT_EQ(lastTotal, m_picture.size());

    // get() fills a byte array instead of a file; the redirect route answers 302 to /picture.gif,
    // and the client has to follow it for the body to match.
    QByteArray body;
    ASSERT_TRUE(client.get(m_server->url(QStringLiteral("redirect/picture.gif")), &body, &error))
        << error.toStdString();
    EXPECT_EQ(body, m_picture);
    EXPECT_EQ(client.lastStatus(), 200);
}

// Failed calls must leave a status and a non-empty reason: 404 for a missing file, 0 when no
// connection was made, and the file scheme refused outright.
TEST_F(HttpClientTest, FailuresSayWhyAndLeaveAnExistingTargetAlone)
{
    const QString existing = target(QStringLiteral("existing.gif"));
    TFixtures::writeBytes(existing, "old picture");
    THttpClient client;
    QString error;
    // The 404 answer must not replace the file already at the target path; its old contents are
    // checked after the failed call.
    EXPECT_FALSE(client.download(m_server->url(QStringLiteral("missing.gif")), existing, &error));
    EXPECT_EQ(client.lastStatus(), 404);
    EXPECT_TRUE(error.contains(QStringLiteral("404"))) << error.toStdString();
    EXPECT_EQ(TFixtures::readBytes(existing), QByteArray("old picture"));

    error.clear();
    // refusedUrl() points at a port that was just released, so the connection is refused and no
    // HTTP status exists; lastStatus() must read 0 and no target file may appear.
    EXPECT_FALSE(client.download(TLocalHttpServer::refusedUrl(), target(QStringLiteral("refused.gif")), &error));
    EXPECT_EQ(client.lastStatus(), 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("refused.gif"))));

    // A link must not read local files.
    error.clear();
    // No body buffer is passed, since only the refusal and its message are checked.
    EXPECT_FALSE(client.get(QStringLiteral("file://") + m_served.filePath(QStringLiteral("picture.gif")), nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The proxy points at a port where nothing listens, so the download fails at the proxy; the text
// returned must not contain the password set in the proxy settings.
TEST_F(HttpClientTest, ProxyPasswordStaysOutOfErrorTexts)
{
    THttpClient client;
    TProxySettings proxy;
    proxy.server = QStringLiteral("127.0.0.1");
    proxy.port = QUrl(TLocalHttpServer::refusedUrl()).port();
    proxy.user = QStringLiteral("walter");
    proxy.password = QStringLiteral("s3cret-proxy-word");
    client.setProxy(proxy);
    QString error;
    EXPECT_FALSE(client.download(m_server->url(QStringLiteral("picture.gif")), target(QStringLiteral("p.gif")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains(proxy.password)) << error.toStdString();
}

// The alternative transport must follow the redirect to the same bytes, report 404 for a missing
// file without creating the target, and fail on a refused port.
TEST_F(HttpClientTest, AlternativeTransportDownloadsAndFails)
{
    TSystemHttpClient client;
    QString error;
    ASSERT_TRUE(client.download(m_server->url(QStringLiteral("redirect/picture.gif")), target(QStringLiteral("b.gif")), &error))
        << error.toStdString();
    EXPECT_EQ(TFixtures::readBytes(target(QStringLiteral("b.gif"))), m_picture);

    EXPECT_FALSE(client.download(m_server->url(QStringLiteral("missing.gif")), target(QStringLiteral("c.gif")), &error));
    EXPECT_EQ(client.lastStatus(), 404);
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("c.gif"))));
    EXPECT_FALSE(client.get(TLocalHttpServer::refusedUrl(), nullptr, &error));
}

// pictureDownloader picks the transport from ForceIeHttpMethod; both choices must deliver the same
// bytes, each to its own file.
TEST_F(HttpClientTest, PictureDownloaderFollowsTheSettings)
{
    TConfiguration settings;
    for (const bool alternative : {false, true}) {
        settings.ForceIeHttpMethod = alternative;
        const auto download = pictureDownloader(settings);
        const QString file = target(alternative ? QStringLiteral("alt.gif") : QStringLiteral("normal.gif"));
        QString error;
        ASSERT_TRUE(download(m_server->url(QStringLiteral("picture.gif")), file, &error)) << error.toStdString();
        EXPECT_EQ(TFixtures::readBytes(file), m_picture);
    }
    // A proxy server set is used by the normal transport: here one where nothing listens.
    settings.ForceIeHttpMethod = false;
    // With a proxy set on a port where nothing listens, the normal transport must fail, which
    // shows the request went to the proxy rather than straight to the server.
    settings.ProxyServer = QStringLiteral("127.0.0.1");
    settings.ProxyPort = QString::number(QUrl(TLocalHttpServer::refusedUrl()).port());
    QString error;
    EXPECT_FALSE(pictureDownloader(settings)(m_server->url(QStringLiteral("picture.gif")), target(QStringLiteral("x.gif")), &error));

    // fromConfiguration converts the text port: the number when it parses, and 0 for text such as
    // abc.
    EXPECT_EQ(TProxySettings::fromConfiguration(settings).port, settings.ProxyPort.toInt());
    settings.ProxyPort = QStringLiteral("abc");
    EXPECT_EQ(TProxySettings::fromConfiguration(settings).port, 0);
}

} // namespace

namespace {

// Both transports, each set to give up after the seconds given.
struct TTransport
{
    const char *name;
    // Runs one GET with no body kept after setting the time limit to the seconds given; a new
    // client is made on each call.
    std::function<bool(int seconds, const QString &url, QString *error)> get;
};

// Table walked by the two transport tests below, so each check runs once per transport, with its
// name in the failure text.
const TTransport transports[] = {
    {"normal",
     [](int seconds, const QString &url, QString *error) {
         THttpClient client;
         client.setTimeoutSeconds(seconds);
         return client.get(url, nullptr, error);
     }},
    {"alternative",
     [](int seconds, const QString &url, QString *error) {
         TSystemHttpClient client;
         client.setTimeoutSeconds(seconds);
         return client.get(url, nullptr, error);
     }},
};

// A socket that accepts but never answers must end in failure within 6 seconds for a 1-second
// limit, with an error text containing délai.
TEST(HttpTransports, AServerThatAcceptsAndNeverAnswersEndsAtTheTimeLimit)
{
    // The system completes the connection for a listening socket; nothing ever reads or answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // serverPort() gives the port chosen by listen(); the path only has to make a valid URL.
    const QString url = QStringLiteral("http://127.0.0.1:%1/answer.xml").arg(silent.serverPort());
    for (const TTransport &transport : transports) {
        QElapsedTimer clock;
        clock.start();
        QString error;
        EXPECT_FALSE(transport.get(1, url, &error)) << transport.name;
        // 6000 ms leaves room above the 1-second limit for a slow machine while still failing a
        // transfer that waits without end.
        EXPECT_LT(clock.elapsed(), 6000) << transport.name;
        EXPECT_TRUE(error.contains(QStringLiteral("délai"))) << transport.name << ": " << error.toStdString();
    }
    // "No limit" is no longer a choice: 0 gives the default, not a limit of nothing.
    THttpClient client;
    // 0 is mapped to DefaultTimeoutSeconds, as read back through timeoutSeconds().
    client.setTimeoutSeconds(0);
    EXPECT_EQ(client.timeoutSeconds(), THttpClient::DefaultTimeoutSeconds);
}

// The stop request is process-wide: set from another thread 300 ms into a 60-second wait, it must
// end the transfer in under 5 seconds with a text containing interrompu.
TEST(HttpTransports, TheProcessStopRequestEndsATransferAtOnce)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/answer.xml").arg(silent.serverPort());
    for (const TTransport &transport : transports) {
        std::thread stopper([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            TTransferInterrupt::request();
        });
        QElapsedTimer clock;
        clock.start();
        QString error;
        EXPECT_FALSE(transport.get(60, url, &error)) << transport.name;
        // Joined before the clock is read, so the stop request has certainly been made by then.
        stopper.join();
        EXPECT_LT(clock.elapsed(), 5000) << transport.name;
        EXPECT_TRUE(error.contains(QStringLiteral("interrompu"))) << transport.name << ": " << error.toStdString();
        // While the request stands no transfer starts.
        EXPECT_FALSE(transport.get(60, url, &error)) << transport.name;
        // Cleared after each transport, since a standing request makes every transfer fail at
        // once, and the next transport would otherwise fail before its own 300 ms wait.
        TTransferInterrupt::clear();
    }
}

// A TLS server whose certificate the client is told to trust; redirects are built with moved?to=
// and a percent-encoded target.
TEST_F(HttpClientTest, WhatWasAskedOverHttpsIsNeverFetchedInClear)
{
    const TCertificate certificate;
    ASSERT_TRUE(certificate.made);
    // The certificate's server options go after the folder as the script's arguments; url() uses
    // https when they include --tls.
    TLocalHttpServer secure(m_served.path(), QStringLiteral("http_server.py"), certificate.serverOptions());
    ASSERT_TRUE(secure.started());
    THttpClient client;
    client.setTrustedCertificate(certificate.certificate());
    QByteArray body;
    QString error;
    ASSERT_TRUE(client.get(secure.url(QStringLiteral("redirect/picture.gif")), &body, &error)) << error.toStdString();
    EXPECT_EQ(body, m_picture);

    const QString plain = m_server->url(QStringLiteral("picture.gif"));
    body.clear();
    // The encrypted server redirects to the plain http address; the client must refuse, leave the
    // body empty and say non chiffrée.
    EXPECT_FALSE(client.get(secure.url(QStringLiteral("moved?to=")) + QString::fromLatin1(QUrl::toPercentEncoding(plain)),
                            &body, &error));
    EXPECT_TRUE(body.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("non chiffrée"))) << error.toStdString();
    // From http:// to https:// is fine.
    const auto movedTo = [](const TLocalHttpServer &server, const QString &target) -> QString {
        return server.url(QStringLiteral("moved?to=")) + QString::fromLatin1(QUrl::toPercentEncoding(target));
    };
    // The plain server redirecting to the secure one is an upgrade, which must succeed.
    ASSERT_TRUE(client.get(movedTo(*m_server, secure.url(QStringLiteral("picture.gif"))), &body, &error))
        << error.toStdString();
    // Once the chain has reached https:// it never goes back to clear, even when it began in clear.
    body.clear();
    // Two hops: clear to secure, then secure back to clear; the second hop must be refused
    // although the chain started in clear.
    EXPECT_FALSE(client.get(movedTo(*m_server, movedTo(secure, plain)), &body, &error));
    EXPECT_TRUE(body.isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("non chiffrée"))) << error.toStdString();
    // A relative redirect on the encrypted server stays encrypted.
    ASSERT_TRUE(client.get(movedTo(*m_server, movedTo(secure, QStringLiteral("/picture.gif"))), &body, &error))
        << error.toStdString();
    EXPECT_EQ(body, m_picture);
}

// A file one byte over MaxPictureBytes; both transports must fail, give a reason and leave no file
// at the target.
TEST_F(HttpClientTest, APictureLargerThanTheLimitIsRefusedByBothTransports)
{
    QFile large(m_served.filePath(QStringLiteral("large.jpg")));
    // resize() extends the empty file to MaxPictureBytes + 1 bytes, filled with zeros, the
    // smallest size over the limit.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(MaxPictureBytes + 1));
    large.close();
    TConfiguration settings;
    for (const bool alternative : {false, true}) {
        settings.ForceIeHttpMethod = alternative;
        const QString file = target(QStringLiteral("large.jpg"));
        QString error;
        EXPECT_FALSE(pictureDownloader(settings)(m_server->url(QStringLiteral("large.jpg")), file, &error)) << alternative;
        EXPECT_FALSE(QFile::exists(file)) << alternative;
        EXPECT_FALSE(error.isEmpty());
    }
}

// The server run with --proxy-login acts as a proxy that requires the given user and password; the
// host under .invalid cannot resolve, so a body can only come through the proxy.
TEST_F(HttpClientTest, AProxyThatAsksForItsLoginGetsItFromTheSettings)
{
    TLocalHttpServer proxyServer(m_served.path(), QStringLiteral("http_server.py"),
                                 {QStringLiteral("--proxy-login"), QStringLiteral("walter:s3cret-proxy-word")});
    ASSERT_TRUE(proxyServer.started());
    TConfiguration settings;
    settings.ProxyServer = QStringLiteral("127.0.0.1");
    settings.ProxyPort = QString::number(QUrl(proxyServer.url({})).port());
    settings.ProxyUser = QStringLiteral("walter");
    THttpClient client;
    QString error;
    // The right password must fetch the picture and the wrong one must fail; the same client is
    // reused, with new proxy settings each round.
    for (const auto &[password, passes] : {std::pair{"s3cret-proxy-word", true}, {"wrong", false}}) {
        settings.ProxyPassword = QString::fromLatin1(password);
        client.setProxy(TProxySettings::fromConfiguration(settings));
        QByteArray body;
        EXPECT_EQ(client.get(QStringLiteral("http://catalogue.invalid/picture.gif"), &body, &error), passes)
            << password << ": " << error.toStdString();
        EXPECT_EQ(body == m_picture, passes);
    }
    // After the wrong password the last answer was the proxy's 407, which lastStatus() keeps.
    EXPECT_EQ(client.lastStatus(), 407);
}

} // namespace
