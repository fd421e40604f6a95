/*
 * Draws a flat picture of digits as if turned about its vertical axis and seen in perspective,
 * over a shadow that is only squeezed sideways. The images must be set first; the digits are kept
 * column by column with the extent of their ink. Painting works out the affected device pixels,
 * fills a reused buffer with the shadow, blends the digits over it one output column at a time,
 * and hands the buffer to the painter. Pixels stay premultiplied throughout, which the blending
 * relies on.
 */
#include "countdown/CoinFace.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Each 8-bit channel of a and b mixed, b weighing w of 256.
inline quint32 mixColumns(quint32 a, quint32 b, quint32 w)
{
    // Two channels are worked on at once, each in its own 16 bits. The weights add up to 256, so a
    // sum is at most 255 * 256 and can't carry into its neighbour; 0 mixed with 255 at w = 128
    // gives 127.
    const quint32 v = 256 - w;
    return ((((a & 0x00ff00ffu) * v + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu) |
           ((((a >> 8) & 0x00ff00ffu) * v + ((b >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u);
}

// Each 8-bit channel of x times f / 255, rounded.
inline quint32 times255(quint32 x, quint32 f)
{
    quint32 rb = (x & 0x00ff00ffu) * f;
    // Adding the product's own high byte and 128 before the shift divides by 255 with rounding:
    // 255 * 128 is 32640, plus 127 and 128 is 32895, which shifts down to 128.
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
    // A column without ink keeps top = height and end = 0, so paint skips it. Ink in rows 3 to 7
    // gives top 3 and end 8.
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
        // The nearer side has w below 1 and grows; the lower limit keeps the division finite and
        // positive. At 60 degrees, depth 200 and width 100, w is about 0.78 and 1.22, putting the
        // edges near -31.9 and 20.6.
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
    // False means nothing was drawn, because the transform rotates, shears or mirrors and output
    // columns would no longer match source columns. A face seen edge-on or an empty area returns
    // true, as there is nothing to show.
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
    // The buffer only grows, so it can be wider than the area and hold older pixels: rows are
    // stepped by its own stride, and the shadow pass must write each of the w * h pixels, clear
    // ones included.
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
    // Two spare entries let rows -1 and height be read as clear neighbours of the ink.
    mixed_.resize(std::size_t(digits_.height) + 2);
    for (int i = 0; i < w; ++i) {
        const double seen = (area.left() + i + 0.5 - cx) / sx;
        // Solving seen = u c / (1 + u s) for u gives seen / q, and g becomes c / q. With c = 0.5
        // and s = 0.00433, seen = 20.55 gives q = 0.411, u = 50 and g = 1.22.
        const double q = c - seen * s;
        if (q <= 1e-6)
            continue;
        const double u = seen / q, grow = c / q;
        const double fx = (u + digits_.size.width() / 2) * kx - 0.5;
        if (!(fx > -1.0 && fx < digits_.width))
            continue;
        const int c0 = int(std::floor(fx));
        // The weight can round up to 256, which takes the right-hand column alone; fx = 2.75 gives
        // c0 = 2 and wx = 192.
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
        // Output starts where the source reaches top - 1, since interpolation blends in row top
        // from there on. With top = 10, base = 4 and scaleY = 0.5 that is output row 10.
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
            // The upper eight bits of the fraction weigh the next row: fy = 229376 is row 3.5, so
            // k = 3 and the weight is 128.
            const quint32 d = d0 == d1 ? d0 : mixColumns(d0, d1, quint32(fy >> 8) & 0xffu);
            // An opaque pixel replaces the shadow; a partly clear one is added to what it lets
            // through, 127/255 of the shadow for an alpha of 128.
            if (d >= 0xff000000u)
                *o = d;
            else if (d)
                *o = d + times255(*o, 255 - (d >> 24));
        }
    }
    p.save();
    // Drawn pixel for pixel, whatever the device's pixel ratio.
    p.resetTransform();
    // After the reset only the device's own scaling is left, and its inverse cancels that, so
    // area's device coordinates apply as they are.
    p.setWorldTransform(p.deviceTransform().inverted());
    p.drawImage(QRectF(area.topLeft(), QSizeF(w, h)), out_, QRectF(0, 0, w, h));
    p.restore();
    return true;
}
