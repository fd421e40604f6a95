#include "model/SettingsStore.h"
#include "scheduling/SchedulerStore.h"

// The store's list and quiet-state operations land with the reminder, sleep
// and calendar-list work; until then the plain fields stand in for them.

QHash<QString, QDateTime> SettingsStoreScheduling::dismissedMeetings() const
{
    return store_.dismissedMeetings();
}

void SettingsStoreScheduling::pruneDismissedMeetings(const QDateTime &) {}

QList<Reminder> SettingsStoreScheduling::reminders() const
{
    return store_.reminders();
}

void SettingsStoreScheduling::reminderFired(const QUuid &) {}

std::optional<QDateTime> SettingsStoreScheduling::sleepEnd(const QDateTime &) const
{
    return std::nullopt;
}

bool SettingsStoreScheduling::isQuiet(const QDateTime &t) const
{
    return store_.isPaused() || sleepEnd(t).has_value();
}

void SettingsStoreScheduling::clearExpiredSleepSuppression(const QDateTime &) {}
