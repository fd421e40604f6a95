/*
 * Drives the calendar settings tab with real clicks and key presses against a loopback TLS server,
 * then compares the settings store, the refresh counter and the widgets with what should have
 * happened. The usual path is to register a route, pick a provider tile, fill the form and press
 * Validate, then let the event loop run until the check has ended. A feed that passes is stored,
 * closes the form and sets off a refresh of its own, so tests that look at the state after that
 * refresh wait for the fetch too. The last test needs neither window nor server and checks the
 * naming and address helpers directly.
 */
#include "design/ActivityIndicator.h"
#include "design/Buttons.h"
#include "model/Log.h"
#include "settings/CalendarList.h"
#include "settings/CalendarTab.h"
#include "settings/ProviderTiles.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Sets the body alone and leaves the rest of the route at its defaults. The caller gets its own
// copy and can still change it, as the slow and late routes below do.
LoopbackRoute ok(const QByteArray &body)
{
    LoopbackRoute r;
    r.body = body;
    return r;
}

// GoogleTest builds a new instance for each test, so stored calendars, counters and routes do not
// carry over from one test to the next.
class CalendarTabTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so a server that could not
    // start gives this one message instead of a row of timeouts.
    void SetUp() override { ASSERT_TRUE(server.ok()) << "no loopback TLS server (openssl missing?)"; }

    // The tab has to be shown, because isVisible() is false for any child of a hidden window and
    // many checks rest on it. The caller owns the tab as a local, so it is destroyed before f,
    // whose context it was built from.
    std::unique_ptr<CalendarTab> openTab()
    {
        auto tab = std::make_unique<CalendarTab>(f.context());
        tab->resize(640, 900);
        tab->show();
        settle();
        return tab;
    }

    // Picks a provider, types the address (and name) and presses Validate.
    static void submit(CalendarTab &tab, CalendarProvider provider, const QString &address, const QString &name = {})
    {
        // Clicking the tile that is already selected would close the form, so it is only clicked
        // when another provider, or none, is selected. An empty optional compares unequal to every
        // provider, which covers the closed form.
        if (tab.selectedProvider() != provider)
            QTest::mouseClick(tab.providerTile(provider), Qt::LeftButton);
        // The fields are filled after the tile click because opening the form for another provider
        // empties the address. The name is set even when it is empty, so one left from an earlier
        // call does not slip in.
        tab.addressField()->setText(address);
        tab.nameField()->setText(name);
        QTest::mouseClick(tab.validateButton(), Qt::LeftButton);
    }

    // Runs the event loop until the check ends, for at most 30 seconds. True means finished, not
    // passed. It is also true at once when no check was started, so tests that care about the
    // start look at isValidating() first.
    static bool waitUntilChecked(CalendarTab &tab)
    {
        return QTest::qWaitFor([&] { return !tab.isValidating(); }, 30000);
    }

    SettingsFixture f;
    LoopbackHttpServer server;
};

}  // namespace

