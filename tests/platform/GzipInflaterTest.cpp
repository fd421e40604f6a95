#include "platform/GzipInflater.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QTest>

#include <zlib.h>

#include <optional>

namespace {
QByteArray gzipped(const QByteArray &plain)
{
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(qsizetype(deflateBound(&z, uLong(plain.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    z.avail_in = uInt(plain.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.truncate(out.size() - qsizetype(z.avail_out));
    deflateEnd(&z);
    return out;
}

QByteArray feed(int events)
{
    QByteArray ics = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < events; ++i)
        ics += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "\r\nSUMMARY:Standup\r\nEND:VEVENT\r\n";
    return ics + "END:VCALENDAR\r\n";
}
}  // namespace

// Whole streams come back as they were, members one after another included;
// a stream cut short or spoiled, or one growing past the limit, gives no body.
TEST(GzipInflater, GivesTheBodyBackOnlyWhenTheStreamIsWholeAndWithinTheLimit)
{
    const QByteArray plain = feed(4000);  // compresses far more than tenfold: the buffer grows
    const QByteArray gz = gzipped(plain);
    QByteArray spoiled = gz;
    spoiled[spoiled.size() - 6] = char(spoiled[spoiled.size() - 6] ^ 0x55);  // the checksum no longer matches
    struct Case {
        const char *name;
        QByteArray sent;
        qint64 limit;
        std::optional<QByteArray> body;  // none: not whole
        bool tooLarge = false;
    };
    const Case cases[] = {
        {"whole", gz, 5242880, plain},
        {"exactly the limit", gz, plain.size(), plain},
        {"two members", gz + gzipped("tail"), 5242880, plain + "tail"},
        {"empty body", gzipped({}), 5242880, QByteArray()},
        {"cut short", gz.left(gz.size() / 2), 5242880, std::nullopt},
        {"checksum spoiled", spoiled, 5242880, std::nullopt},
        {"not gzip", plain, 5242880, std::nullopt},
        {"one byte past the limit", gz, plain.size() - 1, std::nullopt, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Inflated r = inflateGzip(c.sent, c.limit);
        EXPECT_EQ(r.tooLarge, c.tooLarge);
        EXPECT_EQ(r.whole, c.body.has_value() || c.tooLarge);
        EXPECT_TRUE(r.body == c.body.value_or(QByteArray()));
    }
}

// A server that answers with gzip is asked for it, and the feed arrives as
// it was; a broken stream is a failed download, not a feed.
TEST(GzipInflater, CompressedAnswersFromARealServerArriveWhole)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.ok());
    const QByteArray plain = feed(300);
    LoopbackRoute compressed;
    compressed.body = gzipped(plain);
    compressed.headers = {{"Content-Encoding", "gzip"}};
    server.route(QStringLiteral("/feed.ics"), compressed);
    LoopbackRoute broken = compressed;
    broken.body = compressed.body.left(compressed.body.size() - 20);
    server.route(QStringLiteral("/broken.ics"), broken);

    HttpOptions options;
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
    int inflations = 0;
    options.inflateGzip = [&inflations](const QByteArray &gzip, qint64 maxBytes) {
        ++inflations;
        return inflateGzip(gzip, maxBytes);
    };
    HttpFetcher fetcher(options);
    const auto fetch = [&](const QString &path, std::optional<BodyDigest> known = std::nullopt) {
        std::optional<HttpResult> result;
        fetcher.get(server.url(path), {}, known, [&](HttpResult r) { result = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        return result.value_or(HttpResult{});
    };
    const HttpResult whole = fetch(QStringLiteral("/feed.ics"));
    EXPECT_TRUE(whole.succeeded());
    EXPECT_TRUE(whole.body == plain);
    EXPECT_EQ(fetch(QStringLiteral("/broken.ics")).failure, HttpResult::Failure::incomplete);
    EXPECT_EQ(inflations, 2);
    // The same compressed bytes again, known by their digest, are not unpacked at all.
    const HttpResult again = fetch(QStringLiteral("/feed.ics"), whole.digest);
    EXPECT_TRUE(again.succeeded());
    EXPECT_TRUE(again.unchanged);
    EXPECT_TRUE(again.body.isEmpty());
    EXPECT_EQ(inflations, 2);
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().first().headers.value("accept-encoding"), QByteArray("gzip"));
}
