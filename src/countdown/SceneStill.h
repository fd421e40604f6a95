#pragma once

// Small helpers of the scenes that cache still pictures.

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <cmath>
#include <ctime>

// CPU time of the whole process since construction: the raster engine hands
// large image draws to worker threads, which a clock on this thread misses.
class ProcessCpuTime {
public:
    ProcessCpuTime() : start_(now()) {}
    double elapsedMs() const { return now() - start_; }
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

private:
    double start_;
};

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
            {
                QPainter p(&image_);
                p.setRenderHint(QPainter::Antialiasing);
                p.scale(scale, scale);
                paint(p);
            }
            // Only now: a painter never shrinks by a pixel ratio below 1.
            image_.setDevicePixelRatio(scale);
        }
        return image_;
    }

private:
    QImage image_;
    QSizeF size_;
    double scale_ = 0;
};

// How often a slow background layer (soft glows, drifting blobs) is remade:
// ten times a second, less often when the layers of all panels together grow
// dear. The frames come first: hosts report how long they painted, and the
// remakes get only what the frames leave of the main thread, so the slow
// layers drop to a lower rate before the frame rate does. At most one layer
// is remade per display frame, so their costs never pile up in one frame.
namespace SlowLayerRate {
// The seconds between two remakes of every slow layer now.
double interval(double baseInterval);
// Whether a layer last made at lastClock is to be remade at clock.
bool due(const void *layer, double lastClock, double clock, double baseInterval);
// A layer was remade at clock and it took this long; a layer remade a
// part at a time gives the share of it that was remade.
void report(const void *layer, double milliseconds, double clock, double share = 1);
// A host painted for this long at clock (remakes included). Times are the
// whole process's CPU milliseconds (ProcessCpuTime).
void reportPaint(double milliseconds, double clock);
void forget(const void *layer);
void reset();  // tests
// While one lives, its thread paints a scene ahead of its countdown (off
// screen, off the main thread): the layers it makes neither read nor count in
// the shared rate, which belongs to the frames on screen.
class PaintingAhead {
public:
    PaintingAhead();
    ~PaintingAhead();
    PaintingAhead(const PaintingAhead &) = delete;
    PaintingAhead &operator=(const PaintingAhead &) = delete;

private:
    bool outer_;
};
}  // namespace SlowLayerRate
