// The running program's cost: time from start to its tray icon docked; CPU
// time, wake-ups and memory over a minute of idle with one and with five
// 200 KB feeds refreshed from a loopback HTTPS server; resident and private
// memory before and after the popover and the settings window were opened and
// closed once; how soon the popover shows for a tray click and for a second
// launch; and, as the floor under the idle figures, what asking for and
// receiving the same one or five feeds costs a bare TLS client, as a thread
// here and as a process of its own. Build it Release:
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIVORA_BENCH=ON -DMIVORA_TESTS=OFF
//   ninja -C build-bench bench_footprint mivora && build-bench/bench/bench_footprint
// MIVORA_IDLE_SECONDS shortens or lengthens the idle minute; MIVORA_FOOTPRINT_BINARY
// measures another build of the program (an older one, to compare).

#include "model/HttpFetcher.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProgramSandbox.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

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

    static constexpr int kFeeds = 5;

    // A calendar of about 200 KB: weekly and daily series, one-off meetings
    // with long descriptions and conference links, as exported by a busy user.
    // Each feed has meetings of its own.
    static QByteArray feed(int which = 0)
    {
        const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-3);
        const auto stamp = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1(); };
        const QByteArray words = QByteArrayLiteral("Agenda: review of the open items, decisions on the roadmap, "
                                                   "notes from the customer calls and a round of updates. ");
        QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mivora bench//EN\r\n";
        for (int i = 0; out.size() < 200 * 1024; ++i) {
            const QDateTime start = base.addSecs(qint64(i) * 5400);
            out += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(which) + "-" + QByteArray::number(i) +
                   "@mivora.test\r\nDTSTAMP:" + stamp(base) +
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
                for (int i = 0; i < kFeeds; ++i) {
                    LoopbackRoute route;
                    route.body = feed(i);
                    route.headers = {{"Content-Type", "text/calendar"}};
                    // As most servers do: the connection may stay open, no validators.
                    route.keepAlive = true;
                    server->route(feedPath(i), route);
                    // The same, compressed as a server does that honours the program's ask for gzip.
                    route.body = gzipped(route.body);
                    route.headers.append(std::pair<QByteArray, QByteArray>("Content-Encoding", "gzip"));
                    server->route(feedPath(i, true), route);
                }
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

    static QString feedPath(int i, bool gzip = false)
    {
        return QStringLiteral("/feed%1%2.ics").arg(i).arg(gzip ? QStringLiteral("-gzip") : QString());
    }

    static QByteArray gzipped(const QByteArray &plain)
    {
        QProcess gzip;
        gzip.start(QStringLiteral("gzip"), {QStringLiteral("-n"), QStringLiteral("-c")});
        gzip.write(plain);
        gzip.closeWriteChannel();
        gzip.waitForFinished(10000);
        return gzip.readAllStandardOutput();
    }

    // A fresh home for one run of the program, with that many feeds (served gzip-coded, or not).
    Sandbox::Home home(int feeds = 1, bool gzip = false)
    {
        Sandbox::Home h{dir.filePath(QStringLiteral("run-%1").arg(++runs))};
        QByteArrayList urls;
        for (int i = 0; i < feeds; ++i)
            urls.append("{\"string\":\"https://127.0.0.1:" + QByteArray::number(port) + feedPath(i, gzip).toLatin1() + "\"}");
        if (!h.prepare("{\"mivora.hasOnboarded\":{\"bool\":true},\"mivora.launchAtLogin\":{\"bool\":false},"
                       "\"mivora.calendarURLs\":{\"array\":[" + urls.join(',') + "]}}") ||
            !h.trust(LoopbackHttpServer::identity().certificate.toPem()) || !h.installRecordingBrowser() || !h.isolateNames())
            error = QStringLiteral("could not prepare a home folder");
        return h;
    }

    int feedRequests()
    {
        int hits = 0;
        QMetaObject::invokeMethod(
            &serverContext,
            [&] {
                for (int i = 0; i < kFeeds; ++i)
                    hits += server->hits(feedPath(i)) + server->hits(feedPath(i, true));
            },
            Qt::BlockingQueuedConnection);
        return hits;
    }
};

