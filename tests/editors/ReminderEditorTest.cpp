/*
 * Drives the reminder form with typed keys and mouse clicks and checks what reaches the store.
 * Each test opens an editor on the fixture's store, fills it in, and then saves, cancels or
 * changes the store behind its back. The form reports that it is finished through a callback,
 * which the fixture merely counts, so the widget stays open and can receive further input. Saving
 * ends in that callback, while a refusal shows a message and leaves the form as it was.
 */
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Switches.h"
#include "design/Pickers.h"
#include "editors/ReminderEditor.h"
#include "editors/ReminderWeekdayCircles.h"
#include "model/ClockedStore.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {
const QTimeZone kBerlin("Europe/Berlin");

// An editor on a store in Berlin, Wednesday 2026-03-25 10:00:20, German locale.
struct EditorFixture : ::testing::Test {
    ClockedStore s{kBerlin, localTime(kBerlin, 2026, 3, 25, 10, 0, 20)};
    // Counts how often the form said it was finished; a refusal must leave it unchanged.
    int done = 0;

    EditorFixture() { s.clock.setLocale(QLocale(QLocale::German, QLocale::Germany)); }

    // The callback captures the fixture, which outlives the editor because tests hold the editor
    // in a local variable. The editor is really shown, as the visibility checks need a visible
    // window.
    std::unique_ptr<ReminderEditorView> open(const std::optional<Reminder> &r = std::nullopt, bool popover = false)
    {
        auto e = std::make_unique<ReminderEditorView>(*s.store, r, popover ? ReminderEditorView::Placement::popover : ReminderEditorView::Placement::settings);
        e->onDone = [this] { ++done; };
        e->resize(420, e->sizeHint().height());
        e->show();
        return e;
    }
    static void choose(ReminderEditorView &e, ReminderRepeat rule)
    {
        // Uses the enum value as the menu index, so the two orders must agree.
        e.repeatPopup()->menu()->actions().at(int(rule))->trigger();
    }
    static void type(QWidget *w, const QString &text) { QTest::keyClicks(w, text); }
    static void pressReturn(QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }
};
}  // namespace

TEST_F(EditorFixture, SaveNeedsATitleAndReturnThenDoesNothing)
{
    auto e = open();
    EXPECT_FALSE(e->saveButton()->isEnabled());
    type(e->titleField(), QStringLiteral("   "));
    EXPECT_FALSE(e->saveButton()->isEnabled());
    // Return does not pass through the disabled button, so the form has to refuse a blank title
    // itself. It does so silently, without a message.
    pressReturn(e->titleField());
    EXPECT_FALSE(e->messageLine()->isVisible());
    EXPECT_TRUE(s.store->reminders().isEmpty());
    EXPECT_EQ(done, 0);

    type(e->titleField(), QStringLiteral("Call Mum"));
    EXPECT_TRUE(e->saveButton()->isEnabled());
}

TEST_F(EditorFixture, TwoFastReturnsStoreOneReminder)
{
    auto e = open();
    type(e->titleField(), QStringLiteral("Call Mum"));
    pressReturn(e->titleField());
    // The form is still open after the first save, so the second Return and the click do reach it.
    // It must ignore them, or the same reminder would be stored three times.
    pressReturn(e->titleField());
    QTest::mouseClick(e->saveButton(), Qt::LeftButton);
    ASSERT_EQ(s.store->reminders().size(), 1);
    EXPECT_EQ(s.store->reminders()[0].title, QStringLiteral("Call Mum"));
    // A new form offers 10:15:20, fifteen minutes from now, and saving cuts it to the minute.
    EXPECT_EQ(s.store->reminders()[0].fireDate, localTime(kBerlin, 2026, 3, 25, 10, 15));
    EXPECT_EQ(done, 1);
}

