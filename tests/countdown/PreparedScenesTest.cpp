#include "CountdownFakes.h"

#include "countdown/CountdownViews.h"
#include "countdown/LeaderLayoutScene.h"
#include "countdown/PreparedScenes.h"
#include "countdown/SceneStill.h"
#include "countdown/SystemCountdownPorts.h"
#include "platform/NonactivatingPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
Meeting meeting(const QString &id)
{
    Meeting m;
    m.id = id;
    m.title = QStringLiteral("Weekly product sync with the design team");
    m.meetingURL = QUrl(QStringLiteral("https://meet.example.com/sync"));
    return m;
}

// The frame `t` seconds after the first, as the panels move it on.
SceneFrame later(const SceneFrame &first, const SettingsStore &settings, double t)
{
    SceneFrame f = first;
    f.time.clock += t;
    f.time.sinceAppeared = t;
    f.state.exactRemaining = std::max(0.0, first.state.duration - t);
    f.state.remaining = std::max(1, int(std::ceil(f.state.exactRemaining)));
    f.state.fractional = f.state.exactRemaining / f.state.duration;
    if (f.state.remaining != first.state.remaining) {
        f.time.previousRemaining = f.state.remaining + 1;
        f.time.sinceRemainingChanged = t - (first.state.duration - f.state.remaining);
    }
    f.nextPalette.reset();
    if (f.state.kind == CountdownViewModel::Kind::reminder)
        return f;
    f.palette = meetingPalette(&settings, f.state.remaining);
    if (const ScenePalette next = meetingPalette(&settings, f.state.remaining - 1); !(next == f.palette))
        f.nextPalette = next;
    return f;
}

// Paints the frames as a panel does, the damage of each over the last, and
// returns the screen after each.
std::vector<QImage> run(ScreenScene &scene, const std::vector<SceneFrame> &frames, double ratio)
{
    QImage screen((frames.front().size * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::magenta);
    std::vector<QImage> shots;
    for (const SceneFrame &f : frames) {
        const QRegion damage = scene.damage(f);
        {
            QPainter p(&screen);
            paintSceneRegion(p, scene, f, damage);
        }
        // Pictures made ahead for the next palette are in before the next frame, in both runs alike.
        LeaderLayoutScene::aheadPool().waitForDone();
        shots.push_back(screen.copy());
    }
    return shots;
}

std::vector<NonactivatingPanel *> panels(bool shown)
{
    std::vector<NonactivatingPanel *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<NonactivatingPanel *>(w); p && p->isVisible() == shown && !p->isRetired())
            list.push_back(p);
    return list;
}

// What the window's buffer holds: what goes to the screen.
QImage buffer(NonactivatingPanel *window)
{
    QBackingStore *store = window->backingStore();
    store->beginPaint(QRegion());
    const QImage copy = static_cast<const QImage *>(store->paintDevice())->copy();
    store->endPaint();
    return copy;
}

// Two screens of two sizes.
std::shared_ptr<FakeScreens> twoScreens()
{
    auto screens = std::make_shared<FakeScreens>();
    screens->list = {{1, QRect(0, 0, 640, 400), QRect(0, 0, 640, 400), true},
                     {2, QRect(640, 0, 480, 320), QRect(640, 0, 480, 320), false}};
    return screens;
}

CountdownWindowController::Dependencies dependencies(FakeClock &clock, SettingsStore *settings,
                                                     std::shared_ptr<FakeScreens> screens)
{
    CountdownWindowController::Dependencies deps;
    deps.settings = settings;
    deps.clock = &clock;
    deps.screens = std::move(screens);
    deps.panels = std::make_shared<WidgetPanelFactory>(settings);
    deps.links = std::make_shared<FakeLinks>();
    return deps;
}
}  // namespace