TEST_F(CalendarTabTest, AGoodFeedConnectsNamedAfterItsProviderAndCompletesOnboarding)
{
    server.route(QStringLiteral("/private/abc123/basic.ics"), ok(SettingsFixture::feed(3)));
    QStringList log;
    // Installed before the tab opens, so that lines logged while opening, checking and refreshing
    // are all collected.
    const Log::Sink previous = Log::setSink([&](const QString &line) { log.append(line); });
    auto tab = openTab();
    const QUrl url = server.url(QStringLiteral("/private/abc123/basic.ics"));

    // The address is wrapped in spaces and line breaks, as a careless paste would be. The store
    // must end up with the bare URL.
    submit(*tab, CalendarProvider::google, QStringLiteral("  \n") + url.toString() + QStringLiteral(" \n"));
    // The click only starts the check. The answer needs the event loop, which has not run since,
    // so the busy state can be seen here without a race.
    EXPECT_TRUE(tab->isValidating());
    EXPECT_TRUE(tab->validationSpinner()->isVisible());
    EXPECT_FALSE(tab->validateButton()->isEnabled());
    ASSERT_TRUE(waitUntilChecked(*tab));

    ASSERT_EQ(f.settings->calendarURLs(), QList<QUrl>{url});
    EXPECT_EQ(f.settings->calendarName(url), QStringLiteral("Google"));
    EXPECT_TRUE(f.settings->hasCompletedOnboarding());
    EXPECT_EQ(f.refreshes, 1);
    // An empty optional means that no tile is selected, which goes together with the closed form.
    EXPECT_FALSE(tab->selectedProvider());
    EXPECT_FALSE(tab->connectForm()->isVisible());
    EXPECT_TRUE(tab->addressField()->text().isEmpty());
    EXPECT_TRUE(tab->status()->connectedLine()->isVisible());
    EXPECT_EQ(tab->status()->connectedLine()->text(), QStringLiteral("Saved. Events found: 3"));
    settle();
    ASSERT_EQ(tab->calendarList()->rows().size(), 1);
    EXPECT_EQ(tab->calendarList()->rows().first()->nameLabel()->text(), QStringLiteral("Google"));
    // The row shows the host alone, so the private path does not appear in it.
    EXPECT_EQ(tab->calendarList()->rows().first()->hostLabel()->text(), QStringLiteral("127.0.0.1"));

    // A typed name is stored without the spaces around it.
    server.route(QStringLiteral("/team.ics"), ok(SettingsFixture::feed()));
    submit(*tab, CalendarProvider::apple, server.url(QStringLiteral("/team.ics")).toString(), QStringLiteral("  Team  "));
    ASSERT_TRUE(waitUntilChecked(*tab));
    EXPECT_EQ(f.settings->calendarName(server.url(QStringLiteral("/team.ics"))), QStringLiteral("Team"));

    // The feed's address is a secret: the log names its host at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.calendar->isFetching(); }, 20000));
    // The sink stays in place until the refresh has finished, so the lines of that second download
    // are searched as well.
    Log::setSink(previous);
    // Without this the loop below would pass on an empty log and prove nothing.
    EXPECT_FALSE(log.isEmpty());
    for (const QString &line : log) {
        EXPECT_FALSE(line.contains(QStringLiteral("abc123"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("team.ics"))) << line.toStdString();
    }
}

TEST_F(CalendarTabTest, RefusedAddressesNeverReachTheServer)
{
    // Written straight to the store, without a check. That neither contacts the server nor counts
    // as a refresh, so both can still be expected to be zero after the loop.
    const QUrl listed = server.url(QStringLiteral("/listed.ics"));
    f.settings->addCalendar(listed, QStringLiteral("Listed"));
    const QString refusedScheme = QStringLiteral("URL must start with https:// or webcal://");
    const QString duplicate = QStringLiteral("This calendar is already in your list.");
    struct Case {
        QString address;
        QString message;
    };
    // The first four fail on form: two wrong schemes, a missing scheme, and spaces that make the
    // URL invalid. They share one message. The last two are the listed address, once as it is and
    // once with white space around it, which shows that trimming comes before the comparison with
    // the list.
    const QList<Case> cases = {
        {server.url(QStringLiteral("/a.ics"), QStringLiteral("http")).toString(), refusedScheme},
        {server.url(QStringLiteral("/a.ics"), QStringLiteral("ftp")).toString(), refusedScheme},
        {QStringLiteral("127.0.0.1/a.ics"), refusedScheme},
        {QStringLiteral("https://exa mple.com/a b"), refusedScheme},
        {listed.toString(), duplicate},
        {QStringLiteral(" ") + listed.toString() + QStringLiteral("\n"), duplicate},
    };
    auto tab = openTab();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // Only the first pass clicks the tile. A refusal leaves the form open with the same
        // provider, so later passes just replace the text.
        submit(*tab, CalendarProvider::yahoo, c.address);
        // Refusal happens within the click itself: there is no waiting, and the result is already
        // false rather than empty, which would mean that no check has given a result.
        EXPECT_FALSE(tab->isValidating());
        EXPECT_EQ(tab->validationOK(), std::optional<bool>(false));
        EXPECT_EQ(tab->validationMessage(), c.message);
        EXPECT_TRUE(tab->connectForm()->isVisible());
        EXPECT_EQ(tab->addressField()->text(), c.address);  // kept for correcting
    }
    // A request sent by mistake would arrive only once the event loop runs, so it gets a short
    // while to show up before the server is asked.
    QTest::qWait(50);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(f.settings->calendarURLs().size(), 1);
    EXPECT_EQ(f.refreshes, 0);

    // The webcal form of a listed https address is another calendar.
    server.route(QStringLiteral("/listed.ics"), ok(SettingsFixture::feed()));
    // The comparison covers the scheme, so this is no duplicate although host and path are the
    // same. It is served by the same TLS route and passes, which brings the list from one calendar
    // to two.
    submit(*tab, CalendarProvider::yahoo, server.url(QStringLiteral("/listed.ics"), QStringLiteral("webcal")).toString());
    ASSERT_TRUE(waitUntilChecked(*tab));
    EXPECT_EQ(f.settings->calendarURLs().size(), 2);
}

