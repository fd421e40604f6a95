/*
 * Paints two kinds of button from a named symbol: one centred on a filled circle, the other
 * followed by a title. Tones are turned into colours during painting. Sizes come from the values
 * given at construction, so each size hint and its painting have to use the same measures.
 */
#include "design/SymbolButtons.h"

#include "design/Mirroring.h"
#include "design/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal kSymbolGap = 6;
}  // namespace

SymbolCircleButton::SymbolCircleButton(Look look, QWidget *parent) : PaintedButton(parent), look_(std::move(look))
{
    setFixedSize(sizeHint());
}

QSize SymbolCircleButton::sizeHint() const
{
    const int side = int(std::ceil(look_.frame));
    return {side, side};
}

QColor SymbolCircleButton::currentFill() const
{
    // Without a hoverFill the normal fill stays under the pointer and hoverOpacity has no effect.
    if (look_.hoverFill && isHovered())
        return withAlpha(adaptiveColor(*look_.hoverFill), look_.hoverOpacity);
    return adaptiveColor(look_.fill);
}

QPainterPath SymbolCircleButton::hitShape() const
{
    QPainterPath path;
    path.addEllipse(QRectF(rect()));
    return path;
}

void SymbolCircleButton::paintFace(QPainter &p)
{
    const QPointF c = QRectF(rect()).center();
    // The disc is sized by circle and not by the widget, so a larger frame widens the clickable
    // area without changing the picture.
    const qreal r = look_.circle / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(currentFill());
    p.drawEllipse(c, r, r);
    const qreal s = look_.symbolSize;
    Symbols::paint(p, look_.symbol, QRectF(c.x() - s / 2, c.y() - s / 2, s, s), adaptiveColor(look_.tone));
}

SymbolTextButton::SymbolTextButton(const QString &symbol, const QString &title, QFont font, Tone tone,
                                   QWidget *parent)
    : PaintedButton(parent), symbol_(symbol), font_(std::move(font)), tone_(tone)
{
    setText(title);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SymbolTextButton::sizeHint() const
{
    const QFontMetricsF fm(font_);
    const qreal symbol = fm.height();
    // The symbol gets a slot as wide as the font is high, and the 4 leaves 2 pixels on each side.
    // paintFace() uses the same slot and margins: at a font height of 20 the title starts at 2 +
    // 20 + 6 = 28.
    return {int(std::ceil(symbol + kSymbolGap + fm.horizontalAdvance(text()))) + 4, int(std::ceil(fm.height())) + 4};
}

void SymbolTextButton::paintFace(QPainter &p)
{
    const QColor color = adaptiveColor(tone_);
    const QFontMetricsF fm(font_);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    // Slightly smaller than its slot, so the symbol doesn't look taller than the text.
    const qreal s = fm.height() * 0.9;
    Symbols::paint(p, symbol_, QRectF(r.left(), r.center().y() - s / 2, s, s), color);
    p.setFont(font_);
    p.setPen(color);
    drawFaceText(p, r.adjusted(fm.height() + kSymbolGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