Setup *setup = nullptr;
QString setupRoot;

// CPU time of each of the process's threads, in seconds, to the nanosecond:
// the scheduler's own account, where utime and stime only count 10 ms ticks.
QHash<QString, double> threadCpuSeconds(qint64 pid)
{
    QHash<QString, double> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            out.insert(task, f.readAll().split(' ').value(0).toDouble() / 1e9);
    }
    return out;
}

QByteArray threadName(qint64 pid, const QString &task)
{
    QFile comm(QStringLiteral("/proc/%1/task/%2/comm").arg(pid).arg(task));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// CPU time spent between two readings; a thread that ended in between counts
// what it had at the first (a slight underestimate), never less.
double cpuSecondsBetween(const QHash<QString, double> &before, const QHash<QString, double> &after)
{
    double spent = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        spent += it.value() - before.value(it.key(), 0.0);
    return spent;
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

// Voluntary context switches of each of the process's threads, by thread id:
// each is a thread going to sleep, so a wake-up follows it. (Involuntary ones
// are preemptions of a running thread, which a loaded machine adds.)
QHash<QString, qint64> threadWakeups(qint64 pid)
{
    QHash<QString, qint64> out;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task) + QStringLiteral("/status"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                out.insert(task, line.mid(line.indexOf(':') + 1).trimmed().toLongLong());
    }
    return out;
}

// Wake-ups between two readings: of the main thread (whose id is the process's) and of all.
std::pair<qint64, qint64> wakeupsBetween(qint64 pid, const QHash<QString, qint64> &before,
                                         const QHash<QString, qint64> &after)
{
    qint64 main = 0, all = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const qint64 n = it.value() - before.value(it.key(), 0);
        all += n;
        if (it.key() == QString::number(pid))
            main += n;
    }
    return {main, all};
}

// Memory only this process holds (its unique set), in MB.
double privateMB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    double kb = 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("Private_Clean:") || line.startsWith("Private_Dirty:"))
            kb += line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
    return kb / 1024.0;
}

// Memory that is this process's whatever else runs: every anonymous page (heap,
// stacks, the libraries' relocated data) and every page of the program's own
// files (its binary and its modules), in MB. Unlike the unique set above, it
// does not move with the other programs that map the same Qt pages at the time.
double ownMB(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QFileInfo exe(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath());
    const QByteArray binary = exe.filePath().toLocal8Bit();
    const QByteArray modules = QDir::cleanPath(exe.absolutePath() + QStringLiteral("/../lib/mivora")).toLocal8Bit() + '/';
    const auto kb = [](const QByteArray &line) {
        return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
    };
    double total = 0, rss = 0;
    bool ours = false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QByteArray first = line.left(line.indexOf(' '));
        if (first.isEmpty() || first.endsWith(':')) {
            if (line.startsWith("Rss:"))
                rss = kb(line);
            else if (line.startsWith("Anonymous:"))  // a written page of our own file is anonymous too: once
                total += ours ? rss : kb(line);
            continue;
        }
        // A mapping's first line: "start-end perms offset dev inode [path]".
        const qsizetype slash = line.indexOf('/');
        const QByteArray path = slash < 0 ? QByteArray() : line.mid(slash).trimmed();
        ours = path == binary || path.startsWith(modules);
    }
    return total / 1024.0;
}

QString program()
{
    return qEnvironmentVariable("MIVORA_FOOTPRINT_BINARY", QStringLiteral(MIVORA_BINARY));
}

int idleSeconds()
{
    if (!qEnvironmentVariableIsSet("MIVORA_IDLE_SECONDS"))
        return 60;
    return std::max(10, qEnvironmentVariableIntValue("MIVORA_IDLE_SECONDS"));
}