TEST_F(CalendarTabTest, FailedTestsReportWhileTheWindowKeepsRunning)
{
    // Short enough to keep the test quick, long enough for a TLS handshake on a loaded machine.
    SettingsFixture quick(std::chrono::milliseconds(2500));
    // Two of the failures below are timeouts of different kinds: one server never answers, the
    // other never falls silent.
    LoopbackRoute unavailable;
    unavailable.status = 503;
    LoopbackRoute hung;
    hung.hang = true;
    LoopbackRoute slow = ok(SettingsFixture::feed());
    // Four bytes every 2000 ms would keep restarting a 2500 ms limit on silence, which would then
    // not expire. Only a limit on the whole transfer ends this case.
    slow.chunkBytes = 4;
    slow.chunkIntervalMs = 2000;  // bytes keep coming, the whole transfer runs out of time
    // The bytes 0xFF and 0xFE cannot occur in UTF-8, so this body fails on its encoding although
    // its first and last lines look like a calendar.
    LoopbackRoute notText = ok(QByteArray("BEGIN:VCALENDAR\r\n\xff\xfe\r\nEND:VCALENDAR\r\n"));
    server.route(QStringLiteral("/503.ics"), unavailable);
    server.route(QStringLiteral("/hung.ics"), hung);
    server.route(QStringLiteral("/slow.ics"), slow);
    server.route(QStringLiteral("/bytes.ics"), notText);
    // Many services answer a private address with a sign-in page and a success status, so the body
    // has to be judged and not the status alone.
    server.route(QStringLiteral("/signin.ics"), ok("<!doctype html>\n<html><title>Sign in</title></html>"));
    struct Case {
        QString path;
        QString message;
    };
    // The two "Could not reach calendar: " entries stop at the colon, since what follows is the
    // network error's own wording. This is why the loop compares only the start of the message.
    const QList<Case> cases = {
        {QStringLiteral("/503.ics"), QStringLiteral("Calendar server returned HTTP 503.")},
        {QStringLiteral("/hung.ics"), QStringLiteral("Could not reach calendar: ")},
        {QStringLiteral("/slow.ics"), QStringLiteral("Could not reach calendar: ")},
        {QStringLiteral("/bytes.ics"), QStringLiteral("Calendar feed is not valid UTF-8.")},
        {QStringLiteral("/signin.ics"), QStringLiteral("This address did not return a calendar feed.")},
    };
    auto tab = std::make_unique<CalendarTab>(quick.context());
    tab->show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        int ticks = 0;
        // Measures whether the event loop stays alive. A check that blocked the thread would keep
        // this timer from firing.
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
        beat.start(100);
        submit(*tab, CalendarProvider::microsoft, server.url(c.path).toString());
        ASSERT_TRUE(waitUntilChecked(*tab));
        EXPECT_EQ(tab->validationOK(), std::optional<bool>(false));
        EXPECT_TRUE(tab->validationMessage().startsWith(c.message)) << tab->validationMessage().toStdString();
        // The path is the secret part of a feed address, so it must not show up in an error on
        // screen.
        EXPECT_FALSE(tab->validationMessage().contains(c.path));
        // The button must come back after a failure, or the user could not try again. The next
        // pass of this loop needs it as well.
        EXPECT_TRUE(tab->validateButton()->isEnabled());
        if (c.path == QStringLiteral("/hung.ics") || c.path == QStringLiteral("/slow.ics")) {
            // A wait of about 2500 ms has room for some 25 ticks of 100 ms. Asking for four leaves
            // a wide margin for a busy machine. The other cases may be answered too fast to give
            // any.
            EXPECT_GE(ticks, 4);  // the timer kept firing while the test waited
        }
    }
    // None of the five failures may leave a trace in the store, neither a calendar nor a completed
    // onboarding.
    EXPECT_TRUE(quick.settings->calendarURLs().isEmpty());
    EXPECT_FALSE(quick.settings->hasCompletedOnboarding());
}

