// Shapes: clipped polygons, the screen's buttons, the pulsing dot and soft shadows.

#include "countdown/SceneKit.h"

#include "design/Buttons.h"
#include "design/Fonts.h"

#include <QPainter>

#include <cmath>

namespace SceneKit {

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
