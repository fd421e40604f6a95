/*
 * Puts painter scenes on widgets and lets views of the same model, size and pixel ratio share one
 * painted frame. A shown SceneView joins a SceneFrameGroup, whose timer builds a frame, asks the
 * first member's scene what changed and has the members repaint that region; their paint events
 * come back through the group's paint(). With several members the scene paints into a shared image
 * that they copy, while a lone view paints directly or through a scratch image. syncControls()
 * lays real buttons where the scene wants them, and their clicks reach the view model through
 * trigger(). The group holds plain pointers, so a view must leave it before it is destroyed.
 */
#include "countdown/CountdownViews.h"

#include "countdown/MeetingScene.h"
#include "countdown/PreparedScenes.h"
#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"
#include "design/Buttons.h"
#include "model/SettingsStore.h"
#include "platform/ReducedMotion.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <typeinfo>

#include <cmath>

namespace {
constexpr int kFrameMs = 16;  // about 60 frames a second
}  // namespace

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
    setFocusPolicy(Qt::StrongFocus);
}

void SceneLinkButton::setColor(const QColor &color)
{
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void SceneLinkButton::paintEvent(QPaintEvent *)
{
    // The area draws nothing of its own: the scene paints what lies in it.
    if (area_ && !keyboardFocus_.showsRing(this))
        return;
    QPainter p(this);
    if (!area_)
        SceneKit::paintLinkButton(p, QRectF(rect()), text(), hovered_, isEnabled(), color_);
    if (keyboardFocus_.showsRing(this)) {
        // The same ring as the buttons beside it.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(adaptiveColor(Tones::accentText), 2));
        p.setBrush(Qt::NoBrush);
        // Inset by 1, half the pen's width of 2, so the whole line falls inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}

bool SceneLinkButton::event(QEvent *e)
{
    keyboardFocus_.observe(this, e);
    return QAbstractButton::event(e);
}

void SceneLinkButton::keyPressEvent(QKeyEvent *e)
{
    // Space keeps working through the base class; only Enter is added here.
    if (!clickOnEnter(this, e))
        QAbstractButton::keyPressEvent(e);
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

// Scene frame groups

namespace {
// Read when a view joins a group, so switching it off leaves groups already formed as they are.
bool g_sharing = true;
qint64 g_scenePaints = 0;
bool g_repaintAtOnce = false;  // inside paintFrameNow

// Every scene paint of the views passes here, so the count and the CPU cost cover them all.
// `clear` is set for images with an alpha channel, where old pixels would otherwise show through
// the new ones.
void paintRegion(QPainter &p, ScreenScene &scene, const SceneFrame &frame, const QRegion &region, bool clear)
{
    const ProcessCpuTime cost;
    paintSceneRegion(p, scene, frame, region, clear);
    ++g_scenePaints;
    SlowLayerRate::reportPaint(cost.elapsedMs(), frame.time.clock);
}
}  // namespace

// Views with equal keys, driven by one timer. The first member leads: its scene paints for all,
// and its settings, palette and model fill the frame. The last leave() takes the group off the
// list and deletes it later, so a tick() still running can return.
class SceneFrameGroup final : public QObject {
public:
    // What must agree for one picture to fit several views. Two views of 800 x 600 at pixel ratios
    // 1 and 2 therefore belong to different groups.
    struct Key {
        const void *model = nullptr;
        const void *settings = nullptr;
        const QMetaObject *view = nullptr;
        std::size_t scene = 0;
        QSize size;
        qreal ratio = 1;
        bool operator==(const Key &) const = default;
    };
    static Key keyOf(const SceneView *v)
    {
        return {v->model_.get(), v->settings_, v->metaObject(), typeid(*v->scene_).hash_code(), v->size(),
                v->devicePixelRatioF()};
    }

    static std::vector<SceneFrameGroup *> &all()
    {
        static std::vector<SceneFrameGroup *> list;
        return list;
    }

    static SceneFrameGroup *join(SceneView *view)
    {
        const Key key = keyOf(view);
        if (g_sharing)
            for (SceneFrameGroup *g : all())
                if (g->key_ == key) {
                    // A view that joins later takes over the group's age, so its animations run in
                    // step with the others instead of starting at zero.
                    g->add(view);
                    return g;
                }
        auto *g = new SceneFrameGroup(key, view->model_->clock().steadyMs());
        all().push_back(g);
        g->add(view);
        return g;
    }

    void leave(SceneView *view)
    {
        const auto it = std::find(members_.begin(), members_.end(), view);
        if (it == members_.end())
            return;
        // Read before the erase, which invalidates the iterator.
        const bool leader = it == members_.begin();
        members_.erase(it);
        if (members_.empty()) {
            timer_.stop();
            all().erase(std::find(all().begin(), all().end(), this));
            // Deferred, because leave() can be reached from this group's own tick(), which still
            // reads members_ afterwards.
            deleteLater();
            return;
        }
        if (leader) {
            // Another view's scene paints now: it knows nothing of what is on screen.
            shared_ = QImage();
            valid_ = QRegion();
            for (SceneView *m : members_)
                m->update();
        }
        // A lone view paints for its own window again, so the shared image is released.
        if (members_.size() == 1) {
            shared_ = QImage();
            valid_ = QRegion();
        }
    }

    bool contains(const SceneView *view) const
    {
        return std::find(members_.begin(), members_.end(), view) != members_.end();
    }
    ScreenScene &scene() const { return *members_.front()->scene_; }
    bool isRunning() const { return timer_.isActive(); }

    SceneFrame frame() const
    {
        SceneView *lead = members_.front();
        SceneFrame f;
        f.size = lead->size();
        f.direction = lead->layoutDirection();
        f.state = CountdownSnapshot::of(*lead->model_);
        // A palette that changes with the second (the Colors theme) cross-fades
        // over 0.25 s with an ease-in-out curve.
        if (!hasPalette_) {
            f.palette = lead->paletteFor(f.state);
        } else {
            // The fade runs from 0 to 1 in 250 ms: 125 ms after the change it is 0.5, and from 250
            // ms on the target palette stands alone and paletteFade stays empty.
            const double fade = double(lead->model_->clock().steadyMs() - paletteChangedMs_) / 250.0;
            f.palette = fade < 1 ? mixPalettes(paletteFrom_, paletteTo_, SceneKit::easeInOut(fade)) : paletteTo_;
            if (fade < 1)
                f.paletteFade = SceneFrame::PaletteFade{paletteFrom_, paletteTo_, SceneKit::easeInOut(fade)};
        }
        // Where the palette changes with the seconds, the next one is named ahead.
        if (f.state.remaining > 0) {
            CountdownSnapshot next = f.state;
            --next.remaining;
            // Compared with this second's unmixed palette: f.palette may be in the middle of a
            // fade and would differ even where the next second brings no change.
            if (const ScenePalette upcoming = lead->paletteFor(next); !(upcoming == lead->paletteFor(f.state)))
                f.nextPalette = upcoming;
        }
        f.layout = lead->settings_ ? lead->settings_->countdownLayout() : CountdownLayout::ring;
        f.snoozeMinutes = lead->settings_ ? lead->settings_->reminderSnoozeMinutes() : 5;
        f.reduceMotion = ReducedMotion::shared().isReduced();
        const Clock &clock = lead->model_->clock();
        f.time.clock = sceneClockSeconds(clock);
        f.time.sinceAppeared = double(clock.steadyMs() - appearedMs_) / 1000.0;
        f.time.sinceRemainingChanged = double(clock.steadyMs() - remainingChangedMs_) / 1000.0;
        f.time.previousRemaining = previousRemaining_;
        lead->adjustFrame(f);
        return f;
    }

    // What a view paints for a region of a paint event.
    void paint(SceneView *view, const QRegion &region)
    {
        QPainter p(view);
        // The frame the damage was asked for: a later one would move what
        // lies beyond the damage and leave it half painted.
        const SceneFrame f = ticked_ ? *ticked_ : frame();
        // A group of several has no shared image until a tick with damage has made one; until then
        // each member's paint event runs the lead's scene itself.
        if (members_.size() == 1 || shared_.isNull()) {
            // Alone: straight onto the window, or through a scratch image
            // when the scene paints the bounds of several rectangles.
            if (scenePaintShape(region).rectCount() == region.rectCount() || !paintThroughScratch(p, view, f, region))
                paintRegion(p, scene(), f, region, false);
            return;
        }
        // The image may lack parts that no tick has painted yet. If only the timer has been
        // painted and the window asks for everything, the scene now paints everything but the
        // timer, and the other members can copy that too.
        const QRegion stale = region - valid_;
        if (!stale.isEmpty())
            paintShared(stale, f);
        const ProcessCpuTime cost;
        // Replaces the window's pixels together with their alpha; blending would lay translucent
        // pixels over those already there.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        copyRects(p, shared_, region, QPoint(0, 0));
        SlowLayerRate::reportPaint(cost.elapsedMs(), sceneClockSeconds(members_.front()->model_->clock()));
    }

    // The window gets only the damaged rectangles, so only they travel to the
    // display server; the scene paints their bounds at once into the scratch
    // image, one clip rectangle (images under a clip of several rectangles
    // are drawn span by span, handed to worker threads). False when the
    // pixel ratio puts the bounds' corner between device pixels.
    bool paintThroughScratch(QPainter &p, SceneView *view, const SceneFrame &f, const QRegion &region)
    {
        const qreal ratio = view->devicePixelRatioF();
        QRect bounds = region.boundingRect();
        // A corner on whole device pixels, so every image lands on the pixels it would on the window.
        const auto whole = [ratio](int v) { return std::abs(v * ratio - std::round(v * ratio)) < 1e-6; };
        // Each step moves only the edges that are off, and the bounds only grow. At a ratio of
        // 1.25 a left edge of 10 lies at 12.5 device pixels, 9 at 11.25 and 8 at 10, where it
        // stops. Eight steps are enough for any ratio in eighths.
        for (int i = 0; i < 8 && !(whole(bounds.left()) && whole(bounds.top())); ++i)
            bounds.setTopLeft(bounds.topLeft() - QPoint(whole(bounds.left()) ? 0 : 1, whole(bounds.top()) ? 0 : 1));
        if (!whole(bounds.left()) || !whole(bounds.top()))
            return false;
        const bool opaque = view->testAttribute(Qt::WA_OpaquePaintEvent);
        const QSize pixels = (QSizeF(bounds.size()) * ratio).toSize();
        const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        // The scratch image grows but does not shrink: after 100 x 200 pixels, a need for 300 x 50
        // makes it 300 x 200. Damage that alternates between shapes then stops allocating.
        if (scratch_.format() != format || scratch_.width() < pixels.width() || scratch_.height() < pixels.height()) {
            scratch_ = QImage(pixels.expandedTo(scratch_.size()), format);
            scratch_.setDevicePixelRatio(ratio);
        }
        {
            QPainter sp(&scratch_);
            // The scene goes on drawing in view coordinates; the shift puts the corner of the
            // bounds at the corner of the image.
            sp.translate(-bounds.topLeft());
            paintRegion(sp, scene(), f, QRegion(bounds), !opaque);
        }
        copyRects(p, scratch_, region, bounds.topLeft());
        return true;
    }

    // Each rectangle of the region from an image whose top left lies at `origin`, under its own clip.
    static void copyRects(QPainter &p, const QImage &image, const QRegion &region, const QPoint &origin)
    {
        const qreal r = image.devicePixelRatio();
        for (const QRect &rect : region) {
            p.setClipRect(rect);
            const QRect at = rect.translated(-origin);
            // The target is in logical pixels and the source in image pixels: at ratio 2 a 30 x 40
            // rectangle at (10, 20), with the origin at 0, is read from (20, 40) as 60 x 80.
            p.drawImage(QRectF(rect), image, QRectF(at.x() * r, at.y() * r, at.width() * r, at.height() * r));
        }
    }

    // One display frame: the scene says what changed, it is painted once, and
    // every member shows it.
    void tick()
    {
        // A member moved to a screen of another pixel ratio or was resized: it finds its own group.
        std::vector<SceneView *> moved;
        // Collected first, since leaving and joining change members_, which this loop walks.
        for (SceneView *m : members_)
            if (!(keyOf(m) == key_))
                moved.push_back(m);
        QPointer<SceneFrameGroup> self(this);
        for (SceneView *m : moved) {
            m->leaveGroup();
            m->joinGroup();
        }
        // When every member has moved, this group is empty and already off the list; the views
        // tick on with their new groups.
        if (!self || members_.empty())
            return;
        bool enabled = false;
        for (SceneView *m : members_)
            enabled |= m->isVisible() && m->window()->isEnabled();
        if (!enabled)
            return;  // retiring: the fade shows the last frame

        SceneView *lead = members_.front();
        CountdownViewModel &model = *lead->model_;
        const int remaining = model.remaining();
        const ScenePalette target = lead->paletteFor(CountdownSnapshot::of(model));
        if (!hasPalette_ || !(target == paletteTo_)) {
            // With the seconds it cross-fades; a change of the settings shows at once.
            const bool fade = hasPalette_ && remaining != lastRemaining_;
            // Starts from the colours now on screen, so a change during a running fade does not
            // jump. It must be read before the next two lines overwrite the fade that frame()
            // works from.
            paletteFrom_ = hasPalette_ ? frame().palette : target;
            paletteTo_ = target;
            // The negative time puts the change long past: even at a clock reading of 0 the fade
            // comes to 400, far above 1, so the target shows at once.
            paletteChangedMs_ = fade ? model.clock().steadyMs() : -100000;
            hasPalette_ = true;
        }
        // A little longer than the 250 ms fade, so that ticks after its end still hand the buttons
        // the final palette.
        bool controls = double(model.clock().steadyMs() - paletteChangedMs_) < 300;
        if (remaining != lastRemaining_) {
            previousRemaining_ = lastRemaining_;
            lastRemaining_ = remaining;
            remainingChangedMs_ = model.clock().steadyMs();
            controls = true;
        }
        // Walks a copy of the list, so a view that leaves the group during its sync does not upset
        // the loop.
        if (controls)
            for (SceneView *m : std::vector<SceneView *>(members_))
                m->syncControls();
        if (!self || members_.empty())
            return;
        const SceneFrame f = frame();
        // What is painted: one clip rectangle per pass, also on the window.
        const QRegion damage = scene().damage(f);
        // Kept even when nothing is damaged, so a paint the window system asks for between ticks
        // shows the moment the scene last judged.
        ticked_ = f;
        if (damage.isEmpty())
            return;
        if (members_.size() > 1) {
            // Painted before the members are told, so their paint events find the new pixels and
            // only copy them. Damage is painted again even where valid_ already covers it, since
            // its content is out of date.
            paintShared(damage, f);
        }
        for (SceneView *m : members_) {
            // repaint() draws within this call, while update() waits for the event loop and merges
            // with other requests.
            if (g_repaintAtOnce)
                m->repaint(damage);
            else
                m->update(damage);
        }
    }

private:
    SceneFrameGroup(const Key &key, qint64 appearedMs) : key_(key), appearedMs_(appearedMs)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kFrameMs);
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }

    void add(SceneView *view)
    {
        // Added at the end, so the lead and the caches of its scene stay in use.
        members_.push_back(view);
        if (members_.size() == 2) {
            // From now on the frame is painted once, into the shared image.
            shared_ = QImage();
            valid_ = QRegion();
        }
    }

    // Paints a region into the shared image and records it in valid_. The image is made on first
    // need in device pixels, for example 1200 x 900 for 800 x 600 at ratio 1.5. Its first content
    // is undefined, which is why valid_ starts empty along with it.
    void paintShared(const QRegion &region, const SceneFrame &f)
    {
        const bool opaque = members_.front()->testAttribute(Qt::WA_OpaquePaintEvent);
        if (shared_.isNull()) {
            // Opaque views copy it with the plain image blending (no alpha channel to honour).
            shared_ = QImage(key_.size * key_.ratio, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            shared_.setDevicePixelRatio(key_.ratio);
            valid_ = QRegion();
        }
        QPainter p(&shared_);
        paintRegion(p, scene(), f, region, !opaque);
        valid_ += region;
    }

    Key key_;
    std::vector<SceneView *> members_;
    QTimer timer_;
    qint64 appearedMs_ = 0;  // on the model's clock
    ScenePalette paletteFrom_, paletteTo_;
    bool hasPalette_ = false;
    qint64 paletteChangedMs_ = -100000;
    qint64 remainingChangedMs_ = -100000;
    // Both start at -1, a value the model does not report, so the first tick counts as a change:
    // it stamps the time and leaves no earlier value to move from.
    int previousRemaining_ = -1;
    int lastRemaining_ = -1;
    std::optional<SceneFrame> ticked_;  // the last frame damage was asked for
    QImage shared_;   // the frame of a group of several
    QImage scratch_;  // a lone view's bounds of several damaged rectangles
    QRegion valid_;   // the part of it painted since it was made
};

void SceneView::setFrameSharing(bool on) { g_sharing = on; }
qint64 SceneView::scenePaintCount() { return g_scenePaints; }

// Runs one tick of every group with its painting done before the return. The list is copied with
// guarded pointers, because a tick can add groups and retire others.
void SceneView::paintFrameNow()
{
    g_repaintAtOnce = true;
    for (QPointer<SceneFrameGroup> g : std::vector<QPointer<SceneFrameGroup>>(SceneFrameGroup::all().begin(),
                                                                              SceneFrameGroup::all().end()))
        if (g)
            g->tick();
    g_repaintAtOnce = false;
}

// SceneView

SceneView::SceneView(std::unique_ptr<ScreenScene> scene, std::shared_ptr<CountdownViewModel> model,
                     SettingsStore *settings, QWidget *parent)
    : QWidget(parent), settings_(settings), scene_(std::move(scene)), model_(std::move(model))
{
    // Views count as translucent unless a subclass says otherwise. The choice also decides whether
    // the group's images have an alpha channel and are cleared before painting.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (settings_)
        connect(settings_, &SettingsStore::changed, this, [this] {
            syncControls();
            update();
        });
    connect(&ReducedMotion::shared(), &ReducedMotion::changed, this, [this] { update(); });
}

SceneView::~SceneView() { leaveGroup(); }

// In a group this is the lead's scene, not the view's own, so controls and shape are asked of the
// scene that paints.
ScreenScene &SceneView::scene() const { return group_ ? group_->scene() : *scene_; }

bool SceneView::isAnimating() const { return group_ && group_->isRunning(); }

bool SceneView::sharesFrameWith(const SceneView &other) const
{
    return group_ && group_ == other.group_ && &other != this;
}

void SceneView::adoptPreparedScene()
{
    // Never under a group: its frames are painted by the scene it has.
    if (group_)
        return;
    // With nothing prepared, the scene given to the constructor stays.
    if (auto prepared = preparedScene())
        scene_ = std::move(prepared);
}

void SceneView::joinGroup()
{
    if (group_)
        return;
    // Must come before the join: the group's key includes the scene's type, and in a new group
    // this very scene paints.
    adoptPreparedScene();
    group_ = SceneFrameGroup::join(this);
}

void SceneView::leaveGroup()
{
    // The field is emptied before the call, so a second leaveGroup(), such as the destructor's
    // after a hide, does nothing.
    if (auto *g = std::exchange(group_, nullptr))
        g->leave(this);
}

SceneFrame SceneView::currentFrame() const
{
    if (group_)
        return group_->frame();
    // Not shown: the frame as it would start.
    SceneFrame f;
    f.size = size();
    f.direction = layoutDirection();
    f.state = CountdownSnapshot::of(*model_);
    f.palette = paletteFor(f.state);
    f.layout = settings_ ? settings_->countdownLayout() : CountdownLayout::ring;
    f.snoozeMinutes = settings_ ? settings_->reminderSnoozeMinutes() : 5;
    f.reduceMotion = ReducedMotion::shared().isReduced();
    f.time.clock = sceneClockSeconds(model_->clock());
    f.time.sinceAppeared = 0;
    adjustFrame(f);
    return f;
}

ScenePalette SceneView::paletteFor(const CountdownSnapshot &) const { return ScenePalette::standard(); }

// Mixes each channel on its own, alpha included: t = 0 gives `from`, 1 gives `to`, and a red of
// 0.2 going to 0.6 is 0.3 at t = 0.25. The result is filled by position, so its order must follow
// the fields of ScenePalette.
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

// Null when the scene offers no such control at the moment. The pointer is good only until
// syncControls() rebuilds the buttons, so callers should not keep it.
QAbstractButton *SceneView::button(SceneControl::Action action) const
{
    for (const auto &[control, b] : buttons_)
        if (control.action == action)
            return b;
    return nullptr;
}

// Brings the real buttons into line with what the scene wants. They are rebuilt only when their
// number, order, actions, styles or titles differ; otherwise just the changed properties are set,
// so a button keeps its keyboard focus through the sync of each second.
void SceneView::syncControls()
{
    const SceneFrame frame = currentFrame();
    if (!(frame.palette == palette_)) {
        palette_ = frame.palette;
        setBrandPalette(this, palette_);
    }
    syncSpokenTimer(frame);
    const auto controls = scene().controls(frame);
    bool same = buttons_.size() == controls.size();
    for (size_t i = 0; same && i < controls.size(); ++i)
        same = buttons_[i].first.action == controls[i].action && buttons_[i].first.style == controls[i].style &&
               buttons_[i].first.title == controls[i].title;
    if (!same) {
        // Deferred, so a sync reached from an event of one of these buttons does not destroy it
        // under that call.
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
            // A control without a title would have no name for a screen reader, so its help text
            // stands in.
            b->setAccessibleName(c.title.isEmpty() ? c.help : c.title);
            b->setAccessibleDescription(c.help);
            const auto action = c.action;
            // Queued: the action may finish the countdown and retire this view's window.
            connect(b, &QAbstractButton::clicked, this, [this, action] { trigger(action); }, Qt::QueuedConnection);
            b->show();
            // Recorded with values meant to differ from the wanted ones: an empty rectangle, the
            // enabled state reversed and an unlikely contrast colour. The loop below then applies
            // all three to the new button.
            buttons_.emplace_back(
                SceneControl{c.action, c.style, c.compact, c.title, c.help, QRectF(), !c.enabled, QColor(Qt::magenta)},
                b);
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        auto &[known, b] = buttons_[i];
        if (known.rect != controls[i].rect)
            b->setGeometry(controls[i].rect.toAlignedRect());
        if (known.enabled != controls[i].enabled)
            b->setEnabled(controls[i].enabled);
        if (known.contrast != controls[i].contrast) {
            if (auto *screen = qobject_cast<IndigoScreenButton *>(b))
                screen->setOutline(controls[i].contrast);
            else if (auto *link = qobject_cast<SceneLinkButton *>(b))
                link->setColor(controls[i].contrast);
        }
        if (known.help != controls[i].help) {
            b->setToolTip(controls[i].help);
            b->setAccessibleDescription(controls[i].help);
        }
        // Stored last, because the comparisons above need the former values.
        known = controls[i];
    }
}

QRegion SceneView::opaqueShape() const { return scene().opaqueShape(currentFrame()); }

void SceneView::syncSpokenTimer(const SceneFrame &frame)
{
    const std::optional<SpokenTimer> spoken = scene().spokenTimer(frame);
    if (!spoken) {
        // Removed at once when nothing counts down any more, so assistive technologies do not go
        // on reading an old time.
        delete std::exchange(spokenTimer_, nullptr);
        return;
    }
    if (!spokenTimer_) {
        // An empty label paints nothing; it only names the timer, as static text.
        auto *label = new QLabel(this);
        // The label lies over the painted timer, so clicks must pass through it to the view;
        // lowering it keeps it beneath the buttons.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->lower();
        label->show();
        spokenTimer_ = label;
    }
    // The text changes with the second, so it is announced at most once a second.
    if (spokenTimer_->accessibleName() != spoken->text)
        spokenTimer_->setAccessibleName(spoken->text);
    const QRect rect = spoken->rect.toAlignedRect();
    if (spokenTimer_->geometry() != rect)
        spokenTimer_->setGeometry(rect);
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
        // The callback is copied and left in its field: hiding and restoring do not finish the
        // countdown and may be asked for again. The copy also stays whole if the call replaces the
        // field.
        if (auto fn = model->onMinimize)
            fn();
        break;
    case SceneControl::Action::restore:
        if (auto fn = model->onRestore)
            fn();
        break;
    }
}

void SceneView::paintEvent(QPaintEvent *event)
{
    if (group_) {
        group_->paint(this, event->region());
    } else {
        // Outside a group the view's own scene paints a starting frame, with sinceAppeared at 0.
        QPainter p(this);
        paintRegion(p, *scene_, currentFrame(), event->region(), false);
    }
    // Both counters cover paint events with and without a group. The area is in logical pixels:
    // rectangles of 100 x 20 and 50 x 10 add 2500.
    ++paintedFrames_;
    for (const QRect &r : event->region())
        paintedArea_ += double(r.width()) * r.height();
}

void SceneView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Joined first, so the controls are then asked of the scene that will paint, which may be
    // another view's.
    joinGroup();
    syncControls();
}

void SceneView::hideEvent(QHideEvent *e)
{
    // Hidden or docked views paint nothing.
    leaveGroup();
    QWidget::hideEvent(e);
}

void SceneView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Has an effect only outside a group; a grouped view gets its chance in joinGroup() below,
    // once it has left.
    adoptPreparedScene();
    if (group_) {
        // Views of one size share a frame: this one looks for its new size's group.
        leaveGroup();
        joinGroup();
    }
    syncControls();
}

