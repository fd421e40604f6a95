#include "design/Transition.h"

#include "design/Accessibility.h"
#include "design/PaintedButton.h"
#include "platform/ReducedMotion.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <QVBoxLayout>
#include <QScopedValueRollback>
#include <QVariantAnimation>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
QList<QPointer<QVariantAnimation>> &registry()
{
    static QList<QPointer<QVariantAnimation>> running;
    return running;
}

bool steppedClock = false;
int transactionMs = 0;

QList<QPointer<QVariantAnimation>> liveAnimations()
{
    QList<QPointer<QVariantAnimation>> &all = registry();
    all.removeIf([](const QPointer<QVariantAnimation> &a) { return !a || a->state() == QAbstractAnimation::Stopped; });
    return all;
}

void finish(QVariantAnimation *animation)
{
    if (animation && animation->state() != QAbstractAnimation::Stopped)
        animation->setCurrentTime(animation->duration());  // reaching the end stops it and emits finished()
}

// Places a Reveal's content at its full height whenever the Reveal is laid
// out, shown or not, as a layout places a child.
class RevealLayout final : public QLayout {
public:
    RevealLayout(Reveal *reveal, QWidget *content) : QLayout(reveal), reveal_(reveal), item_(new QWidgetItem(content))
    {
        setSizeConstraint(QLayout::SetNoConstraint);  // the Reveal's height is its own
        setContentsMargins(0, 0, 0, 0);
    }
    ~RevealLayout() override { delete item_; }
    void addItem(QLayoutItem *) override {}
    int count() const override { return item_ ? 1 : 0; }
    QLayoutItem *itemAt(int index) const override { return index == 0 ? item_ : nullptr; }
    QLayoutItem *takeAt(int index) override { return index == 0 ? std::exchange(item_, nullptr) : nullptr; }
    // The content's size changed: the Reveal's own hint follows, shown or not.
    void invalidate() override
    {
        QLayout::invalidate();
        reveal_->updateGeometry();
    }
    QSize sizeHint() const override { return reveal_->sizeHint(); }
    QSize minimumSize() const override { return reveal_->minimumSizeHint(); }
    bool hasHeightForWidth() const override { return reveal_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return reveal_->heightForWidth(width); }
    void setGeometry(const QRect &r) override
    {
        QLayout::setGeometry(r);
        reveal_->placeContent(r);
    }

private:
    Reveal *reveal_;
    QLayoutItem *item_;
};

// The picture of a widget before a change, fading over it (or blended with
// the picture after the change, when frozen).
class FadeOverlay final : public QWidget {
public:
    FadeOverlay(QWidget *target, QPixmap before) : QWidget(target), before_(std::move(before))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("crossFade"));
        setGeometry(target->rect());
    }
    void freeze(QPixmap after)
    {
        after_ = std::move(after);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setProgress(qreal p)
    {
        progress_ = p;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (after_.isNull()) {
            p.setOpacity(1 - progress_);
            p.drawPixmap(0, 0, before_);
            return;
        }
        p.drawPixmap(0, 0, before_);
        p.setOpacity(progress_);
        p.drawPixmap(0, 0, after_);
    }

private:
    QPixmap before_, after_;
    qreal progress_ = 0;
};
}  // namespace

namespace {
// Pictures of rows that have faded, kept for the next fade of a row of the
// same size (the rows of a list share one): a new picture is fresh memory,
// which the first frame of every fade would pay for in page faults.
constexpr qsizetype kSparePictureBytes = 1024 * 1024;

QList<QPixmap> &sparePictures()
{
    static QList<QPixmap> spare;
    return spare;
}

qsizetype bytesOf(const QPixmap &picture) { return qsizetype(picture.width()) * picture.height() * picture.depth() / 8; }

QPixmap takePicture(QSize pixels, qreal dpr)
{
    QList<QPixmap> &spare = sparePictures();
    for (qsizetype i = spare.size() - 1; i >= 0; --i)
        if (spare[i].size() == pixels && spare[i].devicePixelRatio() == dpr)
            return spare.takeAt(i);
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(dpr);
    return picture;
}

void giveBackPicture(QPixmap picture)
{
    if (picture.isNull())
        return;
    QList<QPixmap> &spare = sparePictures();
    spare.append(std::move(picture));
    qsizetype bytes = 0;
    for (qsizetype i = spare.size() - 1; i >= 0; --i) {
        bytes += bytesOf(spare[i]);
        if (bytes > kSparePictureBytes) {
            spare.remove(0, i + 1);  // the oldest go first
            break;
        }
    }
}
// Adds spare pictures until `count` of that size are there, within the limit.
void prepareSparePictures(QSize pixels, qreal dpr, int count)
{
    QList<QPixmap> &spare = sparePictures();
    qsizetype bytes = 0;
    for (const QPixmap &picture : std::as_const(spare)) {
        bytes += bytesOf(picture);
        if (picture.size() == pixels && picture.devicePixelRatio() == dpr)
            --count;
    }
    for (; count > 0; --count) {
        QPixmap picture(pixels);
        if (picture.isNull() || bytes + bytesOf(picture) > kSparePictureBytes)
            return;
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);  // made resident now, not in a frame
        bytes += bytesOf(picture);
        spare.append(std::move(picture));
    }
}

