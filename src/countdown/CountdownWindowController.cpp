/*
 * Runs one countdown on screen, from the panels on the target displays to the docked mini window
 * and back, until it ends once with a reason. The controller builds a view model, wires the
 * model's callbacks to its own methods, hands the same model to each panel it makes, and then
 * starts it. show must come first, since docking and restoring work on the model and panels it
 * stores. The presenter at the end wraps controllers in handles for the scheduler and can prepare
 * first frames ahead, choosing screens by the same rules as a real countdown.
 */
#include "countdown/CountdownWindowController.h"

#include "countdown/CountdownViews.h"
#include "countdown/PreparedScenes.h"
#include "model/SettingsStore.h"
#include "scheduling/AlertSoundPlayer.h"

#include <QPointer>
#include <QScreen>

#include <algorithm>

#include <utility>

// The model is shared by the controller and its panels, so any of them may drop the last
// reference, even inside one of the model's own callbacks. The deleter therefore stops the timer
// at once and leaves the deletion to the event loop.
std::shared_ptr<CountdownViewModel> makeSharedViewModel(const Meeting &meeting, CountdownViewModel::Kind kind,
                                                        double durationSeconds, Clock &clock)
{
    return std::shared_ptr<CountdownViewModel>(new CountdownViewModel(meeting, kind, durationSeconds, clock),
                                               [](CountdownViewModel *m) {
                                                   m->stopTimer();
                                                   m->deleteLater();
                                               });
}

// A reminder's duration is raised to at least zero, so -5 becomes 0, while a meeting's is kept as
// given, negative or not.
CountdownWindowController::CountdownWindowController(Meeting meeting, CountdownViewModel::Kind kind,
                                                     double durationSeconds, Dependencies deps, Options options)
    : meeting_(std::move(meeting)), kind_(kind),
      duration_(kind == CountdownViewModel::Kind::reminder ? std::max(0.0, durationSeconds) : durationSeconds),
      deps_(std::move(deps)), options_(options)
{
    // The two options exclude each other by kind: a reminder never starts docked and a meeting
    // never uses the compact card, whatever the caller passed.
    if (kind_ == CountdownViewModel::Kind::reminder)
        options_.startDocked = false;
    else
        options_.compact = false;
}

CountdownWindowController::CountdownWindowController(Meeting meeting, CountdownViewModel::Kind kind,
                                                     double durationSeconds, Dependencies deps)
    : CountdownWindowController(std::move(meeting), kind, durationSeconds, std::move(deps), Options{})
{
}

// onFinished is not called on this path, so an owner that needs the reason has to go through
// finish.
CountdownWindowController::~CountdownWindowController()
{
    // Released without finish (e.g. at exit): take the windows away at once.
    for (auto &w : windows_)
        std::exchange(w, nullptr).release()->retire(false);
    if (miniWindow_)
        miniWindow_.release()->retire(false);
    if (viewModel_)
        viewModel_->stopTimer();
}

std::unique_ptr<CountdownWindowController> CountdownWindowController::forMeeting(const Meeting &meeting,
                                                                                 double durationSeconds,
                                                                                 bool startDocked, Dependencies deps)
{
    Options o;
    o.startDocked = startDocked;
    return std::make_unique<CountdownWindowController>(meeting, CountdownViewModel::Kind::meeting, durationSeconds,
                                                       std::move(deps), o);
}

std::unique_ptr<CountdownWindowController> CountdownWindowController::forReminder(const Reminder &reminder,
                                                                                  bool compact,
                                                                                  double durationSeconds,
                                                                                  Dependencies deps)
{
    Options o;
    o.compact = compact;
    o.reminderID = reminder.id;
    return std::make_unique<CountdownWindowController>(meetingFromReminder(reminder),
                                                       CountdownViewModel::Kind::reminder, durationSeconds,
                                                       std::move(deps), o);
}

// Lets a reminder use the meeting code path. The result has zero length, as start and end are both
// the fire date, and its id is the reminder's UUID in upper case without braces. Showing and
// preparing both convert here, so they arrive at the same id.
Meeting CountdownWindowController::meetingFromReminder(const Reminder &reminder)
{
    Meeting m;
    m.id = reminder.id.toString(QUuid::WithoutBraces).toUpper();
    m.uid = m.id;
    m.title = reminder.title;
    m.start = reminder.fireDate;
    m.end = reminder.fireDate;
    m.isRecurring = reminder.repeatRule != ReminderRepeat::once;
    m.participation = ParticipationStatus::accepted;
    return m;
}

