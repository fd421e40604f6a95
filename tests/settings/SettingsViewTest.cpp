/*
 * Exercises the settings window as a whole: which tab it opens on, how requests, clicks and keys
 * switch tabs, when tab content is built and deleted, and how the window fits small screens. A
 * request takes two steps, first storing the tab and a steady-clock time in the router, then
 * emitting the event that makes a visible window look there. Tests share no state, as each has its
 * own fixture with a fake clock that moves only by hand. Deletion of old content is deferred, so
 * checks for it come after settle().
 */
#include "design/Appearance.h"
#include "design/Switches.h"
#include "settings/AboutTab.h"
#include "settings/CalendarTab.h"
#include "settings/ProviderTiles.h"
#include "settings/SettingsSidebar.h"
#include "settings/SettingsTabs.h"
#include "settings/SettingsView.h"
#include "settings/ReminderTab.h"
#include "settings/SleepModeTab.h"
#include "editors/SleepModeEditor.h"
#include "settings/SettingsTestSupport.h"
#include "support/OwnScreen.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Googletest makes a new object for each test, so clock, router and store start afresh. Windows
// are locals of the test body and are therefore gone before the fixture they point into.
class SettingsViewTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsView> openWindow()
    {
        auto view = std::make_unique<SettingsView>(f.context());
        view->resize(900, 660);
        view->show();
        settle();
        return view;
    }

    // Dated from the fake clock, so a positive number of minutes is in the future whatever the
    // real time. The fresh id keeps reminders with the same title distinct.
    Reminder reminderAt(int minutes)
    {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = QStringLiteral("Stretch");
        r.fireDate = f.clock.now().addSecs(60 * minutes);
        return r;
    }

    SettingsFixture f;
};

}  // namespace

TEST_F(SettingsViewTest, OpensOnAFreshRequestAndOtherwiseOnCalendarMeasuredOnTheSteadyClock)
{
    struct Case {
        int ageMs;
        SettingsTab shown;
    };
    // The limit is 3000 ms and excludes its end: a request 2900 ms old still picks the tab, one
    // exactly 3000 ms old does not.
    for (const Case c : {Case{0, SettingsTab::reminder}, Case{2900, SettingsTab::reminder},
                         Case{3000, SettingsTab::calendar}, Case{60000, SettingsTab::calendar}}) {
        SCOPED_TRACE(c.ageMs);
        // Stamped with the present steady time, so the advance below makes the request exactly
        // ageMs old when the window opens.
        f.router.request(SettingsTab::reminder, f.clock.steadyMs());
        f.clock.advance(std::chrono::milliseconds(c.ageMs));
        auto view = openWindow();
        EXPECT_EQ(view->selectedTab(), c.shown);
        EXPECT_TRUE(view->sidebarRow(c.shown)->isActive());
    }

    // Setting the wall clock back never makes an old request young again.
    f.router.request(SettingsTab::about, f.clock.steadyMs());
    // Five seconds on the steady clock put the request past the limit. With the wall clock then
    // set back ten, an age taken from it could come out negative and pass as fresh.
    f.clock.advance(std::chrono::seconds(5));
    f.clock.setNow(f.clock.now().addSecs(-10));
    EXPECT_EQ(openWindow()->selectedTab(), SettingsTab::calendar);
}

