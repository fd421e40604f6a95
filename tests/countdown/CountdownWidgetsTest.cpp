/*
 * Tests the countdown's real Qt widgets and panels: painting, mouse and keyboard input,
 * accessibility, the fade on closing and the looping preview. Most tests put a view on a shared
 * model, set counting callbacks on that model, click or press keys on the view's buttons and
 * compare the counts. Countdown time comes from a fake clock that the tests advance by hand, while
 * fades of windows, window activation and display frames need real waiting. Events are pumped
 * between an action and its check because effects can arrive through the event queue.
 */
#include "CountdownFakes.h"

#include "countdown/CountdownPreviewController.h"
#include "countdown/CountdownViews.h"
#include "countdown/SystemCountdownPorts.h"
#include "platform/NonactivatingPanel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {
using namespace std::chrono_literals;

// Without a link meetingURL stays unset, which is what disables the join button.
Meeting meeting(bool link)
{
    Meeting m;
    m.id = QStringLiteral("w@1");
    m.title = QStringLiteral("Standup");
    if (link)
        m.meetingURL = QUrl(QStringLiteral("https://meet.example.com/standup"));
    return m;
}

void settle()
{
    // One pass may not be enough, since handling an event can post further ones. Three passes let
    // such short chains finish.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Shown and active, as a window the user clicked: it takes keys.
bool showActive(QWidget &view)
{
    view.show();
    view.activateWindow();
    // The window system activates a window in its own time, and keyboard focus depends on it. On a
    // timeout this returns false, so callers assert on the result before they send keys.
    const bool active = QTest::qWaitForWindowActive(&view);
    settle();
    return active;
}

// Retired panels are passed over because they can stay visible while they fade out. The result is
// null when no live panel is on screen.
NonactivatingPanel *findPanel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<NonactivatingPanel *>(w); p && p->isVisible() && !p->isRetired())
            return p;
    return nullptr;
}

// GoogleTest builds a new fixture for each test, so settings changed in one do not reach the next.
// Views and controllers hold plain pointers or references to these members, which outlive the
// locals of a test body.
class WidgetsTest : public ::testing::Test {
protected:
    FakeClock clock;
    std::unique_ptr<SettingsStore> settings = makeTestSettings();
};
}  // namespace

TEST_F(WidgetsTest, OverlayButtonsAreRealAndReachTheModel)
{
    auto model = makeSharedViewModel(meeting(false), CountdownViewModel::Kind::meeting, 10, clock);
    int cancels = 0, minimizes = 0, joins = 0;
    model->onCancel = [&] { ++cancels; };
    model->onMinimize = [&] { ++minimizes; };
    model->onJoinNow = [&] { ++joins; };
    CountdownOverlayWidget view(model, settings.get());
    view.resize(1440, 900);
    view.show();
    settle();

    QAbstractButton *join = view.button(SceneControl::Action::joinNow);
    QAbstractButton *hide = view.button(SceneControl::Action::hide);
    QAbstractButton *decline = view.button(SceneControl::Action::decline);
    ASSERT_TRUE(join && hide && decline);
    EXPECT_FALSE(join->isEnabled());  // no link
    EXPECT_EQ(hide->toolTip(), QStringLiteral("Shrink the countdown to a small widget in the corner — it keeps running."));
    EXPECT_EQ(decline->accessibleName(), QStringLiteral("Decline meeting"));
    // A disabled button swallows the click, so joins stays 0. Hiding does not finish the countdown
    // and counts both times, while the second click on decline finds it finished and adds nothing.
    QTest::mouseClick(join, Qt::LeftButton);
    QTest::mouseClick(hide, Qt::LeftButton);
    QTest::mouseClick(hide, Qt::LeftButton);
    settle();
    EXPECT_EQ(joins, 0);
    EXPECT_EQ(minimizes, 2);
    QTest::mouseClick(decline, Qt::LeftButton);
    QTest::mouseClick(decline, Qt::LeftButton);
    settle();
    EXPECT_EQ(cancels, 1);
}

