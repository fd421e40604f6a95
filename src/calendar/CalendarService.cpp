#include "calendar/CalendarService.h"

#include "calendar/ICSParser.h"
#include "model/SettingsStore.h"
#include "model/SharedInstance.h"
#include "model/Text.h"

#include <QMetaMethod>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

namespace {
constexpr qint64 kRefreshBack = 86400;
constexpr qint64 kRefreshAhead = 691200;
constexpr qint64 kTestBack = 604800;
constexpr qint64 kTestAhead = 5184000;
constexpr qint64 kReuseAhead = 86400;

// Feed addresses are private links: texts name the host, never the address.
QString label(const QUrl &stored)
{
    const QString host = stored.host();
    return host.isEmpty() ? Mivora::tr("calendar") : host;
}

QString describe(ICSParser::ParseError error)
{
    switch (error) {
    case ICSParser::ParseError::payloadTooLarge: return HttpResult::describe(HttpResult::Failure::tooLarge);
    case ICSParser::ParseError::notUTF8: return Mivora::tr("the feed is not valid UTF-8");
    case ICSParser::ParseError::tooManyMeetings: break;
    }
    return formatText(Mivora::tr("the feed holds more than %lld meetings in the coming days; none are shown"),
                      qint64(ICSParser::maxMeetings));
}

// Whether a meeting touches the window, both ends included as the parser has them.
bool touches(std::pair<qint64, qint64> span, qint64 startMs, qint64 endMs)
{
    return span.first <= endMs && span.second >= startMs;
}
}  // namespace

// The meetings of the wider read that touch the window.
const QList<Meeting> &CalendarService::FeedMemo::meetingsWithin(const QDateTime &start, const QDateTime &end)
{
    if (spans.size() != size_t(parsed.meetings.size())) {
        spans.clear();
        spans.reserve(size_t(parsed.meetings.size()));
        for (const Meeting &m : parsed.meetings)
            spans.emplace_back(m.start.toMSecsSinceEpoch(), m.end.toMSecsSinceEpoch());
    }
    const qint64 startMs = start.toMSecsSinceEpoch(), endMs = end.toMSecsSinceEpoch();
    const bool same = hasCut && std::all_of(spans.cbegin(), spans.cend(), [&](std::pair<qint64, qint64> span) {
        return touches(span, startMs, endMs) == touches(span, cutFromMs, cutToMs);
    });
    if (!same) {
        cutMeetings.clear();
        for (size_t i = 0; i < spans.size(); ++i)
            if (touches(spans[i], startMs, endMs))
                cutMeetings.append(parsed.meetings[qsizetype(i)]);
    }
    hasCut = true;
    cutFromMs = startMs;
    cutToMs = endMs;
    return cutMeetings;
}

HttpFetcher::Headers CalendarService::FeedMemo::validators() const
{
    HttpFetcher::Headers headers;
    if (!etag.isEmpty())
        headers.append({"If-None-Match", etag});
    if (!lastModified.isEmpty())
        headers.append({"If-Modified-Since", lastModified});
    return headers;
}

qint64 CalendarService::FeedMemo::unchangedFor(qint64 startMs, qint64 endMs) const
{
    // As the window moves on, a meeting in it leaves once its end falls behind the
    // window's start, one ahead enters once the window's end reaches its start,
    // and what was read runs out at `to`.
    qint64 unchanged = to.toMSecsSinceEpoch() - endMs + 1;
    for (const auto &[first, last] : spans) {
        if (touches({first, last}, startMs, endMs))
            unchanged = std::min(unchanged, last - startMs + 1);
        else if (first > endMs)
            unchanged = std::min(unchanged, first - endMs);
    }
    return unchanged;
}

bool CalendarService::Part::operator==(const Part &other) const
{
    // The same list object, not only equal meetings: comparing those would cost what merging does.
    return url == other.url && name == other.name && error == other.error &&
           (meetings.isSharedWith(other.meetings) || (meetings.isEmpty() && other.meetings.isEmpty()));
}

