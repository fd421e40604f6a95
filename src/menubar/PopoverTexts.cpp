/*
 * Picks today's meetings that are still to come and words the popover's sleep title and status
 * line. The functions keep no state: the moment, and the zone or clock, come from the caller.
 */
#include "menubar/PopoverTexts.h"

#include "model/DateText.h"
#include "model/OptionTypes.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "model/WallTime.h"

#include <algorithm>

namespace PopoverTexts {

QList<Meeting> upcomingMeetingsToday(const QList<Meeting> &meetings, const QHash<QString, QDateTime> &dismissed,
                                     const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime endOfToday = WallTime::at(WallTime::dateOf(now, zone), QTime(23, 59, 59), zone);
    if (!endOfToday.isValid())
        return {};
    QList<Meeting> upcoming;
    for (const Meeting &meeting : meetings) {
        // Both ends are exact: at 10:00 a meeting that starts at 10:00 is already out, while one
        // at 23:59:59 still counts.
        if (!(meeting.start > now) || meeting.start > endOfToday)
            continue;
        const auto hidden = dismissed.constFind(meeting.id);
        // A dismissal holds only until its stored time; from that moment on the meeting is listed
        // again.
        if (hidden != dismissed.constEnd() && *hidden > now)
            continue;
        upcoming.append(meeting);
    }
    // Stable, so meetings with the same start keep the order they came in.
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const Meeting &a, const Meeting &b) { return a.start < b.start; });
    return upcoming;
}

QString sleepingTitle(const SettingsStore &settings, const QDateTime &now, const Clock &clock)
{
    // A manual pause goes first and has no end to show, even if a sleep period is also running.
    if (!settings.isPaused())
        if (const std::optional<QDateTime> end = settings.sleepEnd(now))
            return formatText(Mivora::tr("Sleeping until %@"), DateText::shortTime(*end, clock));
    return Mivora::tr("Sleep mode is on");
}

QString statusText(const SettingsStore &settings, bool meetingsLeftToday, const QDateTime &now, const Clock &clock)
{
    if (settings.isPaused() || settings.sleepEnd(now))
        return sleepingTitle(settings, now, clock);
    if (meetingsLeftToday)
        return formatText(Mivora::tr("On — %@ warning"), compactDurationLabel(settings.countdownSeconds()));
    return Mivora::tr("Watching your calendar");
}

}  // namespace PopoverTexts
