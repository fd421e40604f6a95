#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"

#include <QElapsedTimer>
#include <QHash>

#include "design/Buttons.h"
#include "design/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>
#include <cstring>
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

void scaleUpSmooth(const QImage &source, QImage &target, const QRect &area)
{
    if (source.isNull() || target.isNull() || source.depth() != 32 || target.depth() != 32)
        return;
    const QRect out = area & target.rect();
    if (out.isEmpty())
        return;
    const int sw = source.width(), sh = source.height();
    const std::vector<Tap> xs = taps(sw, target.width(), out.left(), out.right() + 1);
    const std::vector<Tap> ys = taps(sh, target.height(), out.top(), out.bottom() + 1);
    // The source rows the area reads stretched across it, each made once
    // when first needed (a band of a large target reads few of them).
    const int width = out.width();
    const int firstRow = ys.front().first;
    const std::size_t rowCount = std::size_t(ys.back().second - firstRow + 1);
    std::vector<quint32> rows(rowCount * std::size_t(width));
    std::vector<bool> made(rowCount, false);
    const auto row = [&](int y) -> const quint32 * {
        const std::size_t r = std::size_t(y - firstRow);
        quint32 *line = rows.data() + r * std::size_t(width);
        if (!made[r]) {
            const auto *src = reinterpret_cast<const quint32 *>(source.constScanLine(y));
            for (int i = 0; i < width; ++i)
                line[i] = mix256(src[xs[std::size_t(i)].first], src[xs[std::size_t(i)].second], xs[std::size_t(i)].weight);
            made[r] = true;
        }
        return line;
    };
    const bool opaque = target.format() == QImage::Format_RGB32;
    for (int j = 0; j < out.height(); ++j) {
        const Tap &t = ys[std::size_t(j)];
        const quint32 *a = row(t.first);
        const quint32 *b = row(t.second);
        auto *dst = reinterpret_cast<quint32 *>(target.scanLine(out.top() + j)) + out.left();
        mixRows(a, b, t.weight, dst, width, opaque ? 0xff000000u : 0u);
    }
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

double easeInOut(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double spring(double t, double response, double damping)
{
    if (t <= 0)
        return 0;
    const double w = 2.0 * M_PI / response;
    const double wd = w * std::sqrt(std::max(1e-6, 1.0 - damping * damping));
    const double v = 1.0 - std::exp(-damping * w * t) * (std::cos(wd * t) + damping * w / wd * std::sin(wd * t));
    return t > response * 3 ? 1.0 : v;
}

double pulse(double seconds, double halfPeriod)
{
    if (seconds <= 0)
        return 0;
    const double phase = std::fmod(seconds / halfPeriod, 2.0);
    return easeInOut(phase <= 1.0 ? phase : 2.0 - phase);
}

QFont tracked(QFont font, double tracking)
{
    setTracking(font, tracking);
    return font;
}

void drawCentredLine(QPainter &p, const QPointF &centre, const QString &text, const QFont &font, const QColor &color)
{
    const QFontMetricsF fm(font);
    // Letter spacing adds after the last letter too; take it off to centre the ink.
    const double w = fm.horizontalAdvance(text) - font.letterSpacing();
    p.setFont(font);
    p.setPen(color);
    p.drawText(QPointF(centre.x() - w / 2.0, centre.y() + (fm.ascent() - fm.descent()) / 2.0), text);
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

void DigitFace::configure(const QFont &font, const QColor &color, std::optional<Shadow> shadow, double scale)
{
    const QString key = font.key() + color.name(QColor::HexArgb) +
                        (shadow ? shadow->color.name(QColor::HexArgb) + QString::number(shadow->radius) +
                                      QString::number(shadow->offset.x()) + QString::number(shadow->offset.y())
                                : QString()) +
                        QString::number(scale);
    if (key == key_)
        return;
    key_ = key;
    font_ = font;
    color_ = color;
    shadow_ = shadow;
    scale_ = scale;
    glyphs_.clear();
    const QFontMetricsF fm(font_);
    cell_ = 0;
    for (QChar c = u'0'; c <= u'9'; c = QChar(c.unicode() + 1))
        cell_ = std::max(cell_, fm.horizontalAdvance(c));
    cell_ += font_.letterSpacing();
    ascent_ = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent();
    height_ = fm.height();
}

double DigitFace::charWidth(QChar c) const
{
    if (c.isDigit())
        return cell_;
    return QFontMetricsF(font_).horizontalAdvance(c) + font_.letterSpacing();
}

QSizeF DigitFace::textSize(const QString &text) const
{
    double w = 0;
    for (QChar c : text)
        w += charWidth(c);
    return {std::max(0.0, w - font_.letterSpacing()), ascent_};
}

const DigitFace::Glyph &DigitFace::glyph(QChar c)
{
    auto it = glyphs_.find(c);
    if (it != glyphs_.end())
        return *it;
    const QFontMetricsF fm(font_);
    const double w = charWidth(c);
    const double pad = shadow_ ? shadow_->radius * 1.5 + std::abs(shadow_->offset.y()) + 2 : 2;
    const QSizeF logical(w + 2 * pad, fm.height() + 2 * pad);
    // Painted in device pixels with the scale on the painter, and given its
    // pixel ratio only afterwards: a painter never shrinks by a ratio below 1.
    QImage img((logical * scale_).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const double advance = fm.horizontalAdvance(c);
    const QPointF base(pad + (w - font_.letterSpacing() - advance) / 2.0, pad + fm.ascent());
    if (shadow_) {
        // The shadow is one colour: its coverage is blurred alone (a quarter
        // of the work of four channels) and coloured afterwards.
        QImage mask(img.size(), QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter sp(&mask);
            sp.setRenderHint(QPainter::TextAntialiasing);
            sp.scale(scale_, scale_);
            sp.setFont(font_);
            sp.setPen(Qt::black);
            sp.drawText(base + shadow_->offset, QString(c));
        }
        blurImage(mask, shadow_->radius / 2.0 * scale_);
        QImage sh(img.size(), QImage::Format_ARGB32_Premultiplied);
        sh.fill(shadow_->color);
        {
            QPainter sp(&sh);
            sp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            sp.drawImage(0, 0, mask);
        }
        QPainter ip(&img);
        ip.drawImage(QPointF(0, 0), sh);
    }
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::TextAntialiasing);
        ip.scale(scale_, scale_);
        ip.setFont(font_);
        ip.setPen(color_);
        ip.drawText(base, QString(c));
    }
    img.setDevicePixelRatio(scale_);
    // The cell's top left is at the text's cap top.
    Glyph g{img, QPointF(-pad, -(pad + fm.ascent() - ascent_)), w};
    return *glyphs_.insert(c, g);
}

void DigitFace::draw(QPainter &p, const QPointF &centre, const QString &text, const QString &previous,
                     double progress)
{
    const bool animate = progress < 1.0 && !previous.isEmpty() && previous != text;
    const auto blit = [&](const QPointF &at, const QImage &image) { drawAligned(p, at, image); };
    const auto place = [&](const QString &t, const QString &other, bool incoming) {
        const QSizeF size = textSize(t);
        double x = centre.x() - size.width() / 2.0;
        const double top = centre.y() - ascent_ / 2.0;
        // Characters are compared from the right, where the seconds change.
        const int shift = int(other.size()) - int(t.size());
        for (int i = 0; i < t.size(); ++i) {
            const QChar c = t.at(i);
            const int j = i + shift;
            const bool changed = !animate ? false : (j < 0 || j >= other.size() || other.at(j) != c);
            const Glyph &g = glyph(c);
            if (!changed) {
                if (incoming || !animate)
                    blit(QPointF(x, top) + g.origin, g.image);
            } else {
                const double travel = ascent_ * 0.45;
                const double dy = incoming ? (1.0 - progress) * travel : -progress * travel;
                const double opacity = incoming ? progress : 1.0 - progress;
                const double old = p.opacity();
                p.setOpacity(old * std::clamp(opacity, 0.0, 1.0));
                blit(QPointF(x, top + dy) + g.origin, g.image);
                p.setOpacity(old);
            }
            x += charWidth(c);
        }
    };
    if (animate)
        place(previous, text, false);
    place(text, animate ? previous : text, true);
}

QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &rect)
{
    QPolygonF in = polygon, out;
    const auto cut = [&](auto inside, auto cross) {
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF a = in[i], b = in[(i + 1) % in.size()];
            if (inside(a)) {
                out << a;
                if (!inside(b))
                    out << cross(a, b);
            } else if (inside(b)) {
                out << cross(a, b);
            }
        }
        std::swap(in, out);
    };
    const auto atX = [](double x) {
        return [x](const QPointF &a, const QPointF &b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    const auto atY = [](double y) {
        return [y](const QPointF &a, const QPointF &b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    cut([&](const QPointF &q) { return q.x() >= rect.left(); }, atX(rect.left()));
    cut([&](const QPointF &q) { return q.x() <= rect.right(); }, atX(rect.right()));
    cut([&](const QPointF &q) { return q.y() >= rect.top(); }, atY(rect.top()));
    cut([&](const QPointF &q) { return q.y() <= rect.bottom(); }, atY(rect.bottom()));
    return in;
}

QSizeF screenButtonSize(const QString &title, bool compact, double minWidth)
{
    // The design system's button decides its own size; asked once per face.
    static QHash<QString, QSizeF> cache;
    const QString key = title + QLatin1Char('/') + QString::number(compact) + QLatin1Char('/') + QString::number(minWidth);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const IndigoScreenButton button(title, IndigoScreenButtonKind::primary, compact,
                                        minWidth > 0 ? std::optional<qreal>(minWidth) : std::nullopt);
        it = cache.insert(key, QSizeF(button.sizeHint()));
    }
    return *it;
}

void paintScreenButton(QPainter &p, const QRectF &rect, const QString &title, SceneControl::Style style, bool compact,
                       const ScenePalette &palette, bool enabled, const QColor &outline)
{
    IndigoScreenButton button(title,
                              style == SceneControl::Style::primary ? IndigoScreenButtonKind::primary
                                                                    : IndigoScreenButtonKind::secondary,
                              compact);
    button.setOutline(outline);
    button.setAttribute(Qt::WA_DontShowOnScreen);
    button.resize(rect.size().toSize());
    button.setEnabled(enabled);
    setBrandPalette(&button, palette);
    p.save();
    p.translate(rect.topLeft());
    button.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.restore();
}

QFont linkFont()
{
    QFont f = bodyFont(14, QFont::Normal);
    f.setUnderline(true);
    return f;
}

void paintLinkButton(QPainter &p, const QRectF &rect, const QString &title, bool hovered, bool enabled,
                     const QColor &color)
{
    p.save();
    if (!enabled)
        p.setOpacity(p.opacity() * 0.4);
    p.setFont(linkFont());
    p.setPen(hovered ? DesignColors::ivory() : color.isValid() ? color : DesignColors::muted());
    p.drawText(rect, Qt::AlignCenter, title);
    p.restore();
}

namespace {
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor &color, std::initializer_list<QColor> backgrounds, double ratio)
{
    const QColor ivory = DesignColors::ivory();
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor c = QColor::fromRgbF(float(color.redF() + (ivory.redF() - color.redF()) * t),
                                          float(color.greenF() + (ivory.greenF() - color.greenF()) * t),
                                          float(color.blueF() + (ivory.blueF() - color.blueF()) * t));
        bool enough = true;
        for (const QColor &b : backgrounds)
            enough = enough && contrastRatio(c, b) >= ratio;
        if (enough)
            return c;
    }
    return ivory;
}

void paintPulsingDot(QPainter &p, const QPointF &centre, const QColor &color, double seconds)
{
    const double k = pulse(seconds, 1.1);
    const double r = 4.0 * (1.0 + 0.45 * k);
    const double glowOpacity = 0.35 + 0.6 * k;
    const double glowRadius = 4.0 + 10.0 * k;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(p.opacity() * (0.55 + 0.45 * k));
    QRadialGradient glow(centre, r + glowRadius);
    QColor c = color;
    c.setAlphaF(glowOpacity * 0.8);
    glow.setColorAt(0, c);
    glow.setColorAt(r / (r + glowRadius), c);
    c.setAlphaF(0);
    glow.setColorAt(1, c);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, r + glowRadius, r + glowRadius);
    p.setBrush(color);
    p.drawEllipse(centre, r, r);
    p.restore();
}

void paintRoundedShadow(QPainter &p, const QRectF &rect, double radius, const QColor &color, double blur,
                        const QPointF &offset)
{
    static QHash<QString, QImage> cache;
    const double quarter = 0.5;  // drawn at half resolution, scaled up
    const QString key = QStringLiteral("%1x%2/%3/%4/%5")
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(radius)
                            .arg(color.name(QColor::HexArgb))
                            .arg(blur);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const double pad = blur * 1.5;
        const QSizeF full(rect.width() + 2 * pad, rect.height() + 2 * pad);
        QImage img((full * quarter).toSize(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.scale(quarter, quarter);
            ip.setPen(Qt::NoPen);
            ip.setBrush(color);
            ip.drawRoundedRect(QRectF(pad, pad, rect.width(), rect.height()), radius, radius);
        }
        blurImage(img, blur / 2.0 * quarter);
        if (cache.size() > 16)
            cache.clear();
        it = cache.insert(key, img);
    }
    const double pad = blur * 1.5;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect.topLeft() + offset - QPointF(pad, pad), rect.size() + QSizeF(2 * pad, 2 * pad)), *it);
    p.restore();
}

}  // namespace SceneKit

