/*
 * Runs UpdateService against a local HTTP server and a clock that moves only when a test advances
 * it. A fixture test places an answer at /latest.json, triggers a request through check() or
 * start(), lets the Qt event loop run until it is done, and reads the offered version. The running
 * version is fixed at 1.4.0, which decides what counts as newer. Version comparison and the
 * default address are tested without the server.
 */
#include "model/UpdateService.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QTest>

// Stays outside the unnamed namespace because googletest finds it through the namespace of
// QString. With it, failures show readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {
// Version and address are pasted in without escaping, so they must not contain quotes or
// backslashes.
QByteArray feed(const char *version, const char *url = "https://mivora.example/download")
{
    return QByteArray(R"({"mac":{"version":")") + version + R"(","url":")" + url + R"("},"linux":{}})";
}

LoopbackRoute answer(const QByteArray &body, int status = 200)
{
    LoopbackRoute r;
    r.status = status;
    r.body = body;
    return r;
}

class UpdateServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.ok());
        UpdateService::Dependencies deps;
        // The preferences are shared with the service, so a test can read back what dismiss()
        // stored.
        deps.preferences = prefs;
        deps.clock = &clock;
        deps.baseAddress = server.url(QString());
        deps.currentVersion = QStringLiteral("1.4.0");
        deps.network.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
        service = std::make_unique<UpdateService>(std::move(deps));
    }

    void serve(const LoopbackRoute &r) { server.route(QStringLiteral("/latest.json"), r); }

    // The answer arrives through the event loop, so the test has to keep it running. The callback
    // is also expected for answers the service rejects, which the table of bad answers depends on.
    void checkAndWait()
    {
        bool done = false;
        service->check([&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    }

    QString offered() const { return service->available() ? service->available()->version : QStringLiteral("none"); }

    // The service holds a pointer to this clock. Members are destroyed in reverse order, so
    // service has to stay declared after it.
    FakeClock clock;
    std::shared_ptr<Preferences> prefs = std::make_shared<Preferences>();
    LoopbackHttpServer server;
    std::unique_ptr<UpdateService> service;
};
}  // namespace

TEST(UpdateService, VersionComparison)
{
    struct Case {
        const char *remote;
        const char *current;
        bool newer;
    };
    // Parts compare as numbers, so 1.10 beats 1.9, and missing parts count as zero, so 1.2 equals
    // 1.2.0. An empty part drops out: "1..3" reads as 1.3 and beats 1.2, whereas 1.0.3 would not.
    // A number too large to hold does not count as newer.
    const Case cases[] = {
        {"1.10", "1.9", true},     {"2", "1.9.9", true},      {"1.2", "1.2.0", false},   {"1.2.0", "1.2", false},
        {"1.3-beta", "1.2", false}, {"v2.0", "1.0", false},   {"1..3", "1.2", true},     {"+2", "1", true},
        {"1.-1", "1.0", false},     {"5", "0", true},          {"99999999999999999999", "1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpdateService::isNewerVersion(QString::fromLatin1(c.remote), QString::fromLatin1(c.current)), c.newer)
            << c.remote << " vs " << c.current;
}

TEST(UpdateService, FeedAddressIsOurSiteOverHttps)
{
    // Only the preferences are filled in, so the address and version checked here are the
    // service's own defaults.
    UpdateService::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>();
    UpdateService service(std::move(deps));
    EXPECT_EQ(service.feedURL(), QUrl(QStringLiteral("https://mivora.app/latest.json")));
    EXPECT_FALSE(service.currentVersion().isEmpty());
}

TEST_F(UpdateServiceTest, EachAnswerEitherSetsClearsOrKeepsTheOffer)
{
    struct Case {
        const char *what;
        LoopbackRoute route;
        const char *expected;  // after an offer of 2.0 was showing
    };
    // A usable answer replaces the offer, or clears it when its version is not above 1.4.0. An
    // unusable one leaves 2.0 showing, even if its body names 3.0, as with status 500 or a plain
    // http download page.
    const Case cases[] = {
        {"newer", answer(feed("1.5")), "1.5"},
        {"same", answer(feed("1.4")), "none"},
        {"older", answer(feed("1.3.9")), "none"},
        {"malformed JSON", answer("{\"mac\":"), "2.0"},
        {"not an object", answer("[1]"), "2.0"},
        {"no mac member", answer(R"({"linux":{"version":"3.0","url":"https://x.example/"}})"), "2.0"},
        {"version not a string", answer(R"({"mac":{"version":3,"url":"https://x.example/"}})"), "2.0"},
        {"http download page", answer(feed("3.0", "http://mivora.example/download")), "2.0"},
        {"status 304", answer({}, 304), "2.0"},
        {"status 500", answer(feed("3.0"), 500), "2.0"},
        {"too large", answer(QByteArray(2 * 1024 * 1024, ' ')), "2.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round puts the 2.0 offer back first, so no row depends on the one before it, and
        // "2.0" at the end means that the offer was kept.
        serve(answer(feed("2.0")));
        checkAndWait();
        ASSERT_EQ(offered(), QStringLiteral("2.0"));
        EXPECT_EQ(service->available()->url, QUrl(QStringLiteral("https://mivora.example/download")));
        serve(c.route);
        checkAndWait();
        EXPECT_EQ(offered(), QString::fromLatin1(c.expected));
    }
}

TEST_F(UpdateServiceTest, HiddenVersionStaysHiddenUntilANewerOne)
{
    serve(answer(feed("1.5")));
    checkAndWait();
    service->dismiss();
    EXPECT_EQ(offered(), QStringLiteral("none"));
    EXPECT_EQ(prefs->stringValue(QString::fromLatin1(UpdateService::dismissedKey)), QStringLiteral("1.5"));

    // The feed still says 1.5, so this asks whether a fresh check brings a dismissed version back.
    checkAndWait();
    EXPECT_EQ(offered(), QStringLiteral("none"));
    serve(answer(feed("1.6")));
    checkAndWait();
    EXPECT_EQ(offered(), QStringLiteral("1.6"));

    service->dismiss();
    service->dismiss();  // nothing showing: nothing changes
    EXPECT_EQ(prefs->stringValue(QString::fromLatin1(UpdateService::dismissedKey)), QStringLiteral("1.6"));
}

TEST_F(UpdateServiceTest, ChecksAtStartThenEveryTwelveHours)
{
    serve(answer(feed("1.5")));
    const auto hits = [&] { return server.hits(QStringLiteral("/latest.json")); };
    service->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->available().has_value(); }, 10000));
    EXPECT_EQ(hits(), 1);

    // Changed before the clock moves, so that an offer of 1.6 can only come from a second request.
    serve(answer(feed("1.6")));
    clock.advance(std::chrono::hours(11));
    // The clock is simulated but the network is not: a request sent too early needs real time to
    // reach the server and be counted.
    QTest::qWait(50);
    EXPECT_EQ(hits(), 1);
    clock.advance(std::chrono::hours(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return offered() == QStringLiteral("1.6"); }, 10000));
    EXPECT_EQ(hits(), 2);

    // Starting again checks at once and replaces the timer rather than adding one.
    service->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hits() == 3; }, 10000));
    EXPECT_EQ(clock.activeTimerCount(), 1);
    // Twelve more hours bring the count from 3 to 4, the one request that a single timer makes.
    clock.advance(std::chrono::hours(12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hits() == 4; }, 10000));
}
