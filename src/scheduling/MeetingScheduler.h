#pragma once

#include "model/Clock.h"
#include "model/Meeting.h"
#include "scheduling/AlertSoundPlayer.h"
#include "scheduling/CountdownPresenter.h"
#include "scheduling/MeetingPresence.h"
#include "scheduling/MeetingSource.h"
#include "scheduling/SchedulerStore.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class SettingsStore;

// The main loop: every 10 s the feeds are refreshed; the tick decides whether
// the next meeting's countdown or a reminder is due, whether the user is
// already in a call, and what happens when a countdown ends. Ticks fall on
// whole seconds from the start, but only while something may happen there (a
// countdown on screen, a sound playing, a moment due); otherwise the loop
// sleeps until the tick of the next due moment. While the feeds bring nothing
// new they may go on refreshing on their own: the 10 s refreshes then stop and
// the loop wakes only when its last look at the meetings runs out, until the
// source says its own refreshes ended. Everything runs on the main thread,
// driven by the injected clock's timers.
class MeetingScheduler final : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        SettingsStore *settings = nullptr;        // the plain settings and their signals
        SchedulerStore *store = nullptr;          // list and quiet-state operations
        MeetingSource *meetings = nullptr;
        MeetingPresence *presence = nullptr;
        CountdownPresenter *countdowns = nullptr;
        AlertSoundPlayer *sound = nullptr;
        std::function<void(const QUrl &)> openURL;  // the desktop's browser; only http(s) reaches it
        Clock *clock = nullptr;
    };

    explicit MeetingScheduler(Dependencies deps, QObject *parent = nullptr);
    ~MeetingScheduler() override;

    static MeetingScheduler &shared();
    static bool hasShared();
    static void installShared(std::unique_ptr<MeetingScheduler> scheduler);

    // Starts the loop once: one refresh at once, a 10 s refresh timer and the ticks.
    void start();
    // Stops the timers and the source's own refreshes, and takes a countdown on
    // screen away at once (userCancelled).
    void stop();
    // Runs done when the feed refresh it starts has completed.
    void refreshNow(std::function<void()> done = {});

    // Takes away the countdown of that meeting if one is on screen, without
    // opening its link: the user skipped or joined the meeting elsewhere.
    void endMeetingCountdown(const QString &meetingID);

    // Time moved in a way no timer shows (a resume from suspend, the wall clock
    // set, another time zone): looks again at once and plans the next tick anew;
    // a source refreshing on its own refreshes again.
    void timeChanged();
    // Whether the next tick is the next whole second (something may happen there).
    bool isTickingEverySecond() const;

    bool isPaused() const { return isPaused_; }
    bool isRunning() const { return isRunning_; }
    const std::optional<Meeting> &nextMeeting() const { return nextMeeting_; }
    // Meetings already counted down or skipped, kept until an hour after their end.
    int triggeredMeetingCount() const { return int(triggered_.size()); }

    static constexpr auto refreshInterval = std::chrono::seconds(10);
    static constexpr auto tickInterval = std::chrono::seconds(1);
    // How long before a countdown shows its first frame is made ahead.
    static constexpr auto prepareAhead = std::chrono::seconds(5);
    // Too close to the countdown for a preparation to be done in time.
    static constexpr auto prepareAtLeast = std::chrono::seconds(2);

Q_SIGNALS:
    void isPausedChanged(bool paused);
    void isRunningChanged(bool running);
    void nextMeetingChanged();

