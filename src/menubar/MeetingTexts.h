#pragma once

#include "model/Meeting.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QTimeZone>

// What the popover's meeting sections show, apart from widgets.
namespace MeetingTexts {

struct CountdownText {
    QString value;  // "Now", "12", "1h 5"
    QString unit;   // "sec to go", "min to go", "to go", or empty
};
// The up-next card's countdown for a number of seconds to the start.
CountdownText countdownDisplayText(double seconds);
// The same span as a phrase for screen readers ("5 min", "1 h 30 min").
QString durationPhrase(double seconds);

// The meetings of one local day (midnight to the next midnight, 23 or 25
// hours on daylight-saving days) that are not hidden at `now`, earliest first.
QList<Meeting> meetingsOfDay(const QList<Meeting> &meetings, const QHash<QString, QDateTime> &dismissed,
                             QDate day, const QDateTime &now, const QTimeZone &zone);

// "All day" for an all-day event, else its start in the short time style.
QString meetingTimeText(const Meeting &meeting, const QTimeZone &zone, const QLocale &locale);
// Width of the rows' time column for times in `font`: wider for a 12-hour
// clock, and always wide enough for the locale's widest time.
int timeColumnWidth(const QLocale &locale, const QFont &font);

// "Up next · <calendar>" or "Up next".
QString upNextTitle(const Meeting &meeting);

// The only links a meeting action opens: http and https, in any case.
bool mayOpen(const std::optional<QUrl> &link);

}  // namespace MeetingTexts
