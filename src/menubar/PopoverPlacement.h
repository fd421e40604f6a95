#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// What is known of where the user clicked to open the popover.
struct PopoverAnchor {
    std::optional<QRect> icon;      // the tray icon's geometry, when the tray tells it
    std::optional<QPoint> pointer;  // the pointer, where the platform tells it (X11)
};

// Where the popover goes: under the tray icon (centred on it), or above it
// when the icon sits in the lower half of its screen (a bottom panel); at the
// pointer the same way when only that is known; else at the top-right corner
// of the primary screen's available area (the first of `availableAreas`).
// The height follows the content up to the available height, and the window
// always lies inside the area. Growing content keeps the anchored edge: the
// top edge when it opens downwards, the bottom edge when it opens upwards.
QRect popoverGeometry(QSize content, const PopoverAnchor &anchor, const QList<QRect> &availableAreas);