private:
    void onReminderEdited(const QUuid &id);
    void onPauseSwitch();
    void onMeetingsChanged();
    void setPaused(bool paused);

    // Refreshes every 10 s from now on.
    void startFetchTimer();
    // The fetch timer's callback: refreshes, or leaves the refreshes to the source.
    void onFetchTimer();
    void onOwnRefreshesEnded();
    // While the source refreshes alone: looks again once the last look runs out.
    void armLook();

    void tick();
    // The tick timer's callback: ticks, then plans the next tick.
    void onTickTimer();
    // Arms the tick timer for the tick of the next due moment.
    void plan();
    void armTick(qint64 steadyMs);
    // Asks the presenter to make the next countdown (a meeting's or a full-screen
    // reminder's) ahead once it is due within prepareAhead, and to drop what was
    // made when it will not come. A docked meeting countdown keeps what was made
    // for it until it ends: its screens come if the user restores it.
    void planPreparation();
    // The reminder that fires next (a snoozed one coming back included) and when.
    std::optional<std::pair<Reminder, QDateTime>> nextReminder() const;
    void releasePreparation();
    qint64 nextWholeSecondAfter(qint64 steadyMs) const;
    qint64 tickFor(qint64 steadyMs) const;
    // The earliest moment at which a tick may decide something; none while nothing
    // is due. A moment not after now means every second.
    std::optional<QDateTime> nextDue(const QDateTime &now) const;
    void checkAlertSoundPresence();
    void checkMeetings();
    void checkReminders();
    bool isUserInMeeting(const std::optional<QString> &excludedID);
    bool isEligible(const Meeting &meeting, const QDateTime &now) const;

    void presentMeeting(const Meeting &meeting, bool docked, double duration);
    void onMeetingFinished(const Meeting &meeting, CountdownFinishReason reason);
    void fireReminder(const Reminder &reminder);
    void presentReminder(const Reminder &reminder, bool compact, double duration);
    void onReminderFinished(const CountdownHandle *handle, const QUuid &id, CountdownFinishReason reason);
    // Releases a finished countdown outside the call chain that reported its finish.
    void retire(std::unique_ptr<CountdownHandle> handle);

    Dependencies deps_;
    bool isPaused_ = false;
    bool isRunning_ = false;
    std::optional<Meeting> nextMeeting_;
    std::unique_ptr<ClockTimer> fetchTimer_;
    std::unique_ptr<ClockTimer> tickTimer_;
    std::unique_ptr<ClockTimer> lookTimer_;   // at looked_->until, while the source refreshes alone
    bool alone_ = false;                      // the source refreshes on its own; fetchTimer_ is off
    qint64 tickOriginMs_ = 0;                 // steady time of the start; ticks fall on whole seconds from it
    qint64 tickAtMs_ = -1;                    // steady time tickTimer_ fires at
    qint64 lastTickMs_ = 0;                   // steady time of the last tick
    QByteArray zoneID_;                       // the time zone the plan was made in
    // Meeting id → its end; pruned by time only, so a failed refresh that
    // drops a meeting from the list cannot make it count down twice.
    QHash<QString, QDateTime> triggered_;
    // The last look at the meetings (onMeetingsChanged) and until when it holds
    // for the same list: a refresh that publishes nothing looks again only then.
    struct Look {
        QDateTime at;
        std::optional<QDateTime> until;  // none: time alone changes nothing
        qint64 wallMinusSteadyMs = 0;
        bool holdsAt(const QDateTime &now, qint64 steadyMs) const;
    };
    std::optional<Look> looked_;
    QSet<QUuid> presentedReminderIDs_;
    QHash<QUuid, QDateTime> snoozedUntil_;
    std::unique_ptr<CountdownHandle> activeCountdown_;
    std::optional<QString> activeMeetingID_;  // the meeting of activeCountdown_, if it is a meeting's
    bool activeDocked_ = false;               // activeCountdown_ is a meeting's that started docked
    std::optional<qint64> lastSoundPresenceCheckMs_;
    std::unique_ptr<ClockTimer> prepareTimer_;
    qint64 prepareAtMs_ = -1;            // steady time prepareTimer_ fires at
    std::optional<QString> preparedID_;  // the meeting (or reminder) whose countdown was asked to be made ahead
    QDateTime preparedShowAt_;
    bool inTick_ = false;
};
