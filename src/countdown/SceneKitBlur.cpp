// Blurring, and scaling images up and placing them on whole pixels.

#include "countdown/SceneKit.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace SceneKit {

namespace {
// One running-sum box pass of radius r over `count` samples `step` apart;
// samples outside the line count as 0. The sum is divided by a fixed-point
// reciprocal and the edges are split off, so the inner loop has no branches.
template <int Channels>
void boxLine(uchar *line, int count, int step, int r, std::vector<int> &tmp)
{
    tmp.resize(size_t(count) * Channels);
    const ptrdiff_t stride = ptrdiff_t(step) * Channels;
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < Channels; ++c)
            tmp[size_t(i) * Channels + c] = line[i * stride + c];
    const int div = 2 * r + 1;
    const std::uint64_t inv = ((std::uint64_t(1) << 32) + div - 1) / div;
    const auto out = [&](int i, const int *sum) {
        for (int c = 0; c < Channels; ++c)
            line[i * stride + c] = uchar((std::uint64_t(sum[c]) * inv) >> 32);
    };
    int sum[Channels] = {};
    for (int i = 0; i <= std::min(r, count - 1); ++i)
        for (int c = 0; c < Channels; ++c)
            sum[c] += tmp[size_t(i) * Channels + c];
    const int *t = tmp.data();
    int i = 0;
    // Left edge: nothing leaves the window yet.
    for (; i < count && i - r < 0; ++i) {
        out(i, sum);
        if (i + r + 1 < count)
            for (int c = 0; c < Channels; ++c)
                sum[c] += t[(i + r + 1) * Channels + c];
    }
    // Middle: one sample enters and one leaves.
    for (; i + r + 1 < count; ++i) {
        out(i, sum);
        for (int c = 0; c < Channels; ++c)
            sum[c] += t[(i + r + 1) * Channels + c] - t[(i - r) * Channels + c];
    }
    // Right edge: nothing enters any more.
    for (; i < count; ++i) {
        out(i, sum);
        for (int c = 0; c < Channels; ++c)
            sum[c] -= t[(i - r) * Channels + c];
    }
}

// The same box pass down every column at once: whole rows are added and
// taken off the running sums, so the loops run along memory (and vectorize).
void boxColumns(QImage &img, int lanes, int r, std::vector<uchar> &rows, std::vector<quint32> &sum)
{
    const int h = img.height();
    rows.resize(size_t(h) * size_t(lanes));
    for (int y = 0; y < h; ++y)
        std::memcpy(rows.data() + size_t(y) * size_t(lanes), img.constScanLine(y), size_t(lanes));
    sum.assign(size_t(lanes), 0);
    quint32 *s = sum.data();
    const auto row = [&](int y) { return rows.data() + size_t(y) * size_t(lanes); };
    for (int y = 0; y <= std::min(r, h - 1); ++y) {
        const uchar *in = row(y);
        for (int l = 0; l < lanes; ++l)
            s[l] += in[l];
    }
    // A 16-bit reciprocal: the sums stay below 2^16, so every product fits 32 bits.
    const quint32 div = quint32(2 * r + 1);
    const quint32 inv = (65536u + div - 1) / div;
    for (int y = 0; y < h; ++y) {
        uchar *out = img.scanLine(y);
        for (int l = 0; l < lanes; ++l)
            out[l] = uchar((s[l] * inv) >> 16);
        if (y + r + 1 < h) {
            const uchar *in = row(y + r + 1);
            for (int l = 0; l < lanes; ++l)
                s[l] += in[l];
        }
        if (y - r >= 0) {
            const uchar *in = row(y - r);
            for (int l = 0; l < lanes; ++l)
                s[l] -= in[l];
        }
    }
}

template <int Channels>
void blurPlanes(QImage &img, int r)
{
    std::vector<int> tmp;
    std::vector<uchar> rows;
    std::vector<quint32> sum;
    const int w = img.width(), h = img.height();
    // Wider boxes than 127 would let the 16-bit column sums overflow.
    r = std::min(r, 127);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine<Channels>(img.scanLine(y), w, 1, r, tmp);
        boxColumns(img, w * Channels, r, rows, sum);
    }
}

}  // namespace

int blurRadius(double sigma)
{
    // Three box passes of this width approximate a Gaussian of the given sigma.
    return std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
}

