/*
 * Runs downloads on a thread of their own and brings the answers back to the fetcher's thread. get
 * numbers a request and keeps its callback; the request is posted to Downloads, which passes it to
 * an engine, and the results return through handOver and deliver, where the id finds the callback
 * again. Answers that report no change may be parked in Waiting until a later delivery or
 * deliverWaiting takes them. Repeated requests are judged on the download thread, and the first
 * answer that differs ends the repetition and is reported to the owner.
 */
#include "model/HttpFetcher.h"

#include "model/DownloadEngine.h"
#include "model/Log.h"
#include "model/OwnModules.h"
#include "model/Text.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {
// Written by useEngine and read on the download thread, hence atomic. An engine set here goes
// before the module, which is then not loaded.
std::atomic<HttpFetcher::EngineMaker> linkedEngine{nullptr};

// The network module's engine maker, loaded once by the first download thread that asks.
HttpFetcher::EngineMaker moduleEngine()
{
    // Initialised once even if several download threads arrive together. A failure is kept as
    // null, so loading is not tried again and the log line appears once.
    static const HttpFetcher::EngineMaker make = [] {
        QString error;
        const auto entry = reinterpret_cast<NetworkModule::Entry>(
            OwnModules::resolve(NetworkModule::fileName, NetworkModule::entrySymbol, &error));
        if (!entry)
            Log::line(QStringLiteral("[Mivora] network: the network module could not be loaded, so nothing is "
                                     "downloaded: %1").arg(error));
        return entry;
    }();
    return make;
}

// What the download thread asks again and again by itself.
struct RepeatedAsking {
    // Tells one asking from the next, so that a message about an earlier one can be recognised and
    // ignored.
    quint64 order = 0;
    std::vector<DownloadRequest> requests;
    std::unordered_set<quint64> ids;
    size_t outstanding = 0;  // answers of the last round still to come
};
}  // namespace

// Shared by both threads: allowed and results are touched only with the mutex held.
struct HttpFetcher::Waiting {
    std::mutex mutex;
    bool allowed = true;
    std::vector<std::pair<quint64, HttpResult>> results;
};

// The download thread's side: makes the engine there at the first request,
// so the main thread never waits for the module to load.
class HttpFetcher::Downloads final : public QObject {
public:
    Downloads(const HttpOptions &options, HttpFetcher *owner) : options_(options), owner_(owner) {}

    // Ids of repeated requests carry this bit: their answers are judged here and
    // never reach a callback.
    static constexpr quint64 repeatedBit = quint64(1) << 63;

    void repeat(quint64 order, std::vector<Request> requests, std::chrono::milliseconds interval)
    {
        // Replaces an earlier asking. Its late answers are not among the new ids, so judgeRepeated
        // drops them.
        repeat_.emplace();
        repeat_->order = order;
        repeat_->requests = std::move(requests);
        for (const Request &request : repeat_->requests)
            repeat_->ids.insert(request.id);
        if (!timer_) {
            // Made here and not in the constructor, which runs on the fetcher's thread: a QTimer
            // must be started on the thread it lives in.
            timer_ = new QTimer(this);
            connect(timer_, &QTimer::timeout, this, [this] { askAgain(); });
        }
        timer_->start(interval);
        askAgain();
    }

    void stopRepeating(quint64 order)
    {
        // The asking may have ended by itself before this call arrived.
        if (repeat_ && repeat_->order == order)
            endRepeating();
    }

    void start(std::vector<Request> requests)
    {
        // Noted before the engine starts, because handOver looks the ids up when the answers come.
        for (const Request &request : requests) {
            if (request.quietMayWait)
                mayWait_.insert(request.id);
        }
        // Tried once. After a failure, later requests go straight to the failed answers below.
        if (!engine_ && !failed_) {
            const EngineMaker make = linkedEngine.load() ? linkedEngine.load() : moduleEngine();
            if (make)
                engine_.reset(make(options_, [this](Results results) { handOver(std::move(results)); }));
            failed_ = !engine_;
        }
        if (engine_) {
            engine_->start(std::move(requests));
            return;
        }
        // Without an engine each request is still answered, so its callback runs and a repeated
        // asking ends.
        Results results;
        for (const Request &request : requests) {
            HttpResult failed;
            failed.failure = HttpResult::Failure::other;
            results.emplace_back(request.id, std::move(failed));
        }
        handOver(std::move(results));
    }

private:
    using Results = std::vector<std::pair<quint64, HttpResult>>;
    void askAgain()
    {
        // A round slower than the interval is not overtaken: the tick is skipped while answers are
        // outstanding.
        if (!repeat_ || repeat_->outstanding > 0)
            return;
        // Set before start, which answers at once when there is no engine. start receives a copy
        // of the requests, since such an answer destroys repeat_.
        repeat_->outstanding = repeat_->requests.size();
        start(repeat_->requests);
    }

