/*
 * Implements the segmented row, the pop-up button and the slider, which show a bound value without
 * storing it. The first two reach their options by position through a ChoiceModel; the slider
 * holds its binding directly. User input just writes to the binding, and the watch callbacks
 * registered in the constructors then bring checked states, texts, accessibility and painting up
 * to date. A new way of changing the value should therefore write to the binding and leave the
 * refresh to the callback.
 */
#include "design/Choices.h"

#include "design/Accessibility.h"
#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/FlowLayout.h"
#include "design/MenuLook.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "model/Text.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace {

// One option of a segmented control. The model decides whether it is selected; the button's own
// checked flag merely mirrors that. Each choice holds a copy of the model, whose functions still
// reach the same bound value.
class SegmentChoice final : public PaintedButton {
public:
    SegmentChoice(const ChoiceModel &model, int index, bool expands, QWidget *parent)
        : PaintedButton(parent), model_(model), index_(index)
    {
        setText(model.label(index));
        setAccessibleName(text());
        setCheckable(true);  // checked = the "selected" trait
        setSizePolicy(expands ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, this, [this] { model_.select(index_); });
        setChecked(model_.isSelected(index_));
        model_.watch(this, [this] {
            setChecked(model_.isSelected(index_));
            update();
        });
    }
    // One of several: a radio button, checked while selected.
    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
    // Asks the model, since the checked flag can lag behind until the next callback or paint.
    void adjustAccessibleState(QAccessible::State &s) const override { s.checked = model_.isSelected(index_); }
    QSize sizeHint() const override
    {
        const QFontMetricsF fm(displayFont(15, QFont::Bold));
        // The 28 is the 14 on either side that paintFace() leaves free. A text 50 wide gives 78,
        // one 20 wide gives the least width, 56.
        return {int(qMax<qreal>(56, std::ceil(fm.horizontalAdvance(text()) + 28))), 40};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // A checkable button would otherwise flip its flag on a click, so clicking the selected choice
    // would uncheck it. The flag follows the model alone.
    void nextCheckState() override {}
    QPainterPath hitShape() const override { return roundedPath(QRectF(rect()), 14); }
    FocusRing focusRing() const override
    {
        return model_.isSelected(index_) ? kRingOnInvertedFill : PaintedButton::focusRing();
    }
    void paintFace(QPainter &p) override
    {
        const bool selected = model_.isSelected(index_);
        // A binding without an observer reports no change, so the flag may be out of date here.
        // The comparison keeps a paint from setting it again once both agree.
        if (isChecked() != selected)
            setChecked(selected);
        const QRectF r(rect());
        p.setPen(QPen(adaptiveColor(selected ? Tones::invertedFill : Tones::border), 2));
        p.setBrush(adaptiveColor(selected ? Tones::invertedFill : Tones::surface));
        p.drawPath(roundedPath(insetForStroke(r, 2), 13));
        p.setFont(displayFont(15, QFont::Bold));
        // Selection comes first: a highlighted option loses its accent colour while it is
        // selected.
        p.setPen(adaptiveColor(selected                 ? Tones::onInvertedFill
                               : model_.highlights(index_) ? Tones::accentText
                                                         : Tones::primaryText));
        drawFaceText(p, r.adjusted(14, 0, -14, 0), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

private:
    ChoiceModel model_;
    int index_;
};

}  // namespace

IndigoSegmentedView::IndigoSegmentedView(ChoiceModel model, bool fill, bool vertical, QWidget *parent)
    : QWidget(parent), model_(std::move(model))
{
    // A row at natural widths wraps onto further rows rather than run past
    // the window in a long language.
    QLayout *box = nullptr;
    // Vertical wins over fill for the direction. Both use a plain line whose choices stretch, so a
    // column gets choices of equal width.
    if (vertical || fill) {
        auto *line = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        box = line;
    } else {
        box = new FlowLayout(this, 8);
    }
    // The constructor argument has been moved from, so the member must be used. The options are
    // counted once; later additions would not appear.
    for (int i = 0; i < model_.count(); ++i) {
        auto *choice = new SegmentChoice(model_, i, fill || vertical, this);
        choices_.append(choice);
        box->addWidget(choice);
    }
}

IndigoPopupView::IndigoPopupView(ChoiceModel model, const QString &accessibilityText, QWidget *parent)
    : PaintedButton(parent), model_(std::move(model)), menu_(new QMenu(this))
{
    setAccessibleName(accessibilityText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyMenuLook(menu_);
    for (int i = 0; i < model_.count(); ++i) {
        // Labels may come from file names: "&" is a mnemonic marker in menus.
        QString label = model_.label(i);
        // "R&D" is added as "R&&D", which the menu shows as "R&D".
        QAction *action = menu_->addAction(label.replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setCheckable(true);  // the chosen one is ticked
        connect(action, &QAction::triggered, this, [this, i] { model_.select(i); });
    }
    connect(this, &QAbstractButton::clicked, this, &IndigoPopupView::openMenu);
    model_.watch(this, [this] { refresh(); });
    // Watching reports later changes only, so the first text and ticks are set here.
    refresh();
}

QString IndigoPopupView::selectedLabel() const
{
    for (int i = 0; i < model_.count(); ++i)
        if (model_.isSelected(i))
            return model_.label(i);
    return {};
}

// Brings text, description and ticks in line with the model. The accessible name stays what the
// caller gave; the chosen label goes into the description.
void IndigoPopupView::refresh()
{
    setText(selectedLabel());
    setAccessibleDescription(text());
    // Action i stands for option i because the constructor adds one action per option and nothing
    // else. A separator or extra entry in the menu would shift the ticks.
    const QList<QAction *> actions = menu_->actions();
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setChecked(model_.isSelected(i));
    // The width follows the label, so a new selection can change the size hint.
    updateGeometry();
    update();
}

QSize IndigoPopupView::sizeHint() const
{
    const QFontMetricsF fm(bodyFont(14, QFont::Medium));
    // From left to right: 12 padding, the label with a gap of 8, 10 for the chevrons, 12 padding.
    // A label 50 wide gives 92, an empty one 34.
    const qreal label = text().isEmpty() ? 0 : std::ceil(fm.horizontalAdvance(text())) + 8;
    return {int(12 + label + 10 + 12), 36};
}

QPainterPath IndigoPopupView::hitShape() const { return roundedPath(QRectF(rect()), 12); }

void IndigoPopupView::paintFace(QPainter &p)
{
    const QRectF r(rect());
    p.fillPath(roundedPath(r, 12), adaptiveColor(Tones::border));
    p.setFont(bodyFont(14, QFont::Medium));
    p.setPen(adaptiveColor(Tones::primaryText));
    drawFaceText(p, r.adjusted(12, 0, -12, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    Symbols::chevronUpDown(p, QRectF(r.right() - 12 - 10, r.center().y() - 7, 10, 14), adaptiveColor(Tones::accentText));
}

void IndigoPopupView::openMenu() { popupBelow(menu_, this); }

// An upper limit below the lower one is raised to it, so 10 and 5 give the range 10 to 10. The
// later qBound() calls rely on this order.
IndigoSlider::IndigoSlider(Binding<double> value, double lower, double upper, double step, const QString &label,
                           qreal thumb, qreal trackHeight, QWidget *parent)
    : QWidget(parent), value_(std::move(value)), lower_(lower), upper_(qMax(lower, upper)), step_(step),
      thumb_(thumb), trackHeight_(trackHeight)
{
    // Before the name is set: setting it makes the interface, which must be ours.
    Accessibility::install();
    setAccessibleName(label);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(24);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The description is renewed before the change is announced, so a listener that reads it then
    // gets the new value.
    value_.watch(this, [this] {
        setAccessibleDescription(accessibleValueText());
        QAccessibleValueChangeEvent changed(this, value_.get());
        QAccessible::updateAccessibility(&changed);
        update();
    });
    setAccessibleDescription(accessibleValueText());
}

// The thumb travels the width less its own size: width 200, thumb 20, range 0 to 60 and value 15
// give 0.25 * 180 = 45. Values outside the range rest at the nearer end, and an empty range puts
// the thumb at 0.
qreal IndigoSlider::thumbOffset() const
{
    const double span = upper_ - lower_;
    const double f = span > 0 ? qBound(0.0, (value_.get() - lower_) / span, 1.0) : 0.0;
    return f * qMax<qreal>(width() - thumb_, 1);
}

// The inverse of thumbOffset(), with x taken as the thumb's centre. In the same example, x = 55
// gives (55 - 10) / 180 = 0.25 and so 15, which a step of 10 rounds to 20. Steps count from the
// lower limit, not from zero.
double IndigoSlider::valueAt(qreal x) const
{
    const qreal usable = qMax<qreal>(width() - thumb_, 1);
    const double p = qBound(0.0, (x - thumb_ * 0.5) / usable, 1.0);
    double v = lower_ + p * (upper_ - lower_);
    if (step_ > 0)
        v = lower_ + std::round((v - lower_) / step_) * step_;  // halves away from zero
    // Rounding can pass the upper limit: in a range of 0 to 25 with step 10, the far end rounds to
    // 30 and is brought back to 25.
    return qBound(lower_, v, upper_);
}

// Mouse, keys and setValue() all end here, so a value that is not finite never reaches the
// binding. Repainting is left to the watch callback.
void IndigoSlider::write(double v)
{
    if (std::isfinite(v))
        value_.set(v);
}

void IndigoSlider::setValue(double v)
{
    // Must come before the clamping: qBound() would turn infinity into the upper limit, which
    // write() would accept.
    if (!std::isfinite(v))
        return;
    if (step_ > 0)
        v = lower_ + std::round((v - lower_) / step_) * step_;
    write(qBound(lower_, v, upper_));
}

// Moves from the current value without snapping: with step 5, 7 becomes 12. A step below 1 still
// moves by 1.
void IndigoSlider::increment() { write(qMin(upper_, value_.get() + qMax(step_, 1.0))); }
void IndigoSlider::decrement() { write(qMax(lower_, value_.get() - qMax(step_, 1.0))); }

QString IndigoSlider::accessibleValueText() const
{
    const double v = value_.get();
    // Spoken as a whole number, 14.6 as 15. The check also guards the cast, which is undefined for
    // values that are not finite.
    return std::isfinite(v) ? formatText(Mivora::tr("%lld"), qint64(std::round(v))) : QString();
}

void IndigoSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const MirrorScope mirror(p, this);  // right to left the value grows leftwards
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.4);
    const bool light = isLightTheme();
    const qreal x = thumbOffset();
    const qreal cy = height() / 2.0;
    const QRectF track(0, cy - trackHeight_ / 2, width(), trackHeight_);
    p.fillPath(roundedPath(track, trackHeight_ / 2), light ? withAlpha(rgbColor(0x7071AE), 0.55) : rgbColor(0x33354A));
    // The filled part ends at the thumb's centre: offset 45 with a thumb of 20 fills 55, so its
    // rounded end stays hidden under the thumb.
    p.fillPath(roundedPath(QRectF(0, track.top(), thumb_ / 2 + x, trackHeight_), trackHeight_ / 2),
               adaptiveColor(Tones::indigoFill));
    const QRectF knob(x, cy - thumb_ / 2, thumb_, thumb_);
    p.setBrush(adaptiveColor(Tones::sliderThumb));
    if (light) {
        p.setPen(QPen(rgbColor(0x7071AE), 1.5));
        p.drawEllipse(insetForStroke(knob, 1.5));
    } else {
        p.setPen(Qt::NoPen);
        p.drawEllipse(knob);
    }
    if (keyboardFocus_.showsRing(this)) {
        p.setPen(QPen(adaptiveColor(Tones::accentText), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(knob.adjusted(-2, -2, 2, 2));
    }
}

bool IndigoSlider::event(QEvent *e)
{
    // Sees the event before the normal handling and does not consume it.
    keyboardFocus_.observe(this, e);
    return QWidget::event(e);
}

void IndigoSlider::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        write(valueAt(widgetToFace(this, e->position()).x()));
}

void IndigoSlider::mouseMoveEvent(QMouseEvent *e)
{
    // In a move event button() is always empty; buttons() holds those still pressed.
    if (e->buttons() & Qt::LeftButton)
        write(valueAt(widgetToFace(this, e->position()).x()));
}

void IndigoSlider::keyPressEvent(QKeyEvent *e)
{
    // The arrow pointing where the track fills grows the value.
    const int grow = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const int shrink = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    const int key = e->key();
    if (key == grow || key == Qt::Key_Up) {
        increment();
        return;
    }
    if (key == shrink || key == Qt::Key_Down) {
        decrement();
        return;
    }
    switch (key) {
    case Qt::Key_Home: write(lower_); break;
    case Qt::Key_End: write(upper_); break;
    // Other keys go to the base class, which ignores them so that a parent can handle them.
    default: QWidget::keyPressEvent(e); return;
    }
}
