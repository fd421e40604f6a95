#pragma once

#include "model/Reminder.h"

#include <QList>
#include <QString>

#include <optional>

class Clock;

// What the popover shows of the user's reminders, decided apart from the
// widgets that draw it.

// The earliest by fire date; among equal dates the first listed.
std::optional<Reminder> nextReminder(const QList<Reminder> &reminders);
// All but the next one, by fire date (stable).
QList<Reminder> otherReminders(const QList<Reminder> &reminders);
// The rows the list shows: the first two unless expanded.
QList<Reminder> shownOtherReminders(const QList<Reminder> &others, bool showAll);
// The see-more button stands below three or more other reminders.
inline bool showsSeeMore(const QList<Reminder> &others) { return others.size() >= 3; }

// The tile's second line: the time alone today, else the relative day and
// time; then " · " and the rule in lower case unless it fires once.
QString reminderSubtitle(const Reminder &reminder, const Clock &clock);
// A row's time column: the short time, never a day.
QString reminderRowTime(const Reminder &reminder, const Clock &clock);
// A row's second line: the relative day unless today, then the rule unless
// once, joined by " · "; empty for a one-off reminder due today.
QString reminderRowCaption(const Reminder &reminder, const Clock &clock);