// A keyboard user reaches every control of the countdown: from Join Now, Tab
// walks Hide screen, Decline meeting and back round, with a ring on each, and
// Enter or Space on Decline meeting declines.
TEST_F(WidgetsTest, TabReachesEveryControlAndEnterDeclines)
{
    // Declining finishes the model, so each key gets a model and view of its own.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
        auto model = makeSharedViewModel(meeting(true), CountdownViewModel::Kind::meeting, 10, clock);
        int cancels = 0;
        model->onCancel = [&] { ++cancels; };
        CountdownOverlayWidget view(model, settings.get());
        view.resize(1440, 900);
        ASSERT_TRUE(showActive(view));
        QAbstractButton *decline = view.button(SceneControl::Action::decline);
        ASSERT_TRUE(decline);
        // Taken before the button has focus. The later grab must differ from it, which is how the
        // test detects the ring without knowing its look.
        const QImage unfocused = decline->grab().toImage();
        QAbstractButton *join = view.button(SceneControl::Action::joinNow);
        join->setFocus(Qt::OtherFocusReason);

        QList<QAbstractButton *> reached;
        // Three tabs from Join Now make a full circle back to it. The ring is compared at the
        // moment decline holds the focus, because the next Tab takes it away.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
            if (reached.back() == decline)
                EXPECT_NE(decline->grab().toImage(), unfocused) << "no focus ring";
        }
        EXPECT_EQ(reached, (QList<QAbstractButton *>{view.button(SceneControl::Action::hide), decline, join}));
        // The loop left the focus on Join Now, so one step backwards must wrap round to decline.
        QTest::keyClick(join, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), decline);
        QTest::keyClick(decline, Qt::Key(key));
        settle();
        EXPECT_EQ(cancels, 1) << key;
    }
}

TEST_F(WidgetsTest, PaintsOnlyWhileVisible)
{
    auto model = makeSharedViewModel(meeting(true), CountdownViewModel::Kind::meeting, 10, clock);
    CountdownOverlayWidget view(model, settings.get());
    view.resize(800, 600);
    EXPECT_FALSE(view.isAnimating());
    view.show();
    EXPECT_TRUE(view.isAnimating());
    view.hide();
    EXPECT_FALSE(view.isAnimating());
    // Read after hiding. The real 100 ms that follow would be enough for several display frames,
    // so an unchanged count means that painting has stopped.
    const int painted = view.paintedFrames();
    QTest::qWait(100);
    EXPECT_EQ(view.paintedFrames(), painted);
}

TEST_F(WidgetsTest, MiniWidgetRestoresJoinsAndHovers)
{
    auto model = makeSharedViewModel(meeting(true), CountdownViewModel::Kind::meeting, 45, clock);
    int restores = 0, joins = 0;
    model->onRestore = [&] { ++restores; };
    model->onJoinNow = [&] { ++joins; };
    CountdownMiniWidget view(model, settings.get());
    view.resize(292, 164);
    view.show();
    settle();
    QAbstractButton *area = view.button(SceneControl::Action::restore);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->toolTip(), QStringLiteral("Click to bring the full-screen countdown back."));
    // Restoring may happen again and again and does not use up the model: both clicks count, and
    // the join after them still works.
    QTest::mouseClick(area, Qt::LeftButton);
    QTest::mouseClick(area, Qt::LeftButton);
    QTest::mouseClick(view.button(SceneControl::Action::joinNow), Qt::LeftButton);
    settle();
    EXPECT_EQ(restores, 2);
    EXPECT_EQ(joins, 1);

    // The real pointer may happen to rest over the window, so a leave event first puts the view
    // into a known state. sendEvent delivers at once, so no event pumping is needed before the
    // checks.
    QEvent leaveFirst(QEvent::Leave);
    QApplication::sendEvent(&view, &leaveFirst);
    EXPECT_FALSE(view.isHovered());
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
    QApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(view.isHovered());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_FALSE(view.isHovered());
}

