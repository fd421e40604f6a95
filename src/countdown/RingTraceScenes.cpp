/*
 * Paints the two countdown layouts: a ring whose arc and glow follow the fraction of the state,
 * and four thick arcs orbiting behind large digits. Both put a SoftBackground underneath, which
 * keeps a scaled-up image and redraws it only when its inputs change or its drift is due. Painting
 * leaves a mark when that image was remade, and animatedRegion takes the mark once to widen the
 * area it returns. The ring keeps its stroke and glows as ready images and mends them where the
 * arc's end moved, while the trace strokes its arcs afresh and remembers where they lay. The
 * geometry functions depend on nothing but their arguments, so painting and damage reckoning get
 * the same positions for the same time.
 */
#include "countdown/RingTraceScenes.h"

#include "countdown/SceneStill.h"
#include "model/Text.h"


#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace {
constexpr double kTwoPi = 2.0 * M_PI;
constexpr double kLowRes = 1.0 / 8.0;  // the soft background's resolution

// Device pixels per logical point, taken from the determinant so that a rotated painter gives the
// same answer as an upright one. A ratio of 2 under a world scale of 1.5 gives 3; unequal scales
// give their geometric mean.
double backingScale(const QPainter &p)
{
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QTransform t = p.worldTransform();
    return dpr * std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

void baseGradient(QPainter &p, const QSizeF &size, const ScenePalette &palette)
{
    // The line slants from a third across the top to two thirds across the bottom; the colour has
    // settled at ink after 60 % of it.
    QLinearGradient g(QPointF(0.33 * size.width(), 0), QPointF(0.67 * size.width(), size.height()));
    g.setColorAt(0, palette.lift);
    g.setColorAt(0.6, palette.ink);
    g.setColorAt(1, palette.ink);
    p.fillRect(QRectF(QPointF(0, 0), size), g);
}
}  // namespace

namespace RingGeometry {
// The centres circle with periods of 14 and 11 seconds, the second starting half a turn on. At t =
// 0 they stand at (-0.10, 0.5) and (1.10, 0.5), the furthest they come inwards, which is the limit
// glowBands reckons with.
std::array<QPointF, 2> glowCentres(double t)
{
    const double a = kTwoPi * t / 14.0;
    const double b = kTwoPi * t / 11.0 + M_PI;
    return {QPointF(-0.15 + 0.05 * std::cos(a), 0.5 + 0.32 * std::sin(a)),
            QPointF(1.15 + 0.05 * std::cos(b), 0.5 + 0.32 * std::sin(b))};
}

// A raised cosine without a jump at the wrap: 0 at t = 0, 0.5 at 1 s, 1 at 2 s and back to 0 at 4
// s.
double breathing(double t)
{
    const double x = std::fmod(t, 4.0);
    return (1.0 - std::cos(kTwoPi * x / 4.0)) / 2.0;
}

// Decided by the whole duration, not by what remains, so the format and digit size hold throughout
// a countdown. Exactly 60 still counts as seconds.
bool showsMinutes(double duration) { return duration > 60; }
double digitSize(double duration) { return showsMinutes(duration) ? 146 : 176; }
}  // namespace RingGeometry

