#pragma once

// The leader layout of the meeting screen, and the pure geometry it is drawn
// from (tested on its own). Sizes follow the height of the screen; the sweep
// follows the exact time left (r).

#include "countdown/CountdownScene.h"
#include "countdown/RingTraceScenes.h"
#include "countdown/SceneKit.h"

#include <QImage>
#include <QPainterPath>

namespace LeaderGeometry {
struct Sizes {
    double dial;    // S: the outer ring
    double disc;    // D
    double digits;  // F
};
Sizes sizes(double screenHeight, double duration);
// The share of the current second already gone: 0 as it begins, towards 1 at its end.
double sweepProgress(double exactRemaining);
// The wedge growing clockwise from 12 o'clock around the rectangle's centre,
// with the rectangle's diagonal as radius; empty at progress 0 or less.
QPainterPath wedge(const QRectF &rect, double progress);
}  // namespace LeaderGeometry

class LeaderLayoutScene final : public LayoutScene {
public:
    void paintBackground(QPainter &painter, const SceneFrame &frame) override;
    QSizeF timerSize(const SceneFrame &frame) const override;
    void paintTimer(QPainter &painter, const QRectF &rect, const SceneFrame &frame) override;
    void paintBehindColumn(QPainter &painter, const QRectF &timerRect, const SceneFrame &frame) override;
    double minimumFlexSpace() const override { return 8; }
    QRegion animatedRegion(const QRectF &timerRect, const SceneFrame &frame) override;
    QRegion digitsRegion(const QRectF &timerRect, const SceneFrame &frame, bool changed) override;

private:
    static void paintSweepLines(QPainter &painter, const QPointF &centre);
    SoftBackground background_;
    struct Stills {
        QImage plain, swept;
        QSizeF size;
        double scale = 0;
        ScenePalette palette;
        QPointF centre;
    } stills_;
    QImage dial_;
    ScenePalette dialPalette_;
    SceneKit::DigitFace digits_;
    double lastProgress_ = -1;
};
