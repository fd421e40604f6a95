/*
 * Drives a ReminderTab by mouse, keyboard and direct calls, then compares what its list shows with
 * what the settings store holds. The fixture owns the store, the clock and the fake screens, and a
 * test usually stores reminders, opens the tab, acts, and calls settle() so that posted updates
 * and deferred deletions are done before it looks. Changes are tested in both directions: the
 * tab's controls write to the store, and writes made directly to the store must reach the widgets.
 * Beyond the list, the tests cover the alert switches, sound, snooze length, screen choice and Tab
 * order.
 */
#include "design/Buttons.h"
#include "design/Choices.h"
#include "design/Containers.h"
#include "design/LineLabel.h"
#include "design/Pickers.h"
#include "design/Switches.h"
#include "design/ToneLabel.h"
#include "editors/ReminderEditor.h"
#include "editors/ReminderWeekdayCircles.h"
#include "settings/ReminderTab.h"
#include "settings/ScreenPicker.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SoundChooser.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

// The id is new on every call, so two reminders with equal titles stay distinct. The repeat rule
// keeps the default of Reminder.
Reminder reminder(const QString &title, const QDateTime &fire)
{
    Reminder r;
    r.id = QUuid::createUuid();
    r.title = title;
    r.fireDate = fire;
    return r;
}

// Today, Monday 2026-01-05, 09:00 UTC; three reminders later today.
class ReminderTabTest : public ::testing::Test {
protected:
    // The zone and locale are pinned before a tab is opened, so times picked in an editor match
    // at(), which is in UTC, and no result depends on the machine's own settings.
    ReminderTabTest()
    {
        f.clock.setTimeZone(QTimeZone::utc());
        f.clock.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    QDateTime at(int hour, int minute = 0) const
    {
        return QDateTime(QDate(2026, 1, 5), QTime(hour, minute), QTimeZone::utc());
    }

    // The three are stored in order of time, 10:00, 11:00 and 12:00, and the members keep their
    // ids for lookups. A second call replaces a, b and c with reminders under new ids, so rows
    // looked up before it no longer belong to them.
    void storeThree()
    {
        a = reminder(QStringLiteral("Stretch"), at(10));
        b = reminder(QStringLiteral("Water the plants"), at(11));
        c = reminder(QStringLiteral("Call home"), at(12));
        f.settings->setReminders({a, b, c});
    }

    // The screens and sounds are put into the context before the tab is constructed from it. The
    // context points at the fixture's own screens, so the returned tab must be destroyed before
    // the fixture, which holds for a local in a test body.
    std::unique_ptr<ReminderTab> openTab()
    {
        SettingsContext context = f.context();
        context.screens = &screens;
        context.sounds = silentSounds();
        auto tab = std::make_unique<ReminderTab>(context);
        tab->resize(640, 1400);
        tab->show();
        settle();
        return tab;
    }

    // What the list shows from top to bottom: a reminder's title for a row,
    // "editor:<title>" or "editor:new" for the open editor.
    static QStringList shown(ReminderTab &tab)
    {
        // The list's container has no accessor here, so it is reached through the empty label,
        // which shares it with the rows and the editor. Only direct children are looked at, and
        // isHidden reads a widget's own state whether or not its ancestors are on screen.
        QWidget *list = tab.emptyLabel()->parentWidget();
        QList<QWidget *> widgets;
        for (QWidget *w : list->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && (qobject_cast<ReminderTabRow *>(w) || qobject_cast<ReminderEditorView *>(w)))
                widgets.append(w);
        // Children come in the order they were added to the parent, which need not be the order on
        // screen once a row is inserted or moved. Their y positions give the order a user sees.
        std::sort(widgets.begin(), widgets.end(), [](QWidget *x, QWidget *y) { return x->y() < y->y(); });
        QStringList out;
        // An editor is told apart by its title field alone, so one whose title has been emptied
        // also reads as "editor:new".
        for (QWidget *w : widgets) {
            if (auto *row = qobject_cast<ReminderTabRow *>(w))
                out.append(row->titleLabel()->text());
            else if (auto *editor = qobject_cast<ReminderEditorView *>(w))
                out.append(QStringLiteral("editor:") +
                           (editor->titleField()->text().isEmpty() ? QStringLiteral("new") : editor->titleField()->text()));
        }
        return out;
    }

    // Counts hidden editors too, unlike shown(). A result of 0 or 1 therefore means closed editors
    // are really gone, not just out of sight; deferred deletion makes settle() necessary first.
    static int editorCount(ReminderTab &tab) { return int(tab.findChildren<ReminderEditorView *>().size()); }

    SettingsFixture f;
    FakeScreens screens;
    Reminder a, b, c;
};

}  // namespace

