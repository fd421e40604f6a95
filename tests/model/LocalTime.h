#pragma once

#include "model/WallTime.h"

#include <QTimeZone>

// Wall times in a named zone, placed by the same rules as the program's.
inline QDateTime localTime(const QTimeZone &zone, int y, int mo, int d, int h, int mi, int s = 0)
{
    return WallTime::at(QDate(y, mo, d), QTime(h, mi, s), zone);
}

inline QDateTime utcTime(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

inline QString localText(const QDateTime &t, const QTimeZone &zone)
{
    return t.isValid() ? t.toTimeZone(zone).toString(Qt::ISODate) : QStringLiteral("(none)");
}
