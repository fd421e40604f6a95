#pragma once

#include "model/Clock.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"
#include "scheduling/MeetingScheduler.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Test doubles for the scheduler's neighbours. Each records what was asked of it.

class FakeMeetingSource final : public MeetingSource {
public:
    QList<Meeting> list;
    int refreshCount = 0;
    mutable int reads = 0;  // asks for the list
    QList<std::function<void()>> pendingDone;

    QList<Meeting> meetings() const override
    {
        ++reads;
        return list;
    }
    void refresh(std::function<void()> done) override
    {
        ++refreshCount;
        if (done)
            pendingDone.append(std::move(done));
        endOwnRefreshes();
    }
    void publish(QList<Meeting> meetings)
    {
        list = std::move(meetings);
        Q_EMIT meetingsChanged();
    }

    // Off: the caller always keeps refreshing. On: each ask starts refreshes of its own.
    bool mayRefreshAlone = false;
    bool alone = false;
    int ownRefreshAsks = 0, ownRefreshStops = 0;
    std::chrono::milliseconds ownInterval{0};  // of the last ask

    bool refreshOnItsOwn(std::chrono::milliseconds interval) override
    {
        ++ownRefreshAsks;
        ownInterval = interval;
        alone = mayRefreshAlone;
        return alone;
    }
    void stopOwnRefreshes() override
    {
        ++ownRefreshStops;
        endOwnRefreshes();
    }
    // Its own refreshes end, as a change, refresh() or stopOwnRefreshes() ends them.
    void endOwnRefreshes()
    {
        if (std::exchange(alone, false))
            Q_EMIT ownRefreshesEnded();
    }
};

class FakePresence final : public MeetingPresence {
public:
    bool inBrowser = false, anyTab = false, appInCall = false, inAnyMeeting = false;
    int browserCalls = 0, tabCalls = 0, appCalls = 0, anyMeetingCalls = 0;
    std::function<void()> duringProbe;  // runs inside every probe (a slow or re-entrant probe)

    bool isMeetingOpenInBrowser(const Meeting &) override { return probe(browserCalls, inBrowser); }
    bool isAnyMeetingTabOpen() override { return probe(tabCalls, anyTab); }
    bool isDesktopMeetingAppInCall() override { return probe(appCalls, appInCall); }
    bool isInAnyMeeting() override { return probe(anyMeetingCalls, inAnyMeeting); }

private:
    bool probe(int &calls, bool answer)
    {
        ++calls;
        if (duringProbe)
            duringProbe();
        return answer;
    }
};

class FakeSchedulerStore final : public SchedulerStore {
public:
    QHash<QString, QDateTime> dismissed;
    QList<Reminder> list;
    QList<QUuid> fired;
    bool quiet = false;
    std::optional<QDateTime> sleepWindowEnd;
    int pruneCalls = 0, clearCalls = 0;
    mutable int reads = 0;  // asks for the dismissals or the reminders
    // Off: the scheduler is not told when quiet begins or ends and looks every
    // second. On: quiet inside these windows, and their ends are announced.
    bool plansAhead = false;
    QList<std::pair<QDateTime, QDateTime>> quietWindows;

    QHash<QString, QDateTime> dismissedMeetings() const override
    {
        ++reads;
        return dismissed;
    }
    void pruneDismissedMeetings(const QDateTime &now) override
    {
        ++pruneCalls;
        dismissed.removeIf([&](const auto &e) { return !(e.value() > now); });
    }
    QList<Reminder> reminders() const override
    {
        ++reads;
        return list;
    }
    // Once reminders are removed; others move a day on.
    void reminderFired(const QUuid &id) override
    {
        fired.append(id);
        for (int i = 0; i < list.size(); ++i) {
            if (list[i].id != id)
                continue;
            if (list[i].repeatRule == ReminderRepeat::once)
                list.removeAt(i);
            else
                list[i].fireDate = list[i].fireDate.addDays(1);
            return;
        }
    }
    std::optional<QDateTime> sleepEnd(const QDateTime &) const override { return sleepWindowEnd; }
    bool isQuiet(const QDateTime &t) const override
    {
        return quiet || std::any_of(quietWindows.cbegin(), quietWindows.cend(),
                                    [&](const auto &w) { return w.first <= t && t < w.second; });
    }
    std::optional<QDateTime> nextQuietChange(const QDateTime &t) const override
    {
        if (!plansAhead)
            return t;
        std::optional<QDateTime> next;
        for (const auto &[start, end] : quietWindows)
            for (const QDateTime &moment : {start, end})
                if (moment > t && (!next || moment < *next))
                    next = moment;
        return next;
    }
    void clearExpiredSleepSuppression(const QDateTime &) override { ++clearCalls; }
};

class FakeSound final : public AlertSoundPlayer {
public:
    QStringList played;
    int stops = 0;
    bool playing = false;

