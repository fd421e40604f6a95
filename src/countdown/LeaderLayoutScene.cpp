#include "countdown/LeaderLayoutScene.h"

#include "countdown/SceneStill.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>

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

namespace {
using SceneKit::byteMul;

// The share of a pixel inside a half-plane whose edge lies `d` pixels from
// the pixel's centre (inside positive) along the unit normal (nx, ny): the
// exact area, as the rasterizer finds it.
double halfPlaneCover(double d, double nx, double ny)
{
    double a = std::abs(nx), b = std::abs(ny);
    if (a < b)
        std::swap(a, b);
    const double outer = (a + b) / 2, inner = (a - b) / 2;
    if (d >= outer)
        return 1;
    if (d <= -outer)
        return 0;
    if (std::abs(d) <= inner)
        return 0.5 + d / a;
    const double e = outer - std::abs(d);
    const double corner = e * e / (2 * a * b);
    return d > 0 ? 1 - corner : corner;
}

// The share of the pixel centred at (x, y) where both a.p >= 0 and b.p >= 0:
// the square cut by both lines (through the origin). For a pixel both edges
// cross: where they run nearly alike, their shares do not multiply.
double twoPlanesCover(double x, double y, const QPointF &a, const QPointF &b)
{
    std::array<QPointF, 8> poly{QPointF(x - 0.5, y - 0.5), QPointF(x + 0.5, y - 0.5), QPointF(x + 0.5, y + 0.5),
                                QPointF(x - 0.5, y + 0.5)};
    std::array<QPointF, 8> cut;
    int n = 4;
    for (const QPointF &k : {a, b}) {
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const QPointF &p = poly[std::size_t(i)], &q = poly[std::size_t((i + 1) % n)];
            const double fp = QPointF::dotProduct(k, p), fq = QPointF::dotProduct(k, q);
            if (fp >= 0)
                cut[std::size_t(m++)] = p;
            if ((fp >= 0) != (fq >= 0))
                cut[std::size_t(m++)] = p + (q - p) * (fp / (fp - fq));
        }
        poly = cut;
        n = m;
    }
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF &p = poly[std::size_t(i)], &q = poly[std::size_t((i + 1) % n)];
        area += p.x() * q.y() - q.x() * p.y();
    }
    return std::abs(area) / 2;
}
}  // namespace

