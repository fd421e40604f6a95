/*
 * Shows a looping sample countdown over one screen until a click or Esc closes it. The controller
 * builds an overlay inside a panel and keeps that panel in window_, which also tells whether a
 * preview is open. The overlay makes a fresh model and view for each round, and the model's
 * completion queues the next one. Both ways of closing end in the controller's dismiss(), reached
 * through the event queue so that the event being handled finishes first.
 */
#include "countdown/CountdownPreviewController.h"

#include "countdown/CountdownViews.h"
#include "countdown/CountdownWindowController.h"
#include "countdown/SceneKit.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "platform/NonactivatingPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

// Overlay

std::function<void()> nextRoundLater(QObject *owner, std::function<void()> startNext)
{
    // The returned callback may outlive its owner, hence the guarded pointer. The next round is
    // queued because startNext replaces the very model whose completion is calling; the queued
    // lambda carries its own copies, so it doesn't depend on that model's callback still existing.
    QPointer<QObject> guard(owner);
    return [guard, startNext = std::move(startNext)] {
        if (!guard)
            return;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, startNext] {
                if (guard)
                    startNext();
            },
            Qt::QueuedConnection);
    };
}

CountdownPreviewOverlay::CountdownPreviewOverlay(SettingsStore *settings, Clock &clock,
                                                 std::function<void()> onDismiss, QWidget *parent)
    : QWidget(parent), settings_(settings), clock_(clock), onDismiss_(std::move(onDismiss))
{
    hint_ = new QLabel(Mivora::tr("PREVIEW — CLICK ANYWHERE OR PRESS ESC TO CLOSE"), this);
    hint_->setTextFormat(Qt::PlainText);
    hint_->setFont(SceneKit::tracked(bodyFont(12, QFont::DemiBold), 1.6));
    hint_->setStyleSheet(QStringLiteral("color: #A8A8B8; background: transparent;"));
    hint_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    clickLayer_ = new QWidget(this);
    // This empty layer covers the countdown view, so presses land here and close the preview
    // instead of reaching the view's controls.
    clickLayer_->installEventFilter(this);
    startRun();
}

CountdownPreviewOverlay::~CountdownPreviewOverlay()
{
    if (model_)
        model_->stopTimer();
}

void CountdownPreviewOverlay::startRun()
{
    // Read again each round, so a changed setting takes effect at the next repeat; 10 seconds
    // stand in when there are no settings.
    const int length = CountdownPreviewController::previewLength(settings_ ? settings_->countdownSeconds() : 10);
    if (model_)
        model_->stopTimer();
    // Hidden at once but deleted from the event loop, as view_ is about to point at the new
    // round's view.
    if (view_) {
        view_->hide();
        view_->deleteLater();
    }
    model_ = makeSharedViewModel(CountdownPreviewController::sampleMeeting(clock_.now(), length),
                                 CountdownViewModel::Kind::meeting, length, clock_);
    // Only a click or Esc on the preview itself closes it; a live countdown's Esc leaves it running.
    model_->ignoreEscape();
    model_->onComplete = nextRoundLater(this, [this] {
        ++run_;
        startRun();
    });
    view_ = new CountdownOverlayWidget(model_, settings_, this);
    view_->setGeometry(rect());
    // A new child starts on top of its siblings, so each round restores the order: view, hint,
    // click layer.
    view_->lower();
    view_->show();
    hint_->raise();
    clickLayer_->raise();
    model_->start();
}

void CountdownPreviewOverlay::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (view_)
        view_->setGeometry(rect());
    hint_->setGeometry(0, 18, width(), 30);
    clickLayer_->setGeometry(rect());
}

bool CountdownPreviewOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == clickLayer_ && event->type() == QEvent::MouseButtonPress) {
        // Queued with a copy of the callback, since dismissing retires the panel that holds this
        // overlay.
        if (onDismiss_)
            QMetaObject::invokeMethod(this, [fn = onDismiss_] { fn(); }, Qt::QueuedConnection);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Controller

CountdownPreviewController::CountdownPreviewController(SettingsStore *settings, Clock &clock)
    : settings_(settings), clock_(clock)
{
}

CountdownPreviewController::~CountdownPreviewController() { dismiss(); }

CountdownPreviewController &CountdownPreviewController::shared()
{
    static CountdownPreviewController controller(&SettingsStore::shared(), Clock::system());
    return controller;
}

// Keeps a round between 3 seconds and 5 minutes: 1 becomes 3, 900 becomes 300.
int CountdownPreviewController::previewLength(int countdownSeconds) { return std::clamp(countdownSeconds, 3, 300); }

Meeting CountdownPreviewController::sampleMeeting(const QDateTime &now, int lengthSeconds)
{
    Meeting m;
    m.id = QStringLiteral("mivora.preview");
    m.uid = m.id;
    m.title = Mivora::tr("Sample Meeting");
    // The start lies exactly one round ahead, matching the length given to the model.
    m.start = now.addSecs(lengthSeconds);
    m.end = m.start.addSecs(1800);
    m.isRecurring = false;
    m.participation = ParticipationStatus::accepted;
    return m;
}

CountdownPreviewOverlay *CountdownPreviewController::overlay() const
{
    return window_ ? qobject_cast<CountdownPreviewOverlay *>(window_->content()) : nullptr;
}

void CountdownPreviewController::show(QScreen *screen)
{
    if (window_) {
        window_->orderFront();
        return;
    }
    // Only the pointer is compared with the connected screens, so one for an unplugged screen is
    // replaced without being read.
    if (!screen || !QGuiApplication::screens().contains(screen))
        screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty())
        screen = QGuiApplication::screens().front();
    const QRect rect = screen ? screen->geometry() : QRect(0, 0, 1440, 900);
    QPointer<CountdownPreviewController> self(this);
    auto *overlay = new CountdownPreviewOverlay(settings_, clock_, [self] {
        if (self)
            self->dismiss();
    });
    auto *panel = new NonactivatingPanel(overlay);
    panel->setGeometry(rect);
    window_ = panel;
    panel->orderFront();
    panel->activateWindow();
    if (!escMonitor_) {
        qApp->installEventFilter(this);
        escMonitor_ = true;
    }
}

void CountdownPreviewController::dismiss()
{
    // Each half checks and clears its own state, so repeated calls, such as two queued Esc
    // presses, do nothing more.
    if (escMonitor_) {
        qApp->removeEventFilter(this);
        escMonitor_ = false;
    }
    if (window_) {
        window_->retire(false);
        window_ = nullptr;
    }
}

bool CountdownPreviewController::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the application, this sees Esc whichever of its widgets has focus, and consumes
    // it while a preview is open.
    if (event->type() == QEvent::KeyPress && window_ &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        QMetaObject::invokeMethod(this, &CountdownPreviewController::dismiss, Qt::QueuedConnection);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
