#pragma once

// The leader, coin and unloading layouts of the meeting screen, and the pure
// geometry they are drawn from (tested on its own). Sizes follow the height
// of the screen; moving parts follow the exact time left (r) and the clock.

#include "countdown/CountdownScene.h"
#include "countdown/RingTraceScenes.h"
#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"

#include <QImage>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <utility>
#include <vector>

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

// The coin's digits and their soft shadow, kept column by column and drawn
// turned with one pass of our own over the pixels they cover: under a turn
// about the vertical axis each column of the face is only moved and scaled
// vertically, which the painter's general perspective draw cannot exploit.
class CoinFace {
public:
    // Premultiplied ARGB pictures with their device pixel ratios; the
    // digits fill `digitsSize` points, the shadow its own size, both centred.
    void set(const QImage &digits, const QSizeF &digitsSize, QImage shadow);
    bool isNull() const { return digits_.width == 0; }
    const QImage &shadow() const { return shadow_; }
    // The shadow's picture, handed back to be drawn over for the next face.
    QImage takeShadow() { return std::exchange(shadow_, QImage()); }
    // The digits turned by `degrees` (CoinGeometry::turned) about the vertical
    // line through `centre`, and under them the shadow squeezed by the
    // turn's cosine and moved down by `drop`. Returns false, painting nothing,
    // when the painter does more than scale and move.
    bool paint(QPainter &p, const QPointF &centre, double degrees, double depth, double drop);
    // What the two cover at that turn, in the painter's points.
    QRectF bounds(const QPointF &centre, double degrees, double depth, double drop) const;

private:
    struct Columns {
        int width = 0, height = 0;
        QSizeF size;                  // in points
        std::vector<quint32> pixels;  // column after column
        std::vector<int> top, end;    // each column's first and past-last row that is not clear
        void set(const QImage &image, const QSizeF &points);
        const quint32 *column(int x) const { return pixels.data() + std::size_t(x) * std::size_t(height); }
    };
    Columns digits_;
    QImage shadow_, out_;
    std::vector<quint32> mixed_, clear_;
    std::vector<int> shadowColumns_;
};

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
    // time, one band a frame, so no frame repaints the whole screen.
    static constexpr int kBands = 6;
    bool backgroundChanged(const SceneFrame &frame) const;
    void remakeBlobs(double clock, const QRect &lowRows, const QRect &pixels);
    QRect bandPixels(int band) const;
    int dueBand(double clock) const;  // -1: none, kBands: all
    void prepareFace(const QString &text, const SceneFrame &frame, double scale);
    // What the turned digits and their shadow cover, in the scene's points.
    QRectF timerBounds(const QRectF &timerRect, const SceneFrame &frame) const;
    QImage low_, full_;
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
    } face_;
    QRectF lastTimerBounds_;  // what the last frame's timer covered
};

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
