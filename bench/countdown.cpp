// Frame times of the full-screen countdown scenes in software raster: the
// five meeting layouts and the reminder screen at 1920x1080 and 3840x2160.
//
// Every case reports cpu_ms, the whole process's CPU time per frame (the
// raster engine's worker threads included, which the library's own CPU
// column, read on the main thread, misses), and worst_cpu_ms, the dearest
// frame. Budget at 60 frames a second on one screen: 5 ms at 1080p, 10 ms
// at 4K, and no frame over 33 ms. Leader with Colors also reports its
// cross-fades' frames on their own (fade_cpu_ms, fade_worst_cpu_ms).
//
// "Frame" paints what the panel paints: each iteration moves the clock by
// 1/60 s, asks the scene what changed and paints that rectangle by
// rectangle, as the host does. "Whole" paints the entire screen every time
// (the worst frame, e.g. when a panel is first shown or a second begins on
// the leader layout).
//
// "First" paints a new scene's first frame, whole, as a panel does when it
// comes on screen: "cold" makes every picture in that frame, "prepared" finds
// them made ahead (painted off screen on the worker while the countdown was
// due, outside the measure).
//
// "Panel first" puts a real full-screen panel on an offscreen screen and
// measures from its coming on screen to its first frame painted: the
// scene's first frame plus the window, its buffer and its buttons; "cold"
// and "prepared" as above (the window and its buffer made ahead too).
//
// "Seconds" runs a scene's first three seconds at 60 frames a second of
// real time, painted by damage as a panel paints them, cold or prepared as
// in "first" (its first frame included): the dearest frame in whole-process
// CPU (`worst_cpu_ms`) and in main-thread wall time (`worst_wall_ms`), the
// frames over 16.7 ms wall (`over_16ms`), all the process's CPU in the three
// seconds (`run_cpu_ms`, the workers' pictures included) and its page faults.
//
// "Screens" runs real countdown panels on several offscreen screens (three
// of 1920x1080 and one of 3840x2160) and drives their display frames:
// "separate" paints every panel on its own, "shared" paints each frame once
// per size and lets the panels of that size show it.
//
// MIVORA_BENCH_ITERATIONS=N runs every case exactly N times, for instruction
// counts under callgrind (--toggle-collect='*frames*' or '*screens*').
// MIVORA_BENCH_FRAMES_OVER=MS lists the frames of "frame" and "whole" that
// cost more than MS, with their moment and the page faults in them.

#include "countdown/CountdownScene.h"
#include "countdown/CountdownViews.h"
#include "countdown/SceneKit.h"
#include "countdown/SceneStill.h"
#include "countdown/CountdownWindowController.h"
#include "countdown/LeaderLayoutScene.h"
#include "countdown/PreparedScenes.h"
#include "countdown/SystemCountdownPorts.h"
#include "model/Preferences.h"
#include "model/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include <sys/resource.h>

