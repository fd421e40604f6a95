/*
 * Draws the tray icon's variants in code and hands them to Qt at the sizes it asks for. A request
 * reaches the icon engine as paint() or pixmap(), goes on to MenuBarIcon::image(), and comes to
 * draw() only when the cache has no picture for that variant and size. The engine stores just the
 * paused flag, so its clones share the one cache.
 */
#include "menubar/MenuBarIcon.h"

#include "design/Colors.h"
#include "design/Symbols.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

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
    // Radius and mark are fractions of the size, which keeps the proportions the same at each
    // size: at 32 pixels the radius is 8.96 and the bell's box 24.96.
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

constexpr int kPanelSizes[] = {16, 22, 24, 32, 48, 64};

// Draws a size when it is asked for: a panel shows one, so the others are never drawn, and the
// tray icon does not wait for six drawings before it is shown.
class TrayIconEngine final : public QIconEngine {
public:
    explicit TrayIconEngine(bool isPaused) : isPaused_(isPaused) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The drawing is square, so the shorter side decides; image() raises a side below 1 to 1,
        // so an empty size still gives a picture.
        QPixmap pixmap = QPixmap::fromImage(MenuBarIcon::image(isPaused_, std::min(size.width(), size.height())));
        // Disabled and selected looks come from the style, as for an icon made of pixmaps.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is asked for in device pixels and drawn back into the logical rect: a 22 x 22
        // rect on a device with ratio 2 gets a 44-pixel drawing, which stays sharp.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::clamp(std::min(size.width(), size.height()), 1, 1024);
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : kPanelSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("MivoraTrayIcon"); }
    QIconEngine *clone() const override { return new TrayIconEngine(isPaused_); }

private:
    bool isPaused_;
};

}  // namespace

namespace MenuBarIcon {

QImage image(std::optional<bool> isPaused, int size)
{
    static QHash<int, QImage> cache;
    size = std::clamp(size, 1, 1024);
    // Four keys are set aside per size, so variants never collide: size 16 gives 65 when paused,
    // 66 when not and 67 without a state, and size 17 starts at 69.
    const int key = size * 4 + (isPaused ? (*isPaused ? 1 : 2) : 3);
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, draw(isPaused, size));
    return it->copy();
}

QIcon trayIcon(bool isPaused)
{
    // QIcon takes ownership of the engine.
    return QIcon(new TrayIconEngine(isPaused));
}

}  // namespace MenuBarIcon
