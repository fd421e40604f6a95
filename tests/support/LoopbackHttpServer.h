#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for network tests, plain or TLS with a
// certificate made by openssl at test time. It runs in the test's own event
// loop; each path answers as its Route says.

#include "support/TestEnv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

struct LoopbackRoute {
    int status = 200;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers{};
    bool hang = false;                     // read the request, never answer
    std::optional<qint64> declaredLength{};  // Content-Length other than the body's; when longer, the server
                                           // hangs up after the body, as one cut off halfway does
    int chunkBytes = 0;                    // >0: send the body in pieces of this size
    int chunkIntervalMs = 0;               // ... one piece per interval
    int delayMs = 0;                       // wait before the status line
    bool noLength = false;                 // no Content-Length: the body ends when the connection closes
    bool keepAlive = false;                // the connection stays open for further requests
    bool noCloseAlert = false;             // TLS: hang up without the close alert, as many servers do
    QByteArray etag{};                     // sent as ETag; a request that names it gets a bodiless 304
    bool cutShort() const { return noLength || declaredLength.value_or(0) > body.size(); }
};

struct LoopbackRequest {
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers;  // names lower-cased
};

class LoopbackHttpServer {
public:
    // A self-signed certificate for 127.0.0.1 and localhost, made once per test program.
    struct Identity {
        QSslCertificate certificate;
        QSslKey key;
    };
    static const Identity &identity()
    {
        static const Identity id = [] {
            const QString dir = TestEnv::root() + QStringLiteral("/tls");
            QDir().mkpath(dir);
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                           QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                           QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                           QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"), QStringLiteral("-keyout"),
                           dir + QStringLiteral("/key.pem"), QStringLiteral("-out"), dir + QStringLiteral("/cert.pem")});
            Identity made;
            if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
                return made;
            QFile cert(dir + QStringLiteral("/cert.pem"));
            QFile key(dir + QStringLiteral("/key.pem"));
            if (cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
                made.certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
                made.key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
            }
            return made;
        }();
        return id;
    }

    explicit LoopbackHttpServer(bool tls = true)
    {
        if (tls) {
            auto *ssl = new QSslServer;
            QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
            conf.setLocalCertificate(identity().certificate);
            conf.setPrivateKey(identity().key);
            conf.setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->setSslConfiguration(conf);
            server_.reset(ssl);
        } else {
            server_ = std::make_unique<QTcpServer>();
        }
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
            while (QTcpSocket *socket = server_->nextPendingConnection())
                serve(socket);
        });
        server_->listen(QHostAddress::LocalHost);
    }

    bool ok() const { return server_->isListening() && (!isTls() || !identity().certificate.isNull()); }
    bool isTls() const { return dynamic_cast<QSslServer *>(server_.get()) != nullptr; }
    quint16 port() const { return server_->serverPort(); }
    QUrl url(const QString &path, const QString &scheme = {}) const
    {
        QUrl u;
        u.setScheme(scheme.isEmpty() ? (isTls() ? QStringLiteral("https") : QStringLiteral("http")) : scheme);
        u.setHost(QStringLiteral("127.0.0.1"));
        u.setPort(port());
        u.setPath(path, QUrl::TolerantMode);
        return u;
    }

    void route(const QString &path, LoopbackRoute r) { routes_[path.toUtf8()] = std::move(r); }
    const QList<LoopbackRequest> &requests() const { return requests_; }
    // TCP connections accepted so far (fewer than requests when connections are reused).
    int connections() const { return connections_; }
    int hits(const QString &path) const
    {
        int n = 0;
        for (const auto &r : requests_)
            n += r.path == path.toUtf8();
        return n;
    }

private:
    void serve(QTcpSocket *socket)
    {
        socket->setParent(server_.get());
        ++connections_;
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->remove(0, end + 4);
            LoopbackRequest req;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            req.method = first.value(0);
            req.path = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            requests_.append(req);
            LoopbackRoute route = routes_.value(req.path, LoopbackRoute{404, "not found"});
            if (!route.etag.isEmpty() && req.headers.value("if-none-match") == route.etag) {
                route.status = 304;
                route.body.clear();
            }
            respond(socket, route);
        });
    }

    static void respond(QTcpSocket *socket, const LoopbackRoute &r)
    {
        if (r.hang)
            return;
        QPointer<QTcpSocket> guard(socket);
        auto send = [guard, r] {
            if (!guard)
                return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " Status\r\n";
            if (!r.noLength)
                head += "Content-Length: " + QByteArray::number(r.declaredLength.value_or(r.body.size())) + "\r\n";
            if (!r.keepAlive)
                head += "Connection: close\r\n";
            if (!r.etag.isEmpty())
                head += "ETag: " + r.etag + "\r\n";
            for (const auto &[name, value] : r.headers)
                head += name + ": " + value + "\r\n";
            head += "\r\n";
            guard->write(head);
            // Large bodies go out in pieces, as a real server's would, keeping the loop responsive.
            const int chunk = r.chunkBytes > 0 ? r.chunkBytes : (r.body.size() > 65536 ? 65536 : 0);
            if (chunk <= 0) {
                guard->write(r.body);
                if (r.cutShort())
                    hangUp(guard, r);
                return;
            }
            auto offset = std::make_shared<qsizetype>(0);
            auto *timer = new QTimer(guard);
            QObject::connect(timer, &QTimer::timeout, guard, [guard, timer, offset, r, chunk] {
                guard->write(r.body.mid(*offset, chunk));
                *offset += chunk;
                if (*offset >= r.body.size()) {
                    timer->stop();
                    if (r.cutShort())
                        hangUp(guard, r);
                }
            });
            timer->start(r.chunkIntervalMs);
        };
        if (r.delayMs > 0)
            QTimer::singleShot(r.delayMs, socket, send);
        else
            send();
    }

    static void hangUp(QTcpSocket *socket, const LoopbackRoute &r)
    {
        auto *ssl = qobject_cast<QSslSocket *>(socket);
        if (!r.noCloseAlert || !ssl) {
            socket->disconnectFromHost();
            return;
        }
        // Once all is out, the connection closes under TLS, which never hears of it.
        auto closeWhenSent = [ssl] {
            if (ssl->bytesToWrite() == 0 && ssl->encryptedBytesToWrite() == 0)
                ssl->abort();
        };
        QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, ssl, closeWhenSent);
        ssl->flush();
        closeWhenSent();
    }

    std::unique_ptr<QTcpServer> server_;
    QHash<QByteArray, LoopbackRoute> routes_;
    QList<LoopbackRequest> requests_;
    int connections_ = 0;
};