// Shared libraries mapped into the process: each one the loader opened.
int mappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so"))
            files.insert(line.mid(slash));
    }
    return int(files.size());
}

template <typename F>
bool waitUntil(F condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (condition())
            return true;
        QThread::usleep(1000);
    }
    return condition();
}

// Minor page faults of the whole process so far. On this kind of virtual machine each costs tens of
// microseconds, most of a start's CPU time: a count that load does not move.
double minorFaults(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The fields after the command's closing parenthesis: state, ppid, ..., minflt is the eighth.
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(7).toDouble();
}

struct StartCost {
    double cpuSeconds = 0;
    double faults = 0;
};

// Starts the program and waits until its tray icon is docked; the seconds it took, or -1. The CPU time
// and page faults of the program until then go to `cost`.
double launch(QProcess &mivora, const Sandbox::Home &home, Sandbox::XProbe &probe, StartCost *cost = nullptr)
{
    mivora.setProcessEnvironment(home.environment(setup->x.display()));
    mivora.setStandardOutputFile(home.path(QStringLiteral("mivora.out")));
    mivora.setStandardErrorFile(home.path(QStringLiteral("mivora.log")));
    home.shutIn(mivora);
    QElapsedTimer clock;
    clock.start();
    mivora.start(program(), {});
    if (!mivora.waitForStarted(10000))
        return -1;
    while (clock.elapsed() < 20000 && mivora.state() == QProcess::Running) {
        if (probe.hasDockedWindowOf(mivora.processId())) {
            const double seconds = clock.nsecsElapsed() / 1e9;
            if (cost) {
                cost->cpuSeconds = cpuSecondsBetween({}, threadCpuSeconds(mivora.processId()));
                cost->faults = minorFaults(mivora.processId());
            }
            return seconds;
        }
        QThread::usleep(2000);
    }
    return -1;
}

void StartToTrayIcon(benchmark::State &state)
{
    Sandbox::XProbe probe(setup->x.display());
    StartCost total;
    for (auto _ : state) {
        const Sandbox::Home home = setup->home();
        QProcess mivora;
        StartCost cost;
        const double seconds = launch(mivora, home, probe, &cost);
        Sandbox::stop(mivora);
        if (seconds < 0) {
            state.SkipWithError("the tray icon never appeared");
            return;
        }
        state.SetIterationTime(seconds);
        total.cpuSeconds += cost.cpuSeconds;
        total.faults += cost.faults;
    }
    state.counters["cpu_ms"] = 1000 * total.cpuSeconds / double(state.iterations());
    state.counters["page_faults"] = total.faults / double(state.iterations());
}
BENCHMARK(StartToTrayIcon)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Idle begins when the start is over: the first refreshes, the switch to
// refreshing from the download thread alone (at the third, 20 s in) and the
// end of the parse workers (30 s after their last parse). Measured inside the
// window, these one-off costs would weigh as if they came every few minutes.
// So: at least 15 s, then until the main thread has not run for more than a
// refresh interval and no worker is left. False if that never came.
bool settleIntoIdle(qint64 pid)
{
    const auto workers = [pid] {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("Thread (pooled)"))
                return true;
        }
        return false;
    };
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    double mainCpu = -1;
    while (waited.elapsed() < 90000) {
        const QHash<QString, double> cpu = threadCpuSeconds(pid);
        if (cpu.isEmpty())
            return false;
        if (const double now = cpu.value(QString::number(pid)); now != mainCpu) {
            mainCpu = now;
            still.start();
        }
        if (waited.elapsed() >= 15000 && still.elapsed() >= 12000 && !workers())
            return true;
        QThread::msleep(250);
    }
    return false;
}

