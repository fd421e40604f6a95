/*
 * Runs a CalendarService against loopback servers that live on the test's own thread. One fake
 * clock drives settings and service, and kNow is both its start and the origin of the generated
 * events, so moving the clock moves the window of days over them. Tests route bodies or faults,
 * add the addresses to the settings, refresh, and compare titles, errors, signals and the requests
 * received. Waiting must keep the event loop turning, or the server would stop answering too. The
 * last test measures how long huge feeds hold this thread up.
 */
#include "calendar/CalendarService.h"
#include "model/SettingsStore.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include "calendar/ICSParser.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Stands in the global namespace, where QString is declared, because GoogleTest finds printers by
// argument-dependent lookup. Inside the unnamed namespace below it would not be found.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {
const QDateTime kNow(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);

// One VEVENT for ics() to write. Lasts an hour; a negative start lies before kNow.
struct Event {
    QString uid;
    qint64 startHours;  // from kNow
    QString summary = QStringLiteral("Standup");
    bool declinedByMe = false;
};

// The quoted T and Z are literal characters of the format. Hours may cross midnight either way: 5
// gives 20260105T140000Z, 30 gives 20260106T150000Z and -2 gives 20260105T070000Z.
QByteArray stamp(qint64 hours) { return kNow.addSecs(hours * 3600).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1(); }

// Writes the text unescaped, so uids and summaries must not hold line breaks, commas, semicolons
// or backslashes, which have a meaning of their own in iCalendar.
QByteArray ics(const QList<Event> &events)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (const Event &e : events) {
        out += "BEGIN:VEVENT\r\nUID:" + e.uid.toUtf8() + "\r\nSUMMARY:" + e.summary.toUtf8() + "\r\n";
        out += "DTSTART:" + stamp(e.startHours) + "\r\nDTEND:" + stamp(e.startHours + 1) + "\r\n";
        if (e.declinedByMe)
            out += "ATTENDEE;PARTSTAT=DECLINED:mailto:me@example.com\r\n";
        out += "END:VEVENT\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}

LoopbackRoute ok(const QByteArray &body)
{
    LoopbackRoute r;
    r.body = body;
    return r;
}

class CalendarServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with a
        // null service.
        ASSERT_TRUE(server.ok()) << "no loopback TLS server (openssl missing?)";
        auto prefs = std::make_shared<Preferences>();
        prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        deps.clock = &clock;
        settings = std::make_unique<SettingsStore>(std::move(deps));
        service = makeService(true);
    }

    // Tests call this again when they need other time limits or a client that does not trust the
    // server. The idle limit also sets how soon a hung route is given up, so raising it slows the
    // tests that use one.
    std::unique_ptr<CalendarService> makeService(bool trustServer,
                                                 std::chrono::milliseconds total = std::chrono::seconds(20),
                                                 std::chrono::milliseconds idle = std::chrono::milliseconds(2000))
    {
        CalendarService::Dependencies deps;
        deps.settings = settings.get();
        deps.clock = &clock;
        // Starts from the service's own defaults and changes just what the tests need, so the
        // remaining options, such as those behind the request headers, are tested as the program
        // uses them.
        deps.network = CalendarService::defaultNetworkOptions();
        deps.network.idleTimeout = idle;  // slack for TLS under ASan and parallel tests
        deps.network.totalTimeout = total;
        if (trustServer)
            deps.network.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
        return std::make_unique<CalendarService>(std::move(deps));
    }

    // Passing a callback matters: a plain refresh() that finds nothing new can stay open while
    // nobody follows it, as the quiet-refresh test shows. The assertion leaves this helper alone
    // on a time-out; the calling test carries on with its own checks.
    void refreshAndWait()
    {
        bool done = false;
        service->refresh([&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
    }

    // Turns the callback into a return value. Without a service argument the fixture's own is
    // asked; after a time-out the test is marked failed and an empty result comes back, so a
    // caller can still compare its fields.
    FeedTestResult testFeed(const QUrl &url, CalendarService *s = nullptr)
    {
        std::optional<FeedTestResult> result;
        (s ? s : service.get())->testFeed(url, [&](FeedTestResult r) { result = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        return result.value_or(FeedTestResult{});
    }

    // Keeps the order of the published list, so comparing with it checks sorting as well as
    // content. A meeting whose calendar has no name ends in "/-".
    QStringList titles() const
    {
        QStringList out;
        for (const Meeting &m : service->meetings())
            out.append(m.title + QLatin1Char('/') + m.calendarName.value_or(QStringLiteral("-")));
        return out;
    }

    // Members are destroyed from the last to the first: the service goes before the settings it
    // points to, and both before the clock they hold by address.
    FakeClock clock{kNow};
    LoopbackHttpServer server;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<CalendarService> service;
};
}  // namespace

TEST_F(CalendarServiceTest, MergesFeedsInOrderNamedDeduplicatedAndSorted)
{
    // The user's address comes from the stored path, so the declined event is recognised.
    // The first feed answers last: the merge follows the feeds' order, not the answers'.
    LoopbackRoute work = ok(ics({{QStringLiteral("shared"), 5, QStringLiteral("Planning")},
                                 {QStringLiteral("nope"), 3, QStringLiteral("Declined"), true},
                                 {QStringLiteral("late"), 30, QStringLiteral("Review")},
                                 {QStringLiteral("gone"), 24 * 9, QStringLiteral("Outside")}}));
    work.delayMs = 300;
    server.route(QStringLiteral("/me%40example.com/work.ics"), work);
    server.route(QStringLiteral("/team.ics"),
                 ok(ics({{QStringLiteral("shared"), 5, QStringLiteral("Planning")},
                         {QStringLiteral("nope"), 3, QStringLiteral("Declined")},
                         {QStringLiteral("early"), -2, QStringLiteral("Retro")}})));
    settings->addCalendar(server.url(QStringLiteral("/me%40example.com/work.ics")), QStringLiteral("Work"));
    const QUrl team = server.url(QStringLiteral("/team.ics"), QStringLiteral("webcal"));
    settings->addCalendar(team, QStringLiteral("Team"));

    QSignalSpy fetching(service.get(), &CalendarService::isFetchingChanged);
    refreshAndWait();

    // Worked through: Retro starts at -2 hours, Planning at 5 and Review at 30. The shared event
    // appears once and carries the first feed's name although that feed answered last. The event
    // declined in the Work feed stays out even though the Team feed lists it without a refusal.
    // Outside, nine days ahead, is beyond the window.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Retro/Team"), QStringLiteral("Planning/Work"),
                                     QStringLiteral("Review/Work")}));
    EXPECT_FALSE(service->lastError());
    EXPECT_EQ(service->lastFetch(), kNow);
    EXPECT_FALSE(service->isFetching());
    EXPECT_EQ(fetching.count(), 2);  // on, then off

    // The webcal address was fetched over https at the same host and path, with our agent, no cookies.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.hits(QStringLiteral("/team.ics")), 1);
    for (const LoopbackRequest &r : server.requests()) {
        EXPECT_EQ(r.method, QByteArray("GET"));
        EXPECT_EQ(r.headers.value("user-agent"), QByteArray("Mivora/1.0 (macOS)"));
        EXPECT_FALSE(r.headers.contains("cookie"));
    }
}

