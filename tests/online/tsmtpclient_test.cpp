#include "tcertificate.h"
#include "tconfiguration.h"
#include "tfixtures.h"
#include "tlocalsmtpserver.h"
#include "tsmtpclient.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The part of a received message after the envelope: headers, empty line, body.
QByteArray headersOf(const QByteArray &received)
{
    // A recorded message is the envelope lines, a blank line, then the data: skipping past the
    // first CRLF CRLF drops the envelope, and cutting at the next one keeps the headers with the
    // CRLF of the last header, since +2 keeps two of its four bytes.
    const QByteArray data = received.mid(received.indexOf("\r\n\r\n") + 4);
    return data.left(data.indexOf("\r\n\r\n") + 2);
}

QByteArray bodyOf(const QByteArray &received)
{
    const QByteArray data = received.mid(received.indexOf("\r\n\r\n") + 4);
    // Skips the envelope, then the headers with their blank line; each +4 steps over the four
    // bytes of CRLF CRLF.
    return data.mid(data.indexOf("\r\n\r\n") + 4);
}

QByteArray envelopeOf(const QByteArray &received)
{
    // The envelope keeps the CRLF of its last command: +2 stops just before the blank line.
    return received.left(received.indexOf("\r\n\r\n") + 2);
}

// A port the system gave out; the probe is destroyed on return, which closes it, so connecting
// there is refused.
int refusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The sender name has accented letters, so the From header has to be encoded.
TSmtpSettings settingsFor(int port)
{
    TSmtpSettings s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = port;
    s.senderName = QStringLiteral("Médiathèque");
    s.senderAddress = QStringLiteral("moi@example.org");
    return s;
}

// The port parses after trimming spaces and falls back to 25 for text that is not a number, for
// empty text and for a value over 65535 such as 70000; the server name is trimmed too, and no
// trusted certificate comes from the configuration.
TEST(SmtpClient, SettingsComeFromTheConfiguration)
{
    TConfiguration c;
    c.ReminderServer = QStringLiteral(" smtp.example.org ");
    for (const auto &[text, port] : {std::pair{"587", 587}, {"abc", 25}, {"", 25}, {"70000", 25}, {" 2525 ", 2525}}) {
        c.ReminderPort = QString::fromUtf8(text);
        EXPECT_EQ(TSmtpSettings::fromConfiguration(c).port, port) << text;
    }
    EXPECT_EQ(TSmtpSettings::fromConfiguration(c).server, QStringLiteral("smtp.example.org"));
    EXPECT_TRUE(TSmtpSettings::fromConfiguration(c).trustedCertificate.isEmpty());
}

// copyToSender adds the sender as a second recipient and a Cc header; a second client then sends
// two messages in one session, the last without Cc.
TEST(SmtpClient, DeliversWithRecipientsSubjectBodyCharsetAndCopy)
{
    TLocalSmtpServer server;
    ASSERT_TRUE(server.started());
    TSmtpSettings settings = settingsFor(server.port());
    settings.copyToSender = true;
    TSmtpClient client(settings);
    QString error;
    // The recipient has spaces around it, which must not reach RCPT TO; the body holds lines made
    // only of dots, which SMTP would read as the end of data if sent as they are.
    ASSERT_TRUE(client.send(QStringLiteral(" lea@example.org "), QStringLiteral("Relance"),
                            QStringLiteral("Prêt n°1\r\n.\r\n..\r\nfin\r\n"), &error))
        << error.toStdString();
    settings.copyToSender = false;
    TSmtpClient second(settings);
    ASSERT_TRUE(second.send(QStringLiteral("paul@example.org"), QStringLiteral("Deux"), QStringLiteral("b"), &error));
    ASSERT_TRUE(second.send(QStringLiteral("zoe@example.org"), QStringLiteral("Trois"), QStringLiteral("c"), &error));
    // Closes the second client's session before the recorded messages are read.
    second.disconnect();

    const QList<QByteArray> received = server.messages();
    ASSERT_EQ(received.size(), 3);
    EXPECT_EQ(envelopeOf(received[0]), "MAIL FROM:<moi@example.org>\r\nRCPT TO:<lea@example.org>\r\n"
                                       "RCPT TO:<moi@example.org>\r\n");
    const QByteArray head = headersOf(received[0]);
    EXPECT_TRUE(head.contains("\r\nSubject: Relance\r\n"));
    EXPECT_TRUE(head.contains("\r\nTo: <lea@example.org>\r\n"));
    EXPECT_TRUE(head.contains("\r\nCc: <moi@example.org>\r\n"));
    // The non-ASCII sender name is sent as an encoded word, and the address is folded onto the
    // next line.
    EXPECT_TRUE(head.contains("From: =?UTF-8?B?TcOpZGlhdGjDqHF1ZQ==?=\r\n <moi@example.org>\r\n"));
    EXPECT_TRUE(head.contains("Content-Type: text/plain; charset=UTF-8\r\n"));
    // The body is quoted-printable: non-ASCII bytes are written as =XX escapes, and no line of the
    // body still starts with a dot.
    EXPECT_EQ(bodyOf(received[0]), "Pr=C3=AAt n=C2=B01\r\n=2E\r\n=2E.\r\nfin\r\n");
    // Without copyToSender the third message has a single RCPT and no Cc header.
    EXPECT_EQ(envelopeOf(received[2]), "MAIL FROM:<moi@example.org>\r\nRCPT TO:<zoe@example.org>\r\n");
    EXPECT_FALSE(headersOf(received[2]).contains("Cc:"));
}

