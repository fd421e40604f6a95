/*
 * Checks how SettingsStore builds, loads, advances and saves reminders, with the clock fixed
 * shortly before the change to summer time in Berlin. One group of tests calls makeReminder, which
 * validates and normalises input without storing it. The others seed encoded lists or call
 * setReminders, then let reminders fire or delete them and compare the list in memory with the
 * encoded bytes in the preferences. The list is kept sorted by fire date, so many checks look at
 * the order of titles. The last test follows a stored value that cannot be decoded until the first
 * write replaces it.
 */
#include "ClockedStore.h"
#include "model/Log.h"
#include "model/SettingsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {
const QTimeZone kBerlin("Europe/Berlin");
const QString kKey = QStringLiteral("mivora.reminders");

// A store in Berlin on Wednesday 2026-03-25, 10:00:20, four days before summer time.
struct ReminderStore : ClockedStore {
    // The stored values go to the base class, so they are in the preferences when the store loads.
    // A test that needs a different moment for loading passes its own time.
    explicit ReminderStore(const QVariantMap &stored = {}, QDateTime now = localTime(kBerlin, 2026, 3, 25, 10, 0, 20))
        : ClockedStore(kBerlin, now, stored)
    {
    }
    QDateTime at(int mo, int d, int h, int mi, int s = 0) const { return localTime(kBerlin, 2026, mo, d, h, mi, s); }
};

// Fills a reminder directly instead of going through makeReminder, so tests can create past dates
// and odd combinations which that method would refuse.
Reminder reminder(const char *id, ReminderRepeat rule, const QDateTime &fire, const char *title = "R")
{
    Reminder r;
    r.id = QUuid::fromString(QLatin1String(id));
    r.title = QString::fromUtf8(title);
    r.fireDate = fire;
    r.repeatRule = rule;
    return r;
}

const char *const kA = "AAAAAAAA-0000-4000-8000-000000000001";
const char *const kB = "BBBBBBBB-0000-4000-8000-000000000002";
const char *const kC = "CCCCCCCC-0000-4000-8000-000000000003";

// Reduces a list to its titles, so that one comparison checks both which reminders are left and
// their order.
QStringList titles(const QList<Reminder> &list)
{
    QStringList out;
    for (const auto &r : list)
        out.append(r.title);
    return out;
}
}  // namespace

TEST(SettingsStoreReminders, MakeReminderTitles)
{
    ReminderStore s;
    const QDateTime tomorrow = s.at(3, 26, 9, 0);
    // The date is valid and in the future, so an empty result can only come from the title.
    auto titleOf = [&](const QString &title) {
        const auto r = s.store->makeReminder(QUuid::createUuid(), title, tomorrow, ReminderRepeat::once, {}, {});
        return r ? std::optional(r->title) : std::nullopt;
    };
    EXPECT_EQ(titleOf(QStringLiteral(" \n\t \r\n")), std::nullopt);
    EXPECT_EQ(titleOf(QString()), std::nullopt);
    EXPECT_EQ(titleOf(QStringLiteral("  Water the plants\n")), QStringLiteral("Water the plants"));
    EXPECT_EQ(titleOf(QString(250, QLatin1Char('x'))), QString(200, QLatin1Char('x')));
    // Letters with combining marks and emoji count as one character each.
    const QString e = QStringLiteral("e\u0301");
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Each letter here is two code units, so 250 of them are 500 units and are cut to 400, not to
    // 200. The emoji below takes 8 units and is likewise counted once.
    EXPECT_EQ(titleOf(e.repeated(250)), e.repeated(200));
    EXPECT_EQ(titleOf(family.repeated(201)), family.repeated(200));
    EXPECT_EQ(titleOf(QStringLiteral("T\u00e4gliche Runde")), QStringLiteral("T\u00e4gliche Runde"));
}

