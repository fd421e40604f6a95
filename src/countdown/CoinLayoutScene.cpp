#include "countdown/CoinLayoutScene.h"

#include "countdown/SceneStill.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

using SceneKit::digitTextWidth;
using SceneKit::heavyDigits;

namespace {
// The coin's blobs drift slowly and softly: ten remakes a second at most are plenty.
constexpr double kBackgroundInterval = 0.1;
constexpr double kLowRes = 1.0 / 8.0;  // soft layers are drawn at an eighth of the resolution
}  // namespace

// Geometry

namespace CoinGeometry {
double frameHeight(double screenHeight) { return std::clamp(screenHeight - 440.0, 380.0, 560.0); }
double digitSize(double screenHeight) { return 0.55 * frameHeight(screenHeight); }

QString digitsText(double r)
{
    const double c = std::ceil(r);
    const int s = c < 1 ? 0 : int(std::min(c, 1e9));
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

double turnAngle(double r) { return (std::ceil(r) - r) * 180.0 - 90.0; }

double phase(double clock)
{
    const double u = std::fmod(clock / 15.0, 2.0);
    return u < 1.0 ? 1.0 - u : u - 1.0;
}

namespace {
// start, middle, end: x, y, inner, outer
constexpr double kBlobs[10][3][4] = {
    {{93, 63, 8.39, 38.58}, {2, 59, 12.89, 42.95}, {93, 63, 8.39, 38.58}},
    {{33, -7, 8.39, 22.11}, {42, 10, 8.39, 41.69}, {76, -3, 8.39, 59.32}},
    {{84, 7, 8.39, 22.56}, {75, 29, 8.39, 20.49}, {97, 18, 8.39, 28.53}},
    {{14, 5, 8.39, 22.56}, {5, 16, 8.39, 30.1}, {42, 18, 8.39, 28.53}},
    {{7, 96, 8.39, 22.56}, {36, 91, 8.39, 24.6}, {66, 95, 8.39, 28.53}},
    {{93, 90, 8.39, 22.56}, {70, 91, 8.39, 24.6}, {46, 92, 8.39, 28.53}},
    {{3, 61, 8.39, 39.67}, {54, 73, 9, 26.83}, {102, 16, 24.72, 47.49}},
    {{94, 59, 8.39, 49.58}, {57, 76, 9, 49.05}, {22, 52, 10.2, 50.46}},
    {{48, 63, 8.39, 34.82}, {11, 53, 9, 26.17}, {48, 63, 8.39, 34.82}},
    {{96, 78, 8.39, 31.77}, {70, 70, 9, 22.15}, {97, 51, 6.29, 20.79}},
};
}  // namespace

QTransform turned(double degrees, double depth)
{
    const double a = degrees * M_PI / 180.0;
    return QTransform(std::cos(a), 0, std::sin(a) / depth, 0, 1, 0, 0, 0, 1);
}

std::array<Blob, 10> blobsAt(double ph)
{
    ph = std::clamp(ph, 0.0, 1.0);
    const int from = ph < 0.5 ? 0 : 1;
    const double t = ph < 0.5 ? 2.0 * ph : 2.0 * (ph - 0.5);
    std::array<Blob, 10> out{};
    for (int i = 0; i < 10; ++i) {
        const double *a = kBlobs[i][from];
        const double *b = kBlobs[i][from + 1];
        const auto mix = [&](int k) { return a[k] + (b[k] - a[k]) * t; };
        out[i] = {mix(0), mix(1), mix(2), mix(3)};
    }
    return out;
}
}  // namespace CoinGeometry

// Scene

CoinLayoutScene::~CoinLayoutScene() { SlowLayerRate::forget(this); }

void CoinLayoutScene::paintBlobs(QPainter &p, const QSizeF &size, const ScenePalette &palette, double phase)
{
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(QPointF(0, 0), size), palette.ink);
    const auto blobs = CoinGeometry::blobsAt(phase);
    const QColor black(0, 0, 0);
    const QColor colours[10] = {palette.deep,   black,         black, black, black, black, palette.deeper,
                                palette.deeper, withAlpha(palette.deep, 0.8), palette.deep};
    for (int i = 9; i >= 0; --i) {
        const auto &b = blobs[std::size_t(i)];
        const QPointF centre(b.x * w / 100.0, b.y * h / 100.0);
        const double radius = std::max({std::hypot(centre.x(), centre.y()), std::hypot(w - centre.x(), centre.y()),
                                        std::hypot(centre.x(), h - centre.y()),
                                        std::hypot(w - centre.x(), h - centre.y())});
        QRadialGradient g(centre, std::max(1.0, radius));
        const double inner = std::clamp(b.inner / 100.0, 0.0, 1.0);
        const double outer = std::clamp(std::max(b.outer, b.inner + 0.1) / 100.0, inner, 1.0);
        g.setColorAt(inner, colours[i]);
        g.setColorAt(outer, withAlpha(colours[i], 0));
        if (inner > 0)
            g.setColorAt(0, colours[i]);
        p.fillRect(QRectF(QPointF(0, 0), size), g);
    }
}