void LeaderLayoutScene::paintSweep(QImage &target, const QPoint &offset, const QRect &area, const QPointF &centre,
                                   double progress) const
{
    // Each pixel once: the plain picture, or where the wedge lies the swept
    // one, and at its edges both by the share it covers. In a cross-fade
    // each is the two palettes' pictures mixed.
    const quint32 w = mixWeight();
    std::vector<quint32> fromRow, toRow;
    if (from_) {
        fromRow.resize(std::size_t(area.width()));
        toRow.resize(std::size_t(area.width()));
    }
    const auto copy = [&](bool swept, int x, int y, int count, quint32 *out) {
        const auto row = [&](const Stills &s, quint32 *into) -> const quint32 * {
            if (swept) {
                sweptRow(s, x, y, count, into);
                return into;
            }
            return reinterpret_cast<const quint32 *>(s.plain.constScanLine(y)) + x;
        };
        if (!from_) {
            if (const quint32 *b = row(*shown_, out); b != out)
                std::memcpy(out, b, std::size_t(count) * 4);
            return;
        }
        SceneKit::mixPixels(row(*from_, fromRow.data()), row(*shown_, toRow.data()), w, out, count);
    };
    // The wedge runs clockwise from 12 o'clock to `end`: up to half a turn it
    // lies right of the first edge and left of the second, past half a turn
    // on either side. Coverage is found per pixel only near the edges.
    const bool wedge = progress > 0;
    const bool narrow = progress <= 0.5;
    const double end = progress * 2 * M_PI - M_PI / 2;
    const double ux = std::cos(end), uy = std::sin(end);
    const double reach2 = (std::abs(ux) + std::abs(uy)) / 2 + 1;
    const int left = area.left() - offset.x(), right = area.right() + 1 - offset.x();
    std::vector<int> cuts;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const int y = row - offset.y();
        auto *out = reinterpret_cast<quint32 *>(target.scanLine(row)) + offset.x();
        if (!wedge) {
            copy(false, left, y, right - left, out + left);
            continue;
        }
        const double dy = y + 0.5 - centre.y();
        // Pixels that may be partly covered: [first, past) around each edge.
        std::array<std::pair<int, int>, 2> edges{
            {{int(std::floor(centre.x())) - 1, int(std::floor(centre.x())) + 2}, {0, 0}}};
        if (std::abs(uy) > 1e-9) {
            const double a = centre.x() - 0.5 + (ux * dy - reach2) / uy, b = centre.x() - 0.5 + (ux * dy + reach2) / uy;
            edges[1] = {int(std::floor(std::max(-1e7, std::min(a, b)))) - 1,
                        int(std::ceil(std::min(1e7, std::max(a, b)))) + 2};
        } else if (std::abs(ux * dy) < reach2) {
            edges[1] = {left, right};
        }
        cuts.assign({left, right});
        for (const auto &[first, past] : edges)
            for (int x : {first, past})
                if (x > left && x < right)
                    cuts.push_back(x);
        std::sort(cuts.begin(), cuts.end());
        const auto cover = [&](int x) {
            const double dx = x + 0.5 - centre.x();
            const double c1 = halfPlaneCover(dx, 1, 0), c2 = halfPlaneCover(uy * dx - ux * dy, uy, -ux);
            if (c1 > 0 && c1 < 1 && c2 > 0 && c2 < 1) {
                const double sign = narrow ? 1 : -1;
                const double both = twoPlanesCover(dx, dy, {sign, 0}, {sign * uy, -sign * ux});
                return narrow ? both : 1 - both;
            }
            return narrow ? c1 * c2 : 1 - (1 - c1) * (1 - c2);
        };
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const int from = cuts[i], to = cuts[i + 1];
            if (from >= to)
                continue;
            const bool partial = std::any_of(edges.begin(), edges.end(),
                                             [&](const auto &e) { return from < e.second && to > e.first; });
            if (!partial) {
                copy(cover((from + to) / 2) > 0.5, from, y, to - from, out + from);
                continue;
            }
            for (int x = from; x < to; ++x) {
                const quint32 a = quint32(std::lround(cover(x) * 255));
                quint32 plain = 0, swept = 0;
                if (a < 255)
                    copy(false, x, y, 1, &plain);
                if (a > 0)
                    copy(true, x, y, 1, &swept);
                out[x] = a == 255 ? swept : a == 0 ? plain : byteMul(swept, a) + byteMul(plain, 255 - a);
            }
        }
    }
}

std::shared_ptr<const LeaderLayoutScene::Lines> LeaderLayoutScene::makeLines(const QSize &pixels, double scale,
                                                                             const QPointF &centre)
{
    auto lines = std::make_shared<Lines>();
    lines->pixels = pixels;
    lines->scale = scale;
    lines->centre = centre;
    // Premultiplied ARGB: the painter's fast paths (an 8-bit mask is many
    // times slower). Drawn a band of rows at a time into one small picture:
    // a whole screen's would be fresh memory, dear to fault in.
    constexpr int kBand = 32;
    QImage mask(pixels.width(), std::min(kBand, pixels.height()), QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top < pixels.height(); top += kBand) {
        const int rows = std::min(kBand, pixels.height() - top);
        mask.fill(0);
        {
            QPainter ip(&mask);
            ip.translate(0, -top);
            ip.scale(scale, scale);
            paintSweepLines(ip, centre);
        }
        for (int y = top; y < top + rows; ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(mask.constScanLine(y - top));
            for (int x = 0; x < mask.width();) {
                if (x + 8 <= mask.width() && !(row[x] | row[x + 1] | row[x + 2] | row[x + 3] | row[x + 4] |
                                               row[x + 5] | row[x + 6] | row[x + 7])) {
                    x += 8;  // most of the screen has no line
                    continue;
                }
                if (!row[x]) {
                    ++x;
                    continue;
                }
                const int from = x;
                for (; x < mask.width() && row[x]; ++x)
                    lines->alpha.push_back(uchar(qAlpha(row[x])));
                lines->runs.push_back({y, from, x - from, lines->alpha.size() - std::size_t(x - from)});
            }
        }
    }
    lines->rows.assign(std::size_t(std::max(0, pixels.height())) + 1, lines->runs.size());
    for (std::size_t i = lines->runs.size(); i-- > 0;)
        lines->rows[std::size_t(lines->runs[i].y)] = i;
    for (int y = pixels.height(); y-- > 0;)
        lines->rows[std::size_t(y)] = std::min(lines->rows[std::size_t(y)], lines->rows[std::size_t(y) + 1]);
    return lines;
}

