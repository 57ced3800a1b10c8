/*
 * Runs HTTP GETs through libcurl. get and download each hand a transfer function to THttpTarget,
 * which supplies the sink that receives the body; perform sets up one curl handle per request.
 * perform wraps that sink in a size limit and wires three C callbacks to the transfer: writeBody
 * for the body, readHeader for status lines, Retry-After and redirect targets, and reportProgress
 * for progress, cancellation and the process-wide stop request. After the transfer the outcome is
 * copied into the client's last-status fields, and a failure is turned into one translated error
 * text.
 */
#include "thttpclient.h"

#include "tconfiguration.h"
#include "thttptarget.h"
#include "ttransferinterrupt.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <curl/curl.h>

#include <memory>
#include <mutex>

TProxySettings TProxySettings::fromConfiguration(const TConfiguration &settings)
{
    TProxySettings proxy;
    proxy.server = settings.ProxyServer.trimmed();
    bool ok = false;
    const int port = settings.ProxyPort.trimmed().toInt(&ok);
    // A port that is not a number or lies outside 1 to 65535 becomes 0, which leaves curl's
    // default port in place: "8080 " gives 8080, and "70000" or "abc" give 0.
    proxy.port = ok && port > 0 && port < 65536 ? port : 0;
    proxy.user = settings.ProxyUser;
    proxy.password = settings.ProxyPassword;
    return proxy;
}

