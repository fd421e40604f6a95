#include "SchedulerFakes.h"

#include "model/Log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace std::chrono_literals;
using Reason = CountdownFinishReason;

namespace {

// The scheduler with its neighbours faked, started at t0 = 09:00:00; its ticks
// fall on t0 + 1 s, t0 + 2 s, ...
struct Harness {
    FakeClock clock;
    QDateTime t0 = clock.now();
    std::unique_ptr<SettingsStore> settings;
    FakeMeetingSource source;
    FakePresence presence;
    FakeSchedulerStore store;
    FakeSound sound;
    FakePresenter presenter;
    QList<QUrl> opened;
    QStringList log;
    Log::Sink previousSink;
    std::unique_ptr<MeetingScheduler> scheduler;

    Harness()
    {
        SettingsStore::Dependencies deps;
        deps.preferences = std::make_shared<Preferences>();
        deps.clock = &clock;
        settings = std::make_unique<SettingsStore>(std::move(deps));
        settings->setAlertSound(AlertSound{QStringLiteral("chime")});
        settings->setReminderAlertSound(AlertSound{QStringLiteral("bell")});
        previousSink = Log::setSink([this](const QString &line) { log.append(line); });
    }
    ~Harness()
    {
        scheduler.reset();
        QCoreApplication::processEvents();  // retired countdowns go
        Log::setSink(previousSink);
    }

    MeetingScheduler &make()
    {
        MeetingScheduler::Dependencies deps;
        deps.settings = settings.get();
        deps.store = &store;
        deps.meetings = &source;
        deps.presence = &presence;
        deps.countdowns = &presenter;
        deps.sound = &sound;
        deps.openURL = [this](const QUrl &url) { opened.append(url); };
        deps.clock = &clock;
        scheduler = std::make_unique<MeetingScheduler>(std::move(deps));
        return *scheduler;
    }
    MeetingScheduler &start()
    {
        make().start();
        return *scheduler;
    }

    QDateTime at(double seconds) const { return t0.addMSecs(qint64(seconds * 1000)); }
    Meeting meeting(const QString &uid, double startSecs, double lengthSecs = 1800,
                    const QString &url = QStringLiteral("https://meet.example.com/abc")) const
    {
        Meeting m;
        m.uid = uid;
        m.title = uid;
        m.start = at(startSecs);
        m.end = at(startSecs + lengthSecs);
        m.id = Meeting::makeId(uid, m.start);
        if (!url.isEmpty())
            m.meetingURL = QUrl(url);
        return m;
    }
    Reminder reminder(const QString &title, double fireSecs, ReminderRepeat rule = ReminderRepeat::once) const
    {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = title;
        r.fireDate = at(fireSecs);
        r.repeatRule = rule;
        return r;
    }
    // Runs the clock to t0 + seconds, firing every timer on the way.
    void runTo(double seconds) { clock.advance(std::chrono::milliseconds(clock.now().msecsTo(at(seconds)))); }
    int countdowns() const { return int(presenter.made.size()); }
    CountdownRecord &countdown(int i)
    {
        if (CountdownRecord *r = presenter.record(i))
            return *r;
        ADD_FAILURE() << "countdown " << i << " asked for, but " << countdowns() << " made";
        static CountdownRecord none;
        return none = CountdownRecord();
    }
    void finish(int i, CountdownFinishReason reason)
    {
        EXPECT_TRUE(presenter.userFinishes(i, reason)) << "countdown " << i << " is not on screen";
    }
};

}  // namespace

