#include "network/NameLookup.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <optional>

namespace {
// A name no resolver can know, refused without a query (a label longer than
// 63 characters), so the test needs no network.
const QByteArray unknownName = QByteArray(64, 'a') + ".example";

// The address as text and its port.
std::pair<QString, quint16> describe(const SocketAddress &a)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (a.storage.ss_family == AF_INET) {
        const auto &in = reinterpret_cast<const sockaddr_in &>(a.storage);
        inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        return {QString::fromLatin1(text), ntohs(in.sin_port)};
    }
    const auto &in6 = reinterpret_cast<const sockaddr_in6 &>(a.storage);
    inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
    return {QString::fromLatin1(text), ntohs(in6.sin6_port)};
}

// Runs one lookup to its answer; checks it never answers inside the call.
std::optional<std::vector<SocketAddress>> lookUp(const QByteArray &host, quint16 port)
{
    QObject context;
    std::optional<std::vector<SocketAddress>> found;
    int answers = 0;
    NameLookup lookup(host, port, &context, [&](std::vector<SocketAddress> addresses) {
        ++answers;
        found = std::move(addresses);
    });
    EXPECT_EQ(answers, 0) << host.constData();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 20000)) << host.constData();
    QTest::qWait(20);
    EXPECT_EQ(answers, 1) << host.constData();
    return found;
}
}  // namespace

// Literals and names come back as socket addresses with the port set, later,
// once; a name nobody knows comes back with none.
TEST(NameLookup, AnswersOnceWithTheAddressesAndPort)
{
    const struct Case {
        const char *host;
        bool isAddress;
        QStringList addresses;  // empty: any loopback address
        bool found;
    } cases[] = {
        {"127.0.0.1", true, {QStringLiteral("127.0.0.1")}, true},
        {"::1", true, {QStringLiteral("::1")}, true},
        {"localhost", false, {}, true},
        {"localhost", false, {}, true},  // again: from memory
        {unknownName.constData(), false, {}, false},
        {"", false, {}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NameLookup::isAddress(c.host), c.isAddress) << c.host;
        const auto found = lookUp(c.host, 8443);
        ASSERT_TRUE(found) << c.host;
        EXPECT_EQ(found->empty(), !c.found) << c.host;
        QStringList texts;
        for (const SocketAddress &a : *found) {
            const auto [text, port] = describe(a);
            EXPECT_EQ(port, 8443) << c.host;
            EXPECT_TRUE(text == QLatin1String("::1") || text.startsWith(QLatin1String("127."))) << c.host << " " << qPrintable(text);
            texts << text;
        }
        if (!c.addresses.isEmpty())
            EXPECT_EQ(texts, c.addresses) << c.host;
    }
}

// A lookup given up before its thread answers (a deadline, a closed stream)
// answers nobody, and its thread touches nothing of the asker's.
TEST(NameLookup, GivenUpAnswersNobody)
{
    int answers = 0;
    {
        auto context = std::make_unique<QObject>();
        NameLookup lookup(unknownName, 443, context.get(), [&](std::vector<SocketAddress>) { ++answers; });
        NameLookup literal("127.0.0.1", 443, context.get(), [&](std::vector<SocketAddress>) { ++answers; });
    }
    // A second lookup of the same name ends after the first one's thread.
    ASSERT_TRUE(lookUp(unknownName, 443));
    QTest::qWait(50);
    EXPECT_EQ(answers, 0);
}
