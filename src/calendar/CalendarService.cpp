#include "calendar/CalendarService.h"

#include "calendar/ICSParser.h"
#include "model/SettingsStore.h"
#include "model/SharedInstance.h"
#include "model/Text.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {
constexpr qint64 kRefreshBack = 86400;
constexpr qint64 kRefreshAhead = 691200;
constexpr qint64 kTestBack = 604800;
constexpr qint64 kTestAhead = 5184000;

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
}  // namespace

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
    qsizetype next = 0;
    QDateTime windowStart;
    QDateTime windowEnd;
    QList<Meeting> meetings;
    QSet<QString> seen;
    QStringList errors;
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
    auto run = std::make_shared<Run>();
    run->number = ++startedRuns_;
    run->urls = deps_.settings->calendarURLs();
    run->done = std::move(done);
    if (run->urls.isEmpty()) {
        publishedRun_ = run->number;
        lastError_ = Mivora::tr("No calendar URL configured.");
        Q_EMIT lastErrorChanged();
        meetings_.clear();
        Q_EMIT meetingsChanged();
        Q_EMIT refreshFinished();
        if (run->done)
            run->done();
        return;
    }
    setIsFetching(true);
    const QDateTime now = deps_.clock->now();
    run->windowStart = now.addSecs(-kRefreshBack);
    run->windowEnd = now.addSecs(kRefreshAhead);
    step(run);
}

void CalendarService::step(const std::shared_ptr<Run> &run)
{
    while (run->next < run->urls.size()) {
        const QUrl url = run->urls[run->next++];
        if (!isSupportedCalendarScheme(url)) {
            run->errors.append(formatText(Mivora::tr("%@: rejected (not https)"), label(url)));
            continue;
        }
        QPointer<CalendarService> self(this);
        fetcher_->get(rewriteToHTTPS(url), [self, run, url](HttpResult result) {
            if (!self)
                return;
            if (!result.succeeded()) {
                run->errors.append(formatText(QStringLiteral("%@: %@"), label(url), HttpResult::describe(result.failure)));
            } else if (result.status >= 400) {
                run->errors.append(formatText(Mivora::tr("%@: HTTP %lld"), label(url), qint64(result.status)));
            } else if (result.status != 304 && !isCalendarBody(result.body)) {
                run->errors.append(formatText(Mivora::tr("%@: not a calendar feed"), label(url)));
            } else {
                self->parseInBackground(std::move(result.body), run->windowStart, run->windowEnd,
                                        ICSParser::emailFromFeedURL(url), [self, run, url](ICSParser::Result parsed) {
                                            self->absorb(*run, url, parsed);
                                            self->step(run);
                                        });
                return;
            }
            self->step(run);
        });
        return;
    }
    finishRun(*run);
}

void CalendarService::parseInBackground(QByteArray body, const QDateTime &from, const QDateTime &to,
                                        const std::optional<QString> &email,
                                        std::function<void(ICSParser::Result)> done)
{
    // The pool is waited for before this object goes, so the answer always has
    // somewhere to go; one posted to a service already gone is dropped by Qt.
    parsers_.start([this, body = std::move(body), from, to, email, zone = deps_.clock->timeZone(),
                    done = std::move(done)]() mutable {
        auto parsed = std::make_shared<ICSParser::Result>(ICSParser::parse(body, from, to, email, zone));
        body = QByteArray();
        QMetaObject::invokeMethod(
            this, [parsed, done = std::move(done)] { done(std::move(*parsed)); }, Qt::QueuedConnection);
    });
}

void CalendarService::absorb(Run &run, const QUrl &url, const ICSParser::Result &parsed)
{
    if (parsed.error) {
        run.errors.append(formatText(QStringLiteral("%@: %@"), label(url), describe(*parsed.error)));
        return;
    }
    const std::optional<QString> name = deps_.settings->calendarName(url);
    for (const Meeting &m : parsed.meetings) {
        if (run.seen.contains(m.id))
            continue;
        run.seen.insert(m.id);
        if (m.participation == ParticipationStatus::declined)
            continue;
        Meeting named = m;
        named.calendarName = name;
        run.meetings.append(std::move(named));
    }
}

void CalendarService::finishRun(Run &run)
{
    if (run.number > publishedRun_) {
        publishedRun_ = run.number;
        sortByStart(run.meetings);
        meetings_ = std::move(run.meetings);
        Q_EMIT meetingsChanged();
        lastFetch_ = deps_.clock->now();
        Q_EMIT lastFetchChanged();
        lastError_ = run.errors.isEmpty() ? std::nullopt : std::optional<QString>(run.errors.join(QStringLiteral(" · ")));
        Q_EMIT lastErrorChanged();
    }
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
                                std::nullopt, [fail, tooLarge, done](ICSParser::Result parsed) {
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
