#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

// The application icon: the bell of the logo tile, white on an indigo tile,
// readable on light and dark backgrounds alike. The installed icon files are
// rendered from this drawing at build time.
namespace AppIcon {
// Draws the icon into a square box; small boxes get a tighter margin and a
// larger bell so the shape survives at 16 px.
void paint(QPainter &p, const QRectF &box);
QImage image(int size);
// The installed theme icon when there is one, else this drawing.
QIcon icon();
}  // namespace AppIcon