namespace {

// Translations are looked up under the THttpClient context, so these free functions share the
// class's strings.
QString tr(const char *text)
{
    return QCoreApplication::translate("THttpClient", text);
}

void initialiseCurl()
{
    static std::once_flag once;
    // curl_global_init must run once before any easy handle is made; call_once keeps this so when
    // several threads start transfers together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Points at perform's local sink and at the client's callbacks, so it is only valid during
// curl_easy_perform. The flags record why curl stopped, for the error text.
struct TTransfer
{
    const THttpTarget::Sink *sink = nullptr;
    const THttpClient::Progress *progress = nullptr;
    const std::function<bool()> *cancelled = nullptr;
    bool sinkFailed = false;
    bool wasCancelled = false;
    bool wasInterrupted = false;
};

size_t writeBody(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<TTransfer *>(user);
    const size_t bytes = size * count;
    if (!(*transfer->sink)(data, qsizetype(bytes))) {
        // The flag lets perform report that the body could not be stored rather than give curl's
        // generic write error.
        transfer->sinkFailed = true;
        return 0; // makes curl stop with a write error
    }
    return bytes;
}

// What the headers of the answers (one per redirect) tell the transfer.
struct TAnswerHeaders
{
    CURL *curl = nullptr;
    // -1 stands for no usable Retry-After header in the current answer.
    int retryAfter = -1;
    bool redirecting = false;
    bool refusedClearRedirect = false;
};

// Keeps the Retry-After header of the answer (a number of seconds; a date is read as no header), and
// stops a redirect that would leave https:// for a clear address at any step of the chain: once a
// transfer is encrypted it stays so, even when the first address was http://.
size_t readHeader(char *data, size_t size, size_t count, void *user)
{
    auto *headers = static_cast<TAnswerHeaders *>(user);
    const size_t bytes = size * count;
    const QByteArray line = QByteArray(data, qsizetype(bytes)).trimmed();
    const qsizetype colon = line.indexOf(':');
    if (line.startsWith("HTTP/")) {
        // A new answer (after a redirect) starts without one.
        headers->retryAfter = -1;
        const QList<QByteArray> words = line.split(' ');
        const int status = words.size() > 1 ? words.at(1).toInt() : 0;
        // Only a 3xx status line makes a later Location header count as a redirect, so a Location
        // in a 200 answer is ignored.
        headers->redirecting = status >= 300 && status < 400;
        return bytes;
    }
    // Lines without a name before a colon, such as the blank line that ends the headers, pass
    // through unchanged.
    if (colon <= 0)
        return bytes;
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name.compare("Retry-After", Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const int seconds = value.toInt(&ok);
        // A date text fails toInt, so it counts as no header, as does a negative number.
        headers->retryAfter = ok && seconds >= 0 ? seconds : -1;
    } else if (headers->redirecting && name.compare("Location", Qt::CaseInsensitive) == 0) {
        char *effective = nullptr;
        curl_easy_getinfo(headers->curl, CURLINFO_EFFECTIVE_URL, &effective);
        const QUrl current(QString::fromUtf8(effective ? effective : ""));
        const QUrl next = current.resolved(QUrl(QString::fromUtf8(value)));
        if (current.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && next.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            headers->refusedClearRedirect = true;
            return 0; // makes curl stop with a write error before it follows
        }
    }
    return bytes;
}

int reportProgress(void *user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto *transfer = static_cast<TTransfer *>(user);
    // The stop request is looked at before progress is reported, so an interrupted transfer
    // reports no further progress.
    if (TTransferInterrupt::requested()) {
        transfer->wasInterrupted = true;
        return 1;
    }
    if (*transfer->progress)
        (*transfer->progress)(qint64(received), qint64(total));
    if (*transfer->cancelled && (*transfer->cancelled)()) {
        transfer->wasCancelled = true;
        return 1; // makes curl stop with CURLE_ABORTED_BY_CALLBACK
    }
    return 0;
}

void setText(CURL *curl, CURLoption option, const QString &text)
{
    // curl copies the strings it is given.
    curl_easy_setopt(curl, option, text.toUtf8().constData());
}

} // namespace

void THttpClient::setProxy(const TProxySettings &proxy)
{
    m_proxy = proxy;
}

void THttpClient::setTimeoutSeconds(int seconds)
{
    // 0 or a negative value restores the 120-second default, so every transfer keeps a time limit.
    m_timeoutSeconds = seconds > 0 ? seconds : DefaultTimeoutSeconds;
}

void THttpClient::setTrustedCertificate(const QString &pemFile)
{
    m_trustedCertificate = pemFile;
}

void THttpClient::setProgress(std::function<void(qint64, qint64)> progress)
{
    m_progress = std::move(progress);
}

void THttpClient::setCancelCheck(std::function<bool()> cancelled)
{
    m_cancelled = std::move(cancelled);
}

void THttpClient::setMaxAnswerBytes(qsizetype bytes)
{
    // 0 or a negative value restores the 256 MiB default.
    m_maxAnswerBytes = bytes > 0 ? bytes : DefaultMaxAnswerBytes;
}

void THttpClient::setKeepErrorAnswers(bool keep)
{
    m_keepErrorAnswers = keep;
}

bool THttpClient::get(const QString &url, QByteArray *body, QString *error)
{
    // The lambda is what THttpTarget calls with its sink; it captures url by reference, which
    // holds because the call finishes before get returns.
    return THttpTarget::intoMemory(
        [this, &url](const Sink &sink, QString *failure) { return perform(url, sink, failure); }, body,
        error);
}

bool THttpClient::download(const QString &url, const QString &targetFile, QString *error)
{
    // Reset here as well, so lastStatus reads 0 when the file target fails before any transfer
    // starts.
    m_lastStatus = 0;
    return THttpTarget::intoFile(
        [this, &url](const Sink &sink, QString *failure) { return perform(url, sink, failure); }, targetFile,
        error);
}

bool THttpClient::perform(const QString &url, const Sink &sink, QString *error)
{
    initialiseCurl();
    m_lastStatus = 0;
    m_lastRetryAfter = -1;
    // The handle is freed by the unique_ptr on every return path below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL *curl = handle.get();
    if (!curl) {
        if (error)
            *error = tr("Le client HTTP n'a pas pu être créé");
        return false;
    }
    m_lastErrorAnswer.clear();
    // The answer's start is kept aside in case its status turns out to be an error; the limit
    // stops an answer that grows past it.
    QByteArray answerStart;
    qsizetype received = 0;
    bool tooLarge = false;
    // Every byte of the answer is counted, including the part handed on. With error answers kept,
    // at most 64 KiB are copied aside: with 60 KiB already held and a 10 KiB chunk, only 4 KiB are
    // appended.
    const Sink bounded = [&](const char *data, qsizetype size) {
        received += size;
        if (received > m_maxAnswerBytes) {
            tooLarge = true;
            return false;
        }
        if (m_keepErrorAnswers && answerStart.size() < MaxErrorAnswerBytes)
            answerStart.append(data, std::min(size, MaxErrorAnswerBytes - answerStart.size()));
        return sink(data, size);
    };
    TTransfer transfer;
    transfer.sink = &bounded;
    transfer.progress = &m_progress;
    transfer.cancelled = &m_cancelled;
    m_wasCancelled = false;
    m_wasInterrupted = false;
    // A pending stop request ends the call before any connection is made.
    if (TTransferInterrupt::requested()) {
        m_wasInterrupted = true;
        if (error)
            *error = tr("Transfert interrompu : %1").arg(url);
        return false;
    }
    char curlError[CURL_ERROR_SIZE] = {};

    const QString address = url.trimmed();
    setText(curl, CURLOPT_URL, address);
    // Only web addresses: a link typed or pasted by the user must not read local files or reach
    // other protocols, neither directly nor through a redirect; what was asked over https:// is
    // never fetched in clear.
    const bool secure = address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Restricting redirects to https only when the first address is https is what lets curl refuse
    // a clear redirect. readHeader also catches an http address that redirects to https and then
    // back to http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    if (!m_trustedCertificate.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(m_trustedCertificate).constData());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(MaxRedirects));
    // With error answers kept, curl must deliver the body of a 4xx or 5xx answer, so the status is
    // checked after the transfer instead.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, m_keepErrorAnswers ? 0L : 1L);
    // The connection limit never exceeds the whole limit: a 5-second timeout gives a 5-second
    // connect limit.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(std::min(ConnectTimeoutSeconds, m_timeoutSeconds)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(m_timeoutSeconds));
    // Keeps curl from using signals for its timeouts, which matters when transfers run on worker
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An empty string asks curl to accept every encoding it supports and to decode the body before
    // the sink sees it.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    setText(curl, CURLOPT_USERAGENT, QString::fromUtf8(m_userAgent));
    curl_slist *headerList = nullptr;
    for (const QByteArray &header : m_headers) {
        // If an append fails, the list built so far is kept rather than lost.
        if (curl_slist *longer = curl_slist_append(headerList, header.constData()))
            headerList = longer;
    }
    // Declared before the transfer so that the list outlives curl_easy_perform, which reads it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(headerList, &curl_slist_free_all);
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    TAnswerHeaders answerHeaders;
    answerHeaders.curl = curl;
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &readHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answerHeaders);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Always on: the stop request of the process is looked at there.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (m_proxy.server.isEmpty()) {
        // No proxy set: connect directly, whatever the environment's proxy variables say.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    } else {
        setText(curl, CURLOPT_PROXY, m_proxy.server);
        if (m_proxy.port > 0)
            curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(m_proxy.port));
        // The credentials go in their own options, never into an address that could be shown.
        if (!m_proxy.user.isEmpty() || !m_proxy.password.isEmpty()) {
            setText(curl, CURLOPT_PROXYUSERNAME, m_proxy.user);
            setText(curl, CURLOPT_PROXYPASSWORD, m_proxy.password);
        }
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    m_lastStatus = int(status);
    m_lastRetryAfter = answerHeaders.retryAfter;
    m_wasCancelled = transfer.wasCancelled;
    m_wasInterrupted = transfer.wasInterrupted;
    // Success requires both a completed transfer and a status below 400. With FAILONERROR off,
    // curl returns CURLE_OK for a 404, and that case still fails here.
    if (code == CURLE_OK && status < 400)
        return true;
    if (code == CURLE_OK)
        m_lastErrorAnswer = answerStart;
    if (error) {
        // The order decides which cause is named. tooLarge is tested before sinkFailed because the
        // size limit also makes writeBody set sinkFailed, and a refused clear redirect comes
        // before the general curl text because the header callback stops curl with a write error.
        if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && status >= 400))
            *error = tr("Le serveur a répondu %1 pour %2").arg(QString::number(status), url);
        else if (transfer.wasInterrupted)
            *error = tr("Transfert interrompu : %1").arg(url);
        else if (code == CURLE_OPERATION_TIMEDOUT)
            *error = tr("%1 : pas de réponse complète dans le délai de %2 secondes").arg(url).arg(m_timeoutSeconds);
        else if (tooLarge)
            *error = tr("La réponse de %1 dépasse la taille admise (%2 octets)").arg(url).arg(m_maxAnswerBytes);
        else if (answerHeaders.refusedClearRedirect || (secure && code == CURLE_UNSUPPORTED_PROTOCOL))
            *error = tr("%1 : redirection vers une adresse non chiffrée (http://) refusée").arg(url);
        else if (transfer.sinkFailed)
            *error = tr("La réponse de %1 n'a pas pu être enregistrée").arg(url);
        else
            *error = tr("%1 : %2").arg(
                url, QString::fromUtf8(curlError[0] ? curlError : curl_easy_strerror(code)));
    }
    return false;
}
