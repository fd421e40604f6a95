/*
 * Checks how a reminder draft is made, changed and saved, without any widgets. A draft comes from
 * blank, from editing a stored reminder, or from the helper below, and save either returns a
 * message and leaves the store untouched or returns nothing and stores a reminder. The clock
 * stands at a fixed moment in Berlin, so which times count as past is known exactly. Weekdays are
 * numbered from 1 for Sunday to 7 for Saturday, and times of day are minutes since midnight.
 */
#include "editors/ReminderDraft.h"
#include "model/ClockedStore.h"
#include "model/SettingsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {
// A named zone rather than a fixed offset, because the tests need both of its clock changes in
// 2026: the missing hour on 29 March and the repeated one on 25 October.
const QTimeZone kBerlin("Europe/Berlin");

// Berlin, Wednesday 2026-03-25 at 10:00:20, four days before summer time.
struct DraftStore : ClockedStore {
    DraftStore() : ClockedStore(kBerlin, localTime(kBerlin, 2026, 3, 25, 10, 0, 20)) {}
    // The year is fixed at 2026 and the seconds default to zero, which suits stored times, as
    // saving drops the seconds.
    QDateTime at(int mo, int d, int h, int mi, int s = 0) const { return localTime(kBerlin, 2026, mo, d, h, mi, s); }
};

// Leaves editedId unset, so saving such a draft adds a reminder instead of replacing one.
ReminderDraft draftAt(QDate date, QTime time, ReminderRepeat rule = ReminderRepeat::once, const char *title = "Tea")
{
    ReminderDraft d;
    d.title = QString::fromUtf8(title);
    d.date = date;
    d.time = time;
    d.rule = rule;
    return d;
}

// Every row gets its own id, since rows may share a time and are removed by id.
ReminderDraft::ExtraTime row(QDate date, QTime time) { return {QUuid::createUuid(), date, time}; }

// Keeps the order of the rows, so a test can see where a new one was put.
QList<QTime> rowTimes(const ReminderDraft &d)
{
    QList<QTime> out;
    for (const auto &r : d.extraTimes)
        out.append(r.time);
    return out;
}

const QDate kToday(2026, 3, 25);
const QDate kTomorrow(2026, 3, 26);
}  // namespace