// Returns the screens in the provider's order, not the order of the numbers. When none of the
// numbers matches a connected screen, all screens are used: with screens 1 and 2 connected, a
// stored choice of 7 gives both. The result is empty only when there are no screens or no
// provider.
QList<CountdownScreen> CountdownWindowController::resolveTargetScreens(bool allScreens,
                                                                       const QList<qint64> &numbers) const
{
    const QList<CountdownScreen> all = deps_.screens ? deps_.screens->screens() : QList<CountdownScreen>{};
    if (allScreens)
        return all;
    QList<CountdownScreen> chosen;
    for (const auto &s : all)
        if (numbers.contains(s.number))
            chosen.append(s);
    return chosen.isEmpty() ? all : chosen;
}

// Without settings every screen is a target. Meetings and reminders keep separate choices.
QList<CountdownScreen> CountdownWindowController::chosenScreens() const
{
    bool all = true;
    QList<qint64> numbers;
    if (deps_.settings) {
        const bool meeting = kind_ == CountdownViewModel::Kind::meeting;
        all = meeting ? deps_.settings->countdownAllScreens() : deps_.settings->reminderAllScreens();
        numbers = meeting ? deps_.settings->countdownScreenIDs() : deps_.settings->reminderScreenIDs();
    }
    return resolveTargetScreens(all, numbers);
}

// Picks the screen in order of preference: the primary one if the countdown is shown there, else
// the first target, else the first screen known, else a 1440 by 900 area. It reads targetScreens_,
// which show fills. For that last area the result is at x 1440 - 292 - 18 = 1130 and y 900 - 164 -
// 18 = 718.
QRect CountdownWindowController::miniFrame() const
{
    QRect area(0, 0, 1440, 900);
    const QList<CountdownScreen> all = deps_.screens ? deps_.screens->screens() : QList<CountdownScreen>{};
    const CountdownScreen *main = nullptr;
    for (const auto &s : all)
        if (s.primary)
            main = &s;
    // Number and frame must both match, so a primary screen that has moved or changed size since
    // show no longer counts as a target.
    bool mainIsTarget = false;
    for (const auto &t : targetScreens_)
        if (main && t.number == main->number && t.frame == main->frame)
            mainIsTarget = true;
    if (mainIsTarget)
        area = main->visibleFrame;
    else if (!targetScreens_.isEmpty())
        area = targetScreens_.front().visibleFrame;
    else if (!all.isEmpty())
        area = all.front().visibleFrame;
    // Screen coordinates grow downwards here: the corner is the bottom right.
    return QRect(area.x() + area.width() - 292 - 18, area.y() + area.height() - 164 - 18, 292, 164);
}

void CountdownWindowController::show()
{
    // A controller shows once: a model means it is already running, and after finish it cannot be
    // started again.
    if (viewModel_ || finished_)
        return;
    auto model = makeSharedViewModel(meeting_, kind_, duration_, *deps_.clock);
    // The panels hold the model too, so it can outlive this controller. The callbacks check a
    // guarded pointer and do nothing once the controller is gone.
    QPointer<CountdownWindowController> self(this);
    const auto finishWith = [self](FinishReason reason) {
        return [self, reason] {
            if (self)
                self->finish(true, reason);
        };
    };
    model->onComplete = finishWith(FinishReason::countdownEnded);
    model->onCancel = finishWith(FinishReason::userCancelled);
    model->onSnooze = finishWith(FinishReason::snoozed);
    model->onAcknowledge = finishWith(FinishReason::acknowledged);
    model->onJoinNow = [self] {
        if (self)
            self->joinMeeting();
    };
    model->onMinimize = [self] {
        if (self)
            self->minimize();
    };
    model->onRestore = [self] {
        if (self)
            self->restore();
    };
    // Stored before the model starts, because minimize returns early without it.
    viewModel_ = model;

    // Kept for miniFrame, which places the docked window by the screens chosen here.
    targetScreens_ = chosenScreens();
    for (const auto &screen : targetScreens_) {
        if (!deps_.panels)
            break;
        std::unique_ptr<CountdownPanel> panel;
        if (options_.compact) {
            // The card sits 4 from the right and bottom edges of the visible frame, so 1440 by 900
            // at the origin puts it at 1088, 706. Full-screen panels take the screen's whole frame
            // instead.
            const QRect v = screen.visibleFrame;
            const QRect card(v.x() + v.width() - 348 - 4, v.y() + v.height() - 190 - 4, 348, 190);
            panel = deps_.panels->makePanel(PanelFactory::Kind::compactCard, card, &screen, model);
        } else {
            panel = deps_.panels->makePanel(PanelFactory::Kind::fullScreen, screen.frame, &screen, model);
        }
        // A screen that gets no panel is skipped and the countdown carries on with the others.
        if (!panel)
            continue;
        // When starting docked, the panels are still made but not brought forward, so that restore
        // has something to show.
        if (!options_.startDocked)
            panel->orderFront();
        windows_.push_back(std::move(panel));
    }
    model->start();
    // If start has already led to finish, the model is gone and this does nothing.
    if (options_.startDocked)
        minimize();
}

