// Opening the settings window and switching its tabs, in software raster
// (offscreen): what the user waits for between the click and a painted
// window. Each figure includes building the widgets, laying them out and
// painting the whole window once; CPU time is the whole process's.
//
// "FirstOpen" is the first window of the process (fonts, style and caches
// still cold), measured once; "Open" is every later opening; "TabSwitch"
// goes from one tab to the next round the sidebar.
//
// Targets: first open under 150 ms, a tab switch under 50 ms (Release).

#include "calendar/CalendarService.h"
#include "design/Fonts.h"
#include "design/WindowTheme.h"
#include "model/AppEvents.h"
#include "model/Preferences.h"
#include "model/SettingsRouter.h"
#include "model/SettingsStore.h"
#include "settings/SettingsView.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

struct Services {
    Services()
    {
        auto prefs = std::make_shared<Preferences>();
        prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        settings = std::make_unique<SettingsStore>(std::move(deps));
        for (int i = 0; i < 3; ++i)
            settings->addCalendar(QUrl(QStringLiteral("https://calendar.example.com/feed%1.ics").arg(i)),
                                  QStringLiteral("Calendar %1").arg(i));
        CalendarService::Dependencies calendarDeps;
        calendarDeps.settings = settings.get();
        calendar = std::make_unique<CalendarService>(std::move(calendarDeps));
    }

    SettingsContext context()
    {
        SettingsContext c;
        c.settings = settings.get();
        c.calendar = calendar.get();
        c.router = &router;
        c.events = &events;
        c.refreshNow = [](std::function<void()>) {};
        c.openURL = [](const QUrl &) {};
        return c;
    }

    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<CalendarService> calendar;
    SettingsRouter router;
    AppEvents events;
};

Services &services()
{
    static Services s;
    return s;
}

// Shows a new window and paints all of it, as the first expose would.
std::unique_ptr<SettingsView> openWindow()
{
    auto view = std::make_unique<SettingsView>(services().context());
    view->resize(900, 660);
    view->show();
    view->repaint();
    return view;
}

void drain()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void open(benchmark::State &state)
{
    for (auto _ : state) {
        auto view = openWindow();
        benchmark::DoNotOptimize(view.get());
        state.PauseTiming();
        view.reset();
        drain();
        state.ResumeTiming();
    }
}

void tabSwitch(benchmark::State &state)
{
    auto view = openWindow();
    const QList<SettingsTab> tabs = allCases<SettingsTab>();
    int next = 1;
    for (auto _ : state) {
        view->selectTab(tabs[next]);
        view->repaint();
        drain();  // the tab left behind is deleted now, as the event loop would
        next = (next + 1) % int(tabs.size());
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerBundledFontsOnce();
    installApplicationTheme();
    services();
    // Registered in this order so the first case really is the process's first window.
    benchmark::RegisterBenchmark("SettingsWindow/FirstOpen", open)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark("SettingsWindow/Open", open)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::RegisterBenchmark("SettingsWindow/TabSwitch", tabSwitch)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
