/*
 * Plays a miniature countdown in a loop, as long as the widget is visible and its window is not
 * minimised. Each round is a PreviewRun with its own model; when it finishes, or the countdown
 * length changes, replaceRun puts a new one in its place. While running, a frame timer calls
 * frameNow, which updates the palette and second bookkeeping, builds a frame, asks the scene what
 * changed and requests a repaint of that area. paintEvent then draws the stored frame, scaled from
 * the design size to the widget.
 */
#include "settings/AnimatedCountdownPreview.h"

#include "countdown/CountdownPreviewController.h"
#include "countdown/CountdownViews.h"
#include "countdown/CountdownWindowController.h"
#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"
#include "design/Buttons.h"
#include "design/Colors.h"
#include "model/SettingsStore.h"
#include "model/Text.h"
#include "platform/ReducedMotion.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace {
constexpr qreal kEdgeRadius = 20;  // the box's rounded corners
constexpr qreal kEdgeBorder = 2;   // its border, inside the edge
}  // namespace

// PreviewRun

PreviewRun::PreviewRun(int storedSeconds, Clock &clock, std::function<void()> onFinished)
    : onFinished_(std::move(onFinished))
{
    // The preview length, not the stored one, goes to both the sample meeting and the model, so
    // that the two agree.
    const int seconds = length(storedSeconds);
    model_ = makeSharedViewModel(CountdownPreviewController::sampleMeeting(clock.now(), seconds),
                                 CountdownViewModel::Kind::meeting, seconds, clock);
    // The miniature is no alert: Esc in a live countdown must not stop it.
    model_->ignoreEscape();
}

// replaceRun relies on this: it assigns over the old run without stopping it first.
PreviewRun::~PreviewRun() { stopRun(); }

int PreviewRun::length(int storedSeconds) { return CountdownPreviewController::previewLength(storedSeconds); }

void PreviewRun::startRun()
{
    // The callback is captured as a copy, not through this, so calling it does not reach into the
    // run, which it may lead to replacing.
    model_->onComplete = [fn = onFinished_] {
        if (fn)
            fn();
    };
    model_->start();
}

void PreviewRun::stopRun() { model_->stopTimer(); }

// AnimatedCountdownPreview

AnimatedCountdownPreview::AnimatedCountdownPreview(SettingsStore &settings, Clock &clock, QWidget *parent)
    : QWidget(parent), settings_(settings), clock_(clock), scene_(makeScreenScene(CountdownViewModel::Kind::meeting))
{
    // This promises Qt that every pixel is painted here. The corners outside the rounded edge are
    // therefore filled by paintFrameEdge and not left to the parent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(Mivora::tr("Countdown preview"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The key still holds the length the round was made with, so a signal that brings the same
    // length does not restart it.
    connect(&settings_, &SettingsStore::changed, this, [this](SettingsStore::Setting s) {
        if (s == SettingsStore::Setting::countdownSeconds && runKey() != key_)
            replaceRun();
    });
    replaceRun();
}

AnimatedCountdownPreview::~AnimatedCountdownPreview()
{
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
}

QString AnimatedCountdownPreview::runKey() const
{
    // Round 2 at 30 seconds gives "2-30"; a new round or a new length changes the key.
    return QStringLiteral("%1-%2").arg(run_).arg(settings_.countdownSeconds());
}

int AnimatedCountdownPreview::heightForWidth(int w) const
{
    return int(std::lround(w * designSize.height() / designSize.width()));
}

QSize AnimatedCountdownPreview::sizeHint() const { return {480, heightForWidth(480)}; }

void AnimatedCountdownPreview::replaceRun()
{
    // The finished round raises the number and makes the next run, which is what keeps the preview
    // looping.
    auto finished = nextRoundLater(this, [this] {
        ++run_;
        replaceRun();
    });
    current_ = std::make_unique<PreviewRun>(settings_.countdownSeconds(), clock_, std::move(finished));
    key_ = runKey();
    // -1 means no second has been seen in this round, so frameNow starts it without a palette fade
    // from the last one.
    lastRemaining_ = previousRemaining_ = -1;
    remainingChangedMs_ = -100000;
    // Without this, currentFrame would go on returning the old round's last frame.
    ticked_.reset();
    // A hidden preview only gets its run prepared; setRunning starts it when the widget appears.
    if (running_) {
        appearedMs_ = clock_.steadyMs();
        current_->startRun();
    }
}

