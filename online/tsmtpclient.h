#pragma once
// The mail transport of the reminders (libcurl): one client per run of reminders, its connection
// opened by the first message and reused by the next ones until disconnect() or the end of the
// client. The plain connection is upgraded by STARTTLS whenever the server offers it, and must be
// with TLS ticked; the server's certificate and host name are then checked. A login and its
// password never travel in clear to another machine: without encryption the message stops before
// the login. A server that stays silent fails after the timeout.
#include "treminders.h"

#include <QString>

#include <atomic>
#include <functional>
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
    // The server name is this machine ("localhost", a loopback address): a login may go there in
    // clear, as nothing leaves the machine.
    static bool isThisMachine(const QString &server);
    // Connects to this address whatever the server name resolves to (tests reach a local server
    // under another machine's name); empty for the usual name resolution.
    void resolveServerTo(const QString &address) { m_resolveTo = address; }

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

    // The planned messages of a run sent in order on one connection, closed at the end; one result
    // per message. While the flag (when given) or the process's stop request is set, the message
    // under way stops and the ones left are not tried. progress is told how many were done.
    static QList<TReminders::TSendResult> sendPlanned(const TSmtpSettings &settings,
                                                      const QList<TReminders::TOutgoingReminder> &messages,
                                                      const std::atomic<bool> *abort = nullptr,
                                                      const std::function<void(int done)> &progress = {});

private:
    struct TSession;
    TSmtpSettings m_settings;
    int m_timeoutSeconds = DefaultTimeoutSeconds;
    const std::atomic<bool> *m_abort = nullptr;
    QString m_resolveTo;
    std::unique_ptr<TSession> m_session;
};