namespace {
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

enum class Screen { ring, trace, leader, coin, unloading, reminder, leaderColors };

SceneFrame frameAt(Screen screen, const QSize &size, double elapsed)
{
    constexpr double duration = 10;
    SceneFrame f;
    f.size = size;
    f.layout = screen == Screen::reminder       ? CountdownLayout::ring
               : screen == Screen::leaderColors ? CountdownLayout::leader
                                                : CountdownLayout(int(screen));
    f.state.kind = screen == Screen::reminder ? CountdownViewModel::Kind::reminder : CountdownViewModel::Kind::meeting;
    const double inCountdown = std::fmod(elapsed, duration);
    f.state.duration = duration;
    f.state.exactRemaining = duration - inCountdown;
    f.state.remaining = int(std::ceil(f.state.exactRemaining));
    // The view model moves its fraction on a 0.05 s timer, not every frame.
    f.state.fractional = (duration - std::floor(inCountdown / 0.05) * 0.05) / duration;
    f.state.title = QStringLiteral("Weekly product sync with the design team");
    f.state.hasLink = true;
    f.state.startTime = QStringLiteral("9:30 AM");
    f.time.clock = 800000000.0 + elapsed;
    f.time.sinceAppeared = elapsed;
    f.time.sinceRemainingChanged = inCountdown - std::floor(inCountdown);
    f.time.previousRemaining = f.state.remaining + 1;
    // The Colors theme moves to the next palette with every second; as the
    // panels do, the next second's palette is named ahead.
    if (screen == Screen::leaderColors) {
        f.palette = ScenePalette::forTheme(ColorThemeID::colors, f.state.remaining);
        const int next = int(std::ceil(duration - std::fmod(elapsed + 1, duration)));
        f.nextPalette = ScenePalette::forTheme(ColorThemeID::colors, next);
        // The panels' cross-fade: a quarter of a second with an ease-in-out curve.
        const double fade = f.time.sinceRemainingChanged / 0.25;
        if (fade < 1) {
            const ScenePalette &from = ScenePalette::forTheme(ColorThemeID::colors, f.time.previousRemaining);
            f.paletteFade = SceneFrame::PaletteFade{from, f.palette, SceneKit::easeInOut(fade)};
            f.palette = mixPalettes(from, f.palette, SceneKit::easeInOut(fade));
        }
    }
    return f;
}

std::unique_ptr<ScreenScene> sceneFor(Screen screen)
{
    return makeScreenScene(screen == Screen::reminder ? CountdownViewModel::Kind::reminder
                                                      : CountdownViewModel::Kind::meeting);
}

void frames(benchmark::State &state, Screen screen, QSize size, bool whole)
{
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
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
    double pixels = 0, worst = 0, cpu = 0, fadeCpu = 0, fadeWorst = 0;
    int painted = 0, fades = 0;
    const double listOver = qEnvironmentVariable("MIVORA_BENCH_FRAMES_OVER").toDouble();
    for (auto _ : state) {
        const ProcessCpuTime began;
        const long faults = listOver > 0 ? pageFaults() : 0;
        elapsed += 1.0 / 60.0;
        const SceneFrame f = frameAt(screen, size, elapsed);
        // The scene's bookkeeping runs in both modes, as in a live panel.
        const QRegion changed = scene->damage(f);
        const QRegion region = whole ? QRegion(QRect(QPoint(0, 0), size)) : changed;
        if (region.isEmpty())
            continue;
        QPainter p(&target);
        paintSceneRegion(p, *scene, f, region);  // as the host paints
        pixels += double(QRect(QPoint(0, 0), size).intersected(region.boundingRect()).width()) *
                  region.boundingRect().height();
        benchmark::DoNotOptimize(target.constBits());
        const double ms = began.elapsedMs();
        cpu += ms;
        ++painted;
        worst = std::max(worst, ms);
        if (listOver > 0 && ms > listOver)
            std::fprintf(stderr, "%s at %.3f s: %.2f ms, %s%s, %ld page faults\n", name.c_str(), elapsed, ms,
                         region == QRegion(QRect(QPoint(0, 0), size)) ? "whole screen" : "part",
                         f.paletteFade ? ", cross-fading" : "", pageFaults() - faults);
        if (f.paletteFade) {
            fadeCpu += ms;
            ++fades;
            fadeWorst = std::max(fadeWorst, ms);
        }
    }
    // Whole-process CPU (the raster engine's worker threads included) per
    // frame, and the dearest frame: a remade layer or a new digit lands in one.
    state.counters["cpu_ms"] = cpu / std::max<double>(1, double(state.iterations()));
    state.counters["worst_cpu_ms"] = worst;
    state.counters["painted_frames"] = benchmark::Counter(painted / std::max<double>(1, double(state.iterations())));
    state.counters["damaged_px"] = benchmark::Counter(pixels / std::max<double>(1, double(state.iterations())));
    if (fades > 0) {
        // The cross-fades' frames on their own: whole-screen, the dearest steady ones.
        state.counters["fade_cpu_ms"] = fadeCpu / fades;
        state.counters["fade_worst_cpu_ms"] = fadeWorst;
    }
}

// First frames, one a run: the process's very first (`first_run_ms`, which
// also pays for what the process does once) apart from the others
// (`cpu_ms` on average, `worst_cpu_ms`).
struct FirstFrames {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void report(benchmark::State &state) const
    {
        if (ms.empty())
            return;
        double sum = 0, worst = 0;
        for (std::size_t i = 1; i < ms.size(); ++i) {
            sum += ms[i];
            worst = std::max(worst, ms[i]);
        }
        state.counters["first_run_ms"] = ms.front();
        state.counters["cpu_ms"] = ms.size() > 1 ? sum / double(ms.size() - 1) : ms.front();
        state.counters["worst_cpu_ms"] = ms.size() > 1 ? worst : ms.front();
    }
};

// Fonts and the process's own first use are not what a countdown costs.
void warmUp(Screen screen)
{
    auto warm = sceneFor(screen);
    QImage target(QSize(64, 64), QImage::Format_RGB32);
    QPainter p(&target);
    warm->paint(p, frameAt(screen, QSize(64, 64), 0.0));
}

// A scene for its first frame, new or prepared ahead (painted on the worker).
std::unique_ptr<ScreenScene> newScene(Screen screen, const SceneFrame &f, bool prepared)
{
    std::unique_ptr<ScreenScene> scene;
    if (prepared) {
        PreparedScenes::prepare(QStringLiteral("bench"), {{f, 1.0}});
        PreparedScenes::waitForPainting();
        LeaderLayoutScene::aheadPool().waitForDone();
        scene = PreparedScenes::take(QStringLiteral("bench"), f.state.kind, f.size, 1.0, f.layout);
    }
    return scene ? std::move(scene) : sceneFor(screen);
}

// A new scene's first frame, made cold or prepared ahead.
void first(benchmark::State &state, Screen screen, QSize size, bool prepared)
{
    const SceneFrame f = frameAt(screen, size, 0.0);
    warmUp(screen);
    FirstFrames tally;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ScreenScene> scene = newScene(screen, f, prepared);
        // The window's own buffer is there before its first frame.
        QImage target(size, QImage::Format_RGB32);
        target.fill(Qt::black);
        state.ResumeTiming();
        const ProcessCpuTime began;
        const QRegion region = scene->damage(f);
        {
            QPainter p(&target);
            paintSceneRegion(p, *scene, f, region);
        }
        benchmark::DoNotOptimize(target.constBits());
        const double ms = began.elapsedMs();
        state.PauseTiming();
        tally.add(ms);
        LeaderLayoutScene::aheadPool().waitForDone();
        scene.reset();
        state.ResumeTiming();
    }
    tally.report(state);
}

