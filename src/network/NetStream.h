#pragma once

#include "network/NameLookup.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
struct ssl_st;
struct ssl_ctx_st;

// What a client's TLS connections trust and accept: TLS 1.2 or later, the
// peer's chain verified against the system's trust store (looked up by
// certificate hash as needed, not read whole) and any extra certificates given.
class TlsContext {
public:
    // `extraTrustedPem`: certificates in PEM trusted beside the system's (tests).
    explicit TlsContext(const QList<QByteArray> &extraTrustedPem = {});
    ~TlsContext();
    TlsContext(const TlsContext &) = delete;
    TlsContext &operator=(const TlsContext &) = delete;

    bool isValid() const { return ctx_ != nullptr; }
    ssl_ctx_st *handle() const { return ctx_; }

private:
    ssl_ctx_st *ctx_ = nullptr;
};

// One client connection over TCP, made and used without ever blocking the
// thread: the name is resolved off the thread, the connect and the TLS
// handshake (when given a context) wait in the event loop, and reads and
// writes take what the socket has now. With TLS the host name (or IP literal)
// is checked against the certificate and sent as SNI. Bytes are decrypted
// straight into the reader's buffer.
//
// The owner is told once the stream is ready for a request (`onReady`), when
// something can be read (`onReadable`: read until `read` gives 0 or less, as
// bytes already decrypted wake nobody) and when the stream ended before the
// owner's own read saw it (`onEnded`). Callbacks never come from inside a
// call of the owner's.
class NetStream final : public QObject {
public:
    enum class End {
        none,
        hostNotFound,
        cannotConnect,  // no address took the connection
        tlsFailed,      // handshake or verification failed
        closed,         // the peer ended it in order (TLS: with its close alert)
        cut,            // reset, or TLS ended without the peer's close alert
    };

    // Plain TCP when `tls` is null; `tls` outlives the stream.
    explicit NetStream(const TlsContext *tls, QObject *parent = nullptr);
    ~NetStream() override;

    // Resolves `host` (a name or an IP literal) and connects to its addresses in turn.
    void open(const QString &host, quint16 port);
    // Up to `max` bytes into `into`: the count, 0 when nothing is there now,
    // -1 once the stream has ended (see `end`).
    qint64 read(char *into, qint64 max);
    // Queued whole; what the socket does not take now goes when it can.
    void write(QByteArrayView bytes);
    // Ends the stream at once; no callback follows.
    void close();

    bool isReady() const { return state_ == State::ready; }
    End end() const { return end_; }

    std::function<void()> onReady;
    std::function<void()> onReadable;
    std::function<void(End)> onEnded;

    // What the TLS layer's socket calls need: the descriptor and whether the
    // peer hung up under them (a hang-up in the handshake is no TLS failure).
    struct Wire {
        int fd = -1;
        bool hungUp = false;
    };

private:
    enum class State { idle, resolving, connecting, handshaking, ready, ended };

    void resolved(std::vector<SocketAddress> addresses);
    void connectNext();
    void connected();
    void handshake();
    void readyRead();
    void readyWrite();
    void flush();
    void watch(bool read, bool write);
    void attach();
    void finish(End end, bool tell);
    void release();

    const TlsContext *const tls_;
    State state_ = State::idle;
    End end_ = End::none;
    QString host_;
    bool hostIsAddress_ = false;
    std::unique_ptr<NameLookup> lookup_;
    std::vector<SocketAddress> addresses_;
    size_t nextAddress_ = 0;
    Wire wire_;
    ssl_st *ssl_ = nullptr;
    // Children; let go with deleteLater, as one may be the caller.
    QSocketNotifier *readNotifier_ = nullptr;
    QSocketNotifier *writeNotifier_ = nullptr;
    QByteArray out_;              // written by the owner, not yet taken by the socket
    bool readWantsWrite_ = false;  // TLS: a read waits for the socket to take bytes
};
