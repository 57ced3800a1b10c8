/*
 * Runs HTTP and HTTPS GET requests through Qt's network stack and waits for each on a local event
 * loop, passing the body piece by piece to a caller's sink. The anonymous fetch does one transfer.
 * It takes the system proxy for the address, adds the stored user and password, and limits
 * redirects and silence. It aborts on a total deadline, on the process-wide stop request or when
 * the sink refuses a piece. fetchInto wraps the caller's sink with the size limit and, if asked,
 * adds a sink that keeps the start of error bodies. get and download pass a lambda over fetchInto
 * to THttpTarget::intoMemory and intoFile, and every fetch rewrites m_lastStatus and
 * m_lastErrorAnswer.
 */
#include "tsystemhttpclient.h"

#include "thttptarget.h"
#include "ttransferinterrupt.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// The texts of this file, in the translation context that the translation tool gives them.
struct TSystemHttpClientTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSystemHttpClient)
};

// One request, waited for on a local event loop; each piece of the body goes to the sink.
bool fetch(const QString &address, const QString &user, const QString &password, int timeoutSeconds,
           const THttpTarget::Sink &sink, const THttpTarget::Sink &errorSink, int *status, QString *error)
{
    *status = 0;
    // Checked before any network work, so a stop request that is still set refuses new transfers
    // at once; the status stays 0.
    if (TTransferInterrupt::requested()) {
        if (error)
            *error = TSystemHttpClientTexts::tr("Transfert interrompu : %1").arg(address);
        return false;
    }
    // fromUserInput gives a bare host name an http scheme, but it can also turn a local path into
    // a file URL, which the scheme test below refuses.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (error)
            *error = TSystemHttpClientTexts::tr("Adresse web invalide : %1").arg(address);
        return false;
    }

    QNetworkAccessManager manager;
    // Only the first proxy the system gives for this URL is used; an empty list means a direct
    // connection.
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    QNetworkProxy proxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
    // Credentials go on the proxy in advance only when there is a proxy and a user; the handler
    // below also answers a later challenge.
    if (proxy.type() != QNetworkProxy::NoProxy && !user.isEmpty()) {
        proxy.setUser(user);
        proxy.setPassword(password);
    }
    manager.setProxy(proxy);
    QObject::connect(&manager, &QNetworkAccessManager::proxyAuthenticationRequired,
                     [&user, &password](const QNetworkProxy &, QAuthenticator *authenticator) {
                         // With no user the authenticator is left empty, so the proxy's refusal
                         // ends the request as a network error.
                         if (!user.isEmpty()) {
                             authenticator->setUser(user);
                             authenticator->setPassword(password);
                         }
                     });

    QNetworkRequest request(url);
    // Redirects are followed unless they go from HTTPS to HTTP; more than MaxRedirects in a row
    // fail.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(TSystemHttpClient::MaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/5.0 (compatible; Vidorama)"));
    // In milliseconds: 120 seconds gives 120000 of allowed silence between pieces, while the
    // deadline below bounds the whole transfer.
    request.setTransferTimeout(timeoutSeconds * 1000);

    QNetworkReply *reply = manager.get(request);
    bool sinkFailed = false;
    QEventLoop loop;
    // The request's own timeout only counts silence: a server that trickles its answer is
    // stopped by the total limit. The stop request of the process is looked at meanwhile.
    bool timedOut = false;
    bool interrupted = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The reply is the context object, so the connection goes away with the reply.
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(timeoutSeconds * 1000);
    QTimer interruptWatch;
    QObject::connect(&interruptWatch, &QTimer::timeout, reply, [&] {
        if (TTransferInterrupt::requested()) {
            interrupted = true;
            reply->abort();
        }
    });
    // The stop flag is polled every 100 ms, so an interruption takes effect within about that
    // delay.
    interruptWatch.start(100);
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        // The status is read again for each piece. Pieces that arrive before any status (code 0)
        // reach the sink, and so do 2xx pieces.
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray piece = reply->readAll();
        // The body of an error page or of a redirect is not the file asked for.
        if (code >= 400 && errorSink)
            errorSink(piece.constData(), piece.size());
        if (code >= 300 || sinkFailed)
            return;
        // A refused piece aborts the reply; sinkFailed tells the checks below that this cancel
        // came from the sink and not from the silence limit.
        if (!sink(piece.constData(), piece.size())) {
            sinkFailed = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that finished during setup would never emit finished again, so the loop is entered
    // only when it is still running.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError networkError = reply->error();
    const QString networkText = reply->errorString();
    // Collects any bytes left unread after the last readyRead; they go through the same sink, and
    // a refusal there also counts as a failed sink.
    if (!sinkFailed && networkError == QNetworkReply::NoError && *status < 400) {
        const QByteArray rest = reply->readAll();
        if (!rest.isEmpty() && !sink(rest.constData(), rest.size()))
            sinkFailed = true;
    }
    // The error sink receives whatever is left of an error body as well.
    if (*status >= 400 && errorSink) {
        const QByteArray rest = reply->readAll();
        errorSink(rest.constData(), rest.size());
    }
    reply->deleteLater();
    // The checks run in a fixed order: the stop request comes first, then timeouts, then a refused
    // piece, then the HTTP status and then any other network error. For example, the deadline
    // firing gives OperationCanceledError with timedOut set, which reports the delay and not Qt's
    // text.
    if (interrupted) {
        if (error)
            *error = TSystemHttpClientTexts::tr("Transfert interrompu : %1").arg(address);
        return false;
    }
    // Nothing else of ours aborts the reply: a cancel without a refused piece is the silence limit.
    if (timedOut || networkError == QNetworkReply::TimeoutError
        || (networkError == QNetworkReply::OperationCanceledError && !sinkFailed)) {
        if (error)
            *error = TSystemHttpClientTexts::tr("%1 : pas de réponse complète dans le délai de %2 secondes").arg(address).arg(timeoutSeconds);
        return false;
    }
    if (sinkFailed) {
        if (error)
            *error = TSystemHttpClientTexts::tr("La réponse de %1 n'a pas pu être enregistrée").arg(address);
        return false;
    }
    if (*status >= 400) {
        if (error)
            *error = TSystemHttpClientTexts::tr("Le serveur a répondu %1 pour %2").arg(QString::number(*status), address);
        return false;
    }
    // Any remaining failure, such as an unknown host, reports the address with Qt's own error
    // text.
    if (networkError != QNetworkReply::NoError) {
        if (error)
            *error = TSystemHttpClientTexts::tr("%1 : %2").arg(address, networkText);
        return false;
    }
    return true;
}

} // namespace

