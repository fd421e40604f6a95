/*
 * Drives the whole popover through user actions while stepping its transitions by hand, to check
 * that an animated change and an instant one end in the same state. MotionPopover fills the fakes,
 * shows the view and settles it, so a test starts with nothing running. The usual path is a click,
 * then processEvents to let queued updates start their transitions, then Transition::advance in
 * parts of Motion::kPopoverMs, then settle. The transition count and the reduced motion flag are
 * shared by the process, which is why popovers are scoped and the flag is put back after a test.
 * The last test repeats the idea in a real PopoverWindow and compares geometry and painted frames.
 */
#include "PopoverFixture.h"
#include "design/Buttons.h"
#include "editors/ReminderEditor.h"
#include "menubar/Banners.h"
#include "menubar/DayMeetingList.h"
#include "menubar/MeetingButtons.h"
#include "menubar/NewReminderForm.h"
#include "menubar/PopoverWindow.h"
#include "menubar/ReminderList.h"
#include "menubar/UpNextCard.h"
#include "model/WallTime.h"
#include "platform/ReducedMotion.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Id, uid and title are the same text, so a meeting can be recognised by its id in shown() and in
// the dismissed keys. 1800 seconds make it half an hour long: a 09:00 start ends at 09:30.
Meeting meetingAt(const QString &id, const QDateTime &start)
{
    Meeting m;
    m.id = m.uid = id;
    m.title = id;
    m.start = start;
    m.end = start.addSecs(1800);
    m.meetingURL = QUrl(QStringLiteral("https://meet.example/") + id);
    return m;
}

// The random id keeps reminders apart even when title and time match.
Reminder reminderAt(const QString &title, const QDateTime &fire)
{
    Reminder r;
    r.id = QUuid::createUuid();
    r.title = title;
    r.fireDate = fire;
    return r;
}

