// The program's upgrade mode, run as a real process: its downloads go through the proxy of the
// settings with the proxy password the desktop keyring holds.
#include "tcodec.h"
#include "tfixtures.h"
#include "tkeyringtest.h"
#include "tlocalhttpserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(UpgradeModeTest, GoesThroughTheProxyWithThePasswordOfTheKeyring)
{
    // The entry is the program's own, under its own service name: it is written only in the
    // private keyring of the test command, never in a user's.
    if (!TKeyringTest::required())
        GTEST_SKIP() << "writes the program's own keyring entry: runs only under scripts/test.sh";
    TKeyringSecretStore keyring(QStringLiteral("Vido'Rama"));
    VR_REQUIRE_KEYRING(keyring);
    QString error;
    ASSERT_TRUE(keyring.write(QStringLiteral("ProxyPassword"), QStringLiteral("s3cret-proxy-word"), &error))
        << error.toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("proxy.log"));
    TLocalHttpServer proxy(dir.path(), QStringLiteral("http_server.py"),
                           {QStringLiteral("--proxy-login"), QStringLiteral("walter:s3cret-proxy-word"),
                            QStringLiteral("--log"), log});
    ASSERT_TRUE(proxy.started());
    // A copy of the program, which the upgrade may replace.
    QDir().mkpath(dir.filePath(QStringLiteral("program")));
    const QString program = dir.filePath(QStringLiteral("program/vidorama"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VR_PROGRAM_PATH), program));
    QDir().mkpath(dir.filePath(QStringLiteral("config/Vidorama")));
    TFixtures::writeBytes(dir.filePath(QStringLiteral("config/Vidorama/Vidorama.ini")),
                          TCodec::encode(QStringLiteral("[WEBSERVICES]\r\nProxyServer=127.0.0.1\r\nProxyPort=%1\r\n"
                                                        "ProxyUser=walter\r\n")
                                             .arg(proxy.port())));

    QProcess upgrade;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("share")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Port 9 of this machine: nothing answers there, the proxy opens no tunnel anyway.
    environment.insert(QStringLiteral("VIDORAMA_WEBSITE"), QStringLiteral("https://127.0.0.1:9/"));
    upgrade.setProcessEnvironment(environment);
    upgrade.setProcessChannelMode(QProcess::ForwardedChannels);
    upgrade.start(program, {QStringLiteral("--upgrade")});
    ASSERT_TRUE(upgrade.waitForStarted());
    // The upgrade then reports its failure in a message box, which nobody answers here.
    QByteArray requests;
    const QDeadlineTimer deadline(60000);
    while (requests.isEmpty() && !deadline.hasExpired() && upgrade.state() == QProcess::Running) {
        QThread::msleep(100);
        QFile file(log);
        if (file.open(QIODevice::ReadOnly))
            requests = file.readAll();
    }
    upgrade.kill();
    upgrade.waitForFinished();
    keyring.remove(QStringLiteral("ProxyPassword"), &error);
    ASSERT_FALSE(requests.isEmpty()) << "the upgrade never asked the proxy within 60 s";
    EXPECT_TRUE(requests.startsWith("CONNECT 127.0.0.1:9 accepted walter")) << requests.toStdString();
}

} // namespace