    void play(const AlertSound &sound) override
    {
        played.append(sound.id);
        playing = true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }
    bool isPlaying() const override { return playing; }
};

// What one countdown went through; outlives its handle.
struct CountdownRecord {
    CountdownKind kind = CountdownKind::meeting;
    Meeting meeting;
    Reminder reminder;
    double duration = 0;
    bool docked = false;
    bool compact = false;
    bool shown = false;
    QList<CountdownFinishReason> reported;  // reasons handed to the owner
    std::optional<bool> finishedAnimated;
    class FakeCountdown *live = nullptr;  // the handle while it exists
};

class FakeCountdown final : public CountdownHandle {
public:
    explicit FakeCountdown(std::shared_ptr<CountdownRecord> record) : record_(std::move(record))
    {
        record_->live = this;
    }
    ~FakeCountdown() override { record_->live = nullptr; }

    CountdownKind kind() const override { return record_->kind; }
    std::optional<QUuid> reminderID() const override
    {
        if (record_->kind == CountdownKind::reminder)
            return record_->reminder.id;
        return std::nullopt;
    }
    void setOnFinished(std::function<void(CountdownFinishReason)> handler) override { onFinished_ = std::move(handler); }
    void show() override { record_->shown = true; }
    void finish(bool animated, CountdownFinishReason reason) override
    {
        if (!record_->finishedAnimated)
            record_->finishedAnimated = animated;
        // Taken out first: the owner may release this handle inside the call.
        if (auto handler = std::exchange(onFinished_, {})) {
            record_->reported.append(reason);
            handler(reason);
        }
    }

private:
    std::shared_ptr<CountdownRecord> record_;
    std::function<void(CountdownFinishReason)> onFinished_;
};

class FakePresenter final : public CountdownPresenter {
public:
    QList<std::shared_ptr<CountdownRecord>> made;
    struct Preparation {
        QString meetingID;
        QDateTime showAt;
        double duration = 0;
        std::optional<QUuid> reminderID;  // a reminder's
    };
    QList<Preparation> prepared;  // every ask, in order
    int releases = 0;

    void prepareMeetingCountdown(const Meeting &meeting, const QDateTime &showAt, double duration) override
    {
        prepared.append({meeting.id, showAt, duration, std::nullopt});
    }
    void prepareReminderCountdown(const Reminder &reminder, const QDateTime &showAt) override
    {
        prepared.append({QString(), showAt, 0, reminder.id});
    }
    void releasePreparedCountdown() override { ++releases; }

    std::unique_ptr<CountdownHandle> makeMeetingCountdown(const Meeting &meeting, double duration,
                                                          bool startDocked) override
    {
        auto record = std::make_shared<CountdownRecord>();
        record->meeting = meeting;
        record->duration = duration;
        record->docked = startDocked;
        made.append(record);
        return std::make_unique<FakeCountdown>(record);
    }
    std::unique_ptr<CountdownHandle> makeReminderCountdown(const Reminder &reminder, bool compact,
                                                           double duration) override
    {
        auto record = std::make_shared<CountdownRecord>();
        record->kind = CountdownKind::reminder;
        record->reminder = reminder;
        record->compact = compact;
        record->duration = duration;
        made.append(record);
        return std::make_unique<FakeCountdown>(record);
    }
    // The countdown made index-th (from 0); none for a wrong index, so a test can fail
    // with a message instead of the program crashing.
    CountdownRecord *record(int index) const
    {
        return index >= 0 && index < made.size() ? made[index].get() : nullptr;
    }
    // The user (or the countdown running out) ends the countdown on screen; false when
    // there is no such countdown or it is no longer on screen.
    [[nodiscard]] bool userFinishes(int index, CountdownFinishReason reason)
    {
        CountdownRecord *r = record(index);
        if (!r || !r->live)
            return false;
        r->live->finish(true, reason);
        return true;
    }
};

// A scheduler on fake neighbours over a given store and clock, for windows,
// benches and galleries that need a live one without the desktop.
struct SchedulerRig {
    FakeSchedulerStore store;
    FakeMeetingSource source;
    FakePresence presence;
    FakePresenter presenter;
    FakeSound sound;
    std::unique_ptr<MeetingScheduler> scheduler;

    SchedulerRig(SettingsStore &settings, Clock &clock, std::function<void(const QUrl &)> openURL = {})
    {
        MeetingScheduler::Dependencies deps;
        deps.settings = &settings;
        deps.store = &store;
        deps.meetings = &source;
        deps.presence = &presence;
        deps.countdowns = &presenter;
        deps.sound = &sound;
        deps.openURL = openURL ? std::move(openURL) : [](const QUrl &) {};
        deps.clock = &clock;
        scheduler = std::make_unique<MeetingScheduler>(std::move(deps));
    }
};
