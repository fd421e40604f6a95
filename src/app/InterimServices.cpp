/*
 * Shows each countdown as one small always-on-top window with a title, the seconds left and two
 * buttons. The presenter turns a meeting or a reminder into a handle, and no window exists until
 * show() is called on it. Button clicks and, for a meeting, the timer reaching zero all lead to
 * finish(), which hides the window and passes the reason to the handler. The window itself goes
 * when the handle is destroyed.
 */
#include "app/InterimServices.h"

#include "model/Clock.h"
#include "model/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class PlainCountdown final : public CountdownHandle {
public:
    PlainCountdown(Clock &clock, std::function<void(const QUrl &)> openURL, CountdownKind kind, Meeting meeting,
                   std::optional<QUuid> reminderID, double duration)
        : clock_(clock), openURL_(std::move(openURL)), kind_(kind), meeting_(std::move(meeting)),
          reminderID_(reminderID), durationMs_(qint64(duration * 1000))
    {
    }
    ~PlainCountdown() override
    {
        // The timer's callback holds this object, so it goes first. The window is deleted later
        // because a click on one of its buttons may still be running.
        timer_.reset();
        if (window_)
            window_->deleteLater();
    }

    CountdownKind kind() const override { return kind_; }
    std::optional<QUuid> reminderID() const override { return reminderID_; }
    void setOnFinished(std::function<void(CountdownFinishReason)> handler) override { onFinished_ = std::move(handler); }

    void show() override
    {
        startedMs_ = clock_.steadyMs();
        window_ = new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        window_->setWindowTitle(QStringLiteral("Mivora"));
        auto *layout = new QVBoxLayout(window_);
        auto *title = new QLabel(meeting_.title, window_);
        title->setTextFormat(Qt::PlainText);
        title->setObjectName(QStringLiteral("countdownTitle"));
        seconds_ = new QLabel(window_);
        seconds_->setObjectName(QStringLiteral("countdownSeconds"));
        layout->addWidget(title);
        layout->addWidget(seconds_);
        auto *buttons = new QHBoxLayout;
        const auto add = [&](const QString &text, std::function<void()> action) {
            auto *button = new QPushButton(text, window_);
            QObject::connect(button, &QPushButton::clicked, window_, std::move(action));
            buttons->addWidget(button);
        };
        if (kind_ == CountdownKind::meeting) {
            add(Mivora::tr("Join now"), [this] {
                // Lower-cased before comparing. A missing link or another scheme opens nothing,
                // yet the countdown still finishes as joined.
                const QString scheme = meeting_.meetingURL ? meeting_.meetingURL->scheme().toLower() : QString();
                if ((scheme == QLatin1String("https") || scheme == QLatin1String("http")) && openURL_)
                    openURL_(*meeting_.meetingURL);
                finish(true, CountdownFinishReason::userJoined);
            });
            add(Mivora::tr("Dismiss"), [this] { finish(true, CountdownFinishReason::userCancelled); });
        } else {
            add(Mivora::tr("Snooze"), [this] { finish(true, CountdownFinishReason::snoozed); });
            add(Mivora::tr("Got it"), [this] { finish(true, CountdownFinishReason::acknowledged); });
        }
        layout->addLayout(buttons);
        update();
        window_->show();
        // A reminder gets no timer: its label keeps the starting value and the window waits for a
        // click.
        if (kind_ == CountdownKind::meeting)
            timer_ = clock_.startTimer(std::chrono::milliseconds(200), true, [this] { update(); });
    }

    void finish(bool, CountdownFinishReason reason) override
    {
        finished_ = true;  // the timer may be the caller: it goes with the handle
        if (window_)
            window_->hide();
        // Emptying the member first means a second finish() reports nothing. The handler runs from
        // a local copy and no member is touched after it, so it may destroy this object.
        if (auto handler = std::exchange(onFinished_, {}))
            handler(reason);
    }

private:
    void update()
    {
        if (finished_)
            return;
        // Worked out from the time elapsed since show(), not by counting ticks, so a late tick
        // adds no drift.
        const qint64 left = std::max<qint64>(0, durationMs_ - (clock_.steadyMs() - startedMs_));
        // Rounded up: 9800 ms left shows 10 and 1 ms shows 1, so 0 appears only once the time is
        // up.
        if (seconds_)
            seconds_->setText(QString::number((left + 999) / 1000));
        if (kind_ == CountdownKind::meeting && left == 0 && onFinished_)
            finish(true, CountdownFinishReason::countdownEnded);
    }

    Clock &clock_;
    std::function<void(const QUrl &)> openURL_;
    CountdownKind kind_;
    Meeting meeting_;
    std::optional<QUuid> reminderID_;
    qint64 durationMs_;
    qint64 startedMs_ = 0;
    QPointer<QWidget> window_;
    QPointer<QLabel> seconds_;
    std::unique_ptr<ClockTimer> timer_;
    bool finished_ = false;
    std::function<void(CountdownFinishReason)> onFinished_;
};

}  // namespace

std::unique_ptr<CountdownHandle> PlainCountdownPresenter::makeMeetingCountdown(const Meeting &meeting,
                                                                               double duration, bool)
{
    // At least one second, so the first update() inside show() does not find the time already up
    // and finish before the window appears.
    return std::make_unique<PlainCountdown>(clock_, openURL_, CountdownKind::meeting, meeting, std::nullopt,
                                            std::max(duration, 1.0));
}

std::unique_ptr<CountdownHandle> PlainCountdownPresenter::makeReminderCountdown(const Reminder &reminder, bool,
                                                                                double duration)
{
    // The reminder travels as a meeting without a link; its start and end are both the moment it
    // fires.
    Meeting shown;
    shown.id = shown.uid = reminder.id.toString(QUuid::WithoutBraces);
    shown.title = reminder.title;
    shown.start = shown.end = reminder.fireDate;
    shown.isRecurring = reminder.repeatRule != ReminderRepeat::once;
    return std::make_unique<PlainCountdown>(clock_, openURL_, CountdownKind::reminder, shown, reminder.id,
                                            std::max(duration, 0.0));
}
