// The real program, end to end: a feed over HTTPS from 127.0.0.1 with a
// meeting 30 s ahead, a countdown panel 10 s before its start, the meeting's
// link opened once through xdg-open, and no second countdown after the
// meeting even though one refresh of the feed failed in between.

#include "support/LoopbackHttpServer.h"
#include "support/ProgramSandbox.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>

namespace {

const QString kMeetingLink = QStringLiteral("https://meet.google.com/abc-defg-hij");

QByteArray feedWithMeetingAt(const QDateTime &start)
{
    // The quoted T and Z are literal letters. The time is converted to UTC first, as the Z
    // promises: 03:04:05 UTC ends up as T030405Z.
    const auto stamp = [](const QDateTime &t) { return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1(); };
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mivora tests//EN\r\nBEGIN:VEVENT\r\n"
           "UID:end-to-end-1@mivora.test\r\nDTSTAMP:" + stamp(start.addDays(-1)) + "\r\n"
           "DTSTART:" + stamp(start) + "\r\nDTEND:" + stamp(start.addSecs(1800)) + "\r\n"
           "SUMMARY:Weekly sync\r\nLOCATION:" + kMeetingLink.toLatin1() + "\r\n"
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Seconds from `when` to the meeting's start (positive: before it).
double secondsBefore(const QDateTime &start, const QDateTime &when) { return when.msecsTo(start) / 1000.0; }

}  // namespace

TEST(ProgramEndToEnd, CountdownOpensTheLinkOnceAndNeverRepeats)
{
    Sandbox::Home home{TestEnv::root() + QStringLiteral("/e2e")};
    QString why;
    Sandbox::XServer x;
    if (!x.start(&why))
        GTEST_SKIP() << why.toStdString();
    if (!Sandbox::hasProgram(QStringLiteral("xdg-open")) || !Sandbox::hasProgram(QStringLiteral("openssl")))
        GTEST_SKIP() << "xdg-open or openssl is not installed";

    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    // Cut to whole seconds because the feed's stamp has no fractions; the start is thus 29 to 30 s
    // away. Preparing the home and launching must fit into the roughly 20 s before the countdown
    // is due.
    const QDateTime start = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 30, Qt::UTC);
    LoopbackRoute good;
    good.body = feedWithMeetingAt(start);
    good.headers = {{"Content-Type", "text/calendar"}};
    LoopbackRoute failing;
    failing.status = 503;
    failing.body = "busy";
    server.route(QStringLiteral("/feed.ics"), good);

    const QByteArray feed = server.url(QStringLiteral("/feed.ics")).toString().toLatin1();
    // Each setting is wrapped in an object naming its type, and the integer is written as a
    // string. The 10 s countdown is what the lead time limits below are built around.
    ASSERT_TRUE(home.prepare("{\"mivora.hasOnboarded\":{\"bool\":true},"
                             "\"mivora.launchAtLogin\":{\"bool\":false},"
                             "\"mivora.countdownSeconds\":{\"int\":\"10\"},"
                             "\"mivora.autoOpenMeetingURL\":{\"bool\":true},"
                             "\"mivora.alertSound\":{\"string\":\"off\"},"
                             "\"mivora.calendarURLs\":{\"array\":[{\"string\":\"" + feed + "\"}]}}"));
    ASSERT_TRUE(home.trust(LoopbackHttpServer::identity().certificate.toPem()));
    ASSERT_TRUE(home.installRecordingBrowser());
    ASSERT_TRUE(home.isolateNames());
    if (!home.sandboxWorks(&why))
        GTEST_SKIP() << why.toStdString();

    Sandbox::XProbe probe(x.display());
    ASSERT_TRUE(probe.ok());

    QProcess mivora;
    ASSERT_TRUE(home.launch(mivora, x.display(), QStringLiteral(MIVORA_BINARY)));
    const auto log = [&] { return home.log(); };

