#pragma once

#include "design/Colors.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPainterPath>

class QKeyEvent;
class QVariantAnimation;

// Whether a control's focus came from the keyboard (Tab, a shortcut, a key
// pressed on it), so its focus ring shows; a click or the program moving the
// focus shows none. Returning to the window keeps what it was.
class KeyboardFocus {
public:
    // Feed it the control's events.
    void observe(QWidget *control, QEvent *event);
    bool showsRing(const QWidget *control) const;

private:
    bool fromKeyboard_ = false;
};

// Return and Enter click a focused button as Space does; true when the key was one of them.
bool clickOnEnter(QAbstractButton *button, const QKeyEvent *e);

// Base of the custom-painted buttons: the hover fade (ease-out, 0.15 s),
// the pressed scale (0.98 about the centre), the disabled look (opacity 0.4),
// a focus ring while the keyboard has put the focus here, and a hit area
// given by the face's shape. Space and Enter press a focused button. On the
// accessibility bus "Press" and "Toggle" do what a click does, so a value
// kept in a binding changes too.
class PaintedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PaintedButton(QWidget *parent = nullptr);

    bool isHovered() const { return hovered_; }
    // 0 → 1 as the pointer enters, animated.
    qreal hoverProgress() const { return hoverProgress_; }
    bool showsFocusRing() const { return keyboardFocus_.showsRing(this); }
    // How the keyboard focus ring looks: the accent just inside the edge,
    // unless the control sits on a tinted tile or card (the ink of that tile)
    // or has a filled face (its ink, a little inside the edge, so the ring
    // shows on the face instead of merging with what is round it).
    struct FocusRing {
        Tone tone = Tones::accentText;
        qreal inset = 0;
    };
    // Shared rings: on a face in the inverted fill (a chosen choice, the
    // highlighted button), and inside the accent line that marks a chosen row.
    static constexpr FocusRing kRingOnInvertedFill{Tones::onInvertedFill, 3};
    static constexpr FocusRing kRingInsideAccentEdge{Tones::primaryText, 3};
    void setFocusRing(FocusRing ring) { focusRing_ = ring; }

    // What assistive tools are told the control is: a check box while
    // checkable, a button otherwise.
    virtual QAccessible::Role accessibleRole() const;
    // Adds what the checked and enabled flags do not say (selected, expanded…);
    // read whenever a tool asks, so it is never stale.
    virtual void adjustAccessibleState(QAccessible::State &) const {}
    // Whether a click does anything; a control that would ignore one offers
    // no action on the bus.
    bool answersClicks() const;

protected:
    // Paints the face into the widget's rectangle; scale and opacity are set.
    // The face is laid out left to right and mirrored for a right-to-left
    // widget (texts through drawFaceText, see Mirroring.h); so are the shapes.
    virtual void paintFace(QPainter &p) = 0;
    // The clickable shape; the whole rectangle unless overridden.
    virtual QPainterPath hitShape() const;
    // Where the keyboard focus ring goes: the hit shape, with rounded
    // corners where that is the plain rectangle.
    virtual QPainterPath focusShape() const;
    // The ring now: a face whose fill changes with its state (a chosen
    // segment filled dark) overrides it to stay seen on that fill.
    virtual FocusRing focusRing() const { return focusRing_; }

    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *) override;
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void setHovered(bool hovered);

    bool hovered_ = false;
    FocusRing focusRing_;
    qreal hoverProgress_ = 0;
    KeyboardFocus keyboardFocus_;
    QVariantAnimation *hoverAnimation_;
};

// A 0.15 s ease-out animation of a number from 0 to 1 or back, repainting the
// widget at every step; the shared timing of every hover and switch change.
// With reduced motion (ReducedMotion) animateTo() lands on the target at once.
QVariantAnimation *makeEaseOutAnimation(QWidget *widget, std::function<void(qreal)> apply);
void animateTo(QVariantAnimation *animation, qreal current, qreal target);

// A colour with each component raised by `amount` (0…1), as a brightness lift.
QColor brightened(const QColor &color, qreal amount);
// A rounded rectangle whose 'w'-wide border lies inside `r`.
QRectF insetForStroke(const QRectF &r, qreal width);