    void endRepeating()
    {
        repeat_.reset();
        timer_->stop();
    }

    // One answer to the repeated asking: anything but "the same as before" ends it and tells the owner.
    void judgeRepeated(quint64 id, const HttpResult &result)
    {
        if (!repeat_ || !repeat_->ids.count(id))
            return;  // of an asking that ended meanwhile
        --repeat_->outstanding;
        if (result.succeeded() && (result.unchanged || result.status == 304))
            return;
        // Read first, because endRepeating destroys repeat_.
        const quint64 order = repeat_->order;
        endRepeating();
        QMetaObject::invokeMethod(owner_, [owner = owner_, order] { owner->repeatedChanged(order); });
    }

    void handOver(Results results)
    {
        // Judges and removes in one pass, so no callback is looked up for these ids.
        std::erase_if(results, [this](const auto &entry) {
            if (!(entry.first & repeatedBit))
                return false;
            judgeRepeated(entry.first, entry.second);
            return true;
        });
        if (results.empty())
            return;
        // Answers that say only "the same as before" to a caller that lets them
        // wait do not wake its thread: at every refresh of unchanged feeds that
        // wake is most of what the refresh costs there.
        bool quiet = true;
        // One answer with news makes the whole group go out: with two unchanged and one new, all
        // three are delivered. The erase stands apart from the test, so every id is forgotten even
        // after quiet has become false.
        for (const auto &[id, result] : results) {
            quiet = quiet && mayWait_.count(id) && result.succeeded() && (result.unchanged || result.status == 304);
            mayWait_.erase(id);
        }
        {
            Waiting &waiting = *owner_->waiting_;
            // The permission is checked and the answers stored under one lock, so none can be
            // parked after letQuietAnswersWait(false) has returned.
            const std::lock_guard lock(waiting.mutex);
            if (quiet && waiting.allowed) {
                std::move(results.begin(), results.end(), std::back_inserter(waiting.results));
                return;
            }
            // Those that waited came first, and go first.
            if (!waiting.results.empty()) {
                Results earlier = std::exchange(waiting.results, {});
                std::move(results.begin(), results.end(), std::back_inserter(earlier));
                results = std::move(earlier);
            }
        }
        QMetaObject::invokeMethod(owner_, [owner = owner_, results = std::move(results)]() mutable {
            owner->deliver(std::move(results));
        });
    }

    const HttpOptions options_;
    HttpFetcher *const owner_;  // outlives this: it waits for this thread to end
    std::unordered_set<quint64> mayWait_;
    std::unique_ptr<DownloadEngine> engine_;
    bool failed_ = false;  // said once; every download fails
    std::optional<RepeatedAsking> repeat_;
    QTimer *timer_ = nullptr;
};

void HttpFetcher::useEngine(EngineMaker make) { linkedEngine = make; }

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

HttpFetcher::HttpFetcher(HttpOptions options, QObject *parent)
    : QObject(parent), options_(std::move(options)), waiting_(std::make_unique<Waiting>())
{
}

