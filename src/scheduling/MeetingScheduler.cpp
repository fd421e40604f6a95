#include "scheduling/MeetingScheduler.h"

#include "model/Log.h"
#include "model/SettingsStore.h"
#include "model/SharedInstance.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qint64 keepTriggeredAfterEndSecs = 3600;
constexpr qint64 soundPresenceIntervalMs = 2000;
constexpr double dueSlackSecs = 0.5;
constexpr double minimumMeetingDurationSecs = 1.0;
// How far the wall clock may drift from the steady one before a refresh plans
// the ticks anew (a jump the time-change watcher missed, or a long slew).
constexpr qint64 wallDriftMs = 100;

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

bool opensInBrowser(const std::optional<QUrl> &url)
{
    if (!url)
        return false;
    const QString scheme = url->scheme().toLower();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

// Marks the tick as running for its whole extent, whatever path leaves it.
struct TickGuard {
    bool &flag;
    explicit TickGuard(bool &f) : flag(f) { flag = true; }
    ~TickGuard() { flag = false; }
};

}  // namespace

MeetingScheduler::MeetingScheduler(Dependencies deps, QObject *parent) : QObject(parent), deps_(std::move(deps))
{
    Q_ASSERT(deps_.settings && deps_.store && deps_.meetings && deps_.presence && deps_.countdowns && deps_.sound &&
             deps_.clock);
    connect(deps_.settings, &SettingsStore::reminderEdited, this, &MeetingScheduler::onReminderEdited);
    connect(deps_.settings, &SettingsStore::changed, this, [this](SettingsStore::Setting setting) {
        if (setting == SettingsStore::Setting::isPaused)
            onPauseSwitch();
        // A dismissal changes which meeting is next: the next refresh looks, or
        // at once while the source refreshes alone and no refresh comes.
        if (setting == SettingsStore::Setting::dismissedMeetings) {
            looked_.reset();
            if (alone_)
                onMeetingsChanged();
        }
        // Lead time, reminders, dismissals, the sleep schedule: any may move the next due moment.
        plan();
    });
    connect(deps_.meetings, &MeetingSource::meetingsChanged, this, &MeetingScheduler::onMeetingsChanged);
    connect(deps_.meetings, &MeetingSource::ownRefreshesEnded, this, &MeetingScheduler::onOwnRefreshesEnded);
    // The subscriptions deliver their current values once.
    onPauseSwitch();
    onMeetingsChanged();
}

MeetingScheduler::~MeetingScheduler()
{
    fetchTimer_.reset();
    lookTimer_.reset();
    tickTimer_.reset();
    if (std::exchange(alone_, false))
        deps_.meetings->stopOwnRefreshes();
    releasePreparation();
    if (auto handle = std::move(activeCountdown_)) {
        handle->setOnFinished({});
        handle->finish(false, CountdownFinishReason::userCancelled);
    }
}

MeetingScheduler &MeetingScheduler::shared()
{
    Q_ASSERT(sharedInstanceSlot<MeetingScheduler>());
    return *sharedInstanceSlot<MeetingScheduler>();
}

bool MeetingScheduler::hasShared()
{
    return sharedInstanceSlot<MeetingScheduler>() != nullptr;
}

void MeetingScheduler::installShared(std::unique_ptr<MeetingScheduler> scheduler)
{
    sharedInstanceSlot<MeetingScheduler>() = std::move(scheduler);
}

// ---- Subscriptions ----------------------------------------------------------

void MeetingScheduler::onReminderEdited(const QUuid &id)
{
    // The reminder on screen stays as it is.
    if (activeCountdown_ && activeCountdown_->kind() == CountdownKind::reminder &&
        activeCountdown_->reminderID() == id)
        return;
    presentedReminderIDs_.remove(id);
    snoozedUntil_.remove(id);
    plan();
}

void MeetingScheduler::onPauseSwitch()
{
    const QDateTime now = deps_.clock->now();
    setPaused(deps_.settings->isPaused() || deps_.store->sleepEnd(now).has_value());
}

