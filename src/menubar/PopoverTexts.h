#pragma once

#include "model/Meeting.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QTimeZone>

class Clock;
class SettingsStore;

// The popover's decisions that several sections share, apart from widgets.
namespace PopoverTexts {

// Today's meetings still to come, earliest first: those starting after `now`
// and no later than 23:59:59 of today in the zone, leaving out meetings
// hidden (dismissed) until a moment after `now`.
QList<Meeting> upcomingMeetingsToday(const QList<Meeting> &meetings, const QHash<QString, QDateTime> &dismissed,
                                     const QDateTime &now, const QTimeZone &zone);

// The sleeping banner's title: "Sleep mode is on" for the manual pause,
// "Sleeping until <time>" inside a scheduled window.
QString sleepingTitle(const SettingsStore &settings, const QDateTime &now, const Clock &clock);

// The footer's one sentence on what the application does now.
QString statusText(const SettingsStore &settings, bool meetingsLeftToday, const QDateTime &now, const Clock &clock);

}  // namespace PopoverTexts
