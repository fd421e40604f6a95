/*
 * Checks how reminders travel from the settings store to the popover: the earliest one goes to the
 * tile, the others to a collapsible list, and new ones come in through the quick form. The first
 * two tests call the sorting and text functions directly; most of the others click or type on real
 * widgets and then look at the store, the view state and the opened Settings tabs. The view
 * applies store changes from queued events, so settle comes between an action and checks on the
 * rows. Times are fixed in March 2026 in Berlin, which makes texts and the spring clock change
 * predictable.
 */
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/SymbolButtons.h"
#include "design/Pickers.h"
#include "editors/ReminderEditor.h"
#include "menubar/NewReminderForm.h"
#include "menubar/ReminderList.h"
#include "menubar/ReminderTexts.h"
#include "menubar/RemindersTile.h"
#include "PopoverFixture.h"
#include "menubar/MenuBarView.h"
#include "model/LocalTime.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QTimeZone kBerlin("Europe/Berlin");

// Day, hour and minute in March 2026, so berlin(25, 10, 0) is the moment at which the fixture's
// clock stands.
QDateTime berlin(int d, int h, int mi) { return localTime(kBerlin, 2026, 3, d, h, mi); }

// A fresh random id per call keeps two reminders with the same title and time distinct in the
// store.
Reminder reminder(const QString &title, const QDateTime &fire, ReminderRepeat rule = ReminderRepeat::once)
{
    Reminder r;
    r.id = QUuid::createUuid();
    r.title = title;
    r.fireDate = fire;
    r.repeatRule = rule;
    return r;
}

QStringList titles(const QList<Reminder> &list)
{
    QStringList out;
    for (const auto &r : list)
        out.append(r.title);
    return out;
}

// The real popover on fakes, moved to Berlin, Wednesday 2026-03-25 10:00,
// with a 24-hour English locale for stable texts.
struct RemindersPopover : ::testing::Test {
    PopoverFixture p;

