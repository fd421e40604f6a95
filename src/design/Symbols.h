#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The few symbols the controls need, drawn by us into a square box.
namespace Symbols {
void sun(QPainter &p, const QRectF &box, const QColor &color);
void moon(QPainter &p, const QRectF &box, const QColor &color);
void infoCircle(QPainter &p, const QRectF &box, const QColor &color);
// Two stacked chevrons, up over down (pop-up menus).
void chevronUpDown(QPainter &p, const QRectF &box, const QColor &color);
void chevron(QPainter &p, const QRectF &box, const QColor &color, Qt::ArrowType direction);
// The application's bell, a single-colour shape.
void bell(QPainter &p, const QRectF &box, const QColor &color);
}  // namespace Symbols
