/*
 * Measures and paints the two kinds of text button on top of PaintedButton. In both, sizeHint()
 * measures with the font that paintFace() draws with, and hitShape() has the corner radius of the
 * painted face, so a change to one of these usually needs the same change in the others.
 * IndigoButton takes its colours from the light/dark tones, IndigoScreenButton mostly from the
 * palette found up the widget tree. Both read them while painting, so a repaint is enough to show
 * new colours.
 */
#include "design/Buttons.h"

#include "design/BrandPalette.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

// The radius is capped at half the shorter side: 14 on a 100 by 20 rectangle becomes 10, a
// capsule.
QPainterPath roundedPath(const QRectF &r, qreal radius)
{
    QPainterPath path;
    const qreal rr = qMin(radius, qMin(r.width(), r.height()) / 2);
    path.addRoundedRect(r, rr, rr);
    return path;
}

namespace {
constexpr qreal kSymbolGap = 6;

// Rounds up so that a fractional text width still fits: 61.3 with 20 of padding on both sides
// gives 102. The minimum height competes with text plus padding; the minimum width can only widen
// the result.
QSize faceSize(const QFont &font, const QString &text, qreal padX, qreal padY, qreal minHeight,
               std::optional<qreal> minWidth)
{
    const QFontMetricsF fm(font);
    const qreal w = std::ceil(fm.horizontalAdvance(text) + 2 * padX);
    const qreal h = std::ceil(qMax(minHeight, fm.height() + 2 * padY));
    return {int(qMax(w, minWidth.value_or(0))), int(h)};
}

void drawLabel(QPainter &p, const QRectF &r, const QFont &font, const QColor &color, const QString &text,
               const QString &symbol = {})
{
    p.setFont(font);
    p.setPen(color);
    if (symbol.isEmpty()) {
        drawFaceText(p, r, Qt::AlignCenter | Qt::TextSingleLine, text);
        return;
    }
    // Symbol and title centred together as one group.
    const QFontMetricsF fm(font);
    // A square of 1.35 cap heights in whole pixels: cap height 11 gives 15.
    // IndigoButton::sizeHint() repeats this formula and must change with it.
    const qreal side = std::round(fm.capHeight() * 1.35);
    // Includes the gap, so the whole group is centred: a side of 15 and a title of 60 make 81,
    // starting 40.5 left of the centre.
    const qreal textWidth = text.isEmpty() ? 0 : fm.horizontalAdvance(text) + kSymbolGap;
    const qreal left = r.center().x() - (side + textWidth) / 2;
    Symbols::paint(p, symbol, QRectF(left, r.center().y() - side / 2, side, side), color);
    // Set again so the title does not depend on the pen the symbol drawing left behind.
    p.setPen(color);
    drawFaceText(p, QRectF(left + side + kSymbolGap, r.top(), textWidth, r.height()),
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}
}  // namespace

IndigoButton::IndigoButton(const QString &title, IndigoButtonKind kind, QWidget *parent)
    : PaintedButton(parent), kind_(kind)
{
    setText(title);
    setAccessibleName(title);
    // The hint is the least width, which a layout may exceed; the height is fixed.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void IndigoButton::setKind(IndigoButtonKind kind)
{
    kind_ = kind;
    update();
}

void IndigoButton::setCompact(bool compact)
{
    compact_ = compact;
    updateGeometry();
    update();
}

void IndigoButton::setMinWidth(std::optional<qreal> width)
{
    // The width only affects the size hint; a resulting resize repaints the button by itself.
    minWidth_ = width;
    updateGeometry();
}

void IndigoButton::setSymbol(const QString &name)
{
    symbol_ = name;
    updateGeometry();
    update();
}

QSize IndigoButton::sizeHint() const
{
    const QFont font = bodyFont(14, QFont::Bold);
    // No minimum width is passed yet, because it applies to the button with its symbol. A 100 wide
    // face plus 15 for the symbol and 6 for the gap is 121; a minimum of 110 then changes nothing,
    // while 140 widens it.
    QSize size = faceSize(font, text(), compact_ ? 14 : 20, 0, compact_ ? 36 : 44, std::nullopt);
    if (!symbol_.isEmpty())
        size.rwidth() += int(std::ceil(std::round(QFontMetricsF(font).capHeight() * 1.35) + kSymbolGap));
    size.setWidth(qMax(size.width(), int(minWidth_.value_or(0))));
    return size;
}

QPainterPath IndigoButton::hitShape() const { return roundedPath(QRectF(rect()), compact_ ? 14 : 16); }

void IndigoButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const qreal radius = compact_ ? 14 : 16;
    if (kind_ == IndigoButtonKind::primary) {
        const QColor fill = adaptiveColor(Tones::indigoFill);
        // The hover lift fades in with the hover animation.
        p.fillPath(roundedPath(r, radius), brightened(fill, 0.05 * hoverProgress()));
    } else if (kind_ == IndigoButtonKind::secondary) {
        const QColor rest = adaptiveColor(Tones::border), hover = adaptiveColor(Tones::secondaryText);
        const qreal t = hoverProgress();
        // Blends each channel in a straight line: progress 0 gives the resting colour, 1 the hover
        // colour. Alpha is not carried over, so the border is opaque.
        const QColor border = QColor::fromRgbF(rest.redF() + (hover.redF() - rest.redF()) * t,
                                               rest.greenF() + (hover.greenF() - rest.greenF()) * t,
                                               rest.blueF() + (hover.blueF() - rest.blueF()) * t);
        p.setPen(QPen(border, 2));
        p.setBrush(Qt::NoBrush);
        // The 2 pixel pen covers one pixel on either side of the path, so a path radius of 15
        // gives an outer corner of 16, matching hitShape().
        p.drawPath(roundedPath(insetForStroke(r, 2), radius - 1));
    }
    // The destructive kind has neither fill nor border; its text colour alone marks it.
    const QColor text = kind_ == IndigoButtonKind::primary     ? adaptiveColor(Tones::white)
                        : kind_ == IndigoButtonKind::secondary ? adaptiveColor(Tones::primaryText)
                                                               : adaptiveColor(Tones::destructive);
    drawLabel(p, r, bodyFont(14, QFont::Bold), text, this->text(), symbol_);
}

IndigoScreenButton::IndigoScreenButton(const QString &title, IndigoScreenButtonKind kind, bool compact,
                                       std::optional<qreal> minWidth, QWidget *parent)
    : PaintedButton(parent), kind_(kind), compact_(compact), minWidth_(minWidth)
{
    setText(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize IndigoScreenButton::sizeHint() const
{
    return faceSize(bodyFont(compact_ ? 12.5 : 16, QFont::Bold), text(), compact_ ? 16 : 34, compact_ ? 7 : 15, 0,
                    minWidth_);
}

void IndigoScreenButton::setOutline(const QColor &color)
{
    if (outline_ == color)
        return;
    outline_ = color;
    update();
}

QPainterPath IndigoScreenButton::hitShape() const { return roundedPath(QRectF(rect()), compact_ ? 14 : 16); }

void IndigoScreenButton::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const qreal radius = compact_ ? 14 : 16;
    // Looked up at each paint, so a palette set on an ancestor shows with the next repaint.
    const BrandPalette palette = brandPalette(this);
    if (kind_ == IndigoScreenButtonKind::primary) {
        p.fillPath(roundedPath(r, radius), brightened(palette.accent, 0.05 * hoverProgress()));
    } else if (!outline_.isValid()) {
        // The border's opacity goes from 0.25 at rest to 0.5 at hover progress 1.
        p.setPen(QPen(withAlpha(Qt::white, 0.25 + 0.25 * hoverProgress()), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedPath(insetForStroke(r, 2), radius - 1));
    }
    if (outline_.isValid()) {
        p.setPen(QPen(outline_, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedPath(insetForStroke(r, 2), radius - 1));
    }
    // The accent differs in brightness between themes, so its text colour comes from the palette:
    // white on indigo, dark on the other five.
    drawLabel(p, r, bodyFont(compact_ ? 12.5 : 16, QFont::Bold),
              kind_ == IndigoScreenButtonKind::primary ? palette.onAccent : DesignColors::ivory(), text());
}
