/*
 * Checks sleep schedule editing in three layers: plain operations and texts on a schedule value,
 * the custom-day panel on local bindings, and the whole editor on a SleepRig with a fake Berlin
 * clock. In the editor, edits go into a draft and reach the store only through a save, while the
 * alarm switch and the status card act at once. Widgets are driven with real clicks and picker
 * changes, then the draft, the store and the shown text are compared. Events have to be processed
 * between an action and some checks, since row removal is deferred and the tests let pending
 * events run before reading the card.
 */
#include "SleepRig.h"
#include "design/Buttons.h"
#include "design/LineLabel.h"
#include "design/Pickers.h"
#include "design/Switches.h"
#include "editors/SleepBlocks.h"
#include "editors/SleepCustomPanel.h"
#include "editors/SleepEditorModel.h"
#include "editors/SleepModeCard.h"
#include "editors/SleepModeEditor.h"
#include "editors/SleepRepeatDropdown.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDateEdit>
#include <QTest>
#include <QTimeEdit>

namespace {

// Keeps the order given and does no checking, so a test can pass text that is no time at all, such
// as "late". Order matters because the operations work by position in the list.
QList<SleepSlot> slotList(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QList<SleepSlot> out;
    for (const auto &[s, e] : list)
        out.append({QString::fromLatin1(s), QString::fromLatin1(e)});
    return out;
}

// Days are indexed from Monday, so 0 is Monday and 6 is Sunday. Start and end keep the defaults of
// a new schedule, 22:00 and 07:00, and several tests expect those as the first slot of an empty
// day. The date is a Monday, which the texts below rely on.
SleepSchedule customWith(int day, QList<SleepSlot> daySlots)
{
    SleepSchedule s;
    s.date = QStringLiteral("2026-03-02");
    s.enabled = true;
    s.repeatMode = SleepRepeat::custom;
    s.customSlots[day] = std::move(daySlots);
    return s;
}

// Removed rows are freed by a deferred delete, and processEvents does not deliver those when
// called outside a running event loop. They have to be sent by type, otherwise a removed row would
// stay alive until the test ends.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// The new slot begins one hour after the end of the last slot and lasts one hour, counted around
// the clock: an end of 23:30 gives 00:30 to 01:30. Only the last list entry is looked at, so
// 01:00-02:00 listed after 20:00-21:00 leads to 03:00, not 22:00.
TEST(SleepCustomDays, AddingAnotherTimeStartsAnHourAfterTheLastEnd)
{
    struct Case {
        const char *name;
        QList<SleepSlot> before;
        SleepSlot added;
    };
    const QList<Case> cases = {
        {"empty day takes the schedule's times", {}, {"22:00", "07:00"}},
        {"after the night", slotList({{"22:00", "07:00"}}), {"08:00", "09:00"}},
        {"after 08:00-09:00", slotList({{"22:00", "07:00"}, {"08:00", "09:00"}}), {"10:00", "11:00"}},
        {"after 00:30-01:30", slotList({{"00:30", "01:30"}}), {"02:30", "03:30"}},
        {"wraps past midnight", slotList({{"21:00", "23:30"}}), {"00:30", "01:30"}},
        {"ending at 23:00", slotList({{"22:00", "23:00"}}), {"00:00", "01:00"}},
        {"unreadable end counts as midnight", slotList({{"22:00", "late"}}), {"01:00", "02:00"}},
        {"last in list order, not latest in the day", slotList({{"20:00", "21:00"}, {"01:00", "02:00"}}), {"03:00", "04:00"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SleepSchedule out = SleepCustomDays::addAnotherTime(customWith(2, c.before), 2);
        ASSERT_EQ(out.customSlots.size(), 7);
        // Must be an ASSERT: last() on an empty list is undefined, and the count also shows that
        // the earlier slots were kept.
        ASSERT_EQ(out.customSlots[2].size(), c.before.size() + 1);
        EXPECT_EQ(out.customSlots[2].last().start, c.added.start);
        EXPECT_EQ(out.customSlots[2].last().end, c.added.end);
    }
}

TEST(SleepCustomDays, EveryOperationLeavesSevenDaysAndIgnoresDaysOutsideTheWeek)
{
    // Only the first day has slots here. Two of them let the removal of index 0 leave something
    // behind, and make index 5 a slot that does not exist.
    SleepSchedule ragged = customWith(0, slotList({{"22:00", "07:00"}, {"08:00", "09:00"}}));
    // Too short: Thursday to Sunday have no entry at all, so an operation has to fill the list up
    // before it can index those days.
    ragged.customSlots.resize(3);
    SleepSchedule long_ = ragged;
    long_.customSlots.resize(9);
    // Too long: the slots at index 8 belong to no weekday, and an operation has to drop them along
    // with the two extra entries.
    long_.customSlots[8] = slotList({{"01:00", "02:00"}});

    using Op = std::function<SleepSchedule(SleepSchedule, int)>;
    // One signature for all operations, so the loop can treat them alike. The two removals fix the
    // slot index, 0 for one that exists on the first day and 5 for one that exists on no day.
    const QList<std::pair<const char *, Op>> ops = {
        {"add default", SleepCustomDays::addDefaultSlotIfEmpty},
        {"add another", SleepCustomDays::addAnotherTime},
        {"remove first", [](SleepSchedule s, int d) { return SleepCustomDays::removeTime(s, d, 0); }},
        {"remove missing", [](SleepSchedule s, int d) { return SleepCustomDays::removeTime(s, d, 5); }},
        {"copy", SleepCustomDays::copyToAllDays},
    };
    for (const auto &[name, op] : ops) {
        SCOPED_TRACE(name);
        // Day 1 is present but empty, so here both removals have nothing to remove, and the list
        // must still grow from three entries to seven.
        EXPECT_EQ(op(ragged, 1).customSlots.size(), 7);
        EXPECT_EQ(op(long_, 6).customSlots.size(), 7);
        // 7 is the first index after Sunday and -1 the first before Monday. For both, the schedule
        // must come back equal to the one passed in, with no slot added, removed or copied.
        EXPECT_EQ(op(ragged, 7), ragged);
        EXPECT_EQ(op(ragged, -1), ragged);
    }

    const SleepSchedule removed = SleepCustomDays::removeTime(ragged, 0, 0);
    EXPECT_EQ(removed.customSlots[0], slotList({{"08:00", "09:00"}}));
    const SleepSchedule copied = SleepCustomDays::copyToAllDays(ragged, 0);
    for (const auto &day : copied.customSlots)
        EXPECT_EQ(day, ragged.customSlots[0]);
    // A day with slots keeps them; an empty one gets the schedule's own times.
    EXPECT_EQ(SleepCustomDays::addDefaultSlotIfEmpty(ragged, 0).customSlots[0], ragged.customSlots[0]);
    // Friday lies beyond the three entries of this schedule, so the list is extended first and the
    // new day then takes the schedule's own start and end.
    EXPECT_EQ(SleepCustomDays::addDefaultSlotIfEmpty(ragged, 4).customSlots[4], slotList({{"22:00", "07:00"}}));
}

TEST(SleepEditorText, SummaryFollowsKindAndValidation)
{
    // United States order puts the month first, "Mon, Mar 2". The editor tests use the rig's
    // British locale, where the same day reads "Mon, 2 Mar".
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    SleepSchedule daily;
    daily.date = QStringLiteral("2026-03-02");  // a Monday
    SleepSchedule once = daily;
    once.repeatMode = SleepRepeat::once;
    once.start = QStringLiteral("13:00");
    once.end = QStringLiteral("14:30");
    SleepSchedule weekly = daily;
    weekly.repeatMode = SleepRepeat::weekly;
    // Valid although the slots meet at 23:00: an end equal to the next start is no overlap, and
    // 00:00 as an end means the midnight that follows. The summary counts slots, not days: two on
    // Monday, one on Wednesday and two on Friday make 5 times per week.
    SleepSchedule custom = customWith(0, slotList({{"22:00", "23:00"}, {"23:00", "00:00"}}));
    custom.customSlots[2] = slotList({{"21:00", "06:00"}});
    custom.customSlots[4] = slotList({{"22:00", "07:00"}, {"12:00", "13:00"}});
    SleepSchedule empty = customWith(0, {});
    // Both slots cover 23:00 to 23:30 on Thursday, which is enough for the warning to replace the
    // normal summary.
    SleepSchedule overlap = customWith(3, slotList({{"22:00", "23:30"}, {"23:00", "01:00"}}));
    SleepSchedule unreadable = daily;
    // A date that can't be read is shown as it stands and doesn't block the summary.
    unreadable.date = QStringLiteral("someday");

    const QList<std::pair<SleepSchedule, QString>> cases = {
        {daily, QStringLiteral("Daily: 22:00 – 07:00 (next day) · starts Mon, Mar 2")},
        {once, QStringLiteral("Turns on once: Mon, Mar 2, 13:00 – 14:30")},
        {weekly, QStringLiteral("Weekly: Monday, 22:00 – 07:00 (next day) · starts Mon, Mar 2")},
        {custom, QStringLiteral("Repeats: Mon, Wed, and Fri · Times per week: 5 · starts Mon, Mar 2")},
        {empty, QStringLiteral("Pick a day and add at least one time.")},
        {overlap, QStringLiteral("Some times overlap on the same day. Adjust them to save.")},
        {unreadable, QStringLiteral("Daily: 22:00 – 07:00 (next day) · starts someday")},
    };
    for (const auto &[schedule, text] : cases)
        EXPECT_EQ(SleepEditorText::summaryText(schedule, en), text);

    EXPECT_EQ(SleepEditorText::repeatSubtitle(SleepRepeat::once, daily, en), QStringLiteral("Once: Mon, Mar 2"));
    EXPECT_EQ(SleepEditorText::repeatSubtitle(SleepRepeat::daily, daily, en), QStringLiteral("Daily: 22:00"));
    // No weekday can be derived from "someday", and the weekly text then names Monday.
    EXPECT_EQ(SleepEditorText::repeatSubtitle(SleepRepeat::weekly, unreadable, en), QStringLiteral("Weekly: Monday, 22:00"));
    EXPECT_EQ(SleepEditorText::repeatSubtitle(SleepRepeat::once, unreadable, en), QStringLiteral("Once: someday"));
    EXPECT_EQ(SleepEditorText::repeatSubtitle(SleepRepeat::custom, daily, en), QStringLiteral("Choose days and times"));

    SleepSchedule wednesday = customWith(2, slotList({{"22:00", "23:00"}, {"01:00", "02:00"}}));
    // The name carries the day, the number of its slots and whether it is selected. An unselected
    // chip leaves the last part out, and a day without slots says "no times" instead of a count of
    // zero.
    EXPECT_EQ(SleepCustomDays::chipAccessibilityText(wednesday, 2, true, en), QStringLiteral("Wednesday, Times: 2, selected"));
    EXPECT_EQ(SleepCustomDays::chipAccessibilityText(wednesday, 3, false, en), QStringLiteral("Thursday, no times"));
}

// ---- Custom-day panel ---------------------------------------------------------------

class SleepPanel : public ::testing::Test {
protected:
    // Handing a binding to the panel shares its value: a click in the panel shows up in
    // draft.get() and day.get(), and a set() here updates the panel. Each test therefore checks
    // both directions through these two members.
    Binding<SleepSchedule> draft = Binding<SleepSchedule>::local(customWith(0, {}));
    Binding<int> day = Binding<int>::local(0);
    QLocale en{QLocale::English, QLocale::UnitedStates};
};

TEST_F(SleepPanel, OverlapsAreMarkedButTouchingSlotsAreNot)
{
    // In minutes after the first midnight, slot 1 runs from 1380 to 1440 and slot 2 from 1410 to
    // 1500, so they share the half hour before midnight. Slot 0 ends at 1380, exactly where slot 1
    // begins.
    draft.set(customWith(0, slotList({{"22:00", "23:00"}, {"23:00", "00:00"}, {"23:30", "01:00"}})));
    SleepCustomPanel panel(draft, day, en);
    showSettled(panel);
    const auto rows = panel.rows();
    ASSERT_EQ(rows.size(), 3);
    // Slot 0 only touches slot 1; slot 2 overlaps slot 1.
    const QList<bool> marked = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // An overlap is shown twice, by a thicker outline and by a label, so it doesn't depend on
        // the line width alone. Both slots of a pair are marked, not just the later one.
        EXPECT_EQ(rows[i]->box()->lineWidth(), marked[i] ? 1.5 : 1.0);
        EXPECT_EQ(rows[i]->overlapLabel()->isVisible(), marked[i]);
    }
    // Removing the overlapping slot clears the marks.
    QTest::mouseClick(rows[2]->removeButton(), Qt::LeftButton);
    flushDeletes();
    // The rows are asked for again, since the list taken before the click still holds a pointer to
    // the row that has just been deleted.
    ASSERT_EQ(panel.rows().size(), 2);
    EXPECT_FALSE(panel.rows()[1]->overlapLabel()->isVisible());
}

TEST_F(SleepPanel, DaysChipsAndRowsFollowTheDraft)
{
    // Only Wednesday has a slot while Monday is selected, so the panel opens on an empty day.
    draft.set(customWith(2, slotList({{"22:00", "07:00"}})));
    SleepCustomPanel panel(draft, day, en);
    showSettled(panel);
    // An empty day: its text and "Add a time", no copy button, no dot.
    EXPECT_TRUE(panel.emptyLabel()->isVisible());
    EXPECT_FALSE(panel.copyButton()->isVisible());
    EXPECT_EQ(panel.addLabel()->text(), QStringLiteral("Add a time"));
    EXPECT_TRUE(panel.chips()[0]->isSelected());

    // Tapping an empty day selects it and gives it the schedule's times.
    QTest::mouseClick(panel.chips()[5], Qt::LeftButton);
    // One tap on an empty day writes to both bindings: the selection moves to Saturday, and the
    // draft gains a slot there with the schedule's times.
    EXPECT_EQ(day.get(), 5);
    EXPECT_EQ(draft.get().customSlots[5], slotList({{"22:00", "07:00"}}));
    EXPECT_TRUE(panel.chips()[5]->isSelected());
    EXPECT_EQ(panel.dayTitle()->text(), QStringLiteral("Saturday"));
    // Tapping a day with slots only selects it.
    QTest::mouseClick(panel.chips()[2], Qt::LeftButton);
    // Still one slot: the default is added only to an empty day, so going back and forth between
    // days doesn't pile up times.
    EXPECT_EQ(draft.get().customSlots[2].size(), 1);

    QTest::mouseClick(panel.addButton(), Qt::LeftButton);
    // The slot before it ends at 07:00, so the next one starts at 08:00.
    EXPECT_EQ(draft.get().customSlots[2].last(), (SleepSlot{"08:00", "09:00"}));
    EXPECT_EQ(panel.addLabel()->text(), QStringLiteral("Add another time"));
    QTest::mouseClick(panel.copyButton(), Qt::LeftButton);
    // Copying replaces what a day had: Saturday goes from its single default slot to Wednesday's
    // two.
    for (const auto &d : draft.get().customSlots)
        EXPECT_EQ(d.size(), 2);

    // Removing a row from its own button: the row goes later, not inside the click.
    QPointer<SleepSlotRow> last = panel.rows().last();
    QTest::mouseClick(last->removeButton(), Qt::LeftButton);
    // The row owns the button that was clicked. Deleting it inside the click would destroy the
    // sender while its handler is still running, so it must survive until deferred deletes are
    // delivered.
    EXPECT_FALSE(last.isNull());
    flushDeletes();
    EXPECT_TRUE(last.isNull());
    QTest::mouseClick(panel.rows().first()->removeButton(), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(panel.rows().isEmpty());
    EXPECT_TRUE(panel.emptyLabel()->isVisible());
    EXPECT_FALSE(panel.chips()[2]->accessibleName().contains(QStringLiteral("Times")));

    // A day outside the week shows the nearest end of it.
    day.set(9);
    // Index 9 is shown as 6, Sunday, so an out-of-range selection still leaves a chip marked and a
    // title to read.
    EXPECT_TRUE(panel.chips()[6]->isSelected());
    EXPECT_EQ(panel.dayTitle()->text(), QStringLiteral("Sunday"));
}

TEST_F(SleepPanel, ChipLettersAreTheNarrowDayNames)
{
    // Short names share their first character in Arabic and Traditional Chinese.
    const QList<std::pair<QLocale, QString>> cases = {
        {QLocale(QLocale::English), QStringLiteral("MTWTFSS")},
        {QLocale(QLocale::Arabic), QStringLiteral("نثرخجسح")},
        {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), QStringLiteral("一二三四五六日")},
    };
    for (const auto &[locale, letters] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        SleepCustomPanel panel(draft, day, locale);
        QString shown;
        // Chips come in order from Monday to Sunday, so joining their letters checks the order as
        // well as each letter. Letters may repeat, as T and S do in English, so they can't
        // identify a day.
        for (MivoraDayCircle *chip : panel.chips())
            shown += chip->text();
        EXPECT_EQ(shown, letters);
    }
}

// ---- Editor -------------------------------------------------------------------------------

class SleepEditor : public ::testing::Test {
protected:
    SleepRig rig;
    // The scheduler is read from the rig at this moment and is null unless startScheduler() ran
    // first, so tests that need it must start it before opening. The editor refers to the rig's
    // store and clock, and as a local of the test it is destroyed before them.
    std::unique_ptr<SleepModeEditor> open(SleepModeEditor::Options options = {})
    {
        options.clock = &rig.clock;
        auto editor = std::make_unique<SleepModeEditor>(*rig.store, rig.scheduler.get(), std::move(options));
        showSettled(*editor);
        return editor;
    }
};

TEST_F(SleepEditor, InvalidCustomDraftCannotBeSavedAndSaysWhy)
{
    // The store takes a schedule that the editor would refuse, so the editor can be opened on an
    // invalid one and has to cope with it.
    rig.store->setSleepSchedule(customWith(0, {}));
    const SleepSchedule stored = rig.store->sleepSchedule();
    auto editor = open();
    // Switching the schedule off doesn't excuse an invalid draft. Save stays blocked and the
    // reason stays visible in both states, and only the note about being off differs.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        SleepSchedule d = editor->draft();
        d.enabled = enabled;
        editor->setDraft(d);
        EXPECT_FALSE(editor->saveButton()->isEnabled());
        EXPECT_TRUE(editor->summaryRow()->isVisible());
        EXPECT_EQ(editor->summaryLabel()->text(), QStringLiteral("Pick a day and add at least one time."));
        EXPECT_EQ(editor->summaryLabel()->shownColor(), adaptiveColor(SleepColors::warning));
        EXPECT_EQ(editor->disabledNote()->isVisible(), !enabled);
        // Calling save() directly must refuse too, since a disabled button stops clicks only.
        EXPECT_FALSE(editor->save());
    }
    EXPECT_EQ(rig.store->sleepSchedule(), stored);

    // Overlaps too; touching slots are fine.
    SleepSchedule d = customWith(1, slotList({{"22:00", "23:00"}, {"22:30", "00:00"}}));
    editor->setDraft(d);
    EXPECT_EQ(editor->summaryLabel()->text(), QStringLiteral("Some times overlap on the same day. Adjust them to save."));
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    // The slots shared 22:30 to 23:00. Moving the second start to 23:00 leaves them only touching,
    // which is enough to enable Save again.
    d.customSlots[1][1].start = QStringLiteral("23:00");
    editor->setDraft(d);
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    // Valid and switched off: the summary row is left out.
    d.enabled = false;
    editor->setDraft(d);
    EXPECT_FALSE(editor->summaryRow()->isVisible());
}

TEST_F(SleepEditor, SaveStoresSevenDaysKeepsTheStoredSilencingAndFlashes)
{
    rig.store->setSleepSchedule(rig.nightly());
    int saved = 0;
    // The callback counts completed saves, so the test can tell one click from one save.
    auto editor = open({true, false, [&] { ++saved; }});
    // Silenced after the page was loaded: the draft's copy is stale.
    SleepSchedule silenced = rig.store->sleepSchedule();
    silenced.suppressedUntil = QStringLiteral("2026-03-03T07:00:00");
    rig.store->setSleepSchedule(silenced);
    EXPECT_FALSE(editor->draft().suppressedUntil);

    SleepSchedule d = editor->draft();
    // Two surplus days go into the draft, to show that saving brings the list back to seven.
    d.customSlots.resize(9);
    d.start = QStringLiteral("23:15");
    editor->setDraft(d);
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    const SleepSchedule stored = rig.store->sleepSchedule();
    EXPECT_EQ(stored.start, QStringLiteral("23:15"));
    EXPECT_EQ(stored.customSlots.size(), 7);
    // Silencing is taken from the store at the time of saving, not from the draft. Writing the
    // draft's empty value would switch silencing back off although the user had just asked for
    // quiet notifications to end.
    EXPECT_EQ(stored.suppressedUntil, silenced.suppressedUntil);
    // After a save the draft takes over what was stored, including the trimmed days and the
    // silencing time, so the two don't differ until the next edit.
    EXPECT_EQ(editor->draft(), stored);
    EXPECT_EQ(saved, 1);

    EXPECT_TRUE(editor->isSavedFlashShown());
    rig.advance(std::chrono::milliseconds(1000));
    // The flash belongs to the first save. At 1650 ms after it the mark must be gone, even though
    // the second save is only 650 ms old.
    editor->save();  // a second save does not extend the first mark
    rig.advance(std::chrono::milliseconds(650));
    EXPECT_FALSE(editor->isSavedFlashShown());
}

TEST_F(SleepEditor, DraftIsLoadedOnlyWhenTheHostOpensThePage)
{
    SleepSchedule custom = customWith(2, slotList({{"22:00", "07:00"}}));
    custom.customSlots[4] = slotList({{"21:00", "06:00"}});
    rig.store->setSleepSchedule(custom);
    auto editor = open();
    // Opening selects the first day that has slots, here Wednesday, though Friday has one too.
    EXPECT_EQ(editor->selectedDay(), 2);

    SleepSchedule edited = editor->draft();
    edited.start = QStringLiteral("20:00");
    editor->setDraft(edited);
    // Hidden and shown again, and the scheduler clearing an expired silencing:
    // the unsaved edit stays.
    editor->hide();
    editor->show();
    QCoreApplication::processEvents();
    rig.store->clearExpiredSleepSuppression(rig.clock.now());
    SleepSchedule underneath = rig.store->sleepSchedule();
    underneath.suppressedUntil = QStringLiteral("2026-01-01T00:00:00");
    // Writes the stored schedule under the open page. Reloading the draft on such a change would
    // throw away the unsaved 20:00.
    rig.store->setSleepSchedule(underneath);
    EXPECT_EQ(editor->draft().start, QStringLiteral("20:00"));

    editor->loadDraft();
    // loadDraft() is the explicit reload: it drops the unsaved start time and takes the stored
    // schedule whole.
    EXPECT_EQ(editor->draft(), rig.store->sleepSchedule());
    // With every day empty the selection stays where it was.
    rig.store->setSleepSchedule(customWith(0, {}));
    editor->loadDraft();
    EXPECT_EQ(editor->selectedDay(), 2);
}

TEST_F(SleepEditor, PickersEditWallTimesAndNeverWriteByThemselves)
{
    // 29 March 2026: Berlin skips 02:00-03:00.
    SleepRig dst(SleepRig::at(2026, 3, 29, 12, 0));
    // 29 March 2026 is a Sunday, and 02:30 doesn't exist in Berlin that night. Times are plain
    // wall times, so the pickers must show 02:30 as written; going through a date with a time zone
    // could shift it by an hour.
    SleepSchedule s = customWith(6, slotList({{"02:30", "02:45"}}));
    s.start = QStringLiteral("02:30");
    s.end = QStringLiteral("0715");  // unreadable: shown as midnight, left as it is
    s.date = QStringLiteral("2026-03-29");
    dst.store->setSleepSchedule(s);
    // The raw preference text is compared instead of the parsed schedule, so even a rewritten but
    // equivalent value would be noticed.
    const QString before = dst.prefs->stringValue(QStringLiteral("mivora.sleepSchedule")).value_or(QString());
    {
        SleepModeEditor::Options options;
        options.clock = &dst.clock;
        SleepModeEditor editor(*dst.store, nullptr, options);
        showSettled(editor);
        EXPECT_EQ(editor.startPicker()->editor()->time(), QTime(2, 30));
        EXPECT_EQ(editor.endPicker()->editor()->time(), QTime(0, 0));
        EXPECT_EQ(editor.customPanel()->rows().first()->startPicker()->editor()->time(), QTime(2, 30));
        ASSERT_TRUE(editor.save());
        // The end picker shows "0715" as midnight, but showing is not editing. A save without
        // edits must leave the text as it was, not replace it with 00:00.
        EXPECT_EQ(dst.prefs->stringValue(QStringLiteral("mivora.sleepSchedule")).value_or(QString()), before);

        // Setting the editor's time emits the same change signal as typing does, so this follows
        // the path of a user edit. The draft receives two-digit hours and minutes, "07:05".
        editor.startPicker()->editor()->setTime(QTime(7, 5));
        EXPECT_EQ(editor.draft().start, QStringLiteral("07:05"));
        editor.customPanel()->rows().first()->endPicker()->editor()->setTime(QTime(3, 10));
        EXPECT_EQ(editor.draft().customSlots[6].first().end, QStringLiteral("03:10"));
        editor.datePicker()->editor()->setDate(QDate(2026, 4, 1));
        EXPECT_EQ(editor.draft().date, QStringLiteral("2026-04-01"));
        EXPECT_EQ(dst.store->sleepSchedule().start, QStringLiteral("02:30"));  // the draft only
    }
}

TEST_F(SleepEditor, DayChipsEditTheDayShownThroughTheEditorsOwnBinding)
{
    SleepSchedule s = customWith(0, slotList({{"22:00", "23:00"}}));
    // Wednesday gets two slots and Monday one, so a second row starting at 03:00 can only come
    // from Wednesday.
    s.customSlots[2] = slotList({{"01:00", "02:00"}, {"03:00", "04:00"}});
    rig.store->setSleepSchedule(s);
    auto editor = open();
    SleepCustomPanel *panel = editor->customPanel();
    ASSERT_EQ(editor->selectedDay(), 0);
    const auto startOfRow = [panel](int i) { return panel->rows().at(i)->startPicker()->editor()->time(); };

    // Tapping a day that already has times changes only the day, not the draft.
    QTest::mouseClick(panel->chips()[2], Qt::LeftButton);
    EXPECT_EQ(editor->selectedDay(), 2);
    EXPECT_EQ(panel->dayTitle()->text(), QStringLiteral("Wednesday"));
    EXPECT_TRUE(panel->chips()[2]->isSelected());
    EXPECT_FALSE(panel->chips()[0]->isSelected());
    ASSERT_EQ(panel->rows().size(), 2);
    EXPECT_EQ(startOfRow(1), QTime(3, 0));

    // Edits and removal act on the day on screen.
    panel->rows().at(0)->endPicker()->editor()->setTime(QTime(2, 30));
    EXPECT_EQ(editor->draft().customSlots[2].first().end, QStringLiteral("02:30"));
    QTest::mouseClick(panel->rows().at(1)->removeButton(), Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(editor->draft().customSlots[2], slotList({{"01:00", "02:30"}}));
    // Monday is untouched, which shows that the edit and the removal used the selected day and not
    // the day the page opened on.
    EXPECT_EQ(editor->draft().customSlots[0], slotList({{"22:00", "23:00"}}));

    // After "Copy to all days" every day has times: each tap still moves the page.
    QTest::mouseClick(panel->copyButton(), Qt::LeftButton);
    // These taps change only the selected day, because every day now has a slot. The panel has to
    // refresh from that change alone, with no change in the draft to prompt it.
    for (const int day : {4, 0, 6}) {
        SCOPED_TRACE(day);
        QTest::mouseClick(panel->chips()[day], Qt::LeftButton);
        EXPECT_EQ(panel->dayTitle()->text(), SleepSchedule::weekdayNames(rig.clock.locale()).at(day));
        EXPECT_TRUE(panel->chips()[day]->isSelected());
    }
    panel->rows().at(0)->startPicker()->editor()->setTime(QTime(0, 15));
    EXPECT_EQ(editor->draft().customSlots[6].first().start, QStringLiteral("00:15"));
    // Monday keeps the 01:00 it got from the copy, so the copied days are separate lists and an
    // edit on Sunday doesn't reach them.
    EXPECT_EQ(editor->draft().customSlots[0].first().start, QStringLiteral("01:00"));
}

TEST_F(SleepEditor, ControlsActOnTheDraftExceptTheAlarmSwitch)
{
    rig.store->setSleepSchedule(rig.nightly());
    auto editor = open();
    EXPECT_TRUE(editor->scheduleFields()->isVisible());
    QTest::mouseClick(editor->scheduleSwitch(), Qt::LeftButton);
    EXPECT_FALSE(editor->draft().enabled);
    // The schedule switch edits the draft only, so the stored schedule stays on until a save.
    EXPECT_TRUE(rig.store->sleepSchedule().enabled);
    EXPECT_FALSE(editor->scheduleFields()->isVisible());
    EXPECT_TRUE(editor->disabledNote()->isVisible());
    // Switches the draft back on, so that it equals the stored schedule again. The comparison
    // after picking the current kind depends on this.
    QTest::mouseClick(editor->scheduleSwitch(), Qt::LeftButton);

    // The dropdown: open, pick, closed again; the date label and panel follow.
    SleepRepeatDropdown *dropdown = editor->repeatDropdown();
    QTest::mouseClick(dropdown->face(), Qt::LeftButton);
    EXPECT_TRUE(dropdown->list()->isVisible());
    EXPECT_EQ(dropdown->face()->outlineWidth(), 2);
    // Option 0 picks once and option 1 is the daily kind that is set now, so exactly the second
    // one is checked.
    const QList<bool> checked = {false, true, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dropdown->options()[i]->isChecked(), checked[i]);
    QTest::mouseClick(dropdown->options()[1], Qt::LeftButton);  // the current kind
    EXPECT_FALSE(dropdown->list()->isVisible());
    // Picking the kind already set closes the list and leaves the draft as it was.
    EXPECT_EQ(editor->draft(), rig.store->sleepSchedule());
    QTest::mouseClick(dropdown->face(), Qt::LeftButton);
    QTest::mouseClick(dropdown->options()[0], Qt::LeftButton);
    EXPECT_EQ(editor->draft().repeatMode, SleepRepeat::once);
    EXPECT_EQ(editor->dateLabel()->text(), QStringLiteral("Date"));
    EXPECT_EQ(dropdown->face()->accessibleDescription(), QStringLiteral("Once, Once: Mon, 2 Mar"));
    EXPECT_FALSE(editor->customPanel()->isVisible());
    editor->pickRepeat(SleepRepeat::custom);
    EXPECT_TRUE(editor->customPanel()->isVisible());
    EXPECT_EQ(editor->timesNote()->text(), QStringLiteral("Used as the first time when you add a new day below."));

    // Reminder alarms reach the store at once; Save leaves them alone.
    QTest::mouseClick(editor->alarmSwitch(), Qt::LeftButton);
    // One click turns the setting off in the store without any save, unlike the other controls on
    // this page.
    EXPECT_FALSE(rig.store->sleepAllowReminderAlarms());
    EXPECT_EQ(editor->alarmNote()->text(), QStringLiteral("Reminders stay silent while Sleep mode is on."));
}

TEST_F(SleepEditor, DestroyedSoonAfterASaveLeavesNothingBehind)
{
    rig.store->setSleepSchedule(rig.nightly());
    auto editor = open();
    ASSERT_TRUE(editor->save());
    rig.advance(std::chrono::milliseconds(500));
    // Taken 500 ms after the save, while the timer that ends the flash is still running.
    const int timers = rig.clock.activeTimerCount();
    editor.reset();
    // Exactly one timer goes away with the editor, the one for the flash. If it stayed, the
    // advance below would fire it into a destroyed object.
    EXPECT_EQ(rig.clock.activeTimerCount(), timers - 1);
    rig.advance(std::chrono::milliseconds(2000));
}

TEST_F(SleepEditor, StatusCardSwitchActsAtOnce)
{
    // Has to come before open(), which passes the scheduler on to the editor.
    rig.startScheduler();
    rig.store->setSleepSchedule(rig.nightly());
    auto editor = open();
    SleepModeCard *card = editor->modeCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("Off · scheduled"));

    // The rig starts at 21:59:30, so 31 seconds lead just past the start of the window and the
    // scheduler turns quiet on.
    rig.advance(std::chrono::seconds(31));  // 22:00:01
    EXPECT_TRUE(card->nowSwitch()->isOn());
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("On now · notifications silenced"));

