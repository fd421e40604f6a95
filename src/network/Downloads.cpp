#include "network/Downloads.h"

#include "network/NetStream.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {
constexpr int kMaxRedirects = 10;
// How long the download thread sleeps between two looks while a download runs:
// short beside a refresh, long enough that what several answers sent meanwhile
// is taken in one go.
constexpr unsigned long kLookEveryMs = 25;
// Connections at once to one server, as browsers keep; more downloads wait their turn.
constexpr int kConnectionsPerServer = 6;
// Status line and headers of one answer, at most.
constexpr qsizetype kMaxHeadBytes = 64 * 1024;
// Read at once where the answer does not say how much is due (a head, a chunk's
// size line, a body that ends with the connection): one TLS record.
constexpr qint64 kReadPiece = 16384;

int defaultPort(const QUrl &url) { return url.scheme() == QLatin1String("https") ? 443 : 80; }

// The connections that may carry a request to this address.
QString serverOf(const QUrl &url)
{
    return url.scheme() + QLatin1String("://") + url.host() + QLatin1Char(':') + QString::number(url.port(defaultPort(url)));
}

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// The downloads themselves, on the download thread: HTTP/1.1 over connections
// of their own, each carrying one request at a time and kept open for the next
// where the server allows it. A connection that breaks takes only its own
// download with it.
class Downloads final : public QObject, public DownloadEngine {
public:
    Downloads(const HttpOptions &options, Deliver deliver);
    ~Downloads() override;
    void start(std::vector<DownloadRequest> requests) override;

private:
    using Headers = DownloadRequest::Headers;
    struct Connection;
    struct Transfer {
        quint64 id = 0;
        QUrl url;  // the current address, after redirects
        Headers headers;
        std::optional<BodyDigest> known;  // of the body the caller holds
        int redirects = 0;
        bool retried = false;  // once on a new connection when a kept one was found closed
        Connection *connection = nullptr;
        // Set for the idle time-out when the download gets underway; when it runs
        // out, the download has timed out only if no byte came for that long
        // (cheaper than restarting it at every read).
        QTimer idle;
        QElapsedTimer sinceByte;
        QTimer total;
        // The answer as it arrives.
        bool answering = false;  // a byte of it came
        bool headRead = false;
        int status = 0;
        bool keepAlive = true;
        enum class Framing { length, chunked, close } framing = Framing::length;
        enum class Chunk { size, data, dataEnd, trailer } chunk = Chunk::size;
        qint64 left = 0;  // of the body (length) or of the current chunk
        QByteArray location;
        QByteArray etag;
        QByteArray lastModified;
        bool gzip = false;  // the body is gzip-coded
        QByteArray body;
    };
    struct Connection {
        QString server;
        NetStream *stream = nullptr;
        QByteArray in;  // read, not yet taken
        Transfer *transfer = nullptr;
        bool ready = false;  // connected, and encrypted where asked
        bool used = false;   // has answered before
    };
    enum class Parse { more, done, failed };

    void dispatch(Transfer *t);
    void startWaiting();
    void connect(Transfer *t);
    void send(Connection *c);
    bool readable(Connection *c);
    qint64 readStraight(Connection *c, Transfer &t, HttpResult::Failure &failure);
    qint64 readForParser(Connection *c);
    void idleRanOut(Transfer *t);
    void closed(Connection *c, NetStream::End end);
    Parse parse(Connection *c, HttpResult::Failure &failure);
    Parse parseHead(Transfer &t, QByteArray &in, HttpResult::Failure &failure);
    Parse parseBody(Transfer &t, QByteArray &in, HttpResult::Failure &failure);
    void answered(Transfer *t);
    void drop(Connection *c);
    void fail(Transfer *t, HttpResult::Failure failure);
    void finish(Transfer *t, HttpResult result);
    void handOver(size_t count);

