/*
 * Drives the settings tab for a countdown's look with simulated clicks, then reads back the
 * settings store, the visible rows and the miniature preview. Most tests open the tab through the
 * fixture, whose fake clock also times the miniature, so seconds of countdown pass without
 * waiting. The usual order is to open the tab, act, let queued work settle, and compare. Two tests
 * leave this pattern: one reads real screen pixels, and one starts a child process with two
 * screens to see where the full-screen preview opens.
 */
#include "countdown/CountdownPreviewController.h"
#include "countdown/CountdownViewModel.h"
#include "design/Buttons.h"
#include "design/Containers.h"
#include "design/Switches.h"
#include "model/AppEvents.h"
#include "platform/NonactivatingPanel.h"
#include "settings/AnimatedCountdownPreview.h"
#include "settings/AppearanceTab.h"
#include "settings/SettingsSidebar.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsView.h"
#include "support/OwnScreen.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
using namespace std::chrono_literals;

// The order matters: tests click the tab's layout button at index i and expect the layout at the
// same index here.
const QList<CountdownLayout> kLayouts = {CountdownLayout::ring, CountdownLayout::trace, CountdownLayout::leader,
                                         CountdownLayout::coin, CountdownLayout::unloading};

// Holds what the tab borrows: settings, fake clock and the list of screens asked for. A tab keeps
// a callback into this fixture, so tests hold it in a local that ends before the fixture does.
class AppearanceTabTest : public ::testing::Test {
protected:
    // Without a store the tab works on the fixture's own settings. A store passed in must outlive
    // the returned tab. The size of 1000 by 620 is the basis of the pixel figures the tests
    // expect.
    std::unique_ptr<AppearanceTab> openTab(SettingsStore *store = nullptr)
    {
        SettingsContext context = f.context();
        if (store)
            context.settings = store;
        // Only notes the requested screen, so a click on the Preview button opens no full-screen
        // window here.
        context.openCountdownPreview = [this](QScreen *screen) { previewScreens.append(screen); };
        auto tab = std::make_unique<AppearanceTab>(context);
        tab->resize(1000, 620);
        tab->show();
        settle();
        return tab;
    }

    // Steps the fake clock in the view model's own steps, letting its queued ticks run.
    void run(std::chrono::milliseconds total)
    {
        // Time moves in whole steps of 50 ms, so a total that is no multiple is rounded up: 5100
        // ms takes 102 steps, while 5120 ms would take 103 and advance 5150 ms.
        for (auto t = 0ms; t < total; t += 50ms) {
            f.clock.advance(50ms);
            settle();
        }
    }

    static QStringList names(const QList<ColorThemeRow *> &rows)
    {
        QStringList list;
        for (ColorThemeRow *r : rows)
            list.append(r->text());
        return list;
    }

    SettingsFixture f;
    QList<QScreen *> previewScreens;
};

}  // namespace

// The expected figures fit a split of what is left after 68: left is 18 plus 0.4 of it, right is
// 0.6 of it less 18. For 1000 that leaves 932, giving 372.8 + 18 = 390.8 and 559.2 - 18 = 541.2.
// At 68 and below, left stays at 18 and right at 0 instead of going negative.
TEST(AppearanceColumns, WidthsFollowTheTabWidth)
{
    struct Case {
        double tab, left, right;
    };
    for (const Case c : {Case{0, 18, 0}, Case{67, 18, 0}, Case{68, 18, 0}, Case{100, 30.8, 1.2},
                         Case{1000, 390.8, 541.2}}) {
        SCOPED_TRACE(c.tab);
        const AppearanceTab::Columns columns = AppearanceTab::columnWidths(c.tab);
        EXPECT_NEAR(columns.left, c.left, 1e-9);
        EXPECT_NEAR(columns.right, c.right, 1e-9);
    }
}

