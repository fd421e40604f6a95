#pragma once

#include "countdown/CountdownPorts.h"
#include "countdown/CountdownViewModel.h"
#include "model/Reminder.h"
#include "scheduling/CountdownPresenter.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AlertSoundPlayer;
class SettingsStore;

// Puts one countdown on screen and takes it away again: full-screen panels on
// the chosen screens (or docked as the mini widget), or a reminder as panels
// or compact corner cards. Finishes exactly once with a FinishReason.
//
// Owner's contract: set onFinished, call show(); keep the controller until
// onFinished has run and release it afterwards with deleteLater() (never
// delete it inside onFinished).
class CountdownWindowController final : public QObject {
    Q_OBJECT
public:
    // The scheduler's own reasons: countdownEnded, userCancelled, userJoined, snoozed, acknowledged.
    using FinishReason = CountdownFinishReason;

    struct Dependencies {
        SettingsStore *settings = nullptr;     // screens chosen; none: all screens
        AlertSoundPlayer *sound = nullptr;     // stopped on finish and dock
        Clock *clock = &Clock::system();
        std::shared_ptr<ScreenSource> screens;
        std::shared_ptr<PanelFactory> panels;
        std::shared_ptr<LinkOpener> links;
        // The real desktop with the shared settings store.
        static Dependencies system(AlertSoundPlayer *sound);
    };
    struct Options {
        bool startDocked = false;  // a meeting that starts as the mini widget
        bool compact = false;      // a reminder shown as corner cards
        std::optional<QUuid> reminderID;
    };

    CountdownWindowController(Meeting meeting, CountdownViewModel::Kind kind, double durationSeconds,
                              Dependencies deps, Options options);
    CountdownWindowController(Meeting meeting, CountdownViewModel::Kind kind, double durationSeconds,
                              Dependencies deps);
    ~CountdownWindowController() override;

    static std::unique_ptr<CountdownWindowController> forMeeting(const Meeting &meeting, double durationSeconds,
                                                                 bool startDocked, Dependencies deps);
    static std::unique_ptr<CountdownWindowController> forReminder(const Reminder &reminder, bool compact,
                                                                  double durationSeconds, Dependencies deps);
    // The meeting a reminder is shown as.
    static Meeting meetingFromReminder(const Reminder &reminder);

    // Invoked once, by finish, and then cleared.
    std::function<void(FinishReason)> onFinished;

    void show();
    void finish(bool animated, FinishReason reason);
    void joinMeeting();
    void minimize();
    void restore();

    // The connected screens to use: all, or those with a listed display number,
    // or all again when none of those is connected.
    QList<CountdownScreen> resolveTargetScreens(bool allScreens, const QList<qint64> &numbers) const;
    // The screens the settings choose for this kind of countdown, resolved as above.
    QList<CountdownScreen> chosenScreens() const;
    // The mini widget's 292 x 164 frame, 18 points from the bottom-right corner.
    QRect miniFrame() const;

    const Meeting &meeting() const { return meeting_; }
    CountdownViewModel::Kind kind() const { return kind_; }
    double duration() const { return duration_; }
    const Options &options() const { return options_; }
    const QList<CountdownScreen> &targetScreens() const { return targetScreens_; }
    const std::vector<std::unique_ptr<CountdownPanel>> &windows() const { return windows_; }
    CountdownPanel *miniWindow() const { return miniWindow_.get(); }
    CountdownViewModel *viewModel() const { return viewModel_.get(); }
    bool isFinished() const { return finished_; }

private:
    void stopSound();
    Meeting meeting_;
    CountdownViewModel::Kind kind_;
    double duration_;
    Dependencies deps_;
    Options options_;
    QList<CountdownScreen> targetScreens_;
    std::vector<std::unique_ptr<CountdownPanel>> windows_;
    std::unique_ptr<CountdownPanel> miniWindow_;
    std::shared_ptr<CountdownViewModel> viewModel_;
    bool finished_ = false;
};

// The scheduler's countdown factory, made of window controllers.
class WindowCountdownPresenter final : public CountdownPresenter {
public:
    // deps: the dependencies of each new controller (Dependencies::system in the application).
    explicit WindowCountdownPresenter(std::function<CountdownWindowController::Dependencies()> deps)
        : deps_(std::move(deps))
    {
    }
    ~WindowCountdownPresenter() override;
    std::unique_ptr<CountdownHandle> makeMeetingCountdown(const Meeting &meeting, double duration,
                                                          bool startDocked) override;
    std::unique_ptr<CountdownHandle> makeReminderCountdown(const Reminder &reminder, bool compact,
                                                           double duration) override;
    // One full-screen scene per size of the chosen screens, painted ahead on a
    // worker, and each chosen screen's window with its buffer written (none
    // for a meeting whose countdown is on, docked: its panels are made).
    void prepareMeetingCountdown(const Meeting &meeting, const QDateTime &showAt, double duration) override;
    void prepareReminderCountdown(const Reminder &reminder, const QDateTime &showAt) override;
    void releasePreparedCountdown() override;

private:
    void prepare(const Meeting &meeting, CountdownViewModel::Kind kind, const QDateTime &showAt, double duration);
    std::function<CountdownWindowController::Dependencies()> deps_;
    QPointer<CountdownWindowController> meetingCountdown_;  // the last meeting countdown made
};

// A view model whose last owner releases it later, never inside its own call chain.
std::shared_ptr<CountdownViewModel> makeSharedViewModel(const Meeting &meeting, CountdownViewModel::Kind kind,
                                                        double durationSeconds, Clock &clock);