    const HttpOptions options_;
    const Deliver deliver_;
    TlsContext tls_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::unordered_map<quint64, std::unique_ptr<Transfer>> transfers_;
    std::deque<Transfer *> waiting_;
    // Results not yet handed to the asking thread: all of them when the last
    // download ends, else those that waited a whole turn, before the pace
    // sleeps. (Answers that come at once would otherwise be split across two
    // hand-overs, two wakes of the asking thread, by where the first look fell.)
    std::vector<std::pair<quint64, HttpResult>> finished_;
    size_t ripe_ = 0;  // how many of finished_, from the front, waited a whole turn
    // Runs at every turn of the loop while a download is on its way and sleeps
    // there: what came meanwhile, on every connection, is then handled in one go.
    QTimer *pace_;  // a child, so it moves to the download thread with this
};

}  // namespace

Downloads::Downloads(const HttpOptions &options, Deliver deliver)
    : options_(options), deliver_(std::move(deliver)), tls_(options.extraTrustedCertificates), pace_(new QTimer(this))
{
    pace_->setInterval(0);
    QObject::connect(pace_, &QTimer::timeout, this, [this] {
        handOver(ripe_);
        ripe_ = finished_.size();
        QThread::msleep(kLookEveryMs);
    });
}

Downloads::~Downloads()
{
    for (const auto &c : connections_)
        c->stream->close();
}

void Downloads::start(std::vector<DownloadRequest> requests)
{
    std::vector<Transfer *> started;
    for (DownloadRequest &request : requests) {
        auto transfer = std::make_unique<Transfer>();
        Transfer *t = transfer.get();
        t->id = request.id;
        t->url = std::move(request.url);
        t->headers = std::move(request.headers);
        t->known = request.known;
        transfers_.emplace(t->id, std::move(transfer));
        t->idle.setSingleShot(true);
        t->total.setSingleShot(true);
        QObject::connect(&t->idle, &QTimer::timeout, this, [this, t] { idleRanOut(t); });
        QObject::connect(&t->total, &QTimer::timeout, this, [this, t] { fail(t, HttpResult::Failure::timedOut); });
        started.push_back(t);
    }
    if (!pace_->isActive())
        pace_->start();
    // All are known before any is dispatched: one that fails at once must not
    // end the turn (and hand over) while the others are not counted yet.
    for (Transfer *t : started)
        dispatch(t);
}

// Onto a kept connection to its server, a new one, or the queue when the server has enough.
void Downloads::dispatch(Transfer *t)
{
    const QString scheme = t->url.scheme().toLower();
    if ((scheme != QLatin1String("https") && scheme != QLatin1String("http")) || t->url.host().isEmpty()) { fail(t, HttpResult::Failure::other);
        return;
    }
    t->url.setScheme(scheme);
    const QString server = serverOf(t->url);
    // The clocks run from the moment the download has a connection: waiting for
    // its turn behind a server's slow answers is not the download being slow.
    const auto underway = [this, t] {
        t->sinceByte.start();
        t->idle.start(options_.idleTimeout);
        if (!t->total.isActive())
            t->total.start(options_.totalTimeout);
    };
    int open = 0;
    for (const auto &c : connections_) {
        if (c->server != server)
            continue;
        if (!c->transfer && c->ready) {
            underway();
            c->transfer = t;
            t->connection = c.get();
            send(c.get());
            return;
        }
        ++open;
    }
    if (open >= kConnectionsPerServer) {
        t->idle.stop();
        waiting_.push_back(t);
        return;
    }
    underway();
    connect(t);
}

void Downloads::startWaiting()
{
    auto waiting = std::exchange(waiting_, {});
    for (Transfer *t : waiting)
        dispatch(t);
}

