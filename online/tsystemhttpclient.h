#pragma once
// The alternative HTTP transport: Qt's network access, which follows the system's proxy
// configuration, given only the proxy user and password. The caller waits on a local event loop.
#include <QByteArray>
#include <QString>

class TSystemHttpClient
{
public:
    static constexpr int MaxRedirects = 10;

    void setProxyCredentials(const QString &user, const QString &password);
    void setTimeoutSeconds(int seconds);

    // Follows redirects that do not leave HTTPS for HTTP; a status >= 400 fails.
    bool get(const QString &url, QByteArray *body, QString *error = nullptr);
    // The target is created anew; it replaces an existing file only once the whole answer arrived.
    bool download(const QString &url, const QString &targetFile, QString *error = nullptr);
    int lastStatus() const { return m_lastStatus; }

private:
    QString m_user;
    QString m_password;
    int m_timeoutSeconds = 120;
    int m_lastStatus = 0;
};