TEST_F(AppearanceTabTest, ColumnsTakeTheirWidthsAndTheMiniatureKeepsItsShape)
{
    auto tab = openTab();
    // Widgets have whole-pixel widths, so 390.8 and 541.2 become 390 and 541. The miniature is 1.6
    // times as wide as high: 541 / 1.6 is 338.1, hence a height of 338.
    EXPECT_EQ(tab->settingsColumn()->width(), 390);
    EXPECT_EQ(tab->previewColumn()->width(), 541);
    EXPECT_EQ(tab->preview()->width(), 541);
    EXPECT_EQ(tab->preview()->height(), 338);
    // The Preview button sits 10 in from the miniature's top right corner.
    const QRect button = tab->previewButton()->geometry();
    EXPECT_EQ(button.top(), 10);
    // QRect::right() is the last pixel inside the rectangle, one less than left plus width. Both
    // edges share that offset, so the difference is the true margin.
    EXPECT_EQ(tab->preview()->geometry().right() - button.right(), 10);
    // A low window shrinks the miniature rather than squeezing it.
    tab->resize(1000, 300);
    settle();
    // The tolerance allows for sides rounded to whole pixels: at a height of 200, one pixel moves
    // the ratio by about 0.008.
    EXPECT_NEAR(double(tab->preview()->width()) / tab->preview()->height(), 1.6, 0.02);
    EXPECT_LT(tab->preview()->height(), 300);
}

TEST_F(AppearanceTabTest, TheScrollBarKeepsItsRoomBesideTheChoicesInEitherDirection)
{
    auto tab = openTab();
    // Low enough that the choices scroll.
    tab->resize(1000, 300);
    settle();
    auto *area = qobject_cast<QScrollArea *>(tab->settingsColumn());
    ASSERT_NE(area, nullptr);
    // Index 0 holds the gap for left to right, index 1 for right to left.
    int gaps[2] = {};
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        tab->setLayoutDirection(direction);
        settle();
        const QScrollBar *bar = area->verticalScrollBar();
        // The measurements below mean nothing unless the bar is shown, so the test stops here if
        // the choices fit without scrolling.
        ASSERT_TRUE(bar->isVisible());
        // Bar and buttons may have different parents, so both are mapped into the scroll area
        // before their edges are compared.
        const QRect barRect(bar->mapTo(area, QPoint(0, 0)), bar->size());
        for (LayoutPickerButton *button : tab->layoutButtons()) {
            const QRect r(button->mapTo(area, QPoint(0, 0)), button->size());
            // Counts the free pixels between the two. With a button ending at pixel 369 and the
            // bar starting at 380, pixels 370 to 379 are free: 380 - 369 - 1 = 10. Right to left,
            // the bar is on the other side and the roles swap.
            const int gap = direction == Qt::LeftToRight ? barRect.left() - r.right() - 1 : r.left() - barRect.right() - 1;
            EXPECT_GE(gap, 6) << r.left() << "…" << r.right() << " beside " << barRect.left() << "…" << barRect.right();
            gaps[direction == Qt::RightToLeft] = gap;
        }
    }
    // Each entry keeps the gap of the last button measured, so this compares the same button in
    // both directions: mirroring must not change the spacing.
    EXPECT_EQ(gaps[0], gaps[1]);
}

TEST_F(AppearanceTabTest, LayoutsAndTheThemesEachOffers)
{
    auto tab = openTab();
    QStringList layouts;
    for (LayoutPickerButton *b : tab->layoutButtons())
        layouts.append(b->text());
    EXPECT_EQ(layouts, (QStringList{"Default", "Trace", "Leader", "Coin", "Unloading"}));
    const QStringList six = {"Indigo", "Lavender", "Sage", "Sand", "Stone", "Paper"};
    for (int i = 0; i < kLayouts.size(); ++i) {
        const CountdownLayout layout = kLayouts[i];
        SCOPED_TRACE(int(layout));
        // The click must reach the store at once, as nothing settles before the checks. Exactly
        // one button may then be selected, and only the leader layout adds the seventh theme and
        // shows the info button.
        QTest::mouseClick(tab->layoutButtons()[i], Qt::LeftButton);
        EXPECT_EQ(f.settings->countdownLayout(), layout);
        for (LayoutPickerButton *b : tab->layoutButtons())
            EXPECT_EQ(b->isSelected(), b->layout() == layout);
        const bool leader = layout == CountdownLayout::leader;
        EXPECT_EQ(names(tab->visibleThemeRows()), leader ? six + QStringList{"Colors"} : six);
        EXPECT_EQ(tab->themeHeader()->infoButton()->isVisible(), leader);
    }
    // Clicking the chosen layout again keeps it chosen.
    QTest::mouseClick(tab->layoutButtons().last(), Qt::LeftButton);
    EXPECT_TRUE(tab->layoutButtons().last()->isSelected());
    EXPECT_TRUE(tab->layoutButtons().last()->isChecked());
}

