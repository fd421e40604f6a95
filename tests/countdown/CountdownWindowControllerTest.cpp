/*
 * Checks how a countdown controller opens, docks, restores and finishes, with fakes in place of
 * the clock, screens, panels, links and sound. A test writes settings, builds a controller or a
 * presenter handle from deps(), shows it, acts through the view model, the escape signal or the
 * fake clock, and then reads the panel log, the opened links and the reported reasons. Log entries
 * are read by index, so the order in which panels are made matters. The log and the reasons keep
 * growing within a test unless it clears them.
 */
#include "CountdownFakes.h"

#include "model/AppEvents.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {
using Reason = CountdownWindowController::FinishReason;
using Kind = PanelFactory::Kind;
using namespace std::chrono_literals;

// GoogleTest builds a new fixture for each test, so logs and reasons do not carry over between
// tests; loops over cases inside one test must clear what they read. A controller held in a test
// body is destroyed before these members, so the raw pointers it was given stay valid.
class ControllerTest : public ::testing::Test {
protected:
    FakeClock clock;
    std::unique_ptr<SettingsStore> settings = makeTestSettings();
    // The ids are 1001, 1002 and 1003. The frames expected below put the screens' right edges at x
    // = 1920, 4480 and 5760, the middle one being the main screen.
    std::shared_ptr<FakeScreens> screens = FakeScreens::three();
    std::shared_ptr<FakePanels> panels = std::make_shared<FakePanels>();
    std::shared_ptr<FakeLinks> links = std::make_shared<FakeLinks>();
    FakeSound sound;
    std::vector<Reason> reasons;

    // Screens, panels and links are shared with the controller, so a test can change the screen
    // list before building one and read the logs afterwards.
    CountdownWindowController::Dependencies deps()
    {
        CountdownWindowController::Dependencies d;
        d.settings = settings.get();
        d.sound = &sound;
        d.clock = &clock;
        d.screens = screens;
        d.panels = panels;
        d.links = links;
        return d;
    }
    // Passing std::nullopt leaves meetingURL unset, which is how a meeting without a link is made.
    Meeting meeting(std::optional<QString> link = QStringLiteral("https://meet.example.com/abc"))
    {
        Meeting m;
        m.id = QStringLiteral("m@1");
        m.title = QStringLiteral("Planning");
        if (link)
            m.meetingURL = QUrl(*link);
        return m;
    }
    std::unique_ptr<CountdownWindowController> show(std::unique_ptr<CountdownWindowController> c)
    {
        // Set before show(), so that no finish can go unrecorded.
        c->onFinished = [this](Reason r) { reasons.push_back(r); };
        c->show();
        // Started by hand, so that a later check that nothing is playing proves the controller
        // stopped it.
        sound.play(AlertSound{QStringLiteral("chime")});
        return c;
    }
    // Moves time in 50 ms slices and runs the event loop after each, so queued work is done before
    // the next slice. A total that is no multiple of 50 rounds up: 120 ms would advance 150.
    void step(std::chrono::milliseconds total)
    {
        for (auto done = 0ms; done < total; done += 50ms) {
            clock.advance(50ms);
            QCoreApplication::processEvents();
        }
    }
};
}  // namespace

TEST_F(ControllerTest, FullScreenPanelsOnTheChosenScreens)
{
    struct Case {
        bool all;
        QList<qint64> ids;
        std::vector<qint64> expected;
    };
    // The first row pairs the all-screens flag with a list of one, to show that the flag wins over
    // the list.
    const Case cases[] = {
        {true, {1002}, {1001, 1002, 1003}},
        {false, {1002}, {1002}},
        {false, {1003, 1001}, {1001, 1003}},  // the system's order, not the list's
        {false, {77, 78}, {1001, 1002, 1003}},  // none connected: every screen
        {false, {}, {1001, 1002, 1003}},
    };
    for (const Case &c : cases) {
        settings->setCountdownAllScreens(c.all);
        settings->setCountdownScreenIDs(c.ids);
        panels->log->entries.clear();
        auto ctl = show(CountdownWindowController::forMeeting(meeting(), 10, false, deps()));
        std::vector<qint64> got;
        for (const auto &e : panels->log->entries) {
            EXPECT_EQ(e.kind, Kind::fullScreen);
            EXPECT_TRUE(e.shown);
            got.push_back(e.screen);
            for (const auto &s : screens->list)
                if (s.number == e.screen)
                    EXPECT_EQ(e.frame, s.frame);
        }
        EXPECT_EQ(got, c.expected);
        ctl->finish(false, Reason::userCancelled);
    }
}