TEST_F(CalendarServiceTest, EachFailingFeedAddsOneEntryAndTheOthersStillLoad)
{
    const QByteArray good = ics({{QStringLiteral("a"), 2, QStringLiteral("Sync")}});
    LoopbackRoute notFound{404, "missing"};
    // The body is a proper calendar with a meeting, so if "Bad" were listed, the status had been
    // ignored.
    LoopbackRoute badRequest = ok(ics({{QStringLiteral("b"), 2, QStringLiteral("Bad")}}));
    badRequest.status = 400;
    // The server hangs up halfway through a body that would parse.
    const QByteArray whole = ics({{QStringLiteral("c1"), 2, QStringLiteral("Cut")}, {QStringLiteral("c2"), 3}});
    // The whole body is 243 bytes and its first event ends at byte 127. The cut comes at 121 + 40
    // = 161, so a complete meeting has arrived by then; "Cut" in the list would mean that part of
    // a feed was accepted.
    LoopbackRoute cutOff = ok(whole.left(whole.size() / 2 + 40));
    cutOff.declaredLength = whole.size();
    LoopbackRoute notModified{304, {}};
    LoopbackRoute hugeDeclared = ok("BEGIN:VCALENDAR");
    // One byte above 5 * 1024 * 1024. The body sent is tiny, so the declared length alone has to
    // cause the refusal.
    hugeDeclared.declaredLength = 5242881;
    LoopbackRoute hugeStreamed = ok(QByteArray(5242881, 'x'));
    // With no length declared, the excess can be noticed only by counting the bytes as they
    // arrive.
    hugeStreamed.noLength = true;
    LoopbackRoute hung;
    hung.hang = true;
    server.route(QStringLiteral("/token-404"), notFound);
    server.route(QStringLiteral("/token-400"), badRequest);
    server.route(QStringLiteral("/token-cut"), cutOff);
    server.route(QStringLiteral("/token-304"), notModified);
    server.route(QStringLiteral("/token-empty"), ok({}));
    // A lone E9 byte is é in Latin-1 but an unfinished sequence in UTF-8.
    server.route(QStringLiteral("/token-latin1"), ok("BEGIN:VCALENDAR\r\nSUMMARY:Caf\xE9\r\n"));
    server.route(QStringLiteral("/token-page"), ok("<!DOCTYPE html><html><body>Sign in</body></html>"));
    server.route(QStringLiteral("/token-big"), hugeDeclared);
    server.route(QStringLiteral("/token-big-stream"), hugeStreamed);
    server.route(QStringLiteral("/token-hung"), hung);
    server.route(QStringLiteral("/token-good"), ok(good));

    const QStringList paths = {QStringLiteral("/token-404"), QStringLiteral("/token-400"), QStringLiteral("/token-cut"),
                               QStringLiteral("/token-304"), QStringLiteral("/token-empty"),
                               QStringLiteral("/token-latin1"), QStringLiteral("/token-page"), QStringLiteral("/token-big"),
                               QStringLiteral("/token-big-stream"), QStringLiteral("/token-hung"),
                               QStringLiteral("/token-good")};
    settings->addCalendar(QUrl(QStringLiteral("http://plain.example.com/token-http.ics")));
    settings->addCalendar(QUrl(QStringLiteral("mailto:token@example.com")));
    for (const QString &p : paths)
        settings->addCalendar(server.url(p));
    refreshAndWait();

    EXPECT_EQ(titles(), QStringList{QStringLiteral("Sync/-")});
    const QString h = QStringLiteral("127.0.0.1");
    // Entries follow the order in which the calendars were added. An address without a host, such
    // as the mailto one, is called "calendar" instead. Twelve feeds bring no meeting but eleven
    // entries are expected: the 304, sent to a request that had nothing stored to confirm, and the
    // empty body bring one "not a calendar feed" between them.
    const QStringList expected = {
        QStringLiteral("plain.example.com: rejected (not https)"),
        QStringLiteral("calendar: rejected (not https)"),
        h + QStringLiteral(": HTTP 404"),
        h + QStringLiteral(": HTTP 400"),
        h + QStringLiteral(": the download was cut off before its end"),
        h + QStringLiteral(": not a calendar feed"),
        h + QStringLiteral(": the feed is not valid UTF-8"),
        h + QStringLiteral(": not a calendar feed"),
        h + QStringLiteral(": the feed is larger than 5 MB"),
        h + QStringLiteral(": the feed is larger than 5 MB"),
        h + QStringLiteral(": the request timed out"),
    };
    ASSERT_TRUE(service->lastError());
    EXPECT_EQ(service->lastError()->split(QStringLiteral(" · ")), expected);
    // Private links never show in texts.
    EXPECT_FALSE(service->lastError()->contains(QStringLiteral("token")));
}