TEST_F(AppearanceTabTest, AThemeIsChosenForTheCurrentLayoutOnly)
{
    auto tab = openTab();
    // Searches all rows, including those hidden for the current layout. The cast on the last line
    // gives both returns the same type, which the lambda's deduced return type requires.
    const auto rowOf = [&](ColorThemeID theme) {
        for (ColorThemeRow *r : tab->themeRows())
            if (r->theme() == theme)
                return r;
        return static_cast<ColorThemeRow *>(nullptr);
    };
    // Returns a list rather than one name, so that no marked row, or two of them, also fails the
    // comparison.
    const auto marked = [&] {
        QStringList list;
        for (ColorThemeRow *r : tab->visibleThemeRows())
            if (r->isSelected())
                list.append(r->text());
        return list;
    };
    tab->selectLayout(CountdownLayout::trace);
    // The row shown as "Sage" stores lightGreen, and the one shown as "Indigo" stores mivora.
    // Choosing it while trace is current must leave the other four layouts on mivora.
    QTest::mouseClick(rowOf(ColorThemeID::lightGreen), Qt::LeftButton);
    for (const CountdownLayout layout : kLayouts)
        EXPECT_EQ(f.settings->colorTheme(layout),
                  layout == CountdownLayout::trace ? ColorThemeID::lightGreen : ColorThemeID::mivora);
    EXPECT_EQ(marked(), QStringList{"Sage"});

    tab->selectLayout(CountdownLayout::leader);
    EXPECT_EQ(marked(), QStringList{"Indigo"});
    QTest::mouseClick(rowOf(ColorThemeID::colors), Qt::LeftButton);
    EXPECT_EQ(f.settings->leaderColorTheme(), ColorThemeID::colors);
    // Choosing for leader must not overwrite what trace stored; going back to trace below has to
    // mark its own theme again.
    EXPECT_EQ(f.settings->traceColorTheme(), ColorThemeID::lightGreen);

    tab->selectLayout(CountdownLayout::trace);
    EXPECT_EQ(marked(), QStringList{"Sage"});
    // Assistive tools must get the same name and checked state as the eye does.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(rowOf(ColorThemeID::lightGreen));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Sage"));
    EXPECT_TRUE(a->state().checked);
}

