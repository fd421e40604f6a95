// The running program's cost: time from start to its tray icon docked, and
// CPU time and peak resident memory over a minute of idle with one 200 KB
// feed refreshed from a loopback HTTPS server. Build it Release:
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIVORA_BENCH=ON -DMIVORA_TESTS=OFF
//   ninja -C build-bench bench_footprint mivora && build-bench/bench/bench_footprint
// MIVORA_IDLE_SECONDS shortens or lengthens the idle minute.

#include "support/LoopbackHttpServer.h"
#include "support/ProgramSandbox.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Setup {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/mivora-footprint-XXXXXX")};
    Sandbox::XServer x;
    QThread serverThread;
    QObject serverContext;
    std::unique_ptr<LoopbackHttpServer> server;
    int port = 0;
    int runs = 0;
    QString error;

    // A calendar of about 200 KB: weekly and daily series, one-off meetings
    // with long descriptions and conference links, as exported by a busy user.
    static QByteArray feed()
    {
        const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-3);
        const auto stamp = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1(); };
        const QByteArray words = QByteArrayLiteral("Agenda: review of the open items, decisions on the roadmap, "
                                                   "notes from the customer calls and a round of updates. ");
        QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mivora bench//EN\r\n";
        for (int i = 0; out.size() < 200 * 1024; ++i) {
            const QDateTime start = base.addSecs(qint64(i) * 5400);
            out += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) + "@mivora.test\r\nDTSTAMP:" + stamp(base) +
                   "\r\nDTSTART:" + stamp(start) + "\r\nDTEND:" + stamp(start.addSecs(1800)) + "\r\nSUMMARY:Meeting " +
                   QByteArray::number(i) + "\r\n";
            if (i % 10 == 0)
                out += "RRULE:FREQ=WEEKLY;COUNT=20\r\n";
            else if (i % 10 == 1)
                out += "RRULE:FREQ=DAILY;COUNT=30\r\n";
            out += "LOCATION:https://meet.google.com/abc-defg-" + QByteArray::number(100 + i % 900) + "\r\n";
            QByteArray description;
            for (int k = 0; k < 3; ++k)
                description += words;
            out += "DESCRIPTION:" + description + "\r\nEND:VEVENT\r\n";
        }
        return out + "END:VCALENDAR\r\n";
    }

    bool start()
    {
        if (!dir.isValid() || !x.start(&error))
            return false;
        // The tests' loopback server, on a thread of its own: this one sleeps while the program idles.
        serverThread.start();
        QMetaObject::invokeMethod(
            &serverContext,
            [this] {
                server = std::make_unique<LoopbackHttpServer>();
                LoopbackRoute route;
                route.body = feed();
                route.headers = {{"Content-Type", "text/calendar"}};
                server->route(QStringLiteral("/feed.ics"), route);
            },
            Qt::BlockingQueuedConnection);
        if (!server->ok()) {
            error = QStringLiteral("the loopback HTTPS server did not start");
            return false;
        }
        port = server->port();
        return true;
    }

    ~Setup()
    {
        QMetaObject::invokeMethod(&serverContext, [this] { server.reset(); }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    }

    // A fresh home for one run of the program.
    Sandbox::Home home()
    {
        Sandbox::Home h{dir.filePath(QStringLiteral("run-%1").arg(++runs))};
        const QByteArray url = QStringLiteral("https://127.0.0.1:%1/feed.ics").arg(port).toLatin1();
        if (!h.prepare("{\"mivora.hasOnboarded\":{\"bool\":true},\"mivora.launchAtLogin\":{\"bool\":false},"
                       "\"mivora.calendarURLs\":{\"array\":[{\"string\":\"" + url + "\"}]}}") ||
            !h.trust(LoopbackHttpServer::identity().certificate.toPem()) || !h.installRecordingBrowser() || !h.isolateNames())
            error = QStringLiteral("could not prepare a home folder");
        return h;
    }

    int feedRequests()
    {
        int hits = 0;
        QMetaObject::invokeMethod(
            &serverContext, [&] { hits = server->hits(QStringLiteral("/feed.ics")); }, Qt::BlockingQueuedConnection);
        return hits;
    }
};

Setup *setup = nullptr;
QString setupRoot;

