/*
 * Opens the reminder and sleep editors in several ready-made states and checks that assistive
 * tools and the keyboard can work them as a mouse can. A table pairs a name for each state with a
 * function that builds the editor, and two of the tests walk that table with the shared
 * accessibility helpers. The other two build an editor directly and compare its draft or its store
 * after an action. Editors live only inside a test body, while the store and rig they refer to
 * belong to the fixture and so outlive them.
 */
#include "SleepRig.h"
#include "design/Choices.h"
#include "design/Switches.h"
#include "editors/ReminderEditor.h"
#include "editors/ReminderWeekdayCircles.h"
#include "editors/SleepCustomPanel.h"
#include "editors/SleepModeCard.h"
#include "editors/SleepModeEditor.h"
#include "model/ClockedStore.h"
#include "support/AccessibilityWalk.h"
#include "support/OwnScreen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace AccessibilityWalk;

namespace {

const QTimeZone kBerlin("Europe/Berlin");

// The editors in the states a user meets them in.
struct EditorState {
    const char *name;
    // Returns the base widget so that both kinds of editor fit one table. Each call builds a new
    // editor, and each function ignores whichever of the two arguments it has no use for.
    std::function<std::unique_ptr<QWidget>(ClockedStore &, SleepRig &)> open;
};

std::unique_ptr<ReminderEditorView> reminderEditor(ClockedStore &s, bool popover, ReminderRepeat rule,
                                                   const QString &title = {})
{
    auto e = std::make_unique<ReminderEditorView>(
        *s.store, std::nullopt, popover ? ReminderEditorView::Placement::popover : ReminderEditorView::Placement::settings);
    // Going through the menu runs the editor's own reaction to a chosen rule. The enum value
    // serves as the index, so the menu must keep the order of ReminderRepeat.
    e->repeatPopup()->menu()->actions().at(int(rule))->trigger();
    // Without a title the form stays as a user first finds it, with nothing to save yet.
    if (!title.isEmpty())
        e->titleField()->setText(title);
    // The height is asked for only now because the rule decides whether the custom section takes
    // up room.
    e->resize(420, e->sizeHint().height());
    e->show();
    QApplication::processEvents();
    return e;
}

std::unique_ptr<QWidget> sleepEditor(SleepRig &rig, SleepRepeat kind)
{
    SleepModeEditor::Options options;
    // The editor gets a pointer to the rig's clock, so the rig must outlive it.
    options.clock = &rig.clock;
    auto editor = std::make_unique<SleepModeEditor>(*rig.store, rig.scheduler.get(), std::move(options));
    SleepSchedule schedule;
    schedule.date = QStringLiteral("2026-03-02");
    schedule.enabled = true;
    schedule.repeatMode = kind;
    // One slot that runs past midnight, so the custom state has a day with times in it.
    schedule.customSlots[2] = {{QStringLiteral("22:00"), QStringLiteral("07:00")}};
    rig.store->setSleepSchedule(schedule);
    // The schedule reached the store after the editor was built, so the draft is loaded from it
    // explicitly before the editor is shown.
    editor->loadDraft();
    showSettled(*editor);
    return editor;
}

const QList<EditorState> kStates = {
    {"new reminder in Settings", [](ClockedStore &s, SleepRig &) { return reminderEditor(s, false, ReminderRepeat::once); }},
    {"new reminder in the popover",
     [](ClockedStore &s, SleepRig &) { return reminderEditor(s, true, ReminderRepeat::daily, QStringLiteral("Tea")); }},
    {"custom reminder",
     [](ClockedStore &s, SleepRig &) { return reminderEditor(s, false, ReminderRepeat::custom, QStringLiteral("Gym")); }},
    {"daily sleep schedule", [](ClockedStore &, SleepRig &rig) { return sleepEditor(rig, SleepRepeat::daily); }},
    {"custom sleep schedule", [](ClockedStore &, SleepRig &rig) { return sleepEditor(rig, SleepRepeat::custom); }},
};

struct Editors : ::testing::Test {
    ClockedStore s{kBerlin, localTime(kBerlin, 2026, 3, 25, 10, 0, 20)};
    SleepRig rig;
};

}  // namespace

