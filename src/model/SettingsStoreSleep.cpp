/*
 * Stores the sleep schedule as JSON text and decides whether a moment is quiet, which means paused
 * or inside a sleep window that is not suppressed. Ending a pause inside a window suppresses the
 * rest of that window, and clearExpiredSleepSuppression removes the mark once its time has come. A
 * schedule that cannot be read is replaced by the default in memory and kept aside at the next
 * write.
 */
#include "model/SettingsStore.h"

#include "model/Log.h"

// The stored sleep schedule and the quiet state derived from it.

namespace {
const QString kSleepScheduleKey = QStringLiteral("mivora.sleepSchedule");
}

// Returns the schedule without assigning it to the member. The flag set here makes
// writeSleepSchedule save the old value first.
SleepSchedule SettingsStore::readSleepSchedule()
{
    const QDateTime now = clock().now();
    const QTimeZone zone = clock().timeZone();
    const auto text = defaults().stringValue(kSleepScheduleKey);
    if (!text) {
        if (defaults().contains(kSleepScheduleKey)) {
            sleepScheduleUnreadable_ = true;
            Log::line(QStringLiteral("[Mivora] sleep: stored schedule is not text; using the default"));
        }
        return SleepSchedule::makeDefault(now, zone);
    }
    QString error;
    const auto schedule = SleepSchedule::fromJson(text->toUtf8(), now, zone, &error);
    if (!schedule) {
        sleepScheduleUnreadable_ = true;
        Log::line(QStringLiteral("[Mivora] sleep: stored schedule unreadable (%1); using the default").arg(error));
        return SleepSchedule::makeDefault(now, zone);
    }
    return *schedule;
}

void SettingsStore::writeSleepSchedule()
{
    const QByteArray json = sleepSchedule_.toJson();
    if (json.isEmpty())
        return;
    Preferences::Batch batch(defaults());
    keepUnreadableValue(kSleepScheduleKey, &sleepScheduleUnreadable_);
    defaults().setValue(kSleepScheduleKey, QString::fromUtf8(json));
}

std::optional<QDateTime> SettingsStore::sleepEnd(const QDateTime &t) const
{
    if (!sleepSchedule_.enabled)
        return std::nullopt;
    const QTimeZone zone = clock().timeZone();
    if (sleepSchedule_.suppressedUntil) {
        const auto until = SleepSchedule::parseStamp(*sleepSchedule_.suppressedUntil, zone);
        // A stamp that does not parse suppresses nothing; clearExpiredSleepSuppression removes
        // such a stamp as well.
        if (until && t < *until)
            return std::nullopt;
    }
    return sleepSchedule_.activeUntil(t, zone);
}

bool SettingsStore::isQuiet(const QDateTime &t) const { return isPaused_ || sleepEnd(t).has_value(); }

void SettingsStore::clearExpiredSleepSuppression(const QDateTime &t)
{
    if (!sleepSchedule_.suppressedUntil)
        return;
    const auto until = SleepSchedule::parseStamp(*sleepSchedule_.suppressedUntil, clock().timeZone());
    if (until && t < *until)
        return;
    SleepSchedule schedule = sleepSchedule_;
    schedule.suppressedUntil.reset();
    setSleepSchedule(schedule);
}

void SettingsStore::setPaused(bool on, const QDateTime &t)
{
    Preferences::Batch batch(defaults());
    if (!on && sleepSchedule_.enabled) {
        const QTimeZone zone = clock().timeZone();
        // Asks the schedule directly, so a suppression already set does not hide the window. With
        // a window from 23:00 to 07:00, ending the pause at 02:00 suppresses sleep until 07:00,
        // and the following night is quiet again. Without this, isQuiet would stay true after the
        // pause ended.
        if (const auto end = sleepSchedule_.activeUntil(t, zone)) {
            SleepSchedule schedule = sleepSchedule_;
            schedule.suppressedUntil = SleepSchedule::stampString(*end, zone);
            setSleepSchedule(schedule);
        }
    }
    setIsPaused(on);
}
