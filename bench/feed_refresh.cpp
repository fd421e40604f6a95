// One refresh of three 200 KB feeds served over TLS from loopback by a server
// on its own thread. Reports per refresh the wall time, the main thread's CPU
// time (downloads' TLS work, merging and publishing: what could stall the
// program) and the whole process's (parsing on workers included, and the
// loopback server's share of TLS, which a real server would pay).

#include "calendar/CalendarService.h"
#include "calendar/ICSParser.h"
#include "model/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QSemaphore>
#include <QThread>

#include <ctime>

namespace {
// Times a calendar refresh end to end, and the parsing alone beside it, against feeds generated
// here. Setup makes a one-day certificate, starts the server thread, then builds a settings store
// and a service that point at it. main() hands that Setup to both benchmarks through g_setup, so
// make() must have succeeded before any benchmark runs. The feeds, the fake clock and the parse
// window all hang on kNow, which keeps the work the same on whatever day it runs.
const QDateTime kNow(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);

// The seed goes only into the UIDs, so events of different feeds never share one. The size is
// checked before each event, so a feed ends slightly above 204800 bytes.
QByteArray makeFeed(int seed)
{
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const QByteArray filler(300, 'x');
    for (int i = 0; out.size() < 200 * 1024; ++i) {
        // Hourly slots from a day before kNow: i = 0 starts on 4 January 09:00, i = 199 on 12
        // January 16:00, and i = 200 is back at the first. Every first occurrence thus lies inside
        // the window that BM_ParseThreeFeeds asks for, which ends on 13 January 09:00.
        const QDateTime start = kNow.addSecs(qint64(i % 200) * 3600 - 86400);
        const QByteArray when = start.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
        const QByteArray end = start.addSecs(1800).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
        out += "BEGIN:VEVENT\r\nUID:ev-" + QByteArray::number(seed) + "-" + QByteArray::number(i) + "\r\n";
        out += "SUMMARY:Meeting " + QByteArray::number(i) + "\r\nDTSTART:" + when + "\r\nDTEND:" + end + "\r\n";
        // Every tenth event is a series for the parser to expand. The one from 4 January runs to
        // 23 January, past the end of the parse window.
        if (i % 10 == 0)
            out += "RRULE:FREQ=DAILY;COUNT=20\r\n";
        out += "LOCATION:https://meet.example.com/abc-" + QByteArray::number(i) + "\r\n";
        out += "DESCRIPTION:Agenda " + filler + "\r\nEND:VEVENT\r\n";
    }
    return out + "END:VCALENDAR\r\n";
}

// Answers every request with the feed named by its path's last digit.
class FeedServerThread : public QThread {
public:
    // Certificate, key and feeds must be filled in before start(), as run() reads them on the
    // server's thread without a lock.
    QSslCertificate certificate;
    QSslKey key;
    QList<QByteArray> feeds;
    // Written by run(); read it only after acquiring ready.
    quint16 port = 0;
    QSemaphore ready;

    // The server is created here, not as a member, so that it and its sockets belong to this
    // thread and are served by the event loop in exec().
    void run() override
    {
        QSslServer server;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(certificate);
        conf.setPrivateKey(key);
        server.setSslConfiguration(conf);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // "/feed2.ics" gives '2' - '0' = 2; a request without ".ics" gets feed 0.
                    const int index = request.indexOf(".ics") > 0 ? request[request.indexOf(".ics") - 1] - '0' : 0;
                    const QByteArray &body = feeds.value(index);
                    // The length tells the client where the body ends, since the connection is not
                    // closed after it.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
                    socket->write(body);
                });
            }
        });
        server.listen(QHostAddress::LocalHost);
        port = server.serverPort();
        // Only now is the port known and the server listening; make() waits for this.
        ready.release();
        exec();
    }
};

double cpuMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The service is declared after the settings it points to, so it is destroyed before them.
struct Setup {
    QTemporaryDir dir;
    FeedServerThread server;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<CalendarService> service;
    FakeClock clock{kNow};

