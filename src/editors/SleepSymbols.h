#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The symbols of the sleep views that the design system does not draw.
namespace SleepSymbols {
// A crescent with small "z" marks.
void moonZzz(QPainter &p, const QRectF &box, const QColor &color);
void plus(QPainter &p, const QRectF &box, const QColor &color);
void xmark(QPainter &p, const QRectF &box, const QColor &color);
void arrowRight(QPainter &p, const QRectF &box, const QColor &color);
void checkmark(QPainter &p, const QRectF &box, const QColor &color);
void checkmarkCircle(QPainter &p, const QRectF &box, const QColor &color);
void warningTriangle(QPainter &p, const QRectF &box, const QColor &color);
void chevronDown(QPainter &p, const QRectF &box, const QColor &color);
void bell(QPainter &p, const QRectF &box, const QColor &color);
}  // namespace SleepSymbols