void IdleWithFeeds(benchmark::State &state)
{
    Sandbox::XProbe probe(setup->x.display());
    for (auto _ : state) {
        const Sandbox::Home home = setup->home(int(state.range(0)), state.range(1) != 0);
        QProcess mivora;
        if (launch(mivora, home, probe) < 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        const qint64 pid = mivora.processId();
        if (!settleIntoIdle(pid)) {
            Sandbox::stop(mivora);
            state.SkipWithError("the program never went idle");
            return;
        }
        const int requestsBefore = setup->feedRequests();
        const QHash<QString, double> cpuBefore = threadCpuSeconds(pid);
        const QHash<QString, qint64> wakeupsBefore = threadWakeups(pid);
        QElapsedTimer wall;
        wall.start();
        QThread::sleep(idleSeconds());
        const QHash<QString, double> cpuAfter = threadCpuSeconds(pid);
        const double cpu = cpuSecondsBetween(cpuBefore, cpuAfter);
        double downloadCpu = 0;
        for (auto it = cpuAfter.cbegin(); it != cpuAfter.cend(); ++it)
            if (threadName(pid, it.key()) == "HttpFetcher")
                downloadCpu += it.value() - cpuBefore.value(it.key(), 0.0);
        const auto [wokeMain, woke] = wakeupsBetween(pid, wakeupsBefore, threadWakeups(pid));
        const double elapsed = wall.nsecsElapsed() / 1e9;
        const double peak = statusMB(pid, "VmHWM");
        const double rss = statusMB(pid, "VmRSS");
        const double unique = privateMB(pid);
        const double own = ownMB(pid);
        const bool alive = mivora.state() == QProcess::Running;
        Sandbox::stop(mivora);
        if (!alive || cpuBefore.isEmpty()) {
            state.SkipWithError("the program ended while idle");
            return;
        }
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * cpu / elapsed;
        state.counters["wakeups_per_s"] = double(woke) / elapsed;
        // The main thread's share; the rest are the download and network threads'.
        state.counters["main_wakeups_per_s"] = double(wokeMain) / elapsed;
        state.counters["peak_rss_MB"] = peak;
        state.counters["rss_MB"] = rss;
        state.counters["private_MB"] = unique;
        state.counters["own_MB"] = own;
        const int fetches = setup->feedRequests() - requestsBefore;
        state.counters["feed_fetches"] = fetches;
        // Beside the floor's figure of the same name; and the download thread's share of it.
        if (fetches > 0) {
            const double rounds = double(fetches) / double(state.range(0));
            state.counters["ms_per_round"] = 1000.0 * cpu / rounds;
            state.counters["download_thread_ms_per_round"] = 1000.0 * downloadCpu / rounds;
        }
    }
}
// Arguments: feeds, and whether the server sends them gzip-coded.
BENCHMARK(IdleWithFeeds)->Args({1, 0})->Args({5, 0})->Args({5, 1})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The floor under IdleWithFeeds: what receiving the same bytes alone costs on
// this machine. A bare TLS client on a thread of its own asks the same feeds
// over kept connections every 10 s, looks 25 ms later and reads each answer
// whole, as the program's download thread does, and does nothing else: no
// hash, no hand-over, no other thread woken. Only this thread's CPU counts.
namespace bare {
struct Tls {
    int socket = -1;
    SSL *ssl = nullptr;
    ~Tls()
    {
        SSL_free(ssl);
        if (socket >= 0)
            ::close(socket);
    }
};

bool connectTo(Tls &c, SSL_CTX *ctx, int port)
{
    c.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(quint16(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (c.socket < 0 || ::connect(c.socket, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0)
        return false;
    c.ssl = SSL_new(ctx);
    SSL_set_fd(c.ssl, c.socket);
    SSL_set1_host(c.ssl, "127.0.0.1");
    return SSL_connect(c.ssl) == 1;
}

// One answer with a Content-Length, read whole; the body's size, -1 on failure.
qint64 readAnswer(Tls &c, QByteArray &buffer)
{
    buffer.clear();
    char piece[16384];
    qsizetype headEnd = -1;
    while (headEnd < 0) {
        const int n = SSL_read(c.ssl, piece, sizeof piece);
        if (n <= 0)
            return -1;
        buffer.append(piece, n);
        headEnd = buffer.indexOf("\r\n\r\n");
    }
    const QByteArray head = buffer.left(headEnd).toLower();
    const qsizetype at = head.indexOf("content-length:");
    if (at < 0)
        return -1;
    const qint64 length = head.mid(at + 15, head.indexOf('\n', at) - at - 15).trimmed().toLongLong();
    const qint64 want = headEnd + 4 + length;
    const qsizetype had = buffer.size();
    buffer.resize(qsizetype(want));
    for (qint64 have = had; have < want;) {
        const int n = SSL_read(c.ssl, buffer.data() + have, int(std::min<qint64>(want - have, 1 << 30)));
        if (n <= 0)
            return -1;
        have += n;
    }
    return length;
}

double cpuSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A kept connection for each of the first `feeds` feeds, and a round that asks
// each for its feed, lets the answers come for 25 ms and reads them whole.
struct Client {
    SSL_CTX *ctx = SSL_CTX_new(TLS_client_method());
    std::vector<std::unique_ptr<Tls>> connections;
    QByteArray buffer;
    QString error;
    qint64 bytes = 0;  // of the bodies read

    Client(int feeds, int port, const QByteArray &pem)
    {
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_read_ahead(ctx, 1);
        BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        X509 *cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(ctx), cert);
        X509_free(cert);
        BIO_free(bio);
        for (int i = 0; i < feeds && error.isEmpty(); ++i) {
            connections.push_back(std::make_unique<Tls>());
            if (!connectTo(*connections.back(), ctx, port))
                error = QStringLiteral("could not connect to the loopback server");
        }
    }
    ~Client()
    {
        connections.clear();
        SSL_CTX_free(ctx);
    }
    void round()
    {
        for (size_t i = 0; i < connections.size(); ++i) {
            const QByteArray ask = "GET " + Setup::feedPath(int(i)).toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
            SSL_write(connections[i]->ssl, ask.constData(), int(ask.size()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        for (const auto &c : connections) {
            const qint64 got = readAnswer(*c, buffer);
            if (got < 0)
                error = QStringLiteral("an answer did not arrive whole");
            bytes += std::max<qint64>(got, 0);
        }
    }
};

struct Rounds {
    double cpu = 0;
    double elapsed = 0;
    qint64 bytes = 0;
    int rounds = 0;
    QString error;
};

// A round every 10 s for `seconds`, after one that opens the windows; the CPU
// time on `clock` over the counted ones.
Rounds everyTenSeconds(int feeds, int port, const QByteArray &pem, int seconds, clockid_t clock)
{
    Rounds r;
    Client c(feeds, port, pem);
    if (c.error.isEmpty())
        c.round();
    c.bytes = 0;
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds(clock);
    const auto start = std::chrono::steady_clock::now();
    for (int k = 1; k * 10 <= seconds && c.error.isEmpty(); ++k) {
        std::this_thread::sleep_until(start + std::chrono::seconds(10 * k));
        c.round();
        ++r.rounds;
    }
    r.cpu = cpuSeconds(clock) - before;
    r.elapsed = wall.nsecsElapsed() / 1e9;
    r.bytes = c.bytes;
    r.error = c.error;
    return r;
}

// The client as a process of its own, as the program is: its waking then
// also pays for switching to another address space. Arguments: port, feeds,
// seconds and a file with the server's certificate; prints its rounds.
constexpr const char *kChildFlag = "--bare-floor";

int child(char **argv)
{
    QFile pem(QString::fromLocal8Bit(argv[5]));
    if (!pem.open(QIODevice::ReadOnly))
        return 2;
    Rounds r = everyTenSeconds(atoi(argv[3]), atoi(argv[2]), pem.readAll(), atoi(argv[4]), CLOCK_PROCESS_CPUTIME_ID);
    std::printf("%.9f %.9f %lld %d %s\n", r.cpu, r.elapsed, static_cast<long long>(r.bytes), r.rounds,
                r.error.isEmpty() ? "ok" : qPrintable(r.error.replace(QLatin1Char(' '), QLatin1Char('_'))));
    return 0;
}
}  // namespace bare

void ReceiveFloor(benchmark::State &state)
{
    const int feeds = int(state.range(0));
    const bool ownProcess = state.range(1) != 0;
    const QByteArray pem = LoopbackHttpServer::identity().certificate.toPem();
    for (auto _ : state) {
        bare::Rounds r;
        if (ownProcess) {
            const QString pemFile = setupRoot + QStringLiteral("/floor.pem");
            QFile f(pemFile);
            if (!f.open(QIODevice::WriteOnly) || f.write(pem) != pem.size()) {
                state.SkipWithError("could not write the certificate");
                return;
            }
            f.close();
            QProcess client;
            client.start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(bare::kChildFlag), QString::number(setup->port), QString::number(feeds),
                          QString::number(idleSeconds()), pemFile});
            if (!client.waitForFinished(idleSeconds() * 1000 + 60000)) {
                client.kill();
                state.SkipWithError("the client did not end");
                return;
            }
            const QList<QByteArray> out = client.readAllStandardOutput().trimmed().split(' ');
            if (out.size() != 5) {
                state.SkipWithError("the client said nothing");
                return;
            }
            r = {out[0].toDouble(), out[1].toDouble(), out[2].toLongLong(), out[3].toInt(),
                 out[4] == "ok" ? QString() : QString::fromLatin1(out[4])};
        } else {
            std::thread client([&] { r = bare::everyTenSeconds(feeds, setup->port, pem, idleSeconds(), CLOCK_THREAD_CPUTIME_ID); });
            client.join();
        }
        const double cpu = r.cpu, elapsed = r.elapsed;
        const qint64 bytes = r.bytes;
        const int rounds = r.rounds;
        const QString &error = r.error;
        if (!error.isEmpty() || rounds == 0) {
            state.SkipWithError(qPrintable(error.isEmpty() ? QStringLiteral("no round ran") : error));
            return;
        }
        state.SetIterationTime(elapsed);
        state.counters["cpu_percent"] = 100.0 * cpu / elapsed;
        state.counters["ms_per_round"] = 1000.0 * cpu / rounds;
        state.counters["MB_per_round"] = double(bytes) / rounds / 1e6;
    }
}
// Arguments: feeds, and whether the client is a process of its own (1) or a thread here (0).
BENCHMARK(ReceiveFloor)->Args({1, 0})->Args({5, 0})->Args({1, 1})->Args({5, 1})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The download thread's own cost of one round of unchanged feeds, in this
// process and at a fast pace (300 rounds, one every 100 ms), so that load
// barely moves the figure: beside the bare client's at the same pace, what
// the program's own downloading adds. MIVORA_PACE_MS and MIVORA_ROUNDS set
// another pace: on this kind of virtual machine a round after a long wait
// costs more, the more memory it touches.
// Arguments: feeds, and whether it is the bare client (1) or the program's (0).
double threadCpuSecondsNamed(const QByteArray &name)
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
        QFile stat(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name && stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

void RoundAtPace(benchmark::State &state)
{
    const int feeds = int(state.range(0));
    const bool bare = state.range(1) != 0;
    const int rounds = qEnvironmentVariableIntValue("MIVORA_ROUNDS") > 0 ? qEnvironmentVariableIntValue("MIVORA_ROUNDS") : 300;
    const auto pace = std::chrono::milliseconds(
        qEnvironmentVariableIntValue("MIVORA_PACE_MS") > 0 ? qEnvironmentVariableIntValue("MIVORA_PACE_MS") : 100);
    for (auto _ : state) {
        double cpu = 0;
        QString error;
        if (bare) {
            std::thread client([&] {
                bare::Client c(feeds, setup->port, LoopbackHttpServer::identity().certificate.toPem());
                if (c.error.isEmpty())
                    c.round();
                const double before = bare::cpuSeconds();
                const auto start = std::chrono::steady_clock::now();
                for (int k = 1; k <= rounds && c.error.isEmpty(); ++k) {
                    std::this_thread::sleep_until(start + k * pace);
                    c.round();
                }
                cpu = bare::cpuSeconds() - before;
                error = c.error;
            });
            client.join();
        } else {
            HttpOptions options;
            options.extraTrustedCertificates = {LoopbackHttpServer::identity().certificate.toPem()};
            HttpFetcher fetcher(options);
            std::vector<HttpFetcher::Repeated> asked;
            for (int i = 0; i < feeds && error.isEmpty(); ++i) {
                const QUrl url(QStringLiteral("https://127.0.0.1:%1%2").arg(setup->port).arg(Setup::feedPath(i)));
                std::optional<HttpResult> got;
                fetcher.get(url, [&](HttpResult r) { got = std::move(r); });
                waitUntil([&] { QCoreApplication::processEvents(); return got.has_value(); }, 10000);
                if (!got || !got->succeeded())
                    error = QStringLiteral("a feed did not arrive");
                else
                    asked.push_back({url, {}, got->digest});
            }
            bool changed = false;
            const int before = setup->feedRequests();
            const double cpuBefore = threadCpuSecondsNamed("HttpFetcher");
            if (error.isEmpty())
                fetcher.repeatWhileQuiet(asked, pace, [&] { changed = true; });
            waitUntil([&] {
                QCoreApplication::processEvents();
                return changed || setup->feedRequests() - before >= (rounds + 1) * feeds;
            }, int(rounds * pace.count()) + 60000);
            cpu = threadCpuSecondsNamed("HttpFetcher") - cpuBefore;
            fetcher.stopRepeating();
            if (changed)
                error = QStringLiteral("a feed changed");
        }
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            return;
        }
        state.SetIterationTime(cpu);
        state.counters["ms_per_round"] = 1000.0 * cpu / rounds;
    }
}
BENCHMARK(RoundAtPace)->Args({1, 1})->Args({1, 0})->Args({5, 1})->Args({5, 0})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Memory as the windows come and go, and how soon the popover shows: for a
// click on the icon and for a second launch (a launcher or a shortcut).
void WindowsOpenedOnce(benchmark::State &state)
{
    constexpr uint8_t kEsc = 9, kDown = 116, kReturn = 36;
    Sandbox::XProbe probe(setup->x.display());
    for (auto _ : state) {
        const Sandbox::Home home = setup->home();
        QProcess mivora;
        if (launch(mivora, home, probe) < 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        const qint64 pid = mivora.processId();
        const auto shown = [&] { return probe.shownTopLevelWindowOf(pid); };
        const auto settle = [&](const char *name) {
            // Past the 5 s after which the program gives back what closed windows held.
            QThread::sleep(6);
            // Where the memory is, mapping by mapping, for a closer look.
            QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
            if (qEnvironmentVariableIsSet("MIVORA_KEEP_FOOTPRINT_DIR") && smaps.open(QIODevice::ReadOnly))
                home.write(QStringLiteral("smaps-%1").arg(QLatin1String(name)), smaps.readAll());
            state.counters[std::string("rss_") + name + "_MB"] = statusMB(pid, "VmRSS");
            state.counters[std::string("private_") + name + "_MB"] = privateMB(pid);
            state.counters[std::string("own_") + name + "_MB"] = ownMB(pid);
            state.counters[std::string("libraries_") + name] = mappedLibraries(pid);
        };
        const auto fail = [&](const char *why) {
            Sandbox::stop(mivora);
            state.SkipWithError(why);
        };
        // Shown for a moment, then closed by Esc.
        const auto closePopover = [&] {
            QThread::msleep(500);
            probe.pressKey(*shown(), kEsc);
            return waitUntil([&] { return !shown(); }, 5000);
        };
        QThread::sleep(12);
        settle("idle");

        // A second launch, timed from its start to the popover on the screen.
        QProcess second;
        QElapsedTimer clock;
        clock.start();
        if (!home.launch(second, setup->x.display(), program()) ||
            !waitUntil([&] { return shown().has_value(); }, 10000))
            return fail("a second launch showed no popover");
        state.counters["second_launch_to_popover_ms"] = clock.nsecsElapsed() / 1e6;
        second.waitForFinished(10000);
        if (!closePopover())
            return fail("the popover did not close");
        settle("after_popover");

        // A click on the icon.
        const auto icon = probe.dockedIconOf(pid);
        if (!icon)
            return fail("no tray icon");
        // Timed from the click to the popover on the screen, then closed again.
        const auto timedClick = [&](const char *counter) {
            clock.restart();
            probe.click(icon->first);
            if (!waitUntil([&] { return shown().has_value(); }, 5000))
                return false;
            state.counters[counter] = clock.nsecsElapsed() / 1e6;
            return closePopover();
        };
        if (!timedClick("click_to_popover_ms"))
            return fail("a click showed no popover, or it did not close");

        // The settings window from the icon's menu: Open, Settings.
        probe.click(icon->first, 3);
        if (!waitUntil([&] { return shown().has_value(); }, 5000))
            return fail("the icon's menu did not open");
        QThread::msleep(300);
        for (const uint8_t key : {kDown, kDown, kReturn}) {
            probe.pressKey(*shown(), key);
            QThread::msleep(100);
        }
        const auto settingsShown = [&] {
            const QList<QRect> windows = probe.shownTopLevelsOf(pid);
            return !windows.isEmpty() && windows.first().width() > 400;
        };
        if (!waitUntil(settingsShown, 10000))
            return fail("the settings window did not open");
        QThread::sleep(2);
        probe.requestClose(*shown());
        if (!waitUntil([&] { return !shown(); }, 5000))
            return fail("the settings window did not close");
        settle("after_settings");
        // Again after a few refreshes have run, each with what it needs mapped back in.
        QThread::sleep(24);
        settle("after_settings_steady");

        // The two ways to open the popover compared in one state: long after the windows closed, when
        // their code pages have been given back. A click first, then (once the pages went again) a launch.
        if (!timedClick("late_click_to_popover_ms"))
            return fail("a late click showed no popover, or it did not close");
        QThread::sleep(8);

        // A second launch as a desktop's launcher starts it, without the sandbox's namespace and
        // mounts (the hand-off needs no network): the program's own part of the time.
        QProcess direct;
        direct.setProcessEnvironment(home.environment(setup->x.display()));
        clock.restart();
        direct.start(program(), {});
        if (!direct.waitForStarted(10000) || !waitUntil([&] { return shown().has_value(); }, 10000))
            return fail("a direct second launch showed no popover");
        state.counters["second_launch_direct_to_popover_ms"] = clock.nsecsElapsed() / 1e6;
        direct.waitForFinished(10000);
        if (!closePopover())
            return fail("the popover did not close");
        Sandbox::stop(mivora);
        state.SetIterationTime(1);
    }
}
BENCHMARK(WindowsOpenedOnce)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Where the loopback server keeps the certificate it makes.
QString TestEnv::root() { return setupRoot; }

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], bare::kChildFlag) == 0)
        return bare::child(argv);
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
    benchmark::AddCustomContext("program", program().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return 0;
}
