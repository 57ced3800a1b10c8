/*
 * Sends reminder mail over SMTP with libcurl. TSmtpSettings are read from the configuration, and a
 * TSmtpClient checks each message's addresses and server. It builds the MIME text through
 * TReminders and runs one transfer per message on an easy handle kept in its TSession, so later
 * messages reuse the connection. Cancellation goes through a progress callback that checks the
 * client's abort flag and the process-wide stop request; sendPlanned wraps this for a whole run
 * and closes the connection at the end.
 */
#include "tsmtpclient.h"

#include "tconfiguration.h"
#include "ttransferinterrupt.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <curl/curl.h>

#include <mutex>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TSmtpClient", text);
}

void initialiseCurl()
{
    // libcurl's global setup runs once per process, whichever thread first sends a message or asks
    // about TLS.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The message bytes and how many of them libcurl has already taken.
struct TUpload
{
    QByteArray data;
    qsizetype sent = 0;
};

size_t readMessage(char *buffer, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<TUpload *>(user);
    const size_t room = size * count;
    // Copies as much as libcurl's buffer holds. For 100 bytes and 64 of room, the calls return 64,
    // then 36, then 0, and the 0 tells libcurl the upload is complete.
    const size_t left = size_t(upload->data.size() - upload->sent);
    const size_t bytes = std::min(room, left);
    memcpy(buffer, upload->data.constData() + upload->sent, bytes);
    upload->sent += qsizetype(bytes);
    return bytes;
}

// libcurl asks this while it waits, connecting or talking: a non-zero answer stops the transfer.
int abortRequested(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *flag = static_cast<const std::atomic<bool> *>(user);
    // With no flag, only the process-wide stop request can stop the transfer.
    return (flag && flag->load()) || TTransferInterrupt::requested() ? 1 : 0;
}

} // namespace

TSmtpSettings TSmtpSettings::fromConfiguration(const TConfiguration &c)
{
    TSmtpSettings s;
    s.server = c.ReminderServer.trimmed();
    bool ok = false;
    const int port = c.ReminderPort.trimmed().toInt(&ok);
    // Any port that does not parse or lies outside 1 to 65535 becomes 25: "587" gives 587, while
    // "70000" or an empty text gives 25.
    s.port = ok && port > 0 && port < 65536 ? port : 25;
    s.user = c.ReminderUser;
    s.password = c.ReminderPassword;
    s.useTls = c.ReminderUseTLS;
    s.trustedCertificate = c.ReminderCertificate.trimmed();
    s.senderName = c.ReminderName;
    s.senderAddress = c.ReminderEmail.trimmed();
    s.copyToSender = c.ReminderCopy;
    return s;
}

// The easy handle keeps its connection between transfers: the messages of a run share it.
struct TSmtpClient::TSession
{
    CURL *curl = nullptr;
    ~TSession()
    {
        // Cleaning up the handle also closes the connection it kept open.
        if (curl)
            curl_easy_cleanup(curl);
    }
};

TSmtpClient::TSmtpClient(TSmtpSettings settings) : m_settings(std::move(settings)) {}

TSmtpClient::~TSmtpClient() = default;

bool TSmtpClient::isThisMachine(const QString &server)
{
    const QString host = server.trimmed();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Brackets around an IPv6 literal are removed first, so "[::1]" counts as this machine; other
    // host names are not resolved, so they count as other machines.
    const QHostAddress address(host.startsWith(u'[') && host.endsWith(u']') ? host.mid(1, host.size() - 2) : host);
    return !address.isNull() && address.isLoopback();
}

bool TSmtpClient::tlsAvailable()
{
    initialiseCurl();
    const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
    // TLS is reported only when libcurl has SSL support and its SSL backend's version text names
    // OpenSSL.
    return info && (info->features & CURL_VERSION_SSL) != 0 && info->ssl_version
           && QByteArray(info->ssl_version).contains("OpenSSL");
}

void TSmtpClient::setTimeoutSeconds(int seconds)
{
    // The timeout is at least one second.
    m_timeoutSeconds = std::max(1, seconds);
}

void TSmtpClient::disconnect()
{
    m_session.reset();
}

QList<TReminders::TSendResult> TSmtpClient::sendPlanned(const TSmtpSettings &settings,
                                                        const QList<TReminders::TOutgoingReminder> &messages,
                                                        const std::atomic<bool> *abort,
                                                        const std::function<void(int done)> &progress)
{
    TSmtpClient client(settings);
    client.setAbortFlag(abort);
    // Each planned message goes through the same client, so the run shares one connection.
    const TReminders::TSender send = [&client](const QString &to, const QString &subject, const QString &body,
                                               QString *error) { return client.send(to, subject, body, error); };
    const QList<TReminders::TSendResult> results = TReminders::sendPlanned(
        messages, send, [abort] { return (abort && abort->load()) || TTransferInterrupt::requested(); }, progress);
    client.disconnect();
    return results;
}

