/*
 * Turns meetings and time spans into the texts, lists and measures the menu bar views show, and
 * decides which links may be opened. The functions take time, zone and locale as arguments and
 * read no clock, so callers must pass values from one consistent source. The sole state kept
 * between calls is the cache of measured time columns. Spans are rounded to whole seconds before a
 * unit is chosen, and the units below that are cut, not rounded.
 */
#include "menubar/MeetingTexts.h"

#include "model/DateText.h"
#include "model/Text.h"
#include "model/WallTime.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace MeetingTexts {

namespace {
// Seconds rounded half away from zero, as the texts count them.
qint64 wholeSeconds(double seconds) { return qint64(std::llround(seconds)); }
}  // namespace

CountdownText countdownDisplayText(double seconds)
{
    // Written as a negation so that NaN also gives "Now", as zero and negative values do.
    if (!(seconds > 0))
        return {Mivora::tr("Now"), QString()};
    const qint64 s = wholeSeconds(seconds);
    // The unit is chosen after rounding, so 59.6 s becomes 60 and reads as 1 minute. A remainder
    // such as 0.3 rounds to 0 and is raised to 1, which keeps a countdown still running from
    // showing zero.
    if (s < 60)
        return {QString::number(std::max<qint64>(s, 1)), Mivora::tr("sec to go")};
    if (s < 3600)
        return {QString::number(s / 60), Mivora::tr("min to go")};
    const qint64 hours = s / 3600, minutes = (s % 3600) / 60;
    // The short form needs a whole number of hours: 7200 s gives 2h, 5400 s gives 1h 30.
    if (s % 3600 == 0)
        return {formatText(Mivora::tr("%lldh"), hours), Mivora::tr("to go")};
    return {formatText(Mivora::tr("%lldh %lld"), hours, minutes), Mivora::tr("to go")};
}

// Negative spans count as zero, and the least result is 1 sec. A smaller unit that comes to zero
// is left out: 7200 s reads "2 h", 93,600 s reads "1 d 2 h".
QString durationPhrase(double seconds)
{
    const qint64 s = wholeSeconds(std::max(seconds, 0.0));
    if (s < 60)
        return formatText(Mivora::tr("%lld sec"), std::max<qint64>(s, 1));
    if (s < 3600)
        return formatText(Mivora::tr("%lld min"), s / 60);
    if (s < 86400) {
        const qint64 hours = s / 3600, minutes = (s % 3600) / 60;
        return minutes ? formatText(Mivora::tr("%lld h %lld min"), hours, minutes)
                       : formatText(Mivora::tr("%lld h"), hours);
    }
    const qint64 days = s / 86400, hours = (s % 86400) / 3600;
    return hours ? formatText(Mivora::tr("%lld d %lld h"), days, hours) : formatText(Mivora::tr("%lld d"), days);
}

QList<Meeting> meetingsOfDay(const QList<Meeting> &meetings, const QHash<QString, QDateTime> &dismissed,
                             QDate day, const QDateTime &now, const QTimeZone &zone)
{
    // The end is the next day's own start, not 24 hours later, so days of 23 or 25 hours at a
    // clock change are covered exactly.
    const QDateTime start = WallTime::startOfDay(day, zone), end = WallTime::startOfDay(day.addDays(1), zone);
    if (!start.isValid() || !end.isValid())
        return {};
    QList<Meeting> found;
    for (const Meeting &meeting : meetings) {
        // The start alone decides, with the end of the day excluded: a meeting at midnight belongs
        // to the new day, and one that runs past midnight is listed only on the day it began.
        if (meeting.start < start || !(meeting.start < end))
            continue;
        const auto hidden = dismissed.constFind(meeting.id);
        // A dismissal holds until its stored time; once now reaches it, the meeting is listed
        // again.
        if (hidden != dismissed.constEnd() && *hidden > now)
            continue;
        found.append(meeting);
    }
    // Stable, so meetings with the same start keep their order from the input and rows do not swap
    // places between refreshes.
    std::stable_sort(found.begin(), found.end(), [](const Meeting &a, const Meeting &b) { return a.start < b.start; });
    return found;
}

QString meetingTimeText(const Meeting &meeting, const QTimeZone &zone, const QLocale &locale)
{
    // The engine knows whole-day events; a length of 86,399 s is never reached on a 23-hour day.
    if (meeting.isAllDay)
        return Mivora::tr("All day");
    return DateText::shortTime(meeting.start, zone, locale);
}

int timeColumnWidth(const QLocale &locale, const QFont &font)
{
    const QString format = DateText::shortTimeFormat(locale);
    const int least = format.contains(QLatin1Char('a'), Qt::CaseInsensitive) ? 66 : 44;
    // Never narrower than the locale's widest time in this font: a column
    // that cuts "15:08" to "15:0…" says the wrong time. Measured once per
    // locale and font: the widest hour, then the widest minute after it
    // (digit widths differ), with a pixel for kerning between the two.
    static QHash<QString, int> widest;
    // The format is part of the key beside the locale's name, so a changed time format is measured
    // anew instead of reusing the old width.
    const QString key = locale.name() + QLatin1Char('|') + format + QLatin1Char('|') + font.key();
    auto found = widest.constFind(key);
    if (found == widest.cend()) {
        const QFontMetricsF metrics(font);
        const auto width = [&](int hour, int minute) {
            return metrics.horizontalAdvance(locale.toString(QTime(hour, minute), format));
        };
        int hour = 0;
        for (int h = 1; h < 24; ++h)
            if (width(h, 0) > width(hour, 0))
                hour = h;
        qreal most = 0;
        for (int m = 0; m < 60; ++m)
            most = std::max(most, width(hour, m));
        // If the widest time measures 43.2 px, this stores 44 + 1 = 45, which then wins over the
        // 44 px minimum below.
        found = widest.insert(key, int(std::ceil(most)) + 1);
    }
    return std::max(least, *found);
}

QString upNextTitle(const Meeting &meeting)
{
    if (meeting.calendarName && !meeting.calendarName->isEmpty())
        return formatText(Mivora::tr("Up next · %@"), *meeting.calendarName);
    return Mivora::tr("Up next");
}

// The gate before a link is dereferenced: true means it is present, valid and http or https.
// Callers rely on that when they use *meetingURL without a check of their own.
bool mayOpen(const std::optional<QUrl> &link)
{
    if (!link || !link->isValid())
        return false;
    const QString scheme = link->scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

}  // namespace MeetingTexts
