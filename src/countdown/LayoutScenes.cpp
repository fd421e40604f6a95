#include "countdown/LayoutScenes.h"

#include "countdown/SceneStill.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The coin's blobs drift slowly and softly: ten remakes a second at most are plenty.
constexpr double kBackgroundInterval = 0.1;
constexpr double kLowRes = 1.0 / 8.0;         // soft layers are drawn at an eighth of the resolution

// The width of a digit text in the display face: digits in cells of equal width.
double digitTextWidth(const QFont &font, const QString &text)
{
    const QFontMetricsF fm(font);
    double cell = 0;
    for (QChar c = u'0'; c <= u'9'; c = QChar(c.unicode() + 1))
        cell = std::max(cell, fm.horizontalAdvance(c));
    double w = 0;
    for (QChar c : text)
        w += (c.isDigit() ? cell : fm.horizontalAdvance(c)) + font.letterSpacing();
    return std::max(0.0, w - font.letterSpacing());
}

bool showsMinutes(double duration) { return duration > 60; }

QFont heavyDigits(double px, double tracking) { return SceneKit::tracked(displayFont(px, QFont::Black), tracking); }
}  // namespace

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

// Leader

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
            img = QImage(pixels, QImage::Format_RGB32);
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
        dial_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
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

// Coin face