// Right to left the real buttons stand where the scene paints them, mirrored:
// a click there and the screen reader's press at that point both act.
TEST_F(WidgetsTest, RightToLeftButtonsActWhereTheyArePainted)
{
    auto model = makeSharedViewModel(meeting(true), CountdownViewModel::Kind::meeting, 45, clock);
    int restores = 0, joins = 0, cancels = 0;
    model->onRestore = [&] { ++restores; };
    model->onJoinNow = [&] { ++joins; };
    model->onCancel = [&] { ++cancels; };
    CountdownMiniWidget view(model, settings.get());
    view.setLayoutDirection(Qt::RightToLeft);
    view.resize(292, 164);
    view.show();
    settle();
    const SceneFrame frame = view.currentFrame();
    ASSERT_TRUE(frame.rightToLeft());
    // Scene rectangles have fractional edges while widgets need whole pixels. toAlignedRect gives
    // the smallest whole rectangle that encloses the painted one, so no painted edge falls outside
    // its button.
    for (const SceneControl &c : view.scene().controls(frame)) {
        QAbstractButton *b = view.button(c.action);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->geometry(), c.rect.toAlignedRect());
    }
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(root);
    // The ring is on the right; the titles to its left belong to the restore area too.
    const QRectF ring = view.scene().spokenTimer(frame)->rect;
    EXPECT_GT(ring.left(), view.width() / 2);
    // childAt on an accessible interface takes screen coordinates, hence mapToGlobal. The point is
    // 40 pixels from the left edge at the height of the ring's centre, well away from the ring on
    // the right half.
    const QPoint titles = view.mapToGlobal(QPoint(40, int(ring.center().y())));
    QAccessibleInterface *atTitles = root->childAt(titles.x(), titles.y());
    ASSERT_TRUE(atTitles && atTitles->actionInterface());
    EXPECT_EQ(atTitles->object(), view.button(SceneControl::Action::restore));
    // Qt presses a plain button as an animated click: it lands a moment later.
    atTitles->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return restores == 1; }));

    // Join now is the row's first button: on the right.
    const QRect join = view.button(SceneControl::Action::joinNow)->geometry();
    EXPECT_GT(join.left(), view.button(SceneControl::Action::decline)->geometry().right());
    // The click goes to whichever child lies at that point, not straight to the known button, so a
    // widget covering it or a wrongly mirrored position would fail the test.
    QTest::mouseClick(view.childAt(join.center()), Qt::LeftButton);
    settle();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(cancels, 0);
}

// The mini widget's main area is a control like its buttons: Tab reaches it
// in reading order, with a ring, and Return or Space brings the countdown back.
TEST_F(WidgetsTest, TabReachesTheMiniWidgetsRestoreArea)
{
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
        auto model = makeSharedViewModel(meeting(true), CountdownViewModel::Kind::meeting, 45, clock);
        int restores = 0;
        model->onRestore = [&] { ++restores; };
        CountdownMiniWidget view(model, settings.get());
        view.resize(292, 164);
        ASSERT_TRUE(showActive(view));
        QAbstractButton *area = view.button(SceneControl::Action::restore);
        QAbstractButton *join = view.button(SceneControl::Action::joinNow);
        QAbstractButton *decline = view.button(SceneControl::Action::decline);
        ASSERT_TRUE(area && join && decline);
        // Grabs this part of the whole view, so whatever the view itself paints there is compared
        // too.
        const QImage unfocused = view.grab(area->geometry()).toImage();
        // Starting on the last control shows that Tab wraps round to the restore area and then
        // moves on to Join Now.
        decline->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(decline, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), area);
        EXPECT_NE(view.grab(area->geometry()).toImage(), unfocused) << "no focus ring";
        QTest::keyClick(area, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), join);
        QTest::keyClick(join, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), area);
        QTest::keyClick(area, Qt::Key(key));
        settle();
        EXPECT_EQ(restores, 1) << key;
    }
}