// utime + stime of a process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // Fields after the command name, which may itself hold spaces.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

// A line of /proc/<pid>/status in MB, e.g. VmHWM (peak resident) or VmRSS.
double statusMB(qint64 pid, const QByteArray &name)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Starts the program and waits until its tray icon is docked; the seconds it took, or -1.
double launch(QProcess &mivora, const Sandbox::Home &home, Sandbox::XProbe &probe)
{
    mivora.setProcessEnvironment(home.environment(setup->x.display()));
    mivora.setStandardOutputFile(home.path(QStringLiteral("mivora.out")));
    mivora.setStandardErrorFile(home.path(QStringLiteral("mivora.log")));
    const QStringList args = home.launcherArguments(QStringLiteral(MIVORA_BINARY), {});
    QElapsedTimer clock;
    clock.start();
    mivora.start(Sandbox::Home::launcher(), args);
    if (!mivora.waitForStarted(10000))
        return -1;
    while (clock.elapsed() < 20000 && mivora.state() == QProcess::Running) {
        if (probe.hasDockedWindowOf(mivora.processId()))
            return clock.nsecsElapsed() / 1e9;
        QThread::usleep(2000);
    }
    return -1;
}

void StartToTrayIcon(benchmark::State &state)
{
    Sandbox::XProbe probe(setup->x.display());
    for (auto _ : state) {
        const Sandbox::Home home = setup->home();
        QProcess mivora;
        const double seconds = launch(mivora, home, probe);
        Sandbox::stop(mivora);
        if (seconds < 0) {
            state.SkipWithError("the tray icon never appeared");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(StartToTrayIcon)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void IdleWithOneFeed(benchmark::State &state)
{
    const int idleSeconds = qEnvironmentVariableIsSet("MIVORA_IDLE_SECONDS")
                                ? std::max(10, qEnvironmentVariableIntValue("MIVORA_IDLE_SECONDS"))
                                : 60;
    Sandbox::XProbe probe(setup->x.display());
    for (auto _ : state) {
        const Sandbox::Home home = setup->home();
        QProcess mivora;
        if (launch(mivora, home, probe) < 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        const qint64 pid = mivora.processId();
        // Settle: the first refresh and the lazy set-up after it are not idle.
        QThread::sleep(15);
        const int requestsBefore = setup->feedRequests();
        const double cpuBefore = cpuSeconds(pid);
        QElapsedTimer wall;
        wall.start();
        QThread::sleep(idleSeconds);
        const double cpu = cpuSeconds(pid) - cpuBefore;
        const double elapsed = wall.nsecsElapsed() / 1e9;
        const double peak = statusMB(pid, "VmHWM");
        const double rss = statusMB(pid, "VmRSS");
        const bool alive = mivora.state() == QProcess::Running;
        Sandbox::stop(mivora);
        if (!alive || cpuBefore < 0) {
            state.SkipWithError("the program ended while idle");
            return;
        }
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * cpu / elapsed;
        state.counters["peak_rss_MB"] = peak;
        state.counters["rss_MB"] = rss;
        state.counters["feed_fetches"] = setup->feedRequests() - requestsBefore;
    }
}
BENCHMARK(IdleWithOneFeed)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Where the loopback server keeps the certificate it makes.
QString TestEnv::root() { return setupRoot; }

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup s;
    if (qEnvironmentVariableIsSet("MIVORA_KEEP_FOOTPRINT_DIR")) {
        s.dir.setAutoRemove(false);
        std::fprintf(stderr, "footprint: files kept in %s\n", qPrintable(s.dir.path()));
    }
    setupRoot = s.dir.path();
    s.serverContext.moveToThread(&s.serverThread);
    if (!s.start()) {
        std::fprintf(stderr, "footprint: %s\n", qPrintable(s.error));
        return 1;
    }
    {
        const Sandbox::Home home = s.home();
        if (!home.sandboxWorks(&s.error)) {
            std::fprintf(stderr, "footprint: %s\n", qPrintable(s.error));
            return 1;
        }
    }
    setup = &s;
    benchmark::AddCustomContext("mivora_build_type", MIVORA_BUILD_TYPE);
    benchmark::AddCustomContext("feed_bytes", std::to_string(Setup::feed().size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
