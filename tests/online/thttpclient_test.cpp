#include "tconfiguration.h"
#include "tfixtures.h"
#include "thttpclient.h"
#include "tlocalhttpserver.h"
#include "tpicturedownloader.h"
#include "tsystemhttpclient.h"

#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class HttpClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_served.isValid());
        ASSERT_TRUE(m_target.isValid());
        // Bytes of every value, so that a text-mode transfer or a truncation shows.
        for (int i = 0; i < 70000; ++i)
            m_picture.append(char(i * 7 % 256));
        TFixtures::writeBytes(m_served.filePath(QStringLiteral("picture.gif")), m_picture);
        m_server = std::make_unique<TLocalHttpServer>(m_served.path());
        ASSERT_TRUE(m_server->started());
    }

    QString target(const QString &name) const { return m_target.filePath(name); }

    QTemporaryDir m_served;
    QTemporaryDir m_target;
    QByteArray m_picture;
    std::unique_ptr<TLocalHttpServer> m_server;
};

TEST_F(HttpClientTest, DownloadsGetsAndFollowsRedirects)
{
    THttpClient client;
    qint64 lastReceived = 0;
    qint64 lastTotal = 0;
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

    QByteArray body;
    ASSERT_TRUE(client.get(m_server->url(QStringLiteral("redirect/picture.gif")), &body, &error))
        << error.toStdString();
    EXPECT_EQ(body, m_picture);
    EXPECT_EQ(client.lastStatus(), 200);
}

TEST_F(HttpClientTest, FailuresSayWhyAndLeaveAnExistingTargetAlone)
{
    const QString existing = target(QStringLiteral("existing.gif"));
    TFixtures::writeBytes(existing, "old picture");
    THttpClient client;
    QString error;
    EXPECT_FALSE(client.download(m_server->url(QStringLiteral("missing.gif")), existing, &error));
    EXPECT_EQ(client.lastStatus(), 404);
    EXPECT_TRUE(error.contains(QStringLiteral("404"))) << error.toStdString();
    EXPECT_EQ(TFixtures::readBytes(existing), QByteArray("old picture"));

    error.clear();
    EXPECT_FALSE(client.download(TLocalHttpServer::refusedUrl(), target(QStringLiteral("refused.gif")), &error));
    EXPECT_EQ(client.lastStatus(), 0);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(target(QStringLiteral("refused.gif"))));

    // A link must not read local files.
    error.clear();
    EXPECT_FALSE(client.get(QStringLiteral("file://") + m_served.filePath(QStringLiteral("picture.gif")), nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}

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
    settings.ProxyServer = QStringLiteral("127.0.0.1");
    settings.ProxyPort = QString::number(QUrl(TLocalHttpServer::refusedUrl()).port());
    QString error;
    EXPECT_FALSE(pictureDownloader(settings)(m_server->url(QStringLiteral("picture.gif")), target(QStringLiteral("x.gif")), &error));

    EXPECT_EQ(TProxySettings::fromConfiguration(settings).port, settings.ProxyPort.toInt());
    settings.ProxyPort = QStringLiteral("abc");
    EXPECT_EQ(TProxySettings::fromConfiguration(settings).port, 0);
}

} // namespace
