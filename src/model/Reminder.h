#pragma once

#include "model/EnumText.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

enum class ReminderRepeat { once, daily, weekly, custom };
MIVORA_ENUM_TEXT(ReminderRepeat, 4)

// One of the user's own reminders.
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
};