TEST_F(CalendarTabTest, TheSavedLineGoesWhenTheListChangesOrARefreshFails)
{
    server.route(QStringLiteral("/one.ics"), ok(SettingsFixture::feed(2)));
    server.route(QStringLiteral("/two.ics"), ok(SettingsFixture::feed()));
    auto tab = openTab();
    // Fetched once and used to the end, so the test relies on the status section showing and
    // hiding this one widget instead of making new ones.
    SymbolLine *saved = tab->status()->connectedLine();
    // Returns only after both the check and the refresh it sets off, so the assertions that follow
    // see whether the saved line survived that refresh. The lambda must return void, because the
    // ASSERT macros leave it with a plain return.
    const auto connectAndSettle = [&](const QString &path) {
        submit(*tab, CalendarProvider::apple, server.url(path).toString());
        ASSERT_TRUE(waitUntilChecked(*tab));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.calendar->isFetching(); }, 20000));
        settle();
    };

    // The refresh that follows the connection clears "No calendar URL configured." and keeps the line.
    connectAndSettle(QStringLiteral("/one.ics"));
    EXPECT_TRUE(saved->isVisible());
    // Two is the number of events in the feed, while the number of calendars is one.
    EXPECT_EQ(saved->text(), QStringLiteral("Saved. Events found: 2"));
    // A refresh that fails takes it away.
    server.route(QStringLiteral("/one.ics"), LoopbackRoute{500, "down"});
    bool done = false;
    // The callback marks the end of this particular refresh, and the test stays in scope until it
    // has run, since the lambda writes to a local.
    f.calendar->refresh([&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    EXPECT_TRUE(tab->status()->errorLine()->isVisible());
    EXPECT_FALSE(saved->isVisible());

    // A calendar connected beside a failing one keeps its line through the same failure...
    connectAndSettle(QStringLiteral("/two.ics"));
    // The error names the host and the status but not the path. It comes from /one.ics, which
    // still answers 500 while /two.ics loads.
    EXPECT_EQ(f.calendar->lastError(), QStringLiteral("127.0.0.1: HTTP 500"));
    EXPECT_TRUE(saved->isVisible());
    EXPECT_EQ(saved->text(), QStringLiteral("Saved. Events found: 1"));
    // ...and loses it once the list changes.
    tab->calendarList()->rows().last()->remove();
    settle();
    // No new failure is needed here. The same error was already there while the line was visible,
    // so the change to the list is what hides it.
    EXPECT_FALSE(saved->isVisible());
}

TEST_F(CalendarTabTest, ReturnAnywhereInTheFormValidates)
{
    server.route(QStringLiteral("/a.ics"), ok(SettingsFixture::feed()));
    auto tab = openTab();
    // A widget gets keyboard focus only in the active window, and the setFocus() calls below
    // depend on that.
    QApplication::setActiveWindow(tab.get());
    QTest::mouseClick(tab->providerTile(CalendarProvider::google), Qt::LeftButton);
    // With no address Validate is off, and so is Return.
    tab->nameField()->setFocus();
    QTest::keyClick(tab->nameField(), Qt::Key_Return);
    EXPECT_FALSE(tab->isValidating());
    // Empty, not false: the key press was ignored, whereas a refused address would have left a
    // result.
    EXPECT_FALSE(tab->validationOK());

    tab->addressField()->setText(server.url(QStringLiteral("/a.ics")).toString());
    tab->nameField()->setText(QStringLiteral("Home"));
    QTest::keyClick(tab->nameField(), Qt::Key_Return);
    EXPECT_TRUE(tab->isValidating());
    ASSERT_TRUE(waitUntilChecked(*tab));
    EXPECT_EQ(f.settings->calendarName(server.url(QStringLiteral("/a.ics"))), QStringLiteral("Home"));

    // The address field's own Return starts one check, not two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.calendar->isFetching(); }, 20000));
    server.route(QStringLiteral("/c.ics"), ok(SettingsFixture::feed()));
    // The connection made above closed the form, so the tile has to be clicked again to bring the
    // fields back.
    QTest::mouseClick(tab->providerTile(CalendarProvider::google), Qt::LeftButton);
    tab->addressField()->setText(server.url(QStringLiteral("/c.ics")).toString());
    tab->addressField()->setFocus();
    QTest::keyClick(tab->addressField(), Qt::Key_Return);
    ASSERT_TRUE(waitUntilChecked(*tab));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.calendar->isFetching(); }, 20000));
    // Counted only after the refresh has ended. If Return were handled by both the field and the
    // form, a second check would raise this to three or more.
    EXPECT_EQ(server.hits(QStringLiteral("/c.ics")), 2);  // the check and the refresh after it
}