TEST_F(CalendarServiceTest, ABodyThatKeepsTricklingEndsAtTheTotalTimeOut)
{
    LoopbackRoute dripping = ok(ics({{QStringLiteral("a"), 2, QStringLiteral("Sync")}}));
    // The body is 142 bytes: at 4 bytes per 100 ms it takes about 3.5 s, past the 3 s total set
    // below. The steady feed sends 64 at a time and needs three pieces, so it finishes well inside
    // the limit.
    dripping.chunkBytes = 4;
    dripping.chunkIntervalMs = 100;  // every gap below the idle limit, the whole far past the total
    server.route(QStringLiteral("/drip.ics"), dripping);
    LoopbackRoute slowButInTime = dripping;
    slowButInTime.chunkBytes = 64;
    server.route(QStringLiteral("/steady.ics"), slowButInTime);
    // The idle limit stays at 2 s, twenty times the gap between pieces, so the time-out reported
    // below can come only from the total.
    service = makeService(true, std::chrono::milliseconds(3000));
    settings->addCalendar(server.url(QStringLiteral("/drip.ics")));
    settings->addCalendar(server.url(QStringLiteral("/steady.ics")), QStringLiteral("Steady"));
    refreshAndWait();
    EXPECT_EQ(service->lastError(), QStringLiteral("127.0.0.1: the request timed out"));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Sync/Steady")});
}

TEST_F(CalendarServiceTest, RedirectsAreFollowedOnlyToHttps)
{
    // Speaks plain HTTP and would serve a good calendar, so the redirect to it fails because of
    // its scheme and not for want of an answer.
    LoopbackHttpServer plain(false);
    plain.route(QStringLiteral("/feed.ics"), ok(ics({{QStringLiteral("p"), 1, QStringLiteral("Plain")}})));
    LoopbackRoute toPlain{302, {}};
    toPlain.headers = {{"Location", plain.url(QStringLiteral("/feed.ics")).toEncoded()}};
    LoopbackRoute toSecure{301, {}};
    // A relative target, to be resolved against the address that was asked; it therefore stays on
    // https.
    toSecure.headers = {{"Location", "/moved.ics"}};
    server.route(QStringLiteral("/to-plain.ics"), toPlain);
    server.route(QStringLiteral("/to-secure.ics"), toSecure);
    server.route(QStringLiteral("/moved.ics"), ok(ics({{QStringLiteral("s"), 1, QStringLiteral("Secure")}})));
    settings->addCalendar(server.url(QStringLiteral("/to-plain.ics")));
    settings->addCalendar(server.url(QStringLiteral("/to-secure.ics")));
    refreshAndWait();

    EXPECT_EQ(titles(), QStringList{QStringLiteral("Secure/-")});
    EXPECT_EQ(service->lastError(), QStringLiteral("127.0.0.1: redirected to an address that is not https"));
    // The target was refused before it was contacted, not after its answer came in.
    EXPECT_EQ(plain.requests().size(), 0);
}

