#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

// A running timer; destroying the handle stops it, inside its own callback too.
class ClockTimer {
public:
    virtual ~ClockTimer() = default;
};

// Time, timers and the user's calendar context (zone, locale) come from a
// clock so logic can be tested by stepping time instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;

    // The wall clock, in UTC.
    virtual QDateTime now() const = 0;
    // Monotonic milliseconds, unaffected by changes of the wall clock.
    virtual qint64 steadyMs() const = 0;
    // The user's current time zone and locale, asked at each call.
    virtual QTimeZone timeZone() const = 0;
    virtual QLocale locale() const = 0;

    // Calls fn on the main thread after interval, again every interval when repeating.
    virtual std::unique_ptr<ClockTimer> startTimer(std::chrono::milliseconds interval, bool repeating,
                                                   std::function<void()> fn) = 0;

    static Clock &system();
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 steadyMs() const override;
    QTimeZone timeZone() const override;
    QLocale locale() const override;
    std::unique_ptr<ClockTimer> startTimer(std::chrono::milliseconds interval, bool repeating,
                                           std::function<void()> fn) override;
};

// A clock for tests: time moves only when advanced, and due timers fire in
// order while it does.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC),
                       QTimeZone zone = QTimeZone::utc(), QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates));
    ~FakeClock() override;

    QDateTime now() const override;
    qint64 steadyMs() const override;
    QTimeZone timeZone() const override { return zone_; }
    QLocale locale() const override { return locale_; }
    std::unique_ptr<ClockTimer> startTimer(std::chrono::milliseconds interval, bool repeating,
                                           std::function<void()> fn) override;

    void setTimeZone(const QTimeZone &zone) { zone_ = zone; }
    void setLocale(const QLocale &locale) { locale_ = locale; }
    // Moves the wall clock only, as a user or NTP would; timers and steady time keep going.
    void setNow(const QDateTime &now);
    // Moves both clocks forward, firing every timer that falls due on the way.
    void advance(std::chrono::milliseconds by);
    int activeTimerCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    QTimeZone zone_;
    QLocale locale_;
};
