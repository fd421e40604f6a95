/*
 * Checks how the sleep switch and the sleep schedule in SettingsStore work together to decide
 * whether a given moment is quiet. Switching off inside a window leaves a stamp in the schedule
 * that silences it until the window ends, and clearExpiredSleepSuppression later removes that
 * stamp. Most moments are passed in explicitly, so one store can be asked about several times of
 * the night without moving its clock. Dates are chosen around clock changes in Berlin and New
 * York, where local times and elapsed seconds drift apart. The tests also read the stored text
 * back to see when the schedule is written and when it is left alone.
 */
#include "ClockedStore.h"
#include "CommaDecimalLocale.h"
#include "model/Log.h"
#include "model/SettingsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {
const QString kKey = QStringLiteral("mivora.sleepSchedule");

struct SleepStore : ClockedStore {
    using ClockedStore::ClockedStore;
    QDateTime at(int y, int mo, int d, int h, int mi) const { return localTime(zone, y, mo, d, h, mi); }
    // Parses the schedule from the preferences and not from the store, so comparing the two shows
    // whether a change was really written. It is empty when there is no text under the key or the
    // text does not parse.
    std::optional<SleepSchedule> stored() const
    {
        const auto text = prefs->stringValue(kKey);
        return text ? SleepSchedule::fromJson(text->toUtf8(), clock.now(), zone) : std::nullopt;
    }
};

// Sets only the switch and the date. The rest keeps the defaults of SleepSchedule, on which the
// tests depend: they expect a window that ends at 07:00 and has begun by 22:00.
SleepSchedule daily(const char *date)
{
    SleepSchedule s;
    s.enabled = true;
    s.date = QString::fromLatin1(date);
    return s;
}
}  // namespace

// Switching sleep mode off inside tonight's window silences the schedule until
// the window ends, then the schedule applies again; in both zones, across the
// night the clocks go forward.
TEST(SettingsStoreSleep, SilencingUntilTheWindowEndsAcrossTheSpringChange)
{
    CommaDecimalLocale comma;
    struct Case {
        const char *zone;
        QDate night;
        const char *stamp;
    };
    for (const Case &c : {Case{"Europe/Berlin", QDate(2026, 3, 28), "2026-03-29T07:00:00"},
                          Case{"America/New_York", QDate(2026, 3, 7), "2026-03-08T07:00:00"}}) {
        const QTimeZone zone(c.zone);
        const QDate next = c.night.addDays(1);
        SleepStore s(zone, WallTime::at(c.night, QTime(12, 0), zone));
        s.store->setSleepSchedule(daily("2026-03-01"));
        const QDateTime evening = WallTime::at(c.night, QTime(23, 30), zone);
        // Built from the local date and time, not by adding hours. The clocks skip an hour this
        // night, so 23:30 to 07:00 lasts six and a half hours instead of seven and a half.
        const QDateTime end = WallTime::at(next, QTime(7, 0), zone);
        EXPECT_TRUE(s.store->isQuiet(evening)) << c.zone;
        EXPECT_EQ(s.store->sleepEnd(evening), end) << c.zone;

        s.store->setPaused(true, evening);
        // Switching off at 23:30 falls inside the window. Without the stamp the schedule would
        // keep things quiet and the switch would seem to do nothing.
        s.store->setPaused(false, evening);
        EXPECT_FALSE(s.store->isPaused());
        // The stamp is local time without an offset, so it has to be read in the store's zone.
        EXPECT_EQ(s.store->sleepSchedule().suppressedUntil, QString::fromLatin1(c.stamp)) << c.zone;
        EXPECT_EQ(s.stored(), s.store->sleepSchedule()) << "written at once";
        EXPECT_FALSE(s.store->isQuiet(evening.addSecs(60)));
        EXPECT_FALSE(s.store->isQuiet(end.addSecs(-1)));

        s.store->clearExpiredSleepSuppression(end.addSecs(-1));
        EXPECT_TRUE(s.store->sleepSchedule().suppressedUntil) << "not yet run out";
        // The stamp runs out exactly at the end of the window, not a second later.
        s.store->clearExpiredSleepSuppression(end);
        EXPECT_FALSE(s.store->sleepSchedule().suppressedUntil);
        EXPECT_FALSE(s.stored()->suppressedUntil);
        // The end does not belong to the window: 07:00 itself is no longer quiet, even with the
        // stamp gone.
        EXPECT_FALSE(s.store->isQuiet(end));
        EXPECT_TRUE(s.store->isQuiet(WallTime::at(next, QTime(22, 0), zone))) << c.zone;
    }
}