TEST_F(CalendarServiceTest, WithoutFeedsPublishesTheEmptyListAndKeepsLastFetch)
{
    server.route(QStringLiteral("/a.ics"), ok(ics({{QStringLiteral("a"), 1}})));
    const QUrl a = server.url(QStringLiteral("/a.ics"));
    settings->addCalendar(a);
    refreshAndWait();
    ASSERT_EQ(service->meetings().size(), 1);

    // Moves the time so that a refresh that wrongly counted as a fetch would show as kNow plus a
    // minute in lastFetch().
    clock.advance(std::chrono::minutes(1));
    settings->removeCalendar(a);
    QSignalSpy fetching(service.get(), &CalendarService::isFetchingChanged);
    refreshAndWait();
    EXPECT_TRUE(service->meetings().isEmpty());
    EXPECT_EQ(service->lastError(), QStringLiteral("No calendar URL configured."));
    EXPECT_EQ(service->lastFetch(), kNow);
    // With nothing to download the fetching state does not even flicker, unlike the on and off of
    // a normal refresh.
    EXPECT_EQ(fetching.count(), 0);
}

TEST_F(CalendarServiceTest, AnUnchangedFeedPublishesNothingAndIsReadAgainOnlyWhenTheWindowPassesIt)
{
    // Chosen around the edges of the window: Retro began 20 hours ago and is still inside, while
    // Offsite is 216 hours ahead and outside until the clock moves.
    const QByteArray body = ics({{QStringLiteral("early"), -20, QStringLiteral("Retro")},
                                 {QStringLiteral("a"), 5, QStringLiteral("Planning")},
                                 {QStringLiteral("far"), 24 * 9, QStringLiteral("Offsite")}});
    server.route(QStringLiteral("/cal.ics"), ok(body));
    settings->addCalendar(server.url(QStringLiteral("/cal.ics")));
    refreshAndWait();
    ASSERT_EQ(titles(), (QStringList{QStringLiteral("Retro/-"), QStringLiteral("Planning/-")}));

    // The same bytes again: the very same list, and nobody is told.
    const Meeting *published = service->meetings().constData();
    QSignalSpy changed(service.get(), &CalendarService::meetingsChanged);
    QSignalSpy errors(service.get(), &CalendarService::lastErrorChanged);
    refreshAndWait();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(service->meetings().constData(), published);
    EXPECT_EQ(service->lastFetch(), kNow);

    // Six hours on, what was read is cut to the moved window: the retro has left it.
    clock.setNow(kNow.addSecs(6 * 3600));
    refreshAndWait();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Planning/-")}));
    EXPECT_EQ(changed.count(), 1);

    // Two days on, the window has passed what was read: the same bytes are read
    // again and the far meeting comes into it.
    clock.setNow(kNow.addDays(2));
    refreshAndWait();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Offsite/-")}));

    // Changed bytes are read at once.
    server.route(QStringLiteral("/cal.ics"), ok(ics({{QStringLiteral("b"), 24 * 2 + 5, QStringLiteral("Review")},
                                                    {QStringLiteral("far"), 24 * 9, QStringLiteral("Offsite")}})));
    refreshAndWait();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Review/-"), QStringLiteral("Offsite/-")}));
    // Counts since the spy was made: the cut after six hours, the new reading after two days, and
    // the changed bytes.
    EXPECT_EQ(changed.count(), 3);

    // A new name for an unchanged feed shows at the next refresh.
    settings->setCalendarName(QStringLiteral("Team"), server.url(QStringLiteral("/cal.ics")));
    refreshAndWait();
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Review/Team"), QStringLiteral("Offsite/Team")}));
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(CalendarServiceTest, AServerThatKnowsTheFeedIsUnchangedAnswersWithoutBodyOverTheSameConnection)
{
    LoopbackRoute route = ok(ics({{QStringLiteral("a"), 5, QStringLiteral("Planning")},
                                  {QStringLiteral("far"), 24 * 9, QStringLiteral("Offsite")}}));
    // The quotes belong to the tag and must come back unchanged in If-None-Match.
    route.etag = "\"v1\"";
    route.keepAlive = true;
    server.route(QStringLiteral("/cal.ics"), route);
    settings->addCalendar(server.url(QStringLiteral("/cal.ics")));
    refreshAndWait();
    QSignalSpy changed(service.get(), &CalendarService::meetingsChanged);
    refreshAndWait();
    refreshAndWait();

    ASSERT_EQ(server.requests().size(), 3);
    // Nothing has been read yet, so there is no tag to send; a condition here could earn an answer
    // without a body and leave the list empty.
    EXPECT_FALSE(server.requests()[0].headers.contains("if-none-match"));
    EXPECT_EQ(server.requests()[1].headers.value("if-none-match"), QByteArray("\"v1\""));
    EXPECT_EQ(server.requests()[2].headers.value("if-none-match"), QByteArray("\"v1\""));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Planning/-")}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(service->lastError());
    // One TLS handshake for all three.
    EXPECT_EQ(server.connections(), 1);

    // Once the window passes what was read, the body is needed and asked for without condition.
    clock.setNow(kNow.addDays(2));
    refreshAndWait();
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_FALSE(server.requests()[3].headers.contains("if-none-match"));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Offsite/-")}));
}

TEST_F(CalendarServiceTest, AQuietRefreshWakesNobodyUntilTheNextOneOrSomeoneWhoFollowsIt)
{
    const QUrl url = server.url(QStringLiteral("/cal.ics"));
    server.route(QStringLiteral("/cal.ics"), ok(ics({{QStringLiteral("a"), 5, QStringLiteral("Planning")}})));
    settings->addCalendar(url);
    refreshAndWait();
    QSignalSpy changed(service.get(), &CalendarService::meetingsChanged);  // the meetings alone: no one follows the refresh

    // The same bytes again on a background refresh: it does not end on its own...
    service->refresh();
    // The first hit came from refreshAndWait(), so the second is this refresh's request reaching
    // the server. The pause after it gives the answer time to arrive, so that isFetching() shows a
    // refresh held open rather than one still downloading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits(QStringLiteral("/cal.ics")) == 2; }, 5000));
    QTest::qWait(2000);
    EXPECT_TRUE(service->isFetching());

    // ...but as soon as someone shows how refreshes go, and from then on at once.
    {
        // Connecting to refreshFinished is what counts as following, and the spy does so as it is
        // built. It leaves with this block, after which refreshes are quiet again.
        QSignalSpy finished(service.get(), &CalendarService::refreshFinished);
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(service->isFetching());
        service->refresh();
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(service->isFetching());
    }

    // The next refresh ends the quiet one before it begins.
    service->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits(QStringLiteral("/cal.ics")) == 4; }, 5000));
    QTest::qWait(2000);
    // The open refresh got its answer at kNow, but is ended by the call below. lastFetch() must
    // then show the time of that ending, and show it before refresh() returns.
    clock.setNow(kNow.addSecs(60));
    service->refresh();
    EXPECT_EQ(service->lastFetch(), kNow.addSecs(60));
    EXPECT_TRUE(service->isFetching());

    // New bytes never wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits(QStringLiteral("/cal.ics")) == 5; }, 5000));
    server.route(QStringLiteral("/cal.ics"), ok(ics({{QStringLiteral("b"), 6, QStringLiteral("Review")}})));
    service->refresh();
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Review/-")});
    EXPECT_FALSE(service->isFetching());
}

