// Frames of the countdown scenes painted at fixed times into full-HD and 4K
// images (software raster), the way a panel paints them: one scene object
// kept across frames, 60 frames a second of animation time on a 10-second
// countdown whose fraction moves on the view model's 0.05 s timer, the column's
// controls left to real widgets.

#include "countdown/CountdownScene.h"
#include "countdown/MeetingScene.h"
#include "countdown/RingTraceScenes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {
SceneFrame frameAt(CountdownLayout layout, const QSizeF &size, int frame)
{
    const double t = frame / 60.0;
    const double duration = 10;
    // The view model moves the fraction on its 0.05 s timer only.
    const double tick = std::floor(t / 0.05) * 0.05;
    SceneFrame f;
    f.size = size;
    f.layout = layout;
    f.state.duration = duration;
    f.state.remaining = int(std::ceil(duration - std::fmod(t, duration)));
    f.state.fractional = 1.0 - std::fmod(tick, duration) / duration;
    f.state.title = QStringLiteral("Weekly product sync");
    f.state.hasLink = true;
    f.time.clock = 800000000.0 + t;
    f.time.sinceAppeared = t;
    f.time.sinceRemainingChanged = t - std::floor(t);
    f.time.previousRemaining = f.state.remaining + 1;
    return f;
}

// Whole frames: everything painted every time.
void fullFrame(benchmark::State &state, CountdownLayout layout, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    MeetingScene scene;
    int frame = 0;
    for (auto _ : state) {
        QPainter p(&image);
        scene.paint(p, frameAt(layout, size, frame++));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What a panel repaints per display frame: only the damaged region.
void damagedFrame(benchmark::State &state, CountdownLayout layout, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    MeetingScene scene;
    int frame = 0;
    double pixels = 0;
    for (auto _ : state) {
        const SceneFrame f = frameAt(layout, size, frame++);
        const QRegion damage = scene.damage(f);
        // Rectangle by rectangle, as the panels paint.
        QPainter p(&image);
        for (const QRect &r : damage) {
            p.setClipRect(r);
            scene.paint(p, f);
        }
        p.end();
        for (const QRect &r : damage)
            pixels += double(r.width()) * r.height();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["damaged_share"] = pixels / (double(size.width()) * size.height() * state.iterations());
}

// The parts of the ring layout on their own.
void ringPart(benchmark::State &state, int part)
{
    const QSize size(1920, 1080);
    QImage image(size, QImage::Format_RGB32);
    RingLayoutScene ring;
    int frame = 0;
    for (auto _ : state) {
        const SceneFrame f = frameAt(CountdownLayout::ring, size, frame++);
        QPainter p(&image);
        if (part == 0)
            ring.paintBackground(p, f);
        else
            ring.paintTimer(p, QRectF(750, 330, 419, 419), f);
    }
}

void miniFrame(benchmark::State &state)
{
    QImage image(QSize(292, 164), QImage::Format_ARGB32_Premultiplied);
    auto scene = makeMiniScene();
    int frame = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter p(&image);
        scene->paint(p, frameAt(CountdownLayout::ring, QSizeF(292, 164), frame++));
    }
}
}  // namespace

BENCHMARK_CAPTURE(fullFrame, ring_1080p, CountdownLayout::ring, QSize(1920, 1080))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullFrame, trace_1080p, CountdownLayout::trace, QSize(1920, 1080))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullFrame, ring_4k, CountdownLayout::ring, QSize(3840, 2160))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullFrame, trace_4k, CountdownLayout::trace, QSize(3840, 2160))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(damagedFrame, ring_1080p, CountdownLayout::ring, QSize(1920, 1080))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(damagedFrame, trace_1080p, CountdownLayout::trace, QSize(1920, 1080))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(damagedFrame, ring_4k, CountdownLayout::ring, QSize(3840, 2160))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(damagedFrame, trace_4k, CountdownLayout::trace, QSize(3840, 2160))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ringPart, background_1080p, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ringPart, timer, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(miniFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
