/*
 * Draws small one-colour symbols into a box given by the caller. The shapes built here take their
 * points and line widths as fractions of the box's shorter side, so they scale as a whole. Some
 * are round-ended strokes, others are filled paths with the inner mark cut out, and the chevron
 * and bell go straight to the design system. Each shape built here saves and restores the painter,
 * so its pen and antialiasing do not leak into the caller's drawing.
 */
#include "editors/SleepSymbols.h"

#include "design/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QPen strokePen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Keeps symbols square in an oblong box: 20 by 12 gives 12. Shapes placed from the box's centre
// are then centred, while those placed from its top left stay in that corner.
qreal side(const QRectF &box) { return qMin(box.width(), box.height()); }
}  // namespace

namespace SleepSymbols {

void moonZzz(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side(box);
    // With s = 20 the moon is 16 square and starts 4 below the top, which leaves the upper right
    // for the marks.
    Symbols::moon(p, QRectF(box.left(), box.top() + s * 0.2, s * 0.8, s * 0.8), color);
    // The width has a floor of 1, since small sizes would fall below it: s = 12 gives only 0.84.
    p.setPen(strokePen(color, qMax<qreal>(1.0, s * 0.07)));
    // The order of the points makes the letter in one line: top edge, diagonal, bottom edge.
    const auto zee = [&](QPointF origin, qreal size) {
        const QPointF pts[] = {origin, origin + QPointF(size, 0), origin + QPointF(0, size),
                               origin + QPointF(size, size)};
        p.drawPolyline(pts, 4);
    };
    zee(box.topLeft() + QPointF(s * 0.62, s * 0.06), s * 0.26);
    zee(box.topLeft() + QPointF(s * 0.48, s * 0.42), s * 0.16);
    p.restore();
}

void plus(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side(box);
    const QPointF c = box.center();
    p.setPen(strokePen(color, s * 0.14));
    p.drawLine(c - QPointF(s * 0.32, 0), c + QPointF(s * 0.32, 0));
    p.drawLine(c - QPointF(0, s * 0.32), c + QPointF(0, s * 0.32));
    p.restore();
}

void xmark(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side(box);
    const QPointF c = box.center();
    const qreal r = s * 0.26;
    p.setPen(strokePen(color, s * 0.13));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    p.restore();
}

void arrowRight(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side(box);
    const QPointF c = box.center();
    p.setPen(strokePen(color, s * 0.12));
    // The shaft ends short of the tip so that its round end, at 0.34 + 0.06 = 0.40, does not reach
    // past the head's, at 0.36 + 0.06 = 0.42.
    p.drawLine(c - QPointF(s * 0.36, 0), c + QPointF(s * 0.34, 0));
    const QPointF head[] = {c + QPointF(s * 0.06, -s * 0.28), c + QPointF(s * 0.36, 0), c + QPointF(s * 0.06, s * 0.28)};
    p.drawPolyline(head, 3);
    p.restore();
}

void checkmark(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side(box);
    const QPointF o = box.topLeft();
    p.setPen(strokePen(color, s * 0.14));
    const QPointF pts[] = {o + QPointF(s * 0.18, s * 0.52), o + QPointF(s * 0.42, s * 0.76), o + QPointF(s * 0.84, s * 0.26)};
    p.drawPolyline(pts, 3);
    p.restore();
}

void checkmarkCircle(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side(box);
    const QPointF c = box.center();
    QPainterPath disc;
    disc.addEllipse(c, s / 2, s / 2);
    // Turns the tick's line into an area that can be subtracted from the disc. The tick is thus a
    // hole that shows whatever lies behind, and needs no second colour.
    QPainterPathStroker stroker;
    stroker.setWidth(s * 0.12);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath tick;
    tick.moveTo(c + QPointF(-s * 0.22, 0));
    tick.lineTo(c + QPointF(-s * 0.06, s * 0.17));
    tick.lineTo(c + QPointF(s * 0.24, -s * 0.16));
    p.fillPath(disc.subtracted(stroker.createStroke(tick)), color);
    p.restore();
}

void warningTriangle(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side(box);
    const QPointF o = box.topLeft();
    QPainterPath triangle;
    triangle.moveTo(o + QPointF(s * 0.5, s * 0.06));
    triangle.lineTo(o + QPointF(s * 0.97, s * 0.92));
    triangle.lineTo(o + QPointF(s * 0.03, s * 0.92));
    triangle.closeSubpath();
    // Bar and dot must stay apart, because a path fills by the odd-even rule by default and an
    // overlap would cancel out. With s = 20 the bar spans 6.8 to 13.2 from the top and the dot
    // 14.2 to 17.
    QPainterPath mark;
    mark.addRoundedRect(QRectF(o + QPointF(s * 0.44, s * 0.34), QSizeF(s * 0.12, s * 0.32)), s * 0.05, s * 0.05);
    mark.addEllipse(o + QPointF(s * 0.5, s * 0.78), s * 0.07, s * 0.07);
    p.fillPath(triangle.subtracted(mark), color);
    p.restore();
}

void chevronDown(QPainter &p, const QRectF &box, const QColor &color) { Symbols::chevron(p, box, color, Qt::DownArrow); }

void bell(QPainter &p, const QRectF &box, const QColor &color) { Symbols::bell(p, box, color); }

}  // namespace SleepSymbols
