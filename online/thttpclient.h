#pragma once
// The normal HTTP transport of the online services (libcurl): a GET into memory or into a file,
// through the proxy of the settings when one is set. Redirects are followed up to a limit, never
// from https:// to http://, and an HTTP status of 400 or more is a failure. Every transfer has a
// time limit and a size limit, and ends at once when the process asks its transfers to stop
// (TTransferInterrupt).
#include "thttptarget.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class TConfiguration;

struct TProxySettings
{
    QString server;
    int port = 0;
    QString user;
    // Held in the desktop keyring; never logged and never put in an error text.
    QString password;

    // ProxyServer, ProxyPort (0 when it is no number), ProxyUser and ProxyPassword.
    static TProxySettings fromConfiguration(const TConfiguration &settings);
};

class THttpClient
{
public:
    // Progress of a transfer: bytes received and the total announced (0 while unknown).
    using Progress = std::function<void(qint64 received, qint64 total)>;

    static constexpr int MaxRedirects = 10;
    static constexpr int ConnectTimeoutSeconds = 10;
    static constexpr int DefaultTimeoutSeconds = 120;
    static constexpr qsizetype DefaultMaxAnswerBytes = qsizetype(256) * 1024 * 1024;
    static constexpr qsizetype MaxErrorAnswerBytes = 64 * 1024;

    void setProxy(const TProxySettings &proxy);
    // The longest a whole transfer may take, connection included; 0 or less puts back the default
    // limit (there is no transfer without one).
    void setTimeoutSeconds(int seconds);
    int timeoutSeconds() const { return m_timeoutSeconds; }
    // A PEM file of the only authorities trusted for https://; empty for the system's.
    void setTrustedCertificate(const QString &pemFile);
    void setProgress(std::function<void(qint64 received, qint64 total)> progress);
    // Asked at every progress event; true stops the transfer, which then fails as cancelled.
    void setCancelCheck(std::function<bool()> cancelled);
    // The largest answer accepted; a longer one stops the transfer, which fails. 0 or less puts
    // back the default limit.
    void setMaxAnswerBytes(qsizetype bytes);
    // Keeps the start of the body of an answer with a status of 400 or more (a web service tells its
    // error there); the transfer still fails.
    void setKeepErrorAnswers(bool keep);
    // The body kept of the last answer that failed with its status; empty when none was kept.
    const QByteArray &lastErrorAnswer() const { return m_lastErrorAnswer; }
    // The User-Agent header sent; a web service's policy may ask it to name the program.
    void setUserAgent(const QByteArray &userAgent) { m_userAgent = userAgent; }
    // Extra request headers ("Name: value"), sent to every address asked after.
    void setHeaders(const QList<QByteArray> &headers) { m_headers = headers; }
    // The seconds the last answer's Retry-After header asked to wait; -1 when it had none.
    int lastRetryAfterSeconds() const { return m_lastRetryAfter; }

    // Follows redirects; a status >= 400 fails.
    bool get(const QString &url, QByteArray *body, QString *error = nullptr);
    // The target is created anew; it replaces an existing file only once the whole answer arrived.
    bool download(const QString &url, const QString &targetFile, QString *error = nullptr);
    // The HTTP status of the last answer, 0 when none came.
    int lastStatus() const { return m_lastStatus; }
    // The last transfer was stopped by the cancel check.
    bool wasCancelled() const { return m_wasCancelled; }
    // The last transfer was stopped by the process's stop request.
    bool wasInterrupted() const { return m_wasInterrupted; }

private:
    using Sink = THttpTarget::Sink;
    bool perform(const QString &url, const Sink &sink, QString *error);

    TProxySettings m_proxy;
    int m_timeoutSeconds = DefaultTimeoutSeconds;
    QString m_trustedCertificate;
    Progress m_progress;
    std::function<bool()> m_cancelled;
    int m_lastStatus = 0;
    bool m_wasCancelled = false;
    bool m_wasInterrupted = false;
    qsizetype m_maxAnswerBytes = DefaultMaxAnswerBytes;
    bool m_keepErrorAnswers = false;
    QByteArray m_lastErrorAnswer;
    QByteArray m_userAgent = "Mozilla/5.0 (compatible; Vidorama)";
    QList<QByteArray> m_headers;
    int m_lastRetryAfter = -1;
};
