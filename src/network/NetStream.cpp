#include "network/NetStream.h"

#include <QSocketNotifier>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using Wire = NetStream::Wire;

Wire *wireOf(BIO *bio) { return static_cast<Wire *>(BIO_get_data(bio)); }

// OpenSSL's own socket calls would raise SIGPIPE on a peer that went away,
// which ends the process: these send with MSG_NOSIGNAL and note a hang-up.
int bioRead(BIO *bio, char *into, int size)
{
    Wire *wire = wireOf(bio);
    BIO_clear_retry_flags(bio);
    ssize_t n;
    do
        n = ::recv(wire->fd, into, size_t(size), 0);
    while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        BIO_set_retry_read(bio);
    else if (n <= 0)
        wire->hungUp = true;
    return int(n);
}

int bioWrite(BIO *bio, const char *bytes, int size)
{
    Wire *wire = wireOf(bio);
    BIO_clear_retry_flags(bio);
    ssize_t n;
    do
        n = ::send(wire->fd, bytes, size_t(size), MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        BIO_set_retry_write(bio);
    else if (n < 0)
        wire->hungUp = true;
    return int(n);
}

long bioControl(BIO *bio, int command, long, void *)
{
    switch (command) {
    case BIO_CTRL_FLUSH: return 1;
    case BIO_CTRL_EOF: return wireOf(bio)->hungUp ? 1 : 0;
    default: return 0;
    }
}

BIO_METHOD *socketMethod()
{
    static BIO_METHOD *const method = [] {
        BIO_METHOD *m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "mivora socket");
        BIO_meth_set_read(m, bioRead);
        BIO_meth_set_write(m, bioWrite);
        BIO_meth_set_ctrl(m, bioControl);
        return m;
    }();
    return method;
}

}  // namespace

TlsContext::TlsContext(const QList<QByteArray> &extraTrustedPem)
{
    SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
    if (!ctx)
        return;
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    // Buffers are given back while a kept connection waits for its next request.
    SSL_CTX_set_mode(ctx, SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // One system call a record instead of two. (A buffer of several records
    // would cost more: the library moves what is left to its front at each.)
    SSL_CTX_set_read_ahead(ctx, 1);
    X509_STORE *store = SSL_CTX_get_cert_store(ctx);
    // The system's certificates by their hashed names (SSL_CERT_DIR or the
    // library's folder, /etc/ssl/certs on Debian), read when a chain needs one.
    X509_LOOKUP *folder = X509_STORE_add_lookup(store, X509_LOOKUP_hash_dir());
    if (!folder || !X509_LOOKUP_add_dir(folder, nullptr, X509_FILETYPE_DEFAULT)) {
        SSL_CTX_free(ctx);
        return;
    }
    for (const QByteArray &pem : extraTrustedPem) {
        BIO *text = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        while (X509 *certificate = text ? PEM_read_bio_X509(text, nullptr, nullptr, nullptr) : nullptr) {
            X509_STORE_add_cert(store, certificate);
            X509_free(certificate);
        }
        BIO_free(text);
    }
    ERR_clear_error();
    ctx_ = ctx;
}

TlsContext::~TlsContext() { SSL_CTX_free(ctx_); }

NetStream::NetStream(const TlsContext *tls, QObject *parent) : QObject(parent), tls_(tls) {}

NetStream::~NetStream() { close(); }

void NetStream::open(const QString &host, quint16 port)
{
    host_ = host;
    state_ = State::resolving;
    const QByteArray name = host.toLatin1();
    hostIsAddress_ = NameLookup::isAddress(name);
    lookup_ = std::make_unique<NameLookup>(name, port, this, [this](std::vector<SocketAddress> addresses) {
        resolved(std::move(addresses));
    });
}

void NetStream::resolved(std::vector<SocketAddress> addresses)
{
    lookup_.reset();
    if (state_ != State::resolving)
        return;
    if (addresses.empty()) {
        finish(End::hostNotFound, true);
        return;
    }
    addresses_ = std::move(addresses);
    nextAddress_ = 0;
    state_ = State::connecting;
    connectNext();
}

// The next address in turn; the stream fails when none is left.
void NetStream::connectNext()
{
    release();
    while (nextAddress_ < addresses_.size()) {
        const SocketAddress &address = addresses_[nextAddress_++];
        wire_ = {};
        wire_.fd = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (wire_.fd < 0)
            continue;
        attach();
        if (::connect(wire_.fd, reinterpret_cast<const sockaddr *>(&address.storage), address.size) == 0) {
            connected();
            return;
        }
        // Interrupted, a non-blocking connect goes on by itself.
        if (errno == EINPROGRESS || errno == EINTR) {
            watch(false, true);
            return;
        }
        release();
    }
    finish(End::cannotConnect, true);
}

void NetStream::attach()
{
    readNotifier_ = new QSocketNotifier(wire_.fd, QSocketNotifier::Read, this);
    writeNotifier_ = new QSocketNotifier(wire_.fd, QSocketNotifier::Write, this);
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
    QObject::connect(readNotifier_, &QSocketNotifier::activated, this, [this] { readyRead(); });
    QObject::connect(writeNotifier_, &QSocketNotifier::activated, this, [this] { readyWrite(); });
}

void NetStream::connected()
{
    if (!tls_) {
        state_ = State::ready;
        watch(true, !out_.isEmpty());
        if (onReady)
            onReady();
        return;
    }
    state_ = State::handshaking;
    ssl_ = tls_->isValid() ? SSL_new(tls_->handle()) : nullptr;
    BIO *bio = ssl_ ? BIO_new(socketMethod()) : nullptr;
    if (!bio) {
        finish(End::tlsFailed, true);
        return;
    }
    BIO_set_data(bio, &wire_);
    BIO_set_init(bio, 1);
    SSL_set_bio(ssl_, bio, bio);
    // The certificate must name the host as it was asked for: an IP literal
    // among its addresses, a name among its names (the name also goes as SNI).
    const QByteArray host = host_.toLatin1();
    bool named = false;
    if (!hostIsAddress_) {
        SSL_set_hostflags(ssl_, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        named = SSL_set1_host(ssl_, host.constData()) == 1 && SSL_set_tlsext_host_name(ssl_, host.constData()) == 1;
    } else {
        named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl_), host.constData()) == 1;
    }
    if (!named) {
        finish(End::tlsFailed, true);
        return;
    }
    SSL_set_connect_state(ssl_);
    handshake();
}