void MeetingScheduler::setPaused(bool paused)
{
    if (paused == isPaused_)
        return;
    isPaused_ = paused;
    Q_EMIT isPausedChanged(paused);
}

void MeetingScheduler::onMeetingsChanged()
{
    const QDateTime now = deps_.clock->now();
    const QList<Meeting> meetings = deps_.meetings->meetings();

    std::optional<Meeting> next;
    for (const Meeting &m : meetings) {
        if (m.start > now && !deps_.store->isDismissed(m.id, now)) {
            next = m;
            break;
        }
    }
    if (next != nextMeeting_) {
        nextMeeting_ = std::move(next);
        Q_EMIT nextMeetingChanged();
    }

    // A listed meeting may have moved its end; a missing one keeps the end it had.
    for (const Meeting &m : meetings) {
        auto found = triggered_.find(m.id);
        if (found != triggered_.end())
            *found = m.end;
    }
    const QDateTime keepAfter = now.addSecs(-keepTriggeredAfterEndSecs);
    triggered_.removeIf([&](const auto &entry) { return !(entry.value() > keepAfter); });

    // With the same list, the above comes out otherwise only once a meeting
    // starts, a dismissal ends or a counted-down meeting is forgotten.
    Look look;
    look.at = now;
    look.wallMinusSteadyMs = now.toMSecsSinceEpoch() - deps_.clock->steadyMs();
    const auto until = [&](const QDateTime &moment) {
        if (!look.until || moment < *look.until)
            look.until = moment;
    };
    for (const Meeting &m : meetings)
        if (m.start > now)
            until(m.start);
    const QHash<QString, QDateTime> dismissed = deps_.store->dismissedMeetings();
    for (const QDateTime &end : dismissed)
        if (end > now)
            until(end);
    for (const QDateTime &end : std::as_const(triggered_))
        until(end.addSecs(keepTriggeredAfterEndSecs));
    looked_ = look;
    armLook();
    plan();
}

bool MeetingScheduler::Look::holdsAt(const QDateTime &now, qint64 steadyMs) const
{
    const qint64 drift = now.toMSecsSinceEpoch() - steadyMs - wallMinusSteadyMs;
    return at <= now && (!until || now < *until) && std::abs(drift) <= wallDriftMs;
}

// ---- Start, stop, refresh -----------------------------------------------------

void MeetingScheduler::start()
{
    if (isRunning_)
        return;
    isRunning_ = true;
    Q_EMIT isRunningChanged(true);

    deps_.meetings->refresh({});
    startFetchTimer();
    zoneID_ = deps_.clock->timeZone().id();
    tickOriginMs_ = deps_.clock->steadyMs();
    lastTickMs_ = tickOriginMs_;  // the first tick is a second after the start
    plan();
}

void MeetingScheduler::stop()
{
    const bool wasRunning = isRunning_;
    isRunning_ = false;
    fetchTimer_.reset();
    lookTimer_.reset();
    // Cleared first: the end it reports finds the loop stopped.
    if (std::exchange(alone_, false))
        deps_.meetings->stopOwnRefreshes();
    tickTimer_.reset();
    tickAtMs_ = -1;
    releasePreparation();
    if (auto handle = std::move(activeCountdown_))
        handle->finish(false, CountdownFinishReason::userCancelled);
    if (wasRunning)
        Q_EMIT isRunningChanged(false);
}

void MeetingScheduler::refreshNow(std::function<void()> done)
{
    deps_.meetings->refresh(std::move(done));
}

void MeetingScheduler::startFetchTimer()
{
    QPointer<MeetingScheduler> self(this);
    fetchTimer_ = deps_.clock->startTimer(refreshInterval, true, [self] {
        if (self)
            self->onFetchTimer();
    });
}