// A sign-in page or an empty answer is not a calendar with no meetings. (A
// 304 carries no body by definition and is not judged by it.)
bool CalendarService::isCalendarBody(QByteArrayView body)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    qsizetype i = 0;
    while (i < body.size() && (body[i] == '\r' || body[i] == '\n' || body[i] == ' ' || body[i] == '\t'))
        ++i;
    body = body.sliced(i);
    constexpr QByteArrayView begin("BEGIN:VCALENDAR");
    if (body.size() < begin.size() || body.sliced(0, begin.size()).compare(begin, Qt::CaseInsensitive) != 0)
        return false;
    body = body.sliced(begin.size());
    while (!body.isEmpty() && (body.front() == ' ' || body.front() == '\t'))
        body = body.sliced(1);
    return body.isEmpty() || body.front() == '\r' || body.front() == '\n';
}

struct CalendarService::Run {
    quint64 number = 0;
    QList<QUrl> urls;
    qsizetype pending = 0;  // feeds not settled yet
    QDateTime windowStart;
    QDateTime windowEnd;
    QByteArray zone;
    QList<Part> parts;  // one per feed, in the feeds' order
    qsizetype quiet = 0;  // feeds that answered "the same as before"
    std::function<void()> done;
};

CalendarService::CalendarService(Dependencies deps, QObject *parent)
    : QObject(parent), deps_(std::move(deps)), fetcher_(new HttpFetcher(deps_.network, this))
{
    Q_ASSERT(deps_.settings);
    // Feeds are parsed one or two at a time: each holds its whole body.
    parsers_.setMaxThreadCount(2);
    if (!deps_.clock)
        deps_.clock = &Clock::system();
}

CalendarService::~CalendarService() = default;

CalendarService &CalendarService::shared()
{
    auto &slot = sharedInstanceSlot<CalendarService>();
    if (!slot) {
        Dependencies deps;
        deps.settings = &SettingsStore::shared();
        slot = std::make_unique<CalendarService>(std::move(deps));
    }
    return *slot;
}

void CalendarService::installShared(std::unique_ptr<CalendarService> service) { sharedInstanceSlot<CalendarService>() = std::move(service); }

HttpOptions CalendarService::defaultNetworkOptions()
{
    HttpOptions o;
    o.idleTimeout = std::chrono::seconds(30);
    o.totalTimeout = std::chrono::seconds(45);
    o.maxBodyBytes = ICSParser::maxPayloadBytes;
    o.userAgent = "Mivora/1.0 (macOS)";
    return o;
}

bool CalendarService::isSupportedCalendarScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("webcal") || scheme == QLatin1String("webcals");
}

QUrl CalendarService::rewriteToHTTPS(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("webcal") && scheme != QLatin1String("webcals"))
        return url;
    QUrl rewritten = url;
    rewritten.setScheme(QStringLiteral("https"));
    return rewritten.isValid() ? rewritten : url;
}

void CalendarService::sortByStart(QList<Meeting> &meetings)
{
    std::stable_sort(meetings.begin(), meetings.end(),
                     [](const Meeting &a, const Meeting &b) { return a.start < b.start; });
}

void CalendarService::setIsFetching(bool value)
{
    isFetching_ = value;
    Q_EMIT isFetchingChanged();
}

