#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Pickers.h"
#include "design/Switches.h"
#include "editors/ReminderEditor.h"
#include "editors/SleepBlocks.h"
#include "editors/SleepModeEditor.h"
#include "settings/CalendarList.h"
#include "settings/CalendarTab.h"
#include "settings/CountdownTab.h"
#include "settings/ProviderTiles.h"
#include "settings/ReminderTab.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsSidebar.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsView.h"
#include "settings/SleepModeTab.h"
#include "settings/SoundChooser.h"
#include "support/AccessibilityWalk.h"
#include "support/OwnScreen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QRegularExpression>
#include <QUuid>

using namespace AccessibilityWalk;

namespace {

// The settings window on one tab, in a state a user meets it in.
struct TabState {
    const char *name;
    SettingsTab tab;
    std::function<void(SettingsFixture &)> before = {};
    std::function<void(QWidget *content)> enter = {};
};

void twoCalendars(SettingsFixture &f)
{
    // Unreachable on purpose: a refresh fails at once, on this machine.
    f.settings->addCalendar(QUrl(QStringLiteral("https://127.0.0.1:9/team.ics")), QStringLiteral("Team"));
    f.settings->addCalendar(QUrl(QStringLiteral("webcal://127.0.0.1:9/home.ics")));
}

void twoReminders(SettingsFixture &f)
{
    QList<Reminder> reminders;
    for (const char *title : {"Tea", "Stretch"}) {
        Reminder r;
        r.id = QUuid::createUuid();
        r.title = QString::fromLatin1(title);
        r.fireDate = f.clock.now().addSecs(3600 * (reminders.size() + 1));
        reminders << r;
    }
    f.settings->setReminders(reminders);
}

const QList<TabState> kStates = {
    {"Calendar, first start", SettingsTab::calendar},
    {"Calendar, Google's steps open", SettingsTab::calendar, {},
     [](QWidget *c) {
         auto *tab = static_cast<CalendarTab *>(c);
         tab->selectProvider(CalendarProvider::google);
         tab->instructionsToggle()->click();
     }},
    {"Calendar, two calendars, one renamed", SettingsTab::calendar, twoCalendars,
     [](QWidget *c) { static_cast<CalendarTab *>(c)->calendarList()->rows().first()->renameButton()->click(); }},
    {"Countdown on two screens", SettingsTab::countdown},
    {"Countdown, custom seconds", SettingsTab::countdown, {},
     [](QWidget *c) { static_cast<CountdownTab *>(c)->setDurationSelection(-1); }},
    {"Reminder, none", SettingsTab::reminder},
    {"Reminder, two", SettingsTab::reminder, twoReminders},
    {"Reminder, adding one", SettingsTab::reminder, twoReminders,
     [](QWidget *c) { static_cast<ReminderTab *>(c)->startAdding(); }},
    {"Sleep mode", SettingsTab::sleep},
    {"Appearance", SettingsTab::appearance},
    {"About", SettingsTab::about},
};

// One settings window of its own, with two screens and silent sounds.
struct Window {
    explicit Window(const TabState &state)
    {
        screens.set({{1, QStringLiteral("Built-in")}, {2, QStringLiteral("Studio")}});
        if (state.before)
            state.before(f);
        SettingsContext context = f.context();
        context.screens = &screens;
        context.sounds = silentSounds();
        context.openCountdownPreview = [this](QScreen *) { ++previews; };
        view = std::make_unique<SettingsView>(context);
        view->resize(900, 700);
        view->show();
        settle();
        view->selectTab(state.tab);
        settle();
        if (state.enter)
            state.enter(view->tabContent());
        settle();
        view->activateWindow();
        QApplication::setActiveWindow(view.get());
    }

    // What one action left behind: the stored preferences (fresh ids made
    // alike), the tab, an open menu, and what the application was asked.
    QStringList outcome() const
    {
        QStringList out;
        const Preferences &prefs = f.settings->defaults();
        static const QRegularExpression uuid(QStringLiteral("[0-9a-fA-F]{8}(-[0-9a-fA-F]{4}){3}-[0-9a-fA-F]{12}"));
        for (const QString &key : prefs.keys())
            out << key + QLatin1Char('=') +
                       QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{prefs.value(key)}).toJson(
                                             QJsonDocument::Compact))
                           .replace(uuid, QStringLiteral("<id>"));
        out << QStringLiteral("tab=%1").arg(int(view->selectedTab()));
        out << QStringLiteral("menu=%1").arg(QApplication::activePopupWidget() != nullptr);
        out << QStringLiteral("asked=%1/%2/%3/%4")
                   .arg(f.refreshes)
                   .arg(f.uninstalls)
                   .arg(previews)
                   .arg(f.opened.size());
        return out;
    }

    SettingsFixture f;
    FakeScreens screens;
    int previews = 0;
    std::unique_ptr<SettingsView> view;
};