// A scene's first seconds, paced as a display paces them.
void seconds(benchmark::State &state, Screen screen, QSize size, bool prepared)
{
    using Steady = std::chrono::steady_clock;
    warmUp(screen);
    // The window's buffer, written before (it is reused from frame to frame).
    QImage target(size, QImage::Format_RGB32);
    target.fill(Qt::black);
    const double listOver = qEnvironmentVariable("MIVORA_BENCH_FRAMES_OVER").toDouble();
    double worstCpu = 0, worstWall = 0, runCpu = 0, faults = 0, over = 0, cpu = 0;
    int painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ScreenScene> scene = newScene(screen, frameAt(screen, size, 0.0), prepared);
        state.ResumeTiming();
        const ProcessCpuTime run;
        const long faults0 = pageFaults();
        const Steady::time_point start = Steady::now();
        for (int i = 0; i < 180; ++i) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * i));
            const Steady::time_point wall = Steady::now();
            const ProcessCpuTime began;
            const long frameFaults = pageFaults();
            const SceneFrame f = frameAt(screen, size, i / 60.0);
            const QRegion region = scene->damage(f);
            if (region.isEmpty())
                continue;
            {
                QPainter p(&target);
                paintSceneRegion(p, *scene, f, region);
            }
            benchmark::DoNotOptimize(target.constBits());
            const double ms = began.elapsedMs();
            const double wallMs = std::chrono::duration<double, std::milli>(Steady::now() - wall).count();
            cpu += ms;
            ++painted;
            worstCpu = std::max(worstCpu, ms);
            worstWall = std::max(worstWall, wallMs);
            over += wallMs > 16.7;
            if (listOver > 0 && std::max(ms, wallMs) > listOver)
                std::fprintf(stderr, "seconds %dx%d at %.3f s: %.2f ms CPU, %.2f ms wall, %ld page faults\n",
                             size.width(), size.height(), i / 60.0, ms, wallMs, pageFaults() - frameFaults);
        }
        runCpu += run.elapsedMs();
        faults += double(pageFaults() - faults0);
        state.PauseTiming();
        LeaderLayoutScene::aheadPool().waitForDone();
        scene.reset();
        state.ResumeTiming();
    }
    const double runs = std::max<double>(1, double(state.iterations()));
    state.counters["cpu_ms"] = cpu / std::max(1, painted);
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["worst_wall_ms"] = worstWall;
    state.counters["over_16ms"] = over / runs;
    state.counters["run_cpu_ms"] = runCpu / runs;
    state.counters["page_faults"] = faults / runs;
}