void CalendarService::refresh(std::function<void()> done)
{
    endOwnRefreshes(false);
    // The last refresh's quiet answers end it before this one begins.
    fetcher_->deliverWaiting();
    auto run = std::make_shared<Run>();
    run->number = ++startedRuns_;
    run->urls = deps_.settings->calendarURLs();
    run->done = std::move(done);
    if (run->urls.isEmpty()) {
        publishedRun_ = run->number;
        publishedQuiet_ = false;
        memos_.clear();
        publishedParts_.clear();
        const QString error = Mivora::tr("No calendar URL configured.");
        if (lastError_ != error) {
            lastError_ = error;
            Q_EMIT lastErrorChanged();
        }
        if (!meetings_.isEmpty()) {
            meetings_.clear();
            Q_EMIT meetingsChanged();
        }
        Q_EMIT refreshFinished();
        if (run->done)
            run->done();
        return;
    }
    ++runsUnderway_;
    setIsFetching(true);
    const QDateTime now = deps_.clock->now();
    run->windowStart = now.addSecs(-kRefreshBack);
    run->windowEnd = now.addSecs(kRefreshAhead);
    run->zone = deps_.clock->timeZone().id();
    // All feeds are asked at once, each on a connection of its own: their
    // answers come in one burst, and each settles its own place in the list.
    run->parts.resize(run->urls.size());
    run->pending = run->urls.size();
    const HttpFetcher::Batch together(*fetcher_);
    for (qsizetype feed = 0; feed < run->urls.size(); ++feed)
        fetch(run, feed);
}

void CalendarService::fetch(const std::shared_ptr<Run> &run, qsizetype feed, bool anew)
{
    const QUrl &url = run->urls[feed];
    if (!isSupportedCalendarScheme(url)) {
        addError(*run, feed, formatText(Mivora::tr("%@: rejected (not https)"), label(url)));
        return;
    }
    // Asked conditionally only while what was read last still covers the window:
    // otherwise the body is needed to read it again. The same body again is then
    // known by its digest on the download thread and not even handed over.
    HttpFetcher::Headers headers;
    std::optional<BodyDigest> known;
    const auto memo = memos_.constFind(url);
    if (!anew && memo != memos_.cend() && memo->covers(run->windowStart, run->windowEnd, run->zone)) {
        headers = memo->validators();
        known = memo->digest;
    }
    // "Nothing new" may wait for the next refresh unless someone waits to hear that this one ended.
    const bool quietMayWait = known && !run->done;
    QPointer<CalendarService> self(this);
    fetcher_->get(
        rewriteToHTTPS(url), headers, known,
        [self, run, feed](HttpResult result) {
            if (self)
                self->received(run, feed, std::move(result));
        },
        quietMayWait);
}

bool CalendarService::refreshOnItsOwn(std::chrono::milliseconds interval)
{
    if (ownRefreshes_)
        return true;
    // The last refresh ends first: it must have found nothing new.
    fetcher_->deliverWaiting();
    const QList<QUrl> urls = deps_.settings->calendarURLs();
    if (runsUnderway_ > 0 || !publishedQuiet_ || isWatched() || urls.isEmpty() || publishedParts_.size() != urls.size())
        return false;
    const QDateTime now = deps_.clock->now();
    const QDateTime windowStart = now.addSecs(-kRefreshBack), windowEnd = now.addSecs(kRefreshAhead);
    const qint64 startMs = windowStart.toMSecsSinceEpoch(), endMs = windowEnd.toMSecsSinceEpoch();
    const QByteArray zone = deps_.clock->timeZone().id();
    qint64 unchangedFor = std::numeric_limits<qint64>::max();
    std::vector<HttpFetcher::Repeated> requests;
    for (qsizetype feed = 0; feed < urls.size(); ++feed) {
        // Only where a refresh now would publish exactly what is published.
        const QUrl &url = urls[feed];
        const auto memo = memos_.find(url);
        if (memo == memos_.end() || memo->parsed.error || !memo->covers(windowStart, windowEnd, zone) ||
            !(Part{url, deps_.settings->calendarName(url), QString(), memo->meetingsWithin(windowStart, windowEnd)} ==
              publishedParts_[feed]))
            return false;
        unchangedFor = std::min(unchangedFor, memo->unchangedFor(startMs, endMs));
        requests.push_back({rewriteToHTTPS(url), memo->validators(), memo->digest});
    }
    if (unchangedFor <= qint64(interval.count()))
        return false;
    ownRefreshes_ = true;
    fetcher_->repeatWhileQuiet(std::move(requests), interval, [this] { endOwnRefreshes(true); });
    ownUntil_ = deps_.clock->startTimer(std::chrono::milliseconds(unchangedFor), false,
                                        [this] { endOwnRefreshes(true); });
    feedListWatch_ = connect(deps_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting setting) {
        if (setting == SettingsStore::Setting::calendarURLs || setting == SettingsStore::Setting::calendarNames)
            endOwnRefreshes(true);
    });
    return true;
}

