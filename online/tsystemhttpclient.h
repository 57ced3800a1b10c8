#pragma once
// The alternative HTTP transport: Qt's network access, which follows the system's proxy
// configuration, given only the proxy user and password. The caller waits on a local event loop.
#include <QByteArray>
#include <QString>

#include <functional>

class TSystemHttpClient
{
public:
    static constexpr int MaxRedirects = 10;
    static constexpr qsizetype MaxErrorAnswerBytes = 64 * 1024;

    void setProxyCredentials(const QString &user, const QString &password);
    void setTimeoutSeconds(int seconds);
    // The largest answer accepted; a longer one stops the transfer, which fails. 0 for no limit.
    void setMaxAnswerBytes(qsizetype bytes);
    // Keeps the start of the body of an answer with a status of 400 or more; the transfer still fails.
    void setKeepErrorAnswers(bool keep);
    const QByteArray &lastErrorAnswer() const { return m_lastErrorAnswer; }

    // Follows redirects that do not leave HTTPS for HTTP; a status >= 400 fails.
    bool get(const QString &url, QByteArray *body, QString *error = nullptr);
    // The target is created anew; it replaces an existing file only once the whole answer arrived.
    bool download(const QString &url, const QString &targetFile, QString *error = nullptr);
    int lastStatus() const { return m_lastStatus; }

private:
    bool fetchInto(const QString &url, const std::function<bool(const char *, qsizetype)> &sink,
                   QString *error);

    QString m_user;
    QString m_password;
    int m_timeoutSeconds = 120;
    int m_lastStatus = 0;
    qsizetype m_maxAnswerBytes = 0;
    bool m_keepErrorAnswers = false;
    QByteArray m_lastErrorAnswer;
};