TEST_F(WidgetsTest, CornerCardButtons)
{
    // The number must turn up in the tooltip of the snooze button, which is checked below.
    settings->setReminderSnoozeMinutes(10);
    auto model = makeSharedViewModel(meeting(false), CountdownViewModel::Kind::reminder, 0, clock);
    int acks = 0, snoozes = 0;
    model->onAcknowledge = [&] { ++acks; };
    model->onSnooze = [&] { ++snoozes; };
    ReminderCornerWidget view(model, settings.get());
    view.resize(348, 190);
    view.show();
    settle();
    EXPECT_EQ(view.button(SceneControl::Action::snooze)->toolTip(), QStringLiteral("Remind me again in 10 min."));
    // Acknowledging finishes the reminder, so the click on snooze right after it must have no
    // effect.
    QTest::mouseClick(view.button(SceneControl::Action::acknowledge), Qt::LeftButton);
    QTest::mouseClick(view.button(SceneControl::Action::snooze), Qt::LeftButton);
    settle();
    EXPECT_EQ(acks, 1);
    EXPECT_EQ(snoozes, 0);
}

// Real panels: a click during the fade opens no second link and finishes nothing.
TEST_F(WidgetsTest, ClickDuringTheFadeDoesNothing)
{
    // A desktop that fades windows (plain Xvfb has no compositor, so no fade).
    NonactivatingPanel::setDesktopCompositesForTesting(true);
    // Screens and links are fakes while the panel factory is real. That gives a known geometry and
    // a list of opened links without starting a browser, yet real windows that fade.
    auto screens = std::make_shared<FakeScreens>();
    screens->list = {{7, QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), true}};
    auto links = std::make_shared<FakeLinks>();
    CountdownWindowController::Dependencies deps;
    deps.settings = settings.get();
    deps.clock = &clock;
    deps.screens = screens;
    deps.panels = std::make_shared<WidgetPanelFactory>(settings.get());
    deps.links = links;
    auto ctl = CountdownWindowController::forMeeting(meeting(true), 10, false, deps);
    int finishes = 0;
    ctl->onFinished = [&](CountdownWindowController::FinishReason) { ++finishes; };
    ctl->show();
    settle();
    // On a loaded machine the fade may end (deleting the panel) before a step below runs.
    QPointer<NonactivatingPanel> watch(findPanel());
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->geometry(), QRect(0, 0, 800, 600));
    auto *view = qobject_cast<SceneView *>(watch->content());
    ASSERT_TRUE(view);
    // Guarded like the panel, as the button is deleted together with it. A QPointer turns null at
    // that moment, so the second click can be skipped.
    QPointer<QAbstractButton> join = view->button(SceneControl::Action::joinNow);
    QTest::mouseClick(join, Qt::LeftButton);
    settle();
    // One click both opens the link and finishes the controller. From then on the panel is retired
    // or already deleted.
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(links->opened.size(), 1);
    EXPECT_TRUE(!watch || watch->isRetired());
    if (join)
        QTest::mouseClick(join, Qt::LeftButton);
    settle();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(links->opened.size(), 1);
    // The fade ends by deleting the panel.
    for (int i = 0; i < 100 && watch; ++i) {
        // Waits for up to 5 s, 100 rounds of 50 ms, and stops as soon as the panel is gone.
        // Objects released with deleteLater go away when their DeferredDelete events are
        // delivered, so each round sends those explicitly.
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(watch.isNull());
    // The override is static and would otherwise carry over into tests that run later in the same
    // process.
    NonactivatingPanel::setDesktopCompositesForTesting(std::nullopt);
}