TEST(MeetingScheduler, DueRuleFiresAtLeadTimePlusHalfSecond)
{
    struct Case {
        const char *name;
        double startAfterFirstTick;  // seconds between the first tick and the start
        int tickOfCountdown;         // 1 = first tick; 0 = never
        double duration;
    };
    const Case cases[] = {
        {"10.4 s ahead fires at once", 10.4, 1, 10.4},
        {"10.5 s ahead still fires", 10.5, 1, 10.5},
        {"10.6 s ahead waits a tick", 10.6, 2, 9.6},
        {"late tick gives at least 1 s", 0.3, 1, 1.0},
        {"a start already passed gets none", -0.5, 0, 0},
        {"far ahead counts down at lead time", 60.0, 51, 10.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.source.list = {h.meeting(QStringLiteral("m"), 1 + c.startAfterFirstTick)};
        h.start();
        for (int tick = 1; tick <= 80 && h.countdowns() == 0; ++tick) {
            h.runTo(tick);
            if (h.countdowns() == 1) {
                EXPECT_EQ(tick, c.tickOfCountdown);
                EXPECT_NEAR(h.countdown(0).duration, c.duration, 1e-9);
                EXPECT_TRUE(h.countdown(0).shown);
            }
        }
        if (c.tickOfCountdown == 0)
            EXPECT_EQ(h.countdowns(), 0);
    }
}

TEST(MeetingScheduler, CountsDownEachMeetingOnceEvenAcrossAFailedRefresh)
{
    Harness h;
    const Meeting m = h.meeting(QStringLiteral("standup"), 30);
    h.source.list = {m};
    h.start();
    h.runTo(20);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_EQ(h.sound.played, QStringList{QStringLiteral("chime")});

    // Dismissed by the user; then one refresh fails (empty list) and the next succeeds.
    h.finish(0, Reason::userCancelled);
    h.runTo(22);
    h.source.publish({});
    h.runTo(24);
    h.source.publish({m});
    h.runTo(40);
    EXPECT_EQ(h.countdowns(), 1);
    EXPECT_TRUE(h.opened.isEmpty());
    EXPECT_EQ(h.scheduler->triggeredMeetingCount(), 1);

    // Forgotten only an hour after the meeting's end, whether listed or not.
    h.clock.setNow(m.end.addSecs(3599));
    h.source.publish({});
    EXPECT_EQ(h.scheduler->triggeredMeetingCount(), 1);
    h.clock.setNow(m.end.addSecs(3600));
    h.source.publish({});
    EXPECT_EQ(h.scheduler->triggeredMeetingCount(), 0);
}

TEST(MeetingScheduler, AutoOpenOpensTheLinkOnceOnlyWhenTheCountdownRunsOut)
{
    struct Case {
        const char *name;
        Reason reason;
        bool autoOpen;
        QString url;
        int opens;
    };
    const Case cases[] = {
        {"ran out", Reason::countdownEnded, true, QStringLiteral("https://meet.example.com/x"), 1},
        {"http too", Reason::countdownEnded, true, QStringLiteral("HTTP://meet.example.com/x"), 1},
        {"setting off", Reason::countdownEnded, false, QStringLiteral("https://meet.example.com/x"), 0},
        {"joined: the window opened it", Reason::userJoined, true, QStringLiteral("https://meet.example.com/x"), 0},
        {"dismissed", Reason::userCancelled, true, QStringLiteral("https://meet.example.com/x"), 0},
        {"other scheme", Reason::countdownEnded, true, QStringLiteral("zoommtg://zoom.us/join"), 0},
        {"no link", Reason::countdownEnded, true, QString(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.settings->setAutoOpenMeetingURL(c.autoOpen);
        h.source.list = {h.meeting(QStringLiteral("m"), 12, 1800, c.url)};
        h.start();
        h.runTo(2);
        ASSERT_EQ(h.countdowns(), 1);
        h.finish(0, c.reason);
        (void)h.presenter.userFinishes(0, c.reason);  // a second finish reports nothing
        EXPECT_EQ(h.countdown(0).reported.size(), 1);
        h.runTo(30);
        EXPECT_EQ(h.opened.size(), c.opens);
        EXPECT_EQ(h.countdowns(), 1);
    }
}

TEST(MeetingScheduler, ExaminesOnlyTheFirstEligibleMeetingAhead)
{
    Harness h;
    Meeting first = h.meeting(QStringLiteral("first"), 10);
    Meeting twin = h.meeting(QStringLiteral("twin"), 10);
    Meeting dismissed = h.meeting(QStringLiteral("dismissed"), 20);
    Meeting declined = h.meeting(QStringLiteral("declined"), 30);
    declined.participation = ParticipationStatus::declined;
    Meeting allDay = h.meeting(QStringLiteral("allday"), 40);
    allDay.isAllDay = true;
    Meeting last = h.meeting(QStringLiteral("last"), 50);
    h.store.dismissed.insert(dismissed.id, dismissed.start);
    h.source.list = {first, twin, dismissed, declined, allDay, last};
    h.start();
    for (int t = 1; t <= 100; ++t) {
        h.runTo(t);
        if (h.countdowns() > 0 && h.presenter.made.last()->live)
            h.finish(h.countdowns() - 1, Reason::countdownEnded);
    }

    QStringList counted;
    for (const auto &r : h.presenter.made)
        counted.append(r->meeting.uid);
    EXPECT_EQ(counted, (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    EXPECT_GT(h.store.pruneCalls, 90);
}

TEST(MeetingScheduler, NextMeetingFollowsEachNewList)
{
    Harness h;
    h.make();
    Meeting past = h.meeting(QStringLiteral("past"), -60);
    Meeting dismissed = h.meeting(QStringLiteral("dismissed"), 60);
    Meeting next = h.meeting(QStringLiteral("next"), 120);
    h.store.dismissed.insert(dismissed.id, dismissed.start);
    int changes = 0;
    QObject::connect(h.scheduler.get(), &MeetingScheduler::nextMeetingChanged, [&] { ++changes; });
    h.source.publish({past, dismissed, next});
    ASSERT_TRUE(h.scheduler->nextMeeting().has_value());
    EXPECT_EQ(h.scheduler->nextMeeting()->uid, QStringLiteral("next"));
    h.source.publish({past, dismissed, next});
    EXPECT_EQ(changes, 1);
    h.source.publish({});
    EXPECT_FALSE(h.scheduler->nextMeeting().has_value());
}

TEST(MeetingScheduler, PresenceRulesSkipOrDockTheCountdown)
{
    struct Case {
        const char *name;
        bool skipIfJoined, skipIfOther, compactInMeeting;
        bool inBrowser, anyTab, appInCall, inAnyMeeting;
        bool calendarMeetingInProgress;
        bool countdown, docked;
        const char *logLine;
    };
    const Case cases[] = {
        {"nothing on: full screen", false, false, true, false, false, false, false, false, true, false, nullptr},
        {"already joined: skipped", true, false, true, true, false, false, false, false, false, false, nullptr},
        {"joined but rule off", false, false, false, true, false, false, false, false, true, false, nullptr},
        {"other meeting tab: skipped", false, true, true, false, true, false, false, false, false, false, nullptr},
        {"meeting client in call: skipped", false, true, true, false, false, true, false, false, false, false,
         "[Mivora] presence: desktop meeting app is in a call"},
        {"in a call: docked", false, false, true, false, false, false, true, false, true, true, nullptr},
        {"in a call, compact off: full screen", false, false, false, false, false, false, true, false, true, false,
         nullptr},
        {"calendar meeting in progress: docked", false, false, true, false, false, false, false, true, true, true,
         "[Mivora] presence: calendar meeting in progress"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.settings->setSkipCountdownIfAlreadyJoined(c.skipIfJoined);
        h.settings->setSkipCountdownIfInAnotherMeeting(c.skipIfOther);
        h.settings->setCountdownCompactInMeeting(c.compactInMeeting);
        h.presence.inBrowser = c.inBrowser;
        h.presence.anyTab = c.anyTab;
        h.presence.appInCall = c.appInCall;
        h.presence.inAnyMeeting = c.inAnyMeeting;
        const Meeting m = h.meeting(QStringLiteral("m"), 30);
        QList<Meeting> list;
        if (c.calendarMeetingInProgress)
            list.append(h.meeting(QStringLiteral("ongoing"), -600));
        list.append(m);
        h.source.list = list;
        h.start();
        h.runTo(21);
        ASSERT_EQ(h.countdowns(), c.countdown ? 1 : 0);
        if (c.countdown) {
            EXPECT_EQ(h.countdown(0).docked, c.docked);
            // A docked countdown is silent.
            EXPECT_EQ(h.sound.played.size(), c.docked ? 0 : 1);
        }
        if (c.logLine)
            EXPECT_TRUE(h.log.contains(QString::fromLatin1(c.logLine)));
        if (!c.compactInMeeting)
            EXPECT_EQ(h.presence.anyMeetingCalls, 0);
        // Skipped or shown, the meeting stays triggered: leaving the call brings nothing back.
        h.presence = FakePresence{};
        h.sound.playing = false;
        if (c.countdown)
            h.finish(0, Reason::userCancelled);
        h.runTo(31);
        EXPECT_EQ(h.countdowns(), c.countdown ? 1 : 0);
        // The probes ran in one tick only.
        EXPECT_EQ(h.presence.browserCalls + h.presence.tabCalls + h.presence.appCalls, 0);
    }
}

TEST(MeetingScheduler, InMeetingTestIgnoresTheMeetingItselfAllDayLinklessAndDeclined)
{
    Harness h;
    Meeting allDay = h.meeting(QStringLiteral("allday"), -3600, 86400);
    allDay.isAllDay = true;
    Meeting linkless = h.meeting(QStringLiteral("linkless"), -60, 600, QString());
    Meeting declined = h.meeting(QStringLiteral("declined"), -60);
    declined.participation = ParticipationStatus::declined;
    Meeting ended = h.meeting(QStringLiteral("ended"), -600, 600);  // end == now at the first tick is excluded
    h.source.list = {allDay, ended, linkless, declined, h.meeting(QStringLiteral("m"), 5)};
    h.start();
    h.runTo(1);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_FALSE(h.countdown(0).docked);
    EXPECT_EQ(h.presence.anyMeetingCalls, 1);
    EXPECT_FALSE(h.log.contains(QStringLiteral("[Mivora] presence: calendar meeting in progress")));
}

TEST(MeetingScheduler, DurationIsTakenAfterSlowProbes)
{
    Harness h;
    h.settings->setSkipCountdownIfAlreadyJoined(true);
    h.settings->setSkipCountdownIfInAnotherMeeting(true);
    h.source.list = {h.meeting(QStringLiteral("m"), 11)};
    h.start();
    // Each probe takes 1.5 s of wall time (the clock's timers do not fire meanwhile).
    h.presence.duringProbe = [&] { h.clock.setNow(h.clock.now().addMSecs(1500)); };
    h.runTo(1);
    ASSERT_EQ(h.countdowns(), 1);
    // Three probes and the in-meeting test: 6 s gone of the 10 s that were left.
    EXPECT_NEAR(h.countdown(0).duration, 4.0, 1e-9);

    Harness late;
    late.settings->setSkipCountdownIfInAnotherMeeting(true);
    late.source.list = {late.meeting(QStringLiteral("m"), 3)};
    late.start();
    late.presence.duringProbe = [&] { late.clock.setNow(late.clock.now().addSecs(5)); };
    late.runTo(1);
    ASSERT_EQ(late.countdowns(), 1);
    EXPECT_DOUBLE_EQ(late.countdown(0).duration, 1.0);
}

TEST(MeetingScheduler, TickIsNotReentered)
{
    Harness h;
    h.settings->setSkipCountdownIfAlreadyJoined(true);
    h.source.list = {h.meeting(QStringLiteral("a"), 5), h.meeting(QStringLiteral("b"), 6)};
    h.start();
    // A probe that spins the clock runs the tick timer inside the tick.
    int depth = 0;
    h.presence.duringProbe = [&] {
        if (depth++ == 0)
            h.clock.advance(3s);
    };
    h.runTo(1);
    EXPECT_EQ(h.countdowns(), 1);
    EXPECT_EQ(h.presence.browserCalls, 1);
    EXPECT_TRUE(h.log.contains(QStringLiteral("[Mivora] scheduler: tick skipped, the previous one is still running")));
}

TEST(MeetingScheduler, SleepModeHoldsCountdownsBackAndIsPublished)
{
    Harness h;
    h.source.list = {h.meeting(QStringLiteral("m"), 30)};
    h.store.quiet = true;
    h.start();
    QList<bool> published;
    QObject::connect(h.scheduler.get(), &MeetingScheduler::isPausedChanged, [&](bool p) { published.append(p); });
    h.runTo(25);
    EXPECT_EQ(h.countdowns(), 0);
    EXPECT_TRUE(h.scheduler->isPaused());
    EXPECT_GE(h.store.clearCalls, 25);

    // Sleep ends five seconds before the start: the countdown gets what is left.
    h.store.quiet = false;
    h.runTo(26);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_NEAR(h.countdown(0).duration, 4.0, 1e-9);
    EXPECT_EQ(published, (QList<bool>{true, false}));
}

TEST(MeetingScheduler, PauseSwitchAndSleepWindowPublishAtOnce)
{
    Harness h;
    h.make();
    EXPECT_FALSE(h.scheduler->isPaused());
    h.settings->setIsPaused(true);
    EXPECT_TRUE(h.scheduler->isPaused());
    h.store.sleepWindowEnd = h.at(3600);
    h.settings->setIsPaused(false);
    EXPECT_TRUE(h.scheduler->isPaused());
    h.store.sleepWindowEnd.reset();
    h.settings->setIsPaused(false);  // no change: nothing announced, nothing recomputed
    h.settings->setIsPaused(true);
    h.settings->setIsPaused(false);
    EXPECT_FALSE(h.scheduler->isPaused());
}

TEST(MeetingScheduler, RemindersShowOneAtATimeAndAdvanceWhenAcknowledged)
{
    Harness h;
    const Reminder water = h.reminder(QStringLiteral("Water"), 2);
    const Reminder stretch = h.reminder(QStringLiteral("Stretch"), 2, ReminderRepeat::daily);
    h.store.list = {water, stretch};
    h.start();
    h.runTo(5);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_EQ(h.countdown(0).kind, CountdownKind::reminder);
    EXPECT_EQ(h.countdown(0).reminder.id, water.id);
    EXPECT_DOUBLE_EQ(h.countdown(0).duration, 0.0);
    EXPECT_FALSE(h.countdown(0).compact);
    EXPECT_EQ(h.sound.played, QStringList{QStringLiteral("bell")});

    h.finish(0, Reason::acknowledged);
    EXPECT_EQ(h.store.fired, QList<QUuid>{water.id});
    h.runTo(6);
    ASSERT_EQ(h.countdowns(), 2);
    EXPECT_EQ(h.countdown(1).reminder.id, stretch.id);
    h.finish(1, Reason::acknowledged);
    h.runTo(20);
    EXPECT_EQ(h.countdowns(), 2);  // the daily one moved on to tomorrow
    EXPECT_EQ(h.store.list.size(), 1);
}

// Due means not after the tick's moment: a reminder set for the very millisecond of a tick shows at
// that tick, one a millisecond later at the next.
TEST(MeetingScheduler, ReminderDueToTheMillisecondShowsAtThatTick)
{
    for (const double fireSecs : {3.0, 3.001}) {
        SCOPED_TRACE(fireSecs);
        Harness h;
        h.store.list = {h.reminder(QStringLiteral("r"), fireSecs)};
        h.start();
        h.runTo(3);
        ASSERT_EQ(h.clock.now(), h.at(3));
        EXPECT_EQ(h.countdowns(), fireSecs == 3.0 ? 1 : 0);
        h.runTo(4);
        EXPECT_EQ(h.countdowns(), 1);
    }
}

TEST(MeetingScheduler, SnoozedReminderComesBackAfterTheSnoozeLength)
{
    Harness h;
    h.settings->setReminderSnoozeMinutes(2);
    const Reminder r = h.reminder(QStringLiteral("Call mum"), 1);
    h.store.list = {r};
    h.start();
    h.runTo(1);
    ASSERT_EQ(h.countdowns(), 1);
    h.runTo(10);
    h.finish(0, Reason::snoozed);  // at t0 + 10 s
    h.runTo(129);
    EXPECT_EQ(h.countdowns(), 1);
    h.runTo(130);
    ASSERT_EQ(h.countdowns(), 2);
    EXPECT_EQ(h.countdown(1).reminder.id, r.id);

    // A snooze whose reminder was deleted meanwhile is dropped when it comes due.
    h.finish(1, Reason::snoozed);
    h.store.list.clear();
    h.runTo(400);
    EXPECT_EQ(h.countdowns(), 2);
}

TEST(MeetingScheduler, DueMeetingSnoozesTheReminderOnScreen)
{
    Harness h;
    const Reminder r = h.reminder(QStringLiteral("Tea"), 1);
    h.store.list = {r};
    h.source.list = {h.meeting(QStringLiteral("m"), 20)};
    h.start();
    h.runTo(1);
    ASSERT_EQ(h.countdowns(), 1);
    h.runTo(10);
    ASSERT_EQ(h.countdowns(), 2);
    EXPECT_EQ(h.countdown(0).reported, QList<Reason>{Reason::snoozed});
    EXPECT_EQ(h.countdown(0).finishedAnimated, true);
    EXPECT_EQ(h.countdown(1).kind, CountdownKind::meeting);

    // A reminder due during the meeting countdown waits for its end; the snooze too.
    const Reminder later = h.reminder(QStringLiteral("Later"), 12);
    h.store.list.append(later);
    h.runTo(19);
    EXPECT_EQ(h.countdowns(), 2);
    h.finish(1, Reason::countdownEnded);
    h.runTo(21);
    ASSERT_EQ(h.countdowns(), 3);
    EXPECT_EQ(h.countdown(2).reminder.id, later.id);
}

TEST(MeetingScheduler, ReminderPresentationFollowsMeetingAndSleepSettings)
{
    struct Case {
        const char *name;
        bool skipIfInMeeting, compactInMeeting, anyTab, inAnyMeeting, quiet, allowInSleep, soundOn;
        bool shown, compact, sound, completedUnseen;
    };
    const Case cases[] = {
        {"plain", false, true, false, false, false, true, true, true, false, true, false},
        {"meeting tab, skip on: completed unseen", true, true, true, false, false, true, true, false, false, false,
         true},
        {"meeting tab, skip off: compact", false, true, true, true, false, true, true, true, true, false, false},
        {"in a call, compact off: full screen", false, false, false, true, false, true, true, true, false, true,
         false},
        {"sleep, alarms allowed", false, true, false, false, true, true, true, true, false, true, false},
        {"sleep, alarms not allowed: silent", false, true, false, false, true, false, true, true, false, false,
         false},
        {"sounds off", false, true, false, false, false, true, false, true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.settings->setReminderSkipIfInMeeting(c.skipIfInMeeting);
        h.settings->setReminderCompactInMeeting(c.compactInMeeting);
        h.settings->setSleepAllowReminderAlarms(c.allowInSleep);
        h.settings->setReminderSoundEnabled(c.soundOn);
        h.presence.anyTab = c.anyTab;
        h.presence.inAnyMeeting = c.inAnyMeeting;
        h.store.quiet = c.quiet;
        const Reminder r = h.reminder(QStringLiteral("r"), 0);
        h.store.list = {r};
        h.start();
        h.runTo(1);
        ASSERT_EQ(h.countdowns(), c.shown ? 1 : 0);
        if (c.shown)
            EXPECT_EQ(h.countdown(0).compact, c.compact);
        EXPECT_EQ(h.sound.played.size(), c.sound ? 1 : 0);
        EXPECT_EQ(h.store.fired.size(), c.completedUnseen ? 1 : 0);
        if (!c.compactInMeeting)
            EXPECT_EQ(h.presence.anyMeetingCalls, 0);
    }
}

TEST(MeetingScheduler, EditingAReminderDropsItsSnoozeButNotTheOneOnScreen)
{
    Harness h;
    h.settings->setReminderSnoozeMinutes(10);
    const Reminder a = h.reminder(QStringLiteral("A"), 1);
    const Reminder b = h.reminder(QStringLiteral("B"), 1);
    h.store.list = {a, b};
    h.start();
    h.runTo(1);
    h.finish(0, Reason::snoozed);  // A snoozed
    h.runTo(2);
    ASSERT_EQ(h.countdowns(), 2);                  // B on screen
    Q_EMIT h.settings->reminderEdited(b.id);
    EXPECT_NE(h.countdown(1).live, nullptr);
    EXPECT_TRUE(h.countdown(1).reported.isEmpty());
    h.finish(1, Reason::acknowledged);

    // A fires again at its fire date (already passed) instead of after its snooze.
    Q_EMIT h.settings->reminderEdited(a.id);
    h.runTo(3);
    ASSERT_EQ(h.countdowns(), 3);
    EXPECT_EQ(h.countdown(2).reminder.id, a.id);
}

TEST(MeetingScheduler, StartOnceStopTakesTheCountdownAwayAtOnce)
{
    Harness h;
    h.source.list = {h.meeting(QStringLiteral("m"), 8)};
    MeetingScheduler &s = h.start();
    s.start();
    EXPECT_TRUE(s.isRunning());
    EXPECT_EQ(h.clock.activeTimerCount(), 2);
    EXPECT_EQ(h.source.refreshCount, 1);
    h.runTo(30);
    EXPECT_EQ(h.source.refreshCount, 4);  // at once, then every 10 s
    ASSERT_EQ(h.countdowns(), 1);

    h.finish(0, Reason::countdownEnded);
    h.source.list = {h.meeting(QStringLiteral("n"), 40)};
    h.runTo(31);
    ASSERT_EQ(h.countdowns(), 2);
    s.stop();
    EXPECT_FALSE(s.isRunning());
    EXPECT_EQ(h.clock.activeTimerCount(), 0);
    EXPECT_EQ(h.countdown(1).reported, QList<Reason>{Reason::userCancelled});
    EXPECT_EQ(h.countdown(1).finishedAnimated, false);
    h.runTo(60);
    EXPECT_EQ(h.source.refreshCount, 4);

    // A reminder released by the stop shows again after a new start.
    const Reminder r = h.reminder(QStringLiteral("r"), 61);
    h.store.list = {r};
    s.start();
    h.runTo(62);
    ASSERT_EQ(h.countdowns(), 3);
    s.stop();
    s.start();
    h.runTo(63);
    ASSERT_EQ(h.countdowns(), 4);
    EXPECT_EQ(h.countdown(3).reminder.id, r.id);
}

TEST(MeetingScheduler, RefreshNowCompletesWithTheFeedRefresh)
{
    Harness h;
    h.make();
    bool done = false;
    h.scheduler->refreshNow([&] { done = true; });
    ASSERT_EQ(h.source.pendingDone.size(), 1);
    EXPECT_FALSE(done);
    h.source.pendingDone.takeFirst()();
    EXPECT_TRUE(done);
}

TEST(MeetingScheduler, PlayingSoundStopsWithinTwoSecondsOfACall)
{
    Harness h;
    h.start();
    h.sound.playing = true;
    h.runTo(1);
    EXPECT_EQ(h.presence.tabCalls, 1);
    h.runTo(2);
    EXPECT_EQ(h.presence.tabCalls, 1);  // at most every 2 s
    h.presence.appInCall = true;
    h.runTo(3);
    EXPECT_EQ(h.sound.stops, 1);
    EXPECT_TRUE(h.log.contains(QStringLiteral("[Mivora] presence: desktop meeting app is in a call")));
    h.runTo(10);
    EXPECT_EQ(h.presence.tabCalls, 2);  // nothing plays: no more probes
}

TEST(MeetingScheduler, FinishedCountdownIsReleasedOutsideItsOwnCall)
{
    Harness h;
    h.source.list = {h.meeting(QStringLiteral("m"), 5)};
    h.start();
    h.runTo(1);
    ASSERT_EQ(h.countdowns(), 1);
    h.finish(0, Reason::userJoined);
    EXPECT_NE(h.countdown(0).live, nullptr);  // still alive inside the event that finished it
    QCoreApplication::processEvents();
    EXPECT_EQ(h.countdown(0).live, nullptr);
}

namespace {
struct Decision {
    qint64 atMs;  // from t0
    QString what;
    bool operator==(const Decision &) const = default;
};
void PrintTo(const Decision &d, std::ostream *os) { *os << d.atMs << "ms " << d.what.toStdString(); }

struct DayRun {
    QList<Decision> decisions;
    int ticks = 0;
    int secondsTickingEverySecond = 0;
};

// An hour and a quarter of a working day, stepped in tenths of a second: meetings
// due at odd fractions of a second, a skipped one, a quiet window that holds one
// back, a reminder snoozed and acknowledged, a list that changes on the way and
// a wall clock set forward.
DayRun runDay(bool plansAhead)
{
    Harness h;
    DayRun run;
    h.store.plansAhead = plansAhead;
    h.store.quietWindows = {{h.at(1800), h.at(2400)}};
    h.settings->setReminderSnoozeMinutes(5);
    h.source.list = {h.meeting(QStringLiteral("a"), 600.3), h.meeting(QStringLiteral("b"), 605.7),
                     h.meeting(QStringLiteral("held"), 2390), h.meeting(QStringLiteral("c"), 3000.6)};
    Reminder r1 = h.reminder(QStringLiteral("r1"), 1000.2);
    Reminder r2 = h.reminder(QStringLiteral("r2"), 4000);
    h.store.list = {r1, r2};
    MeetingScheduler &s = h.start();
    const auto note = [&](const QString &what) { run.decisions.append({h.t0.msecsTo(h.clock.now()), what}); };
    QObject::connect(&s, &MeetingScheduler::isPausedChanged,
                     [&](bool p) { note(p ? QStringLiteral("quiet") : QStringLiteral("awake")); });
    QObject::connect(&s, &MeetingScheduler::nextMeetingChanged, [&] {
        note(QStringLiteral("next ") + (s.nextMeeting() ? s.nextMeeting()->uid : QStringLiteral("-")));
    });

    QList<qint64> shownAt;  // per countdown; -1 once ended
    int snoozes = 0;
    for (int step = 1; step <= 45000; ++step) {
        h.clock.advance(100ms);
        const qint64 nowMs = h.t0.msecsTo(h.clock.now());
        if (step == 12000)  // a refresh brings a meeting in
            h.source.publish({h.meeting(QStringLiteral("a"), 600.3), h.meeting(QStringLiteral("b"), 605.7),
                              h.meeting(QStringLiteral("d"), 1300.2), h.meeting(QStringLiteral("held"), 2390),
                              h.meeting(QStringLiteral("c"), 3000.6)});
        if (step == 31000) {  // the clock is set ten minutes forward; the watcher says so
            h.clock.setNow(h.clock.now().addSecs(600));
            s.timeChanged();
        }
        if (step % 10 == 0 && s.isTickingEverySecond())
            ++run.secondsTickingEverySecond;
        while (shownAt.size() < h.countdowns()) {
            CountdownRecord &c = h.countdown(int(shownAt.size()));
            note(QStringLiteral("show ") + (c.kind == CountdownKind::meeting ? c.meeting.uid : c.reminder.title) +
                 QStringLiteral(" for %1 ms").arg(qint64(c.duration * 1000)));
            shownAt.append(nowMs);
        }
        // Each countdown is ended three seconds after it showed; its sound ends with it.
        for (int i = 0; i < shownAt.size(); ++i) {
            if (shownAt[i] < 0 || nowMs - shownAt[i] < 3000)
                continue;
            shownAt[i] = -1;
            const CountdownRecord &c = h.countdown(i);
            if (!c.reported.isEmpty())
                continue;  // ended already by the scheduler
            const bool snooze = c.kind == CountdownKind::reminder && snoozes++ == 0;
            h.sound.playing = false;
            h.finish(i, c.kind == CountdownKind::meeting ? Reason::countdownEnded
                                                         : (snooze ? Reason::snoozed : Reason::acknowledged));
            note(QStringLiteral("end %1").arg(i));
        }
        QCoreApplication::processEvents();  // finished countdowns are released
    }
    run.ticks = h.store.pruneCalls;
    return run;
}
}  // namespace

TEST(MeetingScheduler, PlanningAheadDecidesTheSameAtTheSameMomentsWithAFractionOfTheTicks)
{
    const DayRun everySecond = runDay(false);
    const DayRun planned = runDay(true);
    EXPECT_EQ(planned.decisions, everySecond.decisions);
    // The day moment by moment: the next meeting moves on at the first refresh
    // after a start (every 10 s), countdowns at their due ticks.
    const QList<Decision> day = {
        {590000, QStringLiteral("show a for 10300 ms")}, {593000, QStringLiteral("end 0")},
        {601000, QStringLiteral("show b for 4700 ms")},  {604000, QStringLiteral("end 1")},
        {610000, QStringLiteral("next held")},           {1001000, QStringLiteral("show r1 for 0 ms")},
        {1004000, QStringLiteral("end 2")},              {1200000, QStringLiteral("next d")},
        {1290000, QStringLiteral("show d for 10200 ms")}, {1293000, QStringLiteral("end 3")},
        {1304000, QStringLiteral("show r1 for 0 ms")},   {1307000, QStringLiteral("end 4")},
        {1310000, QStringLiteral("next held")},          {1800000, QStringLiteral("quiet")},
        {2390000, QStringLiteral("next c")},             {2400000, QStringLiteral("awake")},
        {2991000, QStringLiteral("show c for 9600 ms")}, {2994000, QStringLiteral("end 5")},
        {3010000, QStringLiteral("next -")},             {4000000, QStringLiteral("show r2 for 0 ms")},
        {4003000, QStringLiteral("end 6")},
    };
    EXPECT_EQ(everySecond.decisions, day);
    EXPECT_EQ(everySecond.ticks, 4501);  // one a second, and one when the clock was set
    // Ticks remain only while a countdown is on screen and at the due moments.
    EXPECT_LT(planned.ticks, 60);
    EXPECT_LT(planned.secondsTickingEverySecond, 60);
}

TEST(MeetingScheduler, PlanningAheadSleepsWithNothingDueAndWakesForWhatComes)
{
    Harness h;
    h.store.plansAhead = true;
    MeetingScheduler &s = h.start();
    EXPECT_FALSE(s.isTickingEverySecond());
    h.runTo(3600);
    EXPECT_EQ(h.store.pruneCalls, 0);
    EXPECT_EQ(h.clock.activeTimerCount(), 1);  // the refresh alone

    // A meeting fifty minutes ahead: one tick at its due moment. The refreshes on
    // the way publish nothing and look at nothing; the countdown made ahead 5 s
    // before its tick is the first to read the list again.
    h.source.publish({h.meeting(QStringLiteral("m"), 3600 + 3000.2)});
    const int reads = h.source.reads + h.store.reads;
    h.runTo(3600 + 2984);
    EXPECT_EQ(h.source.reads + h.store.reads, reads);
    EXPECT_EQ(h.source.refreshCount, 1 + 658);
    h.runTo(3600 + 2989);
    EXPECT_EQ(h.store.pruneCalls, 0);
    h.runTo(3600 + 2990);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_NEAR(h.countdown(0).duration, 10.2, 1e-9);
    EXPECT_TRUE(s.isTickingEverySecond());

    // A longer lead time chosen while waiting is planned for at once.
    h.finish(0, Reason::userCancelled);
    h.sound.playing = false;
    h.source.publish({h.meeting(QStringLiteral("n"), 9000)});
    h.runTo(7000);
    const int ticks = h.store.pruneCalls;
    h.settings->setCountdownSeconds(60);
    h.runTo(9000 - 60);
    EXPECT_EQ(h.countdowns(), 2);
    EXPECT_LE(h.store.pruneCalls - ticks, 3);
}

// A refresh that publishes nothing looks at the meetings again only once what it
// saw can have changed: at the first refresh after a start, the end of a
// dismissal or a change of the settings, as when every refresh looked.
TEST(MeetingScheduler, AnUnchangedListIsLookedAtAgainOnceTimeOrTheSettingsCanChangeIt)
{
    struct Case {
        const char *name;
        double aStart;
        double aDismissedUntil;                               // 0: not dismissed
        std::function<void(Harness &, const Meeting &)> act;  // at 50 s
        double changesAt;  // the refresh that sees it
        const char *before, *after;
    };
    const auto nothing = [](Harness &, const Meeting &) {};
    const Case cases[] = {
        {"a starts", 104.5, 0, nothing, 110, "a", "b"},
        {"a's dismissal ends before a starts", 300, 155, nothing, 160, "b", "a"},
        {"a dismissed in the popover", 300, 0,
         [](Harness &h, const Meeting &a) {
             // The store the scheduler reads, and the settings that announce it.
             h.store.dismissed.insert(a.id, a.start);
             h.settings->dismissMeeting(a);
         },
         60, "a", "b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.store.plansAhead = true;
        const Meeting a = h.meeting(QStringLiteral("a"), c.aStart);
        if (c.aDismissedUntil > 0)
            h.store.dismissed.insert(a.id, h.at(c.aDismissedUntil));
        h.source.list = {a, h.meeting(QStringLiteral("b"), 400)};
        MeetingScheduler &s = h.start();
        h.runTo(50);
        c.act(h, a);
        h.runTo(c.changesAt - 0.1);
        ASSERT_TRUE(s.nextMeeting().has_value());
        EXPECT_EQ(s.nextMeeting()->uid, QLatin1String(c.before));
        h.runTo(c.changesAt);
        ASSERT_TRUE(s.nextMeeting().has_value());
        EXPECT_EQ(s.nextMeeting()->uid, QLatin1String(c.after));
    }
}

// A wall clock set forward with no word from the watcher is seen at the next
// refresh, which plans the countdown for the new time, as before.
TEST(MeetingScheduler, AnUnannouncedClockJumpIsSeenAtTheNextRefresh)
{
    Harness h;
    h.store.plansAhead = true;
    h.source.list = {h.meeting(QStringLiteral("m"), 300)};
    h.start();
    h.runTo(55);
    h.clock.setNow(h.at(75));  // 20 s forward
    h.clock.advance(std::chrono::milliseconds(h.clock.now().msecsTo(h.at(289))));
    EXPECT_EQ(h.countdowns(), 0);
    h.clock.advance(1s);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_NEAR(h.countdown(0).duration, 10.0, 1e-9);
}

namespace {
// Each move of the next meeting, at its moment from t0.
void noteMoves(Harness &h, QList<Decision> &moves)
{
    MeetingScheduler *s = h.scheduler.get();
    QObject::connect(s, &MeetingScheduler::nextMeetingChanged, [&h, &moves, s] {
        moves.append({h.t0.msecsTo(h.clock.now()), s->nextMeeting() ? s->nextMeeting()->uid : QStringLiteral("-")});
    });
}
}  // namespace

// While the feeds refresh on their own and nothing is due, the loop has no
// timer but the one for the end of its last look: the next meeting still moves
// on at the very moment one starts.
TEST(MeetingScheduler, WhileTheFeedsRefreshAloneOnlyAMeetingsStartWakesTheLoop)
{
    Harness h;
    h.store.plansAhead = true;
    h.source.mayRefreshAlone = true;
    // Declined: no countdown is due, yet each is the next meeting until it starts.
    QList<Meeting> list = {h.meeting(QStringLiteral("a"), 95.3), h.meeting(QStringLiteral("b"), 1800),
                           h.meeting(QStringLiteral("c"), 7200.7)};
    for (Meeting &m : list)
        m.participation = ParticipationStatus::declined;
    h.source.list = list;
    MeetingScheduler &s = h.start();
    QList<Decision> moves;
    noteMoves(h, moves);

    h.runTo(10);
    EXPECT_TRUE(h.source.alone);
    EXPECT_EQ(h.source.ownInterval, MeetingScheduler::refreshInterval);
    EXPECT_EQ(h.clock.activeTimerCount(), 1);
    h.runTo(1000);
    EXPECT_EQ(moves, (QList<Decision>{{95300, QStringLiteral("b")}}));
    EXPECT_EQ(h.clock.activeTimerCount(), 1);
    h.runTo(3 * 3600);
    EXPECT_EQ(moves, (QList<Decision>{{95300, QStringLiteral("b")},
                                      {1800000, QStringLiteral("c")},
                                      {7200700, QStringLiteral("-")}}));
    EXPECT_FALSE(s.nextMeeting().has_value());
    EXPECT_EQ(h.clock.activeTimerCount(), 0);  // nothing ahead: nothing to wait for
    EXPECT_EQ(h.source.refreshCount, 1);       // the one at the start
    EXPECT_EQ(h.source.ownRefreshAsks, 1);
    EXPECT_EQ(h.store.pruneCalls, 0);          // not a tick
}

// With no refresh of the loop's own to look again, a dismissal made or ended
// while the feeds refresh alone is seen at that very moment.
TEST(MeetingScheduler, WhileTheFeedsRefreshAloneADismissalIsSeenAtOnce)
{
    struct Case {
        const char *name;
        double aDismissedUntil;                               // 0: not dismissed
        std::function<void(Harness &, const Meeting &)> act;  // at 50 s
        QList<Decision> moves;
    };
    const Case cases[] = {
        {"a dismissed in the popover", 0,
         [](Harness &h, const Meeting &a) {
             h.store.dismissed.insert(a.id, a.start);
             h.settings->dismissMeeting(a);
         },
         {{50000, QStringLiteral("b")}}},
        {"a's dismissal ends", 155.2, [](Harness &, const Meeting &) {}, {{155200, QStringLiteral("a")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.store.plansAhead = true;
        h.source.mayRefreshAlone = true;
        const Meeting a = h.meeting(QStringLiteral("a"), 300);
        if (c.aDismissedUntil > 0)
            h.store.dismissed.insert(a.id, h.at(c.aDismissedUntil));
        h.source.list = {a, h.meeting(QStringLiteral("b"), 400)};
        h.start();
        QList<Decision> moves;
        noteMoves(h, moves);
        h.runTo(50);
        ASSERT_TRUE(h.source.alone);
        c.act(h, a);
        h.runTo(200);
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(h.source.refreshCount, 1);
        EXPECT_TRUE(h.source.alone);
    }
}

// Whatever ends the feeds' own refreshes, the loop refreshes every 10 s again,
// the first 10 s after the source's last refresh. A change of time ends them:
// the source's own moments were reckoned in the old time.
TEST(MeetingScheduler, TheLoopRefreshesEvery10SecondsAgainOnceTheFeedsOwnRefreshesEnd)
{
    struct Case {
        const char *name;
        std::function<void(Harness &)> end;  // at 25.5 s
        int refreshesAtOnce;
    };
    const Case cases[] = {
        {"a refresh brings something new",
         [](Harness &h) {
             h.source.publish({h.meeting(QStringLiteral("n"), 900)});
             h.source.endOwnRefreshes();
         },
         0},
        {"the user refreshes", [](Harness &h) { h.scheduler->refreshNow(); }, 1},
        {"the wall clock is set",
         [](Harness &h) {
             h.clock.setNow(h.clock.now().addSecs(600));
             h.scheduler->timeChanged();
         },
         1},
        {"another time zone",
         [](Harness &h) {
             h.clock.setTimeZone(QTimeZone("Europe/Berlin"));
             h.scheduler->timeChanged();
         },
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.store.plansAhead = true;
        h.source.mayRefreshAlone = true;
        h.source.list = {h.meeting(QStringLiteral("m"), 3000)};
        h.start();
        h.runTo(25.5);
        ASSERT_TRUE(h.source.alone);
        h.source.mayRefreshAlone = false;  // someone follows the refreshes now
        c.end(h);
        EXPECT_FALSE(h.source.alone);
        EXPECT_EQ(h.source.refreshCount, 1 + c.refreshesAtOnce);
        h.clock.advance(9900ms);
        EXPECT_EQ(h.source.refreshCount, 1 + c.refreshesAtOnce);
        h.clock.advance(100ms);
        EXPECT_EQ(h.source.refreshCount, 2 + c.refreshesAtOnce);
        h.clock.advance(20s);
        EXPECT_EQ(h.source.refreshCount, 4 + c.refreshesAtOnce);
        EXPECT_EQ(h.source.ownRefreshAsks, 4);  // the first said yes, the rest no
    }
}

// Stopped or gone, the loop leaves no feed refreshing on its own, and the end
// the source reports wakes nothing.
TEST(MeetingScheduler, StoppingOrDestroyingTheLoopEndsTheFeedsOwnRefreshes)
{
    struct Case {
        const char *name;
        std::function<void(Harness &)> act;  // at 15 s
    };
    const Case cases[] = {
        {"stopped", [](Harness &h) { h.scheduler->stop(); }},
        {"destroyed", [](Harness &h) { h.scheduler.reset(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.store.plansAhead = true;
        h.source.mayRefreshAlone = true;
        Meeting m = h.meeting(QStringLiteral("m"), 600);
        m.participation = ParticipationStatus::declined;
        h.source.list = {m};
        h.start();
        h.runTo(15);
        ASSERT_TRUE(h.source.alone);
        ASSERT_EQ(h.clock.activeTimerCount(), 1);  // the end of the look
        c.act(h);
        EXPECT_EQ(h.source.ownRefreshStops, 1);
        EXPECT_FALSE(h.source.alone);
        EXPECT_EQ(h.clock.activeTimerCount(), 0);
        h.runTo(120);
        EXPECT_EQ(h.source.refreshCount, 1);
        EXPECT_EQ(h.source.ownRefreshAsks, 1);
        if (!h.scheduler)
            continue;
        // Started again, the loop refreshes at once and asks again 10 s later.
        h.scheduler->start();
        EXPECT_EQ(h.source.refreshCount, 2);
        h.runTo(130);
        EXPECT_TRUE(h.source.alone);
        EXPECT_EQ(h.source.ownRefreshStops, 1);
    }
}

// The countdown's first frame is made ahead: asked once, prepareAhead before the
// tick that shows it, with that tick's moment and duration, and released once the
// countdown is on screen. Asking adds no tick.
TEST(MeetingScheduler, PreparesTheCountdownAheadOfItsTickAndReleasesItOnceShown)
{
    Harness h;
    h.store.plansAhead = true;
    const Meeting m = h.meeting(QStringLiteral("m"), 60.2);
    h.source.list = {m};
    MeetingScheduler &s = h.start();
    h.runTo(44.9);
    EXPECT_TRUE(h.presenter.prepared.isEmpty());
    h.runTo(45);
    ASSERT_EQ(h.presenter.prepared.size(), 1);
    EXPECT_EQ(h.presenter.prepared[0].meetingID, m.id);
    EXPECT_EQ(h.presenter.prepared[0].showAt, h.at(50));
    EXPECT_NEAR(h.presenter.prepared[0].duration, 10.2, 1e-9);
    EXPECT_FALSE(s.isTickingEverySecond());
    h.runTo(49.9);
    EXPECT_EQ(h.store.pruneCalls, 0);
    EXPECT_EQ(h.countdowns(), 0);
    EXPECT_EQ(h.presenter.releases, 0);
    h.runTo(50);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_TRUE(h.countdown(0).shown);
    EXPECT_NEAR(h.countdown(0).duration, h.presenter.prepared[0].duration, 1e-9);
    EXPECT_EQ(h.presenter.releases, 1);
    h.finish(0, Reason::countdownEnded);
    h.sound.playing = false;
    h.runTo(120);
    EXPECT_EQ(h.presenter.prepared.size(), 1);
    EXPECT_EQ(h.presenter.releases, 1);
}

// What was made for a countdown that will not come (at least not then) is
// released at once; a meeting that moves is prepared again for its new moment.
TEST(MeetingScheduler, PreparedCountdownThatWillNotComeIsReleased)
{
    struct Case {
        const char *name;
        std::function<void(Harness &, const Meeting &)> act;
        double releasedBy;  // at once (46), or at the countdown's tick (50)
        int countdownsBy60;
        int preparedBy109;
    };
    const Case cases[] = {
        {"skipped in the popover",
         [](Harness &h, const Meeting &m) {
             h.store.dismissed.insert(m.id, h.at(3600));
             h.source.publish({m});
         },
         46, 0, 1},
        {"gone from the feed", [](Harness &h, const Meeting &) { h.source.publish({}); }, 46, 0, 1},
        {"moved a minute later",
         [](Harness &h, const Meeting &) { h.source.publish({h.meeting(QStringLiteral("m"), 120.2)}); }, 46, 0, 2},
        {"sleep mode begins",
         [](Harness &h, const Meeting &) {
             h.store.quietWindows = {{h.at(46), h.at(3600)}};
             h.scheduler->timeChanged();
         },
         46, 0, 1},
        {"the scheduler stops", [](Harness &h, const Meeting &) { h.scheduler->stop(); }, 46, 0, 1},
        {"another meeting's call is open at the tick",
         [](Harness &h, const Meeting &) {
             h.settings->setSkipCountdownIfInAnotherMeeting(true);
             h.presence.anyTab = true;
         },
         50, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.store.plansAhead = true;
        const Meeting m = h.meeting(QStringLiteral("m"), 60.2);
        h.source.list = {m};
        h.start();
        h.runTo(46);
        ASSERT_EQ(h.presenter.prepared.size(), 1);
        c.act(h, m);
        if (c.releasedBy > 46) {
            h.runTo(c.releasedBy - 0.1);
            EXPECT_EQ(h.presenter.releases, 0);
        }
        h.runTo(c.releasedBy);
        EXPECT_EQ(h.presenter.releases, 1);
        h.runTo(60);
        EXPECT_EQ(h.countdowns(), c.countdownsBy60);
        EXPECT_EQ(h.presenter.releases, 1);
        h.runTo(109);
        EXPECT_EQ(h.presenter.prepared.size(), c.preparedBy109);
        if (c.preparedBy109 > 1)
            EXPECT_EQ(h.presenter.prepared.back().showAt, h.at(110));
    }
}

// A full-screen reminder is made ahead like a meeting's countdown, and again
// before it comes back from a snooze; released once it is on screen.
TEST(MeetingScheduler, PreparesAReminderAheadOfItsTickAndAgainBeforeItsSnoozeEnds)
{
    Harness h;
    h.store.plansAhead = true;
    h.settings->setReminderSnoozeMinutes(2);
    const Reminder r = h.reminder(QStringLiteral("Call mum"), 60.2);
    h.store.list = {r};
    MeetingScheduler &s = h.start();
    h.runTo(55.9);
    EXPECT_TRUE(h.presenter.prepared.isEmpty());
    h.runTo(56);
    ASSERT_EQ(h.presenter.prepared.size(), 1);
    EXPECT_EQ(h.presenter.prepared[0].reminderID, r.id);
    EXPECT_EQ(h.presenter.prepared[0].showAt, h.at(61));
    EXPECT_FALSE(s.isTickingEverySecond());
    h.runTo(60.9);
    EXPECT_EQ(h.countdowns(), 0);
    EXPECT_EQ(h.presenter.releases, 0);
    h.runTo(61);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_EQ(h.presenter.releases, 1);
    h.runTo(70);
    h.finish(0, Reason::snoozed);  // back at 190
    h.runTo(184.9);
    EXPECT_EQ(h.presenter.prepared.size(), 1);
    h.runTo(185);
    ASSERT_EQ(h.presenter.prepared.size(), 2);
    EXPECT_EQ(h.presenter.prepared[1].reminderID, r.id);
    EXPECT_EQ(h.presenter.prepared[1].showAt, h.at(190));
    h.runTo(190);
    ASSERT_EQ(h.countdowns(), 2);
    EXPECT_EQ(h.presenter.releases, 2);
    h.finish(1, Reason::acknowledged);
    h.runTo(400);
    EXPECT_EQ(h.presenter.prepared.size(), 2);
}

// The countdown that comes first is the one made ahead: a reminder before a
// meeting, then the meeting while the reminder is on screen; none while a
// meeting's countdown is on screen, as no reminder shows over it.
TEST(MeetingScheduler, PreparesWhicheverCountdownComesFirst)
{
    Harness h;
    h.store.plansAhead = true;
    const Reminder tea = h.reminder(QStringLiteral("Tea"), 30);
    const Reminder later = h.reminder(QStringLiteral("Later"), 47);
    h.store.list = {tea, later};
    const Meeting m = h.meeting(QStringLiteral("m"), 50.2);  // shows at 40
    h.source.list = {m};
    h.start();
    h.runTo(25);
    ASSERT_EQ(h.presenter.prepared.size(), 1);
    EXPECT_EQ(h.presenter.prepared[0].reminderID, tea.id);
    h.runTo(30);
    ASSERT_EQ(h.countdowns(), 1);
    EXPECT_EQ(h.presenter.releases, 1);
    h.runTo(35);
    ASSERT_EQ(h.presenter.prepared.size(), 2);
    EXPECT_EQ(h.presenter.prepared[1].meetingID, m.id);
    EXPECT_EQ(h.presenter.prepared[1].showAt, h.at(40));
    h.runTo(40);
    ASSERT_EQ(h.countdowns(), 2);
    EXPECT_EQ(h.countdown(1).kind, CountdownKind::meeting);
    EXPECT_EQ(h.presenter.releases, 2);
    h.runTo(50);
    EXPECT_EQ(h.presenter.prepared.size(), 2);
}

// A countdown that starts docked (the user is in a call) keeps what was made
// for its screens until it ends: they show if the user restores it. One whose
// meeting came too late to be made ahead is made when it starts.
TEST(MeetingScheduler, DockedCountdownKeepsItsPreparationUntilItEnds)
{
    for (const double arrival : {0.0, 49.2}) {
        SCOPED_TRACE(arrival);
        Harness h;
        h.store.plansAhead = true;
        h.settings->setCountdownCompactInMeeting(true);
        h.presence.inAnyMeeting = true;
        h.start();
        h.runTo(arrival);
        const Meeting m = h.meeting(QStringLiteral("m"), 60.2);
        h.source.publish({m});
        h.runTo(49.9);
        EXPECT_EQ(h.presenter.prepared.size(), arrival > 0 ? 0 : 1);
        h.runTo(50);
        ASSERT_EQ(h.countdowns(), 1);
        EXPECT_TRUE(h.countdown(0).docked);
        ASSERT_EQ(h.presenter.prepared.size(), 1);
        EXPECT_EQ(h.presenter.prepared[0].meetingID, m.id);
        EXPECT_NEAR(h.presenter.prepared[0].duration, 10.2, 1e-9);
        h.runTo(55);
        EXPECT_EQ(h.presenter.releases, 0);
        h.finish(0, Reason::userCancelled);
        h.runTo(56);
        EXPECT_EQ(h.presenter.releases, 1);
        EXPECT_EQ(h.presenter.prepared.size(), 1);
    }
}

// A meeting that comes in shortly before its countdown is prepared at once,
// unless too little time is left for it to be done.
TEST(MeetingScheduler, LateMeetingIsPreparedAtOnceWhileThereIsTime)
{
    struct Case {
        double startAfterArrival;
        int prepared;
    };
    for (const Case c : {Case{13.0, 1}, Case{11.9, 1}, Case{11.0, 0}, Case{10.4, 0}, Case{30.0, 0}}) {
        SCOPED_TRACE(c.startAfterArrival);
        Harness h;
        h.store.plansAhead = true;
        h.start();
        h.runTo(100);
        h.source.publish({h.meeting(QStringLiteral("m"), 100 + c.startAfterArrival)});
        EXPECT_EQ(h.presenter.prepared.size(), c.prepared);
    }
}