// Overlay

CountdownOverlayWidget::CountdownOverlayWidget(std::shared_ptr<CountdownViewModel> model, SettingsStore *settings,
                                               QWidget *parent)
    : SceneView(makeScreenScene(model->kind()), model, settings, parent)
{
    // Promises Qt that each paint fills its whole region, so the background is not cleared first.
    // The group's images then do without an alpha channel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Ctrl+Esc declines the meeting like the link does.
    auto *decline = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape), this);
    decline->setContext(Qt::WindowShortcut);
    // Weak, so the connection does not itself keep the model alive. For a reminder the shortcut
    // does nothing, since its cancel() would be a snooze.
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

std::unique_ptr<ScreenScene> CountdownOverlayWidget::preparedScene() const
{
    // Prepared scenes are asked for by size and pixel ratio, so a widget without a size has
    // nothing to ask for.
    if (size().isEmpty())
        return nullptr;
    return PreparedScenes::take(model()->meeting().id, model()->kind(), size(), devicePixelRatioF(),
                                settings_ ? settings_->countdownLayout() : CountdownLayout::ring);
}

// Builds the frame a full-screen view would start with, without needing a widget. `ahead` moves
// only the animation clock, in seconds; the time left stays the model's present one. The palette
// rules repeat those of CountdownOverlayWidget::paletteFor() and the group's frame(), so a change
// there must be made here too.
SceneFrame firstFullScreenFrame(const CountdownViewModel &model, const SettingsStore *settings, const QSizeF &size,
                             double ahead)
{
    // As a new group's first frame: no cross-fade yet, the next palette named.
    SceneFrame f;
    f.size = size;
    f.state = CountdownSnapshot::of(model);
    const bool reminder = model.kind() == CountdownViewModel::Kind::reminder;
    f.palette = reminder ? ScenePalette::standard() : meetingPalette(settings, f.state.remaining);
    if (!reminder && f.state.remaining > 0)
        if (const ScenePalette next = meetingPalette(settings, f.state.remaining - 1); !(next == f.palette))
            f.nextPalette = next;
    f.layout = settings ? settings->countdownLayout() : CountdownLayout::ring;
    f.snoozeMinutes = settings ? settings->reminderSnoozeMinutes() : 5;
    f.reduceMotion = ReducedMotion::shared().isReduced();
    f.time.clock = sceneClockSeconds(model.clock()) + ahead;
    f.time.sinceAppeared = 0;
    return f;
}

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
    // Hover is not part of SceneFrame, so it is written into the scene each time a frame is built.
    // The cast relies on makeMiniScene(), used by the constructor, giving a MiniScene.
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
