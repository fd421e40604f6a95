/*
 * Drives a countdown model through whole runs on a fake clock and checks the digits, the fraction
 * and which callbacks fire. Time passes in step(), which advances the clock and then runs the
 * event loop, because ticks and the shared Esc signal arrive as queued events. Recorder turns
 * callbacks into an ordered list of names, so a test can compare what ran, in what order and how
 * often. The central rule under test is that a countdown finishes once: later starts, clicks, Esc
 * or clock steps must not finish it again.
 */
#include "countdown/CountdownViewModel.h"
#include "model/AppEvents.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

namespace {
using Kind = CountdownViewModel::Kind;
using namespace std::chrono_literals;

Meeting sample()
{
    // Start and end stay unset because the length of a run comes from the duration passed to the
    // model, not from the meeting.
    Meeting m;
    m.id = QStringLiteral("u@1");
    m.title = QStringLiteral("Sync");
    m.meetingURL = QUrl(QStringLiteral("https://meet.example.com/x"));
    return m;
}

// Moves the clock in timer steps and lets each posted tick run.
void step(FakeClock &clock, std::chrono::milliseconds total)
{
    // Events are processed after each 50 ms advance, so ticks are handled one by one as in a real
    // run. The last advance is cut to what is left, which keeps totals exact: 120 ms becomes 50,
    // 50 and 20.
    for (auto done = 0ms; done < total; done += 50ms) {
        clock.advance(std::min(50ms, total - done));
        QCoreApplication::processEvents();
    }
}

// Records which callbacks ran, in order.
struct Recorder {
    // The callbacks wired below capture this recorder, so it must not be copied or moved while the
    // model can still call back.
    std::vector<std::string> calls;
    void wire(CountdownViewModel &m)
    {
        m.onComplete = [this] { calls.push_back("complete"); };
        m.onCancel = [this] { calls.push_back("cancel"); };
        m.onJoinNow = [this] { calls.push_back("join"); };
        m.onSnooze = [this] { calls.push_back("snooze"); };
        m.onAcknowledge = [this] { calls.push_back("acknowledge"); };
        m.onMinimize = [this] { calls.push_back("minimize"); };
        m.onRestore = [this] { calls.push_back("restore"); };
    }
};
}  // namespace

TEST(CountdownViewModel, TenSecondMeetingCountsDownAndCompletesOnce)
{
    FakeClock clock;
    CountdownViewModel m(sample(), Kind::meeting, 10, clock);
    Recorder r;
    r.wire(m);
    EXPECT_EQ(m.remaining(), 10);
    EXPECT_DOUBLE_EQ(m.fractional(), 1.0);
    m.start();
    // Whole seconds as the digits show them, at a few points of the run.
    const std::pair<int, int> table[] = {{950, 10}, {1000, 9}, {1050, 9}, {5000, 5}, {9000, 1}, {9950, 1}};
    // The table holds times since the start while step() takes a length, so each round advances by
    // the difference. Digits round up: at 950 ms 9.05 s are left and show as 10, at 1000 ms
    // exactly 9 show as 9, and at 9950 ms the last 0.05 s still show as 1.
    int at = 0;
    for (auto [ms, expected] : table) {
        step(clock, std::chrono::milliseconds(ms - at));
        at = ms;
        EXPECT_EQ(m.remaining(), expected) << "at " << ms << " ms";
        EXPECT_NEAR(m.fractional(), 1.0 - ms / 10000.0, 0.0011) << "at " << ms << " ms";
    }
    EXPECT_TRUE(r.calls.empty());
    // This brings the run from 9950 ms to exactly 10000 ms, the tick on which it completes. The
    // fraction must then be exactly 0, not merely close to it.
    step(clock, 50ms);
    EXPECT_EQ(m.remaining(), 0);
    EXPECT_EQ(m.fractional(), 0.0);
    EXPECT_EQ(r.calls, std::vector<std::string>{"complete"});
    EXPECT_FALSE(m.isRunning());
    // A cancel or Esc after the end finds nothing (and, like any cancel, takes
    // join with it; the matrix below has join alone after the end).
    m.cancel();
    Q_EMIT AppEvents::shared().countdownEscape();
    QCoreApplication::processEvents();
    m.joinNow();
    EXPECT_EQ(r.calls, std::vector<std::string>{"complete"});
    step(clock, 2000ms);
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST(CountdownViewModel, InitialValuesAndShortDurations)
{
    FakeClock clock;
    struct Case {
        Kind kind;
        double duration;
        int remaining;
    };
    // Durations round up to whole seconds, so 2.2 gives 3 and 0.4 gives 1. A meeting shows at
    // least 1 even for a duration of 0, whereas a reminder of zero or negative length shows 0.
    // None is due before start().
    for (const Case &c : {Case{Kind::meeting, 0.4, 1}, Case{Kind::meeting, 0, 1}, Case{Kind::meeting, 2.2, 3},
                          Case{Kind::reminder, 0, 0}, Case{Kind::reminder, -3, 0}, Case{Kind::reminder, 5, 5}}) {
        CountdownViewModel m(sample(), c.kind, c.duration, clock);
        EXPECT_EQ(m.remaining(), c.remaining) << c.duration;
        EXPECT_EQ(m.fractional(), 1.0);
        EXPECT_FALSE(m.isDue());
    }

    CountdownViewModel m(sample(), Kind::meeting, 0.4, clock);
    int completed = 0;
    m.onComplete = [&] { ++completed; };
    m.start();
    // The run ends after the real 0.4 s, not after the full second that the digits showed at
    // first.
    step(clock, 400ms);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m.remaining(), 0);
}