TEST_F(EditorFixture, RefusalShowsItsMessageAndKeepsTheForm)
{
    auto e = open();
    type(e->titleField(), QStringLiteral("Stretch"));
    choose(*e, ReminderRepeat::custom);
    EXPECT_TRUE(e->customSection()->isVisible());
    e->timePicker()->setTime(QTime(9, 0));  // earlier today
    // Return saves from the time picker too, not just from the title field.
    pressReturn(e->timePicker());
    EXPECT_TRUE(e->messageLine()->isVisible());
    EXPECT_EQ(e->messageLabel()->text(), QStringLiteral("Pick a time in the future."));
    EXPECT_EQ(e->titleField()->text(), QStringLiteral("Stretch"));
    EXPECT_TRUE(s.store->reminders().isEmpty());
    EXPECT_EQ(done, 0);

    // Weekly: switching "Repeat it" on ticks Wednesday, the main date's day; a past time is fine then.
    QTest::mouseClick(e->repeatWeeklySwitch(), Qt::LeftButton);
    EXPECT_TRUE(e->weekdayCircles()->isVisible());
    // Circles run from Monday at index 0, so Wednesday is index 2.
    EXPECT_TRUE(e->weekdayCircles()->circles()[2]->isSelected());
    // Unticks the only day, to bring up a second refusal that must replace the first message.
    QTest::mouseClick(e->weekdayCircles()->circles()[2], Qt::LeftButton);
    QTest::mouseClick(e->saveButton(), Qt::LeftButton);
    EXPECT_EQ(e->messageLabel()->text(), QStringLiteral("Tick at least one day to repeat on."));
    QTest::mouseClick(e->weekdayCircles()->circles()[4], Qt::LeftButton);  // Friday
    QTest::mouseClick(e->saveButton(), Qt::LeftButton);
    ASSERT_EQ(s.store->reminders().size(), 1);
    // The stored number counts from Sunday as 1, so Friday is 6 here though its circle has index
    // 4.
    EXPECT_EQ(s.store->reminders()[0].repeatDays, QList<int>{6});
    // Friday the 27th is the first ticked day from Wednesday on, and it takes the main time of
    // 09:00.
    EXPECT_EQ(s.store->reminders()[0].fireDate, localTime(kBerlin, 2026, 3, 27, 9, 0));
}

TEST_F(EditorFixture, ExtraTimeRowsAddRemoveAndSurviveARuleChange)
{
    auto e = open();
    type(e->titleField(), QStringLiteral("Pills"));
    // Set before any row is added, because new rows count on from the latest time.
    e->timePicker()->setTime(QTime(21, 30));
    choose(*e, ReminderRepeat::custom);
    QTest::mouseClick(e->addTimeButton(), Qt::LeftButton);
    QTest::mouseClick(e->addTimeButton(), Qt::LeftButton);
    QTest::mouseClick(e->addTimeButton(), Qt::LeftButton);
    ASSERT_EQ(e->extraTimeCount(), 3);
    EXPECT_EQ(e->extraTimePicker(0)->time(), QTime(22, 30));
    EXPECT_EQ(e->extraTimePicker(1)->time(), QTime(23, 30));
    // An hour after 23:30 would fall on the next day, so the row stops at 23:59.
    EXPECT_EQ(e->extraTimePicker(2)->time(), QTime(23, 59));

    // Deleted from its own click: later, and cleanly.
    QPointer<QWidget> gone = e->extraTimeRow(1);
    // The clicked button sits inside the row it removes, so the row must live until the click has
    // been handled. The count drops at once, but the widget goes later.
    QTest::mouseClick(e->removeTimeButton(1), Qt::LeftButton);
    EXPECT_EQ(e->extraTimeCount(), 2);
    // Deferred deletions wait for the event loop, which does not run here, so they are sent by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());

    choose(*e, ReminderRepeat::daily);
    EXPECT_FALSE(e->customSection()->isVisible());
    choose(*e, ReminderRepeat::custom);
    // Another rule only hides the rows; their times must return with the custom rule.
    EXPECT_EQ(e->extraTimeCount(), 2);
    EXPECT_TRUE(e->extraTimeRow(0)->isVisible());

    // Changes a row after the removal, to show that the remaining pickers still write to the right
    // rows of the draft.
    e->extraTimePicker(0)->setTime(QTime(22, 0));
    QTest::mouseClick(e->saveButton(), Qt::LeftButton);
    ASSERT_EQ(s.store->reminders().size(), 1);
    const Reminder r = s.store->reminders()[0];
    EXPECT_EQ(r.fireDate, localTime(kBerlin, 2026, 3, 25, 21, 30));
    EXPECT_EQ(r.laterTimes, (QList<QDateTime>{localTime(kBerlin, 2026, 3, 25, 22, 0),
                                              localTime(kBerlin, 2026, 3, 25, 23, 59)}));
}

