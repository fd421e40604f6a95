/*
 * Turns a sleep schedule into concrete time windows and converts it to and from its stored text.
 * Days, times and stamps are held as strings and parsed at each use, so the windows depend on the
 * time zone passed in. intervals builds the windows that begin on one day, and activeUntil
 * searches those of today and yesterday for the given moment. The enabled switch and the
 * suppression are stored here but not applied; callers asking about windows have to check them.
 * validate looks at the custom slots alone, while fromJson checks types and leaves the content of
 * the texts to the later parsing.
 */
#include "model/SleepSchedule.h"

#include "model/JsonReading.h"
#include "model/JsonWriter.h"
#include "model/WallTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>

// These words are the stored form. Renaming one would make schedules saved with the old word load
// as daily.
const std::array<std::pair<SleepRepeat, const char *>, 4> EnumText<SleepRepeat>::cases = {{
    {SleepRepeat::once, "once"},
    {SleepRepeat::daily, "daily"},
    {SleepRepeat::weekly, "weekly"},
    {SleepRepeat::custom, "custom"}}};

namespace {
constexpr int kMinutesPerDay = 1440;

// Splits at every separator, leaving out empty pieces; after maxSplits
// non-empty pieces the rest stays whole.
QList<QStringView> pieces(QStringView text, QChar separator, int maxSplits = -1)
{
    QList<QStringView> out;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != separator)
            continue;
        // Two separators in a row, or one at the front, add no piece: "07::30" split at ':' gives
        // "07" and "30".
        if (i > begin) {
            out.append(text.mid(begin, i - begin));
            if (maxSplits >= 0 && out.size() == maxSplits) {
                begin = i + 1;
                // The rest keeps its separators: "aTbTc" with one split gives "a" and "bTc". If
                // nothing follows the separator, just the first piece is returned.
                if (begin < text.size())
                    out.append(text.mid(begin));
                return out;
            }
        }
        begin = i + 1;
    }
    if (begin < text.size())
        out.append(text.mid(begin));
    return out;
}

