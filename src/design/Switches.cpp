/*
 * Draws the on/off switch, the titled row around it, the round day buttons and the help button
 * with its pop-up. The switch holds no value of its own: a click writes the bound value, and
 * sync() reads it back into the checked state, the spoken description and the knob's animated
 * position. Its size hints, wrapping and painting share one geometry, worked out left to right,
 * which trackRect() turns into widget coordinates. A day circle differs in that a click leaves its
 * selection alone and the caller has to set it. The help pop-up is built anew at each opening and
 * deletes itself when closed.
 */
#include "design/Switches.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kLabelSpacing = 10;
constexpr qreal kMinGap = 8;
// Used both to measure the wrapped label and to draw it; different flags in the two places would
// give a height that doesn't fit the painted lines.
constexpr int kLabelFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// A title on one line where the row has room for it, else wrapped at words;
// a plain wrapped QLabel would pick a narrow width of its own and wrap early.
class RowTitle final : public QLabel {
public:
    RowTitle(const QString &text, QWidget *parent) : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
    }
    QSize sizeHint() const override
    {
        // The :: is needed because QLabel inherits QFrame::lineWidth(), which would hide the
        // text-measuring function. The extra pixel keeps rounding from wrapping the last word.
        const int w = int(std::ceil(::lineWidth(QFontMetricsF(font()), text()))) + 1;
        return {w, heightForWidth(w)};
    }
    QSize minimumSizeHint() const override
    {
        // The title may shrink to its widest word but no further, so wrapping happens between
        // words. int() cuts the fraction and the added pixel makes up for it.
        const int w = int(widestWordWidth(QFontMetricsF(font()), text())) + 1;
        return {w, QFontMetrics(font()).height()};
    }
};
}  // namespace

