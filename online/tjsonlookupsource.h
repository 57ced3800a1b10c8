#pragma once
// What the film sources share: JSON answers over HTTP, with a User-Agent that names the program,
// its version and where to reach its maintainers, and patience when the service is busy (an answer
// 429 or 503, or a busy answer of its own): the wait its Retry-After asks, then the request again, a
// few times at most; a longer wait is not made and the error says how long.
#include "tlookupsource.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include <functional>

class TJsonLookupSource : public TLookupSource
{
public:
    // How long to wait between two tries; tests replace it. Ends early when the stop check says so.
    using Sleep = std::function<void(int milliseconds)>;
    void setSleep(Sleep sleep) { m_sleep = std::move(sleep); }
    // Asked while waiting: true ends the wait and the request.
    void setStopCheck(std::function<bool()> stopped) { m_stopped = std::move(stopped); }

    static constexpr int MaxTries = 3;
    static constexpr int MaxWaitSeconds = 30;
    static constexpr int DefaultWaitSeconds = 5;
    static constexpr qsizetype MaxAnswerBytes = 16 * 1024 * 1024;

    // "Vidorama/<version> (<contact>)".
    static QByteArray userAgent(const QString &contact);

protected:
    explicit TJsonLookupSource(const QString &contact);

    // The answer's object; false with the reason in m_lastError.
    bool getJson(const QString &url, QJsonObject *answer);
    // Request headers besides the User-Agent.
    virtual QList<QByteArray> headers() const { return {}; }
    // The service's own error text in an answer; empty when it tells none.
    virtual QString errorOf(const QJsonObject &answer) const = 0;
    // The seconds a busy answer of the service asks to wait; -1 when the answer is not one.
    virtual int busyWaitOf(const QJsonObject &) const { return -1; }

    static QString encoded(const QString &text);

private:
    // Waits, unless stopped; false when stopped.
    bool wait(int seconds);

    QByteArray m_userAgent;
    Sleep m_sleep;
    std::function<bool()> m_stopped;
};
