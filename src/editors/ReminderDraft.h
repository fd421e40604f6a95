#pragma once

#include "model/Reminder.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <QUuid>

#include <optional>

class Clock;
class SettingsStore;

// The working copy of a reminder while the user edits it, and the save rules
// shared by the reminder editor and the popover's quick form. Times are wall
// times on a day in the clock's zone, exactly as the pickers show them; they
// become instants only when saved, through WallTime, so a time the user typed
// is never moved while they type.
class ReminderDraft {
public:
    // A further time of a custom reminder; only its hour and minute are shown,
    // and saving places them on the main date's day.
    struct ExtraTime {
        QUuid id;  // the row's identity on screen
        QDate date;
        QTime time;
        bool operator==(const ExtraTime &) const = default;
    };

    // A new reminder, due 15 minutes from now.
    static ReminderDraft blank(const Clock &clock);
    // The stored reminder's values, ready to be changed.
    static ReminderDraft editing(const Reminder &reminder, const QTimeZone &zone);

    QString title;
    QDate date;  // the main fire time
    QTime time;  // keeps the seconds it was made with
    ReminderRepeat rule = ReminderRepeat::once;
    QList<ExtraTime> extraTimes;  // in the order added
    bool repeatWeekly = false;    // custom only: every week on `days`
    QSet<int> days;               // 1 = Sunday ... 7 = Saturday
    std::optional<QUuid> editedId;  // none: a new reminder
    // The instant `date` and `time` were read from. While they still show it,
    // it is the main time: in the hour an autumn night repeats, the wall time
    // alone names the first of its two instants.
    std::optional<QDateTime> shownInstant;

    // Save is offered only with a title that is more than white space.
    bool canSave() const { return !title.trimmed().isEmpty(); }
    bool isWeekly() const { return rule == ReminderRepeat::custom && repeatWeekly; }

    // Appends a row one hour after the latest time (or the main time); past
    // the main date's day it is 23:59 of that day.
    void addExtraTime(const QTimeZone &zone);
    void removeExtraTime(const QUuid &id);
    // Switching weekly on with no day ticked ticks the main date's weekday.
    void repeatWeeklyChanged(bool on);

    // Checks the draft and stores it: appends a new reminder, or replaces the
    // edited one and sends reminderEdited. Returns the message to show, or
    // none when it was saved. A refused draft changes nothing.
    std::optional<QString> save(SettingsStore &store) const;

    bool operator==(const ReminderDraft &) const = default;
};