// A decimal integer with an optional sign and nothing else.
std::optional<int> decimalInteger(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) {
        negative = text[0] == QLatin1Char('-');
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        // Accepts the ASCII digits alone; QChar::isDigit would let digits of other scripts
        // through, and the subtraction below would give wrong values for them.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // The limit is 2147483648, one above INT_MAX, so that the digits of INT_MIN get through
        // until the sign is applied. Stopping here also keeps a long row of digits from
        // overflowing the 64-bit value.
        if (value > qint64(INT_MAX) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

// The seconds piece of a stamp, read as the C library reads a floating-point
// number (in the C locale, whatever LC_NUMERIC says) and truncated. A piece
// that is not wholly a number counts as 0; infinite, not-a-number and
// out-of-range values make the stamp unreadable.
std::optional<qint64> stampSeconds(QStringView piece)
{
    const QByteArray bytes = piece.toUtf8();
    const char *first = bytes.constData();
    const char *last = first + bytes.size();
    bool negative = false;
    // std::from_chars does not accept a leading plus, so the sign is taken off by hand. A second
    // sign is refused below, since from_chars would read "+-5" as a number after the plus was
    // gone.
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    if (first == last || *first == '+' || *first == '-')
        return 0;
    double value = 0;
    std::from_chars_result res{};
    // The hex format of from_chars expects no 0x prefix, so it is skipped: "0x1F" is read as 31.
    if (last - first >= 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X'))
        res = std::from_chars(first + 2, last, value, std::chars_format::hex);
    else
        res = std::from_chars(first, last, value);
    if (res.ec == std::errc::result_out_of_range)
        return std::nullopt;
    // Trailing characters count as well: "12abc" stops before the end and gives 0, not 12.
    if (res.ec != std::errc() || res.ptr != last)
        return 0;
    if (negative)
        value = -value;
    // from_chars also reads "inf" and "nan". The bound lies just below the range of qint64, so the
    // conversion that follows is defined.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return std::nullopt;
    // Cuts toward zero: 59.9 becomes 59, and -0.5 becomes 0.
    return qint64(std::trunc(value));
}

// A time that cannot be read counts as midnight, so a damaged slot still yields a window instead
// of an error.
int minutesOrZero(const QString &time) { return SleepSchedule::minutesOfDay(time).value_or(0); }
}  // namespace

SleepSchedule SleepSchedule::makeDefault(const QDateTime &now, const QTimeZone &zone)
{
    SleepSchedule s;
    // The schedule begins today; the other fields keep their initial values.
    s.date = dayKey(now, zone);
    return s;
}

// ---- Text forms ---------------------------------------------------------------

QList<QList<SleepSlot>> SleepSchedule::normalizedDays(QList<QList<SleepSlot>> days)
{
    // Fills up with empty days or cuts off extra ones, so an index from Monday 0 to Sunday 6 is
    // within the list.
    days.resize(7);
    return days;
}

std::optional<int> SleepSchedule::minutesOfDay(const QString &time)
{
    const auto parts = pieces(time, QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    const auto hour = decimalInteger(parts[0]);
    const auto minute = decimalInteger(parts[1]);
    // The range is 00:00 to 23:59, so "24:00" is refused. Leading zeros are not needed: "7:05"
    // gives 7 * 60 + 5 = 425.
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return std::nullopt;
    return *hour * 60 + *minute;
}

QString SleepSchedule::timeString(const QDateTime &date, const QTimeZone &zone)
{
    const QTime t = date.isValid() ? WallTime::timeOf(date, zone) : QTime(0, 0);
    // The double remainder keeps the result between 0 and 1439 even if the sum is negative.
    const int m = ((t.hour() * 60 + t.minute()) % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return QString::asprintf("%02d:%02d", m / 60, m % 60);
}

QDateTime SleepSchedule::dateForTime(const QString &time, const QDateTime &now, const QTimeZone &zone)
{
    const QDateTime t = WallTime::atMinutes(WallTime::dateOf(now, zone), minutesOrZero(time), zone);
    // An unreadable time has already become midnight of the current day; now is returned when that
    // wall time gives no valid moment.
    return t.isValid() ? t : now;
}

QString SleepSchedule::dayKey(const QDateTime &date, const QTimeZone &zone)
{
    const QDate d = date.isValid() ? WallTime::dateOf(date, zone) : QDate();
    // A fixed, parseable day stands in for an invalid date, so parseDay can still read the result.
    if (!d.isValid())
        return QStringLiteral("1970-01-01");
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

std::optional<QDate> SleepSchedule::parseDay(const QString &key)
{
    const auto parts = pieces(key, QLatin1Char('-'));
    if (parts.size() != 3)
        return std::nullopt;
    const auto y = decimalInteger(parts[0]);
    const auto m = decimalInteger(parts[1]);
    const auto d = decimalInteger(parts[2]);
    if (!y || !m || !d)
        return std::nullopt;
    // Out-of-range months and days are refused rather than rolled over.
    const QDate day(*y, *m, *d);
    return day.isValid() ? std::optional(day) : std::nullopt;
}

std::optional<QDateTime> SleepSchedule::parseDayKey(const QString &key, const QTimeZone &zone)
{
    const auto day = parseDay(key);
    if (!day)
        return std::nullopt;
    const QDateTime start = WallTime::startOfDay(*day, zone);
    return start.isValid() ? std::optional(start) : std::nullopt;
}

// Writes the wall time without offset or zone, so parseStamp needs the same zone to return to the
// same moment. Milliseconds are left out.
QString SleepSchedule::stampString(const QDateTime &date, const QTimeZone &zone)
{
    if (!date.isValid())
        return QStringLiteral("1970-01-01T00:00:00");
    const QDateTime local = date.toTimeZone(zone);
    const QDate d = local.date();
    const QTime t = local.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second());
}

std::optional<QDateTime> SleepSchedule::parseStamp(const QString &stamp, const QTimeZone &zone)
{
    // Split once, so any further T stays in the time half. A stamp lacking a day or a time gives
    // fewer than two pieces and is refused.
    const auto halves = pieces(stamp, QLatin1Char('T'), 1);
    if (halves.size() != 2)
        return std::nullopt;
    const auto dayParts = pieces(halves[0], QLatin1Char('-'));
    if (dayParts.size() != 3)
        return std::nullopt;
    QString time = halves[1].toString();
    // The Z is just dropped and does not select UTC: the time is read in the given zone, like a
    // stamp without it.
    time.remove(QLatin1Char('Z'));
    const auto timeParts = pieces(time, QLatin1Char(':'));
    if (timeParts.size() < 2)
        return std::nullopt;
    const auto y = decimalInteger(dayParts[0]);
    const auto mo = decimalInteger(dayParts[1]);
    const auto d = decimalInteger(dayParts[2]);
    const auto h = decimalInteger(timeParts[0]);
    const auto mi = decimalInteger(timeParts[1]);
    if (!y || !mo || !d || !h || !mi)
        return std::nullopt;
    // Seconds are optional, so "22:30" means 22:30:00. A seconds piece that is not a number also
    // gives 0, but one outside 0 to 59 fails the check below.
    const auto s = timeParts.size() == 2 ? std::optional<qint64>(0) : stampSeconds(timeParts[2]);
    if (!s)
        return std::nullopt;
    // Out-of-range components are refused rather than rolled over.
    const QDate day(*y, *mo, *d);
    if (!day.isValid() || *h < 0 || *h > 23 || *mi < 0 || *mi > 59 || *s < 0 || *s > 59)
        return std::nullopt;
    const QDateTime t = WallTime::at(day, QTime(*h, *mi, int(*s)), zone);
    return t.isValid() ? std::optional(t) : std::nullopt;
}

// Counts from Monday as 0; a key that cannot be read gives 0 too.
int SleepSchedule::weekdayIndex(const QString &key)
{
    const auto day = parseDay(key);
    return day ? WallTime::mondayIndex(*day) : 0;
}

// ---- Windows ------------------------------------------------------------------

QList<SleepWindow> SleepSchedule::intervals(QDate day, const QTimeZone &zone) const
{
    const auto startDay = parseDay(date);
    if (!startDay || !day.isValid() || day < *startDay)
        return {};
    QList<SleepSlot> daySlots;
    switch (repeatMode) {
    case SleepRepeat::once:
        if (day == *startDay)
            daySlots.append({start, end});
        break;
    case SleepRepeat::daily:
        daySlots.append({start, end});
        break;
    case SleepRepeat::weekly:
        // Weekly repeats on the weekday of the start date: a schedule dated on a Wednesday applies
        // to that day and the Wednesdays after it.
        if (WallTime::mondayIndex(day) == WallTime::mondayIndex(*startDay))
            daySlots.append({start, end});
        break;
    case SleepRepeat::custom:
        // Custom takes the slots of that weekday and ignores the schedule's single start and end.
        daySlots = normalizedDays(customSlots).at(WallTime::mondayIndex(day));
        break;
    }

    QList<SleepWindow> windows;
    for (const SleepSlot &slot : daySlots) {
        const int s = minutesOrZero(slot.start);
        const int e = minutesOrZero(slot.end);
        // An end not after the start lies on the next day; equal times make a whole day.
        const QDate endDay = s >= e ? day.addDays(1) : day;
        // From 23:00 to 07:00, s is 1380 and e is 420, so the end goes to the next day. Building
        // both ends from wall times keeps 07:00 at 07:00 when the clocks change overnight, which
        // adding eight hours would not.
        const SleepWindow w{WallTime::atMinutes(day, s, zone), WallTime::atMinutes(endDay, e, zone)};
        // Wall times near a clock change need not stay in order, so a window without positive
        // length is left out.
        if (w.start.isValid() && w.end.isValid() && w.end > w.start)
            windows.append(w);
    }
    return windows;
}

std::optional<QDateTime> SleepSchedule::activeUntil(const QDateTime &t, const QTimeZone &zone) const
{
    const QDate today = WallTime::dateOf(t, zone);
    std::optional<QDateTime> latest;
    // A window reaches at most into the day after it began, so two days are enough. At 02:00 on
    // Tuesday, a window from 23:00 to 07:00 belongs to Monday.
    for (const QDate day : {today, today.addDays(-1)}) {
        for (const SleepWindow &w : intervals(day, zone)) {
            // The start is inside and the end outside: at exactly 07:00 a window ending at 07:00
            // is over. Where windows overlap, the latest end among those holding t wins.
            if (w.start <= t && t < w.end && (!latest || w.end > *latest))
                latest = w.end;
        }
    }
    return latest;
}

// Returns the positions of the slots that clash with another slot of the same day; both sides of a
// clash are included.
QSet<int> SleepSchedule::overlappingSlots(const QList<SleepSlot> &daySlots)
{
    QList<std::pair<int, int>> spans;
    for (const SleepSlot &slot : daySlots) {
        const int s = minutesOrZero(slot.start);
        int e = minutesOrZero(slot.end);
        if (s >= e)
            e += kMinutesPerDay;
        spans.append({s, e});
    }
    QSet<int> out;
    for (int i = 0; i < spans.size(); ++i) {
        for (int j = i + 1; j < spans.size(); ++j) {
            // Slots that merely touch do not clash: 60 to 120 and 120 to 180 pass. Nor do 1320 to
            // 1560 and 60 to 180, because 01:00 in the second slot is the morning before the first
            // one begins.
            if (spans[i].first < spans[j].second && spans[j].first < spans[i].second) {
                out.insert(i);
                out.insert(j);
            }
        }
    }
    return out;
}

SleepValidation SleepSchedule::validate() const
{
    // The other modes have one slot, and any pair of times makes a window there: equal times mean
    // a whole day.
    if (repeatMode != SleepRepeat::custom)
        return SleepValidation::valid;
    const auto days = normalizedDays(customSlots);
    if (std::all_of(days.begin(), days.end(), [](const QList<SleepSlot> &d) { return d.isEmpty(); }))
        return SleepValidation::noTimes;
    // Days are checked one by one, so a night slot running into a slot of the next day is
    // accepted; activeUntil then reports the later end.
    for (const auto &d : days)
        if (!overlappingSlots(d).isEmpty())
            return SleepValidation::overlap;
    return SleepValidation::valid;
}

// ---- Stored form ----------------------------------------------------------------

QByteArray SleepSchedule::toJson() const
{
    JsonWriter w;
    w.beginObject();
    w.key("enabled").value(enabled);
    w.key("repeat").value(toText(repeatMode));
    w.key("date").value(date);
    w.key("start").value(start);
    w.key("end").value(end);
    // The days are written as a plain array without names, so their order carries the weekday,
    // Monday first.
    w.key("customSlots").beginArray();
    for (const auto &day : customSlots) {
        w.beginArray();
        for (const SleepSlot &slot : day)
            w.beginObject().key("start").value(slot.start).key("end").value(slot.end).endObject();
        w.endArray();
    }
    w.endArray();
    // Left out when unset, which fromJson reads back as no suppression.
    if (suppressedUntil)
        w.key("suppressedUntil").value(*suppressedUntil);
    w.endObject();
    return w.bytes();
}

// Starts from the default and overwrites what the JSON holds, so a missing member keeps its
// default. A member of the wrong type fails the whole schedule, except for "repeat".
std::optional<SleepSchedule> SleepSchedule::fromJson(const QByteArray &json, const QDateTime &now,
                                                     const QTimeZone &zone, QString *error)
{
    auto fail = [error](const QString &why) { return jsonFailure(error, why); };
    const auto parsed = parseJson(json, error);
    if (!parsed)
        return std::nullopt;
    const QJsonDocument &doc = *parsed;
    if (!doc.isObject())
        return fail(QStringLiteral("not a JSON object"));
    const QJsonObject o = doc.object();
    // Null counts as missing.
    auto member = [&](const char *name) -> std::optional<QJsonValue> {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        return v;
    };
    // Returns false only for a value that is not a string. A missing one returns true and leaves
    // *out alone, which is how defaults survive.
    auto text = [&](const char *name, QString *out) {
        const auto v = member(name);
        if (!v)
            return true;
        if (!v->isString())
            return false;
        *out = v->toString();
        return true;
    };

    SleepSchedule s = makeDefault(now, zone);
    if (const auto v = member("enabled")) {
        if (!v->isBool())
            return fail(QStringLiteral("\"enabled\" is not a Boolean"));
        s.enabled = v->toBool();
    }
    if (const auto v = member("repeat"))
        s.repeatMode = fromText<SleepRepeat>(v->toString()).value_or(SleepRepeat::daily);
    if (!text("date", &s.date) || !text("start", &s.start) || !text("end", &s.end))
        return fail(QStringLiteral("\"date\", \"start\" or \"end\" is not a string"));
    QList<QList<SleepSlot>> days;
    if (const auto v = member("customSlots")) {
        if (!v->isArray())
            return fail(QStringLiteral("\"customSlots\" is not an array"));
        for (const QJsonValue &dayValue : v->toArray()) {
            if (!dayValue.isArray())
                return fail(QStringLiteral("a day of \"customSlots\" is not an array"));
            QList<SleepSlot> day;
            for (const QJsonValue &slotValue : dayValue.toArray()) {
                // A value that is not an object gives an empty one here, so the lookups are
                // harmless and the check can follow them.
                const QJsonObject slot = slotValue.toObject();
                const QJsonValue a = slot.value(QLatin1String("start"));
                const QJsonValue b = slot.value(QLatin1String("end"));
                if (!slotValue.isObject() || !a.isString() || !b.isString())
                    return fail(QStringLiteral("a slot of \"customSlots\" lacks a string \"start\" or \"end\""));
                day.append({a.toString(), b.toString()});
            }
            days.append(day);
        }
    }
    // A stored array of two days becomes Monday and Tuesday followed by five empty days; entries
    // past the seventh are dropped.
    s.customSlots = normalizedDays(days);
    QString suppressed;
    if (!text("suppressedUntil", &suppressed))
        return fail(QStringLiteral("\"suppressedUntil\" is not a string"));
    // Asked again because text() also returns true for a missing member; without this check every
    // schedule would carry a suppression text.
    if (member("suppressedUntil"))
        s.suppressedUntil = suppressed;
    return s;
}
