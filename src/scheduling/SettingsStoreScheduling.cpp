/*
 * Passes the scheduler's list and quiet-state calls straight to the settings store, and works out
 * one answer itself: the next moment at which the quiet state may change. The candidates are the
 * stored suppression's end, the edges of nearby sleep windows and one day ahead. The last two
 * count only while the sleep schedule is enabled.
 */
#include "model/SettingsStore.h"
#include "scheduling/SchedulerStore.h"

#include "model/WallTime.h"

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

std::optional<QDateTime> SettingsStoreScheduling::nextQuietChange(const QDateTime &t) const
{
    const SleepSchedule schedule = store_.sleepSchedule();
    const QTimeZone zone = store_.clock().timeZone();
    std::optional<QDateTime> next;
    // Strictly after t, because an answer of t itself would keep the scheduler looking every
    // second.
    const auto consider = [&](const QDateTime &moment) {
        if (moment > t && (!next || moment < *next))
            next = moment;
    };
    if (schedule.suppressedUntil) {
        if (const auto until = SleepSchedule::parseStamp(*schedule.suppressedUntil, zone))
            consider(*until);
    }
    if (!schedule.enabled)
        return next;
    // Windows begin on a day and may end on the next; a day later at the latest
    // the question is asked again, whatever the schedule holds.
    const QDate today = WallTime::dateOf(t, zone);
    // Yesterday counts for a window running past midnight: at 01:00, one from 23:00 to 07:00 gives
    // today's 07:00 through offset -1.
    for (int offset = -1; offset <= 1; ++offset) {
        for (const SleepWindow &w : schedule.intervals(today.addDays(offset), zone)) {
            consider(w.start);
            consider(w.end);
        }
    }
    consider(t.addDays(1));
    return next;
}
