#pragma once

#include "model/Meeting.h"
#include "model/Reminder.h"

#include <QDateTime>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

// Why a countdown ended; each countdown reports exactly one.
enum class CountdownFinishReason { countdownEnded, userCancelled, userJoined, snoozed, acknowledged };

enum class CountdownKind { meeting, reminder };

// One countdown on screen, as the scheduler sees it. The countdown windows
// implement it; the scheduler owns it from creation until it has finished.
class CountdownHandle {
public:
    virtual ~CountdownHandle() = default;

    virtual CountdownKind kind() const = 0;
    virtual std::optional<QUuid> reminderID() const = 0;
    // Invoked once by finish and then cleared.
    virtual void setOnFinished(std::function<void(CountdownFinishReason)> handler) = 0;
    virtual void show() = 0;
    // Takes the countdown away and reports the reason; a second call reports nothing.
    virtual void finish(bool animated, CountdownFinishReason reason) = 0;
};

// Makes countdowns; the UI implements it with the countdown window controller.
class CountdownPresenter {
public:
    virtual ~CountdownPresenter() = default;
    // A meeting countdown of duration seconds (the scheduler passes at least 1).
    virtual std::unique_ptr<CountdownHandle> makeMeetingCountdown(const Meeting &meeting, double duration,
                                                                  bool startDocked) = 0;
    // A reminder, full screen or as the compact corner card.
    virtual std::unique_ptr<CountdownHandle> makeReminderCountdown(const Reminder &reminder, bool compact,
                                                                   double duration) = 0;
    // A meeting's countdown is expected at showAt for duration seconds: what
    // its first frame draws may be made ahead. What is made stays until that
    // countdown takes it or the release below.
    virtual void prepareMeetingCountdown(const Meeting &meeting, const QDateTime &showAt, double duration) {}
    // The same for a reminder expected at showAt, full screen (whether it will
    // show as the compact card is known only then).
    virtual void prepareReminderCountdown(const Reminder &reminder, const QDateTime &showAt) {}
    // Drops what was made ahead and not taken: the countdown came, or will not.
    virtual void releasePreparedCountdown() {}
};
