#include "network/NetStream.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <QSslServer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/socket.h>

namespace {
const QList<QByteArray> &testTrust()
{
    static const QList<QByteArray> pem = {LoopbackHttpServer::identity().certificate.toPem()};
    return pem;
}

// What one connection gave: how it ended and every byte read before that.
struct Outcome {
    bool wasReady = false;
    NetStream::End end = NetStream::End::none;
    QByteArray bytes;
};

// Opens a stream, sends `request` once it is ready and reads in pieces of
// `piece` bytes until it ends.
Outcome exchange(const TlsContext *tls, const QString &host, quint16 port, const QByteArray &request, qint64 piece = 16384)
{
    Outcome out;
    bool over = false;
    NetStream stream(tls);
    stream.onReady = [&] {
        out.wasReady = true;
        stream.write(request);
    };
    stream.onReadable = [&] {
        for (;;) {
            const qsizetype at = out.bytes.size();
            out.bytes.resize(at + piece);
            const qint64 n = stream.read(out.bytes.data() + at, piece);
            out.bytes.resize(at + std::max<qint64>(n, 0));
            if (n < 0) {
                out.end = stream.end();
                over = true;
            }
            if (n <= 0)
                return;
        }
    };
    stream.onEnded = [&](NetStream::End end) {
        out.end = end;
        over = true;
    };
    stream.open(host, port);
    EXPECT_TRUE(QTest::qWaitFor([&] { return over; }, 20000));
    return out;
}

QByteArray bodyOf(const QByteArray &answer) { return answer.mid(answer.indexOf("\r\n\r\n") + 4); }

// A TLS server of the test identity on every IPv4 address of the machine,
// which hands each connection to `serve` once encrypted.
class TlsPeer {
public:
    explicit TlsPeer(std::function<void(QSslSocket *)> serve)
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(LoopbackHttpServer::identity().certificate);
        conf.setPrivateKey(LoopbackHttpServer::identity().key);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_.setSslConfiguration(conf);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this, serve] {
            while (auto *socket = qobject_cast<QSslSocket *>(server_.nextPendingConnection())) {
                socket->setParent(&server_);
                serve(socket);
            }
        });
        server_.listen(QHostAddress::AnyIPv4);
    }
    quint16 port() const { return server_.serverPort(); }

private:
    QSslServer server_;
};

// Keeps the first bytes each client sends (a TLS client's hello) and hangs up.
class HelloCatcher {
public:
    HelloCatcher()
    {
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    hellos_ += socket->readAll();
                    socket->abort();
                });
            }
        });
        server_.listen(QHostAddress::AnyIPv4);
    }
    quint16 port() const { return server_.serverPort(); }
    const QList<QByteArray> &hellos() const { return hellos_; }

private:
    QTcpServer server_;
    QList<QByteArray> hellos_;
};
}  // namespace

