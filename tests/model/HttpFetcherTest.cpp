#include "model/DownloadEngine.h"
#include "model/HttpFetcher.h"
#include "network/Downloads.h"
#include "support/LoopbackHttpServer.h"
#include "support/OwnModuleLoaded.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTcpServer>
#include <QThread>

#include <map>

// Downloads run on a thread of their own: each answer comes back once, whole,
// on the thread that asked, whichever way its body came.
TEST(HttpFetcher, EachAnswerComesBackOnceAndWholeOnTheAskingThread)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    QByteArray big;
    for (int i = 0; big.size() < 300 * 1024; ++i)
        big += "line " + QByteArray::number(i) + "\r\n";
    LoopbackRoute sized;  // announced length: Qt's single buffer
    sized.body = big;
    sized.keepAlive = true;
    LoopbackRoute unsized = sized;  // no length: piece by piece until the server hangs up
    unsized.noLength = true;
    unsized.keepAlive = false;
    server.route(QStringLiteral("/sized"), sized);
    server.route(QStringLiteral("/unsized"), unsized);

    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    HttpFetcher fetcher(options);
    struct Answer {
        int calls = 0;
        bool onAskingThread = false;
        HttpResult result;
    };
    std::map<QString, Answer> answers;
    const QStringList paths = {QStringLiteral("/sized"), QStringLiteral("/unsized"), QStringLiteral("/missing")};
    for (const QString &path : paths)
        fetcher.get(server.url(path), [&answers, path](HttpResult r) {
            Answer &a = answers[path];
            ++a.calls;
            a.onAskingThread = QThread::currentThread() == QCoreApplication::instance()->thread();
            a.result = std::move(r);
        });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 3; }, 20000));
    QTest::qWait(100);  // nothing more arrives

    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        const Answer &a = answers[path];
        EXPECT_EQ(a.calls, 1);
        EXPECT_TRUE(a.onAskingThread);
        EXPECT_TRUE(a.result.succeeded());
    }
    EXPECT_EQ(answers[QStringLiteral("/sized")].result.status, 200);
    EXPECT_TRUE(answers[QStringLiteral("/sized")].result.body == big);
    EXPECT_EQ(answers[QStringLiteral("/unsized")].result.status, 200);
    EXPECT_TRUE(answers[QStringLiteral("/unsized")].result.body == big);
    EXPECT_EQ(answers[QStringLiteral("/missing")].result.status, 404);
}

