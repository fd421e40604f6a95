// A sound's way from the ask to playing, in a fresh process: "FirstPlay" is
// the process's first sound (the sound libraries and the sound server's
// connection still to come), "Play" every later one. Each figure runs from
// SoundService::play() to the sound playing (loaded, started); CPU time is the
// whole process's. Needs a sound server with an output (tools/with-desktop.sh).
//
// Target: the first sound no later to the ear than a later one by more than a
// frame or two of a countdown.

#include "countdown/SoundService.h"
#include "platform/PulseAudioProbe.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

SoundService &service()
{
    static SoundService s({std::make_shared<PulseAudioProbe>(), {}});
    return s;
}

// Seconds from the ask until the sound plays; negative when it never did.
double playOnce(const QString &id)
{
    SoundService &sound = service();
    QEventLoop loop;
    const auto started = QObject::connect(&sound, &SoundService::playingChanged, &loop, [&loop](bool playing) {
        if (playing)
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    QElapsedTimer timer;
    timer.start();
    sound.play({id});
    const int failed = sound.isPlaying() ? 0 : loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    QObject::disconnect(started);
    sound.stop();
    QCoreApplication::processEvents();
    return failed ? -1 : seconds;
}

void play(benchmark::State &state)
{
    for (auto _ : state) {
        const double seconds = playOnce(QStringLiteral("Glass"));
        if (seconds < 0) {
            state.SkipWithError("no sound played (no sound server or output?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Registered in this order so the first case really is the process's first sound.
    benchmark::RegisterBenchmark("Sound/FirstPlay", play)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseManualTime();
    benchmark::RegisterBenchmark("Sound/Play", play)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseManualTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