// A real panel's way on screen, up to its first frame painted.
void panelFirst(benchmark::State &state, Screen screen, int which, bool prepared)
{
    QTemporaryDir dir;
    SettingsStore::Dependencies sd;
    sd.preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("preferences.json")));
    SettingsStore settings(sd);
    if (screen != Screen::reminder)
        settings.setCountdownLayout(screen == Screen::leaderColors ? CountdownLayout::leader
                                                                   : CountdownLayout(int(screen)));
    if (screen == Screen::leaderColors)
        settings.setColorTheme(ColorThemeID::colors, CountdownLayout::leader);
    FakeClock clock;
    Meeting m;
    m.id = QStringLiteral("bench@1");
    m.title = QStringLiteral("Weekly product sync with the design team");
    m.meetingURL = QUrl(QStringLiteral("https://meet.example.com/sync"));
    m.start = clock.now();
    WidgetPanelFactory factory(&settings);
    const QList<CountdownScreen> all = SystemScreenSource().screens();
    if (which >= all.size()) {
        state.SkipWithError("the offscreen screens are missing");
        return;
    }
    const CountdownScreen &target = all[which];
    FirstFrames tally;
    for (auto _ : state) {
        state.PauseTiming();
        const auto kind =
            screen == Screen::reminder ? CountdownViewModel::Kind::reminder : CountdownViewModel::Kind::meeting;
        auto model = makeSharedViewModel(m, kind, 10, clock);
        if (prepared) {
            PreparedScenes::prepare(m.id, {{firstFullScreenFrame(*model, &settings, target.frame.size()), 1.0}},
                                    {{target.frame, target.screen}});
            PreparedScenes::waitForPainting();
            LeaderLayoutScene::aheadPool().waitForDone();
        }
        state.ResumeTiming();
        const ProcessCpuTime began;
        auto panel = factory.makePanel(PanelFactory::Kind::fullScreen, target.frame, &target, model);
        panel->orderFront();
        model->start();
        QCoreApplication::processEvents();
        SceneView::paintFrameNow();
        const double ms = began.elapsedMs();
        state.PauseTiming();
        tally.add(ms);
        std::exchange(panel, nullptr).release()->retire(false);
        PreparedScenes::release();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LeaderLayoutScene::aheadPool().waitForDone();
        state.ResumeTiming();
    }
    tally.report(state);
}

// Real panels on the chosen offscreen screens, frames driven by hand.
void screens(benchmark::State &state, Screen screen, const QList<int> &which, bool shared)
{
    QTemporaryDir dir;
    SettingsStore::Dependencies sd;
    sd.preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("preferences.json")));
    SettingsStore settings(sd);
    if (screen == Screen::leaderColors) {
        settings.setCountdownLayout(CountdownLayout::leader);
        settings.setColorTheme(ColorThemeID::colors, CountdownLayout::leader);
    } else if (screen != Screen::reminder) {
        settings.setCountdownLayout(CountdownLayout(int(screen)));
    }
    FakeClock clock;
    const auto kind =
        screen == Screen::reminder ? CountdownViewModel::Kind::reminder : CountdownViewModel::Kind::meeting;
    Meeting m;
    m.id = QStringLiteral("bench@1");
    m.title = QStringLiteral("Weekly product sync with the design team");
    m.meetingURL = QUrl(QStringLiteral("https://meet.example.com/sync"));
    m.start = clock.now();
    auto model = makeSharedViewModel(m, kind, 10, clock);
    SceneView::setFrameSharing(shared);
    WidgetPanelFactory factory(&settings);
    const QList<CountdownScreen> all = SystemScreenSource().screens();
    std::vector<std::unique_ptr<CountdownPanel>> panels;
    for (int i : which) {
        if (i >= all.size()) {
            state.SkipWithError("the offscreen screens are missing");
            return;
        }
        panels.push_back(factory.makePanel(PanelFactory::Kind::fullScreen, all[i].frame, &all[i], model));
        panels.back()->orderFront();
    }
    model->start();
    // Shown and painted once in full: the caches are built.
    QCoreApplication::processEvents();
    SceneView::paintFrameNow();
    const qint64 paints0 = SceneView::scenePaintCount();
    double cpu = 0, worst = 0;
    for (auto _ : state) {
        const ProcessCpuTime began;
        clock.advance(std::chrono::milliseconds(16));
        if (model->remaining() <= 1)
            model->start();  // round again, before the countdown finishes
        SceneView::paintFrameNow();
        const double ms = began.elapsedMs();
        cpu += ms;
        worst = std::max(worst, ms);
    }
    state.counters["cpu_ms"] = cpu / std::max<double>(1, double(state.iterations()));
    state.counters["worst_cpu_ms"] = worst;
    state.counters["scene_paints"] = benchmark::Counter(double(SceneView::scenePaintCount() - paints0) /
                                                        std::max<double>(1, double(state.iterations())));
    // How often the slow background layers were remade at the end (0.1 s when nothing is dear).
    state.counters["slow_layer_s"] = SlowLayerRate::interval(0.1);
    for (auto &p : panels)
        std::exchange(p, nullptr).release()->retire(false);
    SceneView::setFrameSharing(true);
}