TEST(ReminderDraft, RefusalsGiveTheirMessageInOrderAndChangeNothing)
{
    struct Case {
        const char *what;
        ReminderDraft draft;
        const char *message;
    };
    // The main date is past as well, but weekly reminders start from their days, so the missing
    // day is what gets reported.
    ReminderDraft weeklyNoDay = draftAt(QDate(2026, 3, 1), QTime(9, 0), ReminderRepeat::custom);
    weeklyNoDay.repeatWeekly = true;
    // Three faults at once: a title of white space only, no ticked day and a past date. The title
    // must be reported first.
    ReminderDraft blankAndPast = draftAt(QDate(2026, 3, 1), QTime(9, 0), ReminderRepeat::custom, " \n\t");
    blankAndPast.repeatWeekly = true;
    ReminderDraft pastExtra = draftAt(kToday, QTime(11, 0), ReminderRepeat::custom);
    // 12:00 is still to come but 09:30 has passed at 10:00:20, and one passed row is enough to
    // refuse the whole draft.
    pastExtra.extraTimes = {row(kToday, QTime(12, 0)), row(kToday, QTime(9, 30))};
    ReminderDraft extraOnAnotherDay = draftAt(kToday, QTime(11, 0), ReminderRepeat::custom);
    extraOnAnotherDay.extraTimes = {row(kTomorrow, QTime(8, 0))};  // placed on the main day: 08:00 today
    ReminderDraft deleted = draftAt(kTomorrow, QTime(9, 0));
    // An id that no stored reminder has, as if the reminder had been deleted while its form was
    // open.
    deleted.editedId = QUuid::createUuid();

    // Two cases use 10:00:40, which is later than the clock's 10:00:20 but becomes 10:00:00 once
    // the seconds are dropped, and that is past. With the custom rule this gives the message about
    // every time; with once it gets beyond the check for a future time and ends in the general
    // message.
    const Case cases[] = {
        {"blank title wins over every other fault", blankAndPast, "Type what you want to be reminded of."},
        {"weekly without a day, main date in the past", weeklyNoDay, "Tick at least one day to repeat on."},
        {"main time equal to now", draftAt(kToday, QTime(10, 0, 20)), "Pick a time in the future."},
        {"daily reminder whose time has passed", draftAt(kToday, QTime(9, 59), ReminderRepeat::daily),
         "Pick a time in the future."},
        {"one-off custom later in the current minute", draftAt(kToday, QTime(10, 0, 40), ReminderRepeat::custom),
         "Every time needs to be in the future."},
        {"one-off custom with a passed extra time", pastExtra, "Every time needs to be in the future."},
        {"extra time placed on the main date's day", extraOnAnotherDay, "Every time needs to be in the future."},
        {"once later in the current minute: the minute has begun", draftAt(kToday, QTime(10, 0, 40)),
         "Couldn't save that reminder. Try a different time."},
        {"edited reminder deleted meanwhile", deleted, "Couldn't save that reminder. Try a different time."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case, so that nothing left by one refusal can hide a change made by
        // the next.
        DraftStore s;
        QSignalSpy changed(s.store.get(), &SettingsStore::changed);
        EXPECT_EQ(c.draft.save(*s.store), QString::fromUtf8(c.message));
        EXPECT_TRUE(s.store->reminders().isEmpty());
        EXPECT_EQ(changed.count(), 0);
        // A refused draft must not write the key at all, not even with an empty list.
        EXPECT_FALSE(s.prefs->contains(QStringLiteral("mivora.reminders")));
    }
}

TEST(ReminderDraft, NewReminderIsStoredSortedWithoutAnEditSignal)
{
    DraftStore s;
    QSignalSpy edited(s.store.get(), &SettingsStore::reminderEdited);
    // The later reminder is saved first, so the order checked below can only come from sorting by
    // due time.
    EXPECT_EQ(draftAt(kTomorrow, QTime(9, 0), ReminderRepeat::once, "Later").save(*s.store), std::nullopt);
    // Saving trims the white space around the title and cuts 11:30:45 to 11:30:00.
    EXPECT_EQ(draftAt(kToday, QTime(11, 30, 45), ReminderRepeat::daily, "  Sooner \n").save(*s.store), std::nullopt);

    const auto &list = s.store->reminders();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].title, QStringLiteral("Sooner"));
    EXPECT_EQ(list[0].fireDate, s.at(3, 25, 11, 30));
    EXPECT_EQ(list[0].repeatRule, ReminderRepeat::daily);
    EXPECT_EQ(list[1].title, QStringLiteral("Later"));
    EXPECT_NE(list[0].id, list[1].id);
    // The edit signal is for replaced reminders; new ones must not raise it.
    EXPECT_EQ(edited.count(), 0);
    EXPECT_TRUE(s.prefs->contains(QStringLiteral("mivora.reminders")));
}

