#pragma once

#include "model/EnumText.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <optional>

enum class ReminderRepeat { once, daily, weekly, custom };
MIVORA_ENUM_TEXT(ReminderRepeat, 4)

// Localized: Once, Daily, Weekly, Custom.
QString displayName(ReminderRepeat rule);

// One of the user's own reminders. Dates are instants (UTC); every wall-time
// step goes through the time zone handed in, the user's at the moment of the call.
struct Reminder {
    QUuid id;
    QString title;
    QDateTime fireDate;  // UTC, sub-second precision
    ReminderRepeat repeatRule = ReminderRepeat::once;
    QList<QDateTime> laterTimes;  // one-off custom: further times, ascending
    QList<int> repeatDays;        // weekly custom: 1 = Sunday ... 7 = Saturday, ascending
    QList<int> timesOfDay;        // weekly custom: minutes since midnight, ascending

    bool isWeeklyCustom() const
    {
        return repeatRule == ReminderRepeat::custom && !repeatDays.isEmpty() && !timesOfDay.isEmpty();
    }
    bool operator==(const Reminder &) const = default;

    // The first listed time on a listed weekday strictly after m, looking at
    // m's day and the eight days after it.
    static std::optional<QDateTime> nextWeeklyCustomFire(QList<int> timesOfDay, const QSet<int> &weekdays,
                                                         const QDateTime &m, const QTimeZone &zone);
    // A copy moved on to its next fire date after now; none when it has no further occurrence.
    std::optional<Reminder> nextOccurrence(const QDateTime &now, const QTimeZone &zone) const;

    // Stable: equal fire dates keep their order.
    static void sortByFireDate(QList<Reminder> &reminders);

    // The stored form: a compact JSON array, dates in seconds since 2001-01-01 UTC,
    // ids in upper case, members in a fixed order. Empty when a date cannot be written.
    static QByteArray encodeList(const QList<Reminder> &reminders);
    // Nothing (and, when asked, why) when the bytes are not a readable list.
    static std::optional<QList<Reminder>> decodeList(const QByteArray &json, QString *error = nullptr);
};
