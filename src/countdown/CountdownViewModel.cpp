/*
 * Times one countdown on the steady clock and turns its end, or the user's action, into a
 * callback. start() notes the time and arms a repeating 50 ms timer; each expiry posts a tick(),
 * which works out the seconds and the fraction from the whole elapsed time, so a late tick loses
 * nothing. A meeting that runs out calls onComplete, while a reminder becomes due and keeps its
 * callbacks for the user's answer. User actions pass through finishWith(), which stops the timer
 * and empties the finishing callbacks before it calls the chosen one.
 */
#include "countdown/CountdownViewModel.h"

#include "model/AppEvents.h"

#include <QPointer>

#include <cmath>
#include <utility>

CountdownViewModel::CountdownViewModel(Meeting meeting, Kind kind, double durationSeconds, Clock &clock)
    : meeting_(std::move(meeting)), kind_(kind), duration_(std::isnan(durationSeconds) ? 0.0 : durationSeconds),
      clock_(clock)
{
    // Rounded up as in tick(), so 9.2 s starts at 10. A meeting shows at least 1 at first, a
    // reminder may start at 0, and the cap keeps the conversion to int in range.
    const double up = std::ceil(duration_);
    const int floor = kind_ == Kind::meeting ? 1 : 0;
    remaining_ = up > 1e9 ? 1000000000 : std::max(floor, int(up));
    // Queued, and tied to this object: a deleted model hears nothing.
    connect(&AppEvents::shared(), &AppEvents::countdownEscape, this, &CountdownViewModel::cancel,
            Qt::QueuedConnection);
}

CountdownViewModel::~CountdownViewModel() = default;

void CountdownViewModel::start()
{
    startedAtMs_ = clock_.steadyMs();
    stopTimer();
    if (kind_ == Kind::reminder && duration_ <= 0) {
        setFractional(0.0);
        becomeDue();
        return;
    }
    const quint64 generation = ++generation_;
    QPointer<CountdownViewModel> self(this);
    timer_ = clock_.startTimer(std::chrono::milliseconds(50), true, [self, generation] {
        if (!self)
            return;
        // The tick runs as its own task, never inside the timer's own call.
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation] {
                if (self && self->generation_ == generation && self->timer_)
                    self->tick();
            },
            Qt::QueuedConnection);
    });
}

double CountdownViewModel::exactRemaining() const
{
    if (!startedAtMs_)
        return duration_;
    return std::max(0.0, duration_ - double(clock_.steadyMs() - *startedAtMs_) / 1000.0);
}

void CountdownViewModel::stopTimer()
{
    ++generation_;
    timer_.reset();
}

void CountdownViewModel::ignoreEscape()
{
    disconnect(&AppEvents::shared(), &AppEvents::countdownEscape, this, &CountdownViewModel::cancel);
}

void CountdownViewModel::tick()
{
    if (!startedAtMs_)
        return;
    const double elapsed = double(clock_.steadyMs() - *startedAtMs_) / 1000.0;
    double fraction = 1.0 - elapsed / duration_;
    // With a duration of 0 the division gives NaN at elapsed 0, taken as full; later it gives
    // minus infinity, which the clamp turns into 0.
    if (std::isnan(fraction))
        fraction = 1.0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Small steps are held back: in a 300 s countdown one 50 ms tick moves the fraction by about
    // 0.00017, so several ticks pass between two signals.
    if (std::abs(fraction - fractional_) > 0.001)
        setFractional(fraction);
    const double left = std::ceil(duration_ - elapsed);
    setRemaining(left < 0 ? 0 : int(std::min(left, 1e9)));
    if (elapsed < duration_)
        return;

    stopTimer();
    if (kind_ == Kind::reminder) {
        setRemaining(0);
        setFractional(0.0);
        becomeDue();
        return;
    }
    // Both fields are emptied before the call, so an Esc still queued finds no onCancel, and no
    // member is touched after it.
    auto complete = std::exchange(onComplete, nullptr);
    onCancel = nullptr;
    if (complete)
        complete();
}

void CountdownViewModel::joinNow() { finishWith(onJoinNow); }

void CountdownViewModel::cancel()
{
    // A reminder's cancel (and Esc) is a snooze.
    finishWith(kind_ == Kind::reminder ? onSnooze : onCancel);
}

void CountdownViewModel::snooze() { finishWith(onSnooze); }

void CountdownViewModel::acknowledge() { finishWith(onAcknowledge); }

void CountdownViewModel::finishWith(std::function<void()> &slot)
{
    stopTimer();
    // Taken out first, because `slot` is itself one of the fields that clearFinishing() empties.
    auto fn = std::exchange(slot, nullptr);
    clearFinishing();
    if (fn)
        fn();
}

void CountdownViewModel::clearFinishing()
{
    // The first finishing action wins; its rivals of either kind are gone.
    onComplete = nullptr;
    onCancel = nullptr;
    onJoinNow = nullptr;
    onSnooze = nullptr;
    onAcknowledge = nullptr;
}

void CountdownViewModel::setRemaining(int value)
{
    if (value == remaining_)
        return;
    remaining_ = value;
    Q_EMIT remainingChanged(value);
}

void CountdownViewModel::setFractional(double value)
{
    if (value == fractional_)
        return;
    fractional_ = value;
    Q_EMIT fractionalChanged(value);
}

void CountdownViewModel::becomeDue()
{
    if (isDue_)
        return;
    isDue_ = true;
    Q_EMIT isDueChanged(true);
}