void MeetingScheduler::onFetchTimer()
{
    const bool alone = deps_.meetings->refreshOnItsOwn(refreshInterval);
    if (alone) {
        // Both clocks let a timer be destroyed inside its own callback.
        fetchTimer_.reset();
        alone_ = true;
    } else {
        deps_.meetings->refresh({});
    }
    // Sleep windows are local times: another zone moves them (noted by timeChanged).
    if (deps_.clock->timeZone().id() != zoneID_) {
        timeChanged();
        return;
    }
    // An unchanged feed publishes nothing: the next meeting still moves on
    // as time passes, and a jump of the wall clock shows here at the latest.
    // Until one of them comes, the last look stands and nothing is planned.
    if (!looked_ || !looked_->holdsAt(deps_.clock->now(), deps_.clock->steadyMs()))
        onMeetingsChanged();
    else if (alone)
        armLook();
}

void MeetingScheduler::onOwnRefreshesEnded()
{
    if (!isRunning_ || !alone_)
        return;
    // The source has just refreshed: the next refresh is 10 s away.
    alone_ = false;
    lookTimer_.reset();
    startFetchTimer();
}

void MeetingScheduler::armLook()
{
    lookTimer_.reset();
    // Zone changes and clock jumps come through timeChanged: only the end of the look is waited for.
    if (!alone_ || !looked_ || !looked_->until)
        return;
    const qint64 in = std::max<qint64>(0, deps_.clock->now().msecsTo(*looked_->until));
    QPointer<MeetingScheduler> self(this);
    lookTimer_ = deps_.clock->startTimer(std::chrono::milliseconds(in), false, [self] {
        // Should the wall clock lag the steady one, the same moment is simply waited for again.
        if (self)
            self->onMeetingsChanged();
    });
}

// ---- Planning the ticks ---------------------------------------------------------

qint64 MeetingScheduler::nextWholeSecondAfter(qint64 steadyMs) const
{
    const qint64 step = std::chrono::milliseconds(tickInterval).count();
    const qint64 since = steadyMs - tickOriginMs_;
    return tickOriginMs_ + (since < 0 ? 0 : (since / step + 1) * step);
}

qint64 MeetingScheduler::tickFor(qint64 steadyMs) const
{
    // The first whole second at or after it that has not ticked yet.
    const qint64 at = nextWholeSecondAfter(steadyMs - 1);
    return at > lastTickMs_ ? at : nextWholeSecondAfter(lastTickMs_);
}

std::optional<QDateTime> MeetingScheduler::nextDue(const QDateTime &now) const
{
    // A countdown on screen or a sound playing is looked at every second.
    if (activeCountdown_ || deps_.sound->isPlaying())
        return now;
    std::optional<QDateTime> due;
    const auto consider = [&](const QDateTime &moment) {
        if (!due || moment < *due)
            due = moment;
    };
    if (const auto change = deps_.store->nextQuietChange(now))
        consider(*change);
    // While quiet no meeting counts down; the end of the quiet is a due moment of its own.
    if (!deps_.store->isQuiet(now)) {
        const QList<Meeting> meetings = deps_.meetings->meetings();
        const auto it = std::find_if(meetings.cbegin(), meetings.cend(),
                                     [&](const Meeting &m) { return m.start > now && isEligible(m, now); });
        if (it != meetings.cend()) {
            // Counted down already (or skipped): nothing until it starts and the next one is first.
            const qint64 leadMs = qint64((deps_.settings->countdownSeconds() + dueSlackSecs) * 1000);
            consider(triggered_.contains(it->id) ? it->start : it->start.addMSecs(-leadMs));
        }
    }
    const QHash<QString, QDateTime> dismissed = deps_.store->dismissedMeetings();
    for (const QDateTime &until : dismissed)
        if (until > now)
            consider(until);
    for (const Reminder &r : deps_.store->reminders()) {
        if (!presentedReminderIDs_.contains(r.id)) {
            consider(r.fireDate);
            break;  // sorted by fire date
        }
    }
    for (const QDateTime &until : snoozedUntil_)
        consider(until);
    return due;
}

void MeetingScheduler::plan()
{
    // A tick plans when it ends; the timer of a tick in progress stands until then.
    if (!isRunning_ || inTick_)
        return;
    planPreparation();
    const QDateTime now = deps_.clock->now();
    const qint64 steady = deps_.clock->steadyMs();
    // A tick due this very moment (a timer of the same moment ran first) still
    // runs: it plans again when it has looked.
    if (tickTimer_ && tickAtMs_ <= steady)
        return;
    const std::optional<QDateTime> due = nextDue(now);
    if (!due) {
        tickTimer_.reset();
        tickAtMs_ = -1;
        return;
    }
    // The tick that would have seen it with a tick every second.
    armTick(tickFor(steady + std::max<qint64>(0, now.msecsTo(*due))));
}