// The pictures a scene made ahead on the worker are the ones it would have
// made on its first frame: frame by frame, a prepared scene paints the same
// pixels as a new one, the first frame included.
TEST(PreparedScenes, APreparedSceneDrawsWhatANewOneDraws)
{
    struct Case {
        const char *name;
        CountdownLayout layout;
        ColorThemeID theme;
        QSize size;
        double ratio;
        CountdownViewModel::Kind kind = CountdownViewModel::Kind::meeting;
    };
    const Case cases[] = {
        {"ring", CountdownLayout::ring, ColorThemeID::mivora, {1280, 720}, 1},
        {"ring at twice the pixels", CountdownLayout::ring, ColorThemeID::mivora, {640, 400}, 2},
        {"trace", CountdownLayout::trace, ColorThemeID::violet, {1280, 720}, 1},
        {"leader", CountdownLayout::leader, ColorThemeID::mivora, {1280, 720}, 1},
        {"leader with Colors", CountdownLayout::leader, ColorThemeID::colors, {1280, 720}, 1},
        {"coin", CountdownLayout::coin, ColorThemeID::mivora, {1280, 720}, 1},
        {"unloading", CountdownLayout::unloading, ColorThemeID::blue, {1280, 720}, 1},
        {"reminder", CountdownLayout::coin, ColorThemeID::mivora, {1280, 720}, 1, CountdownViewModel::Kind::reminder},
    };
    // The rate of the slow layers follows measured costs; both runs keep to its base rate.
    const SlowLayerRate::PaintingAhead steadyRate;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        auto settings = makeTestSettings();
        settings->setCountdownLayout(c.layout);
        settings->setColorTheme(c.theme, c.layout);
        const CountdownViewModel model(meeting(QStringLiteral("p@1")), c.kind, 10.3, clock);
        const SceneFrame first = firstFullScreenFrame(model, settings.get(), c.size, 2.0);
        std::vector<SceneFrame> frames;
        for (double t : {0.0, 1 / 60.0, 2 / 60.0, 0.1, 0.25, 0.31, 0.5, 1.0, 1.3, 1.32, 1.6})
            frames.push_back(later(first, *settings, t));

        PreparedScenes::prepare(QStringLiteral("p@1"), {{first, c.ratio}});
        PreparedScenes::waitForPainting();
        LeaderLayoutScene::aheadPool().waitForDone();
        std::unique_ptr<ScreenScene> prepared = PreparedScenes::take(QStringLiteral("p@1"), c.kind, c.size, c.ratio, c.layout);
        ASSERT_TRUE(prepared);
        const std::vector<QImage> withPreparing = run(*prepared, frames, c.ratio);
        const std::unique_ptr<ScreenScene> fresh = makeScreenScene(c.kind);
        const std::vector<QImage> without = run(*fresh, frames, c.ratio);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const QImage &a = withPreparing[i], &b = without[i];
            if (a == b)
                continue;
            QRect box;
            int worst = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                    const int d = std::max({std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                            std::abs(qBlue(pa) - qBlue(pb))});
                    if (d > 0) {
                        box |= QRect(x, y, 1, 1);
                        worst = std::max(worst, d);
                    }
                }
            ADD_FAILURE() << "frame " << i << " differs in " << box.x() << "," << box.y() << " " << box.width() << "x"
                          << box.height() << ", by " << worst << " levels";
        }
    }
}

