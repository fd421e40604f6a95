#pragma once

#include "model/SleepSchedule.h"

#include <QLocale>
#include <QString>

#include <optional>

// What the sleep-mode page decides, kept apart from its widgets so it can be
// tested without them. Every function is pure: a schedule in, a value out.

// The per-weekday slots of a custom schedule (0 = Monday … 6 = Sunday). Each
// operation leaves exactly seven day lists and returns the schedule
// unchanged for a day outside 0…6.
namespace SleepCustomDays {
int clampedDay(int day);
// An empty day gets one slot with the schedule's own start and end.
SleepSchedule addDefaultSlotIfEmpty(SleepSchedule schedule, int day);
// A slot an hour after the end of the day's last slot (in list order), an
// hour long; the default slot when the day has none.
SleepSchedule addAnotherTime(SleepSchedule schedule, int day);
SleepSchedule removeTime(SleepSchedule schedule, int day, int index);
SleepSchedule copyToAllDays(SleepSchedule schedule, int day);
// Sets a slot's start (or end) to an "HH:MM" text; nothing for a slot that is not there.
SleepSchedule setSlotTime(SleepSchedule schedule, int day, int index, bool end, const QString &time);
// The day chip's name for assistive technology: "Wednesday, Times: 2, selected".
QString chipAccessibilityText(const SleepSchedule &schedule, int day, bool selected, const QLocale &locale);
}  // namespace SleepCustomDays

namespace SleepEditorText {
// The live one-line summary, or why the draft cannot be saved.
QString summaryText(const SleepSchedule &draft, const QLocale &locale);
QString startsOnLabel(SleepRepeat kind);
QString reminderAlarmNote(bool allowed);
// The note under the two time fields.
QString timesNote(const SleepSchedule &draft);
// What a repeat kind would do with the draft's day and start.
QString repeatSubtitle(SleepRepeat kind, const SleepSchedule &draft, const QLocale &locale);
// The status card's line.
QString statusText(bool quiet, bool scheduled);
}  // namespace SleepEditorText

// The schedule a save stores: the draft with seven day lists and the stored
// silencing (the draft's may be stale); none when the draft is not valid.
std::optional<SleepSchedule> scheduleToSave(const SleepSchedule &draft, const SleepSchedule &stored);
// The first weekday holding a slot, which the custom panel shows on loading.
std::optional<int> firstDayWithSlots(const SleepSchedule &schedule);
// "HH:MM" of a minute count, wrapped into one day.
QString clockText(int minutes);
