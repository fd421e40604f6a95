#include "countdown/CountdownViews.h"

#include "countdown/MeetingScene.h"
#include "countdown/SceneKit.h"
#include "design/Buttons.h"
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

// SceneLinkButton

SceneLinkButton::SceneLinkButton(bool area, QWidget *parent) : QAbstractButton(parent), area_(area)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SceneLinkButton::paintEvent(QPaintEvent *)
{
    if (area_)
        return;
    QPainter p(this);
    SceneKit::paintLinkButton(p, QRectF(rect()), text(), hovered_, isEnabled());
}

void SceneLinkButton::enterEvent(QEnterEvent *e)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void SceneLinkButton::leaveEvent(QEvent *e)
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
    // A palette that changes with the second (the Colors theme) cross-fades
    // over 0.25 s with an ease-in-out curve.
    if (!hasPalette_) {
        f.palette = paletteFor(f.state);
    } else {
        const double fade = double(model_->clock().steadyMs() - paletteChangedMs_) / 250.0;
        f.palette = fade < 1 ? mixPalettes(paletteFrom_, paletteTo_, SceneKit::easeInOut(fade)) : paletteTo_;
    }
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

ScenePalette mixPalettes(const ScenePalette &from, const ScenePalette &to, double t)
{
    const auto mix = [t](const QColor &a, const QColor &b) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t),
                                float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    };
    return {mix(from.ink, to.ink),       mix(from.lift, to.lift),     mix(from.light, to.light),
            mix(from.accent, to.accent), mix(from.mint, to.mint),     mix(from.deep, to.deep),
            mix(from.deeper, to.deeper), mix(from.muted, to.muted),   mix(from.onAccent, to.onAccent)};
}

QAbstractButton *SceneView::button(SceneControl::Action action) const
{
    for (const auto &[control, b] : buttons_)
        if (control.action == action)
            return b;
    return nullptr;
}

void SceneView::syncControls()
{
    const SceneFrame frame = currentFrame();
    if (!(frame.palette == palette_)) {
        palette_ = frame.palette;
        setBrandPalette(this, palette_);
    }
    const auto controls = scene_->controls(frame);
    bool same = buttons_.size() == controls.size();
    for (size_t i = 0; same && i < controls.size(); ++i)
        same = buttons_[i].first.action == controls[i].action && buttons_[i].first.style == controls[i].style &&
               buttons_[i].first.title == controls[i].title;
    if (!same) {
        for (auto &entry : buttons_)
            entry.second->deleteLater();
        buttons_.clear();
        for (const auto &c : controls) {
            QAbstractButton *b = nullptr;
            using S = SceneControl::Style;
            if (c.style == S::primary || c.style == S::secondary)
                b = new IndigoScreenButton(c.title,
                                           c.style == S::primary ? IndigoScreenButtonKind::primary
                                                                 : IndigoScreenButtonKind::secondary,
                                           c.compact, std::nullopt, this);
            else
                b = new SceneLinkButton(c.style == S::area, this);
            b->setText(c.title);
            b->setToolTip(c.help);
            b->setAccessibleName(c.title.isEmpty() ? c.help : c.title);
            b->setAccessibleDescription(c.help);
            const auto action = c.action;
            // Queued: the action may finish the countdown and retire this view's window.
            connect(b, &QAbstractButton::clicked, this, [this, action] { trigger(action); }, Qt::QueuedConnection);
            b->show();
            buttons_.emplace_back(SceneControl{c.action, c.style, c.compact, c.title, c.help, QRectF(), !c.enabled}, b);
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        auto &[known, b] = buttons_[i];
        if (known.rect != controls[i].rect)
            b->setGeometry(controls[i].rect.toAlignedRect());
        if (known.enabled != controls[i].enabled)
            b->setEnabled(controls[i].enabled);
        if (known.help != controls[i].help) {
            b->setToolTip(controls[i].help);
            b->setAccessibleDescription(controls[i].help);
        }
        known = controls[i];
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
    const ScenePalette target = paletteFor(CountdownSnapshot::of(*model_));
    if (!hasPalette_ || !(target == paletteTo_)) {
        // With the seconds it cross-fades; a change of the settings shows at once.
        const bool fade = hasPalette_ && remaining != lastRemaining_;
        paletteFrom_ = hasPalette_ ? currentFrame().palette : target;
        paletteTo_ = target;
        paletteChangedMs_ = fade ? model_->clock().steadyMs() : -100000;
        hasPalette_ = true;
    }
    if (double(model_->clock().steadyMs() - paletteChangedMs_) < 300)
        syncControls();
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
    // Painted rectangle by rectangle: a clip made of several rectangles sends
    // every blend through the raster engine's slow span clipper.
    QPainter p(this);
    const SceneFrame frame = currentFrame();
    const QRegion region = event->region();
    if (region.rectCount() > 8) {
        p.setClipRect(region.boundingRect());
        scene_->paint(p, frame);
    } else {
        for (const QRect &r : region) {
            p.setClipRect(r);
            scene_->paint(p, frame);
        }
    }
    ++paintedFrames_;
    for (const QRect &r : event->region())
        paintedArea_ += double(r.width()) * r.height();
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
