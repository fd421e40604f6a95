/*
 * Checks that assistive technology and the keyboard can do in the popover what a mouse can. A
 * table of states puts a fixture on fakes into each situation, and a helper builds the view,
 * enters the state and lets it settle before a test looks at it. The tests then walk the
 * accessible tree or the Tab chain, invoke actions or send keys, and read the effect from the
 * fixture's settings, view state and recorders. Acting changes that state, so the loops make a new
 * fixture for each pass. One test hosts the column in a PopoverWindow instead, since it is about
 * scrolling.
 */
#include "PopoverFixture.h"
#include "menubar/Banners.h"
#include "menubar/PopoverWindow.h"
#include "model/WallTime.h"
#include "support/AccessibilityWalk.h"
#include "support/OwnScreen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace AccessibilityWalk;

namespace {

// The popover in the states a user meets it in, on fakes.
struct PopoverState {
    // Serves as the trace text and as the key by which the action cases find their state.
    const char *name;
    std::function<void(PopoverFixture &)> enter;
};

// The title doubles as id and uid, so meetings published together need distinct titles. Each lasts
// 30 minutes, and without a link meetingURL stays at its default.
Meeting meetingAt(const QString &title, const QDateTime &start, bool link, bool recurring)
{
    Meeting m;
    m.id = m.uid = title;
    m.title = title;
    m.start = start;
    m.end = start.addSecs(1800);
    m.isRecurring = recurring;
    if (link)
        m.meetingURL = QUrl(QStringLiteral("https://meet.example/") + title);
    return m;
}

// The fixture's clock stands at 9:00 UTC, which is 10:00 in its Berlin zone, so meetings at 13, 14
// and 16 local time are all still ahead.
void withDay(PopoverFixture &p)
{
    p.settings.addCalendar(QUrl(QStringLiteral("https://calendar.example/team.ics")), QStringLiteral("Team"));
    const QDate day = WallTime::dateOf(p.clock.now(), p.clock.timeZone());
    const auto at = [&](int h) { return WallTime::at(day, QTime(h, 0), p.clock.timeZone()); };
    p.source.publish({meetingAt(QStringLiteral("Standup"), at(13), true, true),
                      meetingAt(QStringLiteral("Review"), at(14), false, false),
                      meetingAt(QStringLiteral("Retro"), at(16), true, true)});
    QList<Reminder> reminders;
    for (const char *title : {"Tea", "Stretch"}) {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = QString::fromLatin1(title);
        // The list's size before the append sets the delay: Tea finds 0 and fires in one hour,
        // Stretch finds 1 and fires in two.
        r.fireDate = p.clock.now().addSecs(3600 * (reminders.size() + 1));
        reminders << r;
    }
    p.settings.setReminders(reminders);
}

// Tests take the sleeping state by its index, 2, and others by name, so a new entry goes at the
// end and a rename must be carried into the action cases.
const QList<PopoverState> kStates = {
    {"first start", [](PopoverFixture &) {}},
    {"a day of meetings and reminders", withDay},
    {"sleeping",
     [](PopoverFixture &p) {
         withDay(p);
         p.settings.setPaused(true, p.clock.now());
     }},
    {"new reminder form open",
     [](PopoverFixture &p) {
         // The flag is written straight into the view's state, so the view has to be told of the
         // change afterwards.
         p.view().state().showAddReminder = true;
         p.view().stateChanged();
     }},
};

// processEvents() leaves deferred deletions alone when no event loop is running. Sending them by
// hand removes widgets given to deleteLater(), which a walk of the tree could otherwise still
// find.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The view is built before the state is entered, so it meets the change while alive, as an open
// popover would. The first settle lets its content update before sizeHint() is read, the second
// follows the show.
MenuBarView &shown(PopoverFixture &p, const PopoverState &state)
{
    MenuBarView &view = p.view();
    state.enter(p);
    settle();
    view.resize(MenuBarView::kWidth, view.sizeHint().height());
    view.show();
    settle();
    return view;
}

}  // namespace

// Every control in every state: described, and each action on the bus runs
// the very handlers a click runs (one clicked()), for controls added later too.
TEST(PopoverAccessibility, EveryControlIsDescribedAndActsAsAClickDoes)
{
    for (const PopoverState &state : kStates) {
        SCOPED_TRACE(state.name);
        PopoverFixture p;
        MenuBarView &view = shown(p, state);
        expectDescribed(&view);
        expectActionsClick(&view);
    }
}