QList<RevealRows *> &revealRowsAlive()
{
    static QList<RevealRows *> all;
    return all;
}
}  // namespace

// Fades a Reveal's content from one picture of it, taken at the first frame:
// a moving or growing row then costs a picture copy a frame, not a paint of
// the row and its children into an offscreen pass. A content that changes
// its size is pictured again.
class PictureFade final : public QGraphicsEffect {
public:
    PictureFade(QWidget *source, QObject *parent) : QGraphicsEffect(parent), source_(source) {}
    ~PictureFade() override { giveBackPicture(std::move(picture_)); }
    void setOpacity(qreal opacity)
    {
        opacity_ = opacity;
        update();
    }

protected:
    void draw(QPainter *painter) override
    {
        if (picture_.isNull()) {
            // As sourcePixmap() pictures it, in a picture of an earlier fade.
            const qreal dpr = painter->device()->devicePixelRatio();
            picture_ = takePicture(source_->size() * dpr, dpr);
            picture_.fill(Qt::transparent);
            source_->render(&picture_, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        painter->save();
        painter->setOpacity(painter->opacity() * opacity_);
        painter->drawPixmap(0, 0, picture_);
        painter->restore();
    }
    void sourceChanged(ChangeFlags flags) override
    {
        if (flags & SourceBoundingRectChanged)
            giveBackPicture(std::exchange(picture_, QPixmap()));
    }

private:
    QWidget *source_;
    qreal opacity_ = 1;
    QPixmap picture_;
};

QEasingCurve Transition::easeInOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

bool Transition::animates(const QWidget *owner)
{
    if (!owner || ReducedMotion::shared().isReduced())
        return false;
    // A widget about to be shown animates when the place it is shown in is on screen.
    const QWidget *place = owner->isVisible() ? owner : owner->parentWidget();
    return place && place->isVisible();
}

QVariantAnimation *Transition::run(QWidget *owner, int durationMs, std::function<void(qreal)> step,
                                   std::function<void()> done)
{
    if (durationMs <= 0 || !animates(owner)) {
        step(1);
        if (done)
            done();
        return nullptr;
    }
    auto *animation = new QVariantAnimation(owner);
    animation->setDuration(durationMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(easeInOut());
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                     [step = std::move(step)](const QVariant &v) { step(v.toReal()); });
    QObject::connect(animation, &QAbstractAnimation::finished, owner, [animation, done = std::move(done)] {
        animation->deleteLater();
        if (done)
            done();
    });
    registry().append(animation);
    animation->start();
    if (steppedClock)
        animation->pause();
    return animation;
}

void Transition::finishAll(const QWidget *window)
{
    for (const QPointer<QVariantAnimation> &animation : liveAnimations()) {
        const auto *owner = qobject_cast<const QWidget *>(animation ? animation->parent() : nullptr);
        if (!window || (owner && (owner == window || window->isAncestorOf(owner))))
            finish(animation);
    }
}

void Transition::releaseSparePictures() { sparePictures().clear(); }

int Transition::sparePictureCount() { return int(sparePictures().size()); }

int Transition::runningCount() { return int(liveAnimations().size()); }

void Transition::setSteppedClock(bool stepped) { steppedClock = stepped; }

bool Transition::isSteppedClock() { return steppedClock; }

void Transition::advance(int ms)
{
    for (const QPointer<QVariantAnimation> &animation : liveAnimations())
        if (animation && animation->state() != QAbstractAnimation::Stopped)
            animation->setCurrentTime(std::min(animation->currentTime() + ms, animation->duration()));
}

void FadeValue::setOn(bool on, bool animated)
{
    const qreal target = on ? 1 : 0;
    if (target == target_ && (animation_ || value_ == target))
        return;
    target_ = target;
    if (animation_)
        animation_->stop();
    const qreal from = value_;
    const auto step = [this, from, target](qreal p) {
        value_ = from + (target - from) * p;
        widget_->update();
    };
    if (animated)
        animation_ = Transition::run(widget_, durationMs_, step);
    else
        step(1);
}

Transaction::Transaction(int durationMs) : previous_(transactionMs)
{
    if (!transactionMs)
        transactionMs = durationMs;
}

Transaction::~Transaction() { transactionMs = previous_; }

int Transaction::currentDuration() { return transactionMs; }

Reveal::Reveal(QWidget *content, int gapAbove, QWidget *parent) : QWidget(parent), content_(content), gap_(gapAbove)
{
    const bool hidden = content_->isHidden() && content_->testAttribute(Qt::WA_WState_ExplicitShowHide);
    content_->setParent(this);
    setAttribute(Qt::WA_StaticContents);  // it paints nothing: growing shows more of the content
    // Its height is its hint (the content's, scaled) unless the content asks for more room.
    QSizePolicy policy = content_->sizePolicy();
    if (!(policy.verticalPolicy() & QSizePolicy::ExpandFlag))
        policy.setVerticalPolicy(QSizePolicy::Fixed);
    setSizePolicy(policy);
    if (hidden) {
        progress_ = target_ = 0;
        hide();
    }
    new RevealLayout(this, content_);
    content_->installEventFilter(this);
}

int Reveal::contentHeight(int width) const
{
    QWidgetItem item(content_);
    if (width >= 0 && item.hasHeightForWidth())
        return item.heightForWidth(width);
    return item.sizeHint().height();
}

int Reveal::scaled(int height) const { return progress_ >= 1 ? height : int(std::lround(height * progress_)); }

QSize Reveal::sizeHint() const
{
    return {QWidgetItem(content_).sizeHint().width(), scaled(gap_ + contentHeight(-1))};
}

QSize Reveal::minimumSizeHint() const
{
    const QSize least = QWidgetItem(content_).minimumSize();
    return {least.width(), progress_ >= 1 ? gap_ + least.height() : scaled(gap_ + contentHeight(-1))};
}

bool Reveal::hasHeightForWidth() const { return QWidgetItem(content_).hasHeightForWidth(); }

int Reveal::heightForWidth(int width) const { return scaled(gap_ + contentHeight(width)); }

int Reveal::heightToCome(const QWidget *window)
{
    int more = 0;
    for (const Reveal *reveal : window->findChildren<Reveal *>())
        if (reveal->animation_ && reveal->target_ > reveal->progress_ && reveal->isVisible())
            more += reveal->gap_ + reveal->contentHeight(reveal->width()) - reveal->height();
    return more;
}

void Reveal::placeContent(const QRect &r)
{
    // The content keeps its full height and is clipped while it grows or shrinks.
    const int full = contentHeight(r.width());
    content_->setGeometry(r.x(), r.y() + gap_, r.width(), progress_ >= 1 ? std::max(full, r.height() - gap_) : full);
}

bool Reveal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != content_ || settingContent_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShowToParent:
        // The content showed itself: follow at once.
        if (animation_)
            animation_->stop();
        leaving_ = false;
        target_ = 1;
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setProgress(1);
        settle();
        show();
        break;
    case QEvent::HideToParent:
        if (animation_)
            animation_->stop();
        target_ = 0;
        setProgress(0);
        settle();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Reveal::setRevealed(bool revealed)
{
    const qreal target = revealed ? 1 : 0;
    if (target == target_ && (animation_ || (revealed ? !isHidden() : isHidden())))
        return;
    target_ = target;
    if (revealed) {
        leaving_ = false;
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        const QScopedValueRollback guard(settingContent_, true);
        content_->show();
        show();
    } else {
        // A leaving row takes no more clicks, and the keyboard moves on.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
            focus->clearFocus();
    }
    if (animation_) {
        animation_->stop();
        animation_->deleteLater();
    }
    const qreal from = progress_;
    const int ms = Transaction::currentDuration();
    if (ms > 0 && from != target_ && Transition::animates(this)) {
        animation_ = Transition::run(
            this, ms, [this, from](qreal p) { setProgress(from + (target_ - from) * p); }, [this] { settle(); });
        return;
    }
    setProgress(target_);
    settle();
}

void Reveal::leave()
{
    leaving_ = true;
    if (isHidden() && !animation_) {
        deleteLater();
        return;
    }
    setRevealed(false);
}

void Reveal::setProgress(qreal progress)
{
    progress_ = progress;
    if (progress_ < 1 && !fade_) {
        fade_ = new PictureFade(content_, this);
        content_->setGraphicsEffect(fade_);
    }
    if (fade_)
        fade_->setOpacity(progress_);
    updateGeometry();
}

void Reveal::settle()
{
    if (fade_ && (progress_ >= 1 || progress_ <= 0)) {
        // Deletes it: a shown row paints live, and a hidden one is pictured
        // afresh when it comes back (it may have changed meanwhile).
        content_->setGraphicsEffect(nullptr);
        fade_ = nullptr;
    }
    if (target_ > 0)
        return;
    {
        const QScopedValueRollback guard(settingContent_, true);
        content_->hide();
    }
    hide();
    if (leaving_)
        deleteLater();
}

void setPresent(QWidget *widget, bool present)
{
    if (auto *reveal = qobject_cast<Reveal *>(widget->parentWidget()); reveal && reveal->content() == widget)
        reveal->setRevealed(present);
    else
        widget->setVisible(present);
}

RevealRows::RevealRows(QVBoxLayout *layout) : layout_(layout) { revealRowsAlive().append(this); }

RevealRows::~RevealRows() { revealRowsAlive().removeOne(this); }

void RevealRows::prepareFades(const QWidget *window)
{
    if (!window || !Transition::animates(window))
        return;
    const qreal dpr = window->devicePixelRatioF();
    for (const RevealRows *list : std::as_const(revealRowsAlive())) {
        const QWidget *place = list->layout_->parentWidget();
        if (list->rowsToCome_ <= 0 || !place || !place->isVisible() || !window->isAncestorOf(place))
            continue;
        if (const QList<QWidget *> shown = list->rows(); !shown.isEmpty())
            prepareSparePictures(shown.first()->size() * dpr, dpr, list->rowsToCome_);
    }
}

void RevealRows::place(const QStringList &keys, const std::function<QWidget *(const QString &)> &make)
{
    shown_.removeIf([](const auto &entry) { return !entry.second; });
    // A focused row that goes hands the focus on by where the rows stand now.
    QWidget *focused = layout_->parentWidget() ? layout_->parentWidget()->window()->focusWidget() : nullptr;
    Reveal *focusedGoing = nullptr;
    QList<Reveal *> order;
    for (const auto &entry : std::as_const(shown_))
        if (focused && !keys.contains(entry.first) && entry.second->isAncestorOf(focused))
            focusedGoing = entry.second;
    for (int i = 0; focusedGoing && i < layout_->count(); ++i)
        if (auto *reveal = qobject_cast<Reveal *>(layout_->itemAt(i)->widget()))
            if (std::any_of(shown_.cbegin(), shown_.cend(), [reveal](const auto &e) { return e.second == reveal; }))
                order.append(reveal);
    const auto find = [this](const QString &key) -> Reveal * {
        for (const auto &entry : std::as_const(shown_))
            if (entry.first == key && entry.second)
                return entry.second;
        return nullptr;
    };
    const auto leavingBetween = [this](int from, int to) {
        for (int i = from; i < to; ++i) {
            auto *reveal = qobject_cast<Reveal *>(layout_->itemAt(i)->widget());
            if (!reveal || !reveal->isLeaving())
                return false;
        }
        return true;
    };
    int pos = 0;
    for (const QString &key : keys) {
        Reveal *reveal = find(key);
        if (!reveal) {
            QWidget *content = make(key);
            content->hide();  // grows in from nothing
            reveal = new Reveal(content, 0, layout_->parentWidget());
            shown_.append({key, reveal});
        }
        reveal->setRevealed(true);
        const int at = layout_->indexOf(reveal);
        if (at >= pos && leavingBetween(pos, at)) {
            pos = at + 1;
            continue;
        }
        if (at >= 0) {
            layout_->removeWidget(reveal);
            if (at < pos)
                --pos;
        }
        layout_->insertWidget(pos++, reveal);
    }
    QList<Reveal *> going;
    for (const auto &entry : std::as_const(shown_))
        if (entry.second && !keys.contains(entry.first) && !entry.second->isLeaving())
            going.append(entry.second);
    if (focusedGoing && going.contains(focusedGoing))
        keepFocusAway(focusedGoing, focused, order, going);
    for (Reveal *reveal : std::as_const(going))
        reveal->leave();
}

namespace {
// The controls of `row` that Tab stops at, in the order they were made.
QList<QWidget *> tabStops(QWidget *row)
{
    QList<QWidget *> out;
    const auto add = [&out](QWidget *w) {
        if (w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus))
            out.append(w);
    };
    add(row);
    for (QWidget *w : row->findChildren<QWidget *>())
        add(w);
    return out;
}

// All controls of `row` that Tab can stop at, also those disabled or hidden
// now: rows of one kind share this order whatever each row offers.
QList<QWidget *> controls(QWidget *row)
{
    QList<QWidget *> out;
    if (row->focusPolicy() & Qt::TabFocus)
        out.append(row);
    for (QWidget *w : row->findChildren<QWidget *>())
        if (w->focusPolicy() & Qt::TabFocus)
            out.append(w);
    return out;
}
}  // namespace

// The keyboard stays in the list when the focused row goes (a reminder deleted
// from its own button): on the same control of the row that moves into its
// place, else of the row above, else on the control read next after it. A
// click gets no ring there, a key press does.
void RevealRows::keepFocusAway(Reveal *gone, QWidget *focused, const QList<Reveal *> &order, const QList<Reveal *> &going)
{
    const auto *button = qobject_cast<const PaintedButton *>(focused);
    const Qt::FocusReason reason = button && button->showsFocusRing() ? Qt::TabFocusReason : Qt::OtherFocusReason;
    const int index = int(tabStops(gone->content()).indexOf(focused));
    // The same control by its place among all of the row's controls: a row
    // without a link has no "Join" and a dead face, its skip is still skip.
    const int place = int(controls(gone->content()).indexOf(focused));
    const auto staying = [&](Reveal *reveal) -> QWidget * {
        if (reveal->isLeaving() || going.contains(reveal) || reveal->content()->isHidden())
            return nullptr;
        const QList<QWidget *> stops = tabStops(reveal->content());
        if (QWidget *same = controls(reveal->content()).value(place); same && stops.contains(same))
            return same;
        return stops.isEmpty() ? nullptr : stops.value(std::clamp(index, 0, int(stops.size()) - 1));
    };
    const qsizetype at = order.indexOf(gone);
    QList<Reveal *> nearest = order.mid(at + 1);  // the rows below, then those above from the nearest
    for (qsizetype i = at - 1; i >= 0; --i)
        nearest.append(order[i]);
    for (Reveal *reveal : std::as_const(nearest))
        if (QWidget *w = staying(reveal)) {
            w->setFocus(reason);
            return;
        }
    // No row is left: the control that comes next in reading order.
    const QList<QWidget *> reading = Accessibility::inReadingOrder(focused->window());
    for (qsizetype i = reading.indexOf(focused) + 1; i > 0 && i < reading.size(); ++i) {
        QWidget *w = reading[i];
        if (std::none_of(going.cbegin(), going.cend(), [w](Reveal *r) { return r->isAncestorOf(w); })) {
            w->setFocus(reason);
            return;
        }
    }
}

QWidget *RevealRows::row(const QString &key) const
{
    for (const auto &entry : shown_)
        if (entry.first == key && entry.second && !entry.second->isLeaving())
            return entry.second->content();
    return nullptr;
}

QList<QWidget *> RevealRows::rows() const
{
    QList<QWidget *> out;
    for (int i = 0; i < layout_->count(); ++i)
        if (auto *reveal = qobject_cast<Reveal *>(layout_->itemAt(i)->widget()); reveal && !reveal->isLeaving())
            for (const auto &entry : shown_)
                if (entry.second == reveal)
                    out.append(reveal->content());
    return out;
}

void crossFade(const QList<QWidget *> &targets, int durationMs, const std::function<void()> &change, bool frozen)
{
    QList<QPair<QPointer<QWidget>, QPixmap>> before;
    for (QWidget *target : targets) {
        if (!Transition::animates(target) || durationMs <= 0)
            continue;
        // A fade still running ends first: its picture is not part of the new one.
        for (auto *old : target->findChildren<QWidget *>(QStringLiteral("crossFade"), Qt::FindDirectChildrenOnly))
            Transition::finishAll(old);
        before.append({target, target->grab()});
    }
    change();
    for (const auto &[target, picture] : std::as_const(before)) {
        if (!target)
            continue;
        auto *overlay = new FadeOverlay(target, picture);
        if (frozen)
            overlay->freeze(target->grab());
        overlay->show();
        overlay->raise();
        Transition::run(
            overlay, durationMs, [overlay](qreal p) { overlay->setProgress(p); },
            [overlay] {
                overlay->hide();
                overlay->deleteLater();
            });
    }
}
