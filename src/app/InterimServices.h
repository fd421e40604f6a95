#pragma once

// Stand-ins for the feed service, presence detector, sound service and
// countdown windows until those are wired in; each keeps the program running
// and safe (no feeds, nobody in a call, silence, a plain countdown window).

#include "scheduling/AlertSoundPlayer.h"
#include "scheduling/CountdownPresenter.h"
#include "scheduling/MeetingPresence.h"
#include "scheduling/MeetingSource.h"

#include <functional>

class Clock;

class NoFeedsMeetingSource final : public MeetingSource {
public:
    QList<Meeting> meetings() const override { return {}; }
    void refresh(std::function<void()> done) override
    {
        Q_EMIT meetingsChanged();
        if (done)
            done();
    }
};

class NoPresence final : public MeetingPresence {
public:
    bool isMeetingOpenInBrowser(const Meeting &) override { return false; }
    bool isAnyMeetingTabOpen() override { return false; }
    bool isDesktopMeetingAppInCall() override { return false; }
    bool isInAnyMeeting() override { return false; }
};

class SilentSound final : public AlertSoundPlayer {
public:
    void play(const AlertSound &) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
};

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