TEST(CountdownViewModel, RemindersBecomeDueInsteadOfCallingBack)
{
    FakeClock clock;
    CountdownViewModel now(sample(), Kind::reminder, 0, clock);
    Recorder r;
    r.wire(now);
    // With no time to wait, the reminder becomes due inside start() itself, so the checks need no
    // step() and no timer may be left active.
    now.start();
    EXPECT_TRUE(now.isDue());
    EXPECT_EQ(now.remaining(), 0);
    EXPECT_EQ(now.fractional(), 0.0);
    EXPECT_FALSE(now.isRunning());
    EXPECT_EQ(clock.activeTimerCount(), 0);

    CountdownViewModel later(sample(), Kind::reminder, 5, clock);
    Recorder r2;
    r2.wire(later);
    later.start();
    step(clock, 4000ms);
    EXPECT_EQ(later.remaining(), 1);
    EXPECT_FALSE(later.isDue());
    step(clock, 1000ms);
    EXPECT_TRUE(later.isDue());
    EXPECT_EQ(later.fractional(), 0.0);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_TRUE(r2.calls.empty());
}

// Every finishing path, then every rival after it: exactly one callback runs.
TEST(CountdownViewModel, ExactlyOnceMatrix)
{
    using Action = void (CountdownViewModel::*)();
    // Pointers to members let one loop call the finishing methods by table entry. They share the
    // signature void() for that reason.
    struct Case {
        Kind kind;
        Action first;  // none: the countdown runs out by itself
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {Kind::meeting, &CountdownViewModel::joinNow, {"join"}},
        {Kind::meeting, &CountdownViewModel::cancel, {"cancel"}},
        // Only join outlives the end (its owner refuses it), so the rivals add just that.
        {Kind::meeting, nullptr, {"complete", "join"}},
        {Kind::reminder, &CountdownViewModel::snooze, {"snooze"}},
        {Kind::reminder, &CountdownViewModel::acknowledge, {"acknowledge"}},
        {Kind::reminder, &CountdownViewModel::cancel, {"snooze"}},
    };
    // joinNow has to come first. After a completed run a cancel also uses up the join, so with
    // cancel ahead of it the third case would record just "complete".
    const Action all[] = {&CountdownViewModel::joinNow, &CountdownViewModel::cancel, &CountdownViewModel::snooze,
                          &CountdownViewModel::acknowledge};
    for (const Case &c : cases) {
        FakeClock clock;
        CountdownViewModel m(sample(), c.kind, 10, clock);
        Recorder r;
        r.wire(m);
        m.start();
        // The first action comes in the middle of the run, at 500 ms. For the null entry another
        // 10 s pass instead, which takes the 10 s countdown beyond its end.
        step(clock, 500ms);
        if (c.first)
            (m.*c.first)();
        else
            step(clock, 10000ms);
        for (Action rival : all)
            (m.*rival)();
        Q_EMIT AppEvents::shared().countdownEscape();
        // 12 s is longer than the whole countdown, so a timer that survived the first action would
        // show up here as an extra "complete".
        step(clock, 12000ms);
        EXPECT_EQ(r.calls, c.expected) << c.expected.front();
        EXPECT_FALSE(m.isRunning());
        EXPECT_EQ(clock.activeTimerCount(), 0);
    }
}