std::optional<std::pair<Reminder, QDateTime>> MeetingScheduler::nextReminder() const
{
    std::optional<std::pair<Reminder, QDateTime>> next;
    const QList<Reminder> reminders = deps_.store->reminders();
    for (const Reminder &r : reminders) {
        if (!presentedReminderIDs_.contains(r.id)) {
            next = {r, r.fireDate};
            break;  // sorted by fire date
        }
    }
    for (auto it = snoozedUntil_.cbegin(); it != snoozedUntil_.cend(); ++it) {
        if (next && next->second <= it.value())
            continue;
        const auto found =
            std::find_if(reminders.cbegin(), reminders.cend(), [&](const Reminder &r) { return r.id == it.key(); });
        if (found != reminders.cend())
            next = {*found, it.value()};
    }
    return next;
}

void MeetingScheduler::planPreparation()
{
    const QDateTime now = deps_.clock->now();
    const qint64 steady = deps_.clock->steadyMs();
    const bool meetingOnScreen = activeCountdown_ && activeCountdown_->kind() == CountdownKind::meeting;
    if (isRunning_ && meetingOnScreen && activeDocked_ && preparedID_ && preparedID_ == activeMeetingID_) {
        // Docked: its screens come when the user restores it, and take what was made then.
        prepareTimer_.reset();
        prepareAtMs_ = -1;
        return;
    }
    // The countdown that comes next, and the tick that will show it: a meeting's
    // (it wins a tick it shares with a reminder), or a reminder's while none is on screen.
    std::optional<Meeting> nextMeeting;
    std::optional<Reminder> nextReminder;
    QString nextID;
    qint64 showMs = 0;
    if (isRunning_ && !meetingOnScreen && !deps_.store->isQuiet(now)) {
        const QList<Meeting> meetings = deps_.meetings->meetings();
        const auto it = std::find_if(meetings.cbegin(), meetings.cend(),
                                     [&](const Meeting &m) { return m.start > now && isEligible(m, now); });
        if (it != meetings.cend() && !triggered_.contains(it->id)) {
            nextMeeting = *it;
            nextID = it->id;
            const qint64 leadMs = qint64((deps_.settings->countdownSeconds() + dueSlackSecs) * 1000);
            showMs = tickFor(steady + std::max<qint64>(0, now.msecsTo(it->start.addMSecs(-leadMs))));
        }
    }
    if (isRunning_ && !activeCountdown_) {
        if (const auto reminder = this->nextReminder()) {
            const qint64 at = tickFor(steady + std::max<qint64>(0, now.msecsTo(reminder->second)));
            if (!nextMeeting || at < showMs) {
                nextMeeting.reset();
                nextReminder = reminder->first;
                nextID = QStringLiteral("reminder ") + reminder->first.id.toString();
                showMs = at;
            }
        }
    }
    const bool hasNext = nextMeeting || nextReminder;
    const QDateTime showAt = now.addMSecs(showMs - steady);
    // Made for a countdown that will not come (skipped, moved, gone, held back): dropped.
    if (preparedID_ && (!hasNext || nextID != *preparedID_ || std::abs(preparedShowAt_.msecsTo(showAt)) > 1000))
        releasePreparation();
    const qint64 prepareAt = showMs - std::chrono::milliseconds(prepareAhead).count();
    if (!hasNext || preparedID_ || showMs - steady < std::chrono::milliseconds(prepareAtLeast).count()) {
        prepareTimer_.reset();
        prepareAtMs_ = -1;
        return;
    }
    if (prepareAt > steady) {
        if (prepareTimer_ && prepareAtMs_ == prepareAt)
            return;
        QPointer<MeetingScheduler> self(this);
        prepareAtMs_ = prepareAt;
        prepareTimer_ = deps_.clock->startTimer(std::chrono::milliseconds(prepareAt - steady), false, [self] {
            if (!self)
                return;
            self->prepareTimer_.reset();  // the clock lets a timer go inside its own callback
            self->prepareAtMs_ = -1;
            if (!self->inTick_)
                self->planPreparation();
        });
        return;
    }
    prepareTimer_.reset();
    prepareAtMs_ = -1;
    preparedID_ = nextID;
    preparedShowAt_ = showAt;
    if (nextMeeting)
        deps_.countdowns->prepareMeetingCountdown(
            *nextMeeting, showAt, std::max(secondsBetween(showAt, nextMeeting->start), minimumMeetingDurationSecs));
    else
        deps_.countdowns->prepareReminderCountdown(*nextReminder, showAt);
}