TEST(SettingsStoreSleep, SwitchingOffOutsideAWindowOrWithTheScheduleOffOnlyTurnsTheSwitch)
{
    const QTimeZone zone("Europe/Berlin");
    SleepStore s(zone, localTime(zone, 2026, 10, 24, 12, 0));
    SleepSchedule schedule = daily("2026-10-01");
    s.store->setSleepSchedule(schedule);
    s.store->setIsPaused(true);
    // Created after the schedule and the switch are set, so it counts only what switching off
    // announces.
    QSignalSpy spy(s.store.get(), &SettingsStore::changed);

    // Noon is outside the window, so no stamp is needed and the single signal comes from the
    // switch.
    s.store->setPaused(false, s.at(2026, 10, 24, 12, 0));
    EXPECT_FALSE(s.store->isPaused());
    EXPECT_EQ(s.store->sleepSchedule(), schedule);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(s.prefs->boolValue(QStringLiteral("mivora.isPaused")), false);

    schedule.enabled = false;
    s.store->setSleepSchedule(schedule);
    // 23:30 would be inside the window, but a schedule that is turned off has nothing to silence.
    s.store->setPaused(false, s.at(2026, 10, 24, 23, 30));
    EXPECT_FALSE(s.store->sleepSchedule().suppressedUntil);
    EXPECT_FALSE(s.store->isQuiet(s.at(2026, 10, 24, 23, 30)));

    // On is quiet with no end, whatever the schedule.
    s.store->setPaused(true, s.at(2026, 10, 24, 12, 0));
    EXPECT_TRUE(s.store->isQuiet(s.at(2026, 10, 24, 12, 0)));
    // The switch has no end time, so the result is empty although the moment itself is quiet.
    EXPECT_EQ(s.store->sleepEnd(s.at(2026, 10, 24, 12, 0)), std::nullopt);
}

TEST(SettingsStoreSleep, SwitchingOnKeepsTheSilencingAndTheRepeatedHourEndsOnce)
{
    const QTimeZone zone("America/New_York");
    SleepStore s(zone, localTime(zone, 2026, 10, 31, 23, 0));
    SleepSchedule schedule = daily("2026-10-01");
    schedule.end = QStringLiteral("01:30");  // the night the clocks go back: 01:30 comes twice
    s.store->setSleepSchedule(schedule);
    // The first 01:30 is still summer time, four hours behind UTC, hence 05:30. The second comes
    // an hour later, at 06:30 UTC.
    const QDateTime firstOneThirty = utcTime("2026-11-01T05:30:00Z");
    EXPECT_EQ(s.store->sleepEnd(s.at(2026, 10, 31, 23, 0)), firstOneThirty);

    // The switch was not on before this call. Switching off inside the window leaves a stamp all
    // the same.
    s.store->setPaused(false, s.at(2026, 10, 31, 23, 0));
    EXPECT_EQ(s.store->sleepSchedule().suppressedUntil, QStringLiteral("2026-11-01T01:30:00"));
    s.store->setPaused(true, s.at(2026, 10, 31, 23, 30));
    EXPECT_TRUE(s.store->sleepSchedule().suppressedUntil);
    // The stamp is kept, but the switch takes precedence over it, so the moment is quiet.
    EXPECT_TRUE(s.store->isQuiet(s.at(2026, 10, 31, 23, 30)));
    // The stamp reads back as the first 01:30; the second 01:30 lies after the window.
    s.store->setIsPaused(false);
    EXPECT_FALSE(s.store->isQuiet(utcTime("2026-11-01T06:30:00Z")));
    EXPECT_FALSE(s.store->isQuiet(firstOneThirty.addSecs(-60))) << "still silenced";
}

TEST(SettingsStoreSleep, AnUnreadableSilencingStampSilencesNothingAndIsCleared)
{
    const QTimeZone zone("Europe/Berlin");
    // One stamp is no date at all, two have words in place of seconds that a general number parser
    // would accept, and one has an hour and minute out of range.
    for (const char *stamp : {"later", "2026-03-21T07:00:nan", "2026-03-21T07:00:inf", "2026-03-21T25:99"}) {
        SleepStore s(zone, localTime(zone, 2026, 3, 20, 23, 30));
        SleepSchedule schedule = daily("2026-03-01");
        schedule.suppressedUntil = QString::fromLatin1(stamp);
        s.store->setSleepSchedule(schedule);
        EXPECT_TRUE(s.store->isQuiet(s.at(2026, 3, 20, 23, 30))) << stamp;
        // The window is still running here. A stamp that cannot be read is removed at once, since
        // there is no end to wait for.
        s.store->clearExpiredSleepSuppression(s.at(2026, 3, 20, 23, 30));
        EXPECT_FALSE(s.store->sleepSchedule().suppressedUntil) << stamp;
        EXPECT_FALSE(s.stored()->suppressedUntil) << stamp;
    }
}