namespace TraceOrbit {
const std::array<ShapeSpec, 4> &shapes()
{
    // The order is the painting order: later arcs lie over earlier ones. They do overlap: the
    // first pair covers -100 to +30 around the orbit radius, the second -34.5 to +104.5. The
    // second and fourth have equal rest and stretch spans, so they travel without changing length.
    static const std::array<ShapeSpec, 4> list{{
        {0, 25, -35, 0.5, 8, 130, true, 0},
        {1, -25, -35, 28, 28, 130, true, 0.01},
        {2, 25, 35, 0.5, 10, 139, false, 0.5},
        {3, -25, 35, 30, 30, 139, false, 0.51},
    }};
    return list;
}

// More than half the shorter side, so the orbit runs past the two nearer edges: 1920 x 1080 gives
// 594, against 540 to the edge.
double radius(const QSizeF &size) { return 0.55 * std::min(size.width(), size.height()); }

// One cycle is a full turn in the first second, eased at both ends, then 0.4 s of rest. The span
// is longest halfway: at t = 0.5 the first shape is 180 degrees on and 8 degrees long. The turn
// ends at 360 degrees, the same place as 0, so the rest begins without a jump.
Arc arcAt(const ShapeSpec &spec, double elapsed)
{
    const double d = elapsed - spec.startDelay;
    // Floor rather than a truncating remainder keeps t in 0 to 1.4 before the start delay has
    // passed too. With a delay of 0.5 and elapsed 0, d is -0.5 and t is 0.9: the shape is already
    // near the end of a turn.
    const double t = d - 1.4 * std::floor(d / 1.4);
    double offset = 0, span = spec.restArcSpan;
    if (t < 1.0) {
        offset = (1.0 - std::cos(M_PI * t)) / 2.0 * 360.0;
        span = spec.restArcSpan + (spec.stretchArcSpan - spec.restArcSpan) * std::sin(M_PI * t);
    }
    double half = span / 2.0;
    if (half <= 0.001)
        half = 0.001;
    return {spec.anchorAngle + offset, half};
}

// Negative values read as 00:00, and 75 gives 01:15. Two digits are a minimum: 6000 seconds give
// 100:00.
QString digitsText(int remaining)
{
    const int s = remaining < 1 ? 0 : remaining;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}
}  // namespace TraceOrbit

// The object's address is the key under which update asks for and reports its rate, so the entry
// must go before another object can take that address.
SoftBackground::~SoftBackground() { SlowLayerRate::forget(this); }

// Remakes the image at once for a new size, scale, palette or mode, and for the clock only when
// SlowLayerRate says an animated one is due. A still background ignores the clock altogether.
bool SoftBackground::update(const QSizeF &size, double scale, const ScenePalette &palette, double clock,
                            bool animated, const QRegion &moving)
{
    // The glows drift slowly and softly: between two of ten images a second no
    // pixel moves by as much as one level of 255.
    const bool stale = size != size_ || scale != scale_ || !(palette == palette_) || animated != animated_ ||
                       (animated && SlowLayerRate::due(this, clock_, clock, 0.1));
    if (!stale)
        return false;
    // Started before the drawing so that the reported cost covers both the low picture and the
    // scaling up.
    const ProcessCpuTime cost;
    // Has to be worked out before the members below take the new values. When it holds, the full
    // image has the right size and its pixels outside the moving part are still valid.
    const bool clockOnly = size == size_ && scale == scale_ && palette == palette_ && animated == animated_;
    size_ = size;
    scale_ = scale;
    palette_ = palette;
    clock_ = clock;
    animated_ = animated;
    renderLow(low_, size, palette, clock, animated);
    const QSize pixels = (size * scale).toSize();
    if (full_.size() != pixels)
        full_ = QImage(pixels, QImage::Format_RGB32);
    full_.setDevicePixelRatio(scale);
    // Between remakes for the clock only the moving part can differ.
    if (clockOnly && !moving.isEmpty()) {
        // The region is logical but the image is in pixels, so each rectangle is multiplied by the
        // scale and rounded outwards to leave no stale edge.
        for (const QRect &r : moving)
            SceneKit::scaleUpSmooth(low_, full_,
                                    QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toAlignedRect());
    } else {
        SceneKit::scaleUpSmooth(low_, full_, full_.rect());
    }
    if (animated)
        SlowLayerRate::report(this, cost.elapsedMs(), clock);
    return true;
}

// Works on the caller's image and a local one, without touching a member or SlowLayerRate. The
// target's buffer is used again when its size and format already match.
void SoftBackground::paintStill(QImage &target, const QSizeF &size, double scale, const ScenePalette &palette)
{
    QImage low;
    renderLow(low, size, palette, 0, false);
    const QSize pixels = (size * scale).toSize();
    if (target.size() != pixels || target.format() != QImage::Format_RGB32)
        target = QImage(pixels, QImage::Format_RGB32);
    target.setDevicePixelRatio(scale);
    SceneKit::scaleUpSmooth(low, target, target.rect());
}