// The application's direction for a scope (Arabic lays out right to left).
struct ScopedDirection {
    explicit ScopedDirection(Qt::LayoutDirection d) { QApplication::setLayoutDirection(d); }
    ~ScopedDirection() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

// Where a pointer clicks a control: its middle, or a check box's box.
QPoint clickPoint(QWidget *w)
{
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    return w->rect().center();
}

}  // namespace

// Every control of every tab, the sidebar's included: described, and each
// action on the bus runs the very handlers a click runs.
TEST(SettingsAccessibility, EveryControlIsDescribedAndActsAsAClickDoes)
{
    for (const TabState &state : kStates) {
        SCOPED_TRACE(state.name);
        Window w(state);
        expectDescribed(w.view.get());
        expectActionsClick(w.view.get());
        closePopups();
    }
}

// For every control, one Press or Toggle on the bus leaves the preferences,
// the tab and what the application was asked exactly as one pointer click
// does: two windows in the same state, one clicked, one driven by the bus.
TEST(SettingsAccessibility, EachActionChangesWhatOneClickChanges)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    for (const TabState &state : kStates) {
        SCOPED_TRACE(state.name);
        // What a pointer clicks: enabled buttons; the sidebar's on the first
        // state only, as it is the same on every tab.
        QList<int> clickable;
        {
            Window probe(state);
            const QList<QAccessibleInterface *> all = controls(probe.view.get());
            for (int i = 0; i < all.size(); ++i) {
                QWidget *w = widgetOf(all[i]);
                if (w && w->isEnabled() && qobject_cast<QAbstractButton *>(w) &&
                    (&state == &kStates.first() || probe.view->tabContent()->isAncestorOf(w)))
                    clickable << i;
            }
        }
        for (const int i : clickable) {
            Window clicked(state);
            Window driven(state);
            QAccessibleInterface *reference = controls(clicked.view.get()).value(i);
            QAccessibleInterface *a = controls(driven.view.get()).value(i);
            ASSERT_TRUE(reference && a);
            SCOPED_TRACE(describe(a));
            ASSERT_EQ(describe(reference), describe(a));
            QWidget *target = widgetOf(reference);
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, clickPoint(target));
            settle();
            const QStringList byClick = clicked.outcome();
            closePopups();
            ASSERT_TRUE(invoke(a, actions(a).first()));
            settle();
            const QStringList byBus = driven.outcome();
            closePopups();
            EXPECT_EQ(byBus, byClick);
        }
    }
}

// Headings: the sidebar's title and the tab's title, and the tab's section
// captions; the shown tab's row says selected, the others do not.
TEST(SettingsAccessibility, TitlesAreHeadingsAndTheShownTabIsSelected)
{
    for (const TabState &state : kStates) {
        SCOPED_TRACE(state.name);
        Window w(state);
        QStringList headings;
        for (QAccessibleInterface *a : tree(w.view.get()))
            if (a->role() == QAccessible::Heading)
                headings << a->text(QAccessible::Name);
        EXPECT_TRUE(headings.contains(QStringLiteral("Settings")));
        if (state.tab != SettingsTab::about)
            EXPECT_TRUE(headings.contains(w.view->header()->titleLabel()->text()));
        for (const SettingsTab tab : allCases<SettingsTab>()) {
            QAccessibleInterface *row = QAccessible::queryAccessibleInterface(w.view->sidebarRow(tab));
            EXPECT_EQ(row->role(), QAccessible::PageTab);
            EXPECT_EQ(row->state().selected, tab == state.tab);
        }
    }
}

// Tab and Shift+Tab in reading order, right to left as well (Arabic), and
// each key acting on every focused control.
TEST(SettingsAccessibility, KeyboardReachesAndWorksEveryControl)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    for (const TabState &state : kStates) {
        SCOPED_TRACE(state.name);
        for (const auto &[key, direction] : {std::pair{Qt::Key_Space, Qt::LeftToRight},
                                             std::pair{Qt::Key_Return, Qt::RightToLeft}}) {
            SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
            const ScopedDirection scoped(direction);
            Window w(state);
            // From where the window starts: holding the focus itself.
            w.view->setFocus(Qt::OtherFocusReason);
            const QList<QWidget *> chain = expectKeyboardWalk(w.view.get());
            ASSERT_FALSE(chain.isEmpty());
            // The sidebar comes first, its first row leading.
            EXPECT_EQ(chain.value(1), w.view->sidebarRow(SettingsTab::calendar));
            if (key == Qt::Key_Space)
                expectVisibleFocus(chain);
            expectKeysAct(chain, key);
            closePopups();
        }
    }
}