TEST_F(WidgetsTest, PreviewLoopsAndCloses)
{
    // The preview length is kept between 3 and 300 seconds: 2 is raised to 3 and 600 is lowered to
    // 300.
    EXPECT_EQ(CountdownPreviewController::previewLength(2), 3);
    EXPECT_EQ(CountdownPreviewController::previewLength(600), 300);
    const Meeting sample = CountdownPreviewController::sampleMeeting(clock.now(), 10);
    EXPECT_EQ(sample.id, QStringLiteral("mivora.preview"));
    EXPECT_EQ(sample.title, QStringLiteral("Sample Meeting"));
    EXPECT_EQ(sample.start.secsTo(sample.end), 1800);
    EXPECT_FALSE(sample.meetingURL);

    // Three seconds is the shortest length the preview accepts, so it is used unchanged and the
    // loop comes round quickly.
    settings->setCountdownSeconds(3);
    CountdownPreviewController preview(settings.get(), clock);
    preview.show();
    settle();
    ASSERT_TRUE(preview.window());
    NonactivatingPanel *first = preview.window();
    EXPECT_EQ(first->geometry(), QGuiApplication::primaryScreen()->geometry());
    // Showing an open preview again keeps the same window and does not open a second one.
    preview.show();
    EXPECT_EQ(preview.window(), first);
    EXPECT_EQ(preview.overlay()->run(), 0);
    EXPECT_EQ(preview.overlay()->currentModel()->duration(), 3);
    // Each run reaches zero and the next starts at the full length.
    for (int i = 0; i < 70; ++i) {
        // 70 steps of 50 ms make 3.5 s. The first run ends at 3 s, and at most half a second of
        // the second has passed, so at least 2.5 s are left and the digits still show 3.
        clock.advance(50ms);
        settle();
    }
    EXPECT_EQ(preview.overlay()->run(), 1);
    EXPECT_EQ(preview.overlay()->currentModel()->remaining(), 3);

    // A click anywhere, also on the buttons' area, closes it; no button acts.
    int joins = 0;
    preview.overlay()->currentModel()->onJoinNow = [&] { ++joins; };
    QWidget *join = preview.overlay()->currentView()->button(SceneControl::Action::hide);
    // The window system hands the click to the topmost child under the pointer.
    const QPoint at = join->mapTo(preview.window(), join->rect().center());
    // The topmost child here is not the button but something lying over it. That is why a click on
    // a button's area closes the preview without triggering the button.
    QWidget *top = preview.window()->childAt(at);
    ASSERT_TRUE(top);
    EXPECT_NE(top, join);
    // The point is converted from the panel's coordinates to those of the widget that gets the
    // click.
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(preview.window(), at));
    settle();
    EXPECT_EQ(preview.window(), nullptr);
    EXPECT_EQ(joins, 0);

    // Esc in any other window of the application closes an open preview.
    QWidget other;
    other.show();
    // The preview can be opened again after it was closed. The key then goes to the other window,
    // so closing cannot depend on the preview having the focus.
    preview.show();
    settle();
    ASSERT_TRUE(preview.window());
    QTest::keyClick(&other, Qt::Key_Escape);
    settle();
    EXPECT_EQ(preview.window(), nullptr);
}

// With the Colors theme the palette follows the seconds and cross-fades over 0.25 s.
TEST_F(WidgetsTest, ColorsPaletteCrossFadesWithTheSeconds)
{
    settings->setCountdownLayout(CountdownLayout::leader);
    // The theme is stored per layout, so it is set for the same layout that was just selected.
    settings->setColorTheme(ColorThemeID::colors, CountdownLayout::leader);
    auto model = makeSharedViewModel(meeting(true), CountdownViewModel::Kind::meeting, 10, clock);
    CountdownMiniWidget view(model, settings.get());
    view.resize(292, 164);
    view.show();
    model->start();
    const auto frameAfter = [&](std::chrono::milliseconds ms) {
        for (auto done = 0ms; done < ms; done += 50ms) {
            clock.advance(50ms);
            QCoreApplication::processEvents();
        }
        // Moving the fake clock alone repaints nothing. The frames that pick up the new palette
        // come in real time, so the clock is moved first and then a short real wait follows.
        QTest::qWait(60);  // a few display frames
        return view.currentFrame().palette;
    };
    const ScenePalette stone = ScenePalette::forTheme(ColorThemeID::blue, 0);
    const ScenePalette sand = ScenePalette::forTheme(ColorThemeID::yellow, 0);
    EXPECT_EQ(frameAfter(500ms), stone);  // 10 s left
    EXPECT_EQ(frameAfter(550ms), stone);  // 9 s left: the fade starts from Stone
    // The clock stood at 1050 ms with the fade just begun. 100 ms more is inside the 250 ms fade,
    // so the palette lies between the two. Another 300 ms completes it at 1450 ms, where 8.55 s
    // are left and still show as 9, so no further fade has started.
    const ScenePalette between = frameAfter(100ms);
    EXPECT_FALSE(between == stone);
    EXPECT_FALSE(between == sand);
    EXPECT_EQ(frameAfter(300ms), sand);
}