namespace {
// Each 8-bit channel of a and b mixed, b weighing w of 256.
inline quint32 mixColumns(quint32 a, quint32 b, quint32 w)
{
    const quint32 v = 256 - w;
    return ((((a & 0x00ff00ffu) * v + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu) |
           ((((a >> 8) & 0x00ff00ffu) * v + ((b >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u);
}

// Each 8-bit channel of x times f / 255, rounded.
inline quint32 times255(quint32 x, quint32 f)
{
    quint32 rb = (x & 0x00ff00ffu) * f;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
    quint32 ag = ((x >> 8) & 0x00ff00ffu) * f;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
    return rb | ag;
}
}  // namespace

void CoinFace::Columns::set(const QImage &source, const QSizeF &points)
{
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    width = image.width();
    height = image.height();
    size = points;
    pixels.resize(std::size_t(width) * std::size_t(height));
    top.assign(std::size_t(width), height);
    end.assign(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            pixels[std::size_t(x) * std::size_t(height) + std::size_t(y)] = line[x];
            if (line[x]) {
                top[std::size_t(x)] = std::min(top[std::size_t(x)], y);
                end[std::size_t(x)] = y + 1;
            }
        }
    }
}

void CoinFace::set(const QImage &digits, const QSizeF &digitsSize, QImage shadow)
{
    digits_.set(digits, digitsSize);
    shadow_ = shadow.format() == QImage::Format_ARGB32_Premultiplied
                  ? std::move(shadow)
                  : shadow.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QRectF CoinFace::bounds(const QPointF &centre, double degrees, double depth, double drop) const
{
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a) / depth;
    const double hw = digits_.size.width() / 2, hh = digits_.size.height() / 2;
    // A turned rectangle is a trapezoid: its corners bound it.
    double left = 0, right = 0, top = 0, bottom = 0;
    for (double u : {-hw, hw}) {
        const double w = std::max(1e-3, 1 + u * s);
        left = std::min(left, u * c / w);
        right = std::max(right, u * c / w);
        top = std::min(top, -hh / w);
        bottom = std::max(bottom, hh / w);
    }
    const QSizeF shadow = shadow_.deviceIndependentSize();
    const QRectF digits(centre + QPointF(left, top), centre + QPointF(right, bottom));
    const QRectF squeezed(centre + QPointF(-shadow.width() / 2 * c, drop - shadow.height() / 2),
                          QSizeF(shadow.width() * c, shadow.height()));
    return digits | squeezed;
}

bool CoinFace::paint(QPainter &p, const QPointF &centre, double degrees, double depth, double drop)
{
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return false;
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a) / depth;
    if (isNull() || c < 1e-3)
        return true;
    // Device pixels from here on.
    QRect area = t.mapRect(bounds(centre, degrees, depth, drop)).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (p.hasClipping())
        area &= t.mapRect(p.clipBoundingRect()).toAlignedRect();
    if (area.isEmpty())
        return true;
    const double sx = t.m11(), sy = t.m22();
    const double cx = sx * centre.x() + t.dx(), cy = sy * centre.y() + t.dy();
    const int w = area.width(), h = area.height();
    if (out_.width() < w || out_.height() < h)
        out_ = QImage(QSize(std::max(w, out_.width()), std::max(h, out_.height())), QImage::Format_ARGB32_Premultiplied);
    const qsizetype stride = out_.bytesPerLine() / 4;
    auto *out = reinterpret_cast<quint32 *>(out_.bits());

    // The shadow first, row by row, sampled without filtering.
    const QSizeF shadowPoints = shadow_.deviceIndependentSize();
    const double shadowKx = shadow_.width() / shadowPoints.width(), shadowKy = shadow_.height() / shadowPoints.height();
    // The columns it shows are one run [first, last): clear on either side.
    shadowColumns_.resize(std::size_t(w));
    int first = w, last = 0;
    for (int i = 0; i < w; ++i) {
        const double seen = (area.left() + i + 0.5 - cx) / sx;  // from the centre line, in points
        const double x = std::clamp((seen / c + shadowPoints.width() / 2) * shadowKx, -1.0, double(shadow_.width()));
        if (x >= 0 && x < shadow_.width()) {
            shadowColumns_[std::size_t(i)] = int(x);
            first = std::min(first, i);
            last = i + 1;
        }
    }
    const int *columns = shadowColumns_.data();
    for (int j = 0; j < h; ++j) {
        quint32 *line = out + j * stride;
        const double y = ((area.top() + j + 0.5 - cy) / sy - drop + shadowPoints.height() / 2) * shadowKy;
        if (!(y >= 0 && y < shadow_.height()) || first >= last) {
            std::fill_n(line, w, 0u);
            continue;
        }
        const auto *from = reinterpret_cast<const quint32 *>(shadow_.constScanLine(int(y)));
        std::fill_n(line, first, 0u);
        for (int i = first; i < last; ++i)
            line[i] = from[columns[i]];
        std::fill_n(line + last, w - last, 0u);
    }

    // Then the digits over it, column by column: where the turned face shows
    // a column, the face's point u is seen shrunk by g = 1 + u s
    // (x' = u c / g, y' = v / g), so the column is one source column scaled.
    const double kx = digits_.width / digits_.size.width(), ky = digits_.height / digits_.size.height();
    mixed_.resize(std::size_t(digits_.height) + 2);
    for (int i = 0; i < w; ++i) {
        const double seen = (area.left() + i + 0.5 - cx) / sx;
        const double q = c - seen * s;
        if (q <= 1e-6)
            continue;
        const double u = seen / q, grow = c / q;
        const double fx = (u + digits_.size.width() / 2) * kx - 0.5;
        if (!(fx > -1.0 && fx < digits_.width))
            continue;
        const int c0 = int(std::floor(fx));
        const quint32 wx = quint32((fx - c0) * 256 + 0.5);
        const bool has0 = c0 >= 0, has1 = c0 + 1 < digits_.width;
        const int top = std::min(has0 ? digits_.top[std::size_t(c0)] : digits_.height,
                                 has1 ? digits_.top[std::size_t(c0 + 1)] : digits_.height);
        const int end = std::max(has0 ? digits_.end[std::size_t(c0)] : 0, has1 ? digits_.end[std::size_t(c0 + 1)] : 0);
        if (top >= end)
            continue;
        // The source row, in 1/65536ths, is linear in the output row.
        const double scaleY = grow * ky / sy;
        const double base = ((area.top() + 0.5 - cy) / sy * grow + digits_.size.height() / 2) * ky - 0.5;
        const int from = std::max(0, int(std::floor((top - 1 - base) / scaleY)));
        const int to = std::min(h, int(std::ceil((end - base) / scaleY)) + 1);
        if (from >= to)
            continue;
        const qint64 step = std::llround(scaleY * 65536);
        qint64 fy = std::llround((base + from * scaleY) * 65536);
        // The two source columns mixed once over the rows these output rows
        // read, clear outside the ink (mixed_[k + 1] holds row k).
        const int lo = std::max(top - 1, int(fy >> 16)), hi = std::min(end, int((fy + (to - from - 1) * step) >> 16) + 1);
        // A column past the face's edge reads as clear.
        clear_.resize(std::size_t(digits_.height));
        const quint32 *a0 = has0 ? digits_.column(c0) : clear_.data();
        const quint32 *a1 = has1 ? digits_.column(c0 + 1) : clear_.data();
        quint32 *m = mixed_.data() + 1;
        const int inkFrom = std::max(lo, top), inkTo = std::min(hi + 1, end);
        for (int k = lo; k < inkFrom; ++k)
            m[k] = 0;
        for (int k = inkFrom; k < inkTo; ++k) {
            const quint32 p0 = a0[k], p1 = a1[k];
            m[k] = p0 == p1 ? p0 : mixColumns(p0, p1, wx);
        }
        for (int k = std::max(inkFrom, inkTo); k <= hi; ++k)
            m[k] = 0;
        quint32 *o = out + i + from * stride;
        for (int j = from; j < to; ++j, fy += step, o += stride) {
            const int k = int(fy >> 16);
            if (k < top - 1)
                continue;
            if (k >= end)
                break;
            const quint32 d0 = m[k], d1 = m[k + 1];
            const quint32 d = d0 == d1 ? d0 : mixColumns(d0, d1, quint32(fy >> 8) & 0xffu);
            if (d >= 0xff000000u)
                *o = d;
            else if (d)
                *o = d + times255(*o, 255 - (d >> 24));
        }
    }
    p.save();
    // Drawn pixel for pixel, whatever the device's pixel ratio.
    p.resetTransform();
    p.setWorldTransform(p.deviceTransform().inverted());
    p.drawImage(QRectF(area.topLeft(), QSizeF(w, h)), out_, QRectF(0, 0, w, h));
    p.restore();
    return true;
}

// Coin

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

void CoinLayoutScene::remakeBlobs(double clock, const QRect &lowRows, const QRect &pixels)
{
    {
        QPainter lp(&low_);
        lp.setClipRect(lowRows);
        lp.scale(low_.width() / size_.width(), low_.height() / size_.height());
        paintBlobs(lp, size_, palette_, CoinGeometry::phase(clock));
    }
    SceneKit::scaleUpSmooth(low_, full_, pixels);
}

QRect CoinLayoutScene::bandPixels(int band) const
{
    const int h = full_.height();
    const int top = band * h / kBands;
    return QRect(0, top, full_.width(), (band + 1) * h / kBands - top);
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
        if (low_.size() != lowPixels)
            low_ = QImage(lowPixels, QImage::Format_RGB32);
        const QSize pixels = (size_ * scale).toSize();
        if (full_.size() != pixels)
            full_ = QImage(pixels, QImage::Format_RGB32);
        full_.setDevicePixelRatio(scale);
        remakeBlobs(clock, low_.rect(), full_.rect());
        SlowLayerRate::report(this, cost.elapsedMs(), clock);
    } else if (bandPlanned_ >= 0) {
        // The band planned with the damage; the small rows it reads (one
        // either side for the filtering) are drawn again at this frame's phase.
        const ProcessCpuTime cost;
        const QRect band = bandPixels(bandPlanned_);
        const double k = double(low_.height()) / full_.height();
        const int first = std::clamp(int(std::floor((band.top() + 0.5) * k - 0.5)), 0, low_.height() - 1);
        const int last = std::clamp(int(std::floor((band.bottom() + 0.5) * k - 0.5)) + 1, 0, low_.height() - 1);
        remakeBlobs(clock, QRect(0, first, low_.width(), last - first + 1), band);
        bandAt_[std::size_t(bandPlanned_)] = clock;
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
    QImage mask((shadowSize * q).toSize(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.scale(q, q);
        mp.setRenderHint(QPainter::SmoothPixmapTransform);
        mp.drawImage(QRectF(QPointF(shadowPad, shadowPad), face_.size), face_.digits);
    }
    SceneKit::blurImage(mask, 36 / 2.0 * q);
    QImage low(mask.size(), QImage::Format_ARGB32_Premultiplied);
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

// Unloading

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
