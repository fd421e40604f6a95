#include "design/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// Draws in a 32-unit square centred in the box (antialiased; restore after).
void enterUnitBox(QPainter &p, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    p.translate(box.center() - QPointF(s / 2, s / 2));
    p.scale(s / 32.0, s / 32.0);
}
}  // namespace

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
    p.fillPath(disc.subtracted(bite), color);
    p.restore();
}

void infoCircle(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    const QPointF c = box.center();
    const qreal stroke = qMax<qreal>(1.2, s * 0.08);
    p.setPen(QPen(color, stroke));
    p.setBrush(Qt::NoBrush);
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

void calendarPage(QPainter &p, const QRectF &box, const QColor &color)
{
    enterUnitBox(p, box);
    QPainterPath page;
    page.addRoundedRect(QRectF(4, 6, 24, 22), 4, 4);
    QPainterPath inside;
    inside.addRect(QRectF(7, 13, 18, 12));
    p.fillPath(page.subtracted(inside), color);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(9, 3, 3, 7), 1.5, 1.5);
    p.drawRoundedRect(QRectF(20, 3, 3, 7), 1.5, 1.5);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(9 + col * 5.5, 15 + row * 5, 3.4, 3), 0.8, 0.8);
    p.restore();
}

void timer(QPainter &p, const QRectF &box, const QColor &color)
{
    enterUnitBox(p, box);
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 18), 10.5, 10.5);
    p.drawLine(QPointF(16, 18), QPointF(16, 11.5));
    p.drawLine(QPointF(13, 3.5), QPointF(19, 3.5));
    p.drawLine(QPointF(16, 3.5), QPointF(16, 7));
    p.restore();
}

void moonZzz(QPainter &p, const QRectF &box, const QColor &color)
{
    const qreal s = qMin(box.width(), box.height());
    const QPointF o = box.center() - QPointF(s / 2, s / 2);
    moon(p, QRectF(o + QPointF(0, s * 0.22), QSizeF(s * 0.78, s * 0.78)), color);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, qMax<qreal>(1, s * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const auto zee = [&](QPointF at, qreal size) {
        p.drawPolyline(QPolygonF({at, at + QPointF(size, 0), at + QPointF(0, size), at + QPointF(size, size)}));
    };
    zee(o + QPointF(s * 0.62, s * 0.06), s * 0.24);
    zee(o + QPointF(s * 0.5, s * 0.4), s * 0.14);
    p.restore();
}

void paintPalette(QPainter &p, const QRectF &box, const QColor &color)
{
    enterUnitBox(p, box);
    QPainterPath board;
    board.addEllipse(QRectF(3, 4, 26, 24));
    QPainterPath thumb;
    thumb.addEllipse(QPointF(20.5, 21), 3.2, 3.2);
    QPainterPath notch;
    notch.addEllipse(QPointF(27, 24), 5, 4);
    QPainterPath wells;
    for (const QPointF c : {QPointF(10, 12), QPointF(16.5, 9.5), QPointF(22.5, 12.5), QPointF(9.5, 19.5)})
        wells.addEllipse(c, 2.4, 2.4);
    p.fillPath(board.subtracted(thumb).subtracted(notch).subtracted(wells), color);
    p.restore();
}

void pencil(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    p.translate(box.center());
    p.rotate(45);
    p.scale(s / 32.0, s / 32.0);
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(-4, -15, 8, 22), 1.5, 1.5);
    QPainterPath tip;
    tip.moveTo(-4, 8.5);
    tip.lineTo(4, 8.5);
    tip.lineTo(0, 15.5);
    tip.closeSubpath();
    p.fillPath(shaft.united(tip), color);
    p.restore();
}

void playCircle(QPainter &p, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(box.width(), box.height());
    const QPointF c = box.center();
    QPainterPath disc;
    disc.addEllipse(c, s / 2, s / 2);
    QPainterPath play;
    play.moveTo(c + QPointF(-s * 0.14, -s * 0.22));
    play.lineTo(c + QPointF(s * 0.24, 0));
    play.lineTo(c + QPointF(-s * 0.14, s * 0.22));
    play.closeSubpath();
    p.fillPath(disc.subtracted(play), color);
    p.restore();
}

void trash(QPainter &p, const QRectF &box, const QColor &color)
{
    enterUnitBox(p, box);
    p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(5, 8), QPointF(27, 8));
    p.drawPolyline(QPolygonF({QPointF(12, 8), QPointF(12, 4.5), QPointF(20, 4.5), QPointF(20, 8)}));
    p.drawPolyline(QPolygonF({QPointF(8, 8), QPointF(9.5, 28), QPointF(22.5, 28), QPointF(24, 8)}));
    p.drawLine(QPointF(13.5, 13), QPointF(13.5, 23));
    p.drawLine(QPointF(18.5, 13), QPointF(18.5, 23));
    p.restore();
}

void warningTriangle(QPainter &p, const QRectF &box, const QColor &color)
{
    enterUnitBox(p, box);
    QPainterPath triangle;
    triangle.moveTo(16, 3);
    triangle.lineTo(30, 28);
    triangle.lineTo(2, 28);
    triangle.closeSubpath();
    QPainterPathStroker rounder;
    rounder.setWidth(3);
    rounder.setJoinStyle(Qt::RoundJoin);
    QPainterPath shape = triangle.united(rounder.createStroke(triangle));
    QPainterPath mark;
    mark.addRoundedRect(QRectF(14.4, 10.5, 3.2, 10), 1.6, 1.6);
    mark.addEllipse(QPointF(16, 24), 1.9, 1.9);
    p.fillPath(shape.subtracted(mark), color);
    p.restore();
}

void checkmarkSeal(QPainter &p, const QRectF &box, const QColor &color)
{
    enterUnitBox(p, box);
    QPainterPath seal;
    for (int i = 0; i <= 48; ++i) {
        const qreal a = i * 2 * M_PI / 48;
        const qreal radius = 14 + 1.6 * std::cos(a * 8);
        const QPointF pt(16 + radius * std::cos(a), 16 + radius * std::sin(a));
        i == 0 ? seal.moveTo(pt) : seal.lineTo(pt);
    }
    seal.closeSubpath();
    QPainterPath tick;
    tick.moveTo(10, 16.5);
    tick.lineTo(14.5, 21);
    tick.lineTo(22.5, 11.5);
    QPainterPathStroker stroker;
    stroker.setWidth(3.2);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    p.fillPath(seal.subtracted(stroker.createStroke(tick)), color);
    p.restore();
}

}  // namespace Symbols
