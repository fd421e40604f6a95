/*
 * Builds reminders from entered values, keeps them in order of fire date and stores them as
 * encoded bytes. makeReminder only returns a value; it enters the list when a caller passes it to
 * setReminders. Changes made while running follow one path: alter the list, publish, save. Loading
 * moves overdue reminders to their next occurrence and saves without publishing. When a stored
 * value cannot be read, loading just sets a flag, and the next save copies that value aside before
 * overwriting it.
 */
#include "model/SettingsStore.h"

#include "model/Log.h"
#include "model/WallTime.h"

#include <QTextBoundaryFinder>

#include <algorithm>

// The reminder list and its stored form.

namespace {
const QString kRemindersKey = QStringLiteral("mivora.reminders");
constexpr int kMaxTitleCharacters = 200;

// The first n user-perceived characters: a letter with its marks or an emoji counts as one.
QString firstCharacters(const QString &text, int n)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype next = finder.toNextBoundary();
        // The text ended before n characters were counted, so nothing needs cutting.
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

// 2001-01-01 00:00:00 UTC in seconds since 1970: duplicates are whole seconds counted from there.
constexpr qint64 kReferenceSeconds = 978307200;
// Rounds down on both sides of the reference. Plain division would send -1 ms to second 0,
// together with 0 to 999 ms; here -1 gives -(1000 / 1000) = -1, and -1001 gives -(2000 / 1000) =
// -2.
qint64 wholeReferenceSeconds(const QDateTime &t)
{
    const qint64 ms = t.toMSecsSinceEpoch() - kReferenceSeconds * 1000;
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
}  // namespace

// Has to run before the caller writes the key. The flag is cleared on the first call, so later
// saves do not copy readable values aside.
void SettingsStore::keepUnreadableValue(const QString &key, bool *pending)
{
    if (!*pending)
        return;
    *pending = false;
    Preferences &prefs = defaults();
    if (!prefs.contains(key))
        return;
    // Never over an earlier copy: each unreadable value gets a key of its own.
    QString aside = key + QStringLiteral(".unreadable");
    // Stops at the first free key or at one that already holds this same value, so the same
    // unreadable value takes up one key. The names run .unreadable, .unreadable-2, .unreadable-3.
    for (int n = 2; prefs.contains(aside) && prefs.value(aside) != prefs.value(key); ++n)
        aside = key + QStringLiteral(".unreadable-%1").arg(n);
    prefs.setValue(aside, prefs.value(key));
    Log::line(QStringLiteral("[Mivora] settings: unreadable value of %1 kept under %2").arg(key, aside));
}

void SettingsStore::loadReminders()
{
    const auto data = defaults().dataValue(kRemindersKey);
    if (!data) {
        // dataValue gives nothing both for a missing key and for a value of another type;
        // contains() tells the two apart.
        if (defaults().contains(kRemindersKey)) {
            remindersUnreadable_ = true;
            Log::line(QStringLiteral("[Mivora] reminders: stored list is not data; starting with none"));
        }
        reminders_.clear();
        return;
    }
    QString error;
    const auto stored = Reminder::decodeList(*data, &error);
    if (!stored) {
        // Nothing is written on this path, so the stored bytes stay in place until saveReminders
        // keeps them aside.
        remindersUnreadable_ = true;
        Log::line(QStringLiteral("[Mivora] reminders: stored list unreadable (%1); starting with none").arg(error));
        reminders_.clear();
        return;
    }
    const QDateTime now = clock().now();
    const QTimeZone zone = clock().timeZone();
    QList<Reminder> kept;
    for (const Reminder &r : *stored) {
        // A fire date equal to now counts as past. A past reminder with no next occurrence is left
        // out of the list.
        if (r.fireDate > now)
            kept.append(r);
        else if (auto next = r.nextOccurrence(now, zone))
            kept.append(std::move(*next));
    }
    Reminder::sortByFireDate(kept);
    reminders_ = std::move(kept);
    saveReminders();
}

void SettingsStore::saveReminders()
{
    const QByteArray bytes = Reminder::encodeList(reminders_);
    // Without encoded bytes the stored list and the unreadable flag both stay as they are.
    if (bytes.isEmpty())
        return;
    Preferences::Batch batch(defaults());
    keepUnreadableValue(kRemindersKey, &remindersUnreadable_);
    defaults().setValue(kRemindersKey, bytes);
}

void SettingsStore::setReminders(QList<Reminder> reminders)
{
    // The caller may pass any order; the list is sorted before it is published.
    Reminder::sortByFireDate(reminders);
    reminders_ = std::move(reminders);
    publish(Setting::reminders);
    saveReminders();
}

QDateTime SettingsStore::truncateToMinute(const QDateTime &date) const
{
    if (!date.isValid())
        return date;
    // Only the seconds go: building the minute again from its wall time would
    // move a time of the hour an autumn night repeats to that hour's first pass.
    const QTime t = WallTime::timeOf(date, clock().timeZone());
    // Takes off the part below the minute: 09:30:45.250 loses 45,250 ms and becomes 09:30:00.000.
    return date.addMSecs(-qint64(t.second() * 1000 + t.msec()));
}

// Gives nothing for a blank title or when no fire date lies ahead. A custom rule takes one of two
// forms: with valid weekdays it repeats weekly at the given times of day, without them it is a
// list of single dates.
std::optional<Reminder> SettingsStore::makeReminder(const QUuid &id, const QString &title, const QDateTime &date,
                                                    ReminderRepeat rule, const QList<QDateTime> &extraTimes,
                                                    const QList<int> &weekdays) const
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QTimeZone zone = clock().timeZone();
    const QDateTime start = truncateToMinute(date);
    QList<QDateTime> extras;
    for (const QDateTime &t : extraTimes)
        extras.append(truncateToMinute(t));
    // Values outside 1 to 7 are ignored and repeated weekdays merge. If none is left, a custom
    // rule is treated as a list of dates.
    QSet<int> days;
    for (int d : weekdays)
        if (d >= 1 && d <= 7)
            days.insert(d);