void MeetingScheduler::releasePreparation()
{
    if (std::exchange(preparedID_, std::nullopt))
        deps_.countdowns->releasePreparedCountdown();
}

void MeetingScheduler::armTick(qint64 steadyMs)
{
    if (tickTimer_ && tickAtMs_ == steadyMs)
        return;
    QPointer<MeetingScheduler> self(this);
    tickAtMs_ = steadyMs;
    tickTimer_ = deps_.clock->startTimer(std::chrono::milliseconds(steadyMs - deps_.clock->steadyMs()), false, [self] {
        if (self)
            self->onTickTimer();
    });
}

void MeetingScheduler::onTickTimer()
{
    tickTimer_.reset();  // fired: no tick is armed until the next one below
    // The whole second it was armed for, even should the timer read a hair early.
    lastTickMs_ = std::max(deps_.clock->steadyMs(), tickAtMs_);
    // The next second stands while this tick runs, as a repeating timer's would.
    armTick(nextWholeSecondAfter(lastTickMs_));
    tick();
    plan();
}

bool MeetingScheduler::isTickingEverySecond() const
{
    return tickTimer_ && tickAtMs_ <= tickFor(deps_.clock->steadyMs() + 1);
}

void MeetingScheduler::timeChanged()
{
    if (!isRunning_)
        return;
    // The source's own moments were reckoned in the old time: it looks again,
    // and the 10 s refreshes come back when it says its own ended.
    if (alone_)
        deps_.meetings->refresh({});
    if (inTick_)
        return;
    zoneID_ = deps_.clock->timeZone().id();  // the look below is made in it
    tick();
    onMeetingsChanged();
}

// ---- The tick -----------------------------------------------------------------

void MeetingScheduler::tick()
{
    // Nothing below runs a nested event loop; should one ever do, a timer
    // firing inside it must not start a second tick over the first.
    if (inTick_) {
        Log::line(QStringLiteral("[Mivora] scheduler: tick skipped, the previous one is still running"));
        return;
    }
    TickGuard guard(inTick_);

    checkAlertSoundPresence();
    const QDateTime now = deps_.clock->now();
    deps_.store->clearExpiredSleepSuppression(now);
    const bool quiet = deps_.store->isQuiet(now);
    setPaused(quiet);
    deps_.store->pruneDismissedMeetings(now);

    if (!quiet && (!activeCountdown_ || activeCountdown_->kind() == CountdownKind::reminder))
        checkMeetings();
    if (!activeCountdown_)
        checkReminders();
}

void MeetingScheduler::checkAlertSoundPresence()
{
    if (!deps_.sound->isPlaying())
        return;
    const qint64 nowMs = deps_.clock->steadyMs();
    if (lastSoundPresenceCheckMs_ && nowMs - *lastSoundPresenceCheckMs_ < soundPresenceIntervalMs)
        return;
    lastSoundPresenceCheckMs_ = nowMs;
    if (deps_.presence->isAnyMeetingTabOpen()) {
        deps_.sound->stop();
    } else if (deps_.presence->isDesktopMeetingAppInCall()) {
        Log::line(QStringLiteral("[Mivora] presence: desktop meeting app is in a call"));
        deps_.sound->stop();
    }
}