// Draws the gradient and, when animated, the glows in logical coordinates onto an image of an
// eighth of the size. The image isn't cleared first: the gradient covers it all, which takes
// opaque lift and ink colours to hide the previous picture.
void SoftBackground::renderLow(QImage &low, const QSizeF &size, const ScenePalette &palette, double clock, bool animated)
{
    // 1920 x 1080 becomes 240 x 135. At least two pixels each way remain for scaling up, even for
    // an empty size.
    const QSize pixels(std::max(2, int(std::ceil(size.width() * kLowRes))),
                       std::max(2, int(std::ceil(size.height() * kLowRes))));
    if (low.size() != pixels)
        low = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // Rounding up makes the true factor differ a little from an eighth: a width of 1001 gives 126
    // pixels and 0.1259. Using it lets the drawing end exactly at the image's edge.
    const double sx = pixels.width() / std::max(1.0, size.width()), sy = pixels.height() / std::max(1.0, size.height());
    QPainter p(&low);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(sx, sy);
    baseGradient(p, size, palette);
    if (!animated)
        return;
    // The glow stack is flattened first, then added onto the gradient.
    QImage glow(pixels, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter g(&glow);
        g.scale(sx, sy);
        QColor c = palette.accent;
        c.setAlphaF(0.12);
        QColor clear = c;
        clear.setAlphaF(0);
        for (const QPointF &unit : RingGeometry::glowCentres(clock)) {
            const QPointF centre(unit.x() * size.width(), unit.y() * size.height());
            QRadialGradient rg(centre, 700);
            rg.setColorAt(0, c);
            rg.setColorAt(1, clear);
            g.fillRect(QRectF(QPointF(0, 0), size), rg);
        }
        // The vignette is clear up to 220 points from the middle and darkens towards 900. It must
        // be drawn after the glows, because it is them that it dims.
        const QPointF mid(size.width() / 2, size.height() / 2);
        QRadialGradient v(mid, 900);
        v.setColorAt(0, Qt::transparent);
        v.setColorAt(220.0 / 900.0, QColor(0, 0, 0, 0));
        v.setColorAt(1, QColor(0, 0, 0, int(0.35 * 255)));
        g.fillRect(QRectF(QPointF(0, 0), size), v);
    }
    // The glow image is already in low pixels; with the scale still set it would shrink a second
    // time. Plus then adds the colour channels, so the vignette's black adds nothing and leaves
    // the gradient itself as bright as before.
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, glow);
}

// Ring

namespace {
// The glows reach 700 points from centres just off the left and right edges
// (plus the upscaled image's blur); between the two bands only the gradient
// and the vignette lie, which stand still. Empty when the bands meet.
std::pair<QRectF, QRectF> glowBands(const QSizeF &size)
{
    // Uses the innermost drift of both centres. At a width of 1920 the left band ends at 524 and
    // the right one starts at 1396, so the 872 points between can be left alone; up to a width of
    // about 1193 the bands meet.
    const double w = size.width(), h = size.height();
    const double reach = 700 + 16;
    const double left = (-0.15 + 0.05) * w + reach, right = (1.15 - 0.05) * w - reach;
    if (left >= right)
        return {};
    return {QRectF(0, 0, std::ceil(left), std::ceil(h)), QRectF(std::floor(right), 0, std::ceil(w - right), std::ceil(h))};
}
}  // namespace

void RingLayoutScene::paintBackground(QPainter &painter, const SceneFrame &frame)
{
    const auto [left, right] = glowBands(frame.size);
    // The mark is gathered with |= because it has to last until animatedRegion reads it, even if a
    // further paint in between remakes nothing.
    backgroundRemade_ |= background_.update(frame.size, backingScale(painter), frame.palette, frame.time.clock, true,
                                            left.isEmpty() ? QRegion() : QRegion(left.toAlignedRect()) + right.toAlignedRect());
    painter.drawImage(QRectF(QPointF(0, 0), frame.size), background_.image());
}

// The circle alone: half the stroke and the glows reach beyond this rectangle, which
// animatedRegion allows for.
QSizeF RingLayoutScene::timerSize(const SceneFrame &) const { return {kDiameter, kDiameter}; }

// Rounds to whole percents so the costly glow is remade less often than the arc: 0.537 becomes
// 0.54. A fraction just above zero is held at 0.01, so a visible arc keeps its glow.
double RingLayoutScene::glowStep(double fraction)
{
    if (fraction <= 0 || fraction >= 1)
        return fraction;
    return std::max(0.01, std::round(fraction * 100) / 100);
}