TEST_F(AppearanceTabTest, ResetPutsEveryLayoutInIndigoAndTheStylesColoursBack)
{
    struct Case {
        CountdownStyle style;
        const char *digit, *accent;
    };
    // Digit and accent colours after a reset depend on the style, so each style brings its own
    // expected pair.
    for (const Case c : {Case{CountdownStyle::classic, "#FFFFFF", "#21AA64"}, Case{CountdownStyle::neon, "#5CF5FF", "#1ACFFF"},
                         Case{CountdownStyle::minimal, "#EAEAEA", "#E5E5E5"}}) {
        SCOPED_TRACE(int(c.style));
        f.settings->setCountdownStyle(c.style);
        f.settings->setCountdownLayout(CountdownLayout::coin);
        int i = 0;
        // The increment comes before the lookup, so the five layouts take entries 1 to 5 and the
        // rotation must have at least six.
        for (const CountdownLayout layout : kLayouts)
            f.settings->setColorTheme(ColorThemes::colorsRotation()[++i], layout);
        f.settings->setBackground(CountdownBackground::solid(QStringLiteral("#123456")));
        f.settings->setButtonHoverColorHex(QStringLiteral("#ABCDEF"));
        f.settings->setTraceButtonFillOpacity(0.7);
        f.settings->setTraceButtonHoverColorHex(QStringLiteral("#ABCDEF"));
        auto tab = openTab();
        QTest::mouseClick(tab->resetButton(), Qt::LeftButton);

        for (const CountdownLayout layout : kLayouts)
            EXPECT_EQ(f.settings->colorTheme(layout), ColorThemeID::mivora);
        EXPECT_EQ(tab->visibleThemeRows().first()->text(), QStringLiteral("Indigo"));
        EXPECT_TRUE(tab->visibleThemeRows().first()->isSelected());
        EXPECT_EQ(f.settings->background(), CountdownBackground::defaultValue());
        EXPECT_EQ(f.settings->digitColorHex(), QLatin1String(c.digit));
        EXPECT_EQ(f.settings->accentColorHex(), QLatin1String(c.accent));
        // The general hover colour returns to the style's accent, but the trace button's hover
        // colour returns to the same green in all three styles.
        EXPECT_EQ(f.settings->buttonHoverColorHex(), QLatin1String(c.accent));
        EXPECT_EQ(f.settings->traceButtonHoverColorHex(), QStringLiteral("#21AA64"));
        EXPECT_DOUBLE_EQ(f.settings->traceButtonFillOpacity(), 0.05);
        // Reset restores colours and themes only: the chosen style and layout must survive it.
        EXPECT_EQ(f.settings->countdownStyle(), c.style);
        EXPECT_EQ(f.settings->countdownLayout(), CountdownLayout::coin);
    }
    // Stored for good: a store reading the same preferences agrees.
    SettingsStore::Dependencies deps;
    // The fixture keeps ownership of the preferences. The empty deleter stops this shared pointer
    // from freeing them a second time when the new store goes away.
    deps.preferences = std::shared_ptr<Preferences>(&f.settings->defaults(), [](Preferences *) {});
    SettingsStore again(deps);
    EXPECT_EQ(again.coinColorTheme(), ColorThemeID::mivora);
    // The loop ended with the minimal style, so its accent is the one left in the preferences.
    EXPECT_EQ(again.accentColorHex(), QStringLiteral("#E5E5E5"));
}

TEST(PreviewRunLength, StoredLengthsAreLimitedToThreeToThreeHundred)
{
    // Values inside the range pass unchanged, both ends included; 1 and -5 are raised to 3 and 900
    // is lowered to 300.
    for (const auto &[stored, length] : {std::pair{1, 3}, {3, 3}, {10, 10}, {300, 300}, {900, 300}, {-5, 3}})
        EXPECT_EQ(PreviewRun::length(stored), length) << stored;
}

