#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <functional>

// The one place where wall-clock times are put on days. A time inside a
// daylight-saving gap moves to the first time that exists after it; a time
// that occurs twice takes its first instant. All results are in UTC.
namespace WallTime {

QDateTime at(QDate date, QTime time, const QTimeZone &zone);
// The same rules for a zone known only by its offset at each instant (UTC
// seconds in, seconds east of UTC out); wall and result are whole seconds.
qint64 utcSeconds(qint64 wallSecs, const std::function<int(qint64)> &offsetAt);
QDateTime startOfDay(QDate date, const QTimeZone &zone);
inline QDateTime atMinutes(QDate date, int minutesOfDay, const QTimeZone &zone)
{
    return at(date, QTime(0, 0).addSecs(qint64(minutesOfDay) * 60), zone);
}

// The local calendar date and wall time of an instant.
QDate dateOf(const QDateTime &instant, const QTimeZone &zone);
QTime timeOf(const QDateTime &instant, const QTimeZone &zone);

// Calendar steps keep the wall time (through the same gap and repeat rules).
QDateTime addDays(const QDateTime &instant, qint64 days, const QTimeZone &zone);
QDateTime addMonths(const QDateTime &instant, int months, const QTimeZone &zone);

// 1 = Sunday ... 7 = Saturday.
int weekday(QDate date);
// 0 = Monday ... 6 = Sunday.
inline int mondayIndex(QDate date) { return (weekday(date) + 5) % 7; }

}  // namespace WallTime