bool MeetingScheduler::isEligible(const Meeting &meeting, const QDateTime &now) const
{
    return !meeting.isAllDay && meeting.participation != ParticipationStatus::declined &&
           !deps_.store->isDismissed(meeting.id, now);
}

void MeetingScheduler::checkMeetings()
{
    const double cs = deps_.settings->countdownSeconds();
    const QDateTime now = deps_.clock->now();
    const QList<Meeting> meetings = deps_.meetings->meetings();

    const auto it = std::find_if(meetings.cbegin(), meetings.cend(),
                                 [&](const Meeting &m) { return m.start > now && isEligible(m, now); });
    if (it == meetings.cend())
        return;
    const Meeting meeting = *it;

    if (secondsBetween(now, meeting.start) > cs + dueSlackSecs)
        return;
    if (triggered_.contains(meeting.id))
        return;

    if (deps_.settings->skipCountdownIfAlreadyJoined() && deps_.presence->isMeetingOpenInBrowser(meeting)) {
        triggered_.insert(meeting.id, meeting.end);
        return;
    }
    if (deps_.settings->skipCountdownIfInAnotherMeeting()) {
        if (deps_.presence->isAnyMeetingTabOpen()) {
            triggered_.insert(meeting.id, meeting.end);
            return;
        }
        if (deps_.presence->isDesktopMeetingAppInCall()) {
            Log::line(QStringLiteral("[Mivora] presence: desktop meeting app is in a call"));
            triggered_.insert(meeting.id, meeting.end);
            return;
        }
    }
    triggered_.insert(meeting.id, meeting.end);

    const bool docked = deps_.settings->countdownCompactInMeeting() && isUserInMeeting(meeting.id);

    if (activeCountdown_) {
        // Only a reminder can be on screen here: it comes back after its snooze.
        auto reminder = std::move(activeCountdown_);
        reminder->finish(true, CountdownFinishReason::snoozed);
        retire(std::move(reminder));
    }

    // The probes may have taken a while: the countdown still ends at the start.
    const double left = secondsBetween(deps_.clock->now(), meeting.start);
    presentMeeting(meeting, docked, std::max(left, minimumMeetingDurationSecs));
}

bool MeetingScheduler::isUserInMeeting(const std::optional<QString> &excludedID)
{
    const QDateTime now = deps_.clock->now();
    const QList<Meeting> meetings = deps_.meetings->meetings();
    for (const Meeting &m : meetings) {
        if (m.start <= now && now < m.end && m.meetingURL && (!excludedID || m.id != *excludedID) &&
            isEligible(m, now)) {
            Log::line(QStringLiteral("[Mivora] presence: calendar meeting in progress"));
            return true;
        }
    }
    return deps_.presence->isInAnyMeeting();
}

void MeetingScheduler::presentMeeting(const Meeting &meeting, bool docked, double duration)
{
    auto handle = deps_.countdowns->makeMeetingCountdown(meeting, duration, docked);
    QPointer<MeetingScheduler> self(this);
    handle->setOnFinished([self, meeting](CountdownFinishReason reason) {
        if (self)
            self->onMeetingFinished(meeting, reason);
    });
    activeCountdown_ = std::move(handle);
    activeMeetingID_ = meeting.id;
    activeDocked_ = docked;
    activeCountdown_->show();
    if (docked && activeCountdown_ && preparedID_ != meeting.id) {
        // Docked with nothing made ahead (its meeting came late): its screens
        // are made now, for when the user restores it.
        releasePreparation();
        preparedID_ = meeting.id;
        preparedShowAt_ = deps_.clock->now();
        deps_.countdowns->prepareMeetingCountdown(meeting, preparedShowAt_, duration);
    }
    if (!docked && activeCountdown_)
        deps_.sound->play(deps_.settings->alertSound());
}

void MeetingScheduler::onMeetingFinished(const Meeting &meeting, CountdownFinishReason reason)
{
    activeMeetingID_.reset();
    retire(std::move(activeCountdown_));
    if (reason == CountdownFinishReason::countdownEnded && deps_.settings->autoOpenMeetingURL() &&
        opensInBrowser(meeting.meetingURL) && deps_.openURL)
        deps_.openURL(*meeting.meetingURL);
}

