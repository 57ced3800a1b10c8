#pragma once
// The due date proposed for a new loan: today plus the default loan duration, moved on past the
// weekdays that are off and, unless Holiday allows them, past the French public holidays.
#include <QDate>
#include <QString>

class TConfiguration;

namespace TLoanDueDate {
// "dd/mm/yyyy", or empty when DefaultLoanDuration is 0 or less, or when every weekday is off (no
// day could ever be accepted).
QString defaultDueDate(const TConfiguration &settings, const QDate &today);
// Easter Sunday of a Gregorian year (anonymous Gregorian computus).
QDate easterSunday(int year);
// 1 January, 1 May, 8 May, 14 July, 15 August, 1 November, 11 November, 25 December, Easter
// Monday, Ascension and Whit Monday.
bool isPublicHoliday(const QDate &date);
// The weekday setting (Monday to Sunday) of the day.
bool isWorkingDay(const TConfiguration &settings, const QDate &date);
} // namespace TLoanDueDate