TEST_F(AppearanceTabTest, TheMiniatureLoopsAndRestartsOnlyForANewLength)
{
    auto tab = openTab();
    AnimatedCountdownPreview *preview = tab->preview();
    // The key joins the round's number, counted from 0, with its length in seconds. Either one
    // changing marks a different round.
    EXPECT_EQ(preview->runKey(), QStringLiteral("0-10"));
    // The address is kept to tell a round that went on from one that was replaced: same address,
    // same count.
    CountdownViewModel *first = &preview->currentRun()->model();
    EXPECT_EQ(first->remaining(), 10);
    EXPECT_EQ(first->meeting().title, QStringLiteral("Sample Meeting"));
    EXPECT_FALSE(first->meeting().meetingURL);
    EXPECT_EQ(f.clock.now().secsTo(first->meeting().start), 10);
    EXPECT_TRUE(first->isRunning());

    // A layout or a theme is drawn at once; the count goes on.
    run(4000ms);
    EXPECT_EQ(first->remaining(), 6);
    tab->selectLayout(CountdownLayout::leader);
    tab->selectTheme(ColorThemeID::colors);
    settle();
    EXPECT_EQ(&preview->currentRun()->model(), first);
    run(1000ms);
    EXPECT_EQ(preview->currentFrame().layout, CountdownLayout::leader);
    EXPECT_EQ(first->remaining(), 5);

    // At zero a new round starts from the full length.
    run(5100ms);
    // In all 10.1 s have passed. The extra 100 ms carries the count over zero, yet is too short
    // for the new round to drop below 10.
    EXPECT_EQ(preview->run(), 1);
    EXPECT_EQ(preview->runKey(), QStringLiteral("1-10"));
    EXPECT_EQ(preview->currentRun()->model().remaining(), 10);
    EXPECT_TRUE(preview->currentRun()->model().isRunning());

    // The same length written again (the Countdown tab's field does) goes on counting.
    run(2000ms);
    CountdownViewModel *second = &preview->currentRun()->model();
    f.settings->setCountdownSeconds(10);
    settle();
    EXPECT_EQ(&preview->currentRun()->model(), second);
    EXPECT_EQ(preview->runKey(), QStringLiteral("1-10"));
    // About 2.1 s into the second round; a restart caused by the repeated write would show 10.
    EXPECT_EQ(second->remaining(), 8);

    // A new length replaces the round at once, with a sample meeting that far ahead.
    f.settings->setCountdownSeconds(20);
    // Checked without settling or moving the clock, so the replacement has to happen inside the
    // setter. The round's number stays 1; only the length part of the key changes.
    EXPECT_EQ(preview->runKey(), QStringLiteral("1-20"));
    EXPECT_EQ(preview->currentRun()->model().remaining(), 20);
    EXPECT_EQ(f.clock.now().secsTo(preview->currentRun()->model().meeting().start), 20);
    f.settings->setCountdownSeconds(900);
    EXPECT_EQ(preview->currentRun()->model().duration(), 300);
    f.settings->setCountdownSeconds(1);
    EXPECT_EQ(preview->currentRun()->model().duration(), 3);
}

TEST_F(AppearanceTabTest, LengthsStoredOutsideTheRangeCountFromTheNearestEnd)
{
    for (const auto &[stored, length] : {std::pair{1, 3}, {900, 300}}) {
        SCOPED_TRACE(stored);
        SettingsStore::Dependencies deps;
        deps.preferences = std::make_shared<Preferences>();
        // Written straight into the preferences before the store exists, so the store starts from
        // a value that is already out of range.
        deps.preferences->setValue(QStringLiteral("mivora.countdownSeconds"), qint64(stored));
        deps.clock = &f.clock;
        SettingsStore store(std::move(deps));
        // Declared after the store it reads from, so the tab is destroyed first.
        auto tab = openTab(&store);
        EXPECT_EQ(tab->preview()->currentRun()->model().remaining(), length);
        EXPECT_EQ(tab->preview()->runKey(), QStringLiteral("0-%1").arg(length));
    }
}

TEST_F(AppearanceTabTest, EscInALiveCountdownLeavesTheMiniatureRunning)
{
    auto tab = openTab();
    // A second countdown on the same fake clock, so one run() moves both it and the miniature.
    CountdownViewModel live(Meeting{}, CountdownViewModel::Kind::meeting, 30, f.clock);
    int cancelled = 0;
    live.onCancel = [&] { ++cancelled; };
    live.start();
    run(1000ms);
    // The event goes out through a shared object that anything in the process can listen to. The
    // live countdown must cancel once and the miniature must ignore it.
    Q_EMIT AppEvents::shared().countdownEscape();
    settle();
    EXPECT_EQ(cancelled, 1);
    CountdownViewModel &mini = tab->preview()->currentRun()->model();
    EXPECT_TRUE(mini.isRunning());
    run(2000ms);
    // The miniature has counted since the tab opened: 1 s before Esc and 2 s after it leave 7 of
    // 10. A further 7.1 s takes it past zero into round 1.
    EXPECT_EQ(mini.remaining(), 7);
    run(7100ms);
    EXPECT_EQ(tab->preview()->run(), 1);
}

