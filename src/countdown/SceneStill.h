#pragma once

// Small helpers of the scenes that cache still pictures.

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <cmath>

// Device pixels per point of what the painter draws on.
inline double pixelScale(const QPainter &p)
{
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QTransform t = p.worldTransform();
    return dpr * std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
}

// An opaque full-resolution picture, remade only when the size or the pixel scale changes.
class StillLayer {
public:
    template <class Paint>
    const QImage &image(const QSizeF &size, double scale, Paint &&paint)
    {
        if (size != size_ || scale != scale_) {
            size_ = size;
            scale_ = scale;
            image_ = QImage((size * scale).toSize(), QImage::Format_RGB32);
            image_.setDevicePixelRatio(scale);
            QPainter p(&image_);
            p.setRenderHint(QPainter::Antialiasing);
            paint(p);
        }
        return image_;
    }

private:
    QImage image_;
    QSizeF size_;
    double scale_ = 0;
};
