// What the Appearance tab's looping miniature of the countdown costs while it
// is on screen: the whole process's CPU time (the raster engine's worker
// threads included) per second of wall time, for every layout, with real
// timers and the real event loop, as the user's machine runs it. Target:
// under 10 % of one core at its 30 frames a second.
//
// Each case shows one miniature on the offscreen platform at the size the
// tab gives it in a 1000-point wide tab (541 x 338) or in a wide window
// (800 x 500), lets it settle for half a second, then runs the event loop
// for MIVORA_BENCH_SECONDS (3 by default) and reports:
//   cpu_percent   whole-process CPU per wall second, in % of one core
//   fps           frames that repainted something, per second
//   paint_ms      whole-process CPU per frame inside the miniature's paint
//   damaged_share the share of the miniature repainted per frame

#include "countdown/SceneStill.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"
#include "settings/AnimatedCountdownPreview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The real event loop, sleeping between events as the application does.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void miniature(benchmark::State &state, CountdownLayout layout, QSize size)
{
    QTemporaryDir dir;
    SettingsStore::Dependencies deps;
    deps.preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("preferences.json")));
    SettingsStore settings(deps);
    settings.setCountdownLayout(layout);
    settings.setCountdownSeconds(10);
    if (layout == CountdownLayout::leader)
        settings.setColorTheme(ColorThemeID::colors, layout);  // the dearest: a new palette every second
    AnimatedCountdownPreview preview(settings, Clock::system());
    preview.resize(size);
    preview.show();
    runFor(500);
    const int seconds = qEnvironmentVariableIntValue("MIVORA_BENCH_SECONDS") > 0 ? qEnvironmentVariableIntValue("MIVORA_BENCH_SECONDS") : 3;
    double cpu = 0, wall = 0, frames = 0, area = 0, painting = 0;
    for (auto _ : state) {
        const int frames0 = preview.paintedFrames();
        const double area0 = preview.paintedArea();
        const double painting0 = preview.paintCpuMs();
        QElapsedTimer t;
        t.start();
        const ProcessCpuTime began;
        runFor(seconds * 1000);
        cpu += began.elapsedMs();
        wall += double(t.nsecsElapsed()) / 1e6;
        frames += preview.paintedFrames() - frames0;
        area += preview.paintedArea() - area0;
        painting += preview.paintCpuMs() - painting0;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / std::max(1.0, wall);
    state.counters["paint_ms"] = painting / std::max(1.0, frames);
    state.counters["fps"] = 1000.0 * frames / std::max(1.0, wall);
    state.counters["damaged_share"] = area / std::max(1.0, frames) / (double(size.width()) * size.height());
}

void registerAll()
{
    const struct {
        CountdownLayout layout;
        const char *name;
    } layouts[] = {{CountdownLayout::ring, "ring"},
                   {CountdownLayout::trace, "trace"},
                   {CountdownLayout::leader, "leader"},
                   {CountdownLayout::coin, "coin"},
                   {CountdownLayout::unloading, "unloading"}};
    for (const auto &l : layouts)
        for (const QSize size : {QSize(541, 338), QSize(800, 500)}) {
            const std::string name =
                std::string(l.name) + "/" + std::to_string(size.width()) + "x" + std::to_string(size.height());
            benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) { miniature(st, l.layout, size); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