// A new connection for the download, which it carries first. (Its signals may
// already end the download.)
void Downloads::connect(Transfer *t)
{
    const QUrl &url = t->url;
    auto connection = std::make_unique<Connection>();
    Connection *c = connection.get();
    c->server = serverOf(url);
    c->transfer = t;
    t->connection = c;
    const bool secure = url.scheme() == QLatin1String("https");
    c->stream = new NetStream(secure ? &tls_ : nullptr, this);
    connections_.push_back(std::move(connection));
    c->stream->onReady = [this, c] {
        c->ready = true;
        if (c->transfer)
            send(c);
    };
    c->stream->onReadable = [this, c] { readable(c); };
    c->stream->onEnded = [this, c](NetStream::End end) { closed(c, end); };
    c->stream->open(url.host(QUrl::FullyEncoded), quint16(url.port(defaultPort(url))));
}

void Downloads::send(Connection *c)
{
    Transfer &t = *c->transfer;
    const QUrl &url = t.url;
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1 && url.port() != defaultPort(url))
        host += ':' + QByteArray::number(url.port());
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (!options_.userAgent.isEmpty())
        request += "User-Agent: " + options_.userAgent + "\r\n";
    if (options_.inflateGzip)
        request += "Accept-Encoding: gzip\r\n";
    // Credentials written into the address go only over a secure connection.
    if (!url.userName().isEmpty() && url.scheme() == QLatin1String("https"))
        request += "Authorization: Basic " +
                   (url.userName(QUrl::FullyDecoded) + QLatin1Char(':') + url.password(QUrl::FullyDecoded)).toUtf8().toBase64() +
                   "\r\n";
    for (const auto &[name, value] : t.headers)
        request += name + ": " + value + "\r\n";
    request += "\r\n";
    t.answering = t.headRead = false;
    t.body.clear();
    c->stream->write(request);
}

// What came on a connection, read until it has no more for now; false when
// the connection was let go meanwhile.
bool Downloads::readable(Connection *c)
{
    for (;;) {
        Transfer *t = c->transfer;
        HttpResult::Failure failure = HttpResult::Failure::none;
        const qint64 got = t && c->in.isEmpty() && t->headRead ? readStraight(c, *t, failure) : readForParser(c);
        if (failure != HttpResult::Failure::none) {
            fail(t, failure);
            return false;
        }
        if (got == 0) {
            if (c->in.isEmpty())
                c->in.clear();  // a kept connection holds no buffer while it waits
            return true;
        }
        if (got < 0) {
            closed(c, c->stream->end());
            return false;
        }
        if (!t) {
            drop(c);  // nothing was asked: a server that talks out of turn is not used again
            return false;
        }
        t->answering = true;
        t->sinceByte.start();
        switch (parse(c, failure)) {
        case Parse::more: continue;
        case Parse::failed: fail(t, failure); return false;
        case Parse::done: break;
        }
        // Kept for the next request when the server allows it and said no more than asked.
        c->transfer = nullptr;
        t->connection = nullptr;
        c->used = true;
        const bool keep = t->keepAlive && c->in.isEmpty();
        if (!keep)
            drop(c);
        answered(t);  // may give the kept connection its next request
        if (!keep)
            return false;
    }
}

// Body bytes decrypted straight to their place, never more than the body's
// framing says is due; what follows them (a chunk's end, the next chunk's
// size) is read for the parser. The count, 0 when nothing came, -1 at the end.
qint64 Downloads::readStraight(Connection *c, Transfer &t, HttpResult::Failure &failure)
{
    qint64 due = kReadPiece;
    switch (t.framing) {
    case Transfer::Framing::length: due = t.left; break;
    case Transfer::Framing::chunked: due = t.chunk == Transfer::Chunk::data ? t.left : 0; break;
    case Transfer::Framing::close: break;
    }
    if (due <= 0)
        return readForParser(c);  // a size line or the end of the answer
    const qsizetype at = t.body.size();
    // One byte past the limit is enough to know the body is too large.
    const qint64 n = std::min(due, options_.maxBodyBytes - at + 1);
    t.body.resize(at + qsizetype(n));
    const qint64 got = c->stream->read(t.body.data() + at, n);
    t.body.resize(at + qsizetype(std::max<qint64>(got, 0)));
    if (t.body.size() > options_.maxBodyBytes) {
        failure = HttpResult::Failure::tooLarge;
        return 0;
    }
    if (got > 0 && t.framing != Transfer::Framing::close)
        t.left -= got;
    if (t.framing == Transfer::Framing::chunked && t.left == 0)
        t.chunk = Transfer::Chunk::dataEnd;
    return got;
}

