#include "model/WallTime.h"

#include <algorithm>

namespace {
constexpr qint64 kDay = 86400;

qint64 wallSeconds(QDate date, QTime time)
{
    // Seconds of the wall time as if it were UTC.
    return QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() + time.msecsSinceStartOfDay() / 1000;
}

int offsetAt(const QTimeZone &zone, qint64 utcSecs)
{
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSecs, Qt::UTC));
}

// The instant of a wall time under a zone given by its offset at each
// instant; `exact` tells whether the wall time exists there (not in a gap).
template <typename OffsetAt>
qint64 resolve(qint64 wall, const OffsetAt &offsetAt, bool &exact)
{
    // Every offset the zone may have around this wall time.
    const int candidates[] = {offsetAt(wall - kDay), offsetAt(wall), offsetAt(wall + kDay)};
    qint64 best = 0;
    exact = false;
    for (int off : candidates) {
        const qint64 t = wall - off;
        if (offsetAt(t) == off && (!exact || t < best)) {
            best = t;
            exact = true;
        }
    }
    if (exact)
        return best;
    // A gap: the first existing time after it is the transition itself.
    // Binary search for the first instant whose local time passes the wall time.
    qint64 lo = wall - std::max({candidates[0], candidates[1], candidates[2]}) - kDay;
    qint64 hi = wall - std::min({candidates[0], candidates[1], candidates[2]}) + kDay;
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (mid + offsetAt(mid) > wall)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}
}  // namespace

QDateTime WallTime::at(QDate date, QTime time, const QTimeZone &zone)
{
    if (!date.isValid())
        return {};
    if (!time.isValid())
        time = QTime(0, 0);
    const int ms = time.msec();
    const qint64 wall = wallSeconds(date, time);
    if (!zone.isValid() || zone == QTimeZone::utc())
        return QDateTime::fromSecsSinceEpoch(wall, Qt::UTC).addMSecs(ms);
    bool exact = false;
    const qint64 utc = resolve(wall, [&zone](qint64 t) { return offsetAt(zone, t); }, exact);
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).addMSecs(exact ? ms : 0);
}

qint64 WallTime::utcSeconds(qint64 wallSecs, const std::function<int(qint64)> &offsetAt)
{
    bool exact = false;
    return resolve(wallSecs, offsetAt, exact);
}

QDateTime WallTime::startOfDay(QDate date, const QTimeZone &zone) { return at(date, QTime(0, 0), zone); }

QDate WallTime::dateOf(const QDateTime &instant, const QTimeZone &zone) { return instant.toTimeZone(zone).date(); }

QTime WallTime::timeOf(const QDateTime &instant, const QTimeZone &zone) { return instant.toTimeZone(zone).time(); }

QDateTime WallTime::addDays(const QDateTime &instant, qint64 days, const QTimeZone &zone)
{
    const QDateTime local = instant.toTimeZone(zone);
    return at(local.date().addDays(days), local.time(), zone);
}

QDateTime WallTime::addMonths(const QDateTime &instant, int months, const QTimeZone &zone)
{
    const QDateTime local = instant.toTimeZone(zone);
    return at(local.date().addMonths(months), local.time(), zone);
}

int WallTime::weekday(QDate date) { return date.dayOfWeek() % 7 + 1; }
