/*
 * Decides whether the computer is on a network by polling its interfaces on a QTimer, keeping the
 * last usable address and emitting OnChanged only when the online state flips. The constructor,
 * setEnabled and setDispatchInterval all go through restart, which runs one test at once and then
 * starts the timer; when disabled, the timer stays stopped and Online and IP keep their last
 * values.
 */
#include "tonlineip.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QUrl>

TOnlineIP::TOnlineIP(QObject *parent) : QObject(parent)
{
    // The default period is one second until setDispatchInterval changes it.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TOnlineIP::test);
    restart();
}

void TOnlineIP::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void TOnlineIP::setDispatchInterval(int milliseconds)
{
    // Zero or a negative value is raised to 1 ms.
    m_timer.setInterval(std::max(1, milliseconds));
    restart();
}

void TOnlineIP::restart()
{
    m_timer.stop();
    if (!m_enabled)
        return;
    test();
    m_timer.start();
}

void TOnlineIP::test()
{
    // The address is refreshed on every test, even when the online state does not change.
    m_ip = currentAddress();
    const bool online = isOnlineAddress(m_ip);
    // m_online starts false, so a first test that finds an address emits true, while one that
    // finds none emits nothing.
    if (online == m_online)
        return;
    m_online = online;
    emit OnChanged(m_online);
}

QString TOnlineIP::currentAddress()
{
    QString last;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // Link-local addresses are skipped too; each usable address overwrites the previous
            // one, so the interface order decides which one is returned.
            if (!address.isLoopback() && !address.isNull() && !address.isLinkLocal())
                last = address.toString();
        }
    }
    return last;
}

bool TOnlineIP::isOnlineAddress(const QString &address)
{
    return !address.isEmpty() && !QHostAddress(address).isLoopback();
}

bool TOnlineIP::canReach(const QString &url)
{
    const QString host = QUrl(url).host();
    // localhost and loopback hosts count as reachable even with no network address.
    if (host == QLatin1String("localhost") || QHostAddress(host).isLoopback())
        return true;
    return isOnlineAddress(currentAddress());
}