// A laptop screen: every real button lies inside the panel and is what a click there reaches.
TEST_F(WidgetsTest, ShortScreenKeepsEveryButtonReachable)
{
    for (CountdownLayout layout : {CountdownLayout::leader, CountdownLayout::trace}) {
        settings->setCountdownLayout(layout);
        Meeting m = meeting(true);
        // A long title takes up more room and so puts pressure on the space for the buttons on a
        // 720 pixel high screen.
        m.title = QStringLiteral("Quarterly planning with the product, design and research teams");
        auto model = makeSharedViewModel(m, CountdownViewModel::Kind::meeting, 10, clock);
        int cancels = 0;
        model->onCancel = [&] { ++cancels; };
        CountdownOverlayWidget view(model, settings.get());
        view.resize(1280, 720);
        view.show();
        settle();
        for (auto action : {SceneControl::Action::joinNow, SceneControl::Action::hide, SceneControl::Action::decline}) {
            QAbstractButton *b = view.button(action);
            ASSERT_TRUE(b);
            EXPECT_TRUE(view.rect().contains(b->geometry())) << int(layout);
            EXPECT_TRUE(b->isVisible());
            // childAt returns the topmost child, so a button that lies inside the view but under
            // another widget fails here.
            EXPECT_EQ(view.childAt(b->geometry().center()), b) << int(layout);
        }
        QTest::mouseClick(view.button(SceneControl::Action::decline), Qt::LeftButton);
        settle();
        EXPECT_EQ(cancels, 1);
    }
}

// Screen readers read the painted timer: one static text element per panel,
// renamed only when the second changes.
TEST_F(WidgetsTest, TimerIsSpokenOncePerSecond)
{
    auto model = makeSharedViewModel(meeting(true), CountdownViewModel::Kind::meeting, 10, clock);
    CountdownOverlayWidget view(model, settings.get());
    view.resize(1440, 900);
    view.show();
    model->start();
    settle();
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(panel);
    // Searches the panel's accessible children for the first static text, as a screen reader would
    // come across it. An empty string means that no such element exists.
    const auto spoken = [&]() -> QString {
        for (int i = 0; i < panel->childCount(); ++i)
            if (QAccessibleInterface *child = panel->child(i); child && child->role() == QAccessible::StaticText)
                return child->text(QAccessible::Name);
        return QString();
    };
    EXPECT_EQ(spoken(), QStringLiteral("10 seconds remaining"));
    QStringList heard{spoken()};
    // The 40 steps cover 2000 ms, so the name changes at step 20 to 9 and at step 40 to 8. Frames
    // are painted directly instead of waiting for the display, and a name that differed for even
    // one step would appear as an extra entry in the list.
    for (int i = 0; i < 40; ++i) {  // two seconds of view-model steps and display frames
        clock.advance(50ms);
        QCoreApplication::processEvents();
        SceneView::paintFrameNow();
        if (spoken() != heard.last())
            heard.append(spoken());
    }
    EXPECT_EQ(heard, (QStringList{QStringLiteral("10 seconds remaining"), QStringLiteral("9 seconds remaining"),
                                  QStringLiteral("8 seconds remaining")}));
    // The element covers the timer and takes no clicks.
    QWidget *element = view.spokenTimer();
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A second view on the running model must start with the current second, 8, and not with the
    // full length.
    CountdownMiniWidget mini(model, settings.get());
    mini.resize(292, 164);
    mini.show();
    settle();
    ASSERT_TRUE(mini.spokenTimer());
    EXPECT_EQ(mini.spokenTimer()->accessibleName(), QStringLiteral("8 seconds remaining"));
}