void CalendarService::stopOwnRefreshes() { endOwnRefreshes(false); }

void CalendarService::endOwnRefreshes(bool lookAgain)
{
    if (!std::exchange(ownRefreshes_, false))
        return;
    fetcher_->stopRepeating();
    disconnect(feedListWatch_);
    ownUntil_.reset();
    // Asked with a completion, so that its answers never wait: what it finds is why it runs.
    if (lookAgain)
        refresh([] {});
    Q_EMIT ownRefreshesEnded();
}

const std::array<QMetaMethod, 4> &CalendarService::watchSignals()
{
    static const std::array<QMetaMethod, 4> signals_{
        QMetaMethod::fromSignal(&CalendarService::isFetchingChanged),
        QMetaMethod::fromSignal(&CalendarService::refreshFinished),
        QMetaMethod::fromSignal(&CalendarService::lastFetchChanged),
        QMetaMethod::fromSignal(&CalendarService::lastErrorChanged),
    };
    return signals_;
}

bool CalendarService::isWatchSignal(const QMetaMethod &signal)
{
    return std::find(watchSignals().cbegin(), watchSignals().cend(), signal) != watchSignals().cend();
}

bool CalendarService::isWatched() const
{
    return std::any_of(watchSignals().cbegin(), watchSignals().cend(),
                       [this](const QMetaMethod &signal) { return isSignalConnected(signal); });
}

void CalendarService::connectNotify(const QMetaMethod &signal)
{
    if (!isWatchSignal(signal))
        return;
    // Someone who shows how refreshes go hears at once of each end, and of the
    // one that ended quietly already: after the connecting code has run, not in
    // the middle of it. Refreshes made on the download thread alone tell nothing,
    // so they give way to one made here.
    fetcher_->letQuietAnswersWait(false);
    QMetaObject::invokeMethod(
        this,
        [this] {
            fetcher_->deliverWaiting();
            endOwnRefreshes(true);
        },
        Qt::QueuedConnection);
}

void CalendarService::disconnectNotify(const QMetaMethod &signal)
{
    if (signal.isValid() && !isWatchSignal(signal))
        return;
    // Asked once the disconnection is complete.
    QMetaObject::invokeMethod(this, [this] { fetcher_->letQuietAnswersWait(!isWatched()); }, Qt::QueuedConnection);
}

bool CalendarService::FeedMemo::covers(const QDateTime &start, const QDateTime &end, const QByteArray &zoneID) const
{
    return zone == zoneID && from <= start && end <= to;
}

