#pragma once

#include "calendar/ICSParser.h"
#include "model/Clock.h"
#include "model/HttpFetcher.h"
#include "model/Meeting.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QThreadPool>
#include <QUrl>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SettingsStore;

// The outcome of testing one feed address before it is saved.
struct FeedTestResult {
    std::optional<int> meetingCount;  // set on success
    QString message;                  // the failure text otherwise
    bool succeeded() const { return meetingCount.has_value(); }
};

// Downloads the connected feeds, parses them into meetings and publishes the
// merged list, the time and error text of the last refresh, and whether one
// runs. Downloads never block the main thread and feeds are parsed on a
// worker; only the merge of their meetings happens on the main thread.
// A background refresh that brings nothing new wakes no one: while nobody
// follows the refreshes themselves (their progress, end or errors), it ends
// when the next one begins.
class CalendarService final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsStore *settings = nullptr;  // required: the feed list and names
        Clock *clock = &Clock::system();
        HttpOptions network = defaultNetworkOptions();
    };

    explicit CalendarService(Dependencies deps, QObject *parent = nullptr);
    ~CalendarService() override;

    // Made on first use over the shared settings store.
    static CalendarService &shared();
    static void installShared(std::unique_ptr<CalendarService> service);
    static HttpOptions defaultNetworkOptions();

    const QList<Meeting> &meetings() const { return meetings_; }
    const std::optional<QDateTime> &lastFetch() const { return lastFetch_; }
    const std::optional<QString> &lastError() const { return lastError_; }
    bool isFetching() const { return isFetching_; }

    // Starts a refresh beside any that still runs; done (optional) is called when it ends.
    // It ends any refreshing on the service's own first.
    void refresh(std::function<void()> done = {});
    // After a refresh that brought nothing new, while nobody follows the refreshes
    // themselves: the download thread goes on asking every interval by itself and
    // this thread sleeps. The first feed that answers anything else, the moment a
    // meeting enters or leaves the window of days, another feed list or calendar
    // name, or someone who starts following the refreshes ends it with a refresh
    // here. Says ownRefreshesEnded() whenever it ends. False: it cannot now.
    bool refreshOnItsOwn(std::chrono::milliseconds interval);
    // Ends it without a refresh.
    void stopOwnRefreshes();
    bool isRefreshingOnItsOwn() const { return ownRefreshes_; }
    // Downloads and parses one address; changes nothing that is published.
    void testFeed(const QUrl &url, std::function<void(FeedTestResult)> done);

    static bool isSupportedCalendarScheme(const QUrl &url);
    // Whether a downloaded body is an iCalendar object at all: "BEGIN:VCALENDAR"
    // first, after an optional byte-order mark and blank lines.
    static bool isCalendarBody(QByteArrayView body);
    static QUrl rewriteToHTTPS(const QUrl &url);
    static void sortByStart(QList<Meeting> &meetings);

Q_SIGNALS:
    void meetingsChanged();
    void lastFetchChanged();
    void lastErrorChanged();
    void isFetchingChanged();
    void refreshFinished();
    void ownRefreshesEnded();

private:
    struct Run;
    // What the last download of one feed held, so an unchanged body is not parsed again.
    struct FeedMemo {
        BodyDigest digest;        // of the body as it came, compressed or not
        QByteArray etag;          // the server's validators, sent back to ask for a 304
        QByteArray lastModified;
        QByteArray zone;          // the time zone it was read in
        QDateTime from, to;       // the window it was expanded over, wider than one refresh's
        ICSParser::Result parsed;
        // The last cut of `parsed` and its window: a refresh whose window holds the
        // same meetings gets the very same list back.
        bool hasCut = false;
        qint64 cutFromMs = 0, cutToMs = 0;
        QList<Meeting> cutMeetings;
        // Start and end of each meeting of `parsed` in ms, side by side: the check
        // above reads these instead of every meeting's times.
        std::vector<std::pair<qint64, qint64>> spans;
        bool covers(const QDateTime &start, const QDateTime &end, const QByteArray &zoneID) const;
        const QList<Meeting> &meetingsWithin(const QDateTime &start, const QDateTime &end);
        // The server's validators, to ask for a 304.
        HttpFetcher::Headers validators() const;
        // How long after a window of start..end the same window moved on in time
        // first holds other meetings than this one, or is no longer covered (ms).
        qint64 unchangedFor(qint64 startMs, qint64 endMs) const;
    };
    // What one feed gave a refresh, in the order of the feed list.
    struct Part {
        QUrl url;
        std::optional<QString> name;
        QString error;  // empty when it was read
        QList<Meeting> meetings;
        bool operator==(const Part &other) const;
    };
    // Feeds are numbered by their place in the run's list.
    // `anew`: without what was read last, whose body is then needed again.
    void fetch(const std::shared_ptr<Run> &run, qsizetype feed, bool anew = false);
    void received(const std::shared_ptr<Run> &run, qsizetype feed, HttpResult result);
    void absorb(Run &run, qsizetype feed, const ICSParser::Result &parsed);
    void absorb(Run &run, qsizetype feed, const QList<Meeting> &meetings);
    void absorb(Run &run, qsizetype feed, FeedMemo &memo);
    void addError(Run &run, qsizetype feed, const QString &error);
    void settle(Run &run, qsizetype feed, Part part);
    // Parses from..to on a worker thread, or cutFrom..cutTo when the wider window holds
    // too many meetings; `done` runs on this object's thread.
    void parseInBackground(QByteArray body, const QDateTime &from, const QDateTime &to,
                           const std::optional<QString> &email, const QDateTime &cutFrom, const QDateTime &cutTo,
                           std::function<void(ICSParser::Result, bool narrowed)> done);
    void finishRun(Run &run);
    void endOwnRefreshes(bool lookAgain);
    void setIsFetching(bool value);
    // Someone follows the refreshes themselves (their progress, end or errors),
    // not only the meetings they publish.
    bool isWatched() const;
    static const std::array<QMetaMethod, 4> &watchSignals();
    static bool isWatchSignal(const QMetaMethod &signal);
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

    Dependencies deps_;
    HttpFetcher *fetcher_;
    QList<Meeting> meetings_;
    std::optional<QDateTime> lastFetch_;
    std::optional<QString> lastError_;
    bool isFetching_ = false;
    // A refresh that started before the one already published never replaces it.
    quint64 startedRuns_ = 0;
    quint64 publishedRun_ = 0;
    int runsUnderway_ = 0;
    // The published refresh had every feed answer "the same as before", without errors.
    bool publishedQuiet_ = false;
    bool ownRefreshes_ = false;
    std::unique_ptr<ClockTimer> ownUntil_;  // the moment time alone changes what is published
    QMetaObject::Connection feedListWatch_;
    QHash<QUrl, FeedMemo> memos_;
    // The parts the published list was merged from: the same parts again merge to it.
    QList<Part> publishedParts_;
    // Declared last: destroyed first, it waits for parses still running.
    QThreadPool parsers_;
};