namespace {
HttpResult fetchOne(HttpFetcher &fetcher, const QUrl &url)
{
    std::optional<HttpResult> result;
    fetcher.get(url, [&](HttpResult r) { result = std::move(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    return result.value_or(HttpResult{});
}
}  // namespace

// Bodies in chunks, split anywhere by the network, are put together; one whose
// last chunk never came is cut off, not whole.
TEST(HttpFetcher, ChunkedBodiesArePutTogetherAndACutOneFails)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    const QByteArray chunks = "4;note=x\r\nWiki\r\n5\r\npedia\r\nE\r\n in\r\n\r\nchunks.\r\n";
    // Large chunks of many sizes, arriving in big pieces: a read ends inside
    // chunk data, size lines and line ends alike.
    QByteArray largeSent, largeBody;
    for (int i = 0; largeBody.size() < 200 * 1024; ++i) {
        const QByteArray data = QByteArray(1 + (i * 7919) % 9000, char('a' + i % 26));
        largeSent += QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
        largeBody += data;
    }
    struct Case {
        QString path;
        QByteArray sent;
        HttpResult::Failure failure;
        QByteArray body = "Wikipedia in\r\n\r\nchunks.";
        int pieceBytes = 3;  // sizes, data and line ends split across reads
    };
    const Case cases[] = {
        {QStringLiteral("/whole"), chunks + "0\r\nExpires: never\r\n\r\n", HttpResult::Failure::none},
        {QStringLiteral("/cut"), chunks, HttpResult::Failure::incomplete},
        {QStringLiteral("/cut-in-size"), chunks + "1", HttpResult::Failure::incomplete},
        {QStringLiteral("/large"), largeSent + "0\r\n\r\n", HttpResult::Failure::none, largeBody, 5000},
        {QStringLiteral("/large-cut"), largeSent.left(largeSent.size() - 100), HttpResult::Failure::incomplete, {}, 5000},
    };
    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    HttpFetcher fetcher(options);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        LoopbackRoute route;
        route.body = c.sent;
        route.headers = {{"Transfer-Encoding", "chunked"}};
        route.noLength = true;  // the server hangs up after what it sent
        route.chunkBytes = c.pieceBytes;
        route.chunkIntervalMs = 1;
        server.route(c.path, route);
        const HttpResult r = fetchOne(fetcher, server.url(c.path));
        EXPECT_EQ(r.failure, c.failure);
        if (c.failure == HttpResult::Failure::none) {
            EXPECT_EQ(r.status, 200);
            EXPECT_TRUE(r.body == c.body);
        }
    }
}

// Many servers end an answer without a length by closing the connection
// without TLS's close alert. Such a body may be cut, so a 200 fails; an error
// or a redirect is told by its head alone and is not turned into "cut off".
TEST(HttpFetcher, AnAnswerEndedWithoutTheCloseAlertKeepsItsStatus)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    auto hungUp = [](int status, QByteArray body) {
        LoopbackRoute r;
        r.status = status;
        r.body = std::move(body);
        r.noLength = true;
        r.noCloseAlert = true;
        return r;
    };
    server.route(QStringLiteral("/missing"), hungUp(404, "<html>not here</html>"));
    server.route(QStringLiteral("/broken"), hungUp(500, {}));
    server.route(QStringLiteral("/feed"), hungUp(200, "BEGIN:VCALENDAR"));
    LoopbackRoute moved = hungUp(301, "moved");
    moved.headers = {{"Location", "/here"}};
    server.route(QStringLiteral("/moved"), moved);
    LoopbackRoute here;
    here.body = "BEGIN:VCALENDAR";
    server.route(QStringLiteral("/here"), here);

    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    HttpFetcher fetcher(options);
    struct Case {
        QString path;
        HttpResult::Failure failure;
        int status;
    };
    const Case cases[] = {
        {QStringLiteral("/missing"), HttpResult::Failure::none, 404},
        {QStringLiteral("/broken"), HttpResult::Failure::none, 500},
        {QStringLiteral("/moved"), HttpResult::Failure::none, 200},
        {QStringLiteral("/feed"), HttpResult::Failure::incomplete, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const HttpResult r = fetchOne(fetcher, server.url(c.path));
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(r.status, c.status);
        if (c.status == 200)
            EXPECT_EQ(r.body, QByteArray("BEGIN:VCALENDAR"));
    }
}

// A server may close a kept connection just as the next request goes out on
// it: that request is sent once more on a new connection. A new connection
// closed before any answer is a failure, asked no more.
TEST(HttpFetcher, AKeptConnectionFoundClosedIsTriedOnceMoreOnANewOne)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    int connections = 0;
    bool answer = true;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            ++connections;
            socket->setParent(&server);
            auto served = std::make_shared<int>(0);
            auto buffer = std::make_shared<QByteArray>();
            // Answers the first request of each connection and hangs up at the second.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, served, buffer, &answer] {
                buffer->append(socket->readAll());
                for (qsizetype end; (end = buffer->indexOf("\r\n\r\n")) >= 0;) {
                    buffer->remove(0, end + 4);
                    if ((*served)++ == 0 && answer) {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                    } else {
                        socket->disconnectFromHost();
                        return;
                    }
                }
            });
        }
    });
    QUrl url(QStringLiteral("http://127.0.0.1/feed.ics"));
    url.setPort(server.serverPort());
    HttpFetcher fetcher(HttpOptions{});

    for (int i = 0; i < 2; ++i) {
        const HttpResult r = fetchOne(fetcher, url);
        EXPECT_TRUE(r.succeeded());
        EXPECT_EQ(r.body, QByteArray("ok"));
    }
    EXPECT_EQ(connections, 2);

    answer = false;
    const HttpResult refused = fetchOne(fetcher, url);
    EXPECT_EQ(refused.failure, HttpResult::Failure::cannotConnect);
    EXPECT_EQ(connections, 3);  // the kept one found closed, then one new that closed too
}