bool AnimatedCountdownPreview::canBeSeen() const
{
    const QWidget *w = window();
    // Qt can still report a widget in a minimised window as visible, hence the second test.
    return isVisible() && !(w->windowState() & Qt::WindowMinimized);
}

void AnimatedCountdownPreview::updateRunning() { setRunning(canBeSeen()); }

void AnimatedCountdownPreview::setRunning(bool run)
{
    // Show and window state events may repeat; without this return each would start the round
    // over.
    if (run == running_)
        return;
    running_ = run;
    if (!run) {
        frameTimer_.reset();
        current_->stopRun();
        return;
    }
    // Back on screen: the round starts over, since its timer missed the time away.
    appearedMs_ = clock_.steadyMs();
    current_->startRun();
    QPointer<AnimatedCountdownPreview> self(this);
    frameTimer_ = clock_.startTimer(std::chrono::milliseconds(frameIntervalMs), true, [self] {
        if (self)
            self->frameNow();
    });
    update();
}

void AnimatedCountdownPreview::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Minimising is reported to the top-level window and not to its children, so that window is
    // watched. The widget may have moved to another one since it was last shown, and the filter
    // moves with it.
    if (watchedWindow_ != window()) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    updateRunning();
}

void AnimatedCountdownPreview::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // Hidden with an ancestor (another tab), or the window was minimised or unmapped.
    setRunning(false);
}

bool AnimatedCountdownPreview::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == watchedWindow_ && e->type() == QEvent::WindowStateChange)
        updateRunning();
    return QWidget::eventFilter(watched, e);
}

ScenePalette AnimatedCountdownPreview::paletteNow() const
{
    if (!hasPalette_)
        return meetingPalette(&settings_, current_->model().remaining());
    // A fade lasts 250 ms: 100 ms after the change the fraction is 0.4, which is then eased. A
    // change time of -100000 lies far enough back to count as finished.
    const double fade = double(clock_.steadyMs() - paletteChangedMs_) / 250.0;
    return fade < 1 ? mixPalettes(paletteFrom_, paletteTo_, SceneKit::easeInOut(fade)) : paletteTo_;
}

SceneFrame AnimatedCountdownPreview::makeFrame() const
{
    const qint64 now = clock_.steadyMs();
    SceneFrame f;
    f.size = designSize;
    f.state = CountdownSnapshot::of(current_->model());
    f.palette = paletteNow();
    if (hasPalette_) {
        const double fade = double(now - paletteChangedMs_) / 250.0;
        if (fade < 1)
            f.paletteFade = SceneFrame::PaletteFade{paletteFrom_, paletteTo_, SceneKit::easeInOut(fade)};
    }
    // Where the palette changes with the seconds, the next one is named ahead.
    if (const int remaining = f.state.remaining; remaining > 0) {
        // With 1 second left this is the palette of 0; at 0 nothing follows, so none is named.
        const ScenePalette upcoming = meetingPalette(&settings_, remaining - 1);
        if (!(upcoming == meetingPalette(&settings_, remaining)))
            f.nextPalette = upcoming;
    }
    f.layout = settings_.countdownLayout();
    f.paintControls = true;  // faces only: the miniature has no real buttons
    f.snoozeMinutes = settings_.reminderSnoozeMinutes();
    f.reduceMotion = ReducedMotion::shared().isReduced();
    f.time.clock = sceneClockSeconds(clock_);
    f.time.sinceAppeared = double(now - appearedMs_) / 1000.0;
    f.time.sinceRemainingChanged = double(now - remainingChangedMs_) / 1000.0;
    f.time.previousRemaining = previousRemaining_;
    return f;
}

// Between ticks a repaint reuses the tick's frame. A fresh one would show a later moment inside
// the repainted area only, next to older pixels.
SceneFrame AnimatedCountdownPreview::currentFrame() const { return ticked_ ? *ticked_ : makeFrame(); }