    Reminder r;
    r.id = id;
    r.title = firstCharacters(trimmed, kMaxTitleCharacters);
    r.repeatRule = rule;

    if (rule == ReminderRepeat::custom && !days.isEmpty()) {
        QList<int> times;
        for (const QDateTime &t : QList<QDateTime>{start} + extras) {
            const QTime local = WallTime::timeOf(t, zone);
            // Just the time of day counts here, so 07:30 on two different dates gives the single
            // entry 450. The date of start matters only for where the search begins.
            const int minutes = local.isValid() ? local.hour() * 60 + local.minute() : 0;
            if (!times.contains(minutes))
                times.append(minutes);
        }
        std::sort(times.begin(), times.end());
        // From just before the start of start's day, so a 00:00 time on a day ahead can fire first.
        const QDateTime dayBefore = WallTime::startOfDay(WallTime::dateOf(start, zone), zone).addSecs(-1);
        // The later of the two: a start on a coming day skips the days before it, and a start
        // today or earlier cannot yield a time that has passed.
        const QDateTime m = std::max(dayBefore, clock().now());
        const auto fire = Reminder::nextWeeklyCustomFire(times, days, m, zone);
        if (!fire)
            return std::nullopt;
        r.fireDate = *fire;
        r.repeatDays = QList<int>(days.begin(), days.end());
        // QSet has no fixed order, so the days are sorted to give the same list for the same
        // choice.
        std::sort(r.repeatDays.begin(), r.repeatDays.end());
        r.timesOfDay = times;
        return r;
    }

    // Applies to the custom list of dates too: start itself must lie ahead, even if some of the
    // extra times do.
    if (!(start > clock().now()))
        return std::nullopt;
    r.fireDate = start;
    if (rule == ReminderRepeat::custom) {
        const QDateTime now = clock().now();
        QList<QDateTime> ahead;
        for (const QDateTime &t : QList<QDateTime>{start} + extras)
            if (t > now)
                ahead.append(t);
        std::stable_sort(ahead.begin(), ahead.end());
        QList<QDateTime> unique;
        // The times are sorted, so duplicates are neighbours and comparing with the last one kept
        // is enough.
        for (const QDateTime &t : ahead)
            if (unique.isEmpty() || wholeReferenceSeconds(unique.last()) != wholeReferenceSeconds(t))
                unique.append(t);
        if (!unique.isEmpty()) {
            // The earliest time fires first, whichever field it came from. At 08:00, a start of
            // 10:00 with extras 09:00 and 10:00 gives a fire date of 09:00 and one later time,
            // 10:00.
            r.fireDate = unique.takeFirst();
            r.laterTimes = unique;
        }
    }
    return r;
}

void SettingsStore::reminderFired(const QUuid &id)
{
    const auto it = std::find_if(reminders_.begin(), reminders_.end(), [&](const Reminder &r) { return r.id == id; });
    // An id that is no longer in the list changes nothing and publishes nothing.
    if (it == reminders_.end())
        return;
    const auto next = it->nextOccurrence(clock().now(), clock().timeZone());
    if (next) {
        *it = *next;
        // The new fire date may belong further down the list. Sorting moves elements, so the
        // iterator must not be used for this reminder afterwards.
        Reminder::sortByFireDate(reminders_);
    } else {
        reminders_.erase(it);
    }
    publish(Setting::reminders);
    saveReminders();
}

void SettingsStore::deleteReminder(const QUuid &id)
{
    const auto removed = reminders_.removeIf([&](const Reminder &r) { return r.id == id; });
    if (removed == 0)
        return;
    publish(Setting::reminders);
    saveReminders();
}
