#pragma once

#include "model/Reminder.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

class SettingsStore;

// The list and quiet-state operations of the settings store that the
// scheduler calls, apart from the plain settings it reads from the store.
class SchedulerStore {
public:
    virtual ~SchedulerStore() = default;

    // Meeting id → until when it stays hidden (its start).
    virtual QHash<QString, QDateTime> dismissedMeetings() const = 0;
    // Drops dismissals whose meeting has started by now.
    virtual void pruneDismissedMeetings(const QDateTime &now) = 0;

    // Sorted by fire date.
    virtual QList<Reminder> reminders() const = 0;
    // Moves the reminder to its next occurrence, or removes it.
    virtual void reminderFired(const QUuid &id) = 0;

    // The end of the scheduled sleep window in force at t, if any.
    virtual std::optional<QDateTime> sleepEnd(const QDateTime &t) const = 0;
    // The manual pause, or a scheduled sleep window in force.
    virtual bool isQuiet(const QDateTime &t) const = 0;
    virtual void clearExpiredSleepSuppression(const QDateTime &t) = 0;
    // The first moment after t at which the quiet state or its silencing may
    // change by time alone; none when it never does. A store that cannot tell
    // answers t itself, and the scheduler then looks every second.
    virtual std::optional<QDateTime> nextQuietChange(const QDateTime &t) const { return t; }

    bool isDismissed(const QString &meetingID, const QDateTime &now) const
    {
        const QDateTime until = dismissedMeetings().value(meetingID);
        return until.isValid() && until > now;
    }
};

// The real store behind the interface.
class SettingsStoreScheduling final : public SchedulerStore {
public:
    explicit SettingsStoreScheduling(SettingsStore &store) : store_(store) {}

    QHash<QString, QDateTime> dismissedMeetings() const override;
    void pruneDismissedMeetings(const QDateTime &now) override;
    QList<Reminder> reminders() const override;
    void reminderFired(const QUuid &id) override;
    std::optional<QDateTime> sleepEnd(const QDateTime &t) const override;
    bool isQuiet(const QDateTime &t) const override;
    void clearExpiredSleepSuppression(const QDateTime &t) override;
    std::optional<QDateTime> nextQuietChange(const QDateTime &t) const override;

private:
    SettingsStore &store_;
};