HttpFetcher::~HttpFetcher()
{
    if (!thread_)
        return;
    // Nobody is called back: the owner is going away. The downloads are ended
    // on their own thread, then the thread; results already posted go with this object.
    QMetaObject::invokeMethod(downloads_, [downloads = downloads_] { delete downloads; }, Qt::BlockingQueuedConnection);
    // Only after the blocking call above: once the event loop has ended, that call would never run
    // and the wait for it would not end.
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void HttpFetcher::get(const QUrl &url, const Headers &headers, std::optional<BodyDigest> known, Callback done,
                      bool quietMayWait)
{
    const quint64 id = ++lastId_;
    // The callback stays on this thread; only the id travels with the request.
    callbacks_.emplace(id, std::move(done));
    Request request{id, url, headers, known, quietMayWait};
    // While a Batch lives, requests are collected, to be posted in one go.
    if (batches_ > 0) {
        held_.push_back(std::move(request));
        return;
    }
    std::vector<Request> one;
    one.push_back(std::move(request));
    send(std::move(one));
}

HttpFetcher::Batch::~Batch()
{
    // Batches may overlap; the last one to end sends what was held.
    if (--fetcher_.batches_ == 0 && !fetcher_.held_.empty())
        fetcher_.send(std::exchange(fetcher_.held_, {}));
}

void HttpFetcher::startThread()
{
    if (thread_)
        return;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("HttpFetcher"));
    // Has no parent, because an object with a parent cannot be moved to another thread. The
    // destructor deletes it over there.
    downloads_ = new Downloads(options_, this);
    downloads_->moveToThread(thread_);
    thread_->start();
}

void HttpFetcher::send(std::vector<Request> requests)
{
    startThread();
    // Queued, since downloads_ lives on the other thread. Calls posted before its event loop runs
    // wait and keep their order.
    QMetaObject::invokeMethod(downloads_, [downloads = downloads_, requests = std::move(requests)]() mutable {
        downloads->start(std::move(requests));
    });
}

void HttpFetcher::deliverWaiting()
{
    std::vector<std::pair<quint64, HttpResult>> results;
    {
        // Taken under the lock but delivered after it, because a callback may call
        // letQuietAnswersWait, which locks the same mutex.
        const std::lock_guard lock(waiting_->mutex);
        results = std::exchange(waiting_->results, {});
    }
    if (!results.empty())
        deliver(std::move(results));
}

void HttpFetcher::letQuietAnswersWait(bool allowed)
{
    // Answers already parked stay there. After forbidding, deliverWaiting fetches them, and in
    // that order none is left behind.
    const std::lock_guard lock(waiting_->mutex);
    waiting_->allowed = allowed;
}

void HttpFetcher::deliver(std::vector<std::pair<quint64, HttpResult>> results)
{
    // A callback may end this fetcher: the results after it then go nowhere.
    const QPointer<HttpFetcher> alive(this);
    for (auto &[id, result] : results) {
        if (!alive)
            return;
        const auto it = callbacks_.find(id);
        if (it == callbacks_.end())
            continue;
        // Moved out and erased before the call, as the callback may start new requests and change
        // the map, or destroy the fetcher.
        Callback done = std::move(it->second);
        callbacks_.erase(it);
        if (done)
            done(std::move(result));
    }
}

void HttpFetcher::repeatWhileQuiet(std::vector<Repeated> requests, std::chrono::milliseconds interval,
                                   std::function<void()> changed)
{
    // A new order makes a notice still under way from an earlier asking stale.
    const quint64 order = ++repeatOrder_;
    repeating_ = true;
    repeatChanged_ = std::move(changed);
    std::vector<Request> asked;
    asked.reserve(requests.size());
    for (Repeated &request : requests)
        asked.push_back(Request{++lastId_ | Downloads::repeatedBit, std::move(request.url), std::move(request.headers),
                                request.known, false});
    startThread();
    QMetaObject::invokeMethod(downloads_, [downloads = downloads_, order, asked = std::move(asked), interval]() mutable {
        downloads->repeat(order, std::move(asked), interval);
    });
}

void HttpFetcher::stopRepeating()
{
    // Past this test the thread exists, since repeatWhileQuiet starts it whenever it sets
    // repeating_.
    if (!std::exchange(repeating_, false))
        return;
    repeatChanged_ = nullptr;
    QMetaObject::invokeMethod(downloads_, [downloads = downloads_, order = repeatOrder_] {
        downloads->stopRepeating(order);
    });
}

void HttpFetcher::repeatedChanged(quint64 order)
{
    // The notice was posted from the other thread and may come late. If asking 1 changed but
    // asking 2 has begun since, 1 differs from 2 and nothing is called; after stopRepeating the
    // flag is already false.
    if (order != repeatOrder_ || !std::exchange(repeating_, false))
        return;
    // Emptied before the call, so the callback can start a new asking and its function is kept.
    if (auto changed = std::exchange(repeatChanged_, nullptr))
        changed();
}
