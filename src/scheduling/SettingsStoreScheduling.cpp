#include "model/SettingsStore.h"
#include "scheduling/SchedulerStore.h"

QHash<QString, QDateTime> SettingsStoreScheduling::dismissedMeetings() const
{
    return store_.dismissedMeetings();
}

void SettingsStoreScheduling::pruneDismissedMeetings(const QDateTime &now)
{
    store_.pruneDismissedMeetings(now);
}

QList<Reminder> SettingsStoreScheduling::reminders() const
{
    return store_.reminders();
}

void SettingsStoreScheduling::reminderFired(const QUuid &id) { store_.reminderFired(id); }

std::optional<QDateTime> SettingsStoreScheduling::sleepEnd(const QDateTime &t) const { return store_.sleepEnd(t); }

bool SettingsStoreScheduling::isQuiet(const QDateTime &t) const { return store_.isQuiet(t); }

void SettingsStoreScheduling::clearExpiredSleepSuppression(const QDateTime &t)
{
    store_.clearExpiredSleepSuppression(t);
}
