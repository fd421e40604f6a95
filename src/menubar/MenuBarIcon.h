#pragma once

#include <QIcon>
#include <QImage>

#include <optional>

// The tray icon's drawings, made in code: the bell on an indigo tile
// (normal), the sleeping moon on a slate tile (paused), and the green bell on
// a dark tile when no state is given (colour). Both tray drawings keep a white
// mark on a mid-tone tile, so they read on light and dark panels alike.
namespace MenuBarIcon {

// The drawing of the variant at size x size pixels; drawn once per variant
// and size, and handed out as a copy so callers never change the cached one.
QImage image(std::optional<bool> isPaused, int size);

// The tray's icon for the scheduler's quiet state: any size a panel asks for, drawn when asked.
QIcon trayIcon(bool isPaused);

}  // namespace MenuBarIcon