// After a refresh that found nothing new, the download thread asks on by itself
// and this thread hears nothing, until the first change of any kind: a feed's
// bytes, a meeting coming into the window of days as time passes, a calendar's
// name, someone who starts following the refreshes. Each ends it with a refresh
// here; stopping it makes none.
TEST_F(CalendarServiceTest, RefreshesOnItsOwnWhileNothingChangesAndGivesWayToAnyChange)
{
    const QUrl a = server.url(QStringLiteral("/a.ics")), b = server.url(QStringLiteral("/b.ics"));
    server.route(QStringLiteral("/a.ics"), ok(ics({{QStringLiteral("a"), 5, QStringLiteral("Planning")}})));
    // Starts two hours after the window of days ends.
    LoopbackRoute tagged = ok(ics({{QStringLiteral("b"), 8 * 24 + 2, QStringLiteral("Offsite")}}));
    tagged.etag = "\"v1\"";
    tagged.keepAlive = true;
    server.route(QStringLiteral("/b.ics"), tagged);
    settings->addCalendar(a);
    settings->addCalendar(b);
    constexpr auto often = std::chrono::milliseconds(50);
    QSignalSpy changed(service.get(), &CalendarService::meetingsChanged);
    QSignalSpy ended(service.get(), &CalendarService::ownRefreshesEnded);
    const auto hits = [&] { return server.hits(QStringLiteral("/a.ics")); };
    // Three more requests without a refresh() call from the test prove that the rounds go on; a
    // single one could be left over from before.
    const auto asksOnAlone = [&] {
        const int before = hits();
        EXPECT_TRUE(QTest::qWaitFor([&] { return hits() >= before + 3; }, 20000));
    };

    refreshAndWait();
    // Asking alone is accepted only once a refresh has found the feeds as they were. The first one
    // read both, so a second has to come before the call can succeed.
    EXPECT_FALSE(service->refreshOnItsOwn(often)) << "the feeds were read anew";
    refreshAndWait();
    const std::optional<QDateTime> lastFetch = service->lastFetch();
    // Drops the signal of the first reading, so the count below covers just the rounds made alone.
    changed.clear();
    ASSERT_TRUE(service->refreshOnItsOwn(often));
    asksOnAlone();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(service->lastFetch(), lastFetch);
    EXPECT_FALSE(service->isFetching());

    // Time alone brings the far meeting in, at the very moment it does.
    clock.advance(std::chrono::minutes(119));
    EXPECT_EQ(ended.count(), 0);
    clock.advance(std::chrono::minutes(1));
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Planning/-"), QStringLiteral("Offsite/-")}));

    // New bytes of one feed.
    ASSERT_TRUE(service->refreshOnItsOwn(often));
    asksOnAlone();
    tagged.body = ics({{QStringLiteral("b"), 8 * 24 + 2, QStringLiteral("Retreat")}});
    // The tag has to change along with the body. With the old one the server would confirm the
    // feed as unchanged and the new title would stay unseen.
    tagged.etag = "\"v2\"";
    server.route(QStringLiteral("/b.ics"), tagged);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(ended.count(), 2);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Planning/-"), QStringLiteral("Retreat/-")}));
    EXPECT_FALSE(service->refreshOnItsOwn(often)) << "that feed was read anew";

    // Another name for a calendar.
    refreshAndWait();
    ASSERT_TRUE(service->refreshOnItsOwn(often));
    settings->setCalendarName(QStringLiteral("Team"), a);
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_EQ(ended.count(), 3);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Planning/Team"), QStringLiteral("Retreat/-")}));

    // Someone who follows the refreshes: one made here at once, and none alone while followed.
    refreshAndWait();
    ASSERT_TRUE(service->refreshOnItsOwn(often));
    {
        // Listening to lastFetchChanged counts as following, while the spy on meetingsChanged
        // above does not; otherwise the rounds alone could not have begun in this test.
        QSignalSpy fetched(service.get(), &CalendarService::lastFetchChanged);
        ASSERT_TRUE(fetched.wait(10000));
        EXPECT_EQ(ended.count(), 4);
        EXPECT_FALSE(service->refreshOnItsOwn(often));
    }
    QCoreApplication::processEvents();

    // Stopped: it asks no more, and nothing is refreshed for it.
    refreshAndWait();
    ASSERT_TRUE(service->refreshOnItsOwn(often));
    service->stopOwnRefreshes();
    // The end is signalled during the call itself, so no event loop has to run before this check.
    EXPECT_EQ(ended.count(), 5);
    EXPECT_FALSE(service->isRefreshingOnItsOwn());
    QTest::qWait(400);  // a round already out may still come back
    // Counted only after stray rounds have had time to land. At one round per 50 ms, the 300 ms
    // that follow would hold about six more if the asking had gone on.
    const int atStop = hits();
    QTest::qWait(300);
    EXPECT_EQ(hits(), atStop);
}