TEST_F(ReminderTabTest, AnEmptyListSaysSoAndOffersTheAddButton)
{
    auto tab = openTab();
    EXPECT_TRUE(tab->emptyLabel()->isVisible());
    EXPECT_EQ(tab->emptyLabel()->text(), QStringLiteral("There are no reminders in the list."));
    EXPECT_TRUE(tab->addButton()->isVisible());
    EXPECT_EQ(tab->addButton()->text(), QStringLiteral("Add new reminder"));
    EXPECT_TRUE(tab->rows().isEmpty());

    QTest::mouseClick(tab->addButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(tab->isAdding());
    EXPECT_EQ(shown(*tab), QStringList{"editor:new"});
    EXPECT_FALSE(tab->addButton()->isVisible());
    // The window's own focus record: the window manager may not have activated it.
    EXPECT_EQ(tab->focusWidget(), tab->editor()->titleField());
}

TEST_F(ReminderTabTest, RowsShowTitleSummaryAndNamedButtonsInStoreOrder)
{
    storeThree();
    auto tab = openTab();
    EXPECT_FALSE(tab->emptyLabel()->isVisible());
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Water the plants", "Call home"}));
    ReminderTabRow *row = tab->row(b.id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->summaryLabel()->text(), reminderSummary(b, f.clock));
    // Without this the comparison above would also pass if both summaries were empty.
    EXPECT_FALSE(row->summaryLabel()->text().isEmpty());
    EXPECT_EQ(row->editButton()->accessibleName(), QStringLiteral("Edit this reminder"));
    EXPECT_EQ(row->editButton()->toolTip(), QStringLiteral("Edit this reminder"));
    EXPECT_EQ(row->deleteButton()->accessibleName(), QStringLiteral("Delete this reminder"));
    EXPECT_EQ(row->deleteButton()->size(), QSize(28, 28));

    // Another writer's change arrives once per pass of the event loop and keeps the rows.
    QPointer<ReminderTabRow> kept = row;
    // The copy keeps b's id, which is how the tab can match the changed reminder to the row it
    // already has.
    Reminder renamed = b;
    renamed.title = QStringLiteral("Water the ferns");
    f.settings->setReminders({a, renamed, c});
    settle();
    // A QPointer turns null when its widget is deleted, so equality with the current row shows
    // that the same widget was updated. A rebuilt list would leave kept null, and with it lose
    // focus and any pointer held to the row.
    EXPECT_EQ(kept.data(), tab->row(b.id));
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Water the ferns", "Call home"}));
}

TEST_F(ReminderTabTest, AtMostOneEditorOpensAndEachMoveClosesTheOpenOneUnsaved)
{
    storeThree();
    auto tab = openTab();
    // A snapshot of the whole list. Comparing it after the moves below catches a write to any
    // field, not only to the title that is typed and then abandoned.
    const QList<Reminder> stored = f.settings->reminders();

    // browsing → editing A: A's editor in A's place.
    QTest::mouseClick(tab->row(a.id)->editButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(tab->editingID(), a.id);
    EXPECT_FALSE(tab->isAdding());
    EXPECT_EQ(shown(*tab), (QStringList{"editor:Stretch", "Water the plants", "Call home"}));
    EXPECT_TRUE(tab->addButton()->isVisible());
    // Gives the open editor something to lose: the next move must drop this text, so the row reads
    // "Stretch" again.
    tab->editor()->titleField()->setText(QStringLiteral("Unsaved"));

    // editing A → editing C: A is a row again, unchanged.
    QTest::mouseClick(tab->row(c.id)->editButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(tab->editingID(), c.id);
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Water the plants", "editor:Call home"}));
    EXPECT_EQ(editorCount(*tab), 1);
    EXPECT_EQ(f.settings->reminders(), stored);

    // editing C → adding: the new editor at the end, in the button's place.
    QTest::mouseClick(tab->addButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(tab->editingID());
    EXPECT_TRUE(tab->isAdding());
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Water the plants", "Call home", "editor:new"}));
    EXPECT_FALSE(tab->addButton()->isVisible());
    EXPECT_EQ(editorCount(*tab), 1);

    // adding → editing B.
    tab->row(b.id)->editButton()->click();
    settle();
    EXPECT_FALSE(tab->isAdding());
    EXPECT_EQ(tab->editingID(), b.id);
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "editor:Water the plants", "Call home"}));

    // Cancel → browsing, focus back on the row's edit button.
    tab->editor()->titleField()->setFocus();
    QTest::mouseClick(tab->editor()->cancelButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(tab->editingID());
    EXPECT_FALSE(tab->isAdding());
    EXPECT_EQ(editorCount(*tab), 0);
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Water the plants", "Call home"}));
    EXPECT_EQ(tab->focusWidget(), tab->row(b.id)->editButton());
    EXPECT_EQ(f.settings->reminders(), stored);
}

TEST_F(ReminderTabTest, SavingAnEditMovesTheReminderToItsNewPlaceAsARow)
{
    storeThree();
    auto tab = openTab();
    // editReminder creates the editor before it returns, so it can be used without settle() in
    // between.
    tab->editReminder(a.id);
    ReminderEditorView *editor = tab->editor();
    ASSERT_TRUE(editor);
    editor->titleField()->setText(QStringLiteral("Stretch later"));
    // 12:30 lies after "Call home" at 12:00, so the edited reminder has to go from first place to
    // last.
    editor->timePicker()->setTime(QTime(12, 30));
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(tab->editingID());
    EXPECT_EQ(editorCount(*tab), 0);
    EXPECT_EQ(shown(*tab), (QStringList{"Water the plants", "Call home", "Stretch later"}));
    // The same id in last place shows that the store itself is ordered by time, and that saving
    // changed the existing reminder instead of adding a second one.
    EXPECT_EQ(f.settings->reminders().last().id, a.id);
    EXPECT_EQ(f.settings->reminders().last().fireDate, at(12, 30));
}

TEST_F(ReminderTabTest, SavingANewReminderAddsItsRowAndShowsTheButtonAgain)
{
    storeThree();
    auto tab = openTab();
    tab->startAdding();
    ReminderEditorView *editor = tab->editor();
    editor->titleField()->setText(QStringLiteral("Stand up"));
    // 10:30 falls between "Stretch" at 10:00 and "Water the plants" at 11:00, so the new row must
    // be sorted in rather than left at the end, where the editor was.
    editor->timePicker()->setTime(QTime(10, 30));
    editor->requestSave();
    settle();
    EXPECT_FALSE(tab->isAdding());
    EXPECT_EQ(editorCount(*tab), 0);
    EXPECT_TRUE(tab->addButton()->isVisible());
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Stand up", "Water the plants", "Call home"}));
}

TEST_F(ReminderTabTest, DeletingRemovesTheRowAndKeepsTheOpenEditor)
{
    storeThree();
    auto tab = openTab();
    tab->editReminder(c.id);
    // Both widgets are watched through QPointers: after the deletion the row's must be null, while
    // the editor must still be the very same object, so text being typed for another reminder
    // survives.
    QPointer<ReminderEditorView> editor = tab->editor();
    QPointer<ReminderTabRow> row = tab->row(a.id);
    QTest::mouseClick(row->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(row.isNull());
    EXPECT_EQ(tab->editingID(), c.id);
    EXPECT_EQ(tab->editor(), editor.data());
    EXPECT_EQ(shown(*tab), (QStringList{"Water the plants", "editor:Call home"}));
    EXPECT_EQ(f.settings->reminders().size(), 2);

    // The last row deleted: the empty text comes back.
    f.settings->setReminders({});
    settle();
    EXPECT_TRUE(tab->emptyLabel()->isVisible());
    EXPECT_TRUE(editor.isNull());
}

TEST_F(ReminderTabTest, DeletingFromTheKeyboardKeepsTheFocusInTheList)
{
    storeThree();
    auto tab = openTab();
    // Looks the row up by id at each press, since earlier deletions may have changed the rows. The
    // focus is set first because what is tested is where it goes when the focused button
    // disappears; Space then presses the button.
    const auto pressDelete = [&](const Reminder &r) {
        tab->row(r.id)->deleteButton()->setFocus();
        QTest::keyClick(tab->row(r.id)->deleteButton(), Qt::Key_Space);
        settle();
    };
    // The row below moves up into the deleted one's place and takes the focus;
    // at the end of the list the row above does; then "Add new reminder".
    pressDelete(b);
    EXPECT_EQ(tab->focusWidget(), tab->row(c.id)->deleteButton());
    pressDelete(c);
    EXPECT_EQ(tab->focusWidget(), tab->row(a.id)->deleteButton());
    pressDelete(a);
    EXPECT_TRUE(f.settings->reminders().isEmpty());
    EXPECT_EQ(tab->focusWidget(), tab->addButton());

    // A reminder removed elsewhere while its edit button has the focus.
    storeThree();
    // The tab catches up with the new ids here; without it row(a.id) would find nothing and the
    // next line would dereference null.
    settle();
    tab->row(a.id)->editButton()->setFocus();
    f.settings->deleteReminder(a.id);
    settle();
    // The focus moves to the same kind of button in the row that took the place: edit to edit
    // here, delete to delete above. A further press of Space therefore does not switch from
    // editing to deleting.
    EXPECT_EQ(tab->focusWidget(), tab->row(b.id)->editButton());
}

TEST_F(ReminderTabTest, AnEditedReminderRemovedElsewhereShowsNoEditorUntilTheNextMove)
{
    storeThree();
    auto tab = openTab();
    tab->editReminder(b.id);
    f.settings->deleteReminder(b.id);
    settle();
    // Removal from the store does not end the editing state: the id stays set although neither row
    // nor editor exists for it. Code that reads editingID() must not take it as proof that there
    // is an editor.
    EXPECT_EQ(tab->editingID(), b.id);
    EXPECT_EQ(editorCount(*tab), 0);
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Call home"}));

    // Starting to add clears the stale id and shows the new editor at once, so the checks follow
    // without settle().
    tab->startAdding();
    EXPECT_FALSE(tab->editingID());
    EXPECT_EQ(shown(*tab), (QStringList{"Stretch", "Call home", "editor:new"}));
}

TEST_F(ReminderTabTest, ALongTitleIsCutAtTwoLines)
{
    Reminder longOne = reminder(QString(QStringLiteral("Remember the quarterly report ")).repeated(12), at(10));
    f.settings->setReminders({longOne});
    auto tab = openTab();
    ReminderTabRow *row = tab->row(longOne.id);
    const QStringList lines = row->titleLabel()->shownLines();
    // Stops the test on any other count, since last() on an empty list is not allowed.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("…")));
    // The extra pixel leaves room for rounding of the font's line height.
    EXPECT_LE(row->titleLabel()->height(), 2 * QFontMetrics(row->titleLabel()->font()).lineSpacing() + 1);
}

TEST_F(ReminderTabTest, AlertSwitchesAndTheSoundFollowTheStoreBothWays)
{
    auto tab = openTab();
    // Pairs a switch row with the store's getter and setter as member pointers, so one loop body
    // covers the three settings. The rows are raw pointers owned by the tab, which outlives the
    // loop.
    struct Case {
        MivoraToggleRow *row;
        bool (SettingsStore::*get)() const;
        void (SettingsStore::*set)(bool);
    };
    for (const Case k : {Case{tab->soundRow(), &SettingsStore::reminderSoundEnabled, &SettingsStore::setReminderSoundEnabled},
                         Case{tab->skipRow(), &SettingsStore::reminderSkipIfInMeeting,
                              &SettingsStore::setReminderSkipIfInMeeting},
                         Case{tab->compactRow(), &SettingsStore::reminderCompactInMeeting,
                              &SettingsStore::setReminderCompactInMeeting}}) {
        SCOPED_TRACE(k.row->titleLabel()->text().toStdString());
        SettingsStore &store = *f.settings;
        // Starts from whatever the default is. The click must store the opposite, and writing the
        // old value straight to the store must then turn the switch back, with no settle() in
        // between.
        const bool before = (store.*k.get)();
        EXPECT_EQ(k.row->switchControl()->isOn(), before);
        QTest::mouseClick(k.row->switchControl(), Qt::LeftButton);
        EXPECT_EQ((store.*k.get)(), !before);
        (store.*k.set)(before);
        EXPECT_EQ(k.row->switchControl()->isOn(), before);
    }
    EXPECT_EQ(tab->skipRow()->titleLabel()->text(), QStringLiteral("Skip reminder if I'm in a meeting"));

    // The chooser shows and writes the reminder sound, not the meeting one, even with the sound off.
    f.settings->setReminderSoundEnabled(false);
    f.settings->setReminderAlertSound({QStringLiteral("Chime")});
    settle();
    EXPECT_TRUE(tab->soundChooser()->isVisible());
    EXPECT_EQ(tab->soundChooser()->popup()->selectedLabel(), QStringLiteral("Chime"));
    // Kept to show that choosing "Off" for reminders leaves the meeting sound as it was.
    const AlertSound meeting = f.settings->alertSound();
    const QList<QAction *> actions = tab->soundChooser()->popup()->menu()->actions();
    const auto off = std::find_if(actions.begin(), actions.end(),
                                  [](QAction *a) { return a->text() == QStringLiteral("Off"); });
    ASSERT_NE(off, actions.end());
    (*off)->trigger();
    EXPECT_EQ(f.settings->reminderAlertSound(), AlertSound::off());
    EXPECT_EQ(f.settings->alertSound(), meeting);
}

TEST_F(ReminderTabTest, SnoozeRoundsHalvesUpAndStaysWithinOneToThirtyMinutes)
{
    auto tab = openTab();
    struct Case {
        double value;
        int stored;
    };
    // Halves go up, so 2.5 gives 3 where rounding to even would give 2. The limits apply as well:
    // 0.2 rounds to 0 and is raised to 1, 45 is lowered to 30. 1e300 does not fit an int, so the
    // value has to be limited before it is converted.
    for (const Case k : {Case{1.5, 2}, Case{2.5, 3}, Case{2.49, 2}, Case{29.5, 30}, Case{0.2, 1}, Case{45, 30},
                         Case{-7, 1}, Case{1e300, 30}}) {
        SCOPED_TRACE(k.value);
        tab->setSnoozeMinutes(k.value);
        EXPECT_EQ(f.settings->reminderSnoozeMinutes(), k.stored);
        // The slider and label must show the stored whole number, not the value passed in: after
        // 2.49 both stand at 2.
        EXPECT_EQ(tab->snoozeSliderValue(), double(k.stored));
        EXPECT_EQ(tab->snoozeValueLabel()->text(), QStringLiteral("%1 min").arg(k.stored));
    }
    // 12 is neither limit nor the 30 left by the last case, so a NaN turned into 1 or 30 would be
    // noticed. NaN fails every ordered comparison, so limiting alone cannot be relied on to handle
    // it.
    f.settings->setReminderSnoozeMinutes(12);
    tab->setSnoozeMinutes(std::nan(""));
    EXPECT_EQ(f.settings->reminderSnoozeMinutes(), 12);

    // The slider's far end writes 30; a key step writes one whole minute.
    IndigoSlider *slider = tab->snoozeSlider();
    // width() - 1 is the last pixel inside the slider; a click at width() would miss it.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, slider->height() / 2));
    EXPECT_EQ(f.settings->reminderSnoozeMinutes(), 30);
    EXPECT_EQ(tab->snoozeValueLabel()->text(), QStringLiteral("30 min"));
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(f.settings->reminderSnoozeMinutes(), 29);
}

TEST_F(ReminderTabTest, TheScreensSectionNeedsTwoScreensAndWritesTheReminderScreens)
{
    screens.set({{11, QStringLiteral("A")}});
    auto tab = openTab();
    EXPECT_FALSE(tab->screensSection()->isVisible());
    // The second screen arrives while the tab is open, so the section has to appear through the
    // change notice and not only when the tab is built.
    screens.set({{11, QStringLiteral("A")}, {22, QStringLiteral("B")}});
    settle();
    ASSERT_TRUE(tab->screensSection()->isVisible());

    const bool countdownAll = f.settings->countdownAllScreens();
    // Turning one screen off ends "all screens" and stores the ones that remain: from 11 and 22,
    // only 11 is left. The countdown's own choice is compared because it is a separate setting.
    tab->screenPicker()->toggleScreen(22, false);
    EXPECT_FALSE(f.settings->reminderAllScreens());
    EXPECT_EQ(f.settings->reminderScreenIDs(), QList<qint64>{11});
    EXPECT_EQ(f.settings->countdownAllScreens(), countdownAll);

    // Last of the page's sections.
    QWidget *page = tab->screensSection()->parentWidget();
    // The loop also meets the screens section itself, where the two positions are equal, hence
    // "less or equal".
    for (auto *section : page->findChildren<MivoraSection *>(Qt::FindDirectChildrenOnly))
        EXPECT_LE(section->y(), tab->screensSection()->y());
}

TEST_F(ReminderTabTest, TabFollowsReadingOrderThroughRowsEditorAndSettings)
{
    storeThree();
    auto tab = openTab();
    tab->editReminder(b.id);
    settle();
    // The window's Tab stops from the first row on, as focusNextChild walks them.
    QList<QWidget *> order;
    QWidget *w = tab->row(a.id)->editButton();
    // The focus chain is a ring, so the walk ends when it comes back to a stop already recorded.
    // The cap of 400 ends it even if it never meets one.
    for (int i = 0; i < 400 && !order.contains(w); ++i) {
        // The chain also holds widgets that Tab passes over: those without the Tab focus policy,
        // hidden ones and disabled ones.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            order.append(w);
        w = w->nextInFocusChain();
    }
    // These are landmarks, not the full list: other stops, such as the editor's remaining fields,
    // may lie between them. The row for b is absent because its editor stands in its place.
    const QList<QWidget *> expected = {tab->row(a.id)->editButton(),   tab->row(a.id)->deleteButton(),
                                       tab->editor()->titleField(),    tab->editor()->cancelButton(),
                                       tab->row(c.id)->editButton(),   tab->row(c.id)->deleteButton(),
                                       tab->addButton(),               tab->soundRow()->switchControl(),
                                       tab->snoozeSlider()};
    // Starting at -1 lets the first stop pass at index 0. A stop missing from the walk also gets
    // -1 from indexOf, which is never greater than last, so it fails the same check as one out of
    // order.
    qsizetype last = -1;
    for (QWidget *stop : expected) {
        SCOPED_TRACE(stop->metaObject()->className());
        const qsizetype at = order.indexOf(stop);
        EXPECT_GT(at, last);
        last = at;
    }
}