void CountdownWindowController::stopSound()
{
    if (deps_.sound)
        deps_.sound->stop();
}

// Ends the countdown, whether or not it was ever shown. Windows, mini window and model are first
// moved into locals, so a nested or second call finds nothing left to close.
void CountdownWindowController::finish(bool animated, FinishReason reason)
{
    stopSound();
    auto windows = std::exchange(windows_, {});
    auto mini = std::exchange(miniWindow_, nullptr);
    if (auto model = std::exchange(viewModel_, nullptr)) {
        model->stopTimer();
        // A click during the fade reaches nothing.
        model->onComplete = nullptr;
        model->onCancel = nullptr;
        model->onJoinNow = nullptr;
        model->onSnooze = nullptr;
        model->onAcknowledge = nullptr;
        model->onMinimize = nullptr;
        model->onRestore = nullptr;
    }
    // Set before the windows retire and the handler runs, so show, joinMeeting and restore called
    // from there return at once.
    finished_ = true;
    for (auto &w : windows)
        w.release()->retire(animated);
    if (mini)
        mini.release()->retire(animated);
    // Comes last and touches no member afterwards, since the handler may drop the handle that owns
    // this controller. Emptying onFinished first means it runs at most once.
    if (auto done = std::exchange(onFinished, nullptr))
        done(reason);
}

// Only http and https links are opened. With another scheme, or no link at all, the countdown
// still finishes as joined.
void CountdownWindowController::joinMeeting()
{
    if (finished_)
        return;
    if (meeting_.meetingURL) {
        const QString scheme = meeting_.meetingURL->scheme().toLower();
        if ((scheme == QLatin1String("https") || scheme == QLatin1String("http")) && deps_.links)
            deps_.links->open(*meeting_.meetingURL);
    }
    finish(true, FinishReason::userJoined);
}

// Docks the countdown. The panels are only ordered out, not closed, and the model keeps running,
// so restore can bring them back in step. The sound stops here and restore does not start it
// again.
void CountdownWindowController::minimize()
{
    if (miniWindow_ || !viewModel_)
        return;
    stopSound();
    for (auto &w : windows_)
        w->orderOut();
    if (deps_.panels)
        miniWindow_ = deps_.panels->makePanel(PanelFactory::Kind::mini, miniFrame(), nullptr, viewModel_);
    if (miniWindow_)
        miniWindow_->orderFront();
}

// Clearing miniWindow_ is what allows a later minimize to dock again.
void CountdownWindowController::restore()
{
    if (finished_)
        return;
    if (auto mini = std::exchange(miniWindow_, nullptr))
        mini.release()->retire(false);
    for (auto &w : windows_)
        w->orderFront();
}

namespace {
// The scheduler's handle on one controller. The scheduler may drop it inside
// its finish handler, so the controller is released later, never inside its
// own call chain.
class ControllerHandle final : public CountdownHandle {
public:
    // Takes the controller out of its unique_ptr, because deletion has to go through deleteLater.
    // The other methods use the pointer unchecked, so it must not be null.
    explicit ControllerHandle(std::unique_ptr<CountdownWindowController> controller)
        : controller_(controller.release())
    {
    }
    ~ControllerHandle() override
    {
        if (controller_)
            controller_->deleteLater();
    }
    CountdownKind kind() const override
    {
        return controller_->kind() == CountdownViewModel::Kind::meeting ? CountdownKind::meeting
                                                                         : CountdownKind::reminder;
    }
    std::optional<QUuid> reminderID() const override { return controller_->options().reminderID; }
    void setOnFinished(std::function<void(CountdownFinishReason)> handler) override
    {
        controller_->onFinished = std::move(handler);
    }
    void show() override { controller_->show(); }
    void finish(bool animated, CountdownFinishReason reason) override { controller_->finish(animated, reason); }

private:
    CountdownWindowController *controller_;
};
}  // namespace