TEST_F(CalendarServiceTest, AnOlderSlowRefreshNeverReplacesANewerResult)
{
    LoopbackRoute slow = ok(ics({{QStringLiteral("old"), 1, QStringLiteral("Old")}}));
    // Far longer than the newer refresh takes, even under sanitizers on a loaded machine.
    slow.delayMs = 4000;
    server.route(QStringLiteral("/slow.ics"), slow);
    server.route(QStringLiteral("/fast.ics"), ok(ics({{QStringLiteral("new"), 1, QStringLiteral("New")}})));
    const QUrl slowURL = server.url(QStringLiteral("/slow.ics"));
    settings->addCalendar(slowURL);

    bool firstDone = false;
    service->refresh([&] { firstDone = true; });
    // The slow request must be out before the calendars are exchanged, or the first refresh would
    // not be carrying an outdated result.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits(QStringLiteral("/slow.ics")) == 1; }, 5000));
    settings->removeCalendar(slowURL);
    settings->addCalendar(server.url(QStringLiteral("/fast.ics")));
    refreshAndWait();
    // Shows that the newer refresh really finished first; if it had not, the checks after it would
    // prove nothing about order.
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(titles(), QStringList{QStringLiteral("New/-")});

    // An overtaken refresh still calls back, so whoever waits for it is released, but its meetings
    // are dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDone; }, 15000));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("New/-")});
    EXPECT_FALSE(service->lastError());
    EXPECT_FALSE(service->isFetching());
}