TEST(ReminderDraft, EditReplacesInPlaceAndAnnouncesOnce)
{
    DraftStore s;
    ASSERT_EQ(draftAt(kTomorrow, QTime(9, 0), ReminderRepeat::once, "First").save(*s.store), std::nullopt);
    ASSERT_EQ(draftAt(kTomorrow, QTime(12, 0), ReminderRepeat::once, "Second").save(*s.store), std::nullopt);
    // A copy, because the save below reorders the list it comes from.
    const Reminder first = s.store->reminders()[0];

    ReminderDraft d = ReminderDraft::editing(first, kBerlin);
    d.title = QStringLiteral("First, moved");
    d.time = QTime(13, 0);
    // The spy starts after both reminders were added, so it counts the edit alone.
    QSignalSpy edited(s.store.get(), &SettingsStore::reminderEdited);
    EXPECT_EQ(d.save(*s.store), std::nullopt);

    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited[0][0].value<QUuid>(), first.id);
    const auto &list = s.store->reminders();
    ASSERT_EQ(list.size(), 2);
    // The edited reminder moves from 09:00 to 13:00, behind the one at 12:00. It keeps its id but
    // not its position, as the list stays sorted.
    EXPECT_EQ(list[0].title, QStringLiteral("Second"));
    EXPECT_EQ(list[1].id, first.id);
    EXPECT_EQ(list[1].title, QStringLiteral("First, moved"));
    EXPECT_EQ(list[1].fireDate, s.at(3, 26, 13, 0));
}

TEST(ReminderDraft, CustomTimesAreWallTimesOnTheMainDay)
{
    SCOPED_TRACE("weekly: past main date accepted, rows and main time become the times of day");
    {
        DraftStore s;
        ReminderDraft d = draftAt(QDate(2026, 3, 2), QTime(9, 0, 30), ReminderRepeat::custom);
        d.repeatWeekly = true;
        // Friday and Wednesday, given out of order to show that the stored days are sorted.
        d.days = {6, 4};
        // The dates of the rows play no part in a weekly reminder. Only 17:15 and 07:45 are used,
        // together with the main time.
        d.extraTimes = {row(QDate(2026, 3, 20), QTime(17, 15)), row(QDate(2026, 3, 2), QTime(7, 45))};
        ASSERT_EQ(d.save(*s.store), std::nullopt);
        const Reminder r = s.store->reminders().value(0);
        EXPECT_EQ(r.repeatDays, (QList<int>{4, 6}));
        // In minutes these are 465, 540 and 1035: sorted, with the main time among them and its 30
        // seconds dropped.
        EXPECT_EQ(r.timesOfDay, (QList<int>{7 * 60 + 45, 9 * 60, 17 * 60 + 15}));
        EXPECT_EQ(r.fireDate, s.at(3, 25, 17, 15));  // Wednesday 10:00 has passed its 07:45 and 09:00
    }
    SCOPED_TRACE("not custom: leftover rows and ticks are ignored");
    {
        DraftStore s;
        // Days and rows can stay in a draft after the user leaves the custom rule, so saving must
        // go by the rule and not by what is filled in.
        ReminderDraft d = draftAt(kTomorrow, QTime(9, 0), ReminderRepeat::weekly);
        d.repeatWeekly = true;
        d.days = {3};
        d.extraTimes = {row(kTomorrow, QTime(10, 0))};
        ASSERT_EQ(d.save(*s.store), std::nullopt);
        const Reminder r = s.store->reminders().value(0);
        EXPECT_EQ(r.repeatRule, ReminderRepeat::weekly);
        EXPECT_TRUE(r.laterTimes.isEmpty());
        EXPECT_TRUE(r.repeatDays.isEmpty());
    }
    SCOPED_TRACE("a time in the summer-time gap moves to the first time after it");
    {
        DraftStore s;
        // On this day clocks go from 02:00 straight to 03:00, so 02:30 does not exist. It becomes
        // 03:00, the first time after the gap, and not 03:30.
        ReminderDraft d = draftAt(QDate(2026, 3, 29), QTime(2, 30), ReminderRepeat::custom);
        d.extraTimes = {row(QDate(2026, 3, 29), QTime(2, 45)), row(QDate(2026, 3, 29), QTime(4, 0))};
        ASSERT_EQ(d.save(*s.store), std::nullopt);
        const Reminder r = s.store->reminders().value(0);
        EXPECT_EQ(r.fireDate, s.at(3, 29, 3, 0));
        EXPECT_EQ(r.fireDate.toTimeZone(kBerlin).time(), QTime(3, 0));
        // Two times that end up at the same instant are stored once, so only 04:00 is left as a
        // later time.
        EXPECT_EQ(r.laterTimes, (QList<QDateTime>{s.at(3, 29, 4, 0)}));  // 02:45 also became 03:00
    }
}

