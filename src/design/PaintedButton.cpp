/*
 * Gives custom-painted buttons their shared behaviour, leaving the face to subclasses. Events
 * first update the keyboard focus state and the hover target, then go on to QAbstractButton; the
 * hover animation feeds its progress back and repaints. Painting sets opacity, pressed scale and
 * mirroring in that order, calls paintFace(), and draws the focus ring on top under the same
 * transform. Hit testing and the ring both start from hitShape(), so overriding it moves the two
 * together.
 */
#include "design/PaintedButton.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Mirroring.h"
#include "platform/ReducedMotion.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

QVariantAnimation *makeEaseOutAnimation(QWidget *widget, std::function<void(qreal)> apply)
{
    auto *animation = new QVariantAnimation(widget);
    animation->setDuration(150);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The value is stored before the repaint is asked for, so the paint sees the new progress.
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget, [widget, apply](const QVariant &v) {
        apply(v.toReal());
        widget->update();
    });
    return animation;
}

// Starts from the current value, so a reversed fade does not jump: leaving at 0.6 runs from 0.6 to
// 0, still over the full 150 ms.
void animateTo(QVariantAnimation *animation, qreal current, qreal target)
{
    animation->stop();
    animation->setStartValue(current);
    animation->setEndValue(target);
    animation->start();
    // The desktop asks for no animation: straight to the end, as an instant change.
    if (ReducedMotion::shared().isReduced())
        animation->setCurrentTime(animation->duration());
}

QColor brightened(const QColor &color, qreal amount)
{
    // Clamped to the valid range: 0.95 raised by 0.1 gives 1. Alpha is left as it was.
    const auto up = [amount](float c) { return qBound(0.0f, c + float(amount), 1.0f); };
    return QColor::fromRgbF(up(color.redF()), up(color.greenF()), up(color.blueF()), color.alphaF());
}

QRectF insetForStroke(const QRectF &r, qreal width)
{
    // A stroke is centred on its path, so half its width has to come off each side: a 2 px line
    // moves in by 1.
    return r.adjusted(width / 2, width / 2, -width / 2, -width / 2);
}

void KeyboardFocus::observe(QWidget *control, QEvent *event)
{
    bool fromKeyboard = fromKeyboard_;
    if (event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent *>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            fromKeyboard = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;  // back from another window or a menu: as it was
        default:
            fromKeyboard = false;
            break;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // A modifier alone may belong to a click or a window shortcut, so it does not bring up the
        // ring.
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
            fromKeyboard = true;
    } else if (event->type() == QEvent::MouseButtonPress) {
        fromKeyboard = false;
    }
    if (fromKeyboard != fromKeyboard_) {
        fromKeyboard_ = fromKeyboard;
        control->update();
    }
}

bool KeyboardFocus::showsRing(const QWidget *control) const
{
    // The flag outlives a loss of focus, so that returning to the window can restore the ring; the
    // focus itself must therefore be checked here.
    return fromKeyboard_ && control->hasFocus() && control->isEnabled();
}

PaintedButton::PaintedButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    hoverAnimation_ = makeEaseOutAnimation(this, [this](qreal v) { hoverProgress_ = v; });
    Accessibility::install();
}

QAccessible::Role PaintedButton::accessibleRole() const
{
    return isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

bool PaintedButton::answersClicks() const
{
    // A checkable control acts in nextCheckState() at the least.
    return isCheckable() || isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked)) ||
           isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::released)) ||
           isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::pressed));
}

QPainterPath PaintedButton::hitShape() const
{
    QPainterPath path;
    path.addRect(QRectF(rect()));
    return path;
}

QPainterPath PaintedButton::focusShape() const
{
    const QPainterPath hit = hitShape();
    QPainterPath plain;
    plain.addRect(QRectF(rect()));
    if (hit != plain)
        return hit;
    // The radius is half the height up to 10: a button 16 high gets 8, one 40 high gets 10.
    return roundedPath(QRectF(rect()), qMin<qreal>(height() / 2.0, 10));
}

bool PaintedButton::hitButton(const QPoint &pos) const { return faceToWidget(this, hitShape()).contains(QPointF(pos)); }

void PaintedButton::setHovered(bool hovered)
{
    // Hover moves arrive continually; without this return each would restart the fade.
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    animateTo(hoverAnimation_, hoverProgress_, hovered ? 1.0 : 0.0);
}

bool PaintedButton::event(QEvent *e)
{
    keyboardFocus_.observe(this, e);
    switch (e->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Tested on moves too, because the pointer can cross the edge of a hit shape smaller than
        // the widget without leaving the widget.
        setHovered(isEnabled() && hitButton(static_cast<QHoverEvent *>(e)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
    case QEvent::Hide:
        setHovered(false);
        break;
    default:
        break;
    }
    return QAbstractButton::event(e);
}

bool clickOnEnter(QAbstractButton *button, const QKeyEvent *e)
{
    // Auto-repeat is refused, so holding Enter clicks once.
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || e->isAutoRepeat())
        return false;
    button->click();
    return true;
}

void PaintedButton::keyPressEvent(QKeyEvent *e)
{
    if (!clickOnEnter(this, e))
        QAbstractButton::keyPressEvent(e);
}

void PaintedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!isEnabled())
        p.setOpacity(0.4);
    if (isDown()) {
        // Scaling works about the origin, so the centre is moved there and back: a button 100 wide
        // shrinks to 98, 1 px in on each side.
        const QPointF c = QRectF(rect()).center();
        p.translate(c);
        p.scale(0.98, 0.98);
        p.translate(-c);
    }
    const MirrorScope mirror(p, this);
    p.save();
    paintFace(p);
    p.restore();
    if (showsFocusRing()) {
        // Keyboard focus: an outline just inside the hit shape, or further in.
        const FocusRing ring = focusRing();
        p.setPen(QPen(adaptiveColor(ring.tone), 2));
        p.setBrush(Qt::NoBrush);
        const QPainterPath shape = focusShape();
        const QRectF bounds = shape.boundingRect();
        // The total taken off each dimension. With inset 3 it is 8, so a 100 by 40 shape becomes
        // 92 by 32, and the 2 px line's outer edge lies 3 px in. The limits below avoid a negative
        // scale or a division by zero for tiny or empty shapes.
        const qreal in = 2 + 2 * ring.inset;
        const qreal sx = std::max<qreal>(bounds.width() - in, 0) / qMax<qreal>(bounds.width(), 1);
        const qreal sy = std::max<qreal>(bounds.height() - in, 0) / qMax<qreal>(bounds.height(), 1);
        QTransform t;
        t.translate(bounds.center().x(), bounds.center().y()).scale(sx, sy).translate(-bounds.center().x(),
                                                                                      -bounds.center().y());
        p.drawPath(t.map(shape));
    }
}