// What the user does through the bus, one control at a time.
TEST(PopoverAccessibility, ActionsChangeWhatAClickChanges)
{
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    struct Case {
        const char *state;
        QAccessible::Role role;
        const char *name;
        QString action;
        // Asked after the action has settled. Recorders are compared with an exact count or list,
        // so an action that runs twice fails as well.
        std::function<bool(PopoverFixture &)> happened;
    };
    // Reminders is listed twice because its press depends on the content: with Tea and Stretch set
    // it opens the settings tab, with no reminder it opens the new reminder form.
    const QList<Case> cases = {
        {"a day of meetings and reminders", QAccessible::CheckBox, "Sleep mode now", toggle,
         [](PopoverFixture &p) { return p.settings.isQuiet(p.clock.now()); }},
        {"a day of meetings and reminders", QAccessible::Button, "Schedule sleep mode", press,
         [](PopoverFixture &p) { return p.tabsOpened == QList<SettingsTab>{SettingsTab::sleep}; }},
        {"a day of meetings and reminders", QAccessible::Button, "Reminders", press,
         [](PopoverFixture &p) { return p.tabsOpened == QList<SettingsTab>{SettingsTab::reminder}; }},
        {"first start", QAccessible::Button, "Reminders", press,
         [](PopoverFixture &p) { return p.view().state().showAddReminder; }},
        {"sleeping", QAccessible::Button, "", press,
         [](PopoverFixture &p) { return !p.settings.isQuiet(p.clock.now()); }},
        {"first start", QAccessible::Button, "Quit Mivora", press, [](PopoverFixture &p) { return p.quits == 1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.state) + " / " + c.name);
        PopoverFixture p;
        // The result is dereferenced as it is, so a case's state must match a name in kStates
        // exactly.
        const auto state = std::find_if(kStates.begin(), kStates.end(),
                                        [&](const PopoverState &s) { return qstrcmp(s.name, c.state) == 0; });
        MenuBarView &view = shown(p, *state);
        QAccessibleInterface *a = nullptr;
        if (*c.name)
            a = find(&view, c.role, QString::fromUtf8(c.name));
        else  // the sleeping banner, named by its changing texts
            a = QAccessible::queryAccessibleInterface(view.section(PopoverSlot::sleepBanner));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(invoke(a, c.action));
        settle();
        EXPECT_TRUE(c.happened(p));
        closePopups();
    }
}

TEST(PopoverAccessibility, TheSleepingBannerIsOneElement)
{
    PopoverFixture p;
    MenuBarView &view = shown(p, kStates[2]);
    QAccessibleInterface *banner = QAccessible::queryAccessibleInterface(view.section(PopoverSlot::sleepBanner));
    // With no children, the banner's own name has to carry both the message and the button's text.
    EXPECT_EQ(banner->childCount(), 0);
    const QString name = banner->text(QAccessible::Name);
    EXPECT_TRUE(name.contains(QStringLiteral("Meeting countdowns are off"))) << name.toStdString();
    EXPECT_TRUE(name.contains(QStringLiteral("Turn off"))) << name.toStdString();
    for (QAccessibleInterface *a : tree(&view))
        EXPECT_NE(a->text(QAccessible::Name), QStringLiteral("Turn off Sleep mode"));  // not read twice
    // The card's mark and a meeting row say the meeting repeats.
    QStringList names;
    for (QAccessibleInterface *a : tree(&view))
        names << a->text(QAccessible::Name);
    EXPECT_TRUE(names.contains(QStringLiteral("Repeating meeting")));
    // The row's name joins time, title and repeat mark. Retro starts at 16:00 in Berlin, written
    // in the fixture's US English locale with a no-break space before PM.
    EXPECT_TRUE(names.contains(QStringLiteral("4:00\u00A0PM, Retro, Repeating meeting")));
}

TEST(PopoverAccessibility, KeyboardReachesAndWorksEveryControl)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    for (const PopoverState &state : kStates) {
        SCOPED_TRACE(state.name);
        // The keys change the state they act on, so Return gets its own fixture instead of what
        // Space left behind.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            PopoverFixture p;
            MenuBarView &view = shown(p, state);
            const QList<QWidget *> chain = expectKeyboardWalk(&view);
            // How focus looks does not depend on the key, so one of the two passes is enough. The
            // chain's pointers outlive both theme switches because a switch repaints the widgets
            // without rebuilding them.
            if (key == Qt::Key_Space) {
                for (const AppearanceMode mode : {AppearanceMode::dark, AppearanceMode::light}) {
                    SCOPED_TRACE(mode == AppearanceMode::light ? "light" : "dark");
                    // The shared store is the one this fixture installed, so the view under test
                    // follows the change, and the next fixture starts in dark mode again.
                    SettingsStore::shared().setAppearanceMode(mode);
                    expectVisibleFocus(chain);
                }
            }
            expectKeysAct(chain, key);
        }
    }
}