TEST(SettingsStoreReminders, MakeReminderSimpleKindsNeedAFutureMinute)
{
    ReminderStore s;
    const QUuid id = QUuid::createUuid();
    for (auto rule : {ReminderRepeat::once, ReminderRepeat::daily, ReminderRepeat::weekly}) {
        // 10:00:50 is after the current 10:00:20, but seconds are dropped first, and 10:00:00 is
        // no longer in the future.
        EXPECT_FALSE(s.store->makeReminder(id, QStringLiteral("T"), s.at(3, 25, 10, 0, 50), rule, {}, {}))
            << "later in the current minute";
        EXPECT_FALSE(s.store->makeReminder(id, QStringLiteral("T"), s.at(3, 24, 12, 0), rule, {}, {}));
        // 10:01:30.250 becomes 10:01:00, which still lies ahead. The extra time and the weekdays
        // are passed on purpose: these three rules must ignore them, and the empty lists below
        // prove it.
        const auto r = s.store->makeReminder(id, QStringLiteral("T"), s.at(3, 25, 10, 1, 30).addMSecs(250), rule,
                                             {s.at(3, 27, 9, 0)}, {2, 3});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->id, id);
        EXPECT_EQ(r->fireDate, s.at(3, 25, 10, 1));
        EXPECT_EQ(r->repeatRule, rule);
        EXPECT_TRUE(r->laterTimes.isEmpty());
        EXPECT_TRUE(r->repeatDays.isEmpty());
        EXPECT_TRUE(r->timesOfDay.isEmpty());
    }
    EXPECT_FALSE(s.prefs->contains(kKey)) << "nothing stored, nothing written";
    EXPECT_TRUE(s.store->reminders().isEmpty()) << "making a reminder changes nothing";
}

TEST(SettingsStoreReminders, MakeReminderCustomKinds)
{
    ReminderStore s;  // Wednesday 2026-03-25 10:00:20
    const QUuid id = QUuid::createUuid();
    // The id and title stay fixed, so the cases below differ only in date, extra times and
    // weekdays.
    auto make = [&](const QDateTime &date, QList<QDateTime> extras, QList<int> days) {
        return s.store->makeReminder(id, QStringLiteral("T"), date, ReminderRepeat::custom, extras, days);
    };

    // Two days back, Monday and Wednesday: today's 09:30 has passed, so next Monday, in summer time.
    auto r = make(s.at(3, 23, 9, 30, 45), {}, {4, 2});
    ASSERT_TRUE(r);
    // Times of day are minutes since midnight: 9 * 60 + 30 = 570. The 45 seconds are dropped.
    EXPECT_EQ(r->timesOfDay, QList<int>{570});
    // Weekdays count from Sunday as 1, so 2 is Monday and 4 is Wednesday. They are stored sorted,
    // whatever order they came in.
    EXPECT_EQ(r->repeatDays, (QList<int>{2, 4}));
    // The offset is +02:00 because the clocks went forward on the 29th. The time on the wall stays
    // 09:30 across the change.
    EXPECT_EQ(localText(r->fireDate, kBerlin), QStringLiteral("2026-03-30T09:30:00+02:00"));
    EXPECT_TRUE(r->isWeeklyCustom());

    // Three days ahead on a listed weekday with an extra 00:00: that midnight comes first.
    r = make(s.at(3, 28, 18, 0), {s.at(3, 1, 0, 0), s.at(2, 2, 18, 0, 30)}, {7});
    ASSERT_TRUE(r);
    // For a weekly reminder only the time of day of an extra counts, not its date, so extras from
    // February and early March are fine. 18:00:30 becomes 1080 minutes, the same as the entered
    // 18:00, and is merged with it.
    EXPECT_EQ(r->timesOfDay, (QList<int>{0, 1080}));
    EXPECT_EQ(r->fireDate, s.at(3, 28, 0, 0));
    EXPECT_TRUE(r->laterTimes.isEmpty());

    // Duplicate weekdays collapse.
    r = make(s.at(3, 26, 8, 0), {}, {2, 2});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->repeatDays, QList<int>{2});
    // The entered date, 26 March, is a Thursday, so the first Monday at 08:00 is the 30th.
    EXPECT_EQ(r->fireDate, s.at(3, 30, 8, 0));

    // No weekday left in 1...7: a one-off custom reminder.
    const QDateTime at10 = s.at(3, 26, 10, 0);
    // Of the four extras only 11:00 remains. The one on the 24th is past, 11:00:40 falls on the
    // same minute as 11:00, and 10:00:10 falls on the reminder's own time. The days 0 and 8 are
    // out of range and are left out.
    r = make(at10, {s.at(3, 24, 9, 0), s.at(3, 26, 11, 0), s.at(3, 26, 11, 0, 40), s.at(3, 26, 10, 0, 10)}, {0, 8});
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isWeeklyCustom());
    EXPECT_EQ(r->fireDate, at10);
    EXPECT_EQ(r->laterTimes, QList<QDateTime>{s.at(3, 26, 11, 0)});
    EXPECT_TRUE(r->repeatDays.isEmpty());

    // Extra times sort ahead of the entered one.
    r = make(at10, {s.at(3, 26, 8, 0)}, {});
    ASSERT_TRUE(r);
    // The earliest time becomes the fire date and the entered 10:00 moves to the later times, so
    // fireDate need not be the date that was passed in.
    EXPECT_EQ(r->fireDate, s.at(3, 26, 8, 0));
    EXPECT_EQ(r->laterTimes, QList<QDateTime>{at10});

    // A one-off custom reminder whose own time is past is refused, extra times or not.
    EXPECT_FALSE(make(s.at(3, 25, 9, 0), {s.at(3, 27, 9, 0)}, {}));
}