// A shown popover on the stepped clock, Monday 2026-03-02 08:00 in Berlin,
// with five meetings today, four reminders and sleep mode on.
struct MotionPopover : PopoverFixture {
    // The clock has to be set first because today() takes its date from it. The closing settle
    // ends whatever showing the view started, so later transition counts belong to the test's own
    // action.
    MotionPopover()
    {
        clock.setNow(today(8, 0));
        QList<Meeting> meetings;
        // Gives m9 at 09:00 through m13 at 13:00, all still ahead of the 08:00 clock.
        for (int h = 9; h <= 13; ++h)
            meetings.append(meetingAt(QStringLiteral("m%1").arg(h), today(h, 0)));
        source.publish(meetings);
        QList<Reminder> reminders;
        // Gives R0 at 14:00 through R3 at 17:00, one hour apart.
        for (int i = 0; i < 4; ++i)
            reminders.append(reminderAt(QStringLiteral("R%1").arg(i), today(14 + i, 0)));
        settings.setReminders(reminders);
        settings.setPaused(true, clock.now());
        view().show();
        settle();
    }
    // Reads the date from the clock in the clock's own zone, so the result does not depend on the
    // zone of the machine running the test.
    QDateTime today(int h, int mi) const
    {
        return WallTime::at(WallTime::dateOf(clock.now(), clock.timeZone()), QTime(h, mi), clock.timeZone());
    }
    // Some slots hold their widget inside a HostedSection, others hold it directly; both end up as
    // the inner widget here. T must be the type that really sits in the slot, since the cast
    // result is dereferenced at once.
    template <typename T>
    T &section(PopoverSlot slot)
    {
        QWidget *s = view().section(slot);
        if (auto *hosted = qobject_cast<HostedSection *>(s))
            s = hosted->content();
        return *qobject_cast<T *>(s);
    }
    DayMeetingList &meetingList() { return section<DayMeetingList>(PopoverSlot::dayMeetingList); }
    ReminderList &reminderList() { return section<ReminderList>(PopoverSlot::otherReminders); }
    NewReminderForm &form() { return section<NewReminderForm>(PopoverSlot::newReminderForm); }
    // The order matters. The first pass runs queued updates, which may start transitions;
    // finishAll then ends those. Deferred deletes need their own call because processEvents does
    // not deliver them outside a running event loop. The last pass handles what the deletions
    // posted.
    static void settle()
    {
        QCoreApplication::processEvents();
        Transition::finishAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // What the popover shows, as text: compared between an animated and an instant change.
    QString shown()
    {
        QStringList out;
        // Relies on the slots having consecutive values from header to statusLine. A slot that is
        // empty or hidden adds nothing, so a section that wrongly stays visible changes the text.
        for (int slot = int(PopoverSlot::header); slot <= int(PopoverSlot::statusLine); ++slot)
            if (QWidget *s = view().section(PopoverSlot(slot)); s && s->isVisibleTo(&view()))
                out << QString::number(slot);
        out << QStringLiteral("|");
        // Hidden rows are marked rather than left out, so a row that remains in the list but is
        // invisible still makes two texts differ.
        for (MeetingRow *row : meetingList().rows())
            out << row->meeting().id + (row->isVisibleTo(&view()) ? QString() : QStringLiteral("(hidden)"));
        out << QStringLiteral("|") << meetingList().seeMoreButton()->text();
        if (const auto &m = section<UpNextCard>(PopoverSlot::upNextCard).meeting())
            out << QStringLiteral("card:") + m->id;
        out << QStringLiteral("|");
        for (ReminderRow *row : reminderList().rows())
            out << row->titleText();
        out << QStringLiteral("form:%1").arg(form().isFormShown());
        out << QStringLiteral("add:%1").arg(form().addReminderButton()->isVisibleTo(&view()));
        // Counting all child widgets exposes leftovers that cannot be seen, such as a row or
        // wrapper that outlived its transition.
        out << QStringLiteral("widgets:%1").arg(view().findChildren<QWidget *>().size());
        // Activating the layout first brings the size hint up to date; otherwise the height could
        // still describe the sections from before the change.
        view().layout()->activate();
        out << QStringLiteral("height:%1").arg(view().sizeHint().height());
        return out.join(QLatin1Char(' '));
    }
};

// One user action to be tried both instantly and animated. The functions take the popover as an
// argument, so the same entry can run on two separate instances.
struct Change {
    const char *name;
    // May be empty when the change starts from the freshly opened popover. Callers test it first,
    // because calling an empty std::function throws.
    std::function<void(MotionPopover &)> before;  // brings the popover to where the change starts
    std::function<void(MotionPopover &)> act;
};

void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

const QList<Change> &changes()
{
    static const QList<Change> list = {
        {"See more of the day", {}, [](MotionPopover &p) { click(p.meetingList().seeMoreButton()); }},
        {"See less of the day", [](MotionPopover &p) { click(p.meetingList().seeMoreButton()); },
         [](MotionPopover &p) { click(p.meetingList().seeMoreButton()); }},
        {"the next day, the list expanded", [](MotionPopover &p) { click(p.meetingList().seeMoreButton()); },
         [](MotionPopover &p) {
             click(p.section<DayPager>(PopoverSlot::dayPager).nextButton());
         }},
        {"back to today", [](MotionPopover &p) { click(p.section<DayPager>(PopoverSlot::dayPager).nextButton()); },
         [](MotionPopover &p) { click(p.section<DayPager>(PopoverSlot::dayPager).previousButton()); }},
        {"skip a row's meeting", {},
         [](MotionPopover &p) { click(p.meetingList().rows().first()->skipButton()); }},
        {"skip the card's meeting", {},
         [](MotionPopover &p) { click(p.section<UpNextCard>(PopoverSlot::upNextCard).skipButton()); }},
        {"See more reminders", {}, [](MotionPopover &p) { click(p.reminderList().seeMoreButton()); }},
        {"delete a reminder", {},
         [](MotionPopover &p) { click(p.reminderList().rows().first()->removeButton()); }},
        {"open the quick form", {}, [](MotionPopover &p) { click(p.form().addReminderButton()); }},
        {"cancel the quick form", [](MotionPopover &p) { click(p.form().addReminderButton()); },
         [](MotionPopover &p) { click(p.form().editor()->cancelButton()); }},
        {"save the quick form",
         [](MotionPopover &p) {
             // The editor is reached through the opened form, so the click comes before the text.
             // Without a title there would be nothing to save.
             click(p.form().addReminderButton());
             p.form().editor()->titleField()->setText(QStringLiteral("Tea"));
         },
         [](MotionPopover &p) { click(p.form().editor()->saveButton()); }},
        {"turn sleep mode off from the banner", {},
         [](MotionPopover &p) {
             click(p.section<SleepBanner>(PopoverSlot::sleepBanner).turnOffButton());
         }},
    };
    return list;
}

class PopoverMotion : public ::testing::Test {
protected:
    // Puts back the flag shared by the whole process, so a test that stops halfway through the
    // reduced run does not leave later tests without animation.
    ~PopoverMotion() override { ReducedMotion::shared().setReduced(false); }
};

}  // namespace

