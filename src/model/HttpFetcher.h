#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QThread;

// A gzip body made whole again, by whoever links the compression library.
struct Inflated {
    QByteArray body;
    bool whole = true;      // false: not a complete gzip stream
    bool tooLarge = false;  // would grow past the limit it was given
};
using GzipInflater = std::function<Inflated(const QByteArray &gzip, qint64 maxBytes)>;

// How one kind of download behaves. The defaults are those of calendar feeds.
struct HttpOptions {
    std::chrono::milliseconds idleTimeout{30000};   // no byte for this long ends the transfer
    std::chrono::milliseconds totalTimeout{45000};  // the whole transfer, body included
    qint64 maxBodyBytes = 5242880;                  // held while the body arrives, never more
    QByteArray userAgent;                           // empty: no header of our own
    // Set: answers may come compressed with gzip (a tenth of a feed's bytes).
    GzipInflater inflateGzip;
    // Tests only: certificates (PEM) trusted beside the system's (a loopback server's own).
    QList<QByteArray> extraTrustedCertificates;
};

// A body as it came over the wire (compressed or not), by its length and a
// 64-bit hash of it: bodies with equal digests are taken as the same. (One pass
// over the body: a second hash would cost as much again at every refresh.)
struct BodyDigest {
    qsizetype size = 0;
    quint64 hash = 0;
    static BodyDigest of(QByteArrayView body)
    {
        return {body.size(), quint64(qHashBits(body.data(), size_t(body.size()), 0x6d69766f72613130))};
    }
    bool operator==(const BodyDigest &) const = default;
};

// What became of one GET. Failure texts are built from the kind and the host
// by the caller, never from Qt's error string, which holds the whole address.
struct HttpResult {
    enum class Failure {
        none,
        cannotConnect,
        hostNotFound,
        timedOut,
        secureConnectionFailed,
        insecureRedirect,
        tooManyRedirects,
        tooLarge,
        incomplete,  // the answer began but ended short
        other,
    };
    Failure failure = Failure::none;
    int status = 0;  // the HTTP status when a response arrived
    QByteArray body;
    // The validators of the answer, for a conditional request next time.
    QByteArray etag;
    QByteArray lastModified;
    BodyDigest digest;       // of a successful (2xx) answer's body as it came
    bool unchanged = false;  // the digest was the one the caller knew: no body is handed back

    bool succeeded() const { return failure == Failure::none; }
    // A short translated description of the failure, without any address.
    static QString describe(Failure failure);
};

// One GET as the download thread is asked for it.
struct DownloadRequest {
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    quint64 id = 0;
    QUrl url;
    Headers headers;
    std::optional<BodyDigest> known;  // of the body the caller holds
    bool quietMayWait = false;        // see HttpFetcher::get
};

class DownloadEngine;

// One GET per call, over TLS 1.2 or later with the peer verified, no cookies,
// no cache, and redirects only to addresses at least as safe. Connections stay
// open between calls where the server allows it. Results arrive on the thread
// that asked; a fetcher destroyed first calls back nobody.
//
// Downloads run on a thread of their own, made at the first request, over
// HTTP/1.1 connections of that thread: each carries one request at a time, so
// downloads asked together run side by side and a connection that breaks ends
// only its own. While any runs, the thread looks at its connections every few
// tens of milliseconds instead of waking for each piece that arrives.
class HttpFetcher final : public QObject {
public:
    explicit HttpFetcher(HttpOptions options, QObject *parent = nullptr);
    ~HttpFetcher() override;

    using Callback = std::function<void(HttpResult)>;
    using Headers = DownloadRequest::Headers;
    void get(const QUrl &url, Callback done) { get(url, {}, std::move(done)); }
    // With request headers of the caller's, e.g. If-None-Match.
    void get(const QUrl &url, const Headers &headers, Callback done) { get(url, headers, std::nullopt, std::move(done)); }
    // With the digest of the body the caller holds: the same body again comes
    // back `unchanged`, neither unpacked nor handed over. With `quietMayWait`,
    // such a quiet answer (or a 304) does not wake the caller's thread: it waits
    // there for deliverWaiting(), or goes with the next answer that does wake it.
    void get(const QUrl &url, const Headers &headers, std::optional<BodyDigest> known, Callback done,
             bool quietMayWait = false);
    // Calls back now every quiet answer that was let wait.
    void deliverWaiting();
    // Whether quiet answers may wait at all (they may by default); from false on,
    // none waits, whatever its request said.
    void letQuietAnswersWait(bool allowed);

    // A request asked again and again on the download thread alone.
    struct Repeated {
        QUrl url;
        Headers headers;
        BodyDigest known;  // of the body the caller holds
    };
    // Asks these at once and then every interval, for as long as each answers
    // "the same as before" (the body of its digest, or a 304): meanwhile nothing
    // reaches this thread. The first other answer, a failure included, ends the
    // asking and calls changed here. Replaces any asking before; a round still
    // out when the next is due makes that one wait for the one after.
    void repeatWhileQuiet(std::vector<Repeated> requests, std::chrono::milliseconds interval,
                          std::function<void()> changed);
    // Ends the asking without calling changed.
    void stopRepeating();

    const HttpOptions &options() const { return options_; }

    // While one lives, requests are held and then handed to the download thread
    // together: one wake of that thread for a burst instead of one per request.
    class Batch {
    public:
        explicit Batch(HttpFetcher &fetcher) : fetcher_(fetcher) { ++fetcher_.batches_; }
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        HttpFetcher &fetcher_;
    };

    // The engine the download thread makes for itself: by default the network
    // module's, loaded there at the first download (OpenSSL stays out
    // of the start and off the main thread); tests link an engine in instead.
    using EngineMaker = DownloadEngine *(*)(const HttpOptions &options,
                                            std::function<void(std::vector<std::pair<quint64, HttpResult>>)> deliver);
    static void useEngine(EngineMaker make);

private:
    class Downloads;
    using Request = DownloadRequest;
    void startThread();
    void send(std::vector<Request> requests);
    void deliver(std::vector<std::pair<quint64, HttpResult>> results);
    void repeatedChanged(quint64 order);

    HttpOptions options_;
    // Quiet answers let wait, put here by the download thread.
    struct Waiting;
    const std::unique_ptr<Waiting> waiting_;
    QThread *thread_ = nullptr;
    Downloads *downloads_ = nullptr;  // lives on thread_
    quint64 lastId_ = 0;
    std::unordered_map<quint64, Callback> callbacks_;
    int batches_ = 0;
    std::vector<Request> held_;  // asked while a batch lives
    quint64 repeatOrder_ = 0;  // the asking now, or the last one
    bool repeating_ = false;
    std::function<void()> repeatChanged_;
};