TEST_F(EditorFixture, EditingShowsTheStoredValuesAndAnnouncesOnce)
{
    Reminder r;
    r.id = QUuid::createUuid();
    // Looks like markup on purpose: the field has to show the tags as typed characters.
    r.title = QStringLiteral("<b>Stand-up</b>");
    r.repeatRule = ReminderRepeat::custom;
    r.fireDate = localTime(kBerlin, 2026, 3, 26, 9, 0);
    r.repeatDays = {2, 5};
    // 09:00 is also the main time, so the form shows one extra row, for 14:00.
    r.timesOfDay = {9 * 60, 14 * 60};
    // The reminder must be in the store under its id, or saving the edit would find nothing to
    // replace.
    s.store->setReminders({r});

    auto e = open(r);
    EXPECT_EQ(e->titleField()->text(), r.title);
    EXPECT_EQ(e->datePicker()->date(), QDate(2026, 3, 26));
    EXPECT_EQ(e->timePicker()->time(), QTime(9, 0));
    EXPECT_EQ(e->repeatPopup()->selectedLabel(), QStringLiteral("Custom"));
    EXPECT_TRUE(e->repeatWeeklySwitch()->isOn());
    ASSERT_EQ(e->extraTimeCount(), 1);
    EXPECT_EQ(e->extraTimePicker(0)->time(), QTime(14, 0));
    EXPECT_TRUE(e->weekdayCircles()->circles()[0]->isSelected());
    // Stored day 5 is Thursday, the fourth circle from Monday.
    EXPECT_TRUE(e->weekdayCircles()->circles()[3]->isSelected());

    QSignalSpy edited(s.store.get(), &SettingsStore::reminderEdited);
    // Selecting everything makes the typed text replace the old title instead of adding to it.
    e->titleField()->selectAll();
    type(e->titleField(), QStringLiteral("Stand-up"));
    pressReturn(e->titleField());
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited[0][0].value<QUuid>(), r.id);
    ASSERT_EQ(s.store->reminders().size(), 1);
    EXPECT_EQ(s.store->reminders()[0].title, QStringLiteral("Stand-up"));
    EXPECT_EQ(done, 1);
}

TEST_F(EditorFixture, CancelOnlyCloses)
{
    auto e = open();
    // With a title the form could be saved, so the empty store below is due to Cancel and not to a
    // refusal.
    type(e->titleField(), QStringLiteral("Never mind"));
    QTest::mouseClick(e->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(s.store->reminders().isEmpty());
}

TEST_F(EditorFixture, StoreChangesLeaveTheFormAlone)
{
    auto e = open(std::nullopt, true);
    e->titleField()->setFocus();
    type(e->titleField(), QStringLiteral("Half-typed"));
    // In the middle of the text, because setting the field again, even to the same words, would
    // move the cursor.
    e->titleField()->setCursorPosition(4);

    Reminder other;
    other.id = QUuid::createUuid();
    other.title = QStringLiteral("Another");
    other.fireDate = localTime(kBerlin, 2026, 3, 25, 10, 1);
    s.store->setReminders({other});
    s.store->reminderFired(other.id);
    // Lets updates that were queued by the store changes arrive before the form is checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(e->titleField()->text(), QStringLiteral("Half-typed"));
    EXPECT_EQ(e->titleField()->cursorPosition(), 4);
    // The field keeps the form's focus (whether or not the window manager has activated the window yet).
    EXPECT_EQ(e->focusWidget(), e->titleField());
}