TEST_F(ControllerTest, ReminderScreensAndCompactCards)
{
    settings->setReminderAllScreens(false);
    settings->setReminderScreenIDs({1001, 1003});
    // The countdown's own screens are set to a different one, so reading the wrong pair of
    // settings would give one card on 1002 instead of two.
    settings->setCountdownAllScreens(false);
    settings->setCountdownScreenIDs({1002});
    Reminder r;
    r.id = QUuid::createUuid();
    r.title = QStringLiteral("Stretch");
    r.fireDate = clock.now();
    r.repeatRule = ReminderRepeat::daily;
    auto ctl = show(CountdownWindowController::forReminder(r, true, -5, deps()));
    // The lead of -5 is limited to zero, so the reminder is due as soon as it is shown.
    EXPECT_EQ(ctl->duration(), 0.0);
    EXPECT_EQ(ctl->meeting().title, QStringLiteral("Stretch"));
    EXPECT_TRUE(ctl->meeting().isRecurring);
    EXPECT_EQ(ctl->meeting().id, ctl->meeting().uid);
    ASSERT_EQ(panels->log->entries.size(), 2u);
    // Cards sit 4 points from the bottom-right corner of each screen's visible frame.
    EXPECT_EQ(panels->log->entries[0].frame, QRect(1920 - 348 - 4, 1080 - 190 - 4, 348, 190));
    // x is 5760 - 348 - 4 = 5408 and y is 1024 - 190 - 4 = 830. The sums use left plus width,
    // because QRect::right() is one less than that.
    EXPECT_EQ(panels->log->entries[1].frame, QRect(4480 + 1280 - 348 - 4, 1024 - 190 - 4, 348, 190));
    EXPECT_EQ(panels->count(Kind::compactCard), 2);
    EXPECT_TRUE(ctl->viewModel()->isDue());

    // Esc snoozes a reminder; the cards fade out.
    Q_EMIT AppEvents::shared().countdownEscape();
    QCoreApplication::processEvents();
    EXPECT_EQ(reasons, std::vector<Reason>{Reason::snoozed});
    EXPECT_TRUE(panels->log->entries[0].retired && panels->log->entries[0].animated);
}