TEST_F(SettingsViewTest, ATabChosenByTheProgramTakesTheFocusRingFromTheOldRow)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    auto view = openWindow();
    view->activateWindow();
    // A widget has the keyboard focus only in the active window, so the focus checks below would
    // fail for the wrong reason without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    SettingsSidebarRow *calendar = view->sidebarRow(SettingsTab::calendar);
    SettingsSidebarRow *reminder = view->sidebarRow(SettingsTab::reminder);
    SettingsSidebarRow *sleep = view->sidebarRow(SettingsTab::sleep);

    // Keyboard: Tab to the Reminder row and press Space.
    calendar->setFocus(Qt::MouseFocusReason);
    // Two Tabs go from Calendar through Countdown to Reminder. Focus that arrives by the Tab key
    // is what makes the ring appear.
    QTest::keyClick(calendar, Qt::Key_Tab);
    ASSERT_TRUE(view->sidebarRow(SettingsTab::countdown)->hasFocus());
    QTest::keyClick(view->sidebarRow(SettingsTab::countdown), Qt::Key_Tab);
    ASSERT_TRUE(reminder->showsFocusRing());
    QTest::keyClick(reminder, Qt::Key_Space);
    EXPECT_EQ(view->selectedTab(), SettingsTab::reminder);

    // The request must be stored before the signal, which carries no tab itself. The checks follow
    // without settle(), so the window has to switch and move the focus during the emit.
    f.router.request(SettingsTab::sleep, f.clock.steadyMs());
    Q_EMIT f.events.settingsRequested();
    EXPECT_FALSE(reminder->showsFocusRing());
    EXPECT_TRUE(sleep->hasFocus());
    EXPECT_TRUE(sleep->showsFocusRing());

    // After a click the focus moves along without a ring.
    QTest::mouseClick(calendar, Qt::LeftButton);
    // The new row takes over the old row's ring state: the click left Calendar without one, so
    // About gets the focus but no ring.
    f.router.request(SettingsTab::about, f.clock.steadyMs());
    Q_EMIT f.events.settingsRequested();
    EXPECT_TRUE(view->sidebarRow(SettingsTab::about)->hasFocus());
    EXPECT_FALSE(view->sidebarRow(SettingsTab::about)->showsFocusRing());
    EXPECT_FALSE(calendar->showsFocusRing());
}

TEST_F(SettingsViewTest, RequestsWhileShownSwitchTabsAndReopeningStartsOverOnCalendar)
{
    auto view = openWindow();
    EXPECT_EQ(view->selectedTab(), SettingsTab::calendar);

    f.router.request(SettingsTab::about, f.clock.steadyMs());
    Q_EMIT f.events.settingsRequested();
    EXPECT_EQ(view->selectedTab(), SettingsTab::about);
    // The build count shows a rebuild that the selected tab alone would hide, as that reads the
    // same either way.
    const int builds = view->contentBuilds();
    Q_EMIT f.events.settingsRequested();  // the same tab again: nothing is rebuilt
    EXPECT_EQ(view->contentBuilds(), builds);

    QTest::mouseClick(view->sidebarRow(SettingsTab::reminder), Qt::LeftButton);
    EXPECT_EQ(view->selectedTab(), SettingsTab::reminder);
    view->close();
    EXPECT_FALSE(view->isVisible());
    // Four seconds age the request for About past the 3000 ms limit, so reopening cannot pick it
    // up and falls back to Calendar.
    f.clock.advance(std::chrono::seconds(4));
    view->show();
    settle();
    EXPECT_EQ(view->selectedTab(), SettingsTab::calendar);

    // A hidden window does no work on a request; it applies it when shown.
    view->hide();
    const int hiddenBuilds = view->contentBuilds();
    f.router.request(SettingsTab::countdown, f.clock.steadyMs());
    Q_EMIT f.events.settingsRequested();
    EXPECT_EQ(view->contentBuilds(), hiddenBuilds);
    // No time has passed, so the stored request is still fresh. The tab is checked without
    // settle(), so it has to be applied as part of showing.
    view->show();
    EXPECT_EQ(view->selectedTab(), SettingsTab::countdown);
}

// Ctrl+W closes the window from anywhere in it, a field with the focus too.
TEST_F(SettingsViewTest, TheDesktopsCloseKeyClosesTheWindow)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    auto view = openWindow();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    for (const bool inField : {false, true}) {
        SCOPED_TRACE(inField ? "from a field" : "from the window");
        // The first round closed the window, so the second has to show and activate it again
        // before a field can take the focus.
        if (!view->isVisible()) {
            view->show();
            view->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        }
        QWidget *target = view.get();
        if (inField) {
            target = view->findChild<QLineEdit *>();
            ASSERT_NE(target, nullptr);
            target->setFocus();
        }
        QTest::keyClick(target, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(view->isVisible());
    }
}