TEST(CountdownViewModel, StartingADueReminderAgainChangesNothing)
{
    FakeClock clock;
    CountdownViewModel m(sample(), Kind::reminder, 0, clock);
    Recorder r;
    r.wire(m);
    m.start();
    step(clock, 300ms);
    m.start();
    EXPECT_TRUE(m.isDue());
    EXPECT_EQ(m.remaining(), 0);
    EXPECT_EQ(m.fractional(), 0.0);
    EXPECT_EQ(clock.activeTimerCount(), 0);
    EXPECT_TRUE(r.calls.empty());
    // Snoozing finishes the reminder for good: the start() that follows must not revive it, and
    // neither acknowledge() nor Esc may add a second callback.
    m.snooze();
    m.start();
    m.acknowledge();
    Q_EMIT AppEvents::shared().countdownEscape();
    step(clock, 1000ms);
    EXPECT_EQ(r.calls, std::vector<std::string>{"snooze"});
}

TEST(CountdownViewModel, EscCancelsMeetingsAndSnoozesReminders)
{
    FakeClock clock;
    CountdownViewModel meeting(sample(), Kind::meeting, 10, clock);
    CountdownViewModel reminder(sample(), Kind::reminder, 0, clock);
    Recorder rm, rr;
    rm.wire(meeting);
    rr.wire(reminder);
    meeting.start();
    reminder.start();
    // The signal is shared by the whole application, so this one emission reaches both models. The
    // second emission below checks that neither reacts twice.
    Q_EMIT AppEvents::shared().countdownEscape();
    // Delivered queued: nothing has happened inside the emitting call.
    EXPECT_TRUE(rm.calls.empty());
    QCoreApplication::processEvents();
    Q_EMIT AppEvents::shared().countdownEscape();
    QCoreApplication::processEvents();
    EXPECT_EQ(rm.calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(rr.calls, std::vector<std::string>{"snooze"});
}

TEST(CountdownViewModel, CallbacksMayReleaseTheModel)
{
    FakeClock clock;
    auto *m = new CountdownViewModel(sample(), Kind::meeting, 1, clock);
    int completed = 0;
    m->onComplete = [&] {
        ++completed;
        delete m;  // the worst an owner can do: the tick must not touch the model afterwards
    };
    m->start();
    // The model is gone after 1000 ms. The remaining 500 ms give a leftover timer or queued tick
    // the chance to touch the deleted object.
    step(clock, 1500ms);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(clock.activeTimerCount(), 0);
}

TEST(CountdownViewModel, StartTwiceRestartsWithOneTimer)
{
    FakeClock clock;
    CountdownViewModel m(sample(), Kind::meeting, 10, clock);
    int completed = 0;
    m.onComplete = [&] { ++completed; };
    m.start();
    step(clock, 4000ms);
    EXPECT_EQ(m.remaining(), 6);
    // Starting again goes back to the full length instead of carrying on from 6, so one second
    // later 9 are left. The timer count shows that the first run's timer was replaced, not joined
    // by a second one.
    m.start();
    EXPECT_EQ(clock.activeTimerCount(), 1);
    step(clock, 1000ms);
    EXPECT_EQ(m.remaining(), 9);
    step(clock, 9000ms);
    EXPECT_EQ(completed, 1);
}

TEST(CountdownViewModel, WallClockChangesDoNotMoveTheCountdown)
{
    FakeClock clock;
    CountdownViewModel m(sample(), Kind::meeting, 10, clock);
    m.start();
    step(clock, 2000ms);
    // A countdown measured by wall time would jump to its end here and gain two hours below.
    // Instead 2.1 s and then 2.2 s have passed, leaving 7.9 and 7.8, both shown as 8.
    clock.setNow(clock.now().addSecs(3600));
    step(clock, 100ms);
    EXPECT_EQ(m.remaining(), 8);
    clock.setNow(clock.now().addSecs(-7200));
    step(clock, 100ms);
    EXPECT_EQ(m.remaining(), 8);
}

TEST(CountdownViewModel, FractionStaysInRangeAndChangesAreOnlyAnnouncedWhenReal)
{
    FakeClock clock;
    CountdownViewModel m(sample(), Kind::meeting, 30, clock);
    int remainingSignals = 0, fractionSignals = 0;
    QObject::connect(&m, &CountdownViewModel::remainingChanged, [&] { ++remainingSignals; });
    QObject::connect(&m, &CountdownViewModel::fractionalChanged, [&](double f) {
        ++fractionSignals;
        EXPECT_GE(f, 0.0);
        EXPECT_LE(f, 1.0);
    });
    m.start();
    // The extra second checks for silence after the end. Going from 30 to 0 takes 30 changes of
    // the digits, with none announced for the initial value. 31 s make 620 clock steps, so the
    // upper bound allows one fraction signal per step.
    step(clock, 31000ms);
    EXPECT_EQ(remainingSignals, 30);
    EXPECT_LE(fractionSignals, 620);
    EXPECT_GT(fractionSignals, 500);
}