// A piece for the parser: a head, a chunk's size line, what follows an answer.
qint64 Downloads::readForParser(Connection *c)
{
    const qsizetype at = c->in.size();
    c->in.resize(at + kReadPiece);
    const qint64 got = c->stream->read(c->in.data() + at, kReadPiece);
    c->in.resize(at + qsizetype(std::max<qint64>(got, 0)));
    return got;
}

void Downloads::idleRanOut(Transfer *t)
{
    const qint64 quiet = t->sinceByte.elapsed();
    if (quiet < options_.idleTimeout.count())
        t->idle.start(std::chrono::milliseconds(options_.idleTimeout.count() - quiet));
    else
        fail(t, HttpResult::Failure::timedOut);
}

// The connection ended, by the server or by an error.
void Downloads::closed(Connection *c, NetStream::End end)
{
    Transfer *t = c->transfer;
    const bool wasUsed = c->used;
    if (t)
        t->connection = nullptr;
    c->transfer = nullptr;
    drop(c);
    if (!t) {
        startWaiting();
        return;
    }
    using End = NetStream::End;
    // A body without a length ends with the connection, but only when the
    // server ended it in order: a cut one is not whole.
    if (t->headRead && t->framing == Transfer::Framing::close && end == End::closed) {
        answered(t);
        return;
    }
    if (!t->answering && wasUsed && !t->retried && (end == End::closed || end == End::cut)) {
        // A kept connection the server had closed meanwhile: once more on a new one.
        t->retried = true;
        dispatch(t);
        return;
    }
    if (t->headRead && (t->status < 200 || t->status >= 300)) {
        // An error or a redirect says all in its head: a body cut short does not hide it.
        t->body.clear();
        answered(t);
        return;
    }
    if (t->headRead) {
        fail(t, HttpResult::Failure::incomplete);
        return;
    }
    switch (end) {
    case End::hostNotFound: fail(t, HttpResult::Failure::hostNotFound); return;
    case End::tlsFailed: fail(t, HttpResult::Failure::secureConnectionFailed); return;
    case End::cannotConnect:
    case End::closed:
    case End::cut: fail(t, HttpResult::Failure::cannotConnect); return;
    case End::none: break;
    }
    fail(t, HttpResult::Failure::other);
}

Downloads::Parse Downloads::parse(Connection *c, HttpResult::Failure &failure)
{
    Transfer &t = *c->transfer;
    while (!t.headRead) {
        const Parse head = parseHead(t, c->in, failure);
        if (head != Parse::done)
            return head;
    }
    return parseBody(t, c->in, failure);
}

