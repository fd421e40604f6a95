#include "menubar/MenuBarIcon.h"

#include "design/Colors.h"
#include "design/Symbols.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage draw(std::optional<bool> isPaused, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A one-pixel inset keeps the tile's edge off the panel's own pixels at 16 px.
    const QRectF tile = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor fill = !isPaused ? rgbColor(0x16171F) : *isPaused ? rgbColor(0x5F6070) : rgbColor(0x4549E0);
    QPainterPath shape;
    shape.addRoundedRect(tile, size * 0.28, size * 0.28);
    p.fillPath(shape, fill);
    const QColor mark = isPaused ? rgbColor(0xFFFFFF) : rgbColor(0x9FCFB8);
    const qreal markSize = size * (isPaused.value_or(false) ? 0.74 : 0.78);
    const QRectF box(tile.center() - QPointF(markSize / 2, markSize / 2), QSizeF(markSize, markSize));
    if (isPaused.value_or(false))
        Symbols::paint(p, QStringLiteral("moon.zzz.fill"), box, mark);
    else
        Symbols::bell(p, box, mark);
    return image;
}

}  // namespace

namespace MenuBarIcon {

QImage image(std::optional<bool> isPaused, int size)
{
    static QHash<int, QImage> cache;
    size = std::clamp(size, 1, 1024);
    const int key = size * 4 + (isPaused ? (*isPaused ? 1 : 2) : 3);
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, draw(isPaused, size));
    return it->copy();
}

QIcon trayIcon(bool isPaused)
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(image(isPaused, size)));
    return icon;
}

}  // namespace MenuBarIcon
