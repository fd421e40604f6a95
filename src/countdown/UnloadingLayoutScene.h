#pragma once

// The unloading layout of the meeting screen, and the pure geometry it is
// drawn from (tested on its own). Sizes follow the height of the screen; the
// water follows the exact time left (r) and the clock.

#include "countdown/CountdownScene.h"
#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"

#include <QPolygonF>

#include <array>
#include <vector>

namespace UnloadingGeometry {
double frameHeight(double screenHeight);  // S, 380 to 560
double digitSize(double screenHeight);    // 0.62 S
// The share still to go, 1 → 0.
double level(double exactRemaining, double duration);
// 70 points above the top at level 1, 70 below the bottom at level 0.
double waterLine(double level, double height);
struct Wave {
    double offset, amplitude, wavelength, speed, opacity;
    bool swell;
};
const std::array<Wave, 3> &waves();
// The surface of a layer at x, for a canvas width, water line and clock.
double waveY(int layer, double x, double width, double waterLine, double clock);
}  // namespace UnloadingGeometry

class UnloadingLayoutScene final : public LayoutScene {
public:
    void paintBackground(QPainter &painter, const SceneFrame &frame) override;
    QSizeF timerSize(const SceneFrame &frame) const override;
    void paintTimer(QPainter &painter, const QRectF &rect, const SceneFrame &frame) override;
    QRegion animatedRegion(const QRectF &timerRect, const SceneFrame &frame) override;
    QRegion digitsRegion(const QRectF &timerRect, const SceneFrame &frame, bool changed) override;

    // On Linux there is no behind-window blur: the backdrop is always the
    // embedded grey gradient under black at 0.3.
    static void paintBackdrop(QPainter &painter, const QSizeF &size);

private:
    StillLayer backdrop_;
    QPolygonF polygon_;
    SceneKit::DigitFace digits_;
    double lastLine_ = 1e9;
    struct Surfaces {
        double clock = -1e18, line = 0, width = 0;
        std::array<std::vector<double>, 3> y;  // every 6 points
        std::array<double, 3> lowest{};
    } surfaces_;
    struct Gradient {
        double line = -1e9;  // the water line the area below the waves was last damaged for
        double height = 0;
        ScenePalette palette;
    } gradient_;
};
