#pragma once
// The alternative HTTP transport: Qt's network access, which follows the system's proxy
// configuration, given only the proxy user and password. The caller waits on a local event loop.
// As the normal transport, every transfer has a total time limit and a size limit, and ends at
// once when the process asks its transfers to stop (TTransferInterrupt).
#include <QByteArray>
#include <QString>

#include <functional>

class TSystemHttpClient
{
public:
    static constexpr int MaxRedirects = 10;
    static constexpr qsizetype MaxErrorAnswerBytes = 64 * 1024;
    static constexpr int DefaultTimeoutSeconds = 120;
    static constexpr qsizetype DefaultMaxAnswerBytes = qsizetype(256) * 1024 * 1024;

    void setProxyCredentials(const QString &user, const QString &password);
    // The longest a whole transfer may take, connection included; 0 or less puts back the default
    // limit (there is no transfer without one).
    void setTimeoutSeconds(int seconds);
    // The largest answer accepted; a longer one stops the transfer, which fails. 0 or less puts
    // back the default limit.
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
    int m_timeoutSeconds = DefaultTimeoutSeconds;
    int m_lastStatus = 0;
    qsizetype m_maxAnswerBytes = DefaultMaxAnswerBytes;
    bool m_keepErrorAnswers = false;
    QByteArray m_lastErrorAnswer;
};
