/*
 * Turns the recurrence rules of calendar events into concrete occurrences near a time window, and
 * also works out the user's participation and mail address. expandRecurrence has readRule turn the
 * RRULE text into a Rule; Periods maps a period number to that period's sorted days, and
 * expandRule walks those periods from just before the window. Occurrences from the rule and from
 * RDATE go through one SeriesOutput, so they share exclusions, the way an end is derived and a cap
 * per series. fixedOffsetOccurrences reuses the same reader and Periods for time zone onsets, but
 * yields bare instants and pays from a caller's budget.
 */
#include "calendar/ICSParser.h"

#include "calendar/ICSParserPrivate.h"

#include <algorithm>
#include <charconv>
#include <numeric>

using namespace IcsDetail;
using LocalTime = ICSParser::LocalTime;

namespace {

// Limits the periods expandRule examines after its jump to the window, not from the start of the
// series. Without it a rule that matches no day, such as BYMONTH=2 with BYMONTHDAY=30, would be
// walked to the end of the calendar or the window.
constexpr int kMaxPeriods = 1460;
constexpr int kMaxMeetingsPerSeries = 365;
constexpr qint64 kMaxJulianDay = 5373484;  // 9999-12-31
constexpr qint64 kMinJulianDay = 1721426;  // 0001-01-01

// A frequency outside the first four, such as HOURLY, becomes `other`: period 0 yields the start
// day and the expansion ends there.
enum class Freq { daily, weekly, monthly, yearly, other };

// The whole text must be one number that fits 64 bits; trailing characters or overflow give none.
// A leading plus is removed first because std::from_chars does not accept one.
std::optional<qint64> readInteger(QByteArrayView text)
{
    if (!text.isEmpty() && text.front() == '+')
        text = text.sliced(1);
    if (text.isEmpty() || text.front() == '+')
        return std::nullopt;
    qint64 v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

// Calls fn(piece) for each piece of text between separators, empty ones too.
template <typename Fn>
void forEachPiece(QByteArrayView text, char separator, Fn fn)
{
    // Empty text still makes one call, with an empty piece, so each callback has to cope with
    // that.
    qsizetype from = 0;
    for (;;) {
        qsizetype at = from;
        while (at < text.size() && text[at] != separator)
            ++at;
        fn(text.sliced(from, at - from));
        if (at == text.size())
            return;
        from = at + 1;
    }
}

// Keeps the values from -limit to limit except zero, sorted and without repeats. Bad pieces are
// dropped one by one: "15,x,0,-1,40" with limit 31 gives {-1, 15}.
std::vector<int> readIntegers(QByteArrayView text, int limit)
{
    std::vector<int> out;
    forEachPiece(text, ',', [&](QByteArrayView piece) {
        const auto v = readInteger(trimSpace(piece));
        if (v && *v != 0 && *v >= -limit && *v <= limit)
            out.push_back(int(*v));
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Julian day 0 was a Monday, hence the shift by one. For 1970-01-01, day 2440588, the remainder is
// 3 and the result 5, a Thursday.
int weekdayOfJd(qint64 jd) { return int((jd % 7 + 1) % 7) + 1; }  // 1 = Sunday

// "SU" ... "SA" in any case; 0 for anything else.
int weekdayCode(QByteArrayView code)
{
    static const char *const codes[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    for (int i = 0; i < 7; ++i)
        if (ieq(code, codes[i]))
            return i + 1;
    return 0;
}

// The parts of a rule by name; a part named twice keeps its last value.
struct RuleParts {
    // The views below may point into this buffer or into the caller's text, so they are valid only
    // while both live. A Rule copies what it needs and holds no view.
    QByteArray storage;  // the rule with its escapes resolved, when it had any
    QByteArrayView freq, interval, count, until, byDay, byMonthDay, byMonth, bySetPos, wkst;

    explicit RuleParts(QByteArrayView value)
    {
        if (value.indexOf('\\') >= 0) {
            storage = ICSParser::unescapeText(value);
            value = storage;
        }
        forEachPiece(value, ';', [this](QByteArrayView piece) {
            const qsizetype eq = piece.indexOf('=');
            // A piece without a name or without a value is ignored, so "COUNT=" neither sets a
            // count nor clears an earlier one.
            if (eq <= 0 || eq == piece.size() - 1)
                return;
            const QByteArrayView name = piece.first(eq);
            const QByteArrayView v = piece.sliced(eq + 1);
            QByteArrayView *slot = ieq(name, "FREQ")         ? &freq
                                 : ieq(name, "INTERVAL")   ? &interval
                                 : ieq(name, "COUNT")      ? &count
                                 : ieq(name, "UNTIL")      ? &until
                                 : ieq(name, "BYDAY")      ? &byDay
                                 : ieq(name, "BYMONTHDAY") ? &byMonthDay
                                 : ieq(name, "BYMONTH")    ? &byMonth
                                 : ieq(name, "BYSETPOS")   ? &bySetPos
                                 : ieq(name, "WKST")       ? &wkst
                                                                   : nullptr;
            if (slot)
                *slot = v;
        });
    }
};

struct Rule {
    Freq freq = Freq::other;
    qint64 interval = 1;
    std::optional<qint64> count;
    std::optional<qint64> untilMs;
    std::vector<ICSParser::ByDay> byDay;
    std::vector<int> byMonthDay, byMonth, bySetPos;
    int wkst = 2;  // Monday
};

// Only a missing FREQ refuses the rule; other unreadable parts fall back to a default or to being
// absent. `start` supplies just the zone for an UNTIL without "Z".
std::optional<Rule> readRule(QByteArrayView value, const LocalTime &start)
{
    const RuleParts parts(value);
    if (parts.freq.isEmpty())
        return std::nullopt;
    Rule r;
    const QByteArrayView freq = parts.freq;
    r.freq = ieq(freq, "DAILY") ? Freq::daily
           : ieq(freq, "WEEKLY") ? Freq::weekly
           : ieq(freq, "MONTHLY") ? Freq::monthly
           : ieq(freq, "YEARLY") ? Freq::yearly
                                         : Freq::other;
    if (!parts.interval.isEmpty()) {
        const auto v = readInteger(parts.interval);
        // An unreadable or non-positive interval counts as 1, which also keeps periodsBefore from
        // dividing by zero. The cap keeps the product of period number and interval within 64
        // bits.
        r.interval = v && *v >= 1 ? std::min<qint64>(*v, 100000000) : 1;
    }
    if (!parts.count.isEmpty())
        r.count = readInteger(parts.count);
    if (!parts.until.isEmpty()) {
        // Without "Z" the end is a wall time in the event's own zone.
        QByteArrayView text = parts.until;
        const bool utc = !text.isEmpty() && text.back() == 'Z';
        if (utc)
            text.chop(1);
        LocalTime t;
        t.zone = utc ? nullptr : start.zone;
        // Accepts YYYYMMDD or YYYYMMDDTHHMMSS once the "Z" is gone. Another length, or an
        // impossible day such as 20230230, leaves untilMs unset and the rule without that end.
        bool ok = text.size() == 8 || (text.size() == 15 && text[8] == 'T');
        const auto num = [&](int at, int n) { return ok ? readInteger(text.sliced(at, n)).value_or(-1) : -1; };
        if (ok) {
            const QDate date(int(num(0, 4)), int(num(4, 2)), int(num(6, 2)));
            ok = date.isValid();
            t.day = date.toJulianDay();
        }
        if (ok && text.size() == 15) {
            const qint64 h = num(9, 2), m = num(11, 2), s = num(13, 2);
            ok = h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60;
            t.secs = int(h * 3600 + m * 60 + s);
        }
        if (ok)
            r.untilMs = toUtcMs(t);
    }
    if (!parts.byDay.isEmpty())
        r.byDay = ICSParser::parseByDay(parts.byDay);
    if (!parts.byMonthDay.isEmpty())
        r.byMonthDay = readIntegers(parts.byMonthDay, 31);
    if (!parts.byMonth.isEmpty()) {
        r.byMonth = readIntegers(parts.byMonth, 12);
        // readIntegers lets negative values through for month days and set positions, but months
        // have no count from the end.
        std::erase_if(r.byMonth, [](int m) { return m < 1; });
    }
    if (!parts.bySetPos.isEmpty())
        r.bySetPos = readIntegers(parts.bySetPos, 366);
    if (!parts.wkst.isEmpty())
        if (int wd = weekdayCode(trimSpace(parts.wkst)))
            r.wkst = wd;
    return r;
}

// The candidate days of each period of a rule, in order.
class Periods {
public:
    // Holds the rule by reference, so the Rule must outlive this object. The start's year, month
    // and day stand in for the parts a rule leaves out.
    Periods(const Rule &rule, qint64 startJd) : rule_(rule), startJd_(startJd)
    {
        const QDate d = QDate::fromJulianDay(startJd);
        startYear_ = d.year();
        startMonth_ = d.month();
        startDay_ = d.day();
        // Steps back to the first day of the start's week as WKST defines it. With weeks from
        // Monday (2), a Wednesday start (4) goes back (4 - 2 + 7) % 7 = 2 days and a Sunday start
        // (1) goes back 6.
        weekStartJd_ = startJd - (weekdayOfJd(startJd) - rule.wkst + 7) % 7;
        monthFilter_ = !rule.byMonth.empty();
    }

    // Days of the Gregorian cycle of 400 years in this rule's unit.
    qint64 cycleUnits() const
    {
        // 400 years are 146097 days, exactly 20871 weeks, so both dates and weekdays repeat after
        // that span. countBefore relies on this to multiply instead of walking.
        switch (rule_.freq) {
        case Freq::daily: return 146097;
        case Freq::weekly: return 20871;
        case Freq::monthly: return 4800;
        default: return 400;
        }
    }

    // Every period yields exactly one day, so counts need no walk.
    bool onePerPeriod() const
    {
        // A set position of 1 or -1 still picks the single day there is. Monthly and yearly rules
        // are left out because a start on the 31st or on 29 February skips some periods.
        const bool plain = rule_.byMonth.empty() && rule_.byMonthDay.empty() && rule_.byDay.empty() &&
                           (rule_.bySetPos.empty() || rule_.bySetPos == std::vector<int>{1} ||
                            rule_.bySetPos == std::vector<int>{-1});
        return plain && (rule_.freq == Freq::daily || rule_.freq == Freq::weekly);
    }

    // The first day of period p, or none past the calendar's end.
    std::optional<qint64> periodStart(qint64 p) const
    {
        const qint64 step = p * rule_.interval;
        qint64 jd;
        switch (rule_.freq) {
        case Freq::daily: jd = startJd_ + step; break;
        case Freq::weekly: jd = weekStartJd_ + step * 7; break;
        case Freq::monthly: {
            // Months are counted from year 0 so that a step carries into the year. November 2023
            // plus 3 is 2023 * 12 + 10 + 3 = 24289, which divides into year 2024 and remainder 1,
            // February. The year is checked before it is narrowed to int.
            const qint64 m = qint64(startYear_) * 12 + startMonth_ - 1 + step;
            if (m / 12 > 9999)
                return std::nullopt;
            jd = QDate(int(m / 12), int(m % 12) + 1, 1).toJulianDay();
            break;
        }
        default:
            if (startYear_ + step > 9999)
                return std::nullopt;
            jd = QDate(int(startYear_ + step), 1, 1).toJulianDay();
            break;
        }
        if (jd > kMaxJulianDay)
            return std::nullopt;
        return jd;
    }

    // How many periods lie wholly before the day lowJd.
    qint64 periodsBefore(qint64 lowJd) const
    {
        qint64 n = 0;
        switch (rule_.freq) {
        case Freq::daily: n = (lowJd - startJd_) / rule_.interval; break;
        case Freq::weekly: n = (lowJd - weekStartJd_) / (7 * rule_.interval); break;
        case Freq::monthly: {
            const QDate low = QDate::fromJulianDay(lowJd);
            n = ((qint64(low.year()) * 12 + low.month()) - (qint64(startYear_) * 12 + startMonth_)) / rule_.interval;
            break;
        }
        case Freq::yearly: n = (QDate::fromJulianDay(lowJd).year() - startYear_) / rule_.interval; break;
        case Freq::other: return 0;
        }
        // Gives back one period fewer than the division finds, as a margin at the low edge. With a
        // start on day 100, interval 2 and low day 111, n is 5 and the result 4, so the walk
        // resumes at day 108. A low day before the start yields 0.
        return std::max<qint64>(0, n - 1);
    }

    // Replaces `out` with the days of period p, sorted and distinct, none before the start. The
    // list may be empty, which does not mean the rule is over; callers ask periodStart for that.
    void candidates(qint64 p, std::vector<qint64> &out) const
    {
        out.clear();
        const auto first = periodStart(p);
        if (!first)
            return;
        switch (rule_.freq) {
        case Freq::daily: {
            const qint64 jd = *first;
            const QDate d = QDate::fromJulianDay(jd);
            if (monthFilter_ && !contains(rule_.byMonth, d.month()))
                break;
            if (!rule_.byMonthDay.empty() && !matchesMonthDay(d))
                break;
            // Daily and weekly rules look at the weekday alone; an ordinal such as the 2 in 2MO
            // has no effect on them.
            if (!rule_.byDay.empty() && !hasWeekday(weekdayOfJd(jd)))
                break;
            out.push_back(jd);
            break;
        }
        case Freq::weekly:
            if (rule_.byDay.empty()) {
                // The distance is taken from the first day of the week, so WKST decides where a
                // day lands. With weeks from Monday, Sunday is (1 - 2 + 7) % 7 = 6 days in; with
                // weeks from Sunday it is 0.
                out.push_back(*first + (weekdayOfJd(startJd_) - rule_.wkst + 7) % 7);
            } else {
                for (const auto &bd : rule_.byDay)
                    out.push_back(*first + (bd.weekday - rule_.wkst + 7) % 7);
            }
            if (monthFilter_)
                std::erase_if(out, [&](qint64 jd) { return !contains(rule_.byMonth, QDate::fromJulianDay(jd).month()); });
            break;
        case Freq::monthly: {
            const QDate d = QDate::fromJulianDay(*first);
            if (monthFilter_ && !contains(rule_.byMonth, d.month()))
                break;
            monthDays(d.year(), d.month(), out);
            break;
        }
        case Freq::yearly: {
            const int y = QDate::fromJulianDay(*first).year();
            // The order of these tests decides what a BYDAY ordinal counts within. With BYMONTH or
            // BYMONTHDAY present, 1MO is the first Monday of each month visited; with BYDAY alone
            // it is the first Monday of the year.
            if (!rule_.byMonth.empty()) {
                for (int m : rule_.byMonth)
                    monthDays(y, m, out);
            } else if (!rule_.byMonthDay.empty()) {
                for (int m = 1; m <= 12; ++m)
                    monthDays(y, m, out);
            } else if (!rule_.byDay.empty()) {
                yearWeekdays(y, out);
            } else {
                monthDays(y, startMonth_, out);
            }
            break;
        }
        case Freq::other:
            if (p == 0)
                out.push_back(startJd_);
            break;
        }
        // BYDAY=MO,1MO yields the first Monday twice, and months or weekdays may be added out of
        // order. Set positions and the early exits in expandRule need ordered, distinct days.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        if (!rule_.bySetPos.empty() && !out.empty()) {
            std::vector<qint64> picked;
            const qint64 n = qint64(out.size());
            for (int pos : rule_.bySetPos) {
                // Negative positions count from the end: with 22 candidates, -1 gives index 21.
                // Positions are applied before days ahead of the start are removed, so they refer
                // to the full period; a picked day before the start is dropped and not replaced by
                // the next one.
                const qint64 i = pos > 0 ? pos - 1 : n + pos;
                if (i >= 0 && i < n)
                    picked.push_back(out[size_t(i)]);
            }
            std::sort(picked.begin(), picked.end());
            picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
            out.swap(picked);
        }
        // A start that does not match its own rule is not an occurrence; nor is anything before it.
        std::erase_if(out, [&](qint64 jd) { return jd < startJd_ || jd > kMaxJulianDay; });
    }

private:
    static bool contains(const std::vector<int> &v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

    bool hasWeekday(int wd) const
    {
        return std::any_of(rule_.byDay.begin(), rule_.byDay.end(), [&](const auto &bd) { return bd.weekday == wd; });
    }

    bool matchesMonthDay(QDate d) const
    {
        // Negative days count back from the month's end: -1 in a month of 30 days is 30 - 1 + 1 =
        // 30.
        const int dim = d.daysInMonth();
        for (int v : rule_.byMonthDay)
            if ((v > 0 ? v : dim + v + 1) == d.day())
                return true;
        return false;
    }

    // Picks from the days [first, first + len) that fall on weekday wd, by ordinal.
    static void weekdaysIn(qint64 first, int len, const ICSParser::ByDay &bd, std::vector<qint64> &into,
                           const std::vector<int> *allowedDays)
    {
        // `offset` is the index of the first matching weekday and n the number of matches. For 30
        // days starting on a Wednesday (4) and Monday (2), offset is 5 and n is 24 / 7 + 1 = 4:
        // the 6th, 13th, 20th and 27th. Ordinal -1 then picks index 3, the 27th, and ordinal 5
        // picks nothing.
        const int offset = (bd.weekday - weekdayOfJd(first) + 7) % 7;
        const int n = offset < len ? (len - 1 - offset) / 7 + 1 : 0;
        const auto add = [&](int i) {
            const int dayIndex = offset + 7 * i;
            // The filter runs after the ordinal has chosen. 1FR with month day 13 therefore asks
            // whether the first Friday is the 13th, which it cannot be, while plain FR finds each
            // Friday the 13th.
            if (!allowedDays || contains(*allowedDays, dayIndex + 1))
                into.push_back(first + dayIndex);
        };
        if (bd.ordinal == 0) {
            for (int i = 0; i < n; ++i)
                add(i);
        } else if (bd.ordinal > 0 && bd.ordinal <= n) {
            add(bd.ordinal - 1);
        } else if (bd.ordinal < 0 && -bd.ordinal <= n) {
            add(n + bd.ordinal);
        }
    }

    // Appends to `out` without clearing it, since a yearly rule collects several months into one
    // list.
    void monthDays(int y, int m, std::vector<qint64> &out) const
    {
        const QDate firstDay(y, m, 1);
        if (!firstDay.isValid())
            return;
        const qint64 first = firstDay.toJulianDay();
        const int dim = firstDay.daysInMonth();
        std::vector<int> days;
        for (int v : rule_.byMonthDay) {
            const int d = v > 0 ? v : dim + v + 1;
            if (d >= 1 && d <= dim)
                days.push_back(d);
        }
        if (!rule_.byDay.empty()) {
            // Whether to filter depends on the rule's own list, not on `days`. BYMONTHDAY=31
            // leaves `days` empty in April, and the weekdays must then all be refused rather than
            // all admitted.
            for (const auto &bd : rule_.byDay)
                weekdaysIn(first, dim, bd, out, rule_.byMonthDay.empty() ? nullptr : &days);
        } else if (!rule_.byMonthDay.empty()) {
            for (int d : days)
                out.push_back(first + d - 1);
        } else if (startDay_ <= dim) {
            // The 31st of a short month does not exist: skipped, not moved.
            out.push_back(first + startDay_ - 1);
        }
    }

    void yearWeekdays(int y, std::vector<qint64> &out) const
    {
        const QDate jan1(y, 1, 1);
        for (const auto &bd : rule_.byDay)
            weekdaysIn(jan1.toJulianDay(), jan1.daysInYear(), bd, out, nullptr);
    }

    const Rule &rule_;
    qint64 startJd_;
    int startYear_ = 0, startMonth_ = 0, startDay_ = 0;
    qint64 weekStartJd_ = 0;
    bool monthFilter_ = false;
};

// What one series needs to decide each occurrence.
class SeriesOutput {
public:
    // The event must have a start. `overrideDays` is kept by reference and must be sorted, because
    // isExcluded searches it by halving.
    SeriesOutput(MeetingSource &source, const std::vector<QDate> &overrideDays, Context &ctx, QList<Meeting> &out)
        : source_(source), ev_(source.event()), ctx_(ctx), out_(out), overrideDays_(overrideDays)
    {
        const LocalTime &s = *ev_.start;
        firstStartMs_ = toUtcMs(s);
        // Must be set before lowestWall, which needs the duration. endFor is called only when
        // there is no DTEND, so it does not read the duration that is still being worked out.
        firstEndMs_ = ev_.end ? toUtcMs(*ev_.end) : endFor(s, firstStartMs_);
        // Exclusions near the window only; the rest can never match.
        const qint64 low = lowestWall(), high = ctx.windowEndMs / 1000 + 3 * kDaySecs;
        for (const LocalTime &x : ev_.exdates) {
            if (x.wallSecs() < low || x.wallSecs() > high)
                continue;
            // A date-only EXDATE on a timed event has no time to match, so it removes occurrences
            // by local day. The others must equal an occurrence's start instant.
            if (x.dateOnly && !ev_.allDay)
                exdateDays_.push_back(QDate::fromJulianDay(x.day));
            else
                exdates_.push_back(toUtcMs(x));
        }
        std::sort(exdates_.begin(), exdates_.end());
        std::sort(exdateDays_.begin(), exdateDays_.end());
    }

    qint64 durationMs() const { return firstEndMs_ - firstStartMs_; }
    qint64 lowestWall() const
    {
        // An occurrence that began before the window may still reach into it, so the edge moves
        // back by the duration. A DTEND before the start gives a negative duration, which must not
        // move the edge forward. The three days absorb zone offsets, as wall times are compared
        // here as if they were UTC.
        return (ctx_.windowStartMs - std::max<qint64>(durationMs(), 0)) / 1000 - 3 * kDaySecs;
    }
    // The total counts what was in the list before this series too. The strict comparison lets it
    // reach one past maxMeetings, so an overfull list differs from one exactly at the limit.
    bool full() const { return kept_ >= kMaxMeetingsPerSeries || out_.size() > ICSParser::maxMeetings; }

    // Handles one occurrence at or after the window's low edge; false ends the
    // series. `periodEndMs` is the end an RDATE period gives itself.
    enum class Step { next, stop };
    // The caller must already have checked that the occurrence starts no later than the window's
    // end; only the low edge is tested here. An occurrence ending exactly at the window's start is
    // kept, and only kept ones count towards the cap.
    Step offer(const LocalTime &occ, qint64 occMs, std::optional<qint64> periodEndMs = std::nullopt)
    {
        if (isExcluded(occMs))
            return Step::next;
        const qint64 endMs = periodEndMs ? *periodEndMs : endFor(occ, occMs);
        if (endMs >= ctx_.windowStartMs) {
            out_.append(source_.make(occMs, endMs, true));
            ++kept_;
        }
        return full() ? Step::stop : Step::next;
    }

private:
    bool isExcluded(qint64 occMs) const
    {
        if (std::binary_search(exdates_.begin(), exdates_.end(), occMs))
            return true;
        if (overrideDays_.empty() && exdateDays_.empty())
            return false;
        // A moved occurrence replaces the series on that local day; so does a date-only EXDATE.
        const QDate day = QDate::fromJulianDay(ctx_.localZone->dayOf(occMs));
        return std::binary_search(overrideDays_.begin(), overrideDays_.end(), day) ||
               std::binary_search(exdateDays_.begin(), exdateDays_.end(), day);
    }

    // Every occurrence lasts what the first one does: DTEND gives an exact
    // duration (whole days for dates), DURATION a nominal one in days plus exact seconds.
    qint64 endFor(const LocalTime &occ, qint64 occMs) const
    {
        if (ev_.end) {
            // Adding whole days and converting again ends the event at local midnight even when a
            // clock change makes one of its days 23 or 25 hours long.
            if (ev_.end->dateOnly && ev_.start->dateOnly)
                return toUtcMs({occ.day + (ev_.end->day - ev_.start->day), occ.secs, occ.zone, true});
            return occMs + durationMs();
        }
        // The days move the wall time and the seconds are then exact: one day and two hours from
        // 09:00 is 09:00 the next day, converted in the zone, plus 7200 seconds.
        if (ev_.durationSecs)
            return toUtcMs({occ.day + ev_.durationDays, occ.secs, occ.zone}) + *ev_.durationSecs * 1000;
        // With neither DTEND nor DURATION an all-day event lasts one day and a timed one an hour.
        if (ev_.allDay)
            return toUtcMs({occ.day + 1, occ.secs, occ.zone});
        return occMs + 3600 * 1000;
    }

    MeetingSource &source_;
    const ICSParser::RawEvent &ev_;
    Context &ctx_;
    QList<Meeting> &out_;
    const std::vector<QDate> &overrideDays_;
    std::vector<QDate> exdateDays_;
    std::vector<qint64> exdates_;
    qint64 firstStartMs_ = 0, firstEndMs_ = 0;
    int kept_ = 0;
};

// Counts days in periods [from, to) and stops once `enough` is reached. The last period may carry
// the result beyond it, so callers compare with >= and not for equality.
qint64 countIn(const Periods &periods, qint64 from, qint64 to, std::vector<qint64> &buf, qint64 enough)
{
    qint64 n = 0;
    for (qint64 p = from; p < to && n < enough; ++p) {
        periods.candidates(p, buf);
        n += qint64(buf.size());
    }
    return n;
}

// How many occurrences the periods [0, k) hold, walking at most two 400-year cycles.
qint64 countBefore(const Rule &rule, const Periods &periods, qint64 k, qint64 enough)
{
    std::vector<qint64> buf;
    if (k <= 0)
        return 0;
    // Period 0 is counted by itself because the start may cut it short, which would spoil it as a
    // sample of a regular cycle.
    qint64 produced = countIn(periods, 0, 1, buf, enough);
    if (periods.onePerPeriod())
        return produced + (k - 1);
    // The number of periods after which the pattern repeats. Monthly with interval 5 needs 4800 /
    // 5 = 960 periods, or 400 years; interval 7 shares no factor with 4800 and needs all 4800, or
    // 2800 years.
    const qint64 cycle = periods.cycleUnits() / std::gcd(periods.cycleUnits(), rule.interval);
    qint64 p = 1;
    if (k - 1 >= 2 * cycle) {
        // This count is multiplied, so it must be complete and may not stop early at `enough`.
        const qint64 perCycle = countIn(periods, 1, 1 + cycle, buf, std::numeric_limits<qint64>::max());
        const qint64 cycles = (k - 1) / cycle;
        produced += perCycle * cycles;
        p = 1 + cycles * cycle;
    }
    return produced + countIn(periods, p, k, buf, enough - produced);
}

void expandRule(const Rule &rule, SeriesOutput &series, const LocalTime &start, Context &ctx)
{
    if (rule.count && *rule.count <= 0)
        return;
    Periods periods(rule, start.day);
    // The division rounds towards zero, which for times before 1970 is a day too late; the extra
    // day makes up for it.
    const qint64 lowJd = kUnixEpochJulianDay + series.lowestWall() / kDaySecs - 1;
    const qint64 highWall = ctx.windowEndMs / 1000 + 2 * kDaySecs;
    // A long-running series jumps to the window; COUNT still counts from the first occurrence.
    const qint64 skip = periods.periodsBefore(std::clamp(lowJd, kMinJulianDay, kMaxJulianDay));
    qint64 produced = 0;
    if (rule.count) {
        produced = countBefore(rule, periods, skip, *rule.count);
        if (produced >= *rule.count)
            return;
    }
    std::vector<qint64> days;
    // `p` is the true period number and `examined` only the work done, so jumping ahead does not
    // use up the limit.
    for (qint64 p = skip, examined = 0; examined < kMaxPeriods; ++p, ++examined) {
        const auto first = periods.periodStart(p);
        // A coarse test on the period's first day, with two days of slack for zone offsets. It
        // ends the walk even when the periods hold no candidates at all.
        if (!first || (*first - kUnixEpochJulianDay) * kDaySecs > highWall)
            return;
        periods.candidates(p, days);
        for (qint64 jd : days) {
            if (rule.count && produced >= *rule.count)
                return;
            // Each occurrence keeps the start's wall time and zone, so a 09:00 meeting stays at
            // 09:00 when the clocks change.
            const LocalTime occ{jd, start.secs, start.zone, start.dateOnly};
            const qint64 occMs = toUtcMs(occ);
            // Occurrences come in order, so the first one past either limit ends the rule. One
            // exactly at UNTIL or at the window's end is still included.
            if ((rule.untilMs && occMs > *rule.untilMs) || occMs > ctx.windowEndMs)
                return;
            // Counted before offer decides, so an excluded or moved occurrence still uses up one
            // of COUNT.
            ++produced;
            if (series.offer(occ, occMs) == SeriesOutput::Step::stop)
                return;
        }
        if (rule.freq == Freq::other)
            return;
    }
}

}  // namespace

void IcsDetail::expandRecurrence(MeetingSource &source, const std::vector<QDate> &overrideDays, Context &ctx,
                                 QList<Meeting> &out)
{
    const ICSParser::RawEvent &ev = source.event();
    const LocalTime &start = *ev.start;
    SeriesOutput series(source, overrideDays, ctx, out);
    if (ev.rrule) {
        if (const auto rule = readRule(*ev.rrule, start))
            expandRule(*rule, series, start, ctx);
    } else {
        // RDATE without RRULE: the start is the first member of the set.
        const qint64 ms = toUtcMs(start);
        if (ms <= ctx.windowEndMs)
            series.offer(start, ms);
    }
    for (const ICSParser::RDate &r : ev.rdates) {
        if (series.full())
            return;
        const qint64 wall = r.at.wallSecs();
        // A period may run longer than the event's own duration.
        const qint64 reach = r.endMs ? std::max<qint64>(0, *r.endMs / 1000 - wall) + kDaySecs : 0;
        if (wall < series.lowestWall() - reach || wall > ctx.windowEndMs / 1000 + 2 * kDaySecs)
            continue;
        const qint64 ms = toUtcMs(r.at);
        if (ms <= ctx.windowEndMs)
            series.offer(r.at, ms, r.endMs);
    }
}

void IcsDetail::fixedOffsetOccurrences(QByteArrayView rrule, qint64 startDay, int startSecs, int offset,
                                       qint64 fromUtc, qint64 toUtc, qint64 &budget, std::vector<qint64> &out)
{
    if (budget <= 0)
        return;
    // No zone is given, so an UNTIL is read as UTC with or without its "Z".
    const auto rule = readRule(rrule, LocalTime{startDay, startSecs});
    if (!rule || (rule->count && *rule->count <= 0))
        return;
    // Wall time minus offset gives UTC: 02:00 at an offset of 3600 seconds is 01:00 UTC.
    const auto utcOf = [&](qint64 jd) { return (jd - kUnixEpochJulianDay) * kDaySecs + startSecs - offset; };
    Periods periods(*rule, startDay);
    const qint64 lowJd = kUnixEpochJulianDay + (fromUtc + offset) / kDaySecs - 1;
    const qint64 skip = periods.periodsBefore(std::clamp(lowJd, kMinJulianDay, kMaxJulianDay));
    qint64 produced = 0;
    if (rule->count) {
        budget -= 2 * kMaxPeriods;  // what counting may walk
        produced = countBefore(*rule, periods, skip, *rule->count);
    }
    std::vector<qint64> days;
    // The budget belongs to the caller and keeps falling from one call to the next. Once it is
    // spent the walk ends quietly, with the instants found so far left in `out`.
    for (qint64 p = skip; budget > 0; ++p, --budget) {
        const auto first = periods.periodStart(p);
        if (!first || utcOf(*first) - 2 * kDaySecs > toUtc)
            return;
        periods.candidates(p, days);
        for (qint64 jd : days) {
            const qint64 utc = utcOf(jd);
            if ((rule->count && produced >= *rule->count) || (rule->untilMs && utc * 1000 > *rule->untilMs) ||
                utc > toUtc)
                return;
            // Instants before fromUtc are not returned but still count towards COUNT.
            ++produced;
            if (utc >= fromUtc)
                out.push_back(utc);
        }
        if (rule->freq == Freq::other)
            return;
    }
}

// --- rule parts ---------------------------------------------------------------

std::vector<ICSParser::ByDay> ICSParser::parseByDay(QByteArrayView text)
{
    // An unreadable piece is dropped without losing the rest: "MO,0TU,-1FR" gives Monday with
    // ordinal 0 and Friday with ordinal -1. Ordinals stop at 53, the most times a weekday can
    // occur in a year.
    std::vector<ByDay> out;
    forEachPiece(text, ',', [&](QByteArrayView raw) {
        const QByteArrayView piece = trimSpace(raw);
        if (piece.size() < 2)
            return;
        const int wd = weekdayCode(piece.last(2));
        if (!wd)
            return;
        int ordinal = 0;
        if (piece.size() > 2) {
            const auto n = readInteger(piece.chopped(2));
            if (!n || *n == 0 || *n < -53 || *n > 53)
                return;
            ordinal = int(*n);
        }
        const ByDay bd{ordinal, wd};
        if (std::find(out.begin(), out.end(), bd) == out.end())
            out.push_back(bd);
    });
    std::sort(out.begin(), out.end(),
              [](const ByDay &a, const ByDay &b) { return std::pair(a.weekday, a.ordinal) < std::pair(b.weekday, b.ordinal); });
    return out;
}

// --- participation --------------------------------------------------------------

ParticipationStatus ICSParser::participationFromPartstat(QByteArrayView text)
{
    if (ieq(text, "ACCEPTED"))
        return ParticipationStatus::accepted;
    if (ieq(text, "TENTATIVE"))
        return ParticipationStatus::tentative;
    if (ieq(text, "DECLINED"))
        return ParticipationStatus::declined;
    if (ieq(text, "DELEGATED"))
        return ParticipationStatus::delegated;
    // An empty or unknown value counts as no answer yet.
    return ParticipationStatus::needsAction;
}

ParticipationStatus ICSParser::resolveParticipation(const std::vector<Attendee> &attendees,
                                                    const std::optional<QByteArray> &organizer,
                                                    const std::optional<QByteArray> &userEmail,
                                                    const std::optional<QByteArray> &status,
                                                    const std::optional<QByteArray> &busyStatus,
                                                    const std::optional<QByteArray> &intendedStatus)
{
    // The user's own attendee entry outranks being the organizer, and both outrank the guesses
    // below. userEmail must arrive in lower case, since only the organizer is lowered here.
    if (userEmail && !userEmail->isEmpty()) {
        for (const Attendee &a : attendees)
            if (a.email == *userEmail)
                return participationFromPartstat(a.partstat);
        if (organizer && organizer->toLower() == *userEmail)
            return ParticipationStatus::accepted;
    }
    if (attendees.empty())
        return ParticipationStatus::accepted;
    if (busyStatus == "TENTATIVE" || intendedStatus == "TENTATIVE")
        return ParticipationStatus::tentative;
    if (status && status->toUpper() == "TENTATIVE")
        return ParticipationStatus::tentative;
    const auto any = [&](const char *s) {
        return std::any_of(attendees.begin(), attendees.end(), [&](const Attendee &a) { return a.partstat == s; });
    };
    const auto all = [&](auto pred) { return std::all_of(attendees.begin(), attendees.end(), pred); };
    // Without an entry for the user the attendees' answers are combined, and the order matters:
    // one ACCEPTED beats a DECLINED. The test for all NEEDS-ACTION must precede the mixed one,
    // which would also match it and answer tentative. Other mixes, such as a lone DELEGATED, end
    // as accepted.
    if (any("ACCEPTED"))
        return ParticipationStatus::accepted;
    if (any("DECLINED"))
        return ParticipationStatus::declined;
    if (all([](const Attendee &a) { return a.partstat == "NEEDS-ACTION"; }))
        return ParticipationStatus::needsAction;
    if (all([](const Attendee &a) { return a.partstat == "TENTATIVE" || a.partstat == "NEEDS-ACTION"; }))
        return ParticipationStatus::tentative;
    return ParticipationStatus::accepted;
}

std::optional<QString> ICSParser::emailFromFeedURL(const QUrl &url)
{
    // The path is split while still encoded, so an encoded slash cannot break a component in two.
    // Decoding each piece afterwards turns %40 into the "@" looked for below, and the first
    // component that qualifies wins.
    const QString path = url.path(QUrl::FullyEncoded);
    for (const QString &component : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray bytes = QByteArray::fromPercentEncoding(component.toLatin1());
        if (!QByteArrayView(bytes).isValidUtf8())
            continue;
        const QString decoded = QString::fromUtf8(bytes);
        if (!decoded.contains(QLatin1Char('@')) || !decoded.contains(QLatin1Char('.')) || decoded.contains(QLatin1Char('/')))
            continue;
        // One "@" between a non-empty name and a non-empty host.
        const QString trimmed = decoded.trimmed();
        const QStringList parts = trimmed.split(QLatin1Char('@'));
        if (parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty())
            return trimmed.toLower();
    }
    return std::nullopt;
}
