#pragma once
// Tells whether this computer is on a network: it has an address on a network interface that is
// up and running, other than a loopback address. The test runs at once and then every
// DispatchInterval milliseconds while Enabled; OnChanged follows a change of Online.
#include <QObject>
#include <QString>
#include <QTimer>

class TOnlineIP : public QObject
{
    Q_OBJECT
public:
    explicit TOnlineIP(QObject *parent = nullptr);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int DispatchInterval() const { return m_timer.interval(); }
    void setDispatchInterval(int milliseconds);
    bool Online() const { return m_online; }
    QString IP() const { return m_ip; }

    // Runs the test now.
    void test();

    // The last address of the interfaces that are up and running, loopback ones left out; empty
    // when there is none.
    static QString currentAddress();
    static bool isOnlineAddress(const QString &address);
    // The computer is on a network, or the address names this computer (a site served locally
    // needs no network).
    static bool canReach(const QString &url);

signals:
    void OnChanged(bool online);

private:
    void restart();

    QTimer m_timer;
    bool m_enabled = true;
    bool m_online = false;
    QString m_ip;
};
