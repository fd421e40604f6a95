/*
 * Exercises the popover's meeting part from text helpers up to clicks: the card for the next
 * meeting, the list below it, the day pager, joining and skipping. Meetings enter through
 * source.publish(), time moves with the fake clock, and settle() lets the view catch up before
 * widgets are read. The card takes the first upcoming meeting of today and the list shows the
 * rest, so expected row ids leave out the card's meeting. Questions, opened links and countdown
 * windows are recorded by fakes, and a test answers a question itself to continue a join. Where
 * the scheduler is started, it shares the clock and settings with the view, which shows how
 * joining or skipping ends a running countdown.
 */
#include "PopoverFixture.h"
#include "design/Fonts.h"
#include "design/LineLabel.h"
#include "menubar/CalendarShortcuts.h"
#include "menubar/DayMeetingList.h"
#include "menubar/MeetingActions.h"
#include "menubar/MeetingButtons.h"
#include "menubar/MeetingTexts.h"
#include "menubar/ScheduleMeetingSection.h"
#include "menubar/UpNextCard.h"
#include "model/DateText.h"
#include "model/WallTime.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QTest>

namespace {

// Passing nullptr as link leaves meetingURL unset, which is how the tests get a meeting that
// cannot be joined. With the default, each meeting has a link that may be opened.
Meeting meetingAt(const QString &id, const QDateTime &start, const char *link = "https://meet.example/abc")
{
    Meeting m;
    m.id = m.uid = id;
    m.title = id;
    m.start = start;
    m.end = start.addSecs(1800);
    if (link)
        m.meetingURL = QUrl(QString::fromLatin1(link));
    return m;
}

class MeetingSections : public ::testing::Test, public PopoverFixture {
protected:
    QDateTime local(int y, int mo, int d, int h, int mi, int s = 0) const
    {
        return WallTime::at(QDate(y, mo, d), QTime(h, mi, s), clock.timeZone());
    }
    QDateTime today(int h, int mi, int s = 0) const
    {
        // The day is worked out in the clock's present zone, so after a zone change the same
        // arguments name a different instant.
        const QDate d = WallTime::dateOf(clock.now(), clock.timeZone());
        return local(d.year(), d.month(), d.day(), h, mi, s);
    }
    UpNextCard &card() { return *static_cast<UpNextCard *>(view().section(PopoverSlot::upNextCard)); }
    DayMeetingList &list() { return *static_cast<DayMeetingList *>(view().section(PopoverSlot::dayMeetingList)); }
    DayPager &pager() { return *static_cast<DayPager *>(view().section(PopoverSlot::dayPager)); }
    void settle()
    {
        // Updates run first, then the transitions they started are finished, and the widgets freed
        // by both are deleted last. Tests that compare widget sets or expect a row to be gone rely
        // on that final step.
        QCoreApplication::processEvents();
        Transition::finishAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives the rows in display order, without the meeting on the card.
    QStringList rowIDs()
    {
        QStringList ids;
        for (MeetingRow *row : list().rows())
            ids << row->meeting().id;
        return ids;
    }
};

}  // namespace

TEST(MeetingTexts, CountdownValuesAndSpokenDurations)
{
    struct Case {
        double seconds;
        const char *value;
        const char *unit;
    };
    // Seconds are rounded before the unit is chosen: 59.5 becomes 60 and reads "1 min", 3599.6
    // becomes 3600 and reads "1h", while 3599.4 stays at 59 min. Anything above zero shows at
    // least 1, so 0.4 is not "0"; zero and below read "Now". Hours do not turn into days: 86460 s
    // is "24h 1".
    const Case cases[] = {
        {-1, "Now", ""},         {0, "Now", ""},           {0.4, "1", "sec to go"},  {1.6, "2", "sec to go"},
        {59.4, "59", "sec to go"}, {59.5, "1", "min to go"}, {3599.4, "59", "min to go"}, {3599.6, "1h", "to go"},
        {3660, "1h 1", "to go"}, {7200, "2h", "to go"},    {86400 + 60, "24h 1", "to go"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        const MeetingTexts::CountdownText text = MeetingTexts::countdownDisplayText(c.seconds);
        EXPECT_EQ(text.value, QString::fromUtf8(c.value));
        EXPECT_EQ(text.unit, QString::fromUtf8(c.unit));
    }
    // The spoken form does use days and stops after two units: 90060 s is 1 day, 1 hour and 1
    // minute, and the minute is dropped. Parts that are zero are left out, as in "2 h" for 7200.
    const std::pair<double, const char *> phrases[] = {
        {0.2, "1 sec"}, {59, "59 sec"}, {60, "1 min"}, {5400, "1 h 30 min"}, {7200, "2 h"},
        {86400, "1 d"}, {90000, "1 d 1 h"}, {90060, "1 d 1 h"},
    };
    for (const auto &[seconds, phrase] : phrases)
        EXPECT_EQ(MeetingTexts::durationPhrase(seconds), QString::fromUtf8(phrase)) << seconds;
}

TEST(MeetingTexts, TheTimeColumnHoldsTheLocalesWidestTime)
{
    // Measured in the font the rows use for times; another font would make the comparison with the
    // column width meaningless.
    const QFont font = MeetingRowFace::timeFont();
    const QFontMetricsF metrics(font);
    const std::pair<QLocale, int> cases[] = {
        {QLocale::c(), 44}, {QLocale(QLocale::English, QLocale::UnitedStates), 66},
        {QLocale(QLocale::German, QLocale::Germany), 44}, {QLocale(QLocale::Arabic, QLocale::Egypt), 44},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), 44}, {QLocale(QLocale::Tamil, QLocale::India), 44},
        {QLocale(QLocale::Persian, QLocale::Iran), 44},       {QLocale(QLocale::Marathi, QLocale::India), 44},
    };
    for (const auto &[locale, least] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        const int column = MeetingTexts::timeColumnWidth(locale, font);
        EXPECT_GE(column, least);
        qreal widest = 0;
        // All 1440 minutes are measured, because digits and day-period words differ in width
        // between locales and the widest time cannot be told in advance.
        for (int minute = 0; minute < 24 * 60; ++minute)
            widest = std::max(widest, metrics.horizontalAdvance(DateText::shortTime(QTime(minute / 60, minute % 60), locale)));
        EXPECT_LE(widest, column);
    }
}

