#pragma once

#include "model/EnumText.h"

#include <QList>
#include <QString>

#include <optional>

enum class SleepRepeat { once, daily, weekly, custom };
MIVORA_ENUM_TEXT(SleepRepeat, 4)

struct SleepSlot {
    QString start;  // "HH:MM"
    QString end;
    bool operator==(const SleepSlot &) const = default;
};

// The quiet-hours schedule.
struct SleepSchedule {
    bool enabled = false;
    SleepRepeat repeatMode = SleepRepeat::daily;
    QString date;  // day key "YYYY-MM-DD"
    QString start = QStringLiteral("22:00");
    QString end = QStringLiteral("07:00");
    QList<QList<SleepSlot>> customSlots = QList<QList<SleepSlot>>(7);  // index 0 = Monday
    std::optional<QString> suppressedUntil;                            // local time stamp

    bool operator==(const SleepSchedule &) const = default;
};