// The panels of the meeting take the scenes prepared for their size as they
// come on screen; other meetings' panels, another layout and a release leave
// or drop them.
TEST(PreparedScenes, PanelsOfTheMeetingTakeThemAndAReleaseDropsTheRest)
{
    FakeClock clock;
    auto settings = makeTestSettings();
    settings->setCountdownLayout(CountdownLayout::leader);
    auto screens = std::make_shared<FakeScreens>();
    screens->list = {{1, QRect(0, 0, 640, 400), QRect(0, 0, 640, 400), true},
                     {2, QRect(640, 0, 640, 400), QRect(640, 0, 640, 400), false},
                     {3, QRect(1280, 0, 480, 320), QRect(1280, 0, 480, 320), false}};
    const auto deps = dependencies(clock, settings.get(), screens);
    WindowCountdownPresenter presenter([&] { return deps; });
    int windowsLeft = 0;
    const auto shown = [&](const Meeting &m) {
        auto handle = presenter.makeMeetingCountdown(m, 10, false);
        handle->show();
        QCoreApplication::processEvents();
        const int left = PreparedScenes::count();
        windowsLeft = PreparedScenes::windowCount();
        handle->finish(false, CountdownFinishReason::userCancelled);
        handle.reset();
        QCoreApplication::processEvents();
        return left;
    };

    // One scene per size: the two screens of one size share a frame. One hidden window per screen.
    presenter.prepareMeetingCountdown(meeting(QStringLiteral("a@1")), clock.now().addSecs(5), 10);
    EXPECT_EQ(PreparedScenes::count(), 2);
    EXPECT_EQ(PreparedScenes::windowCount(), 3);
    PreparedScenes::waitForPainting();
    const std::vector<NonactivatingPanel *> ahead = panels(false);
    ASSERT_EQ(ahead.size(), 3u);
    for (NonactivatingPanel *w : ahead)
        EXPECT_FALSE(w->content());
    EXPECT_EQ(shown(meeting(QStringLiteral("b@1"))), 2);
    EXPECT_EQ(windowsLeft, 3);
    // Another layout takes no scene, but the windows are the meeting's whatever it shows.
    settings->setCountdownLayout(CountdownLayout::coin);
    {
        auto handle = presenter.makeMeetingCountdown(meeting(QStringLiteral("a@1")), 10, false);
        handle->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(PreparedScenes::count(), 2);
        EXPECT_EQ(PreparedScenes::windowCount(), 0);
        std::vector<NonactivatingPanel *> on = panels(true);
        std::sort(on.begin(), on.end());
        std::vector<NonactivatingPanel *> made = ahead;
        std::sort(made.begin(), made.end());
        EXPECT_EQ(on, made);
        for (NonactivatingPanel *w : on)
            EXPECT_TRUE(qobject_cast<CountdownOverlayWidget *>(w->content()));
        handle->finish(false, CountdownFinishReason::userCancelled);
    }
    QCoreApplication::processEvents();
    settings->setCountdownLayout(CountdownLayout::leader);
    EXPECT_EQ(shown(meeting(QStringLiteral("a@1"))), 0);
    presenter.releasePreparedCountdown();
    EXPECT_EQ(PreparedScenes::count(), 0);

    // Dropped unpainted or painted: nothing is left, and a new preparation replaces the last.
    presenter.prepareMeetingCountdown(meeting(QStringLiteral("a@1")), clock.now().addSecs(5), 10);
    presenter.prepareMeetingCountdown(meeting(QStringLiteral("c@1")), clock.now().addSecs(5), 10);
    EXPECT_EQ(PreparedScenes::count(), 2);
    presenter.releasePreparedCountdown();
    EXPECT_EQ(PreparedScenes::count(), 0);
    PreparedScenes::waitForPainting();
    EXPECT_EQ(PreparedScenes::windowCount(), 0);
    EXPECT_EQ(shown(meeting(QStringLiteral("c@1"))), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panels(false).empty());
}

// A reminder's screens are made ahead the same way; shown full screen it takes
// them, as corner cards it takes none.
TEST(PreparedScenes, AFullScreenReminderTakesWhatWasMadeForIt)
{
    FakeClock clock;
    auto settings = makeTestSettings();
    const auto deps = dependencies(clock, settings.get(), twoScreens());
    WindowCountdownPresenter presenter([&] { return deps; });
    Reminder r;
    r.id = QUuid::createUuid();
    r.title = QStringLiteral("Water the plants");
    r.fireDate = clock.now().addSecs(5);
    for (const bool compact : {true, false}) {
        SCOPED_TRACE(compact);
        presenter.prepareReminderCountdown(r, r.fireDate);
        EXPECT_EQ(PreparedScenes::count(), 2);
        EXPECT_EQ(PreparedScenes::windowCount(), 2);
        PreparedScenes::waitForPainting();
        auto handle = presenter.makeReminderCountdown(r, compact, 0);
        handle->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(PreparedScenes::count(), compact ? 2 : 0);
        EXPECT_EQ(PreparedScenes::windowCount(), compact ? 2 : 0);
        handle->finish(false, CountdownFinishReason::acknowledged);
        presenter.releasePreparedCountdown();
        QCoreApplication::processEvents();
        EXPECT_EQ(PreparedScenes::windowCount(), 0);
    }
}

