/*
 * Chooses which reminders the popover shows and words their lines. nextReminder() and
 * otherReminders() split one list between them, and the text functions share one test for "today",
 * so tile and rows agree on when a day is named.
 */
#include "menubar/ReminderTexts.h"

#include "model/DateText.h"
#include "model/Clock.h"
#include "model/WallTime.h"

#include <algorithm>

namespace {
const QString kSeparator = QStringLiteral(" \u00B7 ");

// Compares calendar dates in the clock's zone, not elapsed time: at 23:30 a reminder for 00:15 is
// not today's, while one from this morning still is.
bool firesToday(const Reminder &reminder, const Clock &clock)
{
    const QTimeZone zone = clock.timeZone();
    return WallTime::dateOf(reminder.fireDate, zone) == WallTime::dateOf(clock.now(), zone);
}

QString ruleText(const Reminder &reminder, const Clock &clock)
{
    return clock.locale().toLower(displayName(reminder.repeatRule));
}
}  // namespace

std::optional<Reminder> nextReminder(const QList<Reminder> &reminders)
{
    const auto it = std::min_element(reminders.begin(), reminders.end(),
                                     [](const Reminder &a, const Reminder &b) { return a.fireDate < b.fireDate; });
    if (it == reminders.end())
        return std::nullopt;
    return *it;
}

// Drops the first after sorting, which must be the one nextReminder() picks. On equal dates that
// takes a stable sort, or one reminder would appear twice and another not at all.
QList<Reminder> otherReminders(const QList<Reminder> &reminders)
{
    QList<Reminder> sorted = reminders;
    Reminder::sortByFireDate(sorted);
    // removeFirst() must not be called on an empty list.
    if (!sorted.isEmpty())
        sorted.removeFirst();
    return sorted;
}

QList<Reminder> shownOtherReminders(const QList<Reminder> &others, bool showAll)
{
    return showAll || others.size() <= 2 ? others : others.mid(0, 2);
}

QString reminderSubtitle(const Reminder &reminder, const Clock &clock)
{
    QString text = firesToday(reminder, clock) ? DateText::shortTime(reminder.fireDate, clock)
                                               : DateText::relativeDateTime(reminder.fireDate, clock);
    if (reminder.repeatRule != ReminderRepeat::once)
        text += kSeparator + ruleText(reminder, clock);
    return text;
}

QString reminderRowTime(const Reminder &reminder, const Clock &clock)
{
    return DateText::shortTime(reminder.fireDate, clock);
}

QString reminderRowCaption(const Reminder &reminder, const Clock &clock)
{
    // Joining parts puts the separator only between two of them. With neither part the result is
    // empty, and RowLabel then draws a single line.
    QStringList parts;
    if (!firesToday(reminder, clock)) {
        const QTimeZone zone = clock.timeZone();
        parts.append(DateText::relativeDay(WallTime::dateOf(reminder.fireDate, zone),
                                           WallTime::dateOf(clock.now(), zone), clock.locale()));
    }
    if (reminder.repeatRule != ReminderRepeat::once)
        parts.append(ruleText(reminder, clock));
    return parts.join(kSeparator);
}