TEST_F(ControllerTest, DockAndRestore)
{
    auto ctl = show(CountdownWindowController::forMeeting(meeting(), 30, false, deps()));
    ASSERT_EQ(panels->log->entries.size(), 3u);
    EXPECT_TRUE(sound.playing);

    ctl->viewModel()->onMinimize();
    ctl->viewModel()->onMinimize();  // a second dock makes no second widget
    EXPECT_FALSE(sound.playing);
    // The widget follows the three full-screen panels in the log, hence index 3 below.
    EXPECT_EQ(panels->count(Kind::mini), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(panels->log->entries[i].shown);
    // 18 points from the bottom-right corner of the main screen, which is a target.
    EXPECT_EQ(panels->log->entries[3].frame, QRect(1920 + 2560 - 292 - 18, 30 + 1410 - 164 - 18, 292, 164));
    // Docking hides the panels but does not pause the countdown.
    EXPECT_TRUE(ctl->viewModel()->isRunning());

    // Counted after docking, which itself stops the sound, so the check below sees only what
    // restoring does.
    const int stops = sound.stops;
    ctl->viewModel()->onRestore();
    EXPECT_TRUE(panels->log->entries[3].retired);
    EXPECT_EQ(sound.stops, stops);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(panels->log->entries[i].shown);
    EXPECT_EQ(ctl->miniWindow(), nullptr);

    // Restore without a mini widget brings the panels forward again.
    ctl->restore();
    // Three times to the front: the first show, the return from the dock and this restore.
    EXPECT_EQ(panels->log->entries[0].fronted, 3);

    // Finishing while docked fades the mini widget too.
    ctl->minimize();
    // No fake time has passed before this, so 30 s is exactly the whole countdown. The second dock
    // made a new widget, entry 4, since entry 3 was retired by the restore.
    step(30000ms);
    EXPECT_EQ(reasons, std::vector<Reason>{Reason::countdownEnded});
    EXPECT_TRUE(panels->log->entries[4].retired && panels->log->entries[4].animated);
}

TEST_F(ControllerTest, StartDockedShowsOnlyTheMiniWidget)
{
    settings->setCountdownAllScreens(false);
    settings->setCountdownScreenIDs({1003});
    auto ctl = show(CountdownWindowController::forMeeting(meeting(), 10, true, deps()));
    ASSERT_EQ(panels->log->entries.size(), 2u);
    // The full-screen panel is made at once but stays hidden and is never brought forward;
    // restore() later shows this same entry.
    EXPECT_FALSE(panels->log->entries[0].shown);
    EXPECT_EQ(panels->log->entries[0].fronted, 0);
    EXPECT_EQ(panels->log->entries[1].kind, Kind::mini);
    // The main screen is not a target: the first target's corner.
    EXPECT_EQ(panels->log->entries[1].frame, QRect(4480 + 1280 - 292 - 18, 30 + 994 - 164 - 18, 292, 164));
    ctl->restore();
    EXPECT_TRUE(panels->log->entries[0].shown);
}

TEST_F(ControllerTest, JoinOpensOnlyWebLinksAndFinishesOnce)
{
    struct Case {
        std::optional<QString> link;
        bool opened;
    };
    // Only http and https links open, in any letter case. A refused or absent link still finishes
    // as userJoined.
    const Case cases[] = {
        {QStringLiteral("https://meet.example.com/abc"), true},
        {QStringLiteral("HTTP://meet.example.com/abc"), true},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("zoommtg://zoom.us/join?confno=1"), false},
        {std::nullopt, false},
    };
    for (const Case &c : cases) {
        links->opened.clear();
        reasons.clear();
        auto ctl = show(CountdownWindowController::forMeeting(meeting(c.link), 10, false, deps()));
        // Fetched before joining, because viewModel() returns null once the controller has
        // finished.
        CountdownViewModel *model = ctl->viewModel();
        auto keep = panels->models.back();  // as the fading views hold it
        model->joinNow();
        EXPECT_EQ(links->opened.size(), c.opened ? 1 : 0) << (c.link ? c.link->toStdString() : "none");
        EXPECT_EQ(reasons, std::vector<Reason>{Reason::userJoined});
        EXPECT_FALSE(sound.playing);
        // Clicks during the fade reach nothing: no second link, no second finish.
        model->joinNow();
        model->cancel();
        ctl->joinMeeting();
        ctl->finish(true, Reason::userCancelled);
        EXPECT_EQ(links->opened.size(), c.opened ? 1 : 0);
        EXPECT_EQ(reasons.size(), 1u);
    }
}

TEST_F(ControllerTest, EveryPathFinishesExactlyOnce)
{
    struct Case {
        const char *name;
        std::function<void(CountdownWindowController &)> act;
        Reason expected;
    };
    // The "end" case steps 11 s, past the 10 s duration; the others finish without the clock
    // moving.
    const std::vector<Case> cases = {
        {"end", [this](CountdownWindowController &) { step(11000ms); }, Reason::countdownEnded},
        {"decline", [](CountdownWindowController &c) { c.viewModel()->cancel(); }, Reason::userCancelled},
        {"esc",
         [](CountdownWindowController &) {
             Q_EMIT AppEvents::shared().countdownEscape();
             QCoreApplication::processEvents();
         },
         Reason::userCancelled},
        {"join", [](CountdownWindowController &c) { c.viewModel()->joinNow(); }, Reason::userJoined},
        {"stop", [](CountdownWindowController &c) { c.finish(false, Reason::userCancelled); }, Reason::userCancelled},
    };
    for (const Case &c : cases) {
        reasons.clear();
        auto ctl = show(CountdownWindowController::forMeeting(meeting(), 10, false, deps()));
        c.act(*ctl);
        // Everything else that could still arrive.
        step(12000ms);
        Q_EMIT AppEvents::shared().countdownEscape();
        QCoreApplication::processEvents();
        // No case expects snoozed, so a second report would show up in the list of reasons.
        ctl->finish(true, Reason::snoozed);
        // Shown again once finished: nothing comes back.
        const auto made = panels->log->entries.size();
        ctl->show();
        // Longer than the 10 s duration, so a countdown wrongly started again would have time to
        // end and report.
        step(12000ms);
        EXPECT_EQ(panels->log->entries.size(), made) << c.name;
        EXPECT_EQ(reasons, std::vector<Reason>{c.expected}) << c.name;
        EXPECT_EQ(ctl->viewModel(), nullptr);
        EXPECT_TRUE(ctl->windows().empty());
        // A timer left on the clock would mean that a finished controller could still be woken.
        EXPECT_EQ(clock.activeTimerCount(), 0) << c.name;
    }
}