TEST_F(Editors, EveryControlIsDescribedAndActsAsAClickDoes)
{
    for (const EditorState &state : kStates) {
        SCOPED_TRACE(state.name);
        // Destroyed at the end of each pass, so no two editors of the table are open together,
        // though all share one store and rig.
        const std::unique_ptr<QWidget> editor = state.open(s, rig);
        expectDescribed(editor.get());
        expectActionsClick(editor.get());
    }
}

// The values behind the editors' own controls change through the bus.
TEST_F(Editors, ActionsChangeTheDraftAsAClickDoes)
{
    // The custom rule is needed here, as the weekly switch and the day circles belong to its
    // section.
    auto reminder = reminderEditor(s, false, ReminderRepeat::custom, QStringLiteral("Gym"));
    auto *weekly = reminder->repeatWeeklySwitch();
    const bool weeklyBefore = reminder->draft().repeatWeekly;
    ASSERT_TRUE(invoke(QAccessible::queryAccessibleInterface(weekly), QAccessibleActionInterface::toggleAction()));
    EXPECT_NE(reminder->draft().repeatWeekly, weeklyBefore);
    MivoraDayCircle *circle = reminder->weekdayCircles()->circles().first();
    QAccessibleInterface *day = QAccessible::queryAccessibleInterface(circle);
    // Compared with the state before rather than a fixed value: switching weekly on may itself
    // have ticked a day.
    const bool dayBefore = day->state().checked;
    ASSERT_TRUE(invoke(day, QAccessibleActionInterface::toggleAction()));
    EXPECT_NE(day->state().checked, dayBefore);
    EXPECT_EQ(day->state().checked, circle->isSelected());

    auto sleep = sleepEditor(rig, SleepRepeat::custom);
    // The cast holds because sleepEditor builds a SleepModeEditor and merely returns it as a
    // QWidget.
    auto *editor = static_cast<SleepModeEditor *>(sleep.get());
    QAccessibleInterface *schedule = QAccessible::queryAccessibleInterface(editor->scheduleSwitch());
    ASSERT_TRUE(invoke(schedule, QAccessibleActionInterface::toggleAction()));
    // The stored schedule was enabled, so one toggle has to leave it off in both the draft and the
    // reported state.
    EXPECT_FALSE(editor->draft().enabled);
    EXPECT_FALSE(schedule->state().checked);
    QAccessibleInterface *chip = QAccessible::queryAccessibleInterface(editor->customPanel()->chips()[4]);
    // Either action will do for a chip. The toggle is tried only if the press was not accepted, so
    // the chip is not worked twice.
    ASSERT_TRUE(invoke(chip, QAccessibleActionInterface::pressAction()) ||
                invoke(chip, QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(editor->selectedDay(), 4);
}

TEST_F(Editors, EscClosesTheReminderFormWithoutSaving)
{
    auto e = reminderEditor(s, true, ReminderRepeat::once, QStringLiteral("Tea"));
    int done = 0;
    e->onDone = [&] { ++done; };
    QTest::keyClick(e->titleField(), Qt::Key_Escape);
    EXPECT_EQ(done, 1);
    // The title and the default time would make a valid reminder, so an empty store shows that Esc
    // did not save.
    EXPECT_TRUE(s.store->reminders().isEmpty());
}

TEST_F(Editors, KeyboardReachesAndWorksEveryControl)
{
    MIVORA_ON_OWN_SCREEN_ONLY();
    for (const EditorState &state : kStates) {
        SCOPED_TRACE(state.name);
        // Each key gets a fresh editor, since working the controls changes the form. Visible focus
        // does not depend on the key and is checked in the first round only.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            const std::unique_ptr<QWidget> editor = state.open(s, rig);
            const QList<QWidget *> chain = expectKeyboardWalk(editor.get());
            if (key == Qt::Key_Space)
                expectVisibleFocus(chain);
            expectKeysAct(chain, key);
        }
    }
}