void CalendarService::received(const std::shared_ptr<Run> &run, qsizetype feed, HttpResult result)
{
    const QUrl &url = run->urls[feed];
    if (!result.succeeded()) {
        addError(*run, feed, formatText(QStringLiteral("%@: %@"), label(url), HttpResult::describe(result.failure)));
        return;
    }
    const auto memo = memos_.find(url);
    if (result.unchanged && (memo == memos_.end() || !(memo->digest == result.digest) ||
                             !memo->covers(run->windowStart, run->windowEnd, run->zone))) {
        // What was read last went while this download ran (another refresh read
        // something else): the body is needed after all.
        fetch(run, feed, true);
        return;
    }
    const bool notModified = result.status == 304 && memo != memos_.end();
    if (result.status >= 400) {
        addError(*run, feed, formatText(Mivora::tr("%@: HTTP %lld"), label(url), qint64(result.status)));
        return;
    }
    if (result.status != 304 && !result.unchanged && !isCalendarBody(result.body)) {
        addError(*run, feed, formatText(Mivora::tr("%@: not a calendar feed"), label(url)));
        return;
    }
    const bool sameBody = notModified || result.unchanged || (memo != memos_.end() && memo->digest == result.digest);
    if (sameBody && memo->covers(run->windowStart, run->windowEnd, run->zone)) {
        // Nothing new arrived: the meetings read last time, cut to this window.
        if (!result.etag.isEmpty())
            memo->etag = result.etag;
        if (!result.lastModified.isEmpty())
            memo->lastModified = result.lastModified;
        ++run->quiet;
        absorb(*run, feed, *memo);
        return;
    }
    // Read over a day more than this refresh needs, so the next refreshes of an
    // unchanged feed only cut the window instead of reading it again.
    FeedMemo next;
    next.digest = result.digest;
    next.etag = result.etag;
    next.lastModified = result.lastModified;
    next.zone = run->zone;
    next.from = run->windowStart;
    next.to = run->windowEnd.addSecs(kReuseAhead);
    QPointer<CalendarService> self(this);
    parseInBackground(std::move(result.body), next.from, next.to, ICSParser::emailFromFeedURL(url), run->windowStart,
                      run->windowEnd, [self, run, feed, url, next](ICSParser::Result parsed, bool narrowed) mutable {
                          if (!self)
                              return;
                          if (narrowed) {
                              self->memos_.remove(url);  // read for this window alone: nothing to keep
                              self->absorb(*run, feed, parsed);
                          } else {
                              next.parsed = std::move(parsed);
                              self->absorb(*run, feed, *self->memos_.insert(url, next));
                          }
                      });
}

void CalendarService::parseInBackground(QByteArray body, const QDateTime &from, const QDateTime &to,
                                        const std::optional<QString> &email, const QDateTime &cutFrom,
                                        const QDateTime &cutTo, std::function<void(ICSParser::Result, bool)> done)
{
    // The pool is waited for before this object goes, so the answer always has
    // somewhere to go; one posted to a service already gone is dropped by Qt.
    parsers_.start([this, body = std::move(body), from, to, cutFrom, cutTo, email, zone = deps_.clock->timeZone(),
                    done = std::move(done)]() mutable {
        auto parsed = std::make_shared<ICSParser::Result>(ICSParser::parse(body, from, to, email, zone));
        // Too many over the wider window may still be few enough over the narrower one.
        const bool narrowed =
            parsed->error == ICSParser::ParseError::tooManyMeetings && (cutFrom != from || cutTo != to);
        if (narrowed)
            *parsed = ICSParser::parse(body, cutFrom, cutTo, email, zone);
        body = QByteArray();
        QMetaObject::invokeMethod(
            this, [parsed, narrowed, done = std::move(done)] { done(std::move(*parsed), narrowed); },
            Qt::QueuedConnection);
    });
}

void CalendarService::absorb(Run &run, qsizetype feed, const ICSParser::Result &parsed)
{
    if (parsed.error)
        addError(run, feed, formatText(QStringLiteral("%@: %@"), label(run.urls[feed]), describe(*parsed.error)));
    else
        absorb(run, feed, parsed.meetings);
}

void CalendarService::absorb(Run &run, qsizetype feed, FeedMemo &memo)
{
    if (memo.parsed.error)
        absorb(run, feed, memo.parsed);
    else
        absorb(run, feed, memo.meetingsWithin(run.windowStart, run.windowEnd));
}

void CalendarService::absorb(Run &run, qsizetype feed, const QList<Meeting> &meetings)
{
    const QUrl &url = run.urls[feed];
    settle(run, feed, Part{url, deps_.settings->calendarName(url), QString(), meetings});
}

void CalendarService::addError(Run &run, qsizetype feed, const QString &error)
{
    settle(run, feed, Part{run.urls[feed], std::nullopt, error, {}});
}

// The run ends with its last feed, whichever that is.
void CalendarService::settle(Run &run, qsizetype feed, Part part)
{
    run.parts[feed] = std::move(part);
    if (--run.pending == 0)
        finishRun(run);
}