// More downloads than a server gets connections at once wait for their turn;
// the wait behind answers that never come does not count against their own
// idle time.
TEST(HttpFetcher, ADownloadWaitingForAConnectionDoesNotTimeOutWhileItWaits)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    LoopbackRoute hung;
    hung.hang = true;
    server.route(QStringLiteral("/hung"), hung);
    LoopbackRoute good;
    good.body = "BEGIN:VCALENDAR";
    server.route(QStringLiteral("/good"), good);

    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    options.idleTimeout = std::chrono::milliseconds(1500);
    HttpFetcher fetcher(options);
    constexpr int kHung = 12;  // more than any server gets connections
    int timedOut = 0;
    for (int i = 0; i < kHung; ++i)
        fetcher.get(server.url(QStringLiteral("/hung")), [&](HttpResult r) {
            timedOut += r.failure == HttpResult::Failure::timedOut;
        });
    std::optional<HttpResult> last;
    fetcher.get(server.url(QStringLiteral("/good")), [&](HttpResult r) { last = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return last.has_value() && timedOut == kHung; }, 30000));
    EXPECT_TRUE(last->succeeded());
    EXPECT_EQ(last->body, QByteArray("BEGIN:VCALENDAR"));
}

// A body the caller holds already (by its digest) comes back as unchanged,
// without the body; any other, even of the same length, comes whole, whatever
// the caller held before.
TEST(HttpFetcher, ABodyTheCallerHoldsComesBackUnchangedWithoutIt)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    QByteArray body = "BEGIN:VCALENDAR\r\n";
    while (body.size() < 200 * 1024)
        body += "SUMMARY:Standup " + QByteArray::number(body.size()) + "\r\n";
    LoopbackRoute route;
    route.body = body;
    route.keepAlive = true;
    server.route(QStringLiteral("/feed.ics"), route);
    QByteArray sameLength = body;
    sameLength[body.size() / 2] = '#';

    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    HttpFetcher fetcher(options);
    struct Case {
        const char *name;
        std::optional<BodyDigest> known;
        bool unchanged;
    };
    const Case cases[] = {
        {"nothing held", std::nullopt, false},
        {"this body", BodyDigest::of(body), true},
        {"another of the same length", BodyDigest::of(sameLength), false},
        {"a shorter one", BodyDigest::of(QByteArrayView(body).first(body.size() - 1)), false},
        {"this body again", BodyDigest::of(body), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HttpResult> result;
        fetcher.get(server.url(QStringLiteral("/feed.ics")), {}, c.known, [&](HttpResult r) { result = std::move(r); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        EXPECT_TRUE(result->succeeded());
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->unchanged, c.unchanged);
        EXPECT_TRUE(result->digest == BodyDigest::of(body));
        EXPECT_TRUE(result->body == (c.unchanged ? QByteArray() : body));
    }
    EXPECT_EQ(server.connections(), 1);
}

// Requests asked together (batches may nest) go to the download thread in one
// go and each comes back once, whether it fails at once or gets an answer; a
// callback that ends the fetcher ends the delivery of the others with it.
TEST(HttpFetcher, RequestsAskedTogetherComeBackEachOnce)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    LoopbackRoute route;
    route.body = "BEGIN:VCALENDAR";
    route.keepAlive = true;
    server.route(QStringLiteral("/feed.ics"), route);

    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    auto fetcher = std::make_unique<HttpFetcher>(options);
    const QUrl refused(QStringLiteral("ftp://127.0.0.1/feed.ics"));
    const QList<QUrl> urls = {refused, server.url(QStringLiteral("/feed.ics")), server.url(QStringLiteral("/missing")),
                              server.url(QStringLiteral("/feed.ics"))};
    std::map<qsizetype, int> calls;
    std::map<qsizetype, HttpResult> results;
    {
        const HttpFetcher::Batch together(*fetcher);
        for (qsizetype i = 0; i < urls.size(); ++i) {
            const HttpFetcher::Batch inner(*fetcher);
            fetcher->get(urls[i], [&, i](HttpResult r) {
                ++calls[i];
                results[i] = std::move(r);
            });
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == size_t(urls.size()); }, 20000));
    QTest::qWait(100);  // nothing more arrives
    for (const auto &[i, n] : calls)
        EXPECT_EQ(n, 1) << i;
    EXPECT_EQ(results[0].failure, HttpResult::Failure::other);
    EXPECT_EQ(results[1].status, 200);
    EXPECT_EQ(results[1].body, QByteArray("BEGIN:VCALENDAR"));
    EXPECT_EQ(results[2].status, 404);
    EXPECT_EQ(results[3].status, 200);

    // Three that fail at once come back in one hand-over; the first ends the fetcher.
    int afterEnd = 0;
    {
        const HttpFetcher::Batch together(*fetcher);
        for (int i = 0; i < 3; ++i)
            fetcher->get(refused, [&](HttpResult) {
                ++afterEnd;
                fetcher.reset();
            });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return afterEnd > 0; }, 20000));
    QTest::qWait(100);
    EXPECT_EQ(afterEnd, 1);
    EXPECT_FALSE(fetcher);
}

