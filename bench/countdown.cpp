// Frame times of the full-screen countdown scenes in software raster: the
// five meeting layouts and the reminder screen at 1920x1080 and 3840x2160.
//
// "Frame" paints what the panel paints: each iteration moves the clock by
// 1/60 s, asks the scene what changed and paints that, as the host does.
// "Whole" paints the entire screen every time (the worst frame, e.g. when a
// panel is first shown or a second begins on the leader layout).

#include "countdown/CountdownScene.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {
enum class Screen { ring, trace, leader, coin, unloading, reminder };

SceneFrame frameAt(Screen screen, const QSize &size, double elapsed)
{
    constexpr double duration = 10;
    SceneFrame f;
    f.size = size;
    f.layout = screen == Screen::reminder ? CountdownLayout::ring : CountdownLayout(int(screen));
    f.state.kind = screen == Screen::reminder ? CountdownViewModel::Kind::reminder : CountdownViewModel::Kind::meeting;
    const double inCountdown = std::fmod(elapsed, duration);
    f.state.duration = duration;
    f.state.exactRemaining = duration - inCountdown;
    f.state.remaining = int(std::ceil(f.state.exactRemaining));
    f.state.fractional = f.state.exactRemaining / duration;
    f.state.title = QStringLiteral("Weekly product sync with the design team");
    f.state.hasLink = true;
    f.state.startTime = QStringLiteral("9:30 AM");
    f.time.clock = 800000000.0 + elapsed;
    f.time.sinceAppeared = elapsed;
    f.time.sinceRemainingChanged = inCountdown - std::floor(inCountdown);
    f.time.previousRemaining = f.state.remaining + 1;
    return f;
}

std::unique_ptr<ScreenScene> sceneFor(Screen screen)
{
    return makeScreenScene(screen == Screen::reminder ? CountdownViewModel::Kind::reminder
                                                      : CountdownViewModel::Kind::meeting);
}

void frames(benchmark::State &state, Screen screen, QSize size, bool whole)
{
    auto scene = sceneFor(screen);
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    double elapsed = 0.5;
    {
        // The first frame builds the caches; it is not what a running countdown costs.
        QPainter p(&target);
        const SceneFrame f = frameAt(screen, size, elapsed);
        scene->damage(f);
        scene->paint(p, f);
    }
    double pixels = 0;
    for (auto _ : state) {
        elapsed += 1.0 / 60.0;
        const SceneFrame f = frameAt(screen, size, elapsed);
        // The scene's bookkeeping runs in both modes, as in a live panel.
        const QRegion changed = scene->damage(f);
        const QRegion region = whole ? QRegion(QRect(QPoint(0, 0), size)) : changed;
        if (region.isEmpty())
            continue;
        QPainter p(&target);
        p.setClipRegion(region);
        scene->paint(p, f);
        pixels += double(QRect(QPoint(0, 0), size).intersected(region.boundingRect()).width()) *
                  region.boundingRect().height();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["damaged_px"] = benchmark::Counter(pixels / std::max<double>(1, double(state.iterations())));
}

void registerAll()
{
    const struct {
        Screen screen;
        const char *name;
    } screens[] = {{Screen::ring, "ring"},           {Screen::trace, "trace"}, {Screen::leader, "leader"},
                   {Screen::coin, "coin"},           {Screen::unloading, "unloading"},
                   {Screen::reminder, "reminder"}};
    for (const auto &s : screens)
        for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
            for (bool whole : {false, true}) {
                const std::string name = std::string(s.name) + "/" + std::to_string(size.width()) + "x" +
                                         std::to_string(size.height()) + (whole ? "/whole" : "/frame");
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                    frames(st, s.screen, size, whole);
                })->Unit(benchmark::kMillisecond)->MinTime(1.5);
            }
}
}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // the design system measures its controls with widgets
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