    bool make()
    {
        QProcess openssl;
        // The address must stand in subjectAltName because the feed URLs name the host by IP.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                       dir.filePath(QStringLiteral("k.pem")), QStringLiteral("-out"), dir.filePath(QStringLiteral("c.pem"))});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        QFile c(dir.filePath(QStringLiteral("c.pem")));
        QFile k(dir.filePath(QStringLiteral("k.pem")));
        c.open(QIODevice::ReadOnly);
        k.open(QIODevice::ReadOnly);
        server.certificate = QSslCertificate(c.readAll());
        server.key = QSslKey(k.readAll(), QSsl::Ec);
        for (int i = 0; i < 3; ++i)
            server.feeds.append(makeFeed(i));
        server.start();
        server.ready.acquire();

        auto prefs = std::make_shared<Preferences>();
        prefs->setValue(QStringLiteral("mivora.brandStyleV1"), true);
        SettingsStore::Dependencies deps;
        deps.preferences = prefs;
        deps.clock = &clock;
        settings = std::make_unique<SettingsStore>(std::move(deps));
        for (int i = 0; i < 3; ++i)
            settings->addCalendar(QUrl(QStringLiteral("https://127.0.0.1:%1/feed%2.ics").arg(server.port).arg(i)));
        CalendarService::Dependencies cdeps;
        cdeps.settings = settings.get();
        cdeps.clock = &clock;
        // The certificate is self-signed, so the client can verify it only if it is given as
        // trusted here.
        cdeps.network.extraTrustedCertificates = {server.certificate.toPem()};
        service = std::make_unique<CalendarService>(std::move(cdeps));
        return true;
    }
    ~Setup()
    {
        // Without quit() the thread would stay in exec() and wait() would never return. If make()
        // failed before start(), wait() returns at once.
        server.quit();
        server.wait();
    }
};

Setup *g_setup = nullptr;

void BM_RefreshThreeFeeds(benchmark::State &state)
{
    double cpu = 0;
    double processCpu = 0;
    double wall = 0;
    for (auto _ : state) {
        bool done = false;
        QElapsedTimer timer;
        timer.start();
        const double before = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        g_setup->service->refresh([&] { done = true; });
        // Sleeps until an event comes, so waiting for the network adds to the wall time but hardly
        // to the main thread's CPU time.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        cpu += cpuMs(CLOCK_THREAD_CPUTIME_ID) - before;
        processCpu += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        wall += timer.nsecsElapsed() / 1e6;
        // An empty result counts as a failure too, so a refresh that brought nothing cannot pass
        // for a fast one.
        if (g_setup->service->lastError() || g_setup->service->meetings().isEmpty())
            state.SkipWithError("refresh failed");
    }
    state.counters["main_thread_cpu_ms"] = cpu / double(state.iterations());
    state.counters["process_cpu_ms"] = processCpu / double(state.iterations());
    state.counters["wall_ms"] = wall / double(state.iterations());
    state.counters["meetings"] = double(g_setup->service->meetings().size());
}
// Real time decides how many iterations run, as the main thread spends part of each refresh
// asleep.
BENCHMARK(BM_RefreshThreeFeeds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parse and merge alone, without the network, for comparison.
void BM_ParseThreeFeeds(benchmark::State &state)
{
    for (auto _ : state) {
        qsizetype n = 0;
        for (const QByteArray &feed : g_setup->server.feeds)
            n += ICSParser::parse(feed, kNow.addSecs(-86400), kNow.addSecs(691200), std::nullopt, QTimeZone::utc())
                     .meetings.size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ParseThreeFeeds)->Unit(benchmark::kMillisecond);
}  // namespace

// The application object comes first because the service's refresh needs its event loop, and goes
// last, after Setup has stopped the server.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup setup;
    if (!setup.make())
        return 1;
    g_setup = &setup;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