TEST_F(SettingsViewTest, OnlyTheSelectedTabIsBuiltAndLeavingATabDeletesIt)
{
    auto view = openWindow();
    // A QPointer turns null when its object is deleted, which proves the old tab is gone and not
    // merely hidden.
    QPointer<QWidget> calendar = view->tabContent();
    ASSERT_TRUE(qobject_cast<CalendarTab *>(calendar));
    EXPECT_EQ(view->findChildren<CalendarTab *>().size(), 1);

    QTest::mouseClick(view->sidebarRow(SettingsTab::sleep), Qt::LeftButton);
    // Runs the deferred deletion; before this the old tab may still exist as a child of the
    // window.
    settle();
    EXPECT_TRUE(calendar.isNull());
    EXPECT_TRUE(view->findChildren<CalendarTab *>().isEmpty());
    auto *sleep = qobject_cast<SleepModeTab *>(view->tabContent());
    ASSERT_TRUE(sleep);
    // The editor opens with the stored schedule as its draft, not an empty one.
    EXPECT_EQ(sleep->editor()->draft(), f.settings->sleepSchedule());
    view->selectTab(SettingsTab::reminder);
    EXPECT_TRUE(qobject_cast<ReminderTab *>(view->tabContent()));

    // A fresh opening builds the tab anew, even the one shown before.
    QPointer<QWidget> before = view->tabContent();
    // No request was ever made in this test, so reopening leads from Reminder back to Calendar.
    view->hide();
    view->show();
    settle();
    EXPECT_TRUE(before.isNull());
    EXPECT_TRUE(qobject_cast<CalendarTab *>(view->tabContent()));

    // Closed and reopened on the same tab: a half-filled form does not come back.
    auto *calendarTab = qobject_cast<CalendarTab *>(view->tabContent());
    // Choosing a provider opens the form; the address is then typed but not submitted, so nothing
    // reaches the store.
    QTest::mouseClick(calendarTab->providerTile(CalendarProvider::google), Qt::LeftButton);
    calendarTab->addressField()->setText(QStringLiteral("webcal://example.com/half"));
    before = calendarTab;
    view->close();
    view->show();
    settle();
    // The tab is Calendar before and after, so only the null pointer tells a new form from the old
    // one wiped clean.
    EXPECT_TRUE(before.isNull());
    auto *reopened = qobject_cast<CalendarTab *>(view->tabContent());
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->connectForm()->isVisible());
    EXPECT_TRUE(reopened->addressField()->text().isEmpty());
}

TEST_F(SettingsViewTest, HeaderOnEveryTabButAboutAndTheReminderBadgeCounts)
{
    auto view = openWindow();
    for (const SettingsTab tab : allCases<SettingsTab>()) {
        SCOPED_TRACE(toText(tab).toStdString());
        view->selectTab(tab);
        // About hides the header, yet its labels must still carry that tab's texts, as the two
        // checks below run for every tab.
        EXPECT_EQ(view->header()->isVisible(), tab != SettingsTab::about);
        EXPECT_EQ(view->header()->titleLabel()->text(), SettingsTabs::title(tab));
        EXPECT_EQ(view->header()->subtitleLabel()->text(), SettingsTabs::subtitle(tab));
    }

    // A count of zero draws no badge at all, hence the empty rectangle.
    EXPECT_EQ(view->sidebarRow(SettingsTab::reminder)->badge(), 0);
    EXPECT_TRUE(view->sidebarRow(SettingsTab::reminder)->badgeRect().isEmpty());
    QList<Reminder> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.append(reminderAt(10 + i));
    // The sidebar must follow the store at once, as no events are run before the counts are read.
    // The twelve reminders lie 10 to 21 minutes ahead, so none is already past.
    f.settings->setReminders(twelve);
    for (const SettingsTab tab : allCases<SettingsTab>())
        EXPECT_EQ(view->sidebarRow(tab)->badge(), tab == SettingsTab::reminder ? 12 : 0);
    EXPECT_FALSE(view->sidebarRow(SettingsTab::reminder)->badgeRect().isEmpty());
}

