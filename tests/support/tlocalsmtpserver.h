#pragma once
// A real SMTP server on 127.0.0.1 for the reminder tests: tests/fixtures/smtp_server.py (aiosmtpd
// under Debian's own interpreter, which python3-aiosmtpd serves), recording each message to a
// temporary folder; optionally with STARTTLS, a login, or silent. Ends with the object.
#include "tfixtures.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TLocalSmtpServer
{
public:
    explicit TLocalSmtpServer(const QStringList &options = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{TFixtures::path(QStringLiteral("smtp_server.py")), m_folder.path()} + options);
        if (!m_process.waitForStarted())
            return;
        m_port = TFixtures::readServerPort(m_process, "SMTP server");
    }
    ~TLocalSmtpServer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool started() const { return m_port > 0; }
    int port() const { return m_port; }

    // The messages received, oldest first: envelope lines, an empty line, the data as received.
    QList<QByteArray> messages() const
    {
        QList<QByteArray> all;
        const QDir folder(m_folder.path());
        QStringList names = folder.entryList({QStringLiteral("*.eml")}, QDir::Files);
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.section(u'.', 0, 0).toInt() < b.section(u'.', 0, 0).toInt();
        });
        for (const QString &name : names)
            all.append(TFixtures::readBytes(folder.filePath(name)));
        return all;
    }

    // One word per login the server received: "tls" or "clear", as the connection was.
    QStringList logins() const
    {
        return QString::fromLatin1(TFixtures::readBytes(QDir(m_folder.path()).filePath(QStringLiteral("logins.log"))))
            .split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};
