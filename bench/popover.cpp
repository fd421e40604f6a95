// How long the popover takes to open, in software raster with the bundled
// fonts, in a fresh process. As in the program, the fonts are registered and
// the popover is built at start (both timed and printed); "first open" then
// opens it, lays it out and paints it once; "reopen" closes and opens the
// built popover and paints it again. Wall time and the process's CPU time
// (every thread). Targets: first open under 150 ms, reopen under 20 ms.
//
// Then two transitions on the stepped transition clock, 16 ms a frame: one
// "See more" of the day list (rows grow in, the window follows) and one
// theme cross-fade of the open popover. Each frame is the step, the layout,
// the window's new size and the paint; printed are the whole transition's
// process CPU, the press itself and the worst frame (target ≤ 4 ms a frame),
// with the page faults (fresh memory, costly in a virtual machine). The first
// "See more" takes the window to sizes it never had; it is printed apart.
//
// Offscreen by default. QT_QPA_PLATFORM=xcb under tools/with-desktop.sh runs
// it as the program runs (X11, shared-memory window buffers); the offscreen
// platform allocates a new window image at every resize, X11 keeps one that
// is big enough. MIVORA_BENCH_FRAMES=1 prints every frame,
// MIVORA_BENCH_RUNS=N runs each transition N times (for a profiler).
// Under valgrind --tool=callgrind --instr-atstart=no it counts the
// instructions of each frame (bench/callgrind-frames.py sums them up).

#include "design/Appearance.h"
#include "design/Fonts.h"
#include "design/Transition.h"
#include "menubar/DayMeetingList.h"
#include "menubar/MenuBarView.h"
#include "menubar/PopoverWindow.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"
#include "scheduling/SchedulerFakes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/resource.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(label)
#endif

namespace {

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long minorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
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
        // Five meetings later today: the card, two rows and "See more" for three more.
        QList<Meeting> meetings;
        for (int i = 1; i <= 6; ++i) {
            Meeting m;
            m.id = m.uid = m.title = QStringLiteral("Meeting %1").arg(i);
            m.start = clock.now().addSecs(i * 1800);
            m.end = m.start.addSecs(1800);
            m.meetingURL = QUrl(QStringLiteral("https://meet.example/%1").arg(i));
            meetings.append(m);
        }
        rig->source.publish(meetings);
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

    // Opens it and paints it once, as the first frame on screen, then lets
    // it do what it leaves for the idle moment after that frame (a click
    // comes later than that).
    void openAndPaint()
    {
        window->open();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        QCoreApplication::processEvents();
    }

    void close()
    {
        window->close();
        clock.advance(std::chrono::milliseconds(PopoverWindow::kReopenGuardMs + 1));
    }
};

Popover *popover = nullptr;

constexpr int kFrameMs = 16;

struct TransitionCost {
    double pressMs = 0;  // the press: the change itself and the first frame's setup
    long pressFaults = 0;
    double totalMs = 0;  // the press and every frame
    double worstFrameMs = 0;
    long worstFrameFaults = 0;  // page faults of the worst frame
    long faults = 0;            // page faults of the whole transition
    int frames = 0;
};

// Presses, then steps the transition a frame at a time until it ends.
// Under callgrind (--instr-atstart=no) the frames of a transition with a
// `label` are counted, one dump a frame named after it: instructions, which
// the machine's load does not change.
TransitionCost measureTransition(const std::function<void()> &press, const char *label = nullptr)
{
    TransitionCost cost;
    double before = processCpuMs();
    long faultsBefore = minorFaults();
    press();
    QCoreApplication::processEvents();
    cost.pressMs = processCpuMs() - before;
    cost.totalMs = cost.pressMs;
    cost.faults = cost.pressFaults = minorFaults() - faultsBefore;
    while (Transition::runningCount() > 0) {
        if (label)
            CALLGRIND_START_INSTRUMENTATION;
        before = processCpuMs();
        faultsBefore = minorFaults();
        Transition::advance(kFrameMs);
        QCoreApplication::processEvents();
        const double frame = processCpuMs() - before;
        const long faults = minorFaults() - faultsBefore;
        if (label) {
            CALLGRIND_STOP_INSTRUMENTATION;
            CALLGRIND_DUMP_STATS_AT(label);
        }
        if (qEnvironmentVariableIsSet("MIVORA_BENCH_FRAMES"))
            std::printf("  frame %d: %.2f ms, %ld page faults\n", cost.frames, frame, faults);
        cost.totalMs += frame;
        cost.faults += faults;
        if (frame > cost.worstFrameMs) {
            cost.worstFrameMs = frame;
            cost.worstFrameFaults = faults;
        }
        ++cost.frames;
    }
    return cost;
}

void printTransition(const char *name, const TransitionCost &c)
{
    std::printf("%s: %.1f ms process CPU in all (press %.1f ms with %ld page faults, %d frames, %ld page faults "
                "in all), worst frame %.2f ms with %ld page faults (target <= 4 ms)\n",
                name, c.totalMs, c.pressMs, c.pressFaults, c.frames, c.faults, c.worstFrameMs, c.worstFrameFaults);
}

// The worst of a few runs of each, after a warm-up run.
void measureTransitions(Popover &p)
{
    Transition::setSteppedClock(true);
    auto *list = static_cast<DayMeetingList *>(p.window->content()->section(PopoverSlot::dayMeetingList));
    auto *themeButton = p.window->findChild<AppearanceToggleButton *>();
    const auto worst = [](TransitionCost a, const TransitionCost &b) {
        a.pressMs = std::max(a.pressMs, b.pressMs);
        a.pressFaults = std::max(a.pressFaults, b.pressFaults);
        a.totalMs = std::max(a.totalMs, b.totalMs);
        a.faults = std::max(a.faults, b.faults);
        if (b.worstFrameMs > a.worstFrameMs) {
            a.worstFrameMs = b.worstFrameMs;
            a.worstFrameFaults = b.worstFrameFaults;
        }
        a.frames = std::max(a.frames, b.frames);
        return a;
    };
    TransitionCost firstMore, more, fade;
    const int runs = std::max(6, qEnvironmentVariableIntValue("MIVORA_BENCH_RUNS"));
    for (int run = 0; run < runs; ++run) {
        const TransitionCost m =
            measureTransition([&] { list->seeMoreButton()->click(); }, run == 0 ? "first see more" : "see more");
        measureTransition([&] { list->seeMoreButton()->click(); });  // "See less", not counted
        const TransitionCost f = measureTransition([&] { themeButton->click(); }, "theme fade");
        if (run == 0)
            firstMore = m;
        if (run > 0) {
            more = worst(more, m);
            fade = worst(fade, f);
        }
    }
    printTransition("first \"See more\" (the window's new sizes)", firstMore);
    printTransition("\"See more\" expansion", more);
    printTransition("theme cross-fade", fade);
    Transition::setSteppedClock(false);
}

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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

    measureTransitions(shared);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.window.reset();
    return 0;
}