// Status line and headers; an interim answer (1xx) is skipped.
Downloads::Parse Downloads::parseHead(Transfer &t, QByteArray &in, HttpResult::Failure &failure)
{
    qsizetype end = in.indexOf("\r\n\r\n");
    qsizetype skip = 4;
    const qsizetype bare = in.indexOf("\n\n");
    if (bare >= 0 && (end < 0 || bare < end)) {
        end = bare;
        skip = 2;
    }
    if (end < 0) {
        if (in.size() <= kMaxHeadBytes)
            return Parse::more;
        failure = HttpResult::Failure::other;
        return Parse::failed;
    }
    const QList<QByteArray> lines = in.left(end).split('\n');
    in.remove(0, end + skip);
    const QByteArray statusLine = lines.value(0).trimmed();
    bool ok = statusLine.startsWith("HTTP/1.") && statusLine.size() >= 12 && statusLine[8] == ' ';
    const int status = ok ? statusLine.mid(9, 3).toInt(&ok) : 0;
    if (!ok || status < 100) {
        failure = HttpResult::Failure::other;
        return Parse::failed;
    }
    if (status < 200)
        return Parse::done;  // not headRead: the real answer follows
    t.status = status;
    t.keepAlive = statusLine.startsWith("HTTP/1.1");
    t.location.clear();
    t.etag.clear();
    t.lastModified.clear();
    t.gzip = false;
    std::optional<qint64> length;
    bool chunked = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            const qint64 n = value.toLongLong(&ok);
            if (!ok || n < 0) { failure = HttpResult::Failure::other;
                return Parse::failed;
            }
            length = n;
        } else if (name == "transfer-encoding") {
            chunked = value.toLower().endsWith("chunked");
        } else if (name == "connection") {
            const QByteArray v = value.toLower();
            if (v.contains("close"))
                t.keepAlive = false;
            else if (v.contains("keep-alive"))
                t.keepAlive = true;
        } else if (name == "location") {
            t.location = value;
        } else if (name == "etag") {
            t.etag = value;
        } else if (name == "last-modified") {
            t.lastModified = value;
        } else if (name == "content-encoding") {
            const QByteArray v = value.toLower();
            t.gzip = v == "gzip" || v == "x-gzip";
        }
    }
    t.headRead = true;
    t.chunk = Transfer::Chunk::size;
    if (status == 204 || status == 304) {
        t.framing = Transfer::Framing::length;
        t.left = 0;
    } else if (chunked) {
        t.framing = Transfer::Framing::chunked;
    } else if (length) {
        if (*length > options_.maxBodyBytes) {
            failure = HttpResult::Failure::tooLarge;
            return Parse::failed;
        }
        t.framing = Transfer::Framing::length;
        t.left = *length;
        t.body.reserve(*length);
    } else {
        t.framing = Transfer::Framing::close;
        t.keepAlive = false;
    }
    return Parse::done;
}

Downloads::Parse Downloads::parseBody(Transfer &t, QByteArray &in, HttpResult::Failure &failure)
{
    const auto take = [&](qsizetype n) {
        if (t.body.size() + n > options_.maxBodyBytes) {
            failure = HttpResult::Failure::tooLarge;
            return false;
        }
        t.body.append(in.constData(), n);
        in.remove(0, n);
        return true;
    };
    switch (t.framing) {
    case Transfer::Framing::close:
        return take(in.size()) ? Parse::more : Parse::failed;
    case Transfer::Framing::length: {
        const qsizetype n = qsizetype(std::min<qint64>(t.left, in.size()));
        if (!take(n))
            return Parse::failed;
        t.left -= n;
        return t.left == 0 ? Parse::done : Parse::more;
    }
    case Transfer::Framing::chunked: break;
    }
    for (;;) {
        switch (t.chunk) {
        case Transfer::Chunk::data: {
            const qsizetype n = qsizetype(std::min<qint64>(t.left, in.size()));
            if (!take(n))
                return Parse::failed;
            t.left -= n;
            if (t.left > 0)
                return Parse::more;
            t.chunk = Transfer::Chunk::dataEnd;
            break;
        }
        case Transfer::Chunk::size:
        case Transfer::Chunk::dataEnd:
        case Transfer::Chunk::trailer: {
            const qsizetype eol = in.indexOf('\n');
            if (eol < 0) {
                if (in.size() <= kMaxHeadBytes)
                    return Parse::more;
                failure = HttpResult::Failure::incomplete;
                return Parse::failed;
            }
            const QByteArray line = in.left(eol).trimmed();
            in.remove(0, eol + 1);
            if (t.chunk == Transfer::Chunk::dataEnd) {
                t.chunk = Transfer::Chunk::size;
            } else if (t.chunk == Transfer::Chunk::trailer) {
                if (line.isEmpty())
                    return Parse::done;
            } else {
                bool ok = false;
                const qsizetype extension = line.indexOf(';');
                const qint64 size = (extension < 0 ? line : line.left(extension)).trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0) {
                    failure = HttpResult::Failure::incomplete;
                    return Parse::failed;
                }
                t.left = size;
                t.chunk = size == 0 ? Transfer::Chunk::trailer : Transfer::Chunk::data;
            }
            break;
        }
        }
    }
}

