#pragma once
// A self-signed certificate and its key for one host name or address, made by openssl in a
// temporary folder, for the tests' TLS servers (SMTP with STARTTLS, HTTPS). Ends with the object.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct TCertificate
{
    explicit TCertificate(const QString &host = QStringLiteral("127.0.0.1"))
    {
        const bool address = host.front().isDigit();
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=") + host, QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=") + (address ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + host,
                       QStringLiteral("-keyout"), key(), QStringLiteral("-out"), certificate()});
        made = openssl.waitForFinished(30000) && openssl.exitCode() == 0;
    }
    QString certificate() const { return folder.filePath(QStringLiteral("cert.pem")); }
    QString key() const { return folder.filePath(QStringLiteral("key.pem")); }
    // The options of the tests' SMTP and HTTP servers that make them speak TLS with it.
    QStringList serverOptions() const { return {QStringLiteral("--tls"), certificate(), key()}; }

    QTemporaryDir folder;
    bool made = false;
};
