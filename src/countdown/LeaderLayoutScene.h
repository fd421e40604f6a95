#pragma once

// The leader layout of the meeting screen, and the pure geometry it is drawn
// from (tested on its own). Sizes follow the height of the screen; the sweep
// follows the exact time left (r).

#include "countdown/CountdownScene.h"
#include "countdown/RingTraceScenes.h"
#include "countdown/SceneKit.h"

#include <QImage>
#include <QPainterPath>
#include <QThreadPool>

#include <cmath>
#include <future>
#include <memory>
#include <vector>

namespace LeaderGeometry {
struct Sizes {
    double dial;    // S: the outer ring
    double disc;    // D
    double digits;  // F
};
Sizes sizes(double screenHeight, double duration);
// The share of the current second already gone: 0 as it begins, towards 1 at its end.
double sweepProgress(double exactRemaining);
// The wedge growing clockwise from 12 o'clock around the rectangle's centre,
// with the rectangle's diagonal as radius; empty at progress 0 or less.
QPainterPath wedge(const QRectF &rect, double progress);
}  // namespace LeaderGeometry

class LeaderLayoutScene final : public LayoutScene {
public:
    void paintBackground(QPainter &painter, const SceneFrame &frame) override;
    QSizeF timerSize(const SceneFrame &frame) const override;
    void paintTimer(QPainter &painter, const QRectF &rect, const SceneFrame &frame) override;
    void paintBehindColumn(QPainter &painter, const QRectF &timerRect, const SceneFrame &frame) override;
    double minimumFlexSpace() const override { return 8; }
    QRegion animatedRegion(const QRectF &timerRect, const SceneFrame &frame) override;
    QRegion digitsRegion(const QRectF &timerRect, const SceneFrame &frame, bool changed) override;

    // The worker that makes the pictures of the next palette (tests hold it up).
    static QThreadPool &aheadPool();

private:
    // The sweep lines' coverage, row by row: only the pixels they touch.
    struct Lines {
        QSize pixels;
        double scale = 0;
        QPointF centre;
        struct Run {
            int y, x, length;
            std::size_t offset;
        };
        std::vector<Run> runs;
        std::vector<std::size_t> rows;  // each row's first run, and the end
        std::vector<uchar> alpha;
        bool fits(const QSize &p, double s, const QPointF &c) const { return pixels == p && scale == s && centre == c; }
    };
    // What changes with the palette: a still picture of the whole background
    // with the lines on top, and the dial. Inside the wedge the accent tint
    // lies over it, found as the frame is written, the lines' pixels aside:
    // those are kept, tinted under their line. The lines and the gradient
    // are never drawn again while the second runs.
    struct Stills {
        ScenePalette palette;
        QSizeF size;
        double scale = 0;
        QPointF centre;
        QImage plain;
        quint32 tint = 0;  // the accent at 0.32, premultiplied
        std::shared_ptr<const Lines> lines;
        std::vector<quint32> sweptLines;  // the lines' pixels inside the wedge, as Lines::alpha
        LeaderGeometry::Sizes dialSizes{};
        double dialScale = 0;
        QImage dial;
        bool fits(const ScenePalette &p, const QSizeF &sz, double s, const QPointF &c) const
        {
            return palette == p && size == sz && scale == s && centre == c;
        }
    };
    static void paintSweepLines(QPainter &painter, const QPointF &centre);
    static std::shared_ptr<const Lines> makeLines(const QSize &pixels, double scale, const QPointF &centre);
    // Draws over the pictures' last contents; safe on any thread.
    static void makeStills(Stills &stills);
    static void makeDial(Stills &stills);
    // A row of the picture inside the wedge: the tint over it, the lines on top.
    static void sweptRow(const Stills &stills, int x, int y, int count, quint32 *out);
    // Pictures to draw over (spare ones where there are) for a palette.
    std::shared_ptr<Stills> prepared(const ScenePalette &palette, const SceneFrame &frame, const QPointF &centre,
                                     double scale, double dialScale);
    // Made now (or waited for, when the worker is making them).
    std::shared_ptr<Stills> stillsFor(const ScenePalette &palette, const SceneFrame &frame, const QPointF &centre,
                                      double scale, double dialScale);
    void buildAhead(const ScenePalette &palette, const SceneFrame &frame, const QPointF &centre, double scale,
                    double dialScale);
    bool collectAhead();  // true when pictures made ahead came in
    // The background and the wedge written straight into the painter's
    // image (`centre` in the pictures' pixels).
    void paintSweep(QImage &target, const QPoint &offset, const QRect &area, const QPointF &centre,
                   double progress) const;
    static std::shared_ptr<Stills> taken(std::future<std::shared_ptr<Stills>> &ahead);
    // At most the palette shown, the one a fade leaves, and the next one made ahead.
    std::vector<std::shared_ptr<Stills>> stills_;
    std::shared_ptr<Stills> spare_;  // pictures to draw over next
    std::future<std::shared_ptr<Stills>> ahead_;
    ScenePalette aheadPalette_;
    // This frame's pictures: the palette shown and the one a fade leaves.
    std::shared_ptr<Stills> shown_, from_;
    double fadeProgress_ = 1;
    bool late_ = false;  // shown_ is not yet of the frame's palette
    bool repaintAll_ = false;
    QImage mixedDial_, swept_;
    quint32 mixWeight() const { return quint32(std::lround(fadeProgress_ * 256)); }
    SceneKit::DigitFace digits_;
    double lastProgress_ = -1;
};
