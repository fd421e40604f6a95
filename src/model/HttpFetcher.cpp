#include "model/HttpFetcher.h"

#include "model/Text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

namespace {
constexpr int kMaxRedirects = 10;
// Qt buffers no more than this between two reads of ours.
constexpr qint64 kReadBuffer = 256 * 1024;
// How long the download thread sleeps between two looks while a download runs:
// short beside a refresh, long beside the network thread's pieces of 4 KB.
constexpr unsigned long kLookEveryMs = 25;
}  // namespace

// The downloads themselves, on the download thread.
class HttpFetcher::Downloads final : public QObject {
public:
    explicit Downloads(const HttpOptions &options, HttpFetcher *owner);
    ~Downloads() override;
    void start(quint64 id, const QNetworkRequest &request);

private:
    struct Transfer {
        quint64 id = 0;
        QByteArray body;
        QTimer idle;
        QTimer total;
    };
    void finish(QNetworkReply *reply, HttpResult result);
    void finishFromReply(QNetworkReply *reply);

    const HttpOptions options_;
    HttpFetcher *const owner_;  // outlives this: it waits for this thread to end
    QNetworkAccessManager *manager_;
    std::unordered_map<QNetworkReply *, std::unique_ptr<Transfer>> transfers_;
    // Runs at every turn of the loop while a download is on its way and sleeps
    // there: the pieces that came meanwhile are then handled in one go.
    QTimer *pace_;  // a child, so it moves to the download thread with this
};

QString HttpResult::describe(Failure failure)
{
    switch (failure) {
    case Failure::none: return QString();
    case Failure::cannotConnect: return Mivora::tr("could not connect to the server");
    case Failure::hostNotFound: return Mivora::tr("server not found");
    case Failure::timedOut: return Mivora::tr("the request timed out");
    case Failure::secureConnectionFailed: return Mivora::tr("a secure connection could not be made");
    case Failure::insecureRedirect: return Mivora::tr("redirected to an address that is not https");
    case Failure::tooManyRedirects: return Mivora::tr("too many redirects");
    case Failure::tooLarge: return Mivora::tr("the feed is larger than 5 MB");
    case Failure::incomplete: return Mivora::tr("the download was cut off before its end");
    case Failure::other: break;
    }
    return Mivora::tr("the download failed");
}

HttpFetcher::HttpFetcher(HttpOptions options, QObject *parent) : QObject(parent), options_(std::move(options)) {}

HttpFetcher::~HttpFetcher()
{
    if (!thread_)
        return;
    // Nobody is called back: the owner is going away. The downloads are ended
    // on their own thread, then the thread; results already posted go with this object.
    QMetaObject::invokeMethod(downloads_, [downloads = downloads_] { delete downloads; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void HttpFetcher::get(const QUrl &url, const Headers &headers, Callback done)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // A body of announced length goes straight into one buffer of that size on
    // Qt's network thread, instead of chunk by chunk through both threads' queues.
    request.setAttribute(QNetworkRequest::MaximumDownloadBufferSizeAttribute, options_.maxBodyBytes);
    if (!options_.userAgent.isEmpty())
        request.setRawHeader("User-Agent", options_.userAgent);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!options_.extraTrustedCertificates.isEmpty())
        tls.addCaCertificates(options_.extraTrustedCertificates);
    request.setSslConfiguration(tls);

    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("HttpFetcher"));
        downloads_ = new Downloads(options_, this);
        downloads_->moveToThread(thread_);
        thread_->start();
    }
    const quint64 id = ++lastId_;
    callbacks_.emplace(id, std::move(done));
    QMetaObject::invokeMethod(downloads_, [downloads = downloads_, id, request] { downloads->start(id, request); });
}

void HttpFetcher::deliver(quint64 id, HttpResult result)
{
    const auto it = callbacks_.find(id);
    if (it == callbacks_.end())
        return;
    Callback done = std::move(it->second);
    callbacks_.erase(it);
    if (done)
        done(std::move(result));
}

HttpFetcher::Downloads::Downloads(const HttpOptions &options, HttpFetcher *owner)
    : options_(options), owner_(owner), manager_(new QNetworkAccessManager(this)), pace_(new QTimer(this))
{
    manager_->setCache(nullptr);
    manager_->setAutoDeleteReplies(false);
    pace_->setInterval(0);
    connect(pace_, &QTimer::timeout, this, [] { QThread::msleep(kLookEveryMs); });
}

HttpFetcher::Downloads::~Downloads()
{
    auto transfers = std::move(transfers_);
    for (auto &[reply, transfer] : transfers) {
        reply->disconnect(this);
        reply->abort();
        delete reply;
    }
}

