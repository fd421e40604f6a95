/*
 * Paints the button's text centred over its full width and narrows only the focus ring to the
 * text. Size hint and ring add the same 24 px to the text.
 */
#include "menubar/SeeMoreButton.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
QFont textFont() { return bodyFont(12, QFont::Bold); }
}  // namespace

SeeMoreButton::SeeMoreButton(QWidget *parent) : PaintedButton(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(32);
}

QSize SeeMoreButton::sizeHint() const
{
    return {int(std::ceil(QFontMetricsF(textFont()).horizontalAdvance(text()))) + 24, 32};
}

void SeeMoreButton::paintFace(QPainter &p)
{
    p.setPen(adaptiveColor(Tones::accentText));
    p.setFont(textFont());
    drawFaceText(p, QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, text());
}

QPainterPath SeeMoreButton::focusShape() const
{
    // A text of 60 px in a button of 200 gives a capsule 84 wide and 26 high, starting at x = 58.
    const qreal width = qMin<qreal>(QFontMetricsF(textFont()).horizontalAdvance(text()) + 24, this->width());
    const QRectF capsule((this->width() - width) / 2, 3, width, height() - 6);
    return roundedPath(capsule, capsule.height() / 2);
}