TEST(SettingsStoreReminders, LoadAdvancesDropsAndRewrites)
{
    const QDateTime start = localTime(kBerlin, 2026, 3, 28, 9, 0);
    // The daily reminder was last due at 08:15 on the 25th. At the start, 09:00 on the 28th, that
    // day's 08:15 has passed too, so it must jump straight to the 29th.
    QList<Reminder> stored = {
        reminder(kA, ReminderRepeat::daily, localTime(kBerlin, 2026, 3, 25, 8, 15), "daily"),
        reminder(kB, ReminderRepeat::once, localTime(kBerlin, 2026, 3, 27, 8, 0), "past once"),
        reminder(kC, ReminderRepeat::once, localTime(kBerlin, 2026, 3, 28, 12, 0), "future once"),
    };
    Reminder exhausted = reminder("DDDDDDDD-0000-4000-8000-000000000004", ReminderRepeat::custom,
                                  localTime(kBerlin, 2026, 3, 27, 8, 0), "exhausted");
    // The later time is also before the start, so nothing is left to advance to and the reminder
    // is dropped.
    exhausted.laterTimes = {localTime(kBerlin, 2026, 3, 27, 9, 0)};
    stored.append(exhausted);
    // Due exactly at the start, to the millisecond, counts as past; a millisecond later does not.
    stored.append(reminder("EEEEEEEE-0000-4000-8000-000000000005", ReminderRepeat::once, start, "now once"));
    stored.append(reminder("FFFFFFFF-0000-4000-8000-000000000006", ReminderRepeat::once, start.addMSecs(1),
                           "just after once"));

    ReminderStore s({{kKey, Reminder::encodeList(stored)}}, start);
    const auto &list = s.store->reminders();
    // Three of the six survive, sorted by their new fire dates and not by their place in the
    // stored list.
    EXPECT_EQ(titles(list), (QStringList{"just after once", "future once", "daily"}));
    // Loading keeps the odd millisecond. Cutting to whole minutes belongs to makeReminder.
    EXPECT_EQ(list[0].fireDate, start.addMSecs(1));
    EXPECT_EQ(localText(list[2].fireDate, kBerlin), QStringLiteral("2026-03-29T08:15:00+02:00"));
    // The advanced and shortened list is written back during the start, without a call to save.
    EXPECT_EQ(s.prefs->dataValue(kKey), Reminder::encodeList(list));
}

