#pragma once

// The ring and trace layouts of the meeting screen, and the pure geometry
// they are drawn from (tested on its own).

#include "countdown/CountdownScene.h"
#include "countdown/SceneKit.h"

#include <QImage>
#include <QPointF>

#include <array>

namespace RingGeometry {
// The two glow centres in unit coordinates of the view at clock time t.
std::array<QPointF, 2> glowCentres(double t);
// 0..1..0 once every 4 s; outer glow 0.65 + 0.3 b, inner 0.6 + 0.25 b.
double breathing(double t);
inline double outerGlowOpacity(double t) { return 0.65 + 0.3 * breathing(t); }
inline double innerGlowOpacity(double t) { return 0.6 + 0.25 * breathing(t); }
// Digit text, size and caption of the ring timer.
bool showsMinutes(double duration);
double digitSize(double duration);
}  // namespace RingGeometry

namespace TraceOrbit {
struct ShapeSpec {
    int id;
    double anchorAngle, radiusOffset, restArcSpan, stretchArcSpan, thickness;
    bool usesLight;
    double startDelay;
};
const std::array<ShapeSpec, 4> &shapes();
// The orbit radius (before radiusOffset) and centre in a view of this size.
double radius(const QSizeF &size);
struct Arc {
    double centreAngle;  // degrees, clockwise on screen from 3 o'clock
    double halfSpan;     // degrees
};
Arc arcAt(const ShapeSpec &spec, double elapsed);
// The two-digit minutes:seconds text of the trace digits.
QString digitsText(int remaining);
}  // namespace TraceOrbit

// A background drawn at reduced resolution into an image and scaled up
// (the base gradient, the glows): soft layers need no full resolution. The
// glows are remade ten times a second, less often when the slow layers of
// all panels together grow dear (SlowLayerRate).
class SoftBackground {
public:
    SoftBackground() = default;
    SoftBackground(const SoftBackground &) = delete;
    SoftBackground &operator=(const SoftBackground &) = delete;
    ~SoftBackground();
    // Returns true when the image had to be remade. `moving` (logical) is
    // where a remake for the clock alone can differ; empty: anywhere.
    bool update(const QSizeF &size, double scale, const ScenePalette &palette, double clock, bool animated,
                const QRegion &moving = QRegion());
    const QImage &image() const { return full_; }
    // The still background (no glows) of a palette drawn into `target`,
    // which gets the size in pixels at that scale; safe on any thread.
    static void paintStill(QImage &target, const QSizeF &size, double scale, const ScenePalette &palette);

private:
    static void renderLow(QImage &low, const QSizeF &size, const ScenePalette &palette, double clock, bool animated);
    QImage low_, full_;
    QSizeF size_;
    double scale_ = 0;
    ScenePalette palette_;
    double clock_ = -1e9;
    bool animated_ = false;
};

class RingLayoutScene final : public LayoutScene {
public:
    void paintBackground(QPainter &painter, const SceneFrame &frame) override;
    QSizeF timerSize(const SceneFrame &frame) const override;
    void paintTimer(QPainter &painter, const QRectF &rect, const SceneFrame &frame) override;
    QRegion animatedRegion(const QRectF &timerRect, const SceneFrame &frame) override;

    static constexpr double kDiameter = 419;
    static constexpr double kLineWidth = 15;

private:
    // The dial's layers at full resolution, each covering the dial plus kPad
    // on every side, so a frame only blends images. The track changes with
    // the colours, the arc when the view model moves it (at most 20 times a
    // second), the soft glows in steps of 1 % of the arc (under a blur of 36
    // points the lag does not show).
    // A glow: the stroke's coverage at a low resolution, blurred, and the
    // full-resolution accent picture made from it. A step of the arc changes
    // only the pixels around its end: only they are blurred and scaled again.
    struct Glow {
        Glow(double blur, double resolution) : blur(blur), resolution(resolution) {}
        double blur, resolution;
        QImage mask, blurred, low, full;
    };
    struct Layers {
        QRgb accent = 0, light = 0;
        double scale = 0;
        double fraction = -1, glowFraction = -1;
        QImage track, arc;
        Glow outer{36, 0.25}, inner{13, 0.5};
    };
    void updateGlow(Glow &glow, const ScenePalette &palette, double scale, bool whole, double from, double to);
    static constexpr double kPad = 36 * 1.6 + kLineWidth;
    static double glowStep(double fraction);
    void updateLayers(double fraction, const ScenePalette &palette, double scale);
    SoftBackground background_;
    bool backgroundRemade_ = true;
    Layers layers_;
    SceneKit::DigitFace digits_;
};

class TraceLayoutScene final : public LayoutScene {
public:
    void paintBackground(QPainter &painter, const SceneFrame &frame) override;
    QSizeF timerSize(const SceneFrame &frame) const override;
    void paintTimer(QPainter &painter, const QRectF &rect, const SceneFrame &frame) override;
    QRegion animatedRegion(const QRectF &timerRect, const SceneFrame &frame) override;

private:
    QRectF arcBounds(const TraceOrbit::ShapeSpec &spec, double elapsed, const QSizeF &size) const;
    SoftBackground background_;
    bool backgroundRemade_ = true;
    QRegion lastArcs_;
    SceneKit::DigitFace digits_;
};