// The program's own way: with no engine linked in, the download thread loads
// the network module at the first download, not before.
TEST(HttpFetcher, WithoutALinkedEngineTheFirstDownloadLoadsTheNetworkModule)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    LoopbackRoute feed;
    feed.body = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    server.route(QStringLiteral("/feed.ics"), feed);
    HttpFetcher::useEngine(nullptr);
    struct Restore {
        ~Restore() { HttpFetcher::useEngine(&makeDownloads); }
    } restore;

    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    HttpFetcher fetcher(options);
    EXPECT_FALSE(ownModuleLoaded(NetworkModule::fileName));
    std::optional<HttpResult> result;
    fetcher.get(server.url(QStringLiteral("/feed.ics")), [&](HttpResult r) { result = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    EXPECT_TRUE(result->succeeded());
    EXPECT_EQ(result->body, feed.body);
    EXPECT_TRUE(ownModuleLoaded(NetworkModule::fileName));
}

// Asked again and again on the download thread alone: answers that say "the
// same as before" (the body held, or a 304) reach the asking thread not even as
// an event; the first other answer ends the asking and says so once; a stopped
// asking asks no more and says nothing.
TEST(HttpFetcher, RepeatedAskingWakesNobodyUntilAnAnswerChanges)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    const QByteArray body = "BEGIN:VCALENDAR\r\nSUMMARY:Standup\r\nEND:VCALENDAR\r\n";
    LoopbackRoute plain;
    plain.body = body;
    plain.keepAlive = true;
    LoopbackRoute tagged = plain;
    tagged.etag = "\"v1\"";

    // Counts what is posted to the fetcher's thread for it.
    struct Posted : QObject {
        int events = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            events += e->type() == QEvent::MetaCall;
            return false;
        }
    };
    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};

    struct Case {
        const char *name;
        std::function<void(LoopbackRoute &)> change;  // applied to the first feed after some rounds
        bool ends;
    };
    const Case cases[] = {
        {"a new body", [](LoopbackRoute &r) { r.body.replace("Standup", "Retro!!"); }, true},
        {"an error with the same body", [](LoopbackRoute &r) { r.status = 500; }, true},
        {"the same body under another validator", [](LoopbackRoute &r) { r.headers.append(std::pair<QByteArray, QByteArray>("ETag", "\"v2\"")); },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.route(QStringLiteral("/a.ics"), plain);
        server.route(QStringLiteral("/b.ics"), tagged);
        HttpFetcher fetcher(options);
        Posted posted;
        fetcher.installEventFilter(&posted);
        int changed = 0;
        std::vector<HttpFetcher::Repeated> asked;
        asked.push_back({server.url(QStringLiteral("/a.ics")), {}, BodyDigest::of(body)});
        asked.push_back({server.url(QStringLiteral("/b.ics")), {{"If-None-Match", "\"v1\""}}, BodyDigest{}});
        const int hitsBefore = server.hits(QStringLiteral("/a.ics"));
        const auto rounds = [&] { return server.hits(QStringLiteral("/a.ics")) - hitsBefore; };
        fetcher.repeatWhileQuiet(std::move(asked), std::chrono::milliseconds(40), [&] { ++changed; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return rounds() >= 3; }, 20000));
        EXPECT_EQ(posted.events, 0);
        EXPECT_EQ(changed, 0);

        LoopbackRoute next = plain;
        c.change(next);
        server.route(QStringLiteral("/a.ics"), next);
        const int roundsBefore = rounds();
        if (c.ends) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return changed > 0; }, 20000));
            const int roundsAtEnd = rounds();
            QTest::qWait(200);
            EXPECT_EQ(changed, 1);
            EXPECT_EQ(rounds(), roundsAtEnd);
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return rounds() >= roundsBefore + 3; }, 20000));
            EXPECT_EQ(changed, 0);
            EXPECT_EQ(posted.events, 0);
            fetcher.stopRepeating();
            QTest::qWait(400);  // a round already out may still come back
            const int roundsAtStop = rounds();
            QTest::qWait(200);
            EXPECT_EQ(rounds(), roundsAtStop);
            EXPECT_EQ(changed, 0);
        }
        // Both feeds went over the one connection each kept.
        EXPECT_EQ(server.hits(QStringLiteral("/b.ics")), server.hits(QStringLiteral("/a.ics")));
    }
}