TEST(ReminderDraft, AddTimeStepsAnHourAndStopsAtTheEndOfTheDay)
{
    ReminderDraft d = draftAt(kTomorrow, QTime(9, 0));
    d.addExtraTime(kBerlin);
    d.addExtraTime(kBerlin);
    // Each new row is an hour after the latest time so far: 09:00 gives 10:00, and that gives
    // 11:00.
    EXPECT_EQ(rowTimes(d), (QList<QTime>{QTime(10, 0), QTime(11, 0)}));

    ReminderDraft late = draftAt(kTomorrow, QTime(8, 0));
    // The latest time is not in the last row. Counting from 12:00 would give 13:00; counting from
    // 23:30 passes midnight and so stops at 23:59.
    late.extraTimes = {row(kTomorrow, QTime(23, 30)), row(kTomorrow, QTime(12, 0))};
    late.addExtraTime(kBerlin);
    late.addExtraTime(kBerlin);
    // Skips the two rows set by hand. A second 23:59 is allowed in a draft even though it repeats
    // the first.
    EXPECT_EQ(rowTimes(late).mid(2), (QList<QTime>{QTime(23, 59), QTime(23, 59)}));
    for (const auto &r : late.extraTimes)
        EXPECT_EQ(r.date, kTomorrow);

    // The same limit holds when there are no rows yet: an hour after 23:10 would be 00:10 on the
    // next day.
    ReminderDraft nearMidnight = draftAt(kTomorrow, QTime(23, 10));
    nearMidnight.addExtraTime(kBerlin);
    EXPECT_EQ(rowTimes(nearMidnight), (QList<QTime>{QTime(23, 59)}));

    // The 12:00 row. The two rows at 23:59 differ only by id, which is why removal goes by id and
    // not by time.
    const QUuid gone = late.extraTimes[1].id;
    late.removeExtraTime(gone);
    EXPECT_EQ(rowTimes(late), (QList<QTime>{QTime(23, 30), QTime(23, 59), QTime(23, 59)}));
}

TEST(ReminderDraft, RepeatItTicksTheMainWeekdayOnlyWhenNoneIsTicked)
{
    ReminderDraft d = draftAt(kToday, QTime(9, 0), ReminderRepeat::custom);  // a Wednesday
    d.repeatWeeklyChanged(true);
    // The main date is a Wednesday, which is number 4.
    EXPECT_EQ(d.days, (QSet<int>{4}));
    d.days = {2, 6};
    // Switching off keeps the ticks, so switching on again finds some and does not add Wednesday.
    d.repeatWeeklyChanged(false);
    d.repeatWeeklyChanged(true);
    EXPECT_EQ(d.days, (QSet<int>{2, 6}));
}

