/*
 * Shared request loop for the JSON film sources. getJson sets up the client on each attempt and
 * parses either the body or the kept error answer. It then sorts the outcome into an answer, a
 * service error, or a busy answer that earns a wait and another try. Subclasses supply the extra
 * headers, and the error text and busy wait they find in an answer. The wait is cut into steps of
 * 100 ms so that a stop ends it promptly.
 */
#include "tjsonlookupsource.h"

#include "thttpclient.h"
#include "tsiteconfiguration.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QThread>
#include <QUrl>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TJsonLookupSource", text);
}

} // namespace

// The contact falls back to the site configuration's web site, and the bracketed part is left out
// when both are empty. For example, the contact "team" gives name/version, then " (team)", then "
// libcurl".
QByteArray TJsonLookupSource::userAgent(const QString &contact)
{
    QString agent = QStringLiteral("Vidorama/" VR_VERSION);
    const QString reach = contact.isEmpty() ? TSiteConfiguration::webSite() : contact;
    if (!reach.isEmpty())
        agent += QStringLiteral(" (") + reach + QLatin1Char(')');
    // A header value never holds a line break.
    agent.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return agent.toUtf8() + " libcurl";
}

TJsonLookupSource::TJsonLookupSource(const QString &contact) : m_userAgent(userAgent(contact))
{
}

QString TJsonLookupSource::encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Counts down in steps of at most 100 ms: 2 seconds is 20 sleeps. Zero or negative seconds skip
// the loop. Checking the stop again after the loop means a stop during the last sleep still
// returns false.
bool TJsonLookupSource::wait(int seconds)
{
    for (int left = seconds * 1000; left > 0; left -= 100) {
        if (m_stopped && m_stopped())
            return false;
        if (m_sleep)
            m_sleep(std::min(left, 100));
        else
            QThread::msleep(std::min(left, 100));
    }
    return !(m_stopped && m_stopped());
}

bool TJsonLookupSource::getJson(const QString &url, QJsonObject *answer)
{
    if (!m_http) {
        m_lastError = tr("Aucun client HTTP");
        return false;
    }
    // The client is shared, so its settings are set again before every attempt.
    for (int attempt = 1;; ++attempt) {
        m_http->setUserAgent(m_userAgent);
        m_http->setHeaders(headers());
        m_http->setKeepErrorAnswers(true);
        m_http->setMaxAnswerBytes(MaxAnswerBytes);
        QByteArray body;
        QString error;
        const bool received = m_http->get(url, &body, &error);
        const int status = m_http->lastStatus();
        // A cancelled request is neither parsed nor retried, and its own error text stands.
        if (!received && m_http->wasCancelled()) {
            m_lastError = error;
            return false;
        }
        QJsonParseError parseError;
        const QJsonDocument document =
            QJsonDocument::fromJson(received ? body : m_http->lastErrorAnswer(), &parseError);
        const QJsonObject object = document.object();
        int waitSeconds = -1;
        // 429 and 503 mean a wait even when the body is unreadable: the Retry-After value first,
        // else DefaultWaitSeconds.
        if (status == 429 || status == 503) {
            waitSeconds = m_http->lastRetryAfterSeconds() >= 0 ? m_http->lastRetryAfterSeconds() : DefaultWaitSeconds;
        } else if (!received) {
            const QString told = errorOf(object);
            m_lastError = told.isEmpty() ? error : name() + QStringLiteral(" : ") + told;
            return false;
        } else if (!document.isObject()) {
            m_lastError = tr("La réponse de %1 n'est pas lisible (%2)").arg(name(), parseError.errorString());
            return false;
        } else if (const int busy = busyWaitOf(object); busy >= 0) {
            waitSeconds = m_http->lastRetryAfterSeconds() >= 0 ? m_http->lastRetryAfterSeconds() : busy;
        } else if (const QString told = errorOf(object); !told.isEmpty()) {
            m_lastError = name() + QStringLiteral(" : ") + told;
            return false;
        } else {
            *answer = object;
            return true;
        }
        // For example, a third busy answer, or a Retry-After of 60 against MaxWaitSeconds 30, ends
        // here with that wait in the message. A wait of 0 is shown as 1.
        if (attempt >= MaxTries || waitSeconds > MaxWaitSeconds) {
            m_lastError = tr("%1 est surchargé : réessayez dans %2 secondes").arg(name()).arg(std::max(waitSeconds, 1));
            return false;
        }
        if (!wait(waitSeconds)) {
            m_lastError = tr("Recherche interrompue");
            return false;
        }
    }
}
