#pragma once

// The coin layout of the meeting screen, and the pure geometry it is drawn
// from (tested on its own). Sizes follow the height of the screen; the turn
// follows the exact time left (r), the blobs the clock.

#include "countdown/CoinFace.h"
#include "countdown/CountdownScene.h"
#include "countdown/SceneKit.h"

#include <QImage>
#include <QTransform>

#include <array>

namespace CoinGeometry {
double frameHeight(double screenHeight);  // S, 380 to 560
double digitSize(double screenHeight);    // 0.55 S
// Always minutes and seconds of ceil(r).
QString digitsText(double exactRemaining);
// Degrees about the vertical axis: -90 (edge-on) as a second begins, 0 half-way, +90 at its end.
double turnAngle(double exactRemaining);
// 1 → 0 → 1 every 30 s of the clock.
double phase(double clock);
struct Blob {
    double x, y, inner, outer;  // percent of width, height and radius
};
// The ten blobs at a phase: start row at 0, middle at 0.5, end at 1.
std::array<Blob, 10> blobsAt(double phase);
// The turn about the vertical axis through the origin, seen from `depth`
// points away: x' = x cos a / (1 + x sin a / depth), y' = y / (1 + x sin a / depth).
QTransform turned(double degrees, double depth);
}  // namespace CoinGeometry

class CoinLayoutScene final : public LayoutScene {
public:
    ~CoinLayoutScene() override;
    void paintBackground(QPainter &painter, const SceneFrame &frame) override;
    QSizeF timerSize(const SceneFrame &frame) const override;
    void paintTimer(QPainter &painter, const QRectF &rect, const SceneFrame &frame) override;
    QRegion animatedRegion(const QRectF &timerRect, const SceneFrame &frame) override;
    // animatedRegion already holds every change of the digits.
    QRegion digitsRegion(const QRectF &, const SceneFrame &, bool) override { return {}; }

    // The background canvas at a phase, at the given resolution (pixels per point).
    static void paintBlobs(QPainter &painter, const QSizeF &size, const ScenePalette &palette, double phase);

private:
    // With damage asked for, the blobs are remade a band of the screen at a
    // time, one band a frame, so no frame repaints the whole screen. Each
    // band keeps the small picture it was made from, and next to each edge
    // the two bands' pictures are mixed, so bands made at different moments
    // meet without a seam.
    static constexpr int kBands = 6;
    bool backgroundChanged(const SceneFrame &frame) const;
    void remakeBand(int band, double clock);
    // The rows of the screen a band's picture shows in, edges mixed with its neighbours included.
    QRect bandPixels(int band) const;
    int edgeReach() const;  // how far either side of an edge its two bands are mixed, in pixels
    int dueBand(double clock) const;  // -1: none, kBands: all
    void prepareFace(const QString &text, const SceneFrame &frame, double scale);
    // What the turned digits and their shadow cover, in the scene's points.
    QRectF timerBounds(const QRectF &timerRect, const SceneFrame &frame) const;
    std::array<QImage, kBands> lows_;  // each band's small picture
    QImage mixedLow_;                  // a band's, mixed with its neighbours' next to its edges
    QImage full_;
    QSizeF size_;
    double scale_ = 0;
    ScenePalette palette_;
    double renderedAt_ = -1e9;
    bool damageAsked_ = false;  // a host plans the remakes through animatedRegion
    int bandPlanned_ = -1;      // the band this frame remakes (kBands: all of them)
    std::array<double, kBands> bandAt_{};
    SceneKit::DigitFace digits_;
    struct Face {
        QImage digits;
        QString text;
        QString key;
        QSizeF size;  // logical size of the digit image
        double depth = 1;  // the perspective's distance, in points
        CoinFace turned;
        QImage mask, low;  // the shadow's coverage and colour at a quarter resolution, kept for the next face
    } face_;
    QRectF lastTimerBounds_;  // what the last frame's timer covered
};
