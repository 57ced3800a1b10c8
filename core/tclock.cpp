/*
 * Holds the clock that TClock::current returns, and converts QDateTime to and from a day count
 * counted from 30/12/1899.
 */
#include "tclock.h"

#include <cmath>

namespace {
const TClock systemClock;
const TClock *installedClock = nullptr;
const QDate dayZero(1899, 12, 30);
} // namespace

QDateTime TClock::now() const
{
    return QDateTime::currentDateTime();
}

const TClock &TClock::current()
{
    // A null installed pointer means the built-in system clock.
    return installedClock ? *installedClock : systemClock;
}

void TClock::install(const TClock *clock)
{
    installedClock = clock;
}

double TClock::toDayCount(const QDateTime &moment)
{
    const qint64 days = dayZero.daysTo(moment.date());
    // Example: 31/12/1899 at 18:00 gives 1 day plus 64800000/86400000 = 0.75, so 1.75.
    const double fraction = moment.time().msecsSinceStartOfDay() / 86400000.0;
    return double(days) + fraction;
}

QDateTime TClock::fromDayCount(double days)
{
    const double whole = std::floor(days);
    // The fraction is rounded to whole milliseconds, so 1.75 gives back 31/12/1899 18:00:00.000.
    const qint64 msecs = qint64(std::llround((days - whole) * 86400000.0));
    return QDateTime(dayZero.addDays(qint64(whole)), QTime(0, 0)).addMSecs(msecs);
}