    // Off inside the window silences it until 07:00.
    QTest::mouseClick(card->nowSwitch(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(card->nowSwitch()->isOn());
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("Off · scheduled"));
    // The silencing lasts to the end of the running window, not for a fixed time: the window that
    // began on 2 March at 22:00 ends on 3 March at 07:00.
    EXPECT_EQ(rig.store->sleepSchedule().suppressedUntil, QStringLiteral("2026-03-03T07:00:00"));

    // On by hand with the schedule saved off: on until switched off.
    QTest::mouseClick(card->nowSwitch(), Qt::LeftButton);
    SleepSchedule off = editor->draft();
    off.enabled = false;
    editor->setDraft(off);
    editor->save();
    QCoreApplication::processEvents();
    // The schedule is now off, yet sleep mode stays on because it was switched on by hand.
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("On now · notifications silenced"));
    QTest::mouseClick(card->nowSwitch(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Plain "Off" without "scheduled", since no enabled schedule is stored any more.
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("Off"));
}

TEST_F(SleepEditor, StatusFollowsASavedScheduleAtOnce)
{
    // No scheduler: the store's own announcement is all the card has to go on.
    auto editor = open();
    SleepModeCard *card = editor->modeCard();
    // The store starts with a schedule that is off, so the first status has no scheduled part.
    ASSERT_FALSE(rig.store->sleepSchedule().enabled);
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("Off"));
    editor->setDraft(rig.nightly());  // 22:00 to 07:00, half a minute away
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("Off"));  // a draft is not a schedule
    ASSERT_TRUE(editor->save());
    // Lets the store's announcement reach the card before the status is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("Off · scheduled"));

    SleepSchedule off = editor->draft();
    off.enabled = false;
    editor->setDraft(off);
    ASSERT_TRUE(editor->save());
    QCoreApplication::processEvents();
    EXPECT_EQ(card->statusLabel()->text(), QStringLiteral("Off"));
}

