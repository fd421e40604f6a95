/*
 * Moves reminders on to their next fire date and turns lists of them into stored JSON and back.
 * nextOccurrence() leaves the object alone and returns a changed copy, found by stepping from the
 * fire date, searching the listed weekdays or taking the next of the further times. Days and clock
 * times go through WallTime with the caller's zone, while comparisons are made between instants.
 * encodeList() and decodeList() are a pair: a change to a member's name or form in one has to be
 * matched in the other.
 */
#include "model/Reminder.h"

#include "model/JsonReading.h"
#include "model/JsonWriter.h"
#include "model/Text.h"
#include "model/WallTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

// These texts are the stored form of repeatRule. With one renamed, decodeList() would no longer
// know the old text and would read existing entries as once.
const std::array<std::pair<ReminderRepeat, const char *>, 4> EnumText<ReminderRepeat>::cases = {{
    {ReminderRepeat::once, "once"},
    {ReminderRepeat::daily, "daily"},
    {ReminderRepeat::weekly, "weekly"},
    {ReminderRepeat::custom, "custom"}}};

QString displayName(ReminderRepeat rule)
{
    switch (rule) {
    case ReminderRepeat::once: return Mivora::tr("Once");
    case ReminderRepeat::daily: return Mivora::tr("Daily");
    case ReminderRepeat::weekly: return Mivora::tr("Weekly");
    case ReminderRepeat::custom: return Mivora::tr("Custom");
    }
    return {};
}

namespace {
// A daily or weekly reminder catches up by at most this many steps after the first.
constexpr int kMaxCatchUpSteps = 10000;

// Minutes run from 0 to 1439: 1440 is refused, not carried over to the next day. The result is
// also nothing when WallTime gives no valid time.
std::optional<QDateTime> at(QDate day, int minutes, const QTimeZone &zone)
{
    if (minutes < 0 || minutes > 1439)
        return std::nullopt;
    const QDateTime t = WallTime::atMinutes(day, minutes, zone);
    return t.isValid() ? std::optional(t) : std::nullopt;
}
}  // namespace

