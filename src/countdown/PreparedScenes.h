#pragma once

// Meeting screens made ahead of their countdown. Each is painted once, off
// screen on a worker of its own, so the first frame on screen finds what it
// draws from (digit faces, stills, soft layers, palette pictures) already
// made. One scene per screen size and pixel ratio; the panels of the
// countdown take them as they come on screen.

#include "countdown/CountdownScene.h"

#include <memory>
#include <vector>

class QThreadPool;

namespace PreparedScenes {
struct Target {
    SceneFrame frame;  // the first frame the screen is expected to show
    double ratio = 1;  // device pixels per point
};
// Main thread. Starts painting a scene of that meeting for each target; what
// an earlier call prepared goes. The column is worked out here (the buttons
// measure themselves with widgets), the painting on the worker.
void prepare(const QString &meetingID, const std::vector<Target> &targets);
// The scene prepared for that meeting's screen of this size, ratio and layout,
// once its painting is done; taken out. None otherwise: a panel never waits.
std::unique_ptr<ScreenScene> take(const QString &meetingID, const QSizeF &size, double ratio,
                                  CountdownLayout layout);
// Drops what no panel took; a scene still being painted goes when it is done.
void release();
// Scenes prepared and not taken, painted or not.
int count();
// Waits until the worker has painted everything asked of it (tests, benchmarks, the end of the program).
void waitForPainting();
QThreadPool &pool();
}  // namespace PreparedScenes