namespace {
// Each of the four 8-bit channels of a and b mixed, b weighing w of 256.
inline quint32 mix256(quint32 a, quint32 b, quint32 w)
{
    const quint32 v = 256 - w;
    const quint32 rb = (((a & 0x00ff00ffu) * v + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    const quint32 ag = ((((a >> 8) & 0x00ff00ffu) * v + ((b >> 8) & 0x00ff00ffu) * w)) & 0xff00ff00u;
    return rb | ag;
}

// Where target pixel i samples a source of n pixels stretched over m: the two
// neighbours and the second's weight, pixel centres matched, edges clamped.
struct Tap {
    int first, second;
    quint32 weight;
};
std::vector<Tap> taps(int n, int m, int from, int to)
{
    std::vector<Tap> list;
    list.reserve(std::size_t(std::max(0, to - from)));
    const double k = double(n) / double(m);
    for (int i = from; i < to; ++i) {
        const double f = (i + 0.5) * k - 0.5;
        const double fl = std::floor(f);
        const int a = int(fl);
        const quint32 w = quint32(std::lround((f - fl) * 256.0));
        list.push_back({std::clamp(a, 0, n - 1), std::clamp(a + 1, 0, n - 1), std::min<quint32>(w, 256)});
    }
    return list;
}
}  // namespace

namespace {
// dst = a and b mixed, b weighing w of 256, with `set` or-ed in: the inner
// loop of the upscaler, four pixels at a time where SSE2 is there.
void mixRows(const quint32 *a, const quint32 *b, quint32 w, quint32 *dst, int count, quint32 set)
{
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i wb = _mm_set1_epi16(short(w)), wa = _mm_set1_epi16(short(256 - w));
    const __m128i bits = _mm_set1_epi32(int(set));
    for (; i + 4 <= count; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        // At most 255 * 256 per lane: the 16-bit products never overflow.
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wb)),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wb)),
                                          8);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_or_si128(_mm_packus_epi16(lo, hi), bits));
    }
#endif
    for (; i < count; ++i)
        dst[i] = mix256(a[i], b[i], w) | set;
}
}  // namespace

namespace {
// A source's rows stretched across the area's columns, each made once when
// first needed (a band of a large target reads few of them).
class StretchedRows {
public:
    // `slot` picks one of the thread's two row stores: they are kept from call
    // to call, as fresh megabytes for a whole screen cost more in page faults
    // than the scaling itself.
    StretchedRows(const QImage &source, const std::vector<Tap> &xs, int firstRow, int lastRow, int slot)
        : source_(source), xs_(xs), first_(firstRow), width_(int(xs.size())), rows_(stores()[slot])
    {
        rows_.resize(std::max(rows_.size(), std::size_t(lastRow - firstRow + 1) * xs.size()));
        made_.assign(std::size_t(lastRow - firstRow + 1), false);
        // Each pixel's weight in four 16-bit lanes, one for each channel.
        weights_.resize(xs.size() * 4);
        for (std::size_t i = 0; i < xs.size(); ++i)
            std::fill_n(weights_.begin() + std::ptrdiff_t(i * 4), 4, quint16(xs[i].weight));
    }
    const quint32 *row(int y)
    {
        const std::size_t r = std::size_t(y - first_);
        quint32 *line = rows_.data() + r * std::size_t(width_);
        if (!made_[r]) {
            stretch(reinterpret_cast<const quint32 *>(source_.constScanLine(y)), line);
            made_[r] = true;
        }
        return line;
    }

private:
    void stretch(const quint32 *src, quint32 *line) const
    {
        const Tap *xs = xs_.data();
        int i = 0;
#ifdef __SSE2__
        // Four pixels at a time. Scaled up, neighbours mostly read the same
        // two source pixels: then each is loaded once.
        const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256);
        for (; i + 4 <= width_; i += 4) {
            const Tap *t = xs + i;
            __m128i a, b;
            if (t[0].first == t[3].first && t[0].second == t[3].second) {
                a = _mm_set1_epi32(int(src[t[0].first]));
                b = _mm_set1_epi32(int(src[t[0].second]));
            } else {
                a = _mm_setr_epi32(int(src[t[0].first]), int(src[t[1].first]), int(src[t[2].first]),
                                   int(src[t[3].first]));
                b = _mm_setr_epi32(int(src[t[0].second]), int(src[t[1].second]), int(src[t[2].second]),
                                   int(src[t[3].second]));
            }
            const auto *w = reinterpret_cast<const __m128i *>(weights_.data() + std::size_t(i) * 4);
            const __m128i wbLo = _mm_loadu_si128(w), wbHi = _mm_loadu_si128(w + 1);
            const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), _mm_sub_epi16(whole, wbLo)),
                                                            _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wbLo)),
                                              8);
            const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), _mm_sub_epi16(whole, wbHi)),
                                                            _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), wbHi)),
                                              8);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(line + i), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < width_; ++i)
            line[i] = mix256(src[xs[i].first], src[xs[i].second], xs[i].weight);
    }

    const QImage &source_;
    const std::vector<Tap> &xs_;
    int first_, width_;
    std::vector<quint32> &rows_;
    std::vector<bool> made_;
    std::vector<quint16> weights_;
    static std::array<std::vector<quint32>, 2> &stores()
    {
        thread_local std::array<std::vector<quint32>, 2> kept;
        return kept;
    }
};

