/*
 * Works out edits to a schedule, the texts of the sleep page, and what may be saved, all on values
 * passed in. The SleepCustomDays editing functions take the schedule by copy, normalize its slots,
 * change the copy and return it, so nothing changes for the caller until it stores the result. The
 * SleepEditorText functions turn a draft or a state into wording. scheduleToSave() decides whether
 * a draft may reach the store, and firstDayWithSlots() which day to open.
 */
#include "editors/SleepEditorModel.h"

#include "model/Text.h"

namespace {
constexpr int kMinutesPerDay = 1440;

bool isDay(int day) { return day >= 0 && day <= 6; }

int slotCount(const QList<QList<SleepSlot>> &days)
{
    int count = 0;
    for (const auto &day : days)
        count += int(day.size());
    return count;
}
}  // namespace

QString clockText(int minutes)
{
    // The second step is for negative input, since the C++ remainder keeps the sign: -30 stays
    // -30, plus 1440 is 1410, which gives "23:30". Past midnight, 1470 gives "00:30".
    const int m = (minutes % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return QString::asprintf("%02d:%02d", m / 60, m % 60);
}

namespace SleepCustomDays {

// Used where a day is shown. The editing functions test isDay() instead, so a bad day number does
// not change Monday or Sunday by mistake.
int clampedDay(int day) { return std::clamp(day, 0, 6); }

SleepSchedule addDefaultSlotIfEmpty(SleepSchedule schedule, int day)
{
    if (!isDay(day))
        return schedule;
    auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    // A day with slots is left alone, so this can run on each chip tap without piling up slots.
    if (days[day].isEmpty())
        days[day].append({schedule.start, schedule.end});
    schedule.customSlots = days;
    return schedule;
}

SleepSchedule addAnotherTime(SleepSchedule schedule, int day)
{
    if (!isDay(day))
        return schedule;
    auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    if (days[day].isEmpty()) {
        days[day].append({schedule.start, schedule.end});
    } else {
        // An end that cannot be read counts as 00:00, giving 01:00 to 02:00. A last end of 23:30
        // is minute 1410, so the new slot runs from 1470 to 1530, wrapped to 00:30 and 01:30. The
        // new slot is not compared with the others; validate() reports overlaps.
        const int lastEnd = SleepSchedule::minutesOfDay(days[day].last().end).value_or(0);
        days[day].append({clockText(lastEnd + 60), clockText(lastEnd + 120)});
    }
    schedule.customSlots = days;
    return schedule;
}

SleepSchedule removeTime(SleepSchedule schedule, int day, int index)
{
    if (!isDay(day))
        return schedule;
    auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    // Taking out a day's last slot leaves an empty list in its place, so later days keep their
    // numbers.
    if (index >= 0 && index < days[day].size())
        days[day].removeAt(index);
    schedule.customSlots = days;
    return schedule;
}

SleepSchedule copyToAllDays(SleepSchedule schedule, int day)
{
    if (!isDay(day))
        return schedule;
    const auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    // Copying a day without slots clears the whole week.
    schedule.customSlots = QList<QList<SleepSlot>>(7, days[day]);
    return schedule;
}

SleepSchedule setSlotTime(SleepSchedule schedule, int day, int index, bool end, const QString &time)
{
    if (!isDay(day))
        return schedule;
    auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    // The conditional yields a reference to the chosen field, so the assignment lands in the slot
    // inside days.
    if (index >= 0 && index < days[day].size())
        (end ? days[day][index].end : days[day][index].start) = time;
    schedule.customSlots = days;
    return schedule;
}

QString chipAccessibilityText(const SleepSchedule &schedule, int day, bool selected, const QLocale &locale)
{
    day = clampedDay(day);
    const auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    const qint64 count = days[day].size();
    QString text = SleepSchedule::weekdayNames(locale).at(day) + QStringLiteral(", ") +
                   (count > 0 ? formatText(Mivora::tr("Times: %lld"), count) : Mivora::tr("no times"));
    if (selected)
        text += QStringLiteral(", ") + Mivora::tr("selected");
    return text;
}

}  // namespace SleepCustomDays

namespace SleepEditorText {

QString summaryText(const SleepSchedule &draft, const QLocale &locale)
{
    // A problem hides the description: the repeat texts below are reached only by a valid draft.
    switch (draft.validate()) {
    case SleepValidation::noTimes: return Mivora::tr("Pick a day and add at least one time.");
    case SleepValidation::overlap: return Mivora::tr("Some times overlap on the same day. Adjust them to save.");
    case SleepValidation::valid: break;
    }
    const QString range = SleepSchedule::rangeText(draft.start, draft.end);
    const QString day = SleepSchedule::prettyDate(draft.date, locale);
    switch (draft.repeatMode) {
    case SleepRepeat::once: return formatText(Mivora::tr("Turns on once: %@, %@"), day, range);
    case SleepRepeat::daily: return formatText(Mivora::tr("Daily: %@ · starts %@"), range, day);
    case SleepRepeat::weekly:
        return formatText(Mivora::tr("Weekly: %@, %@ · starts %@"),
                          SleepSchedule::weekdayNames(locale).at(SleepSchedule::weekdayIndex(draft.date)), range, day);
    // Slots in the custom lists count here, not the draft's own range. Two on Monday and one on
    // Wednesday list two day names and 3 times per week.
    case SleepRepeat::custom: {
        const auto days = SleepSchedule::normalizedDays(draft.customSlots);
        const QStringList shortNames = SleepSchedule::shortWeekdayNames(locale);
        QStringList withTimes;
        for (int d = 0; d < 7; ++d)
            if (!days[d].isEmpty())
                withTimes.append(shortNames[d]);
        return formatText(Mivora::tr("Repeats: %@ · Times per week: %lld · starts %@"),
                          locale.createSeparatedList(withTimes), qint64(slotCount(days)), day);
    }
    }
    return {};
}

QString startsOnLabel(SleepRepeat kind) { return kind == SleepRepeat::once ? Mivora::tr("Date") : Mivora::tr("Starts on"); }

QString reminderAlarmNote(bool allowed)
{
    return allowed ? Mivora::tr("Reminders will still ring while Sleep mode is on.")
                   : Mivora::tr("Reminders stay silent while Sleep mode is on.");
}

QString timesNote(const SleepSchedule &draft)
{
    // In custom mode the two time fields no longer set the window itself; addDefaultSlotIfEmpty()
    // copies them into a day that has none.
    if (draft.repeatMode == SleepRepeat::custom)
        return Mivora::tr("Used as the first time when you add a new day below.");
    return SleepSchedule::turnsOffText(draft.start, draft.end);
}

// The kind is passed apart from the draft's own repeatMode, so a choice can be described before it
// is picked.
QString repeatSubtitle(SleepRepeat kind, const SleepSchedule &draft, const QLocale &locale)
{
    switch (kind) {
    case SleepRepeat::once: return formatText(Mivora::tr("Once: %@"), SleepSchedule::prettyDate(draft.date, locale));
    case SleepRepeat::daily: return formatText(Mivora::tr("Daily: %@"), draft.start);
    case SleepRepeat::weekly:
        return formatText(Mivora::tr("Weekly: %@, %@"),
                          SleepSchedule::weekdayNames(locale).at(SleepSchedule::weekdayIndex(draft.date)), draft.start);
    case SleepRepeat::custom: return Mivora::tr("Choose days and times");
    }
    return {};
}

QString statusText(bool quiet, bool scheduled)
{
    // Being quiet now wins over being scheduled, whatever the second flag says.
    if (quiet)
        return Mivora::tr("On now · notifications silenced");
    return scheduled ? Mivora::tr("Off · scheduled") : Mivora::tr("Off");
}

}  // namespace SleepEditorText

std::optional<SleepSchedule> scheduleToSave(const SleepSchedule &draft, const SleepSchedule &stored)
{
    SleepSchedule out = draft;
    out.customSlots = SleepSchedule::normalizedDays(out.customSlots);
    out.suppressedUntil = stored.suppressedUntil;
    // Checked after the two changes above, so the schedule that was validated is exactly the one
    // returned.
    if (out.validate() != SleepValidation::valid)
        return std::nullopt;
    return out;
}

// No value means no day has slots, which a plain 0 would confuse with Monday. The editor's
// constructor then falls back to Monday, while loadDraft() keeps the day already shown.
std::optional<int> firstDayWithSlots(const SleepSchedule &schedule)
{
    const auto days = SleepSchedule::normalizedDays(schedule.customSlots);
    for (int d = 0; d < 7; ++d)
        if (!days[d].isEmpty())
            return d;
    return std::nullopt;
}
