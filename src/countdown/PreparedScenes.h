#pragma once

// Full-screen countdowns (a meeting's or a reminder's) made ahead. Each is
// painted once, off screen on a worker of its own, so the first frame on
// screen finds what it draws from (digit faces, stills, soft layers, palette
// pictures) already made. One scene per screen size and pixel ratio; the panels of the
// countdown take them as they come on screen.
//
// The panels' windows are made ahead too, one per screen, hidden, with the
// buffer they are painted in: fresh memory costs a large screen a fifth of a
// second of page faults when first written, so the worker writes it first
// (painting the scene there) and the panel finds it ready.

#include "countdown/CountdownScene.h"

#include <QRect>

#include <memory>
#include <vector>

class NonactivatingPanel;
class QScreen;
class QThreadPool;

namespace PreparedScenes {
struct Target {
    SceneFrame frame;  // the first frame the screen is expected to show
    double ratio = 1;  // device pixels per point
};
struct Window {
    QRect frame;               // the whole screen
    QScreen *screen = nullptr;  // none in tests
};
// Main thread. Starts painting a scene of that countdown for each target and
// makes a hidden panel window for each screen; what an earlier call prepared
// goes. The column is worked out here (the buttons measure themselves with
// widgets), the painting on the worker.
void prepare(const QString &meetingID, const std::vector<Target> &targets, const std::vector<Window> &windows = {});
// The scene prepared for that meeting's (or reminder's) screen of this size,
// ratio and layout, once its painting is done; taken out. None otherwise: a
// panel never waits.
std::unique_ptr<ScreenScene> take(const QString &meetingID, CountdownViewModel::Kind kind, const QSizeF &size,
                                  double ratio, CountdownLayout layout);
// The hidden window made for that meeting's screen, its buffer written;
// the caller owns it (it has no content yet). None otherwise.
NonactivatingPanel *takeWindow(const QString &meetingID, const QRect &frame, const QScreen *screen);
// Drops what no panel took; what the worker is still painting goes when it is done.
void release();
// Scenes prepared and not taken, painted or not.
int count();
// Windows made ahead and not taken, dropped ones the worker still paints in included.
int windowCount();
// Waits until the worker has painted everything asked of it and does what it
// left for the main thread (tests, benchmarks, the end of the program).
void waitForPainting();
QThreadPool &pool();
}  // namespace PreparedScenes