// The peer is verified against the trusted certificates and must be the host
// asked for: by IP literal or by name, never another address on the same
// certificate, never a server nobody trusts.
TEST(NetStream, TlsReachesOnlyATrustedPeerThatIsTheHostAskedFor)
{
    TlsPeer peer([](QSslSocket *socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
        socket->disconnectFromHost();
    });
    ASSERT_NE(peer.port(), 0);
    const TlsContext trusting(testTrust());
    const TlsContext untrusting;
    ASSERT_TRUE(trusting.isValid());
    ASSERT_TRUE(untrusting.isValid());

    struct Case {
        const char *what;
        const TlsContext *tls;
        QString host;
        NetStream::End end;
        QByteArray body;
    };
    const Case cases[] = {
        {"IP literal named by the certificate", &trusting, QStringLiteral("127.0.0.1"), NetStream::End::closed, "hello"},
        {"name on the certificate", &trusting, QStringLiteral("localhost"), NetStream::End::closed, "hello"},
        {"address the certificate does not name", &trusting, QStringLiteral("127.0.0.2"), NetStream::End::tlsFailed, {}},
        {"untrusted certificate", &untrusting, QStringLiteral("127.0.0.1"), NetStream::End::tlsFailed, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = exchange(c.tls, c.host, peer.port(), "GET / HTTP/1.1\r\n\r\n");
        EXPECT_EQ(o.end, c.end);
        EXPECT_EQ(o.wasReady, c.end == NetStream::End::closed);
        EXPECT_EQ(bodyOf(o.bytes), c.body);
    }
}

// The name asked for goes in the hello (SNI), so a server of many names can
// answer with the right certificate; an IP literal never does.
TEST(NetStream, TlsSendsTheNameAskedForButNoAddress)
{
    HelloCatcher catcher;
    const TlsContext tls(testTrust());
    const Outcome byName = exchange(&tls, QStringLiteral("localhost"), catcher.port(), {});
    const Outcome byAddress = exchange(&tls, QStringLiteral("127.0.0.1"), catcher.port(), {});
    ASSERT_EQ(catcher.hellos().size(), 2);
    EXPECT_TRUE(catcher.hellos()[0].contains("localhost"));
    EXPECT_FALSE(catcher.hellos()[1].contains("127.0.0.1"));
    // A server that hangs up during the handshake is no failed verification.
    EXPECT_EQ(byName.end, NetStream::End::cut);
    EXPECT_EQ(byAddress.end, NetStream::End::cut);
}

// Everything sent arrives, read straight in pieces of any size; an orderly end
// (the close alert, or the plain stream's end) is told apart from a connection
// cut under the reader, which over TLS may be an attacker's.
TEST(NetStream, ReadsEverythingAndTellsAnOrderlyEndFromACut)
{
    QByteArray big;
    for (int i = 0; big.size() < 1024 * 1024; ++i)
        big += "line " + QByteArray::number(i) + "\r\n";
    const auto sendThen = [&big](QTcpSocket *socket, bool orderly) {
        socket->write(big);
        if (orderly) {
            socket->disconnectFromHost();  // after what is written, with the close alert
            return;
        }
        // Hang up under the stream once everything is on its way: the end, not lost bytes, is tested.
        auto *poll = new QTimer(socket);
        QObject::connect(poll, &QTimer::timeout, socket, [socket, poll] {
            if (socket->bytesToWrite() > 0 || qobject_cast<QSslSocket *>(socket)->encryptedBytesToWrite() > 0)
                return;
            poll->stop();
            ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
        });
        poll->start(10);
    };
    TlsPeer orderly([&](QSslSocket *s) { sendThen(s, true); });
    TlsPeer cutting([&](QSslSocket *s) { sendThen(s, false); });
    QTcpServer plain;
    QObject::connect(&plain, &QTcpServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket *s = plain.nextPendingConnection()) {
            s->setParent(&plain);
            sendThen(s, true);
        }
    });
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    const TlsContext tls(testTrust());

    struct Case {
        const char *what;
        const TlsContext *tls;
        quint16 port;
        qint64 piece;
        NetStream::End end;
    };
    const Case cases[] = {
        {"TLS, close alert, large reads", &tls, orderly.port(), 65536, NetStream::End::closed},
        {"TLS, close alert, odd small reads", &tls, orderly.port(), 1000, NetStream::End::closed},
        {"TLS, cut", &tls, cutting.port(), 16384, NetStream::End::cut},
        {"plain, end of stream", nullptr, plain.serverPort(), 7000, NetStream::End::closed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = exchange(c.tls, QStringLiteral("127.0.0.1"), c.port, {}, c.piece);
        EXPECT_TRUE(o.wasReady);
        EXPECT_EQ(o.end, c.end);
        EXPECT_TRUE(o.bytes == big) << o.bytes.size();
    }
}

// A name nobody knows ends the stream as not found.
TEST(NetStream, UnknownNameIsHostNotFound)
{
    const TlsContext tls(testTrust());
    const Outcome o = exchange(&tls, QString(64, QLatin1Char('a')) + QStringLiteral(".example"), 443, "x");
    EXPECT_FALSE(o.wasReady);
    EXPECT_EQ(o.end, NetStream::End::hostNotFound);
}

// Nothing listening: every address tried fails, told once, without blocking.
TEST(NetStream, NoServerMeansCannotConnect)
{
    quint16 port = 0;
    {
        QTcpServer gone;
        ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
        port = gone.serverPort();
    }
    const TlsContext tls(testTrust());
    for (const TlsContext *context : {&tls, static_cast<const TlsContext *>(nullptr)}) {
        const Outcome o = exchange(context, QStringLiteral("127.0.0.1"), port, "x");
        EXPECT_FALSE(o.wasReady);
        EXPECT_EQ(o.end, NetStream::End::cannotConnect);
    }
}