bool CoinLayoutScene::backgroundChanged(const SceneFrame &frame) const
{
    return frame.size != size_ || !(frame.palette == palette_);
}

int CoinLayoutScene::edgeReach() const { return std::max(1, full_.height() / (4 * kBands)); }

QRect CoinLayoutScene::bandPixels(int band) const
{
    const int h = full_.height(), reach = edgeReach();
    const int top = band == 0 ? 0 : band * h / kBands - reach;
    const int bottom = band == kBands - 1 ? h : (band + 1) * h / kBands + reach;
    return QRect(0, top, full_.width(), bottom - top);
}

void CoinLayoutScene::remakeBand(int band, double clock)
{
    QImage &low = lows_[std::size_t(band)];
    const QRect pixels = bandPixels(band);
    // The small rows the band's pixels read, one either side for the filtering.
    const double k = double(low.height()) / full_.height();
    const int first = std::clamp(int(std::floor((pixels.top() + 0.5) * k - 0.5)), 0, low.height() - 1);
    const int last = std::clamp(int(std::floor((pixels.bottom() + 0.5) * k - 0.5)) + 1, 0, low.height() - 1);
    {
        QPainter lp(&low);
        lp.setClipRect(QRect(0, first, low.width(), last - first + 1));
        lp.scale(low.width() / size_.width(), low.height() / size_.height());
        paintBlobs(lp, size_, palette_, CoinGeometry::phase(clock));
    }
    bandAt_[std::size_t(band)] = clock;
    // Next to each edge the band's small picture is mixed with its
    // neighbour's, from all the one above to all the one below across
    // 2 x reach rows of the screen, and the band is scaled up once: the
    // scaling carries the mix smoothly between the small rows.
    const int h = full_.height(), reach = edgeReach();
    const double rowsPerLow = double(h) / low.height();
    const QImage *source = &low;
    for (int edge : {band, band + 1}) {
        if (edge == 0 || edge == kBands || bandAt_[std::size_t(edge - 1)] == bandAt_[std::size_t(edge)])
            continue;
        if (source == &low) {
            if (mixedLow_.size() != low.size() || mixedLow_.format() != low.format())
                mixedLow_ = QImage(low.size(), low.format());
            for (int y = first; y <= last; ++y)
                std::memcpy(mixedLow_.scanLine(y), low.constScanLine(y), std::size_t(low.width()) * 4);
            source = &mixedLow_;
        }
        const int y = edge * h / kBands;
        const QImage &above = edge == band ? lows_[std::size_t(edge - 1)] : mixedLow_;
        const QImage &below = edge == band ? mixedLow_ : lows_[std::size_t(edge)];
        for (int row = first; row <= last; ++row) {
            // Where the small row's centre lies on the screen.
            const double at = (row + 0.5) * rowsPerLow;
            const double share = std::clamp((at - (y - reach)) / (2.0 * reach), 0.0, 1.0);
            if (share == (edge == band ? 1.0 : 0.0))
                continue;
            SceneKit::mixPixels(reinterpret_cast<const quint32 *>(above.constScanLine(row)),
                                reinterpret_cast<const quint32 *>(below.constScanLine(row)),
                                quint32(std::lround(share * 256)), reinterpret_cast<quint32 *>(mixedLow_.scanLine(row)),
                                low.width());
        }
    }
    SceneKit::scaleUpSmooth(*source, full_, pixels);
}

int CoinLayoutScene::dueBand(double clock) const
{
    // The band made longest ago, once a whole remake's interval has passed
    // (less a little, as frame times wobble around it).
    const auto [oldest, newest] = std::minmax_element(bandAt_.begin(), bandAt_.end());
    const double interval = SlowLayerRate::interval(kBackgroundInterval);
    // After a pause (no frames, or a jump of the clock) the bands would show
    // far apart phases for a while: all of them are remade at once.
    if (std::abs(clock - *newest) > 2 * interval)
        return kBands;
    return std::abs(clock - *oldest) >= interval - 0.002 ? int(oldest - bandAt_.begin()) : -1;
}