bool TSmtpClient::send(const QString &to, const QString &subject, const QString &body, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Addresses and the server name are checked before any network work, so invalid input fails
    // without a connection.
    const QString recipient = to.trimmed();
    if (!TReminders::isValidAddress(recipient))
        return fail(tr("Adresse de destinataire invalide : %1").arg(TReminders::headerSafe(recipient)));
    if (!TReminders::isValidAddress(m_settings.senderAddress))
        return fail(tr("Adresse d'expéditeur invalide : %1").arg(TReminders::headerSafe(m_settings.senderAddress)));
    if (m_settings.server.isEmpty() || m_settings.server.contains(u'/') || m_settings.server.contains(u'@')
        || m_settings.server.contains(u' '))
        return fail(tr("Serveur SMTP invalide : %1").arg(TReminders::headerSafe(m_settings.server)));

    initialiseCurl();
    // The handle is made on the first message only; if libcurl cannot make one, the session is
    // dropped so that the next message tries again.
    if (!m_session) {
        m_session = std::make_unique<TSession>();
        m_session->curl = curl_easy_init();
        if (!m_session->curl) {
            m_session.reset();
            return fail(tr("Impossible d'initialiser la connexion SMTP"));
        }
    }
    CURL *curl = m_session->curl;

    TReminders::TMailMessage message;
    message.fromName = m_settings.senderName;
    message.fromAddress = m_settings.senderAddress;
    message.to = recipient;
    if (m_settings.copyToSender)
        message.cc = m_settings.senderAddress;
    message.subject = subject;
    message.body = body;
    message.date = QDateTime::currentDateTime();
    TUpload upload{TReminders::mimeMessage(message)};

    const QByteArray url = QStringLiteral("smtp://%1:%2").arg(m_settings.server).arg(m_settings.port).toUtf8();
    const QByteArray from = '<' + m_settings.senderAddress.toUtf8() + '>';
    // Recipients go to libcurl in angle brackets; with a copy to the sender, the sender is a
    // second recipient as well as the Cc header.
    curl_slist *recipients = curl_slist_append(nullptr, QByteArray('<' + recipient.toUtf8() + '>').constData());
    if (m_settings.copyToSender)
        recipients = curl_slist_append(recipients, from.constData());

    // TLS ticked: encryption is required before anything is sent. Not ticked: STARTTLS whenever the
    // server offers it; with a login for another machine it is required all the same, so that
    // libcurl stops before the login rather than send it in clear.
    const bool login = !m_settings.user.isEmpty();
    const bool encryptionRequired = m_settings.useTls || (login && !isThisMachine(m_settings.server));
    // libcurl writes its own explanation of a failure here; it is read after the transfer.
    char reason[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(encryptionRequired ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_slist *resolve = nullptr;
    // A resolve entry of "server:port:address" sends this transfer to the given address while
    // keeping the server name for the certificate check.
    if (!m_resolveTo.isEmpty())
        resolve = curl_slist_append(
            nullptr, QStringLiteral("%1:%2:%3").arg(m_settings.server).arg(m_settings.port).arg(m_resolveTo).toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve);
    // The peer's certificate must chain to a trusted authority, and the host name must match it.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_settings.trustedCertificate.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_settings.trustedCertificate.toLocal8Bit().constData());
    // Without a user, no credentials are set.
    if (!m_settings.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_settings.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_settings.password.toUtf8().constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    // The connection phase gets the smaller of the two limits: with the default 60 seconds it gets
    // 15, and with a 10-second total it gets 10.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(std::min(ConnectTimeoutSeconds, m_timeoutSeconds)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(m_timeoutSeconds));
    // libcurl is kept from using signals for its timeouts, which it needs when it runs outside the
    // main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Always on: the process's stop request is looked at there too.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortRequested);
    // libcurl takes a non-const pointer; abortRequested only reads the flag.
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool> *>(m_abort));
    const CURLcode code = curl_easy_perform(curl);
    // These options point at the recipient list, the resolve list and the local error buffer,
    // which are freed or go out of scope below; clearing them leaves the kept handle with no
    // pointer to them.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_RESOLVE, nullptr);
    curl_slist_free_all(recipients);
    curl_slist_free_all(resolve);
    // On success the handle keeps its connection for the next message.
    if (code == CURLE_OK)
        return true;
    QString text;
    switch (code) {
    case CURLE_LOGIN_DENIED:
        text = tr("Identification refusée par le serveur SMTP");
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        text = tr("Envoi interrompu");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        text = tr("Le serveur SMTP ne répond pas");
        break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
        text = tr("Connexion impossible au serveur SMTP");
        break;
    case CURLE_USE_SSL_FAILED:
        // Without TLS ticked, this failure can only come from the encryption that a login to
        // another machine requires, so the message explains that case.
        if (m_settings.useTls) {
            text = tr("Le serveur SMTP ne propose pas TLS");
            break;
        }
        // The login was not sent: say why, and what would let it go.
        return fail(tr("Le serveur SMTP %1 ne propose pas de connexion chiffrée (STARTTLS) : l'identifiant et "
                       "le mot de passe n'ont pas été envoyés, car ils auraient circulé en clair. Indiquez le "
                       "port chiffré de votre fournisseur (souvent 587) et cochez « Utiliser le protocole TLS », "
                       "ou videz l'identifiant si ce serveur accepte les envois sans identification.")
                        .arg(TReminders::headerSafe(m_settings.server)));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        text = tr("Certificat du serveur SMTP refusé");
        break;
    default:
        text = tr("Erreur SMTP");
        break;
    }
    // libcurl's own explanation, when there is one, is added in parentheses after the general
    // reason.
    const QString detail = QString::fromUtf8(reason).trimmed();
    return fail(detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + u')');
}