std::optional<QDateTime> Reminder::nextWeeklyCustomFire(QList<int> timesOfDay, const QSet<int> &weekdays,
                                                        const QDateTime &m, const QTimeZone &zone)
{
    if (timesOfDay.isEmpty() || weekdays.isEmpty())
        return std::nullopt;
    // Sorts the by-value copy, so that the first time found after m on a day is the earliest one
    // of that day.
    std::sort(timesOfDay.begin(), timesOfDay.end());
    const QDate d0 = WallTime::dateOf(m, zone);
    // The times of day 0 may have passed already, and the same weekday returns at k = 7. With only
    // 540 (9:00) on Mondays and m on a Monday at 10:00, k = 0 fails the test against m and k = 7
    // gives the next Monday at 9:00.
    for (int k = 0; k <= 8; ++k) {
        const QDate day = d0.addDays(k);
        if (!day.isValid() || !weekdays.contains(WallTime::weekday(day)))
            continue;
        for (int t : timesOfDay) {
            // Each fire is placed on its day afresh, so a time skipped by a
            // daylight-saving gap comes back the following week.
            const auto candidate = at(day, t, zone);
            if (candidate && *candidate > m)
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<Reminder> Reminder::nextOccurrence(const QDateTime &now, const QTimeZone &zone) const
{
    switch (repeatRule) {
    case ReminderRepeat::once:
        return std::nullopt;
    case ReminderRepeat::daily:
    case ReminderRepeat::weekly: {
        const qint64 stepDays = repeatRule == ReminderRepeat::daily ? 1 : 7;
        // Every step is taken from the stored fire date, so the wall time is
        // kept even when one of the days passed had it in a gap. Steps that end
        // on a day before today are skipped in one jump; the result is that of
        // stepping one by one, up to the first step plus kMaxCatchUpSteps.
        const QDate firstDay = WallTime::dateOf(fireDate, zone);
        const qint64 behind = firstDay.daysTo(WallTime::dateOf(now, zone)) / stepDays;
        // At least one step is taken, so a fire date still ahead moves on too. For a daily
        // reminder 10 days behind, n starts at 9, which is yesterday and not after now; 10 is
        // taken if today's time is still ahead, otherwise 11. The loop ends at 10001, so a
        // reminder more steps behind than that has no next occurrence.
        qint64 n = std::max<qint64>(1, behind - 1);
        for (; n <= kMaxCatchUpSteps + 1; ++n) {
            const QDateTime next = WallTime::addDays(fireDate, n * stepDays, zone);
            if (!next.isValid())
                return std::nullopt;
            if (next > now) {
                Reminder copy = *this;
                copy.fireDate = next;
                return copy;
            }
        }
        return std::nullopt;
    }
    case ReminderRepeat::custom:
        break;
    }

    if (isWeeklyCustom()) {
        // Starting from the later of the two passes over a fire date still ahead; from now alone,
        // an early call could return the same date again.
        const QDateTime m = std::max(fireDate, now);
        const auto next =
            nextWeeklyCustomFire(timesOfDay, QSet<int>(repeatDays.begin(), repeatDays.end()), m, zone);
        if (!next)
            return std::nullopt;
        Reminder copy = *this;
        copy.fireDate = *next;
        copy.laterTimes.clear();
        return copy;
    }

    // What is left is a custom rule lacking weekdays or times of day: a one-off list. With 9:00,
    // 12:00 and 15:00 listed and now at 10:00, 9:00 is dropped, 12:00 becomes the fire date and
    // 15:00 stays for later.
    QList<QDateTime> times = laterTimes;
    std::stable_sort(times.begin(), times.end());
    const auto firstAhead = std::find_if(times.begin(), times.end(), [&](const QDateTime &t) { return t > now; });
    if (firstAhead == times.end())
        return std::nullopt;
    Reminder copy = *this;
    copy.fireDate = *firstAhead;
    copy.laterTimes = QList<QDateTime>(firstAhead + 1, times.end());
    return copy;
}

void Reminder::sortByFireDate(QList<Reminder> &reminders)
{
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const Reminder &a, const Reminder &b) { return a.fireDate < b.fireDate; });
}

// ---- Stored form ------------------------------------------------------------

namespace {
// 2001-01-01 00:00:00 UTC in milliseconds since 1970.
constexpr qint64 kReferenceMs = 978307200000LL;
// Beyond this a stored number is no date QDateTime can hold (about three million years).
constexpr double kMaxAbsSeconds = 1e14;

std::optional<double> referenceSeconds(const QDateTime &t)
{
    if (!t.isValid())
        return std::nullopt;
    return double(t.toMSecsSinceEpoch() - kReferenceMs) / 1000.0;
}

std::optional<QDateTime> dateFromJson(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double secs = v.toDouble();
    // Tested before the conversion: 1e14 seconds make 1e17 milliseconds, which still fits a qint64
    // with the reference added, whereas a much larger value would overflow.
    if (!std::isfinite(secs) || std::fabs(secs) > kMaxAbsSeconds)
        return std::nullopt;
    // Rounded, not cut, because most decimal fractions have no exact binary form and a product
    // just under a whole millisecond would lose one.
    return QDateTime::fromMSecsSinceEpoch(kReferenceMs + std::llround(secs * 1000.0), QTimeZone::utc());
}

// The 36-character form only, either case; QUuid alone would also take braces.
std::optional<QUuid> uuidFromJson(const QJsonValue &v)
{
    if (!v.isString())
        return std::nullopt;
    const QString s = v.toString();
    if (s.size() != 36)
        return std::nullopt;
    for (int i = 0; i < 36; ++i) {
        const QChar c = s[i];
        const bool hyphenSlot = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (hyphenSlot ? c != QLatin1Char('-') : !hex)
            return std::nullopt;
    }
    return QUuid::fromString(s);
}

// A list with any element of the wrong type reads as empty.
QList<QDateTime> dateList(const QJsonValue &v)
{
    QList<QDateTime> out;
    for (const QJsonValue &e : v.toArray()) {
        const auto t = dateFromJson(e);
        if (!t)
            return {};
        out.append(*t);
    }
    return out;
}

// 2.0 counts as an integer, 2.5 does not, and one bad element empties the list. For a custom
// reminder an empty list makes isWeeklyCustom() false, so it is then treated as a one-off.
QList<int> integerList(const QJsonValue &v)
{
    QList<int> out;
    for (const QJsonValue &e : v.toArray()) {
        const double d = e.isDouble() ? e.toDouble() : NAN;
        if (!std::isfinite(d) || d != std::trunc(d) || d < INT_MIN || d > INT_MAX)
            return {};
        out.append(int(d));
    }
    return out;
}
}  // namespace

// One invalid date gives up the whole list and returns no bytes, so a caller has to take an empty
// result as failure before replacing stored data. An empty list still writes its array.
QByteArray Reminder::encodeList(const QList<Reminder> &reminders)
{
    JsonWriter w;
    w.beginArray();
    for (const Reminder &r : reminders) {
        const auto fire = referenceSeconds(r.fireDate);
        if (!fire)
            return {};
        w.beginObject();
        w.key("id").value(r.id.toString(QUuid::WithoutBraces).toUpper());
        w.key("title").value(r.title);
        w.key("fireDate").value(*fire);
        w.key("repeatRule").value(toText(r.repeatRule));
        w.key("laterTimes").beginArray();
        for (const QDateTime &t : r.laterTimes) {
            const auto secs = referenceSeconds(t);
            if (!secs)
                return {};
            w.value(*secs);
        }
        w.endArray();
        w.key("repeatDays").beginArray();
        for (int d : r.repeatDays)
            w.value(d);
        w.endArray();
        w.key("timesOfDay").beginArray();
        for (int t : r.timesOfDay)
            w.value(t);
        w.endArray();
        w.endObject();
    }
    w.endArray();
    return w.bytes();
}

// id, title and fireDate are required, and one element without them fails the whole list. The rest
// is lenient: an unknown repeatRule becomes once, and a missing or malformed list reads as empty.
// Order and duplicates are kept as found.
std::optional<QList<Reminder>> Reminder::decodeList(const QByteArray &json, QString *error)
{
    auto fail = [error](const QString &why) { return jsonFailure(error, why); };
    const auto parsed = parseJson(json, error);
    if (!parsed)
        return std::nullopt;
    const QJsonDocument &doc = *parsed;
    if (!doc.isArray())
        return fail(QStringLiteral("not a JSON array"));

    QList<Reminder> out;
    const QJsonArray array = doc.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!array[i].isObject())
            return fail(QStringLiteral("element %1 is not an object").arg(i));
        const QJsonObject o = array[i].toObject();
        Reminder r;
        const auto id = uuidFromJson(o.value(QLatin1String("id")));
        if (!id)
            return fail(QStringLiteral("element %1 has no valid \"id\"").arg(i));
        const QJsonValue title = o.value(QLatin1String("title"));
        if (!title.isString())
            return fail(QStringLiteral("element %1 has no string \"title\"").arg(i));
        const auto fire = dateFromJson(o.value(QLatin1String("fireDate")));
        if (!fire)
            return fail(QStringLiteral("element %1 has no valid \"fireDate\"").arg(i));
        r.id = *id;
        r.title = title.toString();
        r.fireDate = *fire;
        r.repeatRule = fromText<ReminderRepeat>(o.value(QLatin1String("repeatRule")).toString())
                           .value_or(ReminderRepeat::once);
        r.laterTimes = dateList(o.value(QLatin1String("laterTimes")));
        r.repeatDays = integerList(o.value(QLatin1String("repeatDays")));
        r.timesOfDay = integerList(o.value(QLatin1String("timesOfDay")));
        out.append(std::move(r));
    }
    return out;
}
