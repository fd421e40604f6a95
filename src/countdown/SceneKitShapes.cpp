// Shapes: clipped polygons, the screen's buttons, the pulsing dot and soft shadows.

#include "countdown/SceneKit.h"

#include "design/Buttons.h"
#include "design/Fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace SceneKit {

// Clips against the rectangle's four sides in turn, each pass taking the last one's outline as
// input. The outline is closed without a repeated first point, and an empty polygon, or one wholly
// beyond a side, comes back empty.
QPolygonF clippedTo(const QPolygonF &polygon, const QRectF &rect)
{
    QPolygonF in = polygon, out;
    const auto cut = [&](auto inside, auto cross) {
        out.clear();
        for (qsizetype i = 0; i < in.size(); ++i) {
            // The modulo pairs the last corner with the first, so the closing edge is clipped as
            // well.
            const QPointF a = in[i], b = in[(i + 1) % in.size()];
            if (inside(a)) {
                out << a;
                // An edge going out adds its start and the crossing; one coming in adds just the
                // crossing, since its end is added as the start of the next edge.
                if (!inside(b))
                    out << cross(a, b);
            } else if (inside(b)) {
                out << cross(a, b);
            }
        }
        std::swap(in, out);
    };
    const auto atX = [](double x) {
        // Called just for edges whose ends lie on different sides of the cut, so b.x() - a.x() is
        // not zero. With x = 0, the edge (-2, 0) to (2, 4) crosses at y = 0 + 4 * 2 / 4 = 2.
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
    // Whatever changes the size has to be in this key, because an entry stays for the life of the
    // process. Building a button on a miss makes this a call for the GUI thread.
    const QString key = title + QLatin1Char('/') + QString::number(compact) + QLatin1Char('/') + QString::number(minWidth);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // A minWidth of 0 or less means that no minimum is passed on.
        const IndigoScreenButton button(title, IndigoScreenButtonKind::primary, compact,
                                        minWidth > 0 ? std::optional<qreal>(minWidth) : std::nullopt);
        it = cache.insert(key, QSizeF(button.sizeHint()));
    }
    return *it;
}

// Sets up a throwaway widget and renders it into the scene, so the painted button looks like the
// real one. Any style but primary is drawn as secondary.
void paintScreenButton(QPainter &p, const QRectF &rect, const QString &title, SceneControl::Style style, bool compact,
                       const ScenePalette &palette, bool enabled, const QColor &outline)
{
    IndigoScreenButton button(title,
                              style == SceneControl::Style::primary ? IndigoScreenButtonKind::primary
                                                                    : IndigoScreenButtonKind::secondary,
                              compact);
    button.setOutline(outline);
    button.setAttribute(Qt::WA_DontShowOnScreen);
    // Widgets have whole sizes, so a fractional rect is rounded here, while its position keeps the
    // fraction through the translation below.
    button.resize(rect.size().toSize());
    button.setEnabled(enabled);
    setBrandPalette(&button, palette);
    p.save();
    p.translate(rect.topLeft());
    // DrawChildren without DrawWindowBackground leaves out the widget's own window fill, so the
    // scene behind the button stays visible around its shape.
    button.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.restore();
}

// paintLinkButton draws with this very font, so a title measured with it takes the same width when
// painted.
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
    // Multiplied rather than set, so a link inside a scene that is fading keeps fading with it.
    if (!enabled)
        p.setOpacity(p.opacity() * 0.4);
    p.setFont(linkFont());
    // Hover wins over the caller's colour, and an invalid QColor stands for the muted default.
    p.setPen(hovered ? DesignColors::ivory() : color.isValid() ? color : DesignColors::muted());
    drawText(p, rect, Qt::AlignCenter, title);
    p.restore();
}