TEST(ReminderDraft, OpensAStoredReminderWithItsRows)
{
    DraftStore s;
    Reminder weekly;
    weekly.id = QUuid::createUuid();
    weekly.title = QStringLiteral("Stretch");
    weekly.repeatRule = ReminderRepeat::custom;
    weekly.fireDate = s.at(3, 26, 9, 0);
    weekly.repeatDays = {2, 5};
    weekly.timesOfDay = {8 * 60, 9 * 60, 18 * 60 + 30};
    const ReminderDraft w = ReminderDraft::editing(weekly, kBerlin);
    EXPECT_TRUE(w.repeatWeekly);
    EXPECT_EQ(w.days, (QSet<int>{2, 5}));
    EXPECT_EQ(w.editedId, weekly.id);
    // 09:00 is missing here because it is the time of fireDate and becomes the draft's main time;
    // the other times of day become rows.
    EXPECT_EQ(rowTimes(w), (QList<QTime>{QTime(8, 0), QTime(18, 30)}));

    Reminder oneOff = weekly;
    oneOff.repeatDays.clear();
    oneOff.timesOfDay.clear();
    // No days and no times of day make this a one-off, whose rows come from laterTimes instead.
    oneOff.laterTimes = {s.at(3, 26, 11, 0), s.at(3, 27, 7, 5)};
    const ReminderDraft o = ReminderDraft::editing(oneOff, kBerlin);
    EXPECT_FALSE(o.repeatWeekly);
    ASSERT_EQ(o.extraTimes.size(), 2);
    // Opening keeps the row's own date, here the day after the main one.
    EXPECT_EQ(o.extraTimes[1].date, QDate(2026, 3, 27));
    EXPECT_EQ(o.extraTimes[1].time, QTime(7, 5));

    // Still carries later times, which must not turn into rows under a rule other than custom.
    Reminder daily = oneOff;
    daily.repeatRule = ReminderRepeat::daily;
    EXPECT_TRUE(ReminderDraft::editing(daily, kBerlin).extraTimes.isEmpty());
}

TEST(ReminderDraft, BlankDraftIsDueInFifteenMinutesOfTheClocksZone)
{
    DraftStore s;
    const ReminderDraft d = ReminderDraft::blank(s.clock);
    EXPECT_EQ(d.date, kToday);
    // Fifteen minutes after 10:00:20. The draft keeps the seconds; they are dropped when it is
    // saved.
    EXPECT_EQ(d.time, QTime(10, 15, 20));
    EXPECT_EQ(d.rule, ReminderRepeat::once);
    // The title is still empty, and that alone keeps the draft from being saved.
    EXPECT_FALSE(d.canSave());
    EXPECT_FALSE(d.editedId.has_value());
}

TEST(ReminderDraft, InTheRepeatedAutumnHourTheShownTimeKeepsItsInstant)
{
    // 02:50 summer time on 2026-10-25; fifteen minutes on it is 02:05 winter time.
    DraftStore s;
    const QDateTime now(QDate(2026, 10, 25), QTime(0, 50, 30), QTimeZone::utc());
    s.clock.setNow(now);
    const QDateTime due(QDate(2026, 10, 25), QTime(1, 5), QTimeZone::utc());
    // Cutting the seconds must stay on the same pass of the hour. Going through the wall time
    // 02:05 could land on 00:05 UTC, an hour too early.
    EXPECT_EQ(s.store->truncateToMinute(now.addSecs(900)), due);

    ReminderDraft d = ReminderDraft::blank(s.clock);
    // This wall time occurs twice, at 00:05:30 and 01:05:30 UTC. Date and time alone cannot tell
    // them apart, so the save below shows that the draft still means the second.
    EXPECT_EQ(d.time, QTime(2, 5, 30));
    d.title = QStringLiteral("Tea");
    ASSERT_EQ(d.save(*s.store), std::nullopt);
    ASSERT_EQ(s.store->reminders().size(), 1);
    EXPECT_EQ(s.store->reminders()[0].fireDate, due);

    // Opened again and saved with a new title, it keeps its time.
    ReminderDraft edit = ReminderDraft::editing(s.store->reminders()[0], kBerlin);
    edit.title = QStringLiteral("Green tea");
    EXPECT_EQ(edit.save(*s.store), std::nullopt);
    EXPECT_EQ(s.store->reminders()[0].fireDate, due);

    // A time picked anew is a wall time: its first pass, here already gone.
    edit = ReminderDraft::editing(s.store->reminders()[0], kBerlin);
    edit.time = QTime(2, 10);
    // The first 02:10 is 00:10 UTC, forty minutes before the clock's 00:50.
    EXPECT_EQ(edit.save(*s.store), QStringLiteral("Pick a time in the future."));
}