TEST_F(SleepEditor, ControlsAreButtonsNamedForAssistiveTechnology)
{
    rig.store->setSleepSchedule(customWith(2, slotList({{"22:00", "07:00"}})));
    auto editor = open();
    SleepCustomPanel *panel = editor->customPanel();
    // Switches and day chips carry their state as checked.
    const auto toggle = QAccessible::CheckBox, button = QAccessible::Button;
    // Each entry pairs a control with the role and name a screen reader gets. The chip and remove
    // button names include the day and the count or position, so they can be told apart without
    // seeing the layout.
    const QList<std::tuple<QWidget *, QAccessible::Role, QString>> controls = {
        {editor->modeCard()->nowSwitch(), toggle, QStringLiteral("Sleep mode now")},
        {editor->scheduleSwitch(), toggle, QStringLiteral("Automatic schedule")},
        {editor->repeatDropdown()->face(), button, QStringLiteral("Repeat")},
        {panel->chips()[2], toggle, QStringLiteral("Wednesday, Times: 1, selected")},
        {panel->rows().first()->removeButton(), button, QStringLiteral("Remove time 1 on Wednesday")},
        {panel->addButton(), button, QStringLiteral("Add another time")},
        {editor->saveButton(), button, QStringLiteral("Save schedule")},
    };
    for (const auto &[widget, role, name] : controls) {
        SCOPED_TRACE(name.toStdString());
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
        // The query returns null for a widget without an accessible interface, and the lines below
        // use the pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), role);
        EXPECT_EQ(a->text(QAccessible::Name), name);
        // Tests the Tab bit alone, so a policy that also takes focus by click passes as well.
        EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(panel->chips()[2])->state().checked);
    // The name is read from the time field inside the picker, as that is the widget holding the
    // value.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor->startPicker()->editor())->text(QAccessible::Name),
              QStringLiteral("Turns on"));
}