void AnimatedCountdownPreview::frameNow()
{
    if (!canBeSeen()) {
        updateRunning();
        return;
    }
    const qint64 now = clock_.steadyMs();
    const int remaining = current_->model().remaining();
    const ScenePalette target = meetingPalette(&settings_, remaining);
    // This comes before lastRemaining_ is updated, since the fade test compares with the previous
    // second. Going from 11 to 10 with different palettes fades; a new palette within the same
    // second does not.
    if (!hasPalette_ || !(target == paletteTo_)) {
        // The Colors theme cross-fades with the second; a change of the settings shows at once.
        const bool fade = hasPalette_ && remaining != lastRemaining_ && lastRemaining_ >= 0;
        // Taken before paletteTo_ is overwritten: a fade cut short goes on from the mix now on
        // screen instead of jumping.
        paletteFrom_ = hasPalette_ ? paletteNow() : target;
        paletteTo_ = target;
        paletteChangedMs_ = fade ? now : -100000;
        hasPalette_ = true;
    }
    if (remaining != lastRemaining_) {
        previousRemaining_ = lastRemaining_;
        lastRemaining_ = remaining;
        remainingChangedMs_ = now;
    }
    const SceneFrame f = makeFrame();
    const QRegion damage = scene_->damage(f);
    ticked_ = f;
    // One rectangle: a paint clipped to several is several times dearer.
    if (!damage.isEmpty())
        update(toWidget(damage).boundingRect());
}

QRegion AnimatedCountdownPreview::toWidget(const QRegion &sceneRegion) const
{
    const double s = scale();
    QRegion out;
    // Whole pixels around each scaled rectangle: smoothing reaches into the next one.
    for (const QRect &r : sceneRegion)
        out += QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s).toAlignedRect().adjusted(-1, -1, 1, 1);
    return out & rect();
}

void AnimatedCountdownPreview::paintEvent(QPaintEvent *e)
{
    // An empty widget would make the scale zero, and the mapping below divides by it.
    if (width() <= 0 || height() <= 0)
        return;
    const double s = scale();
    QRegion sceneRegion;
    for (const QRect &r : e->region())
        sceneRegion += QRectF(r.x() / s, r.y() / s, r.width() / s, r.height() / s).toAlignedRect().adjusted(-1, -1, 1, 1);
    sceneRegion &= QRect(QPoint(0, 0), designSize.toSize());

    QPainter p(this);
    const ProcessCpuTime cost;
    const SceneFrame f = currentFrame();
    // Only the scene is drawn scaled; the edge that follows is in widget pixels and goes on top,
    // covering the scene's square corners.
    p.save();
    p.scale(s, s);
    paintSceneRegion(p, *scene_, f, sceneRegion);
    p.restore();
    // The rounded edge only where the damage reaches it.
    const QRectF inner = QRectF(rect()).adjusted(kEdgeRadius, kEdgeRadius, -kEdgeRadius, -kEdgeRadius);
    if (!inner.contains(e->region().boundingRect()))
        paintFrameEdge(p);
    const double ms = cost.elapsedMs();
    SlowLayerRate::reportPaint(ms, f.time.clock);
    paintCpuMs_ += ms;
    ++paintedFrames_;
    for (const QRect &r : e->region())
        paintedArea_ += double(r.width()) * r.height();
}

void AnimatedCountdownPreview::paintFrameEdge(QPainter &p)
{
    // Only the paths are kept. The colours are read at each call, so a changed appearance needs no
    // new paths.
    if (edgeSize_ != size()) {
        // Path subtraction is dear: made once per size.
        edgeSize_ = size();
        const QRectF r(rect());
        QPainterPath outside;
        outside.addRect(r);
        edgeOutside_ = outside.subtracted(roundedPath(r, kEdgeRadius));
        // The line is centred on its path, so the radius is 20 - 1 = 19 and the line's outer side
        // follows the radius of 20.
        edgeBorder_ = roundedPath(insetForStroke(r, kEdgeBorder), kEdgeRadius - kEdgeBorder / 2);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(edgeOutside_, adaptiveColor(Tones::windowBackground));
    p.strokePath(edgeBorder_, QPen(adaptiveColor(Tones::surface), kEdgeBorder));
}