bool scalable(const QImage &source, const QImage &target)
{
    return !source.isNull() && !target.isNull() && source.depth() == 32 && target.depth() == 32;
}
}  // namespace

void scaleUpSmooth(const QImage &source, QImage &target, const QRect &area)
{
    const QRect out = area & target.rect();
    if (!scalable(source, target) || out.isEmpty())
        return;
    const std::vector<Tap> xs = taps(source.width(), target.width(), out.left(), out.right() + 1);
    const std::vector<Tap> ys = taps(source.height(), target.height(), out.top(), out.bottom() + 1);
    StretchedRows rows(source, xs, ys.front().first, ys.back().second, 0);
    const quint32 set = target.format() == QImage::Format_RGB32 ? 0xff000000u : 0u;
    for (int j = 0; j < out.height(); ++j) {
        const Tap &t = ys[std::size_t(j)];
        auto *dst = reinterpret_cast<quint32 *>(target.scanLine(out.top() + j)) + out.left();
        mixRows(rows.row(t.first), rows.row(t.second), t.weight, dst, out.width(), set);
    }
}

void mixImages(const QImage &first, const QImage &second, quint32 secondWeight, QImage &target, const QRect &area)
{
    if (first.size() != second.size() || first.depth() != 32 || second.depth() != 32)
        return;
    const QRect out = area.isNull() ? first.rect() : area & first.rect();
    if (target.width() < out.width() || target.height() < out.height() || target.format() != first.format())
        target = QImage(out.size().expandedTo(target.size()), first.format());
    target.setDevicePixelRatio(first.devicePixelRatio());
    const quint32 w = std::min<quint32>(secondWeight, 256);
    for (int y = out.top(); y <= out.bottom(); ++y)
        mixRows(reinterpret_cast<const quint32 *>(first.constScanLine(y)) + out.left(),
                reinterpret_cast<const quint32 *>(second.constScanLine(y)) + out.left(), w,
                reinterpret_cast<quint32 *>(target.scanLine(y - out.top())), out.width(), 0);
}

void mixPixels(const quint32 *a, const quint32 *b, quint32 secondWeight, quint32 *dst, int count)
{
    mixRows(a, b, std::min<quint32>(secondWeight, 256), dst, count, 0);
}

namespace {
#ifdef __SSE2__
// The same for four pixels, `a` holding each pixel's factor in both of its 16-bit halves.
inline __m128i byteMul4(__m128i x, __m128i a)
{
    const __m128i mask = _mm_set1_epi32(0x00ff00ff), half = _mm_set1_epi16(0x80);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(x, 8), a);
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(x, mask), a);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_andnot_si128(mask, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
    return _mm_or_si128(ag, rb);
}
#endif
}  // namespace

void tintPixels(const quint32 *src, quint32 color, quint32 *dst, int count)
{
    // color + src * (255 - its alpha) / 255 with the painter's rounding, so
    // the pixels match a fill of that colour exactly.
    const quint32 rest = 255 - qAlpha(color);
    int i = 0;
#ifdef __SSE2__
    const __m128i a = _mm_set1_epi16(short(rest)), c = _mm_set1_epi32(int(color));
    for (; i + 4 <= count; i += 4) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_add_epi32(c, byteMul4(x, a)));
    }
#endif
    for (; i < count; ++i)
        dst[i] = color + byteMul(src[i], rest);
}