// Brings the cached images up to date in order of cost: nothing for an unchanged fraction, the arc
// for a changed one, the glows when their percent step changed, and everything for new colours or
// a new scale. The initial scale of 0 makes the first call build them all.
void RingLayoutScene::updateLayers(double fraction, const ScenePalette &palette, double scale)
{
    const bool colours = layers_.accent != palette.accent.rgba() || layers_.light != palette.light.rgba() ||
                         layers_.scale != scale;
    const double glowFraction = glowStep(fraction);
    if (!colours && fraction == layers_.fraction)
        return;
    layers_.accent = palette.accent.rgba();
    layers_.light = palette.light.rgba();
    layers_.scale = scale;
    layers_.fraction = fraction;
    const double side = kDiameter + 2 * kPad;
    const QRectF circle(kPad, kPad, kDiameter, kDiameter);
    // Stroked over the layer's last picture: a fresh one of a megabyte or
    // more costs more in page faults than the stroke itself.
    const auto stroke = [&](QImage &img, const QColor &color, double upTo) {
        const QSize pixels(int(std::ceil(side * scale)), int(std::ceil(side * scale)));
        if (img.size() != pixels || img.format() != QImage::Format_ARGB32_Premultiplied)
            img = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // While drawing, the ratio is 1 so that p.scale is the only scaling; the real ratio left
        // from last time would be applied on top of it. It is put back once the painter has ended.
        img.setDevicePixelRatio(1);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setPen(QPen(color, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // A full ring is an ellipse and so has no caps. An arc starts at 12 o'clock and runs
        // clockwise, in sixteenths of a degree: 0.25 gives -1440, ending at 3 o'clock. At 0 the
        // image just stays clear.
        if (upTo >= 1)
            p.drawEllipse(circle);
        else if (upTo > 0)
            p.drawArc(circle, 90 * 16, -int(std::lround(upTo * 360 * 16)));
        p.end();
        img.setDevicePixelRatio(scale);
    };
    if (colours) {
        QColor track = palette.light;
        track.setAlphaF(0.12);
        stroke(layers_.track, track, 1.0);
    }
    // Stroking is dearer than blending an image: the arc is stroked only when it moves.
    stroke(layers_.arc, palette.accent, std::min(fraction, 1.0));
    if (!colours && glowFraction == layers_.glowFraction)
        return;
    // The old step is read before it is overwritten, since updateGlow needs both ends to find what
    // changed.
    const double from = layers_.glowFraction;
    layers_.glowFraction = glowFraction;
    // A small step of the arc (the usual case) is mended in place.
    const bool whole = colours || from < 0 || std::abs(from - glowFraction) > 0.05;
    updateGlow(layers_.outer, palette, scale, whole, from, glowFraction);
    updateGlow(layers_.inner, palette, scale, whole, from, glowFraction);
}

// Turns the arc into a coloured glow in four stages: mask, blurred, low and full. The mask is
// drawn anew each time, but the later stages keep their pixels outside the changed area, so they
// must still belong to the same size and accent; a change of either comes in with whole set.
void RingLayoutScene::updateGlow(Glow &glow, const ScenePalette &palette, double scale, bool whole, double from,
                                 double to)
{
    // Stroked as a mask and blurred at a quarter or a half of the resolution,
    // coloured and scaled up; each frame only blends the result.
    const double side = kDiameter + 2 * kPad;
    const QRectF circle(kPad, kPad, kDiameter, kDiameter);
    const double k = glow.resolution * scale;
    const QSize lowSize(int(std::ceil(side * k)), int(std::ceil(side * k)));
    glow.mask = QImage(lowSize, QImage::Format_Alpha8);
    glow.mask.fill(0);
    if (to > 0) {
        QPainter p(&glow.mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(k, k);
        p.setPen(QPen(Qt::black, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawArc(circle, 90 * 16, -int(std::lround(to * 360 * 16)));
    }
    const double sigma = glow.blur / 2.0 * k;
    // Where the mask changed: around the two ends of the arc, with the caps.
    QRect changed(QPoint(0, 0), lowSize);
    if (!whole && glow.blurred.size() == lowSize) {
        QRectF ends;
        for (double f : {from, to}) {
            // The same path as drawArc's, with y growing downwards: f = 0 is the top of the circle
            // and f = 0.25 gives an angle of 0, the rightmost point.
            const double a = (90.0 - f * 360.0) * M_PI / 180.0;
            const QPointF end = circle.center() + QPointF(std::cos(a), -std::sin(a)) * (kDiameter / 2);
            const QRectF cap(end - QPointF(kLineWidth, kLineWidth), QSizeF(2 * kLineWidth, 2 * kLineWidth));
            ends = ends.isNull() ? cap : ends.united(cap);
        }
        changed = QRectF(ends.topLeft() * k, ends.size() * k).toAlignedRect().adjusted(-2, -2, 2, 2) & changed;
    } else {
        // Taken for its size and format: changed covers the whole image here, so the copying below
        // replaces every pixel.
        glow.blurred = glow.mask;
    }
    // Three box passes reach three radii: the blur changes that far around
    // the changed coverage, and blurring with as much again around it gives
    // exactly what blurring the whole would there.
    const int reach = 3 * SceneKit::blurRadius(sigma) + 1;
    changed = changed.adjusted(-reach, -reach, reach, reach) & QRect(QPoint(0, 0), lowSize);
    // Two growths with different purposes: changed now holds the pixels whose blur may differ,
    // margin the mask pixels needed to work those out. Only changed is copied back, as the outer
    // rim of part was blurred without its neighbours.
    const QRect margin = changed.adjusted(-reach, -reach, reach, reach) & QRect(QPoint(0, 0), lowSize);
    QImage part = glow.mask.copy(margin);
    SceneKit::blurImage(part, sigma);
    const QRect inside = changed.translated(-margin.topLeft());
    // Alpha8 has one byte per pixel, so the width is also the byte count. Whole images can't be
    // copied in one go because rows are longer than the changed part.
    for (int y = 0; y < changed.height(); ++y)
        std::memcpy(glow.blurred.scanLine(changed.top() + y) + changed.left(), part.constScanLine(inside.top() + y) + inside.left(),
                    size_t(changed.width()));
    // Coloured: the accent, premultiplied by the blurred coverage.
    if (glow.low.size() != lowSize)
        glow.low = QImage(lowSize, QImage::Format_ARGB32_Premultiplied);
    const QRgb accent = palette.accent.rgb();
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const uchar *a = glow.blurred.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(glow.low.scanLine(y));
        for (int x = changed.left(); x <= changed.right(); ++x) {
            const int alpha = a[x];
            // The premultiplied format needs each channel to be no larger than alpha: a red of 200
            // at coverage 128 is stored as 100.
            out[x] = qRgba(qRed(accent) * alpha / 255, qGreen(accent) * alpha / 255, qBlue(accent) * alpha / 255, alpha);
        }
    }
    const QSize fullSize(int(std::ceil(side * scale)), int(std::ceil(side * scale)));
    if (glow.full.size() != fullSize)
        glow.full = QImage(fullSize, QImage::Format_ARGB32_Premultiplied);
    if (whole)
        changed = QRect(QPoint(0, 0), lowSize);
    glow.full.setDevicePixelRatio(1);
    // Each full pixel mixes its two nearest low ones: one more low pixel around.
    const double up = double(fullSize.width()) / lowSize.width();
    // With 283 low and 1129 full pixels a side, up is about 3.99: low columns 100 to 149 are
    // widened by one on each side and cover full columns 394 to 602.
    const QRectF area(QPointF(changed.left() - 1, changed.top() - 1) * up, QSizeF(changed.width() + 2, changed.height() + 2) * up);
    SceneKit::scaleUpSmooth(glow.low, glow.full, area.toAlignedRect());
    glow.full.setDevicePixelRatio(scale);
}

// Blends the cached layers from the back forwards, track, outer glow, inner glow and arc, then
// sets the digits and caption over them. The glows breathe through opacity alone, so their images
// stay as they are.
void RingLayoutScene::paintTimer(QPainter &p, const QRectF &rect, const SceneFrame &frame)
{
    const double t = frame.time.clock;
    const double scale = backingScale(p);
    const double fraction = std::clamp(frame.state.fractional, 0.0, 1.0);
    updateLayers(fraction, frame.palette, scale);
    p.save();
    // The layers carry padding around the circle, so their corner lies 282.1 points left of and
    // above the centre.
    const QPointF origin = rect.center() - QPointF(kDiameter / 2 + kPad, kDiameter / 2 + kPad);
    SceneKit::drawAligned(p, origin, layers_.track);
    if (fraction > 0) {
        p.setOpacity(RingGeometry::outerGlowOpacity(t));
        SceneKit::drawAligned(p, origin, layers_.outer.full);
        p.setOpacity(RingGeometry::innerGlowOpacity(t));
        SceneKit::drawAligned(p, origin, layers_.inner.full);
        // The arc would otherwise breathe along with the inner glow.
        p.setOpacity(1);
        SceneKit::drawAligned(p, origin, layers_.arc);
    }
    p.setRenderHint(QPainter::Antialiasing);

    const bool minutes = RingGeometry::showsMinutes(frame.state.duration);
    const QFont digitFont = SceneKit::tracked(displayFont(RingGeometry::digitSize(frame.state.duration), QFont::Black), 2);
    digits_.configure(digitFont, DesignColors::ivory(), SceneKit::DigitFace::Shadow{QColor(0, 0, 0, 140), 16, QPointF(0, 2)},
                      scale);
    const QString text = countdownTimeText(frame.state.remaining, minutes);
    // A negative value means there was no earlier number, and the digits get an empty string to
    // change from.
    const QString previous = frame.time.previousRemaining >= 0
                                 ? countdownTimeText(frame.time.previousRemaining, minutes)
                                 : QString();
    const QFont caption = SceneKit::tracked(bodyFont(14, QFont::Bold), 5);
    const double captionHeight = QFontMetricsF(caption).capHeight();
    const double digitsHeight = digits_.textSize(text).height();
    // The digits' line box reaches below the baseline by the font's descent.
    const double descent = QFontMetricsF(digitFont).descent();
    // Digits, descent, a gap of 6 and the caption's capitals are centred as one block. The drawing
    // calls take centres, so half of each item's own height is added to its top.
    const double total = digitsHeight + descent + 6 + captionHeight;
    const double top = rect.center().y() - total / 2;
    digits_.draw(p, QPointF(rect.center().x(), top + digitsHeight / 2), text, previous,
                 SceneKit::spring(frame.time.sinceRemainingChanged, 0.5, 0.85));
    SceneKit::drawCentredLine(p, QPointF(rect.center().x(), top + digitsHeight + descent + 6 + captionHeight / 2),
                              minutes ? Mivora::tr("MINUTES") : Mivora::tr("SECONDS"), caption, frame.palette.mint);
    p.restore();
}

// Covers the dial with its padding on each call, since the glows breathe. The exchange clears the
// mark as it reads it, so a remade background is damaged once: only its two bands, or the whole
// view where they meet.
QRegion RingLayoutScene::animatedRegion(const QRectF &timerRect, const SceneFrame &frame)
{
    const double pad = kPad + 2;
    QRegion region(timerRect.adjusted(-pad, -pad, pad, pad).toAlignedRect());
    if (std::exchange(backgroundRemade_, false)) {
        const auto [left, right] = glowBands(frame.size);
        if (left.isEmpty())
            return QRegion(QRect(QPoint(0, 0), frame.size.toSize()));
        region += left.toAlignedRect();
        region += right.toAlignedRect();
    }
    return region;
}

// Trace

void TraceLayoutScene::paintBackground(QPainter &p, const SceneFrame &frame)
{
    // Without animation and with a fixed clock, the image is remade only for a new size, scale or
    // palette.
    backgroundRemade_ |= background_.update(frame.size, backingScale(p), frame.palette, 0, false);
    p.drawImage(QRectF(QPointF(0, 0), frame.size), background_.image());

    const double r = TraceOrbit::radius(frame.size);
    const QPointF centre(frame.size.width() / 2, frame.size.height() / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Stroking is the dear part: arcs outside the rectangle being painted are skipped.
    const QRectF clip = p.hasClipping() ? p.clipBoundingRect() : QRectF(QPointF(0, 0), frame.size);
    for (const auto &spec : TraceOrbit::shapes()) {
        if (!clip.intersects(arcBounds(spec, frame.time.sinceAppeared, frame.size)))
            continue;
        const auto arc = TraceOrbit::arcAt(spec, frame.time.sinceAppeared);
        const double rr = r + spec.radiusOffset;
        QPainterPath path;
        const QRectF box(centre - QPointF(rr, rr), QSizeF(2 * rr, 2 * rr));
        // Qt's angles grow counter-clockwise: negate to go clockwise on screen.
        path.arcMoveTo(box, -(arc.centreAngle - arc.halfSpan));
        path.arcTo(box, -(arc.centreAngle - arc.halfSpan), -2 * arc.halfSpan);
        // The round caps add half the thickness at each end, so an arc at its resting span of 0.5
        // degrees looks almost like a full disc.
        p.setPen(QPen(spec.usesLight ? frame.palette.deep : frame.palette.deeper, spec.thickness, Qt::SolidLine,
                      Qt::RoundCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

// Bounds the arc by sampling points along it and adding room for the stroke. The same bounds serve
// for skipping arcs and for damage, so they must never be too small.
QRectF TraceLayoutScene::arcBounds(const TraceOrbit::ShapeSpec &spec, double elapsed, const QSizeF &size) const
{
    const auto arc = TraceOrbit::arcAt(spec, elapsed);
    const double rr = TraceOrbit::radius(size) + spec.radiusOffset;
    const QPointF centre(size.width() / 2, size.height() / 2);
    QRectF bounds;
    // Keeps samples less than 5 degrees apart: a span of 30 degrees gets 8 steps of 3.75. At a
    // radius of 629 the arc bows about 0.34 points between two samples, well within the 3 spare
    // points below.
    const int steps = std::max(2, int(arc.halfSpan * 2 / 5) + 2);
    for (int i = 0; i <= steps; ++i) {
        const double a = (arc.centreAngle - arc.halfSpan + 2 * arc.halfSpan * i / steps) * M_PI / 180.0;
        const QPointF pt = centre + QPointF(rr * std::cos(a), rr * std::sin(a));
        // A rectangle without any size is null to Qt and united would drop it, so each point gets
        // a tiny extent.
        bounds = bounds.isNull() ? QRectF(pt, QSizeF(0.01, 0.01)) : bounds.united(QRectF(pt, QSizeF(0.01, 0.01)));
    }
    const double m = spec.thickness / 2 + 3;
    return bounds.adjusted(-m, -m, m, m);
}

QSizeF TraceLayoutScene::timerSize(const SceneFrame &) const { return {900, 440}; }

void TraceLayoutScene::paintTimer(QPainter &p, const QRectF &rect, const SceneFrame &frame)
{
    const QString text = TraceOrbit::digitsText(frame.state.remaining);
    const QString previous =
        frame.time.previousRemaining >= 0 ? TraceOrbit::digitsText(frame.time.previousRemaining) : QString();
    double px = 270;
    // The face is set up before measuring because textSize uses the configured font. Each frame
    // starts again from 270, so the digits grow back when the text gets shorter.
    digits_.configure(SceneKit::tracked(displayFont(px, QFont::Black), 2), DesignColors::ivory(), std::nullopt,
                      backingScale(p));
    // One line, shrinking down to half size when it does not fit.
    const double width = digits_.textSize(text).width();
    if (width > rect.width()) {
        // A width of 1000 in 900 points gives 243. At twice the width or more the size stops at
        // 135, and the clip below cuts off what still sticks out.
        px = std::max(135.0, std::floor(px * rect.width() / width));
        digits_.configure(SceneKit::tracked(displayFont(px, QFont::Black), 2), DesignColors::ivory(),
                          std::nullopt, backingScale(p));
    }
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    digits_.draw(p, rect.center(), text, previous, SceneKit::spring(frame.time.sinceRemainingChanged, 0.5, 0.85));
    p.restore();
}

// Returns the arcs' present and previous places, or the whole view after a remade background. It
// should run once per frame: a second call for the same frame would replace lastArcs_ and lose the
// earlier places that still need clearing.
QRegion TraceLayoutScene::animatedRegion(const QRectF &, const SceneFrame &frame)
{
    QRegion now;
    for (const auto &spec : TraceOrbit::shapes())
        now += arcBounds(spec, frame.time.sinceAppeared, frame.size).toAlignedRect();
    // Where this frame's arcs lie is cleared by the next one, also after a whole repaint.
    const QRegion damage = std::exchange(backgroundRemade_, false) ? QRegion(QRect(QPoint(0, 0), frame.size.toSize()))
                                                                   : now + lastArcs_;
    lastArcs_ = now;
    return damage;
}