void NetStream::handshake()
{
    ERR_clear_error();
    const int r = SSL_do_handshake(ssl_);
    if (r == 1) {
        state_ = State::ready;
        watch(true, !out_.isEmpty());
        if (onReady)
            onReady();
        return;
    }
    switch (SSL_get_error(ssl_, r)) {
    case SSL_ERROR_WANT_READ: watch(true, false); return;
    case SSL_ERROR_WANT_WRITE: watch(true, true); return;
    default: break;
    }
    ERR_clear_error();
    finish(wire_.hungUp ? End::cut : End::tlsFailed, true);
}

void NetStream::readyRead()
{
    switch (state_) {
    case State::handshaking: handshake(); return;
    case State::ready:
        if (!out_.isEmpty())
            flush();
        if (state_ == State::ready && onReadable)
            onReadable();
        return;
    default: return;
    }
}

void NetStream::readyWrite()
{
    switch (state_) {
    case State::connecting: {
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(wire_.fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            connected();
        else
            connectNext();
        return;
    }
    case State::handshaking: handshake(); return;
    case State::ready:
        flush();
        if (readWantsWrite_ && state_ == State::ready) {
            readWantsWrite_ = false;
            watch(true, !out_.isEmpty());
            if (onReadable)
                onReadable();
        }
        return;
    default: return;
    }
}

qint64 NetStream::read(char *into, qint64 max)
{
    if (state_ != State::ready)
        return state_ == State::ended ? -1 : 0;
    if (max <= 0)
        return 0;
    if (!ssl_) {
        ssize_t n;
        do
            n = ::recv(wire_.fd, into, size_t(max), 0);
        while (n < 0 && errno == EINTR);
        if (n > 0)
            return n;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        finish(n == 0 ? End::closed : End::cut, false);
        return -1;
    }
    ERR_clear_error();
    const int n = SSL_read(ssl_, into, int(std::min<qint64>(max, INT_MAX)));
    if (n > 0)
        return n;
    switch (SSL_get_error(ssl_, n)) {
    case SSL_ERROR_WANT_READ: return 0;
    case SSL_ERROR_WANT_WRITE:
        readWantsWrite_ = true;
        watch(true, true);
        return 0;
    case SSL_ERROR_ZERO_RETURN: finish(End::closed, false); return -1;
    default:
        // Without the peer's close alert the end may be an attacker's: never
        // an orderly close.
        ERR_clear_error();
        finish(End::cut, false);
        return -1;
    }
}

void NetStream::write(QByteArrayView bytes)
{
    out_.append(bytes.data(), bytes.size());
    if (state_ == State::ready)
        flush();
}

void NetStream::flush()
{
    while (!out_.isEmpty()) {
        qint64 n;
        bool blocked = false;
        if (ssl_) {
            ERR_clear_error();
            n = SSL_write(ssl_, out_.constData(), int(std::min<qsizetype>(out_.size(), INT_MAX)));
            if (n <= 0) {
                const int error = SSL_get_error(ssl_, int(n));
                blocked = error == SSL_ERROR_WANT_WRITE || error == SSL_ERROR_WANT_READ;
                ERR_clear_error();
            }
        } else {
            do
                n = ::send(wire_.fd, out_.constData(), size_t(out_.size()), MSG_NOSIGNAL);
            while (n < 0 && errno == EINTR);
            blocked = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        if (blocked) {
            watch(true, true);
            return;
        }
        if (n <= 0) {
            finish(End::cut, true);
            return;
        }
        out_.remove(0, qsizetype(n));
    }
    watch(true, readWantsWrite_);
}

void NetStream::watch(bool read, bool write)
{
    if (readNotifier_)
        readNotifier_->setEnabled(read);
    if (writeNotifier_)
        writeNotifier_->setEnabled(write);
}

void NetStream::close()
{
    onReady = nullptr;
    onReadable = nullptr;
    onEnded = nullptr;
    lookup_.reset();
    if (state_ != State::ended) {
        state_ = State::ended;
        end_ = End::closed;
    }
    release();
}

void NetStream::finish(End end, bool tell)
{
    if (state_ == State::ended)
        return;
    state_ = State::ended;
    end_ = end;
    release();
    if (tell)
        QMetaObject::invokeMethod(this, [this] {
            if (onEnded)
                onEnded(end_);
        }, Qt::QueuedConnection);
}

void NetStream::release()
{
    for (QSocketNotifier *n : {readNotifier_, writeNotifier_}) {
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    readNotifier_ = writeNotifier_ = nullptr;
    if (ssl_) {
        SSL_free(ssl_);  // and its socket calls with it
        ssl_ = nullptr;
    }
    if (wire_.fd >= 0)
        ::close(wire_.fd);
    wire_ = {};
    readWantsWrite_ = false;
}