// Both tabs are destroyed while their request is still under way. The passing feed must be stored
// without the tab, and the failing one must not reach for widgets that no longer exist.
TEST_F(CalendarTabTest, ATabClosedDuringATestIsLeftAloneButThePassingFeedIsConnected)
{
    LoopbackRoute late = ok(SettingsFixture::feed());
    // The delay holds the answer back until the tab's scope has ended. An immediate answer could
    // arrive while the tab still exists.
    late.delayMs = 300;
    server.route(QStringLiteral("/late.ics"), late);
    LoopbackRoute lateFailure;
    lateFailure.status = 500;
    lateFailure.delayMs = 300;
    server.route(QStringLiteral("/broken.ics"), lateFailure);

    {
        auto tab = openTab();
        submit(*tab, CalendarProvider::microsoft, server.url(QStringLiteral("/broken.ics")).toString());
        // Proves that the check is running when the closing brace destroys the tab. Otherwise the
        // test would pass without covering anything.
        ASSERT_TRUE(tab->isValidating());
    }
    {
        auto tab = openTab();
        QTest::mouseClick(tab->providerTile(CalendarProvider::microsoft), Qt::LeftButton);
        // The name exists only in this field until the check passes, so it has to outlive the tab
        // for the calendar to be called "Work" below.
        tab->nameField()->setText(QStringLiteral("Work"));
        tab->addressField()->setText(server.url(QStringLiteral("/late.ics")).toString());
        QTest::keyClick(tab->addressField(), Qt::Key_Return);
        ASSERT_TRUE(tab->isValidating());
    }
    const QUrl url = server.url(QStringLiteral("/late.ics"));
    // There is no tab left to ask about progress, so the store itself is watched.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.settings->calendarURLs().isEmpty(); }, 20000));
    EXPECT_EQ(f.settings->calendarURLs(), QList<QUrl>{url});
    EXPECT_EQ(f.settings->calendarName(url), QStringLiteral("Work"));
    EXPECT_TRUE(f.settings->hasCompletedOnboarding());
    // Only the feed that passed sets off a refresh.
    EXPECT_EQ(f.refreshes, 1);
    QTest::qWait(400);  // the failing answer arrives too, and touches nothing
}