TEST_F(AppearanceTabTest, NoTimerRunsWhileTheMiniatureCannotBeSeen)
{
    SettingsView view(f.context());
    view.resize(1000, 700);
    view.show();
    view.selectTab(SettingsTab::appearance);
    settle();
    auto *tab = qobject_cast<AppearanceTab *>(view.tabContent());
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->preview()->isAnimating());
    EXPECT_EQ(f.clock.activeTimerCount(), 2);  // the round's count and the frames

    view.showMinimized();
    settle();
    EXPECT_FALSE(tab->preview()->isAnimating());
    // Counts the timers of the fake clock, so a single one left running by the hidden miniature
    // would show up here.
    EXPECT_EQ(f.clock.activeTimerCount(), 0);
    view.showNormal();
    settle();
    EXPECT_TRUE(tab->preview()->isAnimating());
    EXPECT_EQ(f.clock.activeTimerCount(), 2);

    QTest::mouseClick(view.sidebarRow(SettingsTab::countdown), Qt::LeftButton);
    settle();
    EXPECT_EQ(f.clock.activeTimerCount(), 0);
    // Two more seconds give anything that could start a timer late the chance to do so.
    run(2000ms);
    EXPECT_EQ(f.clock.activeTimerCount(), 0);

    // Shown again, it starts over from its first round.
    view.selectTab(SettingsTab::appearance);
    settle();
    // Fetched again, as switching tabs may have destroyed the earlier widget and left the old
    // pointer dangling.
    tab = qobject_cast<AppearanceTab *>(view.tabContent());
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->preview()->runKey(), QStringLiteral("0-10"));
    view.hide();
    settle();
    EXPECT_EQ(f.clock.activeTimerCount(), 0);
}

TEST_F(AppearanceTabTest, FramesComeAtMostThirtyTimesASecondAndRepaintOnlyWhatChanged)
{
    auto tab = openTab();
    AnimatedCountdownPreview *preview = tab->preview();
    run(1000ms);  // the first whole paint and the digits' first change are behind
    // Both counters keep adding up, so their values are taken here and subtracted after the
    // measured second.
    const int frames0 = preview->paintedFrames();
    const double area0 = preview->paintedArea();
    run(1000ms);
    const int frames = preview->paintedFrames() - frames0;
    // Also guards the division below, which needs at least one frame.
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 30);
    // At 541 by 338 this is 182858 pixels. The average frame must stay under nine tenths of that,
    // about 164572, which whole repaints would exceed.
    const double whole = double(preview->width()) * preview->height();
    // The dial and the badge change every frame, the rest of the screen seldom.
    EXPECT_LT((preview->paintedArea() - area0) / frames, 0.9 * whole);
}

