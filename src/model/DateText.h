#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

class Clock;

// The one writer of dates and times for every window and screen: the short
// styles of the clock's locale, in the clock's zone. Qt 6.4 knows no "B"
// (day period) field and prints it literally ("B3:05" in zh_TW), so the
// formats are cleaned of it here and nowhere else.
namespace DateText {

// The locale's short time format without fields Qt cannot print and without
// seconds (the C locale's short format has them).
QString shortTimeFormat(const QLocale &locale);
// The same for the short date format.
QString shortDateFormat(const QLocale &locale);

QString shortTime(QTime time, const QLocale &locale);
QString shortTime(const QDateTime &instant, const QTimeZone &zone, const QLocale &locale);
QString shortTime(const QDateTime &instant, const Clock &clock);

QString shortDate(QDate date, const QLocale &locale);
QString shortDate(const QDateTime &instant, const Clock &clock);

// "Today" or "Tomorrow" for those days, else the short date.
QString relativeDay(QDate date, QDate today, const QLocale &locale);
// The relative day followed by the short time ("Tomorrow 9:30 AM").
QString relativeDateTime(const QDateTime &instant, const Clock &clock);

// Full or short weekday names (the forms used in dates), Monday first, first
// letter upper-cased.
QStringList weekdayNames(const QLocale &locale, QLocale::FormatType format = QLocale::LongFormat);
// The full, capitalised weekday name of a day ("Wednesday").
QString weekdayName(QDate date, const QLocale &locale);
// One letter per weekday, Monday first: the first user-perceived character
// of the locale's narrow stand-alone names (short names share their first
// character in Arabic and Traditional Chinese).
QStringList weekdayLetters(const QLocale &locale);

}  // namespace DateText
