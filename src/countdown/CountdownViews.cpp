#include "countdown/CountdownViews.h"

#include "countdown/MeetingScene.h"
#include "countdown/SceneKit.h"
#include "model/SettingsStore.h"
#include "platform/ReducedMotion.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QShortcut>

#include <cmath>

namespace {
constexpr int kFrameMs = 16;  // about 60 frames a second
}

ScenePalette meetingPalette(const SettingsStore *settings, int remaining)
{
    if (!settings)
        return ScenePalette::standard();
    return ScenePalette::forTheme(settings->colorTheme(settings->countdownLayout()), remaining);
}

// SceneButton

SceneButton::SceneButton(const SceneControl &control, QWidget *parent)
    : QAbstractButton(parent), control_(control)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setControl(control);
}

void SceneButton::setControl(const SceneControl &control)
{
    control_ = control;
    setText(control.title);
    setToolTip(control.help);
    setAccessibleName(control.title.isEmpty() ? control.help : control.title);
    setAccessibleDescription(control.help);
    setEnabled(control.enabled);
    setGeometry(control.rect.toAlignedRect());
    update();
}

void SceneButton::setPalette(const ScenePalette &palette)
{
    if (palette == palette_)
        return;
    palette_ = palette;
    update();
}

void SceneButton::paintEvent(QPaintEvent *)
{
    if (control_.style == SceneControl::Style::area)
        return;
    QPainter p(this);
    const QRectF r(QPointF(0, 0), control_.rect.size());
    if (control_.style == SceneControl::Style::link)
        SceneKit::paintLinkButton(p, r, control_.title, hovered_, isEnabled());
    else
        SceneKit::paintScreenButton(p, r, control_.title, control_.style, control_.compact, palette_, hovered_,
                                    isDown(), isEnabled());
}

void SceneButton::enterEvent(QEnterEvent *e)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void SceneButton::leaveEvent(QEvent *e)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

// SceneView

SceneView::SceneView(std::unique_ptr<ScreenScene> scene, std::shared_ptr<CountdownViewModel> model,
                     SettingsStore *settings, QWidget *parent)
    : QWidget(parent), settings_(settings), scene_(std::move(scene)), model_(std::move(model))
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, &SceneView::onFrame);
    lastRemaining_ = model_->remaining();
    appeared_.start();
    if (settings_)
        connect(settings_, &SettingsStore::changed, this, [this] {
            syncControls();
            update();
        });
    connect(&ReducedMotion::shared(), &ReducedMotion::changed, this, [this] { update(); });
}

SceneView::~SceneView() = default;

SceneFrame SceneView::currentFrame() const
{
    SceneFrame f;
    f.size = size();
    f.state = CountdownSnapshot::of(*model_);
    f.palette = paletteFor(f.state);
    f.layout = settings_ ? settings_->countdownLayout() : CountdownLayout::ring;
    f.snoozeMinutes = settings_ ? settings_->reminderSnoozeMinutes() : 5;
    f.reduceMotion = ReducedMotion::shared().isReduced();
    const Clock &clock = model_->clock();
    f.time.clock = sceneClockSeconds(clock);
    f.time.sinceAppeared = double(appeared_.elapsed()) / 1000.0;
    f.time.sinceRemainingChanged = double(clock.steadyMs() - remainingChangedMs_) / 1000.0;
    f.time.previousRemaining = previousRemaining_;
    adjustFrame(f);
    return f;
}

ScenePalette SceneView::paletteFor(const CountdownSnapshot &) const { return ScenePalette::standard(); }

SceneButton *SceneView::button(SceneControl::Action action) const
{
    for (auto *b : buttons_)
        if (b->control().action == action)
            return b;
    return nullptr;
}

