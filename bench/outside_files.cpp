// What hostile or damaged outside files cost the user: the start-up of the
// settings store on a 50 MB preferences file (set aside) and on one just under
// the size limit, and reading a crafted 1 MB browser session file, whose probe
// has a 300 ms deadline. Build it Release:
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIVORA_BENCH=ON -DMIVORA_TESTS=OFF
//   ninja -C build-bench bench_outside_files && build-bench/bench/bench_outside_files
#include "model/SettingsStore.h"
#include "platform/ChromiumSessions.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

void appendInt(QByteArray &b, qint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

void command(QByteArray &b, quint8 id, std::initializer_list<qint32> ints, const QByteArray &tail = {})
{
    QByteArray payload;
    for (qint32 v : ints)
        appendInt(payload, v);
    payload += tail;
    char raw[2];
    qToLittleEndian(quint16(payload.size() + 1), raw);
    b.append(raw, 2);
    b.append(char(id));
    b.append(payload);
}

void navigation(QByteArray &b, qint32 tab, qint32 index)
{
    QByteArray body;
    appendInt(body, tab);
    appendInt(body, index);
    const QByteArray url = "https://example.com/page";
    appendInt(body, qint32(url.size()));
    body += url;
    while (body.size() % 4)
        body += '\0';
    QByteArray pickle;
    appendInt(pickle, qint32(body.size()));
    command(b, 6, {}, pickle + body);
}

// One tab with a full history, then commands that make every navigation of it
// move: new entries at the front, prunes from the front and from the middle.
QByteArray craftedSession(qsizetype size)
{
    QByteArray b = "SNSS";
    appendInt(b, 1);
    command(b, 0, {1, 7});
    for (qint32 i = 0; i < 256; ++i)
        navigation(b, 7, i);
    while (b.size() < size) {
        navigation(b, 7, 0);
        command(b, 11, {7, 1});      // pruned from the front
        command(b, 24, {7, 100, 1}); // pruned in the middle
        navigation(b, 7, 255);
    }
    return b;
}

void BM_CraftedSessionFile1MB(benchmark::State &state)
{
    const QByteArray bytes = craftedSession(1024 * 1024);
    for (auto _ : state) {
        const auto result = ChromiumSession::parse(bytes, QDeadlineTimer(300));
        if (result.error)
            state.SkipWithError(result.error->toLatin1().constData());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CraftedSessionFile1MB)->Unit(benchmark::kMillisecond);

// Valid JSON in our format with one huge text.
void startUpOn(benchmark::State &state, qsizetype textSize)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/mivora/preferences.json");
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray content = R"({"format":"mivora-preferences","version":1,"values":{)"
                               R"("mivora.brandStyleV1":{"bool":true},"mivora.digitColor":{"string":")" +
                               QByteArray(textSize, 'a') + R"("}}})";
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString &name : QDir(QFileInfo(path).path()).entryList(QDir::Files))
            QFile::remove(QFileInfo(path).path() + QLatin1Char('/') + name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        f.close();
        state.ResumeTiming();
        SettingsStore::Dependencies deps;
        deps.preferences = std::make_shared<Preferences>(path);
        SettingsStore store(std::move(deps));
        store.setCountdownSeconds(20);  // and one change after start-up
        benchmark::DoNotOptimize(store.digitColorHex());
    }
}

void BM_StartUpOn50MBPreferences(benchmark::State &state) { startUpOn(state, 50 * 1024 * 1024); }
BENCHMARK(BM_StartUpOn50MBPreferences)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpOnPreferencesJustUnderTheLimit(benchmark::State &state)
{
    startUpOn(state, Preferences::maxFileSize - 200);
}
BENCHMARK(BM_StartUpOnPreferencesJustUnderTheLimit)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
