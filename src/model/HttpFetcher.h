#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

class QNetworkAccessManager;
class QNetworkReply;

// How one kind of download behaves. The defaults are those of calendar feeds.
struct HttpOptions {
    std::chrono::milliseconds idleTimeout{30000};   // no byte for this long ends the transfer
    std::chrono::milliseconds totalTimeout{45000};  // the whole transfer, body included
    qint64 maxBodyBytes = 5242880;                  // held while the body arrives, never more
    QByteArray userAgent;                           // empty: no header of our own
    // Tests only: certificates trusted beside the system's (a loopback server's own).
    QList<QSslCertificate> extraTrustedCertificates;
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

    bool succeeded() const { return failure == Failure::none; }
    // A short translated description of the failure, without any address.
    static QString describe(Failure failure);
};

// One GET at a time per call, over TLS 1.2 or later with the peer verified, no
// cookies, no cache, and redirects only to addresses at least as safe.
// Connections stay open between calls where the server allows it. Results
// arrive on the main thread; a fetcher destroyed first calls back nobody.
class HttpFetcher final : public QObject {
public:
    explicit HttpFetcher(HttpOptions options, QObject *parent = nullptr);
    ~HttpFetcher() override;

    using Callback = std::function<void(HttpResult)>;
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    void get(const QUrl &url, Callback done) { get(url, {}, std::move(done)); }
    // With request headers of the caller's, e.g. If-None-Match.
    void get(const QUrl &url, const Headers &headers, Callback done);

    const HttpOptions &options() const { return options_; }

private:
    struct Transfer;
    void finish(QNetworkReply *reply, HttpResult result);
    void finishFromReply(QNetworkReply *reply);

    HttpOptions options_;
    QNetworkAccessManager *manager_;
    std::unordered_map<QNetworkReply *, std::unique_ptr<Transfer>> transfers_;
};