TEST_F(CalendarServiceTest, FeedTestReportsCountOrOneText)
{
    // Seven days back to sixty ahead, declined meetings included.
    server.route(QStringLiteral("/me%40example.com/cal.ics"),
                 ok(ics({{QStringLiteral("back"), -24 * 6}, {QStringLiteral("far"), 24 * 50},
                         {QStringLiteral("declined"), 2, QStringLiteral("No"), true},
                         {QStringLiteral("too-far"), 24 * 61}})));
    const QByteArray empty = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    // Padded with line ends to exactly 5 * 1024 * 1024 bytes, the largest size accepted; the next
    // route is one byte longer and is refused.
    server.route(QStringLiteral("/exact.ics"), ok(empty + QByteArray(5242880 - empty.size(), '\n')));
    server.route(QStringLiteral("/big.ics"), ok(empty + QByteArray(5242881 - empty.size(), '\n')));
    server.route(QStringLiteral("/latin1.ics"), ok("BEGIN:VCALENDAR\r\nSUMMARY:caf\xE9\r\n"));
    // What a pasted sign-in page or an empty answer gives, and what still is a calendar.
    const QString notCalendar = QStringLiteral("This address did not return a calendar feed. Copy the calendar's ICS link.");
    server.route(QStringLiteral("/page.ics"), ok("<!DOCTYPE html>\n<html><head><title>Sign in</title></head></html>"));
    server.route(QStringLiteral("/empty.ics"), ok({}));
    server.route(QStringLiteral("/blank.ics"), ok("\r\n\r\n"));
    // A calendar must begin with BEGIN:VCALENDAR as its first line that is not blank. Here another
    // line precedes it, and in the next route the line merely starts with the same letters; both
    // are refused.
    server.route(QStringLiteral("/later.ics"), ok("X-NOTE:x\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
    server.route(QStringLiteral("/prefix.ics"), ok("BEGIN:VCALENDARS\r\nEND:VCALENDARS\r\n"));
    // A byte order mark and blank lines may come before the calendar, and the route after this
    // shows that letter case does not matter.
    server.route(QStringLiteral("/bom.ics"), ok("\xEF\xBB\xBF\r\n\r\n" + ics({{QStringLiteral("a"), 2}})));
    server.route(QStringLiteral("/lower.ics"), ok("\nbegin:vcalendar\nEND:VCALENDAR\n"));
    server.route(QStringLiteral("/err.ics"), LoopbackRoute{500, "oops"});
    LoopbackRoute cutOff = ok(ics({{QStringLiteral("a"), 2}, {QStringLiteral("b"), 3}}));
    // The calendar itself arrives complete, but 100 promised bytes do not. The length decides, not
    // whether the text could be read.
    cutOff.declaredLength = cutOff.body.size() + 100;
    server.route(QStringLiteral("/cut.ics"), cutOff);
    LoopbackRoute hung;
    hung.hang = true;
    server.route(QStringLiteral("/hung.ics"), hung);
    QSignalSpy published(service.get(), &CalendarService::meetingsChanged);

    struct Case {
        // Either count or message is expected: a count comes with an empty message, and a message
        // with no count.
        QUrl url;
        std::optional<int> count;
        QString message;
    };
    const Case cases[] = {
        {server.url(QStringLiteral("/me%40example.com/cal.ics"), QStringLiteral("webcals")), 3, {}},
        {server.url(QStringLiteral("/exact.ics")), 0, {}},
        {server.url(QStringLiteral("/big.ics")), {}, QStringLiteral("Calendar feed is unusually large (over 5 MB).")},
        {server.url(QStringLiteral("/latin1.ics")), {}, QStringLiteral("Calendar feed is not valid UTF-8.")},
        {server.url(QStringLiteral("/err.ics")), {}, QStringLiteral("Calendar server returned HTTP 500.")},
        {server.url(QStringLiteral("/page.ics")), {}, notCalendar},
        {server.url(QStringLiteral("/empty.ics")), {}, notCalendar},
        {server.url(QStringLiteral("/blank.ics")), {}, notCalendar},
        {server.url(QStringLiteral("/later.ics")), {}, notCalendar},
        {server.url(QStringLiteral("/prefix.ics")), {}, notCalendar},
        {server.url(QStringLiteral("/bom.ics")), 1, {}},
        {server.url(QStringLiteral("/lower.ics")), 0, {}},
        {server.url(QStringLiteral("/cut.ics")), {},
         QStringLiteral("Could not reach calendar: the download was cut off before its end")},
        {server.url(QStringLiteral("/hung.ics")), {}, QStringLiteral("Could not reach calendar: the request timed out")},
        {QUrl(QStringLiteral("http://127.0.0.1:1/x.ics")), {}, QStringLiteral("Calendar URL must use https://")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toString().toStdString());
        const FeedTestResult r = testFeed(c.url);
        EXPECT_EQ(r.meetingCount, c.count);
        EXPECT_EQ(r.message, c.message);
    }
    // Testing an address must leave the published meetings and the time of the last fetch alone,
    // however the test ends.
    EXPECT_EQ(published.count(), 0);
    EXPECT_FALSE(service->lastFetch());

    // TLS stays verified: a server the client does not trust is refused.
    auto untrusting = makeService(false);
    // This address gave a count of 0 to the trusting service above, so the missing certificate is
    // what makes the difference.
    const FeedTestResult refused = testFeed(server.url(QStringLiteral("/exact.ics")), untrusting.get());
    EXPECT_EQ(refused.message, QStringLiteral("Could not reach calendar: a secure connection could not be made"));
}

TEST_F(CalendarServiceTest, DestroyingTheServiceMidDownloadCallsNobody)
{
    LoopbackRoute slow = ok(ics({}));
    // Long enough that both answers are still on their way when the service goes,
    // even on a loaded machine.
    slow.delayMs = 1500;
    server.route(QStringLiteral("/slow.ics"), slow);
    settings->addCalendar(server.url(QStringLiteral("/slow.ics")));
    bool called = false;
    service->refresh([&] { called = true; });
    service->testFeed(server.url(QStringLiteral("/slow.ics")), [&](FeedTestResult) { called = true; });
    // Both requests have to be at the server before the service goes; otherwise the test would not
    // cover downloads under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hits(QStringLiteral("/slow.ics")) == 2; }, 5000));
    service.reset();
    // Outlasts the 1500 ms delay, so a callback still tied to either answer would have had its
    // chance to run.
    QTest::qWait(1800);
    EXPECT_FALSE(called);
}

namespace {
// Feeds that once froze the program: tens of thousands of daily series, a
// link trailed by endless brackets, and thousands of masters sharing one UID.
QByteArray manyDailySeries(int n)
{
    QByteArray out = "BEGIN:VCALENDAR\r\n";
    out.reserve(n * 128);
    for (int i = 0; i < n; ++i)
        out += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) +
               "\r\nDTSTART:20251201T090000Z\r\nDTEND:20251201T093000Z\r\nRRULE:FREQ=DAILY\r\nEND:VEVENT\r\n";
    return out + "END:VCALENDAR\r\n";
}

// One event whose link is followed by n closing brackets. Trimming them one at a time with a new
// scan for each would take time growing with the square of n.
QByteArray bracketTail(int n)
{
    return "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:br\r\nSUMMARY:Brackets\r\nDTSTART:" + stamp(2) +
           "\r\nDESCRIPTION:https://zoom.us/j/1" + QByteArray(n, ')') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Gives n events the same UID, each with both a rule and a RECURRENCE-ID, so comparing each with
// the others would grow with the square of n. The days run through 300 dates from 1 January 2025;
// i = 4 starts on 5 January at 10:00:40, and its yearly repeat falls about an hour after kNow.
QByteArray sharedUidMasters(int n)
{
    QByteArray out = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < n; ++i) {
        const QByteArray day = QDate(2025, 1, 1).addDays(i % 300).toString(u"yyyyMMdd").toLatin1();
        out += "BEGIN:VEVENT\r\nUID:shared\r\nSUMMARY:Master\r\nDTSTART:" + day + "T" +
               QByteArray::number(100000 + i % 1000 * 10).rightJustified(6, '0') +
               "Z\r\nRRULE:FREQ=YEARLY\r\nRECURRENCE-ID:" + day + "T080000Z\r\nEND:VEVENT\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}

// The longest gap between the ticks of a 100 ms timer while `until` is false.
qint64 longestTickGap(const std::function<bool()> &until)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    timer.start(100);
    EXPECT_TRUE(QTest::qWaitFor(until, 120000));
    return longest;
}
}  // namespace

TEST_F(CalendarServiceTest, HugeAndQuadraticFeedsNeverStallTheMainThread)
{
    const QByteArray daily = manyDailySeries(41759);
    // A larger feed would be refused for its size, and neither the parsing nor the cap on meetings
    // would be put to the test.
    ASSERT_LE(daily.size(), ICSParser::maxPayloadBytes);
    server.route(QStringLiteral("/daily.ics"), ok(daily));
    server.route(QStringLiteral("/brackets.ics"), ok(bracketTail(1000000)));
    server.route(QStringLiteral("/masters.ics"), ok(sharedUidMasters(10000)));
    server.route(QStringLiteral("/good.ics"), ok(ics({{QStringLiteral("g"), 2, QStringLiteral("Good")}})));
    // Four megabytes at once from a server on this test's own thread: give the transfers room on a loaded machine.
    service = makeService(true, std::chrono::seconds(60), std::chrono::seconds(15));
    for (const char *path : {"/daily.ics", "/brackets.ics", "/masters.ics", "/good.ics"})
        settings->addCalendar(server.url(QString::fromLatin1(path)));

    bool refreshed = false;
    std::optional<FeedTestResult> tested;
    service->refresh([&] { refreshed = true; });
    // The daily feed is read for the refresh and for the feed test at the same time, so both ways
    // of reading are measured together.
    service->testFeed(server.url(QStringLiteral("/daily.ics")), [&](FeedTestResult r) { tested = std::move(r); });
    // Generous for sanitizers on a loaded machine; a parse on this thread takes many seconds.
    EXPECT_LT(longestTickGap([&] { return refreshed && tested; }), 1500);

    // Past the cap the feed is refused whole, with a clear entry; the others load.
    EXPECT_EQ(service->lastError(),
              QStringLiteral("127.0.0.1: the feed holds more than 20000 meetings in the coming days; none are shown"));
    // The repeating events share a title, so duplicates are folded and the rest sorted; what
    // matters is which feeds came through, not how many meetings they gave.
    QStringList titles;
    for (const Meeting &m : service->meetings())
        if (!titles.contains(m.title))
            titles << m.title;
    titles.sort();
    EXPECT_EQ(titles, QStringList({QStringLiteral("Brackets"), QStringLiteral("Good"), QStringLiteral("Master")}));
    ASSERT_TRUE(tested);
    // The feed test meets the same cap as the refresh, but its text names the 60 days it looks
    // ahead.
    EXPECT_EQ(tested->message, QStringLiteral("Calendar feed holds more than 20000 meetings in the next 60 days."));
}
