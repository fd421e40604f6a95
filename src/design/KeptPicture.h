#pragma once

#include <QColor>
#include <QRectF>
#include <QStringView>

#include <functional>

class QPainter;

// Draws what `draw` paints in `box` (and up to 2 px around it) from a picture
// kept for it, so a face redrawn at every frame of a transition costs an
// image copy instead of its strokes and path operations. The picture is kept
// under `what` (which must name everything the drawing depends on but its
// box and colour), the box's size, the colour and where the box falls within
// a device pixel. It is only used where a copy is exactly the drawing: on
// the window thread, on a raster device, moved by whole device pixels and
// not scaled, at full opacity, drawn over; elsewhere `draw` paints directly.
// `draw` gets a painter of its own: pen, brush and font are its to set.
void drawKept(QPainter &p, QStringView what, const QRectF &box, const QColor &color,
              const std::function<void(QPainter &)> &draw);
