#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The symbols the windows show, drawn by us into a square box in one colour.
namespace Symbols {
void sun(QPainter &p, const QRectF &box, const QColor &color);
void moon(QPainter &p, const QRectF &box, const QColor &color);
void infoCircle(QPainter &p, const QRectF &box, const QColor &color);
// Two stacked chevrons, up over down (pop-up menus).
void chevronUpDown(QPainter &p, const QRectF &box, const QColor &color);
void chevron(QPainter &p, const QRectF &box, const QColor &color, Qt::ArrowType direction);
// The application's bell, a single-colour shape.
void bell(QPainter &p, const QRectF &box, const QColor &color);

// Draws a symbol by its system name ("xmark", "moon.zzz.fill", "gearshape.fill",
// "exclamationmark.triangle.fill", ...): every symbol the windows name has a
// drawing. Returns false, drawing nothing, for a name it does not know.
bool paint(QPainter &p, const QString &name, const QRectF &box, const QColor &color);
// Whether paint() knows the name.
bool exists(const QString &name);
}  // namespace Symbols