TEST_F(ControllerTest, OwnerMayReleaseTheControllerInsideOnFinished)
{
    // The callback below takes over deletion, so the unique_ptr must let go first; the show()
    // helper would delete the controller a second time.
    auto *ctl = CountdownWindowController::forMeeting(meeting(), 10, false, deps()).release();
    int finished = 0;
    ctl->onFinished = [&](Reason) {
        ++finished;
        // Deletion is deferred because the controller is still running the code that called this.
        ctl->deleteLater();
    };
    ctl->show();
    auto model = panels->models.back();
    model->joinNow();
    // processEvents() alone does not deliver deferred deletions here, outside a running event
    // loop, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // The controller is gone; callbacks that still arrive do nothing.
    model->joinNow();
    // The callback may have been cleared by now, so it is called only if set.
    model->onRestore ? model->onRestore() : void();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(links->opened.size(), 1);
}

TEST_F(ControllerTest, NoScreenAtAll)
{
    // With no screen there is no full-screen panel, and the widget is placed in an assumed area of
    // 1440 x 900: x = 1130, y = 718.
    screens->list.clear();
    auto ctl = show(CountdownWindowController::forMeeting(meeting(), 10, true, deps()));
    ASSERT_EQ(panels->log->entries.size(), 1u);
    EXPECT_EQ(panels->log->entries[0].frame, QRect(1440 - 292 - 18, 900 - 164 - 18, 292, 164));
    ctl->viewModel()->cancel();
    EXPECT_EQ(reasons, std::vector<Reason>{Reason::userCancelled});
}

// The scheduler's view: handles that it may drop inside their own finish report.
TEST_F(ControllerTest, PresenterHandlesForTheScheduler)
{
    WindowCountdownPresenter presenter([this] { return deps(); });
    std::unique_ptr<CountdownHandle> handle = presenter.makeMeetingCountdown(meeting(), 10, false);
    EXPECT_EQ(handle->kind(), CountdownKind::meeting);
    EXPECT_FALSE(handle->reminderID());
    int finished = 0;
    handle->setOnFinished([&](CountdownFinishReason reason) {
        ++finished;
        EXPECT_EQ(reason, CountdownFinishReason::userJoined);
        // The handle is destroyed while its own report is still running, so nothing after this may
        // use it.
        handle.reset();  // as the scheduler does
    });
    handle->show();
    ASSERT_EQ(panels->log->entries.size(), 3u);
    // Held separately, so that the second join below can still be made after the handle is gone.
    auto model = panels->models.back();
    model->joinNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    model->joinNow();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(links->opened.size(), 1);

    Reminder r;
    r.id = QUuid::createUuid();
    r.title = QStringLiteral("Tea");
    auto reminder = presenter.makeReminderCountdown(r, true, 0);
    EXPECT_EQ(reminder->kind(), CountdownKind::reminder);
    EXPECT_EQ(reminder->reminderID(), r.id);
    // Hides the fixture's member of the same name; these reasons come from the handle.
    std::vector<CountdownFinishReason> reasons;
    reminder->setOnFinished([&](CountdownFinishReason reason) { reasons.push_back(reason); });
    reminder->show();
    reminder->finish(false, CountdownFinishReason::snoozed);
    // The first reason stands, and a later finish with another one is not reported.
    reminder->finish(false, CountdownFinishReason::acknowledged);
    EXPECT_EQ(reasons, std::vector<CountdownFinishReason>{CountdownFinishReason::snoozed});
}
