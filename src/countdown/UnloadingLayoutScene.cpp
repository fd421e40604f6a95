#include "countdown/UnloadingLayoutScene.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using SceneKit::digitTextWidth;
using SceneKit::heavyDigits;
using SceneKit::showsMinutes;

// Geometry

namespace UnloadingGeometry {
double frameHeight(double screenHeight) { return std::clamp(screenHeight - 440.0, 380.0, 560.0); }
double digitSize(double screenHeight) { return 0.62 * frameHeight(screenHeight); }

double level(double r, double duration)
{
    const double e = std::max(duration, 1.0);
    return std::clamp(r, 0.0, e) / e;
}

double waterLine(double f, double h) { return (1.0 - f) * (140.0 + h) - 70.0; }

const std::array<Wave, 3> &waves()
{
    static const std::array<Wave, 3> list{{
        {-26, 26, 0.8, 0.55, 0.4, false},
        {-12, 20, 0.55, -0.8, 0.65, false},
        {0, 14, 0.38, 1.1, 1.0, true},
    }};
    return list;
}

double waveY(int layer, double x, double w, double line, double t)
{
    const Wave &v = waves()[std::size_t(layer)];
    const double theta = 2.0 * M_PI * x / std::max(1.0, w);
    // The clock is large (seconds since 2001): the phases are taken to one
    // turn first, which spares the sine its slow reduction of huge angles.
    const auto turn = [](double a) { return std::fmod(a, 2.0 * M_PI); };
    double y = line + v.offset + v.amplitude * std::sin(theta / v.wavelength + turn(v.speed * t) + 1.7 * layer) +
               0.45 * v.amplitude * std::sin(theta / (0.43 * v.wavelength) - turn(1.3 * v.speed * t));
    if (v.swell)
        y += 28.0 * std::sin(1.6 * theta + turn(0.45 * t)) + 18.0 * std::sin(2.7 * theta - turn(0.33 * t) + 1.1);
    return y;
}
}  // namespace UnloadingGeometry

// Scene

void UnloadingLayoutScene::paintBackdrop(QPainter &p, const QSizeF &size)
{
    const QRectF all(QPointF(0, 0), size);
    QLinearGradient g(all.topLeft(), all.bottomRight());
    g.setColorAt(0, QColor::fromRgbF(0.3f, 0.3f, 0.3f));
    g.setColorAt(1, QColor::fromRgbF(0.12f, 0.12f, 0.12f));
    p.fillRect(all, g);
    p.fillRect(all, QColor(0, 0, 0, int(std::lround(0.3 * 255))));
}

void UnloadingLayoutScene::paintBackground(QPainter &p, const SceneFrame &frame)
{
    using namespace UnloadingGeometry;
    const double scale = pixelScale(p);
    const double w = frame.size.width(), h = frame.size.height();
    const QImage &backdrop = backdrop_.image(frame.size, scale, [&](QPainter &bp) { paintBackdrop(bp, frame.size); });
    const double line = waterLine(level(frame.state.exactRemaining, frame.state.duration), h);
    const double t = frame.time.clock;

    // Surfaces of the three layers, sampled every 6 points: once a frame,
    // however many rectangles the frame is painted in.
    const int count = int(std::floor((w + 6) / 6.0)) + 1;
    if (surfaces_.clock != t || surfaces_.line != line || surfaces_.width != w) {
        surfaces_.clock = t;
        surfaces_.line = line;
        surfaces_.width = w;
        for (int layer = 0; layer < 3; ++layer) {
            auto &ys = surfaces_.y[std::size_t(layer)];
            ys.resize(std::size_t(count));
            double &low = surfaces_.lowest[std::size_t(layer)];
            low = -1e9;
            for (int i = 0; i < count; ++i) {
                ys[std::size_t(i)] = waveY(layer, 6.0 * i, w, line, t);
                low = std::max(low, ys[std::size_t(i)]);
            }
        }
    }
    const auto surface = [&](int layer, int i) { return surfaces_.y[std::size_t(layer)][std::size_t(i)]; };
    const std::array<double, 3> &lowest = surfaces_.lowest;
    // The rasterizer walks a whole polygon whatever the clip: each is cut to
    // the rectangle being painted (and two pixels around it) first.
    const QRectF clip = (p.hasClipping() ? p.clipBoundingRect() : QRectF(0, 0, w, h)).adjusted(-2, -2, 2, 2);

    // The front layer is opaque: nothing under its lowest point can show
    // through, so the backdrop and the back layers stop there.
    const double floor2 = lowest[2] + 2;
    const double backdropRows = std::clamp(floor2, 0.0, h);
    if (backdropRows > 0)
        p.drawImage(QRectF(0, 0, w, backdropRows), backdrop, QRectF(0, 0, w * scale, backdropRows * scale));

    p.save();
    p.setPen(Qt::NoPen);
    for (int layer = 0; layer < 3; ++layer) {
        const Wave &v = waves()[std::size_t(layer)];
        const double g = line + v.offset - 1.5 * v.amplitude;
        QLinearGradient fill(QPointF(0, g), QPointF(0, std::max(g + 200.0, h)));
        fill.setColorAt(0, withAlpha(frame.palette.deep, v.opacity));
        fill.setColorAt(0.45, withAlpha(frame.palette.deep, v.opacity));
        fill.setColorAt(1, withAlpha(frame.palette.deeper, v.opacity));
        const double bottom = std::min(h + 40, std::max(lowest[std::size_t(layer)] + 2, floor2));
        if (bottom <= 0 && layer < 2)
            continue;
        polygon_.resize(0);
        polygon_.reserve(count + 2);
        for (int i = 0; i < count; ++i)
            polygon_.append(QPointF(6.0 * i, surface(layer, i)));
        polygon_.append(QPointF(w + 6, bottom));
        polygon_.append(QPointF(0, bottom));
        p.setBrush(fill);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawPolygon(SceneKit::clippedTo(polygon_, clip));
        if (layer == 2 && floor2 - 1 < h) {
            // Under the band, the front layer is a plain vertical gradient.
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(QRectF(0, std::max(0.0, floor2 - 1), w, h - std::max(0.0, floor2 - 1)), fill);
        }
    }
    p.restore();
}

