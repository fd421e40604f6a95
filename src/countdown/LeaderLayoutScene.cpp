#include "countdown/LeaderLayoutScene.h"

#include "countdown/SceneStill.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using SceneKit::digitTextWidth;
using SceneKit::heavyDigits;
using SceneKit::showsMinutes;

// Geometry

namespace LeaderGeometry {
Sizes sizes(double screenHeight, double duration)
{
    const double s = std::clamp(screenHeight - 440.0, 420.0, 700.0);
    const double k = s / 540.0;
    return {s, 420.0 * k, 250.0 * k * (showsMinutes(duration) ? 0.62 : 1.0)};
}

double sweepProgress(double r) { return std::ceil(r) - r; }

QPainterPath wedge(const QRectF &rect, double progress)
{
    QPainterPath path;
    if (!(progress > 0))
        return path;
    const QPointF c = rect.center();
    const double radius = std::hypot(rect.width(), rect.height());
    const double end = std::min(progress, 1.0) * 360.0 - 90.0;
    // Straight steps of at most 5 degrees stay within 0.4 % of the arc; the
    // arc lies far outside the screen, so nothing visible differs.
    const int steps = std::max(1, int(std::ceil((end + 90.0) / 5.0)));
    path.moveTo(c);
    for (int i = 0; i <= steps; ++i) {
        const double a = (-90.0 + (end + 90.0) * i / steps) * M_PI / 180.0;
        path.lineTo(c + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    path.closeSubpath();
    return path;
}
}  // namespace LeaderGeometry

// Scene

void LeaderLayoutScene::paintBackground(QPainter &, const SceneFrame &)
{
    // Drawn with the sweep, which knows where the dial is.
}

QSizeF LeaderLayoutScene::timerSize(const SceneFrame &frame) const
{
    const double s = LeaderGeometry::sizes(frame.size.height(), frame.state.duration).dial;
    return {s, s};
}

void LeaderLayoutScene::paintSweepLines(QPainter &p, const QPointF &c)
{
    const QRectF layer(c - QPointF(4000, 4000), QSizeF(8000, 8000));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, int(std::lround(0.12 * 255))));
    p.drawRect(QRectF(c.x() - 0.5, layer.top(), 1, layer.height()));
    p.drawRect(QRectF(layer.left(), c.y() - 0.5, layer.width(), 1));
    for (double turn : {45.0, -45.0}) {
        p.save();
        p.translate(c);
        p.rotate(turn);
        p.drawRect(QRectF(-0.5, -4000, 1, 8000));
        p.restore();
    }
    p.restore();
}