MivoraSwitch::MivoraSwitch(const QString &label, Binding<bool> isOn, MivoraSwitchStyle style, QWidget *parent)
    : PaintedButton(parent), isOn_(std::move(isOn)), style_(style)
{
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    if (style_.onTile)
        setFocusRing({Tones::onThemeFill});
    // Set before the first sync(), which then finds the knob already in place and starts no
    // animation when the switch appears.
    position_ = isOn_.get() ? 1 : 0;
    animation_ = makeEaseOutAnimation(this, [this](qreal v) { position_ = v; });
    // Changes made elsewhere to the bound value arrive here. The animation has to exist by now,
    // because sync() may start it.
    isOn_.watch(this, [this] { sync(); });
    // A shown label wraps at words where the row is narrower than its text.
    QSizePolicy policy(style_.fill ? QSizePolicy::Expanding : style_.hideLabel ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                       style_.hideLabel ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    policy.setHeightForWidth(!style_.hideLabel);
    setSizePolicy(policy);
    sync();
    position_ = isOn_.get() ? 1 : 0;
}

void MivoraSwitch::sync()
{
    const bool on = isOn_.get();
    {
        // setChecked() would emit toggled() for a change that only mirrors the bound value.
        const QSignalBlocker block(this);
        setChecked(on);
    }
    setAccessibleDescription(on ? Mivora::tr("On") : Mivora::tr("Off"));
    if ((on ? 1.0 : 0.0) != position_)
        animateTo(animation_, position_, on ? 1.0 : 0.0);
    update();
}

// Called by QAbstractButton on a click, in place of its own flip of the checked state. The new
// value goes to the binding first and is then read back, so the switch shows what the binding
// holds and not what was asked for.
void MivoraSwitch::nextCheckState()
{
    isOn_.set(!isOn_.get());
    sync();
}

QPainterPath MivoraSwitch::focusShape() const
{
    const QRectF track = faceTrack();
    // Growing the track by 2 on each side and its radius by the same 2 keeps the ring parallel to
    // the track: 26 high with radius 13 becomes 30 high with radius 15.
    return roundedPath(track.adjusted(-2, -2, 2, 2), track.height() / 2 + 2);
}

QSizeF MivoraSwitch::trackSize() const { return style_.compact ? QSizeF(36, 22) : QSizeF(42, 26); }

qreal MivoraSwitch::minimumHeight() const { return std::max(trackSize().height(), style_.compact ? 22.0 : 32.0); }

// The width left for the label once the track and the gaps are taken off. With fill, a regular
// track and a width of 200, the track starts at 158 and the label gets 158 - 10 - 8 = 140. The
// result can be negative in a very narrow widget.
qreal MivoraSwitch::labelRoom(qreal width) const
{
    return faceTrackLeft(width) - kLabelSpacing - (style_.fill ? kMinGap : 0);
}

// With fill or a hidden label the track stands at the far end of the width. Otherwise it stays
// beside its label and spare room is left after it: a label 100 wide gives a hint of 100 + 10 + 42
// = 152, so in a widget 300 wide the track still starts at 110.
qreal MivoraSwitch::faceTrackLeft(qreal width) const
{
    const qreal track = trackSize().width();
    return style_.fill || style_.hideLabel ? width - track : std::min(width, qreal(sizeHint().width())) - track;
}

QSize MivoraSwitch::sizeHint() const
{
    const QSizeF track = trackSize();
    if (style_.hideLabel)
        return {int(track.width() + (style_.fill ? kMinGap : 0)), int(minimumHeight())};
    const QFontMetricsF fm(font());
    // Rounded up before the whole-number gaps are added, so that labelRoom() at this width is at
    // least the text's width and the label stays on one line.
    const qreal w = std::ceil(lineWidth(fm, text())) + kLabelSpacing + (style_.fill ? kMinGap + kLabelSpacing : 0) +
                    track.width();
    return {int(w), int(std::ceil(std::max(minimumHeight(), fm.height())))};
}

QSize MivoraSwitch::minimumSizeHint() const
{
    if (style_.hideLabel)
        return sizeHint();
    // As narrow as the longest word of the label beside the track.
    const qreal w = widestWordWidth(QFontMetricsF(font()), text()) + kLabelSpacing + (style_.fill ? kMinGap : 0) + trackSize().width();
    // The one-line hint is the upper limit, so the minimum can't exceed the preferred width.
    return {int(std::min(w, qreal(sizeHint().width()))), sizeHint().height()};
}

int MivoraSwitch::heightForWidth(int width) const
{
    if (style_.hideLabel)
        return sizeHint().height();
    const QFontMetricsF fm(font());
    // The width is kept at 1 or more because labelRoom() can drop below zero. The huge height
    // leaves the wrapped text free to grow as tall as it needs.
    const QRectF text = fm.boundingRect(QRectF(0, 0, std::max(1.0, labelRoom(width)), 100000), kLabelFlags, this->text());
    return int(std::ceil(std::max(minimumHeight(), text.height())));
}

// Mirrors the face's track for callers that work in widget coordinates. Right to left, a track
// from 158 to 200 in a widget 200 wide comes out from 0 to 42.
QRectF MivoraSwitch::trackRect() const
{
    const QRectF face = faceTrack();
    return isRightToLeft() ? QRectF(width() - face.right(), face.top(), face.width(), face.height()) : face;
}

QRectF MivoraSwitch::faceTrack() const
{
    const QSizeF track = trackSize();
    return {faceTrackLeft(width()), (height() - track.height()) / 2, track.width(), track.height()};
}

void MivoraSwitch::paintFace(QPainter &p)
{
    const QRectF track = faceTrack();
    if (!style_.hideLabel) {
        p.setFont(font());
        p.setPen(adaptiveColor(Tones::primaryText));
        drawFaceText(p, QRectF(0, 0, labelRoom(width()), height()), kLabelFlags, text());
    }
    const qreal t = position_;
    // Blends each channel, alpha included, in step with the knob: t = 0 gives the first colour, t
    // = 1 the second.
    const auto mix = [t](const QColor &a, const QColor &b) {
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * float(t), a.greenF() + (b.greenF() - a.greenF()) * float(t),
                                a.blueF() + (b.blueF() - a.blueF()) * float(t), a.alphaF() + (b.alphaF() - a.alphaF()) * float(t));
    };
    QColor trackColor, knobColor;
    if (style_.onTile) {
        trackColor = withAlpha(Qt::black, 0.22);
        knobColor = Qt::white;
    } else {
        trackColor = mix(adaptiveColor(Tones::border), adaptiveColor(Tones::indigoFill));
        knobColor = mix(adaptiveColor(Tones::secondaryText), adaptiveColor(Tones::white));
    }
    const qreal radius = track.height() / 2;
    p.fillPath(roundedPath(track, radius), trackColor);
    // The outline fades as the knob travels and is skipped once the switch is fully on.
    if (style_.prominent && t < 1) {
        p.setPen(QPen(withAlpha(adaptiveColor(Tones::secondaryText), 0.55 * (1 - t)), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedPath(insetForStroke(track, 1.5), radius - 0.75));
    }
    const qreal knob = style_.compact ? 16 : 20;
    // The knob keeps 3 pixels from the track at either end. In the regular size it travels 42 - 20
    // - 6 = 16, so its left edge goes from 3 to 19 and its right edge stops at 39 of 42.
    const qreal travel = track.width() - knob - 6;
    p.setPen(Qt::NoPen);
    p.setBrush(knobColor);
    p.drawEllipse(QRectF(track.left() + 3 + travel * t, track.top() + 3, knob, knob));
}

MivoraToggleRow::MivoraToggleRow(const QString &title, Binding<bool> isOn, const QString &info, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    title_ = new RowTitle(title, this);
    title_->setCursor(Qt::PointingHandCursor);
    title_->setAccessibleName(title);
    row->addWidget(title_, 0, Qt::AlignVCenter);
    if (!info.isEmpty()) {
        info_ = new InfoPopoverButton(title, info, 28, this);
        row->addWidget(info_, 0, Qt::AlignVCenter);
    }
    // Takes the spare width, which keeps the switch at the trailing end, and holds at least 8
    // pixels between the two when the row is narrow.
    row->addSpacerItem(new QSpacerItem(kMinGap, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    MivoraSwitchStyle style;
    // The row shows the title itself; the switch still gets the text as its accessible name.
    style.hideLabel = true;
    switch_ = new MivoraSwitch(title, isOn, style, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    // The title flips the switch like the switch itself.
    struct TitleClicks : QObject {
        MivoraSwitch *target;
        explicit TitleClicks(QObject *parent, MivoraSwitch *t) : QObject(parent), target(t) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            // click() takes the same path as a press on the switch, through nextCheckState() and
            // clicked(). Returning false below lets the label handle the event as well.
            if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton &&
                target->isEnabled())
                target->click();
            return false;
        }
    };
    // Installed last because the filter needs switch_. The title owns the filter, so the two go
    // together.
    title_->installEventFilter(new TitleClicks(title_, switch_));
}

MivoraDayCircle::MivoraDayCircle(const QString &letter, bool isSelected, bool showsDot,
                                 const QString &accessibilityText, QWidget *parent)
    : PaintedButton(parent), showsDot_(showsDot)
{
    setText(letter);
    setAccessibleName(accessibilityText);
    setCheckable(true);  // the checked state is the "selected" trait for assistive tools
    setChecked(isSelected);
    setFixedSize(32, 32);
}

void MivoraDayCircle::setSelected(bool selected)
{
    setChecked(selected);
    update();
}

void MivoraDayCircle::setShowsDot(bool shows)
{
    showsDot_ = shows;
    update();
}

// Clicks in the corners of the square, outside the circle, don't count.
QPainterPath MivoraDayCircle::hitShape() const
{
    QPainterPath path;
    path.addEllipse(QRectF(rect()));
    return path;
}

// A selected circle is filled with the inverted colour, so it takes the ring meant for that fill.
PaintedButton::FocusRing MivoraDayCircle::focusRing() const
{
    return isSelected() ? kRingOnInvertedFill : PaintedButton::focusRing();
}

void MivoraDayCircle::paintFace(QPainter &p)
{
    const bool selected = isSelected();
    const QRectF r(rect());
    const QColor fill = adaptiveColor(selected ? Tones::invertedFill : Tones::surface);
    const QColor border = adaptiveColor(selected ? Tones::invertedFill : Tones::border);
    p.setPen(QPen(border, 1.5));
    p.setBrush(fill);
    p.drawEllipse(insetForStroke(r, 1.5));

    const QFont font = bodyFont(12, QFont::Bold);
    const QFontMetricsF fm(font);
    // The dot's 4 pixels and the 1 above it count as part of the letter's block, which is centred
    // as a whole. With a font 15 high the letter starts at (32 - 15 - 5) / 2 = 6 and the dot at
    // 22; without a dot the letter starts at 8.5.
    const qreal dot = showsDot_ ? 4 + 1 : 0;
    const qreal top = (r.height() - fm.height() - dot) / 2;
    p.setFont(font);
    p.setPen(adaptiveColor(selected ? Tones::onInvertedFill : Tones::primaryText));
    drawFaceText(p, QRectF(0, top, r.width(), fm.height()), Qt::AlignCenter, text());
    if (showsDot_) {
        p.setPen(Qt::NoPen);
        p.setBrush(adaptiveColor(selected ? Tones::onInvertedFill : Tones::accentText));
        p.drawEllipse(QRectF(r.center().x() - 2, top + fm.height() + 1, 4, 4));
    }
}

MivoraDayRow::MivoraDayRow(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // This stretch stays the last item and pushes the circles to the leading edge.
    row->addStretch(1);
}

void MivoraDayRow::addCircle(MivoraDayCircle *circle)
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    // Inserted just before the closing stretch, so circles appear in the order they are added. The
    // first one goes to index 0, as the stretch alone makes the count 1.
    row->insertWidget(row->count() - 1, circle, 0, Qt::AlignVCenter);
}

InfoPopoverButton::InfoPopoverButton(const QString &title, const QString &text, qreal hitSize, QWidget *parent)
    : PaintedButton(parent), text_(text), hitSize_(hitSize)
{
    setToolTip(Mivora::tr("More info"));
    setAccessibleName(formatText(Mivora::tr("More info about %@"), title));
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, &InfoPopoverButton::toggle);
}