void drawMixedAligned(QPainter &p, const QPointF &topLeft, const QImage &first, const QImage &second,
                      quint32 secondWeight, QImage &scratch)
{
    QPoint offset;
    QRect area;
    const double scale = second.devicePixelRatio();
    QImage *target = first.size() == second.size() && first.format() == QImage::Format_ARGB32_Premultiplied &&
                             second.format() == first.format()
                         ? rawTarget(p, scale, QRectF(topLeft, QSizeF(second.size()) / scale), offset, area)
                         : nullptr;
    if (!target) {
        mixImages(first, second, secondWeight, scratch);
        drawAligned(p, topLeft, scratch);
        return;
    }
    // Where drawAligned puts it: the nearest whole device pixel.
    const QPointF at = p.deviceTransform().map(topLeft);
    const QPoint corner(qRound(at.x()), qRound(at.y()));
    area &= QRect(corner, second.size()) & target->rect();
    const quint32 w = std::min<quint32>(secondWeight, 256);
    std::vector<quint32> row(std::size_t(std::max(0, area.width())));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int sy = y - corner.y(), sx = area.left() - corner.x();
        mixRows(reinterpret_cast<const quint32 *>(first.constScanLine(sy)) + sx,
                reinterpret_cast<const quint32 *>(second.constScanLine(sy)) + sx, w, row.data(), area.width(), 0);
        // Laid over the frame as the painter blends a premultiplied image.
        auto *out = reinterpret_cast<quint32 *>(target->scanLine(y)) + area.left();
        int i = 0;
#ifdef __SSE2__
        for (; i + 4 <= area.width(); i += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row.data() + i));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(out + i));
            __m128i rest = _mm_srli_epi32(_mm_xor_si128(s, _mm_set1_epi32(-1)), 24);
            rest = _mm_or_si128(rest, _mm_slli_epi32(rest, 16));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_add_epi32(s, byteMul4(d, rest)));
        }
#endif
        for (; i < area.width(); ++i)
            out[i] = row[std::size_t(i)] + byteMul(out[i], 255 - qAlpha(row[std::size_t(i)]));
    }
}

QImage *rawTarget(QPainter &p, double scale, const QRectF &points, QPoint &offset, QRect &area)
{
    QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || p.opacity() < 1 ||
        (p.compositionMode() != QPainter::CompositionMode_SourceOver &&
         p.compositionMode() != QPainter::CompositionMode_Source))
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    // A shared image would be copied by the write, away from the painter.
    if (image->depth() != 32 || !image->isDetached() ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied &&
         image->format() != QImage::Format_ARGB32))
        return nullptr;
    const QTransform t = p.deviceTransform();
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    if (t.type() > QTransform::TxScale || std::abs(t.m11() - scale) > 1e-9 || std::abs(t.m22() - scale) > 1e-9 ||
        !whole(t.dx()) || !whole(t.dy()))
        return nullptr;
    if (p.hasClipping() && p.clipRegion().rectCount() > 1)
        return nullptr;
    // A rectangle clip takes the device pixels whose edges lie nearest to
    // its own, halfway rounded up. The clip comes back through the inverse
    // transform: an edge a hair below halfway (a pixel ratio of 1.5) is halfway.
    const QRectF clip = t.mapRect(p.hasClipping() ? p.clipBoundingRect() & points : points);
    const auto nearest = [](double v) { return int(std::floor(v + 0.5 + 1e-6)); };
    area = QRect(QPoint(nearest(clip.left()), nearest(clip.top())),
                 QPoint(nearest(clip.right()) - 1, nearest(clip.bottom()) - 1));
    const QRegion system = engine->systemClip();
    if (!system.isEmpty()) {
        if (system.rectCount() > 1)
            return nullptr;
        area &= system.boundingRect();
    }
    area &= image->rect();
    offset = QPoint(int(std::round(t.dx())), int(std::round(t.dy())));
    return image;
}

void blurImage(QImage &image, double sigma)
{
    if (sigma < 0.5 || image.isNull())
        return;
    if (image.format() == QImage::Format_Alpha8 || image.format() == QImage::Format_Grayscale8) {
        blurPlanes<1>(image, blurRadius(sigma));
        return;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blurPlanes<4>(image, blurRadius(sigma));
}

void drawAligned(QPainter &p, const QPointF &topLeft, const QImage &image)
{
    const QTransform world = p.worldTransform();
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (world.type() > QTransform::TxScale || world.m11() <= 0 || std::abs(world.m11() - world.m22()) > 1e-9 ||
        std::abs(world.m11() * dpr - image.devicePixelRatio()) > 1e-9) {
        p.drawImage(topLeft, image);
        return;
    }
    const QPointF d = world.map(topLeft) * dpr;
    p.save();
    p.setWorldTransform(QTransform());
    p.drawImage(QRectF(QPointF(qRound(d.x()), qRound(d.y())) / dpr, QSizeF(image.size()) / dpr), image);
    p.restore();
}

}  // namespace SceneKit
