#pragma once

// A stand-in for the countdown windows until they are wired in: a plain
// countdown window keeps the program usable.

#include "scheduling/CountdownPresenter.h"

#include <functional>

class Clock;

// A plain top-level window per countdown with the title, the seconds left and
// the countdown's actions.
class PlainCountdownPresenter final : public CountdownPresenter {
public:
    PlainCountdownPresenter(Clock &clock, std::function<void(const QUrl &)> openURL)
        : clock_(clock), openURL_(std::move(openURL))
    {
    }
    std::unique_ptr<CountdownHandle> makeMeetingCountdown(const Meeting &meeting, double duration,
                                                          bool startDocked) override;
    std::unique_ptr<CountdownHandle> makeReminderCountdown(const Reminder &reminder, bool compact,
                                                           double duration) override;

private:
    Clock &clock_;
    std::function<void(const QUrl &)> openURL_;
};