// Runs each change twice on fresh popovers. The first run uses reduced motion and records the
// final text; the second animates and must arrive at that same text, after being seen running at
// the start and at half time.
TEST_F(PopoverMotion, EveryChangeAnimatesAndEndsWhereTheInstantChangeEnds)
{
    for (const Change &change : changes()) {
        SCOPED_TRACE(change.name);
        QString instant;
        {
            // Set before the popover is built, so its opening and the preparing step are instant
            // too.
            ReducedMotion::shared().setReduced(true);
            MotionPopover p;
            if (change.before)
                change.before(p);
            p.settle();
            change.act(p);
            // The view updates from queued events, so the count is read after they have run; read
            // earlier, zero would prove nothing.
            QCoreApplication::processEvents();
            EXPECT_EQ(Transition::runningCount(), 0);  // reduced motion: nothing runs, nothing waits
            p.settle();
            instant = p.shown();
        }
        // The first popover was destroyed at the end of the block above, so the counts below come
        // from the second one alone.
        ReducedMotion::shared().setReduced(false);
        MotionPopover p;
        if (change.before)
            change.before(p);
        // Ends the transitions of the preparing step, so that what runs after act was started by
        // act.
        p.settle();
        const QString before = p.shown();
        change.act(p);
        QCoreApplication::processEvents();
        EXPECT_GT(Transition::runningCount(), 0);
        // Half the duration must leave something running. A change that jumped straight to its end
        // would fail the next check.
        Transition::advance(Motion::kPopoverMs / 2);
        QCoreApplication::processEvents();
        EXPECT_GT(Transition::runningCount(), 0);
        Transition::advance(Motion::kPopoverMs / 2);
        p.settle();
        EXPECT_EQ(Transition::runningCount(), 0);
        // Guards against an action that does nothing: both runs would then agree and the
        // comparison below would pass without testing anything.
        EXPECT_NE(p.shown(), before);
        EXPECT_EQ(p.shown(), instant);
    }
}

// Clicks go to the native window at a fixed point instead of to a widget, so Qt's own hit testing
// decides who receives the second one while the row is collapsing.
TEST_F(PopoverMotion, ASkippedRowLivesThroughItsCollapseAndTakesNoSecondClick)
{
    MotionPopover p;
    const QList<MeetingRow *> rows = p.meetingList().rows();
    ASSERT_EQ(rows.size(), 2);
    // QPointer turns null when the row is destroyed, which lets the test tell a row that is still
    // fading from one that is gone.
    QPointer<MeetingRow> leaving = rows[0];
    QWindow *window = p.view().windowHandle();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Mapped to popover coordinates now, while the row is in its resting place; the same point is
    // used again after the rows have moved.
    const QPoint spot = leaving->skipButton()->mapTo(&p.view(), leaving->skipButton()->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, {}, spot);
    const QList<QString> afterFirst = p.settings.dismissedMeetings().keys();
    EXPECT_EQ(afterFirst, QList<QString>{leaving->meeting().id});
    QCoreApplication::processEvents();

    Transition::advance(Motion::kPopoverMs / 4);
    QCoreApplication::processEvents();
    ASSERT_FALSE(leaving.isNull());  // mid-collapse the row is still there, fading
    EXPECT_TRUE(leaving->isVisible());
    // The parent is already shorter than the row, so the collapse happens by shrinking the parent
    // around a row that keeps its height.
    EXPECT_LT(leaving->parentWidget()->height(), leaving->height());
    EXPECT_FALSE(p.meetingList().rows().contains(leaving.data()));  // the end state's rows only
    // The same spot again, mid-collapse: the leaving row's button is not there to take it;
    // the next row, moving up into the place it has at the end, takes it, once.
    QWidget *hit = p.view().childAt(spot);
    EXPECT_TRUE(hit && hit != leaving && !leaving->isAncestorOf(hit));
    QTest::mouseClick(window, Qt::LeftButton, {}, spot);
    QCoreApplication::processEvents();
    QList<QString> dismissed = p.settings.dismissedMeetings().keys();
    // Sorted so the comparison does not depend on the order in which keys() returns the two ids.
    std::sort(dismissed.begin(), dismissed.end());
    EXPECT_EQ(dismissed, (QList<QString>{"m10", "m11"}));

    // The second skip began a quarter of the way into the first, so a full duration from here is
    // enough to finish both.
    Transition::advance(Motion::kPopoverMs);
    p.settle();
    EXPECT_TRUE(leaving.isNull());
}

TEST_F(PopoverMotion, ASecondClickOnSeeMoreMidTransitionActsOnceOnWhatItNowSays)
{
    MotionPopover p;
    PaintedButton *more = p.meetingList().seeMoreButton();
    click(more);
    QCoreApplication::processEvents();
    Transition::advance(Motion::kPopoverMs / 2);
    EXPECT_EQ(more->text(), QStringLiteral("See less"));  // the end state's label at once
    click(more);
    QCoreApplication::processEvents();
    // The first click set the flag and the second cleared it again. A click that was lost or
    // counted twice would leave the list expanded.
    EXPECT_FALSE(p.view().state().showAllMeetings);
    p.settle();
    EXPECT_EQ(p.meetingList().rows().size(), 2);
    EXPECT_EQ(more->text(), QStringLiteral("See more"));
}