void limit(benchmark::internal::Benchmark *b)
{
    const int n = qEnvironmentVariableIntValue("MIVORA_BENCH_ITERATIONS");
    if (n > 0)
        b->Iterations(n);
    else
        b->MinTime(1.5);
}

void registerAll()
{
    const struct {
        Screen screen;
        const char *name;
    } screens[] = {{Screen::ring, "ring"},           {Screen::trace, "trace"}, {Screen::leader, "leader"},
                   {Screen::coin, "coin"},           {Screen::unloading, "unloading"},
                   {Screen::reminder, "reminder"},   {Screen::leaderColors, "leader-colors"}};
    for (const auto &s : screens)
        for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
            for (bool whole : {false, true}) {
                const std::string name = std::string(s.name) + "/" + std::to_string(size.width()) + "x" +
                                         std::to_string(size.height()) + (whole ? "/whole" : "/frame");
                limit(benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                          frames(st, s.screen, size, whole);
                      })->Unit(benchmark::kMillisecond));
            }
    for (const auto &s : screens)
        for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
            for (bool prepared : {false, true}) {
                const std::string name = std::string("first/") + s.name + "/" + std::to_string(size.width()) + "x" +
                                         std::to_string(size.height()) + (prepared ? "/prepared" : "/cold");
                auto *b = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                              first(st, s.screen, size, prepared);
                          })->Unit(benchmark::kMillisecond);
                const int n = qEnvironmentVariableIntValue("MIVORA_BENCH_ITERATIONS");
                b->Iterations(n > 0 ? n : 10);
            }
    for (const auto &s : screens)
        for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)})
            for (bool prepared : {false, true}) {
                const std::string name = std::string("seconds/") + s.name + "/" + std::to_string(size.width()) +
                                         "x" + std::to_string(size.height()) + (prepared ? "/prepared" : "/cold");
                auto *b = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                              seconds(st, s.screen, size, prepared);
                          })->Unit(benchmark::kMillisecond);
                const int n = qEnvironmentVariableIntValue("MIVORA_BENCH_ITERATIONS");
                b->Iterations(n > 0 ? n : 4);
            }
    // Screens 0 to 2 are 1920x1080, screen 3 is 3840x2160.
    for (const auto &s : screens)
        for (const int which : {0, 3})
            for (bool prepared : {false, true}) {
                const std::string name = std::string("panel-first/") + s.name + (which == 3 ? "/4K" : "/1080p") +
                                         (prepared ? "/prepared" : "/cold");
                auto *b = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                              panelFirst(st, s.screen, which, prepared);
                          })->Unit(benchmark::kMillisecond);
                const int n = qEnvironmentVariableIntValue("MIVORA_BENCH_ITERATIONS");
                b->Iterations(n > 0 ? n : 8);
            }
    const struct {
        QList<int> screens;
        const char *name;
    } setups[] = {{{0, 1, 2}, "3x1080p"}, {{0, 1, 3}, "2x1080p+4K"}};
    for (const auto &s : screens)
        for (const auto &setup : setups)
            for (bool shared : {false, true}) {
                const std::string name = std::string("screens/") + s.name + "/" + setup.name +
                                         (shared ? "/shared" : "/separate");
                limit(benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &st) {
                          ::screens(st, s.screen, setup.screens, shared);
                      })->Unit(benchmark::kMillisecond));
            }
}
}  // namespace

int main(int argc, char **argv)
{
    // Offscreen screens for the panels: three full HD and one 4K.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [
            {"name": "A", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "B", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "C", "x": 3840, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
            {"name": "D", "x": 5760, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
        ]})");
    file.close();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);  // the design system measures its controls with widgets
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