TEST_F(CalendarTabTest, ProviderTilesOpenCloseAndRestartTheForm)
{
    auto tab = openTab();
    EXPECT_FALSE(tab->connectForm()->isVisible());
    QTest::mouseClick(tab->providerTile(CalendarProvider::google), Qt::LeftButton);
    EXPECT_TRUE(tab->connectForm()->isVisible());
    EXPECT_TRUE(tab->providerTile(CalendarProvider::google)->isSelected());
    EXPECT_FALSE(tab->instructions()->isVisible());
    QTest::mouseClick(tab->instructionsToggle(), Qt::LeftButton);
    EXPECT_TRUE(tab->instructions()->isVisible());
    EXPECT_EQ(tab->instructionsToggle()->text(), QStringLiteral("Google Instructions"));
    QTest::mouseClick(tab->openPageButton(), Qt::LeftButton);
    ASSERT_EQ(f.opened.size(), 1);
    // Scheme and path are compared, the host is not.
    EXPECT_EQ(f.opened.first().scheme(), QStringLiteral("https"));
    EXPECT_EQ(f.opened.first().path(), QStringLiteral("/calendar/u/0/r/settings"));

    // Blank (spaces and tabs) leaves Validate disabled.
    tab->addressField()->setText(QStringLiteral(" \t "));
    EXPECT_FALSE(tab->validateButton()->isEnabled());
    tab->addressField()->setText(QStringLiteral("webcal://example.com/x.ics"));
    EXPECT_TRUE(tab->validateButton()->isEnabled());

    // The same tile closes the form and keeps the draft; another opens it empty.
    QTest::mouseClick(tab->providerTile(CalendarProvider::google), Qt::LeftButton);
    EXPECT_FALSE(tab->connectForm()->isVisible());
    EXPECT_EQ(tab->addressField()->text(), QStringLiteral("webcal://example.com/x.ics"));
    QTest::mouseClick(tab->providerTile(CalendarProvider::apple), Qt::LeftButton);
    EXPECT_TRUE(tab->connectForm()->isVisible());
    EXPECT_TRUE(tab->addressField()->text().isEmpty());
    // The instructions were open for Google. Switching to another provider starts with them folded
    // again.
    EXPECT_FALSE(tab->instructions()->isVisible());

    // A click in the status section closes the form too, and the button still acts.
    const int before = f.refreshes;
    QTest::mouseClick(tab->status()->refreshButton(), Qt::LeftButton);
    // One click has to do two things, close the form and refresh. Closing must not swallow the
    // press meant for the button.
    EXPECT_FALSE(tab->selectedProvider());
    EXPECT_EQ(f.refreshes, before + 1);
}