TEST(SettingsStoreReminders, EqualFireDatesKeepTheirOrderThroughLoadFireAndSave)
{
    const QDateTime t = localTime(kBerlin, 2026, 3, 26, 9, 0);
    // The ids are deliberately in the opposite order to the titles. A sort that broke ties by id
    // would put "second" first, so equal dates must keep the order in which they were stored.
    QList<Reminder> stored = {reminder(kB, ReminderRepeat::once, t, "first"),
                              reminder(kA, ReminderRepeat::once, t, "second"),
                              reminder(kC, ReminderRepeat::once, t.addSecs(-3600), "earlier")};
    ReminderStore s({{kKey, Reminder::encodeList(stored)}});
    EXPECT_EQ(titles(s.store->reminders()), (QStringList{"earlier", "first", "second"}));
    // The clock has not reached this reminder's time. A one-time reminder still leaves the list as
    // soon as it is reported as fired.
    s.store->reminderFired(QUuid::fromString(QLatin1String(kC)));
    EXPECT_EQ(titles(s.store->reminders()), (QStringList{"first", "second"}));
    const auto back = Reminder::decodeList(*s.prefs->dataValue(kKey));
    ASSERT_TRUE(back);
    EXPECT_EQ(titles(*back), (QStringList{"first", "second"}));
}

TEST(SettingsStoreReminders, FiredAdvancesOrRemoves)
{
    ReminderStore s;
    Reminder weekly = reminder(kA, ReminderRepeat::custom, s.at(3, 25, 14, 0), "weekly");
    weekly.repeatDays = {2, 4};
    // 570 and 840 are 09:30 and 14:00, on Mondays and Wednesdays.
    weekly.timesOfDay = {570, 840};
    Reminder oneOff = reminder(kB, ReminderRepeat::custom, s.at(3, 25, 11, 0), "one-off");
    oneOff.laterTimes = {s.at(3, 25, 12, 0)};
    s.store->setReminders({weekly, oneOff, reminder(kC, ReminderRepeat::daily, s.at(3, 25, 10, 30), "daily")});
    EXPECT_EQ(titles(s.store->reminders()), (QStringList{"daily", "one-off", "weekly"}));

    // Created after setReminders, so that only the signals of the firings are counted.
    QSignalSpy spy(s.store.get(), &SettingsStore::changed);
    s.clock.setNow(s.at(3, 25, 14, 5));
    s.store->reminderFired(QUuid::fromString(QLatin1String(kA)));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<SettingsStore::Setting>(), SettingsStore::Setting::reminders);
    EXPECT_EQ(s.store->reminders().last().title, QStringLiteral("weekly"));
    // At 14:05 on Wednesday both of that day's times are over, so the next one is Monday at 09:30,
    // already in summer time.
    EXPECT_EQ(localText(s.store->reminders().last().fireDate, kBerlin), QStringLiteral("2026-03-30T09:30:00+02:00"));

    // The one-off's later time has passed too: it leaves the list.
    s.store->reminderFired(QUuid::fromString(QLatin1String(kB)));
    EXPECT_EQ(titles(s.store->reminders()), (QStringList{"daily", "weekly"}));
    s.store->reminderFired(QUuid::fromString(QLatin1String(kC)));
    EXPECT_EQ(titles(s.store->reminders()), (QStringList{"daily", "weekly"}));
    // At 14:05 today's 10:30 has passed, so the daily reminder moves to the 26th, still with the
    // winter offset.
    EXPECT_EQ(localText(s.store->reminders().first().fireDate, kBerlin), QStringLiteral("2026-03-26T10:30:00+01:00"));
    EXPECT_EQ(s.prefs->dataValue(kKey), Reminder::encodeList(s.store->reminders()));
}