    // One pass of the loop; false when the program is gone.
    std::optional<QDateTime> shown, hidden, reshown;
    // At most one change is noted per pass, in a fixed order: a panel seen as no, yes, yes, no,
    // yes sets shown at the second pass, hidden at the fourth and reshown at the fifth. Times are
    // therefore late by up to about one 100 ms step.
    const auto watch = [&] {
        QTest::qWait(100);
        const bool visible = !probe.countdownPanels().isEmpty();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (visible && !shown)
            shown = now;
        else if (!visible && shown && !hidden)
            hidden = now;
        else if (visible && hidden && !reshown)
            reshown = now;
        return mivora.state() == QProcess::Running;
    };
    // The condition comes first, so a stage already reached returns at once. If the program ends,
    // the wait stops early with false instead of running to its deadline.
    const auto until = [&](const std::function<bool()> &done, const QDateTime &deadline) {
        while (!done() && QDateTime::currentDateTimeUtc() < deadline)
            if (!watch())
                return false;
        return done();
    };

    ASSERT_TRUE(until([&] { return shown.has_value(); }, start.addSecs(5)))
        << "no countdown panel appeared; program log:\n" << log();
    const double leadTime = secondsBefore(start, *shown);
    // Around the configured 10 s, this allows a panel 3 s late or 1.5 s early.
    EXPECT_GE(leadTime, 7.0) << log();
    EXPECT_LE(leadTime, 11.5) << log();

    if (const QByteArray picture = qgetenv("MIVORA_E2E_SCREENSHOT"); !picture.isEmpty()) {
        // Nothing is watched during this pause; a change in it is noted by the next pass.
        QTest::qWait(1500);
        probe.grab().save(QString::fromLocal8Bit(picture));
    }

    // The next refresh fails; the one after it succeeds again.
    const int before = server.hits(QStringLiteral("/feed.ics"));
    server.route(QStringLiteral("/feed.ics"), failing);
    ASSERT_TRUE(until([&] { return server.hits(QStringLiteral("/feed.ics")) > before; }, start.addSecs(25))) << log();
    server.route(QStringLiteral("/feed.ics"), good);
    // A new baseline, so the later wait needs a further request made after the good answer was
    // restored.
    const int failedAt = server.hits(QStringLiteral("/feed.ics"));

    // The panel may already have gone during the wait for the failing refresh; then this returns
    // immediately.
    ASSERT_TRUE(until([&] { return hidden.has_value(); }, start.addSecs(15))) << log();
    // Negative means after the start: the panel may go from 1.5 s before the start to 5 s after
    // it.
    EXPECT_GE(secondsBefore(start, *hidden), -5.0);
    EXPECT_LE(secondsBefore(start, *hidden), 1.5);
    ASSERT_TRUE(until([&] { return server.hits(QStringLiteral("/feed.ics")) > failedAt; }, start.addSecs(40))) << log();
    // Some ticks after the good refresh, the meeting has still not come back.
    until([] { return false; }, QDateTime::currentDateTimeUtc().addSecs(3));
    // The result of the three-second watch above is ignored, so a program that ended during it is
    // caught here.
    ASSERT_EQ(mivora.state(), QProcess::Running) << "the program ended; log:\n" << log();
    EXPECT_FALSE(reshown.has_value()) << "a second countdown appeared "
                                      << secondsBefore(start, reshown.value_or(start)) << " s before the start";

    // xdg-open runs the browser detached: give it a moment, then exactly one address.
    until([&] { return !home.opened().isEmpty(); }, QDateTime::currentDateTimeUtc().addSecs(10));
    // Comparing whole lists fails on no address, a wrong one, or the same one opened twice.
    EXPECT_EQ(home.opened(), QStringList{kMeetingLink}) << log();

    std::printf("countdown shown %.1f s and gone %.1f s before the start; %d feed requests\n", leadTime,
                secondsBefore(start, *hidden), server.hits(QStringLiteral("/feed.ics")));
    Sandbox::stop(mivora);
}
