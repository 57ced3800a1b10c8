#pragma once
// A real HTTP server on 127.0.0.1 for the download tests: Python's http.server serving a folder,
// on a port the system chose. "/redirect/<path>" answers 302 to "/<path>". With the options of
// a TCertificate it speaks HTTPS. Ends with the object.
// Another script of the fixtures (with its own arguments after the folder) may serve instead.
#include "tfixtures.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class TLocalHttpServer
{
public:
    explicit TLocalHttpServer(const QString &folder, const QString &script = QStringLiteral("http_server.py"),
                              const QStringList &arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"), QStringList{TFixtures::path(script), folder} + arguments);
        if (!m_process.waitForStarted())
            return;
        m_port = TFixtures::readServerPort(m_process, "HTTP server");
        m_scheme = arguments.contains(QStringLiteral("--tls")) ? QStringLiteral("https") : QStringLiteral("http");
    }
    ~TLocalHttpServer()
    {
        // The server also stops by itself when its input closes, should the test process die.
        m_process.terminate();
        if (!m_process.waitForFinished()) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool started() const { return m_port > 0; }
    int port() const { return m_port; }
    QString url(const QString &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/%3").arg(m_scheme).arg(m_port).arg(path);
    }

    // An address where nothing listens: a port the system gave out and took back.
    static QString refusedUrl()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/picture.gif").arg(port);
    }

private:
    QProcess m_process;
    int m_port = 0;
    QString m_scheme;
};