// CR and LF inside the sender name, subject and body must not start a new header or SMTP command,
// and a recipient holding them is refused with an error that names the recipient.
TEST(SmtpClient, NoLineOfASettingOrAFieldBecomesAHeaderOrACommand)
{
    TLocalSmtpServer server;
    ASSERT_TRUE(server.started());
    TSmtpSettings settings = settingsFor(server.port());
    settings.senderName = QStringLiteral("Club\r\nBcc: pirate@x.fr");
    TSmtpClient client(settings);
    QString error;
    ASSERT_TRUE(client.send(QStringLiteral("lea@example.org"), QStringLiteral("Martin\r\nBcc: pirate@x.fr"),
                            QStringLiteral("Madame Martin\r\nBcc: pirate@x.fr\r\n\r\n.\r\nRCPT TO:<pirate@x.fr>\r\n"),
                            &error))
        << error.toStdString();
    // The recipient with CR LF is refused before sending, so only the first message reaches the
    // server.
    EXPECT_FALSE(client.send(QStringLiteral("lea@example.org>\r\nRCPT TO:<pirate@x.fr"), QStringLiteral("s"),
                             QStringLiteral("b"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("destinataire"))) << error.toStdString();

    const QList<QByteArray> received = server.messages();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(envelopeOf(received[0]), "MAIL FROM:<moi@example.org>\r\nRCPT TO:<lea@example.org>\r\n");
    const QByteArray head = headersOf(received[0]);
    EXPECT_FALSE(head.contains("\nBcc")) << head.constData();
    // Line breaks in the subject become spaces, one for CR and one for LF, hence two spaces before
    // Bcc.
    EXPECT_TRUE(head.contains("\r\nSubject: Martin  Bcc: pirate@x.fr\r\n")) << head.constData();
}

// A refused port, a server that never answers and a missing sender address must each end in
// failure with a French explanation; with a 2-second limit, the silent server must be given up in
// under 10 seconds.
TEST(SmtpClient, FailuresAreErrorsAndNotHangs)
{
    QString error;
    TSmtpClient down(settingsFor(refusedPort()));
    EXPECT_FALSE(down.send(QStringLiteral("lea@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Connexion impossible"))) << error.toStdString();

    TLocalSmtpServer silent({QStringLiteral("--silent")});
    ASSERT_TRUE(silent.started());
    TSmtpClient waiting(settingsFor(silent.port()));
    waiting.setTimeoutSeconds(2);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(waiting.send(QStringLiteral("lea@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Le serveur SMTP ne répond pas"))) << error.toStdString();

    // The port is a refused one, yet the error must name the sender, so the missing address is
    // reported rather than the connection.
    TSmtpSettings noSender = settingsFor(refusedPort());
    noSender.senderAddress.clear();
    EXPECT_FALSE(TSmtpClient(noSender).send(QStringLiteral("lea@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("expéditeur"))) << error.toStdString();
}

// A wrong password fails without its value in the error, and no user means no login, which this
// server refuses; only the right login delivers, so exactly one message arrives.
TEST(SmtpClient, LogsInWhenAUserIsSet)
{
    TLocalSmtpServer server({QStringLiteral("--user"), QStringLiteral("lea"), QStringLiteral("secret")});
    ASSERT_TRUE(server.started());
    QString error;
    TSmtpSettings settings = settingsFor(server.port());
    settings.user = QStringLiteral("lea");
    settings.password = QStringLiteral("faux");
    EXPECT_FALSE(TSmtpClient(settings).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Identification refusée"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("faux")));
    settings.user.clear();
    // With the user cleared no login is made, and the server started with --user refuses the
    // message.
    EXPECT_FALSE(TSmtpClient(settings).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    settings.user = QStringLiteral("lea");
    settings.password = QStringLiteral("secret");
    EXPECT_TRUE(TSmtpClient(settings).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error))
        << error.toStdString();
    EXPECT_EQ(server.messages().size(), 1);
}

TEST(SmtpClient, StartTlsChecksTheCertificateAndTheHost)
{
    // The libcurl of the build speaks TLS through OpenSSL: the template dialog offers TLS.
    EXPECT_TRUE(TSmtpClient::tlsAvailable());
    const TCertificate mine(QStringLiteral("127.0.0.1"));
    const TCertificate other(QStringLiteral("other.example"));
    ASSERT_TRUE(mine.made && other.made);
    TLocalSmtpServer server(mine.serverOptions());
    TLocalSmtpServer wrongHost(other.serverOptions());
    TLocalSmtpServer plain;
    ASSERT_TRUE(server.started() && wrongHost.started() && plain.started());
    QString error;

    TSmtpSettings settings = settingsFor(server.port());
    // Without TLS the server that asks for it refuses the message.
    EXPECT_FALSE(TSmtpClient(settings).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    settings.useTls = true;
    // A self-signed certificate is refused unless it is the one trusted.
    EXPECT_FALSE(TSmtpClient(settings).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Certificat"))) << error.toStdString();
    // Trusting the server's own certificate lets the session through, since both the certificate
    // and the host name match.
    settings.trustedCertificate = mine.certificate();
    EXPECT_TRUE(TSmtpClient(settings).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error))
        << error.toStdString();
    EXPECT_EQ(server.messages().size(), 1);

    TSmtpSettings elsewhere = settingsFor(wrongHost.port());
    elsewhere.useTls = true;
    elsewhere.trustedCertificate = other.certificate();
    EXPECT_FALSE(TSmtpClient(elsewhere).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Certificat"))) << error.toStdString();
    EXPECT_TRUE(wrongHost.messages().isEmpty());

    TSmtpSettings noTls = settingsFor(plain.port());
    noTls.useTls = true;
    // TLS asked for but not offered fails before any message is sent.
    EXPECT_FALSE(TSmtpClient(noTls).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Le serveur SMTP ne propose pas TLS"))) << error.toStdString();
    EXPECT_TRUE(plain.messages().isEmpty());
}

} // namespace

namespace {

// A login may only travel encrypted, unless the server is this machine itself.
TEST(SmtpClient, ALoginNeverTravelsInClearToAnotherMachine)
{
    // The servers run here but are reached under another machine's name, with its certificate.
    const QString name = QStringLiteral("smtp.example.test");
    const TCertificate certificate(name);
    ASSERT_TRUE(certificate.made);
    const QStringList login = {QStringLiteral("--user"), QStringLiteral("lea"), QStringLiteral("secret")};
    TLocalSmtpServer offersTls(certificate.serverOptions() + login);
    TLocalSmtpServer plain(login);
    ASSERT_TRUE(offersTls.started() && plain.started());
    auto settingsAt = [&](const TLocalSmtpServer &server) {
        TSmtpSettings settings = settingsFor(server.port());
        settings.server = name;
        settings.user = QStringLiteral("lea");
        settings.password = QStringLiteral("secret");
        settings.trustedCertificate = certificate.certificate();
        return settings;
    };
    QString error;
    // TLS not ticked: STARTTLS because the server offers it, then the login.
    TSmtpClient upgraded(settingsAt(offersTls));
    upgraded.resolveServerTo(QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(upgraded.send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error))
        << error.toStdString();
    // logins() lists the kind of each login the server saw: here one, made after TLS.
    EXPECT_EQ(offersTls.logins(), QStringList{QStringLiteral("tls")});
    EXPECT_EQ(offersTls.messages().size(), 1);

    // No encryption offered: the message stops before the login and says why and what to tick.
    for (const bool tlsTicked : {false, true}) {
        // Both cases fail before any login: without the box ticked the text says to tick it, with
        // it ticked it says TLS is not offered, and neither contains the password.
        TSmtpSettings settings = settingsAt(plain);
        settings.useTls = tlsTicked;
        TSmtpClient refused(settings);
        refused.resolveServerTo(QStringLiteral("127.0.0.1"));
        EXPECT_FALSE(refused.send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error));
        EXPECT_TRUE(error.contains(tlsTicked ? QStringLiteral("ne propose pas TLS")
                                             : QStringLiteral("cochez « Utiliser le protocole TLS »")))
            << error.toStdString();
        EXPECT_FALSE(error.contains(QStringLiteral("secret")));
    }
    // The plain server saw neither a login nor a message.
    EXPECT_TRUE(plain.logins().isEmpty());
    EXPECT_TRUE(plain.messages().isEmpty());

    // This machine itself may be given a login in clear: nothing leaves it.
    TSmtpSettings here = settingsAt(plain);
    here.server = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(TSmtpClient(here).send(QStringLiteral("a@example.org"), QStringLiteral("s"), QStringLiteral("b"), &error))
        << error.toStdString();
    EXPECT_EQ(plain.logins(), QStringList{QStringLiteral("clear")});
    for (const auto &[host, local] : {std::pair{"localhost", true}, {"127.0.0.2", true}, {"[::1]", true},
                                      {"::1", true}, {"smtp.example.test", false}, {"192.168.1.2", false}})
        EXPECT_EQ(TSmtpClient::isThisMachine(QString::fromLatin1(host)), local) << host;
}

} // namespace
