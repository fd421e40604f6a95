/*
 * Turns the current time or a stored reminder into editable wall times, and those back into a
 * stored reminder. blank() and editing() fill the draft, addExtraTime() and repeatWeeklyChanged()
 * help while it is edited, and save() checks it, has the store build the reminder and writes the
 * whole list back. shownInstant links both ends: save() starts from that exact instant while date
 * and time still match it.
 */
#include "editors/ReminderDraft.h"

#include "model/Clock.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "model/WallTime.h"

#include <algorithm>

namespace {
constexpr qint64 kNewReminderLeadSeconds = 900;
constexpr qint64 kExtraTimeStepSeconds = 3600;

QTime wholeMinute(QTime t) { return QTime(t.hour(), t.minute()); }
}  // namespace

ReminderDraft ReminderDraft::blank(const Clock &clock)
{
    const QDateTime due = clock.now().addSecs(kNewReminderLeadSeconds);
    const QTimeZone zone = clock.timeZone();
    ReminderDraft draft;
    draft.date = WallTime::dateOf(due, zone);
    draft.time = WallTime::timeOf(due, zone);
    draft.shownInstant = due;
    return draft;
}

ReminderDraft ReminderDraft::editing(const Reminder &reminder, const QTimeZone &zone)
{
    ReminderDraft draft;
    draft.editedId = reminder.id;
    draft.title = reminder.title;
    draft.date = WallTime::dateOf(reminder.fireDate, zone);
    draft.time = WallTime::timeOf(reminder.fireDate, zone);
    draft.shownInstant = reminder.fireDate;
    draft.rule = reminder.repeatRule;
    draft.repeatWeekly = reminder.isWeeklyCustom();
    draft.days = QSet<int>(reminder.repeatDays.begin(), reminder.repeatDays.end());
    if (reminder.repeatRule != ReminderRepeat::custom)
        return draft;
    if (draft.repeatWeekly) {
        // timesOfDay counts minutes from midnight, so 570 becomes 9:30. The main time's own entry
        // is skipped because it is already in `time`; values outside 0 to 1439 are dropped.
        const int own = draft.time.hour() * 60 + draft.time.minute();
        for (int minutes : reminder.timesOfDay)
            if (minutes != own && minutes >= 0 && minutes < 24 * 60)
                draft.extraTimes.append({QUuid::createUuid(), draft.date, QTime(minutes / 60, minutes % 60)});
    } else {
        for (const QDateTime &t : reminder.laterTimes)
            draft.extraTimes.append({QUuid::createUuid(), WallTime::dateOf(t, zone), WallTime::timeOf(t, zone)});
    }
    return draft;
}

void ReminderDraft::addExtraTime(const QTimeZone &zone)
{
    QDate baseDate = date;
    QTime baseTime = time;
    if (!extraTimes.isEmpty()) {
        const auto latest = std::max_element(extraTimes.begin(), extraTimes.end(), [](const auto &a, const auto &b) {
            return std::pair(a.date, a.time) < std::pair(b.date, b.time);
        });
        baseDate = latest->date;
        baseTime = latest->time;
    }
    const QDateTime next = WallTime::at(baseDate, baseTime, zone).addSecs(kExtraTimeStepSeconds);
    ExtraTime row{QUuid::createUuid(), WallTime::dateOf(next, zone), WallTime::timeOf(next, zone)};
    // With the main time at 22:30 the first row is 23:30; the next would be 00:30 a day later, so
    // it becomes 23:59 on the main date, as do further ones.
    if (row.date != date)
        row = {row.id, date, QTime(23, 59)};
    extraTimes.append(row);
}

void ReminderDraft::removeExtraTime(const QUuid &id)
{
    // Matched by id, since two rows can hold the same time.
    extraTimes.removeIf([&](const ExtraTime &row) { return row.id == id; });
}

// Leaves setting repeatWeekly to the caller; switching off keeps the ticked days.
void ReminderDraft::repeatWeeklyChanged(bool on)
{
    if (on && days.isEmpty() && date.isValid())
        days.insert(WallTime::weekday(date));
}

std::optional<QString> ReminderDraft::save(SettingsStore &store) const
{
    const Clock &clock = store.clock();
    const QTimeZone zone = clock.timeZone();
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return Mivora::tr("Type what you want to be reminded of.");
    const bool weekly = isWeekly();
    if (weekly && days.isEmpty())
        return Mivora::tr("Tick at least one day to repeat on.");
    const bool unchanged = shownInstant && WallTime::dateOf(*shownInstant, zone) == date &&
                           WallTime::timeOf(*shownInstant, zone) == time;
    QDateTime main = unchanged ? *shownInstant : WallTime::at(date, time, zone);
    // A time equal to now is refused too. Weekly reminders skip this, as their time comes round
    // again.
    if (!weekly && !(main > clock.now()))
        return Mivora::tr("Pick a time in the future.");

    QList<QDateTime> extras;
    if (rule == ReminderRepeat::custom) {
        // Custom times drop their seconds, and extras take the main date whatever their own. At
        // 9:05:20, a main time of 9:05:40 passes the check above but becomes 9:05:00 here and,
        // unless weekly, is refused below.
        main = WallTime::at(date, wholeMinute(time), zone);
        for (const ExtraTime &row : extraTimes)
            extras.append(WallTime::at(date, wholeMinute(row.time), zone));
        if (!weekly) {
            for (const QDateTime &t : QList<QDateTime>{main} + extras)
                if (!(t > clock.now()))
                    return Mivora::tr("Every time needs to be in the future.");
        }
    }
    QList<int> weekdays;
    if (weekly) {
        // A QSet has no order, hence the sort. Without weekly the list stays empty even if days
        // are still ticked.
        weekdays = QList<int>(days.begin(), days.end());
        std::sort(weekdays.begin(), weekdays.end());
    }

    const QString refused = Mivora::tr("Couldn't save that reminder. Try a different time.");
    QList<Reminder> reminders = store.reminders();
    // `existing` points into this local copy, so the list must not be resized before the edited
    // entry is written.
    const auto existing = editedId ? std::find_if(reminders.begin(), reminders.end(),
                                                  [&](const Reminder &r) { return r.id == *editedId; })
                                   : reminders.end();
    // An edited reminder that has left the store is refused, not added anew.
    if (editedId && existing == reminders.end())
        return refused;
    const auto made =
        store.makeReminder(editedId.value_or(QUuid::createUuid()), trimmed, main, rule, extras, weekdays);
    if (!made)
        return refused;
    if (editedId)
        *existing = *made;
    else
        reminders.append(*made);
    store.setReminders(std::move(reminders));
    if (editedId)
        Q_EMIT store.reminderEdited(*editedId);
    return std::nullopt;
}
