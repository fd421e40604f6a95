/*
 * Draws single-colour vector symbols centred in the given box, with measures taken as fractions of
 * its shorter side so that one drawing serves all sizes. A function that changes the painter's
 * pen, brush or transform saves and restores it, so symbols can be painted one after another. The
 * double chevron only splits its box and leaves the drawing to the single one.
 */
#include "design/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Symbols {

void sun(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    const qreal s = qMin(box.width(), box.height());
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, s * 0.22, s * 0.22);
    QPen ray(color, s * 0.09, Qt::SolidLine, Qt::RoundCap);
    p.setPen(ray);
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        const QPointF dir(std::cos(a), std::sin(a));
        // At s = 100 the disc ends at 22 and a ray starts at 36, less its round cap of 4.5, which
        // leaves a gap of 9.5.
        p.drawLine(c + dir * s * 0.36, c + dir * s * 0.46);
    }
    p.restore();
}

void moon(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    const QPointF c = box.center();
    QPainterPath disc;
    disc.addEllipse(c, s * 0.42, s * 0.42);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(s * 0.26, -s * 0.2), s * 0.34, s * 0.34);
    // Cutting the shape, instead of painting over it, lets whatever lies behind show through the
    // bite at the upper right.
    p.fillPath(disc.subtracted(bite), color);
    p.restore();
}

void infoCircle(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    const QPointF c = box.center();
    // The floor takes over below s = 15, where 8 % would be thinner than 1.2.
    const qreal stroke = qMax<qreal>(1.2, s * 0.08);
    p.setPen(QPen(color, stroke));
    p.setBrush(Qt::NoBrush);
    // A pen straddles its outline, so the radius gives up half a stroke: at s = 20 the stroke is
    // 1.6, the radius 9.2 and the outer edge 10.
    p.drawEllipse(c, s / 2 - stroke / 2, s / 2 - stroke / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c + QPointF(0, -s * 0.22), s * 0.07, s * 0.07);
    p.drawRoundedRect(QRectF(c.x() - s * 0.06, c.y() - s * 0.08, s * 0.12, s * 0.34), s * 0.04, s * 0.04);
    p.restore();
}

void chevron(QPainter &p, const QRectF &box, const QColor &color, Qt::ArrowType direction)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    QPen pen(color, qMax<qreal>(1.2, s * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.translate(box.center());
    // The polyline points down when unturned, and positive angles turn clockwise, so 90 points
    // left; any value not named here points right.
    p.rotate(direction == Qt::DownArrow ? 0 : direction == Qt::UpArrow ? 180 : direction == Qt::LeftArrow ? 90 : -90);
    const qreal h = s * 0.35;
    p.drawPolyline(QPolygonF({QPointF(-h, -h / 2), QPointF(0, h / 2), QPointF(h, -h / 2)}));
    p.restore();
}

void chevronUpDown(QPainter &p, const QRectF &box, const QColor &color)
{
    const qreal h = box.height() / 2;
    chevron(p, QRectF(box.left(), box.top(), box.width(), h), color, Qt::UpArrow);
    chevron(p, QRectF(box.left(), box.top() + h, box.width(), h), color, Qt::DownArrow);
}

void bell(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    // Must come before the scale, or the offset would be scaled too. At s = 16 each path unit is
    // then half a unit of the box.
    p.translate(box.center() - QPointF(s / 2, s / 2));
    p.scale(s / 32.0, s / 32.0);
    // Body: a dome widening into a flared rim, drawn in a 32-unit box.
    QPainterPath body;
    body.moveTo(16, 4.5);
    body.cubicTo(21.5, 4.5, 24.5, 8.5, 24.5, 14);
    body.lineTo(24.5, 19);
    body.cubicTo(24.5, 21, 26, 22.5, 27.5, 23.5);
    body.lineTo(27.5, 25);
    body.lineTo(4.5, 25);
    body.lineTo(4.5, 23.5);
    body.cubicTo(6, 22.5, 7.5, 21, 7.5, 19);
    body.lineTo(7.5, 14);
    body.cubicTo(7.5, 8.5, 10.5, 4.5, 16, 4.5);
    body.closeSubpath();
    body.addEllipse(QPointF(16, 3.6), 1.8, 1.8);
    QPainterPath clapper;
    clapper.addEllipse(QRectF(12.5, 25.8, 7, 4.2));
    p.fillPath(body.united(clapper), color);
    p.restore();
}

}  // namespace Symbols