TEST(SettingsStoreSleep, ReadingTheStoredSchedule)
{
    const QTimeZone zone("America/New_York");
    const QDateTime start = localTime(zone, 2026, 3, 7, 23, 30);
    {
        SleepStore s(zone, start);
        EXPECT_EQ(s.store->sleepSchedule(), SleepSchedule::makeDefault(start, zone));
        // At 23:30 in New York it is already 8 March in UTC, so the default date must come from
        // the local day.
        EXPECT_EQ(s.store->sleepSchedule().date, QStringLiteral("2026-03-07"));
        EXPECT_FALSE(s.prefs->contains(kKey));
    }
    {
        // The text has no start or end, yet it loads: missing times do not make a schedule
        // unreadable.
        SleepStore s(zone, start, {{kKey, QStringLiteral(R"({"enabled":true,"repeat":"weekly","date":"2026-03-06"})")}});
        EXPECT_TRUE(s.store->sleepSchedule().enabled);
        EXPECT_EQ(s.store->sleepSchedule().repeatMode, SleepRepeat::weekly);
    }

    QStringList lines;
    const auto previous = Log::setSink([&](const QString &l) { lines.append(l); });
    const QString broken = QStringLiteral(R"({"enabled":"true","repeat":"custom"})");
    {
        SleepStore s(zone, start, {{kKey, broken}});
        EXPECT_EQ(s.store->sleepSchedule(), SleepSchedule::makeDefault(start, zone));
        EXPECT_EQ(s.prefs->stringValue(kKey), broken) << "nothing written at start";
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[Mivora] sleep: stored schedule unreadable")));

        s.store->setPaused(true, start);
        s.store->setSleepSchedule(daily("2026-03-07"));
        // The old text was still in place after the start. It is found under the second key once a
        // new schedule has been written over it.
        EXPECT_EQ(s.prefs->stringValue(kKey + QStringLiteral(".unreadable")), broken);
        EXPECT_EQ(s.stored(), daily("2026-03-07"));
    }
    {
        // A value of another type is kept as it is.
        SleepStore s(zone, start, {{kKey, QByteArray("{}")}});
        // The bytes would be a JSON object, but the schedule is expected as text, so the store
        // falls back to the default.
        EXPECT_EQ(s.store->sleepSchedule(), SleepSchedule::makeDefault(start, zone));
        s.store->clearExpiredSleepSuppression(start);
        EXPECT_EQ(s.prefs->dataValue(kKey), QByteArray("{}")) << "no change, no write";
        s.store->setSleepSchedule(daily("2026-03-07"));
        EXPECT_EQ(s.prefs->dataValue(kKey + QStringLiteral(".unreadable")), QByteArray("{}"));
    }
    Log::setSink(previous);
}

TEST(SettingsStoreSleep, ASilencingThatEndsInsideAWindowGivesTheRestOfTheWindowBack)
{
    const QTimeZone zone("Europe/Berlin");
    SleepStore s(zone, localTime(zone, 2026, 10, 24, 23, 0));
    SleepSchedule schedule = daily("2026-10-01");
    schedule.suppressedUntil = QStringLiteral("2026-10-25T03:00:00");  // the second 02:00-03:00 has begun by then
    s.store->setSleepSchedule(schedule);
    const QDateTime until = localTime(zone, 2026, 10, 25, 3, 0);
    EXPECT_FALSE(s.store->isQuiet(until.addSecs(-1)));
    // At 03:00 the silencing is over while the window runs on, so quiet returns until 07:00 the
    // same morning.
    EXPECT_EQ(s.store->sleepEnd(until), localTime(zone, 2026, 10, 25, 7, 0));
    s.store->clearExpiredSleepSuppression(until.addSecs(-1));
    // One second early the stamp must stay, or the schedule would become quiet too soon.
    EXPECT_TRUE(s.store->sleepSchedule().suppressedUntil);
}
