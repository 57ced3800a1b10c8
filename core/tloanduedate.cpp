/*
 * Proposes a due date by adding the default duration to today, then stepping one day at a time
 * until a day is an allowed weekday and, unless Holiday is set, not a public holiday. The holiday
 * test combines a fixed month-and-day table with three days counted from Easter Sunday.
 * easterSunday is computed for the year of the date being tested, so a search that crosses into a
 * new year uses that year's Easter.
 */
#include "tloanduedate.h"

#include "tconfiguration.h"
#include "ttexthelpers.h"

namespace TLoanDueDate {

QDate easterSunday(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // The sum h + l - 7m + 114 gives the month by division by 31 and the day by the remainder plus
    // one: a sum of 123 gives month 3, day 31.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool isPublicHoliday(const QDate &date)
{
    static constexpr int fixed[][2] = {{1, 1}, {5, 1}, {5, 8}, {7, 14}, {8, 15}, {11, 1}, {11, 11}, {12, 25}};
    for (const auto &md : fixed) {
        if (date.month() == md[0] && date.day() == md[1])
            return true;
    }
    const QDate easter = easterSunday(date.year());
    // Counted from Easter Sunday, 1 is Easter Monday, 39 is Ascension and 50 is Whit Monday.
    for (const int offset : {1, 39, 50}) {
        if (date == easter.addDays(offset))
            return true;
    }
    return false;
}

bool isWorkingDay(const TConfiguration &s, const QDate &date)
{
    switch (date.dayOfWeek()) {
    case 1:
        return s.Monday;
    case 2:
        return s.Tuesday;
    case 3:
        return s.Wednesday;
    case 4:
        return s.Thursday;
    case 5:
        return s.Friday;
    case 6:
        return s.Saturday;
    default:
        return s.Sunday;
    }
}

QString defaultDueDate(const TConfiguration &s, const QDate &today)
{
    if (s.DefaultLoanDuration <= 0)
        return {};
    // With every weekday off no day is ever accepted: nothing is proposed.
    if (!(s.Monday || s.Tuesday || s.Wednesday || s.Thursday || s.Friday || s.Saturday || s.Sunday))
        return {};
    QDate day = today.addDays(s.DefaultLoanDuration);
    // One allowed weekday and the holidays around it are passed within a few weeks; the bound
    // only guards against a date beyond the calendar.
    for (int step = 0; step < 366 && day.isValid(); ++step) {
        // With Holiday set, public holidays count as ordinary days. A Sunday due date with Sunday
        // off becomes Monday, and becomes Tuesday when that Monday is a holiday and Holiday is not
        // set.
        if (isWorkingDay(s, day) && (s.Holiday || !isPublicHoliday(day)))
            return formatDate(day);
        day = day.addDays(1);
    }
    return {};
}

} // namespace TLoanDueDate