QSizeF UnloadingLayoutScene::timerSize(const SceneFrame &frame) const
{
    const double h = frame.size.height();
    const QString text = countdownTimeText(frame.state.remaining, showsMinutes(frame.state.duration));
    return {digitTextWidth(heavyDigits(UnloadingGeometry::digitSize(h), 2), text), UnloadingGeometry::frameHeight(h)};
}

void UnloadingLayoutScene::paintTimer(QPainter &p, const QRectF &rect, const SceneFrame &frame)
{
    digits_.configure(heavyDigits(UnloadingGeometry::digitSize(frame.size.height()), 2), DesignColors::ivory(),
                      SceneKit::DigitFace::Shadow{QColor(0, 0, 0, int(std::lround(0.25 * 255))), 24, QPointF(0, 8)},
                      pixelScale(p));
    digits_.draw(p, rect.center(), countdownTimeText(frame.state.remaining, showsMinutes(frame.state.duration)),
                 QString(), 1);
}

namespace {
// The front layer's colour at y for a water line: deep down to 45 % of the
// way from just above its crests to the bottom (at least 200 points), then
// towards deeper.
QColor frontWater(const ScenePalette &palette, double line, double y, double h)
{
    using namespace UnloadingGeometry;
    const Wave &v = waves()[2];
    const double g = line + v.offset - 1.5 * v.amplitude;
    const double end = std::max(g + 200.0, h);
    const double t = std::clamp(((y - g) / (end - g) - 0.45) / 0.55, 0.0, 1.0);
    const QColor a = palette.deep, b = palette.deeper;
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
}  // namespace

QRegion UnloadingLayoutScene::digitsRegion(const QRectF &timerRect, const SceneFrame &, bool changed)
{
    // The digits never move in: only a new second changes them (and their shadow).
    if (!changed)
        return {};
    const double pad = 24 * 1.5 + 8 + 4;
    return QRegion(timerRect.adjusted(-pad, -pad, pad, pad).toAlignedRect());
}

QRegion UnloadingLayoutScene::animatedRegion(const QRectF &timerRect, const SceneFrame &frame)
{
    // The waves move every frame; above their highest crest nothing changes,
    // and below their lowest trough only the front layer's slow gradient.
    using namespace UnloadingGeometry;
    const double w = frame.size.width(), h = frame.size.height();
    const double line = waterLine(level(frame.state.exactRemaining, frame.state.duration), h);
    // The front layer's swell reaches 66.3 points above and below the line.
    const double top = std::max(0.0, line - 72);
    const double lastTop = std::exchange(lastLine_, top);
    const double from = std::max(0.0, std::min(top, lastTop) - 2);
    const double bandBottom = std::max(top, lastTop) + 72 + 72 + 2;
    // Below the band the gradient moves by a fraction of a level a frame:
    // repainted when it has moved by a whole level since it last was.
    bool moved = !(gradient_.palette == frame.palette) || gradient_.height != h;
    // Both gradients are linear between their stops: the largest difference
    // lies at a stop or an end.
    const auto stop = [h](double l) {
        const double g = l - 1.5 * waves()[2].amplitude;
        return g + 0.45 * (std::max(g + 200.0, h) - g);
    };
    for (double y : {bandBottom, h, stop(gradient_.line), stop(line)})
        if (!moved && y >= bandBottom && y <= h) {
            const QColor a = frontWater(frame.palette, gradient_.line, y, h), b = frontWater(frame.palette, line, y, h);
            moved = std::max({std::abs(a.redF() - b.redF()), std::abs(a.greenF() - b.greenF()),
                              std::abs(a.blueF() - b.blueF())}) >= 1.0 / 255.0;
        }
    const double to = moved || bandBottom >= h ? h : bandBottom;
    if (to == h)
        gradient_ = {line, h, frame.palette};
    if (to <= from)
        return {};
    return QRegion(QRectF(0, from, w, to - from).toAlignedRect());
}
