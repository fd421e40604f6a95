#include "design/KeptPicture.h"

#include <QCache>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>

#include <cmath>
#include <memory>

namespace {
struct Key {
    QString what;
    quint64 color;
    QSizeF size;
    qreal sx, sy;  // device pixels per unit, negative when mirrored
    QPointF at;    // where the box's corner falls in the picture
    bool operator==(const Key &o) const
    {
        return what == o.what && color == o.color && size == o.size && sx == o.sx && sy == o.sy && at == o.at;
    }
};

size_t qHash(const Key &k, size_t seed = 0)
{
    return qHashMulti(seed, k.what, k.color, k.size.width(), k.size.height(), k.sx, k.sy, k.at.x(), k.at.y());
}

bool drawFromPicture(QPainter &p, QStringView what, const QRectF &box, const QColor &color,
                     const std::function<void(QPainter &)> &draw)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())  // the pictures are the window thread's own
        return false;
    const QTransform device = p.deviceTransform();
    if (device.type() > QTransform::TxScale || !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster
        || p.opacity() < 1 || p.compositionMode() != QPainter::CompositionMode_SourceOver || box.isEmpty())
        return false;
    // Only unscaled drawings (a pressed button's 0.98 would fill it with one-off sizes).
    const qreal ratio = p.device()->devicePixelRatio();
    if (!qFuzzyCompare(std::abs(device.m11()), ratio) || !qFuzzyCompare(std::abs(device.m22()), ratio))
        return false;
    const QRectF boxOnDevice = device.mapRect(box);
    const QRectF onDevice = boxOnDevice.adjusted(-2, -2, 2, 2);  // room for antialiased edges
    const QPoint origin(int(std::floor(onDevice.left())), int(std::floor(onDevice.top())));
    const Key key{what.toString(), quint64(color.rgba64()), box.size(),
                  device.m11(),    device.m22(),            boxOnDevice.topLeft() - origin};

    static QCache<Key, QImage> kept(1024 * 1024);  // bytes: a few hundred symbols and outlines
    const QImage *image = kept.object(key);
    if (!image) {
        auto picture = std::make_unique<QImage>(QSize(int(std::ceil(onDevice.right())) - origin.x(),
                                                      int(std::ceil(onDevice.bottom())) - origin.y()),
                                                QImage::Format_ARGB32_Premultiplied);
        picture->fill(Qt::transparent);
        {
            // Painted through a view of the same pixels: the paint engine that a
            // painter leaves on its image (a few KB each) goes with the view,
            // not with the kept picture.
            QImage view(picture->bits(), picture->width(), picture->height(), picture->bytesPerLine(), picture->format());
            QPainter q(&view);
            q.setRenderHints(p.renderHints());
            q.setTransform(device * QTransform::fromTranslate(-origin.x(), -origin.y()));
            draw(q);
        }
        const qsizetype bytes = picture->sizeInBytes();
        image = picture.get();
        if (!kept.insert(key, picture.release(), bytes))
            return false;  // larger than the whole cache
    }
    // The device transform is the world transform followed by what the painter
    // adds (a widget's place in its window, the pixel ratio): a world
    // transform that puts the picture's pixels on the device's, 1:1.
    p.save();
    p.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * device.inverted() * p.worldTransform());
    p.drawImage(QPointF(0, 0), *image);
    p.restore();
    return true;
}
}  // namespace

void drawKept(QPainter &p, QStringView what, const QRectF &box, const QColor &color,
              const std::function<void(QPainter &)> &draw)
{
    if (drawFromPicture(p, what, box, color, draw))
        return;
    p.save();
    draw(p);
    p.restore();
}