void CalendarService::finishRun(Run &run)
{
    if (run.number > publishedRun_) {
        publishedRun_ = run.number;
        // The same parts as last time merge to what is published already.
        std::optional<QString> error = lastError_;
        if (run.parts != publishedParts_) {
            QList<Meeting> meetings;
            QSet<QString> seen;
            QStringList errors;
            for (const Part &part : std::as_const(run.parts)) {
                if (!part.error.isEmpty())
                    errors.append(part.error);
                for (const Meeting &m : part.meetings) {
                    if (seen.contains(m.id))
                        continue;
                    seen.insert(m.id);
                    if (m.participation == ParticipationStatus::declined)
                        continue;
                    Meeting named = m;
                    named.calendarName = part.name;
                    meetings.append(std::move(named));
                }
            }
            sortByStart(meetings);
            // An unchanged list stays the same object and wakes no one.
            if (meetings != meetings_) {
                meetings_ = std::move(meetings);
                Q_EMIT meetingsChanged();
            }
            if (!errors.isEmpty())
                error = errors.join(QStringLiteral(" · "));
            else
                error.reset();
            publishedParts_ = std::move(run.parts);
        }
        lastFetch_ = deps_.clock->now();
        Q_EMIT lastFetchChanged();
        if (error != lastError_) {
            lastError_ = std::move(error);
            Q_EMIT lastErrorChanged();
        }
        // Feeds no longer listed leave nothing behind.
        memos_.removeIf([&](const auto &entry) { return !run.urls.contains(entry.key()); });
        publishedQuiet_ = run.quiet == run.urls.size() && !lastError_;
    }
    --runsUnderway_;
    setIsFetching(false);
    Q_EMIT refreshFinished();
    if (auto done = std::exchange(run.done, nullptr))
        done();
}

void CalendarService::testFeed(const QUrl &url, std::function<void(FeedTestResult)> done)
{
    const auto fail = [](QString message) { return FeedTestResult{std::nullopt, std::move(message)}; };
    if (!isSupportedCalendarScheme(url)) {
        done(fail(Mivora::tr("Calendar URL must use https://")));
        return;
    }
    QPointer<CalendarService> self(this);
    fetcher_->get(rewriteToHTTPS(url), [self, fail, done = std::move(done)](HttpResult result) mutable {
        if (!self)
            return;
        const QString tooLarge = Mivora::tr("Calendar feed is unusually large (over 5 MB).");
        if (result.failure == HttpResult::Failure::tooLarge) {
            done(fail(tooLarge));
            return;
        }
        if (!result.succeeded()) {
            done(fail(formatText(Mivora::tr("Could not reach calendar: %@"), HttpResult::describe(result.failure))));
            return;
        }
        if (result.status >= 400) {
            done(fail(formatText(Mivora::tr("Calendar server returned HTTP %lld."), qint64(result.status))));
            return;
        }
        if (result.status != 304 && !isCalendarBody(result.body)) {
            done(fail(Mivora::tr("This address did not return a calendar feed. Copy the calendar's ICS link.")));
            return;
        }
        const QDateTime now = self->deps_.clock->now();
        self->parseInBackground(std::move(result.body), now.addSecs(-kTestBack), now.addSecs(kTestAhead),
                                std::nullopt, now.addSecs(-kTestBack), now.addSecs(kTestAhead),
                                [fail, tooLarge, done](ICSParser::Result parsed, bool) {
                                    if (!parsed.error)
                                        done(FeedTestResult{int(parsed.meetings.size()), QString()});
                                    else if (*parsed.error == ICSParser::ParseError::notUTF8)
                                        done(fail(Mivora::tr("Calendar feed is not valid UTF-8.")));
                                    else if (*parsed.error == ICSParser::ParseError::tooManyMeetings)
                                        done(fail(formatText(
                                            Mivora::tr("Calendar feed holds more than %lld meetings in the next 60 days."),
                                            qint64(ICSParser::maxMeetings))));
                                    else
                                        done(fail(tooLarge));
                                });
    });
}