// A whole answer: given back, or followed when it sends elsewhere.
void Downloads::answered(Transfer *t)
{
    if (isRedirect(t->status) && !t->location.isEmpty()) {
        const QUrl next = t->url.resolved(QUrl::fromEncoded(t->location));
        if (++t->redirects > kMaxRedirects) {
            fail(t, HttpResult::Failure::tooManyRedirects);
        } else if (t->url.scheme() == QLatin1String("https") && next.scheme().toLower() != QLatin1String("https")) {
            fail(t, HttpResult::Failure::insecureRedirect);
        } else {
            t->url = next;
            t->retried = false;
            t->sinceByte.start();
            t->idle.start(options_.idleTimeout);
            dispatch(t);
            startWaiting();
        }
        return;
    }
    HttpResult r;
    r.status = t->status;
    if (t->status >= 200 && t->status < 300)
        r.digest = BodyDigest::of(t->body);
    // A body the caller holds already is not unpacked again.
    r.unchanged = t->known && r.digest.size > 0 && *t->known == r.digest;
    if (!r.unchanged)
        r.body = std::move(t->body);
    if (t->gzip && options_.inflateGzip && !r.body.isEmpty()) {
        Inflated plain = options_.inflateGzip(r.body, options_.maxBodyBytes);
        if (plain.tooLarge || !plain.whole) {
            fail(t, plain.tooLarge ? HttpResult::Failure::tooLarge : HttpResult::Failure::incomplete);
            return;
        }
        r.body = std::move(plain.body);
    }
    r.etag = t->etag;
    r.lastModified = t->lastModified;
    finish(t, std::move(r));
}

void Downloads::drop(Connection *c)
{
    // Its own call may be under way: it goes when the loop comes back.
    c->stream->close();
    c->stream->deleteLater();
    const auto it = std::find_if(connections_.begin(), connections_.end(), [c](const auto &k) { return k.get() == c; });
    if (it != connections_.end())
        connections_.erase(it);
}

void Downloads::fail(Transfer *t, HttpResult::Failure failure)
{
    if (Connection *c = t->connection) {
        c->transfer = nullptr;
        t->connection = nullptr;
        drop(c);  // mid-answer: it cannot carry another
    }
    HttpResult r;
    r.failure = failure;
    finish(t, std::move(r));
}

void Downloads::finish(Transfer *t, HttpResult result)
{
    const quint64 id = t->id;
    std::erase(waiting_, t);
    transfers_.erase(id);  // t is gone from here
    finished_.emplace_back(id, std::move(result));
    if (transfers_.empty()) {
        pace_->stop();
        handOver(finished_.size());
    }
    startWaiting();
}

void Downloads::handOver(size_t count)
{
    if (count == 0)
        return;
    if (count == finished_.size()) {
        deliver_(std::exchange(finished_, {}));
    } else {
        const auto end = finished_.begin() + qsizetype(count);
        deliver_({std::make_move_iterator(finished_.begin()), std::make_move_iterator(end)});
        finished_.erase(finished_.begin(), end);
    }
    ripe_ = 0;
}

DownloadEngine *makeDownloads(const HttpOptions &options, DownloadEngine::Deliver deliver)
{
    return new Downloads(options, std::move(deliver));
}