// The popover as it opens under the icon, its column inside the window's
// scroll view, on a screen too short for a long day: each Tab stop round the
// window is a control that says what it is, shown inside the view.
TEST(PopoverAccessibility, EveryTabStopOfTheOpenWindowIsANamedControlInSight)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    // Adds twelve talks to the three meetings, half an hour apart from 10:00 to 15:30. QTime wraps
    // at midnight, so more than 28 talks would start again at 0:00 of the same day.
    const auto longDay = [](PopoverFixture &p) {
        withDay(p);
        const QDate day = WallTime::dateOf(p.clock.now(), p.clock.timeZone());
        QList<Meeting> meetings = p.source.meetings();
        for (int i = 0; i < 12; ++i)
            meetings << meetingAt(QStringLiteral("Talk %1").arg(i),
                                  WallTime::at(day, QTime(10, 0).addSecs(1800 * i), p.clock.timeZone()), true, false);
        p.source.publish(meetings);
    };
    const QList<PopoverState> states = {
        {"a long day", longDay},
        {"a long day, sleeping",
         [&](PopoverFixture &p) {
             longDay(p);
             p.settings.setPaused(true, p.clock.now());
         }},
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The direction belongs to the whole application, so it is set before the window is built
        // and put back at the end.
        QApplication::setLayoutDirection(direction);
        for (const PopoverState &state : states) {
            SCOPED_TRACE(std::string(state.name) + (direction == Qt::RightToLeft ? ", right to left" : ""));
            PopoverFixture p;
            // Entered before the window's view exists, which then reads the state as it is built.
            // These states must leave p.view() alone: it would create a second view, not the one
            // in the window.
            state.enter(p);
            PopoverWindow::Dependencies deps;
            deps.clock = &p.clock;
            deps.anchor = [] { return PopoverAnchor{QRect(600, 0, 24, 24), std::nullopt}; };
            // The icon's bottom is at 24 and the window opens at 28, which leaves 472 of the 500
            // pixels for the column.
            deps.screenAreas = [] { return QList<QRect>{QRect(0, 0, 800, 500)}; };
            // Declared after the fixture, so it is destroyed first, while the clock and settings
            // it points to still exist.
            PopoverWindow window(new MenuBarView(p.dependencies()), deps);
            window.open();
            settle();
            QScrollArea *scroll = window.scrollArea();
            // If the column fitted, every stop would be in sight without scrolling and the check
            // below would prove nothing.
            ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
            const QList<QWidget *> chain = tabChain(&window);
            // Guards against a short or empty chain, over which the loops would pass with little
            // or nothing checked.
            ASSERT_GT(chain.size(), 20);
            for (QWidget *w : chain) {
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
                SCOPED_TRACE(describe(a));
                EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
                const QAccessible::Role role = a->role();
                // These roles describe a container or plain text, which would not tell a user that
                // the stop can be operated.
                for (const QAccessible::Role container : {QAccessible::Client, QAccessible::NoRole, QAccessible::Pane,
                                                          QAccessible::Grouping, QAccessible::StaticText})
                    EXPECT_NE(role, container);
                EXPECT_TRUE(w->isVisibleTo(&window));
                // In the tree a screen reader walks, not an orphan hidden under a combined element.
                ASSERT_NE(a->parent(), nullptr);
                // The link must hold both ways: the parent named by the element also has to list
                // it as a child.
                EXPECT_GE(a->parent()->indexOfChild(a), 0);
            }
            // Tab scrolls each stop into sight as it reaches it.
            for (qsizetype i = 0; i < chain.size(); ++i) {
                QWidget *w = chain[i];
                SCOPED_TRACE(describe(QAccessible::queryAccessibleInterface(w)));
                // Wraps round at the start: with 21 stops, i = 0 gives (0 + 21 - 1) % 21 = 20, so
                // the step from the last stop back to the first is tested too.
                QWidget *before = chain[(i + chain.size() - 1) % chain.size()];
                before->setFocus(Qt::TabFocusReason);
                QTest::keyClick(before, Qt::Key_Tab);
                ASSERT_EQ(window.focusWidget(), w);
                // Both rectangles are in window coordinates, so they can be compared. The whole
                // control has to lie inside the viewport; one cut off at an edge fails.
                const QRect seen(w->mapTo(&window, QPoint()), w->size());
                const QRect view(scroll->viewport()->mapTo(&window, QPoint()), scroll->viewport()->size());
                EXPECT_TRUE(view.contains(seen)) << seen.top() << " to " << seen.bottom() << " of " << view.bottom();
            }
        }
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// The sleeping banner is read as one element, so it is the one Tab stop: its
// button shows the ring, and Return or Space turn sleep mode off.
TEST(PopoverAccessibility, TheSleepingBannerIsOneTabStopThatTurnsSleepModeOff)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        PopoverFixture p;
        MenuBarView &view = shown(p, kStates[2]);
        auto *banner = qobject_cast<SleepBanner *>(view.section(PopoverSlot::sleepBanner));
        ASSERT_NE(banner, nullptr);
        const QList<QWidget *> chain = tabChain(&view);
        EXPECT_TRUE(chain.contains(banner));
        EXPECT_FALSE(chain.contains(banner->turnOffButton()));
        // Focus sits on the banner while the ring is drawn by its button, so the two are checked
        // on different objects.
        banner->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(banner->turnOffButton()->showsFocusRing());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(banner)->state().focused);
        // The key goes to the banner, which has the focus, and not to the button, so the banner
        // itself must handle it.
        QTest::keyClick(banner, key);
        settle();
        EXPECT_FALSE(p.settings.isQuiet(p.clock.now()));
    }
}