// ---- Reminders ----------------------------------------------------------------

void MeetingScheduler::checkReminders()
{
    const QDateTime now = deps_.clock->now();
    const QList<Reminder> reminders = deps_.store->reminders();

    std::optional<QUuid> snoozed;
    QDateTime earliest;
    for (auto it = snoozedUntil_.cbegin(); it != snoozedUntil_.cend(); ++it) {
        if (it.value() <= now && (!snoozed || it.value() < earliest)) {
            snoozed = it.key();
            earliest = it.value();
        }
    }
    if (snoozed) {
        snoozedUntil_.remove(*snoozed);
        presentedReminderIDs_.remove(*snoozed);
        const auto found = std::find_if(reminders.cbegin(), reminders.cend(),
                                        [&](const Reminder &r) { return r.id == *snoozed; });
        if (found != reminders.cend())
            fireReminder(*found);
        return;
    }

    const auto due = std::find_if(reminders.cbegin(), reminders.cend(), [&](const Reminder &r) {
        return !presentedReminderIDs_.contains(r.id) && r.fireDate <= now;
    });
    if (due != reminders.cend())
        fireReminder(*due);
}

void MeetingScheduler::fireReminder(const Reminder &reminder)
{
    if (deps_.settings->reminderSkipIfInMeeting() && deps_.presence->isAnyMeetingTabOpen()) {
        presentedReminderIDs_.remove(reminder.id);
        snoozedUntil_.remove(reminder.id);
        deps_.store->reminderFired(reminder.id);
        return;
    }
    const bool compact = deps_.settings->reminderCompactInMeeting() && isUserInMeeting(std::nullopt);
    presentReminder(reminder, compact, 0);
}

void MeetingScheduler::presentReminder(const Reminder &reminder, bool compact, double duration)
{
    presentedReminderIDs_.insert(reminder.id);
    auto handle = deps_.countdowns->makeReminderCountdown(reminder, compact, duration);
    QPointer<MeetingScheduler> self(this);
    const CountdownHandle *identity = handle.get();
    const QUuid id = reminder.id;
    handle->setOnFinished([self, identity, id](CountdownFinishReason reason) {
        if (self)
            self->onReminderFinished(identity, id, reason);
    });
    activeCountdown_ = std::move(handle);
    activeMeetingID_.reset();
    activeDocked_ = false;
    activeCountdown_->show();

    const bool soundAllowed =
        !deps_.store->isQuiet(deps_.clock->now()) || deps_.settings->sleepAllowReminderAlarms();
    if (deps_.settings->reminderSoundEnabled() && !compact && soundAllowed && activeCountdown_)
        deps_.sound->play(deps_.settings->reminderAlertSound());
}

void MeetingScheduler::onReminderFinished(const CountdownHandle *handle, const QUuid &id,
                                          CountdownFinishReason reason)
{
    if (activeCountdown_ && activeCountdown_.get() == handle)
        retire(std::move(activeCountdown_));
    switch (reason) {
    case CountdownFinishReason::snoozed:
        snoozedUntil_.insert(id, deps_.clock->now().addSecs(qint64(deps_.settings->reminderSnoozeMinutes()) * 60));
        break;
    case CountdownFinishReason::acknowledged:
        snoozedUntil_.remove(id);
        presentedReminderIDs_.remove(id);
        deps_.store->reminderFired(id);
        break;
    default:
        presentedReminderIDs_.remove(id);
        break;
    }
}

void MeetingScheduler::endMeetingCountdown(const QString &meetingID)
{
    if (!activeCountdown_ || activeMeetingID_ != meetingID)
        return;
    // Cancelled, not ended: a cancelled countdown never opens the link.
    activeCountdown_->finish(false, CountdownFinishReason::userCancelled);
}

void MeetingScheduler::retire(std::unique_ptr<CountdownHandle> handle)
{
    if (!handle)
        return;
    // The handle may be reporting its finish right now; delete it from the event loop.
    std::shared_ptr<CountdownHandle> keep(std::move(handle));
    QTimer::singleShot(0, this, [keep] {});
}
