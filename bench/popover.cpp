// How long the popover takes to open, in software raster with the bundled
// fonts, in a fresh process. As in the program, the fonts are registered and
// the popover is built at start (both timed and printed); "first open" then
// opens it, lays it out and paints it once; "reopen" closes and opens the
// built popover and paints it again. Wall time and the process's CPU time
// (every thread). Targets: first open under 150 ms, reopen under 20 ms.

#include "design/Fonts.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverWindow.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"
#include "scheduling/SchedulerFakes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double wallMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The popover on in-memory settings and a scheduler with idle neighbours.
struct Popover {
    FakeClock clock;
    std::unique_ptr<SchedulerRig> rig;
    std::unique_ptr<PopoverWindow> window;

    Popover()
    {
        SettingsStore::Dependencies deps;
        deps.preferences = std::make_shared<Preferences>();
        deps.clock = &clock;
        SettingsStore::installShared(std::make_unique<SettingsStore>(std::move(deps)));
        rig = std::make_unique<SchedulerRig>(SettingsStore::shared(), clock);
    }

    void build()
    {
        MenuBarView::Dependencies deps;
        deps.settings = &SettingsStore::shared();
        deps.scheduler = rig->scheduler.get();
        deps.meetings = &rig->source;
        deps.clock = &clock;
        PopoverWindow::Dependencies windowDeps;
        windowDeps.clock = &clock;
        windowDeps.anchor = [] { return PopoverAnchor{QRect(1800, 0, 24, 24), std::nullopt}; };
        windowDeps.screenAreas = [] { return QList<QRect>{QRect(0, 0, 1920, 1080)}; };
        window = std::make_unique<PopoverWindow>(new MenuBarView(std::move(deps)), std::move(windowDeps));
    }

    // Opens it and paints it once, as the first frame on screen.
    void openAndPaint()
    {
        window->open();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
    }

    void close()
    {
        window->close();
        clock.advance(std::chrono::milliseconds(PopoverWindow::kReopenGuardMs + 1));
    }
};

Popover *popover = nullptr;

void BM_PopoverReopen(benchmark::State &state)
{
    double cpu = 0;
    for (auto _ : state) {
        popover->close();
        const double before = processCpuMs();
        popover->openAndPaint();
        cpu += processCpuMs() - before;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu / double(state.iterations()));
}
BENCHMARK(BM_PopoverReopen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Popover shared;
    popover = &shared;

    double wall = wallMs(), cpu = processCpuMs();
    registerBundledFontsOnce();
    std::printf("at start, fonts registered: %.1f ms wall, %.1f ms process CPU\n", wallMs() - wall,
                processCpuMs() - cpu);
    wall = wallMs(), cpu = processCpuMs();
    shared.build();
    std::printf("at start, popover built: %.1f ms wall, %.1f ms process CPU\n", wallMs() - wall,
                processCpuMs() - cpu);
    wall = wallMs(), cpu = processCpuMs();
    shared.openAndPaint();
    std::printf("popover first open: %.1f ms wall, %.1f ms process CPU (target < 150 ms)\n", wallMs() - wall,
                processCpuMs() - cpu);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.window.reset();
    return 0;
}