void HttpFetcher::Downloads::start(quint64 id, const QNetworkRequest &request)
{
    QNetworkReply *reply = manager_->get(request);
    reply->setReadBufferSize(kReadBuffer);
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    Transfer *t = transfer.get();
    transfers_.emplace(reply, std::move(transfer));
    if (!pace_->isActive())
        pace_->start();

    const auto timedOut = [this, reply] {
        HttpResult r;
        r.failure = HttpResult::Failure::timedOut;
        finish(reply, std::move(r));
    };
    t->idle.setSingleShot(true);
    t->total.setSingleShot(true);
    connect(&t->idle, &QTimer::timeout, this, timedOut);
    connect(&t->total, &QTimer::timeout, this, timedOut);
    t->idle.start(options_.idleTimeout);
    t->total.start(options_.totalTimeout);

    const auto tooLarge = [this, reply] {
        HttpResult r;
        r.failure = HttpResult::Failure::tooLarge;
        finish(reply, std::move(r));
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, t, tooLarge] {
        t->idle.start(options_.idleTimeout);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > options_.maxBodyBytes)
            tooLarge();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, t, tooLarge] {
        t->idle.start(options_.idleTimeout);
        // Held whole in Qt's buffer of the announced length: taken in one piece at the end.
        if (reply->attribute(QNetworkRequest::DownloadBufferAttribute).isValid())
            return;
        if (t->body.size() + reply->bytesAvailable() > options_.maxBodyBytes) {
            tooLarge();
            return;
        }
        t->body.append(reply->readAll());
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finishFromReply(reply); });
}

void HttpFetcher::Downloads::finishFromReply(QNetworkReply *reply)
{
    const auto it = transfers_.find(reply);
    if (it == transfers_.end())
        return;
    Transfer &t = *it->second;
    HttpResult r;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    using E = QNetworkReply::NetworkError;
    const E error = reply->error();
    // Qt reports an HTTP error status as a content, protocol or server error
    // (codes from 200 up); below that the transfer itself broke.
    const bool redirectRefused = error == E::InsecureRedirectError || error == E::TooManyRedirectsError;
    const bool transportBroke = error != E::NoError && int(error) < 200 && !redirectRefused &&
                                error != E::OperationCanceledError && error != E::SslHandshakeFailedError;
    if (status.isValid() && !transportBroke && !redirectRefused) {
        // An HTTP answer, error statuses included; the caller judges the status.
        if (t.body.size() + reply->bytesAvailable() > options_.maxBodyBytes) {
            r.failure = HttpResult::Failure::tooLarge;
        } else {
            t.body.append(reply->readAll());
            r.status = status.toInt();
            r.body = std::move(t.body);
            r.etag = reply->rawHeader("ETag");
            r.lastModified = reply->rawHeader("Last-Modified");
            // A body shorter than announced was cut off, whatever the socket said.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            const bool bodyExpected = r.status >= 200 && r.status != 204 && r.status != 304;
            if (bodyExpected && length.isValid() && reply->rawHeader("Content-Encoding").isEmpty() &&
                r.body.size() < length.toLongLong()) {
                r = HttpResult{};
                r.failure = HttpResult::Failure::incomplete;
            }
        }
    } else if (status.isValid() && transportBroke) {
        // The answer began but the connection broke before its end.
        r.failure = HttpResult::Failure::incomplete;
    } else {
        switch (error) {
        case E::NoError: r.failure = HttpResult::Failure::other; break;
        case E::ConnectionRefusedError:
        case E::RemoteHostClosedError:
        case E::NetworkSessionFailedError:
        case E::TemporaryNetworkFailureError:
        case E::UnknownNetworkError: r.failure = HttpResult::Failure::cannotConnect; break;
        case E::HostNotFoundError: r.failure = HttpResult::Failure::hostNotFound; break;
        case E::TimeoutError: r.failure = HttpResult::Failure::timedOut; break;
        case E::SslHandshakeFailedError: r.failure = HttpResult::Failure::secureConnectionFailed; break;
        case E::InsecureRedirectError: r.failure = HttpResult::Failure::insecureRedirect; break;
        case E::TooManyRedirectsError: r.failure = HttpResult::Failure::tooManyRedirects; break;
        default: r.failure = HttpResult::Failure::other; break;
        }
    }
    finish(reply, std::move(r));
}

void HttpFetcher::Downloads::finish(QNetworkReply *reply, HttpResult result)
{
    const auto it = transfers_.find(reply);
    if (it == transfers_.end())
        return;
    const quint64 id = it->second->id;
    transfers_.erase(it);
    reply->disconnect(this);
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
    if (transfers_.empty())
        pace_->stop();
    QMetaObject::invokeMethod(owner_, [owner = owner_, id, result = std::move(result)]() mutable {
        owner->deliver(id, std::move(result));
    });
}