void CoinLayoutScene::paintBackground(QPainter &p, const SceneFrame &frame)
{
    const double scale = pixelScale(p);
    const double clock = frame.time.clock;
    const bool timeDue = damageAsked_ ? bandPlanned_ == kBands
                                      : SlowLayerRate::due(this, renderedAt_, clock, kBackgroundInterval);
    if (backgroundChanged(frame) || scale != scale_ || timeDue) {
        const ProcessCpuTime cost;
        size_ = frame.size;
        scale_ = scale;
        palette_ = frame.palette;
        renderedAt_ = clock;
        bandAt_.fill(clock);
        bandPlanned_ = -1;
        // The blobs are soft: drawn small and scaled up.
        const QSize lowPixels(std::max(2, int(std::ceil(size_.width() * kLowRes))),
                              std::max(2, int(std::ceil(size_.height() * kLowRes))));
        QImage low = lows_[0].size() == lowPixels ? std::move(lows_[0]) : QImage(lowPixels, QImage::Format_RGB32);
        {
            QPainter lp(&low);
            lp.scale(low.width() / size_.width(), low.height() / size_.height());
            paintBlobs(lp, size_, palette_, CoinGeometry::phase(clock));
        }
        // One picture for all bands until each is remade.
        lows_.fill(low);
        const QSize pixels = (size_ * scale).toSize();
        if (full_.size() != pixels)
            full_ = QImage(pixels, QImage::Format_RGB32);
        full_.setDevicePixelRatio(scale);
        SceneKit::scaleUpSmooth(low, full_, full_.rect());
        SlowLayerRate::report(this, cost.elapsedMs(), clock);
    } else if (bandPlanned_ >= 0) {
        // The band planned with the damage, drawn again at this frame's phase.
        const ProcessCpuTime cost;
        remakeBand(bandPlanned_, clock);
        renderedAt_ = clock;
        bandPlanned_ = -1;
        SlowLayerRate::report(this, cost.elapsedMs(), clock, 1.0 / kBands);
    }
    p.drawImage(QRectF(QPointF(0, 0), frame.size), full_);
}

QSizeF CoinLayoutScene::timerSize(const SceneFrame &frame) const
{
    const double h = frame.size.height();
    const QString text = CoinGeometry::digitsText(frame.state.exactRemaining);
    return {digitTextWidth(heavyDigits(CoinGeometry::digitSize(h), 2), text), CoinGeometry::frameHeight(h)};
}