#include <QTextLayout>

namespace SceneKit {
QStringList wrapLines(const QString &text, const QFont &font, double width, int maxLines)
{
    QString plain = text;
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextLayout layout(plain, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    int consumed = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            const QString rest = plain.mid(line.textStart());
            lines.append(QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width));
            consumed = int(plain.size());
            break;
        }
        lines.append(plain.mid(line.textStart(), line.textLength()).trimmed());
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    (void)consumed;
    return lines;
}
}  // namespace SceneKit

namespace SlowLayerRate {
namespace {
struct Entry {
    double ms = 0;
    double clock = 0;
    bool inParts = false;  // remade a small part every frame: never in another layer's way
};
struct State {
    QHash<const void *, Entry> layers;
    // Painting time per second of the clock: the second being counted and the one before.
    double second = -1e18;
    double paint = 0, remake = 0;
    double lastPaint = 0, lastRemake = 0;
    void count(double clock, double paintMs, double remakeMs)
    {
        const double s = std::floor(clock);
        if (s != second) {
            const bool next = s == second + 1;
            lastPaint = next ? paint : 0;
            lastRemake = next ? remake : 0;
            paint = remake = 0;
            second = s;
        }
        paint += paintMs;
        remake += remakeMs;
    }
};
State &state()
{
    static State s;
    return s;
}
constexpr double kSameFrame = 0.012;  // seconds: remakes closer than this land in one display frame
}  // namespace

double interval(double baseInterval)
{
    const State &st = state();
    double latest = -1e18;
    for (const Entry &e : st.layers)
        latest = std::max(latest, e.clock);
    double total = 0;
    for (const Entry &e : st.layers)
        if (latest - e.clock < 1.0)
            total += e.ms;
    // The frames themselves come first: the remakes get what the last second's
    // frames left of 80 % of the main thread, and never more than a quarter of it.
    const double frames = std::max(0.0, st.lastPaint - st.lastRemake);
    const double budget = std::clamp(800.0 - frames, 1.0, 250.0);
    // Never fewer than two remakes a second.
    return std::clamp(total / budget, baseInterval, 0.5);
}

bool due(const void *layer, double lastClock, double clock, double baseInterval)
{
    if (std::abs(clock - lastClock) < interval(baseInterval))
        return false;
    // One slow layer per display frame: the others wait for the next.
    for (auto it = state().layers.cbegin(); it != state().layers.cend(); ++it)
        if (it.key() != layer && !it->inParts && std::abs(clock - it->clock) < kSameFrame)
            return false;
    return true;
}

void report(const void *layer, double milliseconds, double clock, double share)
{
    Entry &e = state().layers[layer];
    // What a whole remake costs, smoothed, so one slow remake does not halve the rate at once.
    const double whole = milliseconds / std::clamp(share, 0.01, 1.0);
    e.ms = e.ms > 0 ? 0.7 * e.ms + 0.3 * whole : whole;
    e.inParts = share < 1;
    e.clock = clock;
    state().count(clock, 0, milliseconds);
}

void reportPaint(double milliseconds, double clock) { state().count(clock, milliseconds, 0); }

void forget(const void *layer) { state().layers.remove(layer); }

void reset() { state() = State(); }
}  // namespace SlowLayerRate