// Fields shown while the window is open join the round: Tab from the last
// control goes on to the sidebar instead of circling the fields for good.
TEST(SettingsAccessibility, TabGoesRoundTheWholeWindowAfterTheSleepScheduleIsSwitchedOn)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        const ScopedDirection scoped(direction);
        Window w({"Sleep mode", SettingsTab::sleep});
        SleepModeEditor *editor = static_cast<SleepModeTab *>(w.view->tabContent())->editor();
        editor->scheduleSwitch()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(editor->scheduleSwitch(), Qt::Key_Space);
        settle();
        ASSERT_TRUE(editor->scheduleFields()->isVisible());
        const QList<QWidget *> chain = tabChain(w.view.get());
        EXPECT_TRUE(chain.contains(w.view->sidebarRow(SettingsTab::calendar)));
        EXPECT_TRUE(chain.contains(static_cast<QWidget *>(editor->startPicker()->editor())));
        EXPECT_TRUE(chain.contains(static_cast<QWidget *>(editor->saveButton())));
        // Once round, Tab from the last stop lands where the round began.
        QWidget *last = chain.last();
        last->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last, Qt::Key_Tab);
        EXPECT_EQ(w.view->focusWidget(), chain.first());
    }
}

// Esc closes the open form or menu of a tab without saving, and the keyboard
// lands on what opened it; with nothing open it changes nothing.
TEST(SettingsAccessibility, EscClosesTheOpenFormOrMenuWithoutSaving)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    const auto stateNamed = [](const char *name) {
        return *std::find_if(kStates.begin(), kStates.end(),
                             [&](const TabState &s) { return qstrcmp(s.name, name) == 0; });
    };
    struct Case {
        const char *state;
        // Types a draft and returns where Esc is pressed.
        std::function<QWidget *(Window &)> draft;
        std::function<void(Window &)> expect;
    };
    const QList<Case> cases = {
        {"Calendar, Google's steps open",
         [](Window &w) {
             auto *tab = static_cast<CalendarTab *>(w.view->tabContent());
             tab->addressField()->setFocus();
             QTest::keyClicks(tab->addressField(), QStringLiteral("https://calendar.example/a.ics"));
             return tab->addressField();
         },
         [](Window &w) {
             auto *tab = static_cast<CalendarTab *>(w.view->tabContent());
             EXPECT_FALSE(tab->connectForm()->isVisible());
             EXPECT_TRUE(w.f.settings->calendarURLs().isEmpty());
             EXPECT_TRUE(tab->providerTile(CalendarProvider::google)->hasFocus());
         }},
        {"Calendar, two calendars, one renamed",
         [](Window &w) {
             CalendarRow *row = static_cast<CalendarTab *>(w.view->tabContent())->calendarList()->rows().first();
             row->nameField()->selectAll();
             QTest::keyClicks(row->nameField(), QStringLiteral("Work"));
             return row->nameField();
         },
         [](Window &w) {
             CalendarRow *row = static_cast<CalendarTab *>(w.view->tabContent())->calendarList()->rows().first();
             EXPECT_FALSE(row->isEditing());
             EXPECT_EQ(w.f.settings->calendarName(row->url()), QStringLiteral("Team"));
             EXPECT_TRUE(row->renameButton()->hasFocus());
         }},
        {"Countdown, custom seconds",
         [](Window &w) {
             auto *tab = static_cast<CountdownTab *>(w.view->tabContent());
             tab->customField()->setFocus();
             tab->customField()->selectAll();
             QTest::keyClicks(tab->customField(), QStringLiteral("45"));
             return tab->customField();
         },
         [](Window &w) {
             auto *tab = static_cast<CountdownTab *>(w.view->tabContent());
             EXPECT_EQ(w.f.settings->countdownSeconds(), 10);
             EXPECT_FALSE(tab->customPanel()->isVisible());
             EXPECT_TRUE(tab->durationPicker()->choices().first()->hasFocus());
         }},
        {"Reminder, adding one",
         [](Window &w) {
             ReminderEditorView *editor = static_cast<ReminderTab *>(w.view->tabContent())->editor();
             QTest::keyClicks(editor->titleField(), QStringLiteral("Water the plants"));
             return editor->titleField();
         },
         [](Window &w) {
             EXPECT_EQ(static_cast<ReminderTab *>(w.view->tabContent())->editor(), nullptr);
             EXPECT_EQ(w.f.settings->reminders().size(), 2);
         }},
        {"Countdown on two screens",
         [](Window &w) {
             static_cast<CountdownTab *>(w.view->tabContent())->soundChooser()->popup()->click();
             return QApplication::activePopupWidget();
         },
         [](Window &w) {
             EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
             EXPECT_EQ(w.f.settings->alertSound(), AlertSound::off());
             EXPECT_TRUE(w.view->isVisible());
         }},
        {"About", [](Window &w) { return static_cast<QWidget *>(w.view.get()); },
         [](Window &w) {
             EXPECT_TRUE(w.view->isVisible());
             EXPECT_EQ(w.view->selectedTab(), SettingsTab::about);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        Window w(stateNamed(c.state));
        QWidget *target = c.draft(w);
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Escape);
        settle();
        c.expect(w);
        closePopups();
    }
}