TEST_F(AppearanceTabTest, FramesPaintedInPartsShowWhatAWholePaintShows)
{
    // Reads the screen back: another test's window may lie over this one.
    MIVORA_ON_OWN_SCREEN_ONLY();
    auto tab = openTab();
    AnimatedCountdownPreview *preview = tab->preview();
    for (const CountdownLayout layout : kLayouts) {
        SCOPED_TRACE(int(layout));
        tab->selectLayout(layout);
        run(1500ms);
        // Under X11 a widget's repaint waits for the window's own real-time
        // update request: let the last frame reach the window before grabbing it.
        for (int quiet = 0, waited = 0, frames = preview->paintedFrames(); quiet < 3 && waited < 100; ++waited) {
            // Real time passes here while the fake clock stands still. The loop ends after three
            // waits in a row without a new frame, about 90 ms, or gives up after 100 waits, about
            // 3 s.
            QTest::qWait(30);
            quiet = preview->paintedFrames() == frames ? quiet + 1 : 0;
            frames = preview->paintedFrames();
        }
        // What the window holds after many damage-only paints, against the same frame painted whole.
        const QRect area(preview->mapTo(tab.get(), QPoint(0, 0)), preview->size());
        // The area is in logical pixels but copy() counts image pixels, so the two images match
        // only at a scale factor of 1; the size check below stops the test otherwise.
        const QImage shown = tab->screen()->grabWindow(tab->winId()).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
        const QImage whole = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size());
        // The Preview button lies over the miniature in the window.
        const QRect button(tab->previewButton()->mapTo(tab.get(), QPoint(0, 0)) - area.topLeft(),
                           tab->previewButton()->size());
        int off = 0, worst = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                // Two pixels more on each side also leave out the button's blended edge.
                if (button.adjusted(-2, -2, 2, 2).contains(x, y))
                    continue;
                const QRgb a = shown.pixel(x, y), b = whole.pixel(x, y);
                // The largest difference among the three channels: (10, 10, 10) against (10, 40,
                // 12) gives 30, which is over 24 and counts as off.
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
                off += d > 24;
            }
        // Up to half a percent of the pixels may differ: for 541 by 338 the count must stay below
        // 914.
        EXPECT_LT(off, whole.width() * whole.height() / 200) << "worst difference " << worst;
    }
}

TEST_F(AppearanceTabTest, PreviewButtonOpensTheFullScreenPreviewOnTheWindowsScreen)
{
    auto tab = openTab();
    QTest::mouseClick(tab->previewButton(), Qt::LeftButton);
    // Stops the test when the click asked for nothing, as first() must not be called on an empty
    // list.
    ASSERT_EQ(previewScreens.size(), 1);
    EXPECT_EQ(previewScreens.first(), tab->window()->screen());
    EXPECT_EQ(tab->previewButton()->toolTip(), QStringLiteral("Open the full-screen countdown preview."));
}

// On two real (offscreen) screens: the settings window on the second one
// opens the full-screen preview there, not on the primary screen.
MIVORA_TEST_CHILD(previewOnSecondScreen)
{
    // This body runs in a child process started by the test below; returning 0 reports success.
    const QList<QScreen *> screens = QGuiApplication::screens();
    CHILD_CHECK(screens.size() == 2);
    SettingsFixture f;
    // Unlike the fixture's recorder, this opens a real preview window. It is declared before the
    // tab, so it outlives the callback that refers to it.
    CountdownPreviewController controller(f.settings.get(), f.clock);
    SettingsContext context = f.context();
    context.openCountdownPreview = [&](QScreen *screen) { controller.show(screen); };
    AppearanceTab tab(context);
    // On the second screen, which starts at x = 1280, the window lands at 1380, 100 and fits
    // inside 1920 by 1080 entirely.
    tab.setGeometry(QRect(screens[1]->geometry().topLeft() + QPoint(100, 100), QSize(1000, 620)));
    tab.show();
    settle();
    CHILD_CHECK(tab.screen() == screens[1]);
    QTest::mouseClick(tab.previewButton(), Qt::LeftButton);
    settle();
    CHILD_CHECK(controller.window());
    CHILD_CHECK(controller.window()->geometry() == screens[1]->geometry());
    controller.dismiss();
    // With no screen given, the preview falls back to the primary one.
    controller.show(nullptr);
    CHILD_CHECK(controller.window()->geometry() == QGuiApplication::primaryScreen()->geometry());
    controller.dismiss();
    settle();
    return 0;
}

TEST(AppearanceTabScreens, FullScreenPreviewOpensOnTheSettingsWindowsScreen)
{
    QByteArray output;
    // The name must match the child's above. The screens lie side by side and differ in size, so a
    // preview on the wrong one has a different geometry. The child's output is shown only if it
    // fails.
    EXPECT_EQ(TestEnv::runChildOnScreens(QStringLiteral("previewOnSecondScreen"),
                                         {{"A", 0, 0, 1280, 800}, {"B", 1280, 0, 1920, 1080}}, &output),
              0)
        << output.toStdString();
}