TEST_F(SettingsViewTest, SidebarRowsAreNamedButtonsAndTheThemeSwitchKeepsTheTab)
{
    auto view = openWindow();
    view->selectTab(SettingsTab::appearance);
    // The selected state comes through the accessibility interface, so assistive tools are told
    // which tab is shown. It must be true for this row alone of the two compared.
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(view->sidebarRow(SettingsTab::appearance));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->role(), QAccessible::PageTab);
    EXPECT_EQ(row->text(QAccessible::Name), SettingsTabs::title(SettingsTab::appearance));
    EXPECT_TRUE(row->state().selected);
    QAccessibleInterface *calendar = QAccessible::queryAccessibleInterface(view->sidebarRow(SettingsTab::calendar));
    EXPECT_FALSE(calendar->state().selected);
    ASSERT_TRUE(calendar->actionInterface());
    // Pressing through the accessibility interface has to switch tabs just as a pointer click on
    // the row does.
    calendar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(view->selectedTab(), SettingsTab::calendar);
    view->selectTab(SettingsTab::appearance);

    QPointer<QWidget> content = view->tabContent();
    QTest::mouseClick(view->themeSwitch()->switchControl(), Qt::LeftButton);
    EXPECT_EQ(f.settings->appearanceMode(), AppearanceMode::light);
    settle();
    EXPECT_EQ(view->selectedTab(), SettingsTab::appearance);
    // Changing the theme must keep the same content widget. Had it been rebuilt, the QPointer
    // would be null after settle() and differ from the new content.
    EXPECT_EQ(view->tabContent(), content.data());
    f.settings->setAppearanceMode(AppearanceMode::dark);
}

TEST_F(SettingsViewTest, AboutAsksTheApplicationToUninstallFromThisWindow)
{
    auto view = openWindow();
    QWidget *asked = nullptr;
    SettingsContext context = f.context();
    // Replaced before the window is built. The callback receives the window that asked, and with a
    // second window open on the same fixture the address shows it was this one, not the other or
    // the button.
    context.uninstall = [&](QWidget *window) { asked = window; };
    SettingsView own(context);
    own.show();
    own.selectTab(SettingsTab::about);
    auto *about = qobject_cast<AboutTab *>(own.tabContent());
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->versionLabel()->text().startsWith(QStringLiteral("Version ")));
    QTest::mouseClick(about->uninstallButton(), Qt::LeftButton);
    EXPECT_EQ(asked, &own);
}

// The window on the offscreen platform's one screen, whatever its size.
MIVORA_TEST_CHILD(settingsOnScreen)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    CHILD_CHECK(screen);
    // The available area leaves out space the desktop reserves, so it is the real limit for a
    // window.
    const QSize room = screen->availableGeometry().size();
    SettingsFixture f;
    SettingsView view(f.context());
    view.show();
    settle();
    CHILD_CHECK(view.width() <= room.width() && view.height() <= room.height());
    // boundedTo() takes the smaller value for each side on its own. On a 960 by 540 screen neither
    // side of the minimum may exceed those figures, while a large screen leaves the usual minimum
    // as it is.
    CHILD_CHECK(view.minimumSize() == SettingsView::kMinimumSize.boundedTo(room));
    // The theme switch at the foot of the sidebar is inside the window.
    const QRect switchRect(view.themeSwitch()->mapTo(&view, QPoint(0, 0)), view.themeSwitch()->size());
    // The switch may be nested in other widgets, so its corner is first mapped to window
    // coordinates. A window squeezed below what its sidebar needs would push the switch out of
    // this rectangle.
    CHILD_CHECK(view.rect().contains(switchRect));
    return 0;
}

TEST(SettingsWindow, FitsScreensSmallerThanItsUsualLeastSize)
{
    // The double-scale case gives its size in scaled units: 1920 by 1080 halved is 960 by 540,
    // with 2 as the scale.
    const struct {
        const char *name;
        TestEnv::OffscreenScreen screen;
    } cases[] = {
        {"a full-HD screen: the usual least size", {"A", 0, 0, 1920, 1080}},
        {"full HD at double scale", {"A", 0, 0, 960, 540, 2}},
        {"a short, wide screen", {"A", 0, 0, 1366, 600}},
    };
    // Each case gets a child process of its own, because the offscreen platform takes its screens
    // when the application starts. The child's output is printed only if its exit code is not 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray output;
        EXPECT_EQ(TestEnv::runChildOnScreens(QStringLiteral("settingsOnScreen"), {c.screen}, &output), 0)
            << output.toStdString();
    }
}