    // Clock and locale are set before a test first asks for the view, so its texts are built with
    // them. The British locale is what yields 18:05 and 30/03/2026 in the expected strings.
    RemindersPopover()
    {
        p.clock.setNow(berlin(25, 10, 0));
        p.clock.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    MenuBarView &view() { return p.view(); }
    // Gives null when the slot is not a hosted section or holds another type, so a test can assert
    // on the pointer before using it.
    template <typename T>
    T *content(PopoverSlot slot)
    {
        auto *hosted = qobject_cast<HostedSection *>(view().section(slot));
        return hosted ? qobject_cast<T *>(hosted->content()) : nullptr;
    }
    RemindersTile *tile() { return content<RemindersTile>(PopoverSlot::remindersTile); }
    ReminderList *list() { return content<ReminderList>(PopoverSlot::otherReminders); }
    NewReminderForm *form() { return content<NewReminderForm>(PopoverSlot::newReminderForm); }
    // Asks for the view before storing, so that it exists when the settings change, then settles
    // so that tile and list already show the new reminders on return.
    void setReminders(const QList<Reminder> &list)
    {
        view();
        p.settings.setReminders(list);
        settle();
    }
    // The view's queued update, then the rows it let go.
    static void settle()
    {
        QCoreApplication::processEvents();
        // Rows that are animating out are let go when their transition ends, so this has to come
        // before the deferred deletes are delivered.
        Transition::finishAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QStringList rowTitles(const ReminderList &list)
    {
        QStringList out;
        for (auto *row : list.rows())
            out.append(row->titleText());
        return out;
    }
};
}  // namespace

TEST_F(RemindersPopover, NextAndOtherRemindersByFireDate)
{
    // Deliberately out of order, with A1 and A2 both at 11:00, to show that the result follows the
    // fire date and that a tie is decided by the position in the list.
    const QList<Reminder> list = {reminder("B", berlin(25, 12, 0)), reminder("A1", berlin(25, 11, 0)),
                                  reminder("A2", berlin(25, 11, 0)), reminder("C", berlin(26, 9, 0))};
    // A1 and A2 share the earliest time and A1 comes first in the input, so A1 is next and A2
    // leads the others, before B at 12:00 and C a day later.
    EXPECT_EQ(nextReminder(list)->title, QStringLiteral("A1"));
    EXPECT_EQ(titles(otherReminders(list)), (QStringList{"A2", "B", "C"}));
    EXPECT_FALSE(nextReminder({}).has_value());
    // A single reminder is itself the next one, which leaves nothing for the list.
    EXPECT_TRUE(otherReminders({list[0]}).isEmpty());

    const auto others = otherReminders(list);
    // Collapsed, the list stops after two entries: of A2, B and C it shows A2 and B. With exactly
    // two others both settings give the same rows, so no button is offered.
    EXPECT_EQ(titles(shownOtherReminders(others, false)), (QStringList{"A2", "B"}));
    EXPECT_EQ(titles(shownOtherReminders(others, true)), (QStringList{"A2", "B", "C"}));
    EXPECT_EQ(titles(shownOtherReminders(others.mid(0, 2), false)), (QStringList{"A2", "B"}));
    EXPECT_TRUE(showsSeeMore(others));
    EXPECT_FALSE(showsSeeMore(others.mid(0, 2)));
}

TEST_F(RemindersPopover, SubtitlesAndCaptions)
{
    // The subtitle holds everything in one line, while a row splits it into time and caption:
    // "Tomorrow 09:00 · daily" becomes "09:00" and "Tomorrow · daily".
    struct Case {
        Reminder r;
        const char *subtitle, *time, *caption;
    };
    // Seen from the 25th at 10:00, a reminder today has no day word, even at 23:59; the 26th reads
    // Tomorrow and the 30th gets its date. A rule other than once adds its name at the end, so a
    // single reminder today has an empty caption.
    const Case cases[] = {
        {reminder("today", berlin(25, 18, 5)), "18:05", "18:05", ""},
        {reminder("daily tomorrow", berlin(26, 9, 0), ReminderRepeat::daily), "Tomorrow 09:00 · daily", "09:00",
         "Tomorrow · daily"},
        {reminder("weekly today", berlin(25, 23, 59), ReminderRepeat::weekly), "23:59 · weekly", "23:59", "weekly"},
        {reminder("custom later", berlin(30, 7, 30), ReminderRepeat::custom), "30/03/2026 07:30 · custom", "07:30",
         "30/03/2026 · custom"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.r.title.toStdString());
        // The expected strings contain a middle dot, which is outside ASCII, so they are decoded
        // as UTF-8 explicitly.
        EXPECT_EQ(reminderSubtitle(c.r, p.clock), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(reminderRowTime(c.r, p.clock), QString::fromUtf8(c.time));
        EXPECT_EQ(reminderRowCaption(c.r, p.clock), QString::fromUtf8(c.caption));
    }
}

// The tile has two targets: with no reminders a click opens the quick form, with at least one it
// opens Settings on the Reminder tab. Its help text changes along with the target.
TEST_F(RemindersPopover, TileShowsTheNextReminderAndOpensTheRightPlace)
{
    RemindersTile *t = tile();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->titleText(), QStringLiteral("No reminders"));
    EXPECT_EQ(t->subtitleText(), QString());
    EXPECT_EQ(t->whatsThis(), QStringLiteral("Opens the new reminder form"));
    QTest::mouseClick(t, Qt::LeftButton);
    EXPECT_TRUE(form()->isFormShown());
    ReminderEditorView *opened = form()->editor();
    // The half-typed title is a marker: if a later click or store change rebuilt the editor, the
    // text or the pointer would differ.
    QTest::keyClicks(opened->titleField(), QStringLiteral("Half"));
    QTest::mouseClick(t, Qt::LeftButton);  // the form is open: nothing changes
    EXPECT_EQ(form()->editor(), opened);
    EXPECT_EQ(opened->titleField()->text(), QStringLiteral("Half"));
    settle();
    EXPECT_TRUE(view().state().showAddReminder);
    EXPECT_TRUE(p.tabsOpened.isEmpty());

    // The later reminder is stored first, so showing Tea proves that the tile picks by fire date
    // and not by position.
    setReminders({reminder("Later", berlin(26, 9, 0), ReminderRepeat::daily), reminder("Tea", berlin(25, 16, 0))});
    EXPECT_EQ(t->titleText(), QStringLiteral("Tea"));
    EXPECT_EQ(t->subtitleText(), QStringLiteral("16:00"));
    EXPECT_EQ(t->whatsThis(), QStringLiteral("Opens Settings on the Reminder tab"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(t);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Reminders"));
    // The description joins title and subtitle with a comma and puts the help text on a second
    // line, so a screen reader also learns what a click will do.
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Tea, 16:00\nOpens Settings on the Reminder tab"));
    QTest::mouseClick(t, Qt::LeftButton);
    EXPECT_EQ(p.tabsOpened, QList<SettingsTab>{SettingsTab::reminder});
    EXPECT_GE(t->height(), 96);
    // A store change left the half-typed form alone.
    EXPECT_EQ(form()->editor(), opened);
    EXPECT_EQ(opened->titleField()->text(), QStringLiteral("Half"));
}

TEST_F(RemindersPopover, ListCollapsesExpandsAndDeletesRowsCleanly)
{
    ReminderList *l = list();
    ASSERT_NE(l, nullptr);
    view().show();
    setReminders({});
    EXPECT_FALSE(l->isVisible());
    // One reminder is shown by the tile, so the list has no rows and stays hidden just as it does
    // with none.
    setReminders({reminder("Next", berlin(25, 11, 0))});
    EXPECT_FALSE(l->isVisible());

    QList<Reminder> five;
    // Gives R0 at 11:00 through R4 at 15:00. R0 goes to the tile, which leaves four for the list,
    // two of them visible while it is collapsed.
    for (int i = 0; i < 5; ++i)
        five.append(reminder(QStringLiteral("R%1").arg(i), berlin(25, 11 + i, 0)));
    setReminders(five);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(rowTitles(*l), (QStringList{"R1", "R2"}));
    ASSERT_TRUE(l->seeMoreButton()->isVisible());
    EXPECT_EQ(l->seeMoreButton()->text(), QStringLiteral("See more"));
    // Held across the expansion to show that the same widget is reused, not replaced by an equal
    // one.
    QPointer<ReminderRow> kept = l->rows()[0];

    QTest::mouseClick(l->seeMoreButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(view().state().showAllReminders);
    EXPECT_EQ(rowTitles(*l), (QStringList{"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(l->seeMoreButton()->text(), QStringLiteral("See less"));
    EXPECT_EQ(l->rows()[0], kept.data());  // rows are kept, not rebuilt

    // Deleting from a row's own button: the store changes at once, the row goes later.
    QPointer<ReminderRow> doomed = l->rows()[1];
    QTest::mouseClick(doomed->removeButton(), Qt::LeftButton);
    EXPECT_EQ(p.settings.reminders().size(), 4);
    // The click comes from a button inside the row. Destroying the row during that click would
    // pull the button away from under its own handler, so it must survive until the events are
    // processed.
    EXPECT_FALSE(doomed.isNull());
    settle();
    EXPECT_TRUE(doomed.isNull());
    EXPECT_EQ(rowTitles(*l), (QStringList{"R1", "R3", "R4"}));
    EXPECT_TRUE(l->seeMoreButton()->isVisible());

    // Index 2 is R4. Two rows remain, which fit the collapsed list, so the button goes away
    // although the expanded flag stays set.
    QTest::mouseClick(l->rows()[2]->removeButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(rowTitles(*l), (QStringList{"R1", "R3"}));
    EXPECT_FALSE(l->seeMoreButton()->isVisible());
    EXPECT_TRUE(l->showsAll());  // comes back expanded when the list grows again

    // There is no settle between the clicks. The rows are still the old two after the first one,
    // so index 1 is R3 and both get deleted.
    QTest::mouseClick(l->rows()[0]->removeButton(), Qt::LeftButton);
    QTest::mouseClick(l->rows()[1]->removeButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(l->rows().isEmpty());
    EXPECT_EQ(titles(p.settings.reminders()), QStringList{"R0"});
}

// A row deleted from the keyboard leaves the focus in the list: on the same
// button of the row that moves into its place, else of the row above, and
// after the last row on the control below the list, never on nothing.
TEST_F(RemindersPopover, DeletingARowFromTheKeyboardKeepsTheFocusInTheList)
{
    QList<Reminder> four;
    for (int i = 0; i < 4; ++i)
        four.append(reminder(QStringLiteral("R%1").arg(i), berlin(25, 11 + i, 0)));
    view().show();
    setReminders(four);
    ReminderList *l = list();
    // Expanded so that three rows exist: one to delete with a row below it, one at the end, and
    // one that is the last left.
    QTest::mouseClick(l->seeMoreButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(rowTitles(*l), (QStringList{"R1", "R2", "R3"}));
    // Space goes to whatever holds the focus inside the view, as it would for a keyboard user. The
    // view's own focusWidget is used because it also works when the window is not active.
    const auto deleteFocused = [&] {
        ASSERT_NE(view().focusWidget(), nullptr);
        QTest::keyClick(view().focusWidget(), Qt::Key_Space);
        settle();
    };

    l->rows()[0]->removeButton()->setFocus(Qt::TabFocusReason);
    deleteFocused();
    ASSERT_EQ(rowTitles(*l), (QStringList{"R2", "R3"}));
    // R2 has moved up to index 0, where R1 was, and its delete button now has the focus.
    EXPECT_EQ(view().focusWidget(), l->rows()[0]->removeButton());

    // R3 is the bottom row, so nothing can move into its place and the focus has to go up to R2.
    l->rows()[1]->removeButton()->setFocus(Qt::TabFocusReason);
    deleteFocused();
    ASSERT_EQ(rowTitles(*l), (QStringList{"R2"}));
    EXPECT_EQ(view().focusWidget(), l->rows()[0]->removeButton());

    // No setFocus this time: the key lands on the button that the previous deletion left focused,
    // which also proves that this focus can be used.
    deleteFocused();
    EXPECT_TRUE(l->rows().isEmpty());
    EXPECT_EQ(view().focusWidget(), form()->addReminderButton());
    EXPECT_EQ(titles(p.settings.reminders()), QStringList{"R0"});
}

TEST_F(RemindersPopover, RowsOpenSettingsAndShowTheirCaption)
{
    // Next and Same time both fire at 11:00. The first goes to the tile and the second must still
    // appear in the list.
    setReminders({reminder("Next", berlin(25, 11, 0)), reminder("Same time", berlin(25, 11, 0)),
                  reminder("Gym", berlin(26, 9, 0), ReminderRepeat::daily)});
    EXPECT_EQ(tile()->titleText(), QStringLiteral("Next"));
    const auto rows = list()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->titleText(), QStringLiteral("Same time"));
    EXPECT_EQ(rows[0]->captionText(), QString());
    EXPECT_EQ(rows[1]->captionText(), QStringLiteral("Tomorrow · daily"));
    EXPECT_EQ(rows[1]->timeText(), QStringLiteral("09:00"));
    // The button's name reads time, title and caption in one go, since the separate labels of the
    // row would not tell a screen reader that they belong together.
    EXPECT_EQ(rows[1]->labelButton()->accessibleName(), QStringLiteral("09:00, Gym, Tomorrow · daily"));
    EXPECT_EQ(rows[1]->removeButton()->accessibleName(), QStringLiteral("Delete reminder"));
    QTest::mouseClick(rows[1]->labelButton(), Qt::LeftButton);
    EXPECT_EQ(p.tabsOpened, QList<SettingsTab>{SettingsTab::reminder});
    // Opening Settings from the label must not count as a deletion; all three reminders are still
    // stored.
    EXPECT_EQ(p.settings.reminders().size(), 3);
}

TEST_F(RemindersPopover, DeleteCircleLightensUnderThePointer)
{
    QWidget host;
    auto *button = makeRemoveReminderButton(&host);
    host.show();
    const QColor rest = button->currentFill();
    // The hover events are sent by hand, so the result does not depend on where the real pointer
    // is. The old position of -1, -1 lies outside the button, as for a pointer that has just
    // entered.
    QHoverEvent hover(QEvent::HoverEnter, QPointF(16, 16), QPointF(16, 16), QPointF(-1, -1));
    QApplication::sendEvent(button, &hover);
    EXPECT_TRUE(button->isHovered());
    EXPECT_NE(button->currentFill(), rest);
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(16, 16));
    QApplication::sendEvent(button, &leave);
    // Leaving must restore the exact resting color, not merely another one.
    EXPECT_EQ(button->currentFill(), rest);
}

TEST_F(RemindersPopover, QuickFormOpensFreshAndSavesOnce)
{
    NewReminderForm *f = form();
    view().show();
    // Keyboard focus needs an active window; without one QApplication::focusWidget would be null
    // and the second Return further down would be skipped.
    QApplication::setActiveWindow(&view());
    EXPECT_FALSE(f->isFormShown());
    QTest::mouseClick(f->addReminderButton(), Qt::LeftButton);
    ASSERT_TRUE(f->isFormShown());
    ReminderEditorView *e = f->editor();
    // The button is swapped out by a transition, so its visibility is checked once that has ended.
    Transition::finishAll();
    EXPECT_FALSE(f->addReminderButton()->isVisible());
    EXPECT_EQ(e->titleField()->text(), QString());
    // The suggested time is a quarter of an hour after the clock: 10:00 gives 10:15, and after the
    // five minute advance below 10:05 gives 10:20.
    EXPECT_EQ(e->timePicker()->time(), QTime(10, 15));
    EXPECT_EQ(e->repeatPopup()->selectedLabel(), QStringLiteral("Once"));
    EXPECT_FALSE(e->customSection()->isVisible());
    EXPECT_FALSE(e->messageLine()->isVisible());
    EXPECT_FALSE(e->saveButton()->isEnabled());

    // Return in a blank title says what is missing; Save stays disabled.
    QTest::keyClicks(e->titleField(), QStringLiteral("  "));
    QTest::keyClick(e->titleField(), Qt::Key_Return);
    EXPECT_TRUE(e->messageLine()->isVisible());
    EXPECT_EQ(e->messageLabel()->text(), QStringLiteral("Type what you want to be reminded of."));
    EXPECT_TRUE(f->isFormShown());
    EXPECT_TRUE(p.settings.reminders().isEmpty());
    // Removes the two blanks, so that the title typed next is stored exactly as written.
    e->titleField()->clear();

    QTest::keyClicks(e->titleField(), QStringLiteral("Water the plants"));
    // The first Return saves. The next two, one to whatever has the focus and one to the old title
    // field, stand for a held or repeated key and must not store a second reminder. No settle
    // comes before them, so the update is still pending.
    QTest::keyClick(e->titleField(), Qt::Key_Return);
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(e->titleField(), Qt::Key_Return);
    settle();
    ASSERT_EQ(titles(p.settings.reminders()), QStringList{"Water the plants"});
    EXPECT_FALSE(f->isFormShown());
    EXPECT_FALSE(view().state().showAddReminder);
    EXPECT_TRUE(f->addReminderButton()->isVisible());
    EXPECT_EQ(tile()->titleText(), QStringLiteral("Water the plants"));

    p.clock.advance(std::chrono::minutes(5));
    // Opening again must give an empty title and a new time. The editor is fetched from the form
    // again, as e belonged to the earlier opening.
    f->showNewReminderForm();
    EXPECT_EQ(f->editor()->titleField()->text(), QString());
    EXPECT_EQ(f->editor()->timePicker()->time(), QTime(10, 20));
    QTest::mouseClick(f->editor()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(f->isFormShown());
    EXPECT_EQ(p.settings.reminders().size(), 1);
}

TEST_F(RemindersPopover, QuickFormStoresAGapTimeAsTheNextExistingTime)
{
    // The evening before Berlin moves its clocks from 02:00 to 03:00 on 29 March 2026, so 02:30
    // does not exist on the next day.
    p.clock.setNow(berlin(28, 20, 0));
    NewReminderForm *f = form();
    f->showNewReminderForm();
    ReminderEditorView *e = f->editor();
    QTest::keyClicks(e->titleField(), QStringLiteral("Night shift"));
    e->datePicker()->setDate(QDate(2026, 3, 29));
    e->timePicker()->setFocus();
    // With the hour section selected, typing replaces the hour, and the colon carries the input on
    // to the minutes.
    e->timePicker()->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(e->timePicker(), QStringLiteral("02:30"));
    // The picker keeps the time as typed; the gap is resolved when the reminder is saved.
    EXPECT_EQ(e->timePicker()->time(), QTime(2, 30));
    QTest::keyClick(e->timePicker(), Qt::Key_Return);
    ASSERT_EQ(p.settings.reminders().size(), 1);
    // The result is the first moment after the gap, 03:00, and not 03:30, which adding the skipped
    // hour would give.
    EXPECT_EQ(p.settings.reminders()[0].fireDate, berlin(29, 3, 0));
}