void SceneView::syncControls()
{
    const SceneFrame frame = currentFrame();
    const auto controls = scene_->controls(frame);
    if (buttons_.size() != controls.size()) {
        for (auto *b : buttons_)
            b->deleteLater();
        buttons_.clear();
        for (const auto &c : controls) {
            auto *b = new SceneButton(c, this);
            const auto action = c.action;
            // Queued: the action may finish the countdown and retire this view's window.
            connect(b, &QAbstractButton::clicked, this, [this, action] { trigger(action); }, Qt::QueuedConnection);
            b->show();
            buttons_.push_back(b);
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        if (buttons_[i]->control().rect != controls[i].rect || buttons_[i]->control().enabled != controls[i].enabled ||
            buttons_[i]->control().title != controls[i].title)
            buttons_[i]->setControl(controls[i]);
        buttons_[i]->setPalette(frame.palette);
    }
}

void SceneView::trigger(SceneControl::Action action)
{
    // The model is shared: it outlives this call even if the window goes.
    const std::shared_ptr<CountdownViewModel> model = model_;
    switch (action) {
    case SceneControl::Action::joinNow:
        model->joinNow();
        break;
    case SceneControl::Action::decline:
        model->cancel();
        break;
    case SceneControl::Action::acknowledge:
        model->acknowledge();
        break;
    case SceneControl::Action::snooze:
        model->snooze();
        break;
    case SceneControl::Action::hide:
        if (auto fn = model->onMinimize)
            fn();
        break;
    case SceneControl::Action::restore:
        if (auto fn = model->onRestore)
            fn();
        break;
    }
}

void SceneView::onFrame()
{
    if (!isVisible() || !window()->isEnabled())
        return;
    const int remaining = model_->remaining();
    if (remaining != lastRemaining_) {
        previousRemaining_ = lastRemaining_;
        lastRemaining_ = remaining;
        remainingChangedMs_ = model_->clock().steadyMs();
        syncControls();
    }
    const QRegion damage = scene_->damage(currentFrame());
    if (!damage.isEmpty())
        update(damage);
}

void SceneView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    scene_->paint(p, currentFrame());
    ++paintedFrames_;
}

void SceneView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    appeared_.restart();
    syncControls();
    frameTimer_.start();
}

void SceneView::hideEvent(QHideEvent *e)
{
    // Hidden or docked views paint nothing.
    frameTimer_.stop();
    QWidget::hideEvent(e);
}

void SceneView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    syncControls();
}

// Overlay

CountdownOverlayWidget::CountdownOverlayWidget(std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
                                               QWidget *parent)
    : SceneView(makeScreenScene(model->kind()), model, settings, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Ctrl+Esc declines the meeting like the link does.
    auto *decline = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape), this);
    decline->setContext(Qt::WindowShortcut);
    std::weak_ptr<CountdownViewModel> weak = model;
    connect(
        decline, &QShortcut::activated, this,
        [weak] {
            if (auto m = weak.lock(); m && m->kind() == CountdownViewModel::Kind::meeting)
                m->cancel();
        },
        Qt::QueuedConnection);
}

ScenePalette CountdownOverlayWidget::paletteFor(const CountdownSnapshot &state) const
{
    if (state.kind == CountdownViewModel::Kind::reminder)
        return ScenePalette::standard();
    return meetingPalette(settings_, state.remaining);
}

void CountdownOverlayWidget::adjustFrame(SceneFrame &) const {}

// Mini widget

CountdownMiniWidget::CountdownMiniWidget(std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
                                         QWidget *parent)
    : SceneView(makeMiniScene(), model, settings, parent)
{
    setAttribute(Qt::WA_Hover);
}

bool CountdownMiniWidget::isHovered() const { return hovered_; }

ScenePalette CountdownMiniWidget::paletteFor(const CountdownSnapshot &state) const
{
    return meetingPalette(settings_, state.remaining);
}

void CountdownMiniWidget::adjustFrame(SceneFrame &) const
{
    static_cast<MiniScene &>(scene()).hovered = hovered_;
}

void CountdownMiniWidget::enterEvent(QEnterEvent *e)
{
    hovered_ = true;
    update();
    SceneView::enterEvent(e);
}

void CountdownMiniWidget::leaveEvent(QEvent *e)
{
    hovered_ = false;
    update();
    SceneView::leaveEvent(e);
}

// Corner card

ReminderCornerWidget::ReminderCornerWidget(std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
                                           QWidget *parent)
    : SceneView(makeCornerCardScene(), model, settings, parent)
{
}
