#include "design/AppIcon.h"

#include "design/Buttons.h"
#include "design/Colors.h"
#include "design/Symbols.h"
#include "model/AppIdentity.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace AppIcon {

void paint(QPainter &p, const QRectF &box)
{
    const qreal s = qMin(box.width(), box.height());
    const bool small = s < 32;
    // The usual padding of a theme icon, less where every pixel counts.
    const qreal margin = small ? s / 32 : s / 16;
    const QRectF tile(box.center().x() - s / 2 + margin, box.center().y() - s / 2 + margin, s - 2 * margin,
                      s - 2 * margin);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.fillPath(roundedPath(tile, tile.width() * 11 / 32), DesignColors::indigo());
    p.restore();
    const qreal bell = tile.width() * (small ? 24.0 : 20.0) / 32;
    Symbols::bell(p, QRectF(tile.center().x() - bell / 2, tile.center().y() - bell / 2, bell, bell),
                  QColor(0xFF, 0xFF, 0xFF));
}

QImage image(int size)
{
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    paint(p, QRectF(0, 0, size, size));
    p.end();
    return out;
}

namespace {
// Draws the icon at the size asked for when a window asks: nothing is kept
// meanwhile (the seven sizes held 360 KB for as long as the program ran).
class DrawnIconEngine final : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override { AppIcon::paint(*painter, rect); }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(image(qMax(1, qMin(size.width(), size.height()))));
    }
    QIconEngine *clone() const override { return new DrawnIconEngine; }
    QString key() const override { return QStringLiteral("mivora-drawn"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }
};
}  // namespace

QIcon icon() { return QIcon::fromTheme(QLatin1String(AppIdentity::iconName), QIcon(new DrawnIconEngine)); }

}  // namespace AppIcon