void CoinLayoutScene::prepareFace(const QString &text, const SceneFrame &frame, double scale)
{
    const double px = CoinGeometry::digitSize(frame.size.height());
    digits_.configure(heavyDigits(px, 2), DesignColors::ivory(), std::nullopt, scale);
    const QString key = text + QString::number(px) + QString::number(scale) +
                        frame.palette.accent.name(QColor::HexArgb);
    if (key == face_.key)
        return;
    face_.key = key;
    face_.text = text;
    // The digits in an image with room for the glyphs' overhang.
    const QSizeF ink = digits_.textSize(text);
    // The text at its ideal size is what turns; perspective 0.35 of its larger side.
    face_.depth = std::max(ink.width(), QFontMetricsF(heavyDigits(px, 2)).height()) / 0.35;
    const double pad = 0.2 * px;
    face_.size = QSizeF(ink.width() + 2 * pad, ink.height() + 2 * pad);
    // The pictures of the last face are reused: fresh ones of a few
    // megabytes cost more in page faults than in painting.
    const QSize digitPixels = (face_.size * scale).toSize();
    if (face_.digits.size() != digitPixels)
        face_.digits = QImage(digitPixels, QImage::Format_ARGB32_Premultiplied);
    face_.digits.setDevicePixelRatio(1);
    face_.digits.fill(Qt::transparent);
    {
        // The ratio is set after painting: a painter never shrinks by a ratio below 1.
        QPainter fp(&face_.digits);
        fp.scale(scale, scale);
        digits_.draw(fp, QPointF(face_.size.width() / 2, face_.size.height() / 2), text, QString(), 1);
    }
    face_.digits.setDevicePixelRatio(scale);
    // The accent shadow (radius 36), blurred at a quarter resolution.
    const double shadowPad = 36 * 1.5;
    const QSizeF shadowSize(face_.size.width() + 2 * shadowPad, face_.size.height() + 2 * shadowPad);
    const double q = 0.25 * scale;
    // One colour: the digits' coverage is blurred alone (a quarter of the
    // work of four channels) and coloured afterwards.
    QImage &mask = face_.mask;
    if (mask.size() != (shadowSize * q).toSize())
        mask = QImage((shadowSize * q).toSize(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.scale(q, q);
        mp.setRenderHint(QPainter::SmoothPixmapTransform);
        mp.drawImage(QRectF(QPointF(shadowPad, shadowPad), face_.size), face_.digits);
    }
    SceneKit::blurImage(mask, 36 / 2.0 * q);
    QImage &low = face_.low;
    if (low.size() != mask.size())
        low = QImage(mask.size(), QImage::Format_ARGB32_Premultiplied);
    low.fill(withAlpha(frame.palette.accent, 0.35));
    {
        QPainter sp(&low);
        sp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        sp.drawImage(0, 0, mask);
    }
    // Scaled up once per new face: each frame then only squeezes it.
    QImage full = face_.turned.takeShadow();
    if (full.size() != (shadowSize * scale).toSize())
        full = QImage((shadowSize * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    SceneKit::scaleUpSmooth(low, full, full.rect());
    full.setDevicePixelRatio(scale);
    face_.turned.set(face_.digits, face_.size, std::move(full));
}

void CoinLayoutScene::paintTimer(QPainter &p, const QRectF &rect, const SceneFrame &frame)
{
    const double r = frame.state.exactRemaining;
    const double scale = pixelScale(p);
    prepareFace(CoinGeometry::digitsText(r), frame, scale);
    const double angle = CoinGeometry::turnAngle(r);
    const double cosA = std::cos(angle * M_PI / 180.0);
    if (std::abs(cosA) < 1e-3)
        return;  // edge-on
    const double depth = face_.depth;
    if (face_.turned.paint(p, rect.center(), angle, depth, 12))
        return;
    // Painters that turn or shear: the painter's own perspective draw.
    p.save();
    {
        // The shadow is soft: its perspective would not show, a plain squeeze
        // does, and sampling it without filtering changes nothing visible.
        const QImage &shadow = face_.turned.shadow();
        const QSizeF shadowSize = shadow.deviceIndependentSize();
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(rect.center() + QPointF(0, 12));
        p.scale(cosA, 1);
        p.drawImage(QRectF(QPointF(-shadowSize.width() / 2, -shadowSize.height() / 2), shadowSize), shadow);
        p.restore();
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(rect.center());
    p.setTransform(CoinGeometry::turned(angle, depth), true);
    p.drawImage(QRectF(QPointF(-face_.size.width() / 2, -face_.size.height() / 2), face_.size), face_.digits);
    p.restore();
}

QRectF CoinLayoutScene::timerBounds(const QRectF &timerRect, const SceneFrame &frame) const
{
    // The timer is drawn at its own size and shrunk with the column.
    const double k = timerRect.height() / CoinGeometry::frameHeight(frame.size.height());
    const QRectF own = face_.turned.bounds(QPointF(0, 0), CoinGeometry::turnAngle(frame.state.exactRemaining),
                                           face_.depth, 12);
    return QRectF(timerRect.center() + k * own.topLeft(), k * own.size());
}

QRegion CoinLayoutScene::animatedRegion(const QRectF &timerRect, const SceneFrame &frame)
{
    const QRegion all(QRect(QPoint(0, 0), frame.size.toSize()));
    damageAsked_ = true;
    // What the digits cover now and covered in the last frame. The face is
    // made when painting; digits of another count have another width.
    QRectF now;
    if (face_.turned.isNull() || face_.text.size() != CoinGeometry::digitsText(frame.state.exactRemaining).size()) {
        // Room for the perspective's growth and the shadow's 54 + 12 points.
        const double padX = 0.35 * timerRect.width() + 70, padY = 0.25 * timerRect.height() + 70;
        now = timerRect.adjusted(-padX, -padY, padX, padY);
    } else {
        now = timerBounds(timerRect, frame);
    }
    const QRectF last = std::exchange(lastTimerBounds_, now);
    if (backgroundChanged(frame) || full_.isNull()) {
        bandPlanned_ = -1;
        return all;
    }
    // A pixel of filtering around both.
    QRegion region = QRegion(now.toAlignedRect().adjusted(-2, -2, 2, 2)) + QRegion(last.toAlignedRect().adjusted(-2, -2, 2, 2));
    bandPlanned_ = dueBand(frame.time.clock);
    if (bandPlanned_ == kBands)
        return all;
    if (bandPlanned_ >= 0) {
        const QRect band = bandPixels(bandPlanned_);
        region += QRectF(band.left() / scale_, band.top() / scale_, band.width() / scale_, band.height() / scale_)
                      .toAlignedRect();
    }
    return region & all;
}