std::unique_ptr<CountdownHandle> WindowCountdownPresenter::makeMeetingCountdown(const Meeting &meeting,
                                                                                double duration, bool startDocked)
{
    auto controller = CountdownWindowController::forMeeting(meeting, duration, startDocked, deps_());
    // Does not own the controller, which belongs to the handle. prepare looks here to see whether
    // a meeting's windows already exist.
    meetingCountdown_ = controller.get();
    return std::make_unique<ControllerHandle>(std::move(controller));
}

std::unique_ptr<CountdownHandle> WindowCountdownPresenter::makeReminderCountdown(const Reminder &reminder,
                                                                                 bool compact, double duration)
{
    return std::make_unique<ControllerHandle>(
        CountdownWindowController::forReminder(reminder, compact, duration, deps_()));
}

WindowCountdownPresenter::~WindowCountdownPresenter()
{
    PreparedScenes::release();
    // The worker paints nothing past the end of the program.
    PreparedScenes::waitForPainting();
}

// Works out the first frame for each target screen before the countdown is due and passes the
// frames on to be painted.
void WindowCountdownPresenter::prepare(const Meeting &meeting, CountdownViewModel::Kind kind, const QDateTime &showAt,
                                       double duration)
{
    CountdownWindowController::Dependencies deps = deps_();
    // Never shown: it serves to choose the screens and adjust the duration exactly as the real
    // countdown would.
    const CountdownWindowController controller(meeting, kind, duration, deps);
    // A model not yet started gives the first frame's state.
    const CountdownViewModel model(meeting, kind, controller.duration(), *deps.clock);
    // Seconds until the countdown appears, so the frame is computed for that moment: 2500 ms ahead
    // gives 2.5, and a time already past gives 0.
    const double ahead = std::max<qint64>(0, deps.clock->now().msecsTo(showAt)) / 1000.0;
    std::vector<PreparedScenes::Target> targets;
    std::vector<PreparedScenes::Window> windows;
    // A countdown already on (docked) has its panels' windows.
    const bool hasWindows = kind == CountdownViewModel::Kind::meeting && meetingCountdown_ &&
                            !meetingCountdown_->isFinished() && meetingCountdown_->meeting().id == meeting.id;
    for (const CountdownScreen &screen : controller.chosenScreens()) {
        // Added before the check for equal sizes below, because each screen needs its own window
        // even when it shares a frame. Two screens of one size and ratio give two windows but one
        // target.
        if (!hasWindows)
            windows.push_back({screen.frame, screen.screen});
        const double ratio = screen.screen ? screen.screen->devicePixelRatio() : 1.0;
        // Screens of one size share a frame, painted by one scene.
        const QSizeF size = screen.frame.size();
        if (std::any_of(targets.begin(), targets.end(),
                        [&](const auto &t) { return t.frame.size == size && t.ratio == ratio; }))
            continue;
        targets.push_back({firstFullScreenFrame(model, deps.settings, size, ahead), ratio});
    }
    PreparedScenes::prepare(meeting.id, targets, windows);
}

void WindowCountdownPresenter::prepareMeetingCountdown(const Meeting &meeting, const QDateTime &showAt,
                                                       double duration)
{
    prepare(meeting, CountdownViewModel::Kind::meeting, showAt, duration);
}

void WindowCountdownPresenter::prepareReminderCountdown(const Reminder &reminder, const QDateTime &showAt)
{
    // The duration is passed as zero, and the reminder is prepared as a full-screen one, with no
    // regard to the compact card.
    prepare(CountdownWindowController::meetingFromReminder(reminder), CountdownViewModel::Kind::reminder, showAt, 0);
}

void WindowCountdownPresenter::releasePreparedCountdown() { PreparedScenes::release(); }
