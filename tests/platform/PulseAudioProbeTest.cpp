/*
 * Compares what the probe reports with real streams and a private sink on a running sound server.
 * The fixture starts parecord clients and kills them after each test. Clients show up on the
 * server and leave it in their own time, so the tests poll with eventually instead of checking
 * once. The last test needs no server: it points PULSE_SERVER at a socket that does not exist.
 */
#include "platform/PulseAudioProbe.h"
#include "support/SoundServer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

namespace {

using SoundServer::eventually;

// Runs against the test sound server; skipped when none is reachable.
struct PulseTest : ::testing::Test {
    void SetUp() override
    {
        if (!SoundServer::reachable())
            GTEST_SKIP() << "no sound server";
    }
    // Runs even after a skip or a failed ASSERT, so no recorder outlives its test. Killing one
    // that has already ended does no harm.
    void TearDown() override
    {
        for (QProcess *p : clients) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
    }
    // Returns without waiting for the program to start. The fixture keeps ownership: a test may
    // kill the process but must not delete it.
    QProcess *record(const QStringList &args)
    {
        auto *p = new QProcess;
        p->start(QStringLiteral("parecord"), args + QStringList{QStringLiteral("/dev/null")});
        clients.append(p);
        return p;
    }
    static QString micSource()
    {
        // The short list has one source per line with tab-separated columns, the name being the
        // second. The last newline yields an empty line with a single column, which the size check
        // passes over.
        const QString list = SoundServer::pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")});
        for (const QString &line : list.split(QLatin1Char('\n'))) {
            const QStringList cols = line.split(QLatin1Char('\t'));
            if (cols.size() > 1 && !cols[1].endsWith(QLatin1String(".monitor")))
                return cols[1];
        }
        return {};
    }
    // No answer from the server counts as zero streams.
    int streamCount() { return int(probe.streams().value_or(QList<PulseAudioProbe::Stream>{}).size()); }

    QList<QProcess *> clients;
    // Deadlines generous enough for a busy CI machine.
    PulseAudioProbe probe{3000};
};

TEST_F(PulseTest, RecordingClientMeansMicrophoneInUse)
{
    const QString mic = micSource();
    ASSERT_FALSE(mic.isEmpty());
    EXPECT_FALSE(probe.isMicrophoneInUse());

    // Recording what the speakers play is no microphone.
    const int before = streamCount();
    record({QStringLiteral("--device=@DEFAULT_MONITOR@")});
    // Waits until the monitor recording is really there; otherwise the next check would pass
    // merely because nothing had started yet.
    EXPECT_TRUE(eventually([&] { return streamCount() > before; }));
    EXPECT_FALSE(probe.isMicrophoneInUse());

    QProcess *recorder = record({QStringLiteral("--device=") + mic});
    EXPECT_TRUE(eventually([&] { return probe.isMicrophoneInUse(); }));
    // A stream of this very process would not count.
    EXPECT_FALSE(PulseAudioProbe(3000, recorder->processId()).isMicrophoneInUse());

    recorder->kill();
    recorder->waitForFinished();
    EXPECT_TRUE(eventually([&] { return !probe.isMicrophoneInUse(); }));
}

TEST_F(PulseTest, MeetingClientStreamsAreNamedByBundleIdentifier)
{
    // On the monitor, so the microphone test running beside this one is not disturbed.
    record({QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--property=application.name=ZOOM VoiceEngine")});
    EXPECT_TRUE(eventually([&] { return probe.applicationsUsingAudio().contains(QStringLiteral("us.zoom.xos")); }));
    // Here the binary decides, as the application name does not mention Discord.
    record({QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--property=application.process.binary=Discord"),
            QStringLiteral("--property=application.name=WEBRTC VoiceEngine")});
    EXPECT_TRUE(eventually([&] { return probe.applicationsUsingAudio().contains(QStringLiteral("com.hnc.Discord")); }));
    EXPECT_FALSE(probe.applicationsUsingAudio().contains(QStringLiteral("com.google.Chrome")));
}

TEST_F(PulseTest, OutputMuteAndVolume)
{
    SoundServer::PrivateSink sink;
    ASSERT_TRUE(sink.valid());
    // Hides the fixture's probe and watches the private sink, so the mute and volume changes leave
    // the default output alone.
    PulseAudioProbe probe(3000, -1, sink.name().toUtf8());
    auto state = probe.defaultOutput();
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->muted);
    // A missing volume becomes -1 and fails here; further down it becomes 1 and fails against
    // 0.001.
    EXPECT_NEAR(state->volume.value_or(-1), 1.0, 0.01);

    ASSERT_TRUE(sink.setMute(true));
    state = probe.defaultOutput();
    ASSERT_TRUE(state.has_value());
    EXPECT_TRUE(state->muted);

    // Unmuted before the volume drops, to show that volume 0 is not reported as muted.
    ASSERT_TRUE(sink.setMute(false));
    ASSERT_TRUE(sink.setVolume(QStringLiteral("0")));
    state = probe.defaultOutput();
    ASSERT_TRUE(state.has_value());
    EXPECT_FALSE(state->muted);
    EXPECT_LE(state->volume.value_or(1), 0.001);

    // An unknown sink gives no value rather than falling back to the default one.
    EXPECT_FALSE(PulseAudioProbe(3000, -1, "no_such_sink").defaultOutput().has_value());
    EXPECT_TRUE(PulseAudioProbe(3000).defaultOutput().has_value());  // the server's default sink
}

TEST(PulseAudioProbe, NoServerAnswersAtOnce)
{
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/mivora-no-server");
    PulseAudioProbe probe;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(probe.isMicrophoneInUse());
    EXPECT_TRUE(probe.applicationsUsingAudio().isEmpty());
    EXPECT_FALSE(probe.defaultOutput().has_value());
    EXPECT_LT(t.elapsed(), 2000);
    // The variable belongs to the whole process, so later tests would see the false address. Null
    // means it was not set before, so it is removed rather than left empty.
    if (saved.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", saved);
}

}  // namespace
