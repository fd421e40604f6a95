#pragma once

#include "model/Clock.h"
#include "model/Meeting.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// The clock and the switchboard of one countdown on screen. It keeps the
// timing, tells the views of real changes only, and turns the user's actions
// into exactly one of its finishing callbacks. It knows nothing of windows,
// sounds or the scheduler: whoever owns it sets the callbacks.
class CountdownViewModel final : public QObject {
    Q_OBJECT
public:
    enum class Kind { meeting, reminder };

    // Not yet running; subscribed to the Esc notification (delivered queued).
    CountdownViewModel(Meeting meeting, Kind kind, double durationSeconds, Clock &clock = Clock::system());
    ~CountdownViewModel() override;

    int remaining() const { return remaining_; }
    double fractional() const { return fractional_; }
    bool isDue() const { return isDue_; }
    const Meeting &meeting() const { return meeting_; }
    double duration() const { return duration_; }
    Kind kind() const { return kind_; }
    bool isRunning() const { return timer_ != nullptr; }
    Clock &clock() const { return clock_; }
    // The time left with its fraction now: the whole duration until started.
    double exactRemaining() const;

    // Set by the owner after creation. A finishing callback is taken out of its
    // field before it runs, so re-entrant calls find it gone.
    std::function<void()> onComplete;
    std::function<void()> onCancel;
    std::function<void()> onJoinNow;
    std::function<void()> onMinimize;  // never cleared by the model
    std::function<void()> onRestore;   // never cleared by the model
    std::function<void()> onSnooze;
    std::function<void()> onAcknowledge;

    // Starts, or restarts from now, the timing on a 0.05 s timer.
    void start();
    // The user's finishing actions.
    void joinNow();
    void cancel();
    void snooze();
    void acknowledge();
    // Invalidates and forgets the timer; owners call it before they let go.
    void stopTimer();
    // Stops hearing Esc: a countdown that is no alert (a preview) keeps
    // running when the user dismisses a live one.
    void ignoreEscape();
    // Runs one timing step now (the timer posts these).
    void tick();

Q_SIGNALS:
    void remainingChanged(int remaining);
    void fractionalChanged(double fractional);
    void isDueChanged(bool isDue);

private:
    Meeting meeting_;
    Kind kind_;
    double duration_;
    Clock &clock_;
    int remaining_ = 0;
    double fractional_ = 1.0;
    bool isDue_ = false;
    std::optional<qint64> startedAtMs_;  // steady clock, so a wall-clock change never makes it jump
    std::unique_ptr<ClockTimer> timer_;
    quint64 generation_ = 0;  // a tick posted by a replaced timer is ignored

    void setRemaining(int value);
    void setFractional(double value);
    void becomeDue();
    void clearFinishing();
    void finishWith(std::function<void()> &slot);
};