TEST_F(PopoverMotion, TheWindowKeepsItsAnchoredEdgeThroughAHeightChange)
{
    // The popover closes when another window takes the focus, as any test's
    // window on the shared display may: ctest runs this one alone.
    if (qEnvironmentVariableIsEmpty("MIVORA_TEST_ALONE"))
        GTEST_SKIP() << "runs alone";
    // The real screen, so the window manager has no reason to move the window.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int x = area.center().x();
    // The two cases differ in which edge has to stay put. With an area from 0 to 1079, the lower
    // icon starts at 1055 and ends at 1078, just inside the area.
    const struct {
        const char *name;
        QRect icon;
        bool growsDown;
    } anchors[] = {{"under a top panel's icon", QRect(x, area.top(), 24, 24), true},
                   {"above a bottom panel's icon", QRect(x, area.bottom() - 24, 24, 24), false}};
    for (const auto &anchor : anchors) {
        SCOPED_TRACE(anchor.name);
        MotionPopover p;
        // The popover from the fixture is put away because this test opens its own view in a
        // PopoverWindow; p still supplies the clock, settings and other dependencies.
        p.view().hide();
        p.settings.setReminders({});  // short enough for the screen either way
        p.settings.setPaused(false, p.clock.now());
        PopoverWindow::Dependencies deps;
        deps.clock = &p.clock;
        deps.anchor = [icon = anchor.icon] { return PopoverAnchor{icon, std::nullopt}; };
        deps.screenAreas = [area] { return QList<QRect>{area}; };
        auto *view = new MenuBarView(p.dependencies());
        PopoverWindow window(view, deps);
        window.open();
        p.settle();
        const QRect opened = window.geometry();
        // The window hangs from its top edge below an icon and stands on its bottom edge above
        // one. Reading the geometry on every call lets the same lambda check later frames.
        const auto edge = [&] { return anchor.growsDown ? window.geometry().top() : window.geometry().bottom(); };
        const int anchored = edge();

        auto *list = static_cast<DayMeetingList *>(view->section(PopoverSlot::dayMeetingList));
        click(list->seeMoreButton());
        QList<int> heights;
        const QScrollBar *bar = window.findChild<QScrollArea *>()->verticalScrollBar();
        // What the window's buffer holds (what reaches the screen).
        const auto held = [&window] {
            // The cast is valid only for an image device. Anything else gives a null image, which
            // the isNull check below reports. The copy is needed because the coming repaint writes
            // into the same buffer.
            QPaintDevice *device = window.backingStore()->paintDevice();
            return device->devType() == QInternal::Image ? static_cast<QImage *>(device)->copy() : QImage();
        };
        // Four steps of a quarter cover the transition. Events run before the advance so that the
        // transition has started, and after it so that layout and painting catch up.
        for (int step = 0; step < 4; ++step) {
            QCoreApplication::processEvents();
            Transition::advance(Motion::kPopoverMs / 4);
            QCoreApplication::processEvents();  // one frame
            // A frame repaints only what changed: it must show what a whole repaint shows.
            const QImage frame = held();
            window.repaint();
            EXPECT_FALSE(frame.isNull());
            EXPECT_TRUE(frame == held()) << "frame " << step;
            heights.append(window.height());
            EXPECT_EQ(edge(), anchored);
            // Sized to its content in the same frame: never a frame late with a scroll bar.
            EXPECT_EQ(window.height(), view->height());
            EXPECT_FALSE(bar->isVisible());
        }
        p.settle();
        EXPECT_EQ(edge(), anchored);
        EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
        // Index 1 is the half-way frame. From an opened height of 400, the steps 425, 450, 475,
        // 500 pass, while 400, 400, 400, 500 fail here.
        EXPECT_GT(heights[1], opened.height());  // it grows step by step, not at the end
        EXPECT_LT(heights[1], heights.last());
        EXPECT_EQ(window.height(), view->height());

        // Closed mid-transition: nothing keeps running, and it opens in its end state.
        click(list->seeMoreButton());
        QCoreApplication::processEvents();
        EXPECT_GT(Transition::runningCount(), 0);
        // The count is checked straight after the key with no settle between, so closing itself
        // has to end the transition.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(Transition::runningCount(), 0);
        window.open();
        p.settle();
        // The last click collapsed the list again, so the reopened window must match the geometry
        // it had before the first click.
        EXPECT_EQ(window.geometry(), opened);
    }
}