TEST(MeetingTexts, OnlyHttpAndHttpsLinksOpen)
{
    // QUrl lowers the scheme while parsing, so "HTTPS" passes like "https". Text without a scheme
    // parses as a relative URL with an empty scheme and is refused, as is a missing link.
    const std::pair<const char *, bool> links[] = {
        {"https://meet.example/a", true}, {"HTTPS://meet.example/a", true}, {"http://meet.example/a", true},
        {"webcal://cal.example/a", false}, {"file:///etc/passwd", false},   {"javascript:alert(1)", false},
        {"ftp://files.example/", false},   {"meet.example/no-scheme", false},
    };
    for (const auto &[link, opens] : links)
        EXPECT_EQ(MeetingTexts::mayOpen(QUrl(QString::fromLatin1(link))), opens) << link;
    EXPECT_FALSE(MeetingTexts::mayOpen(std::nullopt));
}

TEST_F(MeetingSections, LocalDaysIncludingDaylightSavingDays)
{
    const QTimeZone berlin("Europe/Berlin");
    // All-day events on the 23-hour and the 25-hour day read "All day", by the engine's flag.
    for (const QDate day : {QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
        // From midnight to midnight these days last 23 and 25 hours, so a test for a length of 24
        // hours would miss both; the flag is what counts.
        Meeting allDay = meetingAt("allday", WallTime::startOfDay(day, berlin));
        allDay.end = WallTime::startOfDay(day.addDays(1), berlin);
        allDay.isAllDay = true;
        EXPECT_EQ(MeetingTexts::meetingTimeText(allDay, berlin, clock.locale()), QStringLiteral("All day"));
    }
    Meeting fullLength = meetingAt("long", local(2026, 3, 2, 0, 0));
    // 86399 s is one second short of a full day. With the flag unset, the meeting keeps its times
    // however long it is.
    fullLength.end = fullLength.start.addSecs(86399);
    EXPECT_NE(MeetingTexts::meetingTimeText(fullLength, berlin, clock.locale()), QStringLiteral("All day"));

    // 23:30 on the 25-hour day is still that day; midnight after it is the next.
    const QList<Meeting> meetings = {meetingAt("late", local(2026, 10, 25, 23, 30)),
                                     meetingAt("next", local(2026, 10, 26, 0, 0)),
                                     meetingAt("early", local(2026, 10, 25, 0, 0))};
    QStringList ids;
    for (const Meeting &m : MeetingTexts::meetingsOfDay(meetings, {}, QDate(2026, 10, 25), clock.now(), berlin))
        ids << m.id;
    EXPECT_EQ(ids, QStringList({"early", "late"}));

    // Today's page at 23:59:59 and at midnight.
    clock.setNow(local(2026, 3, 2, 12, 0));
    // Now is noon on 2 March. The first meeting is in the last second of that day; the other
    // starts at 00:00 on 3 March and belongs to the next page.
    source.publish({meetingAt("lastSecond", today(23, 59, 59)), meetingAt("midnight", today(23, 59, 59).addSecs(1))});
    view();
    settle();
    ASSERT_TRUE(card().meeting());
    EXPECT_EQ(card().meeting()->id, QStringLiteral("lastSecond"));
    // The only meeting left today is on the card, so the list has nothing to show.
    EXPECT_TRUE(rowIDs().isEmpty());
    QTest::mouseClick(pager().nextButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(card().isHidden());
    EXPECT_EQ(rowIDs(), QStringList{"midnight"});
}

TEST_F(MeetingSections, TheCardCountsDownAndMovesOnWithinASecondOfTheStart)
{
    clock.setNow(today(9, 0));
    // The first start is 5 s ahead, close enough for the countdown to show single seconds.
    source.publish({meetingAt("first", today(9, 0, 5)), meetingAt("second", today(10, 0))});
    view();
    settle();
    ASSERT_EQ(card().meeting()->id, QStringLiteral("first"));
    EXPECT_EQ(card().countdown()->value(), QStringLiteral("5"));
    // The spoken label is made when read, from the moment of reading: never stale, never pushed as it ticks.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(card().countdown());
    EXPECT_EQ(spoken->text(QAccessible::Name), card().accessibilityLabel(clock.now()));
    EXPECT_TRUE(spoken->text(QAccessible::Name).startsWith(QStringLiteral("Next meeting in ")));
    clock.advance(std::chrono::seconds(1));
    // No settle() comes before this: the number has to change while the clock advances.
    EXPECT_EQ(card().countdown()->value(), QStringLiteral("4"));
    EXPECT_TRUE(card().countdown()->accessibleName().isEmpty());
    EXPECT_EQ(spoken->text(QAccessible::Name), card().accessibilityLabel(clock.now()));

    const QSet<QWidget *> cardWidgets = widgetsOf(card());
    // The clock goes from 9:00:01 to 9:00:06, one second past the first start, and by then the
    // card has to show the second meeting.
    clock.advance(std::chrono::seconds(5));
    settle();
    ASSERT_TRUE(card().meeting());
    EXPECT_EQ(card().meeting()->id, QStringLiteral("second"));
    // Comparing the sets of widgets shows that the card was refilled: a rebuilt one would hold
    // other pointers.
    EXPECT_EQ(widgetsOf(card()), cardWidgets);  // updated in place

    // A refresh with the same meetings makes and deletes no widget.
    const QSet<QWidget *> widgets = widgetsOf(view());
    source.publish(source.list);
    settle();
    EXPECT_EQ(widgetsOf(view()), widgets);

    // The same id with a new title and a link gained: the card shows both.
    Meeting renamed = meetingAt("second", today(10, 0), nullptr);
    // The link is taken away first, so the next publish tests the join button coming back on a
    // card that already had it hidden.
    source.publish({renamed});
    settle();
    EXPECT_TRUE(card().joinButton()->isHidden());
    renamed.title = QStringLiteral("Second, moved room");
    renamed.meetingURL = QUrl(QStringLiteral("https://meet.example/new"));
    source.publish({renamed});
    settle();
    EXPECT_EQ(card().titleLabel()->text(), QStringLiteral("Second, moved room"));
    EXPECT_FALSE(card().joinButton()->isHidden());
    EXPECT_EQ(card().meeting()->meetingURL, renamed.meetingURL);
}

TEST_F(MeetingSections, AnotherTimeZoneMovesTheCardsStartTimeWithTheList)
{
    // The user flies on with the popover closed; reopened, the same meeting reads in the new zone.
    source.publish({meetingAt("next", today(11, 0)), meetingAt("later", today(12, 0))});
    view();
    settle();
    ASSERT_EQ(card().meeting()->id, QStringLiteral("next"));
    // Kept before the zone changes, as the label is rewritten afterwards.
    const QString berlin = card().startTimeLabel()->text();
    EXPECT_EQ(berlin, DateText::shortTime(today(11, 0), clock));

    // The zone changes while the popover is closed, so showing it again has to refresh a card
    // whose meeting is the same as before. An update that looked at the meeting alone would keep
    // the old time.
    view().setShown(false);
    clock.setTimeZone(QTimeZone("Asia/Tokyo"));
    view().setShown(true);
    settle();
    ASSERT_EQ(card().meeting()->id, QStringLiteral("next"));
    // The start is read from the published meeting. Calling today(11, 0) here would mean 11:00 in
    // Tokyo, a different instant.
    const QString tokyo = DateText::shortTime(source.list.first().start, clock);
    EXPECT_NE(tokyo, berlin);
    EXPECT_EQ(card().startTimeLabel()->text(), tokyo);
    ASSERT_EQ(list().rows().size(), 1);
    EXPECT_EQ(list().rows().first()->meeting().id, QStringLiteral("later"));
}

TEST_F(MeetingSections, ALaterDaysPageKeepsNoCardAndAsksForNoUpdates)
{
    clock.setNow(today(9, 0));
    source.publish({meetingAt("soon", today(9, 0, 5)), meetingAt("tomorrow", today(9, 0).addDays(1))});
    view();
    settle();
    ASSERT_TRUE(card().meeting());
    QTest::mouseClick(pager().nextButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(card().isHidden());
    EXPECT_FALSE(card().meeting());
    // Past the start of today's meeting the page stays still: no update every second.
    const int passes = view().updatePasses();
    for (int i = 0; i < 5; ++i) {
        clock.advance(std::chrono::seconds(2));
        settle();
    }
    EXPECT_EQ(view().updatePasses(), passes);
    // Back on today's page the card counts down to what is next.
    QTest::mouseClick(pager().previousButton(), Qt::LeftButton);
    settle();
    // Today's meeting has begun by now and tomorrow's does not count for today, so the card has
    // nothing to count down to.
    EXPECT_TRUE(card().isShowingEmptyPanel());
}

TEST_F(MeetingSections, ListShowsTwoThenAllAndPagingCollapsesIt)
{
    clock.setNow(today(8, 0));
    source.publish({meetingAt("a", today(9, 0)), meetingAt("b", today(10, 0)), meetingAt("c", today(11, 0), nullptr),
                    meetingAt("d", today(12, 0))});
    view();
    settle();
    EXPECT_EQ(card().meeting()->id, QStringLiteral("a"));
    // Four meetings: "a" is on the card, the collapsed list shows two of the other three, and the
    // button uncovers "d".
    EXPECT_EQ(rowIDs(), QStringList({"b", "c"}));
    ASSERT_FALSE(list().seeMoreButton()->isHidden());
    QTest::mouseClick(list().seeMoreButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(rowIDs(), QStringList({"b", "c", "d"}));
    EXPECT_EQ(list().seeMoreButton()->text(), QStringLiteral("See less"));
    // A row without a link does not react and has no "Join".
    MeetingRow *noLink = list().rows().at(1);
    EXPECT_FALSE(noLink->face()->isEnabled());
    EXPECT_TRUE(noLink->joinButton()->isHidden());

    QTest::mouseClick(pager().nextButton(), Qt::LeftButton);
    settle();
    // Turning the page resets the expanded state, so coming back shows two rows again.
    EXPECT_FALSE(view().state().showAllMeetings);
    EXPECT_TRUE(list().isShowingNoMeetings());
    QTest::mouseClick(pager().previousButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(rowIDs(), QStringList({"b", "c"}));
    EXPECT_FALSE(pager().previousButton()->isEnabled());
    for (int i = 0; i < 8; ++i)
        QTest::mouseClick(pager().nextButton(), Qt::LeftButton);
    // Eight clicks go past the end on purpose. The offset stops at 6, which makes seven pages
    // counting today, and the button is then disabled.
    EXPECT_EQ(view().state().dayOffset, 6);
    EXPECT_FALSE(pager().nextButton()->isEnabled());
}

TEST_F(MeetingSections, JoinAsksWithoutBlockingAndOpensTheLinkOnceEvenWithACountdownOnScreen)
{
    clock.setNow(today(9, 0));
    settings.setCountdownSeconds(10);
    // With a 10 s countdown and a start at 9:00:30, the countdown is due at 9:00:20. The advance
    // of 21 s below lands inside it, while the join question is still unanswered.
    const Meeting meeting = meetingAt("standup", today(9, 0, 30));
    source.publish({meeting});
    scheduler->start();
    view();
    settle();

    QTest::mouseClick(card().joinButton(), Qt::LeftButton);
    ASSERT_EQ(questions.size(), 1);
    // The question is open; the scheduler keeps ticking and starts the countdown underneath.
    clock.advance(std::chrono::seconds(21));
    ASSERT_EQ(presenter.made.size(), 1);
    ASSERT_TRUE(presenter.made[0]->live);

    // A yes opens the link, dismisses the meeting and cancels the countdown. The dismissal is what
    // keeps the scheduler from opening the same link at the start time.
    questions.takeFirst().answer(true);
    settle();
    EXPECT_EQ(opened, QList<QUrl>{*meeting.meetingURL});
    EXPECT_EQ(presenter.made[0]->reported, QList<CountdownFinishReason>{CountdownFinishReason::userCancelled});
    EXPECT_TRUE(settings.dismissedMeetings().contains(meeting.id));
    // This reaches 9:00:41, 11 s after the start.
    clock.advance(std::chrono::seconds(20));  // past the start: nothing opens again
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MeetingSections, CancelDoesNothingAndAFailedOpenKeepsTheMeeting)
{
    clock.setNow(today(9, 0));
    const Meeting meeting = meetingAt("review", today(11, 0));
    source.publish({meeting});
    view();
    settle();
    QTest::mouseClick(card().joinButton(), Qt::LeftButton);
    QTest::mouseClick(card().joinButton(), Qt::LeftButton);
    ASSERT_EQ(questions.size(), 2);  // the fake records each ask; the real box raises the open one
    // Answers the first of the two recorded questions with no; the second stays in the queue for
    // the failing open below.
    questions.takeFirst().answer(false);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(settings.dismissedMeetings().contains(meeting.id));

    // Has to be set before the answer, because the link is opened while the answer is handled.
    openSucceeds = false;
    questions.takeFirst().answer(true);
    settle();
    EXPECT_EQ(opened.size(), 1);
    // A meeting is dismissed after a successful open. Dismissing it on failure would take it off
    // the card and leave the user no second try.
    EXPECT_FALSE(settings.dismissedMeetings().contains(meeting.id));
    EXPECT_EQ(problems.size(), 1);
    EXPECT_EQ(card().meeting()->id, meeting.id);

    // Links of other schemes are never handed over, and nothing is asked.
    source.publish({meetingAt("odd", today(12, 0), "webcal://cal.example/x")});
    settle();
    // The actions are called directly, so the scheme check is tested in them and not by way of a
    // hidden or disabled button.
    view().meetingActions().join(source.list.first());
    view().meetingActions().openLink(source.list.first());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(MeetingSections, SkipFromARowRemovesItCleanlyAndEndsItsCountdown)
{
    clock.setNow(today(9, 0));
    settings.setCountdownSeconds(10);
    source.publish({meetingAt("first", today(9, 0, 15)), meetingAt("second", today(9, 30))});
    scheduler->start();
    view();
    settle();
    // The countdown for the 9:00:15 start is due at 9:00:05; this stops at 9:00:06, with it on
    // screen.
    clock.advance(std::chrono::seconds(6));
    ASSERT_EQ(presenter.made.size(), 1);

    QTest::mouseClick(card().skipButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(presenter.made[0]->reported, QList<CountdownFinishReason>{CountdownFinishReason::userCancelled});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(card().meeting()->id, QStringLiteral("second"));

    // The skipped meeting is published again, as a calendar refresh would do. It has to stay away:
    // "second" keeps the card, which leaves "third" as the single row.
    source.publish({meetingAt("first", today(9, 0, 15)), meetingAt("second", today(9, 30)),
                    meetingAt("third", today(10, 0))});
    settle();
    ASSERT_EQ(rowIDs(), QStringList{"third"});
    // QPointer turns null when the row is destroyed, so the test can ask about it afterwards; a
    // plain pointer would dangle. The row must outlive the click handler of its own button and is
    // gone once settle() has delivered the deletions.
    QPointer<MeetingRow> row = list().rows().first();
    QTest::mouseClick(row->skipButton(), Qt::LeftButton);  // the row goes with its own button
    settle();
    EXPECT_TRUE(row.isNull());
    EXPECT_TRUE(rowIDs().isEmpty());
}

// Skipping meeting after meeting from the keyboard: the focus stays on the
// skip button of the row that moves up, whether or not either row has a link,
// so the next Space skips again instead of opening a meeting.
TEST_F(MeetingSections, SkippingRowsFromTheKeyboardKeepsTheFocusOnSkip)
{
    clock.setNow(today(8, 0));
    source.publish({meetingAt("card", today(9, 0)), meetingAt("a", today(10, 0)),
                    meetingAt("no link", today(11, 0), nullptr), meetingAt("b", today(12, 0)),
                    meetingAt("c", today(13, 0))});
    view().show();
    settle();
    // The list has to be expanded first, since it would otherwise hold two of the four rows.
    QTest::mouseClick(list().seeMoreButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(rowIDs(), (QStringList{"a", "no link", "b", "c"}));
    list().rows()[0]->skipButton()->setFocus(Qt::TabFocusReason);
    // What remains after each press: the first removes "a", then the row without a link, then "b".
    // This covers moving from a row with a link to one without, and back.
    const QStringList left[] = {{"no link", "b", "c"}, {"b", "c"}, {"c"}};
    for (const QStringList &ids : left) {
        ASSERT_NE(view().focusWidget(), nullptr);
        // The key goes to whatever holds the focus, not to a skip button picked by the test. If
        // the focus had slipped to a row's face or join button, Space would act there.
        QTest::keyClick(view().focusWidget(), Qt::Key_Space);
        settle();
        ASSERT_EQ(rowIDs(), ids);
        EXPECT_EQ(view().focusWidget(), list().rows()[0]->skipButton()) << ids.join(", ").toStdString();
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MeetingSections, ADoubleClickOnARowOpensTheMeetingOnce)
{
    clock.setNow(today(9, 0));
    source.publish({meetingAt("a", today(10, 0)), meetingAt("b", today(11, 0))});
    view();
    settle();
    MeetingRowFace *face = list().rows().first()->face();
    // The view is not shown, so the face gets a definite size for the clicks, which QTest aims at
    // its centre.
    face->resize(200, 40);
    QTest::mouseClick(face, Qt::LeftButton);
    QTest::mouseDClick(face, Qt::LeftButton);
    // A click followed by a double click counts as one request, so the link is not opened again
    // for the later presses.
    EXPECT_EQ(opened.size(), 1);
}

TEST(CalendarShortcuts, PagesTitlesAndOnePerPage)
{
    struct Feed {
        const char *url;
        std::optional<QString> name;
    };
    // Eight feeds give six shortcuts, because feeds leading to the same page are merged: the two
    // of one Google account, and the two on outlook.office365.com. In the first pair the feed with
    // a name comes first and its name is kept. A name of blanks counts as none.
    const Feed feeds[] = {
        {"https://calendar.google.com/calendar/ical/ann%40example.com/private-x/basic.ics", QStringLiteral("Work")},
        {"https://calendar.google.com/calendar/ical/ann%40example.com/private-y/basic.ics", std::nullopt},
        {"https://calendar.google.com/calendar/ical/abc%40group.calendar.google.com/public/basic.ics", std::nullopt},
        {"https://outlook.office365.com/owa/calendar/1/reachcalendar.ics", std::nullopt},
        {"https://outlook.office365.com/owa/calendar/2/reachcalendar.ics", std::nullopt},
        {"https://outlook.live.com/owa/calendar/3/calendar.ics", std::nullopt},
        {"webcal://p42-caldav.icloud.com/published/2/x", QStringLiteral("  ")},
        {"https://cal.example.org/feed.ics", std::nullopt},
    };
    auto prefs = std::make_shared<Preferences>();
    SettingsStore::Dependencies deps;
    deps.preferences = prefs;
    SettingsStore store(deps);
    for (const Feed &f : feeds)
        store.addCalendar(QUrl(QString::fromLatin1(f.url)), f.name);

    QStringList got;
    for (const CalendarShortcut &s : CalendarShortcuts::fromSettings(store))
        got << s.url.toString() + QStringLiteral(" | ") + s.menuTitle();
    // The account is decoded from the path, so %40 becomes @. A personal Google address is passed
    // on to the page, while a group calendar's address appears in the title alone and its link is
    // the general page. An unknown host leads to its own root, with the host as title.
    EXPECT_EQ(got, QStringList({
                       "https://calendar.google.com/calendar/r?authuser=ann@example.com | Work — ann@example.com",
                       "https://calendar.google.com/ | abc@group.calendar.google.com — Google Calendar",
                       "https://outlook.office.com/calendar/ | Outlook",
                       "https://outlook.live.com/calendar/ | Outlook",
                       "https://www.icloud.com/calendar/ | iCloud Calendar",
                       "https://cal.example.org/ | cal.example.org",
                   }));
}

TEST(MeetingTitles, ATitleOfSeveralLinesIsDrawnOnOneLine)
{
    // Feeds carry line breaks in titles; a one-line place shows them as spaces.
    const auto render = [](QWidget &w) {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Without the fill, areas the widget does not paint
        // could differ between two renderings of the same content.
        image.fill(Qt::transparent);
        w.render(&image);
        return image;
    };
    // A break becomes one space even when it is the pair \r\n, and the Unicode line and paragraph
    // separators count as breaks too. The last title is too long for the width, so it checks that
    // cutting works on the joined text and not on the first line.
    const std::pair<const char *, const char *> titles[] = {
        {"Standup\nsecond line\nthird", "Standup second line third"},
        {"Standup\r\nnotes", "Standup notes"},
        {"Standup\u2028notes\u2029end", "Standup notes end"},
        {"A title long enough to be cut\nsecond line of it", "A title long enough to be cut second line of it"},
    };
    for (const auto &[broken, flat] : titles) {
        Meeting meeting;
        meeting.id = QStringLiteral("m");
        meeting.start = QDateTime::currentDateTime();
        meeting.end = meeting.start.addSecs(1800);
        // The meeting is shared between the calls and just the title changes, so a difference
        // between the two images comes from the title.
        const auto face = [&](const char *title) {
            meeting.title = QString::fromUtf8(title);
            MeetingRowFace row;
            row.resize(240, 40);
            row.setMeeting(meeting, QStringLiteral("9:00"), 44);
            return render(row);
        };
        EXPECT_EQ(face(broken), face(flat)) << "row: " << flat;
        const auto label = [&](const char *title) {
            LineLabel card(QString::fromUtf8(title), bodyFont(15, QFont::Bold), Tones::primaryText);
            card.resize(200, 24);
            return render(card);
        };
        EXPECT_EQ(label(broken), label(flat)) << "card: " << flat;
    }
}