void paintPulsingDot(QPainter &p, const QPointF &centre, const QColor &color, double seconds)
{
    // With k = 0 the dot has radius 4, reach 8, glow 0.28 and opacity 0.55; with k = 1 they are
    // 5.8, 19.8, 0.76 and 1.
    const double k = pulse(seconds, 1.1);
    const double r = 4.0 * (1.0 + 0.45 * k);
    const double reach = r + 4.0 + 10.0 * k;  // the glow's outer radius
    const double glow = (0.35 + 0.6 * k) * 0.8;
    const double opacity = 0.55 + 0.45 * k;
    // Skips the work for a dot outside the clip, with a margin of one point for antialiased edges.
    // Without a clip the dot is drawn in any case.
    if (p.hasClipping() && !p.clipBoundingRect().intersects(QRectF(centre - QPointF(reach + 1, reach + 1),
                                                                   QSizeF(2 * reach + 2, 2 * reach + 2))))
        return;
    const QTransform world = p.worldTransform();
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The hand-made image below measures distance with a single scale s, so it needs an upright,
    // unmirrored transform with equal scales on both axes.
    if (world.type() > QTransform::TxScale || world.m11() <= 0 || std::abs(world.m11() - world.m22()) > 1e-9) {
        // Turned: the painter fills the two circles.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(p.opacity() * opacity);
        QRadialGradient g(centre, reach);
        QColor c = color;
        c.setAlphaF(glow);
        g.setColorAt(0, c);
        // The glow keeps its full strength up to the dot's edge, the same profile as the per-pixel
        // formula below.
        g.setColorAt(r / reach, c);
        c.setAlphaF(0);
        g.setColorAt(1, c);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(centre, reach, reach);
        p.setBrush(color);
        p.drawEllipse(centre, r, r);
        p.restore();
        return;
    }
    // A few hundred pixels worked out by hand and blended as one image: the
    // painter would fill two antialiased circles span by span, and hand the
    // spans to worker threads, for every dot of every frame.
    const double s = world.m11() * dpr;  // device pixels per point
    // The world transform leaves out the device pixel ratio, so it is multiplied in to get real
    // device pixels.
    const QPointF d = world.map(centre) * dpr;
    const QRect box = QRectF(d - QPointF(reach * s + 1, reach * s + 1), QSizeF(2 * reach * s + 2, 2 * reach * s + 2))
                          .toAlignedRect();
    static thread_local QImage sprite;
    // The buffer is kept per thread and just grows, in both directions at once, so dots of
    // changing size do not reallocate it. Pixels beyond box may be left from an earlier dot, which
    // is why the draw below names its source rectangle.
    if (sprite.width() < box.width() || sprite.height() < box.height())
        sprite = QImage(box.size().expandedTo(sprite.size()), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = color.rgb();
    const double core = color.alphaF();
    for (int y = 0; y < box.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sprite.scanLine(y));
        // Taken at the pixel's centre, hence the 0.5, and turned back into points so that it
        // compares with r and reach.
        const double dy = (box.top() + y + 0.5 - d.y()) / s;
        for (int x = 0; x < box.width(); ++x) {
            const double dx = (box.left() + x + 0.5 - d.x()) / s;
            const double dist = std::sqrt(dx * dx + dy * dy);
            // The glow: flat out to the dot's edge, then fading to nothing at its reach.
            const double g = dist <= r ? glow : dist >= reach ? 0.0 : glow * (reach - dist) / (reach - r);
            // The dot over it, its edge antialiased over one device pixel.
            const double a = core * std::clamp((r - dist) * s + 0.5, 0.0, 1.0);
            // The dot is laid over the glow, then both are faded together. Where a = 0 and g =
            // 0.28, an opacity of 0.55 gives 0.154.
            const double alpha = opacity * (a + g * (1.0 - a));
            // The format is premultiplied, so the colour channels are scaled by alpha too; adding
            // 0.5 rounds to the nearest value.
            line[x] = qRgba(int(qRed(rgb) * alpha + 0.5), int(qGreen(rgb) * alpha + 0.5), int(qBlue(rgb) * alpha + 0.5),
                            int(255 * alpha + 0.5));
        }
    }
    p.save();
    // The box is already in device pixels. The painter still applies the device pixel ratio by
    // itself, so the target is divided by it: at ratio 2 a box at (40, 60) is drawn at (20, 30).
    p.setWorldTransform(QTransform());
    p.drawImage(QRectF(QPointF(box.topLeft()) / dpr, QSizeF(box.size()) / dpr), sprite,
                QRectF(QPointF(0, 0), QSizeF(box.size())));
    p.restore();
}

void paintRoundedShadow(QPainter &p, const QRectF &rect, double radius, const QColor &color, double blur,
                        const QPointF &offset)
{
    static QHash<QString, QImage> cache;
    const double quarter = 0.5;  // drawn at half resolution, scaled up
    // The offset is not part of the key, because it just moves the finished picture when it is
    // drawn.
    const QString key = QStringLiteral("%1x%2/%3/%4/%5")
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(radius)
                            .arg(color.name(QColor::HexArgb))
                            .arg(blur);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Room on each side for the blur to spread. A 200 x 100 rect with blur 20 gets pad 30, so
        // 260 x 160 in full and an image of 130 x 80.
        const double pad = blur * 1.5;
        const QSizeF full(rect.width() + 2 * pad, rect.height() + 2 * pad);
        QImage img((full * quarter).toSize(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            // The inner block ends this painter before blurImage works on the pixels.
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.scale(quarter, quarter);
            ip.setPen(Qt::NoPen);
            ip.setBrush(color);
            ip.drawRoundedRect(QRectF(pad, pad, rect.width(), rect.height()), radius, radius);
        }
        // The blur is scaled like the picture: blur 20 gives 20 / 2 * 0.5 = 5 image pixels.
        blurImage(img, blur / 2.0 * quarter);
        // Emptied before the insert, so the map holds at most 17 pictures and the new iterator
        // stays valid.
        if (cache.size() > 16)
            cache.clear();
        it = cache.insert(key, img);
    }
    const double pad = blur * 1.5;
    p.save();
    // The half-size picture is stretched to twice its size, which would show blocks without
    // smoothing.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect.topLeft() + offset - QPointF(pad, pad), rect.size() + QSizeF(2 * pad, 2 * pad)), *it);
    p.restore();
}

}  // namespace SceneKit
