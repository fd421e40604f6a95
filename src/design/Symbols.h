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
// The settings tabs' marks: a page of a calendar, a stopwatch, a moon with
// small z's, a painter's palette.
void calendarPage(QPainter &p, const QRectF &box, const QColor &color);
void timer(QPainter &p, const QRectF &box, const QColor &color);
void moonZzz(QPainter &p, const QRectF &box, const QColor &color);
void paintPalette(QPainter &p, const QRectF &box, const QColor &color);
void pencil(QPainter &p, const QRectF &box, const QColor &color);
// A filled disc with a play triangle cut out.
void playCircle(QPainter &p, const QRectF &box, const QColor &color);
// A waste bin with its lid.
void trash(QPainter &p, const QRectF &box, const QColor &color);
// A warning: a rounded triangle with an exclamation mark cut out.
void warningTriangle(QPainter &p, const QRectF &box, const QColor &color);
// A success: a scalloped seal with a tick cut out.
void checkmarkSeal(QPainter &p, const QRectF &box, const QColor &color);
}  // namespace Symbols