void LeaderLayoutScene::makeStills(Stills &s)
{
    // The scale on the painter, the ratio afterwards: a painter never shrinks
    // by a pixel ratio below 1.
    const QSize pixels = (s.size * s.scale).toSize();
    SoftBackground::paintStill(s.plain, s.size, s.scale, s.palette);
    {
        // The tint as the painter's fill blends it: its colour over nothing.
        QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
        one.fill(0);
        QPainter ip(&one);
        ip.fillRect(QRectF(0, 0, 1, 1), withAlpha(s.palette.accent, 0.32));
        ip.end();
        s.tint = *reinterpret_cast<const quint32 *>(one.constBits());
    }
    // The lines are white at 0.12 over the picture and over the tint,
    // blended as the painter blends them, but found only once for every palette.
    if (!s.lines || !s.lines->fits(pixels, s.scale, s.centre))
        s.lines = makeLines(pixels, s.scale, s.centre);
    s.sweptLines.resize(s.lines->alpha.size());
    for (const Lines::Run &run : s.lines->runs) {
        auto *d = reinterpret_cast<quint32 *>(s.plain.scanLine(run.y)) + run.x;
        const uchar *a = s.lines->alpha.data() + run.offset;
        quint32 *swept = s.sweptLines.data() + run.offset;
        SceneKit::tintPixels(d, s.tint, swept, run.length);
        for (int i = 0; i < run.length; ++i) {
            d[i] = a[i] * 0x01010101u + byteMul(d[i], 255u - a[i]);
            swept[i] = a[i] * 0x01010101u + byteMul(swept[i], 255u - a[i]);
        }
    }
    makeDial(s);
}

void LeaderLayoutScene::sweptRow(const Stills &s, int x, int y, int count, quint32 *out)
{
    SceneKit::tintPixels(reinterpret_cast<const quint32 *>(s.plain.constScanLine(y)) + x, s.tint, out, count);
    const Lines &lines = *s.lines;
    for (std::size_t r = lines.rows[std::size_t(y)]; r < lines.rows[std::size_t(y) + 1]; ++r) {
        const Lines::Run &run = lines.runs[r];
        const int from = std::max(run.x, x), to = std::min(run.x + run.length, x + count);
        if (from < to)
            std::memcpy(out + (from - x), s.sweptLines.data() + run.offset + std::size_t(from - run.x),
                        std::size_t(to - from) * 4);
    }
}

void LeaderLayoutScene::makeDial(Stills &s)
{
    // Ring, disc and cross-hairs do not move while the palette stays.
    const auto &sz = s.dialSizes;
    const double scale = s.dialScale;
    const QSize pixels = (QSizeF(sz.dial + 4, sz.dial + 4) * scale).toSize();
    if (s.dial.size() != pixels)
        s.dial = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    s.dial.setDevicePixelRatio(1);
    s.dial.fill(Qt::transparent);
    QPainter dp(&s.dial);
    dp.setRenderHint(QPainter::Antialiasing);
    dp.scale(scale, scale);
    const QPointF m(sz.dial / 2 + 2, sz.dial / 2 + 2);
    dp.setBrush(Qt::NoBrush);
    dp.setPen(QPen(withAlpha(s.palette.light, 0.4), 2, Qt::SolidLine, Qt::FlatCap));
    dp.drawEllipse(m, sz.dial / 2 - 1, sz.dial / 2 - 1);
    const QRectF disc(m - QPointF(sz.disc / 2, sz.disc / 2), QSizeF(sz.disc, sz.disc));
    QLinearGradient g(disc.topLeft(), disc.bottomRight());
    g.setColorAt(0, s.palette.deep);
    g.setColorAt(1, s.palette.deeper);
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
    s.dial.setDevicePixelRatio(scale);
}

std::shared_ptr<LeaderLayoutScene::Stills> LeaderLayoutScene::taken(std::future<std::shared_ptr<Stills>> &f)
{
    try {
        return f.get();
    } catch (...) {
        return nullptr;  // out of memory on the worker: made here when needed
    }
}

std::shared_ptr<LeaderLayoutScene::Stills> LeaderLayoutScene::prepared(const ScenePalette &palette,
                                                                        const SceneFrame &frame, const QPointF &centre,
                                                                        double scale, double dialScale)
{
    auto s = spare_ ? std::exchange(spare_, nullptr) : std::make_shared<Stills>();
    s->palette = palette;
    s->size = frame.size;
    s->scale = scale;
    s->centre = centre;
    s->dialSizes = LeaderGeometry::sizes(frame.size.height(), frame.state.duration);
    s->dialScale = dialScale;
    if (!stills_.empty())
        s->lines = stills_.front()->lines;  // made again only where they do not fit
    return s;
}