QSize InfoPopoverButton::sizeHint() const
{
    const int s = int(std::ceil(hitSize_));
    return {s, s};
}

void InfoPopoverButton::paintFace(QPainter &p)
{
    const QRectF icon(0, 0, 14, 14);
    Symbols::infoCircle(p, icon.translated(QRectF(rect()).center() - icon.center()), adaptiveColor(Tones::accentText));
}

void InfoPopoverButton::toggle()
{
    // popover_ is a QPointer and clears itself when the closed frame is deleted, so a later click
    // finds nothing shown and builds a new one.
    if (isShown()) {
        popover_->close();
        return;
    }
    // A popup closes by itself on a click outside it, which ends isShown().
    auto *pop = new QFrame(this, Qt::Popup);
    pop->setAttribute(Qt::WA_DeleteOnClose);
    pop->setObjectName(QStringLiteral("InfoPopover"));
    // The colours are resolved at each opening, so the pop-up follows the appearance in force at
    // that moment.
    QPalette pal = pop->palette();
    pal.setColor(QPalette::Window, adaptiveColor(Tones::surface));
    pal.setColor(QPalette::WindowText, adaptiveColor(Tones::primaryText));
    pop->setPalette(pal);
    pop->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(pop);
    layout->setContentsMargins(14, 14, 14, 14);
    auto *label = new QLabel(text_, pop);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(bodyFont(13, QFont::Normal));
    label->setMaximumWidth(300);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label);
    // The frame needs its final size before it is moved, because its width decides where centring
    // under the button puts it.
    pop->adjustSize();
    const QPoint below = mapToGlobal(QPoint(width() / 2, height()));
    pop->move(below.x() - pop->width() / 2, below.y());
    popover_ = pop;
    pop->show();
}
