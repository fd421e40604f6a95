/*
 * Draws the calendar provider logos and the selectable tiles that show them. The logo's painting
 * is static, so a tile draws it straight into its own face without a child widget. A tile does not
 * change its own state on a click: its owner calls setSelected, which sets the checked state and
 * starts a fade, and paintFace mixes the hover and selected looks from the fade's value.
 */
#include "settings/ProviderTiles.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Fonts.h"
#include "design/Mirroring.h"
#include "design/Transition.h"
#include "model/Text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr qreal kLogo = 52;
constexpr qreal kNameGap = 6;
constexpr qreal kPadY = 10;
}  // namespace

ProviderLogo::ProviderLogo(CalendarProvider provider, QWidget *parent) : QWidget(parent), provider_(provider)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ProviderLogo::Look ProviderLogo::look(CalendarProvider provider)
{
    // Neutral monograms in the design system's colours: no vendor artwork.
    switch (provider) {
    case CalendarProvider::google: return {rgbColor(0xFFFFFF), true, Mivora::tr("G"), rgbColor(0x4549E0), 34};
    case CalendarProvider::microsoft: return {rgbColor(0xFFFFFF), true, Mivora::tr("M"), rgbColor(0x1D1E2C), 30};
    case CalendarProvider::yahoo: return {rgbColor(0xA9ABFF), false, Mivora::tr("Y"), rgbColor(0x16171F), 30};
    case CalendarProvider::apple: return {rgbColor(0x1A1A1A), false, Mivora::tr("A"), rgbColor(0xFFFFFF), 28};
    }
    // Reached for a value not handled above, giving an empty monogram.
    return {};
}

void ProviderLogo::paint(QPainter &p, const QRectF &frame, CalendarProvider provider)
{
    const Look l = look(provider);
    // The tile goes on drawing with the same painter afterwards, so its pen, font and hints are
    // put back at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath tile = roundedPath(frame, 10);
    p.fillPath(tile, l.tile);
    if (l.outlined) {
        p.setPen(QPen(QColor(0, 0, 0, int(255 * 0.08)), 0.5));
        p.drawPath(tile);
    }
    QFont font = bodyFont(l.letterPixels, QFont::Bold);
    p.setFont(font);
    p.setPen(l.letter);
    drawFaceText(p, frame, Qt::AlignCenter | Qt::TextSingleLine, l.monogram);
    p.restore();
}

void ProviderLogo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QRectF(rect()), provider_);
}

ProviderTile::ProviderTile(CalendarProvider provider, QWidget *parent) : PaintedButton(parent), provider_(provider)
{
    setCheckable(true);
    const QString name = CalendarProviders::displayName(provider);
    setText(name);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProviderTile::setSelected(bool selected)
{
    setChecked(selected);
    select_.setOn(selected, isVisible());  // a tab being built shows its choice at once
    update();
}

// Width is the wider of logo and name, plus 16. Height adds the same parts that paintFace stacks:
// for a font 15 high, 20 + 52 + 6 + 15 + 1 = 94.
QSize ProviderTile::sizeHint() const
{
    const QFontMetricsF fm(bodyFont(12, QFont::Bold));
    return {int(qMax(kLogo, fm.horizontalAdvance(text())) + 16), int(2 * kPadY + kLogo + kNameGap + fm.height() + 1)};
}

// Leaves the name out of the width, so a row of tiles can shrink to 60 each.
QSize ProviderTile::minimumSizeHint() const { return {int(kLogo) + 8, sizeHint().height()}; }

QPainterPath ProviderTile::hitShape() const { return roundedPath(QRectF(rect()), 12); }

PaintedButton::FocusRing ProviderTile::focusRing() const
{
    return isSelected() ? kRingInsideAccentEdge : PaintedButton::focusRing();
}

void ProviderTile::paintFace(QPainter &p)
{
    const QRectF r(rect());
    const QColor border = adaptiveColor(Tones::border);
    const QPainterPath shape = roundedPath(insetForStroke(r, 2), 11);
    // The selection fades in over the hover look: fill to full, outline to the accent.
    const qreal chosen = select_.value();
    // Hover alone gives 0.5 and a full selection gives 1, hovered or not. Halfway through the fade
    // under the pointer it is 0.25 + 0.5 = 0.75, so the fill does not jump.
    const qreal fill = 0.5 * hoverProgress() * (1 - chosen) + chosen;
    if (fill > 0)
        p.fillPath(shape, withAlpha(border, fill));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border, 2));
    p.drawPath(shape);
    if (chosen > 0) {
        p.save();
        // Multiplied, so that an opacity already set on the painter still counts.
        p.setOpacity(p.opacity() * chosen);
        p.setPen(QPen(adaptiveColor(Tones::accentText), 2));
        p.drawPath(shape);
        p.restore();
    }

    const QRectF logo(r.center().x() - kLogo / 2, r.top() + kPadY, kLogo, kLogo);
    ProviderLogo::paint(p, logo, provider_);
    const QFont font = bodyFont(12, QFont::Bold);
    p.setFont(font);
    p.setPen(adaptiveColor(Tones::primaryText));
    drawFaceText(p, QRectF(r.left(), logo.bottom() + kNameGap, r.width(), QFontMetricsF(font).height() + 1),
                 Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
}