std::shared_ptr<LeaderLayoutScene::Stills> LeaderLayoutScene::stillsFor(const ScenePalette &palette,
                                                                         const SceneFrame &frame, const QPointF &centre,
                                                                         double scale, double dialScale)
{
    if (ahead_.valid() && aheadPalette_ == palette) {
        // Made ahead but not finished yet: most of it is done.
        auto s = taken(ahead_);
        if (s && s->fits(palette, frame.size, scale, centre)) {
            stills_.push_back(s);
            return s;
        }
        spare_ = s;
    }
    auto s = prepared(palette, frame, centre, scale, dialScale);
    makeStills(*s);
    stills_.push_back(s);
    return s;
}

QThreadPool &LeaderLayoutScene::aheadPool()
{
    // Not the global pool: the raster engine hands its fills to that one and
    // waits for them, so a picture in the making must never hold it up.
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return *pool;
}

bool LeaderLayoutScene::collectAhead()
{
    if (!ahead_.valid() || ahead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    auto s = taken(ahead_);
    if (s)
        stills_.push_back(s);
    return bool(s);
}

void LeaderLayoutScene::buildAhead(const ScenePalette &palette, const SceneFrame &frame, const QPointF &centre,
                                   double scale, double dialScale)
{
    auto job = prepared(palette, frame, centre, scale, dialScale);
    // The memory is taken here: the main thread's heap has it ready from
    // pictures it freed, a worker's would fault it in anew.
    const QSize pixels = (frame.size * scale).toSize();
    if (job->plain.size() != pixels || job->plain.format() != QImage::Format_RGB32)
        job->plain = QImage(pixels, QImage::Format_RGB32);
    auto promise = std::make_shared<std::promise<std::shared_ptr<Stills>>>();
    ahead_ = promise->get_future();
    aheadPalette_ = palette;
    aheadPool().start([job, promise] {
        try {
            makeStills(*job);
            promise->set_value(job);
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

void LeaderLayoutScene::paintBehindColumn(QPainter &p, const QRectF &timerRect, const SceneFrame &frame)
{
    const QPointF c = timerRect.center();
    const double scale = pixelScale(p);
    // The dial is drawn at the timer's own scale (the column may shrink it).
    const double dialScale =
        scale * timerRect.width() / std::max(1.0, LeaderGeometry::sizes(frame.size.height(), frame.state.duration).dial);
    collectAhead();
    const auto &fade = frame.paletteFade;
    const ScenePalette &target = fade ? fade->to : frame.palette;
    const auto find = [&](const ScenePalette &palette) -> std::shared_ptr<Stills> {
        for (const auto &s : stills_)
            if (s->fits(palette, frame.size, scale, c))
                return s;
        return nullptr;
    };
    if (auto s = find(target)) {
        // Pictures that came late show everywhere with the next frame.
        repaintAll_ |= late_ && s != shown_;
        late_ = false;
        shown_ = s;
    } else if (frame.nextPalette && shown_ && shown_->size == frame.size && shown_->scale == scale &&
               shown_->centre == c) {
        // The pictures made ahead are late (a busy machine): the last ones
        // stay a few frames rather than the frame waiting for them.
        late_ = true;
    } else {
        late_ = false;
        shown_ = stillsFor(target, frame, c, scale, dialScale);
    }
    // The palette left is still there, unless it was itself a mix or late:
    // then the new one shows at once.
    from_ = fade && fade->progress < 1 && !late_ ? find(fade->from) : nullptr;
    if (from_ == shown_)
        from_ = nullptr;
    fadeProgress_ = from_ ? fade->progress : 1;
    // Pictures no longer wanted are drawn over next, when palettes change with the seconds.
    const auto wanted = [&](const std::shared_ptr<Stills> &s) {
        return s == shown_ || s == from_ || (frame.nextPalette && s->palette == *frame.nextPalette);
    };
    for (auto &s : stills_)
        if (!wanted(s)) {
            if (frame.nextPalette && !spare_)
                spare_ = s;
            s = nullptr;
        }
    stills_.erase(std::remove(stills_.begin(), stills_.end(), nullptr), stills_.end());
    if (!frame.nextPalette)
        spare_ = nullptr;
    else if (late_ && !ahead_.valid())
        buildAhead(target, frame, c, scale, dialScale);  // over pictures just let go (fresh memory is dear)
    else if (!from_ && !ahead_.valid() && !(*frame.nextPalette == shown_->palette) &&
             std::none_of(stills_.begin(), stills_.end(), [&](const auto &s) { return s->palette == *frame.nextPalette; }))
        buildAhead(*frame.nextPalette, frame, c, scale, dialScale);

    const QRectF all(QPointF(0, 0), frame.size);
    const double progress = LeaderGeometry::sweepProgress(frame.state.exactRemaining);
    const QSize pixels = shown_->plain.size();
    if (pixels == (frame.size * scale).toSize() && (!from_ || from_->plain.size() == pixels)) {
        // Written straight into the painter's image, each pixel once: the
        // painter would hand its fills to its thread pool and wait for them.
        QPoint offset;
        QRect area;
        if (QImage *target = SceneKit::rawTarget(p, scale, all, offset, area)) {
            area &= QRect(offset, pixels);
            if (!area.isEmpty())
                paintSweep(*target, offset, area, c * scale, progress);
            return;
        }
    }
    p.drawImage(all, from_ ? from_->plain : shown_->plain);
    if (from_) {
        p.save();
        p.setOpacity(fadeProgress_);
        p.drawImage(all, shown_->plain);
        p.restore();
    }
    if (progress <= 0)
        return;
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
    const QRectF clip = (p.hasClipping() ? p.clipBoundingRect() : all).adjusted(-2, -2, 2, 2);
    const QPolygonF shape = SceneKit::clippedTo(wedge.toFillPolygon(), clip);
    // The wedge's picture, only where it lies (the two palettes' mixed in
    // a cross-fade): one fill, as two would blend its antialiased edge twice.
    const QRect area = QRectF(shape.boundingRect().topLeft() * scale, shape.boundingRect().size() * scale)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1) &
                       shown_->plain.rect();
    if (area.isEmpty())
        return;
    if (swept_.width() < area.width() || swept_.height() < area.height())
        swept_ = QImage(area.size().expandedTo(swept_.size()), QImage::Format_RGB32);
    // The brush's image is in device pixels; the painter takes its pixel
    // ratio (the scale) into account on its own.
    swept_.setDevicePixelRatio(scale);
    std::vector<quint32> fromRow(from_ ? std::size_t(area.width()) : 0);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *out = reinterpret_cast<quint32 *>(swept_.scanLine(y - area.top()));
        sweptRow(*shown_, area.left(), y, area.width(), out);
        if (from_) {
            sweptRow(*from_, area.left(), y, area.width(), fromRow.data());
            SceneKit::mixPixels(fromRow.data(), out, mixWeight(), out, area.width());
        }
    }
    QTransform toPoints;
    toPoints.translate(area.left(), area.top());
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QBrush texture(swept_);
        texture.setTransform(toPoints);
        p.setBrush(texture);
        p.drawPolygon(shape, Qt::WindingFill);
        p.restore();
    }
}

void LeaderLayoutScene::paintTimer(QPainter &p, const QRectF &rect, const SceneFrame &frame)
{
    const auto sz = LeaderGeometry::sizes(frame.size.height(), frame.state.duration);
    const QPointF c = rect.center();
    const double scale = pixelScale(p);
    if (!shown_) {
        // Drawn without the background, as a test may: the dial alone.
        shown_ = std::make_shared<Stills>();
        shown_->palette = frame.palette;
    }
    for (Stills *s : {from_.get(), shown_.get()})
        if (s && (std::abs(s->dialScale - scale) > 1e-9 * scale || s->dial.isNull() ||
                  s->dialSizes.dial != sz.dial || s->dialSizes.disc != sz.disc)) {
            s->dialSizes = sz;
            s->dialScale = scale;
            makeDial(*s);
        }
    const QPointF corner = c - QPointF(sz.dial / 2 + 2, sz.dial / 2 + 2);
    if (from_ && from_->dial.size() == shown_->dial.size()) {
        SceneKit::drawMixedAligned(p, corner, from_->dial, shown_->dial, mixWeight(), mixedDial_);
    } else {
        SceneKit::drawAligned(p, corner, shown_->dial);
    }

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
    // Late pictures of the palette show everywhere once they are there.
    if (std::exchange(repaintAll_, false) || (collectAhead() && late_))
        return all;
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
