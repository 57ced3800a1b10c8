#pragma once
// The mail transport of the reminders (libcurl): one client per run of reminders, its connection
// opened by the first message and reused by the next ones until disconnect() or the end of the
// client. With TLS the plain connection is upgraded by STARTTLS and the server's certificate and
// host name are checked; a server that stays silent fails after the timeout.
#include "treminders.h"

#include <QString>

#include <atomic>
#include <memory>

class TConfiguration;

struct TSmtpSettings
{
    QString server;
    int port = 25;
    // Empty: no login.
    QString user;
    // Held in the desktop keyring; never logged and never put in an error text.
    QString password;
    bool useTls = false;
    // A PEM file trusted as the only authority; empty for the system's authorities.
    QString trustedCertificate;
    QString senderName;
    QString senderAddress;
    bool copyToSender = false;

    // ReminderServer (blanks trimmed), ReminderPort (25 when it is no port number), ReminderUser,
    // ReminderPassword, ReminderUseTLS, ReminderCertificate, ReminderName, ReminderEmail, ReminderCopy.
    static TSmtpSettings fromConfiguration(const TConfiguration &settings);
};

class TSmtpClient
{
public:
    // The longest one message may take, connection included.
    static constexpr int DefaultTimeoutSeconds = 60;
    static constexpr int ConnectTimeoutSeconds = 15;

    explicit TSmtpClient(TSmtpSettings settings);
    ~TSmtpClient();
    TSmtpClient(const TSmtpClient &) = delete;
    TSmtpClient &operator=(const TSmtpClient &) = delete;

    // The libcurl the program runs with speaks TLS through OpenSSL: STARTTLS can be offered.
    static bool tlsAvailable();

    void setTimeoutSeconds(int seconds);
    // While the flag is set, a message under way stops at once and fails (another thread may set
    // it to cancel a run); nullptr for none. The flag must outlive the client's messages.
    void setAbortFlag(const std::atomic<bool> *flag) { m_abort = flag; }

    // Sends one plain-text message to the address, with a copy to the sender when asked. False
    // with the reason in error when the address is not usable, the connection, the TLS upgrade,
    // the login or the transfer failed; the connection stays open for the next message.
    bool send(const QString &to, const QString &subject, const QString &body, QString *error = nullptr);
    // Closes the connection; the next message opens a new one.
    void disconnect();

private:
    struct TSession;
    TSmtpSettings m_settings;
    int m_timeoutSeconds = DefaultTimeoutSeconds;
    const std::atomic<bool> *m_abort = nullptr;
    std::unique_ptr<TSession> m_session;
};
