#pragma once
// The one source of "today" and "now" for every rule that depends on the date, replaceable by
// tests. Also converts to and from the day-count date-time values that the files store.
#include <QDateTime>

class TClock
{
public:
    virtual ~TClock() = default;
    virtual QDateTime now() const;
    QDate today() const { return now().date(); }

    // The clock in use; a test may install its own and restore the system clock with nullptr.
    static const TClock &current();
    static void install(const TClock *clock);

    // Date-time as a count of days since 30/12/1899, the fraction holding the time of day.
    static double toDayCount(const QDateTime &moment);
    static QDateTime fromDayCount(double days);
};

// A clock that always answers the moment it was given.
class TFixedClock : public TClock
{
public:
    explicit TFixedClock(QDateTime moment) : m_moment(std::move(moment)) {}
    QDateTime now() const override { return m_moment; }
    void set(QDateTime moment) { m_moment = std::move(moment); }

private:
    QDateTime m_moment;
};
