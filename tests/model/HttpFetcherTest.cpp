#include "model/HttpFetcher.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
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
    options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate};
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