TEST(SettingsStoreReminders, UnknownIdsChangeAndWriteNothing)
{
    ReminderStore s;
    // Two reminders share the id kA on purpose. The list accepts that, and the deletion at the end
    // has to deal with both.
    s.store->setReminders({reminder(kA, ReminderRepeat::once, s.at(3, 26, 9, 0)),
                           reminder(kA, ReminderRepeat::daily, s.at(3, 27, 9, 0)),
                           reminder(kB, ReminderRepeat::once, s.at(3, 28, 9, 0))});
    // Replaces the stored bytes behind the store's back. A write of the unchanged list would
    // otherwise look the same as no write.
    s.prefs->setValue(kKey, QByteArray("sentinel"));
    QSignalSpy spy(s.store.get(), &SettingsStore::changed);
    s.store->reminderFired(QUuid::fromString(QLatin1String(kC)));
    s.store->deleteReminder(QUuid::fromString(QLatin1String(kC)));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(s.prefs->dataValue(kKey), QByteArray("sentinel"));

    // Deleting removes every reminder with the id.
    s.store->deleteReminder(QUuid::fromString(QLatin1String(kA)));
    // Both reminders go in one change, so there is one signal and not one for each.
    EXPECT_EQ(spy.count(), 1);
    ASSERT_EQ(s.store->reminders().size(), 1);
    EXPECT_EQ(s.store->reminders().first().id, QUuid::fromString(QLatin1String(kB)));
    EXPECT_EQ(s.prefs->dataValue(kKey), Reminder::encodeList(s.store->reminders()));
}

TEST(SettingsStoreReminders, AnUnreadableListIsKeptAsideBeforeItIsOverwritten)
{
    QStringList lines;
    const auto previous = Log::setSink([&](const QString &l) { lines.append(l); });
    // The JSON is well formed, but the entry has no fire date, and that makes the list unreadable.
    const QByteArray broken = R"([{"id":"AAAAAAAA-0000-4000-8000-000000000001","title":"no date"}])";
    {
        ReminderStore s({{kKey, broken}});
        EXPECT_TRUE(s.store->reminders().isEmpty());
        // Loading leaves the bytes where they are. They are copied aside only when a write is
        // about to replace them, so starting the program alone loses nothing.
        EXPECT_EQ(s.prefs->dataValue(kKey), broken) << "not rewritten at start";
        EXPECT_FALSE(s.prefs->contains(kKey + QStringLiteral(".unreadable")));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[Mivora] reminders: stored list unreadable"))) << lines[0].toStdString();

        s.store->setReminders({reminder(kA, ReminderRepeat::once, s.at(3, 26, 9, 0))});
        EXPECT_EQ(s.prefs->dataValue(kKey + QStringLiteral(".unreadable")), broken);
        EXPECT_EQ(s.store->reminders().size(), 1);
        // The second line comes from the first write, which puts the old bytes aside.
        EXPECT_EQ(lines.size(), 2);

        // A second unreadable value later does not replace the first copy.
        s.prefs->setValue(kKey, QStringLiteral("text, not data"));
        // This store has preferences of its own, seeded with a bad value and with an earlier copy
        // under the ".unreadable" key.
        ReminderStore again({{kKey, QStringLiteral("text, not data")},
                             {kKey + QStringLiteral(".unreadable"), broken}});
        again.store->saveReminders();
        EXPECT_EQ(again.prefs->dataValue(kKey + QStringLiteral(".unreadable")), broken);
        // The new copy goes under a numbered key because the first one is taken, and it keeps its
        // type: it was text and is still read as text.
        EXPECT_EQ(again.prefs->stringValue(kKey + QStringLiteral(".unreadable-2")), QStringLiteral("text, not data"));
        // The failed load left an empty list, so saving writes an empty JSON array.
        EXPECT_EQ(again.prefs->dataValue(kKey), QByteArray("[]"));
    }
    Log::setSink(previous);
}