void TSystemHttpClient::setProxyCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

void TSystemHttpClient::setTimeoutSeconds(int seconds)
{
    // For example, setTimeoutSeconds(0) or -5 puts back 120 seconds.
    m_timeoutSeconds = seconds > 0 ? seconds : DefaultTimeoutSeconds;
}

void TSystemHttpClient::setMaxAnswerBytes(qsizetype bytes)
{
    // A size of 0 or less puts back 256 MiB.
    m_maxAnswerBytes = bytes > 0 ? bytes : DefaultMaxAnswerBytes;
}

void TSystemHttpClient::setKeepErrorAnswers(bool keep)
{
    m_keepErrorAnswers = keep;
}

bool TSystemHttpClient::fetchInto(const QString &url, const THttpTarget::Sink &sink, QString *error)
{
    // Cleared first so that the body kept by an earlier failed transfer is not reported for this
    // one.
    m_lastErrorAnswer.clear();
    qsizetype received = 0;
    // The count includes the piece that crosses the limit, and it is tested before the caller's
    // sink, so that piece never reaches the caller. With a limit of 10, pieces of 6 and 6 give 12:
    // the second is refused, the reply is aborted and the transfer fails as not saved.
    const THttpTarget::Sink bounded = [&](const char *data, qsizetype size) {
        received += size;
        return received <= m_maxAnswerBytes && sink(data, size);
    };
    THttpTarget::Sink keepError;
    if (m_keepErrorAnswers)
        keepError = [this](const char *data, qsizetype size) {
            // Room left under 64 KiB; once it is full, further pieces add nothing. The sink
            // returns true every time, so keeping an error body never aborts a transfer.
            const qsizetype room = MaxErrorAnswerBytes - m_lastErrorAnswer.size();
            m_lastErrorAnswer.append(data, std::min(size, std::max<qsizetype>(0, room)));
            return true;
        };
    const bool done =
        fetch(url, m_user, m_password, m_timeoutSeconds, bounded, keepError, &m_lastStatus, error);
    // The kept body survives only when the transfer failed with a status of 400 or more.
    if (done || m_lastStatus < 400)
        m_lastErrorAnswer.clear();
    return done;
}

bool TSystemHttpClient::get(const QString &url, QByteArray *body, QString *error)
{
    return THttpTarget::intoMemory([this, &url](const THttpTarget::Sink &sink,
                                                QString *failure) { return fetchInto(url, sink, failure); },
                                   body, error);
}

bool TSystemHttpClient::download(const QString &url, const QString &targetFile, QString *error)
{
    // Reset so that, if intoFile returns without calling fetchInto, lastStatus does not show an
    // earlier transfer's status.
    m_lastStatus = 0;
    return THttpTarget::intoFile([this, &url](const THttpTarget::Sink &sink,
                                              QString *failure) { return fetchInto(url, sink, failure); },
                                 targetFile, error);
}