void LeaderLayoutScene::paintBehindColumn(QPainter &p, const QRectF &timerRect, const SceneFrame &frame)
{
    // Two still pictures of the whole background, made once: without the
    // wedge and with the wedge everywhere, both with the lines on top. Each
    // frame shows the first and fills the wedge with the second, so the
    // lines and the gradient are never drawn again while the second runs.
    const QPointF c = timerRect.center();
    const double scale = pixelScale(p);
    if (stills_.size != frame.size || stills_.scale != scale || !(stills_.palette == frame.palette) ||
        stills_.centre != c) {
        stills_.size = frame.size;
        stills_.scale = scale;
        stills_.palette = frame.palette;
        stills_.centre = c;
        background_.update(frame.size, scale, frame.palette, 0, false);
        const QSize pixels = (frame.size * scale).toSize();
        for (bool swept : {false, true}) {
            QImage &img = swept ? stills_.swept : stills_.plain;
            // The last pictures are drawn over: with the Colors theme the
            // palette changes every second, and fresh pictures of a whole
            // screen cost more in page faults than in painting.
            if (img.size() != pixels)
                img = QImage(pixels, QImage::Format_RGB32);
            img.setDevicePixelRatio(1);
            {
                // The scale on the painter, the ratio afterwards: a painter
                // never shrinks by a pixel ratio below 1.
                QPainter ip(&img);
                ip.scale(scale, scale);
                ip.drawImage(QRectF(QPointF(0, 0), frame.size), background_.image());
                if (swept)
                    ip.fillRect(QRectF(QPointF(0, 0), frame.size), withAlpha(frame.palette.accent, 0.32));
                paintSweepLines(ip, c);
            }
            img.setDevicePixelRatio(scale);
        }
    }
    p.drawImage(QRectF(QPointF(0, 0), frame.size), stills_.plain);
    const double progress = LeaderGeometry::sweepProgress(frame.state.exactRemaining);
    if (progress <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QBrush texture(stills_.swept);
    // The brush's image is in device pixels; map it onto the points.
    texture.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
    p.setBrush(texture);
    // Just past the farthest corner: the rasterizer's work grows with the
    // polygon, and the wedge's straight steps sag by 0.1 % of the radius.
    const double reach = 1.01 * std::max({std::hypot(c.x(), c.y()), std::hypot(frame.size.width() - c.x(), c.y()),
                                          std::hypot(c.x(), frame.size.height() - c.y()),
                                          std::hypot(frame.size.width() - c.x(), frame.size.height() - c.y())}) +
                         4;
    // The wedge's radius is its rectangle's diagonal.
    const double half = reach / (2.0 * std::sqrt(2.0));
    const QPainterPath wedge = LeaderGeometry::wedge(QRectF(c - QPointF(half, half), QSizeF(2 * half, 2 * half)), progress);
    // The rasterizer walks the whole shape whatever the clip: only the part
    // in the rectangle being painted (and two pixels around it) is filled.
    const QRectF clip = (p.hasClipping() ? p.clipBoundingRect() : QRectF(QPointF(0, 0), frame.size)).adjusted(-2, -2, 2, 2);
    p.drawPolygon(SceneKit::clippedTo(wedge.toFillPolygon(), clip), Qt::WindingFill);
    p.restore();
}

void LeaderLayoutScene::paintTimer(QPainter &p, const QRectF &rect, const SceneFrame &frame)
{
    const auto sz = LeaderGeometry::sizes(frame.size.height(), frame.state.duration);
    const QPointF c = rect.center();
    const double scale = pixelScale(p);
    // Ring, disc and cross-hairs do not move: one picture, remade when they change.
    const QSize pixels = (QSizeF(sz.dial + 4, sz.dial + 4) * scale).toSize();
    if (dial_.size() != pixels || dialPalette_ != frame.palette) {
        dialPalette_ = frame.palette;
        if (dial_.size() != pixels)
            dial_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        dial_.setDevicePixelRatio(1);
        dial_.fill(Qt::transparent);
        QPainter dp(&dial_);
        dp.setRenderHint(QPainter::Antialiasing);
        dp.scale(scale, scale);
        const QPointF m(sz.dial / 2 + 2, sz.dial / 2 + 2);
        dp.setBrush(Qt::NoBrush);
        dp.setPen(QPen(withAlpha(frame.palette.light, 0.4), 2, Qt::SolidLine, Qt::FlatCap));
        dp.drawEllipse(m, sz.dial / 2 - 1, sz.dial / 2 - 1);
        const QRectF disc(m - QPointF(sz.disc / 2, sz.disc / 2), QSizeF(sz.disc, sz.disc));
        QLinearGradient g(disc.topLeft(), disc.bottomRight());
        g.setColorAt(0, frame.palette.deep);
        g.setColorAt(1, frame.palette.deeper);
        dp.setPen(Qt::NoPen);
        dp.setBrush(g);
        dp.drawEllipse(disc);
        dp.setBrush(QColor(255, 255, 255, int(std::lround(0.1 * 255))));
        for (double turn : {0.0, 90.0, 45.0, -45.0}) {
            dp.save();
            dp.translate(m);
            dp.rotate(turn);
            dp.drawRect(QRectF(-sz.disc / 2, -0.5, sz.disc, 1));
            dp.restore();
        }
        dp.end();
        dial_.setDevicePixelRatio(scale);
    }
    SceneKit::drawAligned(p, c - QPointF(sz.dial / 2 + 2, sz.dial / 2 + 2), dial_);

    const bool minutes = showsMinutes(frame.state.duration);
    digits_.configure(heavyDigits(sz.digits, 0), DesignColors::ivory(), std::nullopt, scale);
    const QString text = countdownTimeText(frame.state.remaining, minutes);
    const QString previous =
        frame.time.previousRemaining >= 0 ? countdownTimeText(frame.time.previousRemaining, minutes) : QString();
    digits_.draw(p, c - QPointF(0, 0.06 * sz.digits), text, previous,
                 SceneKit::spring(frame.time.sinceRemainingChanged, 0.5, 0.85));
}

QRegion LeaderLayoutScene::digitsRegion(const QRectF &timerRect, const SceneFrame &frame, bool)
{
    // The digits' images (the new text and the one moving out), their travel
    // and a pixel of rounding; the dial under them stands still.
    const auto sz = LeaderGeometry::sizes(frame.size.height(), frame.state.duration);
    const double k = timerRect.width() / std::max(1.0, sz.dial);
    const bool minutes = showsMinutes(frame.state.duration);
    const QFont font = heavyDigits(sz.digits, 0);
    const QFontMetricsF fm(font);
    double width = digitTextWidth(font, countdownTimeText(frame.state.remaining, minutes));
    if (frame.time.previousRemaining >= 0)
        width = std::max(width, digitTextWidth(font, countdownTimeText(frame.time.previousRemaining, minutes)));
    const double cap = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent();
    const double travel = cap * 0.45;
    const double pad = 2 + 2;
    const double top = -0.06 * sz.digits - cap / 2 - (fm.ascent() - cap) - pad - travel;
    const double bottom = top + fm.height() + 2 * pad + 2 * travel;
    const QPointF c = timerRect.center();
    const double half = width / 2 + pad + fm.averageCharWidth();
    return QRegion(QRectF(c.x() - half * k, c.y() + top * k, 2 * half * k, (bottom - top) * k).toAlignedRect());
}

QRegion LeaderLayoutScene::animatedRegion(const QRectF &timerRect, const SceneFrame &frame)
{
    const QRegion all(QRect(QPoint(0, 0), frame.size.toSize()));
    const double now = LeaderGeometry::sweepProgress(frame.state.exactRemaining);
    const double before = std::exchange(lastProgress_, now);
    if (now == before)
        return {};
    // A new second empties the wedge: everything it covered changes.
    if (now < before || before < 0)
        return all;
    // Otherwise only the sector swept since the last frame, widened by two
    // pixels on both sides along its whole length for the antialiased edges
    // (an angle would widen it by less than a pixel near the centre). A thin
    // sector's bounding rectangle can be a quarter of the screen: it is cut
    // along its length into pieces, each with its own rectangle.
    const QPointF c = timerRect.center();
    const QSizeF size = frame.size;
    const double radius = std::max({std::hypot(c.x(), c.y()), std::hypot(size.width() - c.x(), c.y()),
                                    std::hypot(c.x(), size.height() - c.y()),
                                    std::hypot(size.width() - c.x(), size.height() - c.y())}) +
                          4;
    const double a0 = -M_PI / 2 + before * 2 * M_PI;
    const double a1 = -M_PI / 2 + now * 2 * M_PI;
    const auto normal = [](double a) { return QPointF(-std::sin(a), std::cos(a)); };
    const QPointF back = -2.5 * normal(a0), ahead = 2.5 * normal(a1);
    const int steps = std::max(1, int(std::ceil((a1 - a0) / (M_PI / 36))));
    const int pieces = std::clamp(int(std::ceil(radius / 280.0)), 1, 8);
    QRegion region;
    for (int piece = 0; piece < pieces; ++piece) {
        const double r0 = radius * piece / pieces, r1 = radius * (piece + 1) / pieces;
        QRectF box;
        const auto add = [&box](const QPointF &pt) {
            box = box.isNull() ? QRectF(pt, QSizeF(0.01, 0.01)) : box.united(QRectF(pt, QSizeF(0.01, 0.01)));
        };
        for (int i = 0; i <= steps; ++i) {
            const double a = a0 + (a1 - a0) * i / steps;
            const QPointF shift = i == 0 ? back : i == steps ? ahead : QPointF();
            const QPointF u(std::cos(a), std::sin(a));
            add(c + r0 * u + shift);
            add(c + r1 * u + shift);
        }
        // The arc between the steps bulges out by less than this.
        const double bulge = r1 * (1 - std::cos(M_PI / 72)) + 1;
        region += box.adjusted(-bulge, -bulge, bulge, bulge).toAlignedRect();
    }
    return (region + QRect((c - QPointF(3, 3)).toPoint(), QSize(7, 7))) & all;
}