// A countdown that started docked with nothing made ahead is made while it is
// docked: scenes for its screens, but no second set of windows (its panels
// have theirs); the panels take the scenes when the user restores them.
TEST(PreparedScenes, ADockedCountdownIsMadeForItsOwnPanels)
{
    FakeClock clock;
    auto settings = makeTestSettings();
    const auto deps = dependencies(clock, settings.get(), twoScreens());
    WindowCountdownPresenter presenter([&] { return deps; });
    auto handle = presenter.makeMeetingCountdown(meeting(QStringLiteral("d@1")), 10, true);
    handle->show();
    presenter.prepareMeetingCountdown(meeting(QStringLiteral("d@1")), clock.now(), 10);
    EXPECT_EQ(PreparedScenes::count(), 2);
    EXPECT_EQ(PreparedScenes::windowCount(), 0);
    PreparedScenes::waitForPainting();
    const std::vector<NonactivatingPanel *> docked = panels(false);
    ASSERT_EQ(docked.size(), 2u);
    for (NonactivatingPanel *w : docked)
        w->orderFront();  // as the mini widget's restore does
    QCoreApplication::processEvents();
    EXPECT_EQ(PreparedScenes::count(), 0);
    handle->finish(false, CountdownFinishReason::userCancelled);
    handle.reset();
    presenter.releasePreparedCountdown();
    QCoreApplication::processEvents();

    // Once it is over, the next countdown of that meeting gets its windows made again.
    presenter.prepareMeetingCountdown(meeting(QStringLiteral("d@1")), clock.now().addSecs(5), 10);
    EXPECT_EQ(PreparedScenes::windowCount(), 2);
    presenter.releasePreparedCountdown();
    PreparedScenes::waitForPainting();
    EXPECT_EQ(PreparedScenes::windowCount(), 0);
}

// A panel shown in a window made ahead puts on screen what a new panel puts
// there: the first frame covers what the worker painted in its buffer (here
// a countdown of another length).
TEST(PreparedScenes, APanelInAWindowMadeAheadShowsWhatANewOneShows)
{
    for (const CountdownLayout layout : {CountdownLayout::ring, CountdownLayout::leader}) {
        SCOPED_TRACE(int(layout));
        auto settings = makeTestSettings();
        settings->setCountdownLayout(layout);
        auto screens = std::make_shared<FakeScreens>();
        screens->list = {{1, QRect(0, 0, 640, 400), QRect(0, 0, 640, 400), true}};
        // Both shown at the same moment, 3 s after the preparation would start.
        const auto firstFrame = [&](bool prepared) {
            FakeClock clock;
            const auto deps = dependencies(clock, settings.get(), screens);
            WindowCountdownPresenter presenter([&] { return deps; });
            const Meeting m = meeting(QStringLiteral("s@1"));
            NonactivatingPanel *made = nullptr;
            if (prepared) {
                presenter.prepareMeetingCountdown(m, clock.now().addSecs(3), 30);
                PreparedScenes::waitForPainting();
                const auto hidden = panels(false);
                made = hidden.size() == 1 ? hidden.front() : nullptr;
                EXPECT_TRUE(made);
            }
            clock.advance(std::chrono::seconds(3));
            auto handle = presenter.makeMeetingCountdown(m, 12, false);
            handle->show();
            const auto on = panels(true);
            EXPECT_EQ(on.size(), 1u);
            if (on.size() != 1)
                return QImage();
            if (prepared)
                EXPECT_EQ(on.front(), made);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(on.front()));
            QCoreApplication::processEvents();
            const QImage shot = buffer(on.front());
            handle->finish(false, CountdownFinishReason::userCancelled);
            presenter.releasePreparedCountdown();
            QCoreApplication::processEvents();
            return shot;
        };
        const QImage fresh = firstFrame(false);
        const QImage prepared = firstFrame(true);
        ASSERT_FALSE(fresh.isNull());
        EXPECT_EQ(prepared.size(), fresh.size());
        EXPECT_TRUE(prepared == fresh);
    }
}