TEST_F(CalendarTabTest, RowsRenameWithinSixtyCharactersFallBackAndRemoveWithARefresh)
{
    const QUrl google(QStringLiteral("https://calendar.google.com/calendar/ical/secret/basic.ics"));
    // Without "//" there is no host, only a path. The row must then use fixed words for host and
    // name, since showing the path would reveal the secret.
    const QUrl hostless(QStringLiteral("webcal:secret-path.ics"));
    // Added without a name, so the row has to derive "Google" from the host.
    f.settings->addCalendar(google);
    f.settings->addCalendar(hostless);
    auto tab = openTab();
    ASSERT_EQ(tab->calendarList()->rows().size(), 2);
    CalendarRow *row = tab->calendarList()->row(google);
    EXPECT_EQ(row->nameLabel()->text(), QStringLiteral("Google"));
    EXPECT_EQ(tab->calendarList()->row(hostless)->hostLabel()->text(), QStringLiteral("calendar"));
    EXPECT_EQ(tab->calendarList()->row(hostless)->nameLabel()->text(), QStringLiteral("Calendar"));

    QTest::mouseClick(row->renameButton(), Qt::LeftButton);
    EXPECT_TRUE(row->isEditing());
    EXPECT_EQ(row->nameField()->text(), QStringLiteral("Google"));
    // The text is 2 spaces, 70 letters and 1 space. Trimming first and then cutting at 60 leaves
    // 60 letters. Cutting first would keep the two leading spaces and leave only 58.
    row->nameField()->setText(QStringLiteral("  ") + QString(70, u'x') + QStringLiteral(" "));
    QTest::keyClick(row->nameField(), Qt::Key_Return);
    EXPECT_FALSE(row->isEditing());
    EXPECT_EQ(f.settings->calendarName(google), QString(60, u'x'));
    settle();
    EXPECT_EQ(row->nameLabel()->text(), QString(60, u'x'));

    row->startRename();
    // A blank name removes the stored one instead of saving an empty text, so the label goes back
    // to the name derived from the host.
    row->nameField()->setText(QStringLiteral("   "));
    QTest::mouseClick(row->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(f.settings->calendarName(google));
    settle();
    EXPECT_EQ(row->nameLabel()->text(), QStringLiteral("Google"));

    // Turns null when the row is destroyed, which the plain pointer cannot show. After the
    // removal, row must not be used any more.
    QPointer<CalendarRow> gone(row);
    QTest::mouseClick(row->removeButton(), Qt::LeftButton);
    // Still one after two renames and a removal, so renaming does not refresh and removing does.
    // The store is right straight after the click, while the row is expected to be gone only after
    // settle().
    EXPECT_EQ(f.refreshes, 1);
    EXPECT_EQ(f.settings->calendarURLs(), QList<QUrl>{hostless});
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(tab->calendarList()->rows().size(), 1);
    EXPECT_FALSE(tab->calendarList()->emptyLabel()->isVisible());

    tab->calendarList()->rows().first()->remove();
    settle();
    EXPECT_TRUE(tab->calendarList()->emptyLabel()->isVisible());
    // Removing the last calendar refreshes as well, and the status section is read only when that
    // has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.calendar->isFetching(); }, 20000));
    settle();
    EXPECT_EQ(tab->status()->countLabel()->text(), QStringLiteral("Meetings loaded in the active window: 0"));
    // Having no calendars counts as an error in the status section, beside the count of zero.
    EXPECT_TRUE(tab->status()->errorLine()->isVisible());
}

TEST(CalendarProviders, NamesGuessedFromHostsAndNewCalendarNames)
{
    struct Case {
        const char *url;
        const char *name;
    };
    // Known providers are recognised by their domain, so a subdomain such as p01-caldav.icloud.com
    // still gives "Apple". An unknown host becomes the name itself, in lower case, and an address
    // without a host gives "Calendar".
    for (const Case c : {Case{"https://calendar.google.com/x.ics", "Google"},
                         Case{"https://outlook.office365.com/owa/x.ics", "Microsoft"},
                         Case{"webcal://p01-caldav.icloud.com/x", "Apple"},
                         Case{"https://calendar.yahoo.com/x", "Yahoo"},
                         Case{"https://Cal.Example.ORG/feed.ics", "cal.example.org"},
                         Case{"webcal:feed.ics", "Calendar"}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(providerName(QUrl(QString::fromLatin1(c.url))), QString::fromLatin1(c.name));
    }
    const QUrl office(QStringLiteral("https://outlook.office.com/a.ics"));
    // Shows the order of preference with a Microsoft host throughout: a typed name wins after
    // trimming, then the chosen provider, even against the host, and the host decides only when
    // both are absent. A name of spaces counts as absent.
    EXPECT_EQ(nameForNewCalendar(QStringLiteral(" Mine "), CalendarProvider::google, office), QStringLiteral("Mine"));
    EXPECT_EQ(nameForNewCalendar(QString(), CalendarProvider::google, office), QStringLiteral("Google"));
    EXPECT_EQ(nameForNewCalendar(QStringLiteral(" "), std::nullopt, office), QStringLiteral("Microsoft"));
    EXPECT_EQ(CalendarProviders::fromRawValue(QStringLiteral("apple")), CalendarProvider::apple);
    // Raw values are matched by exact case, unlike the scheme in the next check, where WEBCAL is
    // accepted.
    EXPECT_FALSE(CalendarProviders::fromRawValue(QStringLiteral("Apple")));
    EXPECT_EQ(checkFeedAddress(QStringLiteral("WEBCAL://example.com/a.ics"), {}).url->host(), QStringLiteral("example.com"));
}
